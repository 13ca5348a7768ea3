#!/usr/bin/env bash
# The program's start against a bare window with the same kinds of controls
# (bare_window.cpp): the wall time until the first window is on screen and
# painted, and the peak memory (maximum resident set, /usr/bin/time), each the
# median of the runs. Runs alternate between the two programs, so that a
# change in the machine's load meets both alike. Both end after their first
# window is painted, by quit_on_show loaded with LD_PRELOAD; both start with
# an empty home folder, no session bus, and the program installed where a
# desktop looks for its icon, as after `cmake --install`. Measured on an X
# server of its own (Xvfb, without a window manager) and offscreen.
#
#   bench/start/measure.sh [BUILD_DIR [RUNS [PROGRAM]]]
#
# BUILD_DIR is build/release by default, RUNS 40, PROGRAM BUILD_DIR/ui/graphen.
# DISPLAY_NUMBER (default :62) names the display Xvfb takes.
set -euo pipefail
cd "$(dirname "$0")/../.."
build="$(realpath "${1:-build/release}")"
runs="${2:-40}"
program="$(realpath "${3:-$build/ui/graphen}")"
display="${DISPLAY_NUMBER:-:62}"
hook="$build/bench/start/libquit_on_show.so"
bare="$build/bench/start/bare_window"
for file in "$hook" "$program" "$bare"; do
    [ -f "$file" ] || { echo "missing $file: build the release preset first" >&2; exit 1; }
done

work="$(mktemp -d)"
cmake --install "$build" --prefix "$work/prefix" >/dev/null
Xvfb "$display" -screen 0 1366x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
sleep 1

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

for platform in xcb offscreen; do
    environment=(env -i PATH=/usr/bin:/bin HOME="$work" XDG_RUNTIME_DIR="$work"
                 DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" XDG_DATA_DIRS="$work/prefix/share:/usr/share"
                 LD_PRELOAD="$hook" QT_QPA_PLATFORM="$platform" DISPLAY="$display")
    : >"$work/times"
    for _ in $(seq "$runs"); do
        for name in graphen bare; do
            executable="$program"
            [ "$name" = bare ] && executable="$bare"
            start=$EPOCHREALTIME
            "${environment[@]}" "$executable" >/dev/null 2>&1
            end=$EPOCHREALTIME
            kilobytes="$(/usr/bin/time -f %M "${environment[@]}" "$executable" 2>&1 >/dev/null | tail -1)"
            echo "$name $start $end $kilobytes" >>"$work/times"
        done
    done
    of() { awk -v n="$1" -v f="$2" '$1 == n { print (f == "ms") ? ($3 - $2) * 1000 : $4 / 1024 }' "$work/times" | median; }
    fastest() { awk -v n="$1" '$1 == n { print ($3 - $2) * 1000 }' "$work/times" | sort -n | head -1; }
    awk -v p="$platform" -v tg="$(of graphen ms)" -v tb="$(of bare ms)" -v fg="$(fastest graphen)" -v fb="$(fastest bare)" \
        -v mg="$(of graphen mb)" -v mb="$(of bare mb)" 'BEGIN {
        printf "%-9s  start: graphen %5.1f ms, bare %5.1f ms, ratio %.2f (fastest %5.1f / %5.1f = %.2f)   ", p, tg, tb, tg / tb, fg, fb, fg / fb
        printf "peak memory: graphen %4.1f MB, bare %4.1f MB, ratio %.2f\n", mg, mb, mg / mb }'
done
