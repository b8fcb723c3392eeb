include(${CMAKE_CURRENT_LIST_DIR}/host_headers.cmake)
volmira_find_host_headers(nlohmann_json nlohmann_json::nlohmann_json nlohmann
    detail/abi_macros.hpp "#define NLOHMANN_JSON_VERSION_[A-Z]+ +([0-9]+)")
