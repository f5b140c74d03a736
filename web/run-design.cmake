# Runs the design table's printer under node into OUT.
execute_process(COMMAND node "${PRINTER}" OUTPUT_FILE "${OUT}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "The design table's printer failed: ${result}")
endif()
