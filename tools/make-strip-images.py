#!/usr/bin/env python3
"""Writes the fader-strip pictures into remoteimage/: the knob, the key faces,
the keypad-off keys and the two sets of 68 channel icons (chicon/ on black,
chicon_hanten/ on white).

Our own simple drawings. Run again after changing a picture here:

    python3 tools/make-strip-images.py
"""
import math
import os
import struct
import zlib

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(TOP, "remoteimage")

# ---------------------------------------------------------------- SVG key faces


def svg(name, width, height, body):
    text = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s\n</svg>\n'
            % (width, height, width, height, body))
    with open(os.path.join(OUT, name), "w") as f:
        f.write(text)


def key_face(fill, stroke="#101010"):
    return ('<rect x="1" y="1" width="38" height="34" rx="4" fill="%s" stroke="%s" stroke-width="1.5"/>'
            % (fill, stroke))


def key_text(text, y, colour, size=11):
    return ('<text x="20" y="%g" font-family="Noto Sans" font-weight="bold" font-size="%g" fill="%s" '
            'text-anchor="middle">%s</text>' % (y, size, colour, text))


def key_svgs():
    # Mute: red when lit; the remote set says the key must be held.
    svg("faderpack_mute_on.svg", 40, 36, key_face("#d01818") + key_text("MUTE", 22, "#ffffff"))
    svg("faderpack_mute_off.svg", 40, 36, key_face("#3a3a3a") + key_text("MUTE", 22, "#9a9a9a"))
    svg("faderpack_mute_on_remote.svg", 40, 36,
        key_face("#d01818") + key_text("MUTE", 17, "#ffffff") + key_text("(HOLD)", 29, "#ffd0d0", 8))
    svg("faderpack_mute_off_remote.svg", 40, 36,
        key_face("#3a3a3a") + key_text("MUTE", 17, "#9a9a9a") + key_text("(HOLD)", 29, "#707070", 8))
    svg("faderpack_solo_on.svg", 40, 36, key_face("#e0a000") + key_text("SOLO", 22, "#101010"))
    svg("faderpack_solo_off.svg", 40, 36, key_face("#3a3a3a") + key_text("SOLO", 22, "#9a9a9a"))
    svg("faderpack_sel_on.svg", 40, 36, key_face("#22a1ff") + key_text("SEL", 22, "#ffffff"))
    svg("faderpack_sel_off.svg", 40, 36, key_face("#3a3a3a") + key_text("SEL", 22, "#9a9a9a"))
    svg("yajirushi_up.svg", 40, 36, key_face("#2a2a2a") + '<path d="M20 9 L31 25 L9 25 Z" fill="#b2b2b2"/>')
    svg("yajirushi_down.svg", 40, 36, key_face("#2a2a2a") + '<path d="M20 27 L31 11 L9 11 Z" fill="#b2b2b2"/>')
    # Knob: 37 x 74 with its centre line 33 from the top, 16 from the left.
    svg("faderknob.svg", 37, 74,
        '<rect x="1" y="1" width="31" height="72" rx="4" fill="#5c5c5c" stroke="#1a1a1a" stroke-width="1.5"/>'
        '<rect x="3" y="4" width="27" height="20" rx="2" fill="#707070"/>'
        '<rect x="3" y="44" width="27" height="26" rx="2" fill="#474747"/>'
        '<rect x="2" y="32" width="29" height="2" fill="#ffffff"/>')
    # Keypad-off keys: a grey face with a 4 x 3 grid of squares over a downward triangle.
    for name, face, mark in (("kbinput_keypad_on.svg", "#4a4a4a", "#d0d0d0"),
                             ("kbinput_keypad_off.svg", "#2a2a2a", "#6a6a6a")):
        squares = "".join('<rect x="%d" y="%d" width="6" height="5" fill="%s"/>' % (30 + c * 7, 6 + r * 6, mark)
                          for r in range(4) for c in range(3))
        svg(name, 84, 50,
            '<rect x="1" y="1" width="82" height="48" rx="6" fill="%s" stroke="#101010" stroke-width="1.5"/>' % face
            + squares + '<path d="M34 32 L50 32 L42 44 Z" fill="%s"/>' % mark)


