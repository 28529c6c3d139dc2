#!/usr/bin/env python3
"""What a power cut may leave of a tablerater run, at every point of it.

Runs tablerater on a table with record_calls (LD_PRELOAD), which records the
run's calls on the files and folders of its folder tree, and replays the
record through the weakest model of a crash that POSIX allows:

- a folder's entries (a file created, deleted or renamed) reach the disk only
  when that folder is synced (fsync on the folder itself); until then a crash
  may keep any of the folder's changes since its last sync and lose the
  others;
- a file's bytes are on disk up to its last fsync or fdatasync; of what was
  written after that a crash may keep any part from its start (a write lost
  or torn), never bytes beyond it.

After every recorded call, every state of the table's folder that the model
allows is built, and checked: once the flush of the header or of row k has
returned, <name>.out exists, is the file this run created, and holds the
header and rows 1..k, followed by at most the start of row k+1.

The same record is then replayed without the folder's sync, and (where the
table is in a subfolder) with the sync moved to another folder: each must
break the rule at every point after the header's flush, so the check is shown
to catch a name that is not on disk.

  crash_states.py --tablerater BIN --recorder LIB SCENARIO
"""

import argparse
import itertools
import os
import subprocess
import sys
import tempfile
import urllib.parse

sys.dont_write_bytecode = True  # nothing written beside the sources
from tables import EARLIER_ROWS, ROWS, is_rated, lines_of, table_text

SCENARIOS = {
    # name: (table path, krv.ini text or None for the path on the command line, an earlier .out)
    "new_out": ("creatures.txt", None, False),
    "old_out": ("creatures.txt", None, True),
    "subfolder": ("tables/creatures.txt", None, False),
    "krv_ini_subfolder": ("tables/creatures.txt", "tables/creatures.txt\r\n", True),
}

def run_tablerater(binary, root, table, config, env=None):
    args = [os.path.abspath(binary)] + ([] if config is not None else [table])
    result = subprocess.run(args, cwd=root, stdin=subprocess.DEVNULL, capture_output=True,
                            env=dict(os.environ, LC_ALL="C.UTF-8", **(env or {})), timeout=60)
    if result.returncode != 0:
        sys.exit(f"tablerater ended with {result.returncode}: {result.stderr!r}")


# --- the record -------------------------------------------------------------

def parse_record(path):
    events = []
    with open(path, "rb") as record:
        for raw in record:
            fields = raw.decode("ascii").split()
            call = fields[0]
            if call == "open":
                events.append({"call": call, "fd": int(fields[1]), "flags": int(fields[2]),
                               "kind": fields[3], "path": decoded(fields[5])})
            elif call in ("unlink", "rename"):
                events.append({"call": call, "result": int(fields[1]),
                               "paths": [decoded(field) for field in fields[2:]]})
            elif call == "write":
                events.append({"call": call, "fd": int(fields[1]), "offset": int(fields[2]),
                               "bytes": urllib.parse.unquote_to_bytes(fields[3])})
            elif call in ("fsync", "fdatasync", "ftruncate"):
                events.append({"call": call, "fd": int(fields[1]), "result": int(fields[2]),
                               "length": int(fields[3]) if call == "ftruncate" else None})
            elif call == "lseek":
                events.append({"call": call, "fd": int(fields[1]), "position": int(fields[2])})
            elif call == "close":
                events.append({"call": call, "fd": int(fields[1])})
            else:
                sys.exit(f"unknown call in the record: {raw!r}")
    return events


def decoded(field):
    return os.fsdecode(urllib.parse.unquote_to_bytes(field))


def describe(event):
    call = event["call"]
    if call == "write":
        return f"write of {len(event['bytes'])} bytes"
    if call in ("unlink", "rename"):
        return f"{call} of {' to '.join(os.path.basename(p) for p in event['paths'])}"
    if call == "open":
        return f"open of {os.path.basename(event['path']) or '/'}"
    return call


# --- the model --------------------------------------------------------------

