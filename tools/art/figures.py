"""The faint figures behind the constellations after Cancer, placed on the signs' real stars.

Each figure is drawn in the sign's light colour, filled faintly and outlined, like the first
three pictures' figures; shapes hang on the projected star positions so the stars sit on the
figure where the old star maps put them."""

import math

from constellations import project
from palette import SIGN_THEME
from svgkit import fmt


def _paint(sign):
    light = SIGN_THEME[sign][0]
    return dict(fill=light, fill_opacity=0.09, stroke=light, stroke_width=3.0, stroke_opacity=0.3,
                stroke_linejoin="round")


def _smooth(points, closed=True):
    """Path data of a smooth curve through the points (Catmull-Rom turned into cubic Beziers)."""
    n = len(points)
    if closed:
        quads = [(points[(i - 1) % n], points[i], points[(i + 1) % n], points[(i + 2) % n]) for i in range(n)]
    else:
        padded = [points[0]] + list(points) + [points[-1]]
        quads = [tuple(padded[i:i + 4]) for i in range(n - 1)]
    d = [f"M {fmt(points[0][0])} {fmt(points[0][1])}"]
    for p0, p1, p2, p3 in quads:
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d.append(f"C {fmt(c1[0])} {fmt(c1[1])} {fmt(c2[0])} {fmt(c2[1])} {fmt(p2[0])} {fmt(p2[1])}")
    if closed:
        d.append("Z")
    return " ".join(d)


def _blob(svg, sign, points):
    svg.path(_smooth(points), **_paint(sign))


def _limb(svg, sign, points, width=14, opacity=0.16):
    svg.stroke(_smooth(points, closed=False), SIGN_THEME[sign][0], width, opacity=opacity)


def _line(svg, sign, points, width=3, opacity=0.3):
    _limb(svg, sign, points, width, opacity)


def _ring(cx, cy, r, count=16, bump=0.0, start=0.0):
    return [(cx + (r + (bump if i % 2 else 0)) * math.cos(start + math.tau * i / count),
             cy + (r + (bump if i % 2 else 0)) * math.sin(start + math.tau * i / count)) for i in range(count)]


def _xy(stars, name, dx=0, dy=0):
    x, y, _, _ = stars[name]
    return (x + dx, y + dy)


def _leo(svg):
    s = project("leo")
    head = ((s["gam"][0] + s["mu"][0]) / 2 + 14, (s["zet"][1] + s["eps"][1]) / 2 + 8)
    _blob(svg, "leo", _ring(head[0], head[1], 74, 18, 16))
    _blob(svg, "leo", _ring(head[0] + 6, head[1] + 4, 48, 12))
    body = [_xy(s, "alp", 30, 30), _xy(s, "eta", 10, -30), _xy(s, "del", 10, -40), _xy(s, "bet", 30, -26),
            _xy(s, "bet", 20, 46), _xy(s, "the", -10, 70), _xy(s, "alp", -40, 74)]
    _blob(svg, "leo", body)
    for x0, x1 in ((s["alp"][0] + 10, s["alp"][0] + 20), (s["alp"][0] - 50, s["alp"][0] - 40),
                   (s["the"][0] + 20, s["the"][0] + 10), (s["bet"][0] + 40, s["bet"][0] + 26)):
        _limb(svg, "leo", [(x0, s["alp"][1] + 36), (x0 + (x1 - x0) / 2, s["alp"][1] + 96), (x1, s["alp"][1] + 156)], 18)
    _limb(svg, "leo", [_xy(s, "bet", 20, 0), _xy(s, "bet", -10, -60), _xy(s, "bet", 10, -110)], 8, 0.2)
    for dx in (-14, 18):
        svg.circle(head[0] + dx, head[1] - 8, 5, fill=SIGN_THEME["leo"][0], fill_opacity=0.3)