# ---------------------------------------------------------------- PNG canvas

W, H = 120, 90


class Canvas:
    def __init__(self, bg):
        self.px = [[bg for _ in range(W)] for _ in range(H)]
        self.ink = (200, 200, 200)

    def put(self, x, y, colour=None):
        if 0 <= x < W and 0 <= y < H:
            self.px[y][x] = colour or self.ink

    def shape(self, inside, colour=None):
        for y in range(H):
            for x in range(W):
                if inside(x + 0.5, y + 0.5):
                    self.px[y][x] = colour or self.ink

    def rect(self, x, y, w, h, colour=None):
        self.shape(lambda px, py: x <= px < x + w and y <= py < y + h, colour)

    def ellipse(self, cx, cy, rx, ry, colour=None):
        self.shape(lambda px, py: ((px - cx) / rx) ** 2 + ((py - cy) / ry) ** 2 <= 1, colour)

    def ring(self, cx, cy, r, width, colour=None):
        self.shape(lambda px, py: r - width <= math.hypot(px - cx, py - cy) <= r, colour)

    def poly(self, pts, colour=None):
        def inside(px, py):
            n = len(pts)
            hit = False
            j = n - 1
            for i in range(n):
                xi, yi = pts[i]
                xj, yj = pts[j]
                if (yi > py) != (yj > py) and px < (xj - xi) * (py - yi) / (yj - yi) + xi:
                    hit = not hit
                j = i
            return hit
        self.shape(inside, colour)

    def line(self, x0, y0, x1, y1, width=3, colour=None):
        dx, dy = x1 - x0, y1 - y0
        length = math.hypot(dx, dy) or 1
        nx, ny = -dy / length * width / 2, dx / length * width / 2
        self.poly([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)], colour)

    def rounded_face(self, colour, radius=12):
        def inside(px, py):
            cx = min(max(px, radius), W - radius)
            cy = min(max(py, radius), H - radius)
            return math.hypot(px - cx, py - cy) <= radius
        bg = self.px[0][0]
        self.px = [[bg for _ in range(W)] for _ in range(H)]
        self.shape(inside, colour)

    def save(self, path):
        raw = b"".join(b"\x00" + bytes(v for p in row for v in p) for row in self.px)

        def chunk(tag, data):
            body = tag + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 3 - 1, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
        with open(path, "wb") as f:
            f.write(png)


# ---------------------------------------------------------------- icon subjects
# Each drawing works on the 120 x 90 face with the canvas ink.

def hand_mic(c, wireless=False):
    c.ellipse(60, 24, 12, 12)
    c.poly([(52, 34), (68, 34), (63, 78), (57, 78)])
    if wireless:
        c.rect(56, 78, 8, 6)
        c.line(60, 84, 60, 88, 2)
    else:
        c.line(60, 78, 74, 86, 2)


def studio_mic(c):
    c.ellipse(60, 32, 14, 22)
    c.ring(60, 46, 22, 3)
    c.rect(57, 66, 6, 14)
    c.rect(46, 80, 28, 4)


def stand_mic(c, x, lean):
    c.line(x, 80, x, 52, 3)
    c.line(x, 52, x + lean, 30, 3)
    c.ellipse(x + lean, 26, 6, 8)
    c.rect(x - 10, 80, 20, 4)


def gooseneck(c):
    c.rect(44, 76, 32, 8)
    for i in range(10):
        a = i / 9
        c.ellipse(60 + 16 * math.sin(a * 2.2), 74 - 50 * a, 3, 3)
    c.ellipse(74, 22, 6, 6)


def guitar(c, double_cut, acoustic=False, bass=False):
    body_y = 62
    c.ellipse(50, body_y, 20 if acoustic else 16, 18 if acoustic else 15)
    c.ellipse(58, body_y - 16, 14 if acoustic else 11, 12 if acoustic else 10)
    neck_end = (100, 10) if bass else (94, 16)
    c.line(62, body_y - 16, neck_end[0], neck_end[1], 5)
    c.rect(neck_end[0] - 4, neck_end[1] - 8, 12, 10)
    if double_cut:
        c.line(62, body_y - 26, 70, body_y - 36, 5)
        c.line(64, body_y - 6, 74, body_y - 14, 5)
    elif not acoustic:
        c.line(62, body_y - 26, 70, body_y - 36, 5)
    if acoustic:
        c.ellipse(54, body_y - 8, 5, 5, c.bg)


