#!/usr/bin/env bash
# Runs paginox-convert as a user would and checks its output and exit status.
set -u
convert=$1
root=$2
. "$(dirname "$0")/../support/shell_test.sh"
sample=$(ls "$root"/samples/*.docx | head -n 1)
check() { # description, expected status, actual status
  if [ "$2" != "$3" ]; then fail "$1 (status $3, expected $2)"; else echo "ok: $1"; fi
}

"$convert" --help >"$work/help" 2>&1; check "--help" 0 $?
grep -q '^Usage: paginox-convert' "$work/help" || fail "usage text"

"$convert" --format gif "$sample" >/dev/null 2>"$work/err"; check "bad format" 2 $?
grep -q "unknown format 'gif'" "$work/err" || fail "bad format message"
"$convert" --scale 20 "$sample" >/dev/null 2>&1; check "scale out of range" 2 $?
"$convert" "$work/missing.docx" >/dev/null 2>&1; check "missing file" 2 $?

mkdir "$work/in"
cp "$sample" "$root/tests/corpus/simple.doc" "$work/in/"
echo "not a document" >"$work/in/notes.txt"
"$convert" --format bmp --scale 50 --output "$work/out/deep" "$work/in" >"$work/stdout" 2>"$work/stderr"; check "folder converts" 0 $?
written=$(wc -l <"$work/stdout")
files=$(find "$work/out/deep" -name '*.bmp' | wc -l)
[ "$written" -ge 2 ] && [ "$written" = "$files" ] || fail "$written lines printed, $files files"
while read -r f; do [ -s "$f" ] || fail "printed file $f missing"; done <"$work/stdout"
grep -q 'simple.doc: page 1 of 1' "$work/stderr" || fail "progress on stderr"

# A folder as a batch: its documents in name order regardless of case, past one that
# cannot be opened; neither the office's lock files nor subfolders named like documents.
mkdir -p "$work/batch/old.docx"
cp "$root/tests/corpus/simple.doc" "$work/batch/b.doc"
cp "$root/tests/corpus/truncated62886.docx" "$work/batch/C.docx"
cp "$root/tests/corpus/60329.docx" "$work/batch/d.docx"
cp "$root/tests/corpus/simple.doc" "$work/batch/~\$b.doc"
cp "$root/tests/corpus/simple.doc" "$work/batch/old.docx/inside.doc"
"$convert" --jobs 1 --output "$work/out2" "$work/batch" >"$work/stdout" 2>"$work/stderr"; check "folder past a broken document" 1 $?
printf '%s\n' "$work/out2/b1.png" "$work/out2/d1.png" "$work/out2/d2.png" "$work/out2/d3.png" >"$work/expected"
cmp -s "$work/expected" "$work/stdout" || { fail "pages written:"; cat "$work/stdout"; }
order=$(grep -o '^b.doc: page 1\|^C.docx: Cannot open\|^d.docx: page 1' "$work/stderr" | head -n 3 | tr '\n' '|')
[ "$order" = "b.doc: page 1|C.docx: Cannot open|d.docx: page 1|" ] || { fail "order $order"; cat "$work/stderr"; }
if grep -q 'inside\|~\$b' "$work/stderr"; then fail "a lock file or a subfolder was read"; fi

# Side by side: the same pages as one at a time, each document's in page order.
"$convert" --jobs 3 --output "$work/out2j" "$work/batch" >"$work/stdout" 2>"$work/stderr"; check "three jobs" 1 $?
sed "s|/out2/|/out2j/|" "$work/expected" | sort | cmp -s - <(sort "$work/stdout") || { fail "three jobs wrote:"; cat "$work/stdout"; }
[ "$(grep '/d[0-9]' "$work/stdout" | tr '\n' ' ')" = "$work/out2j/d1.png $work/out2j/d2.png $work/out2j/d3.png " ] || fail "d.docx's pages out of order"
grep -q '^Warning: 4 pages were written. These failed:$' "$work/stderr" && [ "$(grep -c '^C.docx: Cannot open' "$work/stderr")" = 2 ] ||
  { fail "three jobs' report:"; cat "$work/stderr"; }

# Side by side, the report lists the failures in the order the documents were given,
# though the second job meets a-bad.docx's and the first, done with simple.doc while the
# second converts 30 pages, the later z-bad.docx's.
echo "not a document" >"$work/a-bad.docx"
echo "not a document" >"$work/z-bad.docx"
"$convert" --jobs 2 --output "$work/out-order" "$root/tests/corpus/simple.doc" "$work/a-bad.docx" \
  "$root/tests/corpus/53379.doc" "$work/z-bad.docx" >/dev/null 2>"$work/stderr"; check "two jobs, two failures" 1 $?
order=$(sed -n '/These failed:$/,$p' "$work/stderr" | grep -o '^[az]-bad\.docx' | tr '\n' ' ')
[ "$order" = "a-bad.docx z-bad.docx " ] || fail "report order $order: $(cat "$work/stderr")"

# A list of names as bytes (a newline in one, NUL-separated) in two shards: each
# document in exactly one of them, the two together the whole list.
mkdir "$work/list"
names=(one.doc $'two\nlines.doc' three.doc "four five.doc" six.doc)
for name in "${names[@]}"; do cp "$root/tests/corpus/simple.doc" "$work/list/$name"; done
(cd "$work/list" && printf '%s\0' "${names[@]}") >"$work/names"
for k in 1 2; do
  (cd "$work/list" && "$convert" --files-from - -0 --shard "$k/2" --output "$work/out-shards" <"$work/names") \
    >>"$work/shards" 2>"$work/stderr"; check "shard $k/2" 0 $?
done
(cd "$work/out-shards" && ls | sort) >"$work/sharded"
printf '%s\n' "${names[@]}" | sed 's/\.doc$/1.png/' | sort | cmp -s - "$work/sharded" ||
  { fail "the shards wrote:"; cat "$work/sharded"; }
[ "$(grep -c '' "$work/shards")" = 6 ] || { fail "the shards printed:"; cat "$work/shards"; }
"$convert" --files-from "$work/missing-list" >/dev/null 2>"$work/stderr"; check "missing list" 2 $?

# Files and folders it may not read say so. Root reads anything: try as nobody then.
chmod 755 "$work"
mkdir -m 777 "$work/shared"
cp "$root/tests/corpus/simple.doc" "$work/secret.doc"
mkdir "$work/locked"
as_user=()
if [ "$(id -u)" = 0 ]; then
  chmod 600 "$work/secret.doc"; chmod 700 "$work/locked"
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
else
  chmod 000 "$work/secret.doc" "$work/locked"
fi
HOME="$work/shared" "${as_user[@]}" "$convert" --output "$work/shared/out" "$work/secret.doc" >/dev/null 2>"$work/stderr"; check "unreadable file" 1 $?
grep -q '^secret.doc: Cannot open .*secret.doc: Permission denied$' "$work/stderr" || { fail "unreadable file:"; cat "$work/stderr"; }
HOME="$work/shared" "${as_user[@]}" "$convert" --output "$work/shared/out" "$work/locked" >/dev/null 2>"$work/stderr"; check "unreadable folder" 2 $?
grep -q 'Cannot read folder ".*locked": Permission denied' "$work/stderr" || { fail "unreadable folder:"; cat "$work/stderr"; }
chmod 755 "$work/locked"

# Ctrl+C in a terminal reaches the whole process group: the run stops after its page.
setsid "$convert" --output "$work/out3" "$root/tests/corpus/53379.doc" >"$work/stdout" 2>"$work/stderr" &
runner=$!
for _ in $(seq 600); do grep -q 'page 2 of 30' "$work/stderr" 2>/dev/null && break; sleep 0.05; done
kill -INT -- "-$runner"
wait "$runner"; check "Ctrl+C stops the run" 1 $?
grep -q '^Stopped!' "$work/stderr" || { fail "no stop reported"; cat "$work/stderr"; }
if grep -q 'failed\|status' "$work/stderr"; then fail "the stop was reported as failures"; fi
written=$(wc -l <"$work/stdout")
[ "$written" -ge 2 ] && [ "$written" -lt 30 ] || fail "$written pages written before the stop"

[ "$failures" = 0 ]
