#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build's tests under Wine, on an X display of their own: Wine in a prefix of the
# build's own, its wineserver started before ctest (with the display), so that Wine's services
# are its children and not ctest's, which would wait on their pipes.
#   tests.sh BUILD QT_PREFIX JOBS [CTEST ARGUMENTS...]
set -eu
build=$(cd "$1" && pwd)
qt=$2
jobs=$3
shift 3
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1600x1000x24" "$0" "$build" "$qt" "$jobs" "$@"
fi
export WINEPREFIX="$build/wine"
export WINEDEBUG=-all
# No Mono or Gecko: nothing here needs .NET or a browser, and Wine would offer to download them.
export WINEDLLOVERRIDES="mscoree,mshtml="
# The Qt DLLs and plugins where they were built, and the compiler's runtime.
export WINEPATH="Z:$qt/bin;Z:$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll | xargs dirname);Z:/usr/x86_64-w64-mingw32/lib"
if [ ! -d "$WINEPREFIX/drive_c" ]; then
    /usr/lib/wine/wine64 wineboot -i >/dev/null 2>&1 || true
    # The temporary folders on Z:, where a test and Linux name a file alike (the prefix's own
    # are reached through the C: link, under another name). Wine takes them from the registry.
    mkdir -p "$build/wine-temp"
    temp="Z:$(echo "$build/wine-temp" | tr / '\\')"
    for name in TEMP TMP; do
        /usr/lib/wine/wine64 reg add 'HKCU\Environment' /v $name /t REG_EXPAND_SZ /d "$temp" /f >/dev/null 2>&1
    done
    /usr/lib/wine/wineserver -w
fi
/usr/lib/wine/wineserver -k 2>/dev/null || true
/usr/lib/wine/wineserver -p
# Wine's services start with the first program: here, with nothing of ctest's open.
/usr/lib/wine/wine64 wineboot </dev/null >/dev/null 2>&1 || true
status=0
ctest --test-dir "$build" --output-on-failure -j "$jobs" "$@" || status=$?
/usr/lib/wine/wineserver -k 2>/dev/null || true
exit $status
