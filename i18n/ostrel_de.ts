<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="de_DE">
<context>
    <name>Fabout</name>
    <message>
        <source>About us</source>
        <translation>Über uns</translation>
    </message>
    <message>
        <source>Visit us at</source>
        <translation>Besuchen Sie uns unter</translation>
    </message>
    <message>
        <source>www.ostrel.example</source>
        <translation>www.ostrel.example</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Facquisition_sequence</name>
    <message>
        <source>No threshold</source>
        <translation>Keine Schwelle</translation>
    </message>
    <message>
        <source>&gt;= Greater Or Equal</source>
        <translation>&gt;= Größer oder gleich</translation>
    </message>
    <message>
        <source>&lt; Less Than</source>
        <translation>&lt; Kleiner als</translation>
    </message>
    <message>
        <source>Force 1</source>
        <translation>Auf 1 setzen</translation>
    </message>
    <message>
        <source>Force 0</source>
        <translation>Auf 0 setzen</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Beibehalten</translation>
    </message>
    <message>
        <source>On-Board probes</source>
        <translation>Interne Sonden</translation>
    </message>
    <message>
        <source>Measure VBat</source>
        <translation>VBat messen</translation>
    </message>
    <message>
        <source>End-Of-Life Threshold</source>
        <translation>Schwelle Lebensende</translation>
    </message>
    <message>
        <source>[V]</source>
        <translation>[V]</translation>
    </message>
    <message>
        <source>Extension Probes</source>
        <translation>Erweiterungssonden</translation>
    </message>
    <message>
        <source>Extension Port #5</source>
        <translation>Erweiterungsport Nr. 5</translation>
    </message>
    <message>
        <source>Analog probes configuration</source>
        <translation>Konfiguration der Analogsonden</translation>
    </message>
    <message>
        <source>Extension Port #6</source>
        <translation>Erweiterungsport Nr. 6</translation>
    </message>
    <message>
        <source>Fluorimeter probe configuration</source>
        <translation>Konfiguration der Fluorimetersonde</translation>
    </message>
    <message>
        <source>Conditional actions</source>
        <translation>Bedingte Aktionen</translation>
    </message>
    <message>
        <source>Send SMS if threshold pass</source>
        <translation>SMS senden bei Schwellenüberschreitung</translation>
    </message>
    <message>
        <source>Change digital outputs if threshold pass</source>
        <translation>Digitalausgänge ändern bei Schwellenüberschreitung</translation>
    </message>
    <message>
        <source>S3</source>
        <translation>S3</translation>
    </message>
    <message>
        <source>S2</source>
        <translation>S2</translation>
    </message>
    <message>
        <source>S1</source>
        <translation>S1</translation>
    </message>
    <message>
        <source>S0</source>
        <translation>S0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 - Analog Probes setup</source>
        <translation>%1 - Einstellung der Analogsonden</translation>
    </message>
    <message>
        <source>%1 - Fluorimeter Probe setup</source>
        <translation>%1 - Einstellung der Fluorimetersonde</translation>
    </message>
    <message>
        <source>Change digital outputs if threshold pass, line %1</source>
        <translation>Digitalausgänge ändern bei Schwellenüberschreitung, Zeile %1</translation>
    </message>
    <message>
        <source>End-Of-Life threshold voltage</source>
        <translation>Spannung der Lebensende-Schwelle</translation>
    </message>
    <message>
        <source>Line 1</source>
        <translation>Zeile 1</translation>
    </message>
    <message>
        <source>Line 2</source>
        <translation>Zeile 2</translation>
    </message>
    <message>
        <source>S%1 output, line %2</source>
        <translation>Ausgang S%1, Zeile %2</translation>
    </message>
</context>
<context>
    <name>Fapply_stations</name>
    <message>
        <source>Apply Settings to Stations</source>
        <translation>Einstellungen auf Stationen anwenden</translation>
    </message>
    <message>
        <source>Settings to apply</source>
        <translation>Anzuwendende Einstellungen</translation>
    </message>
    <message>
        <source>GSM timing</source>
        <translation>GSM-Zeitsteuerung</translation>
    </message>
    <message>
        <source>SMS numbers and texts</source>
        <translation>SMS-Nummern und -Texte</translation>
    </message>
    <message>
        <source>Acquisition intervals</source>
        <translation>Erfassungsintervalle</translation>
    </message>
    <message>
        <source>Slow sequence</source>
        <translation>Langsame Sequenz</translation>
    </message>
    <message>
        <source>Fast sequence</source>
        <translation>Schnelle Sequenz</translation>
    </message>
    <message>
        <source>Health sequence</source>
        <translation>Zustandssequenz</translation>
    </message>
    <message>
        <source>Switches</source>
        <translation>Schalter</translation>
    </message>
    <message>
        <source>GSM_INTERVAL, GSM_DURATION, GSM_SMS_DURATION and gsm_call, stored in each target</source>
        <translation>GSM_INTERVAL, GSM_DURATION, GSM_SMS_DURATION und gsm_call, in jeder Zielstation gespeichert</translation>
    </message>
    <message>
        <source>SMS_NUMBER, PHONE_NUMBER, SMS_TEXT_ACQ and SMS_TEXT_EOL, stored in each target</source>
        <translation>SMS_NUMBER, PHONE_NUMBER, SMS_TEXT_ACQ und SMS_TEXT_EOL, in jeder Zielstation gespeichert</translation>
    </message>
    <message>
        <source>ACQ_INTERVAL0 and ACQ_INTERVAL1 (seconds), stored in each target</source>
        <translation>ACQ_INTERVAL0 und ACQ_INTERVAL1 (Sekunden), in jeder Zielstation gespeichert</translation>
    </message>
    <message>
        <source>The whole slow sequence (entries, thresholds, actions, probes), stored in each target</source>
        <translation>Die ganze langsame Sequenz (Einträge, Schwellen, Aktionen, Sonden), in jeder Zielstation gespeichert</translation>
    </message>
    <message>
        <source>The whole fast sequence (entries, thresholds, actions, probes), stored in each target</source>
        <translation>Die ganze schnelle Sequenz (Einträge, Schwellen, Aktionen, Sonden), in jeder Zielstation gespeichert</translation>
    </message>
    <message>
        <source>The whole health sequence (entries, thresholds, actions, probes), stored in each target</source>
        <translation>Die ganze Zustandssequenz (Einträge, Schwellen, Aktionen, Sonden), in jeder Zielstation gespeichert</translation>
    </message>
    <message>
        <source>acq_enabled, acq_automatic, gsm_enabled, acq_dump and flash_store of SYSCTRL, stored in each target</source>
        <translation>acq_enabled, acq_automatic, gsm_enabled, acq_dump und flash_store von SYSCTRL, in jeder Zielstation gespeichert</translation>
    </message>
    <message>
        <source>Apply to</source>
        <translation>Anwenden auf</translation>
    </message>
    <message>
        <source>Selected stations</source>
        <translation>Ausgewählte Stationen</translation>
    </message>
    <message>
        <source>Stations shown by the find box</source>
        <translation>Von der Suche angezeigte Stationen</translation>
    </message>
    <message>
        <source>All stations</source>
        <translation>Alle Stationen</translation>
    </message>
    <message>
        <source>The stations whose settings are stored anew; the source station is never one of them</source>
        <translation>Die Stationen, deren Einstellungen neu gespeichert werden; die Quellstation ist nie darunter</translation>
    </message>
    <message>
        <source>What changes in each station; nothing is stored before Apply</source>
        <translation>Was sich in jeder Station ändert; vor „Anwenden“ wird nichts gespeichert</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Änderungen</translation>
    </message>
    <message>
        <source>Choose the settings to apply.</source>
        <translation>Wählen Sie die anzuwendenden Einstellungen.</translation>
    </message>
    <message>
        <source>Settings of station ID %1</source>
        <translation>Einstellungen der Station ID %1</translation>
    </message>
    <message>
        <source>Settings of station ID %1 (%2)</source>
        <translation>Einstellungen der Station ID %1 (%2)</translation>
    </message>
    <message>
        <source>Changes in each station</source>
        <translation>Änderungen in jeder Station</translation>
    </message>
    <message>
        <source>Preparing the preview…</source>
        <translation>Vorschau wird erstellt…</translation>
    </message>
    <message>
        <source>Applying the settings…</source>
        <translation>Einstellungen werden angewendet…</translation>
    </message>
</context>
<context>
    <name>Fcompare</name>
    <message>
        <source>Differences</source>
        <translation>Unterschiede</translation>
    </message>
    <message>
        <source>The differences, nothing stored; Enter or a double click opens the station in the station dialog</source>
        <translation>Die Unterschiede, nichts wird gespeichert; Eingabetaste oder Doppelklick öffnet die Station im Stationsdialog</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Unterschied</translation>
    </message>
    <message>
        <source>This setup</source>
        <translation>Diese Konfiguration</translation>
    </message>
    <message>
        <source>Other file</source>
        <translation>Andere Datei</translation>
    </message>
    <message>
        <source>only in this setup</source>
        <translation>nur in dieser Konfiguration</translation>
    </message>
    <message>
        <source>only in the other file</source>
        <translation>nur in der anderen Datei</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>geändert</translation>
    </message>
    <message>
        <source>present</source>
        <translation>vorhanden</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keiner)</translation>
    </message>
    <message>
        <source>This setup compared with "%1"</source>
        <translation>Diese Konfiguration verglichen mit „%1“</translation>
    </message>
    <message>
        <source>The setups are the same.</source>
        <translation>Die Konfigurationen sind gleich.</translation>
    </message>
    <message>
        <source>1 difference.</source>
        <translation>1 Unterschied.</translation>
    </message>
    <message>
        <source>%1 differences.</source>
        <translation>%1 Unterschiede.</translation>
    </message>
    <message>
        <source>Differences between the setups</source>
        <translation>Unterschiede zwischen den Konfigurationen</translation>
    </message>
    <message>
        <source>Comparing with %1…</source>
        <translation>Vergleich mit %1…</translation>
    </message>
    <message>
        <source>Take Over &amp;Values</source>
        <translation>&amp;Werte übernehmen</translation>
    </message>
    <message>
        <source>Puts the other side's value of each selected row into this setup (one step to undo)</source>
        <translation>Übernimmt für jede ausgewählte Zeile den Wert der anderen Seite in diese Konfiguration (ein Schritt zum Rückgängigmachen)</translation>
    </message>
    <message>
        <source>Take Over &amp;Stations</source>
        <translation>&amp;Stationen übernehmen</translation>
    </message>
    <message>
        <source>Makes each station of the selected rows as the other side has it (one step to undo)</source>
        <translation>Macht jede Station der ausgewählten Zeilen so, wie die andere Seite sie hat (ein Schritt zum Rückgängigmachen)</translation>
    </message>
    <message>
        <source>Take Over &amp;All</source>
        <translation>&amp;Alles übernehmen</translation>
    </message>
    <message>
        <source>Makes this setup as the other side is, nothing saved (one step to undo)</source>
        <translation>Macht diese Konfiguration der anderen Seite gleich, ohne zu speichern (ein Schritt zum Rückgängigmachen)</translation>
    </message>
</context>
<context>
    <name>Fdefault_pin</name>
    <message>
        <source>Default PIN code</source>
        <translation>Standard-PIN-Code</translation>
    </message>
    <message>
        <source>PIN code</source>
        <translation>PIN-Code</translation>
    </message>
    <message>
        <source>PIN code of the SIM card that every new station receives, in pin of its STATION; kept in the editor's own settings, not in the setup file</source>
        <translation>PIN-Code der SIM-Karte, den jede neue Station erhält, in pin ihres STATION; in den eigenen Einstellungen des Editors gespeichert, nicht in der Konfigurationsdatei</translation>
    </message>
    <message>
        <source>PIN code of the SIM card that every new station receives</source>
        <translation>PIN-Code der SIM-Karte, den jede neue Station erhält</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Fdefaults_diff</name>
    <message>
        <source>Differences from Defaults</source>
        <translation>Abweichungen von den Standardwerten</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>This station</source>
        <translation>Diese Station</translation>
    </message>
    <message>
        <source>New station</source>
        <translation>Neue Station</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>without ID</source>
        <translation>ohne ID</translation>
    </message>
    <message>
        <source>Station %1</source>
        <translation>Station %1</translation>
    </message>
    <message>
        <source>Station %1 (%2)</source>
        <translation>Station %1 (%2)</translation>
    </message>
    <message>
        <source>not the default PIN</source>
        <translation>nicht die Standard-PIN</translation>
    </message>
    <message>
        <source>The station has the values of a new station.</source>
        <translation>Die Station hat die Werte einer neuen Station.</translation>
    </message>
    <message>
        <source>1 field differs from a new station.</source>
        <translation>1 Feld weicht von einer neuen Station ab.</translation>
    </message>
    <message>
        <source>%1 fields differ from a new station.</source>
        <translation>%1 Felder weichen von einer neuen Station ab.</translation>
    </message>
    <message>
        <source>Fields that differ from a new station</source>
        <translation>Felder, die von einer neuen Station abweichen</translation>
    </message>
    <message>
        <source>Every field of the station whose value differs from the value a new station receives, in the units of the dialogs; the Station ID is left out, the PIN never shown</source>
        <translation>Jedes Feld der Station, dessen Wert von dem einer neuen Station abweicht, in den Einheiten der Dialoge; die Stations-ID ist ausgelassen, der PIN-Code wird nie gezeigt</translation>
    </message>
</context>
<context>
    <name>Fedit</name>
    <message>
        <source>Charge per day by consumer</source>
        <translation>Ladung pro Tag nach Verbraucher</translation>
    </message>
    <message>
        <source>Station configuration Editor</source>
        <translation>Editor der Stationskonfiguration</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>GSM timing</source>
        <translation>GSM-Zeitsteuerung</translation>
    </message>
    <message>
        <source>Acquisitions</source>
        <translation>Erfassungen</translation>
    </message>
    <message>
        <source>Identification &amp;&amp; Communication</source>
        <translation>Identifikation &amp;&amp; Kommunikation</translation>
    </message>
    <message>
        <source>GSM</source>
        <translation>GSM</translation>
    </message>
    <message>
        <source>Slow Sequence </source>
        <translation>Langsame Sequenz </translation>
    </message>
    <message>
        <source>Slow sequence configuration</source>
        <translation>Konfiguration der langsamen Sequenz</translation>
    </message>
    <message>
        <source>Fast Sequence </source>
        <translation>Schnelle Sequenz </translation>
    </message>
    <message>
        <source>Fast sequence configuration</source>
        <translation>Konfiguration der schnellen Sequenz</translation>
    </message>
    <message>
        <source>Health Sequence </source>
        <translation>Zustandssequenz </translation>
    </message>
    <message>
        <source>Health sequence configuration</source>
        <translation>Konfiguration der Zustandssequenz</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Call the phone number when the GSM is powered on</source>
        <translation>Die Telefonnummer beim Einschalten des GSM anrufen</translation>
    </message>
    <message>
        <source>GSM timing diagram</source>
        <translation>Diagramm der GSM-Zeitsteuerung</translation>
    </message>
    <message>
        <source>Battery estimate</source>
        <translation>Batterieschätzung</translation>
    </message>
</context>
<context>
    <name>Fext</name>
    <message>
        <source>Fluorimeter</source>
        <translation>Fluorimeter</translation>
    </message>
</context>
<context>
    <name>Fext_analog</name>
    <message>
        <source>Analog probes</source>
        <translation>Analogsonden</translation>
    </message>
</context>
<context>
    <name>Ffindings</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Check Setup</source>
        <translation>Konfiguration prüfen</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Schweregrad</translation>
    </message>
    <message>
        <source>Station ID</source>
        <translation>Stations-ID</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>What the check found in the open setup, computed again after each station confirmed (nothing here is stored in the file). Enter or a double click opens the station on the field; a click on a column title sorts by it</source>
        <translation>Was die Prüfung in der geöffneten Konfiguration gefunden hat, nach jeder bestätigten Station neu berechnet (nichts hiervon wird in der Datei gespeichert). Eingabetaste oder Doppelklick öffnet die Station beim Feld; ein Klick auf einen Spaltentitel sortiert danach</translation>
    </message>
    <message>
        <source>Open Station</source>
        <translation>Station öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>Keine Probleme gefunden.</translation>
    </message>
    <message>
        <source>Findings of the check</source>
        <translation>Befunde der Prüfung</translation>
    </message>
    <message>
        <source>&amp;Errors only</source>
        <translation>Nur &amp;Fehler</translation>
    </message>
    <message>
        <source>Shows the errors alone, without the warnings; the counts above stay those of the whole setup</source>
        <translation>Zeigt nur die Fehler, ohne die Warnungen; die Zahlen darüber bleiben die der ganzen Konfiguration</translation>
    </message>
</context>
<context>
    <name>Fhistory</name>
    <message>
        <source>Left out, as they cannot be read: %1</source>
        <translation>Ausgelassen, da nicht lesbar: %1</translation>
    </message>
    <message>
        <source>version %1 of %2 (%3)</source>
        <translation>Version %1 von %2 (%3)</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Versionsverlauf</translation>
    </message>
    <message>
        <source>Versions of the setup, newest first</source>
        <translation>Versionen der Konfiguration, die neueste zuerst</translation>
    </message>
    <message>
        <source>Enter or a double click compares the version with the open setup, nothing changed yet</source>
        <translation>Eingabe oder ein Doppelklick vergleicht die Version mit der geöffneten Konfiguration, noch ohne etwas zu ändern</translation>
    </message>
    <message>
        <source>&amp;Compare With This Setup</source>
        <translation>Mit dieser Konfiguration &amp;vergleichen</translation>
    </message>
    <message>
        <source>Lists the differences of the selected version with the open setup; values, stations or the whole version can be taken over from there</source>
        <translation>Listet die Unterschiede der ausgewählten Version zur geöffneten Konfiguration auf; Werte, Stationen oder die ganze Version können von dort übernommen werden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Saved over</source>
        <translation>Ersetzt am</translation>
    </message>
    <message>
        <source>By</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>What that save changed</source>
        <translation>Was dieses Speichern geändert hat</translation>
    </message>
    <message>
        <source>The versions kept of "%1", newest first: each is the setup as it was before a save replaced it.</source>
        <translation>Die aufbewahrten Versionen von „%1“, die neueste zuerst: Jede ist die Konfiguration, wie sie war, bevor ein Speichern sie ersetzte.</translation>
    </message>
    <message>
        <source>The versions cannot be read: %1</source>
        <translation>Die Versionen können nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>No version is kept yet: each save from now on keeps the setup it replaces.</source>
        <translation>Noch ist keine Version aufbewahrt: Von jetzt an bewahrt jedes Speichern die Konfiguration auf, die es ersetzt.</translation>
    </message>
    <message>
        <source>There is not enough memory to list the versions.</source>
        <translation>Nicht genug Speicher, um die Versionen aufzulisten.</translation>
    </message>
</context>
<context>
    <name>Fimport_stations</name>
    <message>
        <source>Import Stations</source>
        <translation>Stationen importieren</translation>
    </message>
    <message>
        <source>The stations to add and to update, then the rows that cannot be imported; nothing is stored before Import</source>
        <translation>Die hinzuzufügenden und zu aktualisierenden Stationen, dann die Zeilen, die nicht importiert werden können; vor „Importieren“ wird nichts gespeichert</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The stations of "%1" cannot be imported: %2.</source>
        <translation>Die Stationen aus „%1“ können nicht importiert werden: %2.</translation>
    </message>
    <message>
        <source>Stations from "%1"</source>
        <translation>Stationen aus „%1“</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Änderungen</translation>
    </message>
    <message>
        <source>Stations to import</source>
        <translation>Zu importierende Stationen</translation>
    </message>
    <message>
        <source>Imported: %1 added, %2 updated</source>
        <translation>Importiert: %1 hinzugefügt, %2 aktualisiert</translation>
    </message>
    <message>
        <source>, 1 row skipped</source>
        <translation>, 1 Zeile übersprungen</translation>
    </message>
    <message>
        <source>, %1 rows skipped</source>
        <translation>, %1 Zeilen übersprungen</translation>
    </message>
    <message>
        <source>Importing the stations…</source>
        <translation>Stationen werden importiert…</translation>
    </message>
