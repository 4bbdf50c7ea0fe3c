# SPDX-FileCopyrightText: 2026 The Zarvokan developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The README's map of the source is the tree: every folder of src/ is in its
# table of folders and every folder there exists; every file of src/qt/ is in
# the table of the front end, and every file named there exists.
#
#   cmake -DSOURCE=<repository> -P ReadmeMap.cmake

cmake_minimum_required(VERSION 3.25)

file(READ ${SOURCE}/README.md readme)
string(REPLACE "\n" ";" lines "${readme}")
set(problems "")

# --- the folders -----------------------------------------------------------
set(listed "")
foreach(line IN LISTS lines)
    if(line MATCHES "^\\| `src/")
        string(REGEX MATCHALL "`src/[a-z0-9]+/`" found "${line}")
        foreach(item IN LISTS found)
            string(REGEX REPLACE "`src/([a-z0-9]+)/`" "\\1" folder "${item}")
            list(APPEND listed ${folder})
        endforeach()
    endif()
endforeach()
file(GLOB entries LIST_DIRECTORIES true RELATIVE ${SOURCE}/src ${SOURCE}/src/*)
foreach(entry IN LISTS entries)
    if(IS_DIRECTORY ${SOURCE}/src/${entry} AND NOT entry IN_LIST listed)
        string(APPEND problems "src/${entry}/ is not in the README's table of folders\n")
    endif()
endforeach()
foreach(folder IN LISTS listed)
    if(NOT IS_DIRECTORY ${SOURCE}/src/${folder})
        string(APPEND problems "the README names src/${folder}/, which is no folder\n")
    endif()
endforeach()

# --- the front end ---------------------------------------------------------
set(inside FALSE)
set(named "")
foreach(line IN LISTS lines)
    if(line MATCHES "^### The front end")
        set(inside TRUE)
    elseif(line MATCHES "^#")
        set(inside FALSE)
    elseif(inside AND line MATCHES "^\\| `")
        string(REGEX MATCH "^\\| [^|]*" first "${line}")
        string(REGEX MATCHALL "`[^`]+`" found "${first}")
        foreach(item IN LISTS found)
            string(REGEX REPLACE "`([^`]+)`" "\\1" name "${item}")
            if(NOT name MATCHES "[/*]")
                list(APPEND named ${name})
            endif()
        endforeach()
    endif()
endforeach()
if(NOT named)
    string(APPEND problems "no table of the front end's files in the README\n")
endif()
foreach(name IN LISTS named)
    if(NOT EXISTS ${SOURCE}/src/qt/${name} AND NOT EXISTS ${SOURCE}/src/qt/${name}.h
            AND NOT EXISTS ${SOURCE}/src/qt/${name}.cpp)
        string(APPEND problems "the README names src/qt/${name}, which is no file\n")
    endif()
endforeach()
file(GLOB files RELATIVE ${SOURCE}/src/qt ${SOURCE}/src/qt/*.h ${SOURCE}/src/qt/*.cpp)
set(stems "")
foreach(file IN LISTS files)
    string(REGEX REPLACE "\\.(h|cpp)$" "" stem "${file}")
    if(NOT stem IN_LIST named AND NOT file IN_LIST named)
        list(APPEND stems ${stem})
    endif()
endforeach()
list(REMOVE_DUPLICATES stems)
foreach(stem IN LISTS stems)
    string(APPEND problems "src/qt/${stem} is not in the README's table of the front end\n")
endforeach()

if(problems)
    message(FATAL_ERROR "The README's map of the source and the tree differ:\n${problems}")
endif()
