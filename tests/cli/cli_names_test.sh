#!/usr/bin/env bash
# File names are bytes: the file named is the file converted, under any locale, and
# names are shown readably on standard error while standard output keeps their bytes.
set -u
convert=$1
root=$2
. "$(dirname "$0")/../support/shell_test.sh"

latin=$'report\xe9.docx'     # not UTF-8; cut at the bad byte it would be "report"
escape=$'evil\x1b[2J.doc'    # a terminal would obey it
mkdir "$work/in"
cp "$root/tests/corpus/simple.doc" "$work/in/$latin"        # one page
cp "$root/tests/corpus/Headers.docx" "$work/in/report"      # three pages
cp "$root/tests/corpus/simple.doc" "$work/in/café.doc"
cp "$root/tests/corpus/simple.doc" "$work/in/$escape"
mkdir "$work/other"
cp "$root/tests/corpus/Headers.docx" "$work/other/simple.docx"   # three pages

for locale in C.UTF-8 C; do
  out="$work/out-$locale"
  LC_ALL=$locale LANG=$locale "$convert" --jobs 1 --output "$out" "$work/in/$latin" "$work/in/café.doc" \
    >"$work/stdout" 2>"$work/stderr" || fail "$locale: status $?"
  printf '%s\n' "$out/report"$'\xe9'"1.png" "$out/café1.png" >"$work/expected"
  cmp -s "$work/stdout" "$work/expected" || fail "$locale: printed $(od -c "$work/stdout")"
  (cd "$out" && ls) >"$work/listed"
  printf '%s\n' "café1.png" "report"$'\xe9'"1.png" | LC_ALL=C sort >"$work/expected"
  LC_ALL=C sort "$work/listed" | cmp -s - "$work/expected" || fail "$locale: files $(od -c "$work/listed")"
  grep -q $'^report\xef\xbf\xbd.docx: page 1 of 1$' "$work/stderr" || fail "$locale: progress shows $(cat "$work/stderr")"
done

# The folder scan: three documents ("report" has no document extension).
LC_ALL=C "$convert" --output "$work/out-scan" "$work/in" >"$work/stdout" 2>"$work/stderr" || fail "scan: status $?"
[ "$(wc -l <"$work/stdout")" = 3 ] || fail "scan: printed $(cat "$work/stdout")"
[ -s "$work/out-scan/evil"$'\x1b'"[2J1.png" ] || fail "scan: the escape's page is missing"
if grep -q $'\x1b' "$work/stderr"; then fail "scan: an escape reached the terminal"; fi
grep -q $'^evil\xef\xbf\xbd\\[2J.doc: page 1 of 1$' "$work/stderr" || fail "scan: progress shows $(cat "$work/stderr")"

# One run, two documents, one output name: the later pages fail and say whose they are.
"$convert" --jobs 1 --output "$work/out-clash" "$root/tests/corpus/simple.doc" "$work/other/simple.docx" \
  >"$work/stdout" 2>"$work/stderr"
[ $? = 1 ] || fail "clash: status"
[ "$(wc -l <"$work/stdout")" = "$(ls "$work/out-clash" | wc -l)" ] || fail "clash: printed $(cat "$work/stdout")"
grep -q "It holds page 1 of $root/tests/corpus/simple.doc, written earlier in this run" "$work/stderr" ||
  fail "clash: $(cat "$work/stderr")"

# Side by side, whichever comes first keeps the page, and the other's fails.
"$convert" --jobs 2 --output "$work/out-clash2" "$root/tests/corpus/simple.doc" "$work/other/simple.docx" \
  >"$work/stdout" 2>"$work/stderr"
[ $? = 1 ] || fail "clash side by side: status"
[ "$(wc -l <"$work/stdout")" = 3 ] && [ "$(ls "$work/out-clash2" | wc -l)" = 3 ] || fail "clash side by side: printed $(cat "$work/stdout")"
grep -q "It holds page 1 of .*simple.docx\?, written earlier in this run" "$work/stderr" ||
  fail "clash side by side: $(cat "$work/stderr")"

[ "$failures" = 0 ] && echo "ok: names"