class Model:
    """The file system as the program sees it, and what of it is on disk."""

    def __init__(self, before):
        """before: the folder tree before the run (see snapshot), all on disk."""
        self.folders = {}  # path: {"durable": {name: id}, "current": {name: id}, "pending": [changes]}
        self.files = {}    # id: {"durable": bytes, "current": bytes}
        self.fds = {}      # fd: {"kind", "path" (folders), "id" (files), "position"}
        self.flushes = {}  # id: flushes of that file that returned
        self.created = {}  # path: id of the file this run created under it last
        self.next_id = 0
        for folder, entries in before.items():
            ids = {name: self.new_file(data) for name, data in entries.items()}
            self.folders[folder] = {"durable": dict(ids), "current": ids, "pending": []}

    def new_file(self, data=b""):
        self.next_id += 1
        self.files[self.next_id] = {"durable": data, "current": data}
        return self.next_id

    def folder(self, path):
        return self.folders.setdefault(path, {"durable": {}, "current": {}, "pending": []})

    def change(self, path, assignments):
        """A change of one folder's entries: {name: id or None}, all at once."""
        folder = self.folder(path)
        for name, file_id in assignments.items():
            if file_id is None:
                folder["current"].pop(name, None)
            else:
                folder["current"][name] = file_id
        folder["pending"].append(assignments)

    def apply(self, event):
        call = event["call"]
        if call == "open":
            self.open(event)
        elif call == "unlink" and event["result"] == 0:
            path = event["paths"][0]
            self.change(os.path.dirname(path), {os.path.basename(path): None})
        elif call == "rename" and event["result"] == 0:
            source, target = event["paths"]
            moved = self.folder(os.path.dirname(source))["current"].get(os.path.basename(source))
            if os.path.dirname(source) == os.path.dirname(target):
                self.change(os.path.dirname(source), {os.path.basename(source): None, os.path.basename(target): moved})
            else:
                self.change(os.path.dirname(source), {os.path.basename(source): None})
                self.change(os.path.dirname(target), {os.path.basename(target): moved})
        elif call == "write":
            self.write(event)
        elif call in ("fsync", "fdatasync") and event["result"] == 0:
            self.sync(self.fds[event["fd"]])
        elif call == "ftruncate" and event["result"] == 0:
            data = self.files[self.fds[event["fd"]]["id"]]
            data["current"] = data["current"][:event["length"]].ljust(event["length"], b"\0")
        elif call == "lseek":
            self.fds[event["fd"]]["position"] = event["position"]
        elif call == "close":
            self.fds.pop(event["fd"], None)

    def open(self, event):
        path = event["path"]
        if event["kind"] == "d":
            self.fds[event["fd"]] = {"kind": "d", "path": path}
            return
        folder, name = os.path.dirname(path), os.path.basename(path)
        file_id = self.folder(folder)["current"].get(name)
        if file_id is None:
            if not event["flags"] & os.O_CREAT:
                sys.exit(f"the record opens {path}, which the model does not hold")
            file_id = self.new_file()
            self.change(folder, {name: file_id})
            self.created[path] = file_id
        if event["flags"] & os.O_TRUNC:
            self.files[file_id]["current"] = b""
        position = len(self.files[file_id]["current"]) if event["flags"] & os.O_APPEND else 0
        self.fds[event["fd"]] = {"kind": "f", "id": file_id, "position": position}

    def write(self, event):
        fd = self.fds[event["fd"]]
        data = self.files[fd["id"]]
        at = fd["position"] if event["offset"] < 0 else event["offset"]
        current = data["current"].ljust(at, b"\0")
        data["current"] = current[:at] + event["bytes"] + current[at + len(event["bytes"]):]
        if event["offset"] < 0:
            fd["position"] = at + len(event["bytes"])

    def sync(self, fd):
        if fd["kind"] == "d":
            folder = self.folder(fd["path"])
            folder["durable"] = dict(folder["current"])
            folder["pending"] = []
        else:
            data = self.files[fd["id"]]
            data["durable"] = data["current"]
            self.flushes[fd["id"]] = self.flushes.get(fd["id"], 0) + 1

    def names_after_crash(self, folder_path, name):
        """Every file id (None: no such name) that name may have after a crash."""
        folder = self.folder(folder_path)
        found = set()
        pending = folder["pending"]
        for kept in itertools.product([False, True], repeat=len(pending)):
            entries = dict(folder["durable"])
            for change, keep in zip(pending, kept):
                if keep:
                    for entry, file_id in change.items():
                        if file_id is None:
                            entries.pop(entry, None)
                        else:
                            entries[entry] = file_id
            found.add(entries.get(name))
        return found

    def contents_after_crash(self, file_id):
        """Every content the file may have after a crash."""
        durable, current = self.files[file_id]["durable"], self.files[file_id]["current"]
        if current.startswith(durable):
            return [current[:length] for length in range(len(durable), len(current) + 1)]
        return [durable, current]


def snapshot(root):
    """Every folder of the tree: its entries, and the bytes of the files."""
    before = {}
    for folder, subfolders, names in os.walk(root):
        before[os.path.realpath(folder)] = {name: b"" for name in subfolders}
        for name in names:
            with open(os.path.join(folder, name), "rb") as f:
                before[os.path.realpath(folder)][name] = f.read()
    return before


