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
        <source>%1 - Analog Probes setup</source>
        <translation>%1 - Réglage des sondes analogiques</translation>
    </message>
    <message>
        <source>%1 - Fluorimeter Probe setup</source>
        <translation>%1 - Réglage de la sonde fluorimètre</translation>
    </message>
    <message>
        <source>Change digital outputs if threshold pass, line %1</source>
        <translation>Modifier les sorties numériques si le seuil est franchi, ligne %1</translation>
    </message>
    <message>
        <source>End-Of-Life threshold voltage</source>
        <translation>Tension du seuil de fin de vie</translation>
    </message>
    <message>
        <source>Line 1</source>
        <translation>Ligne 1</translation>
    </message>
    <message>
        <source>Line 2</source>
        <translation>Ligne 2</translation>
    </message>
    <message>
        <source>S%1 output, line %2</source>
        <translation>Sortie S%1, ligne %2</translation>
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
    <message>
        <source>Preparing the preview…</source>
        <translation>Préparation de l'aperçu…</translation>
    </message>
    <message>
        <source>Applying the settings…</source>
        <translation>Application des réglages…</translation>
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
        <source>changed</source>
        <translation>modifié</translation>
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
    <message>
        <source>Comparing with %1…</source>
        <translation>Comparaison avec %1…</translation>
    </message>
    <message>
        <source>Take Over &amp;Values</source>
        <translation>Reprendre les &amp;valeurs</translation>
    </message>
    <message>
        <source>Puts the other side's value of each selected row into this setup (one step to undo)</source>
        <translation>Met dans cette configuration la valeur de l'autre côté pour chaque ligne sélectionnée (une seule étape à annuler)</translation>
    </message>
    <message>
        <source>Take Over &amp;Stations</source>
        <translation>Reprendre les &amp;stations</translation>
    </message>
    <message>
        <source>Makes each station of the selected rows as the other side has it (one step to undo)</source>
        <translation>Rend chaque station des lignes sélectionnées telle que l'autre côté l'a (une seule étape à annuler)</translation>
    </message>
    <message>
        <source>Take Over &amp;All</source>
        <translation>&amp;Tout reprendre</translation>
    </message>
    <message>
        <source>Makes this setup as the other side is, nothing saved (one step to undo)</source>
        <translation>Rend cette configuration identique à l'autre côté, sans rien enregistrer (une seule étape à annuler)</translation>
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
    <name>Fdefaults_diff</name>
    <message>
        <source>Differences from Defaults</source>
        <translation>Différences avec les valeurs par défaut</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <source>This station</source>
        <translation>Cette station</translation>
    </message>
    <message>
        <source>New station</source>
        <translation>Nouvelle station</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>without ID</source>
        <translation>sans ID</translation>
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
        <translation>pas le PIN par défaut</translation>
    </message>
    <message>
        <source>The station has the values of a new station.</source>
        <translation>La station a les valeurs d'une nouvelle station.</translation>
    </message>
    <message>
        <source>1 field differs from a new station.</source>
        <translation>1 champ diffère d'une nouvelle station.</translation>
    </message>
    <message>
        <source>%1 fields differ from a new station.</source>
        <translation>%1 champs diffèrent d'une nouvelle station.</translation>
    </message>
    <message>
        <source>Fields that differ from a new station</source>
        <translation>Champs qui diffèrent d'une nouvelle station</translation>
    </message>
    <message>
        <source>Every field of the station whose value differs from the value a new station receives, in the units of the dialogs; the Station ID is left out, the PIN never shown</source>
        <translation>Chaque champ de la station dont la valeur diffère de celle que reçoit une nouvelle station, dans les unités des dialogues ; l'ID de la station est omis, le code PIN n'est jamais montré</translation>
    </message>
</context>
<context>
    <name>Fedit</name>
    <message>
        <source>Charge per day by consumer</source>
        <translation>Charge par jour par consommateur</translation>
    </message>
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
        <source>GSM</source>
        <translation>GSM</translation>
    </message>
    <message>
        <source>Slow Sequence </source>
        <translation>Séquence lente </translation>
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
        <source>Call the phone number when the GSM is powered on</source>
        <translation>Appeler le numéro à la mise sous tension du GSM</translation>
    </message>
    <message>
        <source>GSM timing diagram</source>
        <translation>Diagramme du cadencement GSM</translation>
    </message>
    <message>
        <source>Battery estimate</source>
        <translation>Estimation de la batterie</translation>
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
    <message>
        <source>&amp;Errors only</source>
        <translation>&amp;Erreurs seulement</translation>
    </message>
    <message>
        <source>Shows the errors alone, without the warnings; the counts above stay those of the whole setup</source>
        <translation>N'affiche que les erreurs, sans les avertissements ; les totaux au-dessus restent ceux de toute la configuration</translation>
    </message>
</context>
<context>
    <name>Fhistory</name>
    <message>
        <source>Left out, as they cannot be read: %1</source>
        <translation>Laissées de côté, car illisibles : %1</translation>
    </message>
    <message>
        <source>version %1 of %2 (%3)</source>
        <translation>version %1 de %2 (%3)</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Versions of the setup, newest first</source>
        <translation>Versions de la configuration, la plus récente d'abord</translation>
    </message>
    <message>
        <source>Enter or a double click compares the version with the open setup, nothing changed yet</source>
        <translation>Entrée ou un double-clic compare la version avec la configuration ouverte, sans encore rien changer</translation>
    </message>
    <message>
        <source>&amp;Compare With This Setup</source>
        <translation>&amp;Comparer avec cette configuration</translation>
    </message>
    <message>
        <source>Lists the differences of the selected version with the open setup; values, stations or the whole version can be taken over from there</source>
        <translation>Liste les différences entre la version sélectionnée et la configuration ouverte ; des valeurs, des stations ou toute la version peuvent y être reprises</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Saved over</source>
        <translation>Remplacée le</translation>
    </message>
    <message>
        <source>By</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>What that save changed</source>
        <translation>Ce que cet enregistrement a changé</translation>
    </message>
    <message>
        <source>The versions kept of "%1", newest first: each is the setup as it was before a save replaced it.</source>
        <translation>Les versions conservées de « %1 », la plus récente d'abord : chacune est la configuration telle qu'elle était avant qu'un enregistrement la remplace.</translation>
    </message>
    <message>
        <source>The versions cannot be read: %1</source>
        <translation>Les versions ne peuvent pas être lues : %1</translation>
    </message>
    <message>
        <source>No version is kept yet: each save from now on keeps the setup it replaces.</source>
        <translation>Aucune version n'est encore conservée : désormais, chaque enregistrement conserve la configuration qu'il remplace.</translation>
    </message>
    <message>
        <source>There is not enough memory to list the versions.</source>
        <translation>Mémoire insuffisante pour lister les versions.</translation>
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
    <message>
        <source>Imported: %1 added, %2 updated</source>
        <translation>Importé : %1 ajoutées, %2 mises à jour</translation>
    </message>
    <message>
        <source>, 1 row skipped</source>
        <translation>, 1 ligne ignorée</translation>
    </message>
    <message>
        <source>, %1 rows skipped</source>
        <translation>, %1 lignes ignorées</translation>
    </message>
    <message>
        <source>Importing the stations…</source>
        <translation>Importation des stations…</translation>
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
        <source>The file "%1" could not be opened as UTF-8; the open setup is unchanged.</source>
        <translation>Le fichier « %1 » n'a pas pu être ouvert en UTF-8 ; la configuration ouverte est inchangée.</translation>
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
    <message>
        <source>&amp;User Guide</source>
        <translation>&amp;Guide de l'utilisateur</translation>
    </message>
    <message>
        <source>The tasks step by step and every field, inside the program</source>
        <translation>Les tâches pas à pas et chaque champ, dans le programme</translation>
    </message>
    <message>
        <source>Differences from Defaul&amp;ts…</source>
        <translation>Différences avec les valeurs par &amp;défaut…</translation>
    </message>
    <message>
        <source>Lists every field of the selected station whose value differs from a new station's</source>
        <translation>Liste chaque champ de la station sélectionnée dont la valeur diffère de celle d'une nouvelle station</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Guide de l'utilisateur</translation>
    </message>
    <message>
        <source>%1 has no encoding declaration, and its text reads as UTF-8 (for example "é" written as two bytes). Files without a declaration are read as Latin-1, which would show such a letter as two others.

Read it as UTF-8 (it stays UTF-8 when saved), or as Latin-1?</source>
        <translation>%1 n'a pas de déclaration d'encodage, et son texte se lit comme de l'UTF-8 (par exemple « é » écrit sur deux octets). Les fichiers sans déclaration sont lus en Latin-1, qui afficherait une telle lettre comme deux autres.

