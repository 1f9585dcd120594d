"""Constellation pictures: one 640 x 640 night sky per sign with the constellation's
stars and lines over a faint drawing of its figure. A part is one 320 x 320 quarter
(part 1 top left, 2 top right, 3 bottom left, 4 bottom right, as the catalogue places
them); the thumbnail is the whole picture, small, in a gold frame."""

import constellations
import figures
from palette import GOLD, NIGHT, NIGHT_DEEP, SIGN_THEME
from svgkit import Path, Rng, Svg, sparkle

SIZE = 640
PART_ORIGIN = {1: (0, 0), 2: (320, 0), 3: (0, 320), 4: (320, 320)}

# Stars: name -> (x, y, magnitude class 1..3, tint)
WHITE = "#FFFFFF"
TAURUS = {
    "stars": {
        "ald": (272, 338, 1, "#FFB27A"), "eps": (370, 336, 2, WHITE), "del": (292, 392, 3, WHITE),
        "the": (350, 392, 3, WHITE), "gam": (320, 436, 2, WHITE), "zet": (112, 138, 2, WHITE),
        "bet": (528, 124, 1, "#DDEBFF"), "hl": (196, 258, 3, WHITE), "hr": (452, 236, 3, WHITE),
        "lam": (338, 520, 3, WHITE), "xi": (270, 574, 3, WHITE), "omi": (206, 604, 3, WHITE),
    },
    "lines": [["zet", "hl", "ald", "del", "gam", "the", "eps", "hr", "bet"], ["gam", "lam", "xi", "omi"]],
    "cluster": (500, 300, 26, 7),
}
GEMINI = {
    "stars": {
        "cas": (236, 116, 1, "#E6F0FF"), "pol": (402, 130, 1, "#FFD9A0"), "tau": (228, 218, 3, WHITE),
        "the": (128, 196, 3, WHITE), "iot": (312, 246, 3, WHITE), "eps": (214, 352, 2, WHITE),
        "mu": (196, 476, 2, WHITE), "eta": (164, 566, 3, WHITE), "nu": (262, 540, 3, WHITE),
        "ups": (392, 252, 3, WHITE), "kap": (494, 228, 3, WHITE), "del": (408, 362, 2, WHITE),
        "zet": (432, 470, 3, WHITE), "gam": (468, 568, 2, WHITE), "lam": (372, 548, 3, WHITE),
    },
    "lines": [["cas", "tau", "eps", "mu", "eta"], ["eps", "nu"], ["the", "tau", "iot", "ups", "kap"],
              ["pol", "ups", "del", "zet", "gam"], ["del", "lam"]],
    "cluster": None,
}
CANCER = {
    "stars": {
        "iot": (292, 118, 2, WHITE), "gam": (304, 262, 3, WHITE), "del": (332, 352, 2, "#FFE2B0"),
        "alp": (440, 506, 2, WHITE), "bet": (180, 498, 1, "#FFD0A8"),
    },
    "lines": [["iot", "gam", "del", "alp"], ["del", "bet"]],
    "cluster": (352, 302, 22, 11),
}
CONSTELLATIONS = {"taurus": TAURUS, "gemini": GEMINI, "cancer": CANCER}
CONSTELLATIONS.update({sign: constellations.constellation(sign) for sign in constellations.SKY})


def _sky(svg, sign, rounded, seed, star_count):
    rx = 56 if rounded else 0
    light, mid, dark, deep = SIGN_THEME[sign]
    svg.rect(0, 0, SIZE, SIZE, rx=rx, fill=svg.vgrad(0, SIZE, NIGHT_DEEP, NIGHT, "#33277A"))
    svg.rect(0, 0, SIZE, SIZE, rx=rx, fill=svg.radial(340, 330, 330, [(0, mid, 0.28), (0.6, dark, 0.12), (1, deep, 0)]))
    svg.rect(0, 0, SIZE, SIZE, rx=rx, fill=svg.radial(120, 520, 260, [(0, "#7A4FD0", 0.22), (1, "#7A4FD0", 0)]))
    svg.rect(0, 0, SIZE, SIZE, rx=rx, fill=svg.radial(540, 90, 240, [(0, "#3F6FD0", 0.2), (1, "#3F6FD0", 0)]))
    rng = Rng(seed)
    margin = 24 if rounded else 4
    for _ in range(star_count):
        x, y = rng.uniform(margin, SIZE - margin), rng.uniform(margin, SIZE - margin)
        r = 0.8 + 1.8 * rng.next() ** 3
        svg.circle(x, y, r, fill="#FFFFFF", fill_opacity=float(0.25 + 0.55 * rng.next()))
    for _ in range(6):
        sparkle(svg, rng.uniform(60, SIZE - 60), rng.uniform(60, SIZE - 60), rng.uniform(5, 9), "#FFFFFF", 0.55)


