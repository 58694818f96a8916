#!/usr/bin/env bash
# Ondix developer entry point.
#   ./build.sh run    install what is missing, build, and start the program
#   ./build.sh test   install what is missing, build, and run every test (plain and sanitized)
# On a fresh Debian 12 machine run it as root (or with sudo available).
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(
  build-essential cmake git
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev libgl-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  clang libclang-rt-14-dev
  poppler-utils fonts-dejavu-core
  xvfb xauth
)

install_missing() {
  local missing=()
  for package in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

jobs() { nproc 2>/dev/null || echo 2; }

build() { # build DIR [cmake options...]
  local dir=$1; shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" > "$dir.configure.log" 2>&1 \
    || { cat "$dir.configure.log"; return 1; }
  cmake --build "$dir" -j "$(jobs)"
}

fuzz() { # a bounded libFuzzer run of the pattern-file reader with the engine, built with clang in build-fuzz
  build build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DONDIX_BUILD_FUZZERS=ON \
    -DONDIX_BUILD_GUI=OFF -DONDIX_BUILD_TESTS=OFF -DONDIX_BUILD_BENCHMARKS=OFF
  mkdir -p build-fuzz/corpus
  cp -n fuzz/corpus/* build-fuzz/corpus/
  build-fuzz/fuzz/fuzz_pattern_file -max_total_time=60 -timeout=10 -max_len=64 -rss_limit_mb=2048 \
    -artifact_prefix=build-fuzz/ build-fuzz/corpus > build-fuzz/fuzz.log 2>&1 \
    || { tail -60 build-fuzz/fuzz.log; echo "fuzzing found a fault; the input is in build-fuzz/" >&2; return 1; }
  grep -E "^Done [0-9]+ runs" build-fuzz/fuzz.log
}

run_tests() { # run_tests DIR
  QT_QPA_PLATFORM=offscreen ctest --test-dir "$1" --output-on-failure -j "$(jobs)" --timeout 300
}

case "${1:-}" in
  deps)
    install_missing
    ;;
  run)
    install_missing
    build build
    exec ./build/src/app/ondix
    ;;
  test)
    install_missing
    echo "== plain build"
    build build
    run_tests build
    echo "== AddressSanitizer and UndefinedBehaviorSanitizer build"
    build build-sanitize -DONDIX_SANITIZE=ON -DONDIX_BUILD_BENCHMARKS=OFF
    ASAN_OPTIONS=detect_leaks=0:halt_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 run_tests build-sanitize
    echo "== fuzzing the pattern-file reader with the engine (60 s)"
    fuzz
    ;;
  *)
    echo "usage: $0 run|test|deps" >&2
    exit 2
    ;;
esac
