#!/usr/bin/env bash
# Under Wine, TOOL.exe linked to this script runs this machine's TOOL (the PDF readers the tests use as
# an independent reader), with every Windows path among its arguments turned into this machine's path.
set -euo pipefail
tool=$(basename "$0" .exe)
prefix=${WINEPREFIX:?Wine names its prefix in WINEPREFIX}
args=()
for arg in "$@"; do
  if [[ $arg =~ ^([A-Za-z]):[\\/](.*)$ ]]; then
    drive=${BASH_REMATCH[1],,}
    rest=${BASH_REMATCH[2]//\\//}
    arg="$(readlink -f "$prefix/dosdevices/$drive:")/$rest"
  fi
  args+=("$arg")
done
exec "/usr/bin/$tool" "${args[@]}"
