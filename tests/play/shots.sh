#!/usr/bin/env bash
# Takes the fight's pictures at the three screen sizes we check, one folder a size:
#   tests/play/shots.sh [OUT]   (OUT defaults to build/shots; build rift-lab first)
# The shots_*.play scripts beside this one say what each picture shows. The arena is drawn by the seed, so the
# stage picture is taken once for each of the seeds below, which between them gave the six stages when they were
# chosen (a change in what draws random numbers before the arena may move them: look, and pick again).
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
lab="$here/../../build/rift-lab"
out="${1:-$here/../../build/shots}"
stages="1 2 5 6 12 15"
status=0
for size in 1920x1080 1280x720 2340x1080; do
  dir="$out/$size"
  mkdir -p "$dir"
  for script in shots_fight shots_training shots_results knockout_pause_resume; do
    if ! (cd "$dir" && "$lab" play "$here/$script.play" --size "$size" >"$script.out" 2>"$script.log"); then
      echo "$size: $script failed, see $dir/$script.log"
      status=1
    fi
  done
  for seed in $stages; do
    if (cd "$dir" && "$lab" play "$here/shots_stage.play" --size "$size" --seed "$seed" >/dev/null 2>"stage_$seed.log"); then
      mv "$dir/shots_stage.png" "$dir/shots_stage_seed$seed.png"
    else
      echo "$size: the stage of seed $seed failed, see $dir/stage_$seed.log"
      status=1
    fi
  done
done
echo "pictures in $out"
exit $status
