#!/usr/bin/env bash
# The translation check against small fixtures: a complete, current file
# passes; each kind of fault fails with its own complaint.
#   check_test.sh CHECK_SCRIPT [LUPDATE]
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
check="$1"
lupdate_args=()
[ $# -ge 2 ] && lupdate_args=(--lupdate "$2")
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

run() {  # run NAME FILE: the check's status; its output in $work/NAME.log
  (cd "$here" && "$check" "${lupdate_args[@]}" --sources "$here/src" "$2") >"$work/$1.log" 2>&1
}

if run good "$here/good_de.ts"; then
  echo "ok: a complete, current file passes"
else
  echo "FAIL: the complete file was refused:"; cat "$work/good.log"; failures=1
fi

# variant NAME PYTHON-EXPRESSION EXPECTED: the good file changed by the
# expression (on s), which the check must refuse saying EXPECTED.
variant() {
  local name="$1" change="$2" expected="$3"
  python3 -c "import sys; s=open(sys.argv[1]).read(); s=$change; open(sys.argv[2],'w').write(s)" \
    "$here/good_de.ts" "$work/$name.ts"
  if cmp -s "$here/good_de.ts" "$work/$name.ts"; then
    echo "FAIL: $name: the fixture did not change"; failures=1; return
  fi
  if run "$name" "$work/$name.ts"; then
    echo "FAIL: $name: the check passed"; cat "$work/$name.log"; failures=1
  elif ! grep -qF -- "$expected" "$work/$name.log"; then
    echo "FAIL: $name: expected \"$expected\" in:"; cat "$work/$name.log"; failures=1
  else
    echo "ok: $name fails"
  fi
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
python3 -c "import sys; s=open(sys.argv[1]).read(); open(sys.argv[2],'w').write(s.replace('%2 enthält %1 Datensätze', '%1 Datensätze stehen in %2'))" \
  "$here/good_de.ts" "$work/reordered.ts"
if run reordered "$work/reordered.ts"; then echo "ok: reordered placeholders pass"; else
  echo "FAIL: reordered placeholders refused:"; cat "$work/reordered.log"; failures=1; fi

exit "$failures"
