#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds, once, what Kelvaro for Windows links against: libjpeg-turbo (static), qtbase and qtsvg,
# all from Debian's sources, cross-compiled with mingw-w64. The result lands in a cache folder
# named by a key of the sources' versions, the configure options and the compiler, so that a
# change to any of them builds anew and nothing else does. Prints the prefix, alone, on its
# standard output; what it is doing goes to the standard error.
#
#   toolchain.sh REPO [JOBS]
set -euo pipefail
exec 3>&1 1>&2
repo=$(cd "$1" && pwd)
jobs=${2:-$(nproc)}
cache_root=${KELVARO_CACHE:-$HOME/.cache/kelvaro}
toolchain=$repo/cmake/mingw-w64-x86_64.cmake
# The shared folder beside the clone, or the machine's own where the clone is a worktree elsewhere.
qtsvg_tarball=${KELVARO_QTSVG_TARBALL:-}
for shared in "$repo/../shared" /work/shared; do
    [ -z "$qtsvg_tarball" ] && [ -f "$shared/third_party/qtsvg-everywhere-src-6.4.2.tar.xz" ] \
        && qtsvg_tarball=$shared/third_party/qtsvg-everywhere-src-6.4.2.tar.xz
done
qtsvg_sha256=b7f5c33044bc14926e9d7f3de46591e84ea943bb937592a5258fdfbd7f392cc6

qt_version=6.4.2
# Qt's JPEG plugin, which the tests hold the program's own reader against as on Linux, decodes
# with the same libjpeg-turbo; the program itself does not ship it.
qt_options=(-release -shared -opensource -confirm-license -nomake examples -nomake tests
            -qt-zlib -qt-libpng -qt-freetype -qt-harfbuzz -qt-pcre -system-libjpeg
            -no-feature-tabletevent -no-feature-sql -no-dbus -no-opengl -no-icu)
jpeg_options=(-DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF -DWITH_SIMD=OFF
              -DCMAKE_BUILD_TYPE=Release)
compiler=$(x86_64-w64-mingw32-g++-posix --version | head -n1)

key=$(printf '%s\n' "qt $qt_version" "${qt_options[*]}" "${jpeg_options[*]}" "$compiler" \
      "$(sha256sum "$toolchain" | cut -d' ' -f1)" | sha256sum | cut -c1-12)
prefix=$cache_root/windows-qt-$qt_version-$key
mkdir -p "$cache_root"
exec 9>"$cache_root/.lock-$key"
flock 9   # a second build of the same key waits for the first and then finds it done
if [ -f "$prefix/.complete" ]; then
    echo "$prefix" >&3
    exit 0
fi

work=$cache_root/work-$key
rm -rf "$work" "$prefix"
mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/apt/parts" "$work/src"
# Source entries of this build's own, with an apt state of its own: the machine's lists and
# sources stay as they are.
cat >"$work/apt/sources.list" <<LIST
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian-security bookworm-security main
LIST
apt_options=(-o "Dir::Etc::SourceList=$work/apt/sources.list" -o "Dir::Etc::SourceParts=$work/apt/parts"
             -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache=$work/apt/cache"
             -o APT::Sandbox::User=root)
apt-get "${apt_options[@]}" -q update >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; exit 1; }
cd "$work/src"
# Each source on its own, so that one that cannot be fetched leaves the others; the files are
# checked against the signed lists by apt, the patches applied by dpkg-source.
fetch() {
    apt-get "${apt_options[@]}" -q --download-only source "$1" >>"$work/apt.log" 2>&1 || return 1
    dpkg-source -x --no-check "$(ls "$1"_*.dsc | head -n1)" "$2" >>"$work/apt.log" 2>&1
}
fetch qt6-base qtbase || { echo "The source of qt6-base cannot be fetched:"; tail -n5 "$work/apt.log"; exit 1; }
fetch libjpeg-turbo libjpeg-turbo || { echo "The source of libjpeg-turbo cannot be fetched:"; tail -n5 "$work/apt.log"; exit 1; }
if fetch qt6-svg qtsvg; then
    echo "qtsvg: Debian's qt6-svg source"
else
    echo "qtsvg: Debian's qt6-svg source cannot be fetched ($(grep -m1 'Failed to fetch' "$work/apt.log" | sed 's/.*  //')); the upstream tarball instead"
    echo "$qtsvg_sha256  $qtsvg_tarball" | sha256sum -c --quiet
    mkdir qtsvg && tar -xJf "$qtsvg_tarball" -C qtsvg --strip-components=1
fi

echo "libjpeg-turbo: building"
cmake -S libjpeg-turbo -B "$work/build-jpeg" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
      -DCMAKE_INSTALL_PREFIX="$prefix/jpeg" "${jpeg_options[@]}" >"$work/jpeg.log" 2>&1 \
    || { tail -n30 "$work/jpeg.log"; exit 1; }
cmake --build "$work/build-jpeg" -j "$jobs" >>"$work/jpeg.log" 2>&1 && cmake --install "$work/build-jpeg" >>"$work/jpeg.log" 2>&1 \
    || { tail -n30 "$work/jpeg.log"; exit 1; }

echo "qtbase: configuring and building with $jobs jobs"
start=$(date +%s)
mkdir -p "$work/build-qtbase"
cd "$work/build-qtbase"
"$work/src/qtbase/configure" -prefix "$prefix/qt" "${qt_options[@]}" -qt-host-path /usr -- \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DJPEG_INCLUDE_DIR="$prefix/jpeg/include" -DJPEG_LIBRARY="$prefix/jpeg/lib/libjpeg.a" \
    >"$work/qtbase.log" 2>&1 || { tail -n40 "$work/qtbase.log"; exit 1; }
cmake --build . --parallel "$jobs" >>"$work/qtbase.log" 2>&1 || { grep -m5 -B2 -A8 'error' "$work/qtbase.log"; tail -n20 "$work/qtbase.log"; exit 1; }
cmake --install . >>"$work/qtbase.log" 2>&1 || { tail -n20 "$work/qtbase.log"; exit 1; }

echo "qtsvg: building"
mkdir -p "$work/build-qtsvg"
cd "$work/build-qtsvg"
"$prefix/qt/bin/qt-configure-module" "$work/src/qtsvg" >"$work/qtsvg.log" 2>&1 || { tail -n40 "$work/qtsvg.log"; exit 1; }
cmake --build . --parallel "$jobs" >>"$work/qtsvg.log" 2>&1 || { tail -n40 "$work/qtsvg.log"; exit 1; }
cmake --install . >>"$work/qtsvg.log" 2>&1 || { tail -n20 "$work/qtsvg.log"; exit 1; }
echo "Qt for Windows built in $(($(date +%s) - start)) s"

cp "$work/src/qtbase/debian/changelog" "$prefix/qt6-base.changelog"
touch "$prefix/.complete"
cd /
rm -rf "$work"
echo "$prefix" >&3
