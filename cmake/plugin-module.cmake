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
    add_custom_command(OUTPUT ${VOLMIRA_HOOK_IMPORTS}
        COMMAND ${CMAKE_DLLTOOL} --input-def ${VOLMIRA_HOOK_DEF} --dllname ScriptHookV.dll
                --output-lib ${VOLMIRA_HOOK_IMPORTS}
        DEPENDS ${VOLMIRA_HOOK_DEF}
        COMMENT "Import library for ScriptHookV.dll")
endif()
add_custom_target(volmira_hook_imports DEPENDS ${VOLMIRA_HOOK_IMPORTS})

# Links the plugin into the DLL `target` as Volmira.asi is linked.
function(volmira_link_module target)
    target_link_libraries(${target} PRIVATE volmira_plugin ${VOLMIRA_HOOK_IMPORTS})
    add_dependencies(${target} volmira_hook_imports)
    if(NOT MSVC)
        # -static takes what the module needs of libgcc and the language
        # support library into it; the rest keeps the export table empty, the
        # same sources giving the same bytes (no link time stamp) and, in
        # release builds, the symbols out.
        target_link_options(${target} PRIVATE
            -static -Wl,--exclude-all-symbols -Wl,--no-insert-timestamp
            $<$<CONFIG:Release,MinSizeRel>:-s>)
    endif()
endfunction()

add_library(volmira_module SHARED ${PROJECT_SOURCE_DIR}/src/runtime/dllmain.cpp)
set_target_properties(volmira_module PROPERTIES OUTPUT_NAME Volmira PREFIX "" SUFFIX .asi)
target_link_libraries(volmira_module PRIVATE volmira_warnings)
volmira_link_module(volmira_module)
if(NOT MSVC)
    # What each library brings into the module, for bench/results.md.
    target_link_options(volmira_module PRIVATE -Wl,-Map=${CMAKE_BINARY_DIR}/Volmira.map)
endif()
