#!/usr/bin/env bash
# The real game window under a virtual X server: a real mouse click on "开始游戏" leads through the loading screen to
# the main menu. Screenshots of each screen go to the folder given as the second argument.
set -euo pipefail
game="$1"
shots="${2:-$(mktemp -d)}"
mkdir -p "$shots"
source "$(dirname "$0")/real_window.sh"

wait_for "玩家ID" 120
sleep 1.5
shoot "$shots/real_start.png"
click_start
sleep 0.9
shoot "$shots/real_loading.png"
wait_for "加载场景完成" 120
sleep 2
shoot "$shots/real_menu.png"
close_game
echo "passed: start, loading and main menu reached by a real click"
