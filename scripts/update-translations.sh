#!/usr/bin/env bash
# Brings i18n/ostrel_fr.ts and ostrel_de.ts up to date with the texts marked in the sources:
# new texts are added unfinished (to be translated), texts no longer in the sources are
# dropped. The build compiles the files as they are; it never runs this.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate="${LUPDATE:-/usr/lib/qt6/bin/lupdate}"
"$lupdate" -silent -locations none -no-obsolete -no-ui-lines -extensions cpp,h \
    -tr-function-alias QT_TRANSLATE_NOOP+=OSTREL_TR_NOOP,QT_TRANSLATE_NOOP+=ostrel_tr,QT_TRANSLATE_NOOP+=ui_tr \
    lib ui app station acquisition fleet qt \
    -ts i18n/ostrel_fr.ts i18n/ostrel_de.ts "$@"
