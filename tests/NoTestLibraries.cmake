# SPDX-FileCopyrightText: 2026 The Zarvokan developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The game links no test library: neither QtTest nor GoogleTest, as a shared
# library it needs (directly or through another) nor linked into it.
#   cmake -DPROGRAM=... -DNM=... -P NoTestLibraries.cmake
set(test_library "Qt6Test|gtest|gmock")
file(GET_RUNTIME_DEPENDENCIES EXECUTABLES ${PROGRAM}
    RESOLVED_DEPENDENCIES_VAR libraries UNRESOLVED_DEPENDENCIES_VAR unresolved)
foreach(library IN LISTS libraries unresolved)
    if(library MATCHES "${test_library}")
        message(FATAL_ERROR "${PROGRAM} needs the test library ${library}")
    endif()
endforeach()
execute_process(COMMAND ${NM} --demangle ${PROGRAM} OUTPUT_VARIABLE symbols
    COMMAND_ERROR_IS_FATAL ANY)
if(symbols MATCHES "[^\n]*(testing::|QTest::)[^\n]*")
    message(FATAL_ERROR "${PROGRAM} holds test code: ${CMAKE_MATCH_0}")
endif()
list(LENGTH libraries count)
message(STATUS "${PROGRAM}: ${count} libraries, none of them for tests")
