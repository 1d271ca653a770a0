#!/bin/sh
# Peak resident memory of `tavrenol-cli convert` on a list far beyond any
# real one: 3.3 million transponders in about 60 MB (large_list.py), read
# into the default template and saved as an image.
#   list_memory.sh [tavrenol-cli] [transponders]
#
# Measured on the development machine (Debian 12, RelWithDebInfo, two cores
# shared with other builds, so wall times are loose):
#   before (the whole document as a tinyxml2 tree, every record built):
#     peak 2,296,248 KiB, 4.3 s user, 75 s wall
#   after (a streaming reader checking, then reading the document; records
#   past twice a table's capacity counted, not built):
#     peak    75,812 KiB, 1.0 s user, 13 s wall
# The goal is under 200 MB for any list up to the reader's 64 MiB limit.
set -e
cli=${1:-build/editor/cli/tavrenol-cli}
count=${2:-3300000}
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$here/large_list.py" "$work/large.xml" "$count"
echo "list: $(wc -c < "$work/large.xml") bytes, $count transponders"
# The list is far over the tables' capacity: the conversion says so, and
# may refuse to write; only its memory matters here.
/usr/bin/time -v "$cli" convert "$work/large.xml" "$work/large.bin" > "$work/out" 2> "$work/err" || true
grep -E "Maximum resident set size|User time|Elapsed \(wall clock\)" "$work/err"
grep -v -E "^\s" "$work/err" | head -5
