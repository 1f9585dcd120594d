"""Basic chests (twig crate ... celestial vault) and the picture chests of each sign,
as grid items and as chest-carousel cards."""

import math

from coins import gem, halo, sack, shadow
from palette import BRASS, GOLD, IRON, NIGHT, NIGHT_DEEP, OAK, SIGN_THEME, SILVER, TWIG, WALNUT
from svgkit import Path, Rng, Svg, fmt, gold_star, mix, sparkle, star_points
from zodiac import medallion

RUBY = ("#FFB0B8", "#E0344E", "#7A1024")
SAPPHIRE = ("#B0E0FF", "#2F86E8", "#123E7A")
EMERALD = ("#B8F5C8", "#2EAF66", "#0F5A30")
AMETHYST = ("#EBC8FF", "#A656F0", "#4E1C8C")
PEARL = ("#FFFFFF", "#E6E2F4", "#8C86A8")
TOPAZ = ("#FFF2B0", "#F0B82E", "#8A5A0C")
PERIDOT = ("#EEFFB8", "#9ED03A", "#4A6E10")
AQUAMARINE = ("#C8FCFF", "#3CCCE0", "#136A80")
GARNET = ("#FFB8A8", "#C8402A", "#6A1408")


def _bezier(p0, p1, p2, p3, t):
    u = 1 - t
    return tuple(u ** 3 * a + 3 * u * u * t * b + 3 * u * t * t * c + t ** 3 * d for a, b, c, d in zip(p0, p1, p2, p3))


class ChestShape:
    """Where the parts of a chest go. The lid sits on the body at y = joint."""

    def __init__(self, cx, bottom, w, body_h, lid_h, dome):
        self.cx, self.bottom, self.w, self.body_h, self.lid_h, self.dome = cx, bottom, w, body_h, lid_h, dome
        self.x0, self.x1 = cx - w / 2, cx + w / 2
        self.joint = bottom - body_h
        self.lx0, self.lx1 = self.x0 - 5, self.x1 + 5
        self.top = self.joint - lid_h
        self.shoulder = self.joint - lid_h * 0.38
        self.ctrl = self.shoulder - (lid_h - lid_h * 0.38) / 0.75
        self._curve = [_bezier((self.lx0, self.shoulder), (self.lx0, self.ctrl), (self.lx1, self.ctrl),
                               (self.lx1, self.shoulder), i / 64) for i in range(65)]

    def lid_path(self):
        if self.dome:
            return (f"M {fmt(self.lx0)} {fmt(self.joint)} L {fmt(self.lx0)} {fmt(self.shoulder)} "
                    f"C {fmt(self.lx0)} {fmt(self.ctrl)} {fmt(self.lx1)} {fmt(self.ctrl)} {fmt(self.lx1)} {fmt(self.shoulder)} "
                    f"L {fmt(self.lx1)} {fmt(self.joint)} Z")
        r = min(10, self.lid_h / 2)
        return (f"M {fmt(self.lx0)} {fmt(self.joint)} L {fmt(self.lx0)} {fmt(self.top + r)} "
                f"Q {fmt(self.lx0)} {fmt(self.top)} {fmt(self.lx0 + r)} {fmt(self.top)} L {fmt(self.lx1 - r)} {fmt(self.top)} "
                f"Q {fmt(self.lx1)} {fmt(self.top)} {fmt(self.lx1)} {fmt(self.top + r)} L {fmt(self.lx1)} {fmt(self.joint)} Z")

    def lid_y(self, x):
        """The top edge of the lid above x."""
        if not self.dome:
            return self.top
        pts = self._curve
        for (xa, ya), (xb, yb) in zip(pts, pts[1:]):
            if xa <= x <= xb:
                t = 0 if xb == xa else (x - xa) / (xb - xa)
                return ya + (yb - ya) * t
        return self.shoulder

    def lid_strip(self, xa, xb, inset=0):
        """A vertical strip of the lid between xa and xb, following the dome."""
        steps = 6
        top = [(xa + (xb - xa) * i / steps, self.lid_y(xa + (xb - xa) * i / steps) + inset) for i in range(steps + 1)]
        return [(xa, self.joint)] + top + [(xb, self.joint)]


def metal_fill(svg, y0, y1, metal):
    return svg.vgrad(y0, y1, metal[1], metal[2], metal[3])