def double_bass(c):
    c.ellipse(60, 66, 20, 18)
    c.ellipse(60, 40, 15, 12)
    c.line(60, 30, 60, 6, 4)
    c.line(60, 84, 60, 90, 2)
    c.line(54, 56, 54, 76, 1, c.bg)
    c.line(66, 56, 66, 76, 1, c.bg)


def violin(c):
    c.ellipse(48, 60, 13, 12)
    c.ellipse(48, 42, 10, 9)
    c.line(48, 36, 48, 10, 3)
    c.line(64, 82, 96, 10, 2)


def trumpet(c):
    c.rect(16, 40, 60, 5)
    c.poly([(76, 42), (104, 26), (104, 62)])
    c.rect(40, 28, 4, 12)
    c.rect(48, 28, 4, 12)
    c.rect(56, 28, 4, 12)
    c.ring(46, 52, 10, 3)


def trombone(c):
    c.rect(10, 32, 70, 4)
    c.rect(10, 52, 90, 4)
    c.line(10, 32, 10, 56, 4)
    c.poly([(80, 34), (108, 20), (108, 48)])


def saxophone(c):
    c.line(50, 10, 50, 62, 6)
    c.ellipse(60, 66, 12, 12)
    c.poly([(66, 62), (84, 30), (94, 36), (72, 72)])
    c.line(44, 10, 54, 8, 3)


def flute(c):
    c.line(8, 60, 112, 26, 5)
    for i in range(5):
        c.ellipse(40 + i * 12, 50 - i * 4, 2, 2, c.bg)


def harmonica(c):
    c.rect(20, 34, 80, 22)
    for i in range(10):
        c.rect(24 + i * 8, 42, 4, 6, c.bg)


def bass_drum(c):
    c.ring(60, 46, 34, 5)
    c.ellipse(60, 46, 8, 8)
    c.line(30, 80, 40, 72, 3)
    c.line(90, 80, 80, 72, 3)


def snare(c):
    c.ellipse(60, 34, 34, 10)
    c.rect(26, 34, 68, 26)
    c.ellipse(60, 60, 34, 10)
    c.line(40, 24, 70, 6, 3)
    c.line(80, 24, 98, 8, 3)


def hihat(c):
    c.ellipse(60, 26, 36, 6)
    c.ellipse(60, 34, 36, 6)
    c.line(60, 34, 60, 86, 3)
    c.line(46, 86, 74, 86, 3)


def tom(c, size):
    c.ellipse(60, 36 - size, 24 + size, 8)
    c.rect(36 - size, 36 - size, 48 + 2 * size, 26 + size)
    c.ellipse(60, 62, 24 + size, 8)


def floor_tom(c):
    tom(c, 8)
    c.line(30, 70, 26, 88, 3)
    c.line(90, 70, 94, 88, 3)


def cymbal(c, tilt):
    c.poly([(20, 34 + tilt), (100, 34 - tilt), (100, 40 - tilt), (20, 40 + tilt)])
    c.ellipse(60, 34, 6, 5)
    c.line(60, 38, 60, 86, 3)


def drum_kit(c):
    c.ring(60, 60, 20, 4)
    c.ellipse(34, 36, 14, 6)
    c.ellipse(86, 36, 14, 6)
    c.ellipse(20, 18, 16, 3)
    c.ellipse(100, 18, 16, 3)
    c.line(20, 18, 20, 84, 2)
    c.line(100, 18, 100, 84, 2)


def congas(c):
    for x in (40, 80):
        c.poly([(x - 14, 18), (x + 14, 18), (x + 10, 84), (x - 10, 84)])
        c.ellipse(x, 18, 14, 4, c.bg)
        c.ellipse(x, 18, 12, 3)


