#!/usr/bin/env bash
# The lab tool's speed-up from running its points in child processes: one workload run with
# --jobs 1, 2, 4 and one per core, each the best wall time of a few runs, quoted as ratios to
# the serial run. Every run's table and CSV must be the serial run's, byte for byte.
# Usage: bench/jobs-speedup.sh [path/to/mean-free-path-lab] [repeats]
set -euo pipefail
tool=${1:-build/release/lab/mean-free-path-lab}
repeats=${2:-3}
cores=$(nproc)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# 24 independent runs of the form's gas, 1000 frames each in the sub-steps the demonstration takes.
workload=(--seeds 24 --steps 1000)

best_seconds() {
    local jobs=$1 best= start end took
    for _ in $(seq "$repeats"); do
        start=$(date +%s.%N)
        "$tool" "${workload[@]}" --jobs "$jobs" --csv "$work/$jobs.csv" >"$work/$jobs.out"
        end=$(date +%s.%N)
        took=$(echo "$end - $start" | bc -l)
        if [[ -z $best ]] || (($(echo "$took < $best" | bc -l))); then best=$took; fi
    done
    echo "$best"
}

serial=$(best_seconds 1)
printf '%-6s %9s %8s\n' jobs seconds speed-up
printf '%-6s %9.2f %8.2f\n' 1 "$serial" 1
for jobs in 2 4 "$cores"; do
    took=$(best_seconds "$jobs")
    cmp -s "$work/1.csv" "$work/$jobs.csv" || { echo "CSV of --jobs $jobs differs" >&2; exit 1; }
    cmp -s "$work/1.out" "$work/$jobs.out" || { echo "table of --jobs $jobs differs" >&2; exit 1; }
    printf '%-6s %9.2f %8.2f\n' "$jobs" "$took" "$(echo "$serial / $took" | bc -l)"
done
echo "($cores cores available; the outputs of every --jobs are the serial ones)"
