#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one Windows program under Wine; ctest's CMAKE_CROSSCOMPILING_EMULATOR for the Windows
# build. The Wine prefix, WINEPATH and the wineserver are the caller's (tools/windows/tests.sh).
#   wine-test.sh PROGRAM.exe [ARGUMENTS...]
set -u
program=$1
shift
# Wine hands no QT_ variable to a Windows program: it passes WINEQT_<name> on as QT_<name>.
for name in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do
    eval "export WINE$name=\"\$$name\""
done
# Qt's messages, and those of a Qt Test case a test starts as a child, go to the standard
# streams as on Linux: without a console Qt would send them to OutputDebugString.
export WINEQT_FORCE_STDERR_LOGGING=1
if [ $# -gt 0 ]; then
    exec /usr/lib/wine/wine64 "$program" "$@"
fi
# A whole Qt Test case: without a console it would write to OutputDebugString, so it writes
# its log to a file, which is printed when it ends.
log=$(mktemp "${TMPDIR:-/tmp}/kelvaro-test.XXXXXX")
/usr/lib/wine/wine64 "$program" -o "$log,txt"
status=$?
cat "$log"
rm -f "$log"
exit $status
