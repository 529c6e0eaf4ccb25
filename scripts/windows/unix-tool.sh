#!/usr/bin/env bash
# The Linux side of unix-tool.c: unix-tool.sh TOOL OUT ERR DONE ARGUMENTS... runs /usr/bin/TOOL with every
# Windows path among the arguments turned into this machine's, its output into OUT and ERR, then
# writes its exit code into DONE.
set -uo pipefail
prefix=${WINEPREFIX:?Wine names its prefix in WINEPREFIX}
unix_path() {
  if [[ $1 =~ ^([A-Za-z]):[\\/](.*)$ ]]; then
    local drive=${BASH_REMATCH[1],,} rest=${BASH_REMATCH[2]//\\//}
    printf '%s/%s' "$(readlink -f "$prefix/dosdevices/$drive:")" "$rest"
  else
    printf '%s' "$1"
  fi
}
tool=$1
out=$(unix_path "$2") err=$(unix_path "$3") done=$(unix_path "$4")
shift 4
args=()
for arg in "$@"; do
  args+=("$(unix_path "$arg")")
done
"/usr/bin/$tool" "${args[@]}" >"$out" 2>"$err"
echo $? >"$done.part"
mv "$done.part" "$done"
