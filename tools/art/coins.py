"""Coin items: a copper penny that grows into stacks, a purse, a pouch and a starry hoard."""

from palette import COPPER, GOLD, SILVER
from svgkit import Path, Svg, fmt, gold_star, mix, sparkle, star_points


def coin_face(svg, cx, cy, r, metal, emblem=True):
    """A coin seen from the front, with a thick rim and a star stamped in the middle."""
    hi, light, mid, dark, deep = metal
    svg.circle(cx, cy + r * 0.1, r, fill=deep, fill_opacity=0.5)
    svg.circle(cx, cy + r * 0.06, r, fill=dark)
    svg.circle(cx, cy, r, fill=svg.linear(cx - r, cy - r, cx + r, cy + r, [(0, hi), (0.3, light), (0.7, mid), (1, dark)]))
    fr = r * 0.78
    svg.circle(cx, cy, fr, fill=svg.linear(cx + fr, cy + fr, cx - fr, cy - fr, [(0, light), (1, mid)]),
               stroke=dark, stroke_width=float(r * 0.05))
    if emblem:
        svg.polygon(star_points(cx + r * 0.02, cy + r * 0.04, r * 0.5, r * 0.22), fill=dark, fill_opacity=0.8,
                    stroke=dark, stroke_width=float(r * 0.05), stroke_linejoin="round")
        svg.polygon(star_points(cx, cy, r * 0.48, r * 0.21), fill=hi, stroke=hi, stroke_width=float(r * 0.04),
                    stroke_linejoin="round")
    svg.stroke(Path(cx, cy).m(-r * 0.62, -r * 0.28).a(r * 0.68, -r * 0.22, -r * 0.64, 0, 1), "#FFFFFF",
               r * 0.08, opacity=0.7)


def coin_side(svg, cx, y, rx, ry, t, metal):
    """A coin lying flat, seen from slightly above; y is the bottom of its edge."""
    hi, light, mid, dark, deep = metal
    body = (f"M {fmt(cx - rx)} {fmt(y - t)} L {fmt(cx - rx)} {fmt(y)} A {fmt(rx)} {fmt(ry)} 0 0 0 {fmt(cx + rx)} {fmt(y)} "
            f"L {fmt(cx + rx)} {fmt(y - t)} Z")
    svg.path(body, fill=svg.linear(cx - rx, 0, cx + rx, 0, [(0, mid), (0.35, light), (1, dark)]),
             stroke=deep, stroke_width=1.5)
    svg.stroke(f"M {fmt(cx - rx)} {fmt(y - t * 0.5)} A {fmt(rx)} {fmt(ry)} 0 0 0 {fmt(cx + rx)} {fmt(y - t * 0.5)}",
               dark, 1.5, opacity=0.6)
    svg.ellipse(cx, y - t, rx, ry, fill=svg.linear(cx - rx, y - t - ry, cx + rx, y - t + ry,
                                                   [(0, hi), (0.4, light), (1, mid)]),
                stroke=deep, stroke_width=1.5)
    svg.ellipse(cx, y - t, rx * 0.74, ry * 0.7, fill="none", stroke=dark, stroke_width=2.0, stroke_opacity=0.55)
    svg.polygon([(cx, y - t - ry * 0.45), (cx + rx * 0.22, y - t), (cx, y - t + ry * 0.45), (cx - rx * 0.22, y - t)],
                fill=hi, fill_opacity=0.8)


def coin_stack(svg, cx, base, count, rx=52, ry=17, t=12, metal=GOLD):
    for i in range(count):
        coin_side(svg, cx + (3 if i % 2 else -2), base - i * t, rx, ry, t, metal)


def shadow(svg, cx, cy, rx, ry, opacity=0.45):
    svg.ellipse(cx, cy, rx, ry, fill=svg.radial(cx, cy, rx, [(0, "#05040F", opacity), (0.7, "#05040F", opacity * 0.6),
                                                               (1, "#05040F", 0)]))


