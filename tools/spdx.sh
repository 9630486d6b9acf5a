#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the licence's SPDX identifier at the top of every source file of the repository that
# lacks one, in the file's own comment syntax; files that have one are left as they are, so it
# can be run again at any time. With --check it changes nothing, lists the files that lack one
# and fails if there are any.
#   tools/spdx.sh [--check]
# Not given one: the SVG artwork, which tools/make_artwork.cpp writes again; JSON, which has no
# comments; the Debian changelog and copyright, whose formats have none; documents and pictures.
set -eu
check=no
case "${1:-}" in
    --check) check=yes ;;
    "") ;;
    *) echo "usage: $0 [--check]" >&2; exit 2 ;;
esac
cd "$(dirname "$0")/.."

licence=GPL-3.0-or-later
# The metainfo is licensed apart from the program, so that stores may copy it freely.
metainfo_licence=FSFAP

# The comment syntax of a file, or nothing for a file that takes no identifier.
syntax() {
    case "$1" in
        *.metainfo.xml) echo xml-metainfo ;;
        *.cpp | *.h | *.rc) echo slashes ;;
        */CMakeLists.txt | CMakeLists.txt | *.cmake | *.sh | *.py | Makefile | */Makefile | *.supp | \
            *.desktop | packaging/lintian-overrides) echo hash ;;
        *.xml | *.qrc | *.manifest) echo xml ;;
        *.1) echo roff ;;
        *)  # a script without an extension, known by its first line
            case "${1##*/}" in
                *.*) ;;
                *) if head -n 1 "$1" | grep -q -E '^#!.*[/ ](sh|bash|python[0-9.]*)$'; then echo hash; fi ;;
            esac ;;
    esac
}

files() {
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git ls-files --cached --others --exclude-standard
    else
        find . -path ./.git -prune -o -path './build*' -prune -o -type f -print | sed 's|^\./||'
    fi
}

has_identifier() { head -n 5 "$1" | grep -q 'SPDX-License-Identifier:'; }

# Writes the file again with the identifier's line after any line that must stay first: a
# script's #! line, an XML declaration, a manual page's preprocessor line.
add_identifier() {
    file=$1
    case "$2" in
        slashes) line="// SPDX-License-Identifier: $licence" ;;
        hash) line="# SPDX-License-Identifier: $licence" ;;
        xml) line="<!-- SPDX-License-Identifier: $licence -->" ;;
        xml-metainfo) line="<!-- SPDX-License-Identifier: $metainfo_licence -->" ;;
        roff) line=".\\\" SPDX-License-Identifier: $licence" ;;
    esac
    LINE=$line awk '
        BEGIN { line = ENVIRON["LINE"] }
        NR == 1 && /^(#!|<\?xml|'"'"'\\")/ { print; print line; done = 1; next }
        NR == 1 { print line; done = 1 }
        { print }
        END { if (!done) print line }
    ' "$file" >"$file.spdx-new"
    # Keep the file's mode (a script stays executable).
    cat "$file.spdx-new" >"$file"
    rm "$file.spdx-new"
}

listed=$(mktemp)
trap 'rm -f "$listed"' EXIT
files | while IFS= read -r file; do
    [ -f "$file" ] || continue
    kind=$(syntax "$file")
    [ -n "$kind" ] || continue
    has_identifier "$file" && continue
    [ "$check" = yes ] || add_identifier "$file" "$kind"
    echo "$file"
done >"$listed"

if [ "$check" = yes ]; then
    cat "$listed"
    [ -s "$listed" ] || exit 0
    echo "These files lack an SPDX-License-Identifier line; tools/spdx.sh adds it." >&2
    exit 1
fi
sed 's/^/added: /' "$listed"
