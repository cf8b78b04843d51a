# Sourced by the tests of a built, installed or unpacked program: each runs
# it in the current folder, which the caller sets up, and fails the test as
# soon as the program does not do its part. They need $work, a scratch folder.

# An export with no display, of a record in mode 5: two games with 2 circles,
# one with 3 (a score above a byte), one with 5, one with 27, and a score in
# the last history, which belongs to no mode and is not exported.
export_runs() {
  local tarvel=$1 status
  # Each int as printf's escapes of its 4 bytes, little-endian.
  int32le() { for v; do printf '\\x%02x' $((v & 255)) $((v >> 8 & 255)) $((v >> 16 & 255)) $((v >> 24 & 255)); done; }
  printf "$(int32le 5 1 2 1127 0 3 0 1127 1 300 1127 3 12 1127 25 1 1127 26 9 1128)" >Ann
  printf 'circles,game,score\n2,1,3\n2,2,0\n3,1,300\n5,1,12\n27,1,1\n' >"$work/expected.csv"
  rm -f out.csv
  mkdir -p "$work/config" && mkdir -p -m 700 "$work/runtime"
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" \
    timeout 60 "$tarvel" --export out.csv Ann </dev/null 2>"$work/errors" && status=0 || status=$?
  [ "$status" -eq 0 ] || fail "$tarvel --export exits with $status: $(cat "$work/errors")"
  [ ! -s "$work/errors" ] || fail "$tarvel --export says: $(cat "$work/errors")"
  cmp "$work/expected.csv" out.csv || { cat out.csv >&2; fail "the export of $tarvel differs"; }
}

# A game on $DISPLAY (start_xvfb) until its first tone: the tone player has
# then loaded its audio module, with the sound system's libraries, which a
# wrong folder or library lookup would have kept out. No sound server is
# needed for that: with none the game goes on silently.
tone_module_loads() {
  local tarvel=$1 program window loaded=
  mkdir -p "$work/config" && mkdir -p -m 700 "$work/runtime"
  env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u PULSE_SERVER \
    XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" \
    "$tarvel" </dev/null 2>"$work/game.log" &
  program=$!
  if window=$(timeout 20 xdotool search --sync --all --pid "$program" --name '^Untitled - Tarvel$' | head -1) \
    && [ -n "$window" ]; then
    xdotool windowfocus --sync "$window" key F2
    for _ in $(seq 100); do
      grep -q '/tarvel-audio\.so$' "/proc/$program/maps" 2>/dev/null && { loaded=yes; break; }
      sleep 0.1
    done
  fi
  kill "$program" 2>/dev/null || true
  wait "$program" 2>/dev/null || true
  [ -n "$window" ] || fail "$tarvel shows no window: $(cat "$work/game.log")"
  [ -n "$loaded" ] || fail "$tarvel played no tone: its audio module is not loaded: $(cat "$work/game.log")"
}
