#!/usr/bin/env python3
"""Writes the four built-in RIFF templates from the console parameter table.

    python3 tools/make-templates.py           # write the templates
    python3 tools/make-templates.py --check   # only verify that the written files are current

The all-system-data templates (remoteresources/asdbin/XA16|XA24/all_sys_data.bin) hold one chunk
per row of the firmware parameter table (tools/bank/gen_firmware.py) whose flags keep it in a
snapshot or in all system data, in table order; the snapshot templates
(presets/library/snapshot/preset/XA16|XA24/P001_00_Initial Data.snp7, which are also the built-in
library's initial snapshots) hold the rows kept in snapshots. Each chunk is count x width long and
holds the row's default. Left out: the network password row F217 from both kinds, and the legacy
router rows E2D0 and E2D1 from snapshots. The two models differ in the model code (MDLN) and the
default machine name (F218); the snapshot's comment (F230) is its library name.
"""

import os
import struct
import sys

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(TOP, "tools", "bank"))
import gen_firmware  # noqa: E402

MODELS = [("XA16", 0, "Aurivox 16"), ("XA24", 1, "Aurivox 24")]
SNAPSHOT_PATH = "presets/library/snapshot/preset/%s/P001_00_Initial Data.snp7"
ASD_PATH = "remoteresources/asdbin/%s/all_sys_data.bin"
NEVER = {"F217"}
NOT_IN_SNAPSHOT = {"E2D0", "E2D1"}
# The selected-layer block as the simulator writes it.
SELECTED_LAYER_BLOCK = bytes([0, 1, 2, 0, 0, 0, 0, 1, 2])
# Layer-key rows as the console registers them: fixed layers 0-5, and where the
# 24-fader model has no fixed layer 2 and 4, custom layers 1-3 instead.
LAYER_KEY_ASSIGN = {0: bytes([0, 1, 2, 3, 4, 5, 6]), 1: bytes([0, 1, 6, 3, 7, 5, 8])}
SNAPSHOT_NAME = "Initial Data"

# What the images must come out as (tag: offset, length in the 16-fader all-system-data image).
EXPECT = {"snp ": (399, 32132), "ALL ": (602, 36954)}
EXPECT_OFFSETS = {
    "MDLN": (10, 4), "F23B": (20, 4), "E100": (30, 24), "E101": (60, 3), "E103": (70, 10),
    "E104": (86, 50), "E112": (452, 96), "E2F0": (18426, 837), "E05E": (35348, 8),
    "V009": (35362, 1), "V00E": (35370, 192), "V015": (36756, 192),
}
WIDTH = {"Byte": 1, "Disc": 1, "Int16": 2, "Uint16": 2, "Long": 4, "String": 1}
PACK = {"Byte": "B", "Disc": "B", "Int16": "<H", "Uint16": "<H", "Long": "<I"}


def fail(text):
    sys.stderr.write("make-templates: %s\n" % text)
    sys.exit(1)


def rows():
    params, _, _ = gen_firmware.build()
    return [(tag, fields) for _, tag, fields in params]


def payload(tag, fields, model, machine_name, form):
    typ, _, _, hi, default, count, _ = fields
    if tag == "MDLN":
        return struct.pack("<i", model)
    if tag == "F104":
        return SELECTED_LAYER_BLOCK
    if tag == "F101":
        layout = LAYER_KEY_ASSIGN[model]
        return layout + bytes(max(0, count * (hi + 1) - len(layout)))
    if typ == "Bool":
        data = bytearray((count + 7) // 8)
        if default:
            for i in range(count):
                data[i // 8] |= 1 << (i % 8)
        return bytes(data)
    if typ == "StrN":
        return bytes(count * (hi + 1))
    if typ == "String":
        text = b""
        if tag == "F218":
            text = machine_name.encode("ascii")
        elif tag == "F230" and form == "snp ":
            text = SNAPSHOT_NAME.encode("ascii")
        return text[:count] + bytes(count - len(text[:count]))
    if typ not in PACK:
        fail("row %s has type %s, which no image holds" % (tag, typ))
    mask = (1 << (8 * WIDTH[typ])) - 1
    return struct.pack(PACK[typ], default & mask) * count


def image(form, model, machine_name):
    body = bytearray()
    chunks = []
    for tag, fields in rows():
        flags = fields[6]
        wanted = flags & 1 if form == "snp " else flags & 5
        if not wanted or tag in NEVER or (form == "snp " and tag in NOT_IN_SNAPSHOT):
            continue
        data = payload(tag, fields, model, machine_name, form)
        if len(data) > 0xFFFF:
            fail("chunk %s is %d bytes long" % (tag, len(data)))
        chunks.append((tag, 10 + len(body), len(data)))
        body += tag.encode("ascii") + struct.pack("<H", len(data)) + data
        if len(data) & 1:
            body += b"\0"
    total = 10 + len(body)
    if total - 10 > 0xFFFF:
        fail("%r image is %d bytes long" % (form, total))
    return b"RIFF" + struct.pack("<H", total - 10) + form.encode("ascii") + bytes(body), chunks


def verify(form, data, chunks):
    want_chunks, want_length = EXPECT[form]
    if (len(chunks), len(data)) != (want_chunks, want_length):
        fail("%r: %d chunks, %d bytes; expected %d chunks, %d bytes"
             % (form, len(chunks), len(data), want_chunks, want_length))
    if form == "ALL ":
        at = {tag: (offset, length) for tag, offset, length in chunks}
        for tag, want in EXPECT_OFFSETS.items():
            if at.get(tag) != want:
                fail("%r: chunk %s at %s, expected %s" % (form, tag, at.get(tag), want))


def outputs():
    out = {}
    snapshots = {}
    for folder, model, name in MODELS:
        snp, snp_chunks = image("snp ", model, name)
        asd, asd_chunks = image("ALL ", model, name)
        verify("snp ", snp, snp_chunks)
        verify("ALL ", asd, asd_chunks)
        tags = [c[0] for c in asd_chunks]
        positions = [tags.index(c[0]) for c in snp_chunks]
        if positions != sorted(positions):
            fail("the snapshot chunks are not an ordered subset of the all-system-data chunks")
        snapshots[folder] = [c[0] for c in snp_chunks]
        out[SNAPSHOT_PATH % folder] = snp
        out[ASD_PATH % folder] = asd
    if snapshots["XA16"] != snapshots["XA24"]:
        fail("the models' tag sequences differ")
    return out


def main():
    check = "--check" in sys.argv
    stale = []
    for rel, data in outputs().items():
        path = os.path.join(TOP, rel)
        if check:
            try:
                with open(path, "rb") as f:
                    if f.read() != data:
                        stale.append(rel)
            except OSError:
                stale.append(rel)
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
        print(rel)
    if stale:
        fail("not current (run tools/make-templates.py): %s" % ", ".join(stale))


if __name__ == "__main__":
    main()