Le lire en UTF-8 (il reste en UTF-8 à l'enregistrement), ou en Latin-1 ?</translation>
    </message>
    <message>
        <source>There is not enough memory to check the setup; the setup is unchanged.</source>
        <translation>La mémoire est insuffisante pour vérifier la configuration ; la configuration est inchangée.</translation>
    </message>
    <message>
        <source>"%1" is the open setup's file; the export was not written.</source>
        <translation>« %1 » est le fichier de la configuration ouverte ; l'export n'a pas été écrit.</translation>
    </message>
    <message>
        <source>The report was not written to "%1".
not enough memory to write the report</source>
        <translation>Le rapport n'a pas été écrit dans « %1 ».
mémoire insuffisante pour écrire le rapport</translation>
    </message>
    <message>
        <source>The setup was not printed.
not enough memory to make the report</source>
        <translation>La configuration n'a pas été imprimée.
mémoire insuffisante pour produire le rapport</translation>
    </message>
    <message>
        <source>The station list was not written to "%1".
not enough memory to write the station list</source>
        <translation>La liste des stations n'a pas été écrite dans « %1 ».
mémoire insuffisante pour écrire la liste des stations</translation>
    </message>
    <message>
        <source>The editor stopped (%1) before it wrote %2; the file is as it was before that save. Write the content that was being saved?</source>
        <translation>L'éditeur s'est arrêté (%1) avant d'écrire %2 ; le fichier est tel qu'avant cet enregistrement. Écrire le contenu qui était en cours d'enregistrement ?</translation>
    </message>
    <message>
        <source>The editor stopped (%1) while it was writing %2 in place; the file may be incomplete. Put back the whole content that was being saved?</source>
        <translation>L'éditeur s'est arrêté (%1) pendant qu'il écrivait %2 à sa place ; le fichier est peut-être incomplet. Remettre tout le contenu qui était en cours d'enregistrement ?</translation>
    </message>
    <message>
        <source>The content could not be put back; it is kept for later.</source>
        <translation>Le contenu n'a pas pu être remis ; il est conservé pour plus tard.</translation>
    </message>
    <message>
        <source>The settings were not applied; the setup is as it was.
not enough memory to apply them</source>
        <translation>Les réglages n'ont pas été appliqués ; la configuration est inchangée.
mémoire insuffisante pour les appliquer</translation>
    </message>
    <message>
        <source>The stations of "%1" were not imported; the setup is as it was.
not enough memory to import %1</source>
        <translation>Les stations de « %1 » n'ont pas été importées ; la configuration est inchangée.
mémoire insuffisante pour importer %1</translation>
    </message>
    <message>
        <source>The setup was not compared with "%1".
not enough memory to compare %1</source>
        <translation>La configuration n'a pas été comparée à « %1 ».
mémoire insuffisante pour comparer %1</translation>
    </message>
    <message>
        <source>&amp;Export Report...</source>
        <translation>&amp;Exporter le rapport...</translation>
    </message>
    <message>
        <source>The find text was cleared to show station %1</source>
        <translation>Le texte recherché a été effacé pour montrer la station %1</translation>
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
        <source>Opening %1…</source>
        <translation>Ouverture de %1…</translation>
    </message>
    <message>
        <source>Writing the report…</source>
        <translation>Écriture du rapport…</translation>
    </message>
    <message>
        <source>Making the report…</source>
        <translation>Préparation du rapport…</translation>
    </message>
    <message>
        <source>Writing the station list…</source>
        <translation>Écriture de la liste des stations…</translation>
    </message>
    <message>
        <source>Open cancelled; the open setup is unchanged.</source>
        <translation>Ouverture annulée ; la configuration ouverte n'a pas changé.</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Annulé : %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Rétabli : %1</translation>
    </message>
    <message>
        <source>A&amp;pply Settings to Stations…</source>
        <translation>A&amp;ppliquer des réglages aux stations…</translation>
    </message>
    <message>
        <source>Import stations</source>
        <translation>Importer des stations</translation>
    </message>
    <message>
        <source>it is far larger than a list of stations</source>
        <translation>il est bien plus gros qu'une liste de stations</translation>
    </message>
    <message>
        <source>Applied to 1 station</source>
        <translation>Appliqué à 1 station</translation>
    </message>
    <message>
        <source>Applied to %1 stations</source>
        <translation>Appliqué à %1 stations</translation>
    </message>
    <message>
        <source>Station %1 deleted — Ctrl+Z to undo</source>
        <translation>Station %1 supprimée — Ctrl+Z pour annuler</translation>
    </message>
    <message>
        <source>Station deleted — Ctrl+Z to undo</source>
        <translation>Station supprimée — Ctrl+Z pour annuler</translation>
    </message>
    <message>
        <source>%1 stations deleted — Ctrl+Z to undo</source>
        <translation>%1 stations supprimées — Ctrl+Z pour annuler</translation>
    </message>
    <message>
        <source>Station %1 added</source>
        <translation>Station %1 ajoutée</translation>
    </message>
    <message>
        <source>Station added</source>
        <translation>Station ajoutée</translation>
    </message>
    <message>
        <source>Station added, a copy</source>
        <translation>Station ajoutée, une copie</translation>
    </message>
    <message>
        <source>Station %1 added, a copy of station %2</source>
        <translation>Station %1 ajoutée, une copie de la station %2</translation>
    </message>
    <message>
        <source>Station %1 changed</source>
        <translation>Station %1 modifiée</translation>
    </message>
    <message>
        <source>Station changed</source>
        <translation>Station modifiée</translation>
    </message>
    <message>
        <source>Save the changes to the new setup before closing?</source>
        <translation>Fichier courant modifié et non enregistré ! Continuer tout de même ?</translation>
    </message>
    <message>
        <source>Save the changes to the new setup before opening another file?</source>
        <translation>Fichier courant modifié et non enregistré ! Continuer tout de même ?</translation>
    </message>
    <message>
        <source>Save the changes to the new setup before starting a new setup?</source>
        <translation>Fichier courant modifié et non enregistré ! Continuer tout de même ?</translation>
    </message>
    <message>
        <source>Save the changes to %1 before closing?</source>
        <translation>Fichier courant modifié et non enregistré ! Continuer tout de même ?</translation>
    </message>
    <message>
        <source>Save the changes to %1 before opening another file?</source>
        <translation>Fichier courant modifié et non enregistré ! Continuer tout de même ?</translation>
    </message>
    <message>
        <source>Save the changes to %1 before starting a new setup?</source>
        <translation>Fichier courant modifié et non enregistré ! Continuer tout de même ?</translation>
    </message>
    <message>
        <source>The stations of "%1" were not imported: with them the setup would be larger than %2 MB, more than the editor opens. The setup is as it was.</source>
        <translation>Les stations de « %1 » n'ont pas été importées : avec elles, la configuration dépasserait %2 Mo, plus que ce que l'éditeur ouvre. La configuration est restée telle quelle.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <source>Report written to %1</source>
        <translation>Rapport écrit dans %1</translation>
    </message>
    <message>
        <source>Station list written to %1</source>
        <translation>Liste des stations écrite dans %1</translation>
    </message>
    <message>
        <source>Report sent to the printer</source>
        <translation>Rapport envoyé à l'imprimante</translation>
    </message>
    <message>
        <source>Report printed to %1</source>
        <translation>Rapport imprimé dans %1</translation>
    </message>
    <message>
        <source>Compared with %1: the setups are the same</source>
        <translation>Comparé avec %1 : les configurations sont identiques</translation>
    </message>
    <message>
        <source>Compared with %1: 1 difference</source>
        <translation>Comparé avec %1 : 1 différence</translation>
    </message>
    <message>
        <source>Compared with %1: %2 differences</source>
        <translation>Comparé avec %1 : %2 différences</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Lecture de %1…</translation>
    </message>
    <message>
        <source>Checking the setup…</source>
        <translation>Vérification de la configuration…</translation>
    </message>
    <message>
        <source>Sort &amp;By</source>
        <translation>&amp;Trier par</translation>
    </message>
    <message>
        <source>&amp;File Order</source>
        <translation>Ordre du &amp;fichier</translation>
    </message>
    <message>
        <source>Lists the stations in the order of the setup file</source>
        <translation>Liste les stations dans l’ordre du fichier de configuration</translation>
    </message>
    <message>
        <source>&amp;ID</source>
        <translation>&amp;ID</translation>
    </message>
    <message>
        <source>&amp;Phone Number</source>
        <translation>Numéro de &amp;téléphone</translation>
    </message>
    <message>
        <source>PIN &amp;code</source>
        <translation>&amp;Code PIN</translation>
    </message>
    <message>
        <source>&amp;Description</source>
        <translation>&amp;Description</translation>
    </message>
    <message>
        <source>&amp;Ascending</source>
        <translation>&amp;Croissant</translation>
    </message>
    <message>
        <source>Descendin&amp;g</source>
        <translation>Dé&amp;croissant</translation>
    </message>
    <message>
        <source>The save of %1 that a stop cut off was completed.</source>
        <translation>L’enregistrement de %1 interrompu par un arrêt a été achevé.</translation>
    </message>
    <message>
        <source>Saved; the version %1 held before was not kept: %2</source>
        <translation>Enregistré ; la version que %1 contenait avant n'a pas été conservée : %2</translation>
    </message>
    <message>
        <source>%1 was changed on disk, and this setup has unsaved changes. Compare the file with this setup, reload it (your changes are lost) or keep yours?</source>
        <translation>%1 a été modifié sur le disque, et cette configuration a des modifications non enregistrées. Comparer le fichier avec cette configuration, le recharger (vos modifications sont perdues) ou garder la vôtre ?</translation>
    </message>
    <message>
        <source>On disk</source>
        <translation>Sur le disque</translation>
    </message>
    <message>
        <source>&amp;History…</source>
        <translation>&amp;Historique…</translation>
    </message>
    <message>
        <source>Lists the versions each save of this file kept; compare one and take back what you need</source>
        <translation>Liste les versions que chaque enregistrement de ce fichier a conservées ; comparez-en une et reprenez ce dont vous avez besoin</translation>
    </message>
    <message>
        <source>Station &amp;History…</source>
        <translation>&amp;Historique de la station…</translation>
    </message>
    <message>
        <source>Lists the saves that changed the selected station, each value before and after</source>
        <translation>Liste les enregistrements qui ont modifié la station sélectionnée, chaque valeur avant et après</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>version %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>There is not enough memory to work out the station's history.</source>
        <translation>Mémoire insuffisante pour établir l'historique de la station.</translation>
    </message>
    <message>
        <source>Reading the history of station %1…</source>
        <translation>Lecture de l'historique de la station %1…</translation>
    </message>
    <message>
        <source>Nothing was taken over; the setup is as it was.
not enough memory to take it over</source>
        <translation>Rien n'a été repris ; la configuration est restée telle quelle.
mémoire insuffisante pour la reprise</translation>
    </message>
    <message>
        <source>Take over from %1</source>
        <translation>Reprendre de %1</translation>
    </message>
    <message>
        <source>1 difference taken over from %1</source>
        <translation>1 différence reprise de %1</translation>
    </message>
    <message>
        <source>%1 differences taken over from %2</source>
        <translation>%1 différences reprises de %2</translation>
    </message>
    <message>
        <source>%1 of the differences were not taken over: their text holds characters this setup's encoding (Latin-1) cannot hold.</source>
        <translation>%1 des différences n'ont pas été reprises : leur texte contient des caractères que l'encodage de cette configuration (Latin-1) ne peut pas contenir.</translation>
    </message>
    <message>
        <source>Power &amp;Model…</source>
        <translation>&amp;Modèle de consommation…</translation>
    </message>
    <message>
        <source>What a station's parts draw and its battery: the basis of every battery estimate</source>
        <translation>Ce que tirent les éléments d’une station, et sa batterie : la base de chaque estimation de la batterie</translation>
    </message>
    <message>
        <source>&amp;Battery Life</source>
        <translation>&amp;Autonomie de la batterie</translation>
    </message>
    <message>
        <source>The shortest battery life first, as the power model estimates it</source>
        <translation>La plus courte autonomie de batterie d’abord, telle que l’estime le modèle de consommation</translation>
    </message>
    <message>
        <source>Battery (days)</source>
        <translation>Batterie (jours)</translation>
    </message>
    <message>
        <source>Shortest battery life: %1 days, station %2</source>
        <translation>Plus courte autonomie de batterie : %1 jours, station %2</translation>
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
    <message>
        <source>Tabs of the pages</source>
        <translation>Onglets des pages</translation>
    </message>
</context>
<context>
    <name>Fstation_history</name>
    <message>
        <source>Station History</source>
        <translation>Historique de la station</translation>
    </message>
    <message>
        <source>Changes of the station, newest first</source>
        <translation>Modifications de la station, la plus récente d'abord</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Enregistré le</translation>
    </message>
    <message>
        <source>By</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Après</translation>
    </message>
    <message>
        <source>station added</source>
        <translation>station ajoutée</translation>
    </message>
    <message>
        <source>station removed</source>
        <translation>station supprimée</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>modifié</translation>
    </message>
    <message>
        <source>The saves of "%1" that changed station %2, newest first; the last save is compared with the file as it is now.</source>
        <translation>Les enregistrements de « %1 » qui ont modifié la station %2, le plus récent d'abord ; le dernier est comparé avec le fichier tel qu'il est maintenant.</translation>
    </message>
    <message>
        <source>No kept version shows a change of this station.</source>
        <translation>Aucune version conservée ne montre de modification de cette station.</translation>
    </message>
    <message>
        <source>Each field a save changed, before and after, as the station dialog shows it</source>
        <translation>Chaque champ qu'un enregistrement a modifié, avant et après, tel que la fenêtre de la station le montre</translation>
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
        <source>Printing the report…</source>
        <translation>Impression du rapport…</translation>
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
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Arrêt en cours…</translation>
    </message>
</context>
<context>
    <name>apply</name>
    <message>
        <source>ID %1: %2</source>
        <translation>ID %1 : %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1 ; %2</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1 : %2 → %3</translation>
    </message>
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
    <name>budget</name>
    <message>
        <source>Row</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Station ID</source>
        <translation>ID de la station</translation>
    </message>
    <message>
        <source>Battery (days)</source>
        <translation>Batterie (jours)</translation>
    </message>
    <message>
        <source>Average current (mA)</source>
        <translation>Courant moyen (mA)</translation>
    </message>
    <message>
        <source>Charge per day (mAh)</source>
        <translation>Charge par jour (mAh)</translation>
    </message>
    <message>
        <source>GSM on (h a month)</source>
        <translation>GSM allumé (h par mois)</translation>
    </message>
    <message>
        <source>Switch-ons per day</source>
        <translation>Mises sous tension par jour</translation>
    </message>
    <message>
        <source>One alarm (mAh)</source>
        <translation>Une alarme (mAh)</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Charge per day of station %1:</source>
        <translation>Charge par jour de la station %1 :</translation>
    </message>
    <message>
        <source>%1: %2 mAh (%3 %)</source>
        <translation>%1 : %2 mAh (%3 %)</translation>
    </message>
    <message>
        <source>cannot tell: %1</source>
        <translation>impossible à estimer : %1</translation>
    </message>
    <message>
        <source>%1 reads as %2</source>
        <translation>%1 se lit comme %2</translation>
    </message>
    <message>
        <source>%1 reads as %2 s</source>
        <translation>%1 se lit comme %2 s</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Veille</translation>
    </message>
    <message>
        <source>GSM on</source>
        <translation>GSM allumé</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Appels</translation>
    </message>
    <message>
        <source>%1: logger</source>
        <translation>%1 : enregistreur</translation>
    </message>
    <message>
        <source>%1: port %2</source>
        <translation>%1 : port %2</translation>
    </message>
    <message>
        <source>the power model draws no current</source>
        <translation>le modèle de consommation ne tire aucun courant</translation>
    </message>
    <message>
        <source>GSM every %1 instead of %2: %3 days</source>
        <translation>GSM toutes les %1 au lieu de %2 : %3 jours</translation>
    </message>
    <message>
        <source>GSM on for %1 instead of %2: %3 days</source>
        <translation>GSM allumé %1 au lieu de %2 : %3 jours</translation>
    </message>
    <message>
        <source>GSM_CALL off: %1 days</source>
        <translation>GSM_CALL désactivé : %1 jours</translation>
    </message>
    <message>
        <source>Slow acquisition every %1 instead of %2: %3 days</source>
        <translation>Acquisition lente toutes les %1 au lieu de %2 : %3 jours</translation>
    </message>
    <message>
        <source>Fast acquisition every %1 instead of %2: %3 days</source>
        <translation>Acquisition rapide toutes les %1 au lieu de %2 : %3 jours</translation>
    </message>
    <message>
        <source>Battery life: %1.</source>
        <translation>Autonomie de la batterie : %1.</translation>
    </message>
    <message>
        <source>Battery about %1 days, below the service interval of %2 days.</source>
        <translation>Batterie environ %1 jours, moins que l'intervalle d'entretien de %2 jours.</translation>
    </message>
    <message>
        <source>No single change of the GSM timing or the acquisition intervals reaches it.</source>
        <translation>Aucune modification isolée des horaires GSM ou des intervalles d'acquisition ne l'atteint.</translation>
    </message>
    <message>
        <source>GSM on %1 h a month across all SIM cards; below the service interval of %2 days: %3 of %4 stations</source>
        <translation>GSM allumé %1 h par mois pour toutes les cartes SIM ; sous l'intervalle d'entretien de %2 jours : %3 stations sur %4</translation>
    </message>
    <message>
        <source>Energy budget</source>
        <translation>Bilan énergétique</translation>
    </message>
    <message>
        <source>Power model: battery %1 Ah, %2 % usable, %3 % left in the cold; sleep current %4 mA; GSM ready %5 mA.</source>
        <translation>Modèle de consommation : batterie %1 Ah, %2 % utilisables, %3 % restants par le froid ; courant de veille %4 mA ; GSM prêt %5 mA.</translation>
    </message>
    <message>
        <source>Battery life of the stations</source>
        <translation>Autonomie des stations</translation>
    </message>
    <message>
        <source>cannot tell</source>
        <translation>impossible à estimer</translation>
    </message>
    <message>
        <source>under %1 days</source>
        <translation>moins de %1 jours</translation>
    </message>
    <message>
        <source>%1 days or more</source>
        <translation>%1 jours ou plus</translation>
    </message>
    <message>
        <source>%1 to %2 days</source>
        <translation>%1 à %2 jours</translation>
    </message>
    <message>
        <source>Battery about %1 days</source>
        <translation>Batterie environ %1 jours</translation>
    </message>
    <message>
        <source>Average %1 mA, %2 mAh a day</source>
        <translation>Moyenne %1 mA, %2 mAh par jour</translation>
    </message>
    <message>
        <source>GSM on %1 h a month, 1 switch-on a day</source>
        <translation>GSM allumé %1 h par mois, 1 mise sous tension par jour</translation>
    </message>
    <message>
        <source>GSM on %1 h a month, %2 switch-ons a day</source>
        <translation>GSM allumé %1 h par mois, %2 mises sous tension par jour</translation>
    </message>
    <message>
        <source>One alarm: %1 mAh</source>
        <translation>Une alarme : %1 mAh</translation>
    </message>
    <message>
        <source>One alarm: cannot tell</source>
        <translation>Une alarme : impossible à estimer</translation>
    </message>
</context>
<context>
    <name>channel</name>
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
    <message>
        <source>Threshold test of %1</source>
        <translation>Test de seuil de %1</translation>
    </message>
    <message>
        <source>Threshold of %1</source>
        <translation>Seuil de %1</translation>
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
        <translation>1 erreur</translation>
    </message>
    <message>
        <source>%1 errors</source>
        <translation>%1 erreurs</translation>
    </message>
    <message>
        <source>1 warning</source>
        <translation>1 avertissement</translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation>%1 avertissements</translation>
    </message>
    <message>
        <source>ports and folders</source>
        <translation>ports et dossiers</translation>
    </message>
    <message>
        <source>station without ID (row %1)</source>
        <translation>station sans ID (ligne %1)</translation>
    </message>
    <message>
        <source>station %1 (row %2)</source>
        <translation>station %1 (ligne %2)</translation>
    </message>
    <message>
        <source>%1 of %2: holds a control character, written %3, which other XML readers refuse</source>
        <translation>%1 de %2 : contient un caractère de contrôle, écrit %3, que d'autres lecteurs XML refusent</translation>
    </message>
    <message>
        <source>port %1 channel %2: threshold</source>
        <translation>port %1 voie %2 : seuil</translation>
    </message>
    <message>
        <source>%1: sends an SMS or forces outputs when a threshold is passed, but no measured channel has a threshold</source>
        <translation>%1 : envoie un SMS ou force des sorties quand un seuil est franchi, mais aucune voie mesurée n'a de seuil</translation>
    </message>
    <message>
        <source>%1 is empty; expected a name such as COM1</source>
        <translation>%1 est vide ; attendu : un nom tel que COM1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>la ligne %1</translation>
    </message>
    <message>
        <source>rows %1</source>
        <translation>les lignes %1</translation>
    </message>
    <message>
        <source>rows %1 and %2 more</source>
        <translation>les lignes %1 et %2 autres</translation>
    </message>
    <message>
        <source>%1 "%2" is also the number of %3</source>
        <translation>%1 « %2 » est aussi le numéro de %3</translation>
    </message>
    <message>
        <source>%1 "%2" is also the ID of %3</source>
        <translation>%1 « %2 » est aussi l'ID de %3</translation>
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
    <message>
        <source>Print each field of the stations of FILE that differs from a new station's default, one a line: --defaults-diff FILE [--station ID]; exit 1 when a field differs.</source>
        <translation>Affiche chaque champ des stations de FILE qui diffère de la valeur par défaut d'une nouvelle station, un par ligne : --defaults-diff FILE [--station ID] ; code de sortie 1 quand un champ diffère.</translation>
    </message>
    <message>
        <source>The user guide: Help &gt; User Guide in the window, or %1.</source>
        <translation>Le guide de l'utilisateur : Aide &gt; Guide de l'utilisateur dans la fenêtre, ou %1.</translation>
    </message>
    <message>
        <source>the file has no XML declaration and its text reads as UTF-8; it is read as UTF-8, as Open reads it first</source>
        <translation>le fichier n'a pas de déclaration XML et son texte se lit comme de l'UTF-8 ; il est lu en UTF-8, comme Ouvrir le lit d'abord</translation>
    </message>
    <message>
        <source>larger than %1 MB, not a station list</source>
        <translation>plus de %1 Mo, ce n'est pas une liste de stations</translation>
    </message>
    <message>
        <source>--%1 takes one FILE and -o %2</source>
        <translation>--%1 prend un seul FILE et -o %2</translation>
    </message>
    <message>
        <source>the same file as %1, which it would replace; nothing was written</source>
        <translation>le même fichier que %1, qu'il remplacerait ; rien n'a été écrit</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>not enough memory to check %1</source>
        <translation>pas assez de mémoire pour vérifier %1</translation>
    </message>
    <message>
        <source>not enough memory to write the report of %1</source>
        <translation>pas assez de mémoire pour écrire le rapport de %1</translation>
    </message>
    <message>
        <source>not enough memory to export the stations of %1</source>
        <translation>pas assez de mémoire pour exporter les stations de %1</translation>
    </message>
    <message>
        <source>--check takes one FILE or more, and no -o</source>
        <translation>--check prend un ou plusieurs FILE, et pas de -o</translation>
    </message>
    <message>
        <source>with the stations imported the setup would be larger than %1 MB, more than the editor opens; nothing was written</source>
        <translation>avec les stations importées, la configuration dépasserait %1 Mo, plus que ce que l'éditeur ouvre ; rien n'a été écrit</translation>
    </message>
    <message>
        <source>not enough memory to import %1</source>
        <translation>pas assez de mémoire pour importer %1</translation>
    </message>
    <message>
        <source>not enough memory to compare %1 with %2</source>
        <translation>pas assez de mémoire pour comparer %1 avec %2</translation>
    </message>
    <message>
        <source>--%1 takes FILE.csv SETUP.xml and -o OUT.xml</source>
        <translation>--%1 prend FILE.csv SETUP.xml et -o OUT.xml</translation>
    </message>
    <message>
        <source>--%1 takes two setup files, A.xml B.xml</source>
        <translation>--%1 prend deux fichiers de configuration, A.xml B.xml</translation>
    </message>
    <message>
        <source>(no test)</source>
        <translation>(pas de test)</translation>
    </message>
    <message>
        <source>%1: not the default PIN</source>
        <translation>%1 : pas le PIN par défaut</translation>
    </message>
    <message>
        <source>%1: %2 (new station: %3)</source>
        <translation>%1 : %2 (nouvelle station : %3)</translation>
    </message>
    <message>
        <source>station without ID: %1</source>
        <translation>station sans ID : %1</translation>
    </message>
    <message>
        <source>station %1: %2</source>
        <translation>station %1 : %2</translation>
    </message>
    <message>
        <source>no station with ID %1</source>
        <translation>aucune station avec l'ID %1</translation>
    </message>
    <message>
        <source>--%1 takes one setup file, and --station ID to name one station</source>
        <translation>--%1 prend un seul fichier de configuration, et --station ID pour désigner une station</translation>
    </message>
    <message>
        <source>measured</source>
        <translation>mesuré</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>non mesuré</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>on</source>
        <translation>activé</translation>
    </message>
    <message>
        <source>off</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>the content replaced was not kept as a version: %1</source>
        <translation>le contenu remplacé n'a pas été conservé comme version : %1</translation>
    </message>
    <message>
        <source>version left out: %1</source>
        <translation>version laissée de côté : %1</translation>
    </message>
    <message>
        <source>there is no version %1 of this file (see --history)</source>
        <translation>ce fichier n'a pas de version %1 (voir --history)</translation>
    </message>
    <message>
        <source>--%1 takes one FILE, and --station ID for one station</source>
        <translation>--%1 prend un seul FILE, et --station ID pour une station</translation>
    </message>
    <message>
        <source>--%1 takes FILE, the number of a version and -o OUT.xml</source>
        <translation>--%1 prend FILE, le numéro d'une version et -o OUT.xml</translation>
    </message>
    <message>
        <source>Print the versions kept of FILE, newest first: number, time, user and what the save changed; with --station ID, each change of that station's fields.</source>
        <translation>Affiche les versions conservées de FILE, la plus récente d'abord : numéro, heure, utilisateur et ce que l'enregistrement a changé ; avec --station ID, chaque changement des champs de cette station.</translation>
    </message>
    <message>
        <source>Write a version kept of a setup as a file: --version-of FILE N -o OUT.xml.</source>
        <translation>Écrit une version conservée d'une configuration dans un fichier : --version-of FILE N -o OUT.xml.</translation>
    </message>
    <message>
        <source>the state folder %1; no version is kept of the setup written over</source>
        <translation>le dossier d'état %1 ; aucune version n'est conservée de la configuration remplacée</translation>
    </message>
    <message>
        <source>the file</source>
        <translation>le fichier</translation>
    </message>
    <message>
        <source>not enough memory for the budget of %1</source>
        <translation>pas assez de mémoire pour le bilan de %1</translation>
    </message>
    <message>
        <source>--budget takes one setup file, --station ID to name one station, --model FILE for a power model and --csv for CSV</source>
        <translation>--budget prend un fichier de configuration, --station ID pour désigner une station, --model FICHIER pour un modèle de consommation et --csv pour du CSV</translation>
    </message>
    <message>
        <source>Print the energy budget of each station of FILE: battery life, charge per day, GSM time: --budget FILE [--station ID] [--model MODEL] [--csv].</source>
        <translation>Afficher le bilan énergétique de chaque station de FILE : autonomie, charge par jour, temps GSM : --budget FILE [--station ID] [--model MODEL] [--csv].</translation>
    </message>
    <message>
        <source>The station of --defaults-diff, --history or --budget, by its ID.</source>
        <translation>La station de --defaults-diff, de --history ou de --budget, par son ID.</translation>
    </message>
    <message>
        <source>The power model file of --budget or --check (else the defaults).</source>
        <translation>Le fichier du modèle de consommation de --budget ou de --check (sinon les valeurs par défaut).</translation>
    </message>
    <message>
        <source>--budget writes CSV.</source>
        <translation>--budget écrit du CSV.</translation>
    </message>
    <message>
        <source>--station is for --defaults-diff, --history or --budget.</source>
        <translation>--station s'utilise avec --defaults-diff, --history ou --budget.</translation>
    </message>
    <message>
        <source>--model is for --budget or --check.</source>
        <translation>--model s'utilise avec --budget ou --check.</translation>
    </message>
    <message>
        <source>--csv is for --budget.</source>
        <translation>--csv s'utilise avec --budget.</translation>
    </message>
    <message>
        <source>no version of this file is kept yet</source>
        <translation>aucune version de ce fichier n'est encore conservée</translation>
    </message>
</context>
<context>
    <name>compare</name>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>measured</source>
        <translation>mesuré</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>non mesuré</translation>
    </message>
    <message>
        <source>%1: %2 %3 %4</source>
        <translation>%1 : %2 %3 %4</translation>
    </message>
    <message>
        <source>only in %1</source>
        <translation>seulement dans %1</translation>
    </message>
    <message>
        <source>%1: only in %2</source>
        <translation>%1 : seulement dans %2</translation>
    </message>
    <message>
        <source>%1: changed</source>
        <translation>%1 : modifié</translation>
    </message>
    <message>
        <source>station %1: %2</source>
        <translation>station %1 : %2</translation>
    </message>
</context>
<context>
    <name>csv</name>
    <message>
        <source>%1: %2 %3 %4</source>
        <translation>%1 : %2 %3 %4</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1 %2 %3 is more than the station can hold</source>
        <translation>%1 %2 %3 dépasse ce que la station peut contenir</translation>
    </message>
    <message>
        <source>%1 %2 %3 is not a whole number of seconds</source>
        <translation>%1 %2 %3 ne fait pas un nombre entier de secondes</translation>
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
        <source>%1 fields where the header row has %2</source>
        <translation>%1 champs alors que la ligne d'en-tête en a %2</translation>
    </message>
    <message>
        <source>the ID %1 belongs to %2 stations of the setup</source>
        <translation>l'ID %1 appartient à %2 stations de la configuration</translation>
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
    <message>
        <source>line %1 imported with a warning: %2</source>
        <translation>ligne %1 importée avec un avertissement : %2</translation>
    </message>
    <message>
        <source>the header row names the column %1 twice (fields %2 and %3)</source>
        <translation>la ligne d'en-tête nomme la colonne %1 deux fois (champs %2 et %3)</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> et %1 de plus</translation>
    </message>
    <message>
        <source>the ID %1 is repeated in the file (lines %2)</source>
        <translation>l'ID %1 est répété dans le fichier (lignes %2)</translation>
    </message>
    <message>
        <source>%1 %2 is not a number of %3</source>
        <translation>%1 %2 n'est pas un nombre (en %3)</translation>
    </message>
    <message>
        <source>%1 is neither on nor off</source>
        <translation>%1 n'est ni on ni off</translation>
    </message>
    <message>
        <source>%1 holds a character that the setup's encoding cannot hold</source>
        <translation>%1 contient un caractère que l'encodage de la configuration ne peut pas contenir</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1 ; %2</translation>
    </message>
    <message>
        <source>%1 more columns ignored: not columns the editor imports</source>
        <translation>%1 colonnes de plus ignorées : ce ne sont pas des colonnes que l’éditeur importe</translation>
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
    <name>fields</name>
    <message>
        <source>a whole number of hours above 0</source>
        <translation>un nombre entier d'heures supérieur à 0</translation>
    </message>
    <message>
        <source>a whole number of minutes above 0</source>
        <translation>un nombre entier de minutes supérieur à 0</translation>
    </message>
    <message>
        <source>Error when it is not a whole number above 0.</source>
        <translation>Erreur quand ce n'est pas un nombre entier supérieur à 0.</translation>
    </message>
    <message>
        <source>Measures %1, an analog probe on extension port 5, at each acquisition of the sequence. Stored as an ACQ entry with header %2, channel %3 and port %4.</source>
        <translation>Mesure %1, une sonde analogique du port d'extension 5, à chaque acquisition de la séquence. Enregistré comme entrée ACQ d'en-tête %2, canal %3 et port %4.</translation>
    </message>
    <message>
        <source>Measures %1, the fluorimeter probe on extension port 6, at each acquisition of the sequence. Stored as an ACQ entry with header %2, channel %3 and port %4.</source>
        <translation>Mesure %1, la sonde fluorimètre du port d'extension 6, à chaque acquisition de la séquence. Enregistré comme entrée ACQ d'en-tête %2, canal %3 et port %4.</translation>
    </message>
    <message>
        <source>Measures %1, an on-board probe of the station, at each acquisition of the sequence. Stored as an ACQ entry with header %2, channel %3 and port %4.</source>
        <translation>Mesure %1, une sonde interne de la station, à chaque acquisition de la séquence. Enregistré comme entrée ACQ d'en-tête %2, canal %3 et port %4.</translation>
    </message>
    <message>
        <source>%1: threshold test</source>
        <translation>%1 : test de seuil</translation>
    </message>
    <message>
        <source>The test a measure of %1 is put to: a measure that passes it sets off the conditional actions of the sequence (an SMS, forced outputs).</source>
        <translation>Le test auquel est soumise une mesure de %1 : une mesure qui le passe déclenche les actions conditionnelles de la séquence (un SMS, des sorties forcées).</translation>
    </message>
    <message>
        <source>%1: threshold</source>
        <translation>%1 : seuil</translation>
    </message>
    <message>
        <source>The value of %1 that the threshold test compares each measure with.</source>
        <translation>La valeur de %1 à laquelle le test de seuil compare chaque mesure.</translation>
    </message>
    <message>
        <source>Change digital outputs if threshold pass (first line)</source>
        <translation>Modifier les sorties numériques si le seuil est franchi (première ligne)</translation>
    </message>
    <message>
        <source>Change digital outputs if threshold pass (second line)</source>
        <translation>Modifier les sorties numériques si le seuil est franchi (deuxième ligne)</translation>
    </message>
    <message>
        <source>Change digital outputs if threshold pass (first line): S%1</source>
        <translation>Modifier les sorties numériques si le seuil est franchi (première ligne) : S%1</translation>
    </message>
    <message>
        <source>Change digital outputs if threshold pass (second line): S%1</source>
        <translation>Modifier les sorties numériques si le seuil est franchi (deuxième ligne) : S%1</translation>
    </message>
    <message>
        <source>What a passed threshold does to the digital output S%1: forces it to 1 or to 0, or keeps it as it is. Stored as bit %1 of the entry's and and or masks.</source>
        <translation>Ce qu'un seuil franchi fait de la sortie numérique S%1 : la force à 1 ou à 0, ou la laisse telle quelle. Enregistré comme bit %1 des masques and et or de l'entrée.</translation>
    </message>
    <message>
        <source>Warning when it is not a phone number (an optional "+" and 3 to 20 digits) or still the placeholder of a new station.</source>
        <translation>Avertissement quand ce n'est pas un numéro de téléphone (un « + » facultatif et 3 à 20 chiffres) ou encore la valeur provisoire d'une nouvelle station.</translation>
    </message>
    <message>
        <source>an optional "+" and 3 to 20 digits</source>
        <translation>un « + » facultatif et 3 à 20 chiffres</translation>
    </message>
    <message>
        <source>Warning when it is longer than one SMS (160 characters).</source>
        <translation>Avertissement quand il dépasse un SMS (160 caractères).</translation>
    </message>
    <message>
        <source>Station ID</source>
        <translation>ID de la station</translation>
    </message>
    <message>
        <source>Unique number that identifies the station, chosen by the user. Two stations of one setup never share it.</source>
        <translation>Numéro unique qui identifie la station, choisi par l'utilisateur. Deux stations d'une même configuration ne le partagent jamais.</translation>
    </message>
    <message>
        <source>a whole number from 1 to 2147483647</source>
        <translation>un nombre entier de 1 à 2147483647</translation>
    </message>
    <message>
        <source>Error when it is missing or not a whole number from 1 to 2147483647.</source>
        <translation>Erreur quand il manque ou n'est pas un nombre entier de 1 à 2147483647.</translation>
    </message>
    <message>
        <source>Error when another station has the same ID.</source>
        <translation>Erreur quand une autre station a le même ID.</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Numéro de téléphone</translation>
    </message>
    <message>
        <source>Phone number of the station's SIM card: the number to call to reach the station.</source>
        <translation>Numéro de la carte SIM de la station : le numéro à appeler pour joindre la station.</translation>
    </message>
    <message>
        <source>Warning when it is empty, not a phone number (an optional "+" and 3 to 20 digits) or still the placeholder of a new station.</source>
        <translation>Avertissement quand il est vide, n'est pas un numéro de téléphone (un « + » facultatif et 3 à 20 chiffres) ou encore la valeur provisoire d'une nouvelle station.</translation>
    </message>
    <message>
        <source>Warning when another station has the same number.</source>
        <translation>Avertissement quand une autre station a le même numéro.</translation>
    </message>
    <message>
        <source>PIN code</source>
        <translation>Code PIN</translation>
    </message>
    <message>
        <source>the default PIN (6093 until set)</source>
        <translation>le PIN par défaut (6093 tant qu'il n'est pas réglé)</translation>
    </message>
    <message>
        <source>PIN code of the SIM card in the station's GSM module; the module unlocks the card with it. It is never shown, printed or exported.</source>
        <translation>Code PIN de la carte SIM du module GSM de la station ; le module déverrouille la carte avec. Il n'est jamais affiché, imprimé ni exporté.</translation>
    </message>
    <message>
        <source>empty, or 4 to 8 digits</source>
        <translation>vide, ou 4 à 8 chiffres</translation>
    </message>
    <message>
        <source>Error when it is not empty and not 4 to 8 digits.</source>
        <translation>Erreur quand il n'est ni vide ni composé de 4 à 8 chiffres.</translation>
    </message>
    <message>
        <source>new station</source>
        <translation>nouvelle station</translation>
    </message>
    <message>
        <source>Free text that describes the station, such as its site; only for people, the station does not read it.</source>
        <translation>Texte libre qui décrit la station, par exemple son site ; seulement pour les personnes, la station ne le lit pas.</translation>
    </message>
    <message>
        <source>any text</source>
        <translation>n'importe quel texte</translation>
    </message>
    <message>
        <source>Phone number where to send the SMS</source>
        <translation>Numéro auquel envoyer les SMS</translation>
    </message>
    <message>
        <source>Phone number that receives the station's SMS messages: the alarm when a threshold is passed and the low battery warning.</source>
        <translation>Numéro qui reçoit les SMS de la station : l'alarme quand un seuil est franchi et l'avertissement de batterie faible.</translation>
    </message>
    <message>
        <source>Phone number that will be called by the station when the GSM is powered on</source>
        <translation>Numéro que la station appelle à la mise sous tension du GSM</translation>
    </message>
    <message>
        <source>Phone number that the station calls each time its GSM is powered on, when GSM_CALL is checked.</source>
        <translation>Numéro que la station appelle à chaque mise sous tension de son GSM, quand GSM_CALL est coché.</translation>
    </message>
    <message>
        <source>Warning when GSM_CALL is checked and the number is empty.</source>
        <translation>Avertissement quand GSM_CALL est coché et que le numéro est vide.</translation>
    </message>
    <message>
        <source>When checked, the station calls the phone number beside it each time its GSM is powered on.</source>
        <translation>Coché, la station appelle le numéro voisin à chaque mise sous tension de son GSM.</translation>
    </message>
    <message>
        <source>on or off</source>
        <translation>on ou off</translation>
    </message>
    <message>
        <source>Warning when it is on and the phone number to call is empty.</source>
        <translation>Avertissement quand il est activé et que le numéro à appeler est vide.</translation>
    </message>
    <message>
        <source>Interval between two GSM switch on</source>
        <translation>Intervalle entre deux mises sous tension du GSM</translation>
    </message>
    <message>
        <source>24 h</source>
        <translation>24 h</translation>
    </message>
    <message>
        <source>Time from one switch-on of the station's GSM to the next. Between two switch-ons the GSM is off and the station cannot be reached.</source>
        <translation>Temps entre une mise sous tension du GSM de la station et la suivante. Entre les deux, le GSM est éteint et la station injoignable.</translation>
    </message>
    <message>
        <source>The GSM power On durations must be shorter than it.</source>
        <translation>Les durées de mise sous tension du GSM doivent être plus courtes.</translation>
    </message>
    <message>
        <source>GSM power On duration</source>
        <translation>Durée de mise sous tension du GSM</translation>
    </message>
    <message>
        <source>20 min</source>
        <translation>20 min</translation>
    </message>
    <message>
        <source>How long the GSM stays on and ready to communicate at each switch-on.</source>
        <translation>Combien de temps le GSM reste allumé et prêt à communiquer à chaque mise sous tension.</translation>
    </message>
    <message>
        <source>Error when it is not shorter than the interval between two GSM switch on: the GSM would never switch off.</source>
        <translation>Erreur quand elle n'est pas plus courte que l'intervalle entre deux mises sous tension du GSM : le GSM ne s'éteindrait jamais.</translation>
    </message>
    <message>
        <source>GSM power On duration in case of alarm</source>
        <translation>Durée de mise sous tension du GSM en cas d'alarme</translation>
    </message>
    <message>
        <source>60 min</source>
        <translation>60 min</translation>
    </message>
    <message>
        <source>How long the GSM stays on after the station has sent an alarm SMS, so that it can be called back.</source>
        <translation>Combien de temps le GSM reste allumé après l'envoi d'un SMS d'alarme, pour que la station puisse être rappelée.</translation>
    </message>
    <message>
        <source>Warning when it is not shorter than the interval between two GSM switch on.</source>
        <translation>Avertissement quand elle n'est pas plus courte que l'intervalle entre deux mises sous tension du GSM.</translation>
    </message>
    <message>
        <source>SMS message in case of threshold passing</source>
        <translation>Message SMS en cas de franchissement de seuil</translation>
    </message>
    <message>
        <source>ALARM ! Station </source>
        <translation>ALARM ! Station </translation>
    </message>
    <message>
        <source>Text of the SMS that the station sends when a measure passes its threshold.</source>
        <translation>Texte du SMS que la station envoie quand une mesure franchit son seuil.</translation>
    </message>
    <message>
        <source>any text of at most 160 characters</source>
        <translation>n'importe quel texte d'au plus 160 caractères</translation>
    </message>
    <message>
        <source>SMS message in case of low battery</source>
        <translation>Message SMS en cas de batterie faible</translation>
    </message>
    <message>
        <source>Low Bat. Station </source>
        <translation>Low Bat. Station </translation>
    </message>
    <message>
        <source>Text of the SMS that the station sends when its battery reaches the end of its life.</source>
        <translation>Texte du SMS que la station envoie quand sa batterie arrive en fin de vie.</translation>
    </message>
    <message>
        <source>Interval between two acquisition in slow mode</source>
        <translation>Intervalle entre deux acquisitions en mode lent</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 min</translation>
    </message>
    <message>
        <source>Time between two acquisitions of the slow sequence: how often the station measures in normal times.</source>
        <translation>Temps entre deux acquisitions de la séquence lente : la fréquence des mesures en temps normal.</translation>
    </message>
    <message>
        <source>Interval between two acquisition in fast mode</source>
        <translation>Intervalle entre deux acquisitions en mode rapide</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 min</translation>
    </message>
    <message>
        <source>Time between two acquisitions of the fast sequence, which the station runs while a threshold is passed.</source>
        <translation>Temps entre deux acquisitions de la séquence rapide, que la station suit tant qu'un seuil est franchi.</translation>
    </message>
    <message>
        <source>Main window</source>
        <translation>Fenêtre principale</translation>
    </message>
    <message>
        <source>COM port for direct (cable) connection</source>
        <translation>Port COM pour la liaison directe (câble)</translation>
    </message>
    <message>
        <source>a port name such as COM1</source>
        <translation>un nom de port comme COM1</translation>
    </message>
    <message>
        <source>Serial port of this computer that reaches a station by cable. The editor keeps the name for the programs that talk to the stations; it does not open the port.</source>
        <translation>Port série de cet ordinateur qui joint une station par câble. L'éditeur garde le nom pour les programmes qui dialoguent avec les stations ; il n'ouvre pas le port.</translation>
    </message>
    <message>
        <source>Warning when it is empty.</source>
        <translation>Avertissement quand il est vide.</translation>
    </message>
    <message>
        <source>COM port for modem connection</source>
        <translation>Port COM pour la liaison par modem</translation>
    </message>
    <message>
        <source>a port name such as COM2</source>
        <translation>un nom de port comme COM2</translation>
    </message>
    <message>
        <source>Serial port of this computer where the modem that calls the stations is connected.</source>
        <translation>Port série de cet ordinateur où est branché le modem qui appelle les stations.</translation>
    </message>
    <message>
        <source>Path to BIN directory (flash downloaded file, binary format)</source>
        <translation>Chemin du dossier BIN (fichier téléchargé de la flash, format binaire)</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>Folder where the data downloaded from a station's flash memory is kept in binary form.</source>
        <translation>Dossier où sont gardées, en binaire, les données téléchargées de la mémoire flash d'une station.</translation>
    </message>
    <message>
        <source>Path to XML directory (flash downloaded file, XML format)</source>
        <translation>Chemin du dossier XML (fichier téléchargé de la flash, format XML)</translation>
    </message>
    <message>
        <source>Folder where the data downloaded from a station's flash memory is kept in XML form.</source>
        <translation>Dossier où sont gardées, en XML, les données téléchargées de la mémoire flash d'une station.</translation>
    </message>
    <message>
        <source>Error when a threshold test is chosen and the threshold is not a decimal number such as 12.5.</source>
        <translation>Erreur quand un test de seuil est choisi et que le seuil n'est pas un nombre décimal comme 12.5.</translation>
    </message>
    <message>
        <source>Warning when the sequence sends an SMS or forces outputs but no measured channel of the sequence has a threshold test.</source>
        <translation>Avertissement quand la séquence envoie un SMS ou force des sorties mais qu'aucun canal mesuré de la séquence n'a de test de seuil.</translation>
    </message>
    <message>
        <source>measured or not measured</source>
        <translation>mesuré ou non mesuré</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>non mesuré</translation>
    </message>
    <message>
        <source>No threshold, &gt;= Greater Or Equal or &lt; Less Than</source>
        <translation>Pas de seuil, &gt;= Supérieur ou égal ou &lt; Inférieur à</translation>
    </message>
    <message>
        <source>no unit</source>
        <translation>sans unité</translation>
    </message>
    <message>
        <source>a decimal number with a point, such as 12.5</source>
        <translation>un nombre décimal avec un point, comme 12.5</translation>
    </message>
    <message>
        <source>Acquisition sequence</source>
        <translation>Séquence d'acquisition</translation>
    </message>
    <message>
        <source>Measure VBat</source>
        <translation>Mesurer VBat</translation>
    </message>
    <message>
        <source>Measures the voltage of the station's battery at each acquisition of the sequence. Stored as the ACQ_VBAT entry of channel 0.</source>
        <translation>Mesure la tension de la batterie de la station à chaque acquisition de la séquence. Enregistré comme entrée ACQ_VBAT du canal 0.</translation>
    </message>
    <message>
        <source>End-Of-Life Threshold</source>
        <translation>Seuil de fin de vie</translation>
    </message>
    <message>
        <source>Watches the battery for the end of its life: below the threshold the station sends the SMS message in case of low battery.</source>
        <translation>Surveille la fin de vie de la batterie : sous le seuil, la station envoie le message SMS de batterie faible.</translation>
    </message>
    <message>
        <source>End-Of-Life Threshold: voltage</source>
        <translation>Seuil de fin de vie : tension</translation>
    </message>
    <message>
        <source>a decimal number with a point, such as 11.9</source>
        <translation>un nombre décimal avec un point, comme 11.9</translation>
    </message>
    <message>
        <source>The battery voltage below which the station counts its battery as at its end of life.</source>
        <translation>La tension sous laquelle la station considère sa batterie en fin de vie.</translation>
    </message>
    <message>
        <source>Error when it is not a decimal number such as 11.9.</source>
        <translation>Erreur quand ce n'est pas un nombre décimal comme 11.9.</translation>
    </message>
    <message>
        <source>Send SMS if threshold pass</source>
        <translation>Envoyer un SMS si le seuil est franchi</translation>
    </message>
    <message>
        <source>The station sends the SMS message in case of threshold passing to the SMS number when a measure of the sequence passes its threshold test.</source>
        <translation>La station envoie le message SMS de franchissement de seuil au numéro SMS quand une mesure de la séquence passe son test de seuil.</translation>
    </message>
    <message>
        <source>Forces the digital outputs S0 to S3 as chosen on its line when a measure of the sequence passes its threshold test.</source>
        <translation>Force les sorties numériques S0 à S3 comme choisi sur sa ligne quand une mesure de la séquence passe son test de seuil.</translation>
    </message>
    <message>
        <source>Force 1, Force 0 or Keep</source>
        <translation>Forcer à 1, Forcer à 0 ou Conserver</translation>
    </message>
    <message>
        <source>Unit: %1.</source>
        <translation>Unité : %1.</translation>
    </message>
    <message>
        <source>Values: %1.</source>
        <translation>Valeurs : %1.</translation>
    </message>
    <message>
        <source>F1: more about this field.</source>
        <translation>F1 : plus d'informations sur ce champ.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Station configuration</source>
        <translation>Configuration de la station</translation>
    </message>
    <message>
        <source>Analog probes</source>
        <translation>Sondes analogiques</translation>
    </message>
    <message>
        <source>Fluorimeter probe</source>
        <translation>Sonde fluorimètre</translation>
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
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>volts</source>
        <translation>volts</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valeurs</translation>
    </message>
    <message>
        <source>New setup</source>
        <translation>Nouvelle configuration</translation>
    </message>
    <message>
        <source>New station</source>
        <translation>Nouvelle station</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Contrôle</translation>
    </message>
    <message>
        <source>Stored in</source>
        <translation>Enregistré dans</translation>
    </message>
    <message>
        <source>%1 (the file keeps %2)</source>
        <translation>%1 (le fichier garde des %2)</translation>
    </message>
    <message>
        <source>%1 (in each acquisition sequence)</source>
        <translation>%1 (dans chaque séquence d’acquisition)</translation>
    </message>
    <message>
        <source>Unique number to identify the station. Chosen by the user</source>
        <translation>Numéro unique qui identifie la station. Choisi par l'utilisateur</translation>
    </message>
    <message>
        <source>Phone number to call the station (SIM number)</source>
        <translation>Numéro pour appeler la station (numéro de la SIM)</translation>
    </message>
    <message>
        <source>PIN code of the SIM card in the module</source>
        <translation>Code PIN de la carte SIM du module</translation>
    </message>
    <message>
        <source>Free text that describes the station</source>
        <translation>Texte libre qui décrit la station</translation>
    </message>
    <message>
        <source>Phone number that will be called by the station when the GSM is powered on (if gsm_call is on)</source>
        <translation>Numéro que la station appelle à la mise sous tension du GSM (si gsm_call est activé)</translation>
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
        <translation>Intervalle ACQ n° 0</translation>
    </message>
    <message>
        <source>ACQ Interval #1</source>
        <translation>Intervalle ACQ n° 1</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>another program has the file open; close it there and try again</source>
        <translation>un autre programme a ouvert le fichier ; fermez-le dans ce programme et réessayez</translation>
    </message>
    <message>
        <source>%1 has the file open; close it there and try again</source>
        <translation>%1 a ouvert le fichier ; fermez-le dans ce programme et réessayez</translation>
    </message>
    <message>
        <source>cannot follow the link</source>
        <translation>impossible de suivre le lien</translation>
    </message>
    <message>
        <source>cannot write the file</source>
        <translation>impossible d'écrire le fichier</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ce n'est pas un fichier ordinaire</translation>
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
    <message>
        <source>the file changed while it was being saved</source>
        <translation>le fichier a changé pendant l'enregistrement</translation>
    </message>
    <message>
        <source>cannot read the file before writing it in place</source>
        <translation>impossible de lire le fichier avant de l'écrire à sa place</translation>
    </message>
    <message>
        <source>cannot make the file private</source>
        <translation>impossible de rendre le fichier privé</translation>
    </message>
    <message>
        <source>cannot write the file in place (it was put back as it was)</source>
        <translation>impossible d'écrire le fichier à sa place (il a été remis tel qu'il était)</translation>
    </message>
    <message>
        <source>cannot write the file in place</source>
        <translation>impossible d'écrire le fichier à sa place</translation>
    </message>
    <message>
        <source>; the content being saved is kept in %1</source>
        <translation>; le contenu en cours d'enregistrement est conservé dans %1</translation>
    </message>
    <message>
        <source>is a symbolic link</source>
        <translation>est un lien symbolique</translation>
    </message>
    <message>
        <source>is not a folder</source>
        <translation>n'est pas un dossier</translation>
    </message>
    <message>
        <source>belongs to another user</source>
        <translation>appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>may be written by others</source>
        <translation>peut être modifié par d'autres</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>cannot create a file in its folder</source>
        <translation>impossible de créer un fichier dans son dossier</translation>
    </message>
    <message>
        <source>cannot set the new content aside before writing the file in place</source>
        <translation>impossible de mettre le nouveau contenu de côté avant d'écrire le fichier à sa place</translation>
    </message>
    <message>
        <source>the content set aside cannot be read whole</source>
        <translation>le contenu mis de côté ne peut pas être lu en entier</translation>
    </message>
    <message>
        <source>%1, line %2, column %3: %4</source>
        <translation>%1, ligne %2, colonne %3 : %4</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1: %2: %3</source>
        <translation>%1 : %2 : %3</translation>
    </message>
    <message>
        <source>%1 (line %2).</source>
        <translation>%1 (ligne %2).</translation>
    </message>
    <message>
        <source>cannot make the folder</source>
        <translation>impossible de créer le dossier</translation>
    </message>
    <message>
        <source>cannot read the folder</source>
        <translation>impossible de lire le dossier</translation>
    </message>
    <message>
        <source>cannot write</source>
        <translation>impossible d'écrire</translation>
    </message>
    <message>
        <source>not saved: its folder takes no new file, and the editor has no usable state folder to keep the content being saved while it writes the file in place; the file is as it was</source>
        <translation>non enregistré : son dossier n’accepte aucun nouveau fichier et l’éditeur n’a pas de dossier d’état utilisable pour garder le contenu à enregistrer pendant qu’il écrit le fichier sur place ; le fichier est resté tel quel</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>Help: %1</source>
        <translation>Aide : %1</translation>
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
    <name>power_model</name>
    <message>
        <source>Sleep current</source>
        <translation>Courant de veille</translation>
    </message>
    <message>
        <source>Logger current during an acquisition</source>
        <translation>Courant de l'enregistreur pendant une acquisition</translation>
    </message>
    <message>
        <source>Logger time per acquisition</source>
        <translation>Durée de l'enregistreur par acquisition</translation>
    </message>
    <message>
        <source>On-board probes (port 0), current</source>
        <translation>Sondes embarquées (port 0), courant</translation>
    </message>
    <message>
        <source>On-board probes (port 0), powered time</source>
        <translation>Sondes embarquées (port 0), durée alimentée</translation>
    </message>
    <message>
        <source>Port 4, current</source>
        <translation>Port 4, courant</translation>
    </message>
    <message>
        <source>Port 4, powered time</source>
        <translation>Port 4, durée alimentée</translation>
    </message>
    <message>
        <source>Analog extension (port 5), current</source>
        <translation>Extension analogique (port 5), courant</translation>
    </message>
    <message>
        <source>Analog extension (port 5), powered time</source>
        <translation>Extension analogique (port 5), durée alimentée</translation>
    </message>
    <message>
        <source>Fluorimeter (port 6), current</source>
        <translation>Fluorimètre (port 6), courant</translation>
    </message>
    <message>
        <source>Fluorimeter (port 6), powered time</source>
        <translation>Fluorimètre (port 6), durée alimentée</translation>
    </message>
    <message>
        <source>GSM on and ready, current</source>
        <translation>GSM allumé et prêt, courant</translation>
    </message>
    <message>
        <source>GSM during a call, current</source>
        <translation>GSM pendant un appel, courant</translation>
    </message>
    <message>
        <source>Length of a call</source>
        <translation>Durée d'un appel</translation>
    </message>
    <message>
        <source>GSM sending an SMS, current</source>
        <translation>GSM envoyant un SMS, courant</translation>
    </message>
    <message>
        <source>Time to send an SMS</source>
        <translation>Durée d'envoi d'un SMS</translation>
    </message>
    <message>
        <source>Battery capacity</source>
        <translation>Capacité de la batterie</translation>
    </message>
    <message>
        <source>Usable share of the capacity</source>
        <translation>Part utilisable de la capacité</translation>
    </message>
    <message>
        <source>Capacity left in the cold</source>
        <translation>Capacité restante par le froid</translation>
    </message>
    <message>
        <source>Share of the time in fast mode</source>
        <translation>Part du temps en mode rapide</translation>
    </message>
    <message>
        <source>%1: %2 mA is below 0; a current is 0 or more</source>
        <translation>%1 : %2 mA est inférieur à 0 ; un courant vaut 0 ou plus</translation>
    </message>
    <message>
        <source>%1: %2 mA is more than a station draws (at most %3 mA)</source>
        <translation>%1 : %2 mA est plus que ce que tire une station (au plus %3 mA)</translation>
    </message>
    <message>
        <source>%1: %2 s is not a time from 0 to %3 s</source>
        <translation>%1 : %2 s n'est pas une durée de 0 à %3 s</translation>
    </message>
    <message>
        <source>%1: %2 Ah; a battery holds more than 0 Ah (at most %3 Ah)</source>
        <translation>%1 : %2 Ah ; une batterie contient plus de 0 Ah (au plus %3 Ah)</translation>
    </message>
    <message>
        <source>%1: %2 is not a share from 0 to 1</source>
        <translation>%1 : %2 n'est pas une part de 0 à 1</translation>
    </message>
    <message>
        <source>%1: %2 is not a share above 0 and at most 1</source>
        <translation>%1 : %2 n'est pas une part supérieure à 0 et au plus égale à 1</translation>
    </message>
    <message>
        <source>%1: %2 days is not from 1 to %3 days</source>
        <translation>%1 : %2 jours n'est pas compris entre 1 et %3 jours</translation>
    </message>
    <message>
        <source>Service interval</source>
        <translation>Intervalle d'entretien</translation>
    </message>
    <message>
        <source>larger than %1 KB, not a power model</source>
        <translation>plus de %1 Ko, ce n'est pas un modèle de consommation</translation>
    </message>
    <message>
        <source>line %1: expected key=value</source>
        <translation>ligne %1 : clé=valeur attendu</translation>
    </message>
    <message>
        <source>line %1: %2: "%3" is not a number</source>
        <translation>ligne %1 : %2 : « %3 » n'est pas un nombre</translation>
    </message>
    <message>
        <source>line %1: health_sequence: "%2" is none of gsm_switch_on, daily, never</source>
        <translation>ligne %1 : health_sequence : « %2 » n'est aucun de gsm_switch_on, daily, never</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Keep Mine</source>
        <translation>Garder la mienne</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Read as UTF-8</source>
        <translation>Lire en UTF-8</translation>
    </message>
    <message>
        <source>Read as Latin-1</source>
        <translation>Lire en Latin-1</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