def _figure_paint(svg, sign):
    light = SIGN_THEME[sign][0]
    return dict(fill=light, fill_opacity=0.09, stroke=light, stroke_width=3.0, stroke_opacity=0.3,
                stroke_linejoin="round")


def _figure_taurus(svg):
    paint = _figure_paint(svg, "taurus")
    light = SIGN_THEME["taurus"][0]
    shoulders = (Path().m(120, 640).c(140, 556, 210, 500, 278, 482).q(320, 516, 362, 482)
                 .c(430, 500, 500, 556, 520, 640).z())
    svg.path(str(shoulders), **paint)
    head = (Path().m(238, 318).c(214, 320, 192, 318, 170, 304).c(182, 290, 206, 284, 234, 296)
            .l(237, 280).c(180, 262, 128, 214, 112, 138).c(156, 198, 212, 234, 272, 250)
            .c(300, 244, 340, 244, 368, 250)
            .c(428, 234, 484, 198, 528, 124).c(512, 214, 460, 262, 403, 280)
            .l(406, 296).c(434, 284, 458, 290, 470, 304).c(448, 318, 426, 320, 402, 318)
            .c(398, 376, 374, 422, 358, 456).c(368, 472, 366, 496, 320, 500)
            .c(274, 496, 272, 472, 282, 456).c(266, 422, 242, 376, 238, 318).z())
    svg.path(str(head), **paint)
    svg.stroke("M 286 460 Q 320 448 354 460", light, 3, opacity=0.3)
    for x in (304, 336):
        svg.ellipse(x, 476, 6, 8, fill=light, fill_opacity=0.25)
    svg.stroke("M 262 268 Q 320 282 378 268", light, 3, opacity=0.2)


def _twin(svg, paint, hx, hy, m):
    """One twin: a head and a long robe; m = 1 draws the figure as is, -1 mirrored."""
    def x(dx):
        return hx + m * dx
    svg.circle(hx, hy, 34, **paint)
    robe = (Path().m(x(-38), hy + 66).q(hx, hy + 48, x(38), hy + 66)
            .c(x(50), hy + 160, x(36), hy + 226, x(28), hy + 276)
            .c(x(46), hy + 366, x(62), hy + 436, x(66), hy + 490)
            .q(hx, hy + 510, x(-70), hy + 490)
            .c(x(-66), hy + 416, x(-44), hy + 336, x(-30), hy + 276)
            .c(x(-40), hy + 216, x(-50), hy + 150, x(-38), hy + 66).z())
    svg.path(str(robe), **paint)


def _figure_gemini(svg):
    paint = _figure_paint(svg, "gemini")
    light = SIGN_THEME["gemini"][0]
    _twin(svg, paint, 236, 104, 1)
    _twin(svg, paint, 402, 118, -1)
    for d in ("M 206 182 Q 164 186 130 196", "M 268 184 Q 300 226 348 248",
              "M 370 198 Q 358 230 352 250", "M 434 196 Q 466 206 492 226"):
        svg.stroke(d, light, 16, opacity=0.13)
    svg.circle(350, 249, 12, fill=light, fill_opacity=0.16)


def _figure_cancer(svg):
    paint = _figure_paint(svg, "cancer")
    light = SIGN_THEME["cancer"][0]
    for side in (-1, 1):
        for i, (kx, ky, fx, fy) in enumerate(((150, 376, 210, 440), (160, 410, 236, 500), (150, 444, 250, 560))):
            x0 = 320 + side * 70
            knee = (320 + side * kx, ky - 30)
            foot = (320 + side * fx, fy)
            svg.stroke(f"M {x0} {ky - 10} Q {knee[0]} {knee[1]} {foot[0]} {foot[1]}", light, 14, opacity=0.16)
        arm = f"M {320 + side * 80} 330 Q {320 + side * 150} 300 {320 + side * 150} 230"
        svg.stroke(arm, light, 20, opacity=0.16)
        claw = (Path().m(320 + side * 150, 240).c(320 + side * 110, 200, 320 + side * 116, 136, 320 + side * 170, 120)
                .c(320 + side * 160, 160, 320 + side * 170, 190, 320 + side * 196, 190)
                .c(320 + side * 210, 150, 320 + side * 196, 112, 320 + side * 178, 100)
                .c(320 + side * 240, 110, 320 + side * 236, 210, 320 + side * 160, 252).z())
        svg.path(str(claw), **paint)
        svg.stroke(f"M {320 + side * 26} 300 L {320 + side * 34} 262", light, 6, opacity=0.3)
        svg.circle(320 + side * 34, 258, 8, fill=light, fill_opacity=0.3)
    shell = (Path().m(200, 380).c(196, 310, 250, 292, 320, 292).c(390, 292, 444, 310, 440, 380)
             .c(436, 430, 380, 452, 320, 452).c(260, 452, 204, 430, 200, 380).z())
    svg.path(str(shell), **paint)
    svg.stroke("M 240 340 Q 320 320 400 340", light, 3, opacity=0.2)


