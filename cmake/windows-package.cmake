# The ZIP package of the Windows build: what cmake/Install.cmake installs (the two DLLs and
# sefgen.exe in bin, with Demo_Quelvar.exe from demo/win32, the header in include, the import libraries and the CMake package in lib),
# with the module-definition files and the text on loading the library from Delphi, VB6 and C#.
# cmake --build --preset windows-x64 --target package. Included before cmake/Packaging.cmake,
# which includes CPack.
foreach(dll quelvar quelvarmm)
  get_target_property(def ${dll} QUELVAR_DEF_FILE)
  install(FILES ${def} DESTINATION lib)
endforeach()
install(FILES packaging/windows/LOADING.txt DESTINATION .)

if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  set(quelvar_windows_arch x86)
else()
  set(quelvar_windows_arch x64)
endif()
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME Quelvar-${PROJECT_VERSION}-windows-${quelvar_windows_arch})
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES ON)
