#!/usr/bin/env python3
"""Writes the home screen's pictures into images/ and kvImages/: the strip
background, the meter scales, the port marks and the bus select buttons.

Our own simple drawings, made with the shapes of make-placeholder-images.py.
Run again after changing a picture here:

    python3 tools/make-home-images.py
"""
import sys

from picturekit import frame, load

P = load("placeholders", "make-placeholder-images.py")
Canvas, rgba, at, triangle = P.Canvas, P.rgba, P.at, P.triangle
# The mark digits 1-8, with 0 and 9 for the scale numbers.
DIGITS = dict(P.MARK_DIGITS)
DIGITS[0] = ["###", "#.#", "#.#", "#.#", "#.#", "###"]
DIGITS[9] = ["###", "#.#", "###", "..#", "..#", "###"]

WHITE = rgba("#ffffff")
BLACK = rgba("#000000")


def number(c, x, y, text, colour):
    """3 x 6 digits, one pixel apart."""
    for ch in text:
        rows = DIGITS[int(ch)]
        for yy, row in enumerate(rows):
            for xx, mark in enumerate(row):
                if mark == "#":
                    c.rect(x + xx, y + yy, 1, 1, colour)
        x += 4


def empty_back():
    c = Canvas(100, 480, rgba("#101010"))
    c.rect(0, 0, 1, 480, rgba("#262626"))
    c.rect(95, 0, 1, 480, rgba("#262626"))
    for y in (73, 208, 403):
        c.rect(1, y, 94, 1, rgba("#1c1c1c"))
    c.save(at("images/EmptyBack.png"))


# Home scale: bar height of a level on the 126-pixel gauge (the strip's meter).
def home_scale(level):
    table = [(-60, 5, 0, 0), (-40, 5, 1.1, -60), (-24, 27, 1.38, -40), (-20, 49, 2.75, -24),
             (-18, 60, 2.5, -20), (-16, 65, 2.5, -18), (-14, 70, 3, -16), (-12, 76, 3, -14),
             (-9, 82, 3.33, -12), (-3, 92, 3.67, -9), (0, 114, 4, -3)]
    if level < -70:
        return 0
    for upper, base, slope, origin in table:
        if level < upper:
            return base + int(slope * (level - origin)) if slope else base
    return 126


def meter_gauge(name, reference):
    """10 x 119, placed 14 above the gauge's bottom line: labels at -3, -9,
    the reference level, -40 and -60, without their minus signs."""
    c = Canvas(10, 119)
    for level in (3, 9, reference, 40, 60):
        y = 117 - home_scale(-level) - 3
        text = str(level)
        number(c, 10 - 4 * len(text), max(0, min(113, y)), text, WHITE)
    c.save(at("images/MeterGauge_%s.png" % name))


def meter_gauges():
    for name, reference in (("20dB", 20), ("18dB", 18), ("16dB", 16), ("14dB", 14)):
        meter_gauge(name, reference)
    # The -9 dB reference shows the -20 dB scale.
    meter_gauge("9dB", 20)


def port_marks():
    c = Canvas(12, 12)
    for i in range(5):
        c.rect(2 + i, 2 + 2 * i, 2, 2, rgba("#ffff01"))
        c.rect(9 - i, 2 + 2 * i, 2, 2, rgba("#ffff01"))
    c.save(at("images/Edit/Input/Vmark.png"))
    c = Canvas(22, 4)
    for x in (3, 10, 17):
        c.rect(x, 0, 3, 3, BLACK)
    c.save(at("images/input/another.png"))


def button(w, h, face, border):
    c = Canvas(w, h, face)
    frame(c, 0, 0, w, h, border)
    return c


def sends_buttons():
    # Open: an upward triangle over a bar.
    c = button(30, 26, rgba("#3a3a3a"), rgba("#8a8a8a"))
    triangle(c, [(15, 5), (23, 15), (7, 15)], WHITE)
    c.rect(7, 18, 17, 2, WHITE)
    c.save(at("images/Sends/OpenSelect.png"))
    # All sends: a grid of small cells, lit when on.
    for name, face, cell in (("AllSendSwitch.png", "#3a3a3a", "#9a9a9a"), ("AllSendOn.png", "#fb8245", "#202020")):
        c = button(30, 26, rgba(face), rgba("#8a8a8a"))
        for row in range(4):
            for col in range(3):
                c.rect(5 + 7 * col, 4 + 5 * row, 5, 3, rgba(cell))
        c.save(at("images/Sends/" + name))
    # Close: a cross.
    c = button(36, 36, rgba("#505050"), rgba("#202020"))
    for i in range(18):
        c.rect(9 + i, 9 + i, 2, 2, WHITE)
        c.rect(25 - i, 9 + i, 2, 2, WHITE)
    c.save(at("images/Sends/CloseSelect.png"))
    # Pin: a round head and a needle, yellow when set.
    for name, colour in (("PinOn.png", "#ffd800"), ("PinOff.png", "#9a9a9a")):
        c = button(36, 36, rgba("#505050"), rgba("#202020"))
        c.disc(18, 12, 6, rgba(colour))
        c.rect(17, 18, 2, 12, rgba(colour))
        c.save(at("images/Sends/" + name))


def mode_buttons():
    for name, lit in (("AUTOMIXER_on.png", True), ("AUTOMIXER_off.png", False)):
        c = button(44, 60, rgba("#1f7a9a" if lit else "#3a3a3a"), rgba("#111111"))
        for i, h in enumerate((14, 24, 34, 20, 10)):
            c.rect(7 + 6 * i, 48 - h, 4, h, rgba("#ffffff" if lit else "#8a8a8a"))
        c.rect(5, 52, 34, 2, rgba("#ffffff" if lit else "#8a8a8a"))
        c.save(at("kvImages/Home/AutoMixer/" + name))
    for name, lit in (("AFV_on.png", True), ("AFV_off.png", False)):
        c = button(44, 60, rgba("#6b1dc4" if lit else "#3a3a3a"), rgba("#111111"))
        ink = rgba("#ffffff" if lit else "#8a8a8a")
        frame(c, 8, 14, 28, 20, ink)   # a screen
        triangle(c, [(18, 19), (27, 24), (18, 29)], ink)
        c.rect(10, 42, 24, 2, ink)     # a fader slot
        c.rect(18, 38, 8, 10, ink)
        c.save(at("kvImages/Home/" + name))


def main():
    empty_back()
    meter_gauges()
    port_marks()
    sends_buttons()
    mode_buttons()
    return 0


if __name__ == "__main__":
    sys.exit(main())
