#!/usr/bin/env bash
# The demo: a simulated three-node cluster behind the console server.
#   scripts/demo.sh [BUILD]    (make demo builds first, then runs this)
# qvsim serves node1..node3 on 127.0.0.1..3:5000 over HTTPS with a throwaway certificate
# authority made under BUILD/demo/; qvwmc serves the console on http://localhost:5110/ and
# reaches the nodes by name through nss_wrapper. Ctrl-C stops both.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
build=$(cd "$build" && pwd)
demo=$build/demo
console_port=5110
node_port=5000
nodes=(node1 node2 node3)

for program in "$build/qvsim" "$build/qvwmc"; do
  if [ ! -x "$program" ]; then
    echo "demo: $program is missing; build first (make build)" >&2
    exit 1
  fi
done
nss_wrapper=$(ls /usr/lib/*/libnss_wrapper.so 2>/dev/null | head -n1 || true)
if [ -z "$nss_wrapper" ]; then
  echo "demo: libnss_wrapper.so not found; install the Debian package libnss-wrapper" >&2
  exit 1
fi

port_busy() {  # address port
  (exec 3<>"/dev/tcp/$1/$2") 2>/dev/null
}
busy=0
if port_busy 127.0.0.1 $console_port; then
  echo "demo: port $console_port is already in use; stop the program listening there and try again" >&2
  busy=1
fi
for i in "${!nodes[@]}"; do
  if port_busy "127.0.0.$((i + 1))" $node_port; then
    echo "demo: 127.0.0.$((i + 1)):$node_port (${nodes[$i]}) is already in use; stop the program listening there and try again" >&2
    busy=1
  fi
done
[ $busy -eq 0 ] || exit 1

mkdir -p "$demo"
scripts/make-certs.sh "$demo/certs" "${nodes[@]}" >/dev/null
{
  echo "127.0.0.1 localhost node1"
  echo "127.0.0.2 node2"
  echo "127.0.0.3 node3"
} > "$demo/hosts"
echo "; demo configuration of the console server: defaults" > "$demo/config.ini"

pids=()
stop() {
  local status=$?
  trap - INT TERM EXIT
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  echo
  echo "demo stopped"
  exit "$status"
}
trap stop EXIT
trap 'exit 0' INT TERM

"$build/qvsim" --scenario sim/scenarios/demo.json --cert-dir "$demo/certs" --port $node_port \
  > "$demo/qvsim.log" 2>&1 &
pids+=($!)
for _ in $(seq 1 100); do
  grep -q "qvsim: ready" "$demo/qvsim.log" 2>/dev/null && break
  if ! kill -0 "${pids[0]}" 2>/dev/null; then
    echo "demo: the simulator did not start:" >&2
    cat "$demo/qvsim.log" >&2
    exit 1
  fi
  sleep 0.1
done

SSL_CERT_FILE="$demo/certs/ca.pem" LD_PRELOAD="$nss_wrapper" NSS_WRAPPER_HOSTS="$demo/hosts" \
  "$build/qvwmc" -port $console_port -backend_port $node_port -config "$demo/config.ini" \
  > "$demo/qvwmc.log" 2>&1 &
pids+=($!)
for _ in $(seq 1 100); do
  port_busy 127.0.0.1 $console_port && break
  if ! kill -0 "${pids[1]}" 2>/dev/null; then
    echo "demo: the console server did not start:" >&2
    cat "$demo/qvwmc.log" >&2
    exit 1
  fi
  sleep 0.1
done

cat <<TEXT

  Quorvane Web Management Console demo

  Open   http://localhost:$console_port/
  Users  admin / admin        (administrator)
         operator / operator  (operator)
         guest / guest        (guest)
         dbadmin / dbadmin    (administrator on node1, operator on node2, guest on node3)
  Nodes  node1, node2, node3 (simulated, https on 127.0.0.1-3:$node_port)
  Logs   $demo/qvwmc.log, $demo/qvsim.log

  Press Ctrl-C to stop.
TEXT
wait -n "${pids[@]}" || true
echo "demo: a program ended on its own; see $demo/qvsim.log and $demo/qvwmc.log" >&2
exit 1
