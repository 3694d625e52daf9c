#!/usr/bin/env python3
"""Writes the built-in preset tree presets/library/ (packed into library.zip at build time).

Every library preset is a minimal chunk image: "RIFF", a 16-bit little-endian
size, the library's form tag and one "F230" item holding the preset name (up to
32 bytes, zero-padded to 33). The initial snapshots are the simulator's snapshot
templates, written by tools/make-templates.py (called from here). Run it again
after changing the tables below; it replaces the whole tree.
"""
import importlib.util
import os
import shutil
import struct
import sys

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(TOP, "presets", "library")

# (folder, form tag, extension, [(tag, name), ...]) numbered P001... in this order.
EFFECTS = [
    ("REVERB", "Dr Rev"),
    ("GT-REV", "Gate Rev"),
    ("ST-REV", "Inst Rev"),
    ("PL-REV", "SN Rev"),
    ("PL-REV", "Vo Rev 1"),
    ("PL-REV", "Vo Rev 2"),
    ("LCR-DLY", "Delay LCR"),
    ("MN-DLY", "Mono Delay"),
    ("PP-DLY", "Ping-Pong Delay"),
    ("ST-DLY", "Stereo Deley"),
    ("CHORUS", "Chorus"),
    ("FLANGER", "Flanger"),
    ("PHASER", "Phaser"),
    ("PITCH", "Pitch"),
]

LIBRARIES = [
    ("comp/preset", "cml ", ".cml", [("CMP", n) for n in [
        "A.Gtr", "Bass Line", "Bass mic", "Keyboard", "Kick in", "Kick out", "Snare bottom",
        "Snare top", "Synth Bass", "Vocal Cho", "Vocal Female", "Vocal Male"]]),
    ("effect/preset", "fxl ", ".fxl", EFFECTS),
    ("eq/preset", "eql ", ".eql", [("EQ", n) for n in [
        "A.Gtr 1", "A.Gtr 2", "Bass Line", "Bass mic", "E.Gtr", "Floor Tom", "Hi.Hat", "Kick in",
        "Kick out", "Over Head", "Rack Tom 1", "Rack Tom 2", "Ride", "Snare bottom", "Snare top",
        "Syn Bass", "Vocal Female", "Vocal Male"]]),
    ("gate/preset", "gtl ", ".gtl",
     [("GATE", n) for n in ["Floor Tom", "Kick in", "Kick out", "Noise Gate", "Rack Tom 1",
                            "Rack Tom 2", "Snare Bottom"]]
     + [("EXP", "EXP Snare bottom"), ("EXP", "EXP Tom"),
        ("DE-ESS", "DE-ESS Vocal-2k"), ("DE-ESS", "DE-ESS Vocal-4k")]),
    ("module_fxrtn/preset", "mfl ", ".mfl", [("MOD-FXRTN", n) for n in [
        "FX1 Init(PL REV)", "FX2 Init(ST REV)", "FX3 Init(MonoDLY)", "FX4 Init(ST DLY)"]]),
    ("module_input/preset", "mil ", ".mil", [("MOD-IN", n) for n in ["Init Data CH", "Init Data ST IN"]]),
    ("module_output/preset", "mol ", ".mol", [("MOD-OUT", "Initial Data")]),
    ("userdefcon/preset", "udl ", ".udl", [("UDC", "Inital Data")]),
]


VERSION_LIST = """\
# Snapshot and all-system-data file formats
# version  snapshot  all-system-data  console firmware
0          .snp      .asd             V1.0.0-V1.0.3
1          .snp1     .asd1            V1.1.0-V1.1.1
2          .snp2     .asd2            V1.2.0-
3          .snp3     .asd3            V1.4.0-
4          .snp4     .asd4            V1.5.0-
5          .snp5     .asd5            V1.6.0-
6          .snp6     .asd6            V1.7.0-V2.1.0
7          .snp7     .asd7            V2.2.0-
"""


def chunk(form, name, header_extra):
    """One chunk image; header_extra is what the size field leaves out beyond 6 bytes."""
    text = name.encode("utf-8")[:32]
    data = text + b"\0" * (33 - len(text))
    item = b"F230" + struct.pack("<H", len(data)) + data + b"\0"  # odd length: one pad byte
    body = form.encode("ascii") + item
    total = 6 + len(body)
    return b"RIFF" + struct.pack("<H", total - 6 - header_extra) + body


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def main():
    if os.path.isdir(OUT):
        shutil.rmtree(OUT)
    count = 0
    for folder, form, ext, presets in LIBRARIES:
        for number, (tag, name) in enumerate(presets, start=1):
            file_name = "P%03d_%s_%s%s" % (number, tag, name, ext)
            # Library files count everything after the size field.
            write(os.path.join(OUT, folder, file_name), chunk(form, name, 0))
            count += 1
    spec = importlib.util.spec_from_file_location(
        "make_templates", os.path.join(TOP, "tools", "make-templates.py"))
    templates = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(templates)
    for rel, data in templates.outputs().items():
        if rel.startswith("presets/library/"):
            write(os.path.join(TOP, rel), data)
            count += 1
    write(os.path.join(OUT, "snapshot", "SnapshotDataVersionList.txt"), VERSION_LIST.encode("ascii"))
    count += 1
    print("wrote %d files below %s" % (count, OUT))
    return 0


if __name__ == "__main__":
    sys.exit(main())
