#!/usr/bin/env bash
# Makes the Debian package as a release would (cpack -G DEB from the build
# folder, into a folder of its own) and checks what it declares and holds:
# the libraries and data it needs, the launcher, desktop entry, icons and
# software-centre metadata, which must validate. Lintian's errors, where
# lintian is installed, are listed for the record.
#   check_package.sh <build folder>
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

(cd "$build" && cpack -G DEB -B "$out" >"$out/cpack.log" 2>&1) || { cat "$out/cpack.log"; exit 1; }
shopt -s nullglob
packages=("$out"/tolvamo_*.deb)
[ ${#packages[@]} -eq 1 ] || { echo "expected one tolvamo_*.deb, got: ${packages[*]:-none}"; exit 1; }
package=${packages[0]}
echo "package: $(basename "$package")"

depends=$(dpkg-deb -f "$package" Depends)
echo "Depends: $depends"
for needed in libqt6widgets6 libqt6multimedia6 libespeak-ng1 libsqlite3-0 libpng16-16 libfontconfig1 \
              espeak-ng-data fonts-liberation; do
    grep -qE "(^|, )$needed( |,|$)" <<<"$depends" || { echo "not declared: $needed"; exit 1; }
done

contents=$(dpkg-deb -c "$package" | awk '{print $NF}')
for file in ./usr/bin/tolvamo ./usr/lib/tolvamo/tolvamo ./usr/lib/tolvamo/libkontura.so \
            ./usr/lib/tolvamo/tolvamo.dat ./usr/lib/tolvamo/sounds/Click.wav \
            ./usr/lib/tolvamo/pictures/menu_background.png ./usr/lib/tolvamo/pictures/menu_background@2x.png \
            ./usr/share/applications/tolvamo.desktop ./usr/share/icons/hicolor/256x256/apps/tolvamo.png \
            ./usr/share/metainfo/com.dasvilsoftware.Tolvamo.metainfo.xml; do
    grep -qxF "$file" <<<"$contents" || { echo "not in the package: $file"; exit 1; }
done

dpkg-deb -x "$package" "$out/root"
desktop-file-validate "$out/root/usr/share/applications/tolvamo.desktop"
appstreamcli validate --no-net "$out/root/usr/share/metainfo/com.dasvilsoftware.Tolvamo.metainfo.xml"

if command -v lintian >/dev/null; then
    echo "lintian's errors (listed, not checked):"
    findings=$(lintian --no-tag-display-limit "$package" 2>&1 || true)
    grep '^E:' <<<"$findings" || echo "  none"
fi
echo "package checked"
