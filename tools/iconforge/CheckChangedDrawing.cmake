# SPDX-FileCopyrightText: 2026 The Zarvokan developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The asset check fails when a drawing really changed: a copy of the drawings
# with one colour of one drawing a little lighter must fail CheckAssets.cmake
# and name that one icon, and no other.
#   cmake -DICONFORGE=... -DSOURCE=assets/src -DASSETS=assets -DWORK=DIR -P CheckChangedDrawing.cmake
cmake_minimum_required(VERSION 3.25)
foreach(var ICONFORGE SOURCE ASSETS WORK)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "${var} is not set")
    endif()
endforeach()

file(REMOVE_RECURSE "${WORK}")
file(COPY "${SOURCE}/" DESTINATION "${WORK}/src")
set(drawing "${WORK}/src/units/alieni/1.svg")
file(READ "${drawing}" svg)
string(REPLACE "stop-color=\"#a04ad8\"" "stop-color=\"#ad4ad8\"" lighter "${svg}")
if(lighter STREQUAL svg)
    message(FATAL_ERROR "${drawing} has no colour #a04ad8 to change")
endif()
file(WRITE "${drawing}" "${lighter}")

execute_process(COMMAND "${CMAKE_COMMAND}" -DICONFORGE=${ICONFORGE} -DSOURCE=${WORK}/src
        -DASSETS=${ASSETS} -DWORK=${WORK}/made -P "${CMAKE_CURRENT_LIST_DIR}/CheckAssets.cmake"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
string(REGEX MATCHALL "[^ \n]+: differs from what the drawing makes" named "${output}")
if(result EQUAL 0)
    message(FATAL_ERROR "the check passed a changed drawing:\n${output}")
elseif(NOT named STREQUAL "Pictures/alieni/1.ico: differs from what the drawing makes")
    message(FATAL_ERROR "the check should name Pictures/alieni/1.ico alone:\n${output}")
endif()
message(STATUS "the changed drawing is refused: ${named}")
file(REMOVE_RECURSE "${WORK}")
