#!/usr/bin/env bash
# Prints the size of the console's application script and style sheet after a build.
set -euo pipefail
for f in "$1"/assets/*.js "$1"/assets/*.css; do
  [ -f "$f" ] || continue
  printf 'console bundle: %-40s %8d bytes (%d gzip)\n' "${f#"$1"/}" "$(stat -c %s "$f")" "$(gzip -9c "$f" | wc -c)"
done
