# SPDX-FileCopyrightText: 2026 The Zarvokan developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The floor follows a game's trace to its end: zarvokan-bench plays the
# scenario through the widgets and writes its trace, zarvokan-floor plays
# the trace, and the floor must have answered every action the game did, in
# the same order, with the status 0. The trace shows a window the game built
# ahead (player 1's panel, once a new game is up) hidden, with what it
# holds, before the screen that first shows it; and a drop on the enemy's
# stack with the screen while the icon is over it and the attack shown.
#
#   cmake -DBIN=DIR -DSCENARIO=FILE -DWORK=DIR -P FloorSmoke.cmake
file(MAKE_DIRECTORY ${WORK})
set(trace ${WORK}/floor-smoke.trace)
execute_process(COMMAND ${BIN}/zarvokan-bench --play ${SCENARIO} --trace ${trace}
    OUTPUT_VARIABLE game ERROR_VARIABLE gameErr RESULT_VARIABLE gameRc TIMEOUT 120)
if(NOT gameRc STREQUAL "0")
    message(FATAL_ERROR "zarvokan-bench failed (${gameRc}):\n${gameErr}")
endif()
file(READ ${trace} written)
string(FIND "${written}" "\nhidden\tp1\tPlayerPanel\n" hiddenAt)
string(FIND "${written}" "\nwindow\tp1\tPlayerPanel\t" shownAt)
if(hiddenAt EQUAL -1 OR shownAt EQUAL -1 OR NOT hiddenAt LESS shownAt)
    message(FATAL_ERROR "the trace does not show player 1's panel built ahead before it is shown "
        "(hidden at ${hiddenAt}, shown at ${shownAt})")
endif()
foreach(record "\nover\n" "\nicon\tPictures/" "\nreleased\nattack\tForm1\t")
    string(FIND "${written}" "${record}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the trace of the drop lacks \"${record}\"")
    endif()
endforeach()
execute_process(COMMAND ${BIN}/zarvokan-floor ${trace}
    OUTPUT_VARIABLE floor ERROR_VARIABLE floorErr RESULT_VARIABLE floorRc TIMEOUT 120)
if(NOT floorRc STREQUAL "0")
    message(FATAL_ERROR "zarvokan-floor failed (${floorRc}):\n${floorErr}")
endif()

# The actions each answered, by their lines ("frame-us US LINE").
function(actions out text)
    string(REGEX MATCHALL "frame-us -?[0-9]+ [^\n]*" found "${text}")
    set(lines "")
    foreach(one IN LISTS found)
        string(REGEX REPLACE "^frame-us -?[0-9]+ " "" one "${one}")
        list(APPEND lines "${one}")
    endforeach()
    set(${out} "${lines}" PARENT_SCOPE)
endfunction()
actions(gameActions "${game}")
actions(floorActions "${floor}")
list(LENGTH gameActions count)
if(count EQUAL 0)
    message(FATAL_ERROR "the game answered no action:\n${game}")
endif()
if(NOT gameActions STREQUAL floorActions)
    message(FATAL_ERROR "the floor's actions are not the game's:\ngame: ${gameActions}\n"
        "floor: ${floorActions}")
endif()
if(NOT floor MATCHES "floor-actions ${count}\n")
    message(FATAL_ERROR "the floor does not say it played ${count} actions:\n${floor}")
endif()
