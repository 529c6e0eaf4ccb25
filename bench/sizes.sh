#!/bin/sh
# Runs benchmarks at the three sizes of parish, each size's file made once and reused:
#   bench/sizes.sh [BUILD_DIR] [BENCH[:FILTER] ...]
# The default benchmarks are those that compare the slow works with their limits. Each program
# prints its own ratios beside the limits measured in the same run.
set -eu
build=${1:-build}
[ $# -gt 0 ] && shift
[ $# -gt 0 ] || set -- bench_contributions bench_parishioners bench_parishreports:BM_DonationsSummary \
    bench_labels bench_yearend:BM_Archive
for size in ${TITHEBOOK_BENCH_SIZES:-5000 10000 25000}; do
    for work in "$@"; do
        name=${work%%:*}
        filter=${work#"$name"}
        filter=${filter#:}
        echo "== $name at $size parishioners"
        TITHEBOOK_BENCH_PARISHIONERS=$size "$build/bench/$name" ${filter:+--benchmark_filter=$filter} 2>&1 |
            grep -v -e 'propagateSizeHints' -e '^\*\*\*WARNING' || true
    done
done
