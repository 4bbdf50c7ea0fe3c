# SPDX-FileCopyrightText: 2026 The Zarvokan developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by cpack on the installed files of the package, before it packs them:
# Debian keeps games in /usr/games, and manual pages and changelogs
# compressed to the utmost, without a time stamp (cmake --install keeps the
# program in bin/ and the files as they are).
set(usr "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
file(MAKE_DIRECTORY "${usr}/games")
file(RENAME "${usr}/bin/zarvokan" "${usr}/games/zarvokan")
file(REMOVE_RECURSE "${usr}/bin")
file(GLOB_RECURSE pages "${usr}/share/man/*.6")
foreach(file IN LISTS pages ITEMS "${usr}/share/doc/zarvokan/changelog")
    execute_process(COMMAND gzip -9nf "${file}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
execute_process(COMMAND "${CPACK_ZARVOKAN_STRIP}" --remove-section=.comment --remove-section=.note
    --strip-unneeded "${usr}/games/zarvokan" COMMAND_ERROR_IS_FATAL ANY)
