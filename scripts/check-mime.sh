#!/usr/bin/env bash
# Installs the image's MIME type into a scratch data folder and asks GIO (as a
# file manager would) what an image tavrenol-cli wrote is, under a name that
# says nothing, and what a file that only starts like one is.
#   check-mime.sh packaging/mime/tavrenol.xml path/to/tavrenol-cli
set -euo pipefail
mime_xml=$1
cli=$2
type=application/x-quellstore-image

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data/mime/packages" "$work/home"
cp "$mime_xml" "$work/data/mime/packages/"
XDG_DATA_DIRS=$work/data update-mime-database "$work/data/mime"
export XDG_DATA_HOME=$work/home XDG_DATA_DIRS=$work/data:/usr/share GIO_USE_VFS=local

printf '%s' '<satellites><sat name="Astra" flags="0" position="192"><transponder frequency="12603500"' \
  ' symbol_rate="22000000" polarization="0" fec_inner="3" system="1" modulation="2"/></sat></satellites>' \
  >"$work/list.xml"
HOME=$work/home "$cli" convert "$work/list.xml" "$work/plan.bin" >/dev/null
cp "$work/plan.bin" "$work/flash-dump"
# The same bytes with another version tag, and the magic alone.
{ head -c 4 "$work/plan.bin"; printf 'KV03'; tail -c +9 "$work/plan.bin"; } >"$work/other-version.bin"
printf 'DAOL' >"$work/magic-only.bin"

status=0
expect() {  # $1 file, $2 "is" or "is not"
  local got
  got=$(gio info -a standard::content-type "$work/$1" | sed -n 's/^ *standard::content-type: //p')
  if { [ "$2" = is ] && [ "$got" != "$type" ]; } || { [ "$2" = "is not" ] && [ "$got" = "$type" ]; }; then
    echo "check-mime: $1 should be $([ "$2" = is ] || echo "other than ")$type, is $got" >&2
    status=1
  fi
}
expect plan.bin is
expect flash-dump is
expect other-version.bin "is not"
expect magic-only.bin "is not"
[ "$status" -eq 0 ] && echo "check-mime: images are $type by content, other files are not"
exit "$status"
