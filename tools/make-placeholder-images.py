#!/usr/bin/env python3
"""Writes the remote window's placeholder pictures into remoteimage/.

Simple geometric pictures of this project's own making, at the sizes the
window lays them out with. Run again after changing a picture here:

    python3 tools/make-placeholder-images.py
"""
import os
import struct
import sys
import zlib

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(TOP, "remoteimage")


def rgba(hex_colour, alpha=255):
    h = hex_colour.lstrip("#")
    return (int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16), alpha)


class Canvas:
    def __init__(self, width, height, fill=(0, 0, 0, 0)):
        self.w = width
        self.h = height
        self.px = [list(fill) * width for _ in range(height)]

    def rect(self, x, y, w, h, colour):
        for yy in range(max(0, y), min(self.h, y + h)):
            row = self.px[yy]
            for xx in range(max(0, x), min(self.w, x + w)):
                row[xx * 4:xx * 4 + 4] = colour

    def vgradient(self, top, bottom):
        for yy in range(self.h):
            t = yy / max(1, self.h - 1)
            c = [int(top[i] + (bottom[i] - top[i]) * t) for i in range(4)]
            self.px[yy] = c * self.w

    def disc(self, cx, cy, r, colour):
        for yy in range(max(0, cy - r), min(self.h, cy + r + 1)):
            for xx in range(max(0, cx - r), min(self.w, cx + r + 1)):
                if (xx - cx) ** 2 + (yy - cy) ** 2 <= r * r:
                    self.px[yy][xx * 4:xx * 4 + 4] = colour

    def save(self, name):
        raw = b"".join(b"\x00" + bytes(row) for row in self.px)
        def chunk(tag, data):
            body = tag + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
        png = b"\x89PNG\r\n\x1a\n"
        png += chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(raw, 9))
        png += chunk(b"IEND", b"")
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(png)


