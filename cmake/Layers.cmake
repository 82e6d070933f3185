# The folders of src/, lowest first. Each may include only from itself and those before it.
set(TESS_LAYERS platform engine config framework economy services world screens guide devtools app)

# tess_sources(<variable> <folder>): every source file in and below a folder.
function(tess_sources variable folder)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${variable} ${found} PARENT_SCOPE)
endfunction()

# tess_executable(<name> UP_TO <layer> [HEADERS <precompiled>] SOURCES <file>...): a program on the layers up to one.
# Layers are object libraries, so components that only a template names are linked in too.
function(tess_executable name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "UP_TO;HEADERS" "SOURCES")
    if(NOT arg_HEADERS)
        set(arg_HEADERS common_headers)
    endif()
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE libraries)
    target_precompile_headers(${name} REUSE_FROM ${arg_HEADERS})
    foreach(layer IN LISTS TESS_LAYERS)
        if(TARGET ${layer})
            target_link_libraries(${name} PRIVATE ${layer})
        endif()
        if(layer STREQUAL arg_UP_TO)
            break()
        endif()
    endforeach()
endfunction()
