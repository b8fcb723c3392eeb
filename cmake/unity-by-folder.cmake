# Unity builds whose units never span two folders, eight files to a unit: the
# names in anonymous namespaces then need to differ within a folder only, and a
# file's unit does not change when another folder gains or loses a file.
function(volmira_unity_by_folder target)
    get_target_property(sources ${target} SOURCES)
    get_target_property(directory ${target} SOURCE_DIR)
    foreach(source IN LISTS sources)
        get_filename_component(path ${source} ABSOLUTE BASE_DIR ${directory})
        if(NOT path MATCHES "\\.cpp$")
            continue()
        endif()
        get_filename_component(folder ${path} DIRECTORY)
        file(RELATIVE_PATH room ${PROJECT_SOURCE_DIR} ${folder})
        string(MAKE_C_IDENTIFIER "${room}" room)
        if(NOT DEFINED files_in_${room})
            set(files_in_${room} 0)
        endif()
        math(EXPR unit "${files_in_${room}} / 8")
        set_source_files_properties(${path} PROPERTIES UNITY_GROUP ${room}_${unit})
        math(EXPR files_in_${room} "${files_in_${room}} + 1")
    endforeach()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ${VOLMIRA_UNITY_BUILD}
        UNITY_BUILD_MODE GROUP)
endfunction()
