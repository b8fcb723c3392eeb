# Volmira.asi: the plugin as the DLL the script hook loads from the game folder.
# It exports nothing, imports exactly the hook's six functions, and carries its
# C++ runtime inside, so a player needs no other file.

# The whole Windows build lands in one folder, as it would beside the game.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

set(VOLMIRA_HOOK_DEF ${PROJECT_SOURCE_DIR}/src/platform/ScriptHookV.def)
set(VOLMIRA_HOOK_IMPORTS
    ${CMAKE_BINARY_DIR}/imports/${CMAKE_STATIC_LIBRARY_PREFIX}ScriptHookV${CMAKE_STATIC_LIBRARY_SUFFIX})
if(MSVC)
    add_custom_command(OUTPUT ${VOLMIRA_HOOK_IMPORTS}
        COMMAND ${CMAKE_AR} /nologo /machine:x64 /def:${VOLMIRA_HOOK_DEF} /out:${VOLMIRA_HOOK_IMPORTS}
        DEPENDS ${VOLMIRA_HOOK_DEF}
        COMMENT "Import library for ScriptHookV.dll")
else()
    add_custom_command(OUTPUT ${VOLMIRA_HOOK_IMPORTS}
        COMMAND ${CMAKE_DLLTOOL} --input-def ${VOLMIRA_HOOK_DEF} --dllname ScriptHookV.dll
                --output-lib ${VOLMIRA_HOOK_IMPORTS}
        DEPENDS ${VOLMIRA_HOOK_DEF}
        COMMENT "Import library for ScriptHookV.dll")
endif()
add_custom_target(volmira_hook_imports DEPENDS ${VOLMIRA_HOOK_IMPORTS})

# `library` as Volmira.asi in `folder` of the build (empty: the build's own).
function(volmira_plugin_module target library folder)
    add_library(${target} SHARED ${PROJECT_SOURCE_DIR}/src/runtime/dllmain.cpp)
    set_target_properties(${target} PROPERTIES OUTPUT_NAME Volmira PREFIX "" SUFFIX .asi
        RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/${folder}
        # Each module's (unused) import library apart, so that the names do not clash.
        ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/imports/${target})
    target_link_libraries(${target} PRIVATE ${library} volmira_warnings ${VOLMIRA_HOOK_IMPORTS})
    add_dependencies(${target} volmira_hook_imports)
    if(NOT MSVC)
        # -static takes libstdc++, libgcc and winpthread into the module; the rest
        # keeps the export table empty, the same sources giving the same bytes (no
        # link time stamp) and, in release builds, the symbols out.
        target_link_options(${target} PRIVATE
            -static -Wl,--exclude-all-symbols -Wl,--no-insert-timestamp
            $<$<CONFIG:Release,MinSizeRel>:-s>)
    endif()
endfunction()

volmira_plugin_module(volmira_module volmira_plugin "")
if(VOLMIRA_RECORDER)
    # The recorder build: a second Volmira.asi in recorder/, to swap in for the first.
    volmira_plugin_module(volmira_recorder_module volmira_plugin_recorder recorder)
endif()
