#!/usr/bin/env bash
# The editor's layers may include only what lies below them:
#   translation, replacement, model < bridge, exchange < session < transfer, quality < cli, ui
# Linking already refuses a call upward; this also refuses a header that
# reaches upward, and Qt anywhere below the window.
set -euo pipefail
cd "$(dirname "$0")/../editor"

declare -A above=(
  [translation]="replacement model bridge exchange session transfer quality cli ui"
  [replacement]="model bridge exchange session transfer quality cli ui"
  [model]="bridge exchange session transfer quality cli ui"
  [bridge]="exchange session transfer quality cli ui"
  [exchange]="bridge session transfer quality cli ui"
  [session]="transfer quality cli ui"
  [transfer]="quality cli ui"
  [quality]="transfer cli ui"
  [cli]="ui"
)
bad=0
for layer in "${!above[@]}"; do
  [ -d "$layer" ] || continue
  for up in ${above[$layer]}; do
    if grep -rnE "#include +\"$up/" "$layer" --include='*.h' --include='*.cpp' | grep -v '/tests/'; then
      echo "editor/$layer reaches up into editor/$up" >&2
      bad=1
    fi
  done
  if grep -rnE '#include +<Q[A-Za-z]+' "$layer" --include='*.h' --include='*.cpp' | grep -v '/tests/'; then
    echo "editor/$layer includes Qt; only editor/ui may" >&2
    bad=1
  fi
done
[ "$bad" -eq 0 ] && echo "Editor layers: no include reaches upward"
exit "$bad"
