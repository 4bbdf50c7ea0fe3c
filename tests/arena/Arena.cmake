# SPDX-FileCopyrightText: 2026 The Zarvokan developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Matches of zarvokan-arena, checked from outside as a user runs them.
#
#   cmake -DARENA=... -DSCRIPT=... -DPLAYER=... -DWORK=... -DCHECK=... -P Arena.cmake
#
# CHECK:
#   match        greedy beats random in a short match, at least 28 of 32 games;
#                the computer opponent beats greedy, at least 30 of 32, and
#                random, at least 31 of 32, and no more than 1 in 100 of its
#                actions is refused or does nothing
#   determinism  the same seed gives the same games and journals, byte for byte;
#                another seed other games; every journal replays to its end, those
#                of games under the one-attack rule (--one-attack) too
#   exec         a player program in Python plays whole games; programs that
#                hang, end or write nonsense lose or are refused, the arena goes on
#   play         the built-in players through the protocol (--play) play the
#                very games they play built in, the computer opponent at its
#                levels and the league's players too, under either first
#                year's rule
#   league       the league's players (blitzer, seller, turtle) each beat
#                random, at least 14 of 16 games, and their journals show
#                their exploits in at least 12 of them: the blitzer attacks
#                again and again in his year-1 turn (once under the
#                one-attack rule), the seller sells land and units he does
#                not have, the turtle opens his espionage window and demands
#                tribute

# Runs the arena; its standard output in OUT, and it must exit with 0.
function(arena OUT)
    execute_process(COMMAND ${ARENA} ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE err
        RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "zarvokan-arena ${ARGN} failed (${rc}):\n${out}\n${err}")
    endif()
    set(${OUT} "${out}" PARENT_SCOPE)
endfunction()

# The summary line: W D L of the first player.
function(summary TEXT A B W D L)
    if(NOT TEXT MATCHES "\n${A}: ([0-9]+) wins, ([0-9]+) draws, ([0-9]+) losses against ${B}\n$")
        message(FATAL_ERROR "no summary line for ${A} against ${B} at the end of:\n${TEXT}")
    endif()
    set(${W} ${CMAKE_MATCH_1} PARENT_SCOPE)
    set(${D} ${CMAKE_MATCH_2} PARENT_SCOPE)
    set(${L} ${CMAKE_MATCH_3} PARENT_SCOPE)
endfunction()

function(expect TEXT PATTERN)
    if(NOT TEXT MATCHES "${PATTERN}")
        message(FATAL_ERROR "expected ${PATTERN} in:\n${TEXT}")
    endif()
endfunction()