</context>
<context>
    <name>recovery</name>
    <message>
        <source>The editor keeps no recovery copies: its state folder %1 %2. Only a folder of your own that others cannot write in is used.</source>
        <translation>L'éditeur ne garde aucune copie de secours : son dossier d'état %1 %2. Seul un dossier à vous, où les autres ne peuvent pas écrire, est utilisé.</translation>
    </message>
    <message>
        <source>State folder: none; no recovery copies are kept.</source>
        <translation>Dossier d’état : aucun ; aucune copie de récupération n’est conservée.</translation>
    </message>
    <message>
        <source>State folder: %1 cannot be made (%2); no recovery copies are kept.</source>
        <translation>Dossier d’état : %1 ne peut pas être créé (%2) ; aucune copie de récupération n’est conservée.</translation>
    </message>
    <message>
        <source>The editor keeps no recovery copies: its state folder %1 cannot be made (%2). A save in place in a folder that takes no new file is refused.</source>
        <translation>L’éditeur ne conserve aucune copie de récupération : son dossier d’état %1 ne peut pas être créé (%2). Un enregistrement sur place dans un dossier qui n’accepte aucun nouveau fichier est refusé.</translation>
    </message>
    <message>
        <source>State folder: %1</source>
        <translation>Dossier d’état : %1</translation>
    </message>
    <message>
        <source>State folder: %1 %2; no recovery copies are kept.</source>
        <translation>Dossier d’état : %1 %2 ; aucune copie de récupération n’est conservée.</translation>
    </message>