</context>
<context>
    <name>Fmain</name>
    <message>
        <source>The setup was not saved to "%1"; the file on disk may be incomplete.</source>
        <translation>Die Konfiguration wurde nicht in „%1“ gespeichert; die Datei auf dem Datenträger ist möglicherweise unvollständig.</translation>
    </message>
    <message>
        <source>The setup was not saved to "%1"; the file on disk is unchanged.</source>
        <translation>Die Konfiguration wurde nicht in „%1“ gespeichert; die Datei auf dem Datenträger ist unverändert.</translation>
    </message>
    <message>
        <source>The setup was not saved to "%1".</source>
        <translation>Die Konfiguration wurde nicht in „%1“ gespeichert.</translation>
    </message>
    <message>
        <source>%1 was changed on disk since it was opened. Replace it with this setup?</source>
        <translation>%1 wurde seit dem Öffnen auf dem Datenträger geändert. Durch diese Konfiguration ersetzen?</translation>
    </message>
    <message>
        <source>%1 was removed from disk; Save writes it again.</source>
        <translation>%1 wurde vom Datenträger entfernt; Speichern schreibt die Datei neu.</translation>
    </message>
    <message>
        <source>%1 was changed on disk; Save will ask before replacing it.</source>
        <translation>%1 wurde auf dem Datenträger geändert; Speichern fragt vor dem Ersetzen nach.</translation>
    </message>
    <message>
        <source>%1 was changed on disk. Reload it?</source>
        <translation>%1 wurde auf dem Datenträger geändert. Neu laden?</translation>
    </message>
    <message>
        <source>HTML files (*.html)|*.html|All files (*.*)|*.*</source>
        <translation>HTML-Dateien (*.html)|*.html|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>CSV files (*.csv)|*.csv|All files (*.*)|*.*</source>
        <translation>CSV-Dateien (*.csv)|*.csv|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>%1 — F7 to see them</source>
        <translation>%1 — F7 zeigt sie an</translation>
    </message>
    <message>
        <source>"%1" already exists. Replace it?</source>
        <translation>„%1“ existiert bereits. Ersetzen?</translation>
    </message>
    <message>
        <source>A setup never saved has unsaved changes from %1. Restore them?</source>
        <translation>Eine nie gespeicherte Konfiguration hat ungespeicherte Änderungen vom %1. Wiederherstellen?</translation>
    </message>
    <message>
        <source>A setup never saved has unsaved changes from an earlier run. Restore them?</source>
        <translation>Eine nie gespeicherte Konfiguration hat ungespeicherte Änderungen aus einer früheren Sitzung. Wiederherstellen?</translation>
    </message>
    <message>
        <source>%1 has unsaved changes from %2. Restore them?</source>
        <translation>%1 hat ungespeicherte Änderungen vom %2. Wiederherstellen?</translation>
    </message>
    <message>
        <source>%1 has unsaved changes from an earlier run. Restore them?</source>
        <translation>%1 hat ungespeicherte Änderungen aus einer früheren Sitzung. Wiederherstellen?</translation>
    </message>
    <message>
        <source>%1 of %2 stations</source>
        <translation>%1 von %2 Stationen</translation>
    </message>
    <message>
        <source>XML files (*.xml)|*.xml|All files (*.*)|*.*</source>
        <translation>XML-Dateien (*.xml)|*.xml|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>The unsaved changes could not be restored.</source>
        <translation>Die ungespeicherten Änderungen konnten nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>COM ports</source>
        <translation>COM-Ports</translation>
    </message>
    <message>
        <source>Stations</source>
        <translation>Stationen</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Verzeichnisse</translation>
    </message>
    <message>
        <source>COM port for direct (cable) connection</source>
        <translation>COM-Port für die Direktverbindung (Kabel)</translation>
    </message>
    <message>
        <source>COM port for modem connection</source>
        <translation>COM-Port für die Modemverbindung</translation>
    </message>
    <message>
        <source>Stations list</source>
        <translation>Stationsliste</translation>
    </message>
    <message>
        <source>Find: ID, phone or description</source>
        <translation>Suchen: ID, Telefon oder Beschreibung</translation>
    </message>
    <message>
        <source>Shows only the stations whose ID, phone number or description contains this text, whatever the letter case; the text is kept only while the setup is open, never stored in it</source>
        <translation>Zeigt nur die Stationen, deren ID, Telefonnummer oder Beschreibung diesen Text enthält, unabhängig von Groß- und Kleinschreibung; der Text bleibt nur erhalten, solange die Konfiguration geöffnet ist, und wird nie darin gespeichert</translation>
    </message>
    <message>
        <source>The stations of the setup, a row each, stored as the STATION elements of STATIONS; double-click a row to edit its station</source>
        <translation>Die Stationen der Konfiguration, eine pro Zeile, gespeichert als STATION-Elemente von STATIONS; Doppelklick auf eine Zeile bearbeitet ihre Station</translation>
    </message>
    <message>
        <source>Edit Selected</source>
        <translation>Auswahl bearbeiten</translation>
    </message>
    <message>
        <source>Add a new station</source>
        <translation>Neue Station hinzufügen</translation>
    </message>
    <message>
        <source>Delete selected station</source>
        <translation>Ausgewählte Station löschen</translation>
    </message>
    <message>
        <source>Duplicate station</source>
        <translation>Station duplizieren</translation>
    </message>
    <message>
        <source>Path to BIN directory (flash downloaded file, binary format)</source>
        <translation>Pfad zum BIN-Verzeichnis (aus dem Flash geladene Datei, Binärformat)</translation>
    </message>
    <message>
        <source>Path to XML directory (flash downloaded file, XML format)</source>
        <translation>Pfad zum XML-Verzeichnis (aus dem Flash geladene Datei, XML-Format)</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>Ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation>Menü &amp;leeren</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Stations</source>
        <translation>&amp;Stationen</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;Edit Selected</source>
        <translation>Auswahl &amp;bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Add a new station</source>
        <translation>Neue Station &amp;hinzufügen</translation>
    </message>
    <message>
        <source>D&amp;uplicate station</source>
        <translation>Station d&amp;uplizieren</translation>
    </message>
    <message>
        <source>&amp;Delete selected station</source>
        <translation>Ausgewählte Station &amp;löschen</translation>
    </message>
    <message>
        <source>D&amp;uplicate</source>
        <translation>D&amp;uplizieren</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Default &amp;PIN code...</source>
        <translation>Standard-&amp;PIN-Code...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Quenborne</source>
        <translation>Ü&amp;ber Quenborne</translation>
    </message>
    <message>
        <source>The file "%1" could not be opened; the open setup is unchanged.</source>
        <translation>Die Datei „%1“ konnte nicht geöffnet werden; die geöffnete Konfiguration ist unverändert.</translation>
    </message>
    <message>
        <source>The file "%1" could not be opened as UTF-8; the open setup is unchanged.</source>
        <translation>Die Datei „%1“ konnte nicht als UTF-8 geöffnet werden; die geöffnete Konfiguration ist unverändert.</translation>
    </message>
    <message>
        <source>%1 does not look like a setup file: its root element is %2. Open it anyway?</source>
        <translation>%1 scheint keine Konfigurationsdatei zu sein: ihr Wurzelelement ist %2. Trotzdem öffnen?</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Change COM port</source>
        <translation>COM-Port ändern</translation>
    </message>
    <message>
        <source>Change folder</source>
        <translation>Ordner ändern</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>"%1" is a folder; the setup was not saved.</source>
        <translation>„%1“ ist ein Ordner; die Konfiguration wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 existiert bereits. Ersetzen?</translation>
    </message>
    <message>
        <source>The file "%1" no longer exists; it is taken off the recent files.</source>
        <translation>Die Datei „%1“ existiert nicht mehr; sie wird aus den zuletzt geöffneten Dateien entfernt.</translation>
    </message>
    <message>
        <source>%1 files were dropped; drop one setup file at a time.</source>
        <translation>%1 Dateien wurden abgelegt; bitte nur eine Konfigurationsdatei auf einmal ablegen.</translation>
    </message>
    <message>
        <source>"%1" is a folder; drop a setup file to open it.</source>
        <translation>„%1“ ist ein Ordner; legen Sie eine Konfigurationsdatei ab, um sie zu öffnen.</translation>
    </message>
    <message>
        <source>The last used folder could not be stored for the next run.</source>
        <translation>Der zuletzt benutzte Ordner konnte nicht für den nächsten Start gespeichert werden.</translation>
    </message>
    <message>
        <source>The list of recent files could not be stored for the next run.</source>
        <translation>Die Liste der zuletzt geöffneten Dateien konnte nicht für den nächsten Start gespeichert werden.</translation>
    </message>
    <message>
        <source>&amp;Import Stations…</source>
        <translation>Stationen &amp;importieren…</translation>
    </message>
    <message>
        <source>Adds and updates stations from a CSV file, with a preview</source>
        <translation>Fügt Stationen aus einer CSV-Datei hinzu und aktualisiert sie, mit Vorschau</translation>
    </message>
    <message>
        <source>Co&amp;mpare With File…</source>
        <translation>Mit Datei &amp;vergleichen…</translation>
    </message>
    <message>
        <source>Lists the differences between this setup and another setup file</source>
        <translation>Listet die Unterschiede zwischen dieser Konfiguration und einer anderen Konfigurationsdatei auf</translation>
    </message>
    <message>
        <source>&amp;Apply Settings to Stations…</source>
        <translation>Einstellungen auf Stationen &amp;anwenden…</translation>
    </message>
    <message>
        <source>Copies chosen settings of the selected station into other stations, with a preview</source>
        <translation>Kopiert gewählte Einstellungen der ausgewählten Station in andere Stationen, mit Vorschau</translation>
    </message>
    <message>
        <source>The file "%1" could not be opened for the comparison.</source>
        <translation>Die Datei „%1“ konnte für den Vergleich nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Edit station</source>
        <translation>Station bearbeiten</translation>
    </message>
    <message>
        <source>Apply settings to stations</source>
        <translation>Einstellungen auf Stationen anwenden</translation>
    </message>
    <message>
        <source>Delete station</source>
        <translation>Station löschen</translation>
    </message>
    <message>
        <source>Delete station %1</source>
        <translation>Station %1 löschen</translation>
    </message>
    <message>
        <source>Delete %1 stations</source>
        <translation>%1 Stationen löschen</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <source>PIN code</source>
        <translation>PIN-Code</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Add station</source>
        <translation>Station hinzufügen</translation>
    </message>
    <message>
        <source>Duplicate station %1</source>
        <translation>Station %1 duplizieren</translation>
    </message>
    <message>
        <source>Edit station %1</source>
        <translation>Station %1 bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Check Setup</source>
        <translation>Konfiguration &amp;prüfen</translation>
    </message>
    <message>
        <source>Checks every station and the ports for values that would fail in the field</source>
        <translation>Prüft jede Station und die Ports auf Werte, die im Feld scheitern würden</translation>
    </message>
    <message>
        <source>Writes the setup as one HTML page, without the PIN codes</source>
        <translation>Schreibt die Konfiguration als eine HTML-Seite, ohne die PIN-Codes</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Prints the report of the setup (or writes it as PDF)</source>
        <translation>Druckt den Bericht der Konfiguration (oder schreibt ihn als PDF)</translation>
    </message>
    <message>
        <source>Export Station &amp;List...</source>
        <translation>Stations&amp;liste exportieren...</translation>
    </message>
    <message>
        <source>Writes the station list as CSV for a spreadsheet, without the PIN codes</source>
        <translation>Schreibt die Stationsliste als CSV für eine Tabellenkalkulation, ohne die PIN-Codes</translation>
    </message>
    <message>
        <source>Stations of the setup</source>
        <translation>Stationen der Konfiguration</translation>
    </message>
    <message>
        <source>Find stations by ID, phone number or description</source>
        <translation>Stationen nach ID, Telefonnummer oder Beschreibung suchen</translation>
    </message>
    <message>
        <source>Browse for the BIN directory</source>
        <translation>BIN-Verzeichnis suchen</translation>
    </message>
    <message>
        <source>Browse for the XML directory</source>
        <translation>XML-Verzeichnis suchen</translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation>&amp;Benutzerhandbuch</translation>
    </message>
    <message>
        <source>The tasks step by step and every field, inside the program</source>
        <translation>Die Aufgaben Schritt für Schritt und jedes Feld, im Programm</translation>
    </message>
    <message>
        <source>Differences from Defaul&amp;ts…</source>
        <translation>Abweichungen von Standard&amp;werten…</translation>
    </message>
    <message>
        <source>Lists every field of the selected station whose value differs from a new station's</source>
        <translation>Listet jedes Feld der ausgewählten Station auf, dessen Wert von dem einer neuen Station abweicht</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>%1 has no encoding declaration, and its text reads as UTF-8 (for example "é" written as two bytes). Files without a declaration are read as Latin-1, which would show such a letter as two others.

Read it as UTF-8 (it stays UTF-8 when saved), or as Latin-1?</source>
        <translation>%1 hat keine Kodierungsdeklaration, und sein Text liest sich als UTF-8 (zum Beispiel „é“ als zwei Bytes geschrieben). Dateien ohne Deklaration werden als Latin-1 gelesen, das einen solchen Buchstaben als zwei andere zeigen würde.

Als UTF-8 lesen (beim Speichern bleibt es UTF-8) oder als Latin-1?</translation>
    </message>
    <message>
        <source>There is not enough memory to check the setup; the setup is unchanged.</source>
        <translation>Nicht genug Speicher, um die Konfiguration zu prüfen; die Konfiguration ist unverändert.</translation>
    </message>
    <message>
        <source>"%1" is the open setup's file; the export was not written.</source>
        <translation>„%1“ ist die Datei der geöffneten Konfiguration; der Export wurde nicht geschrieben.</translation>
    </message>
    <message>
        <source>The report was not written to "%1".
not enough memory to write the report</source>
        <translation>Der Bericht wurde nicht in „%1“ geschrieben.
nicht genug Speicher, um den Bericht zu schreiben</translation>
    </message>
    <message>
        <source>The setup was not printed.
not enough memory to make the report</source>
        <translation>Die Konfiguration wurde nicht gedruckt.
nicht genug Speicher, um den Bericht zu erstellen</translation>
    </message>
    <message>
        <source>The station list was not written to "%1".
not enough memory to write the station list</source>
        <translation>Die Stationsliste wurde nicht in „%1“ geschrieben.
nicht genug Speicher, um die Stationsliste zu schreiben</translation>
    </message>
    <message>
        <source>The editor stopped (%1) before it wrote %2; the file is as it was before that save. Write the content that was being saved?</source>
        <translation>Der Editor wurde beendet (%1), bevor er %2 schrieb; die Datei ist wie vor diesem Speichern. Den Inhalt schreiben, der gespeichert werden sollte?</translation>
    </message>
    <message>
        <source>The editor stopped (%1) while it was writing %2 in place; the file may be incomplete. Put back the whole content that was being saved?</source>
        <translation>Der Editor wurde beendet (%1), während er %2 an Ort und Stelle schrieb; die Datei ist möglicherweise unvollständig. Den ganzen Inhalt, der gespeichert werden sollte, zurückschreiben?</translation>
    </message>
    <message>
        <source>The content could not be put back; it is kept for later.</source>
        <translation>Der Inhalt konnte nicht zurückgeschrieben werden; er wird für später aufbewahrt.</translation>
    </message>
    <message>
        <source>The settings were not applied; the setup is as it was.
not enough memory to apply them</source>
        <translation>Die Einstellungen wurden nicht angewendet; die Konfiguration ist unverändert.
nicht genug Speicher, um sie anzuwenden</translation>
    </message>
    <message>
        <source>The stations of "%1" were not imported; the setup is as it was.
not enough memory to import %1</source>
        <translation>Die Stationen aus „%1“ wurden nicht importiert; die Konfiguration ist unverändert.
nicht genug Speicher, um %1 zu importieren</translation>
    </message>
    <message>
        <source>The setup was not compared with "%1".
not enough memory to compare %1</source>
        <translation>Die Konfiguration wurde nicht mit „%1“ verglichen.
nicht genug Speicher, um %1 zu vergleichen</translation>
    </message>
    <message>
        <source>&amp;Export Report...</source>
        <translation>Bericht &amp;exportieren...</translation>
    </message>
    <message>
        <source>The find text was cleared to show station %1</source>
        <translation>Der Suchtext wurde gelöscht, um Station %1 zu zeigen</translation>
    </message>
    <message>
        <source>The report was not written to "%1".
%2</source>
        <translation>Der Bericht wurde nicht in „%1“ geschrieben.
%2</translation>
    </message>
    <message>
        <source>Setup report</source>
        <translation>Konfigurationsbericht</translation>
    </message>
    <message>
        <source>The station list was not written to "%1".
%2</source>
        <translation>Die Stationsliste wurde nicht in „%1“ geschrieben.
%2</translation>
    </message>
    <message>
        <source>Opening %1…</source>
        <translation>%1 wird geöffnet…</translation>
    </message>
    <message>
        <source>Writing the report…</source>
        <translation>Bericht wird geschrieben…</translation>
    </message>
    <message>
        <source>Making the report…</source>
        <translation>Bericht wird erstellt…</translation>
    </message>
    <message>
        <source>Writing the station list…</source>
        <translation>Stationsliste wird geschrieben…</translation>
    </message>
    <message>
        <source>Open cancelled; the open setup is unchanged.</source>
        <translation>Öffnen abgebrochen; die geöffnete Konfiguration ist unverändert.</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Rückgängig gemacht: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Wiederhergestellt: %1</translation>
    </message>
    <message>
        <source>A&amp;pply Settings to Stations…</source>
        <translation>Einstellungen auf Stationen &amp;anwenden…</translation>
    </message>
    <message>
        <source>Import stations</source>
        <translation>Stationen importieren</translation>
    </message>
    <message>
        <source>it is far larger than a list of stations</source>
        <translation>sie ist weit größer als eine Stationsliste</translation>
    </message>
    <message>
        <source>Applied to 1 station</source>
        <translation>Auf 1 Station angewendet</translation>
    </message>
    <message>
        <source>Applied to %1 stations</source>
        <translation>Auf %1 Stationen angewendet</translation>
    </message>
    <message>
        <source>Station %1 deleted — Ctrl+Z to undo</source>
        <translation>Station %1 gelöscht — Strg+Z macht es rückgängig</translation>
    </message>
    <message>
        <source>Station deleted — Ctrl+Z to undo</source>
        <translation>Station gelöscht — Strg+Z macht es rückgängig</translation>
    </message>
    <message>
        <source>%1 stations deleted — Ctrl+Z to undo</source>
        <translation>%1 Stationen gelöscht — Strg+Z macht es rückgängig</translation>
    </message>
    <message>
        <source>Station %1 added</source>
        <translation>Station %1 hinzugefügt</translation>
    </message>
    <message>
        <source>Station added</source>
        <translation>Station hinzugefügt</translation>
    </message>
    <message>
        <source>Station added, a copy</source>
        <translation>Station hinzugefügt, eine Kopie</translation>
    </message>
    <message>
        <source>Station %1 added, a copy of station %2</source>
        <translation>Station %1 hinzugefügt, eine Kopie von Station %2</translation>
    </message>
    <message>
        <source>Station %1 changed</source>
        <translation>Station %1 geändert</translation>
    </message>
    <message>
        <source>Station changed</source>
        <translation>Station geändert</translation>
    </message>
    <message>
        <source>Save the changes to the new setup before closing?</source>
        <translation>Änderungen an der neuen Konfiguration vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>Save the changes to the new setup before opening another file?</source>
        <translation>Änderungen an der neuen Konfiguration speichern, bevor eine andere Datei geöffnet wird?</translation>
    </message>
    <message>
        <source>Save the changes to the new setup before starting a new setup?</source>
        <translation>Änderungen an der neuen Konfiguration speichern, bevor eine neue Konfiguration begonnen wird?</translation>
    </message>
    <message>
        <source>Save the changes to %1 before closing?</source>
        <translation>Änderungen an %1 vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>Save the changes to %1 before opening another file?</source>
        <translation>Änderungen an %1 speichern, bevor eine andere Datei geöffnet wird?</translation>
    </message>
    <message>
        <source>Save the changes to %1 before starting a new setup?</source>
        <translation>Änderungen an %1 speichern, bevor eine neue Konfiguration begonnen wird?</translation>
    </message>
    <message>
        <source>The stations of "%1" were not imported: with them the setup would be larger than %2 MB, more than the editor opens. The setup is as it was.</source>
        <translation>Die Stationen aus „%1“ wurden nicht importiert: mit ihnen wäre die Konfiguration größer als %2 MB, mehr als der Editor öffnet. Die Konfiguration ist unverändert.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>Report written to %1</source>
        <translation>Bericht in %1 geschrieben</translation>
    </message>
    <message>
        <source>Station list written to %1</source>
        <translation>Stationsliste in %1 geschrieben</translation>
    </message>
    <message>
        <source>Report sent to the printer</source>
        <translation>Bericht an den Drucker gesendet</translation>
    </message>
    <message>
        <source>Report printed to %1</source>
        <translation>Bericht in %1 gedruckt</translation>
    </message>
    <message>
        <source>Compared with %1: the setups are the same</source>
        <translation>Mit %1 verglichen: die Konfigurationen sind gleich</translation>
    </message>
    <message>
        <source>Compared with %1: 1 difference</source>
        <translation>Mit %1 verglichen: 1 Unterschied</translation>
    </message>
    <message>
        <source>Compared with %1: %2 differences</source>
        <translation>Mit %1 verglichen: %2 Unterschiede</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>%1 wird gelesen…</translation>
    </message>
    <message>
        <source>Checking the setup…</source>
        <translation>Konfiguration wird geprüft…</translation>
    </message>
    <message>
        <source>Sort &amp;By</source>
        <translation>Sortieren &amp;nach</translation>
    </message>
    <message>
        <source>&amp;File Order</source>
        <translation>&amp;Dateireihenfolge</translation>
    </message>
    <message>
        <source>Lists the stations in the order of the setup file</source>
        <translation>Listet die Stationen in der Reihenfolge der Konfigurationsdatei auf</translation>
    </message>
    <message>
        <source>&amp;ID</source>
        <translation>&amp;ID</translation>
    </message>
    <message>
        <source>&amp;Phone Number</source>
        <translation>&amp;Telefonnummer</translation>
    </message>
    <message>
        <source>PIN &amp;code</source>
        <translation>PIN-&amp;Code</translation>
    </message>
    <message>
        <source>&amp;Description</source>
        <translation>&amp;Beschreibung</translation>
    </message>
    <message>
        <source>&amp;Ascending</source>
        <translation>&amp;Aufsteigend</translation>
    </message>
    <message>
        <source>Descendin&amp;g</source>
        <translation>Ab&amp;steigend</translation>
    </message>
    <message>
        <source>The save of %1 that a stop cut off was completed.</source>
        <translation>Das durch einen Abbruch unterbrochene Speichern von %1 wurde abgeschlossen.</translation>
    </message>
    <message>
        <source>Saved; the version %1 held before was not kept: %2</source>
        <translation>Gespeichert; die Version, die %1 vorher enthielt, wurde nicht aufbewahrt: %2</translation>
    </message>
    <message>
        <source>%1 was changed on disk, and this setup has unsaved changes. Compare the file with this setup, reload it (your changes are lost) or keep yours?</source>
        <translation>%1 wurde auf dem Datenträger geändert, und diese Konfiguration hat ungespeicherte Änderungen. Die Datei mit dieser Konfiguration vergleichen, sie neu laden (Ihre Änderungen gehen verloren) oder Ihre behalten?</translation>
    </message>
    <message>
        <source>On disk</source>
        <translation>Auf dem Datenträger</translation>
    </message>
    <message>
        <source>&amp;History…</source>
        <translation>Ve&amp;rsionsverlauf…</translation>
    </message>
    <message>
        <source>Lists the versions each save of this file kept; compare one and take back what you need</source>
        <translation>Listet die Versionen auf, die jedes Speichern dieser Datei aufbewahrt hat; vergleichen Sie eine und holen Sie zurück, was Sie brauchen</translation>
    </message>
    <message>
        <source>Station &amp;History…</source>
        <translation>Stations&amp;verlauf…</translation>
    </message>
    <message>
        <source>Lists the saves that changed the selected station, each value before and after</source>
        <translation>Listet die Speichervorgänge auf, die die ausgewählte Station geändert haben, jeden Wert vorher und nachher</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>There is not enough memory to work out the station's history.</source>
        <translation>Nicht genug Speicher, um den Verlauf der Station zu ermitteln.</translation>
    </message>
    <message>
        <source>Reading the history of station %1…</source>
        <translation>Verlauf der Station %1 wird gelesen…</translation>
    </message>
    <message>
        <source>Nothing was taken over; the setup is as it was.
