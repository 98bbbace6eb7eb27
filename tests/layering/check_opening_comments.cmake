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

include(${CMAKE_CURRENT_LIST_DIR}/report_faults.cmake)
report_faults("${faults}" "${sources}" "files open without a comment" "Opening comments hold")
