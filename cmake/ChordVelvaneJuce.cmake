# Compiles JUCE's modules into a static library and re-exports their include paths and
# definitions, so targets that link it see the module headers configured the same way
# without compiling the modules again.

set(CV_JUCE_DEFINITIONS
    JUCE_WEB_BROWSER=0
    JUCE_USE_CURL=0
    JUCE_VST3_CAN_REPLACE_VST2=0
    JUCE_VST3_EMULATE_MIDI_CC_WITH_PARAMETERS=0
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_REPORT_APP_USAGE=0
    JUCE_USE_FLAC=0
    JUCE_USE_OGGVORBIS=0
    JUCE_USE_MP3AUDIOFORMAT=0
    JUCE_USE_LAME_AUDIO_FORMAT=0
    JUCE_USE_WINDOWS_MEDIA_FORMAT=0
    JUCE_JACK=1
    JUCE_ALSA=1
    JUCE_MODAL_LOOPS_PERMITTED=1
    JUCE_STRICT_REFCOUNTEDPOINTER=1)

set(CV_JUCE_MODULES
    juce::juce_core
    juce::juce_events
    juce::juce_data_structures
    juce::juce_audio_basics
    juce::juce_audio_formats
    juce::juce_audio_processors
    juce::juce_audio_devices
    juce::juce_audio_utils
    juce::juce_graphics
    juce::juce_gui_basics
    juce::juce_gui_extra)

function(cv_configure_juce_static_library target)
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE TRUE)
    target_link_libraries(${target}
        PRIVATE ${CV_JUCE_MODULES}
        PUBLIC juce::juce_recommended_config_flags juce::juce_recommended_warning_flags)
    target_compile_definitions(${target} PUBLIC ${CV_JUCE_DEFINITIONS})
    # Only the module *usage* is re-exported; linking the modules publicly would compile their
    # sources again in every consumer.
    target_include_directories(${target}
        INTERFACE $<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>)
    target_compile_definitions(${target}
        INTERFACE $<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>)
    if(UNIX AND NOT APPLE)
        # System libraries the modules need on Linux (X11 headers are loaded at run time).
        # Debian's de-bundled JUCE uses the system zlib, PNG and JPEG libraries.
        find_package(PkgConfig REQUIRED)
        pkg_check_modules(CV_SYSTEM_CODECS REQUIRED IMPORTED_TARGET zlib libpng libjpeg)
        target_link_libraries(${target} PUBLIC PkgConfig::CV_SYSTEM_CODECS ${CMAKE_DL_LIBS} pthread rt)
    endif()
endfunction()
