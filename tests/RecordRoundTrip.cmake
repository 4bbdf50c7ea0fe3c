# SPDX-FileCopyrightText: 2026 The Zarvokan developers
# SPDX-License-Identifier: GPL-3.0-or-later

# zarvokan --script SCENARIO --record FILE plays a scenario through the
# widgets and records its game; zarvokan-script then replays the recording
# to the same end. The program's own options that do not fit together, or a
# recording that cannot be written, stop it with status 2.
#
#   cmake -DZARVOKAN=... -DZARVOKAN_SCRIPT=... -DSCENARIO=... -DWORK=... -P RecordRoundTrip.cmake

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(ENV{QT_QPA_PLATFORM} offscreen)
# The game's journal goes to a data folder of the test's own.
set(ENV{XDG_DATA_HOME} ${WORK}/data)

execute_process(COMMAND ${ZARVOKAN} --script ${SCENARIO} --record ${WORK}/recorded.scenario
    RESULT_VARIABLE played OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT played EQUAL 0)
    message(FATAL_ERROR "the scenario did not play (${played}):\n${out}${err}")
endif()
file(READ ${WORK}/recorded.scenario recorded)
if(NOT recorded MATCHES "\nstart \"-zubri73\"\nremove Data/data.ini\nwait 3000\n")
    message(FATAL_ERROR "the recording does not start with the game's command line:\n${recorded}")
endif()

execute_process(COMMAND ${ZARVOKAN_SCRIPT} ${WORK}/recorded.scenario
    RESULT_VARIABLE replayed OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT replayed EQUAL 0 OR NOT out MATCHES "[1-9][0-9]* passed, 0 failed")
    message(FATAL_ERROR "the recording did not replay (${replayed}):\n${out}${err}")
endif()

foreach(arguments
        "--shots;${WORK}"
        "--record"
        "--script;${SCENARIO};extra"
        "--script;${SCENARIO};--record;${WORK}/no/such/folder/x.scenario"
        "--record;${WORK}/no/such/folder/x.scenario")
    execute_process(COMMAND ${ZARVOKAN} ${arguments}
        RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
    if(NOT status EQUAL 2)
        message(FATAL_ERROR "zarvokan ${arguments}: status ${status}, not 2\n${err}")
    endif()
endforeach()
