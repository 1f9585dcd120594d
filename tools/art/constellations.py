"""The constellations of the signs after Cancer, from the real stars' positions.

Each star is given by right ascension (hours) and declination (degrees), J2000, rounded; a
magnitude class 1..3 (1 the brightest) and a tint. `project` turns them into picture
coordinates: east to the left and north up, as the sky looks from the ground, scaled
uniformly into the picture with a margin, so the stars keep their real arrangement."""

import math

WHITE = "#FFFFFF"

# sign -> stars {name: (ra hours, dec degrees, magnitude class, tint)}, lines (chains of names)
SKY = {
    "leo": {
        "stars": {
            "alp": (10.139, 11.97, 1, "#DDEBFF"), "eta": (10.122, 16.76, 3, WHITE), "gam": (10.333, 19.84, 2, "#FFD9A0"),
            "zet": (10.278, 23.42, 3, WHITE), "mu": (9.879, 26.01, 3, WHITE), "eps": (9.764, 23.77, 3, "#FFF2C8"),
            "del": (11.235, 20.52, 2, WHITE), "the": (11.237, 15.43, 3, WHITE), "bet": (11.818, 14.57, 2, "#E6F0FF"),
        },
        "lines": [["eps", "mu", "zet", "gam", "eta", "alp", "the", "bet", "del", "gam"], ["the", "del"]],
    },
    "virgo": {
        "stars": {
            "alp": (13.420, -11.16, 1, "#CFE0FF"), "gam": (12.694, -1.45, 2, WHITE), "eps": (13.036, 10.96, 2, "#FFE8B8"),
            "del": (12.927, 3.40, 3, "#FFD0A8"), "zet": (13.578, -0.60, 3, WHITE), "bet": (11.845, 1.76, 3, WHITE),
            "eta": (12.332, -0.67, 3, WHITE), "iot": (14.267, -6.00, 3, WHITE), "mu": (14.718, -5.66, 3, WHITE),
            "the": (13.165, -5.54, 3, WHITE),
        },
        "lines": [["bet", "eta", "gam", "del", "eps"], ["gam", "the", "alp"], ["del", "zet", "iot", "mu"],
                  ["zet", "alp"]],
    },
    "libra": {
        "stars": {
            "alp": (14.848, -16.04, 2, WHITE), "bet": (15.283, -9.38, 2, "#D8FFE6"), "gam": (15.592, -14.79, 3, "#FFE2B0"),
            "sig": (15.068, -25.28, 3, "#FFC8A0"), "ups": (15.617, -28.14, 3, WHITE), "tau": (15.644, -29.78, 3, WHITE),
        },
        "lines": [["sig", "alp", "bet", "gam", "ups", "tau"], ["alp", "gam"]],
    },
    "scorpio": {
        "stars": {
            "bet": (16.091, -19.81, 2, WHITE), "del": (16.006, -22.62, 2, WHITE), "pi": (15.981, -26.11, 3, WHITE),
            "sig": (16.353, -25.59, 3, WHITE), "alp": (16.490, -26.43, 1, "#FF9A70"), "tau": (16.598, -28.22, 3, WHITE),
            "eps": (16.836, -34.29, 2, "#FFD9A0"), "mu": (16.865, -38.05, 3, WHITE), "zet": (16.910, -42.36, 3, WHITE),
            "eta": (17.203, -43.24, 3, WHITE), "the": (17.622, -43.00, 2, "#FFF2C8"), "iot": (17.793, -40.13, 3, WHITE),
            "kap": (17.708, -39.03, 3, WHITE), "lam": (17.560, -37.10, 2, "#DDEBFF"), "ups": (17.512, -37.30, 3, WHITE),
        },
        "lines": [["bet", "del", "pi"], ["del", "sig", "alp", "tau", "eps", "mu", "zet", "eta", "the", "iot", "kap",
                                         "lam", "ups"]],
    },
    "sagittarius": {
        "stars": {
            "eps": (18.403, -34.38, 1, "#DDEBFF"), "del": (18.350, -29.83, 2, "#FFD9A0"), "lam": (18.466, -25.42, 2, WHITE),
            "gam": (18.097, -30.42, 3, "#FFE2B0"), "phi": (18.761, -26.99, 3, WHITE), "sig": (18.921, -26.30, 2, "#DDEBFF"),
            "tau": (19.116, -27.67, 3, "#FFD0A8"), "zet": (19.044, -29.88, 2, WHITE), "mu": (18.229, -21.06, 3, WHITE),
        },
        "lines": [["gam", "del", "eps", "gam"], ["del", "lam", "phi", "zet", "eps"], ["phi", "sig", "tau", "zet"],
                  ["lam", "mu"]],
    },
    "capricorn": {
        "stars": {
            "alp": (20.300, -12.54, 3, "#FFE2B0"), "bet": (20.350, -14.78, 2, "#FFF2C8"), "psi": (20.768, -25.27, 3, WHITE),
            "ome": (20.864, -26.92, 3, "#FFD0A8"), "zet": (21.444, -22.41, 3, "#FFE2B0"), "gam": (21.668, -16.66, 3, WHITE),
            "del": (21.784, -16.13, 2, WHITE), "the": (21.099, -17.23, 3, WHITE), "iot": (21.371, -16.83, 3, WHITE),
        },
        "lines": [["alp", "bet", "psi", "ome", "zet", "del", "gam", "iot", "the", "bet"]],
    },
    "aquarius": {
        "stars": {
            "alp": (22.096, -0.32, 2, "#FFE8B8"), "bet": (21.526, -5.57, 2, "#FFF2C8"), "gam": (22.361, -1.39, 3, WHITE),
            "zet": (22.481, -0.02, 3, WHITE), "eta": (22.589, -0.12, 3, WHITE), "pi": (22.421, 1.38, 3, WHITE),
            "del": (22.911, -15.82, 2, WHITE), "lam": (22.877, -7.58, 3, "#FFD0A8"), "tau": (22.826, -13.59, 3, WHITE),
            "eps": (20.795, -9.50, 3, WHITE), "the": (22.280, -7.78, 3, WHITE), "phi": (23.238, -6.05, 3, "#FFD0A8"),
            "psi": (23.265, -9.09, 3, WHITE),
        },
        "lines": [["eps", "bet", "alp", "gam", "zet", "eta"], ["zet", "pi"], ["alp", "the", "lam", "tau", "del"],
                  ["lam", "phi"], ["lam", "psi"]],
    },
    "pisces": {
        "stars": {
            "eta": (1.525, 15.35, 2, "#FFF2C8"), "alp": (2.034, 2.76, 2, WHITE), "omi": (1.757, 9.16, 3, "#FFE2B0"),
            "nu": (1.691, 5.49, 3, "#FFD0A8"), "tau": (1.194, 30.09, 3, WHITE), "phi": (1.229, 24.58, 3, WHITE),
            "eps": (1.049, 7.89, 3, WHITE), "del": (0.811, 7.59, 3, "#FFD0A8"), "ome": (23.989, 6.86, 3, WHITE),
            "iot": (23.666, 5.63, 3, WHITE), "the": (23.466, 6.38, 3, WHITE), "gam": (23.286, 3.28, 2, "#FFE8B8"),
            "kap": (23.449, 1.26, 3, WHITE), "lam": (23.700, 1.78, 3, WHITE),
        },
        "lines": [["tau", "phi", "eta", "omi", "alp", "nu", "eps", "del", "ome", "iot", "the", "gam", "kap", "lam",
                   "iot"]],
    },
    "aries": {
        "stars": {
            "alp": (2.120, 23.46, 1, "#FFD9A0"), "bet": (1.911, 20.81, 2, WHITE), "gam": (1.892, 19.29, 3, WHITE),
            "c41": (2.833, 27.26, 3, "#DDEBFF"),
        },
        "lines": [["c41", "alp", "bet", "gam"]],
    },
}