def grand_piano(c):
    c.poly([(16, 30), (70, 30), (104, 50), (104, 62), (16, 62)])
    c.rect(16, 56, 88, 6, c.bg)
    for i in range(10):
        c.rect(18 + i * 8, 56, 6, 6)
    c.line(24, 62, 24, 84, 3)
    c.line(96, 62, 96, 84, 3)


def keyboard(c):
    c.rect(8, 34, 104, 26)
    for i in range(14):
        c.rect(10 + i * 7, 44, 5, 14, c.bg)
    for i in (0, 1, 3, 4, 5, 7, 8, 10, 11, 12):
        c.rect(14 + i * 7, 44, 3, 8)


def rack(c):
    c.rect(10, 30, 100, 30)
    for i in range(5):
        c.ellipse(26 + i * 17, 45, 5, 5, c.bg)
    c.rect(12, 32, 3, 3, c.bg)
    c.rect(105, 32, 3, 3, c.bg)


def disc(c):
    c.ring(60, 45, 34, 24)
    c.ring(60, 45, 6, 2)


def phone(c):
    c.rect(44, 8, 32, 74)
    c.rect(48, 16, 24, 54, c.bg)
    c.ellipse(60, 76, 3, 3, c.bg)


def laptop(c):
    c.rect(26, 16, 68, 44)
    c.rect(30, 20, 60, 36, c.bg)
    c.poly([(16, 66), (104, 66), (110, 74), (10, 74)])


def video_camera(c):
    c.rect(20, 30, 58, 34)
    c.poly([(78, 40), (104, 28), (104, 66), (78, 54)])
    c.ellipse(36, 24, 8, 8)
    c.ellipse(58, 24, 8, 8)


def usb_stick(c):
    c.rect(24, 32, 56, 26)
    c.rect(80, 36, 18, 18)
    c.rect(86, 40, 4, 4, c.bg)
    c.rect(92, 40, 4, 4, c.bg)


def memory_card(c):
    c.poly([(36, 14), (76, 14), (84, 22), (84, 80), (36, 80)])
    for i in range(5):
        c.rect(42 + i * 8, 18, 4, 12, c.bg)


def di_box(c):
    c.rect(28, 24, 64, 44)
    # The letters D and I cut out of the box.
    c.ring(42, 46, 12, 4, c.bg)
    c.rect(28, 30, 14, 32)
    c.rect(38, 34, 4, 24, c.bg)
    c.rect(42, 34, 2, 4, c.bg)
    c.rect(42, 54, 2, 4, c.bg)
    c.rect(70, 34, 4, 24, c.bg)


def cassette(c):
    c.rect(16, 20, 88, 54)
    c.rect(30, 32, 60, 22, c.bg)
    c.ring(44, 43, 8, 3)
    c.ring(76, 43, 8, 3)
    c.poly([(36, 74), (84, 74), (80, 62), (40, 62)], c.bg)


def reel_recorder(c):
    c.rect(16, 50, 88, 34)
    c.ring(36, 28, 18, 5)
    c.ring(84, 28, 18, 5)
    c.rect(30, 62, 60, 6, c.bg)


def desktop_unit(c):
    c.poly([(10, 66), (110, 66), (100, 30), (20, 30)])
    for i in range(4):
        c.ellipse(32 + i * 18, 42, 4, 4, c.bg)
    for i in range(6):
        c.rect(24 + i * 12, 54, 8, 6, c.bg)


def speaker(c, right):
    if right:
        pts = [(38, 14), (82, 8), (82, 84), (38, 78)]
    else:
        pts = [(38, 8), (82, 14), (82, 78), (38, 84)]
    c.poly(pts)
    c.ring(60, 30, 8, 3, c.bg)
    c.ring(60, 60, 14, 4, c.bg)


def wedge(c, right):
    if right:
        c.poly([(20, 80), (100, 80), (100, 56), (44, 30), (20, 40)])
        c.ring(66, 58, 12, 4, c.bg)
    else:
        c.poly([(20, 80), (100, 80), (100, 40), (76, 30), (20, 56)])
        c.ring(54, 58, 12, 4, c.bg)


