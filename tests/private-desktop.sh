# Sourced by the tests that play the program on an X server and a screen
# reader's bus of their own. They set work to their scratch folder, and
# kill $xvfb when they end.

# A private X server, which says on the descriptor which display it took;
# sets DISPLAY.
start_xvfb() {
  timeout 170 Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" </dev/null &
  xvfb=$!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  [ -s "$work/display" ] || { echo "FAIL: Xvfb did not start: $(cat "$work/xvfb.log")"; exit 1; }
  export DISPLAY=:$(cat "$work/display")
}

# A Python AT-SPI client (its script and arguments) in a private D-Bus
# session with an accessibility bus, for two minutes at most. The shell
# that calls it becomes the session's time limit, so that killing it ends
# the session: call it in a subshell or in the background.
run_reader() {
  exec timeout 120 dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    exec /usr/bin/python3 "$@"' reader "$@" 2> >(grep -v "^dbus-daemon" >&2)
}
