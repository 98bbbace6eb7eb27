# Checks that every source file of src/ and app/ opens with a comment saying what it holds.
#   cmake -DROOT=<tree holding src/ and app/> -P check_opening_comments.cmake
# Fails with a line for each file that does not.

cmake_minimum_required(VERSION 3.25)
get_filename_component(ROOT "${ROOT}" ABSOLUTE)

file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/src/*.h ${ROOT}/src/*.cpp ${ROOT}/app/*.h ${ROOT}/app/*.cpp)
set(faults "")
foreach(source IN LISTS sources)
  file(STRINGS ${ROOT}/${source} first LIMIT_COUNT 1)
  if(NOT first MATCHES "^// [^ ]")
    list(APPEND faults "${source}: does not open with a comment saying what it holds")
  endif()
endforeach()

if(faults)
  foreach(fault IN LISTS faults)
    message(NOTICE "${fault}")
  endforeach()
  list(LENGTH faults count)
  message(FATAL_ERROR "${count} files open without a comment")
endif()
list(LENGTH sources count)
message(STATUS "Opening comments hold: ${count} files checked")
