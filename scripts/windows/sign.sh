#!/usr/bin/env bash
# Signs Windows programs in place with osslsigncode, for build.sh and for makensis (which signs the
# uninstaller it writes through this script):
#   sign.sh CERTIFICATE PASSWORD_FILE FILE...
# CERTIFICATE is a .pfx/.p12 file, or a PEM file holding the certificate (with its chain) and its
# private key. osslsigncode reads the password from PASSWORD_FILE itself, so it is never on a
# command line or in a log.
set -euo pipefail
certificate=$1 password=$2
shift 2
case "${certificate,,}" in
  *.pfx | *.p12) with=(-pkcs12 "$certificate") ;;
  *) with=(-certs "$certificate" -key "$certificate") ;;
esac
for file in "$@"; do
  rm -f "$file.signed"
  osslsigncode sign "${with[@]}" -readpass "$password" -h sha256 -n "Tithebook" \
    -in "$file" -out "$file.signed" >/dev/null
  mv "$file.signed" "$file"
done
