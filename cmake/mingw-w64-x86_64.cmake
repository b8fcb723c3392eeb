# Cross-build for 64-bit Windows with Debian's MinGW-w64, win32 threads variant:
# the posix variant links winpthread into whatever uses a locking part of the
# C++ runtime, and with it imports such as SuspendThread, GetThreadContext and
# OpenProcess that nothing of ours needs and that antivirus heuristics frown at
# in a DLL loaded into a game.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VOLMIRA_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_CXX_COMPILER ${VOLMIRA_MINGW_TRIPLET}-g++-win32)
set(CMAKE_RC_COMPILER ${VOLMIRA_MINGW_TRIPLET}-windres)
set(CMAKE_DLLTOOL ${VOLMIRA_MINGW_TRIPLET}-dlltool)
set(CMAKE_OBJDUMP ${VOLMIRA_MINGW_TRIPLET}-objdump)
set(CMAKE_OBJCOPY ${VOLMIRA_MINGW_TRIPLET}-objcopy)

# Headers and libraries come from the MinGW sysroot only, never from the build host.
set(CMAKE_FIND_ROOT_PATH /usr/${VOLMIRA_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# ... except header-only packages, which come from the host (cmake/cross/).
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/cross)
