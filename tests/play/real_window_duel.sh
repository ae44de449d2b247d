#!/usr/bin/env bash
# A whole match in the real game window under a virtual X server, from the main menu and back to it, by keyboard
# and mouse: the start button clicked, the main menu and the match setup panel worked by keys (open the versus
# group, move to the two-player match, the shortest rounds and half life, down to "开始"), both sides' choices on
# the select screen by keys, then the first player walks in and keeps up the attack chain until the match ends (by
# knock-out or on time); a key leaves the result for the select screen, and a click on its back button leads to the
# main menu, which must look as it did before the match.
# Screenshots go to the folder given as the second argument.
set -euo pipefail
game="$1"
shots="${2:-$(mktemp -d)}"
mkdir -p "$shots"
source "$(dirname "$0")/real_window.sh"

click_start
wait_for "加载场景完成" 120
sleep 2.5
shoot "$shots/real_duel_menu.png"
# 对战 has the focus when the menu opens: open it, over to 单人对战, down to 双人对战, open the panel.
keys 0.4 j d s j
sleep 0.6
# Down the rows of the panel, turning the round time to 30 s and the life to half on the way, to its start button.
keys 0.15 s a s a s s s s s j
wait_count "加载场景完成" 2 120  # the menu's, then the select screen's
sleep 2
# The select screen: 1P takes 一护 and the first assist of each kind, 2P 鸣人 and the second ones; both confirm.
for k in d j i d j o d j Right Right KP_1 KP_5 Right Right KP_1 KP_6 Right Right KP_1 space KP_0; do
  x key "$k"
  sleep 0.2
done
wait_for "战斗开始！: Fighting" 120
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
# The result screen waits a moment for its key; any key leads to the select screen of the mode.
sleep 4
shoot "$shots/real_duel_result.png"
x key j
wait_count "加载场景完成" 4 120
sleep 2
shoot "$shots/real_duel_select.png"
# The select screen's back button, clicked at its place in the top left corner of the window.
x mousemove $((320 + 100)) $((180 + 58)) sleep 0.3 click 1
wait_count "加载场景完成" 5 120
sleep 3
shoot "$shots/real_duel_menu_again.png"
# Back at the main menu: the picture is the menu's again (its moving parts differ a little), far from the select
# screen's. `compare` prints the root mean square difference, 0 to 1, in brackets, and fails when the pictures differ.
difference() { { compare -metric RMSE "$1" "$2" null: 2>&1 || true; } | sed 's/.*(\(.*\))/\1/'; }
again=$(difference "$shots/real_duel_menu_again.png" "$shots/real_duel_menu.png")
select=$(difference "$shots/real_duel_menu_again.png" "$shots/real_duel_select.png")
echo "difference from the menu before the match: $again, from the select screen: $select"
if ! awk -v a="$again" -v s="$select" 'BEGIN { exit !(a < 0.05 && s > 0.1) }'; then
  echo "the game did not come back to the main menu" >&2
  tail -40 "$data/log.txt" >&2
  exit 1
fi
close_game
echo "passed: a match played in the real window by keyboard and mouse, from the main menu back to it"
