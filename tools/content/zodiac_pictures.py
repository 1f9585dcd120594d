#!/usr/bin/env python3
"""Writes the pictures after Cancer (Leo ... Aries) into content/catalogue.json.

    python3 tools/content/zodiac_pictures.py           # rewrite them in content/catalogue.json
    python3 tools/content/zodiac_pictures.py --check   # exit 1 when the file differs from what it writes

Everything before Leo (the first three pictures, hand-made) and after the picture list is left
byte for byte as it is; only the text from Leo to the end of the list is written. The boards are
interlocking jigsaw grids drawn with a seeded generator (the same rules as the game's grid
generator), with the rarer positions scattered by the same seed, so a rerun writes the same file.
Board sizes and the count of positions of each rarity are the pacing: change them in BOARDS and
rerun the economy simulator (starspin-sim)."""

import argparse
import json
import os
import random
import sys

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CATALOGUE = os.path.join(REPO, "content", "catalogue.json")

# sign id, display name, odds key prefix, chest names and descriptions (levels 1..5)
SIGNS = [
    ("leo", "Leo, The Lion", "LEO", "Leo", [
        ("Sunny Pouch", "Warm from the summer sun, with two common Leo pieces inside."),
        ("Mane Box", "Wrapped in golden fur; of its two pieces, one may be a touch rarer."),
        ("Lion's Chest", "Proud and heavy. Two pieces of up to three rarities."),
        ("Sun Coffer", "Leo is ruled by the Sun, and this coffer glows with it: three pieces, sometimes precious."),
        ("Regulus Trove", "Crowned by the Lion's heart star. Three pieces of any rarity."),
    ]),
    ("virgo", "Virgo, The Maiden", "VIR", "Virgo", [
        ("Wheat Pouch", "Tied with a stalk of wheat; two common Virgo pieces inside."),
        ("Harvest Box", "Filled at harvest time: two pieces, one perhaps a little rarer."),
        ("Maiden's Chest", "Kept neat and tidy. Two pieces of up to three rarities."),
        ("Mercury Coffer", "Virgo belongs to Mercury, quick and clever: three pieces, sometimes precious."),
        ("Spica Trove", "Lit by Spica, the ear of wheat. Three pieces of any rarity."),
    ]),
    ("libra", "Libra, The Scales", "LIB", "Libra", [
        ("Balance Pouch", "Perfectly even, with two common Libra pieces inside."),
        ("Weighing Box", "Weighed twice; of its two pieces, one may be rarer than it seems."),
        ("Scales Chest", "Fair to all. Two pieces of up to three rarities."),
        ("Evening Star Coffer", "Venus, the evening star, rules Libra as well as Taurus: three pieces, sometimes precious."),
        ("Zubenelgenubi Trove", "Named after the southern claw of the old Scorpion. Three pieces of any rarity."),
    ]),
    ("scorpio", "Scorpio, The Scorpion", "SCO", "Scorpio", [
        ("Sand Pouch", "Found half buried in desert sand; two common Scorpio pieces inside."),
        ("Claw Box", "Pinched shut by two claws; one of its two pieces may be rarer."),
        ("Scorpion's Chest", "Handle with care. Two pieces of up to three rarities."),
        ("Pluto Coffer", "Scorpio answers to Pluto, keeper of hidden things: three pieces, sometimes precious."),
        ("Antares Trove", "Glowing like the red heart of the Scorpion. Three pieces of any rarity."),
    ]),
    ("sagittarius", "Sagittarius, The Archer", "SGR", "Sagittarius", [
        ("Quiver Pouch", "Slung over a shoulder, with two common Sagittarius pieces inside."),
        ("Arrow Box", "Feathered and fast; one of its two pieces may fly a little rarer."),
        ("Archer's Chest", "Aimed true. Two pieces of up to three rarities."),
        ("Jupiter Coffer", "Sagittarius is ruled by Jupiter, the generous: three pieces, sometimes precious."),
        ("Teapot Trove", "Poured from the Teapot among the Archer's stars. Three pieces of any rarity."),
    ]),
    ("capricorn", "Capricorn, The Sea-Goat", "CAP", "Capricorn", [
        ("Mountain Pouch", "Carried up a steep path; two common Capricorn pieces inside."),
        ("Horn Box", "Carved from a curled horn; one of its two pieces may be rarer."),
        ("Sea-Goat's Chest", "Half of the hills, half of the sea. Two pieces of up to three rarities."),
        ("Saturn Coffer", "Capricorn belongs to patient Saturn: three pieces, sometimes precious."),
        ("Deneb Algedi Trove", "Named after the star in the Sea-Goat's tail. Three pieces of any rarity."),
    ]),
    ("aquarius", "Aquarius, The Water Bearer", "AQR", "Aquarius", [
        ("Droplet Pouch", "Still wet from the river; two common Aquarius pieces inside."),
        ("Urn Box", "Shaped like the Water Jar; one of its two pieces may be rarer."),
        ("Bearer's Chest", "Never runs dry. Two pieces of up to three rarities."),
        ("Uranus Coffer", "Aquarius follows Uranus, full of surprises: three pieces, sometimes precious."),
        ("Sadalsuud Trove", "The luckiest of lucky stars fills it. Three pieces of any rarity."),
    ]),
    ("pisces", "Pisces, The Fishes", "PSC", "Pisces", [
        ("Ripple Pouch", "Pulled from a calm pond; two common Pisces pieces inside."),
        ("Scale Box", "Shimmering like a fish's scales; one of its two pieces may be rarer."),
        ("Fishes' Chest", "Two fish, one chest. Two pieces of up to three rarities."),
        ("Neptune Coffer", "Pisces belongs to Neptune, lord of the deep: three pieces, sometimes precious."),
        ("Alrescha Trove", "Tied with the cord that binds the two Fishes. Three pieces of any rarity."),
    ]),
    ("aries", "Aries, The Ram", "ARI", "Aries", [
        ("Fleece Pouch", "Soft and woolly; two common Aries pieces inside."),
        ("Ram's Box", "It butts back when shaken; one of its two pieces may be rarer."),
        ("Golden Fleece Chest", "Worthy of a legend. Two pieces of up to three rarities."),
        ("Mars Coffer", "Aries charges ahead with Mars: three pieces, sometimes precious."),
        ("Hamal Trove", "Lit by Hamal, the Ram's brightest star. Three pieces of any rarity."),
    ]),
]

