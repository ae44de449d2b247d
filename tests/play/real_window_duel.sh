#!/usr/bin/env bash
# A whole duel in the real game window under a virtual X server, played by keyboard: the main menu and the match
# setup panel worked by keys alone (open the versus group, move to the two-player match, down to "开始"), both
# sides' choices on the select screen by keys, then the first player walks in and keeps up the attack chain until the match ends (by knock-out or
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
# 对战 has the focus when the menu opens: open it, over to 单人对战, down to 双人对战, open the panel.
for k in j d s j; do x key "$k"; sleep 0.4; done
sleep 0.6
# Down from the first row of the panel to its start button.
for _ in 1 2 3 4 5 6 7; do x key s; sleep 0.15; done
x key j
wait_count "加载场景完成" 2 30  # the menu's, then the select screen's
sleep 2
# The select screen: 1P takes 一护 and the first assist of each kind, 2P 鸣人 and the second ones; both confirm.
for k in d j i d j o d j Right Right KP_1 KP_5 Right Right KP_1 KP_6 Right Right KP_1 space KP_0; do
  x key "$k"
  sleep 0.2
done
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
