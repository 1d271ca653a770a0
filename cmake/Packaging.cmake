# Debian packages through CPack (`cpack -G DEB` in the build folder):
#   libquellstore0     component library      the shared library
#   libquellstore-dev  component development  header, pkg-config, CMake package
#   tavrenol           component editor       the window, tavrenol-cli, template,
#                                             desktop entry, icon, metadata, manuals
# System dependencies come from dpkg-shlibdeps; the packages depend on each
# other through their components.

set(TAVRENOL_MAINTAINER "Tavrenol developers <tavrenol@example.org>")
set(TAVRENOL_DEB_RELEASE 1)
set(TAVRENOL_DEB_VERSION "${PROJECT_VERSION}-${TAVRENOL_DEB_RELEASE}")
set(_pkg ${PROJECT_SOURCE_DIR}/packaging)
set(_gen ${PROJECT_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${_gen})
# The oldest library a program built now runs with: raise it to the current
# version when a release adds an export (and give the export that version
# in packaging/libquellstore0/symbols).
set(TAVRENOL_LIBRARY_MIN_VERSION 0.1)
file(CONFIGURE OUTPUT ${_gen}/libquellstore0/shlibs
  CONTENT "libQuellstore 0 libquellstore0 (>= ${TAVRENOL_LIBRARY_MIN_VERSION})\n")

# Debian wants manual pages and the changelog compressed with gzip -9n (no
# name or time stamp, so rebuilds give the same bytes).
find_program(TAVRENOL_GZIP gzip REQUIRED)
configure_file(${_pkg}/changelog.Debian.in ${_gen}/changelog.Debian @ONLY)
# The pages' headers name the version.
configure_file(${_pkg}/man/Tavrenol.1 ${_gen}/Tavrenol.1 @ONLY)
configure_file(${_pkg}/man/tavrenol-cli.1 ${_gen}/tavrenol-cli.1 @ONLY)
set(_compressed)
foreach(_in ${_gen}/changelog.Debian ${_gen}/Tavrenol.1 ${_gen}/tavrenol-cli.1)
  get_filename_component(_name ${_in} NAME)
  add_custom_command(OUTPUT ${_gen}/${_name}.gz
    COMMAND sh -c "\"$0\" -9nc \"$1\" > \"$2\"" ${TAVRENOL_GZIP} ${_in} ${_gen}/${_name}.gz
    DEPENDS ${_in} VERBATIM)
  list(APPEND _compressed ${_gen}/${_name}.gz)
endforeach()
add_custom_target(tavrenol_packaging_files ALL DEPENDS ${_compressed})

install(FILES ${_gen}/tavrenol-cli.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT editor)
if(TAVRENOL_UI)
  install(FILES ${_gen}/Tavrenol.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT editor)
  # One id for the desktop entry, the metadata and the window (Qt's desktop
  # file name), so software centres and docks find one application.
  install(FILES ${_pkg}/org.tavrenol.tavrenol.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT editor)
  install(FILES ${_pkg}/org.tavrenol.tavrenol.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT editor)
  # The image's MIME type; shared-mime-info's trigger compiles it on install.
  install(FILES ${_pkg}/mime/tavrenol.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages COMPONENT editor)
endif()
# A C developer's two starting points: the byte layout of the image the
# library writes, and a small program that saves and recovers one.
install(FILES ${PROJECT_SOURCE_DIR}/db/doc/image-format.md
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/libquellstore-dev COMPONENT development)
install(FILES ${_pkg}/consumer/consumer.c ${_pkg}/consumer/CMakeLists.txt
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/libquellstore-dev/examples COMPONENT development)
foreach(_pair "library;libquellstore0" "development;libquellstore-dev" "editor;tavrenol")
  list(GET _pair 0 _component)
  list(GET _pair 1 _package)
  install(FILES ${_pkg}/copyright ${_gen}/changelog.Debian.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${_package} COMPONENT ${_component})
endforeach()

if(TAVRENOL_TESTS)
  # The manual page names every option tavrenol-cli --help names.
  add_test(NAME cli_manual_page
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-manual.sh $<TARGET_FILE:tavrenol-cli>
      ${_pkg}/man/tavrenol-cli.1)
  find_program(TAVRENOL_APPSTREAMCLI appstreamcli)
  if(TAVRENOL_APPSTREAMCLI)
    add_test(NAME metainfo_valid COMMAND ${TAVRENOL_APPSTREAMCLI} validate --no-net
      ${_pkg}/org.tavrenol.tavrenol.metainfo.xml)
  endif()
  find_program(TAVRENOL_DESKTOP_VALIDATE desktop-file-validate)
  if(TAVRENOL_DESKTOP_VALIDATE)
    add_test(NAME desktop_entry_valid COMMAND ${TAVRENOL_DESKTOP_VALIDATE}
      ${_pkg}/org.tavrenol.tavrenol.desktop)
  endif()
  # The MIME type's magic knows an image the program wrote under any name,
  # and only an image.
  find_program(TAVRENOL_UPDATE_MIME update-mime-database)
  find_program(TAVRENOL_GIO gio)
  if(TAVRENOL_UPDATE_MIME AND TAVRENOL_GIO)
    add_test(NAME mime_type_by_content COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-mime.sh
      ${_pkg}/mime/tavrenol.xml $<TARGET_FILE:tavrenol-cli>)
  endif()
endif()

set(CPACK_PACKAGE_NAME tavrenol)
set(CPACK_PACKAGE_VENDOR "Tavrenol developers")
set(CPACK_PACKAGE_CONTACT "${TAVRENOL_MAINTAINER}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The install steps see the real prefix (/usr) and the staging folder as
# DESTDIR, so the pkg-config file and the search paths come out right.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_GENERATOR DEB)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL library development editor)
set(CPACK_COMPONENTS_GROUPING IGNORE)
set(CPACK_COMPONENT_DEVELOPMENT_DEPENDS library)
set(CPACK_COMPONENT_EDITOR_DEPENDS library)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${TAVRENOL_DEB_RELEASE})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TAVRENOL_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SOURCE tavrenol)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# dpkg-shlibdeps finds libQuellstore.so.0 in the build folder, not installed.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR}/db)
# The shlibs file is ours (CPack's would demand this very revision): a
# program built against the library needs the version that brought the
# newest export, and runs with every later one.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)

