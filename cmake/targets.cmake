# Sets `result` to the sources in the current folder and below, less those whose path, taken from
# the current folder, matches the regular expression given after EXCEPT.
function(find_sources result)
  cmake_parse_arguments(arg "" "EXCEPT" "" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
  if(arg_EXCEPT)
    list(FILTER sources EXCLUDE REGEX "${arg_EXCEPT}")
  endif()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()
