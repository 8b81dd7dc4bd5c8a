# SPDX-FileCopyrightText: 2026 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the end-to-end scripts share: an X server with a window manager, the real program started
# on a fresh copy of the bundled game sets, keys sent through XTEST to the focused window (as a
# player's keyboard sends them), and waits that poll for what the player would see. Source it after
# setting `program` and `game_source`; it defines functions and starts nothing by itself.

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/x_session.sh"

fail() {
  echo "FAIL: $*" >&2
  for log in app.log xvfb.log wm.log; do
    [[ -s $work/$log ]] && { echo "--- $log" >&2; cat "$work/$log" >&2; }
  done
  exit 1
}
note() { echo "$*"; }

# e2e_begin [SCREEN]: the X server (of SCREEN, WIDTHxHEIGHTxDEPTH) and its window manager, ready for
# the game.
e2e_begin() {
  x_session_begin
  x_desktop "$work" "$@" || fail "Xvfb with openbox did not start"
  # Sounds play to their end through SDL's dummy driver, as they would on a sound card.
  export SDL_AUDIODRIVER=${SDL_AUDIODRIVER-dummy}
  [[ -n $SDL_AUDIODRIVER ]] || unset SDL_AUDIODRIVER
  # Each spin the player starts ends with a line "brainspin.timing: spin N ms cpu M ms".
  export QT_LOGGING_RULES="brainspin.timing.info=true"
}

# e2e_launch_game [ARGS...]: the program on a fresh copy of the game sets of $game_source (none
# when it is empty) and its window found; sets app_pid and window.
e2e_launch_game() {
  mkdir -p "$work/game"
  [[ -n ${game_source:-} && -d $game_source ]] && game_files "$game_source" "$work/game"
  "$program" --dir "$work/game" "$@" >"$work/app.log" 2>&1 &
  app_pid=$!
  window=$(game_window "$app_pid") || fail "no window titled 'Brainspin: ...' appeared"
}

# e2e_start_game [ARGS...]: e2e_launch_game, then the window given the keyboard focus; baseline is
# the number of the program's windows then shown.
e2e_start_game() {
  e2e_launch_game "$@"
  xdotool windowactivate --sync "$window" >/dev/null 2>&1 || fail "cannot activate the window"
  wait_for 10 window_has_focus || fail "the window did not get the keyboard focus"
  baseline=$(shown_windows)
}

# e2e_pictures: the game started after this writes its pictures into $work/pictures when asked
# (BRAINSPIN_TEST_PICTURES); game_pictures asks the running game for those of this moment and
# waits until the last one, drawn.png, is there.
e2e_pictures() {
  export BRAINSPIN_TEST_PICTURES=$work/pictures
  mkdir -p "$work/pictures"
}
game_pictures() {
  local _
  rm -f "$work/pictures/drawn.png"
  kill -USR1 "$app_pid"
  for _ in $(seq 250); do [[ -s $work/pictures/drawn.png ]] && return 0; sleep 0.02; done
  fail "the game wrote no picture"
}

# e2e_places: the places of the machine's parts in its own pixels, from the game's layout tables
# ($BRAINSPIN_LAYOUT_PLACES, tests/support/layout_places): place_wager=265,52,32,21 and the like,
# screen_width and screen_height.
e2e_places() {
  local places
  places=$("${BRAINSPIN_LAYOUT_PLACES:?the layout_places program}") || fail "layout_places failed"
  eval "$places"
}
# machine_area WINDOW: the id of the window's client area while it has the machine's own size (a
# native child window directly below the menu bar, whose pixels are the machine's own); after
# e2e_places.
machine_area() {
  xwininfo -id "$1" -children | awk -v size="${screen_width}x$screen_height" '$1 ~ /^0x/ && index($0, size "+0+") {print $1}'
}
# area_x AREA, area_y, area_width, area_height: one figure of an "x,y,width,height" place.
area_x() { cut -d, -f1 <<<"$1"; }
area_y() { cut -d, -f2 <<<"$1"; }
area_width() { cut -d, -f3 <<<"$1"; }
area_height() { cut -d, -f4 <<<"$1"; }

window_has_focus() { [[ $(xdotool getwindowfocus 2>/dev/null) == "$window" ]]; }

# Polls a command every 50 ms until it succeeds or SECONDS have passed; fails at once when the
# program has ended.
wait_for() {
  local seconds=$1
  shift
  local end=$((SECONDS + seconds))
  until "$@"; do
    [[ $SECONDS -lt $end ]] || return 1
    [[ -z ${app_pid:-} ]] || kill -0 "$app_pid" 2>/dev/null || fail "the program ended unexpectedly"
    sleep 0.05
  done
}

# holds_for SECONDS COMMAND...: COMMAND keeps succeeding for SECONDS (checked every 50 ms), and
# fails as soon as it does not. For what must not happen (a menu that must stay shut), where there
# is no moment to wait for.
holds_for() {
  local checks _
  checks=$(awk -v s="$1" 'BEGIN { printf "%d", s / 0.05 + 0.5 }')
  shift
  for _ in $(seq "$checks"); do
    "$@" || return 1
    sleep 0.05
  done
  "$@"
}

