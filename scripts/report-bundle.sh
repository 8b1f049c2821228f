#!/usr/bin/env bash
# Prints the console's script sizes after a build and fails when they pass their limits:
#   whole script  every .js file under assets/ (all pages, catalogs and workers)
#   first load    what index.html loads before the sign-in page can draw: its module script
#                 and every modulepreload link
# Sizes are raw minified bytes (gzip -9 shown beside them); limits in decimal kB/MB.
set -euo pipefail
web=${1:?usage: report-bundle.sh WEB_DIR}
first_load_limit=${QV_FIRST_LOAD_LIMIT:-500000}
whole_limit=${QV_WHOLE_SCRIPT_LIMIT:-2600000}

index="$web/index.html"
[ -f "$index" ] || { echo "console bundle: $index is missing" >&2; exit 1; }

# Sums the raw and gzip sizes of the given files: prints "bytes gzip".
sizes() {
  local bytes=0 gz=0 f
  for f in "$@"; do
    bytes=$((bytes + $(stat -c %s "$f")))
    gz=$((gz + $(gzip -9c "$f" | wc -c)))
  done
  echo "$bytes $gz"
}

shopt -s nullglob
whole_files=("$web"/assets/*.js)
[ ${#whole_files[@]} -gt 0 ] || { echo "console bundle: no script under $web/assets" >&2; exit 1; }

# The scripts index.html names: <script type="module" src=...> and <link rel="modulepreload" href=...>.
mapfile -t first_refs < <(grep -oE '<(script[^>]*type="module"[^>]*src|link[^>]*rel="modulepreload"[^>]*href)="[^"]+"' "$index" \
  | sed -E 's/.*(src|href)="([^"]+)"$/\2/' | sed -E 's#^\./##; s#^/##' | sort -u)
[ ${#first_refs[@]} -gt 0 ] || { echo "console bundle: index.html loads no module script" >&2; exit 1; }
first_files=()
for ref in "${first_refs[@]}"; do
  [ -f "$web/$ref" ] || { echo "console bundle: index.html names $ref, which is not in $web" >&2; exit 1; }
  first_files+=("$web/$ref")
done

read -r whole_bytes whole_gzip < <(sizes "${whole_files[@]}")
read -r first_bytes first_gzip < <(sizes "${first_files[@]}")
printf 'console bundle: whole script %9d bytes (%d gzip) in %d files, limit %d\n' "$whole_bytes" "$whole_gzip" "${#whole_files[@]}" "$whole_limit"
printf 'console bundle: first load   %9d bytes (%d gzip) in %d files, limit %d\n' "$first_bytes" "$first_gzip" "${#first_files[@]}" "$first_load_limit"

status=0
if [ "$first_bytes" -gt "$first_load_limit" ]; then
  echo "console bundle: the first load ($first_bytes bytes) exceeds $first_load_limit bytes:" >&2
  for f in "${first_files[@]}"; do printf '  %8d %s\n' "$(stat -c %s "$f")" "${f#"$web"/}" >&2; done
  status=1
fi
if [ "$whole_bytes" -gt "$whole_limit" ]; then
  echo "console bundle: the whole script ($whole_bytes bytes) exceeds $whole_limit bytes" >&2
  status=1
fi
exit $status
