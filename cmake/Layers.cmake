set(LAYERS "")

# Precompiles the headers that nearly every file of `target` needs, and any further ones given. Targets that need no
# further ones share the file precompiled for the first of them, the lowest layer, rather than each make the same.
function(precompile target)
    get_property(shared GLOBAL PROPERTY precompiled_for_all)
    if(shared AND NOT ARGN)
        target_precompile_headers(${target} REUSE_FROM ${shared})
        return()
    endif()
    target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h ${ARGN})
    # The precompiled file holds this checkout's path, so ccache is given this note to compare in its place. The headers
    # themselves it still reads through the preprocessor.
    file(CONFIGURE OUTPUT CMakeFiles/${target}.dir/cmake_pch.hxx.pch.sum CONTENT "${target} ${ARGN}")
    if(NOT shared AND NOT ARGN)
        set_property(GLOBAL PROPERTY precompiled_for_all ${target})
    endif()
endfunction()

# Adds every .cpp under `folder` but a main.cpp to `target`, compiled in batches of 16 files in the order of their
# paths, so that the headers a batch's files share are read and their templates compiled once for the batch. With
# EACH_FOLDER, the batches hold 8 files of one folder each.
function(add_folder target folder)
    cmake_parse_arguments(ARG "EACH_FOLDER" "" "" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(parent ${folder})
    set(size 16)
    foreach(source IN LISTS sources)
        if(ARG_EACH_FOLDER)
            cmake_path(GET source PARENT_PATH parent)
            set(size 8)
        endif()
        cmake_path(RELATIVE_PATH parent BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE group)
        string(MAKE_C_IDENTIFIER ${group} group)
        list(LENGTH seen_${group} position)
        list(APPEND seen_${group} ${source})
        math(EXPR batch "${position} / ${size}")
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group}_${batch})
    endforeach()
    target_sources(${target} PRIVATE ${sources})
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

# Makes the folder `name` a layer on top of those added so far. Layers are object libraries, because the linker would
# drop from an archive every type that only content refers to.
function(add_layer name)
    cmake_parse_arguments(ARG "" "" LIBRARIES ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${name}/*.cpp)
    if(NOT sources)
        return()
    endif()

    add_library(${name} OBJECT)
    add_folder(${name} ${PROJECT_SOURCE_DIR}/${name})
    target_link_libraries(${name} PUBLIC common_libraries ${LAYERS} PRIVATE ${ARG_LIBRARIES})
    precompile(${name})

    # Linking `through_<name>` brings in this layer and all below it.
    list(APPEND LAYERS ${name})
    add_library(through_${name} INTERFACE)
    foreach(layer IN LISTS LAYERS)
        target_link_libraries(through_${name} INTERFACE ${layer} $<TARGET_OBJECTS:${layer}>)
    endforeach()
    set(LAYERS ${LAYERS} PARENT_SCOPE)
endfunction()
