#!/usr/bin/env python3
"""Generates the DID table and the WvDid sources from the notation files in tools/did/.

    python3 tools/did/gen_did.py           # write resources/DID.csv and src/did/*_gen.inc
    python3 tools/did/gen_did.py --check   # only verify that the written files are current

Inputs (all in this folder):
    did-keys.txt      keys of WvDid::DID per DID page ("Name XXXX", "NameA to NameB XXXX-YYYY")
    did-values.txt    Counts, Size, range and sign of every table row per DID page
    did-symbols.txt   table symbols that differ from the enum key of their DID
    did-prefixed.txt  DID ranges whose table symbols keep the "KDID_" prefix
    did-tables.txt    the static DID lists of WvDid
Outputs:
    resources/DID.csv              the dictionary, CR LF line ends, stand-by row first
    src/did/wvdidenum_gen.inc      enumerators of WvDid::DID
    src/did/wvdidtables_gen.inc    definitions of the static DID lists

Every count the data must meet is checked; the script stops with a message on the first
mismatch and writes nothing.
"""

import os
import re
import sys
from collections import Counter, OrderedDict

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.normpath(os.path.join(HERE, "..", ".."))

CSV_HEADER = "ID,DID,Counts,Symbol,Size,Min,Max,Signed,Type,Comment"
STANDBY_DID = 0x9FFF


class DataError(Exception):
    pass


def data_lines(name):
    with open(os.path.join(HERE, name), encoding="utf-8") as f:
        for raw in f:
            line = raw.rstrip("\n").rstrip("\r")
            if not line.strip() or line.startswith("#"):
                continue
            yield line


def page_entries(line):
    """'- A0xx: e1; e2; e3.' -> ['e1', 'e2', 'e3']"""
    m = re.match(r"^- ([0-9A-F]{2})xx: (.*)\.$", line)
    if not m:
        raise DataError("unreadable page line: %r" % line)
    return [e.strip() for e in m.group(2).split("; ")]


def hex16(text):
    if not re.fullmatch(r"[0-9A-F]{4}", text):
        raise DataError("not a 16-bit DID: %r" % text)
    return int(text, 16)


def did_range(text):
    if "-" in text:
        a, b = text.split("-")
        lo, hi = hex16(a), hex16(b)
        if hi < lo:
            raise DataError("reversed range %r" % text)
        return list(range(lo, hi + 1))
    return [hex16(text)]


# ---------------------------------------------------------------- enum keys

def expand_run(first, last, count):
    """Numbered run 'ExDanteCh01Name to ExDanteCh16Name' -> list of names."""
    pa = re.split(r"(\d+)", first)
    pb = re.split(r"(\d+)", last)
    if len(pa) != len(pb):
        raise DataError("run %s to %s: names differ in shape" % (first, last))
    diff = [i for i in range(len(pa)) if pa[i] != pb[i]]
    if len(diff) != 1 or diff[0] % 2 != 1:
        raise DataError("run %s to %s: no single number differs" % (first, last))
    i = diff[0]
    start, end = int(pa[i]), int(pb[i])
    width = len(pa[i])
    if end - start + 1 != count:
        raise DataError("run %s to %s: %d names for %d values" % (first, last, end - start + 1, count))
    names = []
    for n in range(start, end + 1):
        parts = list(pa)
        parts[i] = str(n).zfill(width)
        names.append("".join(parts))
    return names


def key_name(name):
    return name if name.startswith("K_DID_") else "KDID_" + name


def read_keys():
    keys = []  # (name, value) in declaration order
    for line in data_lines("did-keys.txt"):
        for entry in page_entries(line):
            m = re.fullmatch(r"(\S+) to (\S+) ([0-9A-F]{4}-[0-9A-F]{4})", entry)
            if m:
                values = did_range(m.group(3))
                for name, value in zip(expand_run(m.group(1), m.group(2), len(values)), values):
                    keys.append((key_name(name), value))
                continue
            m = re.fullmatch(r"(\S+) ([0-9A-F]{4})", entry)
            if not m:
                raise DataError("unreadable key entry: %r" % entry)
            keys.append((key_name(m.group(1)), hex16(m.group(2))))
    names = Counter(n for n, _ in keys)
    dup = [n for n, c in names.items() if c > 1]
    if dup:
        raise DataError("keys declared twice: %s" % ", ".join(dup))
    return keys


# ---------------------------------------------------------------- table rows

def parse_row(text, where):
    m = re.fullmatch(r"(-?\d+) (\d+)(?: (-?\d+)\.\.(-?\d+))?( s)?", text)
    if not m:
        raise DataError("unreadable row %r in %s" % (text, where))
    return {
        "counts": int(m.group(1)),
        "size": int(m.group(2)),
        "min": None if m.group(3) is None else int(m.group(3)),
        "max": None if m.group(4) is None else int(m.group(4)),
        "signed": m.group(5) is not None,
    }