</context>
<context>
    <name>report</name>
    <message>
        <source>Error: </source>
        <translation>Erreur : </translation>
    </message>
    <message>
        <source>Warning: </source>
        <translation>Avertissement : </translation>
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
        <source>on-board</source>
        <translation>embarqué</translation>
    </message>
    <message>
        <source>analog extension (port 5)</source>
        <translation>extension analogique (port 5)</translation>
    </message>
    <message>
        <source>fluorimeter (port 6)</source>
        <translation>fluorimètre (port 6)</translation>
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
        <source>Sequence %1</source>
        <translation>Séquence %1</translation>
    </message>
    <message>
        <source>Sends an SMS</source>
        <translation>Envoie un SMS</translation>
    </message>
    <message>
        <source>Outputs: S3 %1, S2 %2, S1 %3, S0 %4</source>
        <translation>Sorties : S3 %1, S2 %2, S1 %3, S0 %4</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Measured channel</source>
        <translation>Voie mesurée</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>port %1</source>
        <translation>port %1</translation>
    </message>
    <message>
        <source>[%1] Channel %2</source>
        <translation>[%1] Voie %2</translation>
    </message>
    <message>
        <source>no threshold</source>
        <translation>aucun seuil</translation>
    </message>
    <message>
        <source>No channel measured.</source>
        <translation>Aucune voie mesurée.</translation>
    </message>
    <message>
        <source>Battery: not measured</source>
        <translation>Batterie : non mesurée</translation>
    </message>
    <message>
        <source>Battery: end-of-life threshold</source>
        <translation>Batterie : seuil de fin de vie</translation>
    </message>
    <message>
        <source>Battery: measured, no end-of-life threshold</source>
        <translation>Batterie : mesurée, sans seuil de fin de vie</translation>
    </message>
    <message>
        <source>When a threshold is passed: nothing.</source>
        <translation>Quand un seuil est franchi : rien.</translation>
    </message>
    <message>
        <source>When a threshold is passed:</source>
        <translation>Quand un seuil est franchi :</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>(row %1)</source>
        <translation>(ligne %1)</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Constats</translation>
    </message>
    <message>
        <source>set</source>
        <translation>défini</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>new setup</source>
        <translation>nouvelle configuration</translation>
    </message>
    <message>
        <source>en</source>
        <translation>fr</translation>
    </message>
    <message>
        <source>Setup report:</source>
        <translation>Rapport de configuration :</translation>
    </message>
    <message>
        <source>Setup report</source>
        <translation>Rapport de configuration</translation>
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
        <source>Ports and folders</source>
        <translation>Ports et dossiers</translation>
    </message>
    <message>
        <source>Stations</source>
        <translation>Stations</translation>
    </message>
    <message>
        <source>No station.</source>
        <translation>Aucune station.</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Switches on</source>
        <translation>Interrupteurs activés</translation>
    </message>