def halo(svg, colour="#F5C242", strength=0.35, r=124):
    svg.circle(128, 128, r, fill=svg.radial(128, 128, r, [(0, colour, strength), (0.6, colour, strength * 0.35),
                                                           (1, colour, 0)]))


def sack(svg, cx, bottom, w, h, cloth, tie=GOLD):
    """A drawstring sack; cloth is (light, mid, dark)."""
    light, mid, dark = cloth
    top = bottom - h
    neck = top + h * 0.24
    nw = w * 0.13
    body = (Path().m(cx - nw, neck).c(cx - nw - w * 0.12, neck + h * 0.1, cx - w / 2, neck + h * 0.22, cx - w / 2, neck + h * 0.48)
            .c(cx - w / 2, bottom - h * 0.02, cx - w * 0.3, bottom, cx, bottom)
            .c(cx + w * 0.3, bottom, cx + w / 2, bottom - h * 0.02, cx + w / 2, neck + h * 0.48)
            .c(cx + w / 2, neck + h * 0.22, cx + nw + w * 0.12, neck + h * 0.1, cx + nw, neck).z())
    svg.path(str(body), fill=svg.radial(cx - w * 0.18, neck + h * 0.25, w * 0.75, [(0, light), (0.5, mid), (1, dark)]),
             stroke=dark, stroke_width=3.0, stroke_linejoin="round")
    frill = (Path().m(cx - nw, neck + 2).l(cx - nw * 2.3, top + h * 0.04).q(cx - nw, top - h * 0.02, cx, top + h * 0.03)
             .q(cx + nw, top - h * 0.02, cx + nw * 2.3, top + h * 0.04).l(cx + nw, neck + 2).z())
    svg.path(str(frill), fill=svg.vgrad(top, neck, light, mid), stroke=dark, stroke_width=3.0, stroke_linejoin="round")
    # folds
    svg.stroke(str(Path().m(cx - w * 0.1, neck + h * 0.12).q(cx - w * 0.2, neck + h * 0.4, cx - w * 0.14, bottom - h * 0.12)),
               dark, 3, opacity=0.35)
    svg.stroke(str(Path().m(cx + w * 0.12, neck + h * 0.12).q(cx + w * 0.22, neck + h * 0.42, cx + w * 0.18, bottom - h * 0.1)),
               dark, 3, opacity=0.35)
    svg.ellipse(cx - w * 0.26, neck + h * 0.34, w * 0.07, h * 0.14, fill="#FFFFFF", fill_opacity=0.22)
    # tie
    svg.rect(cx - nw * 1.35, neck - h * 0.035, nw * 2.7, h * 0.07, rx=h * 0.035,
             fill=svg.vgrad(neck - h * 0.035, neck + h * 0.035, tie[1], tie[3]), stroke=tie[4], stroke_width=1.5)
    svg.stroke(str(Path().m(cx + nw * 0.8, neck + h * 0.02).q(cx + nw * 2.2, neck + h * 0.12, cx + nw * 1.7, neck + h * 0.26)),
               tie[3], h * 0.035)
    svg.circle(cx + nw * 1.7, neck + h * 0.27, h * 0.03, fill=tie[2], stroke=tie[4], stroke_width=1.5)
    return neck


