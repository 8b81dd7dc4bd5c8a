#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian packages brainspin and brainspin-tools from the source package in debian/, as a
# distribution builds them: from a fresh copy of the project's files, committed or not (no build
# tree goes in), with only the build dependencies debian/control declares (dpkg-checkbuilddeps
# says which are missing), with the distribution's flags.
#   scripts/package.sh OUTDIR    - the .deb files land in OUTDIR
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=$(mkdir -p "${1:?output directory}" && cd "$1" && pwd)
cd "$here"
dpkg-checkbuilddeps
version=$(dpkg-parsechangelog -S Version)
project=$(sed -n 's/^project(Brainspin VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
[[ $version == "$project" ]] || { echo "debian/changelog says $version, CMakeLists.txt $project" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/brainspin-$version"
git ls-files -z --cached --others --exclude-standard | while IFS= read -r -d '' file; do [[ -e $file ]] && printf '%s\0' "$file"; done |
  tar -c --null -T - | tar -x -C "$work/brainspin-$version"
(cd "$work/brainspin-$version" && DEB_BUILD_OPTIONS="parallel=$(nproc) ${DEB_BUILD_OPTIONS:-}" dpkg-buildpackage -us -uc -b)
mv "$work"/*.deb "$work"/*.changes "$work"/*.buildinfo "$out/"
