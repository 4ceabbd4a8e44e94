# Sourced by the project's scripts. Whatever these functions print goes to stderr, which leaves stdout to the tool.

project=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages [ci]: installs the packages of packages.txt that are missing.
install_packages() {
  local wanted missing=() package sudo=()
  mapfile -t wanted < <(awk -v group="${1:-}" '/^[a-z]/ && ($2 == "" || $2 == group) { print $1 }' "$project/tools/packages.txt")

  if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    if [[ ! -e $project/build/contentkit ]]; then
      echo "This is not Debian, so nothing is installed for you. The build needs your system's equivalents of:"
      printf '  %s\n' "${wanted[@]}"
    fi
    return
  fi

  for package in "${wanted[@]}"; do
    dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  echo "Installing ${missing[*]}"
  ((EUID == 0)) || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
} >&2

# quietly COMMAND...: shows a command's output only if it fails.
quietly() {
  local output
  output=$("$@" 2>&1) || { echo "$output" >&2; return 1; }
}

# build PRESET [TARGET]
build() (
  cd "$project"
  [[ -e build/contentkit ]] || echo "Building; the first time takes a minute or two." >&2
  quietly cmake --preset "$1"
  quietly cmake --build --preset "$1" --target "${2:-all}"
)
