#!/usr/bin/env python3
"""Writes qml/wvutils.js: the fader-level tables and the level helpers.

The dB value of a fader-level index is linear between the breakpoints below,
then rounded for display (0, 1 or 2 decimals by size, halves away from zero).
Run again after changing a breakpoint:

    python3 tools/make-level-table.py          # writes the file
    python3 tools/make-level-table.py --check  # fails when the file is stale
"""
import os
import sys
from decimal import Decimal, ROUND_HALF_UP
from fractions import Fraction

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(TOP, "qml", "wvutils.js")
TEMPLATE = os.path.join(TOP, "tools", "wvutils.js.in")

# (index, dB): linear between neighbours; 0-10 is off.
BREAKPOINTS = [(11, -120), (51, -70), (107, -50), (219, -40), (339, -30),
               (467, -20), (615, -10), (815, 0), (817, 0), (1017, 10), (1023, 10)]
OFF = "-\u221e"


def exact_db(index):
    for (i0, v0), (i1, v1) in zip(BREAKPOINTS, BREAKPOINTS[1:]):
        if i0 <= index <= i1:
            return Fraction(v0) + Fraction(v1 - v0, i1 - i0) * (index - i0)
    raise ValueError(index)


def shown(value):
    """The displayed text and the number it stands for."""
    a = abs(value)
    places = 0 if a >= 100 else 1 if a >= 10 else 2
    q = Decimal(1).scaleb(-places)
    exact = Decimal(value.numerator) / Decimal(value.denominator)
    # ROUND_HALF_UP on Decimal rounds halves away from zero.
    d = exact.quantize(q, rounding=ROUND_HALF_UP)
    if d == 0:
        return "0.00", "0"
    text = ("+" if d > 0 else "") + str(d)
    return text, str(d)


def tables():
    numbers, texts = [], [OFF] * 11
    for index in range(11, 1024):
        text, number = shown(exact_db(index))
        texts.append(text)
        numbers.append(number.replace("+", ""))
    return numbers, texts


def rows(items, per_row):
    out = []
    for k in range(0, len(items), per_row):
        out.append("    " + ", ".join(items[k:k + per_row]) + ",")
    out[-1] = out[-1][:-1]
    return "\n".join(out)


def render():
    numbers, texts = tables()
    with open(TEMPLATE, encoding="utf-8") as f:
        template = f.read()
    return (template
            .replace("@C_LEVEL@", rows(numbers, 12))
            .replace("@LEVEL_STR@", rows(['"%s"' % t for t in texts], 10)))


def main():
    text = render()
    if "--check" in sys.argv[1:]:
        try:
            with open(OUT, encoding="utf-8") as f:
                current = f.read()
        except OSError:
            current = None
        if current != text:
            print("qml/wvutils.js is stale: run tools/make-level-table.py", file=sys.stderr)
            return 1
        return 0
    with open(OUT, "w", encoding="utf-8") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
