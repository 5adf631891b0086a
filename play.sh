#!/usr/bin/env bash
# Installs what is missing, builds the casino and starts it for fun play.
set -euo pipefail
cd "$(dirname "$0")"

bash tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DCASINO_TESTS=OFF
cmake --build build -j "$(nproc)"

if [ -x build/casino/tabrina ]; then
  exec build/casino/tabrina "$@"
fi
echo "Built build/casino/kelvary, the game server."
echo "Run it on its standard input and output with:  build/casino/kelvary -"
echo "or on a loopback TCP port with:                 build/casino/kelvary PORT [PORTFILE]"