def lock(svg, s, kind, metal, gem_colours=None):
    cx, y = s.cx, s.joint
    if kind == "latch":
        svg.rect(cx - 11, y - 12, 22, 30, rx=5, fill=metal_fill(svg, y - 12, y + 18, metal), stroke=metal[4],
                 stroke_width=2.0)
        svg.circle(cx, y + 8, 4, fill=metal[4])
        return
    if kind == "plate":
        svg.rect(cx - 17, y - 14, 34, 40, rx=7, fill=metal_fill(svg, y - 14, y + 26, metal), stroke=metal[4],
                 stroke_width=2.0)
        svg.rect(cx - 12, y - 9, 24, 30, rx=4, fill="none", stroke=metal[0], stroke_width=1.5, stroke_opacity=0.5)
        svg.circle(cx, y + 3, 5, fill="#1A1020")
        svg.polygon([(cx - 3.5, y + 5), (cx + 3.5, y + 5), (cx + 2, y + 15), (cx - 2, y + 15)], fill="#1A1020")
        return
    if kind == "ornate":
        shield = (Path().m(cx - 22, y - 16).l(cx + 22, y - 16).l(cx + 22, y + 14).q(cx + 22, y + 30, cx, y + 38)
                  .q(cx - 22, y + 30, cx - 22, y + 14).z())
        svg.path(str(shield), fill=metal_fill(svg, y - 16, y + 38, metal), stroke=metal[4], stroke_width=2.5,
                 stroke_linejoin="round")
        inner = (Path().m(cx - 16, y - 10).l(cx + 16, y - 10).l(cx + 16, y + 12).q(cx + 16, y + 24, cx, y + 31)
                 .q(cx - 16, y + 24, cx - 16, y + 12).z())
        svg.path(str(inner), fill="none", stroke=metal[0], stroke_width=1.5, stroke_opacity=0.55)
        if gem_colours:
            gem(svg, cx, y - 1, 8, gem_colours)
        svg.circle(cx, y + 15, 4.5, fill="#1A1020")
        svg.polygon([(cx - 3, y + 17), (cx + 3, y + 17), (cx + 1.8, y + 25), (cx - 1.8, y + 25)], fill="#1A1020")


