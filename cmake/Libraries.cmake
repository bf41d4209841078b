find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)

# What every layer may use.
add_library(common_libraries INTERFACE)
target_include_directories(common_libraries INTERFACE ${PROJECT_SOURCE_DIR})
# The release is built for the smallest code, which would call each of the math library's operators: they stay inline.
target_compile_definitions(common_libraries INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED
                                                      $<$<CONFIG:Release>:GLM_FORCE_INLINE>)
target_link_libraries(common_libraries INTERFACE fmt::fmt glm::glm)

# What stays behind the engine's headers.
pkg_check_modules(ENGINE REQUIRED IMPORTED_TARGET sdl2 SDL2_image glesv2 bullet freetype2 harfbuzz libfyaml)
add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE PkgConfig::ENGINE)