not enough memory to take it over</source>
        <translation>Nichts wurde übernommen; die Konfiguration ist unverändert.
nicht genug Speicher für die Übernahme</translation>
    </message>
    <message>
        <source>Take over from %1</source>
        <translation>Von %1 übernehmen</translation>
    </message>
    <message>
        <source>1 difference taken over from %1</source>
        <translation>1 Unterschied von %1 übernommen</translation>
    </message>
    <message>
        <source>%1 differences taken over from %2</source>
        <translation>%1 Unterschiede von %2 übernommen</translation>
    </message>
    <message>
        <source>%1 of the differences were not taken over: their text holds characters this setup's encoding (Latin-1) cannot hold.</source>
        <translation>%1 der Unterschiede wurden nicht übernommen: Ihr Text enthält Zeichen, die die Kodierung dieser Konfiguration (Latin-1) nicht aufnehmen kann.</translation>
    </message>
    <message>
        <source>Power &amp;Model…</source>
        <translation>&amp;Verbrauchsmodell…</translation>
    </message>
    <message>
        <source>What a station's parts draw and its battery: the basis of every battery estimate</source>
        <translation>Was die Teile einer Station ziehen, und ihre Batterie: die Grundlage jeder Batterieschätzung</translation>
    </message>
    <message>
        <source>&amp;Battery Life</source>
        <translation>Batterie&amp;laufzeit</translation>
    </message>
    <message>
        <source>The shortest battery life first, as the power model estimates it</source>
        <translation>Die kürzeste Batterielaufzeit zuerst, wie das Verbrauchsmodell sie schätzt</translation>
    </message>
    <message>
        <source>Battery (days)</source>
        <translation>Batterie (Tage)</translation>
    </message>
    <message>
        <source>Shortest battery life: %1 days, station %2</source>
        <translation>Kürzeste Batterielaufzeit: %1 Tage, Station %2</translation>
    </message>
</context>
<context>
    <name>FormView</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Tabs of the pages</source>
        <translation>Registerkarten der Seiten</translation>
    </message>
</context>
<context>
    <name>Fstation_history</name>
    <message>
        <source>Station History</source>
        <translation>Stationsverlauf</translation>
    </message>
    <message>
        <source>Changes of the station, newest first</source>
        <translation>Änderungen der Station, die neueste zuerst</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert am</translation>
    </message>
    <message>
        <source>By</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Vorher</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Nachher</translation>
    </message>
    <message>
        <source>station added</source>
        <translation>Station hinzugefügt</translation>
    </message>
    <message>
        <source>station removed</source>
        <translation>Station entfernt</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>geändert</translation>
    </message>
    <message>
        <source>The saves of "%1" that changed station %2, newest first; the last save is compared with the file as it is now.</source>
        <translation>Die Speichervorgänge von „%1“, die Station %2 geändert haben, der neueste zuerst; der letzte wird mit der Datei verglichen, wie sie jetzt ist.</translation>
    </message>
    <message>
        <source>No kept version shows a change of this station.</source>
        <translation>Keine aufbewahrte Version zeigt eine Änderung dieser Station.</translation>
    </message>
    <message>
        <source>Each field a save changed, before and after, as the station dialog shows it</source>
        <translation>Jedes Feld, das ein Speichern geändert hat, vorher und nachher, wie der Stationsdialog es zeigt</translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Printing the report…</source>
        <translation>Bericht wird gedruckt…</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>The folder name "%1" has characters that this setup file cannot store. Please choose another folder.</source>
        <translation>Der Ordnername „%1“ enthält Zeichen, die diese Konfigurationsdatei nicht speichern kann. Bitte wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Wird angehalten…</translation>
    </message>
</context>
<context>
    <name>apply</name>
    <message>
        <source>ID %1: %2</source>
        <translation>ID %1: %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>slow sequence</source>
        <translation>langsame Sequenz</translation>
    </message>
    <message>
        <source>fast sequence</source>
        <translation>schnelle Sequenz</translation>
    </message>
    <message>
        <source>health sequence</source>
        <translation>Zustandssequenz</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keiner)</translation>
    </message>
    <message>
        <source>%1 replaced: 1 entry → %3</source>
        <translation>%1 ersetzt: 1 Eintrag → %3</translation>
    </message>
    <message>
        <source>%1 replaced: %2 entries → %3</source>
        <translation>%1 ersetzt: %2 Einträge → %3</translation>
    </message>
    <message>
        <source>%1 added: 1 entry</source>
        <translation>%1 hinzugefügt: 1 Eintrag</translation>
    </message>
    <message>
        <source>%1 added: %2 entries</source>
        <translation>%1 hinzugefügt: %2 Einträge</translation>
    </message>
    <message>
        <source>1 station will change, %2</source>
        <translation>1 Station wird geändert, %2</translation>
    </message>
    <message>
        <source>%1 stations will change, %2</source>
        <translation>%1 Stationen werden geändert, %2</translation>
    </message>
    <message>
        <source>1 already has these settings</source>
        <translation>1 hat diese Einstellungen bereits</translation>
    </message>
    <message>
        <source>%1 already have these settings</source>
        <translation>%1 haben diese Einstellungen bereits</translation>
    </message>
</context>
<context>
    <name>budget</name>
    <message>
        <source>Row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Station ID</source>
        <translation>Stations-ID</translation>
    </message>
    <message>
        <source>Battery (days)</source>
        <translation>Batterie (Tage)</translation>
    </message>
    <message>
        <source>Average current (mA)</source>
        <translation>Mittlerer Strom (mA)</translation>
    </message>
    <message>
        <source>Charge per day (mAh)</source>
        <translation>Ladung pro Tag (mAh)</translation>
    </message>
    <message>
        <source>GSM on (h a month)</source>
        <translation>GSM ein (h im Monat)</translation>
    </message>
    <message>
        <source>Switch-ons per day</source>
        <translation>Einschaltungen pro Tag</translation>
    </message>
    <message>
        <source>One alarm (mAh)</source>
        <translation>Ein Alarm (mAh)</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Charge per day of station %1:</source>
        <translation>Ladung pro Tag der Station %1:</translation>
    </message>
    <message>
        <source>%1: %2 mAh (%3 %)</source>
        <translation>%1: %2 mAh (%3 %)</translation>
    </message>
    <message>
        <source>cannot tell: %1</source>
        <translation>nicht abschätzbar: %1</translation>
    </message>
    <message>
        <source>%1 reads as %2</source>
        <translation>%1 wird als %2 gelesen</translation>
    </message>
    <message>
        <source>%1 reads as %2 s</source>
        <translation>%1 wird als %2 s gelesen</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Ruhezustand</translation>
    </message>
    <message>
        <source>GSM on</source>
        <translation>GSM ein</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Anrufe</translation>
    </message>
    <message>
        <source>%1: logger</source>
        <translation>%1: Logger</translation>
    </message>
    <message>
        <source>%1: port %2</source>
        <translation>%1: Port %2</translation>
    </message>
    <message>
        <source>the power model draws no current</source>
        <translation>das Verbrauchsmodell zieht keinen Strom</translation>
    </message>
    <message>
        <source>GSM every %1 instead of %2: %3 days</source>
        <translation>GSM alle %1 statt %2: %3 Tage</translation>
    </message>
    <message>
        <source>GSM on for %1 instead of %2: %3 days</source>
        <translation>GSM %1 lang ein statt %2: %3 Tage</translation>
    </message>
    <message>
        <source>GSM_CALL off: %1 days</source>
        <translation>GSM_CALL aus: %1 Tage</translation>
    </message>
    <message>
        <source>Slow acquisition every %1 instead of %2: %3 days</source>
        <translation>Langsame Erfassung alle %1 statt %2: %3 Tage</translation>
    </message>
    <message>
        <source>Fast acquisition every %1 instead of %2: %3 days</source>
        <translation>Schnelle Erfassung alle %1 statt %2: %3 Tage</translation>
    </message>
    <message>
        <source>Battery life: %1.</source>
        <translation>Batterielaufzeit: %1.</translation>
    </message>
    <message>
        <source>Battery about %1 days, below the service interval of %2 days.</source>
        <translation>Batterie etwa %1 Tage, unter dem Wartungsintervall von %2 Tagen.</translation>
    </message>
    <message>
        <source>No single change of the GSM timing or the acquisition intervals reaches it.</source>
        <translation>Keine einzelne Änderung der GSM-Zeiten oder der Erfassungsintervalle erreicht es.</translation>
    </message>
    <message>
        <source>GSM on %1 h a month across all SIM cards; below the service interval of %2 days: %3 of %4 stations</source>
        <translation>GSM %1 h im Monat über alle SIM-Karten; unter dem Wartungsintervall von %2 Tagen: %3 von %4 Stationen</translation>
    </message>
    <message>
        <source>Energy budget</source>
        <translation>Energiebilanz</translation>
    </message>
    <message>
        <source>Power model: battery %1 Ah, %2 % usable, %3 % left in the cold; sleep current %4 mA; GSM ready %5 mA.</source>
        <translation>Verbrauchsmodell: Batterie %1 Ah, %2 % nutzbar, %3 % verbleibend bei Kälte; Ruhestrom %4 mA; GSM bereit %5 mA.</translation>
    </message>
    <message>
        <source>Battery life of the stations</source>
        <translation>Batterielaufzeit der Stationen</translation>
    </message>
    <message>
        <source>cannot tell</source>
        <translation>nicht abschätzbar</translation>
    </message>
    <message>
        <source>under %1 days</source>
        <translation>unter %1 Tagen</translation>
    </message>
    <message>
        <source>%1 days or more</source>
        <translation>%1 Tage oder mehr</translation>
    </message>
    <message>
        <source>%1 to %2 days</source>
        <translation>%1 bis %2 Tage</translation>
    </message>
    <message>
        <source>Battery about %1 days</source>
        <translation>Batterie etwa %1 Tage</translation>
    </message>
    <message>
        <source>Average %1 mA, %2 mAh a day</source>
        <translation>Mittel %1 mA, %2 mAh pro Tag</translation>
    </message>
    <message>
        <source>GSM on %1 h a month, 1 switch-on a day</source>
        <translation>GSM %1 h im Monat ein, 1 Einschaltung pro Tag</translation>
    </message>
    <message>
        <source>GSM on %1 h a month, %2 switch-ons a day</source>
        <translation>GSM %1 h im Monat ein, %2 Einschaltungen pro Tag</translation>
    </message>
    <message>
        <source>One alarm: %1 mAh</source>
        <translation>Ein Alarm: %1 mAh</translation>
    </message>
    <message>
        <source>One alarm: cannot tell</source>
        <translation>Ein Alarm: nicht abschätzbar</translation>
    </message>
</context>
<context>
    <name>channel</name>
    <message>
        <source>[163] channel 1 : Digital inputs</source>
        <translation>[163] Kanal 1 : Digitaleingänge</translation>
    </message>
    <message>
        <source>no unit</source>
        <translation>ohne Einheit</translation>
    </message>
    <message>
        <source>[144] channel 2 : On-board Temperature</source>
        <translation>[144] Kanal 2 : Interne Temperatur</translation>
    </message>
    <message>
        <source>degrees Celsius</source>
        <translation>Grad Celsius</translation>
    </message>
    <message>
        <source>[168] Channel 9 : Relative pulse counter #0</source>
        <translation>[168] Kanal 9 : Relativer Impulszähler Nr. 0</translation>
    </message>
    <message>
        <source>[pulse]</source>
        <translation>[Impuls]</translation>
    </message>
    <message>
        <source>pulses</source>
        <translation>Impulse</translation>
    </message>
    <message>
        <source>[171] Channel 11 : Relative pulse counter #1</source>
        <translation>[171] Kanal 11 : Relativer Impulszähler Nr. 1</translation>
    </message>
    <message>
        <source>[173] Channel 13 : Relative pulse counter #2</source>
        <translation>[173] Kanal 13 : Relativer Impulszähler Nr. 2</translation>
    </message>
    <message>
        <source>[175] Channel 15 : Relative pulse counter #3</source>
        <translation>[175] Kanal 15 : Relativer Impulszähler Nr. 3</translation>
    </message>
    <message>
        <source>[169] Channel 0 : Voltage input 0-3V</source>
        <translation>[169] Kanal 0 : Spannungseingang 0-3V</translation>
    </message>
    <message>
        <source>volts</source>
        <translation>Volt</translation>
    </message>
    <message>
        <source>[176] Channel 1 : Voltage input 0-5V</source>
        <translation>[176] Kanal 1 : Spannungseingang 0-5V</translation>
    </message>
    <message>
        <source>[178] Channel 2 : Current input 4-20mA</source>
        <translation>[178] Kanal 2 : Stromeingang 4-20mA</translation>
    </message>
    <message>
        <source>milliamperes</source>
        <translation>Milliampere</translation>
    </message>
    <message>
        <source>[161] Channel 3 : Current input 4-20mA</source>
        <translation>[161] Kanal 3 : Stromeingang 4-20mA</translation>
    </message>
    <message>
        <source>[170] Channel 4 : Voltage input 0-3V</source>
        <translation>[170] Kanal 4 : Spannungseingang 0-3V</translation>
    </message>
    <message>
        <source>[162] Channel 7 : Current input 4-20mA</source>
        <translation>[162] Kanal 7 : Stromeingang 4-20mA</translation>
    </message>
    <message>
        <source>[144] Channel 0 : Temperature</source>
        <translation>[144] Kanal 0 : Temperatur</translation>
    </message>
    <message>
        <source>[145] Channel 1 : Uranine delta (on-off)</source>
        <translation>[145] Kanal 1 : Uranin-Delta (ein-aus)</translation>
    </message>
    <message>
        <source>millivolts</source>
        <translation>Millivolt</translation>
    </message>
    <message>
        <source>[146] Channel 2 : Rhodamine delta (on-off)</source>
        <translation>[146] Kanal 2 : Rhodamin-Delta (ein-aus)</translation>
    </message>
    <message>
        <source>[147] Channel 3 : Tinopal delta (on-off)</source>
        <translation>[147] Kanal 3 : Tinopal-Delta (ein-aus)</translation>
    </message>
    <message>
        <source>[148] Channel 4 : Turbidity delta (on-off)</source>
        <translation>[148] Kanal 4 : Trübungs-Delta (ein-aus)</translation>
    </message>
    <message>
        <source>[17] Channel 5 : Uranine on and off</source>
        <translation>[17] Kanal 5 : Uranin ein und aus</translation>
    </message>
    <message>
        <source>[18] Channel 6 : Rhodamine on and off</source>
        <translation>[18] Kanal 6 : Rhodamin ein und aus</translation>
    </message>
    <message>
        <source>[19] Channel 7 : Tinopal on and off</source>
        <translation>[19] Kanal 7 : Tinopal ein und aus</translation>
    </message>
    <message>
        <source>[20] Channel 8 : Turbidity on and off</source>
        <translation>[20] Kanal 8 : Trübung ein und aus</translation>
    </message>
    <message>
        <source>[22] Channel 9 : Conductivity</source>
        <translation>[22] Kanal 9 : Leitfähigkeit</translation>
    </message>
    <message>
        <source>[-] (m1/m0 ratio)</source>
        <translation>[-] (Verhältnis m1/m0)</translation>
    </message>
    <message>
        <source>m1/m0 ratio, no unit</source>
        <translation>Verhältnis m1/m0, ohne Einheit</translation>
    </message>
    <message>
        <source>Threshold test of %1</source>
        <translation>Schwellentest von %1</translation>
    </message>
    <message>
        <source>Threshold of %1</source>
        <translation>Schwelle von %1</translation>
    </message>
</context>
<context>
    <name>check</name>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>1 error</source>
        <translation>1 Fehler</translation>
    </message>
    <message>
        <source>%1 errors</source>
        <translation>%1 Fehler</translation>
    </message>
    <message>
        <source>1 warning</source>
        <translation>1 Warnung</translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation>%1 Warnungen</translation>
    </message>
    <message>
        <source>ports and folders</source>
        <translation>Ports und Ordner</translation>
    </message>
    <message>
        <source>station without ID (row %1)</source>
        <translation>Station ohne ID (Zeile %1)</translation>
    </message>
    <message>
        <source>station %1 (row %2)</source>
        <translation>Station %1 (Zeile %2)</translation>
    </message>
    <message>
        <source>%1 of %2: holds a control character, written %3, which other XML readers refuse</source>
        <translation>%1 von %2: enthält ein Steuerzeichen, geschrieben %3, das andere XML-Leser ablehnen</translation>
    </message>
    <message>
        <source>port %1 channel %2: threshold</source>
        <translation>Port %1 Kanal %2: Schwelle</translation>
    </message>
    <message>
        <source>%1: sends an SMS or forces outputs when a threshold is passed, but no measured channel has a threshold</source>
        <translation>%1: sendet eine SMS oder setzt Ausgänge, wenn eine Schwelle überschritten wird, aber kein gemessener Kanal hat eine Schwelle</translation>
    </message>
    <message>
        <source>%1 is empty; expected a name such as COM1</source>
        <translation>%1 ist leer; erwartet: ein Name wie COM1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>rows %1</source>
        <translation>den Zeilen %1</translation>
    </message>
    <message>
        <source>rows %1 and %2 more</source>
        <translation>den Zeilen %1 und %2 weiteren</translation>
    </message>
    <message>
        <source>%1 "%2" is also the number of %3</source>
        <translation>%1 „%2“ ist auch die Nummer von %3</translation>
    </message>
    <message>
        <source>%1 "%2" is also the ID of %3</source>
        <translation>%1 „%2“ ist auch die ID von %3</translation>
    </message>