def chest(svg, cx, bottom, w, body_h, lid_h, *, body, lid=None, dome=True, metal=None, bands=(), band_w=16,
          rim=False, base=False, corners=False, rivets=False, lock_kind="plate", lock_metal=None, lock_gem=None,
          planks=2, emblem=None, emblem_on="lid", emblem_r=None, facets=False, band_gems=None, outline=None):
    """Draws one closed chest standing on y = bottom. Colours are (light, mid, dark)."""
    lid = lid or body
    s = ChestShape(cx, bottom, w, body_h, lid_h, dome)
    outline = outline or mix(body[2], "#000000", 0.45)
    lock_metal = lock_metal or metal or BRASS

    # body
    svg.rect(s.x0, s.joint, w, body_h, rx=8, fill=svg.vgrad(s.joint, bottom, body[0], body[1], body[2]),
             stroke=outline, stroke_width=3.0)
    for i in range(1, planks + 1):
        y = s.joint + body_h * i / (planks + 1)
        svg.line(s.x0 + 4, y, s.x1 - 4, y, stroke=outline, stroke_width=2.0, stroke_opacity=0.45)
    if facets:
        for fx in (0.25, 0.5, 0.75):
            x = s.x0 + w * fx
            svg.polygon([(x, s.joint + 4), (x + w * 0.12, s.joint + body_h / 2), (x, bottom - 4), (x - w * 0.12, s.joint + body_h / 2)],
                        fill="#FFFFFF", fill_opacity=0.1)
    svg.rect(s.x0 + 6, s.joint + 8, 8, body_h - 20, rx=4, fill="#FFFFFF", fill_opacity=0.16)

    # lid
    svg.path(s.lid_path(), fill=svg.vgrad(s.top, s.joint, lid[0], lid[1], lid[2]), stroke=outline, stroke_width=3.0,
             stroke_linejoin="round")
    if dome and planks:
        for fx in (0.33, 0.67):
            x = s.lx0 + (s.lx1 - s.lx0) * fx
            svg.line(x, s.lid_y(x) + 3, x, s.joint - 2, stroke=outline, stroke_width=2.0, stroke_opacity=0.35)
    elif planks:
        y = s.top + lid_h * 0.5
        svg.line(s.lx0 + 4, y, s.lx1 - 4, y, stroke=outline, stroke_width=2.0, stroke_opacity=0.4)
    if facets:
        for fx in (0.2, 0.5, 0.8):
            x = s.lx0 + (s.lx1 - s.lx0) * fx
            svg.polygon([(x - 12, s.joint - 2), (x, s.lid_y(x) + 4), (x + 12, s.joint - 2)], fill="#FFFFFF", fill_opacity=0.12)
    # lid shine
    shine_x0, shine_x1 = s.lx0 + 12, s.cx - 10
    shine = [(x, s.lid_y(x) + 7) for x in [shine_x0 + (shine_x1 - shine_x0) * i / 8 for i in range(9)]]
    svg.polyline(shine, stroke="#FFFFFF", stroke_width=5.0, stroke_opacity=0.35, stroke_linecap="round",
                 stroke_linejoin="round")

    # metal work
    if metal:
        for fx in bands:
            bx = s.x0 + w * fx
            svg.rect(bx - band_w / 2, s.joint, band_w, body_h, fill=metal_fill(svg, s.joint, bottom, metal), stroke=metal[4],
                     stroke_width=1.5)
            svg.polygon(s.lid_strip(bx - band_w / 2, bx + band_w / 2), fill=svg.vgrad(s.top, s.joint, metal[0], metal[2], metal[3]),
                        stroke=metal[4], stroke_width=1.5, stroke_linejoin="round")
            if rivets:
                for ry in (s.joint + 14, bottom - 14, s.joint + body_h / 2):
                    svg.circle(bx, ry, 3, fill=metal[0], stroke=metal[4], stroke_width=1.0)
                svg.circle(bx, s.lid_y(bx) + 10, 3, fill=metal[0], stroke=metal[4], stroke_width=1.0)
            if band_gems:
                gem(svg, bx, s.joint + body_h / 2, 7, band_gems)
        if rim:
            svg.rect(s.lx0, s.joint - 6, s.lx1 - s.lx0, 12, rx=4, fill=metal_fill(svg, s.joint - 6, s.joint + 6, metal),
                     stroke=metal[4], stroke_width=1.5)
        if base:
            svg.rect(s.x0 - 2, bottom - 12, w + 4, 12, rx=4, fill=metal_fill(svg, bottom - 12, bottom, metal),
                     stroke=metal[4], stroke_width=1.5)
        if corners:
            for sx, x in ((1, s.x0), (-1, s.x1)):
                svg.polygon([(x, bottom - 34), (x, bottom), (x + sx * 34, bottom), (x + sx * 34, bottom - 10),
                             (x + sx * 10, bottom - 10), (x + sx * 10, bottom - 34)],
                            fill=metal_fill(svg, bottom - 34, bottom, metal), stroke=metal[4], stroke_width=1.5,
                            stroke_linejoin="round")
                svg.polygon([(x, s.joint - 6), (x, s.joint + 26), (x + sx * 10, s.joint + 26), (x + sx * 10, s.joint + 6),
                             (x + sx * 30, s.joint + 6), (x + sx * 30, s.joint - 6)],
                            fill=metal_fill(svg, s.joint - 6, s.joint + 26, metal), stroke=metal[4], stroke_width=1.5,
                            stroke_linejoin="round")

    if emblem and emblem_on == "lid":
        er = emblem_r or min(lid_h * 0.36, 30)
        ey = min((s.lid_y(s.cx) + s.joint) / 2 - 2, s.joint - 18 - er * 0.9)
        emblem(svg, s.cx, ey, er)
    if lock_kind != "none":
        lock(svg, s, lock_kind, lock_metal, lock_gem)
    if emblem and emblem_on == "body":
        emblem(svg, s.cx, s.joint + body_h * 0.58, min(body_h * 0.3, 26))
    return s


# -- the twig crate is built from sticks rather than planks -------------------------

