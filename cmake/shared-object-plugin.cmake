# Plugins the Linux simulator loads with dlopen (`--plugin`, `run --record`)
# instead of the ordinary plugin linked into it: bin/FOLDER/Volmira.so. Their
# natives, clock and waits bind to the stand-in hook in the simulator, which
# exports them; everything else stays inside the shared object.
function(volmira_shared_object_plugin target library folder)
    set_target_properties(${library} PROPERTIES
        POSITION_INDEPENDENT_CODE ON CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    add_library(${target} SHARED ${PROJECT_SOURCE_DIR}/src/runtime/shared_object_entry.cpp)
    set_target_properties(${target} PROPERTIES
        OUTPUT_NAME Volmira PREFIX "" SUFFIX .so
        LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin/${folder}
        CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    target_link_libraries(${target} PRIVATE ${library} volmira_warnings)
    target_link_options(${target} PRIVATE -Wl,-Bsymbolic)
endfunction()
