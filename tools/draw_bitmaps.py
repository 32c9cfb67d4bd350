#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Draw the game's bitmaps and icons and write them as BMP, ICO, PNG and SVG.

Standard library only, so the artwork can be rebuilt anywhere:

    tools/draw_bitmaps.py [OUTPUT_DIR] [--preview FILE.png]

OUTPUT_DIR defaults to the repository's resources/ folder.  The output is
byte-for-byte reproducible: everything is drawn from geometry, nothing is
random and no timestamps are written.
"""

import argparse
import math
import os
import struct
import sys
import zlib

# The standard 16-colour palette, in index order.
PALETTE = [
    (0x00, 0x00, 0x00),  # 0 black
    (0x80, 0x00, 0x00),  # 1 maroon
    (0x00, 0x80, 0x00),  # 2 green
    (0x80, 0x80, 0x00),  # 3 olive
    (0x00, 0x00, 0x80),  # 4 navy
    (0x80, 0x00, 0x80),  # 5 purple
    (0x00, 0x80, 0x80),  # 6 teal
    (0xC0, 0xC0, 0xC0),  # 7 silver
    (0x80, 0x80, 0x80),  # 8 gray
    (0xFF, 0x00, 0x00),  # 9 red
    (0x00, 0xFF, 0x00),  # 10 lime
    (0xFF, 0xFF, 0x00),  # 11 yellow
    (0x00, 0x00, 0xFF),  # 12 blue
    (0xFF, 0x00, 0xFF),  # 13 fuchsia
    (0x00, 0xFF, 0xFF),  # 14 aqua
    (0xFF, 0xFF, 0xFF),  # 15 white
]
BLACK, GREEN, SILVER, GRAY, LIME, WHITE = 0, 2, 7, 8, 10, 15
MONO_PALETTE = [(0, 0, 0), (0xFF, 0xFF, 0xFF)]

# Frame placement on the table; the edge bitmaps are cut to fit these.
FRAME_LEFT, FRAME_TOP = 13, 349
FRAME_W, FRAME_H = 604, 77
EDGE = 6

DIE = 50
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
SVG_SIZE = 256  # the scalable icon's canvas, in its own units
APP_ID = "org.talvo.Vorlik"


class Image:
    """Palette-indexed image, rows top to bottom."""

    def __init__(self, width, height, fill=0):
        self.width = width
        self.height = height
        self.px = [[fill] * width for _ in range(height)]

    def get(self, x, y):
        return self.px[y][x]

    def set(self, x, y, value):
        self.px[y][x] = value


# ---------------------------------------------------------------- writers


def bmp_bytes(img, bits, palette):
    """Uncompressed bottom-up BMP with a BITMAPINFOHEADER."""
    per_byte = 8 // bits
    row_bytes = ((img.width * bits + 31) // 32) * 4
    rows = []
    for y in range(img.height - 1, -1, -1):
        row = bytearray(row_bytes)
        for x in range(img.width):
            shift = 8 - bits * (x % per_byte + 1)
            row[x // per_byte] |= (img.get(x, y) & ((1 << bits) - 1)) << shift
        rows.append(bytes(row))
    pixels = b"".join(rows)
    colours = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    offset = 14 + 40 + len(colours)
    info = struct.pack("<IiiHHIIiiII", 40, img.width, img.height, 1, bits, 0,
                       len(pixels), 3780, 3780, len(palette), 0)
    head = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    return head + info + colours + pixels


def png_bytes(width, height, rgba_rows):
    """8-bit RGBA PNG; rgba_rows is a list of bytes objects."""

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    raw = b"".join(b"\x00" + row for row in rgba_rows)
    ihdr = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr)
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def ico_bytes(img, alpha):
    """Single 4 bpp icon with an AND mask; alpha[y][x] is 0 or 255."""
    w, h = img.width, img.height
    xor_row = ((w * 4 + 31) // 32) * 4
    and_row = ((w + 31) // 32) * 4
    xor = bytearray()
    mask = bytearray()
    for y in range(h - 1, -1, -1):
        row = bytearray(xor_row)
        bits = bytearray(and_row)
        for x in range(w):
            # Transparent pixels stay black in the colour bitmap so they vanish
            # under the AND mask.
            index = img.get(x, y) if alpha[y][x] else BLACK
            row[x // 2] |= index << (4 if x % 2 == 0 else 0)
            if not alpha[y][x]:
                bits[x // 8] |= 0x80 >> (x % 8)
        xor += row
        mask += bits
    colours = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    info = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 4, 0,
                       len(xor) + len(mask), 0, 0, 16, 0)
    image = info + colours + bytes(xor) + bytes(mask)
    head = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", w % 256, h % 256, 16, 0, 1, 4, len(image), 6 + 16)
    return head + entry + image


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


# ---------------------------------------------------------------- geometry


def seg_dist(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)
    t = max(0.0, min(1.0, t))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def rounded_rect_sdf(px, py, x0, y0, x1, y1, r):
    """Signed distance to a rounded rectangle, negative inside."""
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - r, (y1 - y0) / 2 - r
    qx, qy = abs(px - cx) - hx, abs(py - cy) - hy
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - r


# ---------------------------------------------------------------- dice

DIE_RADIUS = 7.0   # corner radius
OUTLINE = 1.4      # black rim
BEVEL = 2.6        # shaded inner edge, lower right
PIP_RADIUS = 4.4

L, C, R = 13.5, 25.0, 36.5  # pip rows and columns

PIPS = {
    1: [(C, C)],
    2: [(R, L), (L, R)],
    3: [(R, L), (C, C), (L, R)],
    4: [(L, L), (R, L), (L, R), (R, R)],
    5: [(L, L), (R, L), (C, C), (L, R), (R, R)],
    6: [(L, L), (L, C), (L, R), (R, L), (R, C), (R, R)],
}


def question_mark():
    """Strokes of a question mark as (polyline, half width) and dots."""
    cx, cy, r = 25.0, 18.0, 6.5
    arc = []
    for i in range(41):
        # From the left, over the top, round to straight below the centre.
        a = math.radians(180 - 270 * i / 40)
        arc.append((cx + r * math.cos(a), cy - r * math.sin(a)))
    stem = [(cx, cy + r), (cx, cy + r + 5.5)]
    dots = [(cx, 36.5, 2.9)]
    return [(arc, 2.3), (stem, 2.3)], dots


def on_strokes(px, py, strokes, dots):
    for line, half in strokes:
        for (ax, ay), (bx, by) in zip(line, line[1:]):
            if seg_dist(px, py, ax, ay, bx, by) <= half:
                return True
    return any(math.hypot(px - x, py - y) <= r for x, y, r in dots)


def draw_die(face):
    """face is 1..6, or 0 for the hidden die."""
    img = Image(DIE, DIE, GREEN)
    strokes, dots = ([], [(x, y, PIP_RADIUS) for x, y in PIPS[face]]) \
        if face else question_mark()
    for y in range(DIE):
        for x in range(DIE):
            px, py = x + 0.5, y + 0.5
            d = rounded_rect_sdf(px, py, 0, 0, DIE, DIE, DIE_RADIUS)
            if d > 0:
                continue  # corner: the table shows through
            if d > -OUTLINE:
                img.set(x, y, BLACK)
                continue
            # Lower-right inner edge is shaded, gray next to the rim, then
            # silver; the diagonal split gives the bevel a mitred look.
            depth = -d - OUTLINE
            if depth < BEVEL and px + py > DIE:
                img.set(x, y, GRAY if depth < 1.0 else SILVER)
            else:
                img.set(x, y, WHITE)
            if on_strokes(px, py, strokes, dots):
                img.set(x, y, BLACK)
    return img


# ---------------------------------------------------------------- frame
#
# Corner squares are split along the 45 degree diagonal; the pixels on the
# diagonal are black so the bands end in a clean mitre.


def band(i):
    """Colour across a lime band: black outer lines, lime between."""
    return BLACK if i in (0, EDGE - 1) else LIME


def draw_top():
    img = Image(FRAME_W, EDGE)
    for y in range(EDGE):
        for x in range(FRAME_W):
            if x < EDGE:                      # meets the black left edge
                c = band(y) if x > y else BLACK
            elif x >= FRAME_W - EDGE:         # meets the lime right edge
                cx = x - (FRAME_W - EDGE)
                s = cx + y
                c = band(y) if s < EDGE - 1 else BLACK if s == EDGE - 1 else band(cx)
            else:
                c = band(y)
            img.set(x, y, c)
    return img


def draw_bottom():
    img = Image(FRAME_W, EDGE, BLACK)
    for y in range(EDGE):
        for cx in range(EDGE):
            if cx > y:                        # lower end of the right band
                img.set(FRAME_W - EDGE + cx, y, band(cx))
    return img


def draw_left():
    return Image(EDGE, FRAME_H - 2 * EDGE, 0)  # index 0 of the mono palette


def draw_right():
    img = Image(EDGE, FRAME_H - 2 * EDGE)
    for y in range(img.height):
        for x in range(EDGE):
            img.set(x, y, band(x))
    return img


# ---------------------------------------------------------------- icon
#
# A die seen from a corner.  Each size is drawn from the same geometry
# rather than scaled from the small one.



def icon_geometry(n):
    """Corner points in pixel units, snapped to pixel centres so the
    vertical edges are one pixel wide; edge slopes are 2:1 for clean steps."""
    hw = round(0.44 * n)              # half the width
    c = n / 2 - 0.5
    top = round(0.04 * n) + 0.5
    drop = round(0.48 * n)            # height of the vertical edges
    t, l, m, r = (c, top), (c - hw, top + hw / 2), (c, top + hw), (c + hw, top + hw / 2)
    return t, l, m, r, drop


def icon_faces(geometry):
    """(origin, u axis, v axis, colour, pips in face units)."""
    t, l, m, r, drop = geometry
    down = (0.0, drop)
    sub = lambda a, b: (a[0] - b[0], a[1] - b[1])
    return [
        (l, sub(t, l), sub(m, l), WHITE, [(0.5, 0.5)]),
        (l, sub(m, l), down, SILVER, [(0.27, 0.27), (0.73, 0.73)]),
        (m, sub(r, m), down, GRAY, [(0.25, 0.75), (0.5, 0.5), (0.75, 0.25)]),
    ]


def icon_edges(geometry):
    """The outline and the three inner edges, each drawn once."""
    t, l, m, r, drop = geometry
    lo = lambda p: (p[0], p[1] + drop)
    return [(t, l), (t, r), (l, m), (m, r), (l, lo(l)), (m, lo(m)), (r, lo(r)),
            (lo(l), lo(m)), (lo(m), lo(r))]


def icon_sample(fx, fy, faces, edges, line, pip):
    """Palette index at a point in pixel units, or None outside."""
    for (ox, oy), (ux, uy), (vx, vy), colour, pips in faces:
        det = ux * vy - uy * vx
        dx, dy = fx - ox, fy - oy
        u = (dx * vy - dy * vx) / det
        v = (ux * dy - uy * dx) / det
        if not (0.0 <= u <= 1.0 and 0.0 <= v <= 1.0):
            continue
        if any(seg_dist(fx, fy, *a, *b) <= line for a, b in edges):
            return BLACK
        # Pips are round on the face, so elliptical on the picture.
        if any(math.hypot(u - pu, v - pv) <= pip for pu, pv in pips):
            return BLACK
        return colour
    # A thin margin outside the faces still belongs to the outline.
    if any(seg_dist(fx, fy, *a, *b) <= line for a, b in edges):
        return BLACK
    return None


def draw_icon(n, soft_edge):
    """Return (image, alpha rows) for an n x n icon.

    Each pixel takes the most common colour of a grid of samples; with
    soft_edge the silhouette's alpha follows the coverage, otherwise a pixel
    is opaque when at least half covered.
    """
    geometry = icon_geometry(n)
    faces = icon_faces(geometry)
    edges = icon_edges(geometry)
    line = max(0.5, n / 64)       # half the outline width: 1 px at 32
    pip = 0.12
    k = 8 if n <= 32 else 4 if n <= 64 else 3   # samples per pixel side
    img = Image(n, n, BLACK)
    alpha = [[0] * n for _ in range(n)]
    for y in range(n):
        for x in range(n):
            counts = [0] * 16
            for j in range(k):
                for i in range(k):
                    c = icon_sample(x + (i + 0.5) / k, y + (j + 0.5) / k,
                                    faces, edges, line, pip)
                    if c is not None:
                        counts[c] += 1
            covered = sum(counts)
            if not covered:
                continue
            # Ties go to black so thin lines do not break up.
            best = max(range(16), key=lambda c: (counts[c], c == BLACK))
            img.set(x, y, best)
            if soft_edge:
                alpha[y][x] = round(255 * covered / (k * k))
            elif 2 * covered >= k * k:
                alpha[y][x] = 255
    return img, alpha


def icon_svg(n):
    """The same picture as draw_icon(n), as SVG: the faces, their pips
    (circles on each face, mapped onto it) and the outline on top."""
    geometry = icon_geometry(n)
    line = max(0.5, n / 64)
    pip = 0.12
    hexcol = lambda c: "#%02x%02x%02x" % PALETTE[c]
    num = lambda v: ("%.3f" % v).rstrip("0").rstrip(".")
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           "<!-- SPDX-License-Identifier: MIT -->",
           f'<svg xmlns="http://www.w3.org/2000/svg" width="{n}" height="{n}" '
           f'viewBox="0 0 {n} {n}">']
    for (ox, oy), (ux, uy), (vx, vy), colour, pips in icon_faces(geometry):
        corners = [(ox, oy), (ox + ux, oy + uy), (ox + ux + vx, oy + uy + vy), (ox + vx, oy + vy)]
        points = " ".join(f"{num(x)},{num(y)}" for x, y in corners)
        out.append(f'  <polygon points="{points}" fill="{hexcol(colour)}"/>')
        matrix = " ".join(num(v) for v in (ux, uy, vx, vy, ox, oy))
        out.append(f'  <g transform="matrix({matrix})" fill="{hexcol(BLACK)}">')
        for pu, pv in pips:
            out.append(f'    <circle cx="{num(pu)}" cy="{num(pv)}" r="{num(pip)}"/>')
        out.append("  </g>")
    path = " ".join(f"M{num(a[0])},{num(a[1])} L{num(b[0])},{num(b[1])}"
                    for a, b in icon_edges(geometry))
    out.append(f'  <path d="{path}" fill="none" stroke="{hexcol(BLACK)}" '
               f'stroke-width="{num(2 * line)}" stroke-linecap="round"/>')
    out.append("</svg>")
    return ("\n".join(out) + "\n").encode()


def rgba_rows(img, alpha=None):
    rows = []
    for y in range(img.height):
        row = bytearray()
        for x in range(img.width):
            r, g, b = PALETTE[img.get(x, y)]
            row += bytes((r, g, b, 255 if alpha is None else alpha[y][x]))
        rows.append(bytes(row))
    return rows


# ---------------------------------------------------------------- preview


def preview(path, dice, frame):
    """All dice and the frame on the green table, to check by eye."""
    canvas = Image(640, 480, GREEN)

    def paste(img, x0, y0, mono=False):
        for y in range(img.height):
            for x in range(img.width):
                v = img.get(x, y)
                canvas.set(x0 + x, y0 + y, (WHITE if v else BLACK) if mono else v)

    for i, img in enumerate(dice):
        paste(img, 13 + (i % 6) * 60, 40 + (i // 6) * 70)
    top, bottom, left, right = frame
    paste(top, FRAME_LEFT, FRAME_TOP)
    paste(bottom, FRAME_LEFT, FRAME_TOP + FRAME_H - EDGE)
    paste(left, FRAME_LEFT, FRAME_TOP + EDGE, mono=True)
    paste(right, FRAME_LEFT + FRAME_W - EDGE, FRAME_TOP + EDGE)
    write(path, png_bytes(canvas.width, canvas.height, rgba_rows(canvas)))


# ---------------------------------------------------------------- main


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out", nargs="?", default=os.path.join(here, "..", "resources"),
                        help="output folder (default: the repository's resources/)")
    parser.add_argument("--preview", metavar="PNG",
                        help="also write a composite of dice and frame")
    args = parser.parse_args(argv)
    out = os.path.normpath(args.out)

    bitmaps = os.path.join(out, "bitmaps")
    dice = [draw_die(face) for face in range(7)]
    for face, img in enumerate(dice):
        write(os.path.join(bitmaps, f"{299 + face}.bmp"), bmp_bytes(img, 4, PALETTE))

    frame = (draw_top(), draw_bottom(), draw_left(), draw_right())
    write(os.path.join(bitmaps, "306.bmp"), bmp_bytes(frame[0], 4, PALETTE))
    write(os.path.join(bitmaps, "307.bmp"), bmp_bytes(frame[1], 4, PALETTE))
    write(os.path.join(bitmaps, "308.bmp"), bmp_bytes(frame[2], 1, MONO_PALETTE))
    write(os.path.join(bitmaps, "309.bmp"), bmp_bytes(frame[3], 4, PALETTE))

    icons = os.path.join(out, "icons")
    for n in ICON_SIZES:
        img, alpha = draw_icon(n, soft_edge=n > 32)
        data = png_bytes(n, n, rgba_rows(img, alpha))
        write(os.path.join(icons, "hicolor", f"{n}x{n}", "apps", f"{APP_ID}.png"), data)
        if n == 32:
            write(os.path.join(icons, "vorlik.png"), data)
            write(os.path.join(icons, "vorlik.ico"), ico_bytes(img, alpha))
    write(os.path.join(icons, "hicolor", "scalable", "apps", f"{APP_ID}.svg"), icon_svg(SVG_SIZE))

    if args.preview:
        preview(args.preview, dice, frame)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
