<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="fr_FR">
<context>
    <name>Fabout</name>
    <message>
        <source>About us</source>
        <translation>À propos de nous</translation>
    </message>
    <message>
        <source>Visit us at</source>
        <translation>Rendez-nous visite sur</translation>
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
        <translation>Pas de seuil</translation>
    </message>
    <message>
        <source>&gt;= Greater Or Equal</source>
        <translation>&gt;= Supérieur ou égal</translation>
    </message>
    <message>
        <source>&lt; Less Than</source>
        <translation>&lt; Inférieur à</translation>
    </message>
    <message>
        <source>Force 1</source>
        <translation>Forcer à 1</translation>
    </message>
    <message>
        <source>Force 0</source>
        <translation>Forcer à 0</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conserver</translation>
    </message>
    <message>
        <source>On-Board probes</source>
        <translation>Sondes internes</translation>
    </message>
    <message>
        <source>Measure VBat</source>
        <translation>Mesurer VBat</translation>
    </message>
    <message>
        <source>End-Of-Life Threshold</source>
        <translation>Seuil de fin de vie</translation>
    </message>
    <message>
        <source>[V]</source>
        <translation>[V]</translation>
    </message>
    <message>
        <source>Extension Probes</source>
        <translation>Sondes d'extension</translation>
    </message>
    <message>
        <source>Extension Port #5</source>
        <translation>Port d'extension n° 5</translation>
    </message>
    <message>
        <source>Analog probes configuration</source>
        <translation>Configuration des sondes analogiques</translation>
    </message>
    <message>
        <source>Extension Port #6</source>
        <translation>Port d'extension n° 6</translation>
    </message>
    <message>
        <source>Fluorimeter probe configuration</source>
        <translation>Configuration de la sonde fluorimètre</translation>
    </message>
    <message>
        <source>Conditional actions</source>
        <translation>Actions conditionnelles</translation>
    </message>
    <message>
        <source>Send SMS if threshold pass</source>
        <translation>Envoyer un SMS si le seuil est franchi</translation>
    </message>
    <message>
        <source>Change digital outputs if threshold pass</source>
        <translation>Modifier les sorties numériques si le seuil est franchi</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Measures the battery voltage in this sequence; stored as the ACQ_VBAT entry (channel 0)</source>
        <translation>Mesure la tension de la batterie dans cette séquence ; enregistré comme entrée ACQ_VBAT (canal 0)</translation>
    </message>
    <message>
        <source>Watches the battery for its end of life: below the threshold the station sends the low battery SMS; stored as threshold of ACQ_VBAT (none when unchecked)</source>
        <translation>Surveille la fin de vie de la batterie : sous le seuil, la station envoie le SMS de batterie faible ; enregistré comme threshold de ACQ_VBAT (absent si décoché)</translation>
    </message>
    <message>
        <source>End-of-life threshold of the battery voltage — volts; stored as typed in threshold of ACQ_VBAT</source>
        <translation>Seuil de fin de vie de la tension de batterie — volts ; enregistré tel que saisi dans threshold de ACQ_VBAT</translation>
    </message>
    <message>
        <source>Sends an SMS when a measure of this sequence passes its threshold; stored as the CONDITIONAL_SMS entry</source>
        <translation>Envoie un SMS quand une mesure de cette séquence franchit son seuil ; enregistré comme entrée CONDITIONAL_SMS</translation>
    </message>
    <message>
        <source>Forces the digital outputs as chosen on the right when a measure passes its threshold; stored as the first CONDITIONAL_ACTION entry (port 0, and and or masks)</source>
        <translation>Force les sorties numériques comme choisi à droite quand une mesure franchit son seuil ; enregistré comme première entrée CONDITIONAL_ACTION (port 0, masques and et or)</translation>
    </message>
    <message>
        <source>A second way of forcing the digital outputs when a measure passes its threshold; stored as the second CONDITIONAL_ACTION entry (port 0, and and or masks)</source>
        <translation>Une seconde façon de forcer les sorties numériques quand une mesure franchit son seuil ; enregistré comme seconde entrée CONDITIONAL_ACTION (port 0, masques and et or)</translation>
    </message>
    <message>
        <source>%1 - Analog Probes setup</source>
        <translation>%1 - Réglage des sondes analogiques</translation>
    </message>
    <message>
        <source>%1 - Fluorimeter Probe setup</source>
        <translation>%1 - Réglage de la sonde fluorimètre</translation>
    </message>
