#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer,
# runs the fuzzers briefly on their kept corpora and then every test with CTest.
#   FUZZ_SECONDS=N ./test.sh   runs each fuzzer N seconds (default 10; 0 skips them)
set -euo pipefail
cd "$(dirname "$0")"
root="$(pwd)"

bash tools/install-deps.sh

jobs="$(nproc)"
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCASINO_SANITIZE=ON -DCASINO_BENCH=OFF
cmake --build build/asan -j "$jobs"

fuzz_seconds="${FUZZ_SECONDS:-10}"
if [ "$fuzz_seconds" -gt 0 ]; then
  CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCASINO_FUZZ=ON
  cmake --build build/fuzz -j "$jobs"
  for fuzzer in build/fuzz/fuzz/fuzz_*; do
    name="$(basename "$fuzzer")"
    kept="$root/tests/fuzz/corpus/${name#fuzz_}"
    work="$(mktemp -d)"
    echo "== $name for ${fuzz_seconds}s"
    # New inputs go to a scratch corpus; the kept one stays as committed.
    "$fuzzer" "$work" "$kept" -max_total_time="$fuzz_seconds" -malloc_limit_mb=64 -rss_limit_mb=2048 \
      -artifact_prefix="$root/build/fuzz/" -print_final_stats=0 2>&1 | tail -n 3
    rm -rf "$work"
  done
fi

ctest --test-dir build/asan --output-on-failure -j "$jobs" --timeout 600