</context>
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
    <message>
        <source>Print each field of the stations of FILE that differs from a new station's default, one a line: --defaults-diff FILE [--station ID]; exit 1 when a field differs.</source>
        <translation>Gibt jedes Feld der Stationen von FILE aus, das vom Standardwert einer neuen Station abweicht, eines pro Zeile: --defaults-diff FILE [--station ID]; Exit-Code 1, wenn ein Feld abweicht.</translation>
    </message>
    <message>
        <source>The user guide: Help &gt; User Guide in the window, or %1.</source>
        <translation>Das Benutzerhandbuch: Hilfe &gt; Benutzerhandbuch im Fenster, oder %1.</translation>
    </message>
    <message>
        <source>the file has no XML declaration and its text reads as UTF-8; it is read as UTF-8, as Open reads it first</source>
        <translation>die Datei hat keine XML-Deklaration und ihr Text liest sich als UTF-8; sie wird als UTF-8 gelesen, wie Öffnen sie zuerst liest</translation>
    </message>
    <message>
        <source>larger than %1 MB, not a station list</source>
        <translation>größer als %1 MB, keine Stationsliste</translation>
    </message>
    <message>
        <source>--%1 takes one FILE and -o %2</source>
        <translation>--%1 erwartet eine Datei (FILE) und -o %2</translation>
    </message>
    <message>
        <source>the same file as %1, which it would replace; nothing was written</source>
        <translation>dieselbe Datei wie %1, die sie ersetzen würde; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>not enough memory to check %1</source>
        <translation>nicht genug Speicher, um %1 zu prüfen</translation>
    </message>
    <message>
        <source>not enough memory to write the report of %1</source>
        <translation>nicht genug Speicher, um den Bericht zu %1 zu schreiben</translation>
    </message>
    <message>
        <source>not enough memory to export the stations of %1</source>
        <translation>nicht genug Speicher, um die Stationen von %1 zu exportieren</translation>
    </message>
    <message>
        <source>--check takes one FILE or more, and no -o</source>
        <translation>--check erwartet eine oder mehrere Dateien (FILE) und kein -o</translation>
    </message>
    <message>
        <source>with the stations imported the setup would be larger than %1 MB, more than the editor opens; nothing was written</source>
        <translation>mit den importierten Stationen wäre die Konfiguration größer als %1 MB, mehr als der Editor öffnet; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>not enough memory to import %1</source>
        <translation>nicht genug Speicher, um %1 zu importieren</translation>
    </message>
    <message>
        <source>not enough memory to compare %1 with %2</source>
        <translation>nicht genug Speicher, um %1 mit %2 zu vergleichen</translation>
    </message>
    <message>
        <source>--%1 takes FILE.csv SETUP.xml and -o OUT.xml</source>
        <translation>--%1 erwartet FILE.csv SETUP.xml und -o OUT.xml</translation>
    </message>
    <message>
        <source>--%1 takes two setup files, A.xml B.xml</source>
        <translation>--%1 erwartet zwei Konfigurationsdateien, A.xml B.xml</translation>
    </message>
    <message>
        <source>(no test)</source>
        <translation>(kein Test)</translation>
    </message>
    <message>
        <source>%1: not the default PIN</source>
        <translation>%1: nicht die Standard-PIN</translation>
    </message>
    <message>
        <source>%1: %2 (new station: %3)</source>
        <translation>%1: %2 (neue Station: %3)</translation>
    </message>
    <message>
        <source>station without ID: %1</source>
        <translation>Station ohne ID: %1</translation>
    </message>
    <message>
        <source>station %1: %2</source>
        <translation>Station %1: %2</translation>
    </message>
    <message>
        <source>no station with ID %1</source>
        <translation>keine Station mit der ID %1</translation>
    </message>
    <message>
        <source>--%1 takes one setup file, and --station ID to name one station</source>
        <translation>--%1 erwartet eine Konfigurationsdatei und --station ID, um eine Station zu nennen</translation>
    </message>
    <message>
        <source>measured</source>
        <translation>gemessen</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>nicht gemessen</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>on</source>
        <translation>ein</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>the content replaced was not kept as a version: %1</source>
        <translation>der ersetzte Inhalt wurde nicht als Version aufbewahrt: %1</translation>
    </message>
    <message>
        <source>version left out: %1</source>
        <translation>Version ausgelassen: %1</translation>
    </message>
    <message>
        <source>there is no version %1 of this file (see --history)</source>
        <translation>von dieser Datei gibt es keine Version %1 (siehe --history)</translation>
    </message>
    <message>
        <source>--%1 takes one FILE, and --station ID for one station</source>
        <translation>--%1 erwartet eine Datei (FILE), und --station ID für eine Station</translation>
    </message>
    <message>
        <source>--%1 takes FILE, the number of a version and -o OUT.xml</source>
        <translation>--%1 erwartet eine Datei (FILE), die Nummer einer Version und -o OUT.xml</translation>
    </message>
    <message>
        <source>Print the versions kept of FILE, newest first: number, time, user and what the save changed; with --station ID, each change of that station's fields.</source>
        <translation>Die aufbewahrten Versionen von FILE ausgeben, die neueste zuerst: Nummer, Zeit, Benutzer und was das Speichern geändert hat; mit --station ID jede Änderung der Felder dieser Station.</translation>
    </message>
    <message>
        <source>Write a version kept of a setup as a file: --version-of FILE N -o OUT.xml.</source>
        <translation>Eine aufbewahrte Version einer Konfiguration als Datei schreiben: --version-of FILE N -o OUT.xml.</translation>
    </message>
    <message>
        <source>the state folder %1; no version is kept of the setup written over</source>
        <translation>der Zustandsordner %1; von der überschriebenen Konfiguration wird keine Version aufbewahrt</translation>
    </message>
    <message>
        <source>the file</source>
        <translation>die Datei</translation>
    </message>
    <message>
        <source>not enough memory for the budget of %1</source>
        <translation>nicht genug Speicher für die Bilanz von %1</translation>
    </message>
    <message>
        <source>--budget takes one setup file, --station ID to name one station, --model FILE for a power model and --csv for CSV</source>
        <translation>--budget erwartet eine Konfigurationsdatei, --station ID für eine Station, --model DATEI für ein Verbrauchsmodell und --csv für CSV</translation>
    </message>
    <message>
        <source>Print the energy budget of each station of FILE: battery life, charge per day, GSM time: --budget FILE [--station ID] [--model MODEL] [--csv].</source>
        <translation>Die Energiebilanz jeder Station von FILE ausgeben: Batterielaufzeit, Ladung pro Tag, GSM-Zeit: --budget FILE [--station ID] [--model MODEL] [--csv].</translation>
    </message>
    <message>
        <source>The station of --defaults-diff, --history or --budget, by its ID.</source>
        <translation>Die Station von --defaults-diff, --history oder --budget, nach ihrer ID.</translation>
    </message>
    <message>
        <source>The power model file of --budget or --check (else the defaults).</source>
        <translation>Die Datei des Verbrauchsmodells von --budget oder --check (sonst die Standardwerte).</translation>
    </message>
    <message>
        <source>--budget writes CSV.</source>
        <translation>--budget schreibt CSV.</translation>
    </message>
    <message>
        <source>--station is for --defaults-diff, --history or --budget.</source>
        <translation>--station gilt für --defaults-diff, --history oder --budget.</translation>
    </message>
    <message>
        <source>--model is for --budget or --check.</source>
        <translation>--model gilt für --budget oder --check.</translation>
    </message>
    <message>
        <source>--csv is for --budget.</source>
        <translation>--csv gilt für --budget.</translation>
    </message>
    <message>
        <source>no version of this file is kept yet</source>
        <translation>von dieser Datei ist noch keine Version aufbewahrt</translation>
    </message>
</context>
<context>
    <name>compare</name>
    <message>
        <source>(none)</source>
        <translation>(keiner)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>measured</source>
        <translation>gemessen</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>nicht gemessen</translation>
    </message>
    <message>
        <source>%1: %2 %3 %4</source>
        <translation>%1: %2 %3 %4</translation>
    </message>
    <message>
        <source>only in %1</source>
        <translation>nur in %1</translation>
    </message>
    <message>
        <source>%1: only in %2</source>
        <translation>%1: nur in %2</translation>
    </message>
    <message>
        <source>%1: changed</source>
        <translation>%1: geändert</translation>
    </message>
    <message>
        <source>station %1: %2</source>
        <translation>Station %1: %2</translation>
    </message>
</context>
<context>
    <name>csv</name>
    <message>
        <source>%1: %2 %3 %4</source>
        <translation>%1: %2 %3 %4</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 %2 %3 is more than the station can hold</source>
        <translation>%1 %2 %3 ist mehr, als die Station fassen kann</translation>
    </message>
    <message>
        <source>%1 %2 %3 is not a whole number of seconds</source>
        <translation>%1 %2 %3 ergibt keine ganze Zahl von Sekunden</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>GSM interval (h)</source>
        <translation>GSM-Intervall (h)</translation>
    </message>
    <message>
        <source>GSM duration (min)</source>
        <translation>GSM-Dauer (min)</translation>
    </message>
    <message>
        <source>GSM duration on alarm (min)</source>
        <translation>GSM-Dauer bei Alarm (min)</translation>
    </message>
    <message>
        <source>Slow acquisition interval (min)</source>
        <translation>Langsames Erfassungsintervall (min)</translation>
    </message>
    <message>
        <source>Fast acquisition interval (min)</source>
        <translation>Schnelles Erfassungsintervall (min)</translation>
    </message>
    <message>
        <source>SMS number</source>
        <translation>SMS-Nummer</translation>
    </message>
    <message>
        <source>Call number</source>
        <translation>Rufnummer</translation>
    </message>
    <message>
        <source>gsm_call</source>
        <translation>gsm_call</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>the file holds no header row</source>
        <translation>die Datei enthält keine Kopfzeile</translation>
    </message>
    <message>
        <source>the header row has no "ID" column</source>
        <translation>die Kopfzeile hat keine Spalte „ID“</translation>
    </message>
    <message>
        <source>a quoted field is never closed</source>
        <translation>ein Feld in Anführungszeichen wird nie geschlossen</translation>
    </message>
    <message>
        <source>no ID</source>
        <translation>keine ID</translation>
    </message>
    <message>
        <source>the ID %1 is not a whole number</source>
        <translation>die ID %1 ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>%1 fields where the header row has %2</source>
        <translation>%1 Felder, wo die Kopfzeile %2 hat</translation>
    </message>
    <message>
        <source>the ID %1 belongs to %2 stations of the setup</source>
        <translation>die ID %1 gehört zu %2 Stationen der Konfiguration</translation>
    </message>
    <message>
        <source>add ID %1:</source>
        <translation>ID %1 hinzufügen:</translation>
    </message>
    <message>
        <source>the values of a new station</source>
        <translation>die Werte einer neuen Station</translation>
    </message>
    <message>
        <source>update ID %1:</source>
        <translation>ID %1 aktualisieren:</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keiner)</translation>
    </message>
    <message>
        <source>line %1 skipped: %2</source>
        <translation>Zeile %1 übersprungen: %2</translation>
    </message>
    <message>
        <source>column %1 ignored: not a column the editor imports</source>
        <translation>Spalte %1 ignoriert: keine Spalte, die der Editor importiert</translation>
    </message>
    <message>
        <source>%1 to add, %2 to update, %3 already up to date, %4 skipped</source>
        <translation>%1 hinzuzufügen, %2 zu aktualisieren, %3 bereits aktuell, %4 übersprungen</translation>
    </message>
    <message>
        <source>1 station</source>
        <translation>1 Station</translation>
    </message>
    <message>
        <source>%1 stations</source>
        <translation>%1 Stationen</translation>
    </message>
    <message>
        <source>1 row</source>
        <translation>1 Zeile</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 Zeilen</translation>
    </message>
    <message>
        <source>line %1 imported with a warning: %2</source>
        <translation>Zeile %1 mit einer Warnung importiert: %2</translation>
    </message>
    <message>
        <source>the header row names the column %1 twice (fields %2 and %3)</source>
        <translation>die Kopfzeile nennt die Spalte %1 zweimal (Felder %2 und %3)</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> und %1 weitere</translation>
    </message>
    <message>
        <source>the ID %1 is repeated in the file (lines %2)</source>
        <translation>die ID %1 kommt in der Datei mehrfach vor (Zeilen %2)</translation>
    </message>
    <message>
        <source>%1 %2 is not a number of %3</source>
        <translation>%1 %2 ist keine Zahl (in %3)</translation>
    </message>
    <message>
        <source>%1 is neither on nor off</source>
        <translation>%1 ist weder on noch off</translation>
    </message>
    <message>
        <source>%1 holds a character that the setup's encoding cannot hold</source>
        <translation>%1 enthält ein Zeichen, das die Kodierung der Konfiguration nicht aufnehmen kann</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1 more columns ignored: not columns the editor imports</source>
        <translation>%1 weitere Spalten ignoriert: keine Spalten, die der Editor importiert</translation>
    </message>
