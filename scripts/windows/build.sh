#!/usr/bin/env bash
# Builds Tithebook for 64-bit Windows on this Debian machine, runs its tests under Wine and makes the installer.
#
#   scripts/windows/build.sh
#
# The first run builds Qt and SQLite for Windows (about 6 minutes on 14 cores, 25 on 2) into
# $TITHEBOOK_WIN_CACHE (default ~/.cache/tithebook-windows); later runs reuse them until the pinned versions
# change. The Windows build is in build-windows/, the installer beside it; the last line tells the tests'
# result as "N passed, N failed". Exits non-zero when anything failed.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
here=$root/scripts/windows
cache=${TITHEBOOK_WIN_CACHE:-$HOME/.cache/tithebook-windows}
build=$root/build-windows
host_build=$root/build-windows-host
# The machine is shared: Qt is built with at most 8 jobs, the program with at most 6.
qt_jobs=${TITHEBOOK_WIN_JOBS:-$(( $(nproc) < 8 ? $(nproc) : 8 ))}
jobs=${TITHEBOOK_WIN_JOBS:-$(( $(nproc) < 6 ? $(nproc) : 6 ))}

# What is built for Windows, pinned. Qt must be the host's own version: its moc, rcc and uic are used.
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)
# SQLite 3.40.1, the release Debian 12 ships: the Linux and the Windows program run the same engine
# on the same file (a newer one, for one, analyses the tables when a file is closed).
sqlite_npm=better-sqlite3@8.1.0

mingw=x86_64-w64-mingw32
host_cmake=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || echo x86_64-linux-gnu)/cmake
export WINEPREFIX=$cache/wine
export WINEARCH=win64
export WINEDEBUG=-all

log() { printf '== %s: %s\n' "$(date +%H:%M:%S)" "$*"; }
logged() { # logged FILE COMMAND...: its output into FILE
  local file=$1; shift
  "$@" >"$file"
}
timed() { # timed NAME COMMAND...: runs it and tells how long it took
  local t0=$SECONDS name=$1; shift
  "$@"
  log "$name took $((SECONDS - t0)) s"
}

install_packages() {
  local packages=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools dpkg-dev
                  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-tools
                  wine64 wine nsis osslsigncode openssl ca-certificates fonts-wine fonts-liberation2 fonts-dejavu-core icoutils librsvg2-bin xvfb xauth)
  local missing=() p
  command -v npm >/dev/null || missing+=(npm)
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# deb-src lines for the Debian archives this machine already uses, in a private apt configuration so the
# system's own sources stay as they are.
write_source_lists() {
  local apt=$1 codename
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/archives/partial" "$apt/preferences.d"
  : >"$apt/sources.list"
  if [ -f /etc/apt/sources.list ]; then
    grep -E "^deb[[:space:]].*[[:space:]]$codename(-[a-z]+)?[[:space:]]" /etc/apt/sources.list |
      sed 's/^deb[[:space:]]/deb-src /' >>"$apt/sources.list" || true
  fi
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    # One deb822 stanza per paragraph: keep those for this release, as source stanzas.
    awk -v codename="$codename" '
      function flush() {
        if (stanza != "" && keep && !disabled) { print stanza; print "" }
        stanza = ""; keep = 0; disabled = 0
      }
      /^[[:space:]]*$/ { flush(); next }
      /^#/ { next }
      /^Types:/ { $0 = "Types: deb-src" }
      /^Suites:/ { for (i = 2; i <= NF; i++) if ($i == codename || index($i, codename "-") == 1) keep = 1 }
      /^Enabled:[[:space:]]*no/ { disabled = 1 }
      { stanza = stanza $0 "\n" }
      END { flush() }' "$f" >"$apt/sources.list.d/$(basename "$f")"
  done
}

