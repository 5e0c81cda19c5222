<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>command_line</name>
    <message>
        <source>Check each FILE and print its findings, sorted by line; exit 1 when a file has an error.</source>
        <translation>Vérifie chaque fichier FILE et affiche ses constats, triés par ligne ; code de sortie 1 quand un fichier contient une erreur.</translation>
    </message>
    <message>
        <source>Write the report of FILE as one HTML file (-o OUT.html).</source>
        <translation>Écrit le rapport de FILE dans un fichier HTML (-o OUT.html).</translation>
    </message>
    <message>
        <source>Write the station list of FILE as CSV (-o OUT.csv).</source>
        <translation>Écrit la liste des stations de FILE au format CSV (-o OUT.csv).</translation>
    </message>
    <message>
        <source>Import the stations of a CSV file into a setup and write the result: --import-csv FILE.csv SETUP.xml -o OUT.xml; exit 1 when rows were skipped.</source>
        <translation>Importe les stations d&apos;un fichier CSV dans une configuration et écrit le résultat : --import-csv FILE.csv SETUP.xml -o OUT.xml ; code de sortie 1 quand des lignes ont été ignorées.</translation>
    </message>
    <message>
        <source>Print the differences between two setups, one a line: --diff A.xml B.xml; exit 1 when they differ.</source>
        <translation>Affiche les différences entre deux configurations, une par ligne : --diff A.xml B.xml ; code de sortie 1 quand elles diffèrent.</translation>
    </message>
    <message>
        <source>Ostrel Editor V2: keeps the setup file of a fleet of GSM data-logging stations.
Without an option it opens the window, on FILE when one is given.</source>
        <translation>Ostrel Editor V2 : tient le fichier de configuration d&apos;un parc de stations d&apos;acquisition GSM.
Sans option, il ouvre la fenêtre, sur FILE s&apos;il est indiqué.</translation>
    </message>
    <message>
        <source>Setup files (XML).</source>
        <translation>Fichiers de configuration (XML).</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Affiche la version.</translation>
    </message>
    <message>
        <source>The file a mode writes.</source>
        <translation>Le fichier qu&apos;écrit un mode.</translation>
    </message>
    <message>
        <source>choose one mode at a time.</source>
        <translation>choisissez un seul mode à la fois.</translation>
    </message>
    <message>
        <source>-o is for a mode such as --report.</source>
        <translation>-o s&apos;utilise avec un mode tel que --report.</translation>
    </message>
    <message>
        <source>the window opens one FILE at most.</source>
        <translation>la fenêtre n&apos;ouvre qu&apos;un seul FILE à la fois.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>An unexpected error stopped the editor.</source>
        <translation>Une erreur inattendue a arrêté l&apos;éditeur.</translation>
    </message>
</context>
</TS>
