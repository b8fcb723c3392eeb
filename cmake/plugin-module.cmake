# Volmira.asi: the plugin as the DLL the script hook loads from the game folder.
# It exports nothing, imports exactly the hook's six functions, and carries its
# C runtime support inside, so a player needs no other file.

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
    # dlltool names the library's symbols after the path it is given: a bare
    # file name keeps the build folder out of them, and so out of the debug
    # information.
    get_filename_component(VOLMIRA_HOOK_IMPORTS_DIR ${VOLMIRA_HOOK_IMPORTS} DIRECTORY)
    file(MAKE_DIRECTORY ${VOLMIRA_HOOK_IMPORTS_DIR})
    get_filename_component(VOLMIRA_HOOK_IMPORTS_NAME ${VOLMIRA_HOOK_IMPORTS} NAME)
    add_custom_command(OUTPUT ${VOLMIRA_HOOK_IMPORTS}
        COMMAND ${CMAKE_DLLTOOL} --input-def ${VOLMIRA_HOOK_DEF} --dllname ScriptHookV.dll
                --output-lib ${VOLMIRA_HOOK_IMPORTS_NAME}
        WORKING_DIRECTORY ${VOLMIRA_HOOK_IMPORTS_DIR}
        DEPENDS ${VOLMIRA_HOOK_DEF}
        COMMENT "Import library for ScriptHookV.dll")
endif()
add_custom_target(volmira_hook_imports DEPENDS ${VOLMIRA_HOOK_IMPORTS})

# Release builds ship stripped, and keep what was stripped in NAME.debug, tied
# to the binary by a debug link: a crash address from a player can then be
# traced to a source line of that exact build (docs/crash-addresses.md). -g does
# not change the code the compiler makes. Source paths start at /volmira, the
# checkout's root, so that the debug link's checksum, and with it the binary,
# does not depend on where the sources lie; objcopy stamps the binary it
# rewrites with the time unless told a date.
if(NOT MSVC AND CMAKE_BUILD_TYPE MATCHES "^(Release|MinSizeRel)$")
    set(VOLMIRA_DEBUG_OPTIONS -g -fdebug-prefix-map=${PROJECT_SOURCE_DIR}=/volmira)
    set(VOLMIRA_OBJCOPY ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=0 ${CMAKE_OBJCOPY})
    target_compile_options(volmira_plugin PRIVATE ${VOLMIRA_DEBUG_OPTIONS})
    if(TARGET volmira_plugin_recorder)
        target_compile_options(volmira_plugin_recorder PRIVATE ${VOLMIRA_DEBUG_OPTIONS})
    endif()
endif()

# Links the plugin (or the plugin `library` given after `target`) into the DLL
# `target` as Volmira.asi is linked.
function(volmira_link_module target)
    set(library volmira_plugin)
    if(ARGC GREATER 1)
        set(library ${ARGV1})
    endif()
    target_link_libraries(${target} PRIVATE ${library} ${VOLMIRA_HOOK_IMPORTS})
    add_dependencies(${target} volmira_hook_imports)
    if(NOT MSVC)
        # -static takes what the module needs of libgcc and the language
        # support library into it; the rest keeps the export table empty and
        # the same sources giving the same bytes (no link time stamp).
        target_link_options(${target} PRIVATE
            -static -Wl,--exclude-all-symbols -Wl,--no-insert-timestamp)
    endif()
    if(VOLMIRA_OBJCOPY)
        target_compile_options(${target} PRIVATE ${VOLMIRA_DEBUG_OPTIONS})
        set(binary $<TARGET_FILE_NAME:${target}>)
        add_custom_command(TARGET ${target} POST_BUILD
            COMMAND ${VOLMIRA_OBJCOPY} --only-keep-debug ${binary} ${binary}.debug
            COMMAND ${VOLMIRA_OBJCOPY} --strip-all --add-gnu-debuglink=${binary}.debug ${binary}
            WORKING_DIRECTORY $<TARGET_FILE_DIR:${target}>
            COMMENT "${target}: debug information kept in a .debug file, the binary stripped")
    endif()
endfunction()

# The version resource: the project's version, as Explorer's Properties show it.
enable_language(RC)
configure_file(${PROJECT_SOURCE_DIR}/cmake/Volmira.rc.in ${CMAKE_BINARY_DIR}/Volmira.rc @ONLY)
# The player's README.txt names the version it came with; ./dev package ships it.
configure_file(${PROJECT_SOURCE_DIR}/package/README.txt.in ${CMAKE_BINARY_DIR}/package/README.txt @ONLY)

add_library(volmira_module SHARED
    ${PROJECT_SOURCE_DIR}/src/runtime/dllmain.cpp ${CMAKE_BINARY_DIR}/Volmira.rc)
set_target_properties(volmira_module PROPERTIES OUTPUT_NAME Volmira PREFIX "" SUFFIX .asi)
target_link_libraries(volmira_module PRIVATE volmira_warnings)
volmira_link_module(volmira_module)
if(NOT MSVC)
    # What each library brings into the module, for bench/results.md.
    target_link_options(volmira_module PRIVATE -Wl,-Map=${CMAKE_BINARY_DIR}/Volmira.map)
endif()

if(VOLMIRA_RECORDER)
    # The recorder build: a second Volmira.asi in recorder/, to swap in for the
    # first, its (unused) import library apart so that the names do not clash.
    add_library(volmira_recorder_module SHARED
        ${PROJECT_SOURCE_DIR}/src/runtime/dllmain.cpp ${CMAKE_BINARY_DIR}/Volmira.rc)
    set_target_properties(volmira_recorder_module PROPERTIES
        OUTPUT_NAME Volmira PREFIX "" SUFFIX .asi
        RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/recorder
        ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/imports/volmira_recorder_module)
    target_link_libraries(volmira_recorder_module PRIVATE volmira_warnings)
    volmira_link_module(volmira_recorder_module volmira_plugin_recorder)
endif()