</context>
<context>
    <name>Fapply_stations</name>
    <message>
        <source>Apply Settings to Stations</source>
        <translation>Appliquer des réglages aux stations</translation>
    </message>
    <message>
        <source>Settings to apply</source>
        <translation>Réglages à appliquer</translation>
    </message>
    <message>
        <source>GSM timing</source>
        <translation>Cadencement GSM</translation>
    </message>
    <message>
        <source>SMS numbers and texts</source>
        <translation>Numéros et textes des SMS</translation>
    </message>
    <message>
        <source>Acquisition intervals</source>
        <translation>Intervalles d'acquisition</translation>
    </message>
    <message>
        <source>Slow sequence</source>
        <translation>Séquence lente</translation>
    </message>
    <message>
        <source>Fast sequence</source>
        <translation>Séquence rapide</translation>
    </message>
    <message>
        <source>Health sequence</source>
        <translation>Séquence de santé</translation>
    </message>
    <message>
        <source>Switches</source>
        <translation>Commutateurs</translation>
    </message>
    <message>
        <source>GSM_INTERVAL, GSM_DURATION, GSM_SMS_DURATION and gsm_call, stored in each target</source>
        <translation>GSM_INTERVAL, GSM_DURATION, GSM_SMS_DURATION et gsm_call, enregistrés dans chaque station cible</translation>
    </message>
    <message>
        <source>SMS_NUMBER, PHONE_NUMBER, SMS_TEXT_ACQ and SMS_TEXT_EOL, stored in each target</source>
        <translation>SMS_NUMBER, PHONE_NUMBER, SMS_TEXT_ACQ et SMS_TEXT_EOL, enregistrés dans chaque station cible</translation>
    </message>
    <message>
        <source>ACQ_INTERVAL0 and ACQ_INTERVAL1 (seconds), stored in each target</source>
        <translation>ACQ_INTERVAL0 et ACQ_INTERVAL1 (secondes), enregistrés dans chaque station cible</translation>
    </message>
    <message>
        <source>The whole slow sequence (entries, thresholds, actions, probes), stored in each target</source>
        <translation>Toute la séquence lente (entrées, seuils, actions, sondes), enregistrée dans chaque station cible</translation>
    </message>
    <message>
        <source>The whole fast sequence (entries, thresholds, actions, probes), stored in each target</source>
        <translation>Toute la séquence rapide (entrées, seuils, actions, sondes), enregistrée dans chaque station cible</translation>
    </message>
    <message>
        <source>The whole health sequence (entries, thresholds, actions, probes), stored in each target</source>
        <translation>Toute la séquence de santé (entrées, seuils, actions, sondes), enregistrée dans chaque station cible</translation>
    </message>
    <message>
        <source>acq_enabled, acq_automatic, gsm_enabled, acq_dump and flash_store of SYSCTRL, stored in each target</source>
        <translation>acq_enabled, acq_automatic, gsm_enabled, acq_dump et flash_store de SYSCTRL, enregistrés dans chaque station cible</translation>
    </message>
    <message>
        <source>Apply to</source>
        <translation>Appliquer à</translation>
    </message>
    <message>
        <source>Selected stations</source>
        <translation>Stations sélectionnées</translation>
    </message>
    <message>
        <source>Stations shown by the find box</source>
        <translation>Stations affichées par la recherche</translation>
    </message>
    <message>
        <source>All stations</source>
        <translation>Toutes les stations</translation>
    </message>
    <message>
        <source>The stations whose settings are stored anew; the source station is never one of them</source>
        <translation>Les stations dont les réglages sont réenregistrés ; la station source n'en fait jamais partie</translation>
    </message>
    <message>
        <source>What changes in each station; nothing is stored before Apply</source>
        <translation>Ce qui change dans chaque station ; rien n'est enregistré avant Appliquer</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Modifications</translation>
    </message>
    <message>
        <source>Choose the settings to apply.</source>
        <translation>Choisissez les réglages à appliquer.</translation>
    </message>
    <message>
        <source>Settings of station ID %1</source>
        <translation>Réglages de la station ID %1</translation>
    </message>
    <message>
        <source>Settings of station ID %1 (%2)</source>
        <translation>Réglages de la station ID %1 (%2)</translation>
    </message>
    <message>
        <source>Changes in each station</source>
        <translation>Modifications de chaque station</translation>
    </message>
</context>
<context>
    <name>Fcompare</name>
    <message>
        <source>Differences</source>
        <translation>Différences</translation>
    </message>
    <message>
        <source>The differences, nothing stored; Enter or a double click opens the station in the station dialog</source>
        <translation>Les différences, rien n'est enregistré ; Entrée ou un double-clic ouvre la station dans la fenêtre de la station</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Différence</translation>
    </message>
    <message>
        <source>This setup</source>
        <translation>Cette configuration</translation>
    </message>
    <message>
        <source>Other file</source>
        <translation>Autre fichier</translation>
    </message>
    <message>
        <source>only in this setup</source>
        <translation>seulement dans cette configuration</translation>
    </message>
    <message>
        <source>only in the other file</source>
        <translation>seulement dans l'autre fichier</translation>
    </message>
    <message>
        <source>present</source>
        <translation>présent</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>This setup compared with "%1"</source>
        <translation>Cette configuration comparée à « %1 »</translation>
    </message>
    <message>
        <source>The setups are the same.</source>
        <translation>Les configurations sont identiques.</translation>
    </message>
    <message>
        <source>1 difference.</source>
        <translation>1 différence.</translation>
    </message>
    <message>
        <source>%1 differences.</source>
        <translation>%1 différences.</translation>
    </message>
    <message>
        <source>Differences between the setups</source>
        <translation>Différences entre les configurations</translation>
    </message>
