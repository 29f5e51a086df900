#!/usr/bin/env bash
# paginox-convert on a terminal (a pseudo-terminal made by script(1)): progress is one
# line redrawn in place, and the written files and the summary stay as lines.
set -u
convert=$1
root=$2
. "$(dirname "$0")/../support/shell_test.sh"
export CONVERT=$convert SAMPLE=$root/samples/sample.docx OUT=$work/out

# Runs the command line on a terminal; what the terminal showed goes to $work/screen.
on_terminal() { # term, extra options
  TERM=$1 EXTRA=$2 script -qefc '"$CONVERT" $EXTRA --output "$OUT" "$SAMPLE"' "$work/typescript" \
    </dev/null >/dev/null || fail "$1 $2: status $?"
  # Less script's own first and last lines; the terminal ends lines with CR LF.
  sed '1d;$d' "$work/typescript" | tr -d '\r' >"$work/screen"
}

on_terminal xterm ""
esc=$'\x1b'
for n in 1 2 3 4; do
  # The progress line is erased, then the file's line ends the terminal's line.
  grep -q "$esc\[K$OUT/sample$n.png\$" "$work/screen" || fail "terminal: sample$n.png is not a line of its own"
done
grep -q "$esc\[?7lpage 1 of 4: sample.docx$esc\[K" "$work/screen" || fail "terminal: no progress line"
grep -qE "page 4 of 4, [0-9.]+ (pages/s|s/page), [0-9:]+ left: sample.docx" "$work/screen" ||
  fail "terminal: no rate and time left"
if grep -q '^sample.docx: page' "$work/screen"; then fail "terminal: a line for each page"; fi
[ "$(grep -v '^$' "$work/screen" | tail -n 1)" = "4 pages written to $OUT" ] || fail "terminal: the summary is not the last line"

# A terminal that cannot redraw gets a line for each page.
on_terminal dumb ""
grep -qx 'sample.docx: page 4 of 4' "$work/screen" || fail "dumb terminal: $(cat -v "$work/screen")"
if grep -q "$esc" "$work/screen"; then fail "dumb terminal: escapes"; fi

# Quiet: the written files alone.
on_terminal xterm --quiet
printf "$OUT/sample%d.png\n" 1 2 3 4 >"$work/expected"
grep -v '^$' "$work/screen" | cmp -s - "$work/expected" || fail "quiet: $(cat -v "$work/screen")"

[ "$failures" = 0 ] && echo "ok: terminal"
