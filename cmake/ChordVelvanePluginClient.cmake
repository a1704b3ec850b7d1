# Two of JUCE's plug-in wrappers are built from patched copies. Both trust what a host hands back
# from a saved project, so a damaged project makes them read past the data, allocate without
# bound or throw across the host's call, before the plug-in's own reader sees a byte:
#
# - The VST3 wrapper appends a trailer to the plug-in's state (an int64 zero, a value tree with
#   the bypass value, its int64 size and "JUCEPrivateData") and, on restore, trusts the size it
#   reads back. patches/juce_VST3_Wrapper_state_trailer.patch bounds-checks the trailer, compares
#   the identifier as bytes and accepts only a well-formed bypass block. The same code is in
#   JUCE 7.0.5 and in upstream JUCE up to 8.0.12, so there is no upstream fix to take.
# - The LV2 wrapper stores the state as JUCE base64 text, whose leading size fromBase64Encoding
#   allocates unchecked (a negative or huge size throws std::bad_alloc out of the host's restore
#   call). patches/juce_LV2_Client_host_data.patch refuses a text whose size is not a plain
#   number that the text can hold.
#
# The VST3 wrapper's buffers hold the block size the host prepared, and a longer block (some hosts
# send one around buffer-size changes) overran them: patches/juce_VST3_Wrapper_long_blocks.patch
# grows them to the block, once.
#
# The VST3 wrapper also copies the input bus's channel map on every block, which allocates on
# the audio thread: patches/juce_VST3Common_channel_map.patch takes a reference instead (later
# JUCE versions do the same). The header belongs to juce_audio_processors, so the patched copy
# sits in an include folder of its own that the VST3 target searches first.
#
# The LV2 patch also passes on the beat within the bar that hosts send with the transport
# position (time:barBeat), which the wrapper drops: without the start of the bar the sequencer
# does not follow the host's position and runs on its own clock from the host's start.
#
# patches/juce_LV2_Client_transport.patch keeps the position between the host's position events:
# LV2 hosts send one when the transport changes other than by playing on (some only then), and
# the wrapper forgot it after every block, so the plug-in saw no position in most blocks. It now
# moves on with the blocks, and a position given as the bar and the beat within it (without the
# beats from the song's start) is read as well, in quarter notes whatever the beat unit.
# patches/juce_LV2_Client_block_length.patch resizes the wrapper's audio buffer without keeping
# its old samples, which made every block longer than the one before allocate on the audio
# thread.
#
# patches/juce_LV2_Client_description.patch makes the bundle's description pass lv2_validate:
# the maker and the release move into the plug-in's doap:Project (lv2:project), where doap
# defines them; the maker's homepage and e-mail are written only when set (an empty one reads
# as the description file's own address) and the e-mail as a mailto: address; the UI lists
# ui:noUserResize only as a feature and opts:interface only as extension data; and the property
# the presets' states set is described with a label and a range.
#
# patches/juce_LV2_Client_resize.patch lets the host's window follow the editor when the editor
# keeps its own limits and proportions against a size the host asked for: the wrapper tells the
# host the size the editor took, once the host's resize call has returned.
# patches/juce_LV2_Client_host_window.patch shrinks the host's window with the editor where the
# host only lets it grow: GTK 2 hosts embedding through suil (Ardour) keep their window at its
# largest size, leave the editor in empty space and soon stretch it back over that space.
#
# The formats are therefore built from a copy of the plug-in client module with the patches
# applied. Works with Debian's package and with an upstream checkout given as CV_JUCE_PATH.

function(cv_use_patched_plugin_client)
    get_target_property(modules_dir juce::juce_audio_plugin_client INTERFACE_JUCE_MODULE_PATH)
    set(original "${modules_dir}/juce_audio_plugin_client")
    set(copy "${CMAKE_BINARY_DIR}/juce_patched/juce_audio_plugin_client")

    # The rest of the module is copied as it is, so the wrappers' relative includes resolve.
    file(COPY "${original}/" DESTINATION "${copy}"
        PATTERN "juce_VST3_Wrapper.cpp" EXCLUDE
        PATTERN "juce_LV2_Client.cpp" EXCLUDE)

    _cv_patch_client_source("${original}" "${copy}" VST3/juce_VST3_Wrapper.cpp juce_VST3_Wrapper_state_trailer.patch
        juce_VST3_Wrapper_long_blocks.patch)
    _cv_patch_client_source("${original}" "${copy}" LV2/juce_LV2_Client.cpp
        juce_LV2_Client_host_data.patch juce_LV2_Client_description.patch juce_LV2_Client_transport.patch
        juce_LV2_Client_block_length.patch juce_LV2_Client_resize.patch juce_LV2_Client_host_window.patch)

    if(TARGET ChordVelvanePlugin_VST3)
        set(headers "${CMAKE_BINARY_DIR}/juce_patched/include")
        _cv_patch_client_source("${modules_dir}/juce_audio_processors" "${headers}/juce_audio_processors"
            format_types/juce_VST3Common.h juce_VST3Common_channel_map.patch)
        target_include_directories(ChordVelvanePlugin_VST3 BEFORE PRIVATE "${headers}")
    endif()

    # Each format's sources (one per plug-in format, each guarded by its own switch) are taken
    # from the copy.
    foreach(format IN ITEMS VST3 LV2)
        if(TARGET juce_audio_plugin_client_${format})
            get_target_property(sources juce_audio_plugin_client_${format} INTERFACE_SOURCES)
            list(TRANSFORM sources REPLACE "^${original}/" "${copy}/")
            set_property(TARGET juce_audio_plugin_client_${format} PROPERTY INTERFACE_SOURCES ${sources})
        endif()
    endforeach()
endfunction()

# Applies the patches (the names after `source`, in order) to a copy of the source.
function(_cv_patch_client_source original copy source)
    # The patches are written with Unix line endings; Debian's sources have Windows ones.
    set(staging "${CMAKE_BINARY_DIR}/juce_patched/staging")
    file(READ "${original}/${source}" text)
    string(REPLACE "\r\n" "\n" text "${text}")
    file(WRITE "${staging}/${source}" "${text}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${original}/${source}")

    find_program(CV_PATCH_PROGRAM patch REQUIRED)
    foreach(patch_name IN LISTS ARGN)
        set(patch_file "${PROJECT_SOURCE_DIR}/cmake/patches/${patch_name}")
        execute_process(
            COMMAND "${CV_PATCH_PROGRAM}" --batch --forward --silent -p1 -i "${patch_file}"
            WORKING_DIRECTORY "${staging}"
            RESULT_VARIABLE patch_result
            OUTPUT_VARIABLE patch_output
            ERROR_VARIABLE patch_output)
        if(NOT patch_result EQUAL 0)
            message(FATAL_ERROR "Could not apply ${patch_file} to ${original}/${source}:\n${patch_output}")
        endif()
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${patch_file}")
    endforeach()

    # Rewritten only when the result changes, so a reconfigure does not rebuild the wrapper.
    configure_file("${staging}/${source}" "${copy}/${source}" COPYONLY)
endfunction()