# Whether the journal of game N in DIR shows the league player A's exploit:
# `blitz` two attacks or more in his year-1 turn, `once` exactly one, `sold`
# a negative amount of land and a negative quantity of units typed,
# `spied` the espionage window opened and a negative price of peace (a
# tribute) typed. A plays from seat 1 in odd games, from seat 2 in even ones.
function(league_exploit DIR N EXPLOIT OUT)
    math(EXPR odd "${N} % 2")
    set(key p2)
    if(odd)
        set(key p1)
    endif()
    string(LENGTH "000${N}" length)
    math(EXPR from "${length} - 4")
    string(SUBSTRING "000${N}" ${from} 4 number)
    file(READ ${DIR}/game-${number}.scenario text)
    set(used FALSE)
    if(EXPLOIT STREQUAL "blitz" OR EXPLOIT STREQUAL "once")
        # His year-1 turn: from his first "Nový tah" to his second.
        set(end "click ${key}.Command1\n")
        string(FIND "${text}" "${end}" first)
        if(NOT first EQUAL -1)
            string(LENGTH "${end}" skip)
            math(EXPR first "${first} + ${skip}")
            string(SUBSTRING "${text}" ${first} -1 turn)
            string(FIND "${turn}" "${end}" second)
            if(NOT second EQUAL -1)
                string(SUBSTRING "${turn}" 0 ${second} turn)
            endif()
            string(REGEX MATCHALL "click ${key}\\.Command3\n" attacks "${turn}")
            list(LENGTH attacks count)
            if((EXPLOIT STREQUAL "blitz" AND count GREATER 1) OR
               (EXPLOIT STREQUAL "once" AND count EQUAL 1))
                set(used TRUE)
            endif()
        endif()
    elseif(EXPLOIT STREQUAL "sold")
        if(text MATCHES "type ${key}Uzemi\\.Text1 \"-[0-9]+\"" AND
           text MATCHES "type ${key}Units\\.Text[1-5] \"-[0-9]+\"")
            set(used TRUE)
        endif()
    elseif(EXPLOIT STREQUAL "spied")
        if(text MATCHES "click ${key}\\.cmdspionaz\n" AND
           text MATCHES "type ${key}Diplomacie\\.txtPenez \"-[0-9]+\"")
            set(used TRUE)
        endif()
    endif()
    set(${OUT} ${used} PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

if(CHECK STREQUAL "match")
    arena(out --games 32 --seed 1 greedy random)
    summary("${out}" greedy random wins draws losses)
    string(REGEX MATCHALL "\ngame [0-9]+: " games "\n${out}")
    list(LENGTH games count)
    if(NOT count EQUAL 32)
        message(FATAL_ERROR "32 game lines expected, ${count} found:\n${out}")
    endif()
    if(wins LESS 28)
        message(FATAL_ERROR "greedy won only ${wins} of 32 games against random:\n${out}")
    endif()
    message(STATUS "greedy: ${wins} wins, ${draws} draws, ${losses} losses against random")
    foreach(against greedy random)
        arena(out --games 32 --seed 1 --max-years 200 computer ${against})
        summary("${out}" computer ${against} wins draws losses)
        set(least 30)
        if(against STREQUAL "random")
            set(least 31)
        endif()
        if(wins LESS least)
            message(FATAL_ERROR "the computer won only ${wins} of 32 games against ${against}:\n${out}")
        endif()
        # Its refused and idle actions, game by game, against its actions.
        string(REGEX MATCHALL "actions A [0-9]+ \\([0-9]+ refused, [0-9]+ idle\\)" counts "${out}")
        set(actions 0)
        set(wasted 0)
        foreach(count ${counts})
            string(REGEX MATCH "A ([0-9]+) \\(([0-9]+) refused, ([0-9]+) idle" _ "${count}")
            math(EXPR actions "${actions} + ${CMAKE_MATCH_1}")
            math(EXPR wasted "${wasted} + ${CMAKE_MATCH_2} + ${CMAKE_MATCH_3}")
        endforeach()
        math(EXPR allowed "${actions} / 100")
        if(actions EQUAL 0 OR wasted GREATER allowed)
            message(FATAL_ERROR "the computer wasted ${wasted} of ${actions} actions:\n${out}")
        endif()
        message(STATUS "computer: ${wins} wins, ${draws} draws, ${losses} losses against ${against}; ${wasted} of ${actions} actions refused or idle")
    endforeach()

elseif(CHECK STREQUAL "determinism")
    arena(first --games 4 --seed 7 --journal ${WORK}/first random greedy)
    arena(second --games 4 --seed 7 --journal ${WORK}/second random greedy)
    arena(other --games 4 --seed 8 random greedy)
    if(NOT first STREQUAL second)
        message(FATAL_ERROR "the same seed, other games:\n${first}\n---\n${second}")
    endif()
    if(first STREQUAL other)
        message(FATAL_ERROR "seeds 7 and 8 played the same games:\n${first}")
    endif()
    # The computer under the one-attack rule: the new-game window's check box
    # is in its journals.
    arena(rule --games 2 --seed 7 --max-years 20 --one-attack --journal ${WORK}/rule computer greedy)
    file(GLOB journals RELATIVE ${WORK}/first ${WORK}/first/*.scenario)
    list(LENGTH journals count)
    if(NOT count EQUAL 4)
        message(FATAL_ERROR "4 journals expected, found: ${journals}")
    endif()
    foreach(journal ${journals})
        file(SHA256 ${WORK}/first/${journal} a)
        file(SHA256 ${WORK}/second/${journal} b)
        if(NOT a STREQUAL b)
            message(FATAL_ERROR "the journal ${journal} differs between two runs of one seed")
        endif()
    endforeach()
    file(GLOB ruled ${WORK}/rule/*.scenario)
    list(LENGTH ruled count)
    if(NOT count EQUAL 2)
        message(FATAL_ERROR "2 journals of --one-attack expected, found: ${ruled}")
    endif()
    list(TRANSFORM journals PREPEND ${WORK}/first/)
    foreach(journal ${journals} ${ruled})
        file(READ ${journal} text)
        string(FIND "${text}" "click frmNewGame.chkOneAttack" checked)
        string(FIND "${journal}" "${WORK}/rule/" asked)
        if(asked EQUAL 0 AND checked EQUAL -1)
            message(FATAL_ERROR "${journal} of --one-attack does not check its box")
        elseif(NOT asked EQUAL 0 AND NOT checked EQUAL -1)
            message(FATAL_ERROR "${journal} checks the one-attack box unasked")
        endif()
        execute_process(COMMAND ${SCRIPT} ${journal} OUTPUT_VARIABLE replay
            ERROR_VARIABLE replay RESULT_VARIABLE rc)
        if(NOT rc EQUAL 0 OR NOT replay MATCHES "[1-9][0-9]* passed, 0 failed\n$")
            message(FATAL_ERROR "${journal} does not replay to its end:\n${replay}")
        endif()
    endforeach()

elseif(CHECK STREQUAL "exec")
    set(player "exec:python3 ${PLAYER}")
    arena(out --games 2 --max-years 3 --timeout 5 ${player} greedy)
    summary("${out}" "${player}" greedy wins draws losses)
    expect("${out}" "game 2: A seat 2 animalite, B seat 1 animalite: ")
    arena(out --games 2 --max-years 3 --timeout 1 "${player} hang" greedy)
    expect("${out}" "game 1: [^\n]*A forfeits: the program did not answer within 1000 ms\n")
    summary("${out}" "${player} hang" greedy wins draws losses)
    if(NOT losses EQUAL 2)
        message(FATAL_ERROR "a program that hangs must lose:\n${out}")
    endif()
    arena(out --games 1 --max-years 3 "${player} die" greedy)
    expect("${out}" "A forfeits: the program ended with exit status 3\n")
    arena(out --games 1 --max-years 3 "${player} garbage" greedy)
    expect("${out}" "actions A [0-9]+ \\(1 refused, ")
    arena(out --games 1 --max-years 3 "exec:exit 0" greedy)
    expect("${out}" "A forfeits: the program ended with exit status 0\n")

elseif(CHECK STREQUAL "play")
    foreach(pair "random;greedy;classic" "computer;greedy;classic" "computer:1;computer:2;classic"
            "computer:3;computer:1;one-attack" "blitzer;turtle;classic" "seller;blitzer;one-attack")
        list(GET pair 0 a)
        list(GET pair 1 b)
        list(GET pair 2 rule)
        if(rule STREQUAL "one-attack")
            set(rule --one-attack)
        else()
            set(rule)
        endif()
        arena(builtin --games 4 --seed 3 ${rule} ${a} ${b})
        arena(programs --games 4 --seed 3 ${rule} "exec:${ARENA} --play ${a}"
            "exec:${ARENA} --play ${b}")
        # The games alike; the summary and the times differ.
        string(REGEX MATCHALL "game [0-9]+: [^\n]*" builtin "${builtin}")
        string(REGEX MATCHALL "game [0-9]+: [^\n]*" programs "${programs}")
        if(NOT builtin STREQUAL programs)
            message(FATAL_ERROR "built in:\n${builtin}\nthrough the protocol:\n${programs}")
        endif()
    endforeach()

elseif(CHECK STREQUAL "league")
    # The player, the first year's rule, and what his journals must show.
    foreach(row "blitzer;classic;blitz" "blitzer;one-attack;once" "seller;classic;sold"
            "turtle;classic;spied")
        list(GET row 0 player)
        list(GET row 1 rule)
        list(GET row 2 exploit)
        if(rule STREQUAL "one-attack")
            set(options --one-attack)
        else()
            set(options)
        endif()
        set(dir ${WORK}/${player}-${exploit})
        arena(out --games 16 --seed 5 --max-years 60 ${options} --journal ${dir} ${player} random)
        summary("${out}" ${player} random wins draws losses)
        if(wins LESS 14)
            message(FATAL_ERROR "${player} won only ${wins} of 16 games against random:\n${out}")
        endif()
        set(shown 0)
        foreach(n RANGE 1 16)
            league_exploit(${dir} ${n} ${exploit} used)
            if(used)
                math(EXPR shown "${shown} + 1")
            endif()
        endforeach()
        if(shown LESS 12)
            message(FATAL_ERROR "the journals of ${player} show his exploit (${exploit}) in only ${shown} of 16 games")
        endif()
        message(STATUS "${player} ${options}: ${wins} wins of 16 against random, the exploit in ${shown}")
    endforeach()

else()
    message(FATAL_ERROR "unknown CHECK ${CHECK}")
endif()