def twig_crate(svg, cx, bottom, w, h):
    light, mid, dark = TWIG
    stick = h / 5
    x0 = cx - w / 2
    for i in range(5):
        y = bottom - (i + 1) * stick
        jitter = (-4, 3, -2, 4, -3)[i]
        svg.rect(x0 + jitter - 4, y + 1, w + 8, stick - 2, rx=(stick - 2) / 2,
                 fill=svg.vgrad(y, y + stick, light, mid, dark), stroke=mix(dark, "#000000", 0.35), stroke_width=2.0)
        for ex in (x0 + jitter - 4 + (stick - 2) / 2, x0 + jitter + w + 4 - (stick - 2) / 2):
            svg.circle(ex, y + stick / 2, (stick - 2) / 2 - 1.5, fill=mix(light, "#FFFFFF", 0.2), stroke=dark, stroke_width=1.5)
            svg.circle(ex, y + stick / 2, (stick - 2) / 5, fill="none", stroke=dark, stroke_width=1.2)
        svg.line(x0 + w * 0.3 + jitter * 3, y + stick * 0.45, x0 + w * 0.42 + jitter * 3, y + stick * 0.45, stroke=dark,
                 stroke_width=1.5, stroke_opacity=0.55, stroke_linecap="round")
    # lid sticks lying the other way
    top = bottom - 5 * stick
    svg.rect(x0 - 10, top - stick + 4, w + 20, stick - 2, rx=(stick - 2) / 2,
             fill=svg.vgrad(top - stick, top, mix(light, "#FFFFFF", 0.15), mid, dark), stroke=mix(dark, "#000000", 0.35),
             stroke_width=2.0)
    # rope lashings
    rope = ("#E9D9A8", "#BFA468", "#7A6436")
    for fx in (0.22, 0.78):
        x = x0 + w * fx
        svg.rect(x - 7, top - stick + 2, 14, bottom - top + stick - 2, rx=6, fill=svg.linear(x - 7, 0, x + 7, 0, [(0, rope[1]), (0.5, rope[0]), (1, rope[2])]),
                 stroke=rope[2], stroke_width=1.5)
        for k in range(7):
            y = top - stick + 8 + k * (bottom - top + stick - 12) / 7
            svg.line(x - 6, y, x + 6, y + 6, stroke=rope[2], stroke_width=1.5, stroke_opacity=0.8)
    svg.stroke(str(Path().m(x0 + w * 0.22 + 7, top + stick * 1.2).q(cx, top + stick * 2.2, x0 + w * 0.78 - 7, top + stick * 1.2)),
               rope[1], 5)
    svg.circle(cx, top + stick * 1.72, 6, fill=rope[0], stroke=rope[2], stroke_width=1.5)


# -- emblems -------------------------------------------------------------------------

def crescent(svg, cx, cy, r):
    svg.circle(cx, cy + r * 0.08, r, fill="#0A0C24", fill_opacity=0.5)
    svg.circle(cx, cy, r, fill=svg.radial(cx, cy - r * 0.3, r * 1.2, [(0, "#5A7BE0"), (1, "#1C2A70")]), stroke=SILVER[1], stroke_width=4.0)
    top, bottom = f"{fmt(cx + r * 0.12)} {fmt(cy - r * 0.7)}", f"{fmt(cx + r * 0.12)} {fmt(cy + r * 0.7)}"
    moon = (f"M {top} A {fmt(r * 0.7)} {fmt(r * 0.7)} 0 1 0 {bottom} "
            f"A {fmt(r * 0.92)} {fmt(r * 0.92)} 0 0 1 {top} Z")
    svg.path(moon, fill=svg.linear(cx - r, cy - r, cx + r, cy + r, [(0, "#FFFFFF"), (1, SILVER[2])]))
    sparkle(svg, cx + r * 0.42, cy - r * 0.18, r * 0.24, "#FFFFFF")


def star_emblem(svg, cx, cy, r):
    svg.glow(cx, cy, r * 1.6, "#FFF0B0", 0.6)
    gold_star(svg, cx, cy, r * 0.95)


def sign_emblem(sign):
    def draw(svg, cx, cy, r):
        medallion(svg, sign, cx, cy, r, stars=r > 24)
    return draw


# -- basic chests ----------------------------------------------------------------------

BASIC_GLOW = {1: "#E8B070", 2: "#E8A050", 3: "#F5C242", 4: "#BFD4FF", 5: "#F5C242", 6: "#7FA8FF", 7: "#C08CFF"}


