#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the faces the program carries, platform/fonts/KelvaroSans-*.ttf, from Liberation Sans
# 2.1.5 (Debian's fonts-liberation2 2.1.5-1). Only the names change: family, full, unique and
# PostScript names, and a line in the description saying so. Glyphs, metrics, hinting and every
# other table are copied byte for byte, so the text draws exactly as before.
#
# Why: the system's fonts-liberation (1.07) carries the family name "Liberation Sans" too, and the
# font database then takes its faces for some styles. A family of the program's own cannot clash;
# the Open Font License reserves the name "Liberation" for the original, so the renamed faces do
# not carry it (nor Google's reserved "Arimo").
#
#   tools/rename_fonts.py [FOLDER]
#
# FOLDER holds LiberationSans-{Regular,Bold,Italic}.ttf, by default Debian's
# /usr/share/fonts/truetype/liberation2; without installing it:
#   apt-get download fonts-liberation2 && dpkg-deb -x fonts-liberation2_*.deb x
#   tools/rename_fonts.py x/usr/share/fonts/truetype/liberation2
# The same originals always give the same files (no time stamp is renewed).
import hashlib
import os
import sys

from fontTools.ttLib import TTFont

FAMILY = "Kelvaro Sans"
POSTSCRIPT = "KelvaroSans"

# The originals, checked so that no other version is renamed by mistake.
ORIGINALS = {
    "Regular": "8d91388f1d3604b3b8ae0e3ee2d140e50cd6122f9214514f4aca772540a4076d",
    "Bold": "ba0e0dc3f7aca5b0afbc31e800531ee43be3aa79ae35b2ef1f6470a9547765c4",
    "Italic": "01f559e5c501d3d5777647c6a92b3ff37a4523bcf4f3b6e97ae052af567618b1",
}

NOTE = ("Liberation Sans 2.1.5 renamed " + FAMILY + " for the program Kelvaro: only the names "
        "were changed, so that it cannot be mistaken for the original; glyphs, metrics and "
        "hinting are unchanged. ")


def rename(source, target, style):
    font = TTFont(source, recalcBBoxes=False, recalcTimestamp=False)
    full = FAMILY if style == "Regular" else FAMILY + " " + style
    names = {
        1: FAMILY,
        3: full + " 2.1.5",
        4: full,
        6: POSTSCRIPT + ("" if style == "Regular" else "-" + style),
    }
    table = font["name"]
    for record in table.names:
        if record.nameID in names:
            record.string = names[record.nameID]
        elif record.nameID == 10:
            record.string = NOTE + record.toUnicode()
    font.save(target)


def main():
    source_dir = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/fonts/truetype/liberation2"
    target_dir = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "platform", "fonts")
    for style, sha256 in ORIGINALS.items():
        source = os.path.join(source_dir, "LiberationSans-" + style + ".ttf")
        with open(source, "rb") as f:
            if hashlib.sha256(f.read()).hexdigest() != sha256:
                sys.exit(source + " is not Liberation Sans 2.1.5 as fonts-liberation2 2.1.5-1 ships it.")
        target = os.path.join(target_dir, POSTSCRIPT + "-" + style + ".ttf")
        rename(source, target, style)
        with open(target, "rb") as f:
            print(hashlib.sha256(f.read()).hexdigest(), os.path.relpath(target))


if __name__ == "__main__":
    main()
