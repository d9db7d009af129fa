# Sourced by the package tests and tests/run-on-xvfb: an X display of the test's own (Xvfb on a free display number,
# with the openbox window manager, so that a window can be closed as a user closes it) and the window steps the tests
# need.
# Needs xvfb, openbox, xdotool and imagemagick; stop_virtual_display ends what start_virtual_display started.

# SCREEN, if given, is the screen's size and depth, as Xvfb takes it (1280x800x24 unless told).
start_virtual_display() {
  # A second try on a fresh server and window manager, after the first one's own output was shown.
  start_virtual_display_once "${1:-1280x800x24}" && return 0
  stop_virtual_display
  echo "Trying a new display once more" >&2
  start_virtual_display_once "${1:-1280x800x24}"
}

start_virtual_display_once() {
  virtual_display_log=$(mktemp -d "${TMPDIR:-/tmp}/ostrel-display.XXXXXX")
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$virtual_display_log/number" 2>"$virtual_display_log/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 300); do
    [ -s "$virtual_display_log/number" ] && break
    sleep 0.1
  done
  if [ ! -s "$virtual_display_log/number" ]; then
    cat "$virtual_display_log/xvfb.log" >&2
    echo "Xvfb did not start" >&2
    return 1
  fi
  export DISPLAY=":$(head -n 1 "$virtual_display_log/number")"
  # Told by openbox itself once it manages the screen; its own home, so that a caller's throwaway HOME cannot slow
  # or stop it.
  local home=$virtual_display_log/home
  mkdir "$home"
  HOME=$home XDG_CONFIG_HOME=$home/.config XDG_CACHE_HOME=$home/.cache XDG_DATA_HOME=$home/.local/share \
    openbox --sm-disable --startup "touch '$virtual_display_log/managed'" >"$virtual_display_log/openbox.log" 2>&1 &
  openbox_pid=$!
  for _ in $(seq 1200); do
    [ -e "$virtual_display_log/managed" ] && return 0
    process_running "$openbox_pid" || break
    sleep 0.1
  done
  cat "$virtual_display_log/openbox.log" >&2
  echo "openbox did not start on $DISPLAY" >&2
  return 1
}

stop_virtual_display() {
  # Under set -e too: what the two ended with does not stop the clean-up.
  if [ -n "${openbox_pid:-}" ]; then kill "$openbox_pid" 2>/dev/null && wait "$openbox_pid" 2>/dev/null || true; fi
  if [ -n "${xvfb_pid:-}" ]; then kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null || true; fi
  openbox_pid='' xvfb_pid=''
  if [ -n "${virtual_display_log:-}" ]; then rm -rf "$virtual_display_log"; fi
  virtual_display_log=''
}

# True while process PID runs (an ended process that nobody has reaped yet counts as ended, and so does one reaped
# while its status is read).
process_running() {
  grep -q '^State:[[:space:]]*[^Z[:space:]]' "/proc/$1/status" 2>/dev/null
}

# Prints the id of the visible window whose title is exactly TITLE, once it shows. Fails when it has not shown
# within SECONDS, or at once when the process PID that should show it has ended (no PID: only the time counts).
wait_for_window() {
  local title=$1 seconds=$2 pid=${3:-} ids
  local pattern="^$(printf '%s' "$title" | sed 's/[][\.*^$+?(){}|]/\\&/g')\$"
  for _ in $(seq $((seconds * 10))); do
    ids=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null || true)
    if [ -n "$ids" ]; then
      head -n1 <<<"$ids"
      return 0
    fi
    if [ -n "$pid" ] && ! process_running "$pid"; then
      echo "The program ended before its window \"$title\" showed" >&2
      return 1
    fi
    sleep 0.1
  done
  echo "No window \"$title\" within $seconds s; the windows on the display:" >&2
  xdotool search --onlyvisible --name '.' getwindowname %@ >&2 2>/dev/null || true
  return 1
}

# Closes window ID as a user does, with Alt+F4 through the window manager, and waits up to SECONDS for the process
# that shows it to end; fails if it does not.
close_window() {
  local id=$1 seconds=$2 pid
  pid=$(xdotool getwindowpid "$id")
  xdotool windowactivate --sync "$id" key --clearmodifiers alt+F4
  for _ in $(seq $((seconds * 10))); do
    process_running "$pid" || return 0
    sleep 0.1
  done
  echo "The program did not end within $seconds s of closing its window" >&2
  return 1
}

# The titles a taskbar shows: of the managed windows, those that do not ask to be left off it, one per line.
taskbar_titles() {
  local id
  for id in $(xprop -root _NET_CLIENT_LIST | sed -n 's/.*# //p' | tr -d ','); do
    xprop -id "$id" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR && continue
    xprop -id "$id" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'
  done
}

# Today's window caption: "Ostrel " and the date as day-month-year without leading zeros.
todays_caption() {
  echo "Ostrel $(date +%-d-%-m-%Y)"
}
