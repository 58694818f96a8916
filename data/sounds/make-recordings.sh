#!/usr/bin/env bash
# Makes the spoken help recordings (16 kHz mono WAV) of one language from its texts, data/help/CODE/spoken.tsv
# (one line per recording: NAME, a tab, the text), with espeak-ng in that language's voice and sox.
# The English recordings are kept in the repository, so building Ondix needs neither tool; the build makes the
# other languages' recordings into its data folder's sounds/CODE when both tools are there.
# Usage: data/sounds/make-recordings.sh [--lang CODE] [output folder]
#   without --lang: the English recordings, into data/sounds unless a folder is given;
#   with --lang CODE: that language's, into data/sounds/CODE unless a folder is given.
set -euo pipefail
here=$(dirname "$0")
lang=en
if [ "${1:-}" = --lang ]; then
  [ -n "${2:-}" ] || { echo "--lang needs a language code (en, de, fr, es, it, sl, pt, pl)" >&2; exit 2; }
  lang=$2
  shift 2
fi
[[ $lang =~ ^[a-z]{2}$ ]] || { echo "\"$lang\" is not a language code (en, de, fr, es, it, sl, pt, pl)" >&2; exit 2; }
if [ "$lang" = en ]; then default_out=$here; else default_out=$here/$lang; fi
out=${1:-$default_out}
texts=$here/../help/$lang/spoken.tsv
[ -f "$texts" ] || { echo "there are no spoken texts in $lang: $texts is missing" >&2; exit 1; }
command -v espeak-ng >/dev/null || { echo "espeak-ng is not installed" >&2; exit 1; }
command -v sox >/dev/null || { echo "sox is not installed" >&2; exit 1; }
mkdir -p "$out"

tmp=$(mktemp --suffix=.wav)
trap 'rm -f "$tmp"' EXIT
while IFS=$'\t' read -r name text || [ -n "$name" ]; do
  [[ $name =~ ^[a-z]+$ && -n $text ]] || { echo "$texts: \"$name\" is not NAME<tab>TEXT" >&2; exit 1; }
  espeak-ng -v "$lang" -s 155 -w "$tmp" "$text"
  sox -q "$tmp" -r 16000 -c 1 -b 16 "$out/$name.wav" gain -n -1
  echo "$out/$name.wav"
done < "$texts"