</context>
<context>
    <name>Fdefault_pin</name>
    <message>
        <source>Default PIN code</source>
        <translation>Code PIN par défaut</translation>
    </message>
    <message>
        <source>PIN code</source>
        <translation>Code PIN</translation>
    </message>
    <message>
        <source>PIN code of the SIM card that every new station receives, in pin of its STATION; kept in the editor's own settings, not in the setup file</source>
        <translation>Code PIN de la carte SIM que reçoit chaque nouvelle station, dans pin de son STATION ; conservé dans les réglages propres de l'éditeur, pas dans le fichier de configuration</translation>
    </message>
    <message>
        <source>PIN code of the SIM card that every new station receives</source>
        <translation>Code PIN de la carte SIM que reçoit chaque nouvelle station</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Fedit</name>
    <message>
        <source>Station configuration Editor</source>
        <translation>Éditeur de configuration de la station</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>GSM timing</source>
        <translation>Cadencement GSM</translation>
    </message>
    <message>
        <source>Acquisitions</source>
        <translation>Acquisitions</translation>
    </message>
    <message>
        <source>Identification &amp;&amp; Communication</source>
        <translation>Identification &amp;&amp; communication</translation>
    </message>
    <message>
        <source>Station ID</source>
        <translation>ID de la station</translation>
    </message>
    <message>
        <source>Unique number to identify the station. Chosen by the user</source>
        <translation>Numéro unique qui identifie la station. Choisi par l'utilisateur</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Numéro de téléphone</translation>
    </message>
    <message>
        <source>Phone number to call the station (SIM number)</source>
        <translation>Numéro pour appeler la station (numéro de la SIM)</translation>
    </message>
    <message>
        <source>PIN code</source>
        <translation>Code PIN</translation>
    </message>
    <message>
        <source>PIN code of the SIM card in the module</source>
        <translation>Code PIN de la carte SIM du module</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Free text that describes the station</source>
        <translation>Texte libre qui décrit la station</translation>
    </message>
    <message>
        <source>GSM</source>
        <translation>GSM</translation>
    </message>
    <message>
        <source>Phone number where to send the SMS</source>
        <translation>Numéro auquel envoyer les SMS</translation>
    </message>
    <message>
        <source>Phone number that will be called by the station when the GSM is powered on (if gsm_call is on)</source>
        <translation>Numéro que la station appelle à la mise sous tension du GSM (si gsm_call est activé)</translation>
    </message>
    <message>
        <source>GSM_CALL</source>
        <translation>GSM_CALL</translation>
    </message>
    <message>
        <source>Interval between two GSM switch on</source>
        <translation>Intervalle entre deux mises sous tension du GSM</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>heures</translation>
    </message>
    <message>
        <source>GSM_INTERVAL</source>
        <translation>GSM_INTERVAL</translation>
    </message>
    <message>
        <source>GSM power On duration</source>
        <translation>Durée de mise sous tension du GSM</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>GSM_DURATION</source>
        <translation>GSM_DURATION</translation>
    </message>
    <message>
        <source>GSM power On duration in case of alarm</source>
        <translation>Durée de mise sous tension du GSM en cas d'alarme</translation>
    </message>
    <message>
        <source>GSM_SMS_DURATION</source>
        <translation>GSM_SMS_DURATION</translation>
    </message>
    <message>
        <source>SMS message in case of threshold passing</source>
        <translation>Message SMS en cas de franchissement de seuil</translation>
    </message>
    <message>
        <source>SMS message in case of low battery</source>
        <translation>Message SMS en cas de batterie faible</translation>
    </message>
    <message>
        <source>Slow Sequence </source>
        <translation>Séquence lente </translation>
    </message>
    <message>
        <source>Interval between two acquisition in slow mode</source>
        <translation>Intervalle entre deux acquisitions en mode lent</translation>
    </message>
    <message>
        <source>ACQ Interval #0</source>
        <translation>Intervalle ACQ n° 0</translation>
    </message>
    <message>
        <source>Slow sequence configuration</source>
        <translation>Configuration de la séquence lente</translation>
    </message>
    <message>
        <source>Fast Sequence </source>
        <translation>Séquence rapide </translation>
    </message>
    <message>
        <source>Interval between two acquisition in fast mode</source>
        <translation>Intervalle entre deux acquisitions en mode rapide</translation>
    </message>
    <message>
        <source>ACQ Interval #1</source>
        <translation>Intervalle ACQ n° 1</translation>
    </message>
    <message>
        <source>Fast sequence configuration</source>
        <translation>Configuration de la séquence rapide</translation>
    </message>
    <message>
        <source>Health Sequence </source>
        <translation>Séquence de santé </translation>
    </message>
    <message>
        <source>Health sequence configuration</source>
        <translation>Configuration de la séquence de santé</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Unique number to identify the station, chosen by the user; stored in id of STATION</source>
        <translation>Numéro unique qui identifie la station, choisi par l'utilisateur ; enregistré dans id de STATION</translation>
    </message>
    <message>
        <source>Phone number to call the station (the number of its SIM card); stored in phone_nbr of STATION</source>
        <translation>Numéro pour appeler la station (le numéro de sa carte SIM) ; enregistré dans phone_nbr de STATION</translation>
    </message>
    <message>
        <source>PIN code of the SIM card in the module; stored in pin of STATION</source>
        <translation>Code PIN de la carte SIM du module ; enregistré dans pin de STATION</translation>
    </message>
    <message>
        <source>Free text that describes the station; stored in description of STATION</source>
        <translation>Texte libre qui décrit la station ; enregistré dans description de STATION</translation>
    </message>
    <message>
        <source>Phone number where the station sends its SMS; stored in SMS_NUMBER</source>
        <translation>Numéro auquel la station envoie ses SMS ; enregistré dans SMS_NUMBER</translation>
    </message>
    <message>
        <source>Phone number that the station calls each time its GSM is powered on, when GSM_CALL is checked; stored in PHONE_NUMBER</source>
        <translation>Numéro que la station appelle à chaque mise sous tension de son GSM, quand GSM_CALL est coché ; enregistré dans PHONE_NUMBER</translation>
    </message>
    <message>
        <source>The station calls the phone number on the left each time its GSM is powered on; stored as gsm_call "on" or "off" in SYSCTRL</source>
        <translation>La station appelle le numéro de gauche à chaque mise sous tension de son GSM ; enregistré comme gsm_call « on » ou « off » dans SYSCTRL</translation>
    </message>
    <message>
        <source>Interval between two GSM switch on — hours; stored in seconds in GSM_INTERVAL</source>
        <translation>Intervalle entre deux mises sous tension du GSM — heures ; enregistré en secondes dans GSM_INTERVAL</translation>
    </message>
    <message>
        <source>GSM power On duration: how long the GSM stays ready to communicate — minutes; stored in seconds in GSM_DURATION</source>
        <translation>Durée de mise sous tension du GSM : combien de temps le GSM reste prêt à communiquer — minutes ; enregistré en secondes dans GSM_DURATION</translation>
    </message>
    <message>
        <source>GSM power On duration in case of alarm — minutes; stored in seconds in GSM_SMS_DURATION</source>
        <translation>Durée de mise sous tension du GSM en cas d'alarme — minutes ; enregistré en secondes dans GSM_SMS_DURATION</translation>
    </message>
    <message>
        <source>SMS message sent when a measure passes its threshold; stored in SMS_TEXT_ACQ</source>
        <translation>Message SMS envoyé quand une mesure franchit son seuil ; enregistré dans SMS_TEXT_ACQ</translation>
    </message>
    <message>
        <source>SMS message sent when the battery is low; stored in SMS_TEXT_EOL</source>
        <translation>Message SMS envoyé quand la batterie est faible ; enregistré dans SMS_TEXT_EOL</translation>
    </message>
    <message>
        <source>Interval between two acquisition in slow mode — minutes; stored in seconds in ACQ_INTERVAL0</source>
        <translation>Intervalle entre deux acquisitions en mode lent — minutes ; enregistré en secondes dans ACQ_INTERVAL0</translation>
    </message>
    <message>
        <source>Interval between two acquisition in fast mode — minutes; stored in seconds in ACQ_INTERVAL1</source>
        <translation>Intervalle entre deux acquisitions en mode rapide — minutes ; enregistré en secondes dans ACQ_INTERVAL1</translation>
    </message>
    <message>
        <source>Slow sequence</source>
        <translation>Séquence lente</translation>
    </message>
    <message>
        <source>Fast sequence</source>
        <translation>Séquence rapide</translation>
    </message>
    <message>
        <source>Health sequence</source>
        <translation>Séquence de santé</translation>
    </message>
</context>
<context>
    <name>Fext</name>
    <message>
        <source>Fluorimeter</source>
        <translation>Fluorimètre</translation>
    </message>
</context>
<context>
    <name>Fext_analog</name>
    <message>
        <source>Analog probes</source>
        <translation>Sondes analogiques</translation>
    </message>