def line_array(c, right):
    for i in range(5):
        off = (i * i) * (2 if right else -2)
        c.poly([(40 + off, 8 + i * 16), (80 + off, 8 + i * 16), (78 + off, 20 + i * 16), (42 + off, 20 + i * 16)])


def combo(c, variant):
    c.rect(22, 20, 76, 62)
    c.rect(26, 36, 68, 42, c.bg)
    if variant == 0:
        c.ring(60, 57, 16, 4)
    else:
        c.ring(44, 57, 12, 3)
        c.ring(76, 57, 12, 3)
    for i in range(4):
        c.ellipse(36 + i * 16, 28, 3, 3, c.bg)


def head_cabinet(c):
    c.rect(26, 8, 68, 20)
    for i in range(4):
        c.ellipse(38 + i * 14, 18, 3, 3, c.bg)
    c.rect(22, 32, 76, 54)
    for (x, y) in ((44, 48), (76, 48), (44, 72), (76, 72)):
        c.ring(x, y, 10, 3, c.bg)


def headphones(c):
    c.ring(60, 50, 36, 5)
    c.rect(18, 50, 84, 40, c.bg)
    c.rect(16, 46, 14, 30)
    c.rect(90, 46, 14, 30)


def in_ears(c):
    c.ellipse(40, 30, 12, 12)
    c.ellipse(80, 30, 12, 12)
    c.line(40, 42, 60, 80, 2)
    c.line(80, 42, 60, 80, 2)
    c.line(60, 80, 60, 90, 2)


def fader_panel(c):
    c.rect(14, 10, 92, 70)
    for i in range(5):
        x = 26 + i * 17
        c.rect(x, 18, 3, 54, c.bg)
        c.rect(x - 5, 30 + (i * 7) % 30, 13, 8, c.bg)


def person(c, x, scale=1.0, woman=False):
    c.ellipse(x, 24 * scale + (1 - scale) * 40, 11 * scale, 11 * scale)
    top = 38 * scale + (1 - scale) * 40
    if woman:
        c.poly([(x - 8 * scale, top), (x + 8 * scale, top), (x + 22 * scale, 86), (x - 22 * scale, 86)])
    else:
        c.poly([(x - 18 * scale, top), (x + 18 * scale, top), (x + 20 * scale, 86), (x - 20 * scale, 86)])


def group_arms(c):
    for x in (32, 60, 88):
        c.ellipse(x, 40, 8, 8)
        c.poly([(x - 10, 50), (x + 10, 50), (x + 12, 86), (x - 12, 86)])
        c.line(x - 8, 52, x - 16, 24, 3)
        c.line(x + 8, 52, x + 16, 24, 3)


def star_points(cx, cy, r):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.42
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def heart(c, cx, cy, s, colour=None):
    c.ellipse(cx - 10 * s, cy - 6 * s, 12 * s, 12 * s, colour)
    c.ellipse(cx + 10 * s, cy - 6 * s, 12 * s, 12 * s, colour)
    c.poly([(cx - 21 * s, cy), (cx + 21 * s, cy), (cx, cy + 26 * s)], colour)


def pin(c):
    c.ellipse(60, 34, 22, 22)
    c.poly([(40, 42), (80, 42), (60, 86)])
    c.ellipse(60, 34, 8, 8, c.bg)


def warning(c):
    c.poly([(60, 6), (108, 84), (12, 84)])
    c.rect(56, 32, 8, 30, c.bg)
    c.rect(56, 68, 8, 8, c.bg)


def smile(c):
    c.ring(60, 45, 36, 5)
    c.ellipse(46, 36, 5, 6)
    c.ellipse(74, 36, 5, 6)
    c.ring(60, 46, 22, 4)
    c.rect(30, 24, 60, 30, c.bg)
    c.ellipse(46, 36, 5, 6)
    c.ellipse(74, 36, 5, 6)


def cat(c):
    c.ellipse(60, 50, 30, 26)
    c.poly([(32, 40), (38, 8), (54, 28)])
    c.poly([(88, 40), (82, 8), (66, 28)])
    c.ellipse(48, 46, 4, 6, c.bg)
    c.ellipse(72, 46, 4, 6, c.bg)
    c.poly([(56, 58), (64, 58), (60, 63)], c.bg)