# Per picture, its four parts: (board edge, positions of RARITY_2, RARITY_3, RARITY_4, RARITY_5)
BOARDS = {
    "leo": [(5, 3, 1, 0, 0), (6, 3, 1, 0, 0), (6, 3, 2, 0, 0), (7, 4, 2, 0, 0)],
    "virgo": [(6, 3, 1, 0, 0), (6, 4, 1, 0, 0), (7, 4, 2, 0, 0), (7, 4, 2, 1, 0)],
    "libra": [(6, 3, 2, 0, 0), (7, 4, 2, 0, 0), (7, 4, 2, 1, 0), (8, 5, 2, 1, 0)],
    "scorpio": [(7, 4, 2, 0, 0), (7, 4, 2, 1, 0), (8, 5, 2, 1, 0), (8, 5, 3, 1, 0)],
    "sagittarius": [(7, 4, 2, 1, 0), (8, 5, 2, 1, 0), (8, 5, 3, 1, 0), (9, 6, 3, 1, 0)],
    "capricorn": [(8, 5, 2, 1, 0), (8, 5, 3, 1, 0), (9, 6, 3, 1, 0), (9, 6, 3, 1, 1)],
    "aquarius": [(8, 5, 3, 1, 0), (9, 6, 3, 1, 0), (9, 6, 3, 1, 1), (10, 7, 3, 2, 1)],
    "pisces": [(9, 6, 3, 1, 0), (9, 6, 3, 1, 1), (10, 7, 3, 2, 1), (10, 7, 4, 2, 1)],
    "aries": [(9, 6, 3, 1, 1), (10, 7, 3, 2, 1), (10, 7, 4, 2, 1), (11, 8, 4, 2, 1)],
}

POSITIONS = [(-160.0, 160.0), (160.0, 160.0), (-160.0, -160.0), (160.0, -160.0)]
HOLE, STRAIGHT, NIPPLE = 0, 1, 2