</context>
<context>
    <name>rules</name>
    <message>
        <source>the station has no %1; expected a whole number from 1 to 2147483647</source>
        <translation>la station n'a pas de champ « %1 » ; attendu : un nombre entier de 1 à 2147483647</translation>
    </message>
    <message>
        <source>%1 "%2" is not a whole number from 1 to 2147483647</source>
        <translation>%1 « %2 » n'est pas un nombre entier de 1 à 2147483647</translation>
    </message>
    <message>
        <source>%1 has 1 character; expected empty or 4 to 8 digits</source>
        <translation>%1 a 1 caractère ; attendu : vide ou 4 à 8 chiffres</translation>
    </message>
    <message>
        <source>%1 has %2 characters; expected empty or 4 to 8 digits</source>
        <translation>%1 a %2 caractères ; attendu : vide ou 4 à 8 chiffres</translation>
    </message>
    <message>
        <source>%1 has 1 character, not all digits; expected empty or 4 to 8 digits</source>
        <translation>%1 a 1 caractère, qui n'est pas un chiffre ; attendu : vide ou 4 à 8 chiffres</translation>
    </message>
    <message>
        <source>%1 has %2 characters, not all digits; expected empty or 4 to 8 digits</source>
        <translation>%1 a %2 caractères, pas tous des chiffres ; attendu : vide ou 4 à 8 chiffres</translation>
    </message>
    <message>
        <source>%1 "%2" is not a whole number of minutes</source>
        <translation>%1 « %2 » n'est pas un nombre entier de minutes</translation>
    </message>
    <message>
        <source>%1 "%2" is not a whole number of hours</source>
        <translation>%1 « %2 » n'est pas un nombre entier d'heures</translation>
    </message>
    <message>
        <source>%1 "%2" is not a whole number of seconds</source>
        <translation>%1 « %2 » n'est pas un nombre entier de secondes</translation>
    </message>
    <message>
        <source>%1 %2 %3 is not above 0</source>
        <translation>%1 %2 %3 n'est pas supérieur à 0</translation>
    </message>
    <message>
        <source>%1 is empty; expected a phone number</source>
        <translation>%1 est vide ; attendu : un numéro de téléphone</translation>
    </message>
    <message>
        <source>%1 "%2" is still the placeholder of a new station</source>
        <translation>%1 « %2 » est encore la valeur provisoire d'une nouvelle station</translation>
    </message>
    <message>
        <source>%1 "%2" is not a phone number: an optional "+" and 3 to 20 digits</source>
        <translation>%1 « %2 » n'est pas un numéro de téléphone : un « + » facultatif et 3 à 20 chiffres</translation>
    </message>
    <message>
        <source>%1 has %2 characters; one SMS holds %3</source>
        <translation>%1 a %2 caractères ; un SMS en contient %3</translation>
    </message>
    <message>
        <source>%1 %2 is not shorter than the %3 (%4): the GSM would never switch off</source>
        <translation>%1 %2 n'est pas plus courte que « %3 » (%4) : le GSM ne s'éteindrait jamais</translation>
    </message>
    <message>
        <source>%1 %2 is not shorter than the %3 (%4)</source>
        <translation>%1 %2 n'est pas plus courte que « %3 » (%4)</translation>
    </message>
    <message>
        <source>%1 is checked but the %2 is empty; expected the number the station calls</source>
        <translation>%1 est coché mais « %2 » est vide ; attendu : le numéro que la station appelle</translation>
    </message>
    <message>
        <source>%1 "%2" is not a decimal number such as %3</source>
        <translation>%1 « %2 » n'est pas un nombre décimal tel que %3</translation>
    </message>