SIZE = 640
MARGIN = 104


def project(sign):
    """{name: (x, y, magnitude class, tint)} in picture coordinates for the sign's stars."""
    stars = SKY[sign]["stars"]
    ras = [ra - 24 if ra > 12 and sign == "pisces" else ra for ra, _, _, _ in stars.values()]
    decs = [dec for _, dec, _, _ in stars.values()]
    dec0 = (max(decs) + min(decs)) / 2
    shrink = math.cos(math.radians(dec0))
    xs = [-ra * 15 * shrink for ra in ras]
    ys = [-dec for dec in decs]
    span = max(max(xs) - min(xs), max(ys) - min(ys))
    scale = (SIZE - 2 * MARGIN) / span
    x_mid, y_mid = (max(xs) + min(xs)) / 2, (max(ys) + min(ys)) / 2
    out = {}
    for (name, (_, _, mag, tint)), x, y in zip(stars.items(), xs, ys):
        out[name] = (round(SIZE / 2 + (x - x_mid) * scale), round(SIZE / 2 + (y - y_mid) * scale), mag, tint)
    return out


def constellation(sign):
    """The sign's constellation in the form pictures.py draws: stars, lines, no cluster."""
    return {"stars": project(sign), "lines": SKY[sign]["lines"], "cluster": None}
