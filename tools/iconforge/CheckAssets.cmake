# SPDX-FileCopyrightText: 2026 The Zarvokan developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Renders the drawings into a fresh folder and compares the result with the
# checked-in assets: the same files, with the same pictures. Pictures are
# compared pixel by pixel within the few rounding steps by which processors
# render the same drawing apart (iconforge's kRoundingTolerance says how many
# and why), not byte for byte: the bytes are the same only on a machine like
# the one that made them.
#   cmake -DICONFORGE=... -DSOURCE=assets/src -DASSETS=assets -DWORK=DIR -P CheckAssets.cmake
cmake_minimum_required(VERSION 3.25)
foreach(var ICONFORGE SOURCE ASSETS WORK)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "${var} is not set")
    endif()
    file(REAL_PATH "${${var}}" ${var} BASE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
endforeach()

file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND "${ICONFORGE}" "${SOURCE}" "${WORK}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "iconforge failed (${result}):\n${output}")
endif()

file(GLOB_RECURSE made LIST_DIRECTORIES false RELATIVE "${WORK}" "${WORK}/*")
file(GLOB_RECURSE shipped LIST_DIRECTORIES false RELATIVE "${ASSETS}"
    "${ASSETS}/Pictures/*" "${ASSETS}/ui/*")
list(SORT made)
list(SORT shipped)
if(NOT made)
    message(FATAL_ERROR "iconforge wrote nothing")
endif()

set(problems "")
set(both "")
foreach(file IN LISTS made)
    if(NOT file IN_LIST shipped)
        string(APPEND problems "  ${file}: made from the drawings but not checked in\n")
    else()
        list(APPEND both "${file}")
    endif()
endforeach()
if(both)
    execute_process(COMMAND "${ICONFORGE}" --compare "${WORK}" "${ASSETS}" ${both}
        RESULT_VARIABLE differs ERROR_VARIABLE differences)
    if(NOT differs EQUAL 0)
        string(REPLACE "iconforge: " "  " differences "${differences}")
        string(APPEND problems "${differences}")
    endif()
endif()
foreach(file IN LISTS shipped)
    if(NOT file IN_LIST made)
        string(APPEND problems "  ${file}: checked in but made from no drawing\n")
    endif()
endforeach()
if(problems)
    message(FATAL_ERROR "The assets are not what iconforge makes of assets/src "
        "(cmake --build --preset default --target forge-assets re-renders them):\n${problems}"
        "Rendered files are in ${WORK}")
endif()
list(LENGTH made count)
message(STATUS "${count} files match their drawings")
file(REMOVE_RECURSE "${WORK}")
