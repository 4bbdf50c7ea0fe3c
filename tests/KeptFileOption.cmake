# SPDX-FileCopyrightText: 2026 The Zarvokan developers
# SPDX-License-Identifier: GPL-3.0-or-later

# `zarvokan --continue FILE` of a file that holds no game to continue, from
# the command line: status 2, one line on standard error that names the
# file, and the player's data folder not even made. FILE does not go with
# --script.
#
#   cmake -DZARVOKAN=PROGRAM -DWORK=DIR -P KeptFileOption.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/runtime)
file(CHMOD ${WORK}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
file(WRITE ${WORK}/plain.scenario "start\nwait 3000\n")
file(WRITE ${WORK}/script.scenario "start\n")
# Each case, its fields joined by `|`: the arguments, and what the first
# line says; a refused file says that line only (a refused option adds the
# usage).
set(cases
    "--continue|${WORK}/missing.scenario|${WORK}/missing.scenario"
    "--continue|${WORK}/plain.scenario|${WORK}/plain.scenario"
    "--continue|${WORK}/plain.scenario|--pace|10|${WORK}/plain.scenario"
    "--script|${WORK}/script.scenario|--continue|${WORK}/plain.scenario|--continue FILE goes with")
set(failures "")
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" case "${case}")
    list(POP_BACK case says)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
        XDG_DATA_HOME=${WORK}/data XDG_RUNTIME_DIR=${WORK}/runtime ${ZARVOKAN} ${case}
        OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 20)
    string(REGEX MATCHALL "\n" ends "${err}")
    list(LENGTH ends lines)
    string(FIND "${err}" "${says}" named)
    string(FIND "${err}" "\n" firstEnd)
    string(FIND "${err}" "usage:" usage)
    math(EXPR second "${firstEnd} + 1")
    if(NOT rc STREQUAL "2" OR named EQUAL -1 OR named GREATER firstEnd OR EXISTS ${WORK}/data
       OR NOT (lines EQUAL 1 OR usage EQUAL second))
        string(APPEND failures "  zarvokan ${case}: status ${rc}, said \"${err}\"\n")
    endif()
endforeach()
if(failures)
    message(FATAL_ERROR "a file with no game to continue was not refused as it should be:\n"
        "${failures}")
endif()
