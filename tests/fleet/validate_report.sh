#!/usr/bin/env bash
# The report of each setup given, as the editor writes it, checked by the Nu HTML Checker:
# any error fails, in every language. Usage: validate_report.sh EDITOR OUTPUT_FOLDER SETUP...
set -euo pipefail
editor="$1"
output="$2"
shift 2
jar="${VNU_JAR:-$(npm root --global 2>/dev/null)/vnu-jar/build/dist/vnu.jar}"
if [ ! -f "$jar" ] || ! command -v java >/dev/null; then
    echo "the Nu HTML Checker (npm vnu-jar) or Java is missing: run scripts/install-deps.sh"
    exit 1
fi
pages=()
# in each language the program speaks: the translated pages must be as sound
for setup in "$@"; do
    for language in en fr de; do
        page="$output/report-$(basename "$setup" .xml)-$language.html"
        LANGUAGE=$language "$editor" --report "$setup" -o "$page"
        pages+=("$page")
    done
done
java -jar "$jar" --errors-only "${pages[@]}"
echo "the Nu HTML Checker found no error in ${#pages[@]} reports"
