#!/usr/bin/env bash
# Runs one Windows program under Wine, for CTest (as its CMAKE_CROSSCOMPILING_EMULATOR) and for trying
# the installed program:
#   wine-run.sh QT_BIN WINEPREFIX FONT_DIR TOOL_DIR PROGRAM [ARGUMENTS...]
# FONT_DIR holds the fonts of offscreen windows, TOOL_DIR the Linux programs the tests run under
# Windows names. Its exit code is the program's.
set -euo pipefail
qt_bin=$1 prefix=$2 fonts=$3 tools=$4
shift 4

export WINEPREFIX=$prefix WINEARCH=win64 WINEDEBUG=${WINEDEBUG:--all}
windows_path() { printf 'Z:%s' "${1//\//\\}"; }
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
export WINEPATH="$(windows_path "$qt_bin");$(windows_path "$runtime");$(windows_path /usr/x86_64-w64-mingw32/lib);$(windows_path "$tools")"

# Wine passes no QT_* variable to the program, but strips "WINE" from WINEQT_* ones: so each goes
# across under that name.
while IFS= read -r name; do
  export "WINE$name=${!name}"
done < <(compgen -e | grep '^QT_' || true)
# Without a console QtTest writes its log to the debugger; offscreen windows find their fonts here.
export WINEQT_FORCE_STDERR_LOGGING=1
export WINEQT_QPA_FONTDIR=$(windows_path "$fonts")
exec wine "$@"