def purse(svg, cx, bottom, w, h, leather):
    """A leather coin purse with a rounded flap and a gold button."""
    light, mid, dark = leather
    top = bottom - h
    x0, x1 = cx - w / 2, cx + w / 2
    svg.rect(x0, top, w, h, rx=h * 0.3, fill=svg.radial(cx - w * 0.2, top + h * 0.3, w * 0.8, [(0, light), (0.55, mid), (1, dark)]),
             stroke=dark, stroke_width=3.0)
    svg.rect(x0 + 9, top + 9, w - 18, h - 18, rx=h * 0.24, fill="none", stroke=light, stroke_width=2.0,
             stroke_opacity=0.55, stroke_dasharray="6 5")
    rr = h * 0.3
    flap = (Path().m(x0, top + rr).q(x0, top, x0 + rr, top).l(x1 - rr, top).q(x1, top, x1, top + rr)
            .l(x1, top + h * 0.3).q(cx + w * 0.28, top + h * 0.62, cx, top + h * 0.64)
            .q(cx - w * 0.28, top + h * 0.62, x0, top + h * 0.3).z())
    svg.path(str(flap), fill=svg.vgrad(top, top + h * 0.64, mix(light, "#FFFFFF", 0.1), mid, dark), stroke=dark,
             stroke_width=3.0, stroke_linejoin="round")
    svg.stroke(str(Path().m(x0 + 14, top + h * 0.3).q(cx - w * 0.24, top + h * 0.52, cx, top + h * 0.54)
                   .q(cx + w * 0.24, top + h * 0.52, x1 - 14, top + h * 0.3)), light, 2.0, opacity=0.5)
    svg.ellipse(x0 + w * 0.2, top + h * 0.2, w * 0.1, h * 0.06, fill="#FFFFFF", fill_opacity=0.25)
    by = top + h * 0.6
    svg.circle(cx, by + 2, 13, fill=GOLD[4])
    svg.circle(cx, by, 12, fill=svg.radial(cx - 4, by - 4, 14, [(0, GOLD[0]), (0.5, GOLD[2]), (1, GOLD[3])]),
               stroke=GOLD[4], stroke_width=1.5)
    svg.polygon(star_points(cx, by, 6, 2.8), fill=GOLD[4], fill_opacity=0.7)


def coin_item(level):
    svg = Svg(256, 256)
    if level == 1:
        halo(svg, "#F0A26A", 0.18, 100)
        shadow(svg, 128, 204, 70, 12)
        coin_face(svg, 128, 128, 66, COPPER)
        sparkle(svg, 182, 78, 10, "#FFF6E0", 0.9)
    elif level == 2:
        halo(svg, "#C8D8FF", 0.22, 108)
        shadow(svg, 128, 212, 78, 13)
        coin_face(svg, 128, 126, 76, SILVER)
        sparkle(svg, 190, 66, 12)
        sparkle(svg, 62, 176, 8, "#FFFFFF", 0.8)
    elif level == 3:
        halo(svg, "#F5C242", 0.3, 116)
        shadow(svg, 128, 218, 84, 14)
        coin_face(svg, 128, 124, 86, GOLD)
        sparkle(svg, 196, 58, 14)
        sparkle(svg, 54, 184, 10, "#FFF6D0", 0.9)
        sparkle(svg, 208, 176, 7, "#FFF6D0", 0.7)
    elif level == 4:
        halo(svg, "#F5C242", 0.3)
        shadow(svg, 132, 214, 104, 16)
        coin_stack(svg, 96, 212, 7, rx=50, ry=16, t=13)
        coin_stack(svg, 166, 214, 4, rx=50, ry=16, t=13)
        coin_face(svg, 186, 186, 30, GOLD)
        sparkle(svg, 60, 96, 12)
        sparkle(svg, 204, 116, 10, "#FFF6D0", 0.9)
    elif level == 5:
        halo(svg, "#F5C242", 0.32)
        shadow(svg, 128, 216, 96, 15)
        for cx, cy, r in ((96, 92, 28), (158, 88, 30), (126, 78, 30)):
            coin_face(svg, cx, cy, r, GOLD, emblem=False)
        purse(svg, 128, 212, 176, 112, ("#D9785A", "#A8442E", "#5E2014"))
        coin_face(svg, 196, 196, 24, GOLD)
        coin_face(svg, 60, 200, 18, GOLD, emblem=False)
        sparkle(svg, 200, 64, 12)
        sparkle(svg, 52, 90, 9, "#FFF6D0", 0.9)
    elif level == 6:
        halo(svg, "#F5C242", 0.38)
        shadow(svg, 128, 222, 110, 16)
        for cx, cy, r in ((108, 58, 22), (146, 54, 24)):
            coin_face(svg, cx, cy, r, GOLD, emblem=False)
        sack(svg, 124, 220, 176, 178, ("#6F5BD6", "#4634A8", "#221A5C"))
        gold_star(svg, 124, 150, 24)
        coin_stack(svg, 206, 224, 3, rx=26, ry=9, t=8)
        coin_face(svg, 42, 206, 20, GOLD)
        coin_face(svg, 72, 222, 14, GOLD, emblem=False)
        sparkle(svg, 210, 70, 13)
        sparkle(svg, 44, 104, 10, "#FFF6D0", 0.9)
        sparkle(svg, 196, 150, 7, "#FFF6D0", 0.8)
    elif level == 7:
        hoard(svg)
    else:
        raise ValueError(level)
    return svg


