# The distribution's hardening for every program and library we build:
# fortified string and memory functions, the stack protector, read-only
# relocations bound at start-up, and format-string checks. The flags come from
# dpkg-buildflags where it is installed, so a Debian build gets exactly the
# distribution's set; optimisation and debug flags stay the build type's.
# Sanitizer and fuzz builds skip them (their instrumentation and the fortified
# functions get in each other's way), as do Debug builds, where the fortified
# functions need an optimiser to do anything.
set(_hardening_default ON)
if(TAVRENOL_SANITIZE OR TAVRENOL_FUZZ OR CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(_hardening_default OFF)
endif()
option(TAVRENOL_HARDENING "Build with the distribution's hardening flags" ${_hardening_default})

find_program(TAVRENOL_DPKG_BUILDFLAGS dpkg-buildflags)
if(TAVRENOL_HARDENING AND TAVRENOL_DPKG_BUILDFLAGS)
  # hardening=+all adds bind-now to Debian's defaults.
  set(_env ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all)
  foreach(_kind CPPFLAGS CFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND ${_env} ${TAVRENOL_DPKG_BUILDFLAGS} --get ${_kind}
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE _flags OUTPUT_STRIP_TRAILING_WHITESPACE)
    separate_arguments(_flags UNIX_COMMAND "${_flags}")
    # The build type chooses optimisation and debug information.
    list(FILTER _flags EXCLUDE REGEX "^-(O.*|g.*)$")
    set(TAVRENOL_HARDENING_${_kind} ${_flags})
  endforeach()
  add_compile_options(${TAVRENOL_HARDENING_CPPFLAGS})
  add_compile_options("$<$<COMPILE_LANGUAGE:C>:${TAVRENOL_HARDENING_CFLAGS}>")
  add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:${TAVRENOL_HARDENING_CXXFLAGS}>")
  add_link_options(${TAVRENOL_HARDENING_LDFLAGS})
  # Paths of the build folder stay out of the binaries as the source folder's
  # do (dpkg-buildflags maps the folder it runs in), so two builds in
  # different folders give the same bytes.
  add_compile_options(-ffile-prefix-map=${PROJECT_BINARY_DIR}=build)
elseif(TAVRENOL_HARDENING)
  add_compile_definitions(_FORTIFY_SOURCE=2)
  add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
  add_link_options(-Wl,-z,relro -Wl,-z,now)
  add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)
endif()
