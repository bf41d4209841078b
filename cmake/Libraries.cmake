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
pkg_check_modules(ENGINE REQUIRED IMPORTED_TARGET sdl2 glesv2 bullet freetype2 harfbuzz libfyaml libpng)
add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE PkgConfig::ENGINE)

# The image library is linked from its archive, which brings in only the SVG rasteriser that the game calls: its shared
# form loads the TIFF, WebP and JPEG libraries, and theirs, 0.5 MiB of memory.
pkg_check_modules(IMAGES REQUIRED SDL2_image)
find_library(IMAGES_ARCHIVE NAMES libSDL2_image.a HINTS ${IMAGES_LIBRARY_DIRS} REQUIRED)
target_link_libraries(engine_libraries INTERFACE ${IMAGES_ARCHIVE})
target_include_directories(engine_libraries SYSTEM INTERFACE ${IMAGES_INCLUDE_DIRS})
