<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>command_line</name>
    <message>
        <source>Check each FILE and print its findings, sorted by line; exit 1 when a file has an error.</source>
        <translation>Prüft jede Datei FILE und gibt ihre Befunde nach Zeilen sortiert aus; Exit-Code 1, wenn eine Datei einen Fehler enthält.</translation>
    </message>
    <message>
        <source>Write the report of FILE as one HTML file (-o OUT.html).</source>
        <translation>Schreibt den Bericht zu FILE als eine HTML-Datei (-o OUT.html).</translation>
    </message>
    <message>
        <source>Write the station list of FILE as CSV (-o OUT.csv).</source>
        <translation>Schreibt die Stationsliste von FILE als CSV (-o OUT.csv).</translation>
    </message>
    <message>
        <source>Import the stations of a CSV file into a setup and write the result: --import-csv FILE.csv SETUP.xml -o OUT.xml; exit 1 when rows were skipped.</source>
        <translation>Importiert die Stationen einer CSV-Datei in eine Konfiguration und schreibt das Ergebnis: --import-csv FILE.csv SETUP.xml -o OUT.xml; Exit-Code 1, wenn Zeilen übersprungen wurden.</translation>
    </message>
    <message>
        <source>Print the differences between two setups, one a line: --diff A.xml B.xml; exit 1 when they differ.</source>
        <translation>Gibt die Unterschiede zwischen zwei Konfigurationen aus, einen pro Zeile: --diff A.xml B.xml; Exit-Code 1, wenn sie sich unterscheiden.</translation>
    </message>
    <message>
        <source>Ostrel Editor V2: keeps the setup file of a fleet of GSM data-logging stations.
Without an option it opens the window, on FILE when one is given.</source>
        <translation>Ostrel Editor V2: pflegt die Konfigurationsdatei einer Flotte von GSM-Datenlogger-Stationen.
Ohne Option öffnet er das Fenster, mit FILE, wenn angegeben.</translation>
    </message>
    <message>
        <source>Setup files (XML).</source>
        <translation>Konfigurationsdateien (XML).</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Zeigt diese Hilfe an.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Zeigt die Version an.</translation>
    </message>
    <message>
        <source>The file a mode writes.</source>
        <translation>Die Datei, die ein Modus schreibt.</translation>
    </message>
    <message>
        <source>choose one mode at a time.</source>
        <translation>bitte nur einen Modus auf einmal wählen.</translation>
    </message>
    <message>
        <source>-o is for a mode such as --report.</source>
        <translation>-o gilt für einen Modus wie --report.</translation>
    </message>
    <message>
        <source>the window opens one FILE at most.</source>
        <translation>das Fenster öffnet höchstens eine Datei (FILE).</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>An unexpected error stopped the editor.</source>
        <translation>Ein unerwarteter Fehler hat den Editor beendet.</translation>
    </message>
</context>
</TS>
