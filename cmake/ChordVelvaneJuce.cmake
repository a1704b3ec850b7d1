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
    JUCE_MODAL_LOOPS_PERMITTED=1
    JUCE_STRICT_REFCOUNTEDPOINTER=1)
if(UNIX AND NOT APPLE)
    # Linux users expect JACK beside ALSA in the Standalone app.
    list(APPEND CV_JUCE_DEFINITIONS JUCE_JACK=1 JUCE_ALSA=1)
endif()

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
    cv_hide_symbols_from_hosts(${target})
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
        target_link_libraries(${target} PUBLIC ${CMAKE_DL_LIBS} pthread rt)
    endif()
    cv_link_image_codecs(${target})
endfunction()

# Debian's de-bundled JUCE takes zlib, libpng and libjpeg from outside: on Linux the system's,
# for Windows the static builds of tools/windows/build_image_libs.sh (in CV_WINDOWS_IMAGE_LIBS,
# with MinGW's own zlib). An upstream JUCE checkout compiles its bundled copies instead.
set(CV_WINDOWS_IMAGE_LIBS "${PROJECT_SOURCE_DIR}/build-win-deps/prefix" CACHE PATH
    "Prefix of libpng and libjpeg built for Windows (tools/windows/build_image_libs.sh)")

function(cv_link_image_codecs target)
    if(CV_JUCE_PATH)
        return()
    endif()

    if(WIN32)
        foreach(library IN ITEMS png16 jpeg)
            find_library(CV_WINDOWS_${library}_LIBRARY NAMES lib${library}.a
                PATHS "${CV_WINDOWS_IMAGE_LIBS}/lib" NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
        endforeach()
        target_include_directories(${target} SYSTEM PUBLIC "${CV_WINDOWS_IMAGE_LIBS}/include")
        target_link_libraries(${target} PUBLIC ${CV_WINDOWS_png16_LIBRARY} ${CV_WINDOWS_jpeg_LIBRARY} z)
    elseif(UNIX AND NOT APPLE)
        find_package(PkgConfig REQUIRED)
        pkg_check_modules(CV_SYSTEM_CODECS REQUIRED IMPORTED_TARGET zlib libpng libjpeg)
        target_link_libraries(${target} PUBLIC PkgConfig::CV_SYSTEM_CODECS)
    endif()
endfunction()

# Code linked into the plug-in's shared objects keeps its symbols to itself, as JUCE's own
# plug-in targets do: the formats export only their entry points. With default visibility every
# function and static of the core and of JUCE would be exported, and the dynamic linker binds
# unique symbols (statics of templates and inline functions) across every library of the
# process, even ones loaded privately: a host that loads the VST3 and the LV2 (or another plug-in
# built on JUCE) would have them share one library, one message thread, one of everything.
function(cv_hide_symbols_from_hosts target)
    set_target_properties(${target} PROPERTIES
        C_VISIBILITY_PRESET hidden
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN TRUE)
endfunction()

# juce_add_plugin links JUCE's plug-in client into the plug-in's targets. Debian's JUCE 7.0.5
# links only the client utilities there; from JUCE 7.0.6 on it links the whole
# juce::juce_audio_plugin_client module, whose module dependencies carry the sources of JUCE's
# other modules along, so they would compile a second time into the plug-in's shared code. For
# the plug-in's targets, this swaps every linked JUCE interface library that depends on modules
# the core library compiles for a copy without those dependencies: the client's own sources
# still compile into the plug-in, where the plug-in's definitions are, and the modules'
# headers, definitions and compiled code come from the core library. Deferred to the end of the
# directory, after JUCE has finished setting up the plug-in's targets.
function(cv_compile_juce_modules_only_in_core shared_code_target)
    # Deferred arguments are evaluated when the call runs, so the name is written in now.
    cmake_language(EVAL CODE "cmake_language(DEFER CALL _cv_keep_juce_modules_out_of_plugin [[${shared_code_target}]])")
endfunction()

function(_cv_keep_juce_modules_out_of_plugin shared_code_target)
    get_target_property(format_targets ${shared_code_target} JUCE_ACTIVE_PLUGIN_TARGETS)
    if(NOT format_targets)
        set(format_targets)
    endif()

    foreach(target IN ITEMS ${shared_code_target} ${format_targets})
        foreach(property IN ITEMS LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
            get_target_property(libraries ${target} ${property})
            if(NOT libraries)
                continue()
            endif()

            set(swapped)
            foreach(library IN LISTS libraries)
                set(wrapped "${library}")
                if(library MATCHES "^\\$<LINK_ONLY:(.+)>$")
                    set(wrapped "${CMAKE_MATCH_1}")
                endif()

                _cv_without_core_modules("${wrapped}" replacement)
                if(NOT replacement STREQUAL wrapped)
                    string(REPLACE "${wrapped}" "${replacement}" library "${library}")
                endif()
                list(APPEND swapped "${library}")
            endforeach()

            set_property(TARGET ${target} PROPERTY ${property} "${swapped}")
        endforeach()
    endforeach()
endfunction()

# The name of a copy of the JUCE interface library without the modules the core library
# compiles among its dependencies; the library's own name when it has none of them.
function(_cv_without_core_modules library out_var)
    set(${out_var} "${library}" PARENT_SCOPE)

    if(NOT library MATCHES "^(juce::)?juce_" OR NOT TARGET "${library}")
        return()
    endif()

    get_target_property(real_target "${library}" ALIASED_TARGET)
    if(NOT real_target)
        set(real_target "${library}")
    endif()

    get_target_property(type ${real_target} TYPE)
    get_target_property(dependencies ${real_target} INTERFACE_LINK_LIBRARIES)
    if(NOT type STREQUAL "INTERFACE_LIBRARY" OR NOT dependencies)
        return()
    endif()

    set(core_modules ${CV_JUCE_MODULES})
    list(TRANSFORM core_modules REPLACE "^juce::" "")

    set(kept_dependencies)
    set(dropped FALSE)
    foreach(dependency IN LISTS dependencies)
        string(REGEX REPLACE "^juce::" "" bare_dependency "${dependency}")
        if(bare_dependency IN_LIST core_modules)
            set(dropped TRUE)
        else()
            # A module the core does not compile may depend on ones it does.
            _cv_without_core_modules("${dependency}" kept)
            if(NOT kept STREQUAL dependency)
                set(dropped TRUE)
            endif()
            list(APPEND kept_dependencies "${kept}")
        endif()
    endforeach()

    if(NOT dropped)
        return()
    endif()

    set(copy cv_${real_target}_without_core_modules)
    if(NOT TARGET ${copy})
        add_library(${copy} INTERFACE)
        foreach(property IN ITEMS INTERFACE_SOURCES INTERFACE_INCLUDE_DIRECTORIES INTERFACE_SYSTEM_INCLUDE_DIRECTORIES
                                  INTERFACE_COMPILE_DEFINITIONS INTERFACE_COMPILE_OPTIONS INTERFACE_COMPILE_FEATURES
                                  INTERFACE_LINK_OPTIONS INTERFACE_LINK_DIRECTORIES)
            get_target_property(value ${real_target} ${property})
            if(value)
                set_property(TARGET ${copy} PROPERTY ${property} "${value}")
            endif()
        endforeach()
        set_property(TARGET ${copy} PROPERTY INTERFACE_LINK_LIBRARIES "${kept_dependencies}")
        message(STATUS "Plug-in targets link ${library} without the JUCE modules the core library compiles")
    endif()

    set(${out_var} ${copy} PARENT_SCOPE)
endfunction()