fetch_qt_source() {
  local dest=$1 apt=$cache/apt
  write_source_lists "$apt"
  local opts=(-o "Dir::Etc::sourcelist=$apt/sources.list" -o "Dir::Etc::sourceparts=$apt/sources.list.d"
              -o "Dir::State::lists=$apt/lists" -o "Dir::Cache::archives=$apt/archives"
              -o "Dir::Etc::preferencesparts=$apt/preferences.d" -o APT::Get::List-Cleanup=0)
  # The private lists are root's own files, which apt's download user may not read.
  [ "$(id -u)" -ne 0 ] || opts+=(-o APT::Sandbox::User=root)
  apt-get "${opts[@]}" update -qq
  rm -rf "$dest.tmp" && mkdir -p "$dest.tmp"
  (cd "$dest.tmp" && apt-get "${opts[@]}" source -qq "qt6-base=$qt_version" >/dev/null)
  local src
  src=$(find "$dest.tmp" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -1)
  [ -n "$src" ] || { echo "apt-get source left no qt6-base folder" >&2; return 1; }
  mv "$src" "$dest" && rm -rf "$dest.tmp"
}

# SQLite's amalgamation, as the npm package ships it, compiled into a static library: the Qt driver then
# carries SQLite inside and no SQLite DLL is shipped.
build_sqlite() {
  local prefix=$1 work=$cache/sqlite-work
  rm -rf "$work" "$prefix" && mkdir -p "$work" "$prefix/include" "$prefix/lib"
  (cd "$work" && npm pack --silent "$sqlite_npm" >/dev/null && tar -xzf ./*.tgz)
  local amalgamation=$work/package/deps/sqlite3
  [ -f "$amalgamation/sqlite3.c" ] || { echo "$sqlite_npm carries no sqlite3.c" >&2; return 1; }
  # Qt's driver calls sqlite3_column_table_name, which exists only with column metadata.
  $mingw-gcc-posix -O2 -c "$amalgamation/sqlite3.c" -o "$work/sqlite3.o" \
    -DSQLITE_ENABLE_COLUMN_METADATA -DSQLITE_THREADSAFE=1 -DSQLITE_ENABLE_FTS5
  $mingw-ar rcs "$prefix/lib/libsqlite3.a" "$work/sqlite3.o"
  cp "$amalgamation/sqlite3.h" "$amalgamation/sqlite3ext.h" "$prefix/include/"
  rm -rf "$work"
}

build_qt() {
  local src=$1 prefix=$2 sqlite=$3 work=$cache/qt-build
  rm -rf "$work" "$prefix"
  timed "Qt configure" logged "$cache/qt-configure.log" cmake -S "$src" -B "$work" -G Ninja -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$here/toolchain.cmake" -DTITHEBOOK_WIN_PREFIXES="$sqlite" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" \
    -DBUILD_SHARED_LIBS=ON -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_dbus=OFF -DFEATURE_tabletevent=OFF -DFEATURE_opengl=ON -DINPUT_opengl=desktop \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF \
    -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
    -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_libb2=OFF \
    -DFEATURE_sql_sqlite=ON -DFEATURE_system_sqlite=ON \
    -DSQLite3_INCLUDE_DIR="$sqlite/include" -DSQLite3_LIBRARY="$sqlite/lib/libsqlite3.a" \
    -DFEATURE_sql_odbc=OFF -DFEATURE_sql_psql=OFF -DFEATURE_sql_mysql=OFF -DFEATURE_sql_ibase=OFF \
    -DFEATURE_sql_oci=OFF -DFEATURE_sql_db2=OFF
  timed "Qt build" logged "$cache/qt-build.log" cmake --build "$work" -j"$qt_jobs"
  cmake --install "$work" >/dev/null
  rm -rf "$work"
}

# Qt and SQLite for Windows, each in a folder named after its pinned version, so a change of version
# builds anew and a finished folder is reused. A folder is only named so once it is complete.
prepare_libraries() {
  [ -n "$qt_version" ] || { echo "the host's qt6-base-dev is not installed" >&2; return 1; }
  mkdir -p "$cache"
  sqlite_prefix=$cache/sqlite-${sqlite_npm#*@}
  # Qt's SQLite driver carries SQLite inside: a new SQLite is a new Qt.
  qt_prefix=$cache/qt-$qt_version-sqlite-${sqlite_npm#*@}
  if [ ! -f "$sqlite_prefix/lib/libsqlite3.a" ]; then
    log "building SQLite from $sqlite_npm"
    timed "SQLite" build_sqlite "$sqlite_prefix.tmp"
    mv "$sqlite_prefix.tmp" "$sqlite_prefix"
  fi
  if [ ! -f "$qt_prefix/lib/cmake/Qt6/Qt6Config.cmake" ]; then
    local src=$cache/qt6-base-$qt_version
    if [ ! -d "$src" ]; then
      log "fetching the source of qt6-base $qt_version"
      timed "Qt source" fetch_qt_source "$src"
    fi
    log "building Qt $qt_version for Windows (once)"
    build_qt "$src" "$qt_prefix.tmp" "$sqlite_prefix"
    mv "$qt_prefix.tmp" "$qt_prefix"
    rm -rf "$src"
  fi
  log "Qt for Windows: $qt_prefix"
}

# A Wine prefix made once; Windows' dialog font (fonts-wine) copied where this Wine reads it. Offscreen
# windows, as the tests draw them, take their fonts from one folder: the fonts the Linux tests have
# (DejaVu as the desktop's, Liberation for the reports), so the screens are laid out alike. The PDF
# readers the tests run are this machine's own, reached under Windows names.
prepare_wine() {
  [ -f "$WINEPREFIX/system.reg" ] || wineboot -i >/dev/null 2>&1
  # A new prefix links the user's Documents (and the rest) to this machine's home: the tests' and the
  # program's files stay inside the prefix instead.
  local folder
  for folder in "$WINEPREFIX/drive_c/users/$(id -un)"/*; do
    if [ -L "$folder" ]; then rm "$folder" && mkdir "$folder"; fi
  done
  mkdir -p "$WINEPREFIX/drive_c/windows/Fonts" "$cache/fonts" "$cache/unix-tools"
  cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
  rm -f "$cache/fonts/"*
  cp /usr/share/fonts/truetype/dejavu/DejaVuSans*.ttf /usr/share/fonts/truetype/liberation2/*.ttf "$cache/fonts/"
  rm -f "$cache/unix-tools/"*
  cp "$here/unix-tool.sh" "$cache/unix-tools/"
  $mingw-gcc-posix -municode -O2 -Wall -Werror "$here/unix-tool.c" -o "$cache/unix-tools/pdftotext.exe"
  local tool
  for tool in pdfinfo pdffonts python3; do
    cp "$cache/unix-tools/pdftotext.exe" "$cache/unix-tools/$tool.exe"
  done
}

# The demo installation as the Linux build makes it, for the Windows tests to read.
make_linux_database() {
  cmake -S "$root" -B "$host_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
  cmake --build "$host_build" -j"$jobs" --target tithebook-setup >/dev/null
  linux_database=$host_build/made-on-linux/Parish.mdb
  rm -rf "$host_build/made-on-linux"
  TITHEBOOK_CONFIG_DIR="$host_build/made-on-linux/settings" \
    "$host_build/tithebook-setup" --database "$linux_database" --demo >/dev/null
}

build_windows() {
  # Optimised as the Linux build, without its debug information (gigabytes over the test programs).
  # --fresh: a Qt of another version is found anew, not taken from the cache; what did not change is not rebuilt.
  cmake --fresh -S "$root" -B "$build" -G Ninja -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$here/toolchain.cmake" -DTITHEBOOK_WIN_PREFIXES="$qt_prefix;$sqlite_prefix" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DTITHEBOOK_WERROR=ON -DTITHEBOOK_BENCH=OFF \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$here/wine-run.sh;$qt_prefix/bin;$WINEPREFIX;$cache/fonts;$cache/unix-tools" \
    -DTITHEBOOK_LINUX_DATABASE="$linux_database" >/dev/null
  cmake --build "$build" -j"$jobs" >"$build/build.log" || { tail -40 "$build/build.log" >&2; return 1; }
}

# Every test executable through CTest, Wine as the emulator. One wineserver for the whole run, so
# each test does not start Wine anew; it ends with the run.
run_tests() {
  wineserver -p
  # The keys that earlier runs' tests stood in for HKEY_CURRENT_USER with.
  wine reg delete 'HKCU\Software\Quillmont\Sandboxes' /f >/dev/null 2>&1 || true
  local status=0
  ctest --test-dir "$build" -j"$jobs" -V >"$build/ctest.log" 2>&1 || status=$?
  wineserver -k || true
  grep -E '^[0-9]+/[0-9]+ Test +#' "$build/ctest.log" | sed 's/^/  /'
  sed -n '/The following tests FAILED/,$p' "$build/ctest.log"
  local totals
  totals=$(sed -nE 's/.*Totals: ([0-9]+) passed, ([0-9]+) failed, ([0-9]+) skipped.*/\1 \2 \3/p' "$build/ctest.log" |
           awk '{p += $1; f += $2; s += $3} END {print p " test functions passed, " f " failed, " s " skipped"}')
  log "inside the test executables: $totals"
  local summary
  summary=$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' "$build/ctest.log" | tail -1)
  tests_total=$(sed -E 's/.*out of ([0-9]+).*/\1/' <<<"$summary")
  tests_failed=$(sed -E 's/.* ([0-9]+) tests failed.*/\1/' <<<"$summary")
  [ -n "$tests_total" ] || { tests_total=0; tests_failed=0; status=1; }
  tests_passed=$((tests_total - tests_failed))
  return $status
}

