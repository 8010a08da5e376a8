#!/usr/bin/env bash
# Makes the game's sounds into OUT_DIR: the 75 ball call-outs (Audios/BallNum/N.wav) spoken
# by espeak-ng, the sound effects of effects.txt and the music loops of music.txt
# (Audios/Clips/NAME.wav). Usage: make_audio.sh OUT_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=${1:?usage: make_audio.sh OUT_DIR}
rate=22050
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$out/Audios/BallNum" "$out/Audios/Clips"

# espeak-ng writes its own rate; every clip is brought to one format.
say() {  # say TEXT OUT
  espeak-ng -v en-us -s 150 -w "$tmp/say.wav" "$1"
  sox "$tmp/say.wav" -r "$rate" -c 1 -b 16 "$2" norm -3
}

letters=(B I N G O)
for n in $(seq 1 75); do
  say "${letters[$(((n - 1) / 15))]} $n" "$out/Audios/BallNum/$n.wav"
done

while IFS='|' read -r name recipe; do
  [[ -z "$name" || "$name" == \#* ]] && continue
  target="$out/Audios/Clips/$name.wav"
  case "$recipe" in
    say:*) say "${recipe#say:}" "$target" ;;
    saythen:*)
      # A spoken word, then a synthesised sound: "saythen:TEXT;SOX ARGS".
      pair=${recipe#saythen:}
      say "${pair%%;*}" "$tmp/word.wav"
      # shellcheck disable=SC2086
      sox -n -r "$rate" -c 1 -b 16 "$tmp/tail.wav" ${pair#*;}
      sox "$tmp/word.wav" "$tmp/tail.wav" "$target" ;;
    sox:*)
      # shellcheck disable=SC2086  # the recipe is a list of sox arguments
      sox -n -r "$rate" -c 1 -b 16 "$target" ${recipe#sox:} ;;
    *) echo "make_audio: unknown recipe for $name: $recipe" >&2; exit 1 ;;
  esac
done < "$here/effects.txt"

while IFS='|' read -r name beat pad notes; do
  [[ -z "$name" || "$name" == \#* ]] && continue
  parts=()
  i=0
  for note in $notes; do
    part="$tmp/$name-$i.wav"
    if [[ "$note" == "-" ]]; then
      sox -n -r "$rate" -c 1 -b 16 "$part" trim 0 "$beat"
    else
      sox -n -r "$rate" -c 1 -b 16 "$part" synth "$beat" pluck "$note" fade 0 "$beat" 0.05 gain -6
    fi
    parts+=("$part")
    i=$((i + 1))
  done
  sox "${parts[@]}" "$tmp/$name-melody.wav"
  length=$(sox --i -D "$tmp/$name-melody.wav")
  synth=()
  for note in $pad; do synth+=(sine "$note"); done
  sox -n -r "$rate" -c 1 -b 16 "$tmp/$name-pad.wav" synth "$length" "${synth[@]}" gain -24
  sox -m "$tmp/$name-melody.wav" "$tmp/$name-pad.wav" "$out/Audios/Clips/$name.wav" norm -4
done < "$here/music.txt"
