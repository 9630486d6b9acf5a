#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed program as a desktop sees it: a staged install, moved after installing, passes
# Debian's validators for its desktop entry and metainfo, and started from another folder it
# finds its pictures beside itself and shows the 2-to-4 decoder's diagram with no error.
#   install_display.sh <build folder>
set -eu
build=$1
id=io.github.kelvaro.Kelvaro
stage=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$stage"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$stage/usr" >/dev/null
mv "$stage/usr" "$stage/moved"
root=$stage/moved

desktop-file-validate "$root/share/applications/$id.desktop"
appstreamcli validate --no-net "$root/share/metainfo/$id.metainfo.xml"
icon=$(sed -n 's/^Icon=//p' "$root/share/applications/$id.desktop")
for size in 16 32 48 64 128 256; do
    [ -f "$root/share/icons/hicolor/${size}x$size/apps/$icon.png" ] || fail "no $size px icon named $icon"
done

mkdir "$stage/elsewhere"
cd "$stage/elsewhere"
"$root/bin/kelvaro" &
pid=$!

# The selector, or an error report raised while it was made.
win=
for _ in $(seq 100); do
    xdotool search --all --pid "$pid" --name '^Error$' >/dev/null 2>&1 && fail "an error was reported at start-up"
    win=$(xdotool search --all --pid "$pid" --onlyvisible --name '^Combinational circuits$' 2>/dev/null | head -n 1) || true
    [ -n "$win" ] && break
    sleep 0.1
done
[ -n "$win" ] || fail "the selector did not appear"
sleep 0.5

# The client area is 1024 x 505 below the menu bar; the window's own height gives the bar's.
eval "$(xdotool getwindowgeometry --shell "$win")"
bar=$((HEIGHT - 505))
[ "$WIDTH" -eq 1024 ] && [ "$bar" -gt 0 ] || fail "unexpected window size ${WIDTH}x$HEIGHT"
# rbCircuit3 lies at 10,146, 144 x 27: click its caption.
xdotool mousemove --sync --window "$win" 60 $((bar + 146 + 13)) click 1
sleep 0.5
xdotool search --all --pid "$pid" --name '^Error$' >/dev/null 2>&1 && fail "an error was reported when the decoder was chosen"

# imBlockDiagram lies at 584,200, 435 x 255; the 401 x 233 picture is centred in it.
import -window "$win" "$stage/shot.png"
convert "$stage/shot.png" -crop "401x233+601+$((bar + 211))" +repage "$stage/diagram.png"
difference() { compare -metric RMSE "$stage/diagram.png" "$1" null: 2>&1 | sed 's/.*(\(.*\)).*/\1/'; }
decoder=$(difference "$root/share/kelvaro/img/decoder_2to4.jpg")
encoder=$(difference "$root/share/kelvaro/img/encoder_4to2.jpg")
echo "difference from the decoder's diagram: $decoder, from the encoder's: $encoder"
awk -v d="$decoder" -v e="$encoder" 'BEGIN { exit !(d < 0.02 && e > 5 * d) }' \
    || fail "the decoder's diagram is not shown"
