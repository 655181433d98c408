#!/usr/bin/env python3
"""Writes the preset parts shipped in programfolder/parts0.

Part files hold one hundredth of a model unit, vertex lines hold x, then z, then y, and every line
ends with CR LF. Faces are wound counter-clockwise seen from outside (in model x, y, z).
Run from this folder: python3 make_presets.py
"""
import math
import os


def number_text(v):
    if v == 0:
        return "0"
    s = "%.15g" % v
    return s


def file_value(v):
    # 0.01 x the coordinate rounded to 3 decimals (none of the presets holds an exact half).
    return 0.01 * round(v, 3)


def orient(points, faces):
    cx = sum(p[0] for p in points) / len(points)
    cy = sum(p[1] for p in points) / len(points)
    cz = sum(p[2] for p in points) / len(points)
    out = []
    for a, b, c in faces:
        pa, pb, pc = points[a - 1], points[b - 1], points[c - 1]
        u = [pb[i] - pa[i] for i in range(3)]
        w = [pc[i] - pa[i] for i in range(3)]
        n = [u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]]
        m = [(pa[0] + pb[0] + pc[0]) / 3 - cx, (pa[1] + pb[1] + pc[1]) / 3 - cy,
             (pa[2] + pb[2] + pc[2]) / 3 - cz]
        if sum(n[i] * m[i] for i in range(3)) < 0:
            b, c = c, b
        out.append((a, b, c))
    return out


def write_part(name, points, faces):
    lines = []
    for x, y, z in points:
        lines.append("v " + " ".join(number_text(file_value(t)) for t in (x, z, y)))
    for a, b, c in faces:
        lines.append("f %d %d %d" % (a, b, c))
    with open(os.path.join("programfolder", "parts0", name + ".obj"), "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("ascii"))


def cube():
    h = 50.0
    pts = [(x, y, z) for y in (-h, h) for z in (-h, h) for x in (-h, h)]
    idx = {p: i + 1 for i, p in enumerate(pts)}
    faces = []
    for axis in range(3):
        for side in (-h, h):
            quad = [p for p in pts if p[axis] == side]
            o = [i for i in range(3) if i != axis]
            quad.sort(key=lambda p: math.atan2(p[o[1]], p[o[0]]))
            a, b, c, d = (idx[p] for p in quad)
            faces += [(a, b, c), (a, c, d)]
    return pts, orient(pts, faces)


def pyramid():
    h = 50.0
    pts = [(0.0, h, 0.0), (-h, -h, -h), (h, -h, -h), (h, -h, h), (-h, -h, h)]
    faces = [(1, 2, 3), (1, 3, 4), (1, 4, 5), (1, 5, 2), (2, 3, 4), (2, 4, 5)]
    return pts, orient(pts, faces)


def square():
    h = 50.0
    pts = [(-h, 0.0, -h), (-h, 0.0, h), (h, 0.0, h), (h, 0.0, -h)]
    # Facing up (+y): counter-clockwise seen from above.
    return pts, [(1, 2, 3), (1, 3, 4)]


def cylinder(sections=12, radius=50.0, height=100.0):
    pts = []
    for y in (-height / 2, height / 2):
        for k in range(sections):
            a = 2 * math.pi * k / sections
            pts.append((radius * math.cos(a), y, radius * math.sin(a)))
    pts.append((0.0, -height / 2, 0.0))
    pts.append((0.0, height / 2, 0.0))
    bottom_centre, top_centre = 2 * sections + 1, 2 * sections + 2
    faces = []
    for k in range(sections):
        b0, b1 = k + 1, (k + 1) % sections + 1
        t0, t1 = b0 + sections, b1 + sections
        faces += [(b0, b1, t1), (b0, t1, t0), (bottom_centre, b0, b1), (top_centre, t0, t1)]
    return pts, orient(pts, faces)


PRESETS = [("cube", cube), ("pyramid", pyramid), ("square", square), ("cylinder", cylinder)]

if __name__ == "__main__":
    for name, make in PRESETS:
        write_part(name, *make())
    with open(os.path.join("programfolder", "parts0", "presetlist.txt"), "wb") as f:
        f.write("".join(n + "\r\n" for n, _ in PRESETS).encode("ascii"))