# The game's main thread is waiting in its event loop (blocked in poll), rather than drawing,
# playing a sound to its end or waiting out a step of a spin. Seen after it was busy with
# something, that something is done. The game's own waits block in poll too, answering the window
# system and assistive technology as they come; they are told by the timer file the game's event
# pump sets for the wait's deadline, and clears as the wait ends.
game_idle() {
  local call
  read -r call _ 2>/dev/null <"/proc/$app_pid/syscall" || return 1
  [[ $call == 7 || $call == 271 ]] || return 1  # poll, ppoll
  ! game_waiting
}
game_waiting() {
  local fd
  for fd in "/proc/$app_pid/fd/"*; do
    [[ $(readlink "$fd" 2>/dev/null) == "anon_inode:[timerfd]" ]] || continue
    grep -q '^it_value: (0, 0)' "/proc/$app_pid/fdinfo/${fd##*/}" 2>/dev/null || return 0
  done
  return 1
}
game_busy() { kill -0 "$app_pid" 2>/dev/null && ! game_idle; }
# in_fsync PID: the process is in an fsync (held there when strace delays it).
in_fsync() {
  local call
  read -r call _ 2>/dev/null <"/proc/$1/syscall" && [[ $call == 74 ]]
}

# The program's windows on screen: the main window, and each menu, submenu or dialog it shows.
shown_windows() { xdotool search --onlyvisible --class brainspin 2>/dev/null | wc -l; }
windows_shown() { [[ $(shown_windows) -eq $1 ]]; }
more_windows_than() { [[ $(shown_windows) -gt $1 ]]; }

# choose KEYS...: a menu item by the keyboard. Alt+mnemonic opens a top menu with its first item
# highlighted, Right opens a submenu; each waits for its menu to show before the next key. Unless
# the item opens a window (choose_opens set), it then waits for the menus to close.
choose() {
  local key open=$baseline
  for key in "$@"; do
    xdotool key "$key"
    case $key in
      alt+* | Right)
        open=$((open + 1))
        wait_for 5 windows_shown "$open" || fail "no menu opened at '$key' of: $*"
        ;;
    esac
  done
  [[ -n ${choose_opens:-} ]] || wait_for 5 windows_shown "$baseline" || fail "the menu did not close after: $*"
}

# choose_item [--slot-only] MENU ITEM [SUBITEM]: the menu item of those captions ("Options" "Spin
# Speed" "Very Fast"), chosen by the keys a player presses, which $BRAINSPIN_MENU_KEYS
# (tests/support/menu_keys) reads off the game's own menu tree. --slot-only: the game is in Slot
# Only mode. open_item: the same for an item that opens a window, whose caller waits for it.
choose_item() {
  local keys
  keys=$("${BRAINSPIN_MENU_KEYS:?the menu_keys program}" "$@" 2>/dev/null) || fail "no menu item '$*'"
  # shellcheck disable=SC2086  # the keys are words
  choose $keys
}
open_item() { choose_opens=1 choose_item "$@"; }

# True once the window titled $1 has the keyboard focus (a dialog the window manager has just
# given it to).
has_focus() {
  local id
  id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1)
  [[ -n $id && $(xdotool getwindowfocus 2>/dev/null) == "$id" ]]
}

# A dialog or message box of the program, by its exact title: shown, gone, and a click inside it at
# (X, Y) as the player's mouse makes one.
dialog_shown() { [[ -n $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null) ]]; }
dialog_gone() { ! dialog_shown "$1"; }
click_in() {
  local dialog
  dialog=$(xdotool search --onlyvisible --name "^$1\$" | head -n1)
  xdotool mousemove --window "$dialog" "$2" "$3" click 1
}
no_message_box() {
  local title
  for title in 'Wager Not Allowed' 'No Wager Placed' 'Invalid Wager' 'Not Enough Credits'; do
    dialog_shown "$title" && fail "message box '$title' appeared"
  done
  return 0
}

# choose_file FILE: File > Import Quiz, the file's path typed into the desktop's file chooser.
# choose_quiz FILE: the same, then the import window of that file.
choose_file() {
  open_item File "Import Quiz…"
  wait_for 10 dialog_shown "Import Quiz" || fail "the file chooser did not open"
  wait_for 5 has_focus "Import Quiz" || fail "the file chooser did not get the focus"
  xdotool type --delay 10 "$1"
  xdotool key Return
}
choose_quiz() {
  choose_file "$1"
  wait_for 10 dialog_shown "Import Quiz: $(basename "$1")" || fail "the import window of $1 did not open"
  wait_for 5 has_focus "Import Quiz: $(basename "$1")" || fail "the import window did not get the focus"
}
# answer TITLE KEY: the question box titled TITLE (after Import or Remove), answered by its button's
# mnemonic.
answer() {
  wait_for 10 dialog_shown "$1" || fail "no question '$1' came"
  wait_for 5 has_focus "$1" || fail "the question did not get the focus"
  xdotool key "$2"
  wait_for 5 dialog_gone "$1" || fail "the question '$1' did not close"
}

spins_reported() { grep -c '^brainspin\.timing: spin ' "$work/app.log"; }
report_after() { [[ $(spins_reported) -gt $1 ]]; }

# e2e_expect_exit: waits for the program to end and checks that its status was 0.
e2e_expect_exit() {
  local _ status
  for _ in $(seq 200); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.05
  done
  kill -0 "$app_pid" 2>/dev/null && fail "the program did not end"
  wait "$app_pid"
  status=$?
  app_pid=""
  [[ $status -eq 0 ]] || fail "the program ended with status $status"
}
