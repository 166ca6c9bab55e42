# Runs `velmora-level check` over the campaign and fails unless it prints exactly one
# "FILE: valid" line per level and nothing else.
#   -DTOOL=<velmora-level> -DLEVELS=<levels/a.lvl;levels/b.lvl;...>
if(NOT LEVELS)
  message(FATAL_ERROR "no levels given")
endif()

execute_process(COMMAND "${TOOL}" check ${LEVELS}
                OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT errors STREQUAL "")
  message(FATAL_ERROR "check failed (status ${status}):\n${output}${errors}")
endif()

set(expected "")
foreach(level IN LISTS LEVELS)
  string(APPEND expected "${level}: valid\n")
endforeach()
if(NOT output STREQUAL expected)
  message(FATAL_ERROR "expected only valid lines:\n${expected}got:\n${output}")
endif()
