#!/bin/sh
# economy_test.sh ECONOMY PROGRAM LEFT_BAND_MD: two new players of eight rounds on each card count
# (seed 1) must keep every measure inside its band; the same report against a band it leaves fails.
set -eu
economy=$1 program=$2 left=$3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
python3 "$economy" 16 --rounds-per-player 8 --cards 1,2,4 --seed 1 --jobs 6 --no-plots --out "$out" --program "$program" --check
if python3 "$economy" --bands-of "$out/report.json" --economy "$left" --check; then
  echo "economy_test: a report outside a band passed the check" >&2
  exit 1
fi
echo "economy_test: the shipped tables stay in their bands"
