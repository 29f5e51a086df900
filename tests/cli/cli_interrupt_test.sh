#!/usr/bin/env bash
# Signals that reach paginox-convert while the office loads a long document: a second
# Ctrl+C, or SIGTERM while the office is stopped, ends the office at once, leaves nothing
# behind and exits 130 (143 for SIGTERM). Prints the seconds from the last signal to the exit.
set -u
convert=$1
make_document=$2
. "$(dirname "$0")/../support/shell_test.sh"

# Long enough that the office is still loading it when the signals come.
"$make_document" "$work/long.docx" 2000 || exit 1

# Waits for the offices (one unless told) that the run started, prints their process ids.
office_of() {
  local stat pid comm state ppid rest found
  for _ in $(seq 600); do
    found=()
    for stat in /proc/[0-9]*/stat; do
      read -r pid comm state ppid rest <"$stat" 2>/dev/null || continue
      [ "$ppid" = "$1" ] && [ "$comm" = "(soffice.bin)" ] && found+=("$pid")
    done
    [ "${#found[@]}" -ge "${2:-1}" ] && { echo "${found[@]}"; return 0; }
    sleep 0.05
  done
  return 1
}

# The office's profile folder, from its command line.
profile_of() {
  tr '\0' '\n' <"/proc/$1/cmdline" | sed -n 's|^-env:UserInstallation=file://||p'
}

# name, expected status, what to do to the run (pid) and its office (pid)
check_interruption() {
  local name=$1 expected=$2 action=$3
  setsid "$convert" --output "$work/out-$name" "$work/long.docx" >"$work/stdout" 2>"$work/stderr" &
  local runner=$!
  local office
  office=$(office_of "$runner") || { fail "$name: no office started"; kill -KILL "$runner"; wait "$runner"; return; }
  local profile
  profile=$(profile_of "$office")
  # Into its start or its load of the document; the load alone takes far longer.
  sleep 2
  local started
  started=$($action "$runner" "$office")
  wait "$runner"
  local status=$?
  local ended
  ended=$(date +%s.%N)
  [ "$status" = "$expected" ] || fail "$name: status $status, expected $expected"
  grep -q 'page 1 of' "$work/stderr" && fail "$name: the signals came after the load"
  grep -q '^Interrupted' "$work/stderr" || fail "$name: no interruption reported"
  kill -0 "$office" 2>/dev/null && [ "$(awk '{print $3}' "/proc/$office/stat" 2>/dev/null)" != Z ] && fail "$name: the office is still running"
  [ -n "$profile" ] && [ -e "$profile" ] && fail "$name: the office's profile $profile is left behind"
  echo "ok: $name, exit $status $(awk -v a="$started" -v b="$ended" 'BEGIN { printf "%.2f", b - a }') s after the last signal"
}

two_interrupts() {
  kill -INT -- "-$1"
  sleep 0.2
  date +%s.%N
  kill -INT -- "-$1"
}

term_while_stopped() {
  kill -STOP "$2"
  date +%s.%N
  kill -TERM "$1"
}

check_interruption "second Ctrl+C" 130 two_interrupts

# Two documents side by side: a second Ctrl+C ends both offices, and their profiles go.
cp "$work/long.docx" "$work/long2.docx"
setsid "$convert" --jobs 2 --output "$work/out-jobs" "$work/long.docx" "$work/long2.docx" >/dev/null 2>"$work/stderr" &
runner=$!
if offices=$(office_of "$runner" 2); then
  profiles=$(for office in $offices; do profile_of "$office"; done)
  sleep 2
  two_interrupts "$runner" >/dev/null
  wait "$runner"
  status=$?
  [ "$status" = 130 ] || fail "two jobs: status $status, expected 130"
  for office in $offices; do
    kill -0 "$office" 2>/dev/null && [ "$(awk '{print $3}' "/proc/$office/stat" 2>/dev/null)" != Z ] && fail "two jobs: office $office is still running"
  done
  for profile in $profiles; do [ -e "$profile" ] && fail "two jobs: the profile $profile is left behind"; done
  [ "$(grep -c '^Stopping after this page' "$work/stderr")" = 1 ] || fail "two jobs: $(cat "$work/stderr")"
  echo "ok: two jobs, exit $status"
else
  fail "two jobs: two offices did not start"
  kill -KILL "$runner"
  wait "$runner"
fi
check_interruption "SIGTERM to a stopped office" 143 term_while_stopped

[ "$failures" = 0 ]
