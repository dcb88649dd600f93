# The ZIP package of the Windows build: what cmake/Install.cmake installs (the two DLLs and
# sefgen.exe and Demo_Quelvar.exe in bin, the header in include, the import libraries and the CMake
# package in lib), with the module-definition files and a kit that works as it comes: the
# declarations for Delphi and Free Pascal, VB6 and C#, LEIAME.txt (which package for which host,
# where the DLLs go, a complete session in each language, sefgen.exe) and a sample batch for
# sefgen.exe.
# cmake --build --preset windows-x64 --target package. Included before cmake/Packaging.cmake,
# which includes CPack.
foreach(dll quelvar quelvarmm)
  get_target_property(def ${dll} QUELVAR_DEF_FILE)
  install(FILES ${def} DESTINATION lib)
endforeach()

if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  set(QUELVAR_ARQUITETURA x86)
  set(quelvar_bits "32-bit, stdcall")
else()
  set(QUELVAR_ARQUITETURA x64)
  set(quelvar_bits "64-bit")
endif()

# The kit's files are made here, when the build is configured, and again whenever one of their
# sources changes. Windows tools read them with CR LF line ends; LEIAME.txt and Quelvar.cs carry a
# UTF-8 byte-order mark, so that Notepad and older Visual Studios do not take them for the ANSI
# code page (Quelvar.pas is ASCII, Quelvar.bas is Windows-1252 already, as VB6 reads it).
set(quelvar_kit ${PROJECT_BINARY_DIR}/kit)
set(quelvar_kit_sources
    ${PROJECT_SOURCE_DIR}/packaging/windows/LEIAME.txt.in ${PROJECT_SOURCE_DIR}/bindings/csharp/Quelvar.cs
    ${PROJECT_SOURCE_DIR}/bindings/pascal/Quelvar.pas ${PROJECT_SOURCE_DIR}/samples/janeiro2005.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${quelvar_kit_sources})
string(ASCII 239 187 191 quelvar_bom)

function(quelvar_kit_file output text bom)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  if(bom)
    set(text "${quelvar_bom}${text}")
  endif()
  file(WRITE ${output}.tmp "${text}")
  file(COPY_FILE ${output}.tmp ${output} ONLY_IF_DIFFERENT)
  file(REMOVE ${output}.tmp)
endfunction()

file(READ ${PROJECT_SOURCE_DIR}/packaging/windows/LEIAME.txt.in leiame)
string(CONFIGURE "${leiame}" leiame @ONLY)
quelvar_kit_file(${quelvar_kit}/LEIAME.txt "${leiame}" ON)

# C#: the binding names the library "quelvar", which every system finds; the package's copy names
# the file it ships and the process it needs.
file(READ ${PROJECT_SOURCE_DIR}/bindings/csharp/Quelvar.cs csharp)
set(quelvar_biblioteca [[        public const string Biblioteca = "quelvar";]])
string(FIND "${csharp}" "${quelvar_biblioteca}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "bindings/csharp/Quelvar.cs has no line '${quelvar_biblioteca}' to name the package's DLL in")
endif()
string(REPLACE "${quelvar_biblioteca}"
       "        // Quelvar.dll of the ${QUELVAR_ARQUITETURA} package (${quelvar_bits}): the program runs as an ${QUELVAR_ARQUITETURA} process\n        // (Platform target ${QUELVAR_ARQUITETURA}, not \"Any CPU\"), with Quelvar.dll and QuelvarMM.dll beside it.\n        public const string Biblioteca = \"Quelvar.dll\";"
       csharp "${csharp}")
quelvar_kit_file(${quelvar_kit}/Quelvar.cs "${csharp}" ON)

file(READ ${PROJECT_SOURCE_DIR}/bindings/pascal/Quelvar.pas pascal)
quelvar_kit_file(${quelvar_kit}/Quelvar.pas "${pascal}" OFF)
file(READ ${PROJECT_SOURCE_DIR}/samples/janeiro2005.txt lote)
quelvar_kit_file(${quelvar_kit}/janeiro2005.txt "${lote}" OFF)

install(FILES ${quelvar_kit}/LEIAME.txt ${quelvar_kit}/Quelvar.pas ${quelvar_kit}/Quelvar.cs
              ${PROJECT_SOURCE_DIR}/bindings/vb6/Quelvar.bas DESTINATION .)
install(FILES ${quelvar_kit}/janeiro2005.txt DESTINATION exemplos)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME Quelvar-${PROJECT_VERSION}-windows-${QUELVAR_ARQUITETURA})
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES ON)
