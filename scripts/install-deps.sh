#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs whatever Debian packages are missing: those the package build needs (the Build-Depends
# of debian/control) and those only the developers' checks need besides (scripts/packages.txt).
# Used by ./play and ./check; safe to run again and again.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# The packages Build-Depends names, one a line: the first of each set of alternatives, without
# versions, architectures or build profiles; debhelper-compat is debhelper's.
build_depends() {
  awk '/^Build-Depends:/ { on = 1; sub(/^Build-Depends:/, ""); print; next }
       on && /^[ \t]/ { print; next }
       { on = 0 }' "$here/../debian/control" | tr ',' '\n' |
    sed -e 's/|.*//' -e 's/([^)]*)//g' -e 's/<[^>]*>//g' -e 's/\[[^]]*\]//g' -e 's/[[:space:]]//g' \
      -e 's/^debhelper-compat$/debhelper/' | grep -v '^$'
}
extras() { grep -v '^\s*#' "$here/packages.txt" | sed 's/\s//g' | grep -v '^$'; }

# Each package is named in one of the two lists only.
repeated=$(comm -12 <(build_depends | sort -u) <(extras | sort -u))
if [[ -n $repeated ]]; then
  echo "scripts/packages.txt names what debian/control's Build-Depends already does:" $repeated >&2
  exit 1
fi

mapfile -t wanted < <(build_depends && extras)
missing=()
for pkg in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
done
# The locales the tests play in: decimal commas (German, French, Polish) and Turkish case rules.
# A fresh Debian machine has only C, C.UTF-8 and POSIX.
locales=(de_DE.UTF-8 fr_FR.UTF-8 tr_TR.UTF-8 pl_PL.UTF-8)
absent=()
for name in "${locales[@]}"; do
  # locale -a spells them de_DE.utf8.
  locale -a 2>/dev/null | grep -qx "${name%.UTF-8}.utf8" || absent+=("$name")
done
[[ ${#missing[@]} -eq 0 && ${#absent[@]} -eq 0 ]] && exit 0

sudo=()
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null || { echo "Please run as root, or install sudo: ${missing[*]} ${absent[*]}" >&2; exit 1; }
  sudo=(sudo)
fi
if [[ ${#missing[@]} -gt 0 ]]; then
  echo "Installing missing packages: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -q
  "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
if [[ ${#absent[@]} -gt 0 ]]; then
  echo "Making the locales: ${absent[*]}"
  # Chosen in /etc/locale.gen, the Debian way, so that the locales package keeps them on upgrades;
  # --keep-existing leaves the locales already made (and whoever uses them) alone.
  for name in "${absent[@]}"; do
    if grep -qE "^#? *${name//./\\.} UTF-8" /etc/locale.gen 2>/dev/null; then
      "${sudo[@]}" sed -i -E "s/^# *(${name//./\\.} UTF-8)/\\1/" /etc/locale.gen
    else
      echo "$name UTF-8" | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
    fi
  done
  "${sudo[@]}" locale-gen --keep-existing
fi
