include(${CMAKE_CURRENT_LIST_DIR}/host_headers.cmake)
volmira_find_host_headers(CLI11 CLI11::CLI11 CLI Version.hpp "#define CLI11_VERSION \"([0-9.]+)\"")
