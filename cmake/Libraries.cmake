# Everything we take from the system, as one target. Its flags are the same for every source file,
# which is what lets them all share one precompiled header.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(SYSTEM_LIBRARIES REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image SDL2_ttf SDL2_mixer glesv2 bullet gmpxx libcurl zlib libmd pugixml libzip libsecret-1 spdlog fmt)
find_library(TINYGLTF_LIBRARY tinygltf REQUIRED)

add_library(libraries INTERFACE)
target_link_libraries(libraries INTERFACE PkgConfig::SYSTEM_LIBRARIES ${TINYGLTF_LIBRARY} Threads::Threads)
target_link_options(libraries INTERFACE LINKER:--as-needed)
target_include_directories(libraries INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(libraries INTERFACE GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT)

# tess_precompile(<name> <header>...): a target that holds a precompiled header for others to reuse.
function(tess_precompile name)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(${name} PRIVATE libraries)
    target_precompile_headers(${name} PRIVATE
        <algorithm> <any> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional>
        <span> <string> <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <gmpxx.h>
        ${ARGN})
endfunction()

tess_precompile(common_headers)