def koala(c):
    c.ellipse(28, 30, 16, 16)
    c.ellipse(92, 30, 16, 16)
    c.ellipse(60, 50, 30, 30)
    c.ellipse(60, 56, 8, 11, c.bg)
    c.ellipse(46, 42, 4, 4, c.bg)
    c.ellipse(74, 42, 4, 4, c.bg)


def note(c):
    c.ellipse(46, 70, 13, 10)
    c.rect(54, 12, 5, 58)
    c.poly([(54, 12), (84, 26), (84, 38), (59, 26)])


ICONS = {
    0: lambda c: None,
    1: lambda c: hand_mic(c),
    2: lambda c: hand_mic(c, wireless=True),
    3: studio_mic,
    4: lambda c: (stand_mic(c, 40, -8), stand_mic(c, 80, 8)),
    5: lambda c: stand_mic(c, 56, 12),
    6: lambda c: stand_mic(c, 64, -12),
    7: gooseneck,
    8: lambda c: guitar(c, double_cut=True),
    9: lambda c: guitar(c, double_cut=False),
    10: lambda c: guitar(c, double_cut=False, acoustic=True),
    11: lambda c: guitar(c, double_cut=True, bass=True),
    12: double_bass,
    13: violin,
    14: trumpet,
    15: trombone,
    16: saxophone,
    17: flute,
    18: harmonica,
    19: bass_drum,
    20: snare,
    21: hihat,
    22: lambda c: tom(c, 0),
    23: lambda c: tom(c, 4),
    24: floor_tom,
    25: lambda c: cymbal(c, 4),
    26: lambda c: cymbal(c, -6),
    27: drum_kit,
    28: congas,
    29: grand_piano,
    30: keyboard,
    31: rack,
    32: disc,
    33: phone,
    34: laptop,
    35: video_camera,
    36: usb_stick,
    37: memory_card,
    38: di_box,
    39: cassette,
    40: reel_recorder,
    41: desktop_unit,
    42: lambda c: speaker(c, right=False),
    43: lambda c: speaker(c, right=True),
    44: lambda c: wedge(c, right=False),
    45: lambda c: wedge(c, right=True),
    46: lambda c: line_array(c, right=False),
    47: lambda c: line_array(c, right=True),
    48: lambda c: combo(c, 0),
    49: lambda c: combo(c, 1),
    50: head_cabinet,
    51: headphones,
    52: in_ears,
    53: fader_panel,
    54: lambda c: person(c, 60),
    55: lambda c: person(c, 60, woman=True),
    56: lambda c: (person(c, 42, 0.85), person(c, 78, 0.85, woman=True)),
    57: group_arms,
    58: lambda c: c.poly(star_points(60, 48, 40)),
    59: lambda c: (c.ring(60, 45, 40, 5), c.poly(star_points(60, 48, 28))),
    60: lambda c: heart(c, 60, 36, 1.4),
    61: lambda c: (c.ring(60, 45, 40, 5), heart(c, 60, 38, 1.0)),
    62: pin,
    63: warning,
    64: smile,
    65: cat,
    66: koala,
    67: note,
}


def icons():
    looks = (("chicon", (0, 0, 0), (16, 16, 16), (200, 200, 200)),
             ("chicon_hanten", (0, 0, 0), (255, 255, 255), (110, 110, 110)))
    for folder, outside, face, ink in looks:
        os.makedirs(os.path.join(OUT, folder), exist_ok=True)
        for number in range(68):
            c = Canvas(outside)
            c.rounded_face(face)
            c.bg = face
            c.ink = ink
            ICONS[number](c)
            # Keep the curved corners clear of the drawing.
            mask = Canvas(outside)
            mask.rounded_face((1, 1, 1))
            for y in range(H):
                for x in range(W):
                    if mask.px[y][x] != (1, 1, 1):
                        c.px[y][x] = outside
            c.save(os.path.join(OUT, folder, "%02d.png" % number))


def main():
    key_svgs()
    icons()


if __name__ == "__main__":
    main()
