# The embedded files: two fonts copied from Debian's font packages and the artwork drawn by
# the project's own generator, joined into the shared code by one assembler file of .incbin
# lines (fast to build whatever the data's size). Included from the top-level CMakeLists.txt.

enable_language(ASM)

# Debian's own Python, which sees python3-pil.
set(vorlashPython /usr/bin/python3)
set(assetDir ${CMAKE_BINARY_DIR}/assets)
set(assetTableDir ${CMAKE_BINARY_DIR}/generated)

set(displayFontSource /usr/share/fonts/opentype/bebas-neue/BebasNeue-Bold.otf)
set(monoFontSource /usr/share/fonts/truetype/agave/agave-r-autohinted.ttf)

add_custom_command(OUTPUT ${assetDir}/font.ttf ${assetDir}/font2.ttf
    COMMAND ${CMAKE_COMMAND} -E make_directory ${assetDir}
    COMMAND ${CMAKE_COMMAND} -E copy ${displayFontSource} ${assetDir}/font.ttf
    COMMAND ${CMAKE_COMMAND} -E copy ${monoFontSource} ${assetDir}/font2.ttf
    DEPENDS ${displayFontSource} ${monoFontSource}
    COMMENT "Copying the display and monospace fonts")

# Every embedded file, in table order.
set(assetFiles ${assetDir}/font2.ttf ${assetDir}/font.ttf)

set(assetTableSources
    ${assetTableDir}/EmbeddedAssetSymbols.h
    ${assetTableDir}/EmbeddedAssetTable.cpp
    ${assetTableDir}/EmbeddedAssetData.S)

add_custom_command(OUTPUT ${assetTableSources}
    COMMAND ${vorlashPython} ${CMAKE_CURRENT_LIST_DIR}/embed_assets.py ${assetTableDir} ${assetFiles}
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/embed_assets.py ${assetFiles}
    COMMENT "Writing the embedded asset table")

# The assembler does not report the files it includes, so its object depends on them here.
set_source_files_properties(${assetTableDir}/EmbeddedAssetData.S PROPERTIES OBJECT_DEPENDS "${assetFiles}")

target_sources(Vorlash PRIVATE ${assetTableSources})
target_include_directories(Vorlash PUBLIC ${assetTableDir})
