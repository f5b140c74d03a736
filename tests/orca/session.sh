#!/usr/bin/env bash
# Runs a command in a desktop of its own with the screen reader Orca on:
# a private X server with a window manager, a D-Bus session bus with the
# accessibility bus it starts, a silent speech server, and Orca writing what
# it speaks to its log. Every process started here is stopped at the end.
#
#   session.sh COMMAND ARGS...
#
# The command finds Orca's log in $ORCA_LOG and the display in $DISPLAY.
set -euo pipefail

for tool in Xvfb xprop openbox dbus-daemon speech-dispatcher orca xdotool; do
  command -v "$tool" >/dev/null || { echo "session.sh: $tool is missing (run scripts/setup)" >&2; exit 1; }
done

home=$(mktemp -d "${TMPDIR:-/tmp}/mrkodol-orca.XXXXXX")
pids=()

# Stops a process and everything it started, children first.
stopped=()
stop_tree() {
  local pid=$1 child
  for child in $(pgrep -P "$pid" 2>/dev/null); do stop_tree "$child"; done
  kill "$pid" 2>/dev/null && stopped+=("$pid")
  return 0
}
# Whether a process asked to stop has not ended yet (a zombie has).
running() {
  local state
  state=$(ps -o stat= -p "$1" 2>/dev/null) && [[ $state != Z* ]]
}
ended() {
  local pid
  for pid in "${stopped[@]}"; do running "$pid" && return 1; done
  return 0
}
finish() {
  local status=$? child pid
  for child in $(pgrep -P $$); do stop_tree "$child"; done
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do stop_tree "${pids[i]}"; done
  # Anything that outlived a polite request.
  wait_for 50 ended || true
  for pid in "${stopped[@]}"; do running "$pid" && { kill -9 "$pid" 2>/dev/null || true; }; done
  if [ "$status" -ne 0 ] && [ -f "$home/orca.log" ]; then
    echo "--- what Orca spoke:" >&2
    sed -n "s/.*SPEECH OUTPUT: '\(.*\)' *{.*/\1/p" "$home/orca.log" >&2
  fi
  # Kept on request, for reading Orca's reasons.
  if [ -n "${ORCA_LOG_COPY:-}" ] && [ -f "$home/orca.log" ]; then cp "$home/orca.log" "$ORCA_LOG_COPY"; fi
  rm -rf "$home"
  exit "$status"
}
trap finish EXIT
trap 'exit 1' INT TERM

# Waits up to $1 tenths of a second for a command to succeed.
wait_for() {
  local tenths=$1
  shift
  for ((i = 0; i < tenths; i++)); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
  return 1
}

mkdir -p "$home/run" "$home/speech/modules"
chmod 700 "$home/run"
export HOME="$home" XDG_RUNTIME_DIR="$home/run" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data"
export XDG_CACHE_HOME="$home/cache" ORCA_LOG="$home/orca.log"
unset SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS

# An X server on the first free display.
exec 3>"$home/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$home/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
wait_for 100 test -s "$home/display" || { echo "session.sh: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$home/display")"

# A window manager gives focus to new windows and back to a closed box's
# owner, as the player's desktop does.
openbox --sm-disable >"$home/openbox.log" 2>&1 &
pids+=($!)
wait_for 100 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' || { echo "session.sh: openbox did not start" >&2; exit 1; }

# The session bus; it starts the accessibility bus when Orca asks for it.
dbus-daemon --session --fork --nopidfile --print-address=4 --print-pid=5 4>"$home/bus" 5>"$home/bus.pid"
pids+=("$(cat "$home/bus.pid")")
export DBUS_SESSION_BUS_ADDRESS="$(head -1 "$home/bus")"

# A speech server whose one voice says nothing, on a sound device that
# plays nothing: Orca logs every utterance before it sends it.
cat >"$home/speech/speechd.conf" <<'EOF'
AddModule "silent" "sd_generic" "silent.conf"
DefaultModule silent
AudioOutputMethod "alsa"
AudioALSADevice "null"
EOF
cat >"$home/speech/modules/silent.conf" <<'EOF'
GenericExecuteSynth "true"
AddVoice "en" "MALE1" "silent"
EOF
speech-dispatcher --run-single --timeout 0 --config-dir "$home/speech" --log-dir "$home" \
  >"$home/speechd.out" 2>&1 &
pids+=($!)
wait_for 100 test -S "$home/run/speech-dispatcher/speechd.sock" ||
  { echo "session.sh: speech-dispatcher did not start" >&2; cat "$home/speechd.out" >&2; exit 1; }

# The log is read while Orca runs: every line must reach it at once.
mkdir -p "$XDG_DATA_HOME/orca"
cat >"$XDG_DATA_HOME/orca/orca-customizations.py" <<'EOF'
import orca.debug
if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
EOF
orca --replace --debug-file "$ORCA_LOG" >"$home/orca.out" 2>&1 &
pids+=($!)
if ! wait_for 600 grep -q "SPEECH OUTPUT: 'Screen reader on.'" "$ORCA_LOG"; then
  echo "session.sh: Orca never said \"Screen reader on.\" within 60 s; its last words:" >&2
  tail -20 "$home/orca.out" >&2
  exit 1
fi

"$@"
