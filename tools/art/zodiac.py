"""Zodiac glyphs drawn as stroked paths, and the round night medallion that carries them."""

import math

from palette import GOLD, NIGHT, NIGHT_DEEP, NIGHT_LIGHT
from svgkit import Path, Rng, Svg, sparkle


def glyph_strokes(sign, cx, cy, size):
    """Path data of the sign's glyph, centred at (cx, cy), about `size` wide."""
    s = size / 80.0
    if sign == "taurus":
        horns = Path(cx, cy, s).m(-36, -36).c(-33, -12, -18, -6, 0, -6).c(18, -6, 33, -12, 36, -36)
        head = Path(cx, cy, s).m(-22, 16).a(22, 22, 16, 0, 1).a(22, -22, 16, 0, 1)
        return [str(horns), str(head)]
    if sign == "gemini":
        return [
            str(Path(cx, cy, s).m(-32, -34).q(0, -20, 32, -34)),
            str(Path(cx, cy, s).m(-32, 34).q(0, 20, 32, 34)),
            str(Path(cx, cy, s).m(-13, -27).l(-13, 27)),
            str(Path(cx, cy, s).m(13, -27).l(13, 27)),
        ]
    if sign == "cancer":
        upper = Path(cx, cy, s).m(-36, -12).c(-22, -30, 14, -34, 34, -20)
        upper_ring = Path(cx, cy, s).m(-36, -12).a(11, -14, 10, 1, 1).a(11, -36, -12, 1, 1)
        lower = Path(cx, cy, s).m(36, 12).c(22, 30, -14, 34, -34, 20)
        lower_ring = Path(cx, cy, s).m(36, 12).a(11, 14, -10, 1, 1).a(11, 36, 12, 1, 1)
        return [str(upper), str(upper_ring), str(lower), str(lower_ring)]
    if sign == "leo":
        ring = Path(cx, cy, s).m(-34, 16).a(11, -12, 16, 1, 1).a(11, -34, 16, 1, 1)
        mane = (Path(cx, cy, s).m(-12, 16).c(-20, -14, -10, -36, 8, -36).c(28, -36, 34, -16, 22, 2)
                .c(12, 16, 12, 32, 26, 32).c(32, 32, 36, 28, 36, 22))
        return [str(ring), str(mane)]
    if sign == "virgo":
        stems = [str(Path(cx, cy, s).m(-36, -26).q(-28, -32, -26, -22).l(-26, 30)),
                 str(Path(cx, cy, s).m(-26, -12).q(-18, -34, -8, -24).q(-6, -20, -6, -12).l(-6, 30)),
                 str(Path(cx, cy, s).m(-6, -12).q(2, -34, 12, -24).q(14, -20, 14, -12).l(14, 24)
                     .q(14, 34, 4, 36))]
        loop = Path(cx, cy, s).m(14, 6).c(30, -14, 44, 0, 34, 14).c(28, 24, 16, 30, 6, 36)
        return stems + [str(loop)]
    if sign == "libra":
        return [str(Path(cx, cy, s).m(-36, 28).l(36, 28)),
                str(Path(cx, cy, s).m(-36, 12).l(-16, 12).c(-28, -2, -20, -30, 0, -30)
                    .c(20, -30, 28, -2, 16, 12).l(36, 12))]
    if sign == "scorpio":
        return [str(Path(cx, cy, s).m(-38, -26).q(-30, -32, -28, -22).l(-28, 26)),
                str(Path(cx, cy, s).m(-28, -12).q(-20, -34, -10, -24).q(-8, -20, -8, -12).l(-8, 26)),
                str(Path(cx, cy, s).m(-8, -12).q(0, -34, 10, -24).q(12, -20, 12, -12).l(12, 20)
                    .q(14, 32, 26, 30).l(36, 24)),
                str(Path(cx, cy, s).m(24, 18).l(37, 23).l(33, 36))]
    if sign == "sagittarius":
        return [str(Path(cx, cy, s).m(-32, 32).l(32, -32)),
                str(Path(cx, cy, s).m(4, -32).l(32, -32).l(32, -4)),
                str(Path(cx, cy, s).m(-24, -6).l(6, 24))]
    if sign == "capricorn":
        horn = (Path(cx, cy, s).m(-38, -24).q(-30, -32, -24, -20).l(-12, 18).l(-2, -20)
                .q(2, -32, 10, -24).l(14, 2))
        tail = Path(cx, cy, s).m(14, 2).c(16, 28, 40, 30, 38, 12).c(36, -2, 18, 0, 14, 14).c(10, 28, 0, 36, -12, 36)
        return [str(horn), str(tail)]
    if sign == "aquarius":
        waves = []
        for dy in (-12, 14):
            waves.append(str(Path(cx, cy, s).m(-36, dy + 6).l(-24, dy - 6).l(-12, dy + 6).l(0, dy - 6)
                             .l(12, dy + 6).l(24, dy - 6).l(36, dy + 6)))
        return waves
    if sign == "pisces":
        return [str(Path(cx, cy, s).m(-30, -34).q(-6, 0, -30, 34)),
                str(Path(cx, cy, s).m(30, -34).q(6, 0, 30, 34)),
                str(Path(cx, cy, s).m(-22, 0).l(22, 0))]
    if sign == "aries":
        return [str(Path(cx, cy, s).m(0, 34).l(0, -14)),
                str(Path(cx, cy, s).m(0, -14).c(0, -36, -36, -40, -36, -16).c(-36, -6, -30, 0, -22, 0)),
                str(Path(cx, cy, s).m(0, -14).c(0, -36, 36, -40, 36, -16).c(36, -6, 30, 0, 22, 0))]
    raise ValueError(sign)


