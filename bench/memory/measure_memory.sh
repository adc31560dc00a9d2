#!/usr/bin/env bash
# The program's memory over many day changes, measured side by side for two builds. Run by hand
# (not by CI), on an otherwise quiet machine:
#
#   bench/memory/measure_memory.sh NEW_BIN OLD_BIN [RUNS]
#
# NEW_BIN and OLD_BIN are the bin folders of two Release builds (selvmain and the files beside it);
# RUNS (3 by default) is how often each build runs each case, the two builds taking turns. The
# version file is made from the World English Bible export that the build generates
# (build/tools/biblegen/web_unbound.txt, or WEB_EXPORT=path). Needs xvfb-run, xdotool and openbox
# (apt-get install xvfb xdotool openbox).
#
# Each run starts the program the same way: a fresh temporary HOME with its XDG folders, a
# registry.ini that opens the Bible Readings page in a maximized window, an X server of its own
# with a 1920x1080 screen and a window manager. Next Day is given with the program's key (F7), one
# day at a time, each once the program is idle again. Two cases:
#   year   the built-in version; 365 days: the peak resident memory (VmHWM)
#   large  a 53 MB installed version (the export with each verse's text 11 times) in all six
#          roles; 60 days: the resident memory (VmRSS) after the last
# Printed: each run's figures in kB, the medians and the ratios NEW / OLD.
set -euo pipefail

# Inside the X server: one run of one build; prints "VmHWM VmRSS" in kB.
if [[ "${1:-}" == --run ]]; then
    bin=$2 home=$3 days=$4
    export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share
    export XDG_CACHE_HOME=$home/.cache XDG_RUNTIME_DIR=$home/run
    openbox >/dev/null 2>&1 &
    wm=$!
    "$bin/selvmain" >/dev/null 2>&1 &
    app=$!
    cpu() { awk '{ print $14 + $15 }' "/proc/$app/stat"; }
    # Idle: no processor time used over two looks 40 ms apart.
    idle() {
        local last now same=0
        last=$(cpu)
        while ((same < 2)); do
            sleep 0.04
            now=$(cpu)
            if [[ $now == "$last" ]]; then ((++same)); else same=0; fi
            last=$now
        done
    }
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Selvarion - ' | head -n 1) || true
    # Another window of the program (a message box) would take the keys. The splash screen
    # may still be closing.
    windows=0
    for ((look = 0; look < 20 && windows != 1; ++look)); do
        sleep 0.5
        idle
        windows=$(xdotool search --onlyvisible --pid "$app" 2>/dev/null | wc -l) || windows=0
    done
    if [[ -z $window ]] || ((windows != 1)); then
        echo "the program did not open its main window alone" >&2
        kill "$app" "$wm"
        exit 1
    fi
    xdotool windowactivate --sync "$window"
    for ((day = 0; day < days; ++day)); do
        xdotool key F7
        idle
    done
    awk '/^VmHWM:/ { hwm = $2 } /^VmRSS:/ { rss = $2 } END { print hwm, rss }' "/proc/$app/status"
    kill "$app" "$wm"
    wait "$app" "$wm" 2>/dev/null || true
    exit 0
fi

(($# >= 2)) || { sed -n '2,22p' "$0" | sed 's/^# \{0,1\}//'; exit 2; }
new_bin=$(realpath "$1")
old_bin=$(realpath "$2")
runs=${3:-3}
here=$(cd "$(dirname "$0")" && pwd)
export_file=${WEB_EXPORT:-$here/../../build/tools/biblegen/web_unbound.txt}
for tool in xvfb-run xdotool openbox python3; do
    command -v "$tool" >/dev/null || { echo "$tool is missing" >&2; exit 1; }
done
for bin in "$new_bin" "$old_bin"; do
    [[ -x $bin/selvmain ]] || { echo "no program in $bin" >&2; exit 1; }
done
[[ -f $export_file ]] || { echo "no version export at $export_file (set WEB_EXPORT)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The large version: each line's key, then its verse's text 11 times.
python3 - "$export_file" "$work/large.txt" <<'EOF'
import sys
with open(sys.argv[1], encoding='latin-1') as source, open(sys.argv[2], 'w', encoding='latin-1') as out:
    for line in source:
        fields = line.rstrip('\r\n').split('\t')
        if len(fields) >= 4 and not line.startswith('#'):
            text = '\t'.join(fields[3:])
            line = '\t'.join(fields[:3] + [' '.join([text] * 11)]) + '\n'
        out.write(line)
EOF
echo "large version: $(( $(stat -c %s "$work/large.txt") / 1000000 )) MB"

# A fresh HOME for one run of case $1.
make_home() {
    local home=$work/home
    rm -rf "$home"
    mkdir -p "$home/.config/Selvarion" "$home/.local/share/Selvarion" "$home/Documents" "$home/run"
    chmod 700 "$home/run"
    local version="King James Version (Gutenberg)"
    if [[ $1 == large ]]; then
        version=Large
        cp "$work/large.txt" "$home/.local/share/Selvarion/large.txt"
    fi
    {
        echo '[Software\Tavrendel\Selvarion\Application]'
        printf 'Version=3.0\nRelease=1\nBuild=729\n'
        echo '[Software\Tavrendel\Selvarion\MainWindow]'
        printf 'Left=100\nTop=100\nWidth=900\nHeight=600\nFormState=Maximized\n'
        echo '[Software\Tavrendel\Selvarion\Options]'
        printf 'OldCalendar=1\nTroparionKontakion=0\nDailyBibleReadings=1\n'
        for role in OldTReadings NewTReadings ApocReadings OldTSearch NewTSearch ApocSearch; do
            echo "${role}Version=$version"
        done
        echo '[Software\Tavrendel\Selvarion\InstalledFiles]'
        if [[ $1 == large ]]; then
            echo '[Software\Tavrendel\Selvarion\InstalledFiles\InstalledFileList]'
            printf 'FileCount=1\nFile1=Large\n'
            echo '[Software\Tavrendel\Selvarion\InstalledFiles\Large]'
            printf 'Name=Large\nFilename=large.txt\n'
            for part in OldT NewT Apoc; do
                printf '%s=1\n%sBibleReadingsReady=1\n' "$part" "$part"
            done
        fi
    } >"$home/.config/Selvarion/registry.ini"
    echo "$home"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

for case in year large; do
    days=365 field=1 name=VmHWM
    [[ $case == large ]] && days=60 field=2 name=VmRSS
    : >"$work/new" && : >"$work/old"
    for ((run = 1; run <= runs; ++run)); do
        for build in new old; do
            bin=$new_bin
            [[ $build == old ]] && bin=$old_bin
            home=$(make_home "$case")
            figures=$(xvfb-run -a -s "-screen 0 1920x1080x24" "$0" --run "$bin" "$home" "$days")
            echo "$case run $run $build: VmHWM VmRSS = $figures kB"
            echo "$figures" | cut -d' ' -f"$field" >>"$work/$build"
        done
    done
    new=$(median <"$work/new")
    old=$(median <"$work/old")
    echo "$case: $name after $days days, median of $runs: new $new kB, old $old kB, new/old $(awk -v a="$new" -v b="$old" 'BEGIN { printf "%.3f", a / b }')"
done