def draw_basic_chest(svg, level, cx, bottom, k=1.0):
    def sz(v):
        return v * k
    if level == 1:
        shadow(svg, cx, bottom + 2, sz(92), sz(12))
        twig_crate(svg, cx, bottom, sz(156), sz(110))
        return
    shadow(svg, cx, bottom + 2, sz(88 + level * 5), sz(13))
    if level == 2:
        chest(svg, cx, bottom, sz(160), sz(88), sz(42), body=OAK, dome=False, metal=BRASS, bands=(), lock_kind="latch",
              planks=2)
    elif level == 3:
        chest(svg, cx, bottom, sz(168), sz(90), sz(62), body=WALNUT, lid=OAK, metal=BRASS, bands=(0.14, 0.86), rim=True,
              rivets=True, lock_kind="plate", planks=2)
    elif level == 4:
        chest(svg, cx, bottom, sz(176), sz(92), sz(66), body=("#5C6E98", "#3E4C72", "#232B48"),
              lid=("#6E82B0", "#48588A", "#2A3356"), metal=SILVER, bands=(0.13, 0.5, 0.87), band_w=14, rim=True, base=True,
              rivets=True, lock_kind="plate", planks=1)
    elif level == 5:
        chest(svg, cx, bottom, sz(184), sz(94), sz(70), body=("#B03A48", "#80202E", "#4A1019"),
              lid=("#C44A58", "#8E2634", "#501220"), metal=GOLD, bands=(0.13, 0.87), band_w=18, rim=True, base=True,
              corners=True, rivets=True, lock_kind="ornate", lock_gem=RUBY, planks=1)
    elif level == 6:
        chest(svg, cx, bottom, sz(190), sz(96), sz(72), body=("#34448E", "#222C66", "#12173C"),
              lid=("#40529E", "#283272", "#141A44"), metal=SILVER, bands=(0.12, 0.88), band_w=16, rim=True, base=True,
              corners=True, rivets=True, lock_kind="ornate", lock_gem=SAPPHIRE, planks=0, emblem=crescent)
    elif level == 7:
        chest(svg, cx, bottom, sz(200), sz(98), sz(78), body=("#9A6CF0", "#6A3CC8", "#381C7A"),
              lid=("#B08CFF", "#7A4ADC", "#42208A"), metal=GOLD, bands=(0.12, 0.88), band_w=18, rim=True, base=True,
              corners=True, lock_kind="ornate", lock_gem=AMETHYST, planks=0, emblem=star_emblem, facets=True,
              band_gems=SAPPHIRE, outline="#24104E")
    else:
        raise ValueError(level)


def basic_chest_item(level):
    svg = Svg(256, 256)
    if level >= 5:
        halo(svg, BASIC_GLOW[level], 0.22 + 0.06 * (level - 5))
    draw_basic_chest(svg, level, 128, 218)
    if level >= 5:
        sparkle(svg, 212, 62, 12)
        sparkle(svg, 40, 84, 9, "#FFF6D0", 0.9)
    if level == 7:
        sparkle(svg, 224, 150, 8, "#FFF6D0", 0.8)
        sparkle(svg, 30, 160, 7, "#FFF6D0", 0.7)
    return svg


def card(svg, glow_colour, seed, rays=False):
    """The soft night card a chest stands on in the carousel."""
    svg.rect(14, 18, 228, 228, rx=30, fill="#05040F", fill_opacity=0.4)
    svg.rect(14, 12, 228, 228, rx=30, fill=svg.vgrad(12, 240, "#3A2F80", NIGHT, NIGHT_DEEP))
    svg.rect(14, 12, 228, 228, rx=30, fill=svg.radial(128, 140, 130, [(0, glow_colour, 0.55), (0.55, glow_colour, 0.18),
                                                                        (1, glow_colour, 0)]))
    if rays:
        for i in range(8):
            a = math.radians(i * 45 + 22.5)
            b = math.radians(i * 45 + 34)
            svg.polygon([(128, 140), (128 + 110 * math.cos(a), 140 + 110 * math.sin(a)), (128 + 110 * math.cos(b), 140 + 110 * math.sin(b))],
                        fill=glow_colour, fill_opacity=0.12)
    rng = Rng(seed)
    for _ in range(16):
        x, y = rng.uniform(28, 228), rng.uniform(26, 120)
        svg.circle(x, y, rng.uniform(0.8, 2.0), fill="#FFFFFF", fill_opacity=float(rng.uniform(0.3, 0.8)))
    svg.ellipse(128, 214, 96, 14, fill=glow_colour, fill_opacity=0.25)
    svg.rect(15.5, 13.5, 225, 225, rx=29, fill="none", stroke=GOLD[2], stroke_width=3.0, stroke_opacity=0.85)
    svg.rect(21, 19, 214, 214, rx=24, fill="none", stroke="#FFFFFF", stroke_width=1.5, stroke_opacity=0.15)


