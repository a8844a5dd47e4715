#!/usr/bin/env python3
"""Writes the door and window symbols the program ships, with their pictures.

Each symbol is three line drawings in metres: the plan (x along the opening,
y across the wall from its right face; y beyond the depth is the swing of a
leaf), the section (x across the wall, y up from the sill) and the elevation
(x along the opening, y up from the sill). A ".dio" file holds them as the
program reads them: a header, the title, then for each drawing a marker, the
record count, the extents {max x, max y, min x, min y} and the segments, all
little-endian. The picture beside each symbol is its elevation drawn into a
24-bit BMP, glass tinted blue and leaves tinted as wood.

Run from the top folder: python3 scripts/make_window_symbols.py
It rewrites data/WINDOW/; the build copies that folder beside the program.
"""
import math
import os
import struct

HEADER = b"TevNorvai DIO File V1.00"
MARKER = b"SECTION"
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "WINDOW")


def rect(x1, y1, x2, y2):
    return [(x1, y1, x2, y1), (x2, y1, x2, y2), (x2, y2, x1, y2), (x1, y2, x1, y1)]


def arc(cx, cy, r, a0, a1, steps=12):
    points = [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
               cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / steps))) for i in range(steps + 1)]
    return [(p[0], p[1], q[0], q[1]) for p, q in zip(points, points[1:])]


class Symbol:
    def __init__(self, name, title, width, depth, height):
        self.name, self.title = name, title
        self.width, self.depth, self.height = width, depth, height
        self.plan, self.section, self.elevation = [], [], []
        self.glass, self.wood = [], []  # elevation rectangles tinted in the picture

    def dio(self):
        title = self.title.encode("utf-8")
        out = bytearray(HEADER)
        out += struct.pack("<h", len(title)) + title + b"\0"
        drawings = [(self.plan, (self.width, self.depth)), (self.section, (self.depth, self.height)),
                    (self.elevation, (self.width, self.height))]
        for records, (x, y) in drawings:
            out += MARKER + struct.pack("<h", len(records)) + struct.pack("<4d", x, y, 0.0, 0.0)
            for record in records:
                out += struct.pack("<4d", *record)
        return bytes(out)

    def picture(self, pixels_high=128, margin=4):
        scale = (pixels_high - 2 * margin) / self.height
        w = int(round(self.width * scale)) + 2 * margin
        h = pixels_high
        image = [[(255, 255, 255)] * w for _ in range(h)]

        def to_pixel(x, y):
            return margin + x * scale, h - 1 - margin - y * scale

        def fill(box, colour):
            (x1, y1), (x2, y2) = to_pixel(box[0], box[1]), to_pixel(box[2], box[3])
            for py in range(int(min(y1, y2)), int(math.ceil(max(y1, y2)))):
                for px in range(int(min(x1, x2)), int(math.ceil(max(x1, x2)))):
                    if 0 <= px < w and 0 <= py < h:
                        image[py][px] = colour

        for box in self.wood:
            fill(box, (222, 184, 135))
        for box in self.glass:
            fill(box, (190, 225, 245))
        for x1, y1, x2, y2 in self.elevation:
            (ax, ay), (bx, by) = to_pixel(x1, y1), to_pixel(x2, y2)
            steps = int(max(abs(bx - ax), abs(by - ay))) + 1
            for i in range(steps + 1):
                px = int(round(ax + (bx - ax) * i / steps))
                py = int(round(ay + (by - ay) * i / steps))
                if 0 <= px < w and 0 <= py < h:
                    image[py][px] = (40, 40, 40)
        return bmp(image)


def bmp(image):
    h, w = len(image), len(image[0])
    row_size = (w * 3 + 3) & ~3
    rows = bytearray()
    for row in reversed(image):  # bottom-up
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        rows += line + b"\0" * (row_size - len(line))
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(rows), 2835, 2835, 0, 0)
    head = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(rows), 0, 0, 14 + len(info))
    return head + info + bytes(rows)


FRAME = 0.05  # frame width in elevation and plan


