#!/usr/bin/env bash
# Installs the Debian packages the game needs, once.
# Safe to run again: it only acts on what is missing.
#
#   setup.sh game   the game and the level tool (what `make play` needs)
#   setup.sh deb    that, and what `make deb` needs to make and check the Debian package
#   setup.sh web    what `make web` needs: emscripten, and Debian's source entries for FreeType
#   setup.sh [all]  all of that, and the tests, benchmarks, sanitizer and fuzzing builds
set -euo pipefail

mode=${1:-all}

game_packages=(
  cmake ninja-build g++ make pkg-config
  libglfw3-dev python3-glad libfreetype-dev libglm-dev libcairo2-dev libopenal-dev
  zlib1g-dev fonts-play
)
deb_packages=(
  dpkg-dev file lintian
)
web_packages=(
  emscripten chromium dpkg-dev
)
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xauth xdotool xclip imagemagick tesseract-ocr
  desktop-file-utils appstream
)

case "$mode" in
  game) packages=("${game_packages[@]}") ;;
  deb) packages=("${game_packages[@]}" "${deb_packages[@]}") ;;
  web) packages=("${web_packages[@]}") ;;
  all) packages=("${game_packages[@]}" "${deb_packages[@]}" "${test_packages[@]}" "${web_packages[@]}") ;;
  *)
    echo "usage: $0 [game|deb|web|all]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The page's FreeType is built from Debian's source package (scripts/web_freetype.sh), fetched
# with `apt-get source` from the mirror apt already uses: its source entries, added once.
if [ "$mode" = web ] || [ "$mode" = all ]; then
  src_list=/etc/apt/sources.list.d/velmora-deb-src.sources
  if ! [ -f "$src_list" ] && ! grep -rqs '^deb-src\|^Types:.*deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    mirror=$(grep -rhs '^URIs:' /etc/apt/sources.list.d/debian.sources | head -n 1 | awk '{print $2}')
    if [ -z "$mirror" ]; then
      mirror=$(grep -hs '^deb ' /etc/apt/sources.list | head -n 1 | awk '{print $2}')
    fi
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    sudo=""
    if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
    printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
      "${mirror:-http://deb.debian.org/debian}" "$codename" | $sudo tee "$src_list" >/dev/null
    $sudo apt-get update -q
  fi
fi

# The game reads Debian's font where fonts-play installs it; nothing is linked or copied.
if ! [ -f /usr/share/fonts/truetype/play/Play-Bold.ttf ]; then
  echo "warning: fonts-play is not installed; the game will run without text" >&2
fi