set(CPACK_DEBIAN_LIBRARY_PACKAGE_NAME libquellstore0)
set(CPACK_DEBIAN_LIBRARY_PACKAGE_SECTION libs)
# ldconfig runs through the dpkg trigger Debian asks for; the symbols file
# lists every export with the version that brought it.
set(CPACK_DEBIAN_LIBRARY_PACKAGE_CONTROL_EXTRA
  ${_pkg}/libquellstore0/triggers ${_pkg}/libquellstore0/symbols ${_gen}/libquellstore0/shlibs)
# Multi-Arch and no ldconfig scripts beside the trigger: see the script.
set(CPACK_POST_BUILD_SCRIPTS ${_pkg}/FinishDebs.cmake)
set(CPACK_TAVRENOL_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_COMPONENT_LIBRARY_DESCRIPTION
  "record database library for channel database images
Quellstore keeps fixed-length records in in-memory tables addressed by row
ids, with ordered views and per-record slave tables, and saves groups of
tables as one binary database image with CRC-guarded blocks.
.
This package holds the shared library.")

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libquellstore-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_COMPONENT_DEVELOPMENT_DESCRIPTION
  "record database library for channel database images - development files
Quellstore keeps fixed-length records in in-memory tables addressed by row
ids, with ordered views and per-record slave tables, and saves groups of
tables as one binary database image with CRC-guarded blocks.
.
This package holds the C header, a pkg-config file (quellstore), a CMake
package (find_package(Quellstore), target Quellstore::Quellstore), the
description of the image format and an example program.")

set(CPACK_DEBIAN_EDITOR_PACKAGE_NAME tavrenol)
set(CPACK_DEBIAN_EDITOR_PACKAGE_SECTION utils)
# Qt's own texts (standard buttons and file dialogs) in the person's language;
# the real scan tables for File > Import Scan Tables.
set(CPACK_DEBIAN_EDITOR_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_EDITOR_PACKAGE_SUGGESTS "dtv-scan-tables")
set(CPACK_COMPONENT_EDITOR_DESCRIPTION
  "editor for a set-top box's channel database
Tavrenol opens a receiver's database image, satellite lists, workbooks,
DVB scan tables and channel lists, edits satellites, transponders and
services in a tree and a list, checks and merges them, and saves the image
back or exports it.
.
tavrenol-cli converts, checks, dumps and merges the same files from scripts.")

include(CPack)
