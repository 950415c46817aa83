# Shared by ./play, ./check and .ci/run, which source it from the project's root.

# Prints the packages of the named sections of packages.txt.
listed_packages() {
  awk -v wanted=" $* " '/^\[/ { on = index(wanted, " " substr($1, 2, length($1) - 2) " "); next }
                        on && /^[a-z]/ { print $1 }' packages.txt
}

# Installs whichever packages of the named sections are missing. Without apt it can only list them.
install_packages() {
  if ! command -v apt-get >/dev/null; then
    [ -d build ] || echo "This is not Debian. Install your system's equivalents of:" $(listed_packages "$@") >&2
    return
  fi
  local missing=() package sudo=()
  for package in $(listed_packages "$@"); do
    [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "Installing: ${missing[*]}" >&2
  [ "$(id -u)" = 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" -DTROWEL_WERROR="${CI:-OFF}" --log-level=WARNING
  # A compiler wants about 1 GB.
  local jobs gigabytes
  jobs=$(nproc)
  gigabytes=$(awk '/^MemTotal/ { print int($2 / 1048576) + 1 }' /proc/meminfo)
  ninja -C "build/$preset" -j $((jobs < gigabytes ? jobs : gigabytes)) "$@"
}
