#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command in a D-Bus session of its own with the accessibility bus and its registry, as a
# desktop session has them: at-spi-bus-launcher starts the bus, at-spi2-registryd joins it.
# Usage: session.sh command [arguments...]   (needs an X display)
set -u
if [ -z "${KELVARO_ATSPI_SESSION:-}" ]; then
    KELVARO_ATSPI_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
unset AT_SPI_BUS_ADDRESS
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
registry=
cleanup() {
    [ -n "$registry" ] && kill "$registry" 2>/dev/null
    kill "$launcher" 2>/dev/null
    rm -rf "$XDG_RUNTIME_DIR"
}
trap cleanup EXIT
has_owner() {
    dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q true
}
i=0
until has_owner org.a11y.Bus; do
    i=$((i + 1)); [ $i -gt 200 ] && { echo "at-spi-bus-launcher did not start" >&2; exit 1; }
    sleep 0.05
done
address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress | tr -d ' ')
[ -n "$address" ] || { echo "no accessibility bus address" >&2; exit 1; }
AT_SPI_BUS_ADDRESS=$address /usr/libexec/at-spi2-registryd &
registry=$!
"$@"
