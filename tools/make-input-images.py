#!/usr/bin/env python3
"""Writes the pictures of the home strips' input sections and dynamics/EQ
thumbnails: knobs, gain digits, input icons (images/input/) and the labels and
frames of the mini-graphs (images/GateEQ/).

Our own simple drawings, made with the shapes of make-placeholder-images.py.
Run again after changing a picture here:

    python3 tools/make-input-images.py
"""
import importlib.util
import math
import os
import sys

_HERE = os.path.dirname(os.path.abspath(__file__))


def _load(name, file):
    spec = importlib.util.spec_from_file_location(name, os.path.join(_HERE, file))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


P = _load("placeholders", "make-placeholder-images.py")
K = _load("keyboard", "make-keyboard-images.py")
Canvas, rgba, save_at, SEGMENTS = P.Canvas, P.rgba, P.save_at, P.SEGMENTS

# 3 x 5 letters: the keyboard tags' font with the few more these labels need.
FONT = dict(K.FONT)
FONT.update({
    "V": ["101", "101", "101", "101", "010"], "Q": ["010", "101", "101", "110", "011"],
    "-": ["000", "000", "111", "000", "000"], "0": ["111", "101", "101", "101", "111"],
    "4": ["101", "101", "111", "001", "001"], "8": ["111", "101", "111", "101", "111"],
    " ": ["000", "000", "000", "000", "000"],
})


def label(c, x, y, text, colour, sy=2):
    """Letters 3 wide and 5 x sy high, one pixel apart."""
    for ch in text:
        for row, bits in enumerate(FONT[ch]):
            for col, b in enumerate(bits):
                if b == "1":
                    c.rect(x + col, y + row * sy, 1, sy, colour)
        x += 4


def text_width(text):
    return len(text) * 4 - 1


def frame(c, x, y, w, h, colour):
    c.rect(x, y, w, 1, colour)
    c.rect(x, y + h - 1, w, 1, colour)
    c.rect(x, y, 1, h, colour)
    c.rect(x + w - 1, y, 1, h, colour)


