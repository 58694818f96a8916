#!/usr/bin/env bash
# Ondix developer entry point.
#   ./build.sh run    install what is missing, build, and start the program
#   ./build.sh test   install what is missing, build, and run every test (plain and sanitized) and the fuzzers
#   ./build.sh fuzz   only the bounded fuzzing runs
#   ./build.sh package  install what is missing, build, and write the Debian package build/ondix_*.deb
#   ./build.sh web    the web page (the core as WebAssembly) into build-web/site
#   ./build.sh serve  build the web page and serve it on http://127.0.0.1:8080/
# On a fresh Debian 12 machine run it as root (or with sudo available).
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(
  build-essential cmake git
  libgtest-dev libgmock-dev libbenchmark-dev
  libfftw3-dev pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev libgl-dev
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  clang libclang-rt-14-dev
  poppler-utils fonts-dejavu-core
  xvfb xauth
  appstream desktop-file-utils groff-base
  espeak-ng sox
  emscripten chromium dpkg-dev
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

# Node.js and npm build and test the web page. A machine that has Node.js from elsewhere keeps it: Debian's
# npm would conflict with a Node.js that brings its own.
install_node() {
  command -v node > /dev/null && command -v npm > /dev/null && return 0
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends nodejs npm
}

# KissFFT, the web page's Fourier transform, is compiled from Debian's source package: fetched once into
# build-web/kissfft, after which the page builds offline. apt-get source needs Debian's source lines: a machine
# without them gets them beside its package lines.
KISSFFT_SOURCE=build-web/kissfft

install_kissfft_source() {
  [ -f "$KISSFFT_SOURCE/kiss_fft.c" ] && return 0
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  if ! grep -rqsE "^(deb-src|Types:.*deb-src)" /etc/apt/sources.list /etc/apt/sources.list.d/; then
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
      sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
        | $sudo tee /etc/apt/sources.list.d/debian-src.sources > /dev/null
    else
      sed -n 's/^deb /deb-src /p' /etc/apt/sources.list | $sudo tee /etc/apt/sources.list.d/debian-src.list > /dev/null
    fi
  fi
  $sudo apt-get update -qq
  local work
  work=$(mktemp -d)
  (cd "$work" && apt-get source -qq kissfft > /dev/null 2>&1) || { echo "apt-get source kissfft failed" >&2; return 1; }
  mkdir -p build-web
  rm -rf "$KISSFFT_SOURCE"
  mv "$work"/kissfft-*/ "$KISSFFT_SOURCE"
  rm -rf "$work"
}

jobs() { nproc 2>/dev/null || echo 2; }

configure() { # configure DIR [cmake options...]
  local dir=$1; shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" > "$dir.configure.log" 2>&1 \
    || { cat "$dir.configure.log"; return 1; }
}

build() { # build DIR [cmake options...]
  configure "$@"
  cmake --build "$1" -j "$(jobs)"
}

# Each fuzz target with its seconds in ./build.sh test (about two minutes in all) and its longest input.
FUZZ_TARGETS=(pattern_file:30:64 startup_files:15:16384 render_options:15:512 pattern_picture:20:4096
  extension_settings:10:4096 render_picture:20:512 settings_file:10:17000)

fuzz_one() { # fuzz_one NAME:SECONDS:MAXLEN: a bounded libFuzzer run of build-fuzz/fuzz/fuzz_NAME on its corpus
  local name seconds length
  IFS=: read -r name seconds length <<< "$1"
  local corpus=build-fuzz/corpus/$name
  mkdir -p "$corpus"
  cp -n "fuzz/corpus/$name/"* "$corpus/"
  # Qt's own libraries are not instrumented: what they keep until exit is no leak of ours.
  "build-fuzz/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -max_len="$length" -rss_limit_mb=2048 \
    -detect_leaks=0 -artifact_prefix="build-fuzz/$name-" "$corpus" > "build-fuzz/$name.log" 2>&1 \
    || { tail -60 "build-fuzz/$name.log"; echo "fuzzing $name found a fault; the input is in build-fuzz/" >&2; return 1; }
  echo "fuzz_$name: $(grep -E "^Done [0-9]+ runs" "build-fuzz/$name.log")"
}

fuzz() { # the readers of every file and command line, built with clang in build-fuzz (with Qt for two of them)
  configure build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DONDIX_BUILD_FUZZERS=ON \
    -DONDIX_BUILD_GUI=ON -DONDIX_BUILD_TESTS=OFF -DONDIX_BUILD_BENCHMARKS=OFF
  local targets=() entry
  for entry in "${FUZZ_TARGETS[@]}"; do targets+=("fuzz_${entry%%:*}"); done
  cmake --build build-fuzz -j "$(jobs)" --target "${targets[@]}"
  for entry in "${FUZZ_TARGETS[@]}"; do fuzz_one "$entry"; done
}

web() { # the core compiled to WebAssembly with the page's files: a folder of static files, build-web/site
  export NODE_PATH=/usr/share/nodejs # where Debian's Emscripten finds its JavaScript modules
  mkdir -p build-web
  emcmake cmake -S web -B build-web/wasm -DCMAKE_BUILD_TYPE=Release > build-web/wasm.configure.log 2>&1 \
    || { cat build-web/wasm.configure.log; return 1; }
  cmake --build build-web/wasm -j "$(jobs)"
  rm -rf build-web/site
  mkdir -p build-web/site
  cp web/site/* build-web/wasm/ondix-engine.mjs build-web/wasm/ondix-engine.wasm data/ondix.svg \
    data/help/inhelp.html build-web/site/
  # The page's texts and help in each language (?lang=CODE).
  local help
  for help in data/help/*/inhelp.html; do
    cp "$help" "build-web/site/inhelp-$(basename "$(dirname "$help")").html"
  done
  cp data/help/inhelp.html build-web/site/inhelp-en.html # the English help is the designed help itself
  python3 web/page_texts.py translations build-web/site/page-texts.json
  sed -i "s/@LANGUAGE_HELP@/$(cd build-web/site && echo inhelp-*.html)/" build-web/site/sw.js
  # The service worker keeps the files of one build: a new build names a new cache.
  sed -i "s/@SITE_VERSION@/$(cat build-web/site/* | sha256sum | cut -c1-16)/" build-web/site/sw.js
  node web/single-file.mjs build-web/site build-web/ondix.html
  echo "web page in build-web/site (engine $(stat -c %s build-web/site/ondix-engine.wasm) bytes)," \
    "the single-file edition in build-web/ondix.html"
}

web_tests() { # the page in headless Chromium against the renderer of the plain build
  if ! [ -x /usr/bin/chromium ]; then
    echo "web page tests SKIPPED: /usr/bin/chromium is not installed (apt-get install chromium)"
    return 0
  fi
  (cd web && npm ci --no-audit --no-fund --loglevel=error)
  ONDIX_RENDER=build/src/render/ondix-render ONDIX_SITE=build-web/site node --test web/tests/*.test.mjs
}

run_tests() { # run_tests DIR
  QT_QPA_PLATFORM=offscreen ctest --test-dir "$1" --output-on-failure -j "$(jobs)" --timeout 300
}

case "${1:-}" in
  deps)
    install_missing
    install_node
    install_kissfft_source
    ;;
  run)
    install_missing
    build build
    exec ./build/src/app/ondix
    ;;
  fuzz)
    install_missing
    fuzz
    ;;
  package)
    install_missing
    build build
    (cd build && cpack -G DEB)
    ls build/ondix_*.deb
    ;;
  web)
    install_missing
    install_node
    install_kissfft_source
    web
    ;;
  serve)
    install_missing
    install_node
    install_kissfft_source
    web
    exec node web/serve.mjs build-web/site 8080
    ;;
  test)
    install_missing
    install_node
    install_kissfft_source
    echo "== plain build"
    build build
    run_tests build
    echo "== the web page in headless Chromium"
    web
    web_tests
    echo "== AddressSanitizer and UndefinedBehaviorSanitizer build"
    build build-sanitize -DONDIX_SANITIZE=ON -DONDIX_BUILD_BENCHMARKS=OFF
    ASAN_OPTIONS=detect_leaks=0:halt_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 run_tests build-sanitize
    echo "== fuzzing the file readers, the option parser and the engine (about 2 minutes)"
    fuzz
    ;;
  *)
    echo "usage: $0 run|test|fuzz|package|web|serve|deps" >&2
    exit 2
    ;;
esac
