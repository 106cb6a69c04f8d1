#!/usr/bin/env bash
# Start-up against the least a Qt Widgets program does: both are started on a private
# Xvfb display, alternately, and watched from outside (tamvik_obserwator) from exec until
# their first window is mapped; their peak resident memory (VmHWM) is read at that moment,
# then they are killed. The program runs on the bundled bank, with the build's bank/ folder as
# its working directory. Prints the medians and their ratios.
#
#   bench/start.sh [BUILD_DIR]      RUNS=N sets the number of runs of each (default 11)
set -euo pipefail

cd "$(dirname "$0")/.."
BUILD=$(cd "${1:-build}" && pwd)
RUNS=${RUNS:-11}
OBSERWATOR=$BUILD/bench/tamvik_obserwator
PROGRAM=$BUILD/tamvikb
MINIMAL=$BUILD/bench/tamvik_minimal

for plik in "$OBSERWATOR" "$PROGRAM" "$MINIMAL"; do
  [ -x "$plik" ] || { echo "start.sh: $plik is not built" >&2; exit 1; }
done

tymczasowy=$(mktemp -d)
XVFB=
zatrzymaj_xvfb() { if [ -n "$XVFB" ]; then kill "$XVFB" 2>/dev/null; wait "$XVFB" 2>/dev/null || true; XVFB=; fi; }
trap 'zatrzymaj_xvfb; rm -rf "$tymczasowy"' EXIT
export XDG_RUNTIME_DIR=$tymczasowy/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb

# A private display on a number nobody uses; started again if it goes away mid-run.
uruchom_xvfb() {
  zatrzymaj_xvfb
  local n=90
  while [ -e /tmp/.X$n-lock ] || [ -e /tmp/.X11-unix/X$n ]; do n=$((n + 1)); done
  Xvfb :$n -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  XVFB=$!
  export DISPLAY=:$n
  for _ in $(seq 100); do
    xwininfo -root >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "start.sh: Xvfb did not come up" >&2
  exit 1
}
uruchom_xvfb

# One measured start; a lost display is brought back and the start made again.
zmierz() {
  local wynik=$1; shift
  for _ in 1 2 3; do
    local linia
    if linia=$("$@"); then echo "$linia" >>"$wynik"; return 0; fi
    xwininfo -root >/dev/null 2>&1 || uruchom_xvfb
  done
  echo "start.sh: $* failed three times" >&2
  exit 1
}
uruchom_program() { zmierz "$tymczasowy/program" sh -c 'cd "$1/bank" && exec "$2" "$3"' - "$BUILD" "$OBSERWATOR" "$PROGRAM"; }
uruchom_minimalny() { zmierz "$tymczasowy/minimalny" "$OBSERWATOR" "$MINIMAL"; }

# One untimed start of each, so that neither pays alone for a cold page cache.
uruchom_program; uruchom_minimalny
: >"$tymczasowy/program"; : >"$tymczasowy/minimalny"

for i in $(seq "$RUNS"); do
  if [ $((i % 2)) -eq 1 ]; then uruchom_program; uruchom_minimalny
  else uruchom_minimalny; uruchom_program; fi
done

# The program's first window must be the test screen.
if grep -v -q ' Tamvik B  - Test$' "$tymczasowy/program"; then
  echo "start.sh: the program mapped another window first:" >&2
  sort -u -k3 "$tymczasowy/program" >&2
  exit 1
fi

mediana() { cut -d' ' -f"$1" "$2" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

czas_p=$(mediana 1 "$tymczasowy/program");  czas_m=$(mediana 1 "$tymczasowy/minimalny")
pam_p=$(mediana 2 "$tymczasowy/program");   pam_m=$(mediana 2 "$tymczasowy/minimalny")

echo
echo "Start-up under Xvfb, medians of $RUNS runs each, against the minimal Qt window"
printf '%-40s %12s %12s %8s\n' figure program minimal ratio
printf '%-40s %12.1f %12.1f %8.2f\n' "start-up to mapped test screen (ms)" "$czas_p" "$czas_m" \
  "$(awk -v a="$czas_p" -v b="$czas_m" 'BEGIN { print a / b }')"
printf '%-40s %12.0f %12.0f %8.2f\n' "peak resident memory VmHWM (kB)" "$pam_p" "$pam_m" \
  "$(awk -v a="$pam_p" -v b="$pam_m" 'BEGIN { print a / b }')"
