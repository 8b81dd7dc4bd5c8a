# SPDX-FileCopyrightText: 2026 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game in a bare X server of its own, for the end-to-end tests, the benchmarks and the
# screenshot. Source this file; it only defines functions.

# x_session_begin: a fresh work directory in $work with a home of its own (HOME and the XDG homes,
# so that what a run writes there, such as the file chooser's settings, reaches neither the
# player's home nor a run beside it), and a trap that on exit ends the program whose process id is
# in $app_pid (by force: this is a failure or the end of a measurement), ends the X server and
# removes the directory.
x_session_begin() {
  work=$(mktemp -d)
  mkdir -p "$work/home"
  export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share \
    XDG_CACHE_HOME=$work/home/.cache
  x_pid=""
  wm_pid=""
  app_pid=""
  trap x_session_end EXIT
}
x_session_end() {
  [[ -n ${app_pid:-} ]] && kill -KILL "$app_pid" 2>/dev/null
  [[ -n ${wm_pid:-} ]] && kill "$wm_pid" 2>/dev/null
  # The server is waited for, so that its display is free again before the next one starts.
  [[ -n ${x_pid:-} ]] && kill "$x_pid" 2>/dev/null && wait "$x_pid" 2>/dev/null
  [[ -n ${wl_pid:-} ]] && kill "$wl_pid" 2>/dev/null && wait "$wl_pid" 2>/dev/null
  [[ -n ${BRAINSPIN_KEEP_WORK:-} ]] && echo "kept $work" >&2 || rm -rf "$work"
}

# x_start WORK [SCREEN]: starts Xvfb on a free display (its number in WORK/display, its log in
# WORK/xvfb.log; its process id in x_pid), exports DISPLAY and what the game needs there, and
# returns once the server answers. Fails when no server comes up.
x_start() {
  local work=$1 screen=${2:-1280x1024x24} _
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  x_pid=$!
  for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.05; done
  [[ -s $work/display ]] || return 1
  export DISPLAY=":$(head -n1 "$work/display")" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work
  unset WAYLAND_DISPLAY
  for _ in $(seq 100); do
    xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
    sleep 0.05
  done
  return 1
}

# x_window_manager WORK: starts openbox in the X server x_start opened (its log in WORK/wm.log,
# its process id in wm_pid), as a player's desktop has one: it gives the focus to the window
# that opens and frames it. Returns once the manager has announced itself on the root window.
x_window_manager() {
  local work=$1 _
  openbox --sm-disable >"$work/wm.log" 2>&1 &
  wm_pid=$!
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    kill -0 "$wm_pid" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}

# x_desktop WORK [SCREEN]: x_start and x_window_manager, tried afresh up to three times when the
# window manager cannot reach the new server (seen now and then on a loaded machine).
x_desktop() {
  local work=$1 screen=${2:-1280x1024x24} _
  for _ in 1 2 3; do
    x_start "$work" "$screen" && x_window_manager "$work" && return 0
    [[ -n $wm_pid ]] && kill "$wm_pid" 2>/dev/null
    [[ -n $x_pid ]] && kill "$x_pid" 2>/dev/null && wait "$x_pid" 2>/dev/null
    wm_pid=""
    x_pid=""
    rm -f "$work/display"
  done
  return 1
}

# game_files SOURCE DEST: a fresh game directory DEST with the banks, sheets and sounds of SOURCE.
game_files() {
  mkdir -p "$2"
  find "$1" -maxdepth 1 -type f \( -iname '*.qbk' -o -iname '*.qbu' -o -iname '*.bmp' -o -iname '*.wav' \) \
    -exec cp {} "$2/" \;
}

# game_window PID: waits up to 10 s for the window titled "Brainspin: ..." of the program PID and
# prints its id. Fails when the program ends first or no such window shows.
game_window() {
  local pid=$1 window _
  for _ in $(seq 200); do
    window=$(xdotool search --onlyvisible --name '^Brainspin: ' 2>/dev/null | head -n1)
    if [[ -n $window ]]; then
      echo "$window"
      return 0
    fi
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}

# menu_item [--slot-only] MENU ITEM [SUBITEM]: menu_keys with the keys that choose the menu item of
# those captions, which the program $menu_keys_tool (tests/support/menu_keys) reads off the game's
# own menu tree.
menu_item() {
  local keys
  keys=$("${menu_keys_tool:?the menu_keys program}" "$@" 2>/dev/null) || { echo "no menu item '$*'" >&2; return 1; }
  # shellcheck disable=SC2086  # the keys are words
  menu_keys $keys
}

# menu_keys KEY...: keys to the focused window, a little apart so that each menu opens before the
# next key, then a pause for the last one to take effect.
menu_keys() {
  local key
  for key in "$@"; do
    xdotool key "$key"
    sleep 0.15
  done
  sleep 0.3
}
