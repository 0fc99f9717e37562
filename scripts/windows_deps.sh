# Sourced by test-windows.sh: builds, once, the libraries Tarquela needs for 64-bit Windows
# from Debian's own source packages with Debian's MinGW-w64, and keeps them outside the
# tree in ${XDG_CACHE_HOME:-~/.cache}/tarquela/windows/, one folder per key (the source
# package's version, the compiler's version and the recipe below). A folder is used only
# when its stamp is there, and the stamp is written only after a complete install: a
# missing or stale folder is built anew, never half-used. An interrupted build resumes
# where it stopped (ninja), since its build tree is kept until the install is complete.

tarquela_windows_cache="${XDG_CACHE_HOME:-$HOME/.cache}/tarquela/windows"
tarquela_windows_triplet=x86_64-w64-mingw32
tarquela_windows_toolchain="$tarquela_root/cmake/mingw-w64-x86_64.cmake"
# Parallel jobs of every build here: all the cores unless TARQUELA_JOBS says how many (a
# machine shared with others).
tarquela_windows_jobs="${TARQUELA_JOBS:-$(nproc)}"

# The source packages, at the versions of the Linux packages the host tools come from:
# Qt's moc, rcc and uic for the cross-build are Debian's own, so the Windows Qt must be the
# same release; SQLite the same as the Linux build's.
tarquela_windows_source_version() {
    local package="$1"
    case "$package" in
    qt6-base) dpkg-query -W -f='${Source:Version}' qt6-base-dev-tools ;;
    sqlite3) dpkg-query -W -f='${Source:Version}' libsqlite3-dev ;;
    # Libraries whose release may differ from the build machine's: the newest that apt
    # offers (a security update of the build machine's may have no source served).
    expat | nettle) apt-cache showsrc "$package" | sed -n 's/^Version: //p' | sort -V | tail -n 1 ;;
    esac
}

# apt-get source needs deb-src lines for the suites the host's packages come from.
tarquela_windows_enable_sources() {
    local list=/etc/apt/sources.list.d/tarquela-sources.sources
    [ -f "$list" ] && return 0
    local codename
    codename="$(. /etc/os-release && echo "$VERSION_CODENAME")"
    echo "tarquela: adding Debian's source packages for $codename to apt's sources" >&2
    tarquela_as_root tee "$list" >/dev/null <<EOF
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $codename $codename-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
    tarquela_as_root apt-get update -qq
}

# tarquela_windows_unpack PACKAGE: prints the folder of PACKAGE's unpacked source, Debian's
# patches applied, fetching it first if it is not in the cache.
tarquela_windows_unpack() {
    local package="$1" version
    version="$(tarquela_windows_source_version "$package")"
    local sources="$tarquela_windows_cache/sources" dir
    dir="$sources/$package-$version"
    if [ ! -f "$dir/.unpacked" ]; then
        mkdir -p "$sources"
        rm -rf "$dir"
        (cd "$sources" && apt-get source --download-only "$package=$version" >&2) || return 1
        local dsc="$sources/${package}_${version#*:}.dsc"
        # dpkg-source checks the files against the checksums the .dsc lists.
        dpkg-source -x "$dsc" "$dir" >&2 || return 1
        touch "$dir/.unpacked"
    fi
    echo "$dir"
}

# The compiler's version is part of every key: libraries from another compiler are stale.
tarquela_windows_compiler_key() {
    "$tarquela_windows_triplet-g++-posix" -dumpfullversion
}

# tarquela_windows_key NAME VERSION RECIPE...: a folder name unique to what goes into a build.
tarquela_windows_key() {
    local name="$1" version="$2"
    shift 2
    local recipe
    recipe="$(printf '%s\n' "$@" "$(tarquela_windows_compiler_key)" | sha256sum | cut -c1-12)"
    echo "$name-${version//[:~]/_}-$recipe"
}