def half(colour):
    return tuple(v // 2 for v in colour[:3]) + (255,)


# ---- images/input

def knob(size, body, ring):
    c = Canvas(size, size)
    mid = size // 2
    c.disc(mid, mid, mid - 1, ring)
    c.disc(mid, mid, mid - 3, body)
    return c


def knobs():
    save_at(knob(32, rgba("#3a3a3a"), rgba("#6a4a30")), "images/input/GAIN_knob.png")
    save_at(knob(22, rgba("#3a3a3a"), rgba("#6a4a30")), "images/input/GAIN_knob_st.png")
    no_ctrl = knob(32, rgba("#2a2a2a"), rgba("#555555"))
    for i in range(8, 24):
        no_ctrl.rect(i, i, 2, 2, rgba("#888888"))
    save_at(no_ctrl, "images/input/GAIN_knob_noCtrl.png")
    save_at(knob(32, rgba("#3a3a3a"), rgba("#6a3030")), "images/input/D-TRIM_knob.png")
    bg = Canvas(49, 24)
    bg.rect(0, 10, 49, 4, rgba("#3c3c3c"))
    save_at(bg, "images/input/BG_GAIN_st.png")
    # Knob pointers, upright; knobs turn them about a point near the bottom.
    for name, w, h in (("Gain_Line.png", 5, 17), ("Gain_Line_st.png", 4, 11)):
        line = Canvas(w, h)
        line.rect(1, 0, w - 2, h - 3, rgba("#ff9e6a"))
        save_at(line, "images/input/" + name)
    tri = Canvas(11, 10)
    for y in range(10):
        half_w = (y * 11) // 20
        tri.rect(5 - half_w, y, 2 * half_w + 1, 1, rgba("#d82828"))
    save_at(tri, "images/input/triangle.png")


def icon(w, h, text, on):
    c = Canvas(w, h, rgba("#1e1e1e"))
    frame(c, 0, 0, w, h, rgba("#ffb400") if on else rgba("#555555"))
    label(c, (w - text_width(text)) // 2, (h - 5) // 2, text, rgba("#ffb400") if on else rgba("#777777"), 1)
    return c


def icons():
    for state, on in (("ON", True), ("OFF", False)):
        phi = Canvas(18, 13, rgba("#1e1e1e"))
        frame(phi, 0, 0, 18, 13, rgba("#ffb400") if on else rgba("#555555"))
        colour = rgba("#ffb400") if on else rgba("#777777")
        for a in range(0, 360, 10):
            phi.rect(9 + round(3 * math.cos(math.radians(a))), 6 + round(3 * math.sin(math.radians(a))), 1, 1,
                     colour)
        phi.rect(9, 2, 1, 9, colour)
        save_at(phi, "images/input/phi-%s.png" % state)
        save_at(icon(18, 12, "HPF", on), "images/input/HPF-%s.png" % state)
    for left in ("on", "off"):
        for right in ("on", "off"):
            for prefix, w, text in (("PAD_", 24, "PAD"), ("48V_", 22, "48V")):
                c = Canvas(w, 13, rgba("#1e1e1e"))
                frame(c, 0, 0, w, 13, rgba("#555555"))
                label(c, (w - text_width(text)) // 2, 4, text, rgba("#777777"), 1)
                # The state of each side as a lamp along the bottom edge.
                c.rect(2, 10, w // 2 - 3, 2, rgba("#ffb400") if left == "on" else rgba("#333333"))
                c.rect(w // 2 + 1, 10, w // 2 - 3, 2, rgba("#ffb400") if right == "on" else rgba("#333333"))
                save_at(c, "images/input/%s%s%s.png" % (prefix, left, right))


def seven_segment(w, h, d, colour, t):
    c = Canvas(w, h)
    top, bottom = 1, h - 2
    mid = (top + bottom) // 2
    x0, x1 = 1, w - 1 - t
    parts = {"a": (x0, top, x1 - x0 + t, t), "g": (x0, mid - t // 2, x1 - x0 + t, t),
             "d": (x0, bottom - t + 1, x1 - x0 + t, t), "f": (x0, top, t, mid - top + 1),
             "b": (x1, top, t, mid - top + 1), "e": (x0, mid, t, bottom - mid + 1),
             "c": (x1, mid, t, bottom - mid + 1)}
    for s in SEGMENTS[d]:
        c.rect(*parts[s], colour)
    return c


def digits():
    white = rgba("#ffffff")
    base = "images/input/fromText/"
    for d in SEGMENTS:
        save_at(seven_segment(11, 23, d, white, 2), base + "number/a%s.png" % d)
        save_at(seven_segment(8, 20, d, white, 1), base + "number/d%s.png" % d)
    plus = Canvas(8, 20)
    plus.rect(1, 9, 6, 2, white)
    plus.rect(3, 7, 2, 6, white)
    save_at(plus, base + "number/dplus.png")
    minus = Canvas(8, 20)
    minus.rect(1, 9, 6, 2, white)
    save_at(minus, base + "number/dminus.png")
    dot = Canvas(4, 20)
    dot.rect(1, 16, 2, 2, white)
    save_at(dot, base + "number/ddot.png")
    save_at(Canvas(1, 18), base + "dummy.png")


# ---- images/GateEQ

def labels():
    green = rgba("#a1e224")
    for prefix, w, text, colour in (("Gate_", 22, "GATE", green), ("EXP_", 16, "EXP", green),
                                    ("DeEss_", 29, "DE-ESS", green), ("Comp_", 26, "COMP", rgba("#00cc79")),
                                    ("DUCK_", 25, "DUCK", rgba("#00cc79"))):
        on = Canvas(w, 15)
        label(on, w - text_width(text), 2, text, colour)
        save_at(on, "images/GateEQ/%sOn_Text.png" % prefix)
        off = Canvas(w, 25)
        label(off, w - text_width(text), 2, text, half(colour))
        label(off, w - text_width("OFF"), 13, "OFF", half(colour))
        save_at(off, "images/GateEQ/%sOff_Text.png" % prefix)
    blue = rgba("#22a1ff")
    for name, h, lines, colour in (("EQ_On_Text", 15, ["EQ"], blue), ("EQ_Off_Text", 25, ["EQ", "OFF"], half(blue)),
                                   ("EQ_Off_Top_Text", 13, ["EQ OFF"], half(blue)),
                                   ("GEQ_On_Text", 12, ["GEQ"], rgba("#ffff00")),
                                   ("GEQ_Off_Text", 12, ["GEQ OFF"], half(rgba("#ffff00")))):
        c = Canvas(30, h)
        for i, line in enumerate(lines):
            label(c, 1, 1 + 11 * i, line, colour, 2 if h > 12 else 2)
        save_at(c, "images/GateEQ/%s.png" % name)
    for name, border in (("GEQ_frame", rgba("#72723b")), ("GEQ_frameOff", rgba("#3a3a24"))):
        c = Canvas(76, 33, rgba("#141414"))
        frame(c, 0, 0, 76, 33, border)
        c.rect(1, 16, 74, 1, rgba("#3c3c3c"))
        save_at(c, "images/GateEQ/%s.png" % name)


def main():
    knobs()
    icons()
    digits()
    labels()
    return 0


if __name__ == "__main__":
    sys.exit(main())
