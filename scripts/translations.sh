#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's translations (translations/brainspin_LANG.ts, Qt Linguist's format):
#   scripts/translations.sh update [TS...]   brings every message of src/ into the translations
#                                           (new ones unfinished) and drops those src/ no longer
#                                           has (--keep-gone keeps them, marked vanished)
#   scripts/translations.sh sheet TS         prints a translation for its reader, message by message
#   scripts/translations.sh new LANG         starts the translation of another language (pt_PT)
#   scripts/translations.sh check            fails on a message not translated or gone (the
#                                           committed files; add --lupdate to update copies first)
# Translate with Qt Linguist (linguist) or any editor of .ts files; the build compiles them.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
# Tr and TR_NOOP (state/words/words.h) are the rules' own translate and QT_TRANSLATE_NOOP.
options=(-locations none -tr-function-alias "translate+=Tr,QT_TRANSLATE_NOOP+=TR_NOOP" -extensions cpp,h -silent)

case ${1:-} in
  update)
    shift
    gone=(-no-obsolete)
    if [[ ${1:-} == --keep-gone ]]; then
      gone=()
      shift
    fi
    if [[ $# -eq 0 ]]; then
      mapfile -t files < <(find "$root/translations" -name 'brainspin_*.ts' | sort)
    else
      files=("$@")
    fi
    "$lupdate" "${options[@]}" "${gone[@]}" "$root/src" -ts "${files[@]}"
    ;;
  new)
    language=${2:?usage: scripts/translations.sh new LANG}
    file=$root/translations/brainspin_$language.ts
    [[ -e $file ]] && { echo "$file exists" >&2; exit 1; }
    "$lupdate" "${options[@]}" -target-language "$language" "$root/src" -ts "$file"
    echo "$file: translate it, then list the language in README.md"
    ;;
  sheet)
    exec "$root/scripts/translation_sheet.py" "${2:?usage: scripts/translations.sh sheet TS}"
    ;;
  check)
    shift
    exec "$root/scripts/translation_check.py" "$@"
    ;;
  *)
    sed -n '4,12p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//' >&2
    exit 2
    ;;
esac
