#!/usr/bin/env bash
# Builds the number-text fuzz target (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs it for the given seconds (default 60) on a scratch copy of the seed corpus.
# Exits non-zero on any crash, mismatch, leak or timeout.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
out=build/fuzz
mkdir -p "$out/artifacts"

clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
  -Wall -Wextra -Wpedantic -Werror -I src \
  src/core/gear/number_text.cpp fuzz/number_reference.cpp fuzz/number_text_fuzzer.cpp \
  -o "$out/number_text_fuzzer"

# libFuzzer adds what it finds to its first corpus directory: never the committed one.
scratch="$(mktemp -d "$out/corpus.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
cp fuzz/corpus/number_text/* "$scratch/"

log="$out/last-run.log"
status=0
"$out/number_text_fuzzer" "$scratch" \
  -dict=fuzz/number_text.dict -max_len=64 -timeout=5 -max_total_time="$seconds" \
  -print_final_stats=1 -artifact_prefix="$out/artifacts/" >"$log" 2>&1 || status=$?

executions="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)"
if [ "$status" -ne 0 ]; then
  tail -n 40 "$log"
  echo "fuzz: FINDING after ${executions:-?} executions (exit $status); full log in $log, input in $out/artifacts/"
  exit 1
fi
echo "fuzz: ${executions:-?} executions in ${seconds} s, no findings"
