#!/bin/bash
# The processor time the game takes on a screen, with a real window: the main menu at
# rest, the editor at rest, the results at rest, and a busy battle (ten tanks on
# "Город", debug mode off). Each run starts the game in a folder of its own, drives it
# to the screen with a script, waits for it to settle and then reads the process's
# user and system time (all threads) over the measured seconds.
#
#   DISPLAY=:N bench/screen_cpu.sh [BUILD_DIR] [SCREEN...]
#
# SCREEN is menu, editor, results or battle (all four by default). Without a graphics
# card an X server such as Xvfb does (`Xvfb :N -screen 0 1600x1000x24 &`). The figure
# is the share of one core; on a loaded machine it is still the game's own time.
set -euo pipefail

build=$(cd "${1:-build}" && pwd)
shift || true
screens=("$@")
[ ${#screens[@]} -gt 0 ] || screens=(menu editor results battle)
[ -n "${DISPLAY:-}" ] || { echo "screen_cpu.sh: DISPLAY is not set" >&2; exit 1; }
measured=${MEASURED_SECONDS:-20}

# Frames are about 20 ms apart: 80 frames cover the loading screen, 20 a menu's fade.
to_battle='wait 80
click 600 370
wait 20
click 600 820
wait 20
click 600 720
wait 20
move 700 400'

# The state file names the screen the run got to: 1 main menu, 4 editor, 9 battle, 10 results.
declare -A expected=([menu]=1 [editor]=4 [results]=10 [battle]=9)

for screen in "${screens[@]}"; do
    dir=$(mktemp -d)
    trap 'rm -rf "$dir"' EXIT
    ln -s "$build/images" "$dir/images"
    ln -s "$build/sounds" "$dir/sounds"
    mkdir "$dir/maps"
    options='Use_Sound=False'
    case $screen in
        menu)
            find "$build/maps" -maxdepth 1 -type f -exec cp {} "$dir/maps/" \;
            script='wait 60'
            settle=6 ;;
        editor)
            find "$build/maps" -maxdepth 1 -type f -exec cp {} "$dir/maps/" \;
            script=$'wait 80\nclick 600 370\nwait 20\nclick 600 820\nwait 20\nclick 600 765\nwait 20\nmove 700 400\nwait 60'
            settle=10 ;;
        results)
            # Alone on a map with an empty route-point list (the file's unused first
            # record) the battle is decided at once: ten seconds of countdown and
            # fifteen of closing, then the results.
            cp "$build/maps/Поле.wrp" "$dir/maps/solo.wrp"
            head -c 26 /dev/zero > "$dir/maps/solo.wpb"
            script="$to_battle"$'\nwait 1800'
            settle=45 ;;
        battle)
            cp "$build"/maps/Город.* "$dir/maps/"
            options+=$'\nDebugMode=False'
            script="$to_battle"$'\nwait 60'
            settle=15 ;;
        *) echo "screen_cpu.sh: no screen $screen (menu, editor, results, battle)" >&2; exit 1 ;;
    esac
    printf '%s\n' "$options" > "$dir/options.set"
    printf '%s\nstate %s\nwait 1000000\n' "$script" "$dir/state.json" > "$dir/script.txt"
    "$build/ironfield" --dir "$dir" --script "$dir/script.txt" --seed 7 > "$dir/out.txt" 2>&1 &
    pid=$!
    sleep "$settle"
    ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
    t0=$(ticks); s0=$(date +%s.%N)
    sleep "$measured"
    t1=$(ticks); s1=$(date +%s.%N)
    kill "$pid"; wait "$pid" 2>/dev/null || true
    reached=$(grep -o '"screen": *[0-9]*' "$dir/state.json" 2>/dev/null | grep -o '[0-9]*$' || true)
    [ "$reached" = "${expected[$screen]}" ] ||
        echo "screen_cpu.sh: the $screen run was on screen ${reached:-?}, not ${expected[$screen]}" >&2
    awk -v t="$((t1 - t0))" -v hz="$(getconf CLK_TCK)" -v s0="$s0" -v s1="$s1" -v name="$screen" \
        'BEGIN { printf "%-8s %5.2f %% of one core over %.1f s\n", name, 100 * t / hz / (s1 - s0), s1 - s0 }'
    rm -rf "$dir"
    trap - EXIT
done
