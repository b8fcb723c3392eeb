# Header-only packages for the cross-build come from the build host's Debian
# packages. Only the package's own header folder is exposed, through a folder of
# links in the build tree: /usr/include itself would put glibc's headers before
# MinGW's.
include(FindPackageHandleStandardArgs)

# The version is the captured numbers of the lines of `version_file` that match
# `version_regex`, joined with dots.
macro(volmira_find_host_headers package target folder version_file version_regex)
    set(_headers /usr/include/${folder})
    set(_root ${CMAKE_BINARY_DIR}/host-headers/${package})
    set(${package}_INCLUDE_DIR "")
    set(${package}_VERSION "")
    if(EXISTS ${_headers}/${version_file})
        file(STRINGS ${_headers}/${version_file} _lines REGEX "${version_regex}")
        foreach(_line IN LISTS _lines)
            string(REGEX REPLACE ".*${version_regex}.*" "\\1" _part "${_line}")
            list(APPEND ${package}_VERSION ${_part})
        endforeach()
        list(JOIN ${package}_VERSION . ${package}_VERSION)
        file(MAKE_DIRECTORY ${_root})
        file(CREATE_LINK ${_headers} ${_root}/${folder} SYMBOLIC)
        set(${package}_INCLUDE_DIR ${_root})
    endif()
    find_package_handle_standard_args(${package}
        REQUIRED_VARS ${package}_INCLUDE_DIR VERSION_VAR ${package}_VERSION)
    if(${package}_FOUND AND NOT TARGET ${target})
        add_library(${target} INTERFACE IMPORTED)
        set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${_root})
    endif()
endmacro()
