"""Shared colours of the sprites."""

NIGHT_DEEP = "#14122B"
NIGHT = "#2B2160"
NIGHT_LIGHT = "#3D3290"

# Metals: (highlight, light, mid, dark, deep)
GOLD = ("#FFF4C8", "#FFE08A", "#F5C242", "#B8741E", "#7A4A12")
SILVER = ("#FFFFFF", "#E8EEF8", "#B9C5DC", "#7D8AA8", "#4A5573")
COPPER = ("#FFE0C4", "#F0A26A", "#C8703A", "#8A4220", "#54260F")
BRASS = ("#FFF0C0", "#EBC46A", "#C99A3C", "#8C6420", "#5A3C10")
IRON = ("#D8DEEA", "#8F98AE", "#69728A", "#464D62", "#2C3142")

# Woods: (light, mid, dark)
TWIG = ("#E8C08A", "#C28F55", "#86592E")
OAK = ("#C98645", "#9A5C2A", "#5E3517")
WALNUT = ("#8E4A2A", "#64301C", "#3C1A10")

# Rarity: (light, mid, dark) for RARITY_1 ... RARITY_5
RARITY = [
    ("#E4ECFA", "#A9B8D6", "#5F6F96"),   # common: silver-blue
    ("#B8F5C8", "#52C77E", "#1F7A47"),   # uncommon: green
    ("#BFE0FF", "#4A9BF5", "#1F4FB0"),   # rare: blue
    ("#E8CCFF", "#AE66F5", "#5E2AA8"),   # epic: purple
    ("#FFF0B0", "#F5C242", "#B06E14"),   # legendary: gold
]

# The colour theme of each picture's chests: (light, mid, dark, deep)
SIGN_THEME = {
    "taurus": ("#9FE8B8", "#3FAF73", "#1F6E47", "#103D28"),
    "gemini": ("#A8D8FF", "#3F8FE0", "#22539E", "#132E5E"),
    "cancer": ("#FFC2B8", "#E8646A", "#A33447", "#5E1A2A"),
    "leo": ("#FFDCA0", "#D68A2A", "#8E4E10", "#4A2806"),
    "virgo": ("#E2CCFF", "#A67CE6", "#6A46AA", "#382262"),
    "libra": ("#FFC6E4", "#E66AAE", "#A2347A", "#5C1A46"),
    "scorpio": ("#FFA6B4", "#CC2C44", "#88162C", "#4A0A18"),
    "sagittarius": ("#C6C8FF", "#6E6AE8", "#403BA8", "#221E5E"),
    "capricorn": ("#A8F0E4", "#2FB4A4", "#1A7268", "#0C3E38"),
    "aquarius": ("#AEF2FF", "#2EC2E6", "#16809C", "#0A4456"),
    "pisces": ("#E6FFB4", "#A6D43C", "#688C1A", "#36480C"),
    "aries": ("#FFC89E", "#F07C30", "#A8481A", "#5C2408"),
}
