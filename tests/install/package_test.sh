#!/usr/bin/env bash
# Packs the build as its Debian package, unpacks it into a scratch root and uses what a
# user gets from it: the programs convert the bundled sample from there, and the desktop
# entry, the AppStream metadata and the manual pages pass their own checkers.
set -u
build=$1
root=$2
. "$(dirname "$0")/../support/shell_test.sh"

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/pack" >"$work/cpack.log" 2>&1) ||
  { cat "$work/cpack.log"; echo "FAIL: cpack"; exit 1; }
package=$(ls "$work"/pack/paginox_*.deb)
dpkg-deb -x "$package" "$work/root" || { echo "FAIL: dpkg-deb -x"; exit 1; }
usr=$work/root/usr
id=org.example.paginox

for f in bin/paginox bin/paginox-convert share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/{16x16,32x32,48x48,256x256}/apps/$id.png \
         share/man/man1/paginox.1.gz share/man/man1/paginox-convert.1.gz \
         share/doc/paginox/paginox.html share/doc/paginox/copyright share/doc/paginox/LICENSE; do
  [ -s "$usr/$f" ] || fail "$f is not installed"
done
# Help looks beside the program, then in share/doc/paginox relative to it.
[ -s "$usr/bin/../share/doc/paginox/paginox.html" ] || fail "the manual is not where the installed window looks"

depends=$(dpkg-deb -f "$package" Depends)
for p in libreoffice-writer fonts-crosextra-carlito fonts-crosextra-caladea fonts-liberation fonts-wqy-microhei \
         libqt6widgets6 libpoppler-cpp0v5 libjpeg62-turbo zlib1g; do
  [[ ", $depends," == *", $p"[\ ,]* ]] || fail "Depends lacks $p: $depends"
done

desktop-file-validate "$usr/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net --pedantic "$usr/share/metainfo/$id.metainfo.xml" >"$work/appstream" 2>&1 ||
  { cat "$work/appstream"; fail "appstreamcli validate"; }
for page in paginox paginox-convert; do
  warnings=$(zcat "$usr/share/man/man1/$page.1.gz" | groff -t -man -Tutf8 -ww -z 2>&1)
  [ -z "$warnings" ] || fail "$page.1: $warnings"
done
# One version everywhere.
version=$("$usr/bin/paginox-convert" --version)
version=${version#paginox-convert }
grep -q "<release version=\"$version\"" "$usr/share/metainfo/$id.metainfo.xml" || fail "the metadata has no release $version"
for page in paginox paginox-convert; do
  zcat "$usr/share/man/man1/$page.1.gz" | grep -q "^\.TH .* \"Paginox $version\"" || fail "$page.1 is not of version $version"
done
# Every option --help lists has its entry in the manual page.
# The page's dashes are escaped (\-) so that they stay minus signs.
zcat "$usr/share/man/man1/paginox-convert.1.gz" | sed -n "/^\.SH OPTIONS/,/^\.SH [^O]/p" | sed 's/\\-/-/g' >"$work/page"
for option in $("$usr/bin/paginox-convert" --help | grep -o '^  --[a-z-]*'); do
  grep -qE "^\.BR? $option( |$)|^\.BI $option " "$work/page" || fail "paginox-convert.1 does not describe $option"
done

# Nothing of the build tree: the programs find the office and the manual from where they are.
for program in paginox paginox-convert; do
  runpath=$(readelf -d "$usr/bin/$program" | sed -n 's/.*R\(UN\)\{0,1\}PATH.*\[\(.*\)\]/\2/p')
  [ "$runpath" = /usr/lib/libreoffice/program ] || fail "$program's library path is '$runpath'"
  if grep -qF "$build" "$usr/bin/$program"; then fail "$program names the build folder"; fi
done

"$usr/bin/paginox-convert" --output "$work/out" "$root/samples/sample.docx" >"$work/stdout" 2>"$work/stderr" ||
  { cat "$work/stderr"; fail "the installed paginox-convert: status $?"; }
printf "$work/out/sample%d.png\n" 1 2 3 4 >"$work/expected"
cmp -s "$work/stdout" "$work/expected" || fail "the installed paginox-convert printed $(cat "$work/stdout")"
for n in 1 2 3 4; do
  [ "$(head -c 8 "$work/out/sample$n.png" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] || fail "sample$n.png is no PNG"
done

bash "$root/scripts/xvfb-smoke.sh" "$usr/bin/paginox" >/dev/null || fail "the installed paginox does not start"

[ "$failures" = 0 ] && echo "ok: package"
