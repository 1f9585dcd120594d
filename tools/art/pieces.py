"""The covering jigsaw piece: a face per rarity and three edge overlays.

Every piece sprite is a 256 x 256 canvas whose centred 177 x 177 square is the
board cell (the piece image is the cell divided by 177/256); the margin around
it is room for the tabs. The face fills the cell. An edge overlay draws the
*upper* edge of the cell (a tab, a slot or a straight border); the piece view
turns it about the canvas centre for the other sides: up 0, right 90, down 180,
left 270 degrees clockwise. Overlays go on top of the face.
"""

from palette import RARITY
from svgkit import Svg, fmt, star_points

CELL0 = 39.5
CELL1 = 216.5
BODY = "#2F2870"
BODY_LIGHT = "#4A3FA6"
RIM = "#A99CF2"
RIM_WIDTH = 3.5
TAB_DEPTH = 36

STAR_LAYOUT = {
    1: (22, [(0, 0)]),
    2: (16, [(-20, 0), (20, 0)]),
    3: (15, [(0, -17), (-20, 14), (20, 14)]),
    4: (14, [(-19, -19), (19, -19), (-19, 19), (19, 19)]),
    5: (13, [(-22, -22), (22, -22), (0, 0), (-22, 22), (22, 22)]),
}


def face(rarity):
    light, mid, dark = RARITY[rarity - 1]
    svg = Svg(256, 256)
    size = CELL1 - CELL0
    svg.rect(CELL0, CELL0, size, size, fill=BODY)
    svg.circle(128, 120, 84, fill=svg.radial(128, 120, 84, [(0, BODY_LIGHT, 0.9), (0.6, BODY_LIGHT, 0.3), (1, BODY_LIGHT, 0)]))
    for x, y in ((58, 58), (198, 58), (58, 198), (198, 198)):
        svg.polygon(star_points(x, y, 5, 2.2), fill="#FFFFFF", fill_opacity=0.35)
    # the rarity tile
    svg.rect(82, 86, 92, 92, rx=22, fill="#0B0A1E", fill_opacity=0.45)
    svg.rect(82, 80, 92, 92, rx=22, fill=svg.radial(112, 104, 90, [(0, light), (0.45, mid), (1, dark)]),
             stroke=dark, stroke_width=3.0)
    svg.rect(88, 86, 80, 80, rx=17, fill="none", stroke=light, stroke_width=2.0, stroke_opacity=0.6)
    r, spots = STAR_LAYOUT[rarity]
    for dx, dy in spots:
        cx, cy = 128 + dx, 126 + dy
        svg.polygon(star_points(cx, cy + 1.5, r, r * 0.48), fill=dark, stroke=dark, stroke_width=float(r * 0.3),
                    stroke_linejoin="round")
        svg.polygon(star_points(cx, cy, r, r * 0.48), fill="#FFFBEA", stroke="#FFFBEA", stroke_width=float(r * 0.12),
                    stroke_linejoin="round")
    return svg


def _tab(direction):
    """The tab curve along the upper edge; direction -1 bulges out of the cell, +1 into it."""
    e = CELL0
    d = direction

    def p(x, depth):
        return f"{fmt(x)} {fmt(e + d * depth)}"
    return (f"L 94 {fmt(e)} C {p(110, 0)} {p(113, 2)} {p(111, 8)} C {p(106, 20)} {p(103, TAB_DEPTH)} {p(128, TAB_DEPTH)} "
            f"C {p(153, TAB_DEPTH)} {p(150, 20)} {p(145, 8)} C {p(143, 2)} {p(146, 0)} {p(162, 0)}")


def side(kind):
    svg = Svg(256, 256)
    e = CELL0
    edge_start = f"M {fmt(CELL0)} {fmt(e)}"
    edge_end = f"L {fmt(CELL1)} {fmt(e)}"
    if kind == "nipple":
        svg.path(f"M 92 {fmt(e + 3)} {_tab(-1)} L 164 {fmt(e + 3)} Z", fill=BODY)
        svg.circle(128, e - 20, 19, fill=svg.radial(124, e - 24, 20, [(0, BODY_LIGHT, 0.8), (1, BODY_LIGHT, 0)]))
        svg.stroke(f"{edge_start} {_tab(-1)} {edge_end}", RIM, RIM_WIDTH)
    elif kind == "hole":
        svg.path(f"M 94 {fmt(e)} {_tab(1)} Z", fill="#0A0820", fill_opacity=0.24)
        svg.stroke(f"M 110 {fmt(e + 8)} C 105 {fmt(e + 18)} 104 {fmt(e + TAB_DEPTH - 4)} 128 {fmt(e + TAB_DEPTH - 4)}",
                   "#0A0820", 5, opacity=0.22)
        svg.stroke(f"{edge_start} {_tab(1)} {edge_end}", RIM, RIM_WIDTH)
    elif kind == "straight":
        svg.line(CELL0 + 6, e + 5, CELL1 - 6, e + 5, stroke="#FFFFFF", stroke_width=2.0, stroke_opacity=0.14,
                 stroke_linecap="round")
        svg.stroke(f"{edge_start} {edge_end}", RIM, RIM_WIDTH)
    else:
        raise ValueError(kind)
    return svg
