# Cross-building the Windows x64 library with Debian's mingw-w64 (posix thread model); the programs
# built for the tests run under 64-bit wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(QUELVAR_MINGW_TRIPLE x86_64-w64-mingw32)
set(QUELVAR_WINE_ARCH win64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
