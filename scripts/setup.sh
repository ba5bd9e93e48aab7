#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running, testing and packaging need
# (dpkg-dev and file: the dependencies of the Debian package, from the libraries it links;
# desktop-file-utils and appstream: the validators of the menu entry and the metadata;
# clang, its sanitizer and fuzzer runtimes and llvm's symbolizer: the sanitizer pass of the tests
# and the fuzz targets; valgrind: the callgrind header the benchmarks build with, and callgrind
# to count their instructions).
# Idempotent and quiet when everything is already there.
set -euo pipefail

packages=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-charts-dev qt6-svg-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
    qt6-qpa-plugins libqt6opengl6-dev libgl-dev
    libbenchmark-dev valgrind
    xvfb xauth
    poppler-utils fonts-dejavu-core qt6-translations-l10n
    dpkg-dev file desktop-file-utils appstream
    clang libclang-rt-14-dev llvm
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
