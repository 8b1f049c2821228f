#!/usr/bin/env bash
# Makes a throwaway certificate authority and one node certificate for the simulator:
#   scripts/make-certs.sh DIR node1 node2 node3
# DIR/ca.pem        the authority (give it to clients: SSL_CERT_FILE=DIR/ca.pem)
# DIR/node.pem      node certificate (with the chain), names: the node names, localhost,
#                   127.0.0.1 ... 127.0.0.N
# DIR/node-key.pem  its key
# For tests and the demo only: the authority's key is thrown away at the end.
set -euo pipefail
if [ $# -lt 2 ]; then
  echo "usage: $0 DIR NODE..." >&2
  exit 2
fi
dir=$1; shift
mkdir -p "$dir"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

san="DNS:localhost"
i=0
for node in "$@"; do
  i=$((i + 1))
  case $node in (*[!A-Za-z0-9.-]*|'') echo "$0: bad node name '$node'" >&2; exit 2;; esac
  san="$san,DNS:$node,IP:127.0.0.$i"
done

openssl req -x509 -newkey rsa:2048 -nodes -days 30 -subj "/CN=qvsim throwaway CA" \
  -keyout "$work/ca-key.pem" -out "$dir/ca.pem" \
  -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign" 2>/dev/null
openssl req -newkey rsa:2048 -nodes -subj "/CN=$1" \
  -keyout "$dir/node-key.pem" -out "$work/node.csr" 2>/dev/null
cat > "$work/ext.cnf" <<EXT
basicConstraints=CA:FALSE
keyUsage=critical,digitalSignature,keyEncipherment
extendedKeyUsage=serverAuth
subjectAltName=$san
EXT
openssl x509 -req -in "$work/node.csr" -CA "$dir/ca.pem" -CAkey "$work/ca-key.pem" -CAcreateserial \
  -days 30 -extfile "$work/ext.cnf" -out "$work/leaf.pem" 2>/dev/null
cat "$work/leaf.pem" "$dir/ca.pem" > "$dir/node.pem"
chmod 600 "$dir/node-key.pem"
echo "certificates in $dir (names: ${san//DNS:/})"
