#!/usr/bin/env bash
# Runs every test suite in order and ends with one summary line; non-zero status on any failure.
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
declare -a results=()
failed=0

run() {
  local name=$1; shift
  echo "== $name"
  if "$@"; then results+=("$name ok"); else results+=("$name FAILED"); failed=1; fi
}

run "C++ tests" ctest --test-dir "$build" --output-on-failure --timeout 300
run "console unit tests" bash -c 'cd console && npx vitest run'
if [ -f console/e2e/run.mjs ]; then
  run "end-to-end tests" bash -c "cd console && node e2e/run.mjs ../$build"
fi

summary=$(IFS=,; echo "${results[*]}")
if [ $failed -eq 0 ]; then echo "TESTS PASSED: ${summary//,/; }"; else echo "TESTS FAILED: ${summary//,/; }"; fi
exit $failed