# tarquela_windows_cached NAME KEY STEPS ARGS...: prints the cache folder for KEY, first
# building it, when its stamped install is not there, with `STEPS PREFIX BUILD ARGS...`
# (its output in the build's log). The build folder is kept until the install is
# complete, so that an interrupted build resumes.
tarquela_windows_cached() {
    local name="$1" key="$2" steps="$3"
    shift 3
    local prefix="$tarquela_windows_cache/$key" build="$tarquela_windows_cache/build/$key"
    if [ -f "$prefix/.complete" ]; then
        echo "$prefix"
        return 0
    fi
    echo "== building $name for Windows into $prefix (once; log in $build.log)" >&2
    rm -rf "$prefix"
    mkdir -p "$build"
    local started=$SECONDS
    if ! "$steps" "$prefix" "$build" "$@" >"$build.log" 2>&1; then
        tail -n 40 "$build.log" >&2
        echo "tarquela: building $name for Windows failed; the log is $build.log" >&2
        return 1
    fi
    echo "$key" >"$prefix/.complete"
    echo "== $name built in $(((SECONDS - started) / 60)) min" >&2
    rm -rf "$build" "$build.log"
    # What an older version or recipe of the same library left is stale now (Qt's take
    # gigabytes).
    local other
    for other in "$tarquela_windows_cache/${key%%-*}"-* "$tarquela_windows_cache/build/${key%%-*}"-*; do
        [ "${other##*/}" = "$key" ] || rm -rf "$other"
    done
    echo "$prefix"
}

# tarquela_windows_cmake_steps PREFIX BUILD SOURCE CMAKE_ARGS...
tarquela_windows_cmake_steps() {
    local prefix="$1" build="$2" source="$3"
    shift 3
    cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$tarquela_windows_toolchain" \
        -DCMAKE_INSTALL_PREFIX="$prefix" "$@" &&
        cmake --build "$build" -j "$tarquela_windows_jobs" &&
        cmake --install "$build"
}

# tarquela_windows_autotools_steps PREFIX BUILD SOURCE CONFIGURE_ARGS...: a static library.
tarquela_windows_autotools_steps() {
    local prefix="$1" build="$2" source="$3"
    shift 3
    (
        cd "$build" &&
            "$source/configure" --host="$tarquela_windows_triplet" --prefix="$prefix" \
                CC="$tarquela_windows_triplet-gcc-posix" --disable-shared --enable-static "$@" &&
            make -j "$tarquela_windows_jobs" && make install
    )
}

# Qt for Windows: only the modules and plugins Tarquela uses (core, gui, widgets,
# printsupport, testlib; the windows and offscreen platforms; the image formats Qt
# ships), no OpenGL, D-Bus, ICU, network or SQL, its moc, rcc and uic Debian's own.
tarquela_windows_qt_options=(
    -DQT_HOST_PATH=/usr
    "-DQT_HOST_PATH_CMAKE_DIR=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || echo x86_64-linux-gnu)/cmake"
    -DBUILD_SHARED_LIBS=ON -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    -DFEATURE_pkg_config=OFF -DFEATURE_opengl=OFF -DFEATURE_dbus=OFF -DFEATURE_icu=OFF
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF
    -DFEATURE_vulkan=OFF -DFEATURE_direct2d=OFF -DFEATURE_zstd=OFF
    # Qt 6.4 builds its DirectWrite font engine only with Direct2D, yet its print support
    # uses the engine whenever DirectWrite is on: without Direct2D, fonts through GDI.
    -DFEATURE_directwrite=OFF -DFEATURE_directwrite3=OFF
    -DFEATURE_androiddeployqt=OFF -DFEATURE_windeployqt=OFF
    -DFEATURE_gui=ON -DFEATURE_widgets=ON -DFEATURE_printsupport=ON -DFEATURE_testlib=ON
)

