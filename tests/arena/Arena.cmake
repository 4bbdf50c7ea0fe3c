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
#                actions is refused or does nothing; and the league's players
#                (blitzer, seller, turtle), at least 14 of 16 each under
#                either first year's rule
#   determinism  the same seed gives the same games and journals, byte for byte;
#                another seed other games; every journal replays to its end, those
#                of games under the one-attack rule (--one-attack) too
#   exec         a player program in Python plays whole games; programs that
#                hang, end or write nonsense lose or are refused, the arena goes on
#   strays       a process a player program starts in a session of its own
#                (setsid) does not outlive the match
#   interrupt    SIGTERM to a match in play: the arena ends its players and
#                what they started, removes its working folder and exits
#                with 143
#   trace        --trace writes a player's escape code escaped, never raw
#   distinct     the games a match counts as distinct are those whose journals
#                differ or whose A played from another seat: players that do
#                not play by their seeds repeat the match's first 32 games,
#                random's games all differ; and A's games
#                from each seat add up to his games
#   play         the built-in players through the protocol (--play) play the
#                very games they play built in, the computer opponent at its
#                levels and the league's players too, under either first
#                year's rule
#   previous     the computer as it played before (computer:previous) plays
#                the games recorded in previous.out, action for action; with
#                -DRECORD=ON (and -DCOMPUTER=computer at the commit whose
#                computer is frozen) it writes that file instead
#   league       the league's players (blitzer, seller, turtle) each beat
#                random, at least 14 of 16 games, and their journals show
#                their exploits in at least 12 of them: the blitzer attacks
#                again and again in his year-1 turn (once under the
#                one-attack rule), the seller sells land and units he does
#                not have, the turtle opens his espionage window and demands
#                tribute

