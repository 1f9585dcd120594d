"""A tiny SVG writer for the game's sprites.

Only what the in-game rasteriser draws: basic shapes, paths, linear and radial
gradients and opacity. No text, filters, CSS classes or external references.
Coordinates are computed here and written absolute; gradients use
userSpaceOnUse so a shape's bounding box never changes how they look.
"""

import math


def fmt(value):
    """A number with at most two decimals and no trailing zeros."""
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def pts(points):
    return " ".join(f"{fmt(x)},{fmt(y)}" for x, y in points)


def mix(a, b, t):
    """Blend two #RRGGBB colours; t = 0 gives a, t = 1 gives b."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02X}" for x, y in zip(ca, cb))


class Svg:
    def __init__(self, width, height, view_box=None):
        self.width = width
        self.height = height
        self.view_box = view_box or (0, 0, width, height)
        self.defs = []
        self.body = []
        self._gradients = {}

    # -- paint servers -------------------------------------------------
    def _gradient(self, key, markup):
        if key not in self._gradients:
            gid = f"g{len(self._gradients) + 1}"
            self._gradients[key] = gid
            self.defs.append(markup.replace("@ID@", gid))
        return f"url(#{self._gradients[key]})"

    @staticmethod
    def _stops(stops):
        out = []
        for stop in stops:
            offset, colour = stop[0], stop[1]
            opacity = stop[2] if len(stop) > 2 else 1
            extra = "" if opacity == 1 else f' stop-opacity="{fmt(opacity)}"'
            out.append(f'<stop offset="{fmt(offset)}" stop-color="{colour}"{extra}/>')
        return "".join(out)

    def linear(self, x1, y1, x2, y2, stops):
        key = ("l", x1, y1, x2, y2, tuple(map(tuple, stops)))
        return self._gradient(key, (
            f'<linearGradient id="@ID@" gradientUnits="userSpaceOnUse" x1="{fmt(x1)}" y1="{fmt(y1)}" '
            f'x2="{fmt(x2)}" y2="{fmt(y2)}">{self._stops(stops)}</linearGradient>'))

    def radial(self, cx, cy, r, stops):
        key = ("r", cx, cy, r, tuple(map(tuple, stops)))
        return self._gradient(key, (
            f'<radialGradient id="@ID@" gradientUnits="userSpaceOnUse" cx="{fmt(cx)}" cy="{fmt(cy)}" '
            f'r="{fmt(r)}">{self._stops(stops)}</radialGradient>'))

    def vgrad(self, y1, y2, *colours):
        """A top-to-bottom gradient through the given colours."""
        n = len(colours) - 1
        return self.linear(0, y1, 0, y2, [(i / n, c) for i, c in enumerate(colours)])

    def glow(self, cx, cy, r, colour, opacity=0.6):
        """A soft round glow fading to nothing at radius r."""
        fill = self.radial(cx, cy, r, [(0, colour, opacity), (0.45, colour, opacity * 0.45), (1, colour, 0)])
        self.circle(cx, cy, r, fill=fill)

    # -- shapes ----------------------------------------------------------
    @staticmethod
    def _attrs(attrs):
        out = []
        for name, value in attrs.items():
            if value is None:
                continue
            if isinstance(value, float):
                value = fmt(value)
            out.append(f'{name.replace("_", "-")}="{value}"')
        return " ".join(out)

    def add(self, tag, **attrs):
        self.body.append(f"<{tag} {self._attrs(attrs)}/>")

    def circle(self, cx, cy, r, **attrs):
        self.add("circle", cx=float(cx), cy=float(cy), r=float(r), **attrs)

    def ellipse(self, cx, cy, rx, ry, **attrs):
        self.add("ellipse", cx=float(cx), cy=float(cy), rx=float(rx), ry=float(ry), **attrs)

    def rect(self, x, y, w, h, rx=0, **attrs):
        self.add("rect", x=float(x), y=float(y), width=float(w), height=float(h),
                 rx=float(rx) if rx else None, **attrs)

    def polygon(self, points, **attrs):
        self.add("polygon", points=pts(points), **attrs)

    def polyline(self, points, **attrs):
        self.add("polyline", points=pts(points), fill=attrs.pop("fill", "none"), **attrs)

    def line(self, x1, y1, x2, y2, **attrs):
        self.add("line", x1=float(x1), y1=float(y1), x2=float(x2), y2=float(y2), **attrs)

    def path(self, d, **attrs):
        self.add("path", d=d, **attrs)

    def stroke(self, d, colour, width, opacity=1, cap="round"):
        self.path(d, fill="none", stroke=colour, stroke_width=float(width),
                  stroke_opacity=float(opacity) if opacity != 1 else None,
                  stroke_linecap=cap, stroke_linejoin="round")

    # -- output ----------------------------------------------------------
    def markup(self):
        vb = " ".join(fmt(v) for v in self.view_box)
        lines = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{fmt(self.width)}" '
                 f'height="{fmt(self.height)}" viewBox="{vb}">']
        if self.defs:
            lines.append("  <defs>")
            lines.extend("    " + d for d in self.defs)
            lines.append("  </defs>")
        lines.extend("  " + b for b in self.body)
        lines.append("</svg>")
        return "\n".join(lines) + "\n"


class Path:
    """Builds path data in local coordinates, placed at (ox, oy) and scaled by s."""

    def __init__(self, ox=0.0, oy=0.0, s=1.0):
        self.ox, self.oy, self.s = ox, oy, s
        self.parts = []

    def _p(self, x, y):
        return f"{fmt(self.ox + x * self.s)} {fmt(self.oy + y * self.s)}"

    def m(self, x, y):
        self.parts.append("M " + self._p(x, y)); return self

    def l(self, x, y):
        self.parts.append("L " + self._p(x, y)); return self

    def q(self, x1, y1, x, y):
        self.parts.append(f"Q {self._p(x1, y1)} {self._p(x, y)}"); return self

    def c(self, x1, y1, x2, y2, x, y):
        self.parts.append(f"C {self._p(x1, y1)} {self._p(x2, y2)} {self._p(x, y)}"); return self

    def a(self, r, x, y, large=0, sweep=1, ry=None):
        ry = r if ry is None else ry
        self.parts.append(f"A {fmt(r * self.s)} {fmt(ry * self.s)} 0 {large} {sweep} {self._p(x, y)}")
        return self

    def z(self):
        self.parts.append("Z"); return self

    def __str__(self):
        return " ".join(self.parts)


def star_points(cx, cy, r_out, r_in=None, n=5, rotation=-90):
    r_in = r_out * 0.45 if r_in is None else r_in
    out = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        ang = math.radians(rotation + i * 180 / n)
        out.append((cx + r * math.cos(ang), cy + r * math.sin(ang)))
    return out


def sparkle_path(cx, cy, r, thin=0.18):
    """A four-pointed twinkle."""
    k = r * thin
    return (f"M {fmt(cx)} {fmt(cy - r)} Q {fmt(cx + k)} {fmt(cy - k)} {fmt(cx + r)} {fmt(cy)} "
            f"Q {fmt(cx + k)} {fmt(cy + k)} {fmt(cx)} {fmt(cy + r)} "
            f"Q {fmt(cx - k)} {fmt(cy + k)} {fmt(cx - r)} {fmt(cy)} "
            f"Q {fmt(cx - k)} {fmt(cy - k)} {fmt(cx)} {fmt(cy - r)} Z")


def sparkle(svg, cx, cy, r, colour="#FFFFFF", opacity=1.0):
    svg.path(sparkle_path(cx, cy, r), fill=colour, fill_opacity=float(opacity) if opacity != 1 else None)


def gold_star(svg, cx, cy, r, fill="#FFE27A", edge="#B8741E", shine="#FFF6D0"):
    """A plump five-pointed star with a darker rim and a light upper half."""
    svg.polygon(star_points(cx, cy + r * 0.06, r * 1.08, r * 0.52), fill=edge, stroke=edge,
                stroke_width=float(r * 0.16), stroke_linejoin="round")
    svg.polygon(star_points(cx, cy, r, r * 0.48), fill=fill, stroke=fill, stroke_width=float(r * 0.1),
                stroke_linejoin="round")
    svg.polygon(star_points(cx, cy - r * 0.1, r * 0.55, r * 0.26), fill=shine, fill_opacity=0.55)


class Rng:
    """A small deterministic random source, so the art regenerates byte for byte."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF or 1

    def next(self):
        x = self.state
        x ^= (x << 13) & 0xFFFFFFFF
        x ^= x >> 17
        x ^= (x << 5) & 0xFFFFFFFF
        self.state = x
        return x / 0xFFFFFFFF

    def uniform(self, a, b):
        return a + (b - a) * self.next()
