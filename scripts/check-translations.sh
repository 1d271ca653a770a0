#!/usr/bin/env bash
# Checks the window's translation files (Qt Linguist .ts), or refreshes them
# from the code.
#
#   check-translations.sh [--lupdate PATH] [--sources DIR] [TS_FILE...]
#       Fails when a file has unfinished or vanished entries, when it is out
#       of date with the code (lupdate into a scratch copy finds other source
#       texts), or when a translation drops or adds a placeholder (%s, %d,
#       %1..%99, %n, %L1) of its source text.
#   check-translations.sh --update [--lupdate PATH] [TS_FILE...]
#       Refreshes the files from the code (what the tavrenol_lupdate target
#       runs). Translations of texts that vanished are kept, marked vanished,
#       for the translator to reuse or delete.
#
# Without files: every editor/ui/translations/*.ts. The code is every .h and
# .cpp of editor/ except the command-line tool (it stays English) and tests.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

update=0
lupdate=""
sources="$root/editor"
files=()
while [ $# -gt 0 ]; do
  case "$1" in
    --update) update=1 ;;
    --lupdate) lupdate="$2"; shift ;;
    --sources) sources="$2"; shift ;;
    -*) echo "check-translations: unknown option $1" >&2; exit 2 ;;
    *) files+=("$1") ;;
  esac
  shift
done
if [ -z "$lupdate" ]; then
  for candidate in lupdate /usr/lib/qt6/bin/lupdate; do
    if command -v "$candidate" >/dev/null 2>&1 && "$candidate" -version 2>&1 | grep -q 'lupdate version 6'; then
      lupdate="$candidate"
      break
    fi
  done
fi
[ -n "$lupdate" ] || { echo "check-translations: Qt 6 lupdate not found (package qt6-l10n-tools)" >&2; exit 2; }
if [ ${#files[@]} -eq 0 ]; then
  files=("$root"/editor/ui/translations/*.ts)
fi

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
find "$sources" \( -name tests -o -name cli \) -prune -o \( -name '*.cpp' -o -name '*.h' \) -print \
  | LC_ALL=C sort > "$scratch/sources.lst"

# The layers below the window mark their texts with these macros.
run_lupdate() {
  "$lupdate" -silent -locations relative -I "$sources" -tr-function-alias translate+=TR_TEXT,QT_TRANSLATE_NOOP+=TR_TEXT_NOOP \
    @"$scratch/sources.lst" -ts "$@"
}

if [ "$update" -eq 1 ]; then
  run_lupdate "${files[@]}"
  exit 0
fi

# The code's texts, once for all files: lupdate into a file of its own gives
# exactly the texts the code has now, whatever the files being checked hold.
fresh="$scratch/code.ts"
run_lupdate "$fresh"
bad=0
python3 - "$fresh" "${files[@]}" <<'PY' || bad=1
import re
import sys
import xml.etree.ElementTree as ET

fresh_path, paths = sys.argv[1], sys.argv[2:]
PLACEHOLDER = re.compile(r"%%|%L?\d{1,2}|%L?n|%s|%d")

def entries(tree):
    out = {}
    for context in tree.getroot().iter("context"):
        name = context.findtext("name") or ""
        for message in context.iter("message"):
            out[(name, message.findtext("source") or "", message.findtext("comment") or "")] = message
    return out

def placeholders(text):
    return sorted(p for p in PLACEHOLDER.findall(text or "") if p != "%%")

def where(key):
    context, source, comment = key
    return f"[{context}] \"{source}\"" + (f" ({comment})" if comment else "")

fresh = entries(ET.parse(fresh_path))
fresh_live = {k for k, m in fresh.items()
              if (m.find("translation") is None or m.find("translation").get("type") not in ("vanished", "obsolete"))}


def check(path):
    """The problems of one file, each a line."""
    try:
        current = entries(ET.parse(path))
    except FileNotFoundError:
        return ["missing"]
    except ET.ParseError as e:
        return [f"not a readable .ts file: {e}"]
    problems = []
    live = set()
    for key, message in current.items():
        translation = message.find("translation")
        kind = translation.get("type", "") if translation is not None else "unfinished"
        if kind in ("vanished", "obsolete"):
            problems.append(f"obsolete entry {where(key)}")
            continue
        live.add(key)
        forms = ([f.text for f in translation.iter("numerusform")] if message.get("numerus") == "yes"
                 else [translation.text])
        if kind == "unfinished" or not forms or any(not f for f in forms):
            problems.append(f"unfinished entry {where(key)}")
            continue
        expected = placeholders(key[1])
        for form in forms:
            got = placeholders(form)
            # A plural form may spell the number out instead of %n or %Ln.
            if message.get("numerus") == "yes":
                got = [p for p in got if p not in ("%n", "%Ln")]
                want = [p for p in expected if p not in ("%n", "%Ln")]
            else:
                want = expected
            if got != want:
                problems.append(f"placeholders {want} of {where(key)} became {got} in \"{form}\"")

    for key in sorted(fresh_live - live):
        problems.append(f"out of date: the code has {where(key)}")
    for key in sorted(live - fresh_live):
        problems.append(f"out of date: the code no longer has {where(key)}")
    return problems


failed = False
for path in paths:
    problems = check(path)
    for p in problems:
        print(f"{path}: {p}", file=sys.stderr)
    if problems:
        print(f"{path}: {len(problems)} problem(s)", file=sys.stderr)
    failed = failed or bool(problems)
sys.exit(1 if failed else 0)
PY
[ "$bad" -eq 0 ] && echo "Translations: complete, current and with their placeholders"
exit "$bad"
