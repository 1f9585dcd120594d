#!/usr/bin/env python3
"""Writes every sprite the catalogue names into content/art/.

    python3 tools/art/generate_art.py            # writes into <repo>/content/art
    python3 tools/art/generate_art.py --out DIR  # writes elsewhere (for a look first)
    python3 tools/art/generate_art.py --check    # lists catalogue sprites that are missing

The output is deterministic: running it twice gives the same bytes.
"""

import argparse
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import chests  # noqa: E402
import coins  # noqa: E402
import pictures  # noqa: E402
import pieces  # noqa: E402
import zodiac  # noqa: E402

REPO = os.path.dirname(os.path.dirname(HERE))
SIGNS = ("taurus", "gemini", "cancer", "leo", "virgo", "libra", "scorpio", "sagittarius", "capricorn", "aquarius",
         "pisces", "aries")


def sprites():
    """(path relative to content/art, Svg) for every sprite."""
    for level in range(1, 8):
        yield f"items/coin_{level}.svg", coins.coin_item(level)
        yield f"items/basic_chest_{level}.svg", chests.basic_chest_item(level)
        yield f"chest_queue/basic_chest_{level}.svg", chests.basic_chest_card(level)
    for sign in SIGNS:
        yield f"signs/{sign}.svg", zodiac.sign_sprite(sign)
        for level in range(1, 6):
            yield f"items/picture_{sign}_chest_{level}.svg", chests.picture_chest_item(sign, level)
            yield f"chest_queue/picture_{sign}_chest_{level}.svg", chests.picture_chest_card(sign, level)
        for part in range(1, 5):
            yield f"pictures/{sign}/section_{part}.svg", pictures.part(sign, part)
        yield f"pictures/{sign}/thumbnail.svg", pictures.thumbnail(sign)
    for rarity in range(1, 6):
        yield f"pieces/rarity_{rarity}.svg", pieces.face(rarity)
    for side in ("hole", "nipple", "straight"):
        yield f"pieces/side_{side}.svg", pieces.side(side)


def catalogue_sprites():
    with open(os.path.join(REPO, "content", "catalogue.json"), encoding="utf-8") as f:
        text = f.read()
    json.loads(text)  # fail loudly on a broken catalogue
    return sorted(set(re.findall(r'"art/([a-z_/0-9]*\.svg)"', text)))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", default=os.path.join(REPO, "content", "art"))
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()

    if args.check:
        missing = [p for p in catalogue_sprites() if not os.path.isfile(os.path.join(args.out, p))]
        for p in missing:
            print("missing:", p)
        return 1 if missing else 0

    written = []
    for rel, svg in sprites():
        target = os.path.join(args.out, rel)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "w", encoding="utf-8", newline="\n") as f:
            f.write(svg.markup())
        written.append(rel)
    print(f"wrote {len(written)} sprites to {args.out}")
    unknown = sorted(set(catalogue_sprites()) - set(written))
    for p in unknown:
        print("catalogue names a sprite this script does not draw:", p)
    return 1 if unknown else 0


if __name__ == "__main__":
    sys.exit(main())
