#!/usr/bin/env python3
"""Kills the game with SIGKILL at random moments while it plays itself, and checks every restart.

Each run starts the headless game on one preferences file, lets it play itself while it is sent
to the background and back again and again (each time storing its game), and kills it at a random
moment: during play, during a store, or just after a store was confirmed. The next start must find
a preferences file that parses, no damaged file set aside and no temporary left behind; a saved
game in it must come back exactly (board, score, tray, deals) and otherwise the game starts fresh.
A kill just after a confirmed store must find that store in the file. The restarted game is sent
to the background before it quits, so the same game goes on into the next run.

    crash_save.py --binary build/release/src/tessera --runs 200 [--seed N] [--keep]
"""
import argparse
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

BOARD_SIZE = 8
EMPTY_CELL = 9


def start(binary, prefs, seed, autoplay):
    args = [binary, "--headless", "--no-render", "--seed", str(seed), "--prefs", prefs, "--script", "-"]
    if autoplay:
        args += ["--autoplay", "--timescale", "4"]
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="dummy")
    return subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                            env=env, text=True, bufsize=1)


def read_dump(game):
    """The next line of the game's output that is a dump, or None once the output has ended."""
    for line in game.stdout:
        if line.startswith("{"):
            return json.loads(line)
    return None


def saved_game_of(text):
    """The saved game's text as the dump shows a game: board rows, score, tray and deal count."""
    fields = text.split("+")
    if len(fields) != 6:
        raise ValueError("not six fields: " + text)
    cells = [int(v) for v in fields[0].split("-") if v != ""]
    if len(cells) != BOARD_SIZE * BOARD_SIZE:
        raise ValueError("not one value a cell: " + text)
    board = ["".join(str(v) if v < EMPTY_CELL else "." for v in cells[r * BOARD_SIZE:(r + 1) * BOARD_SIZE])
             for r in range(BOARD_SIZE)]
    tray = []
    for slot in fields[2:5]:
        if slot == "":
            tray.append(None)
        else:
            kind, turns = slot.rsplit("-", 1)
            tray.append((kind, int(turns)))
    return {"board": board, "score": int(fields[1]), "tray": tray, "count": int(fields[5])}


def shown_game(dump):
    tray = [None if s["state"] == "Null" else (s["type"], s["rotateTime"]) for s in dump["tray"]]
    return {"board": dump["board"], "score": dump["score"], "tray": tray, "count": dump["count"]}


class Run:
    """One game killed at a random moment; remembers the last store the game confirmed."""

    def __init__(self, binary, prefs, seed, rng):
        self.game = start(binary, prefs, seed, autoplay=True)
        self.rng = rng
        self.confirmed = None
        self.storing = False
        self.killed = threading.Event()

    def kill(self):
        self.killed.set()
        self.game.send_signal(signal.SIGKILL)

    def play(self):
        """Plays until killed: a random moment, or at once after a confirmed store."""
        kill_after_store = self.rng.random() < 0.25
        timer = None
        if not kill_after_store:
            timer = threading.Timer(self.rng.uniform(0.0, 1.5), self.kill)
            timer.start()
        try:
            while not self.killed.is_set():
                self.send("frames %d" % self.rng.randint(1, 90))
                self.storing = True
                self.send("app-pause")
                self.send("dump")
                dump = read_dump(self.game)
                if dump is None:
                    break
                self.confirmed = dump["prefs"]
                self.storing = False
                if kill_after_store and self.rng.random() < 0.3:
                    self.kill()
                    break
                self.send("app-resume")
        except (BrokenPipeError, OSError):
            pass
        finally:
            if timer:
                timer.cancel()
            if not self.killed.is_set():
                self.kill()
            self.game.wait()
            for stream in (self.game.stdin, self.game.stdout, self.game.stderr):
                try:
                    stream.close()
                except OSError:
                    pass
        return kill_after_store and self.confirmed is not None and not self.storing

    def send(self, line):
        self.game.stdin.write(line + "\n")
        self.game.stdin.flush()


def check_restart(binary, prefs, seed, confirmed):
    """Starts the game once more on `prefs`; a list of what is wrong, empty when all holds."""
    faults = []
    folder = os.path.dirname(prefs)
    entries = {}
    if os.path.exists(prefs):
        try:
            with open(prefs, encoding="utf-8") as f:
                entries = json.load(f)
            if not isinstance(entries, dict):
                faults.append("the preferences are not an object")
        except (ValueError, UnicodeDecodeError) as e:
            faults.append("the preferences do not parse: %s" % e)
    if confirmed is not None:
        for key in ("continue", "continuedata", "best"):
            if entries.get(key) != confirmed.get(key):
                faults.append("a confirmed store was lost: %s is %r, was stored as %r"
                              % (key, entries.get(key), confirmed.get(key)))
    saved = None
    if entries.get("continue") == 1 and entries.get("continuedata"):
        try:
            saved = saved_game_of(entries["continuedata"])
        except ValueError as e:
            faults.append("the saved game does not read: %s" % e)

    game = start(binary, prefs, seed, autoplay=False)
    out, err = game.communicate("frames 1\ndump\napp-pause\nquit\n", timeout=60)
    dumps = [json.loads(line) for line in out.splitlines() if line.startswith("{")]
    if game.returncode != 0 or not dumps:
        return faults + ["the restart failed (exit %s): %s" % (game.returncode, err[-400:])]
    for word in ("damaged", "cannot read"):
        if word in err:
            faults.append("the restart says the preferences are %s: %s" % (word, err[-400:]))
    left = [n for n in os.listdir(folder) if n != os.path.basename(prefs)]
    if left:
        faults.append("files left beside the preferences: %s" % left)
    back = shown_game(dumps[0])
    if saved is not None:
        if back != saved:
            faults.append("the saved game came back differently:\n  saved %s\n  shown %s" % (saved, back))
    elif back["score"] != 0 or any(row != "." * BOARD_SIZE for row in back["board"]):
        faults.append("no saved game, yet the game did not start fresh: %s" % back)
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", required=True)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--seed", type=int, default=None, help="of the kill moments and the games")
    parser.add_argument("--keep", action="store_true", help="keep the preferences folder")
    args = parser.parse_args()
    seed = args.seed if args.seed is not None else random.randrange(1 << 30)
    rng = random.Random(seed)
    folder = tempfile.mkdtemp(prefix="tessera-crash-save-")
    prefs = os.path.join(folder, "prefs.json")
    with open(prefs, "w", encoding="utf-8") as f:
        json.dump({"timeplay": 1}, f)
    survived = restored = after_store = 0
    failures = []
    started = time.monotonic()
    for run in range(args.runs):
        r = Run(args.binary, prefs, rng.randrange(1 << 30), rng)
        checks_store = r.play()
        faults = check_restart(args.binary, prefs, rng.randrange(1 << 30), r.confirmed if checks_store else None)
        if faults:
            failures.append((run, faults))
            print("run %d: %s" % (run, "; ".join(faults)), file=sys.stderr)
            break
        survived += 1
        after_store += checks_store
        with open(prefs, encoding="utf-8") as f:
            restored += json.load(f).get("continue") == 1
    seconds = time.monotonic() - started
    print("crash_save: %d of %d kills survived (%d just after a confirmed store; %d restarts carried a game "
          "on), seed %d, %.1f s" % (survived, args.runs, after_store, restored, seed, seconds))
    if args.keep or failures:
        print("crash_save: preferences kept in %s" % folder)
    else:
        shutil.rmtree(folder)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
