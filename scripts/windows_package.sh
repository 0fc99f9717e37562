#!/usr/bin/env bash
# Packs the Windows build as a portable zip: unzipped anywhere, tarquela.exe runs.
#   scripts/windows_package.sh BUILD_DIR QT_PREFIX    prints the zip's path
# The zip holds one folder, Tarquela-<version>-win64/, with tarquela.exe, the DLLs it
# needs, found by walking the imports of the program and of its plugins (Qt's and
# MinGW's runtimes; Windows' own DLLs are the system's), the platform, style and image
# plugins, qt.conf saying where they are, and Qt's Spanish and English translations of
# its own dialogs (Debian's, of the same Qt release). The help pages are compiled into
# the program.
set -euo pipefail
usage="usage: scripts/windows_package.sh BUILD_DIR QT_PREFIX"
build="$(realpath "${1:?$usage}")"
qt="$(realpath "${2:?$usage}")"
triplet=x86_64-w64-mingw32

version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
name="Tarquela-$version-win64"
stage="$build/package/$name"
rm -rf "$build/package"
mkdir -p "$stage"

cp "$build/app/tarquela.exe" "$stage/"
[ -f "$build/app/tarquela-red.exe" ] && cp "$build/app/tarquela-red.exe" "$stage/"
for plugin in platforms/qwindows.dll styles/qwindowsvistastyle.dll imageformats/*.dll; do
    for file in "$qt/plugins/"$plugin; do
        [ -f "$file" ] || continue
        mkdir -p "$stage/plugins/$(dirname "$plugin")"
        cp "$file" "$stage/plugins/$(dirname "$plugin")/"
    done
done
cat >"$stage/qt.conf" <<'CONF'
[Paths]
Prefix = .
Plugins = plugins
Translations = translations
CONF
mkdir -p "$stage/translations"
for language in es en; do
    for catalogue in /usr/share/qt6/translations/{qt,qtbase}_$language.qm; do
        [ -f "$catalogue" ] && cp "$catalogue" "$stage/translations/"
    done
done

# Where a DLL named in an import table may come from; any other is Windows' own.
search=("$qt/bin" "$(dirname "$("$triplet-g++-posix" -print-libgcc-file-name)")"
    "/usr/$triplet/lib")
# objdump speaks the locale's language (test-windows.sh runs in Spanish).
imports() { LC_ALL=C "$triplet-objdump" -p "$1" | sed -n 's/^\s*DLL Name: //p'; }
mapfile -t pending < <(find "$stage" -name '*.exe' -o -name '*.dll')
while [ ${#pending[@]} -gt 0 ]; do
    file="${pending[0]}"
    pending=("${pending[@]:1}")
    while read -r dll; do
        [ -e "$stage/$dll" ] && continue
        for dir in "${search[@]}"; do
            found="$(find "$dir" -maxdepth 1 -iname "$dll" -print -quit 2>/dev/null)"
            if [ -n "$found" ]; then
                cp "$found" "$stage/$dll"
                pending+=("$stage/$dll")
                break
            fi
        done
    done < <(imports "$file")
done

# The build keeps its debugging information (RelWithDebInfo), and MinGW's runtimes come
# with theirs: the surveyor's copy goes without, a tenth of the size.
find "$stage" \( -name '*.exe' -o -name '*.dll' \) -exec "$triplet-strip" --strip-debug {} +

zip="$build/$name.zip"
rm -f "$zip"
(cd "$build/package" && zip -qr9 "$zip" "$name")
echo "$zip"
