# Sanitizer and fuzzing builds.
#
#   CV_SANITIZE=ON      AddressSanitizer (with LeakSanitizer) and UndefinedBehaviorSanitizer,
#                       float-cast-overflow included, on our own sources only: JUCE's modules
#                       are compiled as usual and linked uninstrumented, which keeps the build
#                       close to the normal one in time (and, with ccache, lets it take JUCE
#                       from the normal build's cache). With clang our sources also get
#                       libFuzzer's coverage instrumentation, for the fuzz targets.
#   CV_TSAN=ON          ThreadSanitizer on everything, JUCE's modules included: the runtime
#                       sees synchronisation through atomics only in instrumented code, and our
#                       data crosses threads through JUCE's (AbstractFifo, SpinLock's contended
#                       path, Thread's exit), which would otherwise be reported as races.
#   CV_BUILD_FUZZERS=ON libFuzzer targets (clang only; needs CV_SANITIZE).

option(CV_SANITIZE "Build our own code with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(CV_TSAN "Build our own code with ThreadSanitizer" OFF)
option(CV_BUILD_FUZZERS "Build the libFuzzer targets (clang, with CV_SANITIZE)" OFF)

if(CV_SANITIZE AND CV_TSAN)
    message(FATAL_ERROR "CV_SANITIZE and CV_TSAN cannot be combined")
endif()

set(CV_OWN_SOURCE_OPTIONS "")

if(CV_SANITIZE)
    set(cv_sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    set(CV_OWN_SOURCE_OPTIONS ${cv_sanitizers} -fno-omit-frame-pointer)
    set(cv_link_options ${cv_sanitizers})

    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        list(APPEND CV_OWN_SOURCE_OPTIONS -fsanitize=fuzzer-no-link)
        # The VST3 module is a shared object linked with --no-undefined: it and the executables
        # that load it share the runtime as a shared library, found through the run path.
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libclang_rt.asan-x86_64.so
            OUTPUT_VARIABLE cv_asan_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
        get_filename_component(cv_asan_runtime_dir "${cv_asan_runtime}" DIRECTORY)
        list(APPEND cv_link_options -shared-libasan "-Wl,-rpath,${cv_asan_runtime_dir}")
    endif()

    add_link_options(${cv_link_options})
elseif(CV_TSAN)
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()

if(CV_BUILD_FUZZERS AND NOT (CV_SANITIZE AND CMAKE_CXX_COMPILER_ID MATCHES "Clang"))
    message(FATAL_ERROR "CV_BUILD_FUZZERS needs clang and CV_SANITIZE=ON")
endif()

# Collects the buildsystem targets defined in `dir` and below.
function(_cv_targets_below dir result)
    get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
    foreach(subdir IN LISTS subdirs)
        _cv_targets_below("${subdir}" sub_targets)
        list(APPEND targets ${sub_targets})
    endforeach()
    set(${result} ${targets} PARENT_SCOPE)
endfunction()

# Appends compile options to every source file of ours (src, tests, tools) in every target; the
# JUCE module sources that targets take from JUCE's interface libraries are left as they are.
function(cv_add_options_to_own_sources)
    _cv_targets_below("${PROJECT_SOURCE_DIR}" targets)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|EXECUTABLE|OBJECT_LIBRARY)$")
            continue()
        endif()

        get_target_property(target_dir ${target} SOURCE_DIR)
        get_target_property(sources ${target} SOURCES)
        set(own_sources "")
        foreach(source IN LISTS sources)
            if(source MATCHES "^\\$<")
                continue()
            endif()
            get_filename_component(path "${source}" ABSOLUTE BASE_DIR "${target_dir}")
            if(path MATCHES "^${PROJECT_SOURCE_DIR}/(src|tests|tools)/.*\\.(cpp|cc|c)$")
                list(APPEND own_sources "${path}")
            endif()
        endforeach()

        if(own_sources)
            set_property(SOURCE ${own_sources} TARGET_DIRECTORY ${target}
                APPEND PROPERTY COMPILE_OPTIONS ${ARGN})
        endif()
    endforeach()
endfunction()

# Gives our own sources the sanitizer options. Call once, after every target is defined.
function(cv_instrument_own_sources)
    if(CV_OWN_SOURCE_OPTIONS)
        cv_add_options_to_own_sources(${CV_OWN_SOURCE_OPTIONS})
    endif()
endfunction()
