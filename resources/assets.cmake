# The embedded files: two fonts copied from Debian's font packages and the artwork drawn by
# the project's own generator, joined into the shared code by one assembler file of .incbin
# lines (fast to build whatever the data's size). Included from the top-level CMakeLists.txt.

enable_language(ASM)

# Debian's own Python, which sees python3-pil.
set(vorlashPython /usr/bin/python3)
set(assetDir ${CMAKE_BINARY_DIR}/assets)
set(assetTableDir ${CMAKE_BINARY_DIR}/generated)

# The file names are the program's own; font.ttf holds Bebas Neue Bold's OpenType (CFF)
# bytes, which JUCE loads like TrueType. Their licences are in resources/licences.
set(displayFontSource /usr/share/fonts/opentype/bebas-neue/BebasNeue-Bold.otf)
set(monoFontSource /usr/share/fonts/truetype/agave/agave-r-autohinted.ttf)

add_custom_command(OUTPUT ${assetDir}/font.ttf ${assetDir}/font2.ttf
    COMMAND ${CMAKE_COMMAND} -E make_directory ${assetDir}
    COMMAND ${CMAKE_COMMAND} -E copy ${displayFontSource} ${assetDir}/font.ttf
    COMMAND ${CMAKE_COMMAND} -E copy ${monoFontSource} ${assetDir}/font2.ttf
    DEPENDS ${displayFontSource} ${monoFontSource}
    COMMENT "Copying the display and monospace fonts")

# Every embedded file, in table order: the frame sets, the single images, the fonts.
set(assetImages)
foreach(frameSet bgdark:30 bglight:30 bgpb:30 can:60)
    string(REPLACE ":" ";" frameSet ${frameSet})
    list(GET frameSet 0 setName)
    list(GET frameSet 1 frameCount)
    foreach(frame RANGE 1 ${frameCount})
        math(EXPR padded "10000 + ${frame}")
        string(SUBSTRING ${padded} 1 4 padded)
        list(APPEND assetImages ${assetDir}/${setName}_${padded}.png)
    endforeach()
endforeach()
foreach(image dice edit eye file folder freeze gear help1 help2 help3 logo logo_alpha_clipped moon sun)
    list(APPEND assetImages ${assetDir}/${image}.png)
endforeach()
set(assetFiles ${assetImages} ${assetDir}/font2.ttf ${assetDir}/font.ttf)

file(GLOB artworkInputs CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/artwork/*.py ${CMAKE_CURRENT_LIST_DIR}/artwork/*.json)
set(paletteHeader ${CMAKE_SOURCE_DIR}/ui/controls/Palette.h)
add_custom_command(OUTPUT ${assetImages}
    COMMAND ${vorlashPython} -B ${CMAKE_CURRENT_LIST_DIR}/artwork/generate.py ${assetDir} ${assetDir}/font.ttf ${paletteHeader}
    DEPENDS ${artworkInputs} ${assetDir}/font.ttf ${paletteHeader}
    COMMENT "Drawing the artwork")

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
