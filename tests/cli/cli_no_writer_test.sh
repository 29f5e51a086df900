#!/usr/bin/env bash
# An office without its Writer module (Debian's libreoffice-core without
# libreoffice-writer) knows no Word format: the command line says what to install
# instead of calling each document "not a Word document". Writer's configuration is
# hidden from the office in a mount namespace of this test's own.
set -u
convert=$1
root=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
registry=/usr/lib/libreoffice/share/registry/writer.xcd
echo '<?xml version="1.0"?><oor:data xmlns:oor="http://openoffice.org/2001/registry"/>' >"$work/empty.xcd"
if ! unshare -rm true 2>/dev/null; then echo "skipped: no user and mount namespaces here"; exit 77; fi

unshare -rm sh -c 'mount --bind "$1" "$2" && exec "$3" --output "$4" "$5"' sh \
  "$work/empty.xcd" "$registry" "$convert" "$work/out" "$root/samples/sample.docx" >"$work/stdout" 2>"$work/stderr"
status=$?
failures=0
[ "$status" = 1 ] || { echo "FAIL: status $status"; failures=1; }
grep -q '^The office cannot read Word documents: LibreOffice Writer is missing (install libreoffice-writer)$' \
  "$work/stderr" || { echo "FAIL: $(cat "$work/stderr")"; failures=1; }
[ "$failures" = 0 ] && echo "ok: no writer"
