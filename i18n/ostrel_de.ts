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
        <source>Measures the battery voltage in this sequence; stored as the ACQ_VBAT entry (channel 0)</source>
        <translation>Misst die Batteriespannung in dieser Sequenz; gespeichert als Eintrag ACQ_VBAT (Kanal 0)</translation>
    </message>
    <message>
        <source>Watches the battery for its end of life: below the threshold the station sends the low battery SMS; stored as threshold of ACQ_VBAT (none when unchecked)</source>
        <translation>Überwacht das Lebensende der Batterie: unter der Schwelle sendet die Station die SMS bei schwacher Batterie; gespeichert als threshold von ACQ_VBAT (fehlt, wenn nicht angekreuzt)</translation>
    </message>
    <message>
        <source>End-of-life threshold of the battery voltage — volts; stored as typed in threshold of ACQ_VBAT</source>
        <translation>Lebensende-Schwelle der Batteriespannung — Volt; so wie eingegeben gespeichert in threshold von ACQ_VBAT</translation>
    </message>
    <message>
        <source>Sends an SMS when a measure of this sequence passes its threshold; stored as the CONDITIONAL_SMS entry</source>
        <translation>Sendet eine SMS, wenn ein Messwert dieser Sequenz seine Schwelle überschreitet; gespeichert als Eintrag CONDITIONAL_SMS</translation>
    </message>
    <message>
        <source>Forces the digital outputs as chosen on the right when a measure passes its threshold; stored as the first CONDITIONAL_ACTION entry (port 0, and and or masks)</source>
        <translation>Setzt die Digitalausgänge wie rechts gewählt, wenn ein Messwert seine Schwelle überschreitet; gespeichert als erster Eintrag CONDITIONAL_ACTION (Port 0, Masken and und or)</translation>
    </message>
    <message>
        <source>A second way of forcing the digital outputs when a measure passes its threshold; stored as the second CONDITIONAL_ACTION entry (port 0, and and or masks)</source>
        <translation>Eine zweite Art, die Digitalausgänge zu setzen, wenn ein Messwert seine Schwelle überschreitet; gespeichert als zweiter Eintrag CONDITIONAL_ACTION (Port 0, Masken and und or)</translation>
    </message>
    <message>
        <source>%1 - Analog Probes setup</source>
        <translation>%1 - Einstellung der Analogsonden</translation>
    </message>
    <message>
        <source>%1 - Fluorimeter Probe setup</source>
        <translation>%1 - Einstellung der Fluorimetersonde</translation>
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
    <name>Fedit</name>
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
        <source>Station ID</source>
        <translation>Stations-ID</translation>
    </message>
    <message>
        <source>Unique number to identify the station. Chosen by the user</source>
        <translation>Eindeutige Nummer der Station. Vom Benutzer gewählt</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <source>Phone number to call the station (SIM number)</source>
        <translation>Nummer, unter der die Station angerufen wird (SIM-Nummer)</translation>
    </message>
    <message>
        <source>PIN code</source>
        <translation>PIN-Code</translation>
    </message>
    <message>
        <source>PIN code of the SIM card in the module</source>
        <translation>PIN-Code der SIM-Karte im Modul</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Free text that describes the station</source>
        <translation>Freier Text, der die Station beschreibt</translation>
    </message>
    <message>
        <source>GSM</source>
        <translation>GSM</translation>
    </message>
    <message>
        <source>Phone number where to send the SMS</source>
        <translation>Nummer, an die die SMS gesendet werden</translation>
    </message>
    <message>
        <source>Phone number that will be called by the station when the GSM is powered on (if gsm_call is on)</source>
        <translation>Nummer, die die Station beim Einschalten des GSM anruft (wenn gsm_call aktiv ist)</translation>
    </message>
    <message>
        <source>GSM_CALL</source>
        <translation>GSM_CALL</translation>
    </message>
    <message>
        <source>Interval between two GSM switch on</source>
        <translation>Intervall zwischen zwei GSM-Einschaltungen</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>GSM_INTERVAL</source>
        <translation>GSM_INTERVAL</translation>
    </message>
    <message>
        <source>GSM power On duration</source>
        <translation>Einschaltdauer des GSM</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>GSM_DURATION</source>
        <translation>GSM_DURATION</translation>
    </message>
    <message>
        <source>GSM power On duration in case of alarm</source>
        <translation>Einschaltdauer des GSM bei Alarm</translation>
    </message>
    <message>
        <source>GSM_SMS_DURATION</source>
        <translation>GSM_SMS_DURATION</translation>
    </message>
    <message>
        <source>SMS message in case of threshold passing</source>
        <translation>SMS-Text bei Schwellenüberschreitung</translation>
    </message>
    <message>
        <source>SMS message in case of low battery</source>
        <translation>SMS-Text bei schwacher Batterie</translation>
    </message>
    <message>
        <source>Slow Sequence </source>
        <translation>Langsame Sequenz </translation>
    </message>
    <message>
        <source>Interval between two acquisition in slow mode</source>
        <translation>Intervall zwischen zwei Erfassungen im langsamen Modus</translation>
    </message>
    <message>
        <source>ACQ Interval #0</source>
        <translation>ACQ-Intervall Nr. 0</translation>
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
        <source>Interval between two acquisition in fast mode</source>
        <translation>Intervall zwischen zwei Erfassungen im schnellen Modus</translation>
    </message>
    <message>
        <source>ACQ Interval #1</source>
        <translation>ACQ-Intervall Nr. 1</translation>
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
        <source>Unique number to identify the station, chosen by the user; stored in id of STATION</source>
        <translation>Eindeutige Nummer der Station, vom Benutzer gewählt; gespeichert in id von STATION</translation>
    </message>
    <message>
        <source>Phone number to call the station (the number of its SIM card); stored in phone_nbr of STATION</source>
        <translation>Nummer, unter der die Station angerufen wird (die Nummer ihrer SIM-Karte); gespeichert in phone_nbr von STATION</translation>
    </message>
    <message>
        <source>PIN code of the SIM card in the module; stored in pin of STATION</source>
        <translation>PIN-Code der SIM-Karte im Modul; gespeichert in pin von STATION</translation>
    </message>
    <message>
        <source>Free text that describes the station; stored in description of STATION</source>
        <translation>Freier Text, der die Station beschreibt; gespeichert in description von STATION</translation>
    </message>
    <message>
        <source>Phone number where the station sends its SMS; stored in SMS_NUMBER</source>
        <translation>Nummer, an die die Station ihre SMS sendet; gespeichert in SMS_NUMBER</translation>
    </message>
    <message>
        <source>Phone number that the station calls each time its GSM is powered on, when GSM_CALL is checked; stored in PHONE_NUMBER</source>
        <translation>Nummer, die die Station bei jedem Einschalten ihres GSM anruft, wenn GSM_CALL angekreuzt ist; gespeichert in PHONE_NUMBER</translation>
    </message>
    <message>
        <source>The station calls the phone number on the left each time its GSM is powered on; stored as gsm_call "on" or "off" in SYSCTRL</source>
        <translation>Die Station ruft bei jedem Einschalten ihres GSM die Nummer links an; gespeichert als gsm_call „on“ oder „off“ in SYSCTRL</translation>
    </message>
    <message>
        <source>Interval between two GSM switch on — hours; stored in seconds in GSM_INTERVAL</source>
        <translation>Intervall zwischen zwei GSM-Einschaltungen — Stunden; in Sekunden gespeichert in GSM_INTERVAL</translation>
    </message>
    <message>
        <source>GSM power On duration: how long the GSM stays ready to communicate — minutes; stored in seconds in GSM_DURATION</source>
        <translation>Einschaltdauer des GSM: wie lange das GSM kommunikationsbereit bleibt — Minuten; in Sekunden gespeichert in GSM_DURATION</translation>
    </message>
    <message>
        <source>GSM power On duration in case of alarm — minutes; stored in seconds in GSM_SMS_DURATION</source>
        <translation>Einschaltdauer des GSM bei Alarm — Minuten; in Sekunden gespeichert in GSM_SMS_DURATION</translation>
    </message>
    <message>
        <source>SMS message sent when a measure passes its threshold; stored in SMS_TEXT_ACQ</source>
        <translation>SMS-Text, der gesendet wird, wenn ein Messwert seine Schwelle überschreitet; gespeichert in SMS_TEXT_ACQ</translation>
    </message>
    <message>
        <source>SMS message sent when the battery is low; stored in SMS_TEXT_EOL</source>
        <translation>SMS-Text, der bei schwacher Batterie gesendet wird; gespeichert in SMS_TEXT_EOL</translation>
    </message>
    <message>
        <source>Interval between two acquisition in slow mode — minutes; stored in seconds in ACQ_INTERVAL0</source>
        <translation>Intervall zwischen zwei Erfassungen im langsamen Modus — Minuten; in Sekunden gespeichert in ACQ_INTERVAL0</translation>
    </message>
    <message>
        <source>Interval between two acquisition in fast mode — minutes; stored in seconds in ACQ_INTERVAL1</source>
        <translation>Intervall zwischen zwei Erfassungen im schnellen Modus — Minuten; in Sekunden gespeichert in ACQ_INTERVAL1</translation>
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
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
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
        <source>Serial port that reaches a station by cable, for example COM1; stored in port of the COMPORT of type direct</source>
        <translation>Serielle Schnittstelle, über die eine Station per Kabel erreicht wird, zum Beispiel COM1; gespeichert in port des COMPORT vom Typ direct</translation>
    </message>
    <message>
        <source>Serial port that reaches a station through the modem, for example COM2; stored in port of the COMPORT of type modem</source>
        <translation>Serielle Schnittstelle, über die eine Station per Modem erreicht wird, zum Beispiel COM2; gespeichert in port des COMPORT vom Typ modem</translation>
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
        <source>Folder where the data downloaded from a station's flash memory is kept in binary form; stored in path of PATH_DATA_BIN</source>
        <translation>Ordner, in dem die aus dem Flash-Speicher einer Station geladenen Daten im Binärformat abgelegt werden; gespeichert in path von PATH_DATA_BIN</translation>
    </message>
    <message>
        <source>Folder where the data downloaded from a station's flash memory is kept in XML form; stored in path of PATH_DATA_XML</source>
        <translation>Ordner, in dem die aus dem Flash-Speicher einer Station geladenen Daten im XML-Format abgelegt werden; gespeichert in path von PATH_DATA_XML</translation>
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
        <source>it cannot be opened</source>
        <translation>sie kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>it is far larger than a list of stations</source>
        <translation>sie ist weit größer als eine Stationsliste</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>sie kann nicht gelesen werden</translation>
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
        <source>Import stations</source>
        <translation>Stationen importieren</translation>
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
        <source>Applied to 1 station.</source>
        <translation>Auf 1 Station angewendet.</translation>
    </message>
    <message>
        <source>Applied to %1 stations.</source>
        <translation>Auf %1 Stationen angewendet.</translation>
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
        <source>Export &amp;Report...</source>
        <translation>&amp;Bericht exportieren...</translation>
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
</context>
<context>
    <name>apply</name>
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
    <name>channel</name>
    <message>
        <source>the on-board probes</source>
        <translation>den internen Sonden</translation>
    </message>
    <message>
        <source>the analog probes on extension port 5</source>
        <translation>den Analogsonden am Erweiterungsport 5</translation>
    </message>
    <message>
        <source>the fluorimeter probe on extension port 6</source>
        <translation>der Fluorimetersonde am Erweiterungsport 6</translation>
    </message>
    <message>
        <source>its port</source>
        <translation>ihrem Port</translation>
    </message>
    <message>
        <source>the ACQ entry with header %1, channel %2, port %3</source>
        <translation>den ACQ-Eintrag mit header %1, channel %2, port %3</translation>
    </message>
    <message>
        <source>Measures channel %1 of %2 (%3) in this sequence; stored as %4</source>
        <translation>Misst Kanal %1 von %2 (%3) in dieser Sequenz; gespeichert als %4</translation>
    </message>
    <message>
        <source>Threshold test on the %1: a measure that passes it sets off the conditional actions; stored in compare of %2 ("ge" or "lt"; none without a test)</source>
        <translation>Schwellentest für: %1; ein Messwert, der ihn besteht, löst die bedingten Aktionen aus; gespeichert in compare von %2 („ge“ oder „lt“; fehlt ohne Test)</translation>
    </message>
    <message>
        <source>Threshold of the %1 — %2; stored as typed in threshold of %3</source>
        <translation>Schwelle für: %1 — %2; so wie eingegeben gespeichert in threshold von %3</translation>
    </message>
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
</context>
<context>
    <name>csv</name>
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
        <source>the ID %1 is repeated in the file (lines %2)</source>
        <translation>die ID %1 kommt in der Datei mehrfach vor (Zeilen %2)</translation>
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
        <source>%1: %2 is not a whole number of seconds in %3</source>
        <translation>%1: %2 ergibt keine ganze Zahl von Sekunden in %3</translation>
    </message>
    <message>
        <source>%1: %2 is neither on nor off</source>
        <translation>%1: %2 ist weder on noch off</translation>
    </message>
    <message>
        <source>%1: %2 holds a character that the setup's encoding cannot hold</source>
        <translation>%1: %2 enthält ein Zeichen, das die Kodierung der Konfiguration nicht speichern kann</translation>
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
    <name>files</name>
    <message>
        <source>cannot follow the link</source>
        <translation>dem Link kann nicht gefolgt werden</translation>
    </message>
    <message>
        <source>cannot write the file</source>
        <translation>die Datei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>cannot write the file in place</source>
        <translation>die Datei kann nicht an ihrer Stelle geschrieben werden</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>cannot create a file in its folder</source>
        <translation>in ihrem Ordner kann keine Datei angelegt werden</translation>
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
        <source>%1, line %2, column %3</source>
        <translation>%1, Zeile %2, Spalte %3</translation>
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
</context>
</TS>