#!/usr/bin/env python3
"""Writes the built-in all-system-data images of both console models.

Until the project's own all-system-data writer can produce a whole image,
each is the least valid one: "RIFF", the 16-bit little-endian size of what
follows it, the form "ALL ", and an "MDLN" chunk (16-bit size 4) holding the
model number as a 32-bit little-endian integer (0 = 16-fader, 1 = 24-fader).
"""
import pathlib
import struct

TOP = pathlib.Path(__file__).resolve().parent.parent


def image(model: int) -> bytes:
    body = b"ALL " + b"MDLN" + struct.pack("<H", 4) + struct.pack("<i", model)
    return b"RIFF" + struct.pack("<H", len(body)) + body


def main() -> None:
    for folder, model in (("XA16", 0), ("XA24", 1)):
        out = TOP / "remoteresources" / "asdbin" / folder / "all_sys_data.bin"
        out.parent.mkdir(parents=True, exist_ok=True)
        out.write_bytes(image(model))
        print(out.relative_to(TOP))


if __name__ == "__main__":
    main()
