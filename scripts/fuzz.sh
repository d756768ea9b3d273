#!/usr/bin/env bash
# Builds the fuzz targets (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) and runs each
# for the given seconds (default 60) on a scratch copy of its seed corpus: the number-text
# conversions against an independent reading of their grammar, and the design file's reader.
# Exits non-zero on any crash, mismatch, leak or timeout.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
jobs="$(scripts/jobs.sh)"
out=build/fuzz
mkdir -p "$out/artifacts" "$out/objects"
flags=(-std=c++20 -O1 -g -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
  -Wall -Wextra -Wpedantic -Werror -I src)

clang++ "${flags[@]}" -fsanitize=fuzzer \
  src/core/gear/number_text.cpp fuzz/number_reference.cpp fuzz/number_text_fuzzer.cpp \
  -o "$out/number_text_fuzzer"

# The design reader takes every design input through its field's entry: the whole core, Qt-free,
# compiled a file a job.
objects=()
pids=()
while IFS= read -r source; do
  object="$out/objects/$(echo "$source" | tr '/' '_').o"
  objects+=("$object")
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do sleep 0.1; done
  clang++ "${flags[@]}" -c "$source" -o "$object" &
  pids+=($!)
done < <(find src/core -name '*.cpp' | sort)
for pid in "${pids[@]}"; do wait "$pid"; done
clang++ "${flags[@]}" -fsanitize=fuzzer -pthread "${objects[@]}" fuzz/design_reader_fuzzer.cpp \
  -o "$out/design_reader_fuzzer"

# Runs one target; libFuzzer adds what it finds to its first corpus directory: never the
# committed one.
run() {
  local target="$1" corpus="$2" dict="$3" max_len="$4"
  local scratch
  scratch="$(mktemp -d "$out/corpus.XXXXXX")"
  cp "fuzz/corpus/$corpus"/* "$scratch/"
  local log="$out/$target.log" status=0
  "$out/$target" "$scratch" -dict="$dict" -max_len="$max_len" -timeout=5 -rss_limit_mb=2048 \
    -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$out/artifacts/" \
    >"$log" 2>&1 || status=$?
  rm -rf "$scratch"
  local executions
  executions="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)"
  if [ "$status" -ne 0 ]; then
    tail -n 40 "$log"
    echo "fuzz $target: FINDING after ${executions:-?} executions (exit $status); full log in $log, input in $out/artifacts/"
    return 1
  fi
  echo "fuzz $target: ${executions:-?} executions in ${seconds} s, no findings"
}

run number_text_fuzzer number_text fuzz/number_text.dict 64
run design_reader_fuzzer design_file fuzz/design_file.dict 4096
