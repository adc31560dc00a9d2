#!/bin/sh
# Compares the window as two builds show it after each Next Day at 1920x1080, on each page:
#
#   bench/app/compare_day_frames.sh BUILD BASELINE_BUILD [DAYS]
#
# Both builds' app_date_change_bench keep their pictures of DAYS days (30 by default) from
# January 1; ImageMagick's compare counts the pixels of each day that differ at all right of the
# icon column, and anywhere by more than 1 % of a colour channel (2 or 3 of 255: the rounding
# of a scaled icon stays below it). Run by hand.
set -eu

build=$1
baseline=$2
days=${3:-30}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# Keeps the pictures of build $1 in folder $2.
pictures() {
    mkdir "$2"
    SELVARION_BENCH_FRAMES="$2" SELVARION_BENCH_DAYS=$days QT_QPA_PLATFORM=offscreen \
        "$1/bench/app_date_change_bench" --benchmark_filter='DayOnScreen/.*_1920x1080' >/dev/null 2>&1
}
pictures "$build" "$out/new"
pictures "$baseline" "$out/old"

# Pixels that differ between two pictures: $3 is compare's -fuzz, $4 a part (-crop geometry).
differ() {
    convert "$1" -crop "$4" +repage "$out/a.png"
    convert "$2" -crop "$4" +repage "$out/b.png"
    compare -metric AE -fuzz "$3" "$out/a.png" "$out/b.png" null: 2>&1 || true
}

differing=0
for picture in "$out/new"/*.png; do
    old="$out/old/$(basename "$picture")"
    anywhere=$(differ "$picture" "$old" 1% 1920x1080+0+0)
    right=$(differ "$picture" "$old" 0 1580x1080+340+0)
    if [ "$anywhere" != 0 ] || [ "$right" != 0 ]; then
        echo "$(basename "$picture" .png): $anywhere pixels differ by more than 1 %, $right right of the icon column"
        differing=$((differing + 1))
    fi
done
echo "$(ls "$out/new" | wc -l) pictures compared, $differing differ"