def read_values():
    groups = OrderedDict()  # did -> [row, ...] in file order
    for line in data_lines("did-values.txt"):
        for entry in page_entries(line):
            head, _, rest = entry.partition(" ")
            parts = rest.split(" / ")
            rows = [parse_row(p, entry) for p in parts]
            for did in did_range(head):
                if did in groups:
                    raise DataError("DID %04X listed twice" % did)
                groups[did] = [dict(r) for r in rows]
    return groups


def read_symbol_overrides():
    overrides = OrderedDict()  # did -> list of (row or None, symbol)
    for line in data_lines("did-symbols.txt"):
        m = re.fullmatch(r'([0-9A-F]{4})(?:/(\d+))? "([^"]*)"', line)
        if not m:
            raise DataError("unreadable symbol line %r" % line)
        row = int(m.group(2)) - 1 if m.group(2) else None
        overrides.setdefault(hex16(m.group(1)), []).append((row, m.group(3)))
    return overrides


def read_prefixed():
    dids = set()
    for line in data_lines("did-prefixed.txt"):
        for token in line.split():
            dids.update(did_range(token))
    return dids


def assign_symbols(groups, keys, overrides, prefixed):
    names_by_did = OrderedDict()
    for name, value in keys:
        names_by_did.setdefault(value, []).append(name)
    value_of = {n: v for n, v in keys}
    n_overrides = 0
    n_prefixed = 0
    for did, rows in groups.items():
        # The enum's names for this DID, one per row where the DID has one name per row.
        names = [n[len("KDID_"):] if n.startswith("KDID_") else n for n in names_by_did.get(did, [])]
        for i, row in enumerate(rows):
            if len(names) == len(rows):
                row["symbol"] = names[i]
            elif len(names) == 1 or (len(names) > 1 and len(rows) == 1):
                row["symbol"] = names[0]
            else:
                row["symbol"] = None
        ov = overrides.get(did, [])
        positioned = [(r, s) for r, s in ov if r is not None]
        plain = [s for r, s in ov if r is None]
        for r, s in positioned:
            rows[r]["symbol"] = s
            rows[r]["override"] = True
        if plain:
            if len(plain) != len(rows):
                raise DataError("DID %04X: %d symbols for %d rows" % (did, len(plain), len(rows)))
            for row, s in zip(rows, plain):
                row["symbol"] = s
                row["override"] = True
        n_overrides += len(ov)
        for row in rows:
            if row.get("symbol") is None:
                raise DataError("DID %04X has a row without symbol" % did)
            if not row.get("override") and did in prefixed:
                row["symbol"] = "KDID_" + row["symbol"]
                n_prefixed += 1
        if did == 0:
            # The four-digit cells: the 16-bit identifier of the enum key of the row.
            for row in rows:
                key = "KDID_" + row["symbol"]
                if key not in value_of:
                    raise DataError("DID 0 row %s has no key" % row["symbol"])
                row["cell"] = "%04x" % value_of[key]
    return n_overrides, n_prefixed


# ---------------------------------------------------------------- checks

RANGES = [  # (label, lo, hi, rows)
    ("0000", 0x0000, 0x0000, 5), ("90xx", 0x9000, 0x90FF, 62), ("9Fxx", 0x9F00, 0x9FFF, 2),
    ("A0xx-A2xx", 0xA000, 0xA2FF, 166), ("AExx-AFxx", 0xAE00, 0xAFFF, 13),
    ("B1xx-B9xx", 0xB100, 0xB9FF, 78), ("E0xx", 0xE000, 0xE0FF, 40),
    ("E1xx-E4xx", 0xE100, 0xE4FF, 389), ("F0xx-F7xx", 0xF000, 0xF7FF, 589),
]

RULE_ROWS = {-1: 95, -2: 2, -3: 0, -4: 26, -5: 0, -6: 1, -7: 5, -8: 0, -9: 28, -10: 1, -11: 4,
             -12: 22, -13: 41, -14: 4, -15: 2, -16: 2, -17: 2, -18: 2, -19: 2, -20: 3, -21: 0,
             -22: 0, -23: 5, -24: 26, -25: 2, -26: 1, -27: 25, -28: 4, -29: 1, -30: 1, -31: 2,
             -32: 4, -33: 2, -34: 1, -35: 12}


def expect(what, got, want):
    if got != want:
        raise DataError("%s: %s, expected %s" % (what, got, want))


