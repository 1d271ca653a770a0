# Build settings that make the same programs sooner. None changes what the
# library or the editor do; the test programs' own code is built for
# building fast, the code under test as the build type has it.

# lld links the many test programs in a fraction of the time ld.bfd takes
# (package lld, which clang brings along).
option(TAVRENOL_LLD "Link with lld where the compiler can" ON)
if(TAVRENOL_LLD)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=lld TAVRENOL_HAVE_LLD)
  if(TAVRENOL_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()

# Precompiled headers for the test programs (GoogleTest, Qt): one header set
# compiled once and reused by every test of its kind. Off by default, as
# ccache does not cache a compile that uses one; scripts/test.sh, which
# builds from nothing, turns it on.
option(TAVRENOL_PCH "Precompile the test frameworks' headers" OFF)

# Unity builds: a library's or program's sources compiled a batch at a time,
# so the headers they share are parsed once per batch. Off by default, as an
# edit then rebuilds its whole batch; scripts/test.sh, which builds from
# nothing, turns it on. The test programs stay one file at a time: their
# fixtures share names file by file, and they gain little (one small file
# each, on precompiled headers).
option(TAVRENOL_UNITY "Compile libraries and programs a batch of files at a time" OFF)
if(TAVRENOL_UNITY)
  set(CMAKE_UNITY_BUILD ON)
endif()

# The tests' own sources: large functions of assertions, which the optimiser
# takes long over and which gain nothing from it (a test file of the library
# builds in a third of the time at -O0 -g1 than at -O2 -g). Line tables are
# kept: a failure still shows its file and line, a crash its stack.
set(TAVRENOL_TEST_CODE_OPTIONS -O0 -g1)

# Applies the settings above to a test program: kind is GTEST or QT, libs
# what the kind's programs link. The headers are compiled once, in a small
# program of their own with the very flags of the tests.
function(tavrenol_test_build_settings target kind)
  target_compile_options(${target} PRIVATE ${TAVRENOL_TEST_CODE_OPTIONS})
  set_target_properties(${target} PROPERTIES UNITY_BUILD OFF)
  if(NOT TAVRENOL_PCH)
    return()
  endif()
  set(donor tavrenol_${kind}_headers)
  string(TOLOWER ${donor} donor)
  if(NOT TARGET ${donor})
    set(main ${PROJECT_BINARY_DIR}/${donor}.cpp)
    file(CONFIGURE OUTPUT ${main} CONTENT "int main() { return 0; }\n")
    add_executable(${donor} EXCLUDE_FROM_ALL ${main})
    target_compile_options(${donor} PRIVATE ${TAVRENOL_TEST_CODE_OPTIONS})
    if(kind STREQUAL "GTEST")
      target_link_libraries(${donor} PRIVATE GTest::gtest GTest::gmock)
      target_precompile_headers(${donor} PRIVATE <gtest/gtest.h> <gmock/gmock.h> <string> <vector>
                                <map> <memory> <functional> <filesystem>)
    else()
      target_link_libraries(${donor} PRIVATE Qt6::Widgets Qt6::Network Qt6::Test)
      target_precompile_headers(${donor} PRIVATE <QtTest/QtTest> <QtWidgets/QtWidgets>)
    endif()
  endif()
  target_precompile_headers(${target} REUSE_FROM ${donor})
endfunction()
