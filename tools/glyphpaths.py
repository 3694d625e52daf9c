"""Text as SVG outlines, read from a TrueType font file.

A picture whose text is a path draws without the font machinery: no font
matching and no glyph rendering when the window first shows it. Only simple
and translated composite glyphs of 'glyf' fonts are read, which is all the
pictures' short labels need; anything else is an error, never a guess.
"""
import os
import struct

FONT_FOLDERS = ("/usr/share/fonts/truetype/noto", "/usr/share/fonts/noto", "/usr/share/fonts")


def find_font(name):
    """The path of font file `name` in the folders the build takes fonts from."""
    for folder in FONT_FOLDERS:
        path = os.path.join(folder, name)
        if os.path.isfile(path):
            return path
    raise SystemExit("font %s not found: run tools/install-deps.sh" % name)


class Font:
    def __init__(self, path):
        with open(path, "rb") as f:
            self.data = f.read()
        num_tables = struct.unpack_from(">H", self.data, 4)[0]
        self.tables = {}
        for i in range(num_tables):
            tag, _, offset, length = struct.unpack_from(">4sIII", self.data, 12 + 16 * i)
            self.tables[tag.decode("latin-1")] = (offset, length)
        if "glyf" not in self.tables:
            raise SystemExit("%s has no TrueType outlines" % path)
        head = self.tables["head"][0]
        self.units_per_em = struct.unpack_from(">H", self.data, head + 18)[0]
        self.long_loca = struct.unpack_from(">h", self.data, head + 50)[0] == 1
        self.num_glyphs = struct.unpack_from(">H", self.data, self.tables["maxp"][0] + 4)[0]
        self.num_metrics = struct.unpack_from(">H", self.data, self.tables["hhea"][0] + 34)[0]
        self.cmap = self._read_cmap()

    def _read_cmap(self):
        base = self.tables["cmap"][0]
        count = struct.unpack_from(">H", self.data, base + 2)[0]
        for i in range(count):
            platform, encoding, offset = struct.unpack_from(">HHI", self.data, base + 4 + 8 * i)
            sub = base + offset
            if platform == 3 and encoding == 1 and struct.unpack_from(">H", self.data, sub)[0] == 4:
                return self._read_format4(sub)
        raise SystemExit("no Unicode BMP character map")

    def _read_format4(self, sub):
        segs = struct.unpack_from(">H", self.data, sub + 6)[0] // 2
        ends = struct.unpack_from(">%dH" % segs, self.data, sub + 14)
        starts = struct.unpack_from(">%dH" % segs, self.data, sub + 16 + 2 * segs)
        deltas = struct.unpack_from(">%dh" % segs, self.data, sub + 16 + 4 * segs)
        range_at = sub + 16 + 6 * segs
        ranges = struct.unpack_from(">%dH" % segs, self.data, range_at)
        mapping = {}
        for s in range(segs):
            for code in range(starts[s], ends[s] + 1):
                if code == 0xFFFF:
                    continue
                if ranges[s] == 0:
                    glyph = (code + deltas[s]) & 0xFFFF
                else:
                    at = range_at + 2 * s + ranges[s] + 2 * (code - starts[s])
                    glyph = struct.unpack_from(">H", self.data, at)[0]
                    if glyph:
                        glyph = (glyph + deltas[s]) & 0xFFFF
                if glyph:
                    mapping[code] = glyph
        return mapping

    def glyph(self, char):
        if ord(char) not in self.cmap:
            raise SystemExit("the font has no glyph for %r" % char)
        return self.cmap[ord(char)]

    def advance(self, glyph):
        hmtx = self.tables["hmtx"][0]
        return struct.unpack_from(">H", self.data, hmtx + 4 * min(glyph, self.num_metrics - 1))[0]

    def _glyph_range(self, glyph):
        loca = self.tables["loca"][0]
        if self.long_loca:
            start, end = struct.unpack_from(">II", self.data, loca + 4 * glyph)
        else:
            start, end = (2 * v for v in struct.unpack_from(">HH", self.data, loca + 2 * glyph))
        return self.tables["glyf"][0] + start, end - start

    def contours(self, glyph):
        """The glyph's contours, each a list of (x, y, on_curve) in font units."""
        at, length = self._glyph_range(glyph)
        if length == 0:
            return []
        n = struct.unpack_from(">h", self.data, at)[0]
        if n < 0:
            return self._composite(at + 10)
        ends = struct.unpack_from(">%dH" % n, self.data, at + 10)
        points = ends[-1] + 1 if n else 0
        p = at + 10 + 2 * n
        p += 2 + struct.unpack_from(">H", self.data, p)[0]
        flags = []
        while len(flags) < points:
            flag = self.data[p]
            p += 1
            flags.append(flag)
            if flag & 8:
                flags.extend([flag] * self.data[p])
                p += 1
        coords = []
        for short_bit, same_bit in ((2, 16), (4, 32)):
            value, values = 0, []
            for flag in flags:
                if flag & short_bit:
                    step = self.data[p]
                    p += 1
                    value += step if flag & same_bit else -step
                elif not flag & same_bit:
                    value += struct.unpack_from(">h", self.data, p)[0]
                    p += 2
                values.append(value)
            coords.append(values)
        result, first = [], 0
        for end in ends:
            result.append([(coords[0][i], coords[1][i], bool(flags[i] & 1)) for i in range(first, end + 1)])
            first = end + 1
        return result

    def _composite(self, p):
        result = []
        while True:
            flags, glyph = struct.unpack_from(">HH", self.data, p)
            p += 4
            if not flags & 2:
                raise SystemExit("composite glyph anchored by points")
            if flags & 1:
                dx, dy = struct.unpack_from(">hh", self.data, p)
                p += 4
            else:
                dx, dy = struct.unpack_from(">bb", self.data, p)
                p += 2
            if flags & (8 | 0x40 | 0x80):
                raise SystemExit("scaled composite glyph")
            for contour in self.contours(glyph):
                result.append([(x + dx, y + dy, on) for x, y, on in contour])
            if not flags & 0x20:
                return result


