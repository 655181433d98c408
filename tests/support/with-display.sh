#!/usr/bin/env bash
# Runs a command on an X display of its own (a private Xvfb), so that window tests running side by
# side never share keyboard focus or window activation.
set -u
tmp="$(mktemp -d)"
mkfifo "$tmp/display"
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp -noreset 3>"$tmp/display" 2>/dev/null &
xvfb=$!
child=""
cleanup() {
  [ -n "$child" ] && kill "$child" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
  rm -rf "$tmp"
}
# A test stopped from outside (a time-out) takes its display with it.
trap 'cleanup; exit 143' TERM INT HUP
number=""
read -r -t 30 number <"$tmp/display"
if [ -z "$number" ]; then
  cleanup
  echo "could not start a private display" >&2
  exit 1
fi
DISPLAY=":$number" "$@" &
child=$!
wait "$child"
rc=$?
child=""
cleanup
exit "$rc"
