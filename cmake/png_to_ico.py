#!/usr/bin/env python3
"""Writes a Windows icon (.ico) holding one PNG picture as a 32-bit image with alpha.

    png_to_ico.py picture.png out.ico

The image is stored as a device-independent bitmap rather than embedded PNG, so
every reader takes it (resource compiler, the installer builder, old shells).
Reads 8-bit truecolour (with or without alpha) and palette pictures, with the
palette's transparency.
"""
import struct
import sys
import zlib


def read_chunks(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    pos = 8
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        yield kind, data[pos + 8:pos + 8 + length]
        pos += 12 + length


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def unfilter(raw, width, height, bits_per_pixel):
    """The scanlines without their filter bytes."""
    stride = (width * bits_per_pixel + 7) // 8
    step = max(1, bits_per_pixel // 8)
    rows, prev, pos = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[pos], bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        for i in range(stride):
            left = line[i - step] if i >= step else 0
            up = prev[i]
            upleft = prev[i - step] if i >= step else 0
            line[i] = (line[i] + (0, left, up, (left + up) // 2, paeth(left, up, upleft))[kind]) & 0xFF
        rows.append(line)
        prev = line
    return rows


def rgba_pixels(data):
    """(width, height, rows of (r, g, b, a)) from the PNG bytes."""
    chunks = list(read_chunks(data))
    header = next(body for kind, body in chunks if kind == b"IHDR")
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", header)
    if interlace or colour not in (2, 3, 6) or depth not in (1, 2, 4, 8) or (colour != 3 and depth != 8):
        raise ValueError("unsupported PNG layout")
    palette = next((body for kind, body in chunks if kind == b"PLTE"), b"")
    alphas = next((body for kind, body in chunks if kind == b"tRNS"), b"")
    raw = zlib.decompress(b"".join(body for kind, body in chunks if kind == b"IDAT"))
    channels = {2: 3, 3: 1, 6: 4}[colour]
    rows = unfilter(raw, width, height, channels * depth)
    out = []
    for line in rows:
        pixels = []
        for x in range(width):
            if colour == 3:
                bit = x * depth
                index = (line[bit // 8] >> (8 - depth - bit % 8)) & ((1 << depth) - 1)
                r, g, b = palette[3 * index:3 * index + 3]
                a = alphas[index] if index < len(alphas) else 255
            elif colour == 2:
                r, g, b = line[3 * x:3 * x + 3]
                a = 255
            else:
                r, g, b, a = line[4 * x:4 * x + 4]
            pixels.append((r, g, b, a))
        out.append(pixels)
    return width, height, out


def icon_bytes(width, height, rows):
    # The bitmap is stored bottom-up, BGRA, followed by an all-clear AND mask
    # (alpha decides); its header states twice the height (picture and mask).
    xor = b"".join(bytes((b, g, r, a)) for line in reversed(rows) for r, g, b, a in line)
    mask_stride = ((width + 31) // 32) * 4
    mask = bytes(mask_stride * height)
    header = struct.pack("<IiiHHIIiiII", 40, width, 2 * height, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
    image = header + xor + mask
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32, len(image), 6 + 16)
    return directory + entry + image


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: png_to_ico.py picture.png out.ico")
    with open(sys.argv[1], "rb") as f:
        width, height, rows = rgba_pixels(f.read())
    with open(sys.argv[2], "wb") as f:
        f.write(icon_bytes(width, height, rows))


if __name__ == "__main__":
    main()
