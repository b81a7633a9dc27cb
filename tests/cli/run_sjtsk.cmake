# Runs sjtsk once and compares its exit status, standard output (byte for byte) and standard
# error with the expected ones. See CMakeLists.txt beside this file for the variables; EMULATOR,
# when not empty, runs the program (Wine, for sjtsk.exe).
string(REPLACE "|" ";" arguments "${ARGUMENTS}")
file(MAKE_DIRECTORY ${WORK})
set(input_option)
if(NOT INPUT STREQUAL "NONE")
  set(input_option INPUT_FILE ${INPUT})
endif()
execute_process(COMMAND ${EMULATOR} ${SJTSK} ${arguments} ${input_option}
  OUTPUT_FILE ${WORK}/stdout ERROR_FILE ${WORK}/stderr RESULT_VARIABLE status)

set(failures)
if(NOT status STREQUAL STATUS)
  list(APPEND failures "exit status ${status}, expected ${STATUS}")
endif()

function(compare_with what actual expected)
  if(expected STREQUAL "ANY")
    return()
  endif()
  if(expected STREQUAL "NONE")
    file(SIZE ${actual} size)
    if(NOT size EQUAL 0)
      file(READ ${actual} text)
      set(failures ${failures} "${what} should be empty, holds:\n${text}" PARENT_SCOPE)
    endif()
    return()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${actual} ${expected}
    RESULT_VARIABLE different)
  if(different)
    file(READ ${actual} text)
    set(failures ${failures} "${what} differs from ${expected}; it holds:\n${text}" PARENT_SCOPE)
  endif()
endfunction()

compare_with("standard output" ${WORK}/stdout ${EXPECTED_OUT})
compare_with("standard error" ${WORK}/stderr ${EXPECTED_ERR})
if(failures)
  string(JOIN "\n" message ${failures})
  message(FATAL_ERROR "${message}")
endif()
