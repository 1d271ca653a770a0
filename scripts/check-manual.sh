#!/usr/bin/env bash
# Fails when tavrenol-cli --help (or a command's --help) names a command or
# an option that its manual page does not, so the two cannot drift apart.
#   check-manual.sh path/to/tavrenol-cli path/to/tavrenol-cli.1
set -euo pipefail
cli=$1
page=$2

# The page as words: roff escapes (\-, \fB) undone.
text=$(sed -e 's/\\f[BIRP]//g' -e 's/\\-/-/g' "$page")

help=$("$cli" --help)
commands=$(printf '%s\n' "$help" | sed -n '/^Commands:/,/^$/p' | awk 'NR > 1 && /^  [a-z]/ {print $1}')
[ -n "$commands" ] || { echo "no commands found in tavrenol-cli --help" >&2; exit 1; }

missing=0
check() {  # $1 what, $2 where it was named
  if ! grep -qwF -e "$1" <<<"$text"; then
    echo "$page: $1 (from $2) is not in the manual page" >&2
    missing=1
  fi
}
# Options: a dash or two and a name, not the tail of a word ("tavrenol-cli").
options() {
  grep -oE '(^|[^[:alnum:]-])--?[[:alpha:]][[:alnum:]-]*' | grep -oE -- '--?[[:alpha:]][[:alnum:]-]*' | sort -u
}
for o in $(printf '%s\n' "$help" | options); do
  check "$o" "tavrenol-cli --help"
done
for c in $commands; do
  check "tavrenol-cli $c" "tavrenol-cli --help"
  for o in $("$cli" "$c" --help | options); do
    check "$o" "tavrenol-cli $c --help"
  done
done
exit $missing
