#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer,
# runs the fuzzers briefly on their kept corpora and then every test with CTest.
#   FUZZ_SECONDS=N ./test.sh   runs each fuzzer N seconds (default 10; 0 skips them)
#   ./test.sh -L display       passes its arguments on to CTest (here: only the display tests)
#   UPDATE_REFERENCES=1 FUZZ_SECONDS=0 ./test.sh -L display
#                              makes what the screens show now their new reference pictures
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

# Tests that need a display get one virtual X server of their own.
display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
  display=$((display + 1))
done
Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true' EXIT
export DISPLAY=":$display"
for _ in $(seq 50); do
  [ -e "/tmp/.X11-unix/X$display" ] && break
  sleep 0.1
done

# Allocations kept by system libraries that SDL loads are not ours to fix.
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
# Programs on the test display draw in software: SDL's accelerated path loads Mesa's GL driver,
# whose allocations leak detection cannot trace to it (it is built without frame pointers).
export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0

ctest --test-dir build/asan --output-on-failure -j "$jobs" --timeout 600 "$@"