def _virgo(svg):
    """The maiden lying along the stars: her head by Beta in the west, her wings rising to
    Vindemiatrix, her robe trailing east to Mu, and the ear of wheat (Spica) in her hand."""
    s = project("virgo")
    bx, by = s["bet"][0], s["bet"][1]
    head = (bx + 26, by - 40)
    _limb(svg, "virgo", [(head[0] + 20, head[1] - 10), (head[0] + 40, head[1] + 50), (head[0] + 14, head[1] + 96)], 12)
    svg.circle(head[0], head[1], 30, **_paint("virgo"))
    _blob(svg, "virgo", [_xy(s, "bet", -6, -12), _xy(s, "eta", 0, -24), _xy(s, "gam", -10, -18), _xy(s, "the", -20, -40),
                         _xy(s, "zet", -30, -20), _xy(s, "iot", -10, -16), _xy(s, "mu", -14, -6), _xy(s, "mu", 10, 22),
                         _xy(s, "iot", 30, 34), _xy(s, "the", 0, 30), _xy(s, "gam", 30, 34), _xy(s, "eta", 20, 22),
                         _xy(s, "bet", 0, 22)])
    _blob(svg, "virgo", [_xy(s, "gam", 30, -16), _xy(s, "del", 40, -80), _xy(s, "eps", 10, -50), _xy(s, "eps", -40, -30),
                         _xy(s, "del", -20, 10), _xy(s, "gam", -30, 0)])
    _limb(svg, "virgo", [_xy(s, "gam", 0, 20), _xy(s, "the", 10, 30), _xy(s, "alp", 6, 0)], 12)
    light = SIGN_THEME["virgo"][0]
    _line(svg, "virgo", [_xy(s, "alp", 10, -6), _xy(s, "alp", -30, 40), _xy(s, "alp", -70, 90)])
    for i in range(6):
        x, y = s["alp"][0] - 4 - i * 11, s["alp"][1] + 4 + i * 14
        for side in (-1, 1):
            svg.ellipse(x + side * 8, y, 7, 4, fill=light, fill_opacity=0.24)


def _libra(svg):
    s = project("libra")
    top = ((s["alp"][0] + s["gam"][0]) / 2, s["bet"][1] + 40)
    _limb(svg, "libra", [top, (top[0], top[1] + 240), (top[0], top[1] + 380)], 12)
    svg.ellipse(top[0], top[1] + 392, 70, 16, **_paint("libra"))
    beam = [_xy(s, "gam", -40, 0), (top[0], top[1] + 80), _xy(s, "alp", 40, 0)]
    _limb(svg, "libra", beam, 10, 0.2)
    svg.circle(top[0], top[1] - 10, 18, **_paint("libra"))
    for end in (beam[0], beam[2]):
        ex, ey = end
        _line(svg, "libra", [(ex, ey), (ex - 60, ey + 120)])
        _line(svg, "libra", [(ex, ey), (ex + 60, ey + 120)])
        svg.path(f"M {fmt(ex - 84)} {fmt(ey + 120)} Q {fmt(ex)} {fmt(ey + 190)} {fmt(ex + 84)} {fmt(ey + 120)} Z",
                 **_paint("libra"))


def _scorpio(svg):
    s = project("scorpio")
    chain = ["sig", "alp", "tau", "eps", "mu", "zet", "eta", "the", "iot", "kap", "lam"]
    _limb(svg, "scorpio", [_xy(s, n) for n in chain], 30, 0.14)
    _blob(svg, "scorpio", [_xy(s, "del", 30, 20), _xy(s, "alp", 10, -40), _xy(s, "eps", -40, -10),
                           _xy(s, "eps", 20, 20), _xy(s, "tau", 40, 20)])
    for claw in ("bet", "pi"):
        cx, cy = _xy(s, claw, 40, -10)
        _blob(svg, "scorpio", [(cx - 30, cy + 30), (cx - 10, cy - 40), (cx + 40, cy - 30), (cx + 10, cy - 5),
                               (cx + 30, cy + 20)])
        _limb(svg, "scorpio", [_xy(s, "del", 0, 10), _xy(s, claw, 0, 10)], 14)
    tip = _xy(s, "ups", 10, -50)
    svg.polygon([_xy(s, "lam", -8, 0), tip, _xy(s, "ups", 12, 4)], **_paint("scorpio"))


