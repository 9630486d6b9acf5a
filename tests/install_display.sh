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

# The selector's places as the build lists them from the circuit table (circuits.txt).
listing=$build/circuits.txt
[ -s "$listing" ] || fail "no $listing: build the circuit_listing_file target"
field() { awk -F '\t' -v kind="$1" -v key="$2" -v n="$3" '$1 == kind && (key == "" || $9 == key) { print $n; exit }' "$listing"; }
client_width=$(field selector "" 2) client_height=$(field selector "" 3)
# The client area lies below the menu bar; the window's own height gives the bar's.
eval "$(xdotool getwindowgeometry --shell "$win")"
bar=$((HEIGHT - client_height))
[ "$WIDTH" -eq "$client_width" ] && [ "$bar" -gt 0 ] || fail "unexpected window size ${WIDTH}x$HEIGHT"
# Click the decoder's caption, at mid-height of its button, past the round mark.
x=$(field circuit fDec24 4) y=$(field circuit fDec24 5) h=$(field circuit fDec24 7)
[ -n "$x" ] || fail "no circuit of $listing opens fDec24"
xdotool mousemove --sync --window "$win" $((x + 50)) $((bar + y + h / 2)) click 1
sleep 0.5
xdotool search --all --pid "$pid" --name '^Error$' >/dev/null 2>&1 && fail "an error was reported when the decoder was chosen"

# The picture is centred in the block diagram's area.
picture=$root/share/kelvaro/img/decoder_2to4.jpg
pw=$(identify -format %w "$picture") ph=$(identify -format %h "$picture")
left=$(( $(field diagram "" 2) + ($(field diagram "" 4) - pw) / 2 ))
top=$(( $(field diagram "" 3) + ($(field diagram "" 5) - ph) / 2 ))
import -window "$win" "$stage/shot.png"
convert "$stage/shot.png" -crop "${pw}x$ph+$left+$((bar + top))" +repage "$stage/diagram.png"
difference() { compare -metric RMSE "$stage/diagram.png" "$1" null: 2>&1 | sed 's/.*(\(.*\)).*/\1/'; }
decoder=$(difference "$root/share/kelvaro/img/decoder_2to4.jpg")
encoder=$(difference "$root/share/kelvaro/img/encoder_4to2.jpg")
echo "difference from the decoder's diagram: $decoder, from the encoder's: $encoder"
awk -v d="$decoder" -v e="$encoder" 'BEGIN { exit !(d < 0.02 && e > 5 * d) }' \
    || fail "the decoder's diagram is not shown"