def check(rows, keys, groups, n_overrides, n_prefixed):
    expect("rows", len(rows), 1344)
    expect("distinct DIDs", len({d for d, _ in rows}), 1280)
    for label, lo, hi, want in RANGES:
        expect("rows of %s" % label, sum(1 for d, _ in rows if lo <= d <= hi), want)
    rules = Counter(r["counts"] for _, r in rows if r["counts"] < 0)
    for code, want in RULE_ROWS.items():
        expect("rows with rule %d" % code, rules.get(code, 0), want)
    expect("rules outside -1..-35", [c for c in rules if c < -35], [])
    expect("rows with Counts 0", sum(1 for _, r in rows if r["counts"] == 0), 0)
    big = max(rows, key=lambda dr: dr[1]["size"])
    expect("largest size", (big[1]["size"], "%04X" % big[0]), (4976, "A136"))
    expect("first row", rows[0][0], STANDBY_DID)
    expect("rows with an own symbol", n_overrides, 94)
    expect("rows with the KDID_ prefix", n_prefixed, 177)
    expect("rows without the prefix", len(rows) - n_overrides - n_prefixed, 1073)
    expect("enum keys", len(keys), 1368)
    expect("distinct enum values", len({v for _, v in keys}), 1342)
    table_dids = {d for d, _ in rows}
    without_row = [n for n, v in keys if v not in table_dids or v == 0]
    expect("enum keys without a row", len(without_row), 74)
    expect("AFV symbols ending in a blank",
           sorted(r["symbol"] for _, r in rows if r["symbol"].endswith(" ")),
           ["AFVMaxTime ", "AFVOnLevel ", "AFVPortNum "])


# ---------------------------------------------------------------- DID tables

def read_tables():
    tables = []
    for line in data_lines("did-tables.txt"):
        m = re.fullmatch(r"(\w+) (\d+): (.*)", line)
        if not m:
            raise DataError("unreadable table line %r" % line)
        entries = []
        for token in m.group(3).split():
            entries.extend([0] if token == "0" else did_range(token))
        expect("entries of %s" % m.group(1), len(entries), int(m.group(2)))
        tables.append((m.group(1), entries))
    expect("tables", len(tables), 40)
    return tables


# ---------------------------------------------------------------- output

def csv_text(rows):
    out = [CSV_HEADER]
    for i, (did, r) in enumerate(rows, start=1):
        cell = r.get("cell", "%04x0000" % did)
        size = "" if (did == 0 and r["size"] == 0) else str(r["size"])
        if r["min"] is None:
            lo = hi = ""
        else:
            lo, hi = str(r["min"]), str(r["max"])
        signed = ("1" if r["size"] == 1 else "s") if r["signed"] else ""
        kind = "I" if r["size"] in (1, 2, 4) else "o"
        out.append(",".join([str(i), cell, str(r["counts"]), r["symbol"], size, lo, hi, signed, kind, ""]))
    return "\r\n".join(out) + "\r\n"


GEN_NOTE = "// Generated by tools/did/gen_did.py from tools/did/*.txt; edit those and run it again.\n"


def enum_text(keys):
    lines = [GEN_NOTE]
    for name, value in keys:
        lines.append("%s = 0x%04X,\n" % (name, value))
    return "".join(lines)


def tables_text(tables):
    lines = [GEN_NOTE]
    for name, entries in tables:
        lines.append("const QList<int> WvDid::%s = {\n" % name)
        for i in range(0, len(entries), 8):
            chunk = entries[i:i + 8]
            lines.append("    " + ", ".join("0x%04X" % e if e else "0" for e in chunk) + ",\n")
        lines.append("};\n")
    return "".join(lines)


def main(argv):
    check_only = "--check" in argv
    try:
        keys = read_keys()
        groups = read_values()
        overrides = read_symbol_overrides()
        prefixed = read_prefixed()
        for did in overrides:
            if did not in groups:
                raise DataError("symbol for DID %04X which has no row" % did)
        n_overrides, n_prefixed = assign_symbols(groups, keys, overrides, prefixed)
        rows = [(STANDBY_DID, r) for r in groups[STANDBY_DID]]
        for did, rs in groups.items():
            if did != STANDBY_DID:
                rows.extend((did, r) for r in rs)
        check(rows, keys, groups, n_overrides, n_prefixed)
        tables = read_tables()
    except DataError as e:
        sys.stderr.write("gen_did: %s\n" % e)
        return 1

    outputs = {
        os.path.join(TOP, "resources", "DID.csv"): csv_text(rows),
        os.path.join(TOP, "src", "did", "wvdidenum_gen.inc"): enum_text(keys),
        os.path.join(TOP, "src", "did", "wvdidtables_gen.inc"): tables_text(tables),
    }
    stale = []
    for path, text in outputs.items():
        data = text.encode("utf-8")
        try:
            with open(path, "rb") as f:
                current = f.read()
        except OSError:
            current = None
        if current == data:
            continue
        if check_only:
            stale.append(os.path.relpath(path, TOP))
        else:
            with open(path, "wb") as f:
                f.write(data)
            print("wrote %s" % os.path.relpath(path, TOP))
    if stale:
        sys.stderr.write("gen_did: out of date: %s\n" % ", ".join(stale))
        return 1
    print("%d rows, %d enum keys, %d tables" % (len(rows), len(keys), len(tables)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
