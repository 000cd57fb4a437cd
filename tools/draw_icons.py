#!/usr/bin/env python3
"""Draws the window's small icons as PNG files (16 and 32 pixels) into src/ui/icons.

Plain shapes, 4x4 supersampled; run again after changing a shape:
    python3 tools/draw_icons.py
"""
import math
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(__file__), "..", "src", "ui", "icons")


def seg_dist(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def inside(poly, x, y):
    hit = False
    for i in range(len(poly)):
        (x1, y1), (x2, y2) = poly[i], poly[i - 1]
        if (y1 > y) != (y2 > y) and x < (x2 - x1) * (y - y1) / (y2 - y1) + x1:
            hit = not hit
    return hit


# Each shape: (kind, colour RGBA, geometry) in a 16-unit square, drawn in order.
def stroke(points, width, colour):
    return ("stroke", colour, (points, width))


def fill(points, colour):
    return ("fill", colour, points)


FOLDER = (200, 150, 40, 255)
FOLDER_LIGHT = (250, 210, 90, 255)
EDGE = (120, 85, 10, 255)
ICONS = {
    "close": [
        ("disc", (200, 40, 40, 255), (8, 8, 7)),
        stroke([(5, 5), (11, 11)], 2.2, (255, 255, 255, 255)),
        stroke([(11, 5), (5, 11)], 2.2, (255, 255, 255, 255)),
    ],
    "apply": [
        stroke([(2.5, 8.5), (6.5, 12.5), (13.5, 3.5)], 2.6, (30, 140, 40, 255)),
    ],
    "folder_closed": [
        fill([(1, 3), (6, 3), (7.5, 4.5), (15, 4.5), (15, 14), (1, 14)], FOLDER),
        fill([(1.8, 6), (14.2, 6), (14.2, 13.2), (1.8, 13.2)], FOLDER_LIGHT),
        stroke([(1, 3), (6, 3), (7.5, 4.5), (15, 4.5), (15, 14), (1, 14), (1, 3)], 0.8, EDGE),
    ],
    "folder_open": [
        fill([(1, 3), (6, 3), (7.5, 4.5), (13, 4.5), (13, 14), (1, 14)], FOLDER),
        fill([(3.5, 7), (15.5, 7), (13, 14), (1, 14)], FOLDER_LIGHT),
        stroke([(1, 14), (1, 3), (6, 3), (7.5, 4.5), (13, 4.5), (13, 7)], 0.8, EDGE),
        stroke([(3.5, 7), (15.5, 7), (13, 14), (1, 14), (3.5, 7)], 0.8, EDGE),
    ],
}


def covered(shape, x, y):
    kind, _, g = shape
    if kind == "disc":
        return math.hypot(x - g[0], y - g[1]) <= g[2]
    if kind == "fill":
        return inside(g, x, y)
    points, width = g
    return any(seg_dist(x, y, *points[i], *points[i + 1]) <= width / 2
               for i in range(len(points) - 1))


def render(shapes, size):
    ss = 4
    rows = []
    for py in range(size):
        row = bytearray()
        for px in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]  # premultiplied
            for sy in range(ss):
                for sx in range(ss):
                    x = (px + (sx + 0.5) / ss) * 16 / size
                    y = (py + (sy + 0.5) / ss) * 16 / size
                    c = (0, 0, 0, 0)
                    for s in shapes:
                        if covered(s, x, y):
                            c = s[1]
                    a = c[3] / 255
                    for i in range(3):
                        acc[i] += c[i] * a
                    acc[3] += a
            n = ss * ss
            alpha = acc[3] / n
            if alpha > 0:
                row += bytes(round(acc[i] / n / alpha) for i in range(3))
            else:
                row += b"\0\0\0"
            row.append(round(alpha * 255))
        rows.append(bytes(row))
    return rows


def png(rows, size):
    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    raw = b"".join(b"\0" + r for r in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


for name, shapes in ICONS.items():
    for size in (16, 32):
        suffix = "" if size == 16 else "@2x"
        with open(os.path.join(OUT, f"{name}{suffix}.png"), "wb") as f:
            f.write(png(render(shapes, size), size))
