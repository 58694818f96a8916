#!/usr/bin/env bash
# Regenerates the spoken help recordings (16 kHz mono WAV) from the texts below.
# For maintainers only: the recordings are kept in the repository, so building Ondix needs neither tool.
# Needs espeak-ng and sox.  Usage: data/sounds/make-recordings.sh [output folder]
set -euo pipefail
out=${1:-$(dirname "$0")}
command -v espeak-ng >/dev/null || { echo "espeak-ng is not installed" >&2; exit 1; }
command -v sox >/dev/null || { echo "sox is not installed" >&2; exit 1; }

declare -A texts=(
  [tirulia]="Welcome to Ondix, the diffraction simulator. Choose the apertures and the light in this window, \
then press Make diff. p. and MAKE to see the pattern. Click any scroll bar with the right mouse button \
for spoken or written help about it."
  [appertur]="Aperture. Choose a slit, a rectangle or a circle. A slit gives stripes, a rectangle a cross of spots, \
and a circle the Airy pattern: a bright disc with faint rings."
  [mdhor]="d hor is the width of each aperture, or the diameter of the circle, from 20 to 160 micrometres. \
A single slit is dark where d sine theta equals m lambda. The narrower the aperture, the wider the pattern."
  [mdver]="d ver is the height of each rectangle. The dark lines across the pattern lie where d ver sine phi \
equals m lambda: a low rectangle spreads the light up and down."
  [dhor]="Capital D hor is the distance between the centres of neighbouring apertures, two to five times their width. \
The bright maxima of a grating lie where D sine theta equals m lambda. For slits and rectangles, when D is twice d, \
every even order is missing. For circles the orders are not missing, only faint."
  [dver]="Capital D ver is the distance between the rows of apertures, two to five times their height. \
The maxima in the vertical direction follow the same rule as for D hor."
  [nhor]="N hor is the number of apertures side by side, one to five. With N apertures there are N minus two \
weak maxima between the bright ones, and the bright maxima get sharper as N grows."
  [nver]="N ver is the number of rows of apertures, one to five, for rectangles and circles. \
It works in the vertical direction as N hor does in the horizontal one."
  [color]="Colour. Set the strength of the three lights, zero to one hundred percent. The program paints them red, \
green and blue. The 800 nanometre light, painted red, has the longest wavelength, so its pattern is the widest; \
away from the centre the colours separate."
  [mag]="Magnification sets the scale of the picture, from one to ten. It changes only the size of the picture, \
not the angles of the bright and dark places."
  [time]="Exposure time, one to ten. As on a film, a longer exposure brings out fainter outer fringes, \
while the bright centre saturates. The faintest rings stay too dark to see even at the longest exposure."
  [helptyp]="Pattern type. PHOTO draws a continuous colour picture. DOT imitates photographic grain \
with coloured dots, more of them where the light is stronger."
)

for name in "${!texts[@]}"; do
  tmp=$(mktemp --suffix=.wav)
  espeak-ng -v en -s 155 -w "$tmp" "${texts[$name]}"
  sox -q "$tmp" -r 16000 -c 1 -b 16 "$out/$name.wav" gain -n -1
  rm -f "$tmp"
  echo "$out/$name.wav"
done
