#!/usr/bin/env bash
# Side by side, PNG at 100 %: paginox-convert against the common tools' way, soffice
# --convert-to pdf followed by pdftoppm -r 72 -png. Cases: each document alone, then a
# batch of 15 corpus documents in one run (the peer converts them with one soffice call).
# Each case runs R rounds interleaved (ours, peer, ours, peer ...), since the machine may
# be shared; the table gives medians, pages per second, the time as a share of the peer's,
# and the peak resident memory of our own process, the offices it starts not counted: one
# process for all its jobs (they are threads), so with --jobs N it holds N jobs at once.
# --before DIR times the paginox-convert of another build (say, before a change) in the
# same rounds, as one more tool; it is run without --jobs, which an older build may lack.
# Usage: bench/convert/compare.sh [--rounds R] [--jobs N] [--before DIR] [--no-batch] [DOCUMENT...]
#   (default documents: a generated document of 50 pages and 53379.doc; default R = 3;
#   --jobs is passed to this build's paginox-convert when given)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${PAGINOX_BUILD_DIR:-$root/build}
corpus=$root/tests/corpus
rounds=3 jobs=() batch=1 docs=() before=
while [ $# -gt 0 ]; do
  case $1 in
    --rounds) rounds=$2; shift 2 ;;
    --jobs) jobs=(--jobs "$2"); shift 2 ;;
    --before) before=$(realpath "$2"); shift 2 ;;
    --no-batch) batch=0; shift ;;
    *) docs+=("$(realpath "$1")"); shift ;;
  esac
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ ${#docs[@]} -eq 0 ]; then
  "$build/tests/support/paginox_long_document" "$work/generated50.docx" 50
  docs=("$work/generated50.docx" "$corpus/53379.doc")
fi
batch_docs=()
for name in 53379.doc FloatingPictures.doc Word95.doc simple.doc testPictures.doc 55733.docx 60329.docx \
            Bug51170.docx Headers.docx IllustrativeCases.docx bug57031.docx drawing.docx zero-length.docx \
            45690.docm comment.docx; do
  batch_docs+=("$corpus/$name")
done
profile="file://$work/peer-profile"

now() { echo "${EPOCHREALTIME/[.,]/}"; } # microseconds, without a process

# The peak resident memory (kB) of process $1, the offices it starts not counted: its
# VmHWM, which only grows, read every 0.1 s until it ends. The look is cheap (no process
# started, one small file read), as our process, unlike the peer's, is watched while timed.
watch_peak() {
  local top=$1 peak=0 line tick
  exec {tick}<> <(:)
  while [ -r "/proc/$top/status" ]; do
    while read -r line; do
      case $line in VmHWM:*) line=${line//[^0-9]/}; [ "${line:-0}" -gt "$peak" ] && peak=$line ;; esac
    done < "/proc/$top/status" 2>/dev/null || true
    read -r -t 0.1 -u "$tick" || true
  done
  exec {tick}<&-
  echo "$peak"
}

# ours BUILD OUTDIR OPTION... -- DOCUMENT...: seconds and peak kB
ours() {
  local program=$1/src/cli/paginox-convert out=$2 start peak options=(); shift 2
  while [ "$1" != -- ]; do options+=("$1"); shift; done
  shift
  rm -rf "$out"
  start=$(now)
  "$program" "${options[@]}" --format png --output "$out" "$@" >/dev/null 2>"$work/ours.err" &
  peak=$(watch_peak $!)
  wait $! || { echo "paginox-convert failed:" >&2; cat "$work/ours.err" >&2; }
  echo "$(( $(now) - start )) $peak"
}

# peer OUTDIR DOCUMENT...: seconds
peer() {
  local out=$1 start pdf; shift
  rm -rf "$out" && mkdir -p "$out"
  start=$(now)
  soffice -env:UserInstallation="$profile" --headless --convert-to pdf --outdir "$out" "$@" >/dev/null 2>&1
  for pdf in "$out"/*.pdf; do
    pdftoppm -r 72 -png "$pdf" "${pdf%.pdf}-page"
  done
  echo "$(( $(now) - start ))"
}

median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# The peer's first start creates its profile; that is not what a user waits for each time.
soffice -env:UserInstallation="$profile" --headless --convert-to pdf --outdir "$work/warm" "$corpus/simple.doc" >/dev/null 2>&1 || true

printf '%-24s %-24s %6s %8s %8s %8s %8s\n' case tool pages seconds pages/s of_peer peak_MB
row() { # case tool pages microseconds peer_microseconds peak_kB
  awk -v c="$1" -v t="$2" -v n="$3" -v s="$4" -v p="$5" -v m="$6" 'BEGIN {
    printf "%-24s %-24s %6d %8.2f %8.1f %8.2f %8s\n", c, t, n, s / 1e6, n / (s / 1e6), s / p, m == "" ? "" : sprintf("%.1f", m / 1024) }'
}
pages_in() { find "$1" -name '*.png' | wc -l; }
run_case() {
  local label=$1 ours_times=() before_times=() peer_times=() peaks=() before_peaks=() round result peer_median
  shift
  for ((round = 0; round < rounds; round++)); do
    result=$(ours "$build" "$work/ours" "${jobs[@]}" -- "$@")
    ours_times+=("${result% *}") peaks+=("${result#* }")
    if [ -n "$before" ]; then
      result=$(ours "$before" "$work/before" -- "$@")
      before_times+=("${result% *}") before_peaks+=("${result#* }")
    fi
    peer_times+=("$(peer "$work/peer" "$@")")
  done
  peer_median=$(median "${peer_times[@]}")
  row "$label" "paginox-convert${jobs[*]:+ ${jobs[*]}}" "$(pages_in "$work/ours")" "$(median "${ours_times[@]}")" \
      "$peer_median" "$(printf '%s\n' "${peaks[@]}" | sort -n | tail -1)"
  [ -z "$before" ] || row "$label" "before" "$(pages_in "$work/before")" \
      "$(median "${before_times[@]}")" "$peer_median" "$(printf '%s\n' "${before_peaks[@]}" | sort -n | tail -1)"
  row "$label" "soffice + pdftoppm" "$(pages_in "$work/peer")" "$peer_median" "$peer_median" ""
}

for doc in "${docs[@]}"; do
  run_case "$(basename "$doc")" "$doc"
done
[ "$batch" = 1 ] && run_case "batch of ${#batch_docs[@]}" "${batch_docs[@]}"
echo "(medians of $rounds interleaved rounds; of_peer = seconds / the peer's; pages as each tool counts them)"
