#!/usr/bin/env python3
"""Draws the console icon: a ring with three cluster nodes and a tail, 600 x 600 RGBA PNG."""
import math
import struct
import sys
import zlib

SIZE = 600
SAMPLES = 3  # per axis, for anti-aliased edges
RING = (11, 110, 116)
NODE = (243, 156, 18)
EDGE = (255, 255, 255)
C = SIZE / 2


def shade(x, y):
    """Colour of one sample point, or None where the icon is transparent."""
    dx, dy = x - C, y - C
    r = math.hypot(dx, dy)
    for angle in (-90, 30, 150):
        a = math.radians(angle)
        nx, ny = C + 235 * math.cos(a), C + 235 * math.sin(a)
        d = math.hypot(x - nx, y - ny)
        if d <= 48:
            return NODE
        if d <= 60:
            return EDGE
    if 200 <= r <= 270:
        return RING
    # The tail: a slanted bar from the ring outwards to the lower right.
    u = (dx + dy) / math.sqrt(2)
    v = (dx - dy) / math.sqrt(2)
    if 190 <= u <= 290 and abs(v) <= 34:
        return RING
    return None


def pixel(px, py):
    acc = [0, 0, 0, 0]
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            col = shade(px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES)
            if col:
                acc[0] += col[0]
                acc[1] += col[1]
                acc[2] += col[2]
                acc[3] += 1
    if acc[3] == 0:
        return b"\0\0\0\0"
    n = acc[3]
    return bytes((acc[0] // n, acc[1] // n, acc[2] // n, 255 * n // (SAMPLES * SAMPLES)))


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


rows = b"".join(b"\0" + b"".join(pixel(x, y) for x in range(SIZE)) for y in range(SIZE))
png = (b"\x89PNG\r\n\x1a\n"
       + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
       + chunk(b"IDAT", zlib.compress(rows, 9))
       + chunk(b"IEND", b""))
with open(sys.argv[1], "wb") as out:
    out.write(png)