</context>
<context>
    <name>Ffindings</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Check Setup</source>
        <translation>Vérifier la configuration</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Gravité</translation>
    </message>
    <message>
        <source>Station ID</source>
        <translation>ID de la station</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>What the check found in the open setup, computed again after each station confirmed (nothing here is stored in the file). Enter or a double click opens the station on the field; a click on a column title sorts by it</source>
        <translation>Ce que la vérification a trouvé dans la configuration ouverte, recalculé après chaque station validée (rien ici n'est enregistré dans le fichier). Entrée ou un double-clic ouvre la station sur le champ ; un clic sur un titre de colonne trie selon celle-ci</translation>
    </message>
    <message>
        <source>Open Station</source>
        <translation>Ouvrir la station</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>Aucun problème trouvé.</translation>
    </message>
    <message>
        <source>Findings of the check</source>
        <translation>Constats de la vérification</translation>
    </message>
</context>
<context>
    <name>Fimport_stations</name>
    <message>
        <source>Import Stations</source>
        <translation>Importer des stations</translation>
    </message>
    <message>
        <source>The stations to add and to update, then the rows that cannot be imported; nothing is stored before Import</source>
        <translation>Les stations à ajouter et à mettre à jour, puis les lignes impossibles à importer ; rien n'est enregistré avant Importer</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The stations of "%1" cannot be imported: %2.</source>
        <translation>Les stations de « %1 » ne peuvent pas être importées : %2.</translation>
    </message>
    <message>
        <source>Stations from "%1"</source>
        <translation>Stations de « %1 »</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Modifications</translation>
    </message>
    <message>
        <source>Stations to import</source>
        <translation>Stations à importer</translation>
    </message>
</context>
<context>
    <name>Fmain</name>
    <message>
        <source>The setup was not saved to "%1"; the file on disk may be incomplete.</source>
        <translation>La configuration n'a pas été enregistrée dans « %1 » ; le fichier sur le disque est peut-être incomplet.</translation>
    </message>
    <message>
        <source>The setup was not saved to "%1"; the file on disk is unchanged.</source>
        <translation>La configuration n'a pas été enregistrée dans « %1 » ; le fichier sur le disque est inchangé.</translation>
    </message>
    <message>
        <source>The setup was not saved to "%1".</source>
        <translation>La configuration n'a pas été enregistrée dans « %1 ».</translation>
    </message>
    <message>
        <source>%1 was changed on disk since it was opened. Replace it with this setup?</source>
        <translation>%1 a été modifié sur le disque depuis son ouverture. Le remplacer par cette configuration ?</translation>
    </message>
    <message>
        <source>%1 was removed from disk; Save writes it again.</source>
        <translation>%1 a été supprimé du disque ; Enregistrer l'écrit à nouveau.</translation>
    </message>
    <message>
        <source>%1 was changed on disk; Save will ask before replacing it.</source>
        <translation>%1 a été modifié sur le disque ; Enregistrer demandera avant de le remplacer.</translation>
    </message>
    <message>
        <source>%1 was changed on disk. Reload it?</source>
        <translation>%1 a été modifié sur le disque. Le recharger ?</translation>
    </message>
    <message>
        <source>HTML files (*.html)|*.html|All files (*.*)|*.*</source>
        <translation>Fichiers HTML (*.html)|*.html|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>CSV files (*.csv)|*.csv|All files (*.*)|*.*</source>
        <translation>Fichiers CSV (*.csv)|*.csv|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>%1 — F7 to see them</source>
        <translation>%1 — F7 pour les voir</translation>
    </message>
    <message>
        <source>"%1" already exists. Replace it?</source>
        <translation>« %1 » existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>The report was not written to "%1".
%2</source>
        <translation>Le rapport n'a pas été écrit dans « %1 ».
%2</translation>
    </message>
    <message>
        <source>Setup report</source>
        <translation>Rapport de configuration</translation>
    </message>
    <message>
        <source>The station list was not written to "%1".
%2</source>
        <translation>La liste des stations n'a pas été écrite dans « %1 ».
%2</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>A setup never saved has unsaved changes from %1. Restore them?</source>
        <translation>Une configuration jamais enregistrée a des modifications non enregistrées du %1. Les restaurer ?</translation>
    </message>
    <message>
        <source>A setup never saved has unsaved changes from an earlier run. Restore them?</source>
        <translation>Une configuration jamais enregistrée a des modifications non enregistrées d'une session précédente. Les restaurer ?</translation>
    </message>
    <message>
        <source>%1 has unsaved changes from %2. Restore them?</source>
        <translation>%1 a des modifications non enregistrées du %2. Les restaurer ?</translation>
    </message>
    <message>
        <source>%1 has unsaved changes from an earlier run. Restore them?</source>
        <translation>%1 a des modifications non enregistrées d'une session précédente. Les restaurer ?</translation>
    </message>
    <message>
        <source>%1 of %2 stations</source>
        <translation>%1 stations sur %2</translation>
    </message>
    <message>
        <source>XML files (*.xml)|*.xml|All files (*.*)|*.*</source>
        <translation>Fichiers XML (*.xml)|*.xml|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>The unsaved changes could not be restored.</source>
        <translation>Les modifications non enregistrées n'ont pas pu être restaurées.</translation>
    </message>
    <message>
        <source>COM ports</source>
        <translation>Ports COM</translation>
    </message>
    <message>
        <source>Stations</source>
        <translation>Stations</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>COM port for direct (cable) connection</source>
        <translation>Port COM pour la liaison directe (câble)</translation>
    </message>
    <message>
        <source>COM port for modem connection</source>
        <translation>Port COM pour la liaison par modem</translation>
    </message>
    <message>
        <source>Serial port that reaches a station by cable, for example COM1; stored in port of the COMPORT of type direct</source>
        <translation>Port série qui joint une station par câble, par exemple COM1 ; enregistré dans port du COMPORT de type direct</translation>
    </message>
    <message>
        <source>Serial port that reaches a station through the modem, for example COM2; stored in port of the COMPORT of type modem</source>
        <translation>Port série qui joint une station par le modem, par exemple COM2 ; enregistré dans port du COMPORT de type modem</translation>
    </message>
    <message>
        <source>Stations list</source>
        <translation>Liste des stations</translation>
    </message>
    <message>
        <source>Find: ID, phone or description</source>
        <translation>Rechercher : ID, téléphone ou description</translation>
    </message>
    <message>
        <source>Shows only the stations whose ID, phone number or description contains this text, whatever the letter case; the text is kept only while the setup is open, never stored in it</source>
        <translation>N'affiche que les stations dont l'ID, le numéro de téléphone ou la description contient ce texte, sans tenir compte de la casse ; le texte n'est gardé que tant que la configuration est ouverte, jamais enregistré dedans</translation>
    </message>
    <message>
        <source>The stations of the setup, a row each, stored as the STATION elements of STATIONS; double-click a row to edit its station</source>
        <translation>Les stations de la configuration, une par ligne, enregistrées comme éléments STATION de STATIONS ; double-cliquez sur une ligne pour modifier sa station</translation>
    </message>
    <message>
        <source>Edit Selected</source>
        <translation>Modifier la sélection</translation>
    </message>
    <message>
        <source>Add a new station</source>
        <translation>Ajouter une station</translation>
    </message>
    <message>
        <source>Delete selected station</source>
        <translation>Supprimer la station sélectionnée</translation>
    </message>
    <message>
        <source>Duplicate station</source>
        <translation>Dupliquer la station</translation>
    </message>
    <message>
        <source>Path to BIN directory (flash downloaded file, binary format)</source>
        <translation>Chemin du dossier BIN (fichier téléchargé de la flash, format binaire)</translation>
    </message>
    <message>
        <source>Path to XML directory (flash downloaded file, XML format)</source>
        <translation>Chemin du dossier XML (fichier téléchargé de la flash, format XML)</translation>
    </message>
    <message>
        <source>Folder where the data downloaded from a station's flash memory is kept in binary form; stored in path of PATH_DATA_BIN</source>
        <translation>Dossier où sont gardées, en binaire, les données téléchargées de la mémoire flash d'une station ; enregistré dans path de PATH_DATA_BIN</translation>
    </message>
    <message>
        <source>Folder where the data downloaded from a station's flash memory is kept in XML form; stored in path of PATH_DATA_XML</source>
        <translation>Dossier où sont gardées, en XML, les données téléchargées de la mémoire flash d'une station ; enregistré dans path de PATH_DATA_XML</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Ouvrir un fichier &amp;récent</translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation>&amp;Vider le menu</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Stations</source>
        <translation>&amp;Stations</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source>&amp;Edit Selected</source>
        <translation>&amp;Modifier la sélection</translation>
    </message>
    <message>
        <source>&amp;Add a new station</source>
        <translation>A&amp;jouter une station</translation>
    </message>
    <message>
        <source>D&amp;uplicate station</source>
        <translation>D&amp;upliquer la station</translation>
    </message>
    <message>
        <source>&amp;Delete selected station</source>
        <translation>&amp;Supprimer la station sélectionnée</translation>
    </message>
    <message>
        <source>D&amp;uplicate</source>
        <translation>D&amp;upliquer</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>O&amp;ptions</translation>
    </message>
    <message>
        <source>Default &amp;PIN code...</source>
        <translation>Code &amp;PIN par défaut...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About Quenborne</source>
        <translation>À &amp;propos de Quenborne</translation>
    </message>
    <message>
        <source>The file "%1" could not be opened; the open setup is unchanged.</source>
        <translation>Le fichier « %1 » n'a pas pu être ouvert ; la configuration ouverte est inchangée.</translation>
    </message>
    <message>
        <source>%1 does not look like a setup file: its root element is %2. Open it anyway?</source>
        <translation>%1 ne semble pas être un fichier de configuration : son élément racine est %2. L'ouvrir tout de même ?</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Choisir le dossier</translation>
    </message>
    <message>
        <source>Change COM port</source>
        <translation>Changer le port COM</translation>
    </message>
    <message>
        <source>Change folder</source>
        <translation>Changer le dossier</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler : %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir : %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>"%1" is a folder; the setup was not saved.</source>
        <translation>« %1 » est un dossier ; la configuration n'a pas été enregistrée.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>The file "%1" no longer exists; it is taken off the recent files.</source>
        <translation>Le fichier « %1 » n'existe plus ; il est retiré des fichiers récents.</translation>
    </message>
    <message>
        <source>%1 files were dropped; drop one setup file at a time.</source>
        <translation>%1 fichiers ont été déposés ; déposez un seul fichier de configuration à la fois.</translation>
    </message>
    <message>
        <source>"%1" is a folder; drop a setup file to open it.</source>
        <translation>« %1 » est un dossier ; déposez un fichier de configuration pour l'ouvrir.</translation>
    </message>
    <message>
        <source>The last used folder could not be stored for the next run.</source>
        <translation>Le dernier dossier utilisé n'a pas pu être mémorisé pour la prochaine session.</translation>
    </message>
    <message>
        <source>The list of recent files could not be stored for the next run.</source>
        <translation>La liste des fichiers récents n'a pas pu être mémorisée pour la prochaine session.</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <translation>il ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>it is far larger than a list of stations</source>
        <translation>il est bien plus gros qu'une liste de stations</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>il ne peut pas être lu</translation>
    </message>
    <message>
        <source>&amp;Import Stations…</source>
        <translation>&amp;Importer des stations…</translation>
    </message>
    <message>
        <source>Adds and updates stations from a CSV file, with a preview</source>
        <translation>Ajoute et met à jour des stations depuis un fichier CSV, avec un aperçu</translation>
    </message>
    <message>
        <source>Co&amp;mpare With File…</source>
        <translation>&amp;Comparer avec un fichier…</translation>
    </message>
    <message>
        <source>Lists the differences between this setup and another setup file</source>
        <translation>Liste les différences entre cette configuration et un autre fichier de configuration</translation>
    </message>
    <message>
        <source>&amp;Apply Settings to Stations…</source>
        <translation>&amp;Appliquer des réglages aux stations…</translation>
    </message>
    <message>
        <source>Copies chosen settings of the selected station into other stations, with a preview</source>
        <translation>Copie des réglages choisis de la station sélectionnée dans d'autres stations, avec un aperçu</translation>
    </message>
    <message>
        <source>Import stations</source>
        <translation>Importer des stations</translation>
    </message>
    <message>
        <source>The file "%1" could not be opened for the comparison.</source>
        <translation>Le fichier « %1 » n'a pas pu être ouvert pour la comparaison.</translation>
    </message>
    <message>
        <source>Edit station</source>
        <translation>Modifier la station</translation>
    </message>
    <message>
        <source>Apply settings to stations</source>
        <translation>Appliquer des réglages aux stations</translation>
    </message>
    <message>
        <source>Applied to 1 station.</source>
        <translation>Appliqué à 1 station.</translation>
    </message>
    <message>
        <source>Applied to %1 stations.</source>
        <translation>Appliqué à %1 stations.</translation>
    </message>
    <message>
        <source>Delete station</source>
        <translation>Supprimer la station</translation>
    </message>
    <message>
        <source>Delete station %1</source>
        <translation>Supprimer la station %1</translation>
    </message>
    <message>
        <source>Delete %1 stations</source>
        <translation>Supprimer %1 stations</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Numéro de téléphone</translation>
    </message>
    <message>
        <source>PIN code</source>
        <translation>Code PIN</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Add station</source>
        <translation>Ajouter une station</translation>
    </message>
    <message>
        <source>Duplicate station %1</source>
        <translation>Dupliquer la station %1</translation>
    </message>
    <message>
        <source>Edit station %1</source>
        <translation>Modifier la station %1</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Check Setup</source>
        <translation>&amp;Vérifier la configuration</translation>
    </message>
    <message>
        <source>Checks every station and the ports for values that would fail in the field</source>
        <translation>Vérifie chaque station et les ports : valeurs qui échoueraient sur le terrain</translation>
    </message>
    <message>
        <source>Export &amp;Report...</source>
        <translation>Exporter le &amp;rapport...</translation>
    </message>
    <message>
        <source>Writes the setup as one HTML page, without the PIN codes</source>
        <translation>Écrit la configuration dans une page HTML, sans les codes PIN</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Prints the report of the setup (or writes it as PDF)</source>
        <translation>Imprime le rapport de la configuration (ou l'écrit en PDF)</translation>
    </message>
    <message>
        <source>Export Station &amp;List...</source>
        <translation>Exporter la &amp;liste des stations...</translation>
    </message>
    <message>
        <source>Writes the station list as CSV for a spreadsheet, without the PIN codes</source>
        <translation>Écrit la liste des stations en CSV pour un tableur, sans les codes PIN</translation>
    </message>
    <message>
        <source>Stations of the setup</source>
        <translation>Stations de la configuration</translation>
    </message>
    <message>
        <source>Find stations by ID, phone number or description</source>
        <translation>Rechercher des stations par ID, numéro de téléphone ou description</translation>
    </message>
    <message>
        <source>Browse for the BIN directory</source>
        <translation>Parcourir pour choisir le dossier BIN</translation>
    </message>
    <message>
        <source>Browse for the XML directory</source>
        <translation>Parcourir pour choisir le dossier XML</translation>
    </message>
</context>
<context>
    <name>FormView</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Une erreur inattendue s'est produite.</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>The folder name "%1" has characters that this setup file cannot store. Please choose another folder.</source>
        <translation>Le nom de dossier « %1 » contient des caractères que ce fichier de configuration ne peut pas stocker. Veuillez choisir un autre dossier.</translation>
    </message>
</context>
<context>
    <name>apply</name>
    <message>
        <source>slow sequence</source>
        <translation>séquence lente</translation>
    </message>
    <message>
        <source>fast sequence</source>
        <translation>séquence rapide</translation>
    </message>
    <message>
        <source>health sequence</source>
        <translation>séquence de santé</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>%1 replaced: 1 entry → %3</source>
        <translation>%1 remplacée : 1 entrée → %3</translation>
    </message>
    <message>
        <source>%1 replaced: %2 entries → %3</source>
        <translation>%1 remplacée : %2 entrées → %3</translation>
    </message>
    <message>
        <source>%1 added: 1 entry</source>
        <translation>%1 ajoutée : 1 entrée</translation>
    </message>
    <message>
        <source>%1 added: %2 entries</source>
        <translation>%1 ajoutée : %2 entrées</translation>
    </message>
    <message>
        <source>1 station will change, %2</source>
        <translation>1 station va changer, %2</translation>
    </message>
    <message>
        <source>%1 stations will change, %2</source>
        <translation>%1 stations vont changer, %2</translation>
    </message>
    <message>
        <source>1 already has these settings</source>
        <translation>1 a déjà ces réglages</translation>
    </message>
    <message>
        <source>%1 already have these settings</source>
        <translation>%1 ont déjà ces réglages</translation>
    </message>
</context>
<context>
    <name>channel</name>
    <message>
        <source>the on-board probes</source>
        <translation>les sondes internes</translation>
    </message>
    <message>
        <source>the analog probes on extension port 5</source>
        <translation>les sondes analogiques du port d'extension 5</translation>
    </message>
    <message>
        <source>the fluorimeter probe on extension port 6</source>
        <translation>la sonde fluorimètre du port d'extension 6</translation>
    </message>
    <message>
        <source>its port</source>
        <translation>son port</translation>
    </message>
    <message>
        <source>the ACQ entry with header %1, channel %2, port %3</source>
        <translation>l'entrée ACQ d'en-tête %1, canal %2, port %3</translation>
    </message>
    <message>
        <source>Measures channel %1 of %2 (%3) in this sequence; stored as %4</source>
        <translation>Mesure le canal %1 de %2 (%3) dans cette séquence ; enregistré comme %4</translation>
    </message>
    <message>
        <source>Threshold test on the %1: a measure that passes it sets off the conditional actions; stored in compare of %2 ("ge" or "lt"; none without a test)</source>
        <translation>Test de seuil sur : %1 ; une mesure qui le franchit déclenche les actions conditionnelles ; enregistré dans compare de %2 (« ge » ou « lt » ; absent sans test)</translation>
    </message>
    <message>
        <source>Threshold of the %1 — %2; stored as typed in threshold of %3</source>
        <translation>Seuil de : %1 — %2 ; enregistré tel que saisi dans threshold de %3</translation>
    </message>
    <message>
        <source>[163] channel 1 : Digital inputs</source>
        <translation>[163] canal 1 : Entrées numériques</translation>
    </message>
    <message>
        <source>no unit</source>
        <translation>sans unité</translation>
    </message>
    <message>
        <source>[144] channel 2 : On-board Temperature</source>
        <translation>[144] canal 2 : Température interne</translation>
    </message>
    <message>
        <source>degrees Celsius</source>
        <translation>degrés Celsius</translation>
    </message>
    <message>
        <source>[168] Channel 9 : Relative pulse counter #0</source>
        <translation>[168] Canal 9 : Compteur d'impulsions relatif n° 0</translation>
    </message>
    <message>
        <source>[pulse]</source>
        <translation>[impulsion]</translation>
    </message>
    <message>
        <source>pulses</source>
        <translation>impulsions</translation>
    </message>
    <message>
        <source>[171] Channel 11 : Relative pulse counter #1</source>
        <translation>[171] Canal 11 : Compteur d'impulsions relatif n° 1</translation>
    </message>
    <message>
        <source>[173] Channel 13 : Relative pulse counter #2</source>
        <translation>[173] Canal 13 : Compteur d'impulsions relatif n° 2</translation>
    </message>
    <message>
        <source>[175] Channel 15 : Relative pulse counter #3</source>
        <translation>[175] Canal 15 : Compteur d'impulsions relatif n° 3</translation>
    </message>
    <message>
        <source>[169] Channel 0 : Voltage input 0-3V</source>
        <translation>[169] Canal 0 : Entrée tension 0-3V</translation>
    </message>
    <message>
        <source>volts</source>
        <translation>volts</translation>
    </message>
    <message>
        <source>[176] Channel 1 : Voltage input 0-5V</source>
        <translation>[176] Canal 1 : Entrée tension 0-5V</translation>
    </message>
    <message>
        <source>[178] Channel 2 : Current input 4-20mA</source>
        <translation>[178] Canal 2 : Entrée courant 4-20mA</translation>
    </message>
    <message>
        <source>milliamperes</source>
        <translation>milliampères</translation>
    </message>
    <message>
        <source>[161] Channel 3 : Current input 4-20mA</source>
        <translation>[161] Canal 3 : Entrée courant 4-20mA</translation>
    </message>
    <message>
        <source>[170] Channel 4 : Voltage input 0-3V</source>
        <translation>[170] Canal 4 : Entrée tension 0-3V</translation>
    </message>
    <message>
        <source>[162] Channel 7 : Current input 4-20mA</source>
        <translation>[162] Canal 7 : Entrée courant 4-20mA</translation>
    </message>
    <message>
        <source>[144] Channel 0 : Temperature</source>
        <translation>[144] Canal 0 : Température</translation>
    </message>
    <message>
        <source>[145] Channel 1 : Uranine delta (on-off)</source>
        <translation>[145] Canal 1 : Delta uranine (on-off)</translation>
    </message>
    <message>
        <source>millivolts</source>
        <translation>millivolts</translation>
    </message>
    <message>
        <source>[146] Channel 2 : Rhodamine delta (on-off)</source>
        <translation>[146] Canal 2 : Delta rhodamine (on-off)</translation>
    </message>
    <message>
        <source>[147] Channel 3 : Tinopal delta (on-off)</source>
        <translation>[147] Canal 3 : Delta tinopal (on-off)</translation>
    </message>
    <message>
        <source>[148] Channel 4 : Turbidity delta (on-off)</source>
        <translation>[148] Canal 4 : Delta turbidité (on-off)</translation>
    </message>
    <message>
        <source>[17] Channel 5 : Uranine on and off</source>
        <translation>[17] Canal 5 : Uranine on et off</translation>
    </message>
    <message>
        <source>[18] Channel 6 : Rhodamine on and off</source>
        <translation>[18] Canal 6 : Rhodamine on et off</translation>
    </message>
    <message>
        <source>[19] Channel 7 : Tinopal on and off</source>
        <translation>[19] Canal 7 : Tinopal on et off</translation>
    </message>
    <message>
        <source>[20] Channel 8 : Turbidity on and off</source>
        <translation>[20] Canal 8 : Turbidité on et off</translation>
    </message>
    <message>
        <source>[22] Channel 9 : Conductivity</source>
        <translation>[22] Canal 9 : Conductivité</translation>
    </message>
    <message>
        <source>[-] (m1/m0 ratio)</source>
        <translation>[-] (rapport m1/m0)</translation>
    </message>
    <message>
        <source>m1/m0 ratio, no unit</source>
        <translation>rapport m1/m0, sans unité</translation>
    </message>
</context>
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
        <translation>Importe les stations d'un fichier CSV dans une configuration et écrit le résultat : --import-csv FILE.csv SETUP.xml -o OUT.xml ; code de sortie 1 quand des lignes ont été ignorées.</translation>
    </message>
    <message>
        <source>Print the differences between two setups, one a line: --diff A.xml B.xml; exit 1 when they differ.</source>
        <translation>Affiche les différences entre deux configurations, une par ligne : --diff A.xml B.xml ; code de sortie 1 quand elles diffèrent.</translation>
    </message>
    <message>
        <source>Ostrel Editor V2: keeps the setup file of a fleet of GSM data-logging stations.
Without an option it opens the window, on FILE when one is given.</source>
        <translation>Ostrel Editor V2 : tient le fichier de configuration d'un parc de stations d'acquisition GSM.
Sans option, il ouvre la fenêtre, sur FILE s'il est indiqué.</translation>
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
        <translation>Le fichier qu'écrit un mode.</translation>
    </message>
    <message>
        <source>choose one mode at a time.</source>
        <translation>choisissez un seul mode à la fois.</translation>
    </message>
    <message>
        <source>-o is for a mode such as --report.</source>
        <translation>-o s'utilise avec un mode tel que --report.</translation>
    </message>
    <message>
        <source>the window opens one FILE at most.</source>
        <translation>la fenêtre n'ouvre qu'un seul FILE à la fois.</translation>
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
        <translation>Numéro de téléphone</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>GSM interval (h)</source>
        <translation>Intervalle GSM (h)</translation>
    </message>
    <message>
        <source>GSM duration (min)</source>
        <translation>Durée GSM (min)</translation>
    </message>
    <message>
        <source>GSM duration on alarm (min)</source>
        <translation>Durée GSM en alarme (min)</translation>
    </message>
    <message>
        <source>Slow acquisition interval (min)</source>
        <translation>Intervalle d'acquisition lent (min)</translation>
    </message>
    <message>
        <source>Fast acquisition interval (min)</source>
        <translation>Intervalle d'acquisition rapide (min)</translation>
    </message>
    <message>
        <source>SMS number</source>
        <translation>Numéro SMS</translation>
    </message>
    <message>
        <source>Call number</source>
        <translation>Numéro d'appel</translation>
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
        <translation>heures</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>the file holds no header row</source>
        <translation>le fichier ne contient pas de ligne d'en-tête</translation>
    </message>
    <message>
        <source>the header row has no "ID" column</source>
        <translation>la ligne d'en-tête n'a pas de colonne « ID »</translation>
    </message>
    <message>
        <source>a quoted field is never closed</source>
        <translation>un champ entre guillemets n'est jamais fermé</translation>
    </message>
    <message>
        <source>no ID</source>
        <translation>pas d'ID</translation>
    </message>
    <message>
        <source>the ID %1 is not a whole number</source>
        <translation>l'ID %1 n'est pas un nombre entier</translation>
    </message>
    <message>
        <source>the ID %1 is repeated in the file (lines %2)</source>
        <translation>l'ID %1 est répété dans le fichier (lignes %2)</translation>
    </message>
    <message>
        <source>%1 fields where the header row has %2</source>
        <translation>%1 champs alors que la ligne d'en-tête en a %2</translation>
    </message>
    <message>
        <source>the ID %1 belongs to %2 stations of the setup</source>
        <translation>l'ID %1 appartient à %2 stations de la configuration</translation>
    </message>
    <message>
        <source>%1: %2 is not a whole number of seconds in %3</source>
        <translation>%1 : %2 ne fait pas un nombre entier de secondes en %3</translation>
    </message>
    <message>
        <source>%1: %2 is neither on nor off</source>
        <translation>%1 : %2 n'est ni on ni off</translation>
    </message>
    <message>
        <source>%1: %2 holds a character that the setup's encoding cannot hold</source>
        <translation>%1 : %2 contient un caractère que l'encodage de la configuration ne peut pas stocker</translation>
    </message>
    <message>
        <source>add ID %1:</source>
        <translation>ajouter l'ID %1 :</translation>
    </message>
    <message>
        <source>the values of a new station</source>
        <translation>les valeurs d'une nouvelle station</translation>
    </message>
    <message>
        <source>update ID %1:</source>
        <translation>mettre à jour l'ID %1 :</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>line %1 skipped: %2</source>
        <translation>ligne %1 ignorée : %2</translation>
    </message>
    <message>
        <source>column %1 ignored: not a column the editor imports</source>
        <translation>colonne %1 ignorée : ce n'est pas une colonne que l'éditeur importe</translation>
    </message>
    <message>
        <source>%1 to add, %2 to update, %3 already up to date, %4 skipped</source>
        <translation>%1 à ajouter, %2 à mettre à jour, %3 déjà à jour, %4 ignorée(s)</translation>
    </message>
    <message>
        <source>1 station</source>
        <translation>1 station</translation>
    </message>
    <message>
        <source>%1 stations</source>
        <translation>%1 stations</translation>
    </message>
    <message>
        <source>1 row</source>
        <translation>1 ligne</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 lignes</translation>
    </message>
</context>
<context>
    <name>ext_probe_dialog</name>
    <message>
        <source>Extension</source>
        <translation>Extension</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>cannot follow the link</source>
        <translation>impossible de suivre le lien</translation>
    </message>
    <message>
        <source>cannot write the file</source>
        <translation>impossible d'écrire le fichier</translation>
    </message>
    <message>
        <source>cannot write the file in place</source>
        <translation>impossible d'écrire le fichier à sa place</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ce n'est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>cannot create a file in its folder</source>
        <translation>impossible de créer un fichier dans son dossier</translation>
    </message>
    <message>
        <source>cannot replace the file</source>
        <translation>impossible de remplacer le fichier</translation>
    </message>
    <message>
        <source>Choose a Folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>%1, line %2, column %3</source>
        <translation>%1, ligne %2, colonne %3</translation>
    </message>
    <message>
        <source>no file name given</source>
        <translation>aucun nom de fichier indiqué</translation>
    </message>
    <message>
        <source>not enough memory to open %1</source>
        <translation>mémoire insuffisante pour ouvrir %1</translation>
    </message>
    <message>
        <source>cannot read the file</source>
        <translation>impossible de lire le fichier</translation>
    </message>
    <message>
        <source>the file is too large (more than %1 MB).</source>
        <translation>le fichier est trop gros (plus de %1 Mo).</translation>
    </message>
    <message>
        <source>the file is empty.</source>
        <translation>le fichier est vide.</translation>
    </message>
    <message>
        <source>UTF-16 and UTF-32 files are not supported; save it as UTF-8 or Latin-1.</source>
        <translation>les fichiers UTF-16 et UTF-32 ne sont pas pris en charge ; enregistrez-le en UTF-8 ou Latin-1.</translation>
    </message>
    <message>
        <source>the file holds a zero byte.</source>
        <translation>le fichier contient un octet nul.</translation>
    </message>
    <message>
        <source>the file ends inside an XML declaration.</source>
        <translation>le fichier se termine au milieu d'une déclaration XML.</translation>
    </message>
    <message>
        <source>the file holds no element.</source>
        <translation>le fichier ne contient aucun élément.</translation>
    </message>
    <message>
        <source>not enough memory to save %1</source>
        <translation>mémoire insuffisante pour enregistrer %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>An unexpected error stopped the editor.</source>
        <translation>Une erreur inattendue a arrêté l'éditeur.</translation>
    </message>
</context>
<context>
    <name>pictures</name>
    <message>
        <source>TIME</source>
        <translation>TEMPS</translation>
    </message>
    <message>
        <source>GSM ready to communicate</source>
        <translation>GSM prêt à communiquer</translation>
    </message>
    <message>
        <source>Setup of GSM data-logging stations</source>
        <translation>Configuration de stations d'acquisition GSM</translation>
    </message>
</context>
<context>
    <name>xml</name>
    <message>
        <source>content after the root element.</source>
        <translation>du contenu après l'élément racine.</translation>
    </message>
    <message>
        <source>a character reference without digits: %1.</source>
        <translation>une référence de caractère sans chiffres : %1.</translation>
    </message>
    <message>
        <source>a character reference to the zero byte: %1.</source>
        <translation>une référence de caractère à l'octet nul : %1.</translation>
    </message>
    <message>
        <source>a character reference beyond 0xFF in a Latin-1 document: %1.</source>
        <translation>une référence de caractère au-delà de 0xFF dans un document Latin-1 : %1.</translation>
    </message>
    <message>
        <source>a character reference beyond U+10FFFF: %1.</source>
        <translation>une référence de caractère au-delà de U+10FFFF : %1.</translation>
    </message>
    <message>
        <source>an "&amp;" that starts no known entity: %1.</source>
        <translation>un « &amp; » qui n'ouvre aucune entité connue : %1.</translation>
    </message>
    <message>
        <source>the file ends inside an XML declaration.</source>
        <translation>le fichier se termine au milieu d'une déclaration XML.</translation>
    </message>
    <message>
        <source>the comment is not closed.</source>
        <translation>le commentaire n'est pas fermé.</translation>
    </message>
    <message>
        <source>the CDATA section is not closed.</source>
        <translation>la section CDATA n'est pas fermée.</translation>
    </message>
    <message>
        <source>the processing instruction is not closed.</source>
        <translation>l'instruction de traitement n'est pas fermée.</translation>
    </message>
    <message>
        <source>the declaration is not closed.</source>
        <translation>la déclaration n'est pas fermée.</translation>
    </message>
    <message>
        <source>the markup is not closed.</source>
        <translation>la balise n'est pas fermée.</translation>
    </message>
    <message>
        <source>elements are nested deeper than %1 levels.</source>
        <translation>des éléments sont imbriqués sur plus de %1 niveaux.</translation>
    </message>
    <message>
        <source>an element with more than %1 attributes.</source>
        <translation>un élément avec plus de %1 attributs.</translation>
    </message>
</context>
</TS>