def window(name, title, width, depth, height, leaves):
    s = Symbol(name, title, width, depth, height)
    # Plan: the frame, the glass line and a mullion between leaves.
    s.plan += rect(0, 0, width, depth)
    s.plan.append((0, depth / 2, width, depth / 2))
    # Section: the frame, the glass and the sill and head of the frame.
    s.section += rect(0, 0, depth, height)
    s.section.append((depth / 2, FRAME, depth / 2, height - FRAME))
    s.section += [(0, FRAME, depth, FRAME), (0, height - FRAME, depth, height - FRAME)]
    # Elevation: the outer frame, each leaf with its opening triangle
    # pointing at its hinges.
    s.elevation += rect(0, 0, width, height)
    leaf = (width - FRAME * (leaves + 1)) / leaves
    for i in range(leaves):
        x1 = FRAME + i * (leaf + FRAME)
        x2 = x1 + leaf
        if i:
            s.plan.append((x1 - FRAME / 2, 0, x1 - FRAME / 2, depth))
        s.elevation += rect(x1, FRAME, x2, height - FRAME)
        s.glass.append((x1, FRAME, x2, height - FRAME))
        hinge, free = (x1, x2) if i < (leaves + 1) // 2 else (x2, x1)
        s.elevation += [(free, height - FRAME, hinge, height / 2), (hinge, height / 2, free, FRAME)]
    return s


def door(name, title, width, depth, height, leaves, glazed=False):
    s = Symbol(name, title, width, depth, height)
    inner = width - 2 * FRAME
    leaf = inner / leaves
    # Plan: the jambs, each leaf open at right angles beyond the left face
    # and the arc its edge sweeps.
    s.plan += rect(0, 0, FRAME, depth) + rect(width - FRAME, 0, width, depth)
    thick = 0.04
    for i in range(leaves):
        if i == 0:
            hinge, sign = FRAME, 1
        else:
            hinge, sign = width - FRAME, -1
        s.plan += rect(hinge, depth, hinge + sign * thick, depth + leaf)
        a0, a1 = (0, 90) if sign > 0 else (180, 90)
        s.plan += arc(hinge, depth, leaf, a0, a1)
    # Section: the leaf flush with the left face under the head of the frame.
    s.section += rect(0, 0, depth, height)
    s.section += rect(depth - thick, 0, depth, height - FRAME)
    # Elevation: the frame, each leaf with its panels or glass and a handle.
    s.elevation += rect(0, 0, width, height)
    s.elevation += [(FRAME, 0, FRAME, height - FRAME), (FRAME, height - FRAME, width - FRAME, height - FRAME),
                    (width - FRAME, height - FRAME, width - FRAME, 0)]
    top = height - FRAME
    for i in range(leaves):
        x1 = FRAME + i * leaf
        x2 = x1 + leaf
        if i:
            s.elevation.append((x1, 0, x1, top))
        s.wood.append((x1, 0, x2, top))
        m = 0.1
        if glazed:
            s.elevation += rect(x1 + m, 0.9, x2 - m, top - m)
            s.glass.append((x1 + m, 0.9, x2 - m, top - m))
            s.elevation += rect(x1 + m, m, x2 - m, 0.8)
        else:
            s.elevation += rect(x1 + m, m, x2 - m, 0.95)
            s.elevation += rect(x1 + m, 1.1, x2 - m, top - m)
        handle = x2 - 0.08 if i == 0 else x1 + 0.08
        grip = -0.1 if i == 0 else 0.1
        s.elevation.append((handle, 1.0, handle + grip, 1.0))
    return s


SYMBOLS = [
    window("pen2.dio", "Pencere, iki kanatlı", 1.5, 0.1, 1.0, 2),
    window("pen1.dio", "Pencere, tek kanatlı", 0.8, 0.1, 1.2, 1),
    window("pen3.dio", "Pencere, üç kanatlı", 2.1, 0.1, 1.2, 3),
    door("kapi.dio", "Kapı, tek kanatlı", 0.9, 0.2, 2.1, 1),
    door("kapi2.dio", "Kapı, çift kanatlı", 1.6, 0.2, 2.2, 2),
    door("balkon.dio", "Balkon kapısı", 0.9, 0.1, 2.2, 1, glazed=True),
]


def main():
    os.makedirs(OUT, exist_ok=True)
    for symbol in SYMBOLS:
        with open(os.path.join(OUT, symbol.name), "wb") as f:
            f.write(symbol.dio())
        with open(os.path.join(OUT, symbol.name.split(".")[0] + ".bmp"), "wb") as f:
            f.write(symbol.picture())


if __name__ == "__main__":
    main()
