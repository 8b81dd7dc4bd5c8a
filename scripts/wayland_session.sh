# SPDX-FileCopyrightText: 2027 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game on a Wayland desktop of its own (weston without a screen), for the end-to-end tests
# and the benchmarks. Source this file after scripts/x_session.sh (whose work directory and
# clean-up it shares); it only defines functions.

# wl_desktop WORK [SCALE]: starts weston's headless compositor at output scale SCALE (1 or 2) in a
# private runtime directory under WORK (its log in WORK/weston.log, its process id in wl_pid),
# exports what the game needs to open there and returns once the compositor takes clients. It
# composes with pixman (plain pixels, which the tests compare); BRAINSPIN_WESTON_RENDERER=gl
# makes it compose through Mesa's software OpenGL instead, as desktop compositors compose, for a
# benchmark's comparison.
wl_desktop() {
  local work=$1 scale=${2:-1} _
  mkdir -p -m 0700 "$work/runtime"
  export XDG_RUNTIME_DIR=$work/runtime WAYLAND_DISPLAY=brainspin-wayland QT_QPA_PLATFORM=wayland
  unset DISPLAY
  # --debug lets weston-screenshooter take pictures; the desktop shell never locks or blanks.
  weston --backend=headless-backend.so --use-"${BRAINSPIN_WESTON_RENDERER:-pixman}" --socket="$WAYLAND_DISPLAY" --width=1280 --height=1024 \
    --scale="$scale" --idle-time=0 --debug >"$work/weston.log" 2>&1 &
  wl_pid=$!
  for _ in $(seq 200); do
    [[ -S $XDG_RUNTIME_DIR/$WAYLAND_DISPLAY ]] && grep -q 'launching.*desktop-shell' "$work/weston.log" && return 0
    kill -0 "$wl_pid" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}

# wl_screenshot OUT.png: what the compositor's output shows now, in device pixels.
wl_screenshot() {
  local out=$1 dir
  dir=$(mktemp -d "$work/shot.XXXXXX")
  (cd "$dir" && weston-screenshooter >/dev/null 2>&1) || return 1
  mv "$dir"/wayland-screenshot*.png "$out" && rmdir "$dir"
}

