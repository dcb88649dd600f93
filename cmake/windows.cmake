# Settings of the Windows build (mingw-w64): where the programs and DLLs go, how they link, and the
# module-definition files and version resources of the two DLLs.
enable_language(RC)

# Programs and DLLs side by side, so that the test programs find the DLLs under wine as a Windows
# program finds them beside itself.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# The programs (tests, sefgen.exe) run under wine of the toolchain's architecture (64-bit wine for
# x64, 32-bit wine for x86), in a wine prefix of the build tree.
if(QUELVAR_RUNS_UNDER_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/cmake/wine-run.sh ${QUELVAR_WINE_ARCH}
                                    ${PROJECT_BINARY_DIR}/wineprefix)
endif()

# The test programs are listed when ctest runs, not when they are built: building the DLLs needs no
# wine.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)

# Windows 7 is the oldest system the library is written for (GetLocaleInfoEx needs Vista).
add_compile_definitions(_WIN32_WINNT=0x0601 WINVER=0x0601 NOMINMAX WIN32_LEAN_AND_MEAN)

# libgcc, libstdc++ and winpthread are linked in: the DLLs and programs need only system DLLs.
add_link_options(-static)

# quelvar_module_definition(target LIBRARY name MANAGER ON|OFF): generates, at build time, the
# module-definition file of a DLL from the list of exports and hands it to the linker. MANAGER ON
# takes the exports of the shared memory manager (QM_*), OFF every other export. On x86 the names
# carry their stdcall argument sizes for the linker, and --kill-at exports them plain.
set(QUELVAR_EXPORT_LIST ${PROJECT_SOURCE_DIR}/quelvar/exports/exports.def)
function(quelvar_module_definition target)
  cmake_parse_arguments(arg "" "LIBRARY;MANAGER" "" ${ARGN})
  set(def ${CMAKE_CURRENT_BINARY_DIR}/${arg_LIBRARY}.def)
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    set(decorate ON)
  else()
    set(decorate OFF)
  endif()
  add_custom_command(
    OUTPUT ${def}
    COMMAND ${CMAKE_COMMAND} -DLIST=${QUELVAR_EXPORT_LIST}
            -DLIBRARY=${arg_LIBRARY} -DMANAGER=${arg_MANAGER} -DDECORATE=${decorate} -DOUTPUT=${def}
            -P ${PROJECT_SOURCE_DIR}/cmake/module-definition.cmake
    DEPENDS ${QUELVAR_EXPORT_LIST} ${PROJECT_SOURCE_DIR}/cmake/module-definition.cmake
    COMMENT "Module definition ${arg_LIBRARY}.def from the list of exports"
    VERBATIM)
  target_sources(${target} PRIVATE ${def})
  target_link_options(${target} PRIVATE -Wl,--kill-at)
  if(decorate)
    # The linker's import library would name the functions plain, as exported; callers compiled
    # with the header look for name@bytes. dlltool writes one that maps those to the plain exports.
    string(REGEX REPLACE "windres$" "dlltool" dlltool ${CMAKE_RC_COMPILER})
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${dlltool} --kill-at --input-def ${def} --dllname ${arg_LIBRARY}.dll
              --output-lib $<TARGET_LINKER_FILE:${target}>
      VERBATIM)
  endif()
  set_target_properties(${target} PROPERTIES PREFIX "" OUTPUT_NAME ${arg_LIBRARY} IMPORT_PREFIX ""
                                             IMPORT_SUFFIX ".lib" QUELVAR_DEF_FILE ${def})
endfunction()

# quelvar_version_resource(target NAME file DESCRIPTION text): the version resource that Windows
# shows in the file's properties.
function(quelvar_version_resource target)
  cmake_parse_arguments(arg "" "NAME;DESCRIPTION" "" ${ARGN})
  set(QV_RC_FILE_NAME ${arg_NAME})
  set(QV_RC_DESCRIPTION ${arg_DESCRIPTION})
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}_version.rc)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/version.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
endfunction()

# CLI11 is header-only: sefgen.exe takes Debian's headers, copied to a folder of their own so that
# the build machine's other headers never reach the Windows compiler.
if(QUELVAR_TOOLS AND NOT TARGET CLI11::CLI11)
  find_path(QUELVAR_CLI11_INCLUDE CLI/CLI.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  file(COPY ${QUELVAR_CLI11_INCLUDE}/CLI DESTINATION ${PROJECT_BINARY_DIR}/cli11)
  add_library(CLI11::CLI11 INTERFACE IMPORTED)
  set_target_properties(CLI11::CLI11 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${PROJECT_BINARY_DIR}/cli11)
endif()