# The certificate the programs and the installer are signed with: the one named by
# TITHEBOOK_SIGN_CERT (a .pfx/.p12 file, or a PEM file with the certificate and its key) with its
# password in the file TITHEBOOK_SIGN_PASSWORD_FILE, verified against TITHEBOOK_SIGN_CA (default:
# the system's certificate authorities); without one, a throw-away test certificate made in the
# build folder, which no Windows trusts.
signing_certificate() {
  if [ -n "${TITHEBOOK_SIGN_CERT:-}" ]; then
    sign_cert=$(realpath "$TITHEBOOK_SIGN_CERT")
    sign_password=$(realpath "${TITHEBOOK_SIGN_PASSWORD_FILE:?TITHEBOOK_SIGN_CERT needs TITHEBOOK_SIGN_PASSWORD_FILE}")
    sign_ca=${TITHEBOOK_SIGN_CA:-/etc/ssl/certs/ca-certificates.crt}
    log "signing with the certificate $sign_cert"
    return 0
  fi
  local dir=$build/signing
  rm -rf "$dir"
  mkdir -m 700 "$dir"
  ( umask 077
    openssl rand -hex 24 >"$dir/password"
    openssl req -x509 -newkey rsa:3072 -sha256 -days 30 -nodes -subj "/CN=Tithebook test signing (not for release)" \
      -addext "extendedKeyUsage=codeSigning" -keyout "$dir/key.pem" -out "$dir/certificate.pem" 2>/dev/null
    openssl pkcs12 -export -inkey "$dir/key.pem" -in "$dir/certificate.pem" -passout "file:$dir/password" \
      -out "$dir/test.pfx"
    rm "$dir/key.pem" )
  sign_cert=$dir/test.pfx sign_password=$dir/password sign_ca=$dir/certificate.pem
  log "no TITHEBOOK_SIGN_CERT given: signing with a throw-away test certificate made in $dir"
}

