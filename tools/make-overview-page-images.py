#!/usr/bin/env python3
"""Writes the pictures of the overview tab's own items: the top-band buttons,
the FX RTN background, the metering point popup and its point buttons
(images/Edit/Overview/), the insert-return gain button and popups
(kvImages/ChEdit/Overview/).

Our own simple drawings, made with the shapes of make-placeholder-images.py
and the letters of make-input-images.py. Run again after changing a picture:

    python3 tools/make-overview-page-images.py
"""
import sys

from picturekit import load as _load

P = _load("placeholders", "make-placeholder-images.py")
I = _load("inputimages", "make-input-images.py")
Canvas, rgba, save_at, rounded, triangle = P.Canvas, P.rgba, P.save_at, P.rounded, P.triangle
label, text_width, frame = I.label, I.text_width, I.frame

OVERVIEW = "images/Edit/Overview/"
KV = "kvImages/ChEdit/Overview/"


def centred(c, text, y, colour, sy=2):
    label(c, (c.w - text_width(text)) // 2, y, text, colour, sy)


def plate(w, h, fill, edge, lines, ink, r=3):
    c = Canvas(w, h)
    rounded(c, 0, 0, w, h, r, rgba(edge))
    rounded(c, 1, 1, w - 2, h - 2, max(0, r - 1), rgba(fill))
    block = len(lines) * 12 - 2
    for i, line in enumerate(lines):
        centred(c, line, (h - block) // 2 + 12 * i, rgba(ink))
    return c


def top_band():
    save_at(plate(82, 40, "#4d4d4d", "#8a8a8a", ["MUTE", "GROUP"], "#ffffff"), OVERVIEW + "muteGroup.png")
    save_at(plate(82, 40, "#4d4d4d", "#8a8a8a", ["DCA"], "#ffffff"), OVERVIEW + "dca.png")
    save_at(plate(90, 40, "#22a1ff", "#7fcaff", ["RECALL", "SAFE ON"], "#000000"), OVERVIEW + "Snapshot_ON.png")
    save_at(plate(90, 40, "#4d4d4d", "#8a8a8a", ["RECALL", "SAFE OFF"], "#ffffff"), OVERVIEW + "Snapshot_OFF.png")
    save_at(plate(90, 36, "#4d4d4d", "#8a8a8a", ["SENDS"], "#ffffff"), OVERVIEW + "sends.png")


def fx_background():
    # Behind the FX RTN columns: the send to the effect and its mute switch.
    for name, fill, ink in (("ON", "#be0000", "#ffffff"), ("OFF", "#3a3a3a", "#9a9a9a")):
        c = Canvas(698, 197)
        rounded(c, 0, 0, 698, 197, 4, rgba("#5a5a5a"))
        rounded(c, 1, 1, 696, 195, 3, rgba("#262626"))
        rounded(c, 110, 150, 120, 36, 3, rgba(fill))
        centred_in = (110 + (120 - text_width("FX SEND MUTE")) // 2)
        label(c, centred_in, 163, "FX SEND MUTE", rgba(ink))
        save_at(c, OVERVIEW + "FX-SEND-MUTE_%s.png" % name)


def metering_popup():
    for count, width in ((6, 689), (4, 465)):
        c = Canvas(width, 88)
        rounded(c, 0, 0, width, 88, 5, rgba("#bababa"))
        rounded(c, 2, 2, width - 4, 84, 4, rgba("#363636"))
        # The strip that closes the popup.
        c.rect(2, 67, width - 4, 1, rgba("#707070"))
        triangle(c, [(width // 2 - 6, 72), (width // 2 + 6, 72), (width // 2, 80)], rgba("#bababa"))
        save_at(c, OVERVIEW + "meteringPointPopup_%d.png" % count)
    # PRE EQ and PRE FADER are drawn with the insert point popup's pictures.
    for point in ("INPUT", "PRE HPF", "POST EQ", "POST FADER", "FX INPUT", "FX OUTPUT", "POST GEQ", "OUTPUT"):
        for suffix, fill, ink in (("", "#4d4d4d", "#ffffff"), ("_select", "#8a8a8a", "#ffffff"),
                                  ("_ON", "#22a1ff", "#000000"), ("_ON_select", "#7fcaff", "#000000")):
            save_at(plate(100, 36, fill, "#bababa", [point], ink), OVERVIEW + point + suffix + ".png")


def return_gain():
    for name, w in (("insertReturnGainIcon.png", 60), ("insertReturnGainIconMix.png", 68)):
        c = Canvas(w, 52)
        rounded(c, 0, 0, w, 52, 4, rgba("#8a8a8a"))
        rounded(c, 1, 1, w - 2, 50, 3, rgba("#343434"))
        label(c, 5, 5, "GAIN", rgba("#bababa"))
        save_at(c, KV + name)
    for side in ("L", "R"):
        for kind, w in (("stereo", 195), ("mono", 96)):
            c = Canvas(w, 90)
            rounded(c, 0, 0, w, 90, 5, rgba("#505050"))
            rounded(c, 1, 1, w - 2, 88, 4, rgba("#d8d8d8"))
            if kind == "stereo":
                c.rect(w // 2, 46, 1, 40, rgba("#9a9a9a"))
            # The side the popup opens from, towards the insert column.
            edge = 0 if side == "L" else w - 3
            c.rect(edge, 10, 3, 70, rgba("#22a1ff"))
            save_at(c, KV + "insertReturnGainPopup_%s_%s.png" % (side, kind))


def main():
    top_band()
    fx_background()
    metering_popup()
    return_gain()
    return 0


if __name__ == "__main__":
    sys.exit(main())
