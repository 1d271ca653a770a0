#!/usr/bin/env bash
# The translation check against small fixtures: a complete, current file
# passes; each kind of fault fails with its own complaint. The faulty
# variants are checked in one run (the check names the file of each
# complaint), the good files in another, so lupdate runs twice, not per file.
#   check_test.sh CHECK_SCRIPT [LUPDATE]
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
check="$1"
lupdate_args=()
[ $# -ge 2 ] && lupdate_args=(--lupdate "$2")
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

run() {  # run LOG FILE...: the check's status; its output in $work/LOG.log
  local log="$1"
  shift
  (cd "$here" && "$check" "${lupdate_args[@]}" --sources "$here/src" "$@") >"$work/$log.log" 2>&1
}

# variant NAME PYTHON-EXPRESSION EXPECTED: the good file changed by the
# expression (on s), which the check must refuse saying EXPECTED. The files
# are written all at once below.
names=()
changes=()
expectations=()
variant() {
  names+=("$1")
  changes+=("$2")
  expectations+=("$3")
}

variant unfinished "s.replace('<translation>Hallo</translation>', '<translation type=\"unfinished\">Hallo</translation>')" \
  'unfinished entry [Fixture] "Hello"'
variant empty "s.replace('<translation>Hallo</translation>', '<translation></translation>')" \
  'unfinished entry [Fixture] "Hello"'
variant vanished "s.replace('</context>', '<message><source>Goodbye</source><translation type=\"vanished\">Tschüss</translation></message></context>')" \
  'obsolete entry [Fixture] "Goodbye"'
variant dropped "s.replace('%2 enthält %1 Datensätze', '%1 Datensätze')" \
  "placeholders ['%1', '%2'] of [Fixture] \"%1 records in %2\" became ['%1']"
variant added "s.replace('%2 enthält %1 Datensätze', '%2 enthält %1 Datensätze (%3)')" \
  "became ['%1', '%2', '%3']"
variant dropped_s "s.replace('&quot;%s&quot; muss %s sein!', '&quot;%s&quot; ist falsch!')" \
  "placeholders ['%s', '%s']"
variant stale "s.replace('<source>Hello</source>', '<source>Hello there</source>')" \
  'out of date: the code has [Fixture] "Hello"'
variant missing "s[:s.index('<message>')] + s[s.index('</message>') + len('</message>'):]" \
  'out of date: the code has [Fixture] "Hello"'

# Reordered placeholders are the translator's right.
variant reordered "s.replace('%2 enthält %1 Datensätze', '%1 Datensätze stehen in %2')" ''

args=()
for i in "${!names[@]}"; do args+=("$work/${names[$i]}.ts" "${changes[$i]}"); done
python3 - "$here/good_de.ts" "${args[@]}" <<'PY' || failures=1
import sys
good = open(sys.argv[1]).read()
for path, change in zip(sys.argv[2::2], sys.argv[3::2]):
    s = eval(change, {"s": good})
    if s == good:
        print(f"FAIL: {path}: the fixture did not change")
        sys.exit(1)
    open(path, "w").write(s)
PY

if run good "$here/good_de.ts" "$work/reordered.ts"; then
  echo "ok: a complete, current file passes, and one with reordered placeholders"
else
  echo "FAIL: a good file was refused:"; cat "$work/good.log"; failures=1
fi

variants=()
for name in "${names[@]}"; do [ "$name" = reordered ] || variants+=("$work/$name.ts"); done
if run variants "${variants[@]}"; then
  echo "FAIL: the check passed faulty files:"; cat "$work/variants.log"; failures=1
fi
for i in "${!names[@]}"; do
  name="${names[$i]}"
  [ "$name" = reordered ] && continue
  grep -F -- "$work/$name.ts: " "$work/variants.log" >"$work/$name.log"
  if ! grep -qF -- "${expectations[$i]}" "$work/$name.log"; then
    echo "FAIL: $name: expected \"${expectations[$i]}\" in:"; cat "$work/$name.log"; failures=1
  else
    echo "ok: $name fails"
  fi
done

exit "$failures"
