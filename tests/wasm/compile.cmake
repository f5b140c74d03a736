# Compiles each of the core's sources with em++ and fails if any gives an error
# or a warning. Called by the test core_wasm_build with EMXX, SOURCES (a list,
# paths absolute or relative to SOURCE_DIR), INCLUDE_DIR and WORK_DIR.
if(NOT EMXX)
  # CI must see a missing compiler, never a skipped test.
  message(FATAL_ERROR "em++ was not found when the build was configured. "
    "Install emscripten (bash scripts/setup) and run cmake again.")
endif()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(count 0)
foreach(source IN LISTS SOURCES)
  if(NOT source MATCHES "\\.(cpp|cc|cxx|c\\+\\+)$")
    continue()
  endif()
  cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${SOURCE_DIR}" NORMALIZE)
  # Named by the path, so two files called alike in different folders don't collide.
  cmake_path(RELATIVE_PATH source BASE_DIRECTORY "${INCLUDE_DIR}" OUTPUT_VARIABLE name)
  string(REPLACE "/" "_" name "${name}")
  # The game's coroutines hand over to each other by tail calls (part of
  # WebAssembly that every current browser runs), which em++ leaves off by default.
  execute_process(
    COMMAND "${EMXX}" -std=c++20 -mtail-call -Wall -Wextra -Werror -Wno-deprecated-experimental-coroutine
            -I "${INCLUDE_DIR}" -c "${source}" -o "${WORK_DIR}/${name}.o"
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    list(APPEND failed "${source}")
  endif()
  math(EXPR count "${count} + 1")
endforeach()

if(count EQUAL 0)
  message(FATAL_ERROR "No C++ source of the core was given: SOURCES='${SOURCES}'")
endif()
if(failed)
  list(LENGTH failed n)
  list(JOIN failed "\n  " failed)
  message(FATAL_ERROR "em++ failed on ${n} of ${count} core sources:\n  ${failed}")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
message(STATUS "em++ compiled all ${count} core sources")