</context>
<context>
    <name>ext_probe_dialog</name>
    <message>
        <source>Extension</source>
        <translation>Erweiterung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>fields</name>
    <message>
        <source>a whole number of hours above 0</source>
        <translation>eine ganze Zahl von Stunden größer als 0</translation>
    </message>
    <message>
        <source>a whole number of minutes above 0</source>
        <translation>eine ganze Zahl von Minuten größer als 0</translation>
    </message>
    <message>
        <source>Error when it is not a whole number above 0.</source>
        <translation>Fehler, wenn es keine ganze Zahl größer als 0 ist.</translation>
    </message>
    <message>
        <source>Measures %1, an analog probe on extension port 5, at each acquisition of the sequence. Stored as an ACQ entry with header %2, channel %3 and port %4.</source>
        <translation>Misst %1, eine Analogsonde an Erweiterungsport 5, bei jeder Erfassung der Sequenz. Gespeichert als Eintrag ACQ mit Header %2, Kanal %3 und Port %4.</translation>
    </message>
    <message>
        <source>Measures %1, the fluorimeter probe on extension port 6, at each acquisition of the sequence. Stored as an ACQ entry with header %2, channel %3 and port %4.</source>
        <translation>Misst %1, die Fluorimetersonde an Erweiterungsport 6, bei jeder Erfassung der Sequenz. Gespeichert als Eintrag ACQ mit Header %2, Kanal %3 und Port %4.</translation>
    </message>
    <message>
        <source>Measures %1, an on-board probe of the station, at each acquisition of the sequence. Stored as an ACQ entry with header %2, channel %3 and port %4.</source>
        <translation>Misst %1, eine interne Sonde der Station, bei jeder Erfassung der Sequenz. Gespeichert als Eintrag ACQ mit Header %2, Kanal %3 und Port %4.</translation>
    </message>
    <message>
        <source>%1: threshold test</source>
        <translation>%1: Schwellentest</translation>
    </message>
    <message>
        <source>The test a measure of %1 is put to: a measure that passes it sets off the conditional actions of the sequence (an SMS, forced outputs).</source>
        <translation>Der Test, dem ein Messwert von %1 unterzogen wird: ein Messwert, der ihn besteht, löst die bedingten Aktionen der Sequenz aus (eine SMS, gesetzte Ausgänge).</translation>
    </message>
    <message>
        <source>%1: threshold</source>
        <translation>%1: Schwelle</translation>
    </message>
    <message>
        <source>The value of %1 that the threshold test compares each measure with.</source>
        <translation>Der Wert von %1, mit dem der Schwellentest jeden Messwert vergleicht.</translation>
    </message>
    <message>
        <source>Change digital outputs if threshold pass (first line)</source>
        <translation>Digitalausgänge ändern bei Schwellenüberschreitung (erste Zeile)</translation>
    </message>
    <message>
        <source>Change digital outputs if threshold pass (second line)</source>
        <translation>Digitalausgänge ändern bei Schwellenüberschreitung (zweite Zeile)</translation>
    </message>
    <message>
        <source>Change digital outputs if threshold pass (first line): S%1</source>
        <translation>Digitalausgänge ändern bei Schwellenüberschreitung (erste Zeile): S%1</translation>
    </message>
    <message>
        <source>Change digital outputs if threshold pass (second line): S%1</source>
        <translation>Digitalausgänge ändern bei Schwellenüberschreitung (zweite Zeile): S%1</translation>
    </message>
    <message>
        <source>What a passed threshold does to the digital output S%1: forces it to 1 or to 0, or keeps it as it is. Stored as bit %1 of the entry's and and or masks.</source>
        <translation>Was eine überschrittene Schwelle mit dem Digitalausgang S%1 macht: setzt ihn auf 1 oder 0 oder lässt ihn, wie er ist. Gespeichert als Bit %1 der Masken and und or des Eintrags.</translation>
    </message>
    <message>
        <source>Warning when it is not a phone number (an optional "+" and 3 to 20 digits) or still the placeholder of a new station.</source>
        <translation>Warnung, wenn es keine Telefonnummer ist (ein optionales „+“ und 3 bis 20 Ziffern) oder noch der Platzhalter einer neuen Station.</translation>
    </message>
    <message>
        <source>an optional "+" and 3 to 20 digits</source>
        <translation>ein optionales „+“ und 3 bis 20 Ziffern</translation>
    </message>
    <message>
        <source>Warning when it is longer than one SMS (160 characters).</source>
        <translation>Warnung, wenn er länger als eine SMS ist (160 Zeichen).</translation>
    </message>
    <message>
        <source>Station ID</source>
        <translation>Stations-ID</translation>
    </message>
    <message>
        <source>Unique number that identifies the station, chosen by the user. Two stations of one setup never share it.</source>
        <translation>Eindeutige Nummer, die die Station kennzeichnet, vom Benutzer gewählt. Zwei Stationen einer Konfiguration teilen sie nie.</translation>
    </message>
    <message>
        <source>a whole number from 1 to 2147483647</source>
        <translation>eine ganze Zahl von 1 bis 2147483647</translation>
    </message>
    <message>
        <source>Error when it is missing or not a whole number from 1 to 2147483647.</source>
        <translation>Fehler, wenn sie fehlt oder keine ganze Zahl von 1 bis 2147483647 ist.</translation>
    </message>
    <message>
        <source>Error when another station has the same ID.</source>
        <translation>Fehler, wenn eine andere Station dieselbe ID hat.</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <source>Phone number of the station's SIM card: the number to call to reach the station.</source>
        <translation>Nummer der SIM-Karte der Station: die Nummer, unter der die Station erreicht wird.</translation>
    </message>
    <message>
        <source>Warning when it is empty, not a phone number (an optional "+" and 3 to 20 digits) or still the placeholder of a new station.</source>
        <translation>Warnung, wenn sie leer ist, keine Telefonnummer (ein optionales „+“ und 3 bis 20 Ziffern) oder noch der Platzhalter einer neuen Station.</translation>
    </message>
    <message>
        <source>Warning when another station has the same number.</source>
        <translation>Warnung, wenn eine andere Station dieselbe Nummer hat.</translation>
    </message>
    <message>
        <source>PIN code</source>
        <translation>PIN-Code</translation>
    </message>
    <message>
        <source>the default PIN (6093 until set)</source>
        <translation>die Standard-PIN (6093, solange nicht festgelegt)</translation>
    </message>
    <message>
        <source>PIN code of the SIM card in the station's GSM module; the module unlocks the card with it. It is never shown, printed or exported.</source>
        <translation>PIN-Code der SIM-Karte im GSM-Modul der Station; das Modul entsperrt damit die Karte. Er wird nie angezeigt, gedruckt oder exportiert.</translation>
    </message>
    <message>
        <source>empty, or 4 to 8 digits</source>
        <translation>leer oder 4 bis 8 Ziffern</translation>
    </message>
    <message>
        <source>Error when it is not empty and not 4 to 8 digits.</source>
        <translation>Fehler, wenn er weder leer ist noch aus 4 bis 8 Ziffern besteht.</translation>
    </message>
    <message>
        <source>new station</source>
        <translation>neue Station</translation>
    </message>
    <message>
        <source>Free text that describes the station, such as its site; only for people, the station does not read it.</source>
        <translation>Freier Text, der die Station beschreibt, etwa ihren Standort; nur für Menschen, die Station liest ihn nicht.</translation>
    </message>
    <message>
        <source>any text</source>
        <translation>beliebiger Text</translation>
    </message>
    <message>
        <source>Phone number where to send the SMS</source>
        <translation>Nummer, an die die SMS gesendet werden</translation>
    </message>
    <message>
        <source>Phone number that receives the station's SMS messages: the alarm when a threshold is passed and the low battery warning.</source>
        <translation>Nummer, die die SMS der Station empfängt: den Alarm bei Schwellenüberschreitung und die Warnung bei schwacher Batterie.</translation>
    </message>
    <message>
        <source>Phone number that will be called by the station when the GSM is powered on</source>
        <translation>Nummer, die die Station beim Einschalten des GSM anruft</translation>
    </message>
    <message>
        <source>Phone number that the station calls each time its GSM is powered on, when GSM_CALL is checked.</source>
        <translation>Nummer, die die Station bei jedem Einschalten ihres GSM anruft, wenn GSM_CALL angekreuzt ist.</translation>
    </message>
    <message>
        <source>Warning when GSM_CALL is checked and the number is empty.</source>
        <translation>Warnung, wenn GSM_CALL angekreuzt und die Nummer leer ist.</translation>
    </message>
    <message>
        <source>When checked, the station calls the phone number beside it each time its GSM is powered on.</source>
        <translation>Wenn angekreuzt, ruft die Station bei jedem Einschalten ihres GSM die Nummer daneben an.</translation>
    </message>
    <message>
        <source>on or off</source>
        <translation>on oder off</translation>
    </message>
    <message>
        <source>Warning when it is on and the phone number to call is empty.</source>
        <translation>Warnung, wenn es aktiv ist und die anzurufende Nummer leer ist.</translation>
    </message>
    <message>
        <source>Interval between two GSM switch on</source>
        <translation>Intervall zwischen zwei GSM-Einschaltungen</translation>
    </message>
    <message>
        <source>24 h</source>
        <translation>24 h</translation>
    </message>
    <message>
        <source>Time from one switch-on of the station's GSM to the next. Between two switch-ons the GSM is off and the station cannot be reached.</source>
        <translation>Zeit von einer Einschaltung des GSM der Station bis zur nächsten. Dazwischen ist das GSM aus und die Station nicht erreichbar.</translation>
    </message>
    <message>
        <source>The GSM power On durations must be shorter than it.</source>
        <translation>Die Einschaltdauern des GSM müssen kürzer sein.</translation>
    </message>
    <message>
        <source>GSM power On duration</source>
        <translation>Einschaltdauer des GSM</translation>
    </message>
    <message>
        <source>20 min</source>
        <translation>20 min</translation>
    </message>
    <message>
        <source>How long the GSM stays on and ready to communicate at each switch-on.</source>
        <translation>Wie lange das GSM bei jeder Einschaltung an und kommunikationsbereit bleibt.</translation>
    </message>
    <message>
        <source>Error when it is not shorter than the interval between two GSM switch on: the GSM would never switch off.</source>
        <translation>Fehler, wenn sie nicht kürzer als das Intervall zwischen zwei GSM-Einschaltungen ist: das GSM würde sich nie ausschalten.</translation>
    </message>
    <message>
        <source>GSM power On duration in case of alarm</source>
        <translation>Einschaltdauer des GSM bei Alarm</translation>
    </message>
    <message>
        <source>60 min</source>
        <translation>60 min</translation>
    </message>
    <message>
        <source>How long the GSM stays on after the station has sent an alarm SMS, so that it can be called back.</source>
        <translation>Wie lange das GSM nach einer Alarm-SMS an bleibt, damit die Station zurückgerufen werden kann.</translation>
    </message>
    <message>
        <source>Warning when it is not shorter than the interval between two GSM switch on.</source>
        <translation>Warnung, wenn sie nicht kürzer als das Intervall zwischen zwei GSM-Einschaltungen ist.</translation>
    </message>
    <message>
        <source>SMS message in case of threshold passing</source>
        <translation>SMS-Text bei Schwellenüberschreitung</translation>
    </message>
    <message>
        <source>ALARM ! Station </source>
        <translation>ALARM ! Station </translation>
    </message>
    <message>
        <source>Text of the SMS that the station sends when a measure passes its threshold.</source>
        <translation>Text der SMS, die die Station sendet, wenn ein Messwert seine Schwelle überschreitet.</translation>
    </message>
    <message>
        <source>any text of at most 160 characters</source>
        <translation>beliebiger Text mit höchstens 160 Zeichen</translation>
    </message>
    <message>
        <source>SMS message in case of low battery</source>
        <translation>SMS-Text bei schwacher Batterie</translation>
    </message>
    <message>
        <source>Low Bat. Station </source>
        <translation>Low Bat. Station </translation>
    </message>
    <message>
        <source>Text of the SMS that the station sends when its battery reaches the end of its life.</source>
        <translation>Text der SMS, die die Station sendet, wenn ihre Batterie das Lebensende erreicht.</translation>
    </message>
    <message>
        <source>Interval between two acquisition in slow mode</source>
        <translation>Intervall zwischen zwei Erfassungen im langsamen Modus</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 min</translation>
    </message>
    <message>
        <source>Time between two acquisitions of the slow sequence: how often the station measures in normal times.</source>
        <translation>Zeit zwischen zwei Erfassungen der langsamen Sequenz: wie oft die Station im Normalfall misst.</translation>
    </message>
    <message>
        <source>Interval between two acquisition in fast mode</source>
        <translation>Intervall zwischen zwei Erfassungen im schnellen Modus</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 min</translation>
    </message>
    <message>
        <source>Time between two acquisitions of the fast sequence, which the station runs while a threshold is passed.</source>
        <translation>Zeit zwischen zwei Erfassungen der schnellen Sequenz, die die Station ausführt, solange eine Schwelle überschritten ist.</translation>
    </message>
    <message>
        <source>Main window</source>
        <translation>Hauptfenster</translation>
    </message>
    <message>
        <source>COM port for direct (cable) connection</source>
        <translation>COM-Port für die Direktverbindung (Kabel)</translation>
    </message>
    <message>
        <source>a port name such as COM1</source>
        <translation>ein Portname wie COM1</translation>
    </message>
    <message>
        <source>Serial port of this computer that reaches a station by cable. The editor keeps the name for the programs that talk to the stations; it does not open the port.</source>
        <translation>Serielle Schnittstelle dieses Computers, über die eine Station per Kabel erreicht wird. Der Editor hält den Namen für die Programme bereit, die mit den Stationen sprechen; er öffnet den Port nicht.</translation>
    </message>
    <message>
        <source>Warning when it is empty.</source>
        <translation>Warnung, wenn er leer ist.</translation>
    </message>
    <message>
        <source>COM port for modem connection</source>
        <translation>COM-Port für die Modemverbindung</translation>
    </message>
    <message>
        <source>a port name such as COM2</source>
        <translation>ein Portname wie COM2</translation>
    </message>
    <message>
        <source>Serial port of this computer where the modem that calls the stations is connected.</source>
        <translation>Serielle Schnittstelle dieses Computers, an der das Modem hängt, das die Stationen anruft.</translation>
    </message>
    <message>
        <source>Path to BIN directory (flash downloaded file, binary format)</source>
        <translation>Pfad zum BIN-Verzeichnis (aus dem Flash geladene Datei, Binärformat)</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>Folder where the data downloaded from a station's flash memory is kept in binary form.</source>
        <translation>Ordner, in dem die aus dem Flash-Speicher einer Station geladenen Daten im Binärformat abgelegt werden.</translation>
    </message>
    <message>
        <source>Path to XML directory (flash downloaded file, XML format)</source>
        <translation>Pfad zum XML-Verzeichnis (aus dem Flash geladene Datei, XML-Format)</translation>
    </message>
    <message>
        <source>Folder where the data downloaded from a station's flash memory is kept in XML form.</source>
        <translation>Ordner, in dem die aus dem Flash-Speicher einer Station geladenen Daten im XML-Format abgelegt werden.</translation>
    </message>
    <message>
        <source>Error when a threshold test is chosen and the threshold is not a decimal number such as 12.5.</source>
        <translation>Fehler, wenn ein Schwellentest gewählt ist und die Schwelle keine Dezimalzahl wie 12.5 ist.</translation>
    </message>
    <message>
        <source>Warning when the sequence sends an SMS or forces outputs but no measured channel of the sequence has a threshold test.</source>
        <translation>Warnung, wenn die Sequenz eine SMS sendet oder Ausgänge setzt, aber kein gemessener Kanal der Sequenz einen Schwellentest hat.</translation>
    </message>
    <message>
        <source>measured or not measured</source>
        <translation>gemessen oder nicht gemessen</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>nicht gemessen</translation>
    </message>
    <message>
        <source>No threshold, &gt;= Greater Or Equal or &lt; Less Than</source>
        <translation>Keine Schwelle, &gt;= Größer oder gleich oder &lt; Kleiner als</translation>
    </message>
    <message>
        <source>no unit</source>
        <translation>ohne Einheit</translation>
    </message>
    <message>
        <source>a decimal number with a point, such as 12.5</source>
        <translation>eine Dezimalzahl mit Punkt, etwa 12.5</translation>
    </message>
    <message>
        <source>Acquisition sequence</source>
        <translation>Erfassungssequenz</translation>
    </message>
    <message>
        <source>Measure VBat</source>
        <translation>VBat messen</translation>
    </message>
    <message>
        <source>Measures the voltage of the station's battery at each acquisition of the sequence. Stored as the ACQ_VBAT entry of channel 0.</source>
        <translation>Misst die Batteriespannung der Station bei jeder Erfassung der Sequenz. Gespeichert als Eintrag ACQ_VBAT von Kanal 0.</translation>
    </message>
    <message>
        <source>End-Of-Life Threshold</source>
        <translation>Schwelle Lebensende</translation>
    </message>
    <message>
        <source>Watches the battery for the end of its life: below the threshold the station sends the SMS message in case of low battery.</source>
        <translation>Überwacht das Lebensende der Batterie: unter der Schwelle sendet die Station den SMS-Text bei schwacher Batterie.</translation>
    </message>
    <message>
        <source>End-Of-Life Threshold: voltage</source>
        <translation>Schwelle Lebensende: Spannung</translation>
    </message>
    <message>
        <source>a decimal number with a point, such as 11.9</source>
        <translation>eine Dezimalzahl mit Punkt, etwa 11.9</translation>
    </message>
    <message>
        <source>The battery voltage below which the station counts its battery as at its end of life.</source>
        <translation>Die Batteriespannung, unter der die Station ihre Batterie als am Lebensende betrachtet.</translation>
    </message>
    <message>
        <source>Error when it is not a decimal number such as 11.9.</source>
        <translation>Fehler, wenn es keine Dezimalzahl wie 11.9 ist.</translation>
    </message>
    <message>
        <source>Send SMS if threshold pass</source>
        <translation>SMS senden bei Schwellenüberschreitung</translation>
    </message>
    <message>
        <source>The station sends the SMS message in case of threshold passing to the SMS number when a measure of the sequence passes its threshold test.</source>
        <translation>Die Station sendet den SMS-Text bei Schwellenüberschreitung an die SMS-Nummer, wenn ein Messwert der Sequenz seinen Schwellentest besteht.</translation>
    </message>
    <message>
        <source>Forces the digital outputs S0 to S3 as chosen on its line when a measure of the sequence passes its threshold test.</source>
        <translation>Setzt die Digitalausgänge S0 bis S3 wie in ihrer Zeile gewählt, wenn ein Messwert der Sequenz seinen Schwellentest besteht.</translation>
    </message>
    <message>
        <source>Force 1, Force 0 or Keep</source>
        <translation>Auf 1 setzen, Auf 0 setzen oder Beibehalten</translation>
    </message>
    <message>
        <source>Unit: %1.</source>
        <translation>Einheit: %1.</translation>
    </message>
    <message>
        <source>Values: %1.</source>
        <translation>Werte: %1.</translation>
    </message>
    <message>
        <source>F1: more about this field.</source>
        <translation>F1: mehr über dieses Feld.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Station configuration</source>
        <translation>Stationskonfiguration</translation>
    </message>
    <message>
        <source>Analog probes</source>
        <translation>Analogsonden</translation>
    </message>
    <message>
        <source>Fluorimeter probe</source>
        <translation>Fluorimetersonde</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>volts</source>
        <translation>Volt</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>New setup</source>
        <translation>Neue Konfiguration</translation>
    </message>
    <message>
        <source>New station</source>
        <translation>Neue Station</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfung</translation>
    </message>
    <message>
        <source>Stored in</source>
        <translation>Gespeichert in</translation>
    </message>
    <message>
        <source>%1 (the file keeps %2)</source>
        <translation>%1 (die Datei speichert %2)</translation>
    </message>
    <message>
        <source>%1 (in each acquisition sequence)</source>
        <translation>%1 (in jeder Erfassungssequenz)</translation>
    </message>
    <message>
        <source>Unique number to identify the station. Chosen by the user</source>
        <translation>Eindeutige Nummer der Station. Vom Benutzer gewählt</translation>
    </message>
    <message>
        <source>Phone number to call the station (SIM number)</source>
        <translation>Nummer, unter der die Station angerufen wird (SIM-Nummer)</translation>
    </message>
    <message>
        <source>PIN code of the SIM card in the module</source>
        <translation>PIN-Code der SIM-Karte im Modul</translation>
    </message>
    <message>
        <source>Free text that describes the station</source>
        <translation>Freier Text, der die Station beschreibt</translation>
    </message>
    <message>
        <source>Phone number that will be called by the station when the GSM is powered on (if gsm_call is on)</source>
        <translation>Nummer, die die Station beim Einschalten des GSM anruft (wenn gsm_call aktiv ist)</translation>
    </message>
    <message>
        <source>GSM_INTERVAL</source>
        <translation>GSM_INTERVAL</translation>
    </message>
    <message>
        <source>GSM_DURATION</source>
        <translation>GSM_DURATION</translation>
    </message>
    <message>
        <source>GSM_SMS_DURATION</source>
        <translation>GSM_SMS_DURATION</translation>
    </message>
    <message>
        <source>ACQ Interval #0</source>
        <translation>ACQ-Intervall Nr. 0</translation>
    </message>
    <message>
        <source>ACQ Interval #1</source>
        <translation>ACQ-Intervall Nr. 1</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>another program has the file open; close it there and try again</source>
        <translation>ein anderes Programm hat die Datei geöffnet; schließen Sie sie dort und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>%1 has the file open; close it there and try again</source>
        <translation>%1 hat die Datei geöffnet; schließen Sie sie dort und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>cannot follow the link</source>
        <translation>dem Link kann nicht gefolgt werden</translation>
    </message>
    <message>
        <source>cannot write the file</source>
        <translation>die Datei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>cannot replace the file</source>
        <translation>die Datei kann nicht ersetzt werden</translation>
    </message>
    <message>
        <source>Choose a Folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>no file name given</source>
        <translation>kein Dateiname angegeben</translation>
    </message>
    <message>
        <source>not enough memory to open %1</source>
        <translation>nicht genug Speicher, um %1 zu öffnen</translation>
    </message>
    <message>
        <source>cannot read the file</source>
        <translation>die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the file is too large (more than %1 MB).</source>
        <translation>die Datei ist zu groß (mehr als %1 MB).</translation>
    </message>
    <message>
        <source>the file is empty.</source>
        <translation>die Datei ist leer.</translation>
    </message>
    <message>
        <source>UTF-16 and UTF-32 files are not supported; save it as UTF-8 or Latin-1.</source>
        <translation>UTF-16- und UTF-32-Dateien werden nicht unterstützt; speichern Sie sie als UTF-8 oder Latin-1.</translation>
    </message>
    <message>
        <source>the file holds a zero byte.</source>
        <translation>die Datei enthält ein Nullbyte.</translation>
    </message>
    <message>
        <source>the file ends inside an XML declaration.</source>
        <translation>die Datei endet innerhalb einer XML-Deklaration.</translation>
    </message>
    <message>
        <source>the file holds no element.</source>
        <translation>die Datei enthält kein Element.</translation>
    </message>
    <message>
        <source>not enough memory to save %1</source>
        <translation>nicht genug Speicher, um %1 zu speichern</translation>
    </message>
    <message>
        <source>the file changed while it was being saved</source>
        <translation>die Datei hat sich während des Speicherns geändert</translation>
    </message>
    <message>
        <source>cannot read the file before writing it in place</source>
        <translation>die Datei kann vor dem Überschreiben an ihrer Stelle nicht gelesen werden</translation>
    </message>
    <message>
        <source>cannot make the file private</source>
        <translation>die Datei kann nicht privat gemacht werden</translation>
    </message>
    <message>
        <source>cannot write the file in place (it was put back as it was)</source>
        <translation>die Datei kann nicht an ihrer Stelle geschrieben werden (sie wurde wiederhergestellt, wie sie war)</translation>
    </message>
    <message>
        <source>cannot write the file in place</source>
        <translation>die Datei kann nicht an ihrer Stelle geschrieben werden</translation>
    </message>
    <message>
        <source>; the content being saved is kept in %1</source>
        <translation>; der zu speichernde Inhalt ist in %1 aufbewahrt</translation>
    </message>
    <message>
        <source>is a symbolic link</source>
        <translation>ist ein symbolischer Link</translation>
    </message>
    <message>
        <source>is not a folder</source>
        <translation>ist kein Ordner</translation>
    </message>
    <message>
        <source>belongs to another user</source>
        <translation>gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>may be written by others</source>
        <translation>kann von anderen beschrieben werden</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>cannot create a file in its folder</source>
        <translation>in ihrem Ordner kann keine Datei angelegt werden</translation>
    </message>
    <message>
        <source>cannot set the new content aside before writing the file in place</source>
        <translation>der neue Inhalt kann vor dem Schreiben an Ort und Stelle nicht beiseitegelegt werden</translation>
    </message>
    <message>
        <source>the content set aside cannot be read whole</source>
        <translation>der beiseitegelegte Inhalt kann nicht vollständig gelesen werden</translation>
    </message>
    <message>
        <source>%1, line %2, column %3: %4</source>
        <translation>%1, Zeile %2, Spalte %3: %4</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2: %3</source>
        <translation>%1: %2: %3</translation>
    </message>
    <message>
        <source>%1 (line %2).</source>
        <translation>%1 (Zeile %2).</translation>
    </message>
    <message>
        <source>cannot make the folder</source>
        <translation>der Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>cannot read the folder</source>
        <translation>der Ordner kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>cannot write</source>
        <translation>kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>not saved: its folder takes no new file, and the editor has no usable state folder to keep the content being saved while it writes the file in place; the file is as it was</source>
        <translation>nicht gespeichert: Sein Ordner nimmt keine neue Datei auf, und der Editor hat keinen nutzbaren Statusordner, um den zu speichernden Inhalt aufzubewahren, während er die Datei an Ort und Stelle schreibt; die Datei ist unverändert</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>Help: %1</source>
        <translation>Hilfe: %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>An unexpected error stopped the editor.</source>
        <translation>Ein unerwarteter Fehler hat den Editor beendet.</translation>
    </message>
</context>
<context>
    <name>pictures</name>
    <message>
        <source>TIME</source>
        <translation>ZEIT</translation>
    </message>
    <message>
        <source>GSM ready to communicate</source>
        <translation>GSM kommunikationsbereit</translation>
    </message>
    <message>
        <source>Setup of GSM data-logging stations</source>
        <translation>Konfiguration von GSM-Datenlogger-Stationen</translation>
    </message>
</context>
<context>
    <name>power_model</name>
    <message>
        <source>Sleep current</source>
        <translation>Ruhestrom</translation>
    </message>
    <message>
        <source>Logger current during an acquisition</source>
        <translation>Strom des Loggers während einer Erfassung</translation>
    </message>
    <message>
        <source>Logger time per acquisition</source>
        <translation>Zeit des Loggers pro Erfassung</translation>
    </message>
    <message>
        <source>On-board probes (port 0), current</source>
        <translation>Interne Sonden (Port 0), Strom</translation>
    </message>
    <message>
        <source>On-board probes (port 0), powered time</source>
        <translation>Interne Sonden (Port 0), Versorgungszeit</translation>
    </message>
    <message>
        <source>Port 4, current</source>
        <translation>Port 4, Strom</translation>
    </message>
    <message>
        <source>Port 4, powered time</source>
        <translation>Port 4, Versorgungszeit</translation>
    </message>
    <message>
        <source>Analog extension (port 5), current</source>
        <translation>Analoge Erweiterung (Port 5), Strom</translation>
    </message>
    <message>
        <source>Analog extension (port 5), powered time</source>
        <translation>Analoge Erweiterung (Port 5), Versorgungszeit</translation>
    </message>
    <message>
        <source>Fluorimeter (port 6), current</source>
        <translation>Fluorimeter (Port 6), Strom</translation>
    </message>
    <message>
        <source>Fluorimeter (port 6), powered time</source>
        <translation>Fluorimeter (Port 6), Versorgungszeit</translation>
    </message>
    <message>
        <source>GSM on and ready, current</source>
        <translation>GSM ein und bereit, Strom</translation>
    </message>
    <message>
        <source>GSM during a call, current</source>
        <translation>GSM während eines Anrufs, Strom</translation>
    </message>
    <message>
        <source>Length of a call</source>
        <translation>Dauer eines Anrufs</translation>
    </message>
    <message>
        <source>GSM sending an SMS, current</source>
        <translation>GSM beim Senden einer SMS, Strom</translation>
    </message>
    <message>
        <source>Time to send an SMS</source>
        <translation>Zeit zum Senden einer SMS</translation>
    </message>
    <message>
        <source>Battery capacity</source>
        <translation>Batteriekapazität</translation>
    </message>
    <message>
        <source>Usable share of the capacity</source>
        <translation>Nutzbarer Anteil der Kapazität</translation>
    </message>
    <message>
        <source>Capacity left in the cold</source>
        <translation>Verbleibende Kapazität bei Kälte</translation>
    </message>
    <message>
        <source>Share of the time in fast mode</source>
        <translation>Zeitanteil im schnellen Modus</translation>
    </message>
    <message>
        <source>%1: %2 mA is below 0; a current is 0 or more</source>
        <translation>%1: %2 mA liegt unter 0; ein Strom ist 0 oder mehr</translation>
    </message>
    <message>
        <source>%1: %2 mA is more than a station draws (at most %3 mA)</source>
        <translation>%1: %2 mA ist mehr, als eine Station zieht (höchstens %3 mA)</translation>
    </message>
    <message>
        <source>%1: %2 s is not a time from 0 to %3 s</source>
        <translation>%1: %2 s ist keine Zeit von 0 bis %3 s</translation>
    </message>
    <message>
        <source>%1: %2 Ah; a battery holds more than 0 Ah (at most %3 Ah)</source>
        <translation>%1: %2 Ah; eine Batterie fasst mehr als 0 Ah (höchstens %3 Ah)</translation>
    </message>
    <message>
        <source>%1: %2 is not a share from 0 to 1</source>
        <translation>%1: %2 ist kein Anteil von 0 bis 1</translation>
    </message>
    <message>
        <source>%1: %2 is not a share above 0 and at most 1</source>
        <translation>%1: %2 ist kein Anteil über 0 und höchstens 1</translation>
    </message>
    <message>
        <source>%1: %2 days is not from 1 to %3 days</source>
        <translation>%1: %2 Tage liegt nicht zwischen 1 und %3 Tagen</translation>
    </message>
    <message>
        <source>Service interval</source>
        <translation>Wartungsintervall</translation>
    </message>
    <message>
        <source>larger than %1 KB, not a power model</source>
        <translation>größer als %1 KB, kein Verbrauchsmodell</translation>
    </message>
    <message>
        <source>line %1: expected key=value</source>
        <translation>Zeile %1: Schlüssel=Wert erwartet</translation>
    </message>
    <message>
        <source>line %1: %2: "%3" is not a number</source>
        <translation>Zeile %1: %2: „%3“ ist keine Zahl</translation>
    </message>
    <message>
        <source>line %1: health_sequence: "%2" is none of gsm_switch_on, daily, never</source>
        <translation>Zeile %1: health_sequence: „%2“ ist keiner der Werte gsm_switch_on, daily, never</translation>
    </message>