def _fmt(v):
    text = "%.2f" % v
    return text.rstrip("0").rstrip(".") if "." in text else text


def _contour_path(points, place):
    """SVG path commands of one quadratic contour; place maps font units to the picture."""
    count = len(points)
    start = next((i for i in range(count) if points[i][2]), None)
    if start is None:
        # All points off the curve: begin between the first two.
        a, b = points[0], points[1]
        origin = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
        order = points[1:] + points[:1]
    else:
        origin = points[start][:2]
        order = points[start + 1:] + points[:start + 1]
    out = ["M%s %s" % place(*origin)]
    control = None
    for x, y, on in order:
        if on:
            if control is None:
                out.append("L%s %s" % place(x, y))
            else:
                out.append("Q%s %s %s %s" % (place(*control) + place(x, y)))
                control = None
        elif control is None:
            control = (x, y)
        else:
            mid = ((control[0] + x) / 2, (control[1] + y) / 2)
            out.append("Q%s %s %s %s" % (place(*control) + place(*mid)))
            control = (x, y)
    if control is not None:
        out.append("Q%s %s %s %s" % (place(*control) + place(*origin)))
    out.append("Z")
    return "".join(out)


def text_path(font, text, x, y, size, fill, anchor="start"):
    """An SVG <path> drawing `text` as <text x y font-size text-anchor> would, baseline at y."""
    glyphs = [font.glyph(ch) for ch in text]
    scale = size / font.units_per_em
    width = sum(font.advance(g) for g in glyphs) * scale
    pen = x - {"start": 0, "middle": width / 2, "end": width}[anchor]
    parts = []
    for glyph in glyphs:
        origin = pen

        def place(gx, gy, origin=origin):
            return _fmt(origin + gx * scale), _fmt(y - gy * scale)

        parts.extend(_contour_path(c, place) for c in font.contours(glyph) if len(c) > 1)
        pen += font.advance(glyph) * scale
    return '<path d="%s" fill="%s"/>\n' % ("".join(parts), fill)