def _sagittarius(svg):
    s = project("sagittarius")
    _blob(svg, "sagittarius", [_xy(s, "phi", 10, -30), _xy(s, "sig", 0, -30), _xy(s, "tau", -40, -10),
                               _xy(s, "zet", -40, 50), _xy(s, "zet", 60, 60), _xy(s, "phi", 40, 50)])
    for dx in (-30, 10, 60, 100):
        _limb(svg, "sagittarius", [(s["zet"][0] + dx, s["zet"][1] + 50), (s["zet"][0] + dx - 8, s["zet"][1] + 110),
                                   (s["zet"][0] + dx + 4, s["zet"][1] + 170)], 16)
    _blob(svg, "sagittarius", [_xy(s, "phi", 20, -40), _xy(s, "lam", -20, -80), _xy(s, "lam", 30, -20),
                               _xy(s, "phi", 60, 40)])
    head = _xy(s, "lam", -30, -120)
    svg.circle(head[0], head[1], 30, **_paint("sagittarius"))
    _limb(svg, "sagittarius", [_xy(s, "mu", -10, 10), _xy(s, "del", 70, -50), _xy(s, "eps", 30, 30)], 8, 0.24)
    _line(svg, "sagittarius", [_xy(s, "phi", 0, 0), _xy(s, "gam", 40, 0)], 4, 0.34)
    svg.polygon([_xy(s, "gam", 40, -12), _xy(s, "gam", 64, 0), _xy(s, "gam", 40, 12)], **_paint("sagittarius"))


def _capricorn(svg):
    s = project("capricorn")
    head = _xy(s, "bet", -10, 10)
    svg.circle(head[0], head[1], 40, **_paint("capricorn"))
    for k in (0, 1):
        _limb(svg, "capricorn", [_xy(s, "alp", -20 + 22 * k, -10), _xy(s, "alp", -40 + 30 * k, -80),
                                 _xy(s, "alp", -100 + 30 * k, -110)], 10, 0.22)
    _blob(svg, "capricorn", [_xy(s, "bet", -30, -30), _xy(s, "the", 0, -40), _xy(s, "iot", 0, -30),
                             _xy(s, "zet", 10, 30), _xy(s, "ome", 0, 40), _xy(s, "psi", 30, 10)])
    _blob(svg, "capricorn", [_xy(s, "iot", 0, -24), _xy(s, "gam", 10, -40), _xy(s, "del", -60, -70),
                             _xy(s, "del", -50, 30), _xy(s, "gam", 10, 36), _xy(s, "zet", 10, -10)])
    for dx in (0, 40):
        _limb(svg, "capricorn", [_xy(s, "psi", dx, 10), _xy(s, "psi", dx + 30, 80), _xy(s, "psi", dx + 10, 130)], 14)


def _aquarius(svg):
    s = project("aquarius")
    head = _xy(s, "alp", 40, -90)
    svg.circle(head[0], head[1], 34, **_paint("aquarius"))
    _blob(svg, "aquarius", [_xy(s, "alp", 10, -40), _xy(s, "bet", 50, -30), _xy(s, "eps", 0, 60),
                            _xy(s, "bet", 40, 200), _xy(s, "the", 0, 220), _xy(s, "the", 20, 20)])
    urn = [_xy(s, "eta", -10, -20), _xy(s, "pi", 10, -40), _xy(s, "gam", 30, -10), _xy(s, "gam", 10, 30),
           _xy(s, "eta", -10, 30)]
    _blob(svg, "aquarius", urn)
    light = SIGN_THEME["aquarius"][0]
    for k in range(3):
        d = _smooth([_xy(s, "eta", -10 + 10 * k, 20), _xy(s, "lam", -30 + 14 * k, 0),
                     _xy(s, "tau", 20 - 10 * k, 10), _xy(s, "del", -10 + 16 * k, 60),
                     _xy(s, "del", 30 + 10 * k, 150)], closed=False)
        svg.stroke(d, light, 10 - 3 * k, opacity=0.14 + 0.05 * k)