# --- the check ----------------------------------------------------------------

def check(events, before, out_path, rated_lines):
    """Replays the record; returns (points after the header's flush, states
    checked, the faults found as (event index, text))."""
    model = Model(before)
    folder, name = os.path.dirname(out_path), os.path.basename(out_path)
    points, states, faults = 0, 0, []
    for index, event in enumerate(events):
        model.apply(event)
        new_id = model.created.get(out_path)
        rows_flushed = model.flushes.get(new_id, 0) if new_id is not None else 0
        if rows_flushed == 0:
            continue
        points += 1
        where = f"crash after call {index + 1} ({describe(event)}; the header and {rows_flushed - 1} rows flushed)"
        if rows_flushed > len(rated_lines):
            faults.append((index, f"{where}: more flushes than lines"))
            continue
        kept = b"".join(rated_lines[:rows_flushed])
        following = rated_lines[rows_flushed] if rows_flushed < len(rated_lines) else b""
        for file_id in sorted(model.names_after_crash(folder, name), key=lambda i: -1 if i is None else i):
            if file_id is None:
                faults.append((index, f"{where}: a state with no {name}"))
                states += 1
                continue
            if file_id != new_id:
                faults.append((index, f"{where}: a state with the {name} of before the run"))
                states += 1
                continue
            for content in model.contents_after_crash(file_id):
                states += 1
                if not (content.startswith(kept) and following.startswith(content[len(kept):])):
                    faults.append((index, f"{where}: a state whose {name} holds {content!r}"))
    return points, states, faults


def without_folder_sync(events):
    folder_fds = set()
    kept = []
    for event in events:
        if event["call"] == "open":
            (folder_fds.add if event["kind"] == "d" else folder_fds.discard)(event["fd"])
        if event["call"] in ("fsync", "fdatasync") and event["fd"] in folder_fds:
            continue
        kept.append(event)
    return kept


def syncing_another_folder(events, other):
    return [dict(event, path=other) if event["call"] == "open" and event["kind"] == "d" else event
            for event in events]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--tablerater", required=True)
    parser.add_argument("--recorder", required=True)
    parser.add_argument("scenario", choices=sorted(SCENARIOS))
    options = parser.parse_args()
    table, config, earlier = SCENARIOS[options.scenario]

    with tempfile.TemporaryDirectory(prefix="crash-states-") as work:
        root = os.path.realpath(os.path.join(work, "run"))
        os.makedirs(os.path.join(root, os.path.dirname(table)), exist_ok=True)
        if config is not None:
            with open(os.path.join(root, "krv.ini"), "w", newline="") as f:
                f.write(config)
        table_path = os.path.join(root, table)
        out_path = os.path.splitext(table_path)[0] + ".out"
        if earlier:
            with open(table_path, "wb") as f:
                f.write(table_text(EARLIER_ROWS))
            run_tablerater(options.tablerater, root, table, config)
        with open(table_path, "wb") as f:
            f.write(table_text(ROWS))
        before = snapshot(root)  # taken as all on disk

        record = os.path.join(work, "record")
        run_tablerater(options.tablerater, root, table, config,
                       {"LD_PRELOAD": os.path.abspath(options.recorder), "RATING_RECORD": record,
                        "RATING_RECORD_ROOT": root})
        events = parse_record(record)
        with open(out_path, "rb") as f:
            rated = f.read()
        if not is_rated(rated, ROWS):
            sys.exit(f"the rated table is not the table rated: {rated!r}")
        rated_lines = lines_of(rated)

        failed = False
        points, states, faults = check(events, before, out_path, rated_lines)
        print(f"{options.scenario}: {len(events)} calls recorded; {points} crash points after the header's flush, "
              f"{states} states checked")
        for _, fault in faults:
            print(f"  {fault}")
        if faults or points == 0:
            print(f"FAILED: a power cut may lose {os.path.basename(out_path)} or its rows")
            failed = True

        # The check must see a name that is not on disk, at every point.
        mutations = [("without the folder's sync", without_folder_sync(events))]
        if os.path.dirname(out_path) != root:
            mutations.append(("with the sync of another folder", syncing_another_folder(events, root)))
        for what, mutated in mutations:
            mutated_points, _, mutated_faults = check(mutated, before, out_path, rated_lines)
            broken = len({index for index, _ in mutated_faults})
            print(f"  {what}: {broken} of {mutated_points} crash points break the rule")
            if mutated_points == 0 or broken != mutated_points:
                print(f"FAILED: {what}, the check does not find the loss at every point")
                failed = True
        return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
