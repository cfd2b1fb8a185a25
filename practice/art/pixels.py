"""A tiny RGBA canvas and PNG writer (standard library only).

Pixels with alpha 0 are holes: the renderers leave what is under them. Every
other pixel is opaque. The PNGs carry no gamma or colour-profile chunks, so a
browser shows their values unchanged.
"""
import struct
import zlib

CLEAR = (0, 0, 0, 0)


def rgb(hex_or_tuple):
    if isinstance(hex_or_tuple, str):
        h = hex_or_tuple.lstrip("#")
        return (int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16))
    return tuple(hex_or_tuple[:3])


def mix(a, b, t):
    """Blend colour a towards b by t in [0, 1], rounded to whole values."""
    return tuple(int(round(a[k] + (b[k] - a[k]) * t)) for k in range(3))


class Canvas:
    def __init__(self, width, height, fill=CLEAR):
        self.width = width
        self.height = height
        fill = fill if len(fill) == 4 else tuple(fill) + (255,)
        self.px = [fill] * (width * height)

    def get(self, x, y):
        return self.px[y * self.width + x]

    def set(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.px[y * self.width + x] = colour if len(colour) == 4 else tuple(colour) + (255,)

    def fill(self, left, top, w, h, colour):
        for y in range(top, top + h):
            for x in range(left, left + w):
                self.set(x, y, colour)

    def vgradient(self, left, top, w, h, c0, c1):
        for row in range(h):
            c = mix(c0, c1, row / max(1, h - 1))
            self.fill(left, top + row, w, 1, c)

    def rounded(self, left, top, w, h, radius, colour, inside=None):
        """Filled rounded rectangle; `inside(x, y)` can recolour interior pixels."""
        for y in range(top, top + h):
            for x in range(left, left + w):
                dx = max(left + radius - x - 0.5, 0, x + 0.5 - (left + w - radius))
                dy = max(top + radius - y - 0.5, 0, y + 0.5 - (top + h - radius))
                if dx * dx + dy * dy <= radius * radius:
                    self.set(x, y, inside(x - left, y - top) if inside else colour)

    def frame(self, left, top, w, h, colour, thickness=1):
        self.fill(left, top, w, thickness, colour)
        self.fill(left, top + h - thickness, w, thickness, colour)
        self.fill(left, top, thickness, h, colour)
        self.fill(left + w - thickness, top, thickness, h, colour)

    def mask(self, left, top, glyph, colours):
        """Draws an ASCII picture; `colours` maps characters to colours ('.' is skipped
        unless it is in the map)."""
        for y, row in enumerate(glyph):
            for x, ch in enumerate(row):
                if ch in colours:
                    self.set(left + x, top + y, colours[ch])

    def shape(self, left, top, w, h, inside, colour, paper):
        """Anti-aliased shape: `inside(u, v)` with u, v in [-1, 1]; 4 x 4 samples a pixel."""
        for y in range(h):
            for x in range(w):
                hits = 0
                for sy in range(4):
                    for sx in range(4):
                        u = ((x + (sx + 0.5) / 4) / w) * 2 - 1
                        v = ((y + (sy + 0.5) / 4) / h) * 2 - 1
                        hits += 1 if inside(u, v) else 0
                if hits:
                    self.set(left + x, top + y, mix(paper, colour, hits / 16))

    def blit(self, src, left, top, sx=0, sy=0, w=None, h=None):
        w = src.width if w is None else w
        h = src.height if h is None else h
        for y in range(h):
            for x in range(w):
                p = src.get(sx + x, sy + y)
                if p[3]:
                    self.set(left + x, top + y, p)

    def crop(self, left, top, w, h):
        out = Canvas(w, h)
        for y in range(h):
            for x in range(w):
                out.px[y * w + x] = self.get(left + x, top + y)
        return out

    def rotated180(self):
        out = Canvas(self.width, self.height)
        out.px = list(reversed(self.px))
        return out

    def save(self, path, alpha):
        raw = bytearray()
        for y in range(self.height):
            raw.append(0)
            for p in self.px[y * self.width:(y + 1) * self.width]:
                raw.extend(p if alpha else p[:3])

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6 if alpha else 2, 0, 0, 0)
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                    + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))
