# Reads the solver's answer for every level of the campaign in play order and fails when
# there are fewer than 15 levels, or when the guide's campaign table does not show the
# solver's shot and window for a level. (That the campaign gets harder is campaign_reasons_test's
# CampaignOrder, on three measures over every aim.)
#   -DLEVELS=<levels/a.lvl;levels/b.lvl;...> in play order
#   -DSOLVED=<folder> holding NAME.txt, what `velmora-level solve levels/NAME.lvl` printed
#   -DGUIDE=<docs/levels.md>
file(READ "${GUIDE}" guide)

list(LENGTH LEVELS count)
if(count LESS 15)
  message(FATAL_ERROR "the campaign has ${count} levels, at least 15 are needed")
endif()

foreach(level IN LISTS LEVELS)
  get_filename_component(name "${level}" NAME_WE)
  if(NOT EXISTS "${SOLVED}/${name}.txt")
    message(FATAL_ERROR "${level}: not solved (no ${SOLVED}/${name}.txt)")
  endif()
  file(READ "${SOLVED}/${name}.txt" output)
  if(NOT output MATCHES "window: ([0-9]+\\.[0-9]+)")
    message(FATAL_ERROR "${level}: no winning shot: ${output}")
  endif()
  set(window "${CMAKE_MATCH_1}")
  string(REGEX MATCH "angle: ([0-9.]+) speed: ([0-9.]+) ticks: ([0-9]+)" shot "${output}")
  set(row "${CMAKE_MATCH_1}, ${CMAKE_MATCH_2}, ${CMAKE_MATCH_3} | ${window} |")
  string(REGEX MATCH "\\| `${name}` \\|[^\n]*" guide_row "${guide}")
  string(FIND "${guide_row}" "| ${row}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${level}: the guide's campaign table should end its row with "
                        "\"${row}\" (the solver's shot and window), it reads:\n${guide_row}")
  endif()
  message(STATUS "${level}: window ${window}")
endforeach()
