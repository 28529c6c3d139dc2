#!/usr/bin/env python3
"""The order in which the Windows tablerater puts the rated table on disk.

Runs tablerater_call_log (tablerater whose file layer logs its calls) under
Wine and reads its log. The header must go to a file beside the rated table
and be flushed there, that file must then be moved onto the rated table's
name with MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH (the move is on
disk when the call returns), and every row must follow in it with a flush of
its own; nothing else is created, moved or deleted, and no file is left
beside the rated table. A read-only rated table is refused before any file
is created.

  windows_call_order.py --program EXE --wine WINE_RUN
"""

import argparse
import os
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # nothing written beside the sources
from tables import EARLIER_ROWS, ROWS, is_rated, lines_of, table_text

MOVE_FLAGS = "MOVEFILE_REPLACE_EXISTING|MOVEFILE_WRITE_THROUGH"

CASES = [
    # what, table path, krv.ini text or None for the path on the command line, an earlier .out
    ("a new rated table", "creatures.txt", None, False),
    ("an earlier rated table replaced", "creatures.txt", None, True),
    ("a table in a subfolder named in krv.ini", "tables\\creatures.txt", "tables\\creatures.txt\r\n", True),
]


def unescaped(field):
    text, i = "", 0
    while i < len(field):
        if field[i] == "\\" and i + 1 < len(field):
            text += {"t": "\t", "r": "\r", "n": "\n", "\\": "\\"}[field[i + 1]]
            i += 2
        else:
            text += field[i]
            i += 1
    return text


def read_log(path):
    if not os.path.exists(path):
        return []
    with open(path, "rb") as log:
        return [[unescaped(field) for field in line.decode("latin-1").rstrip("\n").split("\t")] for line in log]


def run(options, folder, table, config):
    """Runs the program in folder. Now and then Wine ends with code 1 at once,
    having run nothing; the program never ends with 1, so such a start is
    made again, at most three times in all."""
    for _ in range(3):
        result = subprocess.run([os.path.abspath(options.wine), os.path.abspath(options.program)] +
                                ([] if config is not None else [table]), cwd=folder, stdin=subprocess.DEVNULL,
                                capture_output=True, timeout=120,
                                env=dict(os.environ, RATING_FILE_CALL_LOG="calls.log", WINEDEBUG="-all"))
        if result.returncode != 1:
            break
    return result


def expected_calls(out, rated):
    """The calls that put rated (the rated table's bytes) on disk under out."""
    lines = [line.decode("latin-1") for line in lines_of(rated)]
    calls = [["CreateFile", out + ".tmp", "ok"], ["WriteFile", lines[0], "ok"], ["FlushFileBuffers", "ok"],
             ["MoveFileEx", out + ".tmp", out, MOVE_FLAGS, "ok"]]
    for line in lines[1:]:
        calls += [["WriteFile", line, "ok"], ["FlushFileBuffers", "ok"]]
    return calls


def joined_writes(calls):
    """The calls with the writes between two other calls taken as one (the
    line and its rating may go out in two writes)."""
    joined = []
    for call in calls:
        if call[0] == "WriteFile" and joined and joined[-1][0] == "WriteFile" and call[-1] == joined[-1][-1] == "ok":
            joined[-1] = ["WriteFile", joined[-1][1] + call[1], "ok"]
        else:
            joined.append(call)
    return joined


def check_case(options, what, table, config, earlier):
    faults = []
    with tempfile.TemporaryDirectory(prefix="call-order-") as folder:
        table_path = os.path.join(folder, table.replace("\\", "/"))
        out = os.path.splitext(table)[0] + ".out"
        out_path = os.path.join(folder, out.replace("\\", "/"))
        os.makedirs(os.path.dirname(table_path), exist_ok=True)
        if config is not None:
            with open(os.path.join(folder, "krv.ini"), "w", newline="") as f:
                f.write(config)
        if earlier:
            with open(table_path, "wb") as f:
                f.write(table_text(EARLIER_ROWS))
            run(options, folder, table, config)
            os.remove(os.path.join(folder, "calls.log"))
        with open(table_path, "wb") as f:
            f.write(table_text(ROWS))

        result = run(options, folder, table, config)
        if result.returncode != 0:
            return [f"exit code {result.returncode}: {result.stderr!r}"]
        with open(out_path, "rb") as f:
            rated = f.read()
        if not is_rated(rated, ROWS):
            faults.append(f"the rated table is not the table rated: {rated!r}")
        calls = joined_writes(read_log(os.path.join(folder, "calls.log")))
        expected = expected_calls(out, rated)
        for index in range(max(len(calls), len(expected))):
            got = calls[index] if index < len(calls) else "(nothing)"
            wanted = expected[index] if index < len(expected) else "(nothing)"
            if got != wanted:
                faults.append(f"call {index + 1}: {got!r}, expected {wanted!r}")
                break
        if os.path.exists(out_path + ".tmp"):
            faults.append("a file is left beside the rated table")
    return faults


def check_read_only(options):
    """A read-only rated table stays as it was, and no file is created."""
    with tempfile.TemporaryDirectory(prefix="call-order-") as folder:
        with open(os.path.join(folder, "creatures.txt"), "wb") as f:
            f.write(table_text(ROWS))
        out_path = os.path.join(folder, "creatures.out")
        with open(out_path, "wb") as f:
            f.write(b"kept\r\n")
        os.chmod(out_path, 0o444)
        result = run(options, folder, "creatures.txt", None)
        faults = []
        if result.returncode != 255:
            faults.append(f"exit code {result.returncode}, expected 255")
        calls = read_log(os.path.join(folder, "calls.log"))
        if calls:
            faults.append(f"calls made: {calls!r}")
        with open(out_path, "rb") as f:
            if f.read() != b"kept\r\n":
                faults.append("the read-only rated table was changed")
        if os.path.exists(out_path + ".tmp"):
            faults.append("a file is left beside the rated table")
        os.chmod(out_path, 0o644)
        return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", required=True)
    parser.add_argument("--wine", required=True)
    options = parser.parse_args()
    failed = False
    results = [(what, check_case(options, what, table, config, earlier)) for what, table, config, earlier in CASES]
    results.append(("a read-only rated table", check_read_only(options)))
    for what, faults in results:
        print(f"{what}: {'FAILED' if faults else 'ok'}")
        for fault in faults:
            print(f"  {fault}")
        failed = failed or bool(faults)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