# The pids of the processes `sleep MARKER` still there; each is ended, and
# the test fails, when there is one.
function(no_sleeper MARKER)
    string(REPLACE "." "[.]" pattern "${MARKER}")
    execute_process(COMMAND pgrep -f "^sleep ${pattern}$" OUTPUT_VARIABLE pids
        OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(pids)
        string(REPLACE "\n" ";" pids "${pids}")
        execute_process(COMMAND kill -KILL ${pids})
        message(FATAL_ERROR "sleep ${MARKER}, started by a player, outlived its match (${pids})")
    endif()
endfunction()

# Runs the arena; its standard output in OUT, and it must exit with 0.
function(arena OUT)
    execute_process(COMMAND ${ARENA} ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE err
        RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "zarvokan-arena ${ARGN} failed (${rc}):\n${out}\n${err}")
    endif()
    set(${OUT} "${out}" PARENT_SCOPE)
endfunction()

# The summary line: W D L of the first player, and the distinct games in
# `distinct`.
function(summary TEXT A B W D L)
    if(NOT TEXT MATCHES
            "\n${A}: ([0-9]+) wins, ([0-9]+) draws, ([0-9]+) losses against ${B} \\(([0-9]+) distinct games\\)\n$")
        message(FATAL_ERROR "no summary line for ${A} against ${B} at the end of:\n${TEXT}")
    endif()
    set(${W} ${CMAKE_MATCH_1} PARENT_SCOPE)
    set(${D} ${CMAKE_MATCH_2} PARENT_SCOPE)
    set(${L} ${CMAKE_MATCH_3} PARENT_SCOPE)
    set(distinct ${CMAKE_MATCH_4} PARENT_SCOPE)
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
    # The league, who use the rules' corners, under both first year's rules:
    # the computer wins at least 14 of 16 against each.
    foreach(against blitzer seller turtle)
        foreach(rule "" --one-attack)
            arena(out --games 16 --seed 2 --max-years 200 ${rule} computer ${against})
            summary("${out}" computer ${against} wins draws losses)
            if(wins LESS 14)
                message(FATAL_ERROR "the computer won only ${wins} of 16 games against ${against} ${rule}:\n${out}")
            endif()
            message(STATUS "computer: ${wins} wins, ${draws} draws, ${losses} losses against ${against} ${rule}")
        endforeach()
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

elseif(CHECK STREQUAL "strays")
    string(RANDOM LENGTH 9 ALPHABET 0123456789 digits)
    set(marker "300.${digits}")
    arena(out --games 2 --max-years 3 "exec:python3 ${PLAYER} daemon ${marker}" greedy)
    expect("${out}" "game 2: ")
    no_sleeper(${marker})

elseif(CHECK STREQUAL "interrupt")
    # A match whose player sleeps at his third prompt, stopped by SIGTERM
    # once it has begun; its own TMPDIR shows its working folder.
    string(RANDOM LENGTH 9 ALPHABET 0123456789 digits)
    set(marker "300.${digits}")
    file(MAKE_DIRECTORY ${WORK}/tmp)
    string(CONCAT run
        "TMPDIR='${WORK}/tmp' '${ARENA}' --games 4 --timeout 100 --trace "
        "'exec:python3 ${PLAYER} stall ${marker}' greedy >'${WORK}/out' 2>'${WORK}/trace' &\n"
        "arena=$!\n"
        "i=0\n"
        "while [ $i -lt 300 ] && [ $(grep -c ' A: ' '${WORK}/trace') -lt 2 ]; do\n"
        "  sleep 0.1; i=$((i + 1))\n"
        "done\n"
        "sleep 0.5\n"
        "ls '${WORK}/tmp'\n"
        "kill -TERM $arena\n"
        "wait $arena\n"
        "echo status $?\n")
    execute_process(COMMAND sh -c "${run}" OUTPUT_VARIABLE shown TIMEOUT 60)
    # What is left of the players first, so that a failure leaves nothing.
    execute_process(COMMAND pgrep -f "player[.]py stall ${marker}" OUTPUT_VARIABLE players
        OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(players)
        string(REPLACE "\n" ";" players "${players}")
        execute_process(COMMAND kill -KILL ${players})
    endif()
    no_sleeper(${marker})
    if(players)
        message(FATAL_ERROR "the player ${players} outlived the interrupted arena")
    endif()
    file(READ ${WORK}/out out)
    expect("${shown}" "^zarvokan-arena-[^\n]+\nstatus 143\n$")
    if(out MATCHES "game 1:")
        message(FATAL_ERROR "the interrupted game was counted:\n${out}")
    endif()
    file(GLOB left ${WORK}/tmp/*)
    if(left)
        message(FATAL_ERROR "the arena left ${left} behind")
    endif()

elseif(CHECK STREQUAL "trace")
    execute_process(COMMAND ${ARENA} --games 1 --max-years 3 --trace
        "exec:python3 ${PLAYER} escape" greedy OUTPUT_VARIABLE out ERROR_VARIABLE trace
        RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "the match failed (${rc}):\n${trace}")
    endif()
    string(ASCII 27 escape)
    string(FIND "${trace}" "${escape}" raw)
    if(NOT raw EQUAL -1)
        message(FATAL_ERROR "--trace wrote a player's escape code raw")
    endif()
    expect("${trace}" "game 1 \\[[0-9]+ ms\\] A: \\\\x1b\\[31mend\n")
    expect("${out}" "actions A [0-9]+ \\(1 refused, ")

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

elseif(CHECK STREQUAL "distinct")
    # A, B, games, the distinct games among them.
    foreach(match "greedy;greedy;40;32" "computer:previous;greedy;40;32" "random;greedy;12;12"
            "computer;random;36;36")
        list(GET match 0 a)
        list(GET match 1 b)
        list(GET match 2 count)
        list(GET match 3 expected)
        set(journals ${WORK}/${a}-${b})
        set(args --games ${count} --seed 5 --max-years 200 --journal ${journals} ${a} ${b})
        execute_process(COMMAND ${ARENA} ${args} OUTPUT_VARIABLE out ERROR_VARIABLE err
            RESULT_VARIABLE rc)
        if(NOT rc EQUAL 0)
            message(FATAL_ERROR "zarvokan-arena ${args} failed (${rc}):\n${out}\n${err}")
        endif()
        summary("${out}" ${a} ${b} wins draws losses)
        # The same game twice is the same journal with A in the same seat.
        set(games "")
        foreach(n RANGE 1 ${count})
            string(REGEX MATCH "\ngame ${n}: A seat ([12]) " _ "\n${out}")
            set(seat ${CMAKE_MATCH_1})
            string(LENGTH "000${n}" length)
            math(EXPR from "${length} - 4")
            string(SUBSTRING "000${n}" ${from} 4 number)
            file(SHA256 ${journals}/game-${number}.scenario digest)
            list(APPEND games "${seat}-${digest}")
        endforeach()
        list(REMOVE_DUPLICATES games)
        list(LENGTH games different)
        if(NOT distinct EQUAL different OR NOT distinct EQUAL expected)
            message(FATAL_ERROR "${a} against ${b}: ${distinct} distinct games said, "
                "${different} different journals, ${expected} expected:\n${out}")
        endif()
        # From each seat: its games, and its distinct games, add up.
        set(sums "0;0;0;0")
        foreach(seat 1 2)
            string(CONCAT line
                "\n${a} from seat ${seat}: ([0-9]+) wins, ([0-9]+) draws, ([0-9]+) losses; "
                "of the ([0-9]+) distinct games ([0-9]+) wins, ([0-9]+) draws, ([0-9]+) losses, ")
            if(NOT "\n${err}" MATCHES "${line}")
                message(FATAL_ERROR "no line of ${a}'s games from seat ${seat}:\n${err}")
            endif()
            math(EXPR all "${CMAKE_MATCH_1} + ${CMAKE_MATCH_2} + ${CMAKE_MATCH_3}")
            math(EXPR counted "${CMAKE_MATCH_5} + ${CMAKE_MATCH_6} + ${CMAKE_MATCH_7}")
            if(NOT counted EQUAL CMAKE_MATCH_4)
                message(FATAL_ERROR "seat ${seat}: ${CMAKE_MATCH_4} distinct games, ${counted} counted:\n${err}")
            endif()
            list(GET sums 0 w)
            list(GET sums 1 g)
            list(GET sums 2 d)
            list(GET sums 3 x)
            math(EXPR w "${w} + ${CMAKE_MATCH_1}")
            math(EXPR g "${g} + ${all}")
            math(EXPR d "${d} + ${CMAKE_MATCH_4}")
            math(EXPR x "${x} + ${CMAKE_MATCH_5}")
            set(sums "${w};${g};${d};${x}")
        endforeach()
        list(GET sums 0 w)
        list(GET sums 1 g)
        list(GET sums 2 d)
        if(NOT w EQUAL wins OR NOT g EQUAL count OR NOT d EQUAL distinct)
            message(FATAL_ERROR "the seats' games do not add up to the match's:\n${out}\n${err}")
        endif()
        # The share of wins and its interval are of the distinct games.
        list(GET sums 3 x)
        expect("${err}" "\n${a} won, of the ${distinct} distinct games, [0-9.]+ % \\(95 % confidence [0-9.]+ to [0-9.]+ %\\); of all ${count}, ")
        message(STATUS "${a} against ${b}: ${count} games, ${distinct} distinct, ${x} of them won")
    endforeach()

elseif(CHECK STREQUAL "previous")
    # The frozen computer against players that play by their seeds alone:
    # every game of greedy's 16 race pairs from both seats under both first
    # year's rules, and a few of random's. Of each match its game lines and
    # a digest of the computer's own answers (its trace lines, with their
    # clocks): counts, years and ends alone would miss a change that plays
    # differently to the same result.
    if(NOT COMPUTER)
        set(COMPUTER computer:previous)
    endif()
    # It rests on the game's modules, never on the computer of today.
    file(GLOB frozen ${CMAKE_CURRENT_LIST_DIR}/../../src/ai/previous/*)
    foreach(source ${frozen})
        file(STRINGS ${source} reaching REGEX "#include \"ai/[^p]|#include \"ai/p[^r]|ai::[^p]")
        if(reaching)
            message(FATAL_ERROR "${source} reaches out of src/ai/previous/: ${reaching}")
        endif()
    endforeach()
    set(games "")
    foreach(match "32;greedy" "32;greedy;--one-attack" "8;random")
        list(GET match 0 count)
        list(GET match 1 against)
        list(LENGTH match length)
        set(rule)
        if(length GREATER 2)
            list(GET match 2 rule)
        endif()
        set(args --games ${count} --seed 3 --max-years 200 ${rule})
        execute_process(COMMAND ${ARENA} ${args} --trace ${COMPUTER} ${against}
            OUTPUT_VARIABLE out ERROR_VARIABLE trace RESULT_VARIABLE rc)
        if(NOT rc EQUAL 0)
            message(FATAL_ERROR "zarvokan-arena ${args} ${COMPUTER} ${against} failed (${rc}):\n${trace}")
        endif()
        # The game lines: all but the summary, which names the players.
        string(REGEX REPLACE "[^\n]*\n$" "" lines "${out}")
        string(REGEX MATCHALL "game [0-9]+ \\[[0-9]+ ms\\] A: [^\n]*\n" answers "${trace}")
        list(LENGTH answers answered)
        string(SHA256 digest "${answers}")
        list(JOIN args " " shown)
        string(APPEND games "match ${shown} against ${against}\n${lines}"
            "answers ${answered} ${digest}\n")
    endforeach()
    set(recorded ${CMAKE_CURRENT_LIST_DIR}/previous.out)
    file(READ ${recorded} expected)
    string(REGEX MATCH "^(#[^\n]*\n)*" comments "${expected}")
    string(LENGTH "${comments}" length)
    string(SUBSTRING "${expected}" ${length} -1 expected)
    if(RECORD)
        file(WRITE ${recorded} "${comments}${games}")
        message(STATUS "${recorded} written from ${COMPUTER}")
    else()
        if(NOT games STREQUAL expected)
            file(WRITE ${WORK}/played.out "${comments}${games}")
            message(FATAL_ERROR "${COMPUTER} no longer plays the games it played when it was "
                "frozen: compare ${recorded} with ${WORK}/played.out. Nothing in src/ai/previous/ "
                "is to change; if greedy or random changed their play, or the arena what it "
                "prints, record the file anew from the frozen computer (its header says how).")
        endif()
    endif()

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
