#!/bin/sh
# A short run of one fuzz target: smoke.sh <target program> <scratch folder>
# <seed folder> <regression folder> <seconds>. Exits 77 (skipped) when the
# target was not built. New inputs go to the scratch folder; the seeds and
# the regression inputs are read first, every one of them. A crash or a
# broken rule fails the run (libFuzzer's own code for it is 77, the code
# of a skipped test).
bin=$1 work=$2 seeds=$3 regressions=$4 seconds=$5
[ -x "$bin" ] || exit 77
rm -rf "$work" && mkdir -p "$work" || exit 1
set -- "$work"
[ -d "$seeds" ] && set -- "$@" "$seeds"
[ -d "$regressions" ] && set -- "$@" "$regressions"
exec "$bin" -max_total_time="$seconds" -timeout=10 -error_exitcode=1 -rss_limit_mb=2048 -print_final_stats=1 "$@"
