# Solves every level of the campaign in play order and fails when there are fewer than
# 15 levels or when, from the third level on, a level's winning window is wider than
# the window of the level before it.
#   -DTOOL=<velmora-level> -DLEVELS=<levels/a.lvl;levels/b.lvl;...> in play order
list(LENGTH LEVELS count)
if(count LESS 15)
  message(FATAL_ERROR "the campaign has ${count} levels, at least 15 are needed")
endif()

set(index 0)
set(previous "")
foreach(level IN LISTS LEVELS)
  math(EXPR index "${index} + 1")
  execute_process(COMMAND "${TOOL}" solve "${level}"
                  OUTPUT_VARIABLE output RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT output MATCHES "window: ([0-9]+\\.[0-9]+)")
    message(FATAL_ERROR "${level}: no winning shot (status ${status}): ${output}")
  endif()
  set(window "${CMAKE_MATCH_1}")
  message(STATUS "${level}: window ${window}")
  # The first two levels teach the controls and may be as generous as they like.
  if(index GREATER 3 AND window GREATER previous)
    message(FATAL_ERROR "${level} is more forgiving (window ${window}) than the level "
                        "before it (window ${previous})")
  endif()
  set(previous "${window}")
endforeach()
