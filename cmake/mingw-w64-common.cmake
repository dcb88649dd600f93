# What both mingw-w64 toolchains share: the posix-thread compilers, the resource compiler, a
# search root that never picks up the build machine's own libraries, and wine to run the programs
# of the build (QUELVAR_WINE_ARCH, set by each toolchain: win64 or win32; cmake/windows.cmake makes
# cmake/wine-run.sh the emulator).
set(CMAKE_C_COMPILER ${QUELVAR_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QUELVAR_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${QUELVAR_MINGW_TRIPLE}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${QUELVAR_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(QUELVAR_RUNS_UNDER_WINE ON)