# Two changes to the Windows platform plugin's source, made once to the unpacked source
# and part of the Qt build's key; the rest of Qt is as Debian ships it:
# - Debian's qt6-base leaves out Wacom's Wintab header (its licence forbids changes to
#   it), which the plugin's tablet support includes: the plugin is built without that
#   support (a pen still moves and clicks as a mouse does).
# - Qt 6.4 leaves its "dynamicgl" feature on without OpenGL, and the plugin then asks
#   for an OpenGL context to tell software rendering: without OpenGL there is none.
tarquela_windows_qt_source_change="windows plugin without Wintab; dynamicgl only with opengl"
tarquela_windows_qt_plugin_changes() {
    local plugin="$1/src/plugins/platforms/windows"
    [ -f "$plugin/.changed" ] && return 0
    if ! tarquela_windows_qt_plugin_edits "$1" "$plugin"; then
        # A half-changed tree is not used again: the next run unpacks the source anew.
        rm -f "$1/.unpacked"
        return 1
    fi
    touch "$plugin/.changed"
}

tarquela_windows_qt_plugin_edits() {
    local source="$1" plugin="$2"
    if [ ! -f "$source/src/3rdparty/wintab/wintab.h" ]; then
        tarquela_windows_patch 's|CONDITION QT_FEATURE_tabletevent$|CONDITION QT_FEATURE_tabletevent AND EXISTS "${QtBase_SOURCE_DIR}/src/3rdparty/wintab/wintab.h"|' \
            "$plugin/CMakeLists.txt" &&
            tarquela_windows_patch 's/QT_CONFIG(tabletevent)/(QT_CONFIG(tabletevent) \&\& 0)/' \
                "$plugin"/*.cpp "$plugin"/*.h || return 1
    fi
    tarquela_windows_patch 's/^#if QT_CONFIG(dynamicgl)$/#if QT_CONFIG(dynamicgl) \&\& QT_CONFIG(opengl)/' \
        "$plugin/qwindowswindow.cpp"
}

# tarquela_windows_patch SED_SCRIPT FILE...: applies SED_SCRIPT to the files, and fails,
# naming them, when it changes none of them: a newer source no longer has the line the
# change is for, and a build without the change would fail far later or, worse, not at all.
tarquela_windows_patch() {
    local script="$1" file changed=0
    shift
    for file in "$@"; do
        sed "$script" "$file" >"$file.tarquela-new" || { rm -f "$file.tarquela-new"; return 1; }
        if cmp -s "$file" "$file.tarquela-new"; then
            rm -f "$file.tarquela-new"
        else
            cat "$file.tarquela-new" >"$file" && rm -f "$file.tarquela-new" || return 1
            changed=1
        fi
    done
    if [ "$changed" -eq 0 ]; then
        echo "tarquela: the change $script matches no line of: $*" >&2
        return 1
    fi
}

# Prints the prefix of qtbase for Windows.
tarquela_windows_qt() {
    local source version key
    source="$(tarquela_windows_unpack qt6-base)" || return 1
    tarquela_windows_qt_plugin_changes "$source" || return 1
    version="$(tarquela_windows_source_version qt6-base)"
    key="$(tarquela_windows_key qtbase "$version" "${tarquela_windows_qt_options[@]}" \
        "$tarquela_windows_qt_source_change")"
    tarquela_windows_cached "Qt $version" "$key" tarquela_windows_cmake_steps "$source" \
        "${tarquela_windows_qt_options[@]}"
}

# SQLite as Debian compiles it (the options of its debian/rules), so that a run file
# behaves on Windows as on Linux; a static library, linked into each program.
tarquela_windows_sqlite_options=(
    -O2 -fno-strict-aliasing
    -DSQLITE_SECURE_DELETE -DSQLITE_ENABLE_COLUMN_METADATA
    -DSQLITE_ENABLE_FTS3 -DSQLITE_ENABLE_FTS3_PARENTHESIS
    -DSQLITE_ENABLE_RTREE=1 -DSQLITE_SOUNDEX=1
    -DSQLITE_ENABLE_UNLOCK_NOTIFY
    -DSQLITE_OMIT_LOOKASIDE=1 -DSQLITE_ENABLE_DBSTAT_VTAB
    -DSQLITE_ALLOW_ROWID_IN_VIEW
    -DSQLITE_ENABLE_UPDATE_DELETE_LIMIT=1
    -DSQLITE_ENABLE_LOAD_EXTENSION
    -DSQLITE_ENABLE_JSON1
    -DSQLITE_LIKE_DOESNT_MATCH_BLOBS
    -DSQLITE_THREADSAFE=1
    -DSQLITE_ENABLE_FTS3_TOKENIZER=1
    -DSQLITE_USE_URI=1
    -DSQLITE_MAX_SCHEMA_RETRY=25
    -DSQLITE_ENABLE_PREUPDATE_HOOK
    -DSQLITE_ENABLE_SESSION
    -DSQLITE_ENABLE_STMTVTAB
    -DSQLITE_MAX_VARIABLE_NUMBER=250000
)

# The source tree makes its one-file form (sqlite3.c) with tools built for the build
# machine and Tcl; that file is then compiled for Windows.
tarquela_windows_sqlite_steps() {
    local prefix="$1" build="$2" source="$3"
    mkdir -p "$prefix/include" "$prefix/lib"
    (
        cd "$build" &&
            "$source/configure" --disable-tcl &&
            make -j "$tarquela_windows_jobs" sqlite3.c sqlite3.h &&
            "$tarquela_windows_triplet-gcc-posix" "${tarquela_windows_sqlite_options[@]}" \
                -c sqlite3.c -o sqlite3.o &&
            "$tarquela_windows_triplet-ar" rcs "$prefix/lib/libsqlite3.a" sqlite3.o &&
            cp sqlite3.h "$source/src/sqlite3ext.h" "$prefix/include/"
    )
}

# Prints SQLite's prefix (include/sqlite3.h, lib/libsqlite3.a).
tarquela_windows_sqlite() {
    local source version key
    source="$(tarquela_windows_unpack sqlite3)" || return 1
    version="$(tarquela_windows_source_version sqlite3)"
    key="$(tarquela_windows_key sqlite "$version" "${tarquela_windows_sqlite_options[@]}")"
    tarquela_windows_cached "SQLite $version" "$key" tarquela_windows_sqlite_steps "$source"
}

# Expat, for the network's GNU Gama XML, built as Debian builds it (its configure script,
# which defines what Debian's security fixes from later releases expect), static.
tarquela_windows_expat_options=(--without-docbook --without-examples --without-tests
    --without-xmlwf)
tarquela_windows_expat() {
    local source version key
    source="$(tarquela_windows_unpack expat)" || return 1
    version="$(tarquela_windows_source_version expat)"
    # The source package makes its configure script as Debian's build does.
    if [ ! -x "$source/expat/configure" ]; then
        (cd "$source/expat" && autoreconf -fi >/dev/null 2>&1) || return 1
    fi
    key="$(tarquela_windows_key expat "$version" "${tarquela_windows_expat_options[@]}")"
    tarquela_windows_cached "Expat $version" "$key" tarquela_windows_autotools_steps "$source/expat" \
        "${tarquela_windows_expat_options[@]}"
}

# Nettle, for the SHA-256 of a run's content: the hashes only (its public-key half
# needs GMP), static.
tarquela_windows_nettle_options=(--disable-public-key --disable-documentation
    --disable-openssl --disable-assembler)
tarquela_windows_nettle() {
    local source version key
    source="$(tarquela_windows_unpack nettle)" || return 1
    version="$(tarquela_windows_source_version nettle)"
    key="$(tarquela_windows_key nettle "$version" "${tarquela_windows_nettle_options[@]}")"
    tarquela_windows_cached "Nettle $version" "$key" tarquela_windows_autotools_steps "$source" \
        "${tarquela_windows_nettle_options[@]}"
}
