#!/usr/bin/env bash
# Builds the Debian package of the programs into build-package/ (or $PAGINOX_PACKAGE_DIR)
# with Debian's own compiler and linker flags, checks it with lintian and prints its path.
# Install it with: sudo apt-get install ./build-package/paginox_*.deb
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${PAGINOX_PACKAGE_DIR:-$root/build-package}

# What packing and checking need beyond scripts/setup.sh.
missing=()
for p in dpkg-dev file lintian; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# Hardening (stack protector, fortified functions, read-only relocations) as Debian builds.
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=None \
  -DPAGINOX_BUILD_TESTS=OFF -DPAGINOX_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"
(cd "$build" && cpack -G DEB >/dev/null)
package=$(ls "$build"/paginox_*.deb)
# Any error fails; warnings and notes are shown. (Lintian's note on running as root is not about the package.)
status=0
report=$(lintian --fail-on error "$package" 2>&1) || status=$?
printf '%s\n' "$report" | grep -v '^running with root privileges' >&2 || true
[ "$status" = 0 ] || { echo "lintian found errors in $package" >&2; exit 1; }
echo "$package"
