# Binary resources compiled into the plug-in: preview samples, interface images and the font.
# The licence text and the samples come first and keep their places in the generated sources
# when images or fonts are added, so the large sample sources need no recompiling then.
file(GLOB CV_RESOURCE_SAMPLES CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/resources/samples/*.wav")
file(GLOB CV_RESOURCE_FONTS CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/resources/fonts/*.ttf")
# The variable font is the source of the static faces the editor draws with (tools/generate_static_fonts.py).
list(FILTER CV_RESOURCE_FONTS EXCLUDE REGEX "/InterVariableFont[^/]*\\.ttf$")
file(GLOB CV_RESOURCE_IMAGES CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/resources/images/*.png")
set(CV_RESOURCE_FILES
    "${CMAKE_CURRENT_SOURCE_DIR}/resources/THIRD_PARTY_LICENSES.txt"
    ${CV_RESOURCE_SAMPLES}
    ${CV_RESOURCE_FONTS}
    ${CV_RESOURCE_IMAGES})

juce_add_binary_data(cv_resources
    HEADER_NAME ChordVelvaneBinaryData.h
    NAMESPACE ChordVelvaneBinaryData
    SOURCES ${CV_RESOURCE_FILES})
set_target_properties(cv_resources PROPERTIES POSITION_INDEPENDENT_CODE TRUE)
cv_hide_symbols_from_hosts(cv_resources)

# juce_add_binary_data regenerates the embedded data only when the list of files changes; make an
# edited resource (a redrawn image, say) regenerate it as well.
add_custom_command(
    OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/juce_binarydata_cv_resources/JuceLibraryCode/BinaryData1.cpp"
    APPEND DEPENDS ${CV_RESOURCE_FILES})