def _fish(svg, sign, cx, cy, length, angle):
    ca, sa = math.cos(angle), math.sin(angle)

    def at(u, v):
        return (cx + u * ca - v * sa, cy + u * sa + v * ca)
    body = [at(length / 2, 0), at(0, length * 0.28), at(-length / 2, 0), at(0, -length * 0.28)]
    _blob(svg, sign, body)
    svg.polygon([at(-length / 2 + 6, 0), at(-length * 0.8, length * 0.24), at(-length * 0.8, -length * 0.24)],
                **_paint(sign))
    eye = at(length * 0.3, -length * 0.06)
    svg.circle(eye[0], eye[1], 5, fill=SIGN_THEME[sign][0], fill_opacity=0.35)


def _pisces(svg):
    s = project("pisces")
    ring = [s[n] for n in ("gam", "kap", "lam", "iot", "the")]
    cx = sum(p[0] for p in ring) / len(ring)
    cy = sum(p[1] for p in ring) / len(ring)
    _fish(svg, "pisces", cx + 4, cy, 150, math.radians(-8))
    _fish(svg, "pisces", (s["tau"][0] + s["phi"][0]) / 2 + 6, (s["tau"][1] + s["phi"][1]) / 2, 150, math.radians(-100))
    _line(svg, "pisces", [_xy(s, "alp", 0, 0), _xy(s, "alp", 30, 80), _xy(s, "del", 0, 110)], 3, 0.22)


def _aries(svg):
    s = project("aries")
    body = [_xy(s, "alp", 30, -60), _xy(s, "c41", 60, -10), _xy(s, "c41", -10, 60), _xy(s, "c41", 60, 200),
            _xy(s, "alp", 0, 150), _xy(s, "bet", -40, 30)]
    _blob(svg, "aries", body)
    for row in range(3):
        for col in range(5 - row):
            x = s["c41"][0] + 70 + col * 62 + row * 30
            y = s["c41"][1] + 50 + row * 44 + col * 24
            svg.circle(x, y, 24, **_paint("aries"))
    head = [_xy(s, "bet", -40, -50), _xy(s, "bet", 30, -40), _xy(s, "gam", 30, 20), _xy(s, "gam", -10, 40),
            _xy(s, "bet", -60, 10)]
    _blob(svg, "aries", head)
    hx, hy = _xy(s, "bet", -20, -40)
    horn = " ".join(["M", fmt(hx), fmt(hy)] + [f"L {fmt(hx - 10 + 50 * (1 - t / 20) * math.cos(t * 0.55 + 3.4))} "
                                               f"{fmt(hy + 30 + 40 * (1 - t / 20) * math.sin(t * 0.55 + 3.4))}"
                                               for t in range(20)])
    svg.stroke(horn, SIGN_THEME["aries"][0], 14, opacity=0.18)
    belly_start, belly_end = _xy(s, "c41", 60, 200), _xy(s, "alp", 0, 150)

    def belly_y(x):
        return belly_start[1] + (x - belly_start[0]) * (belly_end[1] - belly_start[1]) / (belly_end[0] - belly_start[0])
    for dx in (100, 150, 260, 310):
        x = s["c41"][0] + dx
        top = belly_y(x) - 30
        _limb(svg, "aries", [(x, top), (x - 6, top + 60), (x + 2, top + 120)], 16)


FIGURES = {"leo": _leo, "virgo": _virgo, "libra": _libra, "scorpio": _scorpio, "sagittarius": _sagittarius,
           "capricorn": _capricorn, "aquarius": _aquarius, "pisces": _pisces, "aries": _aries}
