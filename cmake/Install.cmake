# What `cmake --install` puts in the prefix: the two shared libraries, the public header, sefgen, a
# CMake package (find_package(Quelvar): Quelvar::quelvar and Quelvar::quelvarmm) and a pkg-config
# file (quelvar.pc). The internal headers and the static helper libraries stay in the tree.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

if(NOT WIN32)
  # libquelvar.so -> libquelvar.so.1 -> libquelvar.so.1.0.3, and the same for libquelvarmm.
  set_target_properties(quelvar quelvarmm PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})
  # The installed tree works wherever it is unpacked: the library finds its memory manager beside
  # itself, and sefgen finds both in the library folder next to its own.
  file(RELATIVE_PATH qv_bin_to_lib ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
  set_target_properties(quelvar PROPERTIES INSTALL_RPATH "$ORIGIN")
  if(TARGET sefgen)
    set_target_properties(sefgen PROPERTIES INSTALL_RPATH "$ORIGIN/${qv_bin_to_lib}")
  endif()
endif()

install(TARGETS quelvar quelvarmm EXPORT QuelvarTargets
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(FILES ${PROJECT_SOURCE_DIR}/include/quelvar.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
if(TARGET sefgen)
  install(TARGETS sefgen RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# The CMake package, relocatable: its paths are relative to where it is installed.
set(qv_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Quelvar)
install(EXPORT QuelvarTargets NAMESPACE Quelvar:: DESTINATION ${qv_cmake_dir} FILE QuelvarTargets.cmake)
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/QuelvarConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/QuelvarConfig.cmake INSTALL_DESTINATION ${qv_cmake_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/QuelvarConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/QuelvarConfig.cmake ${PROJECT_BINARY_DIR}/QuelvarConfigVersion.cmake
        DESTINATION ${qv_cmake_dir})

# The pkg-config file names the prefix it is installed into, known only when installing (cmake
# --install --prefix, or the package's /usr): it is written then, from a template whose other
# values are filled in now.
foreach(dir LIBDIR INCLUDEDIR)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_${dir}}")
    set(QV_PC_${dir} "${CMAKE_INSTALL_${dir}}")
  else()
    set(QV_PC_${dir} "\${prefix}/${CMAKE_INSTALL_${dir}}")
  endif()
endforeach()
set(QV_PC_PREFIX "@QV_PC_PREFIX@") # kept for the install step
configure_file(${CMAKE_CURRENT_LIST_DIR}/quelvar.pc.in ${PROJECT_BINARY_DIR}/quelvar.pc.in @ONLY)
install(CODE "
  get_filename_component(QV_PC_PREFIX \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
  set(qv_pc \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}/pkgconfig/quelvar.pc\")
  message(STATUS \"Installing: \${qv_pc}\")
  configure_file(\"${PROJECT_BINARY_DIR}/quelvar.pc.in\" \"\${qv_pc}\" @ONLY)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${qv_pc}\")
")
