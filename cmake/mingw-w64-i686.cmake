# Cross-building the Windows x86 library (stdcall exports) with Debian's mingw-w64 (posix thread
# model). The x86 test suite is not built; the demonstration window Demo_Quelvar.exe runs its
# window test under 32-bit wine (scripts/test-windows.sh).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR X86)
set(QUELVAR_MINGW_TRIPLE i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