def board(rng, n, rarer):
    """n x n shape ids that interlock (row-major) and their rarities."""
    edges = []
    for p in range(n * n):
        row, col = divmod(p, n)
        left = STRAIGHT if col == 0 else (HOLE if edges[p - 1][2] == NIPPLE else NIPPLE)
        up = STRAIGHT if row == 0 else (HOLE if edges[p - n][3] == NIPPLE else NIPPLE)
        right = STRAIGHT if col == n - 1 else rng.choice((HOLE, NIPPLE))
        down = STRAIGHT if row == n - 1 else rng.choice((HOLE, NIPPLE))
        edges.append((left, up, right, down))
    rarities = ["RARITY_1"] * (n * n)
    # The first position of the first part stays common (a new player's first pieces are common);
    # rarer positions keep off it.
    free = list(range(1, n * n))
    rng.shuffle(free)
    at = 0
    for rarity, count in enumerate(rarer, start=2):
        for _ in range(count):
            rarities[free[at]] = f"RARITY_{rarity}"
            at += 1
    return [("jp_" + "_".join(str(e) for e in shape), rarity) for shape, rarity in zip(edges, rarities)]


def picture_text(index, sign, name, key, family, chests):
    rng = random.Random(f"{sign}-{index}")
    lines = ["    {", f'      "id": "{sign}",', f'      "name": {json.dumps(name)},',
             '      "gridSize": [640.0, 640.0],', f'      "thumbnailImage": "art/pictures/{sign}/thumbnail.svg",',
             f'      "pictureSign": "art/signs/{sign}.svg",', '      "chests": {',
             f'        "id": "picture_{sign}_chest",', '        "type": "PictureChest",',
             f'        "familyName": "{family} Chests",', '        "levels": [']
    for level, (chest_name, description) in enumerate(chests, start=1):
        lines += ["          {", f'            "id": "picture_{sign}_chest_{level}",',
                  f'            "name": {json.dumps(chest_name)},',
                  f'            "description": {json.dumps(description)},', f'            "level": {level},',
                  f'            "sprite": "art/items/picture_{sign}_chest_{level}.svg",',
                  f'            "chestQueueObject": "art/chest_queue/picture_{sign}_chest_{level}.svg",',
                  f'            "remoteDataChestId": "chest_{key}{level}"',
                  "          }" + ("," if level < len(chests) else "")]
    lines += ["        ]", "      },", '      "parts": [']
    parts = BOARDS[sign]
    for number, ((x, y), (n, *rarer)) in enumerate(zip(POSITIONS, parts), start=1):
        pieces = board(rng, n, rarer)
        lines += ["        {", f'          "position": [{x}, {y}],',
                  f'          "partImage": "art/pictures/{sign}/section_{number}.svg",', '          "grid": {',
                  f'            "id": "{sign}_part_{number}",', f'            "gridEdgeSize": {n},',
                  '            "pieces": [']
        lines += [f'              {{"id": "{shape}", "rarity": "{rarity}"}}' + ("," if i < len(pieces) - 1 else "")
                  for i, (shape, rarity) in enumerate(pieces)]
        lines += ["            ]", "          }", "        }" + ("," if number < len(parts) else "")]
    lines += ["      ]", "    }"]
    return "\n".join(lines)


def rewritten(text):
    end_marker = '\n  ],\n  "storage"'
    end = text.index(end_marker)
    first = f',\n    {{\n      "id": "{SIGNS[0][0]}",'
    start = text.find(first)
    start = end if start < 0 else start
    generated = ",\n".join(picture_text(i, *sign) for i, sign in enumerate(SIGNS))
    return text[:start] + ",\n" + generated + text[end:]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--catalogue", default=CATALOGUE)
    args = parser.parse_args()
    with open(args.catalogue, encoding="utf-8") as f:
        text = f.read()
    json.loads(text)
    out = rewritten(text)
    json.loads(out)
    if args.check:
        return 0 if out == text else 1
    with open(args.catalogue, "w", encoding="utf-8", newline="\n") as f:
        f.write(out)
    print(f"wrote {len(SIGNS)} pictures into {args.catalogue}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
