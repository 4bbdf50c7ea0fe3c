# SPDX-FileCopyrightText: 2026 The Zarvokan developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Every program refuses an option it cannot take with one line on standard
# error that names the option and the value, and the status 2; never an
# uncaught exception, never a value taken as another.
#
#   cmake -DBIN=DIR -P BadOptions.cmake
#
# Each case, its fields joined by `|`: the program, its arguments, and the
# two things its line must name (the option and the value).
set(cases
    "zarvokan|--pace|abc|--pace|abc"
    "zarvokan|--pace|-5|--pace|-5"
    "zarvokan|--pace|99999999999|--pace|99999999999"
    "zarvokan|--pace|12x|--pace|12x"
    "zarvokan|--script|--script|needs a value"
    "zarvokan-arena|--games|abc|greedy|random|--games|abc"
    "zarvokan-arena|--games|-1|greedy|random|--games|-1"
    "zarvokan-arena|--seed|-1|greedy|random|--seed|-1"
    "zarvokan-arena|--seed|18446744073709551616|greedy|random|--seed|18446744073709551616"
    "zarvokan-arena|--seed| 7|greedy|random|--seed|\" 7\""
    "zarvokan-arena|--max-years|1.5|greedy|random|--max-years|1.5"
    "zarvokan-arena|--turn-actions|0|greedy|random|--turn-actions|0"
    "zarvokan-arena|--timeout|nan|greedy|random|--timeout|nan"
    "zarvokan-arena|--timeout|-2|greedy|random|--timeout|-2"
    "zarvokan-arena|--turn-seconds|1e10|greedy|random|--turn-seconds|1e10"
    "zarvokan-arena|--races|animalite,elves|greedy|random|--races|animalite,elves"
    "zarvokan-arena|--frobnicate|1|greedy|random|unknown option|--frobnicate"
    "zarvokan-script|--program-dir|--program-dir|needs a value"
    "zarvokan-script|--frobnicate|x.scenario|unknown option|--frobnicate"
    "zarvokan-soak|--seed|abc|--seed|abc"
    "zarvokan-soak|--seed|-1|--seed|-1"
    "zarvokan-soak|--events|-3|--events|-3"
    "zarvokan-soak|--events|ten|--events|ten"
    "zarvokan-soak|--frobnicate|1|unknown option|--frobnicate"
    "zarvokan-crashtest|--kills|abc|x.scenario|--kills|abc"
    "zarvokan-crashtest|--kills|-4|x.scenario|--kills|-4"
    "zarvokan-crashtest|--random-games|2147483648|--random-games|2147483648"
    "zarvokan-crashtest|--seed|-1|x.scenario|--seed|-1"
    "zarvokan-crashtest|--frobnicate|x.scenario|unknown option|--frobnicate"
    "zarvokan-bench|--idle|abc|--idle|abc"
    "zarvokan-bench|--idle|-1|--idle|-1"
    "zarvokan-bench|--frobnicate|unknown option|--frobnicate")

set(failures "")
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" case "${case}")
    # The last two fields are what the line names; the rest the command.
    list(POP_BACK case value)
    list(POP_BACK case option)
    list(POP_FRONT case program)
    execute_process(COMMAND ${BIN}/${program} ${case} OUTPUT_VARIABLE out ERROR_VARIABLE err
        RESULT_VARIABLE rc TIMEOUT 20)
    string(REPLACE ";" " " shown "${program} ${case}")
    string(FIND "${err}" "${option}" namesOption)
    string(FIND "${err}" "${value}" namesValue)
    string(REGEX MATCHALL "\n" ends "${err}")
    list(LENGTH ends lines)
    if(NOT rc STREQUAL "2" OR NOT lines EQUAL 1 OR NOT err MATCHES "^${program}: [^\n]*\n$"
       OR namesOption EQUAL -1 OR namesValue EQUAL -1)
        string(APPEND failures "${shown}: status ${rc}, standard error:\n${err}\n")
    endif()
endforeach()
if(failures)
    message(FATAL_ERROR "bad options not refused in one line with status 2:\n${failures}")
endif()
list(LENGTH cases count)
message(STATUS "${count} bad options refused")
