# JUCE's VST3 wrapper appends a trailer to the plug-in's state (an int64 zero, a value tree with
# the bypass value, its int64 size and "JUCEPrivateData") and, on restore, trusts the size it
# reads back from the host's bytes: a damaged project makes it read far past the data and crash
# the host. The same code is in JUCE 7.0.5 and in upstream JUCE up to 8.0.12, so there is no
# upstream fix to take. The VST3 target is therefore built from a copy of the plug-in client
# module whose wrapper has patches/juce_VST3_Wrapper_state_trailer.patch applied (bounds check
# on the trailer, the identifier compared as bytes, only a well-formed bypass block accepted).
# Works with Debian's package and with an upstream checkout given as CV_JUCE_PATH.

function(cv_use_patched_vst3_wrapper)
    if(NOT TARGET juce_audio_plugin_client_VST3)
        return()
    endif()

    get_target_property(modules_dir juce::juce_audio_plugin_client INTERFACE_JUCE_MODULE_PATH)
    set(original "${modules_dir}/juce_audio_plugin_client")
    set(copy "${CMAKE_BINARY_DIR}/juce_patched/juce_audio_plugin_client")
    set(patch_file "${PROJECT_SOURCE_DIR}/cmake/patches/juce_VST3_Wrapper_state_trailer.patch")
    set(wrapper VST3/juce_VST3_Wrapper.cpp)

    # The rest of the module is copied as it is, so the wrapper's relative includes resolve.
    file(COPY "${original}/" DESTINATION "${copy}" PATTERN "juce_VST3_Wrapper.cpp" EXCLUDE)

    # The patch is written with Unix line endings; Debian's sources have Windows ones.
    set(staging "${CMAKE_BINARY_DIR}/juce_patched/staging")
    file(READ "${original}/${wrapper}" source)
    string(REPLACE "\r\n" "\n" source "${source}")
    file(WRITE "${staging}/${wrapper}" "${source}")

    find_program(CV_PATCH_PROGRAM patch REQUIRED)
    execute_process(
        COMMAND "${CV_PATCH_PROGRAM}" --batch --forward --silent -p1 -i "${patch_file}"
        WORKING_DIRECTORY "${staging}"
        RESULT_VARIABLE patch_result
        OUTPUT_VARIABLE patch_output
        ERROR_VARIABLE patch_output)
    if(NOT patch_result EQUAL 0)
        message(FATAL_ERROR "Could not apply ${patch_file} to ${original}/${wrapper}:\n${patch_output}")
    endif()

    # Rewritten only when the result changes, so a reconfigure does not rebuild the wrapper.
    configure_file("${staging}/${wrapper}" "${copy}/${wrapper}" COPYONLY)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${patch_file}" "${original}/${wrapper}")

    # The format's sources (one per plug-in format, each guarded by its own switch) are taken
    # from the copy.
    get_target_property(sources juce_audio_plugin_client_VST3 INTERFACE_SOURCES)
    list(TRANSFORM sources REPLACE "^${original}/" "${copy}/")
    set_property(TARGET juce_audio_plugin_client_VST3 PROPERTY INTERFACE_SOURCES ${sources})
endfunction()
