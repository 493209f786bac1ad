#!/usr/bin/env bash
# Runs the benchmarks the filter selects on one pinned core, each repeated,
# and prints their medians (of the repetitions' own figures, each the mean of
# its iterations) as rows of a Markdown table:
#   | `name` | label | median | unit | counters |
# so that the figures of bench/README.md are replaced by pasting the rows.
#
#   bench/figures.sh [filter] [core] [repetitions]
#
# The filter is Google Benchmark's (a regular expression, default: all); the
# core is a number for taskset (default 2); repetitions default to 5, and
# must be 2 or more (a single run reports no median). The binary is
# build/release/bench/velomar_bench unless BENCH names another.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${BENCH:-build/release/bench/velomar_bench}
filter=${1:-.}
core=${2:-2}
repetitions=${3:-5}
# The results go to a file of their own: some benchmarks print on standard output.
out=$(mktemp)
trap 'rm -f "$out"' EXIT
taskset -c "$core" "$bin" --benchmark_filter="$filter" --benchmark_repetitions="$repetitions" \
    --benchmark_report_aggregates_only=true --benchmark_out="$out" --benchmark_out_format=json >/dev/null 2>&1
python3 - "$out" <<'END'
import json, re, sys
known = {"name", "family_index", "per_family_instance_index", "run_name", "run_type", "repetitions",
         "threads", "aggregate_name", "aggregate_unit", "iterations", "real_time", "cpu_time",
         "time_unit", "label", "error_occurred", "error_message", "repetition_index"}
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b.get("aggregate_name") != "median" or b.get("error_occurred"):
        continue
    name = re.sub(r"/(iterations:\d+|manual_time)", "", b["run_name"])
    counters = ", ".join("%s=%.4g" % (k, v) for k, v in b.items()
                         if k not in known and isinstance(v, (int, float)) and not k.endswith("_per_second"))
    # In the largest unit that keeps the figure at 1 or more.
    seconds = b["real_time"] * {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[b["time_unit"]]
    value, unit = next((seconds / f, u) for f, u in ((1.0, "s"), (1e-3, "ms"), (1e-6, "us"), (1e-9, "ns"))
                       if seconds >= f or u == "ns")
    print("| `%s` | %s | %.3g | %s | %s |" % (name, b.get("label", ""), value, unit, counters))
END
