#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as Debian's own checker sees it: cpack makes the package and its debug
# symbols package, lintian finds no error and no warning, no hardening tag at all (overridden or
# not), and no override that is unused or without its reason in the repository.
# The program is stripped, its symbols are in the -dbgsym package under its build id, and the
# stack protector and checked functions are linked in.
#   package_lintian.sh <build folder> <source folder>
set -eu
build=$1
source=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1 \
    || { cat "$out/cpack.log"; fail "cpack could not make the package"; }
deb=$(ls "$out"/kelvaro_*.deb)
ddeb=$(ls "$out"/kelvaro-dbgsym_*.ddeb) || fail "no -dbgsym package was made"

mkdir "$out/root" "$out/debug"
dpkg-deb -x "$deb" "$out/root"
dpkg-deb -x "$ddeb" "$out/debug"
overrides=$out/root/usr/share/lintian/overrides/kelvaro
[ -f "$overrides" ] || : >"$overrides"
# Overridden tags are not shown: with --show-overrides, lintian counts them in --fail-on.
lint() { lintian --display-info --tag-display-limit 0 "$@"; }

status=0
lint --fail-on error,warning "$deb" >"$out/lintian.txt" 2>&1 || status=$?
grep -v 'running with root privileges' "$out/lintian.txt" || true
[ "$status" -eq 0 ] || fail "lintian found errors or warnings in the package"

# Lintian allows a debug package nothing but debug files, so it cannot carry overrides: of its
# errors and warnings, only those the program's package overrides for the same control fields
# are accepted.
lint --fail-on none "$ddeb" >"$out/lintian-dbgsym.txt" 2>&1 || fail "lintian could not check the -dbgsym package"
grep -v 'running with root privileges' "$out/lintian-dbgsym.txt" || true
grep -E '^[EW]: ' "$out/lintian-dbgsym.txt" | sed 's/^[EW]: kelvaro-dbgsym: /kelvaro: /' | while IFS= read -r line; do
    grep -q -x -F "$line" "$overrides" || fail "lintian found in the -dbgsym package: $line"
done

cat "$out/lintian.txt" "$out/lintian-dbgsym.txt" "$overrides" >"$out/all.txt"
! grep -q 'hardening-no-' "$out/all.txt" || fail "a hardening tag is reported or overridden"
! grep -q -E 'unused-override|mismatched-override' "$out/all.txt" || fail "an override does not match"

# Each override shipped is one of the repository's, under a comment that gives its reason.
grep -v -e '^#' -e '^$' "$overrides" | while IFS= read -r line; do
    awk -v want="$line" '
        $0 == want { found = 1; given = reason; exit }
        /^#/ { reason = 1; next }
        /^$/ { reason = 0 }
        END { exit !(found && given) }
    ' "$source/packaging/lintian-overrides" || fail "override without its reason in packaging/lintian-overrides: $line"
done

# Qt's own translations come with it: the program loads them for its dialogs' buttons.
dpkg-deb -f "$deb" Depends | grep -q -w 'qt6-translations-l10n' || fail "the package does not depend on qt6-translations-l10n"

program=$out/root/usr/bin/kelvaro
readelf -S "$program" | grep -q -F '.debug_info' && fail "the program still carries its debug symbols"
id=$(readelf -n "$program" | sed -n 's/^ *Build ID: *//p')
[ -n "$id" ] || fail "the program has no build id"
symbols=$out/debug/usr/lib/debug/.build-id/$(echo "$id" | cut -c1-2)/$(echo "$id" | cut -c3-).debug
[ -f "$symbols" ] || fail "no debug symbols for build id $id in the -dbgsym package"
readelf -S "$symbols" 2>/dev/null | grep -q -F '.debug_info' || fail "the -dbgsym file holds no debug information"

imports=$(nm -D --undefined-only "$program")
echo "$imports" | grep -q -w '__stack_chk_fail' || fail "the program is not built with the stack protector"
echo "$imports" | grep -v -w '__stack_chk_fail' | grep -q -E '__[a-z_0-9]+_chk\b' || fail "the program uses no checked libc function"
echo "package, -dbgsym package and hardening: all accepted"