</context>
<context>
    <name>unsaved_changes</name>
    <message>
        <source>Discard</source>
        <translation>Ne pas enregistrer</translation>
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
    <message>
        <source>too many elements with hundreds of attributes (a setup's elements have fewer than twenty).</source>
        <translation>trop d'éléments avec des centaines d'attributs (les éléments d'une configuration en ont moins de vingt).</translation>
    </message>
    <message>
        <source>the file holds no element.</source>
        <translation>le fichier ne contient aucun élément.</translation>
    </message>
    <message>
        <source>text before the root element.</source>
        <translation>du texte avant l'élément racine.</translation>
    </message>
    <message>
        <source>a second DOCTYPE.</source>
        <translation>un second DOCTYPE.</translation>
    </message>
    <message>
        <source>bytes that are not UTF-8 in a file read as UTF-8%1.</source>
        <translation>des octets qui ne sont pas de l'UTF-8 dans un fichier lu en UTF-8%1.</translation>
    </message>
    <message>
        <source>a character that XML does not allow%1.</source>
        <translation>un caractère que XML n'autorise pas%1.</translation>
    </message>
    <message>
        <source>the XML declaration has no version.</source>
        <translation>la déclaration XML n'a pas de version.</translation>
    </message>
    <message>
        <source>the XML declaration is not well-formed.</source>
        <translation>la déclaration XML n'est pas bien formée.</translation>
    </message>
    <message>
        <source>the XML declaration is not closed.</source>
        <translation>la déclaration XML n'est pas fermée.</translation>
    </message>
    <message>
        <source>the XML version %1 is not 1.x.</source>
        <translation>la version XML %1 n'est pas 1.x.</translation>
    </message>
    <message>
        <source>the encoding name %1 is not a legal name.</source>
        <translation>le nom d'encodage %1 n'est pas un nom valide.</translation>
    </message>
    <message>
        <source>the file starts as UTF-8 (byte-order mark) but declares the encoding "%1".</source>
        <translation>le fichier commence comme de l'UTF-8 (marque d'ordre des octets) mais déclare l'encodage « %1 ».</translation>
    </message>
    <message>
        <source>standalone must be "yes" or "no".</source>
        <translation>standalone doit valoir « yes » ou « no ».</translation>
    </message>
    <message>
        <source>"--" inside a comment.</source>
        <translation>« -- » dans un commentaire.</translation>
    </message>
    <message>
        <source>a processing instruction without a name.</source>
        <translation>une instruction de traitement sans nom.</translation>
    </message>
    <message>
        <source>an XML declaration is allowed only at the very start of the file.</source>
        <translation>une déclaration XML n'est permise qu'au tout début du fichier.</translation>
    </message>
    <message>
        <source>a processing instruction may not be named "xml".</source>
        <translation>une instruction de traitement ne peut pas s'appeler « xml ».</translation>
    </message>
    <message>
        <source>the processing instruction is not well-formed.</source>
        <translation>l'instruction de traitement n'est pas bien formée.</translation>
    </message>
    <message>
        <source>a processing instruction holding "&gt;" is not supported</source>
        <translation>une instruction de traitement contenant « &gt; » n'est pas prise en charge</translation>
    </message>
    <message>
        <source>the DOCTYPE is not well-formed.</source>
        <translation>le DOCTYPE n'est pas bien formé.</translation>
    </message>
    <message>
        <source>a character that a public ID may not hold.</source>
        <translation>un caractère interdit dans un identifiant public.</translation>
    </message>
    <message>
        <source>a DOCTYPE whose literal holds "&gt;" is not supported</source>
        <translation>un DOCTYPE dont un littéral contient « &gt; » n'est pas pris en charge</translation>
    </message>
    <message>
        <source>the DOCTYPE is not closed.</source>
        <translation>le DOCTYPE n'est pas fermé.</translation>
    </message>
    <message>
        <source>the DOCTYPE names no root element.</source>
        <translation>le DOCTYPE ne nomme aucun élément racine.</translation>
    </message>
    <message>
        <source>a DOCTYPE with an internal subset is not supported</source>
        <translation>un DOCTYPE avec un sous-ensemble interne n'est pas pris en charge</translation>
    </message>
    <message>
        <source>a "&lt;" that starts no element name (write it as "&amp;lt;").</source>
        <translation>un « &lt; » qui ne commence aucun nom d'élément (écrivez-le « &amp;lt; »).</translation>
    </message>
    <message>
        <source>the file ends before the end tag of &lt;%1&gt;.</source>
        <translation>le fichier se termine avant la balise de fin de &lt;%1&gt;.</translation>
    </message>
    <message>
        <source>a declaration inside an element.</source>
        <translation>une déclaration à l'intérieur d'un élément.</translation>
    </message>
    <message>
        <source>"]]&gt;" in text (write it as "]]&amp;gt;").</source>
        <translation>« ]]&gt; » dans le texte (écrivez-le « ]]&amp;gt; »).</translation>
    </message>
    <message>
        <source>an end tag without a name.</source>
        <translation>une balise de fin sans nom.</translation>
    </message>
    <message>
        <source>the end tag &lt;/%1&gt; does not match &lt;%2&gt;.</source>
        <translation>la balise de fin &lt;/%1&gt; ne correspond pas à &lt;%2&gt;.</translation>
    </message>
    <message>
        <source>the end tag &lt;/%1&gt; is not closed.</source>
        <translation>la balise de fin &lt;/%1&gt; n'est pas fermée.</translation>
    </message>
    <message>
        <source>the file ends inside the start tag of &lt;%1&gt;.</source>
        <translation>le fichier se termine à l'intérieur de la balise de début de &lt;%1&gt;.</translation>
    </message>
    <message>
        <source>a "/" inside the start tag of &lt;%1&gt;.</source>
        <translation>un « / » dans la balise de début de &lt;%1&gt;.</translation>
    </message>
    <message>
        <source>an unexpected character in the start tag of &lt;%1&gt;.</source>
        <translation>un caractère inattendu dans la balise de début de &lt;%1&gt;.</translation>
    </message>
    <message>
        <source>attributes must be separated by a blank.</source>
        <translation>les attributs doivent être séparés par un blanc.</translation>
    </message>
    <message>
        <source>the attribute "%1" is given twice.</source>
        <translation>l'attribut « %1 » est donné deux fois.</translation>
    </message>
    <message>
        <source>the attribute "%1" has no value.</source>
        <translation>l'attribut « %1 » n'a pas de valeur.</translation>
    </message>
    <message>
        <source>the value of the attribute "%1" is not in quotes.</source>
        <translation>la valeur de l'attribut « %1 » n'est pas entre guillemets.</translation>
    </message>
    <message>
        <source>the value of the attribute "%1" is not closed.</source>
        <translation>la valeur de l'attribut « %1 » n'est pas fermée.</translation>
    </message>
    <message>
        <source>a character reference to a character that XML does not allow: %1.</source>
        <translation>une référence à un caractère que XML n'autorise pas : %1.</translation>
    </message>
    <message>
        <source>the XML declaration is not well-formed: %1 is not expected there.</source>
        <translation>la déclaration XML n'est pas bien formée : %1 n'est pas attendu à cet endroit.</translation>
    </message>
    <message>
        <source>a processing instruction whose name begins with "xml" is not supported</source>
        <translation>une instruction de traitement dont le nom commence par « xml » n'est pas prise en charge</translation>
    </message>
    <message>
        <source>a character reference that is not written as "&amp;#NN;" or "&amp;#xHH;": %1.</source>
        <translation>une référence de caractère qui n'est pas écrite « &amp;#NN; » ou « &amp;#xHH; » : %1.</translation>
    </message>
    <message>
        <source>the encoding "%1" is not supported; save the file as UTF-8 or Latin-1</source>
        <translation>l'encodage « %1 » n'est pas pris en charge ; enregistrez le fichier en UTF-8 ou en Latin-1</translation>
    </message>
    <message>
        <source>a "&lt;" inside the value of the attribute "%1" (write it as "&amp;lt;").</source>
        <translation>un « &lt; » dans la valeur de l'attribut « %1 » (écrivez-le « &amp;lt; »).</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>Raccourci</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
</context>
<context>
    <name>dates</name>
    <message>
        <source>MMMM d, yyyy</source>
        <translation>d MMMM yyyy</translation>
    </message>
