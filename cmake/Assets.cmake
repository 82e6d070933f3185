# The game finds its assets in the folder "assets" beside "bin".
set(TESS_ASSETS ${PROJECT_BINARY_DIR}/assets)
add_custom_target(assets ALL)

if(TESS_BORROW_ASSETS)
    file(CREATE_LINK ${TESS_BORROW_ASSETS} ${TESS_ASSETS} SYMBOLIC)
endif()

# tess_asset_step(<name> COMMAND <word>... DEPENDS <file or target>...): a step that writes into TESS_ASSETS,
# run again when something it depends on has changed.
function(tess_asset_step name)
    if(TESS_BORROW_ASSETS)
        return()
    endif()
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "COMMAND;DEPENDS")
    set(stamp ${PROJECT_BINARY_DIR}/${name}.stamp)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${TESS_ASSETS}
        COMMAND ${arg_COMMAND}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${arg_DEPENDS}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "Assets: ${name}"
        VERBATIM)
    add_custom_target(assets_${name} DEPENDS ${stamp})
    add_dependencies(assets assets_${name})
endfunction()

file(GLOB_RECURSE resources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/resources/*)
tess_asset_step(resources
    COMMAND ${CMAKE_COMMAND} -E copy_directory content/resources ${TESS_ASSETS}
    DEPENDS ${resources})

# The fonts are those of the system's packages.
find_file(TESS_LATIN_FONT Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand REQUIRED)
find_file(TESS_CHINESE_FONT wqy-microhei.ttc PATHS /usr/share/fonts/truetype/wqy REQUIRED)
tess_asset_step(latin_font
    COMMAND install -D -m 644 ${TESS_LATIN_FONT} ${TESS_ASSETS}/Fonts/Latin.ttf
    DEPENDS ${TESS_LATIN_FONT})
tess_asset_step(chinese_font
    COMMAND install -D -m 644 ${TESS_CHINESE_FONT} ${TESS_ASSETS}/Fonts/Chinese.ttc
    DEPENDS ${TESS_CHINESE_FONT})