def gem(svg, cx, cy, r, colours):
    light, mid, dark = colours
    outline = [(cx - r, cy - r * 0.2), (cx - r * 0.55, cy - r * 0.7), (cx + r * 0.55, cy - r * 0.7), (cx + r, cy - r * 0.2),
               (cx, cy + r)]
    svg.polygon(outline, fill=mid, stroke=dark, stroke_width=float(r * 0.12), stroke_linejoin="round")
    svg.polygon([(cx - r, cy - r * 0.2), (cx + r, cy - r * 0.2), (cx, cy + r)], fill=dark, fill_opacity=0.45)
    svg.polygon([(cx - r * 0.55, cy - r * 0.7), (cx + r * 0.1, cy - r * 0.7), (cx - r * 0.2, cy - r * 0.2),
                 (cx - r, cy - r * 0.2)], fill=light, fill_opacity=0.85)


def hoard(svg):
    halo(svg, "#F5C242", 0.5, 128)
    shadow(svg, 128, 226, 118, 16, 0.55)
    mound = Path().m(14, 224).c(30, 160, 80, 118, 128, 116).c(176, 118, 226, 160, 242, 224).z()
    svg.path(str(mound), fill=svg.radial(110, 140, 150, [(0, GOLD[1]), (0.5, GOLD[2]), (1, GOLD[3])]),
             stroke=GOLD[4], stroke_width=3.0)
    rows = [(136, [(110, 18), (146, 18)]),
            (158, [(74, 20), (118, 21), (162, 20), (198, 16)]),
            (184, [(46, 20), (90, 22), (136, 23), (180, 22), (220, 18)]),
            (210, [(30, 18), (70, 22), (114, 24), (160, 24), (204, 22), (236, 14)])]
    for y, row in rows:
        for x, rx in row:
            svg.ellipse(x, y + 3, rx, rx * 0.38, fill=GOLD[3])
            svg.ellipse(x, y, rx, rx * 0.38, fill=svg.linear(x - rx, y - 8, x + rx, y + 8, [(0, GOLD[0]), (0.5, GOLD[1]), (1, GOLD[2])]),
                        stroke=GOLD[4], stroke_width=1.2)
            svg.ellipse(x, y, rx * 0.7, rx * 0.25, fill="none", stroke=GOLD[3], stroke_width=1.5, stroke_opacity=0.6)
    gem(svg, 92, 150, 13, ("#FFB0B8", "#E0344E", "#7A1024"))
    gem(svg, 186, 176, 12, ("#B0E0FF", "#2F86E8", "#123E7A"))
    gem(svg, 60, 196, 11, ("#B8F5C8", "#2EAF66", "#0F5A30"))
    coin_face(svg, 176, 130, 22, GOLD)
    coin_face(svg, 208, 200, 18, GOLD)
    svg.glow(128, 70, 64, "#FFF0B0", 0.7)
    gold_star(svg, 128, 72, 46)
    sparkle(svg, 208, 44, 14)
    sparkle(svg, 44, 62, 11, "#FFF6D0", 0.9)
    sparkle(svg, 222, 120, 8, "#FFF6D0", 0.8)
    sparkle(svg, 30, 132, 7, "#FFF6D0", 0.7)
