#!/usr/bin/env bash
# Builds Tarquela for 64-bit Windows with MinGW-w64 and runs its tests under Wine, in a
# throw-away prefix and without a display; then packs the program as
# build-windows/Tarquela-<version>-win64.zip. Not part of ./test.sh: the toolchain and
# Wine take about a gigabyte, and the first run builds Qt.
#
#   ./test-windows.sh                 everything (Qt and SQLite built once, into the cache)
#   ./test-windows.sh --without-qt    the Qt-free libraries and their tests only
#   TARQUELA_JOBS=8 ./test-windows.sh ...
#                                     at most 8 parallel jobs in every build (all cores
#                                     by default)
#   ./test-windows.sh --screenshot OUT.png
#                                     also starts tarquela.exe under Wine on Xvfb, with
#                                     Windows' own platform plugin, books the worked run
#                                     and saves a picture of the main window
#
# Qt (from Debian's qt6-base source package), SQLite, Expat and Nettle (from theirs) are built once with Debian's MinGW-w64 and kept in
# ${XDG_CACHE_HOME:-~/.cache}/tarquela/windows/ (scripts/windows_deps.sh). Exits non-zero
# if anything fails.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"
source "$tarquela_root/scripts/windows_deps.sh"

with_qt=yes
screenshot=
while [ $# -gt 0 ]; do
    case "$1" in
    --without-qt) with_qt=no ;;
    --screenshot)
        screenshot="$(realpath -m "${2:?--screenshot needs a file name}")"
        shift
        ;;
    *)
        echo "usage: ./test-windows.sh [--without-qt] [--screenshot OUT.png]" >&2
        exit 2
        ;;
    esac
    shift
done

# The build machine's packages (Qt's moc, rcc and uic among them, which the cross-build
# uses), MinGW-w64, Wine, and what builds Debian's sources (dpkg-source, Tcl for SQLite,
# the autotools for Expat).
windows_packages=(cmake ninja-build googletest g++-mingw-w64-x86-64-posix
    gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64 dpkg-dev tcl zip
    autoconf automake libtool)
tarquela_install_packages "${tarquela_packages[@]}" "${windows_packages[@]}"
tarquela_ensure_locale
started=$SECONDS

echo "== libraries for Windows (cache: $tarquela_windows_cache)"
tarquela_windows_enable_sources
sqlite="$(tarquela_windows_sqlite)"
# Boost's headers (Asio for the level's serial line, Math for the network) are Debian's
# libboost-dev, which are the same for every system: given apart from the build machine's
# other headers. Debian has no libpq for Windows: no office server.
boost="$tarquela_windows_cache/boost-headers"
mkdir -p "$boost"
ln -sfn /usr/include/boost "$boost/boost"
configure_args=(-DTARQUELA_OFFICE=OFF -DBoost_NO_BOOST_CMAKE=ON -DBoost_INCLUDE_DIR="$boost")
toolchain="$tarquela_windows_toolchain"
if [ "$with_qt" = yes ]; then
    qt="$(tarquela_windows_qt)"
    # Qt's catalogues for its own dialogs are data, alike on every system: Debian's, put
    # where the Windows Qt looks for them (the zip carries them too).
    mkdir -p "$qt/translations"
    for catalogue in /usr/share/qt6/translations/{qt,qtbase}_{es,en}.qm; do
        if [ -f "$catalogue" ]; then cp "$catalogue" "$qt/translations/"; fi
    done
    # The windows need the network library, and it needs Expat, Nettle (built), Eigen
    # and Boost.Math (headers only).
    expat="$(tarquela_windows_expat)"
    nettle="$(tarquela_windows_nettle)"
    export PKG_CONFIG_LIBDIR="$nettle/lib/pkgconfig"
    # Qt's own toolchain file finds the Windows Qt in the cache, its host tools in
    # Debian's, and loads ours after it.
    toolchain="$qt/lib/cmake/Qt6/qt.toolchain.cmake"
    configure_args+=(-DTARQUELA_GUI=ON -DTARQUELA_MINGW_SHARED_RUNTIMES=ON
        "-DQT_CHAINLOAD_TOOLCHAIN_FILE=$tarquela_windows_toolchain"
        "-DCMAKE_FIND_ROOT_PATH=$expat;$nettle"
        -DEXPAT_INCLUDE_DIR="$expat/include" -DEXPAT_LIBRARY="$expat/lib/libexpat.a"
        -DEigen3_DIR=/usr/share/eigen3/cmake)
