#!/usr/bin/env bash
# An office without its Writer module (Debian's libreoffice-core without
# libreoffice-writer) knows no Word format: the command line says what to install
# instead of calling each document "not a Word document". Writer's configuration is
# hidden from the office in a mount namespace of this test's own.
set -u
convert=$1
root=$2
. "$(dirname "$0")/../support/shell_test.sh"
registry=/usr/lib/libreoffice/share/registry/writer.xcd
echo '<?xml version="1.0"?><oor:data xmlns:oor="http://openoffice.org/2001/registry"/>' >"$work/empty.xcd"
if ! unshare -rm true 2>/dev/null; then echo "skipped: no user and mount namespaces here"; exit 77; fi

unshare -rm sh -c 'mount --bind "$1" "$2" && exec "$3" --output "$4" "$5"' sh \
  "$work/empty.xcd" "$registry" "$convert" "$work/out" "$root/samples/sample.docx" >"$work/stdout" 2>"$work/stderr"
status=$?
[ "$status" = 1 ] || fail "status $status"
grep -q '^The office cannot read Word documents: LibreOffice Writer is missing (install libreoffice-writer)$' \
  "$work/stderr" || fail "$(cat "$work/stderr")"
[ "$failures" = 0 ] && echo "ok: no writer"
