# Sourced by web_zlib.sh and web_freetype.sh: debian_source PACKAGE PREFIX unpacks Debian's own
# source package of PACKAGE into a fresh folder beside PREFIX, enters that folder and sets `src`
# to the unpacked tree. Nothing comes from outside Debian's mirror; setup.sh enables its source
# entries.
debian_source() {
  local package=$1 prefix=$2
  export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
  work="$prefix-work"
  rm -rf "$work"
  mkdir -p "$work"
  cd "$work"
  # apt-get source unpacks in the current folder; root's download runs unsandboxed, which apt
  # warns about on stderr.
  apt-get source -qq "$package" >/dev/null 2>apt-source.log || {
    cat apt-source.log >&2
    echo "apt-get source $package failed (run scripts/setup.sh web)" >&2
    exit 1
  }
  src=$(find . -maxdepth 1 -type d -name "$package-*" | head -n 1)
}
