# The window program. Included from src/app/CMakeLists.txt; the libraries it
# links are defined in the other src/ folders.
add_executable(tessellon WIN32 ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
target_link_libraries(tessellon PRIVATE tessellon_shell)
