# Cross-building the Windows x86 library (stdcall exports) with Debian's mingw-w64 (posix thread
# model); the programs built for the tests run under 32-bit wine, in a 32-bit wine prefix.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR X86)
set(QUELVAR_MINGW_TRIPLE i686-w64-mingw32)
set(QUELVAR_WINE_ARCH win32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
