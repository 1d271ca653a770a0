#!/usr/bin/env bash
# The editor's layers may include only what lies below them:
#   translation, replacement, model < bridge, exchange < session < transfer, quality < printing < cli, ui
# Linking already refuses a call upward; this also refuses a header that
# reaches upward, Qt anywhere below printing, and Qt Widgets anywhere below
# the window.
set -euo pipefail
cd "$(dirname "$0")/../editor"

declare -A above=(
  [translation]="replacement model bridge exchange session transfer quality printing cli ui"
  [replacement]="model bridge exchange session transfer quality printing cli ui"
  [model]="bridge exchange session transfer quality printing cli ui"
  [bridge]="exchange session transfer quality printing cli ui"
  [exchange]="bridge session transfer quality printing cli ui"
  [session]="transfer quality printing cli ui"
  [transfer]="quality printing cli ui"
  [quality]="transfer printing cli ui"
  [printing]="cli ui"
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
  if [ "$layer" = printing ]; then
    qt='#include +<Q(Widgets|Application|Widget|Dialog|Printer|PrintDialog|MainWindow)\b'
  else
    qt='#include +<Q[A-Za-z]+'
  fi
  if grep -rnE "$qt" "$layer" --include='*.h' --include='*.cpp' | grep -v '/tests/'; then
    echo "editor/$layer includes Qt it may not; only editor/ui has widgets, editor/printing Qt Gui" >&2
    bad=1
  fi
done
[ "$bad" -eq 0 ] && echo "Editor layers: no include reaches upward"
exit "$bad"
