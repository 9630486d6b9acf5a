#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# What dist/ holds, under Wine on the X display, each in a Wine prefix made for it:
#  - the zip, unpacked elsewhere, starts with nothing but its own DLLs (Wine's search path is
#    left empty), loads exactly the DLLs it ships and shows the selector;
#  - the installer installs for the current user and for the machine, with the Start-menu
#    entry and the entry among the installed programs, the installed program starts, and the
#    uninstaller leaves nothing of it.
#   dist-test.sh DIST_FOLDER SCRATCH_FOLDER
set -eu
dist=$(cd "$1" && pwd)
scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch"
scratch=$(cd "$scratch" && pwd)
zip=$(ls "$dist"/kelvaro-*-windows-x64.zip)
setup=$(ls "$dist"/kelvaro-*-windows-x64-setup.exe)
name=$(basename "$zip" .zip)
wine=/usr/lib/wine/wine64
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEPATH=
fail() { echo "FAIL: $*"; exit 1; }

fresh_prefix() {
    export WINEPREFIX="$scratch/$1"
    $wine wineboot -i >/dev/null 2>&1 || true
    /usr/lib/wine/wineserver -w
}

# Starts a program, waits for its selector on the display, and ends it. Prints what it loaded.
start_and_end() {
    WINEDEBUG=+loaddll $wine "$1" >"$scratch/run.log" 2>&1 &
    program=$!
    shown=no
    for _ in $(seq 1 60); do
        if xdotool search --name '^Combinational circuits$' >/dev/null 2>&1; then
            shown=yes
            break
        fi
        sleep 0.5
    done
    /usr/lib/wine/wineserver -k || true
    wait $program 2>/dev/null || true
    [ $shown = yes ] || { tail -n 20 "$scratch/run.log"; fail "$1 showed no selector"; }
}

echo "The zip, unpacked"
fresh_prefix zip
mkdir -p "$scratch/unpacked"
(cd "$scratch/unpacked" && cmake -E tar xf "$zip")
start_and_end "$scratch/unpacked/$name/kelvaro.exe"
# Native DLLs Wine loaded from the unpacked folder, against the shipped ones.
loaded=$(tr -d '\r' <"$scratch/run.log" | sed -n 's/.*Loaded L"\([^"]*\)" at .*: native$/\1/p' |
         sed 's|\\\\|/|g' | grep -i "/unpacked/$name/.*\.dll$" | sed "s|.*/unpacked/$name/||" | sort -u)
shipped=$(cd "$scratch/unpacked/$name" && find . -iname '*.dll' | sed 's|^\./||' | sort -u)
[ -n "$loaded" ] || fail "no DLL was loaded from the folder"
if [ "$loaded" != "$shipped" ]; then
    echo "loaded:"; echo "$loaded"; echo "shipped:"; echo "$shipped"
    fail "the program does not load exactly the DLLs it ships"
fi
echo "  loads exactly its $(echo "$shipped" | wc -l) DLLs"

for mode in CurrentUser AllUsers; do
    echo "The installer, /$mode"
    fresh_prefix "install-$mode"
    $wine "$setup" /S /$mode >/dev/null 2>&1 || fail "the installer failed"
    /usr/lib/wine/wineserver -w
    if [ $mode = CurrentUser ]; then
        folder="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/Programs/Kelvaro"
        menu="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Kelvaro.lnk"
        hive=HKCU
    else
        folder="$WINEPREFIX/drive_c/Program Files/Kelvaro"
        menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Kelvaro.lnk"
        hive=HKLM
    fi
    key="$hive\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Kelvaro"
    [ -f "$folder/kelvaro.exe" ] || fail "nothing installed in $folder"
    [ -f "$menu" ] || fail "no Start-menu entry $menu"
    $wine reg query "$key" /v DisplayIcon 2>/dev/null | grep -q 'kelvaro.exe,0' || fail "no entry $key"
    installed=$(cd "$folder" && find . -type f ! -name uninstall.exe | sort)
    [ "$installed" = "$(cd "$scratch/unpacked/$name" && find . -type f | sort)" ] \
        || fail "the installed files are not the shipped ones"
    start_and_end "$folder/kelvaro.exe"
    echo "  installed $(echo "$installed" | wc -l) files, the Start-menu entry and $key; it starts"
    # The uninstaller copies itself away and returns at once; its copy removes the rest.
    $wine "$folder/uninstall.exe" /S /$mode >/dev/null 2>&1 || fail "the uninstaller failed"
    /usr/lib/wine/wineserver -w
    [ ! -e "$folder" ] || { find "$folder"; fail "the uninstaller left $folder"; }
    [ ! -e "$menu" ] || fail "the uninstaller left the Start-menu entry"
    ! $wine reg query "$key" >/dev/null 2>&1 || fail "the uninstaller left $key"
    echo "  uninstalled: nothing is left"
done
echo "1 passed, 0 failed"
