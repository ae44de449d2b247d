# Sourced by the real-window tests: a virtual X server, the game in a 1280x720 window centred on its 1920x1080
# screen (top left corner at 320, 180), a fresh data folder, and a wait on the game's log.
# Needs `game` set; leaves `display`, `data` and `game_pid`.
data="$(mktemp -d)"
display=":$((90 + RANDOM % 400))"
cleanup() {
  [ -n "${game_pid:-}" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "${x_pid:-}" ] && kill "$x_pid" 2>/dev/null || true
  rm -rf "$data"
}
trap cleanup EXIT

Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
x_pid=$!
for _ in $(seq 50); do DISPLAY="$display" xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

mkdir -p "$data/rift-fighters"
echo '{"width":1280,"height":720,"fullscreen":false}' > "$data/rift-fighters/window.json"
start=$(date +%s%N)
DISPLAY="$display" XDG_DATA_HOME="$data" SDL_AUDIODRIVER=dummy "$game" > "$data/log.txt" 2>&1 &
game_pid=$!

wait_for() {  # wait_for TEXT SECONDS
  for _ in $(seq $(($2 * 10))); do grep -q "$1" "$data/log.txt" && return 0; sleep 0.1; done
  echo "no \"$1\" in the game's log after $2 s" >&2
  tail -40 "$data/log.txt" >&2
  return 1
}
wait_count() {  # wait_count TEXT TIMES SECONDS: the text has been logged that many times
  for _ in $(seq $(($3 * 10))); do (($(grep -c "$1" "$data/log.txt") >= $2)) && return 0; sleep 0.1; done
  echo "\"$1\" not $2 times in the game's log after $3 s" >&2
  tail -40 "$data/log.txt" >&2
  return 1
}
x() { DISPLAY="$display" xdotool "$@"; }
# keys PAUSE KEY...: presses each key once the screen's key navigator has logged the one before, then waits PAUSE
# seconds for what it opened to come in. A frame slower than the gap between two keys would take both at once, in
# its own order and not in the order pressed. A key that no navigator took (one that came in the very frame a
# window opened) is pressed again.
keys() {
  local pause=$1 key taken
  shift
  for key in "$@"; do
    taken=$(grep -c "按键导航：" "$data/log.txt" || true)
    x key "$key"
    if ! wait_count "按键导航：" $((taken + 1)) 20 2>/dev/null; then
      x key "$key"
      wait_count "按键导航：" $((taken + 1)) 60 || return 1
    fi
    sleep "$pause"
  done
}
shoot() { DISPLAY="$display" import -window root "$1"; }

# Clicks the start button again until the game answers: a loaded machine may still be bringing it in.
click_start() {
  wait_for "玩家ID" 120
  echo "start screen up after $((($(date +%s%N) - start) / 1000000)) ms"
  sleep 1.5
  for _ in $(seq 10); do
    x mousemove $((320 + 298)) $((180 + 433)) sleep 0.3 click 1
    for _ in $(seq 30); do grep -q "加载配置完成" "$data/log.txt" && return 0; sleep 0.1; done
  done
  wait_for "加载配置完成" 120
}

# Closes the window as a player would and checks that the game saved and quit.
close_game() {
  kill -TERM "$game_pid"
  wait "$game_pid" || true
  game_pid=
  grep -q "游戏退出" "$data/log.txt"
}
