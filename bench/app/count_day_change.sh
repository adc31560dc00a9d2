#!/bin/sh
# Counts the instructions of one day change at 1920x1080 (Next Day, then the whole window
# rendered, as DayOnScreen does it; or as the window repaints itself, with DayRepainted) on each
# page, with callgrind, and compares two builds.
#
#   bench/app/count_day_change.sh BUILD [BASELINE_BUILD] [DAYS] [DayOnScreen|DayRepainted]
#
# Each build's app_date_change_bench runs the benchmark for 1 day and for DAYS days (365 by
# default: the whole of 2024 from January 1); the difference over DAYS - 1 is the work of one
# day change, set-up and start-up taken out, threads included. Both builds step the same days.
# Run by hand (it takes some minutes a page); the three pages of a build run side by side.
set -eu

build=$1
baseline=${2:-}
days=${3:-365}
benchmark=${4:-DayOnScreen}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# Total instructions of the whole process for one page over $3 days.
count() {
    SELVARION_BENCH_DAYS=$3 QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind \
        --callgrind-out-file="$out/$2.$3.$(basename "$1").out" "$1/bench/app_date_change_bench" \
        --benchmark_filter="$benchmark/$2_1920x1080" >/dev/null 2>"$out/$2.$3.$(basename "$1").log"
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$out/$2.$3.$(basename "$1").log"
}

# Instructions of one day change of a page in a build.
per_day() {
    first=$(count "$1" "$2" 1)
    all=$(count "$1" "$2" "$days")
    echo $(((all - first) / (days - 1)))
}

for page in Troparia Readings Lives; do
    (
        mine=$(per_day "$build" "$page")
        if [ -n "$baseline" ]; then
            base=$(per_day "$baseline" "$page")
            ratio=$(awk "BEGIN { printf \"%.3f\", $mine / $base }")
            echo "$page: $mine instructions a day change, baseline $base, ratio $ratio"
        else
            echo "$page: $mine instructions a day change"
        fi
    ) &
done
wait
