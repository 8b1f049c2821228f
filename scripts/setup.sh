#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build and test the project.
# Quiet and quick when everything is already there. Usage: setup.sh [bench]
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(g++ make cmake ninja-build pkg-config openssl ca-certificates curl
          libboost1.81-dev libssl-dev nlohmann-json3-dev libgtest-dev libmimalloc-dev zlib1g-dev
          libnss-wrapper chromium)
[ "${1:-}" = bench ] && packages+=(wrk nginx-light procps valgrind strace)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

if ! command -v node >/dev/null || ! node -e 'const [a,b]=process.versions.node.split(".").map(Number); process.exit(a>20||(a==20&&b>=19)?0:1)'; then
  echo "setup: Node.js 20.19 or newer is needed to build the console (found: $(node --version 2>/dev/null || echo none))" >&2
  exit 1
fi

# npm packages: reinstall only when the lockfile changed since the last install.
stamp=console/node_modules/.lock-stamp
if [ ! -f "$stamp" ] || ! cmp -s console/package-lock.json "$stamp"; then
  echo "setup: installing console packages"
  (cd console && npm ci --no-audit --no-fund --loglevel=error)
  cp console/package-lock.json "$stamp"
fi
