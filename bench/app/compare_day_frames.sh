#!/bin/sh
# Compares the window as two builds show it after each Next Day at 1920x1080, on each page:
#
#   bench/app/compare_day_frames.sh BUILD BASELINE_BUILD [DAYS]
#
# Both builds' app_date_change_bench keep their pictures of DAYS days (30 by default) from
# January 1; ImageMagick's compare counts the pixels of each day whose colour channels differ
# by more than 1 % (2 or 3 of 255: the rounding of a scaled icon stays below it). Run by hand.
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

differing=0
for picture in "$out/new"/*.png; do
    pixels=$(compare -metric AE -fuzz 1% "$picture" "$out/old/$(basename "$picture")" null: 2>&1 || true)
    if [ "$pixels" != 0 ]; then
        echo "$(basename "$picture" .png): $pixels pixels differ"
        differing=$((differing + 1))
    fi
done
echo "$(ls "$out/new" | wc -l) pictures compared, $differing differ"
