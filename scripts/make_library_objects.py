#!/usr/bin/env python3
"""Writes the small library of objects the program ships, and its group file.

Each object is built in metres in its own frame (x to the right, y up in
plan, z up, the footprint from 0 to its X and Y size) out of boxes: every
box gives its six faces. A basin adds a circle and an arc in plan, the
cupboard a line between its doors. An object file holds, little-endian:
the 28-byte header, the name (an int16 length, the characters and a NUL),
the size block (max x, max y, two unused values, max z, min z), the record
count and the arc, face, line and circle counts (int16), the records (a
kind byte, then 0 a face of four corners and int16 edge flags, 1 a line, 2
a circle, 3 an arc), and the footprint after marker 4 (an int16 count and
the points).

The group file "3DMOBLY.KTP" names the objects under the title
"Mobilyalar"; the settings' default object is the cupboard 3DDOL1.IDK.

Run from the top folder: python3 scripts/make_library_objects.py
It rewrites data/KTP/; the build copies that folder beside the program.
"""
import os
import struct

HEADER = b"TevNorvai Library File V2.00"
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "KTP")


class LibraryObject:
    def __init__(self, file_name, name, x, y, z):
        self.file_name, self.name = file_name, name
        self.x, self.y, self.z = x, y, z
        self.faces, self.lines, self.circles, self.arcs = [], [], [], []

    def box(self, x0, y0, z0, x1, y1, z1):
        p = lambda i, j, k: ((x0, x1)[i], (y0, y1)[j], (z0, z1)[k])
        quads = [
            (p(0, 0, 0), p(1, 0, 0), p(1, 1, 0), p(0, 1, 0)),  # bottom
            (p(0, 0, 1), p(1, 0, 1), p(1, 1, 1), p(0, 1, 1)),  # top
            (p(0, 0, 0), p(1, 0, 0), p(1, 0, 1), p(0, 0, 1)),  # front
            (p(1, 0, 0), p(1, 1, 0), p(1, 1, 1), p(1, 0, 1)),  # right
            (p(1, 1, 0), p(0, 1, 0), p(0, 1, 1), p(1, 1, 1)),  # back
            (p(0, 1, 0), p(0, 0, 0), p(0, 0, 1), p(0, 1, 1)),  # left
        ]
        self.faces += [(q, 0) for q in quads]
        return self

    def to_bytes(self):
        name = self.name.encode("utf-8")
        out = bytearray(HEADER)
        out += struct.pack("<h", len(name)) + name + b"\0"
        out += struct.pack("<6d", self.x, self.y, 0.0, 0.0, self.z, 0.0)
        records = len(self.faces) + len(self.lines) + len(self.circles) + len(self.arcs)
        out += struct.pack("<5h", records, len(self.arcs), len(self.faces), len(self.lines), len(self.circles))
        for corners, flags in self.faces:
            out += b"\0" + b"".join(struct.pack("<3d", *c) for c in corners) + struct.pack("<h", flags)
        for line in self.lines:
            out += b"\1" + struct.pack("<6d", *line)
        for circle in self.circles:
            out += b"\2" + struct.pack("<4d", *circle)
        for arc in self.arcs:
            out += b"\3" + struct.pack("<6d", *arc)
        footprint = [(0, 0), (self.x, 0), (self.x, self.y), (0, self.y), (0, 0)]
        out += b"\4" + struct.pack("<h", len(footprint))
        for point in footprint:
            out += struct.pack("<2d", *point)
        return bytes(out)


def table():
    o = LibraryObject("MASA1.IDK", "Masa 120x80", 1.2, 0.8, 0.75)
    o.box(0, 0, 0.71, 1.2, 0.8, 0.75)
    for x, y in ((0.04, 0.04), (1.11, 0.04), (1.11, 0.71), (0.04, 0.71)):
        o.box(x, y, 0, x + 0.05, y + 0.05, 0.71)
    return o


def chair(file_name, name, back_height):
    o = LibraryObject(file_name, name, 0.45, 0.5, back_height)
    o.box(0, 0, 0.42, 0.45, 0.45, 0.46)
    for x, y in ((0.02, 0.02), (0.39, 0.02), (0.39, 0.39), (0.02, 0.39)):
        o.box(x, y, 0, x + 0.04, y + 0.04, 0.42)
    o.box(0, 0.45, 0, 0.45, 0.5, back_height)
    return o


def bed():
    o = LibraryObject("YATAK1.IDK", "Çift kişilik yatak", 1.6, 2.1, 0.95)
    o.box(0, 0, 0.1, 1.6, 2.0, 0.5)
    o.box(0, 2.0, 0, 1.6, 2.1, 0.95)
    o.box(0.15, 1.55, 0.5, 0.75, 1.9, 0.6)
    o.box(0.85, 1.55, 0.5, 1.45, 1.9, 0.6)
    return o


def basin():
    o = LibraryObject("LAVABO1.IDK", "Lavabo", 0.6, 0.45, 0.85)
    o.box(0, 0, 0.78, 0.6, 0.45, 0.85)
    o.box(0.22, 0.25, 0, 0.38, 0.41, 0.78)
    o.circles.append((0.3, 0.2, 0.85, 0.17))
    o.arcs.append((0.3, 0.2, 0.85, 0.22, 200, 340))
    return o


def cupboard():
    o = LibraryObject("3DDOL1.IDK", "Dolap", 1.0, 0.6, 2.0)
    o.box(0, 0, 0, 1.0, 0.6, 2.0)
    o.lines.append((0.5, 0, 0, 0.5, 0.6, 0))
    return o


def main():
    os.makedirs(OUT, exist_ok=True)
    objects = [table(), chair("SANDALYE1.IDK", "Sandalye", 0.9), chair("SANDALYE2.IDK", "Tabure sandalye", 0.7),
               bed(), basin(), cupboard()]
    for o in objects:
        with open(os.path.join(OUT, o.file_name), "wb") as f:
            f.write(o.to_bytes())
    items = " ".join(o.file_name for o in objects)
    with open(os.path.join(OUT, "3DMOBLY.KTP"), "wb") as f:
        f.write("[TANIMLAMA]\r\nMobilyalar\r\n[ELEMANLAR]\r\n{}\r\n".format(items).encode("utf-8"))


if __name__ == "__main__":
    main()