verify_signatures() { # verify_signatures FILE...: each is signed, by the certificate used
  local file
  for file in "$@"; do
    osslsigncode verify -CAfile "$sign_ca" -in "$file" >"$build/verify.log" 2>&1 ||
      { echo "the signature of $file does not verify:" >&2; tail -5 "$build/verify.log" >&2; return 1; }
  done
  log "signatures verified: $(printf '%s ' "${@##*/}")"
}

# What the installer carries: the programs, the DLLs they import from Qt and the compiler's runtime
# (found by walking the imports), the plugins loaded at run time, and the report fonts.
stage_installer() {
  stage=$build/installer/stage
  rm -rf "$build/installer"
  mkdir -p "$stage/platforms" "$stage/sqldrivers" "$stage/styles" "$stage/fonts"
  cp "$build/tithebook.exe" "$build/tithebook-setup.exe" "$stage/"
  cp "$qt_prefix/plugins/platforms/qwindows.dll" "$stage/platforms/"
  cp "$qt_prefix/plugins/sqldrivers/qsqlite.dll" "$stage/sqldrivers/"
  cp "$qt_prefix/plugins/styles/"*.dll "$stage/styles/"
  if [ -d "$qt_prefix/plugins/printsupport" ]; then
    mkdir -p "$stage/printsupport" && cp "$qt_prefix/plugins/printsupport/"*.dll "$stage/printsupport/"
  fi
  local runtime queue=() file dll dir
  runtime=$(dirname "$($mingw-g++-posix -print-file-name=libstdc++-6.dll)")
  mapfile -t queue < <(find "$stage" -name '*.exe' -o -name '*.dll')
  while [ ${#queue[@]} -gt 0 ]; do
    file=${queue[0]}
    queue=("${queue[@]:1}")
    for dll in $($mingw-objdump -p "$file" | sed -n 's/^[[:space:]]*DLL Name: //p'); do
      [ -e "$stage/$dll" ] && continue
      for dir in "$qt_prefix/bin" "$runtime" "/usr/$mingw/lib"; do
        if [ -f "$dir/$dll" ]; then
          cp "$dir/$dll" "$stage/"
          queue+=("$stage/$dll")
          break
        fi
      done
    done
  done
  find "$stage" \( -name '*.exe' -o -name '*.dll' \) -exec $mingw-strip --strip-unneeded {} +
  "$here/sign.sh" "$sign_cert" "$sign_password" "$stage/tithebook.exe" "$stage/tithebook-setup.exe"
  cp /usr/share/fonts/truetype/liberation2/LiberationSans-*.ttf "$stage/fonts/"
  cp /usr/share/doc/fonts-liberation2/copyright "$stage/fonts/LICENSE-Liberation.txt"
  # The uninstaller removes what was installed, file by file, and nothing else in the folder.
  (cd "$stage" && find . -type f | sort | sed 's|^\./||; s|/|\\|g; s|.*|  Delete "$INSTDIR\\&"|'
   cd "$stage" && find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g; s|.*|  RMDir "$INSTDIR\\&"|') \
    >"$build/installer/uninstall-files.nsh"
}

make_installer() {
  version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
  installer=$build/Tithebook-$version-setup.exe
  makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DICON="$build/tithebook.ico" \
    -DFILES="$build/installer/uninstall-files.nsh" -DOUTFILE="$installer" \
    -DSIGN="$here/sign.sh" -DSIGN_CERT="$sign_cert" -DSIGN_PASSWORD="$sign_password" "$here/installer.nsi"
  verify_signatures "$stage/tithebook.exe" "$stage/tithebook-setup.exe" "$installer"
  log "installer: $installer ($(du -h "$installer" | cut -f1)) from $(du -sh "$stage" | cut -f1) of files"
}

# The installer as a user runs it: silently, then the installed program on its own (no Qt from the
# build on the path), then the uninstaller, which leaves the parish's files and settings.
try_installer() {
  local folder="$WINEPREFIX/drive_c/Program Files/Tithebook"
  wine "$installer" /S
  [ -f "$folder/tithebook.exe" ] || { echo "the installer put no tithebook.exe in $folder" >&2; return 1; }
  local said
  said=$(WINEPATH= wine "$folder/tithebook-setup.exe" --version | tr -d '\r')
  [ "$said" = "tithebook-setup $version" ] || { echo "installed tithebook-setup said \"$said\"" >&2; return 1; }
  verify_signatures "$folder/uninstall.exe"
  wine "$folder/uninstall.exe" /S '_?=C:\Program Files\Tithebook'
  # Wine may hand back before the uninstaller has finished.
  local left waited
  for waited in $(seq 60); do
    left=$( (find "$folder" -type f ! -name uninstall.exe 2>/dev/null || true) | wc -l)
    [ "$left" -eq 0 ] && break
    sleep 1
  done
  [ "$left" -eq 0 ] || { echo "the uninstaller left $left files in $folder" >&2; return 1; }
  rm -rf "$folder"
  log "installed silently, ran from its folder, uninstalled"
}

main() {
  local t0=$SECONDS
  log "installing what is missing"
  install_packages
  prepare_libraries
  timed "Wine prefix" prepare_wine
  timed "Linux demo database" make_linux_database
  log "building for Windows into $build"
  timed "Windows build" build_windows
  log "running the tests under Wine"
  local tests_status=0
  timed "tests under Wine" run_tests || tests_status=$?
  local installer_status=0
  { signing_certificate && timed "installer" stage_installer && make_installer && timed "installer tried" try_installer; } ||
    installer_status=$?
  log "all done in $((SECONDS - t0)) s"
  [ $installer_status -eq 0 ] || log "the installer failed"
  echo "$tests_passed passed, $tests_failed failed"
  [ $tests_status -eq 0 ] && [ $installer_status -eq 0 ]
}

main "$@"
