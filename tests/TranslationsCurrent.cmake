# SPDX-FileCopyrightText: 2026 The Zarvokan developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The committed translations are current: lupdate over src/, run on copies of
# translations/*.ts with the options of the zarvokan_lupdate target, changes
# nothing in them, and every text in them has its translation.
#
#   cmake -DLUPDATE=... -DSOURCES=src -DOPTIONS=... -DTS_FILES=... -DWORK=dir
#         -P TranslationsCurrent.cmake
if(NOT EXISTS "${LUPDATE}")
    message("SKIPPED: lupdate is not installed (${LUPDATE}): qt6-l10n-tools has it")
    return()
endif()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(failed "")
foreach(ts ${TS_FILES})
    get_filename_component(name "${ts}" NAME)
    file(COPY "${ts}" DESTINATION "${WORK}")
    execute_process(COMMAND "${LUPDATE}" ${OPTIONS} "${SOURCES}" -ts "${WORK}/${name}"
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "lupdate failed on ${name}:\n${out}")
    endif()
    file(READ "${ts}" committed)
    file(READ "${WORK}/${name}" current)
    if(NOT committed STREQUAL current)
        string(APPEND failed "translations/${name} is not current: the texts of src/ changed; "
            "run `cmake --build --preset default --target zarvokan_lupdate` and translate "
            "the new texts (docs/translating.md)\n")
    endif()
    # Every message has its translation.
    string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*<translation type=\"unfinished\""
        unfinished "${current}")
    foreach(message ${unfinished})
        string(REGEX REPLACE "</?source>|[ \n]*<translation.*" "" text "${message}")
        string(APPEND failed "translations/${name}: no translation of \"${text}\"\n")
    endforeach()
endforeach()
if(failed)
    message(FATAL_ERROR "${failed}")
endif()
