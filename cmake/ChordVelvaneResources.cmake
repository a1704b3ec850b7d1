# Binary resources compiled into the plug-in: preview samples, interface images and the font.
file(GLOB CV_RESOURCE_FILES CONFIGURE_DEPENDS
    "${CMAKE_CURRENT_SOURCE_DIR}/resources/samples/*.wav"
    "${CMAKE_CURRENT_SOURCE_DIR}/resources/images/*.png"
    "${CMAKE_CURRENT_SOURCE_DIR}/resources/fonts/*.ttf"
    "${CMAKE_CURRENT_SOURCE_DIR}/resources/THIRD_PARTY_LICENSES.txt")

juce_add_binary_data(cv_resources
    HEADER_NAME ChordVelvaneBinaryData.h
    NAMESPACE ChordVelvaneBinaryData
    SOURCES ${CV_RESOURCE_FILES})
set_target_properties(cv_resources PROPERTIES POSITION_INDEPENDENT_CODE TRUE)

# juce_add_binary_data regenerates the embedded data only when the list of files changes; make an
# edited resource (a redrawn image, say) regenerate it as well.
add_custom_command(
    OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/juce_binarydata_cv_resources/JuceLibraryCode/BinaryData1.cpp"
    APPEND DEPENDS ${CV_RESOURCE_FILES})