</context>
<context>
    <name>question</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Keep Mine</source>
        <translation>Meine behalten</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Read as UTF-8</source>
        <translation>Als UTF-8 lesen</translation>
    </message>
    <message>
        <source>Read as Latin-1</source>
        <translation>Als Latin-1 lesen</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
</context>
<context>
    <name>recovery</name>
    <message>
        <source>The editor keeps no recovery copies: its state folder %1 %2. Only a folder of your own that others cannot write in is used.</source>
        <translation>Der Editor legt keine Wiederherstellungskopien an: sein Zustandsordner %1 %2. Nur ein eigener Ordner, in den andere nicht schreiben können, wird benutzt.</translation>
    </message>
    <message>
        <source>State folder: none; no recovery copies are kept.</source>
        <translation>Statusordner: keiner; es werden keine Wiederherstellungskopien angelegt.</translation>
    </message>
    <message>
        <source>State folder: %1 cannot be made (%2); no recovery copies are kept.</source>
        <translation>Statusordner: %1 kann nicht angelegt werden (%2); es werden keine Wiederherstellungskopien angelegt.</translation>
    </message>
    <message>
        <source>The editor keeps no recovery copies: its state folder %1 cannot be made (%2). A save in place in a folder that takes no new file is refused.</source>
        <translation>Der Editor legt keine Wiederherstellungskopien an: Sein Statusordner %1 kann nicht angelegt werden (%2). Ein Speichern an Ort und Stelle in einem Ordner, der keine neue Datei aufnimmt, wird abgelehnt.</translation>
    </message>
    <message>
        <source>State folder: %1</source>
        <translation>Statusordner: %1</translation>
    </message>
    <message>
        <source>State folder: %1 %2; no recovery copies are kept.</source>
        <translation>Statusordner: %1 %2; es werden keine Wiederherstellungskopien angelegt.</translation>
    </message>
</context>
<context>
    <name>report</name>
    <message>
        <source>Error: </source>
        <translation>Fehler: </translation>
    </message>
    <message>
        <source>Warning: </source>
        <translation>Warnung: </translation>
    </message>
    <message>
        <source>Slow sequence</source>
        <translation>Langsame Sequenz</translation>
    </message>
    <message>
        <source>Fast sequence</source>
        <translation>Schnelle Sequenz</translation>
    </message>
    <message>
        <source>Health sequence</source>
        <translation>Zustandssequenz</translation>
    </message>
    <message>
        <source>on-board</source>
        <translation>intern</translation>
    </message>
    <message>
        <source>analog extension (port 5)</source>
        <translation>Analogerweiterung (Port 5)</translation>
    </message>
    <message>
        <source>fluorimeter (port 6)</source>
        <translation>Fluorimeter (Port 6)</translation>
    </message>
    <message>
        <source>Force 1</source>
        <translation>Auf 1 setzen</translation>
    </message>
    <message>
        <source>Force 0</source>
        <translation>Auf 0 setzen</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Beibehalten</translation>
    </message>
    <message>
        <source>Sequence %1</source>
        <translation>Sequenz %1</translation>
    </message>
    <message>
        <source>Sends an SMS</source>
        <translation>Sendet eine SMS</translation>
    </message>
    <message>
        <source>Outputs: S3 %1, S2 %2, S1 %3, S0 %4</source>
        <translation>Ausgänge: S3 %1, S2 %2, S1 %3, S0 %4</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Measured channel</source>
        <translation>Gemessener Kanal</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prüfung</translation>
    </message>
    <message>
        <source>port %1</source>
        <translation>Port %1</translation>
    </message>
    <message>
        <source>[%1] Channel %2</source>
        <translation>[%1] Kanal %2</translation>
    </message>
    <message>
        <source>no threshold</source>
        <translation>keine Schwelle</translation>
    </message>
    <message>
        <source>No channel measured.</source>
        <translation>Kein Kanal gemessen.</translation>
    </message>
    <message>
        <source>Battery: not measured</source>
        <translation>Batterie: nicht gemessen</translation>
    </message>
    <message>
        <source>Battery: end-of-life threshold</source>
        <translation>Batterie: Lebensende-Schwelle</translation>
    </message>
    <message>
        <source>Battery: measured, no end-of-life threshold</source>
        <translation>Batterie: gemessen, ohne Lebensende-Schwelle</translation>
    </message>
    <message>
        <source>When a threshold is passed: nothing.</source>
        <translation>Wenn eine Schwelle überschritten wird: nichts.</translation>
    </message>
    <message>
        <source>When a threshold is passed:</source>
        <translation>Wenn eine Schwelle überschritten wird:</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>(row %1)</source>
        <translation>(Zeile %1)</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Befunde</translation>
    </message>
    <message>
        <source>set</source>
        <translation>gesetzt</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>new setup</source>
        <translation>neue Konfiguration</translation>
    </message>
    <message>
        <source>en</source>
        <translation>de</translation>
    </message>
    <message>
        <source>Setup report:</source>
        <translation>Konfigurationsbericht:</translation>
    </message>
    <message>
        <source>Setup report</source>
        <translation>Konfigurationsbericht</translation>
    </message>
    <message>
        <source>1 station</source>
        <translation>1 Station</translation>
    </message>
    <message>
        <source>%1 stations</source>
        <translation>%1 Stationen</translation>
    </message>
    <message>
        <source>Ports and folders</source>
        <translation>Ports und Ordner</translation>
    </message>
    <message>
        <source>Stations</source>
        <translation>Stationen</translation>
    </message>
    <message>
        <source>No station.</source>
        <translation>Keine Station.</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Switches on</source>
        <translation>Eingeschaltete Schalter</translation>
    </message>
</context>
<context>
    <name>rules</name>
    <message>
        <source>the station has no %1; expected a whole number from 1 to 2147483647</source>
        <translation>die Station hat kein Feld „%1“; erwartet: eine ganze Zahl von 1 bis 2147483647</translation>
    </message>
    <message>
        <source>%1 "%2" is not a whole number from 1 to 2147483647</source>
        <translation>%1 „%2“ ist keine ganze Zahl von 1 bis 2147483647</translation>
    </message>
    <message>
        <source>%1 has 1 character; expected empty or 4 to 8 digits</source>
        <translation>%1 hat 1 Zeichen; erwartet: leer oder 4 bis 8 Ziffern</translation>
    </message>
    <message>
        <source>%1 has %2 characters; expected empty or 4 to 8 digits</source>
        <translation>%1 hat %2 Zeichen; erwartet: leer oder 4 bis 8 Ziffern</translation>
    </message>
    <message>
        <source>%1 has 1 character, not all digits; expected empty or 4 to 8 digits</source>
        <translation>%1 hat 1 Zeichen, keine Ziffer; erwartet: leer oder 4 bis 8 Ziffern</translation>
    </message>
    <message>
        <source>%1 has %2 characters, not all digits; expected empty or 4 to 8 digits</source>
        <translation>%1 hat %2 Zeichen, nicht alle Ziffern; erwartet: leer oder 4 bis 8 Ziffern</translation>
    </message>
    <message>
        <source>%1 "%2" is not a whole number of minutes</source>
        <translation>%1 „%2“ ist keine ganze Zahl von Minuten</translation>
    </message>
    <message>
        <source>%1 "%2" is not a whole number of hours</source>
        <translation>%1 „%2“ ist keine ganze Zahl von Stunden</translation>
    </message>
    <message>
        <source>%1 "%2" is not a whole number of seconds</source>
        <translation>%1 „%2“ ist keine ganze Zahl von Sekunden</translation>
    </message>
    <message>
        <source>%1 %2 %3 is not above 0</source>
        <translation>%1 %2 %3 ist nicht größer als 0</translation>
    </message>
    <message>
        <source>%1 is empty; expected a phone number</source>
        <translation>%1 ist leer; erwartet: eine Telefonnummer</translation>
    </message>
    <message>
        <source>%1 "%2" is still the placeholder of a new station</source>
        <translation>%1 „%2“ ist noch der Platzhalter einer neuen Station</translation>
    </message>
    <message>
        <source>%1 "%2" is not a phone number: an optional "+" and 3 to 20 digits</source>
        <translation>%1 „%2“ ist keine Telefonnummer: ein optionales „+“ und 3 bis 20 Ziffern</translation>
    </message>
    <message>
        <source>%1 has %2 characters; one SMS holds %3</source>
        <translation>%1 hat %2 Zeichen; eine SMS fasst %3</translation>
    </message>
    <message>
        <source>%1 %2 is not shorter than the %3 (%4): the GSM would never switch off</source>
        <translation>%1 %2 ist nicht kürzer als „%3“ (%4): das GSM würde sich nie ausschalten</translation>
    </message>
    <message>
        <source>%1 %2 is not shorter than the %3 (%4)</source>
        <translation>%1 %2 ist nicht kürzer als „%3“ (%4)</translation>
    </message>
    <message>
        <source>%1 is checked but the %2 is empty; expected the number the station calls</source>
        <translation>%1 ist angekreuzt, aber „%2“ ist leer; erwartet: die Nummer, die die Station anruft</translation>
    </message>
    <message>
        <source>%1 "%2" is not a decimal number such as %3</source>
        <translation>%1 „%2“ ist keine Dezimalzahl wie %3</translation>
    </message>
</context>
<context>
    <name>unsaved_changes</name>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
</context>
<context>
    <name>xml</name>
    <message>
        <source>content after the root element.</source>
        <translation>Inhalt nach dem Wurzelelement.</translation>
    </message>
    <message>
        <source>a character reference without digits: %1.</source>
        <translation>ein Zeichenverweis ohne Ziffern: %1.</translation>
    </message>
    <message>
        <source>a character reference to the zero byte: %1.</source>
        <translation>ein Zeichenverweis auf das Nullbyte: %1.</translation>
    </message>
    <message>
        <source>a character reference beyond 0xFF in a Latin-1 document: %1.</source>
        <translation>ein Zeichenverweis über 0xFF in einem Latin-1-Dokument: %1.</translation>
    </message>
    <message>
        <source>a character reference beyond U+10FFFF: %1.</source>
        <translation>ein Zeichenverweis über U+10FFFF: %1.</translation>
    </message>
    <message>
        <source>an "&amp;" that starts no known entity: %1.</source>
        <translation>ein „&amp;“, das keine bekannte Entität beginnt: %1.</translation>
    </message>
    <message>
        <source>the file ends inside an XML declaration.</source>
        <translation>die Datei endet innerhalb einer XML-Deklaration.</translation>
    </message>
    <message>
        <source>the comment is not closed.</source>
        <translation>der Kommentar ist nicht geschlossen.</translation>
    </message>
    <message>
        <source>the CDATA section is not closed.</source>
        <translation>der CDATA-Abschnitt ist nicht geschlossen.</translation>
    </message>
    <message>
        <source>the processing instruction is not closed.</source>
        <translation>die Verarbeitungsanweisung ist nicht geschlossen.</translation>
    </message>
    <message>
        <source>the declaration is not closed.</source>
        <translation>die Deklaration ist nicht geschlossen.</translation>
    </message>
    <message>
        <source>the markup is not closed.</source>
        <translation>das Markup ist nicht geschlossen.</translation>
    </message>
    <message>
        <source>elements are nested deeper than %1 levels.</source>
        <translation>Elemente sind tiefer als %1 Ebenen verschachtelt.</translation>
    </message>
    <message>
        <source>an element with more than %1 attributes.</source>
        <translation>ein Element mit mehr als %1 Attributen.</translation>
    </message>
    <message>
        <source>too many elements with hundreds of attributes (a setup's elements have fewer than twenty).</source>
        <translation>zu viele Elemente mit Hunderten von Attributen (die Elemente einer Konfiguration haben weniger als zwanzig).</translation>
    </message>
    <message>
        <source>the file holds no element.</source>
        <translation>die Datei enthält kein Element.</translation>
    </message>
    <message>
        <source>text before the root element.</source>
        <translation>Text vor dem Wurzelelement.</translation>
    </message>
    <message>
        <source>a second DOCTYPE.</source>
        <translation>ein zweiter DOCTYPE.</translation>
    </message>
    <message>
        <source>bytes that are not UTF-8 in a file read as UTF-8%1.</source>
        <translation>Bytes, die kein UTF-8 sind, in einer als UTF-8 gelesenen Datei%1.</translation>
    </message>
    <message>
        <source>a character that XML does not allow%1.</source>
        <translation>ein Zeichen, das XML nicht erlaubt%1.</translation>
    </message>
    <message>
        <source>the XML declaration has no version.</source>
        <translation>die XML-Deklaration hat keine Version.</translation>
    </message>
    <message>
        <source>the XML declaration is not well-formed.</source>
        <translation>die XML-Deklaration ist nicht wohlgeformt.</translation>
    </message>
    <message>
        <source>the XML declaration is not closed.</source>
        <translation>die XML-Deklaration ist nicht geschlossen.</translation>
    </message>
    <message>
        <source>the XML version %1 is not 1.x.</source>
        <translation>die XML-Version %1 ist nicht 1.x.</translation>
    </message>
    <message>
        <source>the encoding name %1 is not a legal name.</source>
        <translation>der Kodierungsname %1 ist kein gültiger Name.</translation>
    </message>
    <message>
        <source>the file starts as UTF-8 (byte-order mark) but declares the encoding "%1".</source>
        <translation>die Datei beginnt als UTF-8 (Byte-Order-Mark), deklariert aber die Kodierung „%1“.</translation>
    </message>
    <message>
        <source>standalone must be "yes" or "no".</source>
        <translation>standalone muss „yes“ oder „no“ sein.</translation>
    </message>
    <message>
        <source>"--" inside a comment.</source>
        <translation>„--“ in einem Kommentar.</translation>
    </message>
    <message>
        <source>a processing instruction without a name.</source>
        <translation>eine Verarbeitungsanweisung ohne Namen.</translation>
    </message>
    <message>
        <source>an XML declaration is allowed only at the very start of the file.</source>
        <translation>eine XML-Deklaration ist nur ganz am Anfang der Datei erlaubt.</translation>
    </message>
    <message>
        <source>a processing instruction may not be named "xml".</source>
        <translation>eine Verarbeitungsanweisung darf nicht „xml“ heißen.</translation>
    </message>
    <message>
        <source>the processing instruction is not well-formed.</source>
        <translation>die Verarbeitungsanweisung ist nicht wohlgeformt.</translation>
    </message>
    <message>
        <source>a processing instruction holding "&gt;" is not supported</source>
        <translation>eine Verarbeitungsanweisung, die „&gt;“ enthält, wird nicht unterstützt</translation>
    </message>
    <message>
        <source>the DOCTYPE is not well-formed.</source>
        <translation>der DOCTYPE ist nicht wohlgeformt.</translation>
    </message>
    <message>
        <source>a character that a public ID may not hold.</source>
        <translation>ein Zeichen, das eine öffentliche ID nicht enthalten darf.</translation>
    </message>
    <message>
        <source>a DOCTYPE whose literal holds "&gt;" is not supported</source>
        <translation>ein DOCTYPE, dessen Literal „&gt;“ enthält, wird nicht unterstützt</translation>
    </message>
    <message>
        <source>the DOCTYPE is not closed.</source>
        <translation>der DOCTYPE ist nicht geschlossen.</translation>
    </message>
    <message>
        <source>the DOCTYPE names no root element.</source>
        <translation>der DOCTYPE nennt kein Wurzelelement.</translation>
    </message>
    <message>
        <source>a DOCTYPE with an internal subset is not supported</source>
        <translation>ein DOCTYPE mit internem Subset wird nicht unterstützt</translation>
    </message>
    <message>
        <source>a "&lt;" that starts no element name (write it as "&amp;lt;").</source>
        <translation>ein „&lt;“, das keinen Elementnamen beginnt (schreiben Sie es als „&amp;lt;“).</translation>
    </message>
    <message>
        <source>the file ends before the end tag of &lt;%1&gt;.</source>
        <translation>die Datei endet vor dem End-Tag von &lt;%1&gt;.</translation>
    </message>
    <message>
        <source>a declaration inside an element.</source>
        <translation>eine Deklaration innerhalb eines Elements.</translation>
    </message>
    <message>
        <source>"]]&gt;" in text (write it as "]]&amp;gt;").</source>
        <translation>„]]&gt;“ im Text (schreiben Sie es als „]]&amp;gt;“).</translation>
    </message>
    <message>
        <source>an end tag without a name.</source>
        <translation>ein End-Tag ohne Namen.</translation>
    </message>
    <message>
        <source>the end tag &lt;/%1&gt; does not match &lt;%2&gt;.</source>
        <translation>das End-Tag &lt;/%1&gt; passt nicht zu &lt;%2&gt;.</translation>
    </message>
    <message>
        <source>the end tag &lt;/%1&gt; is not closed.</source>
        <translation>das End-Tag &lt;/%1&gt; ist nicht geschlossen.</translation>
    </message>
    <message>
        <source>the file ends inside the start tag of &lt;%1&gt;.</source>
        <translation>die Datei endet im Start-Tag von &lt;%1&gt;.</translation>
    </message>
    <message>
        <source>a "/" inside the start tag of &lt;%1&gt;.</source>
        <translation>ein „/“ im Start-Tag von &lt;%1&gt;.</translation>
    </message>
    <message>
        <source>an unexpected character in the start tag of &lt;%1&gt;.</source>
        <translation>ein unerwartetes Zeichen im Start-Tag von &lt;%1&gt;.</translation>
    </message>
    <message>
        <source>attributes must be separated by a blank.</source>
        <translation>Attribute müssen durch ein Leerzeichen getrennt sein.</translation>
    </message>
    <message>
        <source>the attribute "%1" is given twice.</source>
        <translation>das Attribut „%1“ ist zweimal angegeben.</translation>
    </message>
    <message>
        <source>the attribute "%1" has no value.</source>
        <translation>das Attribut „%1“ hat keinen Wert.</translation>
    </message>
    <message>
        <source>the value of the attribute "%1" is not in quotes.</source>
        <translation>der Wert des Attributs „%1“ steht nicht in Anführungszeichen.</translation>
    </message>
    <message>
        <source>the value of the attribute "%1" is not closed.</source>
        <translation>der Wert des Attributs „%1“ ist nicht geschlossen.</translation>
    </message>
    <message>
        <source>a character reference to a character that XML does not allow: %1.</source>
        <translation>ein Verweis auf ein Zeichen, das XML nicht erlaubt: %1.</translation>
    </message>
    <message>
        <source>the XML declaration is not well-formed: %1 is not expected there.</source>
        <translation>die XML-Deklaration ist nicht wohlgeformt: %1 ist dort nicht erwartet.</translation>
    </message>
    <message>
        <source>a processing instruction whose name begins with "xml" is not supported</source>
        <translation>eine Verarbeitungsanweisung, deren Name mit „xml“ beginnt, wird nicht unterstützt</translation>
    </message>
    <message>
        <source>a character reference that is not written as "&amp;#NN;" or "&amp;#xHH;": %1.</source>
        <translation>ein Zeichenverweis, der nicht als „&amp;#NN;“ oder „&amp;#xHH;“ geschrieben ist: %1.</translation>
    </message>
    <message>
        <source>the encoding "%1" is not supported; save the file as UTF-8 or Latin-1</source>
        <translation>die Kodierung „%1“ wird nicht unterstützt; speichern Sie die Datei als UTF-8 oder Latin-1</translation>
    </message>
    <message>
        <source>a "&lt;" inside the value of the attribute "%1" (write it as "&amp;lt;").</source>
        <translation>ein „&lt;“ im Wert des Attributs „%1“ (schreiben Sie es als „&amp;lt;“).</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>Verknüpfung</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
