# SPDX-FileCopyrightText: 2026 The Zarvokan developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Lays the game out as its package does and runs installed_tests beside it as
# a plain user whose home is empty:
#   - cmake --install of the build into a fresh prefix under the system's
#     temporary folder ($TMPDIR or /tmp), where any user may reach it;
#   - a general file shipped in the program's Data/ folder, and the whole
#     prefix made read-only, as a package's files are to its users;
#   - installed_tests copied into the prefix's bin/ beside the game, so that
#     it finds the program's folders as the game does;
#   - run with HOME an empty folder and nothing else of the environment (but
#     the sanitizers' settings).
# The tests run as root in CI; root may write anywhere, the installed
# program folder included, and would never meet the user's folder, so a
# root run drops to the user nobody (setpriv). Run by anyone else, the
# program runs as that user, for whom the read-only prefix is as real.
#   cmake -DBUILD=build/default -DCHECK=path/to/installed_tests -P InstalledLayout.cmake
cmake_minimum_required(VERSION 3.25)
foreach(var BUILD CHECK)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "${var} is not set")
    endif()
endforeach()

execute_process(COMMAND mktemp -d -t zarvokan-installed-XXXXXX
    OUTPUT_VARIABLE work OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
file(CHMOD "${work}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
    GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(prefix "${work}/prefix")
set(home "${work}/home")

# Runs the check; the result and what it printed.
function(check)
    execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${prefix}"
        RESULT_VARIABLE installed OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT installed EQUAL 0)
        set(result "cmake --install failed" PARENT_SCOPE)
        set(output "${output}" PARENT_SCOPE)
        return()
    endif()
    file(COPY "${CHECK}" DESTINATION "${prefix}/bin")
    get_filename_component(name "${CHECK}" NAME)
    file(WRITE "${prefix}/share/zarvokan/Data/data.ini" "[Karel]\r\nbodu=50\r\nname=Karel\r\n")
    execute_process(COMMAND chmod -R a-w "${prefix}" COMMAND_ERROR_IS_FATAL ANY)
    file(MAKE_DIRECTORY "${home}")
    execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(as "")
    if(uid EQUAL 0)
        execute_process(COMMAND chown nobody "${home}" COMMAND_ERROR_IS_FATAL ANY)
        set(as setpriv --reuid=nobody --regid=nogroup --clear-groups)
    endif()
    # The sanitizers' settings of a sanitizer build go along.
    set(keep "")
    foreach(var ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS)
        if(DEFINED ENV{${var}})
            list(APPEND keep "${var}=$ENV{${var}}")
        endif()
    endforeach()
    execute_process(COMMAND ${as} env -i PATH=/usr/bin:/bin HOME=${home} LANG=C.UTF-8
            QT_QPA_PLATFORM=offscreen ${keep} "${prefix}/bin/${name}"
        RESULT_VARIABLE ran OUTPUT_VARIABLE output ERROR_VARIABLE output)
    set(result "${ran}" PARENT_SCOPE)
    set(output "${output}" PARENT_SCOPE)
endfunction()

check()
execute_process(COMMAND chmod -R u+w "${prefix}")
file(REMOVE_RECURSE "${work}")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the installed game as a plain user (${result}):\n${output}")
endif()
message(STATUS "the installed game keeps a plain user's generals in his own folder:\n${output}")
