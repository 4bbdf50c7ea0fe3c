# SPDX-FileCopyrightText: 2026 The Zarvokan developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A trace the floor cannot follow ends it with one line on standard error
# naming the trace, the line and what is wrong, and the status 1.
#
#   cmake -DBIN=DIR -DWORK=DIR -P FloorFaults.cmake
#
# Each case, its fields joined by `|`: its name, the trace (records of
# fields joined by tabs), the line the floor must name and what it must say.
set(menu "view\tMainMenu\tfrmMain\t0\tbetween\n")
set(shown "before\tx\nwindow\tfrmMain\tMainMenu\t0\t0\t300\t400\tZarvokan\n")
set(press "input\tclick\tfrmMain\tCommand1\t\t\t\n")
set(cases
    "unknown|curtain\tup\n|1|an unknown record \"curtain\""
    "short|${menu}window\tfrmMain\n|2|the record \"window\" has 2 fields"
    "long|end\tnow\n|1|the record \"end\" has 2 fields"
    "escape|before\tx\\q\n|1|a backslash that escapes nothing"
    "unbuilt|${shown}action\tx\nend\n|2|the window frmMain before its view was built"
    "hidden_unbuilt|before\tx\nhidden\tfrmMain\tMainMenu\n|2|the window frmMain before its view was built"
    "hidden_view|${menu}before\tx\nhidden\tfrmMain\tNewGame\n|3|the window frmMain has the view MainMenu, not NewGame"
    "other_view|${menu}before\tx\nwindow\tfrmMain\tNewGame\t0\t0\t9\t9\tT\n|3|the window frmMain has the view MainMenu, not NewGame"
    "no_view|view\tNoSuchView\tfrmMain\t0\tbetween\n|1|no view NoSuchView"
    "twice|${menu}${shown}action\tx\n${press}window\tfrmMain\tMainMenu\t0\t0\t300\t400\tZarvokan\nend\n${menu}|8|a second view for the window frmMain, shown"
    "no_widget|${menu}${shown}label\tNoSuch\t1\t1\tx\n|4|the window frmMain has no widget NoSuch"
    "wrong_kind|${menu}${shown}list\tCommand1\t1\t1\t-1\n|4|Command1 is a QPushButton, no list"
    "not_flag|${menu}${shown}button\tCommand1\tyes\t1\t0\tx\n|4|not a flag: \"yes\""
    "not_number|${menu}before\tx\nwindow\tfrmMain\tMainMenu\tleft\t0\t9\t9\tT\n|3|not a whole number: \"left\""
    "outside|${menu}label\tCommand1\t1\t1\tx\n|2|a label outside a screen"
    "no_window|${menu}before\tx\nlabel\tCommand1\t1\t1\tx\n|3|a label outside a window"
    "inside_between|view\tMainMenu\tfrmMain\t0\tinside\n|1|a view built inside no action"
    "between_inside|${menu}${shown}action\tx\n${press}${menu}end\n|6|a view built between actions inside one"
    "no_input|${menu}${shown}action\tx\nend\n|4|an action without its input"
    "input_unshown|${menu}before\tx\naction\tx\n${press}end\n|4|an input in the window frmMain, not shown"
    "input_kind|${menu}${shown}action\tx\ninput\tpaint\tfrmMain\tCommand1\t\t\t\nend\n|5|no paint on Command1"
    "input_widget|${menu}${shown}action\tx\ninput\tclick\tfrmMain\tNoSuch\t\t\t\nend\n|5|the window frmMain has no widget NoSuch"
    "input_outside|${menu}${shown}${press}|4|an input outside the start of an action"
    "icon_outside|${menu}${shown}icon\tx.ico\t32\t32\t0\t0\n|4|a record \"icon\" outside a drag"
    "attack_outside|${menu}${shown}attack\tfrmMain\tCommand1\tCommand2\n|4|an attack outside an answer"
    "unreleased|${menu}${shown}action\tx\ninput\tdrag\tfrmMain\tCommand1\t\tfrmMain\tCommand2\nover\nend\n|6|a drag over its target without its release"
    "over_in_click|${menu}${shown}action\tx\n${press}over\nwindow\tfrmMain\tMainMenu\t0\t0\t300\t400\tZarvokan\nreleased\nend\n|5|the screen of a drag over its target, in a click"
    "unended|${menu}${shown}action\tx\n|4|an action without its end"
    "nested|${menu}${shown}action\tx\naction\ty\nend\n|5|an action inside an action"
    "stray_end|end\n|1|the end of no action"
    "no_action|${menu}${shown}|0|no action in the trace")

set(failures "")
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 name)
    list(GET case 1 trace)
    list(GET case 2 line)
    list(GET case 3 says)
    set(file ${WORK}/${name}.trace)
    file(WRITE ${file} "${trace}")
    execute_process(COMMAND ${BIN}/zarvokan-floor ${file} OUTPUT_VARIABLE out
        ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 30)
    string(FIND "${err}" "zarvokan-floor: ${file}:${line}: ${says}\n" said)
    if(NOT rc STREQUAL "1" OR said EQUAL -1)
        list(APPEND failures "${name}: status ${rc}, said: ${err}")
    endif()
endforeach()
# And a trace that is not there.
execute_process(COMMAND ${BIN}/zarvokan-floor ${WORK}/missing.trace
    ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 30)
if(NOT rc STREQUAL "1" OR NOT err MATCHES "missing.trace:0: cannot read the trace")
    list(APPEND failures "missing: status ${rc}, said: ${err}")
endif()
if(failures)
    string(REPLACE ";" "\n" failures "${failures}")
    message(FATAL_ERROR "${failures}")
endif()
