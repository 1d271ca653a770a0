# Writes the about box's build stamp (BuildStamp.cpp) from its template: the
# time of the last commit, or SOURCE_DATE_EPOCH when that is set, in the forms
# of the compiler's __DATE__ and __TIME__ ("Mar  9 2021", "14:05:09"), UTC.
# The same sources give the same stamp, and the file is rewritten only when
# the stamp changes, so a build with nothing new compiles and links nothing.
#   cmake -DSOURCE_DIR=... -DTEMPLATE=... -DOUTPUT=... -DFALLBACK_EPOCH=... -P BuildStamp.cmake
# FALLBACK_EPOCH (the time of configuring) serves sources outside git.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git -C "${SOURCE_DIR}" log -1 --format=%ct
                  OUTPUT_VARIABLE _epoch RESULT_VARIABLE _status
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(NOT _status EQUAL 0 OR NOT _epoch MATCHES "^[0-9]+$")
    set(_epoch "${FALLBACK_EPOCH}")
  endif()
  set(ENV{SOURCE_DATE_EPOCH} "${_epoch}")
endif()
string(TIMESTAMP BUILD_STAMP_DATE "%b %d %Y" UTC)
string(TIMESTAMP BUILD_STAMP_TIME "%H:%M:%S" UTC)
# __DATE__ pads the day with a space, not a zero.
string(REGEX REPLACE "^([A-Za-z]+) 0" "\\1  " BUILD_STAMP_DATE "${BUILD_STAMP_DATE}")
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
