#!/usr/bin/env bash
# A whole duel in the real game window under a virtual X server, played by keyboard: a real click on the main
# menu's two-player duel, then the first player walks in and keeps up the attack chain until the match ends (by knock-out or
# on time) and the game is back at the main menu.
# Screenshots go to the folder given as the second argument.
set -euo pipefail
game="$1"
shots="${2:-$(mktemp -d)}"
mkdir -p "$shots"
source "$(dirname "$0")/real_window.sh"

click_start
wait_for "加载场景完成" 30
sleep 2.5
x mousemove $((320 + 195)) $((180 + 278)) sleep 0.3 click 1
wait_for "战斗开始！: Fighting" 30
shoot "$shots/real_duel_start.png"

# Walk in, then keep the chain going; a few seconds at a time so the log can be checked in between.
end=$((SECONDS + 240))
shot=0
while ! grep -q "游戏结束" "$data/log.txt"; do
  if ((SECONDS > end)); then
    echo "the duel did not end in time" >&2
    tail -40 "$data/log.txt" >&2
    exit 1
  fi
  x keydown d sleep 0.15 keyup d
  for _ in 1 2 3 4 5 6; do x key --delay 60 j; sleep 0.08; done
  if ((shot < 3)); then
    shoot "$shots/real_duel_$shot.png"
    shot=$((shot + 1))
  fi
done
grep "游戏结束" "$data/log.txt"
grep -cE "第.回合|最终回合" "$data/log.txt" | sed 's/^/rounds: /'
sleep 6
shoot "$shots/real_duel_after.png"
close_game
echo "passed: a duel played by keyboard in the real window ran to its end"