else
    configure_args+=(-DTARQUELA_GUI=OFF)
fi

echo "== cross-build for Windows (build-windows/)"
build="$tarquela_root/build-windows"
# A build folder configured for another Qt (or none) is configured anew.
if [ -f "$build/CMakeCache.txt" ] &&
    ! grep -qxF "CMAKE_TOOLCHAIN_FILE:FILEPATH=$toolchain" "$build/CMakeCache.txt"; then
    rm -rf "$build"
fi
tarquela_configure "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v wine)" \
    -DTARQUELA_GOOGLETEST_SOURCES=/usr/src/googletest \
    -DTARQUELA_BENCHMARKS=OFF \
    -DSQLite3_INCLUDE_DIR="$sqlite/include" -DSQLite3_LIBRARY="$sqlite/lib/libsqlite3.a" \
    "${configure_args[@]}"
cmake --build "$build" -j "$tarquela_windows_jobs"

echo "== Wine prefix"
WINEPREFIX="$(mktemp -d "${TMPDIR:-/tmp}/tarquela-wine.XXXXXX")"
export WINEPREFIX
export WINEDEBUG=-all
# Nothing here needs Mono or Gecko, whose installers would ask to be fetched.
export WINEDLLOVERRIDES="mscoree,mshtml="
remove_prefix() {
    wineserver -k 2>/dev/null || true # this prefix's server only
    rm -rf "$WINEPREFIX"
}
trap remove_prefix EXIT
# A surveyor's Windows in Spanish, as the Linux tests' C locale is (Wine takes the user's
# locale from the host's): the interface tests that want another language say so.
export LANG=es_ES.UTF-8
unset LC_ALL LC_MESSAGES LANGUAGE
# The tests run without a display: the windows' on Qt's offscreen platform.
display="${DISPLAY:-}"
unset DISPLAY WAYLAND_DISPLAY
if ! wineboot --init >"$WINEPREFIX.log" 2>&1; then
    cat "$WINEPREFIX.log" >&2
    rm -f "$WINEPREFIX.log"
    exit 1
fi
rm -f "$WINEPREFIX.log"
"$tarquela_root/scripts/windows_detach_home.sh"
if [ "$with_qt" = yes ]; then
    # Qt's and MinGW's DLLs and Qt's plugins where the programs find them (the registry
    # filler below is one: with Qt, MinGW's runtimes are DLLs too), and the build
    # machine's poppler tools, through which the report tests read the printed PDF.
    WINEPATH="$(winepath -w "$qt/bin");$(winepath -w "$build/host_tools");$(winepath -w "$(dirname "$("$tarquela_windows_triplet-g++-posix" -print-libgcc-file-name)")");$(winepath -w "/usr/$tarquela_windows_triplet/lib")"
    export WINEPATH
    # Wine hands a program none of the host's QT_* variables: Qt's offscreen platform is
    # named in the prefix's own environment instead (the screenshot makes a prefix of its
    # own, with Windows' platform).
    wine reg add 'HKCU\Environment' /v QT_QPA_PLATFORM /t REG_SZ /d offscreen /f >/dev/null
    # On Windows the offscreen platform reads fonts only from one folder, none by
    # default, and would print every letter as a box: the fonts the Linux tests see
    # (Liberation, Arial's metric twin, and DejaVu), gathered into one.
    fonts="$WINEPREFIX/drive_c/fonts"
    mkdir -p "$fonts"
    ln -sf /usr/share/fonts/truetype/{liberation,dejavu}/*.ttf "$fonts/"
    wine reg add 'HKCU\Environment' /v QT_QPA_FONTDIR /t REG_SZ /d 'C:\fonts' /f >/dev/null
fi
"$tarquela_root/tests/system_info_windows/fill_registry.sh" \
    "$build/tests/system_info_windows/set_unterminated_string.exe"

echo "== tests under Wine"
ctest --test-dir "$build" --output-on-failure

if [ "$with_qt" = yes ]; then
    echo "== package"
    zip="$("$tarquela_root/scripts/windows_package.sh" "$build" "$qt")"
    echo "$zip"
    if [ -n "$screenshot" ]; then
        echo "== screenshot under Wine"
        DISPLAY="$display" "$tarquela_root/scripts/windows_screenshot.sh" "$zip" "$screenshot"
    fi
fi
echo "== done in $(((SECONDS - started) / 60)) min"
