#!/usr/bin/env bash
# Installs what is needed, builds the program and starts it beside the simulated unit, so the
# whole cycle (search, check, status polls, Read, Verify, Program) can be seen without hardware.
# With PELMOX_REAL_UNIT=1 it starts the program alone, on the machine's real serial ports.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh
cmake --preset default
cmake --build --preset default
if [ "${PELMOX_REAL_UNIT:-0}" = 1 ]; then
  exec build/pelmox "$@"
fi
ports=$(mktemp -d)
build/pelmox-unitsim --ports "$ports" --com 201 --rpm 3000 --voltage 13200 &
sim=$!
trap 'kill "$sim" 2>/dev/null; wait "$sim" 2>/dev/null; rm -rf "$ports"' EXIT
# The simulator links its pseudo-terminal as COM201 in the port folder; give it a moment.
for _ in $(seq 50); do [ -e "$ports/COM201" ] && break; sleep 0.1; done
PELMOX_PORTS_DIR="$ports" build/pelmox "$@"
