# SPDX-FileCopyrightText: 2027 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced first, with the script's arguments, by an end-to-end script whose game and clients share
# a session bus of their own and an accessibility bus whose socket lies in a runtime directory of
# their own: outside such a bus the script runs again inside dbus-run-session, and this run ends
# with that one's status. Inside, `runtime` is the bus's runtime directory (the X session makes
# one of its own later; the accessibility bus stays in this one).
if [[ -z ${BRAINSPIN_E2E_BUS:-} ]]; then
  runtime=$(mktemp -d)
  XDG_RUNTIME_DIR=$runtime BRAINSPIN_E2E_BUS=1 dbus-run-session -- "$0" "$@" \
    2> >(grep --line-buffered -v -e 'fd limit' -e 'dbus-daemon' >&2)
  status=$?
  rm -rf "$runtime"
  exit $status
fi
runtime=$XDG_RUNTIME_DIR