def draw_glyph(svg, sign, cx, cy, size, colour_top=GOLD[1], colour_bottom=GOLD[3], width=None,
               shadow="#0A0818"):
    width = size * 0.15 if width is None else width
    paint = svg.linear(cx, cy - size / 2, cx, cy + size / 2, [(0, GOLD[0]), (0.35, colour_top), (1, colour_bottom)])
    for d in glyph_strokes(sign, cx, cy + size * 0.03, size):
        svg.stroke(d, shadow, width * 1.25, opacity=0.55)
    for d in glyph_strokes(sign, cx, cy, size):
        svg.stroke(d, paint, width)


def medallion(svg, sign, cx, cy, r, stars=True, seed=7):
    """A gold-rimmed round night sky with the sign's glyph in gold."""
    svg.circle(cx, cy + r * 0.05, r, fill="#05040F", fill_opacity=0.45)
    rim = svg.linear(cx - r, cy - r, cx + r, cy + r, [(0, GOLD[1]), (0.45, GOLD[2]), (1, GOLD[4])])
    svg.circle(cx, cy, r, fill=rim)
    inner_r = r * 0.86
    svg.circle(cx, cy, inner_r + r * 0.03, fill=GOLD[4])
    sky = svg.radial(cx, cy - r * 0.25, inner_r * 1.2, [(0, NIGHT_LIGHT), (0.55, NIGHT), (1, NIGHT_DEEP)])
    svg.circle(cx, cy, inner_r, fill=sky)
    if stars:
        rng = Rng(seed)
        for _ in range(14):
            ang = rng.uniform(0, math.tau)
            dist = inner_r * math.sqrt(rng.uniform(0.55, 0.92))
            svg.circle(cx + dist * math.cos(ang), cy + dist * math.sin(ang), r * rng.uniform(0.012, 0.028),
                       fill="#FFFFFF", fill_opacity=float(rng.uniform(0.35, 0.85)))
        sparkle(svg, cx + inner_r * 0.62, cy - inner_r * 0.55, r * 0.09, "#FFF6D0", 0.9)
        sparkle(svg, cx - inner_r * 0.66, cy + inner_r * 0.5, r * 0.06, "#FFF6D0", 0.7)
    draw_glyph(svg, sign, cx, cy, inner_r * 1.15, width=inner_r * 0.17)
    # rim shine
    svg.stroke(Path(cx, cy, 1).m(-r * 0.68, -r * 0.52).a(r * 0.86, -r * 0.12, -r * 0.85, 0, 1),
               "#FFFFFF", r * 0.05, opacity=0.6)


SIGN_SEEDS = {"taurus": 3, "gemini": 5, "cancer": 11, "leo": 13, "virgo": 17, "libra": 19, "scorpio": 23,
              "sagittarius": 29, "capricorn": 31, "aquarius": 37, "pisces": 41, "aries": 43}


def sign_sprite(sign):
    svg = Svg(256, 256)
    glow = svg.radial(128, 128, 128, [(0, "#F5C242", 0.35), (0.75, "#F5C242", 0.12), (1, "#F5C242", 0)])
    svg.circle(128, 128, 128, fill=glow)
    medallion(svg, sign, 128, 126, 112, seed=SIGN_SEEDS[sign])
    return svg
