# Sourced by the tests that play the program on a Weston of their own. They
# set work to their scratch folder, and kill $weston when they end.

# Weston with the backend options given, in a runtime folder of its own,
# with the debug protocol that its scene graph and screenshots need; sets
# XDG_RUNTIME_DIR and WAYLAND_DISPLAY once its socket is there.
start_weston() {
  mkdir -m 700 "$work/runtime"
  export XDG_RUNTIME_DIR=$work/runtime
  # No idle fade, which would blacken the screenshots on a slow machine.
  printf '[core]\nidle-time=0\n' >"$work/weston.ini"
  # Weston's own process id, for a kill that its time limit does not pass on.
  timeout 170 sh -c 'echo $$ >"$0"; exec weston "$@"' "$work/weston.pid" --config="$work/weston.ini" \
    --socket=wayland-tarvel --debug --log="$work/weston.log" "$@" </dev/null >/dev/null 2>&1 &
  weston=$!
  for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/wayland-tarvel" ] && break
    sleep 0.1
  done
  [ -S "$XDG_RUNTIME_DIR/wayland-tarvel" ] || { echo "FAIL: Weston did not start: $(cat "$work/weston.log")"; exit 1; }
  export WAYLAND_DISPLAY=wayland-tarvel
}

# Weston itself, not its time limit, killed as a crash would end it.
kill_weston() {
  kill -KILL "$(cat "$work/weston.pid")"
  { wait "$weston" || true; } 2>/dev/null
  weston=
}
