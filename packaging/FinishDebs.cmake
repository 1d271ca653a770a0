# Run by CPack after it has written the packages (CPACK_POST_BUILD_SCRIPTS,
# with CPACK_PACKAGE_FILES the .deb files). Sets right in the library's two
# packages what CPack's Debian generator cannot say:
# - Multi-Arch: same. Everything either package installs lies in the
#   multiarch library folder or is the same for every architecture (header,
#   documents), so the packages of two architectures can be installed side by
#   side.
# - No maintainer scripts that only run ldconfig. CPack writes them for any
#   library under /usr/lib, but the package's dpkg trigger already runs
#   ldconfig, once for all packages installed together.
# The packages are then built again with dpkg-deb, which keeps the order of
# the files and clamps their times to SOURCE_DATE_EPOCH.
find_program(_dpkg_deb dpkg-deb REQUIRED)
foreach(_deb IN LISTS CPACK_PACKAGE_FILES)
  get_filename_component(_name "${_deb}" NAME)
  if(NOT _name MATCHES "^libquellstore")
    continue()
  endif()
  set(_tree "${_deb}.tree")
  file(REMOVE_RECURSE "${_tree}")
  execute_process(COMMAND ${_dpkg_deb} --raw-extract "${_deb}" "${_tree}" COMMAND_ERROR_IS_FATAL ANY)

  file(READ "${_tree}/DEBIAN/control" _control)
  if(NOT _control MATCHES "\nMulti-Arch:")
    string(REGEX REPLACE "(\nArchitecture: [^\n]*\n)" "\\1Multi-Arch: same\n" _control "${_control}")
    file(WRITE "${_tree}/DEBIAN/control" "${_control}")
  endif()

  foreach(_script postinst postrm)
    set(_path "${_tree}/DEBIAN/${_script}")
    if(NOT EXISTS "${_path}")
      continue()
    endif()
    file(READ "${_path}" _text)
    # What is left without the shell's frame and the ldconfig call.
    string(REGEX REPLACE "#![^\n]*|set -e|if \\[ \"\\$1\" = \"[a-z]+\" \\]; then|ldconfig|fi|[ \t\n]" "" _rest
      "${_text}")
    if(_rest STREQUAL "")
      file(REMOVE "${_path}")
    else()
      message(FATAL_ERROR "${_name}: ${_script} does more than run ldconfig:\n${_text}")
    endif()
  endforeach()

  execute_process(COMMAND ${_dpkg_deb} --root-owner-group -Zxz --build "${_tree}" "${_deb}"
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE "${_tree}")
endforeach()
