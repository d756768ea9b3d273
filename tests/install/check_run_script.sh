#!/usr/bin/env bash
# scripts/run.sh builds the program alone, not the tests and benchmarks that scripts/test.sh
# builds: it runs here with cmake and dpkg-query replaced by stand-ins that record what they are
# asked, and without a display, so it stops after building.
# Usage: check_run_script.sh SOURCE_DIR
set -uo pipefail
source_dir="$1"

scratch="$(mktemp -d "${TMPDIR:-/tmp}/planetary-run.XXXXXX")" || exit 1
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/bin"
cat >"$scratch/bin/cmake" <<STANDIN
#!/bin/sh
echo "\$*" >>"$scratch/cmake.log"
STANDIN
cat >"$scratch/bin/dpkg-query" <<'STANDIN'
#!/bin/sh
printf 'install ok installed'
STANDIN
chmod +x "$scratch/bin/cmake" "$scratch/bin/dpkg-query"

output="$(env -u DISPLAY -u WAYLAND_DISPLAY PATH="$scratch/bin:$PATH" JOBS=2 \
  "$source_dir/scripts/run.sh" 2>&1)"
status=$?
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
[ "$status" -eq 1 ] || fail "run.sh without a display ended with $status: $output"
grep -q 'No display found' <<<"$output" || fail "run.sh did not stop for the missing display: $output"
builds="$(grep -- '--build' "$scratch/cmake.log" 2>/dev/null)"
[ "$(wc -l <<<"$builds")" -eq 1 ] || fail "run.sh builds other than once: $builds"
grep -Eq -- '--target planetary( |$)' <<<"$builds" || fail "run.sh builds more than the program: $builds"
grep -q -- '--parallel 2' <<<"$builds" || fail "run.sh does not build with JOBS jobs: $builds"
exit "$failures"
