"""The creature table the durability tests rate, and how its rated copy is read."""

HEADER = "Name\tAttack\tDefense\tDamageMin\tDamageMax\tHealth\tCoefficient"
# Invented creatures; the earlier version of the table has other attacks and
# one row less, so its rated copy has other ratings.
ROWS = [
    "Bog Lurker\t12\t9\t2\t5\t40\t100",
    "Ash Moth\t3\t1\t1\t2\t6\t90",
    "Cliff Ram\t15\t14\t4\t8\t70\t110",
    "Salt Wight\t9\t11\t3\t6\t33\t100",
    "Reed Piper\t5\t4\t1\t3\t12\t100",
    "Iron Beetle\t7\t25\t2\t4\t55\t95",
    "Storm Heron\t18\t6\t5\t9\t48\t120",
]
EARLIER_ROWS = ["\t".join(fields[:1] + [str(int(fields[1]) + 3)] + fields[2:])
                for fields in (row.split("\t") for row in ROWS[:-1])]


def table_text(rows):
    return "".join(line + "\r\n" for line in [HEADER] + rows).encode()


def lines_of(data):
    """The lines of data, each with its line end (CR LF, LF or CR)."""
    lines, start, i = [], 0, 0
    while i < len(data):
        if data[i:i + 2] == b"\r\n":
            i += 2
        elif data[i:i + 1] in (b"\r", b"\n"):
            i += 1
        else:
            i += 1
            continue
        lines.append(data[start:i])
        start = i
    if start < len(data):
        lines.append(data[start:])
    return lines


def is_rated(rated, rows):
    """Whether rated is the table of rows rated: the header, then each row
    followed by a TAB and its rating."""
    rated_lines, table_lines = lines_of(rated), lines_of(table_text(rows))
    return (len(rated_lines) == len(table_lines) and rated_lines[0] == table_lines[0] and
            all(line.startswith(row.rstrip(b"\r\n") + b"\t") and line.endswith(b"\r\n")
                for line, row in zip(rated_lines[1:], table_lines[1:])))
