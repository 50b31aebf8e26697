# What every target is built with. One precompiled header serves them all, so they must agree on these.
add_library(basics INTERFACE)
target_include_directories(basics INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(basics INTERFACE Boost::headers fmt::fmt spdlog::spdlog glm::glm Threads::Threads)
target_compile_definitions(basics INTERFACE _REENTRANT)
target_compile_options(basics INTERFACE -pthread)

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PRIVATE basics)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional>
    <random> <ranges> <set> <span> <string> <string_view> <unordered_map> <variant> <vector>
    <boost/describe.hpp> <boost/mp11.hpp> <fmt/format.h> <glm/glm.hpp> <spdlog/spdlog.h>)

# Gives TARGET every source file below FOLDERS, apart from main.cpp.
function(tarrowind_sources target)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    target_sources(${target} PRIVATE ${sources})
    target_link_libraries(${target} PRIVATE basics)
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# tarrowind_library(name FOLDER dir [PUBLIC libraries...] [PRIVATE libraries...])
function(tarrowind_library name)
    cmake_parse_arguments(arg "" "FOLDER" "PUBLIC;PRIVATE" ${ARGN})
    add_library(${name} STATIC)
    tarrowind_sources(${name} ${arg_FOLDER})
    target_link_libraries(${name} PUBLIC basics ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# Scene files create components by name, so nothing in the code refers to most of them: the linker has to keep
# the libraries that hold components whole.
function(tarrowind_keep_components target)
    foreach(library engine ads game-common game-world game-screens game-story app samples)
        set_property(TARGET ${target} PROPERTY LINK_LIBRARY_OVERRIDE_${library} WHOLE_ARCHIVE)
    endforeach()
endfunction()

# tarrowind_program(name MAIN file LINK libraries...)
function(tarrowind_program name)
    cmake_parse_arguments(arg "" "MAIN" "LINK" ${ARGN})
    add_executable(${name} ${arg_MAIN})
    target_link_libraries(${name} PRIVATE ${arg_LINK} CLI11::CLI11)
    target_compile_definitions(${name} PRIVATE TARROWIND_VERSION="${PROJECT_VERSION}")
    tarrowind_keep_components(${name})
endfunction()
