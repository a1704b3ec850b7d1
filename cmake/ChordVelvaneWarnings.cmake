# Our own sources build without warnings, and stay so: with GCC every source file of ours (src,
# tests, tools) is compiled with -Werror on top of JUCE's recommended warning flags. JUCE's own
# code is left alone: its module sources are compiled exactly as before (no -Werror, and the
# compiler cache still finds them), and to our sources its headers are system headers (-isystem,
# which GCC prefers over the -I of the same folder), so a warning inside them never fails our
# build.
#
# Only the GCC build guards this. Clang's recommended set is far wider (-Wconversion and more)
# and is not kept at zero; the sanitizer builds (CV_SANITIZE, CV_TSAN) compile the same code with
# instrumentation that can make GCC report what it otherwise cannot see, and they are there to
# find faults at run time, not to re-check the warnings of the normal build.
option(CV_WARNINGS_AS_ERRORS "Fail the build on a warning in our own sources (GCC, non-sanitizer builds)" ON)

# Call once, after every target is defined.
function(cv_warnings_as_errors_in_own_sources)
    if(NOT CV_WARNINGS_AS_ERRORS OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU" OR CV_SANITIZE OR CV_TSAN)
        return()
    endif()

    # The folders of JUCE's module headers, as system folders for our sources.
    set(juce_header_options "")
    foreach(module IN LISTS CV_JUCE_MODULES)
        get_target_property(module_include_dirs ${module} INTERFACE_INCLUDE_DIRECTORIES)
        foreach(dir IN LISTS module_include_dirs)
            if(dir AND NOT dir MATCHES "^\\$<")
                list(APPEND juce_header_options "-isystem${dir}")
            endif()
        endforeach()
    endforeach()
    list(REMOVE_DUPLICATES juce_header_options)

    cv_add_options_to_own_sources(${juce_header_options} -Werror)
endfunction()