def basic_chest_card(level):
    svg = Svg(256, 256)
    card(svg, BASIC_GLOW[level], 100 + level, rays=level >= 4)
    draw_basic_chest(svg, level, 128, 206, 0.86)
    sparkle(svg, 206, 58, 8 + level, "#FFF6D0")
    if level >= 3:
        sparkle(svg, 50, 76, 5 + level, "#FFFFFF", 0.9)
    if level >= 6:
        sparkle(svg, 218, 152, 7, "#FFF6D0", 0.8)
    return svg


# -- picture chests ---------------------------------------------------------------------

SIGN_GEM = {"taurus": RUBY, "gemini": SAPPHIRE, "cancer": PEARL, "leo": TOPAZ, "virgo": AMETHYST, "libra": PEARL,
            "scorpio": RUBY, "sagittarius": SAPPHIRE, "capricorn": EMERALD, "aquarius": AQUAMARINE, "pisces": PERIDOT,
            "aries": GARNET}
CARD_SEEDS = {"taurus": 300, "gemini": 400, "cancer": 500, "leo": 600, "virgo": 700, "libra": 800, "scorpio": 900,
              "sagittarius": 1000, "capricorn": 1100, "aquarius": 1200, "pisces": 1300, "aries": 1400}


def draw_picture_chest(svg, sign, level, cx, bottom, k=1.0):
    light, mid, dark, deep = SIGN_THEME[sign]
    body = (mid, dark, deep)
    lid = (light, mid, dark)
    emblem = sign_emblem(sign)

    def sz(v):
        return v * k
    shadow(svg, cx, bottom + 2, sz(86 + level * 6), sz(13))
    if level == 1:
        neck = sack(svg, cx, bottom, sz(156), sz(180), lid)
        emblem(svg, cx, neck + sz(180) * 0.42, sz(36))
    elif level == 2:
        chest(svg, cx, bottom, sz(160), sz(92), sz(42), body=body, lid=lid, dome=False, metal=BRASS, rim=False, corners=True,
              lock_kind="none", planks=0, emblem=emblem, emblem_on="body")
    elif level == 3:
        chest(svg, cx, bottom, sz(170), sz(90), sz(64), body=body, lid=lid, metal=GOLD, bands=(0.12, 0.88), band_w=14,
              rim=True, lock_kind="plate", planks=1, emblem=emblem)
    elif level == 4:
        chest(svg, cx, bottom, sz(182), sz(94), sz(70), body=body, lid=lid, metal=GOLD, bands=(0.12, 0.88), band_w=16,
              rim=True, base=True, corners=True, rivets=True, lock_kind="ornate", lock_gem=SIGN_GEM[sign], planks=0,
              emblem=emblem, emblem_r=sz(30))
    elif level == 5:
        chest(svg, cx, bottom, sz(198), sz(98), sz(78), body=body, lid=lid, metal=GOLD, bands=(0.12, 0.88), band_w=18,
              rim=True, base=True, corners=True, lock_kind="ornate", lock_gem=SIGN_GEM[sign], planks=0, emblem=emblem,
              band_gems=SIGN_GEM[sign], emblem_r=sz(37))
    else:
        raise ValueError(level)


def picture_chest_item(sign, level):
    svg = Svg(256, 256)
    if level >= 4:
        halo(svg, SIGN_THEME[sign][0], 0.2 + 0.1 * (level - 4))
    draw_picture_chest(svg, sign, level, 128, 218)
    if level >= 3:
        sparkle(svg, 214, 58, 8 + level)
    if level == 5:
        sparkle(svg, 38, 74, 11, "#FFF6D0")
        sparkle(svg, 228, 150, 8, "#FFF6D0", 0.8)
        for x, y in ((56, 40), (200, 28)):
            svg.polygon(star_points(x, y, 7, 3), fill=GOLD[1])
    return svg


def picture_chest_card(sign, level):
    svg = Svg(256, 256)
    card(svg, SIGN_THEME[sign][1], CARD_SEEDS[sign] + level, rays=level >= 4)
    draw_picture_chest(svg, sign, level, 128, 206, 0.86)
    sparkle(svg, 206, 56, 8 + level, "#FFF6D0")
    if level >= 3:
        sparkle(svg, 50, 74, 5 + level, "#FFFFFF", 0.9)
    if level == 5:
        sparkle(svg, 218, 150, 7, "#FFF6D0", 0.8)
    return svg
