#!/usr/bin/env bash
# The real game window under a virtual X server: a real mouse click on "开始游戏" leads through the loading screen to
# the main menu. Screenshots of each screen go to the folder given as the second argument.
set -euo pipefail
game="$1"
shots="${2:-$(mktemp -d)}"
mkdir -p "$shots"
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

# A known window: 1280x720, centred on the screen.
mkdir -p "$data/rift-fighters"
echo '{"width":1280,"height":720,"fullscreen":false}' > "$data/rift-fighters/window.json"
start=$(date +%s%N)
DISPLAY="$display" XDG_DATA_HOME="$data" SDL_AUDIODRIVER=dummy "$game" > "$data/log.txt" 2>&1 &
game_pid=$!

wait_for() {  # wait_for TEXT SECONDS
  for _ in $(seq $(($2 * 10))); do grep -q "$1" "$data/log.txt" && return 0; sleep 0.1; done
  echo "no \"$1\" in the game's log after $2 s" >&2
  cat "$data/log.txt" >&2
  return 1
}
wait_for "玩家ID" 30
echo "start screen up after $((($(date +%s%N) - start) / 1000000)) ms"
sleep 1.5
DISPLAY="$display" import -window root "$shots/real_start.png"

# The start button sits left of centre, a third of the way down the window.
# A loaded machine may still be bringing the button in: click again until the game answers.
for _ in $(seq 10); do
  DISPLAY="$display" xdotool mousemove $((320 + 298)) $((180 + 433)) sleep 0.3 click 1
  for _ in $(seq 30); do grep -q "加载配置完成" "$data/log.txt" && break 2; sleep 0.1; done
done
wait_for "加载配置完成" 30
sleep 0.9
DISPLAY="$display" import -window root "$shots/real_loading.png"
wait_for "加载场景完成" 30
sleep 2
DISPLAY="$display" import -window root "$shots/real_menu.png"
kill -TERM "$game_pid"
wait "$game_pid" || true
game_pid=
grep -q "游戏退出" "$data/log.txt"
echo "passed: start, loading and main menu reached by a real click"