FIGURES = {"taurus": _figure_taurus, "gemini": _figure_gemini, "cancer": _figure_cancer, **figures.FIGURES}


def _star(svg, x, y, mag, tint, scale):
    glow_r = {1: 40, 2: 26, 3: 17}[mag] * scale
    core_r = {1: 7.5, 2: 5.5, 3: 4.0}[mag] * scale
    svg.circle(x, y, glow_r, fill=svg.radial(x, y, glow_r, [(0, tint, 0.75), (0.3, tint, 0.3), (1, tint, 0)]))
    if mag == 1:
        sparkle(svg, x, y, glow_r * 0.75, "#FFFFFF", 0.85)
    elif mag == 2:
        sparkle(svg, x, y, glow_r * 0.6, "#FFFFFF", 0.6)
    svg.circle(x, y, core_r, fill="#FFFFFF")
    svg.circle(x, y, core_r * 0.55, fill=tint)


def _constellation(svg, sign, scale, seed):
    data = CONSTELLATIONS[sign]
    stars = data["stars"]
    for chain in data["lines"]:
        points = " ".join(f"{'M' if i == 0 else 'L'} {stars[n][0]} {stars[n][1]}" for i, n in enumerate(chain))
        svg.stroke(points, GOLD[1], 7 * scale, opacity=0.12)
        svg.stroke(points, GOLD[1], 2.6 * scale, opacity=0.75)
    if data["cluster"]:
        cx, cy, r, count = data["cluster"]
        svg.circle(cx, cy, r * 2.2, fill=svg.radial(cx, cy, r * 2.2, [(0, "#BFD8FF", 0.35), (1, "#BFD8FF", 0)]))
        rng = Rng(seed + 99)
        for _ in range(count):
            x, y = cx + rng.uniform(-r, r), cy + rng.uniform(-r * 0.8, r * 0.8)
            svg.circle(x, y, rng.uniform(6, 9) * scale, fill=svg.radial(x, y, 9 * scale, [(0, "#DDEBFF", 0.7), (1, "#DDEBFF", 0)]))
            svg.circle(x, y, rng.uniform(1.6, 2.6) * scale, fill="#FFFFFF")
    for x, y, mag, tint in stars.values():
        _star(svg, x, y, mag, tint, scale)


SEEDS = {"taurus": 21, "gemini": 42, "cancer": 63, "leo": 84, "virgo": 105, "libra": 126, "scorpio": 147,
         "sagittarius": 168, "capricorn": 189, "aquarius": 210, "pisces": 231, "aries": 252}


def _picture(svg, sign, thumbnail):
    seed = SEEDS[sign]
    _sky(svg, sign, rounded=thumbnail, seed=seed, star_count=90 if thumbnail else 170)
    FIGURES[sign](svg)
    _constellation(svg, sign, 1.6 if thumbnail else 1.0, seed)


def part(sign, index):
    ox, oy = PART_ORIGIN[index]
    svg = Svg(320, 320, view_box=(ox, oy, 320, 320))
    _picture(svg, sign, thumbnail=False)
    return svg


def thumbnail(sign):
    svg = Svg(256, 256, view_box=(0, 0, SIZE, SIZE))
    _picture(svg, sign, thumbnail=True)
    svg.rect(6, 6, SIZE - 12, SIZE - 12, rx=52, fill="none", stroke=GOLD[2], stroke_width=12.0)
    svg.rect(20, 20, SIZE - 40, SIZE - 40, rx=40, fill="none", stroke=GOLD[0], stroke_width=3.0, stroke_opacity=0.35)
    return svg
