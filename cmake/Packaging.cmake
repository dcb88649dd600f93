# Packages of what cmake/Install.cmake installs. `cpack -G DEB` in the build folder makes the
# Debian package quelvar_<version>_<arch>.deb: the two libraries, the header, sefgen, the CMake
# package and the pkg-config file, under /usr.
set(CPACK_PACKAGE_NAME quelvar)
set(CPACK_PACKAGE_VENDOR "Quelvar")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Generator of the state fiscal file SEF (library, header and sefgen)")
set(CPACK_PACKAGE_DESCRIPTION
    "Quelvar writes the Brazilian state fiscal file SEF, its error report and statistics log from one call per record, and exports the layout's validators (CNPJ, CPF, state, postal code, CFOP, code lists) and field formatters. The package holds the shared libraries, the C header, the CMake and pkg-config packages, and sefgen, the command-line host.")
if(NOT CPACK_PACKAGE_CONTACT)
  set(CPACK_PACKAGE_CONTACT "Quelvar developers <quelvar@localhost>")
endif()

if(NOT WIN32)
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_INSTALL_PREFIX /usr)
  # Installed with DESTDIR, so that the install step sees the prefix of the package (/usr) and the
  # pkg-config file names it.
  set(CPACK_SET_DESTDIR ON)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION libs)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  # The package tells dpkg-shlibdeps of other packages that their programs need quelvar from this
  # version on (the interface keeps its functions within one major version).
  set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
  set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
  # The dependencies (libc6, libstdc++6, libgcc-s1 and their versions) come from dpkg-shlibdeps
  # (package dpkg-dev, with the file utility); where they are missing they are declared here.
  find_program(QV_DPKG_SHLIBDEPS dpkg-shlibdeps)
  find_program(QV_FILE file)
  if(QV_DPKG_SHLIBDEPS AND QV_FILE)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  else()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libstdc++6, libgcc-s1")
  endif()
endif()

include(CPack)
