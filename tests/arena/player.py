#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Zarvokan developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A small player of zarvokan-arena, as anyone may write one: it reads the
# arena's lines, keeps the last prompt, and answers each `go` with one
# action. It ends its turns at once, answers every box, and in a battle
# drags its first stack on the move onto the first enemy stack that still
# has units.
#
#   player.py [MISBEHAVIOUR [MARKER]]
#
# MISBEHAVIOUR, for the arena's tests: `hang` stops answering, `die` ends,
# `garbage` answers with a line that is no action, `escape` with one that
# holds a terminal's escape code, each at its third prompt; `daemon` starts
# `setsid sleep MARKER`, a process of a session of its own, and plays on;
# `stall` starts it too, on the player's pipes, and at its third prompt
# sleeps instead of answering.
import re
import subprocess
import sys
import time

misbehaviour = sys.argv[1] if len(sys.argv) > 1 else ""
if misbehaviour == "daemon":
    # Away from the arena's pipes, as a daemon goes.
    subprocess.Popen(["setsid", "sleep", sys.argv[2]], stdin=subprocess.DEVNULL,
                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
if misbehaviour == "stall":
    # Holding the player's pipes open.
    subprocess.Popen(["setsid", "sleep", sys.argv[2]])
seat = None
prompts = 0
mode = None
stacks = []  # (number, count, draggable) of the battle screen's stacks


def unquote(text):
    # A C-style quoted text, as the arena writes it.
    body = text[1:-1]
    return re.sub(r'\\(.)', lambda m: {"n": "\n", "r": "\r", "t": "\t"}.get(m.group(1), m.group(1)), body)


def answer():
    if mode == "box":
        return "answer"
    if mode == "battle":
        mine = [n for n, count, drag in stacks if drag and (n <= 5) == (seat == 1)]
        theirs = [n for n, count, drag in stacks if (n <= 5) != (seat == 1) and count != 0]
        if mine and theirs:
            return "drag Form1.Image%d Form1.Image%d" % (mine[0], theirs[0])
        return "wait 500"
    return "end"


for line in sys.stdin:
    line = line.rstrip("\n")
    words = line.split(" ")
    if words[0] == "protocol" and words[1] != "1":
        sys.exit("unknown protocol " + words[1])
    elif words[0] == "seat":
        seat = int(words[1])
    elif words[0] == "mode":
        mode = words[1]
        stacks = []
    elif words[0] == "image" and words[1].startswith("Form1.Image"):
        tooltip = re.search(r'tooltip=("(?:[^"\\]|\\.)*")', line)
        count = float(unquote(tooltip.group(1))) if tooltip else 0.0
        stacks.append((int(words[1][len("Form1.Image"):]), count, " draggable" in line))
    elif words[0] == "go":
        prompts += 1
        if prompts == 3 and misbehaviour == "hang":
            while True:
                pass
        if prompts == 3 and misbehaviour == "die":
            sys.exit(3)
        if prompts == 3 and misbehaviour == "stall":
            time.sleep(3600)
        if prompts == 3 and misbehaviour == "escape":
            print("\x1b[31mend", flush=True)
            continue
        if prompts == 3 and misbehaviour == "garbage":
            print("jump p1.Command1", flush=True)
            continue
        print(answer(), flush=True)
    elif words[0] == "result":
        break