def strips(c, x0, y0, count, pitch, width, height, colour):
    """A row of fader-strip shapes: a slot and a knob per strip."""
    for i in range(count):
        x = x0 + i * pitch
        c.rect(x, y0, width, height, colour)
        c.rect(x + width // 2 - 1, y0 + 20, 3, height - 40, rgba("#0a0a0a"))
        c.rect(x + width // 2 - 10, y0 + height // 2, 21, 30, rgba("#5a5a5a"))


def main_bg():
    c = Canvas(1024, 748)
    c.vgradient(rgba("#303030"), rgba("#1c1c1c"))
    c.rect(119, 0, 800, 480, rgba("#000000"))
    c.rect(924, 0, 100, 748, rgba("#262626"))
    strips(c, 124, 492, 8, 100, 92, 250, rgba("#242424"))
    c.save("main_bg.png")


def main_bg_intermediate():
    c = Canvas(1024, 16)
    c.vgradient(rgba("#1c1c1c"), rgba("#1a1a1a"))
    c.rect(924, 0, 100, 16, rgba("#262626"))
    c.save("main_bg_intermediate.png")


def main_bg_bottom():
    c = Canvas(1024, 12)
    c.vgradient(rgba("#1a1a1a"), rgba("#0c0c0c"))
    c.save("main_bg_bottom.png")


def back0_sawedoff():
    # The right column and the strips, dimmed, as seen behind the connection screen.
    c = Canvas(907, 748, rgba("#0d0d0d"))
    c.rect(807, 0, 100, 748, rgba("#151515"))
    for i in range(6):
        c.rect(815, 20 + i * 60, 84, 48, rgba("#1d1d1d"))
    strips(c, 7, 492, 8, 100, 92, 250, rgba("#141414"))
    c.save("back0_sawedoff.png")


def zsselect_text():
    # Title mark: three bars of rising height beside a ring.
    c = Canvas(226, 120)
    for i, h in enumerate((30, 54, 78)):
        c.rect(20 + i * 22, 100 - h, 14, h, rgba("#adbdff"))
    c.disc(150, 60, 40, rgba("#adbdff"))
    c.disc(150, 60, 30, (0, 0, 0, 0))
    c.rect(110, 104, 96, 4, rgba("#7e7e7e"))
    c.save("zsselect_text.png")


def splash():
    c = Canvas(480, 300)
    c.vgradient(rgba("#2c2c2c"), rgba("#0d0d0d"))
    for i, h in enumerate((60, 100, 140)):
        c.rect(150 + i * 40, 220 - h, 26, h, rgba("#41ccff"))
    c.save("splash.png")


def zmenu_batten():
    # A close cross on a grey disc.
    c = Canvas(44, 44)
    c.disc(22, 22, 20, rgba("#707070"))
    for d in range(-12, 13):
        c.rect(22 + d - 2, 22 + d - 2, 4, 4, rgba("#ffffff"))
        c.rect(22 + d - 2, 22 - d - 2, 4, 4, rgba("#ffffff"))
    c.save("zmenu_batten.png")


def zmenu_triangle_down():
    c = Canvas(16, 10)
    for row in range(10):
        half = 8 - int(row * 0.8)
        c.rect(8 - half, row, 2 * half, 1, rgba("#404040"))
    c.save("zmenu_triangle_down.png")


def svg(name, width, height, body):
    text = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s</svg>\n'
            % (width, height, width, height, body))
    with open(os.path.join(OUT, name), "w") as f:
        f.write(text)


def model_mark(colour, faders, dp):
    """A small console outline with its fader count, optionally marked "dp"."""
    body = '<rect x="1" y="1" width="58" height="22" rx="3" fill="none" stroke="%s" stroke-width="2"/>\n' % colour
    for i in range(6):
        body += '<rect x="%d" y="6" width="3" height="12" fill="%s"/>\n' % (6 + i * 5, colour)
    body += ('<text x="54" y="17" text-anchor="end" font-family="sans-serif" font-weight="bold" '
             'font-size="12" fill="%s">%d</text>\n' % (colour, faders))
    if dp:
        body += ('<text x="30" y="36" text-anchor="middle" font-family="sans-serif" font-weight="bold" '
                 'font-size="11" fill="%s">dp</text>\n' % colour)
    return body


def svgs():
    black = "#000000"
    svg("zsselect_black16.svg", 60, 24, model_mark(black, 16, False))
    svg("zsselect_black24.svg", 60, 24, model_mark(black, 24, False))
    svg("zsselect_black16dp.svg", 60, 38, model_mark(black, 16, True))
    svg("zsselect_black24dp.svg", 60, 38, model_mark(black, 24, True))
    for shade, colour in (("black", black), ("gray", "#b4b4b4")):
        for faders, name in ((16, "16-16dp"), (24, "24-24dp")):
            body = model_mark(colour, faders, False)
            body += ('<text x="61" y="17" font-family="sans-serif" font-weight="bold" font-size="11" '
                     'fill="%s">/dp</text>\n' % colour)
            svg("zsselect-%s%s.svg" % (shade, name), 82, 24, body)


# ---- right column keys and the snapshot arrow ----------------------------------
def key_svg(name, width, height, label, lit, accent="#41ccff"):
    """A rounded key face with its label; lit keys carry a coloured bar."""
    face = "#4a4a4a" if lit else "#2e2e2e"
    body = ('<rect x="1" y="1" width="%d" height="%d" rx="4" fill="%s" stroke="#111111" stroke-width="2"/>\n'
            % (width - 2, height - 2, face))
    if lit:
        body += '<rect x="6" y="4" width="%d" height="4" rx="2" fill="%s"/>\n' % (width - 12, accent)
    lines = label.split("\n")
    for i, line in enumerate(lines):
        y = height / 2 + 4 + (i - (len(lines) - 1) / 2) * 11
        body += ('<text x="%d" y="%.1f" text-anchor="middle" font-family="sans-serif" font-weight="bold" '
                 'font-size="9" fill="#dddddd">%s</text>\n' % (width // 2, y, line))
    svg(name, width, height, body)


def right_column_keys():
    key_svg("main_appmenu.svg", 94, 40, "MENU  \u2261", False)
    key_svg("main_home.svg", 44, 45, "HOME", False)
    key_svg("main_menu.svg", 44, 45, "MENU", False)
    key_svg("main_button_off.svg", 44, 45, "DEBUG", False)
    key_svg("main_solo_clear_on.svg", 44, 45, "SOLO\nCLEAR", True, "#e8d200")
    key_svg("main_solo_clear_off.svg", 44, 45, "SOLO\nCLEAR", False)
    key_svg("main_large_fader_on.svg", 44, 64, "LARGE\nFADER", True)
    key_svg("main_large_fader_off.svg", 44, 64, "LARGE\nFADER", False)
    key_svg("main_sends_on_fader_on.svg", 44, 45, "SENDS\nON\nFADER", True, "#f08a24")
    key_svg("main_sends_on_fader.svg", 44, 45, "SENDS\nON\nFADER", False)
    key_svg("main_fader-pin.svg", 44, 45, "FADER\nPIN", True)
    key_svg("main_fader-pin_off.svg", 44, 45, "FADER\nPIN", False)
    key_svg("MASTER_down.svg", 44, 45, "MASTER\n\u25bc", False)
    key_svg("MASTER_up.svg", 44, 45, "MASTER\n\u25b2", False)


def main_snapshot_yajirusi():
    # A small right-pointing arrow.
    c = Canvas(11, 11)
    for col in range(5):
        c.rect(3 + col, 1 + col, 1, 9 - 2 * col, rgba("#202020"))
    c.save("main_snapshot_yajirusi.png")


def main():
    os.makedirs(OUT, exist_ok=True)
    main_bg()
    main_bg_intermediate()
    main_bg_bottom()
    back0_sawedoff()
    zsselect_text()
    splash()
    zmenu_batten()
    zmenu_triangle_down()
    svgs()
    right_column_keys()
    main_snapshot_yajirusi()
    return 0


if __name__ == "__main__":
    sys.exit(main())