</context>
<context>
    <name>guide</name>
    <message>
        <source>The &lt;b&gt;User Guide&lt;/b&gt; (Help menu) shows the tasks step by step and every field.</source>
        <translation>Le &lt;b&gt;Guide de l’utilisateur&lt;/b&gt; (menu Aide) montre les tâches pas à pas et chaque champ.</translation>
    </message>
    <message>
        <source>Preparing a new station</source>
        <translation>Préparer une nouvelle station</translation>
    </message>
    <message>
        <source>&lt;ol&gt;&lt;li&gt;Open the setup file (&lt;b&gt;File &amp;gt; Open&lt;/b&gt;) or start a new one (&lt;b&gt;File &amp;gt; New&lt;/b&gt;).&lt;/li&gt;&lt;li&gt;On the &lt;b&gt;Stations&lt;/b&gt; tab choose &lt;b&gt;Add a new station&lt;/b&gt;. The station dialog opens on the values of a new station.&lt;/li&gt;&lt;li&gt;On &lt;b&gt;General&lt;/b&gt;, give the &lt;b&gt;Station ID&lt;/b&gt;, the &lt;b&gt;Phone Number&lt;/b&gt; of its SIM card and the card's &lt;b&gt;PIN code&lt;/b&gt;. A field framed in red breaks a rule; its tool tip says which.&lt;/li&gt;&lt;li&gt;On &lt;b&gt;GSM timing&lt;/b&gt;, set how often the GSM switches on (hours) and how long it stays on (minutes), the number that receives the SMS and their texts.&lt;/li&gt;&lt;li&gt;On &lt;b&gt;Acquisitions&lt;/b&gt;, set the two intervals (minutes) and open each sequence to choose the channels it measures, their thresholds and what a passed threshold does.&lt;/li&gt;&lt;li&gt;Confirm with &lt;b&gt;OK&lt;/b&gt;, then &lt;b&gt;File &amp;gt; Save&lt;/b&gt;.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;Press &lt;b&gt;F1&lt;/b&gt; in any field to read what it does, its unit, its values and its default. &lt;b&gt;Stations &amp;gt; Differences from Defaults&lt;/b&gt; lists what sets the selected station apart from a new one.&lt;/p&gt;</source>
        <translation>&lt;ol&gt;&lt;li&gt;Ouvrez le fichier de configuration (&lt;b&gt;Fichier &amp;gt; Ouvrir&lt;/b&gt;) ou commencez-en un nouveau (&lt;b&gt;Fichier &amp;gt; Nouveau&lt;/b&gt;).&lt;/li&gt;&lt;li&gt;Dans l’onglet &lt;b&gt;Stations&lt;/b&gt;, choisissez &lt;b&gt;Ajouter une station&lt;/b&gt;. La fenêtre de la station s’ouvre sur les valeurs d’une nouvelle station.&lt;/li&gt;&lt;li&gt;Dans &lt;b&gt;Général&lt;/b&gt;, indiquez l’&lt;b&gt;ID de la station&lt;/b&gt;, le &lt;b&gt;Numéro de téléphone&lt;/b&gt; de sa carte SIM et le &lt;b&gt;Code PIN&lt;/b&gt; de la carte. Un champ encadré de rouge enfreint une règle ; son infobulle dit laquelle.&lt;/li&gt;&lt;li&gt;Dans &lt;b&gt;Cadencement GSM&lt;/b&gt;, réglez tous les combien le GSM s’allume (heures) et combien de temps il reste allumé (minutes), le numéro qui reçoit les SMS et leurs textes.&lt;/li&gt;&lt;li&gt;Dans &lt;b&gt;Acquisitions&lt;/b&gt;, réglez les deux intervalles (minutes) et ouvrez chaque séquence pour choisir les voies qu’elle mesure, leurs seuils et ce que fait un seuil franchi.&lt;/li&gt;&lt;li&gt;Validez par &lt;b&gt;OK&lt;/b&gt;, puis &lt;b&gt;Fichier &amp;gt; Enregistrer&lt;/b&gt;.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;Appuyez sur &lt;b&gt;F1&lt;/b&gt; dans n’importe quel champ pour lire ce qu’il fait, son unité, ses valeurs et sa valeur par défaut. &lt;b&gt;Stations &amp;gt; Différences avec les valeurs par défaut&lt;/b&gt; liste ce qui distingue la station sélectionnée d’une nouvelle station.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Changing many stations</source>
        <translation>Modifier plusieurs stations</translation>
    </message>
    <message>
        <source>&lt;p&gt;Select the station whose settings are right, then &lt;b&gt;Stations &amp;gt; Apply Settings to Stations&lt;/b&gt;. Choose the parts to copy (GSM timing, SMS, intervals, sequences, switches) and the stations that receive them. The preview lists every change; nothing is stored before &lt;b&gt;Apply&lt;/b&gt;, and one &lt;b&gt;Edit &amp;gt; Undo&lt;/b&gt; takes the whole change back.&lt;/p&gt;&lt;p&gt;To change one value in many stations from a spreadsheet, see the next chapter.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Sélectionnez la station dont les réglages sont justes, puis &lt;b&gt;Stations &amp;gt; Appliquer des réglages aux stations&lt;/b&gt;. Choisissez les parties à copier (cadencement GSM, SMS, intervalles, séquences, commutateurs) et les stations qui les reçoivent. L’aperçu liste chaque modification ; rien n’est enregistré avant &lt;b&gt;Appliquer&lt;/b&gt;, et un seul &lt;b&gt;Édition &amp;gt; Annuler&lt;/b&gt; défait toute la modification.&lt;/p&gt;&lt;p&gt;Pour changer une valeur dans de nombreuses stations depuis un tableur, voyez le chapitre suivant.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Importing from a spreadsheet</source>
        <translation>Importer depuis un tableur</translation>
    </message>
    <message>
        <source>&lt;ol&gt;&lt;li&gt;Write the stations as a CSV file with a header row. The columns are named as &lt;b&gt;Tools &amp;gt; Export Station List&lt;/b&gt; names them, and a column &lt;b&gt;PIN&lt;/b&gt; may be added. Times are in the units the station dialog shows (hours, minutes).&lt;/li&gt;&lt;li&gt;&lt;b&gt;File &amp;gt; Import Stations&lt;/b&gt; and choose the file. The preview lists the stations to add (IDs not in the setup), the stations to update and the rows that cannot be used, with their line and the reason. A value that breaks an error rule of the field reference below skips its row; a warning is listed and the row is imported.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Import&lt;/b&gt; carries out the preview; &lt;b&gt;Edit &amp;gt; Undo&lt;/b&gt; takes it back.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>&lt;ol&gt;&lt;li&gt;Écrivez les stations dans un fichier CSV avec une ligne d’en-tête. Les colonnes portent les noms que leur donne &lt;b&gt;Outils &amp;gt; Exporter la liste des stations&lt;/b&gt;, et une colonne &lt;b&gt;PIN&lt;/b&gt; peut être ajoutée. Les durées sont dans les unités qu’affiche la fenêtre de la station (heures, minutes).&lt;/li&gt;&lt;li&gt;&lt;b&gt;Fichier &amp;gt; Importer des stations&lt;/b&gt; et choisissez le fichier. L’aperçu liste les stations à ajouter (ID absents de la configuration), les stations à mettre à jour et les lignes inutilisables, avec leur numéro de ligne et la raison. Une valeur qui enfreint une règle d’erreur du champ (voir la référence des champs plus bas) fait écarter sa ligne ; un avertissement est signalé et la ligne est importée.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Importer&lt;/b&gt; exécute l’aperçu ; &lt;b&gt;Édition &amp;gt; Annuler&lt;/b&gt; le défait.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>Checking a setup before a field trip</source>
        <translation>Vérifier une configuration avant une intervention sur le terrain</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Tools &amp;gt; Check Setup&lt;/b&gt; lists every value that would fail in the field: two stations with one ID, a PIN that is not 4 to 8 digits, a GSM that never switches off, a threshold such as 12,5. Errors come before warnings; click a column's title to sort by it, and tick &lt;b&gt;Errors only&lt;/b&gt; to hide the warnings. &lt;b&gt;Open Station&lt;/b&gt; (or Enter) opens the station on the field concerned.&lt;/p&gt;&lt;p&gt;The list of stations marks each station with an error or a warning as you work.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Outils &amp;gt; Vérifier la configuration&lt;/b&gt; liste chaque valeur qui échouerait sur le terrain : deux stations avec le même ID, un code PIN qui n’a pas 4 à 8 chiffres, un GSM qui ne s’éteint jamais, un seuil qui n’est pas un nombre. Les erreurs viennent avant les avertissements ; cliquez sur le titre d’une colonne pour trier selon elle, et cochez &lt;b&gt;Erreurs seulement&lt;/b&gt; pour masquer les avertissements. &lt;b&gt;Ouvrir la station&lt;/b&gt; (ou Entrée) ouvre la station sur le champ concerné.&lt;/p&gt;&lt;p&gt;La liste des stations signale chaque station qui a une erreur ou un avertissement au fil du travail.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Comparing with a colleague's file</source>
        <translation>Comparer avec le fichier d’un collègue</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;File &amp;gt; Compare With File&lt;/b&gt; lists every difference between the open setup and another file: stations only in one of them, and for the others each field by its caption with both values in the dialogs' units. A PIN that differs is shown as changed, never the PIN itself. Open a station from the list to change it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Fichier &amp;gt; Comparer avec un fichier&lt;/b&gt; liste chaque différence entre la configuration ouverte et un autre fichier : les stations présentes dans un seul des deux, et pour les autres chaque champ sous son libellé, avec les deux valeurs dans les unités des fenêtres. Un code PIN différent est signalé comme modifié, jamais le code lui-même. Ouvrez une station depuis la liste pour la modifier.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>After a crash: the recovery copy</source>
        <translation>Après un plantage : la copie de récupération</translation>
    </message>
    <message>
        <source>&lt;p&gt;While the setup has unsaved changes, the editor writes a copy of it every minute into your own folder. Saving, or leaving the changes, removes the copy. When the editor ended without saving, the next start offers the copy: &lt;i&gt;&amp;hellip; has unsaved changes from &amp;hellip; Restore them?&lt;/i&gt; Restoring opens the copy with your changes; save it to keep them.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Tant que la configuration a des modifications non enregistrées, l’éditeur en écrit une copie chaque minute dans votre propre dossier. Enregistrer, ou abandonner les modifications, supprime la copie. Si l’éditeur s’est arrêté sans enregistrer, le démarrage suivant propose la copie : &lt;i&gt;&amp;hellip; a des modifications non enregistrées du &amp;hellip; Les restaurer ?&lt;/i&gt; Restaurer ouvre la copie avec vos modifications ; enregistrez-la pour les conserver.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The command line for scripts</source>
        <translation>La ligne de commande pour les scripts</translation>
    </message>
    <message>
        <source>&lt;p&gt;Each mode runs without a window and ends with an exit status a script can test.&lt;/p&gt;&lt;table border="1" cellpadding="4" cellspacing="0"&gt;&lt;tr&gt;&lt;th&gt;Command&lt;/th&gt;&lt;th&gt;What it does&lt;/th&gt;&lt;th&gt;Exit status&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;code&gt;ostrel-editor --check FILE...&lt;/code&gt;&lt;/td&gt;&lt;td&gt;the findings, one a line: &lt;code&gt;FILE:LINE: error|warning: station ID (row N): message&lt;/code&gt;&lt;/td&gt;&lt;td&gt;0 no error, 1 an error, 2 a file cannot be read&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;code&gt;ostrel-editor --diff A.xml B.xml&lt;/code&gt;&lt;/td&gt;&lt;td&gt;the differences, one a line&lt;/td&gt;&lt;td&gt;0 the same, 1 different, 2 unreadable&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;code&gt;ostrel-editor --defaults-diff FILE [--station ID]&lt;/code&gt;&lt;/td&gt;&lt;td&gt;each field that differs from a new station's default&lt;/td&gt;&lt;td&gt;0 none, 1 some, 2 unreadable&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;code&gt;ostrel-editor --import-csv FILE.csv SETUP.xml -o OUT.xml&lt;/code&gt;&lt;/td&gt;&lt;td&gt;imports the stations, prints the preview&lt;/td&gt;&lt;td&gt;0, 1 when rows were skipped, 2 unreadable&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;code&gt;ostrel-editor --report FILE -o OUT.html&lt;/code&gt;&lt;/td&gt;&lt;td&gt;the report of the setup, without PINs&lt;/td&gt;&lt;td&gt;0, 2 on failure&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;code&gt;ostrel-editor --export-csv FILE -o OUT.csv&lt;/code&gt;&lt;/td&gt;&lt;td&gt;the station list for a spreadsheet, without PINs&lt;/td&gt;&lt;td&gt;0, 2 on failure&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;code&gt;ostrel-editor --budget FILE [--station ID] [--model MODEL] [--csv]&lt;/code&gt;&lt;/td&gt;&lt;td&gt;the energy budget of each station (battery life, charge a day, GSM time), then the fleet's totals; CSV with &lt;code&gt;--csv&lt;/code&gt;&lt;/td&gt;&lt;td&gt;0, 2 on failure&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;p&gt;Chaque mode fonctionne sans fenêtre et se termine par un code de sortie qu’un script peut tester.&lt;/p&gt;&lt;table border="1" cellpadding="4" cellspacing="0"&gt;&lt;tr&gt;&lt;th&gt;Commande&lt;/th&gt;&lt;th&gt;Ce qu’elle fait&lt;/th&gt;&lt;th&gt;Code de sortie&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;code&gt;ostrel-editor --check FILE...&lt;/code&gt;&lt;/td&gt;&lt;td&gt;les constats, un par ligne : &lt;code&gt;FILE:LINE: error|warning: station ID (row N): message&lt;/code&gt;&lt;/td&gt;&lt;td&gt;0 aucune erreur, 1 une erreur, 2 un fichier illisible&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;code&gt;ostrel-editor --diff A.xml B.xml&lt;/code&gt;&lt;/td&gt;&lt;td&gt;les différences, une par ligne&lt;/td&gt;&lt;td&gt;0 identiques, 1 différents, 2 illisible&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;code&gt;ostrel-editor --defaults-diff FILE [--station ID]&lt;/code&gt;&lt;/td&gt;&lt;td&gt;chaque champ qui diffère de la valeur par défaut d’une nouvelle station&lt;/td&gt;&lt;td&gt;0 aucun, 1 au moins un, 2 illisible&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;code&gt;ostrel-editor --import-csv FILE.csv SETUP.xml -o OUT.xml&lt;/code&gt;&lt;/td&gt;&lt;td&gt;importe les stations et affiche l’aperçu&lt;/td&gt;&lt;td&gt;0, 1 si des lignes ont été écartées, 2 illisible&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;code&gt;ostrel-editor --report FILE -o OUT.html&lt;/code&gt;&lt;/td&gt;&lt;td&gt;le rapport de la configuration, sans les codes PIN&lt;/td&gt;&lt;td&gt;0, 2 en cas d’échec&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;code&gt;ostrel-editor --export-csv FILE -o OUT.csv&lt;/code&gt;&lt;/td&gt;&lt;td&gt;la liste des stations pour un tableur, sans les codes PIN&lt;/td&gt;&lt;td&gt;0, 2 en cas d’échec&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;code&gt;ostrel-editor --budget FICHIER [--station ID] [--model MODÈLE] [--csv]&lt;/code&gt;&lt;/td&gt;&lt;td&gt;le bilan énergétique de chaque station (autonomie, charge par jour, temps de GSM), puis les totaux de la flotte ; en CSV avec &lt;code&gt;--csv&lt;/code&gt;&lt;/td&gt;&lt;td&gt;0, 2 en cas d’échec&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Guide de l’utilisateur</translation>
    </message>
    <message>
        <source>The editor keeps the setup file of a fleet of GSM data-logging stations. This guide shows how to do the usual tasks, then describes every field.</source>
        <translation>L’éditeur tient à jour le fichier de configuration d’un parc de stations d’acquisition GSM. Ce guide montre comment effectuer les tâches courantes, puis décrit chaque champ.</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Field reference</source>
        <translation>Référence des champs</translation>
    </message>
    <message>
        <source>Every field the dialogs edit, with its unit, its values, the value of a new station and the checks that read it. The fields of a sequence are in each of the slow, fast and health sequences.</source>
        <translation>Chaque champ que modifient les fenêtres, avec son unité, ses valeurs, la valeur d’une nouvelle station et les vérifications qui le lisent. Les champs d’une séquence se trouvent dans chacune des séquences lente, rapide et de santé.</translation>
    </message>
    <message>
        <source>Going back to an earlier save</source>
        <translation>Revenir à un enregistrement antérieur</translation>
    </message>
    <message>
        <source>&lt;p&gt;Each save keeps the setup it replaces. &lt;b&gt;File &amp;gt; History&lt;/b&gt; lists these versions, newest first: when the save was made, by whom and what it changed. Choose one and &lt;b&gt;Compare With This Setup&lt;/b&gt;: the differences window lists where the version and the open setup differ. Select rows and choose &lt;b&gt;Take Over Values&lt;/b&gt;, &lt;b&gt;Take Over Stations&lt;/b&gt; for their whole stations, or &lt;b&gt;Take Over All&lt;/b&gt; for the whole version. Nothing is written before &lt;b&gt;File &amp;gt; Save&lt;/b&gt;, and one &lt;b&gt;Edit &amp;gt; Undo&lt;/b&gt; takes the take-over back.&lt;/p&gt;&lt;p&gt;To see when a value of one station changed and from what, select the station and choose &lt;b&gt;Stations &amp;gt; Station History&lt;/b&gt; (Ctrl+H). When someone else changes the open file while you have unsaved changes, &lt;b&gt;Compare&lt;/b&gt; lists their changes so that you take them over the same way.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Chaque enregistrement conserve la configuration qu’il remplace. &lt;b&gt;Fichier &amp;gt; Historique&lt;/b&gt; liste ces versions, la plus récente d’abord : quand l’enregistrement a eu lieu, par qui et ce qu’il a changé. Choisissez-en une puis &lt;b&gt;Comparer avec cette configuration&lt;/b&gt; : la fenêtre des différences liste où la version et la configuration ouverte diffèrent. Sélectionnez des lignes et choisissez &lt;b&gt;Reprendre les valeurs&lt;/b&gt;, &lt;b&gt;Reprendre les stations&lt;/b&gt; pour leurs stations entières, ou &lt;b&gt;Tout reprendre&lt;/b&gt; pour toute la version. Rien n’est écrit avant &lt;b&gt;Fichier &amp;gt; Enregistrer&lt;/b&gt;, et un seul &lt;b&gt;Édition &amp;gt; Annuler&lt;/b&gt; défait la reprise.&lt;/p&gt;&lt;p&gt;Pour savoir quand une valeur d’une station a changé et quelle était la précédente, sélectionnez la station et choisissez &lt;b&gt;Stations &amp;gt; Historique de la station&lt;/b&gt; (Ctrl+H). Quand quelqu’un d’autre modifie le fichier ouvert alors que vous avez des modifications non enregistrées, &lt;b&gt;Comparer&lt;/b&gt; liste ses modifications pour que vous les repreniez de la même façon.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>How long the battery lasts</source>
        <translation>Combien de temps dure la batterie</translation>
    </message>
    <message>
        <source>&lt;p&gt;Every setting of a station spends its battery. The station dialog shows, beside the GSM timing diagram, the station's &lt;b&gt;energy budget&lt;/b&gt;: its average current, the charge it draws each day and by whom, the battery life in days, the hours its GSM is on each month and the switch-ons a day. When the life is shorter than the service interval (180 days unless changed), it says so and names the one change that would reach it, such as &lt;i&gt;GSM every 24 h instead of 6 h: 274 days&lt;/i&gt;. It is a warning: it never stops OK or Save.&lt;/p&gt;&lt;p&gt;The station list's &lt;b&gt;Battery (days)&lt;/b&gt; column shows the life of each station (&lt;b&gt;?&lt;/b&gt; when the budget cannot tell); click its title to sort by it. The status bar's tool tip gives the fleet's totals: the shortest life and its station, the GSM hours a month of all SIM cards and the stations below the service interval. The report has a chapter of it, &lt;b&gt;Tools &amp;gt; Check Setup&lt;/b&gt; and &lt;code&gt;--check&lt;/code&gt; warn for each station below the service interval, and &lt;code&gt;--budget FILE&lt;/code&gt; prints it for scripts.&lt;/p&gt;&lt;h3&gt;The power model&lt;/h3&gt;&lt;p&gt;The figures come from the power model (&lt;b&gt;Options &amp;gt; Power Model&lt;/b&gt;): what each part draws and for how long, and the battery. A value out of range is framed in red and says why; OK waits until every value is right. &lt;b&gt;Reset to Defaults&lt;/b&gt; brings back the values of a 12 V lead-acid station, &lt;b&gt;Export&lt;/b&gt; writes the model as a file of key=value lines to share with the team and &lt;b&gt;Import&lt;/b&gt; reads one (&lt;code&gt;--model FILE&lt;/code&gt; on the command line). The model is kept in the editor's settings, never in the setup file.&lt;/p&gt;&lt;table border="1" cellpadding="4" cellspacing="0"&gt;&lt;tr&gt;&lt;th&gt;Part&lt;/th&gt;&lt;th&gt;Default&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;sleep current, all the time&lt;/td&gt;&lt;td&gt;0.4 mA&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;logger, per acquisition&lt;/td&gt;&lt;td&gt;20 mA for 8 s&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;on-board probes (port 0), per acquisition&lt;/td&gt;&lt;td&gt;5 mA for 8 s&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;port 4; analog extension (port 5); fluorimeter (port 6)&lt;/td&gt;&lt;td&gt;20 mA for 10 s; 40 mA for 30 s; 150 mA for 60 s&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;GSM on and ready; during a call; sending an SMS&lt;/td&gt;&lt;td&gt;60 mA; 250 mA for 120 s; 300 mA for 10 s&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;battery&lt;/td&gt;&lt;td&gt;24 Ah, of which 50 % usable before the end-of-life voltage (11.9 V), 80 % of that left in the cold&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;time in fast mode; health sequence&lt;/td&gt;&lt;td&gt;none; at each GSM switch-on&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;A port counts when the sequence's power mask switches it on (the ports its measured channels use).&lt;/p&gt;&lt;h3&gt;The formula&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;acquisitions a day: slow 86400 &amp;times; (1 &amp;minus; f) / slow interval, fast 86400 &amp;times; f / fast interval (f: the share of time in fast mode), health one at each GSM switch-on;&lt;/li&gt;&lt;li&gt;one acquisition: logger current &amp;times; logger time, plus current &amp;times; powered time of each port switched on;&lt;/li&gt;&lt;li&gt;GSM: switch-ons a day n = 86400 / GSM interval (s); n &amp;times; GSM duration at the ready current; with GSM_CALL, each switch-on spends the call's time at the call current instead;&lt;/li&gt;&lt;li&gt;sleep: the sleep current for 24 h (every other current comes on top of it);&lt;/li&gt;&lt;li&gt;battery life (days) = capacity &amp;times; usable share &amp;times; cold derating / charge a day;&lt;/li&gt;&lt;li&gt;one alarm, apart since alarms cannot be foreseen: one SMS plus the GSM power On duration in case of alarm at the ready current.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;One station worked by hand&lt;/h3&gt;&lt;p&gt;A new station: slow acquisition every 15 min, GSM every 24 h for 20 min, GSM_CALL off, the on-board probes switched on by every sequence (the battery voltage is measured).&lt;/p&gt;&lt;table border="1" cellpadding="4" cellspacing="0"&gt;&lt;tr&gt;&lt;th&gt;Consumer&lt;/th&gt;&lt;th&gt;Computation&lt;/th&gt;&lt;th&gt;mAh a day&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;sleep&lt;/td&gt;&lt;td&gt;0.4 mA &amp;times; 24 h&lt;/td&gt;&lt;td&gt;9.600&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;slow sequence, logger&lt;/td&gt;&lt;td&gt;86400 / 900 = 96 acquisitions &amp;times; 20 mA &amp;times; 8 s / 3600&lt;/td&gt;&lt;td&gt;4.267&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;slow sequence, port 0&lt;/td&gt;&lt;td&gt;96 &amp;times; 5 mA &amp;times; 8 s / 3600&lt;/td&gt;&lt;td&gt;1.067&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;health sequence, logger and port 0&lt;/td&gt;&lt;td&gt;1 &amp;times; (20 &amp;times; 8 + 5 &amp;times; 8) mAs / 3600&lt;/td&gt;&lt;td&gt;0.056&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;GSM on&lt;/td&gt;&lt;td&gt;1 switch-on &amp;times; 1200 s &amp;times; 60 mA / 3600&lt;/td&gt;&lt;td&gt;20.000&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;total&lt;/b&gt;&lt;/td&gt;&lt;td&gt;average current 34.989 / 24 h = 1.46 mA&lt;/td&gt;&lt;td&gt;&lt;b&gt;34.989&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;Usable charge: 24 Ah &amp;times; 1000 &amp;times; 0.5 &amp;times; 0.8 = 9600 mAh. Battery life: 9600 / 34.989 = &lt;b&gt;274 days&lt;/b&gt;. GSM on 1 &amp;times; 20 min &amp;times; 30 days = 10 h a month. One alarm: (300 mA &amp;times; 10 s + 3600 s &amp;times; 60 mA) / 3600 = 60.8 mAh.&lt;/p&gt;&lt;p&gt;Set the same station's GSM to switch on every 6 h: n = 4, the GSM draws 80 mAh a day and the health sequence 0.222; the total is 95.156 mAh a day, the life 9600 / 95.156 = 100 days, below 180. The dialog then says &lt;i&gt;GSM every 24 h instead of 6 h: 274 days&lt;/i&gt;.&lt;/p&gt;&lt;p&gt;When a value the budget needs reads as 0 or less (an interval of 0, a text that is no number) or the GSM would never switch off, the estimate says it cannot tell and why, and shows no figure.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Chaque réglage d’une station dépense sa batterie. La fenêtre de la station montre, à côté du diagramme du cadencement GSM, le &lt;b&gt;bilan énergétique&lt;/b&gt; de la station : son courant moyen, la charge qu’elle tire chaque jour et par qui, l’autonomie de la batterie en jours, les heures d’allumage de son GSM chaque mois et les mises sous tension par jour. Quand l’autonomie est plus courte que l’intervalle d’entretien (180 jours sauf modification), elle le dit et nomme la modification isolée qui l’atteindrait, par exemple &lt;i&gt;GSM toutes les 24 h au lieu de 6 h : 274 jours&lt;/i&gt;. C’est un avertissement : il n’empêche jamais OK ni Enregistrer.&lt;/p&gt;&lt;p&gt;La colonne &lt;b&gt;Batterie (jours)&lt;/b&gt; de la liste des stations montre l’autonomie de chaque station (&lt;b&gt;?&lt;/b&gt; quand le bilan ne peut pas l’estimer) ; cliquez sur son titre pour trier selon elle. L’info-bulle de la barre d’état donne les totaux de la flotte : la plus courte autonomie et sa station, les heures de GSM par mois de toutes les cartes SIM et les stations sous l’intervalle d’entretien. Le rapport en a un chapitre, &lt;b&gt;Outils &amp;gt; Vérifier la configuration&lt;/b&gt; et &lt;code&gt;--check&lt;/code&gt; avertissent pour chaque station sous l’intervalle d’entretien, et &lt;code&gt;--budget FICHIER&lt;/code&gt; l’imprime pour les scripts.&lt;/p&gt;&lt;h3&gt;Le modèle de consommation&lt;/h3&gt;&lt;p&gt;Les chiffres viennent du modèle de consommation (&lt;b&gt;Options &amp;gt; Modèle de consommation&lt;/b&gt;) : ce que tire chaque élément et pendant combien de temps, et la batterie. Une valeur hors limites est encadrée de rouge et dit pourquoi ; OK attend que chaque valeur soit juste. &lt;b&gt;Valeurs par défaut&lt;/b&gt; ramène les valeurs d’une station à batterie au plomb de 12 V, &lt;b&gt;Exporter&lt;/b&gt; écrit le modèle dans un fichier de lignes clé=valeur à partager avec l’équipe et &lt;b&gt;Importer&lt;/b&gt; en lit un (&lt;code&gt;--model FICHIER&lt;/code&gt; en ligne de commande). Le modèle est gardé dans les réglages de l’éditeur, jamais dans le fichier de configuration.&lt;/p&gt;&lt;table border="1" cellpadding="4" cellspacing="0"&gt;&lt;tr&gt;&lt;th&gt;Élément&lt;/th&gt;&lt;th&gt;Par défaut&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;courant de veille, en permanence&lt;/td&gt;&lt;td&gt;0,4 mA&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;enregistreur, par acquisition&lt;/td&gt;&lt;td&gt;20 mA pendant 8 s&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;sondes embarquées (port 0), par acquisition&lt;/td&gt;&lt;td&gt;5 mA pendant 8 s&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;port 4 ; extension analogique (port 5) ; fluorimètre (port 6)&lt;/td&gt;&lt;td&gt;20 mA pendant 10 s ; 40 mA pendant 30 s ; 150 mA pendant 60 s&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;GSM allumé et prêt ; pendant un appel ; envoi d’un SMS&lt;/td&gt;&lt;td&gt;60 mA ; 250 mA pendant 120 s ; 300 mA pendant 10 s&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;batterie&lt;/td&gt;&lt;td&gt;24 Ah, dont 50 % utilisables avant la tension de fin de vie (11,9 V), 80 % de cela restant par le froid&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;temps en mode rapide ; séquence de santé&lt;/td&gt;&lt;td&gt;aucun ; à chaque mise sous tension du GSM&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;Un port compte quand le masque d’alimentation de la séquence l’allume (les ports qu’utilisent ses voies mesurées).&lt;/p&gt;&lt;h3&gt;La formule&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;acquisitions par jour : lente 86400 &amp;times; (1 &amp;minus; f) / intervalle lent, rapide 86400 &amp;times; f / intervalle rapide (f : la part du temps en mode rapide), santé une à chaque mise sous tension du GSM ;&lt;/li&gt;&lt;li&gt;une acquisition : courant de l’enregistreur &amp;times; durée de l’enregistreur, plus courant &amp;times; durée alimentée de chaque port allumé ;&lt;/li&gt;&lt;li&gt;GSM : mises sous tension par jour n = 86400 / intervalle GSM (s) ; n &amp;times; durée GSM au courant « prêt » ; avec GSM_CALL, chaque mise sous tension passe la durée de l’appel au courant d’appel à la place ;&lt;/li&gt;&lt;li&gt;veille : le courant de veille pendant 24 h (tout autre courant s’y ajoute) ;&lt;/li&gt;&lt;li&gt;autonomie (jours) = capacité &amp;times; part utilisable &amp;times; facteur du froid / charge par jour ;&lt;/li&gt;&lt;li&gt;une alarme, à part puisque les alarmes ne se prévoient pas : un SMS plus la durée d’allumage du GSM en cas d’alarme au courant « prêt ».&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Une station calculée à la main&lt;/h3&gt;&lt;p&gt;Une nouvelle station : acquisition lente toutes les 15 min, GSM toutes les 24 h pendant 20 min, GSM_CALL désactivé, les sondes embarquées allumées par chaque séquence (la tension de la batterie est mesurée).&lt;/p&gt;&lt;table border="1" cellpadding="4" cellspacing="0"&gt;&lt;tr&gt;&lt;th&gt;Consommateur&lt;/th&gt;&lt;th&gt;Calcul&lt;/th&gt;&lt;th&gt;mAh par jour&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;veille&lt;/td&gt;&lt;td&gt;0,4 mA &amp;times; 24 h&lt;/td&gt;&lt;td&gt;9,600&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;séquence lente, enregistreur&lt;/td&gt;&lt;td&gt;86400 / 900 = 96 acquisitions &amp;times; 20 mA &amp;times; 8 s / 3600&lt;/td&gt;&lt;td&gt;4,267&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;séquence lente, port 0&lt;/td&gt;&lt;td&gt;96 &amp;times; 5 mA &amp;times; 8 s / 3600&lt;/td&gt;&lt;td&gt;1,067&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;séquence de santé, enregistreur et port 0&lt;/td&gt;&lt;td&gt;1 &amp;times; (20 &amp;times; 8 + 5 &amp;times; 8) mAs / 3600&lt;/td&gt;&lt;td&gt;0,056&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;GSM allumé&lt;/td&gt;&lt;td&gt;1 mise sous tension &amp;times; 1200 s &amp;times; 60 mA / 3600&lt;/td&gt;&lt;td&gt;20,000&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;total&lt;/b&gt;&lt;/td&gt;&lt;td&gt;courant moyen 34,989 / 24 h = 1,46 mA&lt;/td&gt;&lt;td&gt;&lt;b&gt;34,989&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;Charge utilisable : 24 Ah &amp;times; 1000 &amp;times; 0,5 &amp;times; 0,8 = 9600 mAh. Autonomie : 9600 / 34,989 = &lt;b&gt;274 jours&lt;/b&gt;. GSM allumé 1 &amp;times; 20 min &amp;times; 30 jours = 10 h par mois. Une alarme : (300 mA &amp;times; 10 s + 3600 s &amp;times; 60 mA) / 3600 = 60,8 mAh.&lt;/p&gt;&lt;p&gt;Réglez le GSM de la même station pour s’allumer toutes les 6 h : n = 4, le GSM tire 80 mAh par jour et la séquence de santé 0,222 ; le total est de 95,156 mAh par jour, l’autonomie de 9600 / 95,156 = 100 jours, sous 180. La fenêtre dit alors &lt;i&gt;GSM toutes les 24 h au lieu de 6 h : 274 jours&lt;/i&gt;.&lt;/p&gt;&lt;p&gt;Quand une valeur dont le bilan a besoin se lit comme 0 ou moins (un intervalle de 0, un texte qui n’est pas un nombre) ou que le GSM ne s’éteindrait jamais, l’estimation dit qu’elle ne peut pas estimer et pourquoi, et ne montre aucun chiffre.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>versions</name>
    <message>
        <source>there is no state folder of your own to keep versions in</source>
        <translation>il n'y a pas de dossier d'état à vous pour y conserver les versions</translation>
    </message>
    <message>
        <source>the state folder %1 %2</source>
        <translation>le dossier d'état %1 %2</translation>
    </message>
    <message>
        <source>the version folder %1 %2</source>
        <translation>le dossier des versions %1 %2</translation>
    </message>
    <message>
        <source>not a whole version</source>
        <translation>pas une version complète</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>the version is damaged and cannot be read</source>
        <translation>la version est endommagée et ne peut pas être lue</translation>
    </message>
    <message>
        <source>station added</source>
        <translation>station ajoutée</translation>
    </message>
    <message>
        <source>station removed</source>
        <translation>station supprimée</translation>
    </message>
    <message>
        <source>No difference</source>
        <translation>Aucune différence</translation>
    </message>
    <message>
        <source>Stations added: %1, removed: %2, changed: %3</source>
        <translation>Stations ajoutées : %1, supprimées : %2, modifiées : %3</translation>
    </message>
    <message>
        <source>Ports, folders or other settings changed</source>
        <translation>Ports, dossiers ou autres réglages modifiés</translation>
    </message>
    <message>
        <source>%1; ports, folders or other settings changed</source>
        <translation>%1 ; ports, dossiers ou autres réglages modifiés</translation>
    </message>
    <message>
        <source>present</source>
        <translation>présent</translation>
    </message>
    <message>
        <source>not a setup</source>
        <translation>pas une configuration</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>le fichier n'a pas pu être lu</translation>
    </message>
