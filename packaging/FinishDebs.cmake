# Run by CPack after it has written the packages (CPACK_POST_BUILD_SCRIPTS,
# with CPACK_PACKAGE_FILES the .deb files). Sets right what CPack's Debian
# generator cannot say:
# - Multi-Arch: same for the library's two packages. Everything they install
#   lies in the multiarch library folder or is the same for every
#   architecture (header, documents), so the packages of two architectures
#   can be installed side by side.
# - No maintainer scripts that only run ldconfig. CPack writes them for any
#   library under /usr/lib, but the package's dpkg trigger already runs
#   ldconfig, once for all packages installed together.
# - Programs and libraries without the .comment and .note sections (the
#   compiler's and linker's names), as Debian's own tools strip them.
# The packages are then built again with dpkg-deb, which keeps the order of
# the files and clamps their times to SOURCE_DATE_EPOCH: when that is not
# set, the time of the last commit, so the same sources give the same
# packages.
find_program(_dpkg_deb dpkg-deb REQUIRED)
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git -C "${CPACK_TAVRENOL_SOURCE_DIR}" log -1 --format=%ct
                  OUTPUT_VARIABLE _epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(_epoch MATCHES "^[0-9]+$")
    set(ENV{SOURCE_DATE_EPOCH} "${_epoch}")
  endif()
endif()
find_program(_objcopy objcopy REQUIRED)
foreach(_deb IN LISTS CPACK_PACKAGE_FILES)
  get_filename_component(_name "${_deb}" NAME)
  set(_tree "${_deb}.tree")
  file(REMOVE_RECURSE "${_tree}")
  execute_process(COMMAND ${_dpkg_deb} --raw-extract "${_deb}" "${_tree}" COMMAND_ERROR_IS_FATAL ANY)

  if(_name MATCHES "^libquellstore")
    file(READ "${_tree}/DEBIAN/control" _control)
    if(NOT _control MATCHES "Multi-Arch:")
      string(REGEX REPLACE "(Architecture: [^\n]*\n)" "\\1Multi-Arch: same\n" _control "${_control}")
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
      if(NOT _rest STREQUAL "")
        message(FATAL_ERROR "${_name}: ${_script} does more than run ldconfig:\n${_text}")
      endif()
      file(REMOVE "${_path}")
    endforeach()
  endif()

  # Strip the sections from every ELF file and give md5sums their new sums.
  file(STRINGS "${_tree}/DEBIAN/md5sums" _sums)
  set(_new_sums "")
  foreach(_line IN LISTS _sums)
    string(REGEX REPLACE "^[0-9a-f]+  " "" _file "${_line}")
    set(_path "${_tree}/${_file}")
    file(READ "${_path}" _magic LIMIT 4 HEX)
    if(_magic STREQUAL "7f454c46" AND NOT IS_SYMLINK "${_path}")
      execute_process(COMMAND ${_objcopy} --remove-section=.comment --remove-section=.note "${_path}"
                      COMMAND_ERROR_IS_FATAL ANY)
    endif()
    file(MD5 "${_path}" _md5)
    string(APPEND _new_sums "${_md5}  ${_file}\n")
  endforeach()
  file(WRITE "${_tree}/DEBIAN/md5sums" "${_new_sums}")

  execute_process(COMMAND ${_dpkg_deb} --root-owner-group -Zxz --build "${_tree}" "${_deb}"
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE "${_tree}")
endforeach()
