# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 (the posix-thread variant, which
# has std::thread and std::mutex). The binaries link the MinGW runtime statically, so they run on
# a Windows machine with nothing else installed: they import only Windows' own DLLs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CV_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${CV_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${CV_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${CV_MINGW_TRIPLE}-windres)

# Libraries and headers come from the target's folder only; programs (juceaide, python) from
# the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${CV_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(cv_static_runtime "-static-libgcc -static-libstdc++ -static")
set(CMAKE_EXE_LINKER_FLAGS_INIT "${cv_static_runtime}")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "${cv_static_runtime}")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "${cv_static_runtime}")