</context>
<context>
    <name>dates</name>
    <message>
        <source>MMMM d, yyyy</source>
        <translation>d. MMMM yyyy</translation>
    </message>
</context>
<context>
    <name>guide</name>
    <message>
        <source>The &lt;b&gt;User Guide&lt;/b&gt; (Help menu) shows the tasks step by step and every field.</source>
        <translation>Das &lt;b&gt;Benutzerhandbuch&lt;/b&gt; (Menü Hilfe) zeigt die Aufgaben Schritt für Schritt und jedes Feld.</translation>
    </message>
    <message>
        <source>Preparing a new station</source>
        <translation>Eine neue Station vorbereiten</translation>
    </message>
    <message>
        <source>&lt;ol&gt;&lt;li&gt;Open the setup file (&lt;b&gt;File &amp;gt; Open&lt;/b&gt;) or start a new one (&lt;b&gt;File &amp;gt; New&lt;/b&gt;).&lt;/li&gt;&lt;li&gt;On the &lt;b&gt;Stations&lt;/b&gt; tab choose &lt;b&gt;Add a new station&lt;/b&gt;. The station dialog opens on the values of a new station.&lt;/li&gt;&lt;li&gt;On &lt;b&gt;General&lt;/b&gt;, give the &lt;b&gt;Station ID&lt;/b&gt;, the &lt;b&gt;Phone Number&lt;/b&gt; of its SIM card and the card's &lt;b&gt;PIN code&lt;/b&gt;. A field framed in red breaks a rule; its tool tip says which.&lt;/li&gt;&lt;li&gt;On &lt;b&gt;GSM timing&lt;/b&gt;, set how often the GSM switches on (hours) and how long it stays on (minutes), the number that receives the SMS and their texts.&lt;/li&gt;&lt;li&gt;On &lt;b&gt;Acquisitions&lt;/b&gt;, set the two intervals (minutes) and open each sequence to choose the channels it measures, their thresholds and what a passed threshold does.&lt;/li&gt;&lt;li&gt;Confirm with &lt;b&gt;OK&lt;/b&gt;, then &lt;b&gt;File &amp;gt; Save&lt;/b&gt;.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;Press &lt;b&gt;F1&lt;/b&gt; in any field to read what it does, its unit, its values and its default. &lt;b&gt;Stations &amp;gt; Differences from Defaults&lt;/b&gt; lists what sets the selected station apart from a new one.&lt;/p&gt;</source>
        <translation>&lt;ol&gt;&lt;li&gt;Öffnen Sie die Konfigurationsdatei (&lt;b&gt;Datei &amp;gt; Öffnen&lt;/b&gt;) oder beginnen Sie eine neue (&lt;b&gt;Datei &amp;gt; Neu&lt;/b&gt;).&lt;/li&gt;&lt;li&gt;Wählen Sie auf der Registerkarte &lt;b&gt;Stationen&lt;/b&gt; die Schaltfläche &lt;b&gt;Neue Station hinzufügen&lt;/b&gt;. Das Stationsfenster öffnet sich mit den Werten einer neuen Station.&lt;/li&gt;&lt;li&gt;Geben Sie unter &lt;b&gt;Allgemein&lt;/b&gt; die &lt;b&gt;Stations-ID&lt;/b&gt;, die &lt;b&gt;Telefonnummer&lt;/b&gt; ihrer SIM-Karte und den &lt;b&gt;PIN-Code&lt;/b&gt; der Karte ein. Ein rot umrandetes Feld verletzt eine Regel; sein Tooltip sagt, welche.&lt;/li&gt;&lt;li&gt;Stellen Sie unter &lt;b&gt;GSM-Zeitsteuerung&lt;/b&gt; ein, wie oft sich das GSM einschaltet (Stunden) und wie lange es eingeschaltet bleibt (Minuten), die Nummer, die die SMS empfängt, und deren Texte.&lt;/li&gt;&lt;li&gt;Stellen Sie unter &lt;b&gt;Erfassungen&lt;/b&gt; die beiden Intervalle ein (Minuten) und öffnen Sie jede Sequenz, um die Kanäle zu wählen, die sie misst, ihre Schwellenwerte und was eine überschrittene Schwelle auslöst.&lt;/li&gt;&lt;li&gt;Bestätigen Sie mit &lt;b&gt;OK&lt;/b&gt;, dann &lt;b&gt;Datei &amp;gt; Speichern&lt;/b&gt;.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;Drücken Sie in einem beliebigen Feld &lt;b&gt;F1&lt;/b&gt;, um zu lesen, was es bewirkt, seine Einheit, seine Werte und seinen Standardwert. &lt;b&gt;Stationen &amp;gt; Abweichungen von Standardwerten&lt;/b&gt; listet auf, was die ausgewählte Station von einer neuen unterscheidet.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Changing many stations</source>
        <translation>Viele Stationen ändern</translation>
    </message>
    <message>
        <source>&lt;p&gt;Select the station whose settings are right, then &lt;b&gt;Stations &amp;gt; Apply Settings to Stations&lt;/b&gt;. Choose the parts to copy (GSM timing, SMS, intervals, sequences, switches) and the stations that receive them. The preview lists every change; nothing is stored before &lt;b&gt;Apply&lt;/b&gt;, and one &lt;b&gt;Edit &amp;gt; Undo&lt;/b&gt; takes the whole change back.&lt;/p&gt;&lt;p&gt;To change one value in many stations from a spreadsheet, see the next chapter.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Wählen Sie die Station, deren Einstellungen stimmen, dann &lt;b&gt;Stationen &amp;gt; Einstellungen auf Stationen anwenden&lt;/b&gt;. Wählen Sie die zu übernehmenden Teile (GSM-Zeitsteuerung, SMS, Intervalle, Sequenzen, Schalter) und die Stationen, die sie erhalten. Die Vorschau listet jede Änderung auf; vor &lt;b&gt;Anwenden&lt;/b&gt; wird nichts gespeichert, und ein einziges &lt;b&gt;Bearbeiten &amp;gt; Rückgängig&lt;/b&gt; nimmt die ganze Änderung zurück.&lt;/p&gt;&lt;p&gt;Wie Sie einen Wert in vielen Stationen aus einer Tabellenkalkulation ändern, zeigt das nächste Kapitel.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Importing from a spreadsheet</source>
        <translation>Aus einer Tabellenkalkulation importieren</translation>
    </message>
    <message>
        <source>&lt;ol&gt;&lt;li&gt;Write the stations as a CSV file with a header row. The columns are named as &lt;b&gt;Tools &amp;gt; Export Station List&lt;/b&gt; names them, and a column &lt;b&gt;PIN&lt;/b&gt; may be added. Times are in the units the station dialog shows (hours, minutes).&lt;/li&gt;&lt;li&gt;&lt;b&gt;File &amp;gt; Import Stations&lt;/b&gt; and choose the file. The preview lists the stations to add (IDs not in the setup), the stations to update and the rows that cannot be used, with their line and the reason. A value that breaks an error rule of the field reference below skips its row; a warning is listed and the row is imported.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Import&lt;/b&gt; carries out the preview; &lt;b&gt;Edit &amp;gt; Undo&lt;/b&gt; takes it back.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>&lt;ol&gt;&lt;li&gt;Schreiben Sie die Stationen in eine CSV-Datei mit einer Kopfzeile. Die Spalten heißen so, wie &lt;b&gt;Extras &amp;gt; Stationsliste exportieren&lt;/b&gt; sie benennt; eine Spalte &lt;b&gt;PIN&lt;/b&gt; kann hinzukommen. Zeiten stehen in den Einheiten, die das Stationsfenster zeigt (Stunden, Minuten).&lt;/li&gt;&lt;li&gt;&lt;b&gt;Datei &amp;gt; Stationen importieren&lt;/b&gt; und wählen Sie die Datei. Die Vorschau listet die hinzuzufügenden Stationen (IDs, die nicht in der Konfiguration sind), die zu aktualisierenden Stationen und die unbrauchbaren Zeilen mit ihrer Zeilennummer und dem Grund. Ein Wert, der eine Fehlerregel des Feldes verletzt (siehe die Feldreferenz unten), lässt seine Zeile überspringen; eine Warnung wird aufgeführt und die Zeile importiert.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Importieren&lt;/b&gt; führt die Vorschau aus; &lt;b&gt;Bearbeiten &amp;gt; Rückgängig&lt;/b&gt; nimmt sie zurück.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>Checking a setup before a field trip</source>
        <translation>Eine Konfiguration vor dem Außeneinsatz prüfen</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Tools &amp;gt; Check Setup&lt;/b&gt; lists every value that would fail in the field: two stations with one ID, a PIN that is not 4 to 8 digits, a GSM that never switches off, a threshold such as 12,5. Errors come before warnings; click a column's title to sort by it, and tick &lt;b&gt;Errors only&lt;/b&gt; to hide the warnings. &lt;b&gt;Open Station&lt;/b&gt; (or Enter) opens the station on the field concerned.&lt;/p&gt;&lt;p&gt;The list of stations marks each station with an error or a warning as you work.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Extras &amp;gt; Konfiguration prüfen&lt;/b&gt; listet jeden Wert auf, der im Feld scheitern würde: zwei Stationen mit derselben ID, eine PIN, die nicht aus 4 bis 8 Ziffern besteht, ein GSM, das sich nie ausschaltet, ein Schwellenwert, der keine Zahl ist. Fehler stehen vor Warnungen; klicken Sie auf den Titel einer Spalte, um danach zu sortieren, und kreuzen Sie &lt;b&gt;Nur Fehler&lt;/b&gt; an, um die Warnungen auszublenden. &lt;b&gt;Station öffnen&lt;/b&gt; (oder Eingabe) öffnet die Station auf dem betroffenen Feld.&lt;/p&gt;&lt;p&gt;Die Stationsliste kennzeichnet während der Arbeit jede Station mit einem Fehler oder einer Warnung.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Comparing with a colleague's file</source>
        <translation>Mit der Datei eines Kollegen vergleichen</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;File &amp;gt; Compare With File&lt;/b&gt; lists every difference between the open setup and another file: stations only in one of them, and for the others each field by its caption with both values in the dialogs' units. A PIN that differs is shown as changed, never the PIN itself. Open a station from the list to change it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Datei &amp;gt; Mit Datei vergleichen&lt;/b&gt; listet jeden Unterschied zwischen der geöffneten Konfiguration und einer anderen Datei auf: Stationen, die nur in einer der beiden stehen, und bei den übrigen jedes Feld unter seiner Beschriftung mit beiden Werten in den Einheiten der Fenster. Eine abweichende PIN wird als geändert angezeigt, nie die PIN selbst. Öffnen Sie eine Station aus der Liste, um sie zu ändern.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>After a crash: the recovery copy</source>
        <translation>Nach einem Absturz: die Wiederherstellungskopie</translation>
    </message>
    <message>
        <source>&lt;p&gt;While the setup has unsaved changes, the editor writes a copy of it every minute into your own folder. Saving, or leaving the changes, removes the copy. When the editor ended without saving, the next start offers the copy: &lt;i&gt;&amp;hellip; has unsaved changes from &amp;hellip; Restore them?&lt;/i&gt; Restoring opens the copy with your changes; save it to keep them.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Solange die Konfiguration ungespeicherte Änderungen hat, schreibt der Editor jede Minute eine Kopie davon in Ihren eigenen Ordner. Speichern oder Verwerfen der Änderungen entfernt die Kopie. Wurde der Editor ohne Speichern beendet, bietet der nächste Start die Kopie an: &lt;i&gt;&amp;hellip; hat ungespeicherte Änderungen vom &amp;hellip; Wiederherstellen?&lt;/i&gt; Wiederherstellen öffnet die Kopie mit Ihren Änderungen; speichern Sie sie, um sie zu behalten.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The command line for scripts</source>
        <translation>Die Befehlszeile für Skripte</translation>
    </message>
    <message>
        <source>&lt;p&gt;Each mode runs without a window and ends with an exit status a script can test.&lt;/p&gt;&lt;table border="1" cellpadding="4" cellspacing="0"&gt;&lt;tr&gt;&lt;th&gt;Command&lt;/th&gt;&lt;th&gt;What it does&lt;/th&gt;&lt;th&gt;Exit status&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;code&gt;ostrel-editor --check FILE...&lt;/code&gt;&lt;/td&gt;&lt;td&gt;the findings, one a line: &lt;code&gt;FILE:LINE: error|warning: station ID (row N): message&lt;/code&gt;&lt;/td&gt;&lt;td&gt;0 no error, 1 an error, 2 a file cannot be read&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;code&gt;ostrel-editor --diff A.xml B.xml&lt;/code&gt;&lt;/td&gt;&lt;td&gt;the differences, one a line&lt;/td&gt;&lt;td&gt;0 the same, 1 different, 2 unreadable&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;code&gt;ostrel-editor --defaults-diff FILE [--station ID]&lt;/code&gt;&lt;/td&gt;&lt;td&gt;each field that differs from a new station's default&lt;/td&gt;&lt;td&gt;0 none, 1 some, 2 unreadable&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;code&gt;ostrel-editor --import-csv FILE.csv SETUP.xml -o OUT.xml&lt;/code&gt;&lt;/td&gt;&lt;td&gt;imports the stations, prints the preview&lt;/td&gt;&lt;td&gt;0, 1 when rows were skipped, 2 unreadable&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;code&gt;ostrel-editor --report FILE -o OUT.html&lt;/code&gt;&lt;/td&gt;&lt;td&gt;the report of the setup, without PINs&lt;/td&gt;&lt;td&gt;0, 2 on failure&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;code&gt;ostrel-editor --export-csv FILE -o OUT.csv&lt;/code&gt;&lt;/td&gt;&lt;td&gt;the station list for a spreadsheet, without PINs&lt;/td&gt;&lt;td&gt;0, 2 on failure&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;code&gt;ostrel-editor --budget FILE [--station ID] [--model MODEL] [--csv]&lt;/code&gt;&lt;/td&gt;&lt;td&gt;the energy budget of each station (battery life, charge a day, GSM time), then the fleet's totals; CSV with &lt;code&gt;--csv&lt;/code&gt;&lt;/td&gt;&lt;td&gt;0, 2 on failure&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;p&gt;Jeder Modus läuft ohne Fenster und endet mit einem Exit-Status, den ein Skript prüfen kann.&lt;/p&gt;&lt;table border="1" cellpadding="4" cellspacing="0"&gt;&lt;tr&gt;&lt;th&gt;Befehl&lt;/th&gt;&lt;th&gt;Was er tut&lt;/th&gt;&lt;th&gt;Exit-Status&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;code&gt;ostrel-editor --check FILE...&lt;/code&gt;&lt;/td&gt;&lt;td&gt;die Befunde, einer pro Zeile: &lt;code&gt;FILE:LINE: error|warning: station ID (row N): message&lt;/code&gt;&lt;/td&gt;&lt;td&gt;0 kein Fehler, 1 ein Fehler, 2 eine Datei ist nicht lesbar&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;code&gt;ostrel-editor --diff A.xml B.xml&lt;/code&gt;&lt;/td&gt;&lt;td&gt;die Unterschiede, einer pro Zeile&lt;/td&gt;&lt;td&gt;0 gleich, 1 verschieden, 2 nicht lesbar&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;code&gt;ostrel-editor --defaults-diff FILE [--station ID]&lt;/code&gt;&lt;/td&gt;&lt;td&gt;jedes Feld, das vom Standardwert einer neuen Station abweicht&lt;/td&gt;&lt;td&gt;0 keines, 1 mindestens eines, 2 nicht lesbar&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;code&gt;ostrel-editor --import-csv FILE.csv SETUP.xml -o OUT.xml&lt;/code&gt;&lt;/td&gt;&lt;td&gt;importiert die Stationen und gibt die Vorschau aus&lt;/td&gt;&lt;td&gt;0, 1 wenn Zeilen übersprungen wurden, 2 nicht lesbar&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;code&gt;ostrel-editor --report FILE -o OUT.html&lt;/code&gt;&lt;/td&gt;&lt;td&gt;der Bericht der Konfiguration, ohne PINs&lt;/td&gt;&lt;td&gt;0, 2 bei einem Fehlschlag&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;code&gt;ostrel-editor --export-csv FILE -o OUT.csv&lt;/code&gt;&lt;/td&gt;&lt;td&gt;die Stationsliste für eine Tabellenkalkulation, ohne PINs&lt;/td&gt;&lt;td&gt;0, 2 bei einem Fehlschlag&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;code&gt;ostrel-editor --budget DATEI [--station ID] [--model MODELL] [--csv]&lt;/code&gt;&lt;/td&gt;&lt;td&gt;die Energiebilanz jeder Station (Batterielaufzeit, Ladung pro Tag, GSM-Zeit), dann die Summen der Flotte; als CSV mit &lt;code&gt;--csv&lt;/code&gt;&lt;/td&gt;&lt;td&gt;0, 2 bei einem Fehlschlag&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>The editor keeps the setup file of a fleet of GSM data-logging stations. This guide shows how to do the usual tasks, then describes every field.</source>
        <translation>Der Editor pflegt die Konfigurationsdatei einer Flotte batteriebetriebener GSM-Messstationen. Dieses Handbuch zeigt, wie die üblichen Aufgaben erledigt werden, und beschreibt dann jedes Feld.</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Field reference</source>
        <translation>Feldreferenz</translation>
    </message>
    <message>
        <source>Every field the dialogs edit, with its unit, its values, the value of a new station and the checks that read it. The fields of a sequence are in each of the slow, fast and health sequences.</source>
        <translation>Jedes Feld, das die Fenster bearbeiten, mit seiner Einheit, seinen Werten, dem Wert einer neuen Station und den Prüfungen, die es lesen. Die Felder einer Sequenz gibt es in jeder der langsamen, schnellen und Zustandssequenzen.</translation>
    </message>
    <message>
        <source>Going back to an earlier save</source>
        <translation>Zu einem früheren Speicherstand zurückkehren</translation>
    </message>
    <message>
        <source>&lt;p&gt;Each save keeps the setup it replaces. &lt;b&gt;File &amp;gt; History&lt;/b&gt; lists these versions, newest first: when the save was made, by whom and what it changed. Choose one and &lt;b&gt;Compare With This Setup&lt;/b&gt;: the differences window lists where the version and the open setup differ. Select rows and choose &lt;b&gt;Take Over Values&lt;/b&gt;, &lt;b&gt;Take Over Stations&lt;/b&gt; for their whole stations, or &lt;b&gt;Take Over All&lt;/b&gt; for the whole version. Nothing is written before &lt;b&gt;File &amp;gt; Save&lt;/b&gt;, and one &lt;b&gt;Edit &amp;gt; Undo&lt;/b&gt; takes the take-over back.&lt;/p&gt;&lt;p&gt;To see when a value of one station changed and from what, select the station and choose &lt;b&gt;Stations &amp;gt; Station History&lt;/b&gt; (Ctrl+H). When someone else changes the open file while you have unsaved changes, &lt;b&gt;Compare&lt;/b&gt; lists their changes so that you take them over the same way.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Jedes Speichern bewahrt die Konfiguration auf, die es ersetzt. &lt;b&gt;Datei &amp;gt; Versionsverlauf&lt;/b&gt; listet diese Versionen auf, die neueste zuerst: wann gespeichert wurde, von wem und was sich geändert hat. Wählen Sie eine aus und dann &lt;b&gt;Mit dieser Konfiguration vergleichen&lt;/b&gt;: Das Unterschiedsfenster listet auf, worin sich die Version und die geöffnete Konfiguration unterscheiden. Wählen Sie Zeilen aus und dann &lt;b&gt;Werte übernehmen&lt;/b&gt;, &lt;b&gt;Stationen übernehmen&lt;/b&gt; für ihre ganzen Stationen oder &lt;b&gt;Alles übernehmen&lt;/b&gt; für die ganze Version. Vor &lt;b&gt;Datei &amp;gt; Speichern&lt;/b&gt; wird nichts geschrieben, und ein einziges &lt;b&gt;Bearbeiten &amp;gt; Rückgängig&lt;/b&gt; nimmt die Übernahme zurück.&lt;/p&gt;&lt;p&gt;Um zu sehen, wann sich ein Wert einer Station geändert hat und von welchem Wert, wählen Sie die Station aus und dann &lt;b&gt;Stationen &amp;gt; Stationsverlauf&lt;/b&gt; (Strg+H). Ändert jemand anderes die geöffnete Datei, während Sie ungespeicherte Änderungen haben, listet &lt;b&gt;Vergleichen&lt;/b&gt; seine Änderungen auf, damit Sie sie auf dieselbe Weise übernehmen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>How long the battery lasts</source>
        <translation>Wie lange die Batterie hält</translation>
    </message>
    <message>
        <source>&lt;p&gt;Every setting of a station spends its battery. The station dialog shows, beside the GSM timing diagram, the station's &lt;b&gt;energy budget&lt;/b&gt;: its average current, the charge it draws each day and by whom, the battery life in days, the hours its GSM is on each month and the switch-ons a day. When the life is shorter than the service interval (180 days unless changed), it says so and names the one change that would reach it, such as &lt;i&gt;GSM every 24 h instead of 6 h: 274 days&lt;/i&gt;. It is a warning: it never stops OK or Save.&lt;/p&gt;&lt;p&gt;The station list's &lt;b&gt;Battery (days)&lt;/b&gt; column shows the life of each station (&lt;b&gt;?&lt;/b&gt; when the budget cannot tell); click its title to sort by it. The status bar's tool tip gives the fleet's totals: the shortest life and its station, the GSM hours a month of all SIM cards and the stations below the service interval. The report has a chapter of it, &lt;b&gt;Tools &amp;gt; Check Setup&lt;/b&gt; and &lt;code&gt;--check&lt;/code&gt; warn for each station below the service interval, and &lt;code&gt;--budget FILE&lt;/code&gt; prints it for scripts.&lt;/p&gt;&lt;h3&gt;The power model&lt;/h3&gt;&lt;p&gt;The figures come from the power model (&lt;b&gt;Options &amp;gt; Power Model&lt;/b&gt;): what each part draws and for how long, and the battery. A value out of range is framed in red and says why; OK waits until every value is right. &lt;b&gt;Reset to Defaults&lt;/b&gt; brings back the values of a 12 V lead-acid station, &lt;b&gt;Export&lt;/b&gt; writes the model as a file of key=value lines to share with the team and &lt;b&gt;Import&lt;/b&gt; reads one (&lt;code&gt;--model FILE&lt;/code&gt; on the command line). The model is kept in the editor's settings, never in the setup file.&lt;/p&gt;&lt;table border="1" cellpadding="4" cellspacing="0"&gt;&lt;tr&gt;&lt;th&gt;Part&lt;/th&gt;&lt;th&gt;Default&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;sleep current, all the time&lt;/td&gt;&lt;td&gt;0.4 mA&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;logger, per acquisition&lt;/td&gt;&lt;td&gt;20 mA for 8 s&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;on-board probes (port 0), per acquisition&lt;/td&gt;&lt;td&gt;5 mA for 8 s&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;port 4; analog extension (port 5); fluorimeter (port 6)&lt;/td&gt;&lt;td&gt;20 mA for 10 s; 40 mA for 30 s; 150 mA for 60 s&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;GSM on and ready; during a call; sending an SMS&lt;/td&gt;&lt;td&gt;60 mA; 250 mA for 120 s; 300 mA for 10 s&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;battery&lt;/td&gt;&lt;td&gt;24 Ah, of which 50 % usable before the end-of-life voltage (11.9 V), 80 % of that left in the cold&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;time in fast mode; health sequence&lt;/td&gt;&lt;td&gt;none; at each GSM switch-on&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;A port counts when the sequence's power mask switches it on (the ports its measured channels use).&lt;/p&gt;&lt;h3&gt;The formula&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;acquisitions a day: slow 86400 &amp;times; (1 &amp;minus; f) / slow interval, fast 86400 &amp;times; f / fast interval (f: the share of time in fast mode), health one at each GSM switch-on;&lt;/li&gt;&lt;li&gt;one acquisition: logger current &amp;times; logger time, plus current &amp;times; powered time of each port switched on;&lt;/li&gt;&lt;li&gt;GSM: switch-ons a day n = 86400 / GSM interval (s); n &amp;times; GSM duration at the ready current; with GSM_CALL, each switch-on spends the call's time at the call current instead;&lt;/li&gt;&lt;li&gt;sleep: the sleep current for 24 h (every other current comes on top of it);&lt;/li&gt;&lt;li&gt;battery life (days) = capacity &amp;times; usable share &amp;times; cold derating / charge a day;&lt;/li&gt;&lt;li&gt;one alarm, apart since alarms cannot be foreseen: one SMS plus the GSM power On duration in case of alarm at the ready current.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;One station worked by hand&lt;/h3&gt;&lt;p&gt;A new station: slow acquisition every 15 min, GSM every 24 h for 20 min, GSM_CALL off, the on-board probes switched on by every sequence (the battery voltage is measured).&lt;/p&gt;&lt;table border="1" cellpadding="4" cellspacing="0"&gt;&lt;tr&gt;&lt;th&gt;Consumer&lt;/th&gt;&lt;th&gt;Computation&lt;/th&gt;&lt;th&gt;mAh a day&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;sleep&lt;/td&gt;&lt;td&gt;0.4 mA &amp;times; 24 h&lt;/td&gt;&lt;td&gt;9.600&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;slow sequence, logger&lt;/td&gt;&lt;td&gt;86400 / 900 = 96 acquisitions &amp;times; 20 mA &amp;times; 8 s / 3600&lt;/td&gt;&lt;td&gt;4.267&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;slow sequence, port 0&lt;/td&gt;&lt;td&gt;96 &amp;times; 5 mA &amp;times; 8 s / 3600&lt;/td&gt;&lt;td&gt;1.067&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;health sequence, logger and port 0&lt;/td&gt;&lt;td&gt;1 &amp;times; (20 &amp;times; 8 + 5 &amp;times; 8) mAs / 3600&lt;/td&gt;&lt;td&gt;0.056&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;GSM on&lt;/td&gt;&lt;td&gt;1 switch-on &amp;times; 1200 s &amp;times; 60 mA / 3600&lt;/td&gt;&lt;td&gt;20.000&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;total&lt;/b&gt;&lt;/td&gt;&lt;td&gt;average current 34.989 / 24 h = 1.46 mA&lt;/td&gt;&lt;td&gt;&lt;b&gt;34.989&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;Usable charge: 24 Ah &amp;times; 1000 &amp;times; 0.5 &amp;times; 0.8 = 9600 mAh. Battery life: 9600 / 34.989 = &lt;b&gt;274 days&lt;/b&gt;. GSM on 1 &amp;times; 20 min &amp;times; 30 days = 10 h a month. One alarm: (300 mA &amp;times; 10 s + 3600 s &amp;times; 60 mA) / 3600 = 60.8 mAh.&lt;/p&gt;&lt;p&gt;Set the same station's GSM to switch on every 6 h: n = 4, the GSM draws 80 mAh a day and the health sequence 0.222; the total is 95.156 mAh a day, the life 9600 / 95.156 = 100 days, below 180. The dialog then says &lt;i&gt;GSM every 24 h instead of 6 h: 274 days&lt;/i&gt;.&lt;/p&gt;&lt;p&gt;When a value the budget needs reads as 0 or less (an interval of 0, a text that is no number) or the GSM would never switch off, the estimate says it cannot tell and why, and shows no figure.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Jede Einstellung einer Station verbraucht ihre Batterie. Der Stationsdialog zeigt neben dem Diagramm der GSM-Zeitsteuerung die &lt;b&gt;Energiebilanz&lt;/b&gt; der Station: ihren mittleren Strom, die Ladung, die sie jeden Tag zieht, und durch wen, die Batterielaufzeit in Tagen, die Stunden, die ihr GSM jeden Monat eingeschaltet ist, und die Einschaltungen pro Tag. Ist die Laufzeit kürzer als das Wartungsintervall (180 Tage, sofern nicht geändert), sagt er es und nennt die einzelne Änderung, die es erreichen würde, etwa &lt;i&gt;GSM alle 24 h statt 6 h: 274 Tage&lt;/i&gt;. Es ist eine Warnung: Sie verhindert nie OK oder Speichern.&lt;/p&gt;&lt;p&gt;Die Spalte &lt;b&gt;Batterie (Tage)&lt;/b&gt; der Stationsliste zeigt die Laufzeit jeder Station (&lt;b&gt;?&lt;/b&gt;, wenn die Bilanz sie nicht abschätzen kann); ein Klick auf ihren Titel sortiert danach. Der Tooltip der Statusleiste gibt die Summen der Flotte: die kürzeste Laufzeit und ihre Station, die GSM-Stunden pro Monat aller SIM-Karten und die Stationen unter dem Wartungsintervall. Der Bericht hat ein Kapitel dazu, &lt;b&gt;Extras &amp;gt; Konfiguration prüfen&lt;/b&gt; und &lt;code&gt;--check&lt;/code&gt; warnen für jede Station unter dem Wartungsintervall, und &lt;code&gt;--budget DATEI&lt;/code&gt; gibt sie für Skripte aus.&lt;/p&gt;&lt;h3&gt;Das Verbrauchsmodell&lt;/h3&gt;&lt;p&gt;Die Zahlen kommen aus dem Verbrauchsmodell (&lt;b&gt;Optionen &amp;gt; Verbrauchsmodell&lt;/b&gt;): was jedes Teil zieht und wie lange, und die Batterie. Ein Wert außerhalb des Bereichs wird rot umrandet und sagt, warum; OK wartet, bis jeder Wert stimmt. &lt;b&gt;Standardwerte&lt;/b&gt; holt die Werte einer Station mit 12-V-Bleibatterie zurück, &lt;b&gt;Exportieren&lt;/b&gt; schreibt das Modell als Datei mit Zeilen Schlüssel=Wert, die das Team teilt, und &lt;b&gt;Importieren&lt;/b&gt; liest eine solche (&lt;code&gt;--model DATEI&lt;/code&gt; auf der Befehlszeile). Das Modell wird in den Einstellungen des Editors gespeichert, nie in der Konfigurationsdatei.&lt;/p&gt;&lt;table border="1" cellpadding="4" cellspacing="0"&gt;&lt;tr&gt;&lt;th&gt;Teil&lt;/th&gt;&lt;th&gt;Standard&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ruhestrom, ständig&lt;/td&gt;&lt;td&gt;0,4 mA&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Logger, pro Erfassung&lt;/td&gt;&lt;td&gt;20 mA für 8 s&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;interne Sonden (Port 0), pro Erfassung&lt;/td&gt;&lt;td&gt;5 mA für 8 s&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Port 4; analoge Erweiterung (Port 5); Fluorimeter (Port 6)&lt;/td&gt;&lt;td&gt;20 mA für 10 s; 40 mA für 30 s; 150 mA für 60 s&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;GSM ein und bereit; während eines Anrufs; beim Senden einer SMS&lt;/td&gt;&lt;td&gt;60 mA; 250 mA für 120 s; 300 mA für 10 s&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Batterie&lt;/td&gt;&lt;td&gt;24 Ah, davon 50 % nutzbar bis zur Lebensende-Spannung (11,9 V), 80 % davon bei Kälte verbleibend&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Zeit im schnellen Modus; Zustandssequenz&lt;/td&gt;&lt;td&gt;keine; bei jedem Einschalten des GSM&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;Ein Port zählt, wenn die Versorgungsmaske der Sequenz ihn einschaltet (die Ports, die ihre gemessenen Kanäle verwenden).&lt;/p&gt;&lt;h3&gt;Die Formel&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Erfassungen pro Tag: langsam 86400 &amp;times; (1 &amp;minus; f) / langsames Intervall, schnell 86400 &amp;times; f / schnelles Intervall (f: der Zeitanteil im schnellen Modus), Zustand eine bei jedem Einschalten des GSM;&lt;/li&gt;&lt;li&gt;eine Erfassung: Strom des Loggers &amp;times; Zeit des Loggers, dazu Strom &amp;times; Versorgungszeit jedes eingeschalteten Ports;&lt;/li&gt;&lt;li&gt;GSM: Einschaltungen pro Tag n = 86400 / GSM-Intervall (s); n &amp;times; GSM-Dauer beim Bereitschaftsstrom; mit GSM_CALL verbringt jede Einschaltung stattdessen die Dauer des Anrufs beim Anrufstrom;&lt;/li&gt;&lt;li&gt;Ruhezustand: der Ruhestrom für 24 h (jeder andere Strom kommt hinzu);&lt;/li&gt;&lt;li&gt;Batterielaufzeit (Tage) = Kapazität &amp;times; nutzbarer Anteil &amp;times; Kältefaktor / Ladung pro Tag;&lt;/li&gt;&lt;li&gt;ein Alarm, getrennt, da Alarme nicht vorhersehbar sind: eine SMS plus die GSM-Einschaltdauer bei Alarm beim Bereitschaftsstrom.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Eine Station von Hand gerechnet&lt;/h3&gt;&lt;p&gt;Eine neue Station: langsame Erfassung alle 15 min, GSM alle 24 h für 20 min, GSM_CALL aus, die internen Sonden von jeder Sequenz eingeschaltet (die Batteriespannung wird gemessen).&lt;/p&gt;&lt;table border="1" cellpadding="4" cellspacing="0"&gt;&lt;tr&gt;&lt;th&gt;Verbraucher&lt;/th&gt;&lt;th&gt;Rechnung&lt;/th&gt;&lt;th&gt;mAh pro Tag&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ruhezustand&lt;/td&gt;&lt;td&gt;0,4 mA &amp;times; 24 h&lt;/td&gt;&lt;td&gt;9,600&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;langsame Sequenz, Logger&lt;/td&gt;&lt;td&gt;86400 / 900 = 96 Erfassungen &amp;times; 20 mA &amp;times; 8 s / 3600&lt;/td&gt;&lt;td&gt;4,267&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;langsame Sequenz, Port 0&lt;/td&gt;&lt;td&gt;96 &amp;times; 5 mA &amp;times; 8 s / 3600&lt;/td&gt;&lt;td&gt;1,067&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Zustandssequenz, Logger und Port 0&lt;/td&gt;&lt;td&gt;1 &amp;times; (20 &amp;times; 8 + 5 &amp;times; 8) mAs / 3600&lt;/td&gt;&lt;td&gt;0,056&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;GSM ein&lt;/td&gt;&lt;td&gt;1 Einschaltung &amp;times; 1200 s &amp;times; 60 mA / 3600&lt;/td&gt;&lt;td&gt;20,000&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Summe&lt;/b&gt;&lt;/td&gt;&lt;td&gt;mittlerer Strom 34,989 / 24 h = 1,46 mA&lt;/td&gt;&lt;td&gt;&lt;b&gt;34,989&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;Nutzbare Ladung: 24 Ah &amp;times; 1000 &amp;times; 0,5 &amp;times; 0,8 = 9600 mAh. Batterielaufzeit: 9600 / 34,989 = &lt;b&gt;274 Tage&lt;/b&gt;. GSM ein 1 &amp;times; 20 min &amp;times; 30 Tage = 10 h im Monat. Ein Alarm: (300 mA &amp;times; 10 s + 3600 s &amp;times; 60 mA) / 3600 = 60,8 mAh.&lt;/p&gt;&lt;p&gt;Schaltet das GSM derselben Station alle 6 h ein: n = 4, das GSM zieht 80 mAh pro Tag und die Zustandssequenz 0,222; die Summe ist 95,156 mAh pro Tag, die Laufzeit 9600 / 95,156 = 100 Tage, unter 180. Der Dialog sagt dann &lt;i&gt;GSM alle 24 h statt 6 h: 274 Tage&lt;/i&gt;.&lt;/p&gt;&lt;p&gt;Liest sich ein Wert, den die Bilanz braucht, als 0 oder weniger (ein Intervall von 0, ein Text, der keine Zahl ist) oder würde das GSM nie ausschalten, sagt die Schätzung, dass sie es nicht abschätzen kann und warum, und zeigt keine Zahl.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>versions</name>
    <message>
        <source>there is no state folder of your own to keep versions in</source>
        <translation>es gibt keinen eigenen Zustandsordner, um Versionen aufzubewahren</translation>
    </message>
    <message>
        <source>the state folder %1 %2</source>
        <translation>der Zustandsordner %1 %2</translation>
    </message>
    <message>
        <source>the version folder %1 %2</source>
        <translation>der Versionsordner %1 %2</translation>
    </message>
    <message>
        <source>not a whole version</source>
        <translation>keine vollständige Version</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>nicht genug Speicher</translation>
    </message>
    <message>
        <source>the version is damaged and cannot be read</source>
        <translation>die Version ist beschädigt und kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>station added</source>
        <translation>Station hinzugefügt</translation>
    </message>
    <message>
        <source>station removed</source>
        <translation>Station entfernt</translation>
    </message>
    <message>
        <source>No difference</source>
        <translation>Kein Unterschied</translation>
    </message>
    <message>
        <source>Stations added: %1, removed: %2, changed: %3</source>
        <translation>Stationen hinzugefügt: %1, entfernt: %2, geändert: %3</translation>
    </message>
    <message>
        <source>Ports, folders or other settings changed</source>
        <translation>Anschlüsse, Ordner oder andere Einstellungen geändert</translation>
    </message>
    <message>
        <source>%1; ports, folders or other settings changed</source>
        <translation>%1; Anschlüsse, Ordner oder andere Einstellungen geändert</translation>
    </message>
    <message>
        <source>present</source>
        <translation>vorhanden</translation>
    </message>
    <message>
        <source>not a setup</source>
        <translation>keine Konfiguration</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>die Datei konnte nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>Fpower_model</name>
    <message>
        <source>(0 to 1)</source>
        <translation>(0 bis 1)</translation>
    </message>
    <message>
        <source>Power Model</source>
        <translation>Verbrauchsmodell</translation>
    </message>
    <message>
        <source>What each part of a station draws from its battery, and the battery itself: the station dialog's estimate, the station list's Battery (days) column, the report, Check Setup and --budget all use this model. It is kept in the editor's settings, not in the setup file.</source>
        <translation>Was jedes Teil einer Station aus ihrer Batterie zieht, und die Batterie selbst: die Schätzung im Stationsdialog, die Spalte Batterie (Tage) der Stationsliste, der Bericht, Konfiguration prüfen und --budget verwenden alle dieses Modell. Es wird in den Einstellungen des Editors gespeichert, nicht in der Konfigurationsdatei.</translation>
    </message>
    <message>
        <source>Logger and probe ports</source>
        <translation>Logger und Sondenports</translation>
    </message>
    <message>
        <source>GSM</source>
        <translation>GSM</translation>
    </message>
    <message>
        <source>Battery and use</source>
        <translation>Batterie und Betrieb</translation>
    </message>
    <message>
        <source>%1 in %2; %3 in the model file</source>
        <translation>%1 in %2; %3 in der Modelldatei</translation>
    </message>
    <message>
        <source>%1, from 0 to 1; %2 in the model file</source>
        <translation>%1, von 0 bis 1; %2 in der Modelldatei</translation>
    </message>
    <message>
        <source>&amp;Health sequence runs</source>
        <translation>&amp;Zustandssequenz läuft</translation>
    </message>
    <message>
        <source>At each GSM switch-on</source>
        <translation>Bei jedem Einschalten des GSM</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>Einmal am Tag</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>health_sequence in the model file</source>
        <translation>health_sequence in der Modelldatei: wann die Zustandssequenz läuft</translation>
    </message>
    <message>
        <source>Ser&amp;vice interval</source>
        <translation>&amp;Wartungsintervall</translation>
    </message>
    <message>
        <source>How long a station should run between two visits; a shorter battery life is a warning (service_interval_days in the model file)</source>
        <translation>Wie lange eine Station zwischen zwei Besuchen laufen soll; eine kürzere Batterielaufzeit ist eine Warnung (service_interval_days in der Modelldatei)</translation>
    </message>
    <message>
        <source>days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>&amp;Reset to Defaults</source>
        <translation>Stan&amp;dardwerte</translation>
    </message>
    <message>
        <source>The values of a 12 V lead-acid station</source>
        <translation>Die Werte einer Station mit 12-V-Bleibatterie</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importieren…</translation>
    </message>
    <message>
        <source>Reads a model file that a colleague exported</source>
        <translation>Liest eine Modelldatei, die ein Kollege exportiert hat</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportieren…</translation>
    </message>
    <message>
        <source>Writes the model as a file of key=value lines to share</source>
        <translation>Schreibt das Modell als Datei mit Zeilen Schlüssel=Wert zum Weitergeben</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Power model files (*.txt)|*.txt|All files (*.*)|*.*</source>
        <translation>Verbrauchsmodell-Dateien (*.txt)|*.txt|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>%1: "%2" is not a number</source>
        <translation>%1: „%2“ ist keine Zahl</translation>
    </message>
    <message>
        <source>%1: "%2" is not a whole number of days</source>
        <translation>%1: „%2“ ist keine ganze Zahl von Tagen</translation>
    </message>
    <message>
        <source>Not a number</source>
        <translation>Keine Zahl</translation>
    </message>
    <message>
        <source>Not a whole number</source>
        <translation>Keine ganze Zahl</translation>
    </message>
    <message>
        <source>The power model was not imported:</source>
        <translation>Das Verbrauchsmodell wurde nicht importiert:</translation>
    </message>
    <message>
        <source>"%1" already exists. Replace it?</source>
        <translation>„%1“ existiert bereits. Ersetzen?</translation>
    </message>
    <message>
        <source>The power model was not written to "%1": %2</source>
        <translation>Das Verbrauchsmodell wurde nicht in „%1“ geschrieben: %2</translation>
    </message>
    <message>
        <source>The power model could not be kept in the settings; it holds until the editor is closed.</source>
        <translation>Das Verbrauchsmodell konnte nicht in den Einstellungen gespeichert werden; es gilt, bis der Editor geschlossen wird.</translation>
    </message>
</context>
</TS>