</context>
<context>
    <name>Fpower_model</name>
    <message>
        <source>(0 to 1)</source>
        <translation>(de 0 à 1)</translation>
    </message>
    <message>
        <source>Power Model</source>
        <translation>Modèle de consommation</translation>
    </message>
    <message>
        <source>What each part of a station draws from its battery, and the battery itself: the station dialog's estimate, the station list's Battery (days) column, the report, Check Setup and --budget all use this model. It is kept in the editor's settings, not in the setup file.</source>
        <translation>Ce que chaque élément d’une station tire de sa batterie, et la batterie elle-même : l’estimation de la fenêtre de la station, la colonne Batterie (jours) de la liste des stations, le rapport, Vérifier la configuration et --budget utilisent tous ce modèle. Il est gardé dans les réglages de l’éditeur, pas dans le fichier de configuration.</translation>
    </message>
    <message>
        <source>Logger and probe ports</source>
        <translation>Enregistreur et ports des sondes</translation>
    </message>
    <message>
        <source>GSM</source>
        <translation>GSM</translation>
    </message>
    <message>
        <source>Battery and use</source>
        <translation>Batterie et utilisation</translation>
    </message>
    <message>
        <source>%1 in %2; %3 in the model file</source>
        <translation>%1 en %2 ; %3 dans le fichier du modèle</translation>
    </message>
    <message>
        <source>%1, from 0 to 1; %2 in the model file</source>
        <translation>%1, de 0 à 1 ; %2 dans le fichier du modèle</translation>
    </message>
    <message>
        <source>&amp;Health sequence runs</source>
        <translation>La séquence de &amp;santé s’exécute</translation>
    </message>
    <message>
        <source>At each GSM switch-on</source>
        <translation>À chaque mise sous tension du GSM</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>Une fois par jour</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>health_sequence in the model file</source>
        <translation>health_sequence dans le fichier du modèle : quand la séquence de santé s’exécute</translation>
    </message>
    <message>
        <source>Ser&amp;vice interval</source>
        <translation>Intervalle d’&amp;entretien</translation>
    </message>
    <message>
        <source>How long a station should run between two visits; a shorter battery life is a warning (service_interval_days in the model file)</source>
        <translation>Combien de temps une station doit fonctionner entre deux visites ; une autonomie plus courte donne un avertissement (service_interval_days dans le fichier du modèle)</translation>
    </message>
    <message>
        <source>days</source>
        <translation>jours</translation>
    </message>
    <message>
        <source>&amp;Reset to Defaults</source>
        <translation>&amp;Valeurs par défaut</translation>
    </message>
    <message>
        <source>The values of a 12 V lead-acid station</source>
        <translation>Les valeurs d’une station à batterie au plomb de 12 V</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importer…</translation>
    </message>
    <message>
        <source>Reads a model file that a colleague exported</source>
        <translation>Lit un fichier de modèle qu’un collègue a exporté</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>E&amp;xporter…</translation>
    </message>
    <message>
        <source>Writes the model as a file of key=value lines to share</source>
        <translation>Écrit le modèle dans un fichier de lignes clé=valeur à partager</translation>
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
        <source>Power model files (*.txt)|*.txt|All files (*.*)|*.*</source>
        <translation>Fichiers de modèle de consommation (*.txt)|*.txt|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>%1: "%2" is not a number</source>
        <translation>%1 : « %2 » n’est pas un nombre</translation>
    </message>
    <message>
        <source>%1: "%2" is not a whole number of days</source>
        <translation>%1 : « %2 » n’est pas un nombre entier de jours</translation>
    </message>
    <message>
        <source>Not a number</source>
        <translation>Pas un nombre</translation>
    </message>
    <message>
        <source>Not a whole number</source>
        <translation>Pas un nombre entier</translation>
    </message>
    <message>
        <source>The power model was not imported:</source>
        <translation>Le modèle de consommation n’a pas été importé :</translation>
    </message>
    <message>
        <source>"%1" already exists. Replace it?</source>
        <translation>« %1 » existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>The power model was not written to "%1": %2</source>
        <translation>Le modèle de consommation n’a pas été écrit dans « %1 » : %2</translation>
    </message>
    <message>
        <source>The power model could not be kept in the settings; it holds until the editor is closed.</source>
        <translation>Le modèle de consommation n’a pas pu être gardé dans les réglages ; il vaut jusqu’à la fermeture de l’éditeur.</translation>
    </message>
</context>
</TS>