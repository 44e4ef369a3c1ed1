<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Kestrix</name>
    <message>
        <source>The system administrator sets this for every user of this computer.</source>
        <translation>Die Systemverwaltung legt dies für alle Benutzer dieses Computers fest.</translation>
    </message>
    <message>
        <source>About Kestrix</source>
        <translation>Über Kestrix</translation>
    </message>
    <message>
        <source>A usage timer for shared workstations.
Version 1.0</source>
        <translation>Ein Nutzungstimer für öffentliche Arbeitsplätze.
Version 1.0</translation>
    </message>
    <message>
        <source>close</source>
        <translation>schließen</translation>
    </message>
    <message>
        <source>Kestrix logo</source>
        <translation>Kestrix-Logo</translation>
    </message>
    <message>
        <source>a usage timer by the Kestrix team</source>
        <translation>ein Nutzungstimer vom Kestrix-Team</translation>
    </message>
    <message>
        <source>program %1</source>
        <translation>Programm %1</translation>
    </message>
    <message>
        <source>programs I, II and III</source>
        <translation>Programme I, II und III</translation>
    </message>
    <message>
        <source>programs IV, V and VI</source>
        <translation>Programme IV, V und VI</translation>
    </message>
    <message>
        <source>start</source>
        <translation>starten</translation>
    </message>
    <message>
        <source>admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>notice</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>time remaining</source>
        <translation>verbleibende Zeit</translation>
    </message>
    <message>
        <source>There are 15 minutes remaining!</source>
        <translation>Noch 15 Minuten Zeit!</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>timers</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>timer %1</source>
        <translation>Timer %1</translation>
    </message>
    <message>
        <source>options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>security</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>auto start</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>Automatically starts with Windows.</source>
        <translation>Startet automatisch mit Windows.</translation>
    </message>
    <message>
        <source>disable keys</source>
        <translation>Tasten sperren</translation>
    </message>
    <message>
        <source>Disables Keys (ctrl-alt-del, alt-tab, ctrl-esc, etc.) in Windows 95, &amp; 98.</source>
        <translation>Sperrt Tasten (Strg+Alt+Entf, Alt+Tab, Strg+Esc usw.) unter Windows 95 und 98.</translation>
    </message>
    <message>
        <source>lockout screen</source>
        <translation>Bildsperre</translation>
    </message>
    <message>
        <source>Activates the lockout screen when the timer expires.</source>
        <translation>Zeigt den Sperrbildschirm, sobald die Zeit abgelaufen ist.</translation>
    </message>
    <message>
        <source>Initiates security features in Windows 95, &amp; 98.</source>
        <translation>Schaltet die Sicherheitsfunktionen von Windows 95 und 98 ein.</translation>
    </message>
    <message>
        <source>95/98 security</source>
        <translation>95/98-Schutz</translation>
    </message>
    <message>
        <source>NT security</source>
        <translation>NT-Sicherheit</translation>
    </message>
    <message>
        <source>Unable to End Task through NT Task Manager (ctrl-alt-del).</source>
        <translation>Verhindert „Task beenden“ im NT-Task-Manager (Strg+Alt+Entf).</translation>
    </message>
    <message>
        <source>about</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>logs</source>
        <translation>Protokolle</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>policy</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>close admin</source>
        <translation>Admin aus</translation>
    </message>
    <message>
        <source>exit timer</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>next patron</source>
        <translation>nächster</translation>
    </message>
    <message>
        <source>Ends this session: the workstation is made ready for the next patron.</source>
        <translation>Beendet diese Sitzung: Der Arbeitsplatz wird für den nächsten Nutzer vorbereitet.</translation>
    </message>
    <message>
        <source>language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The language of the windows for every patron; each patron may pick another.</source>
        <translation>Die Sprache der Fenster für alle Nutzer; jeder kann für sich eine andere wählen.</translation>
    </message>
    <message>
        <source>site language</source>
        <translation>Sprache des Standorts</translation>
    </message>
    <message>
        <source>desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Lockout Screen</source>
        <translation>Sperrbildschirm</translation>
    </message>
    <message>
        <source>Please contact the System
Administrator for access!</source>
        <translation>Bitte wenden Sie sich für den Zugang
an die Systemverwaltung!</translation>
    </message>
    <message>
        <source>Admin Login</source>
        <translation>Admin-Anmeldung</translation>
    </message>
    <message>
        <source>enter</source>
        <translation>anmelden</translation>
    </message>
    <message>
        <source>Logs I</source>
        <translation>Protokolle I</translation>
    </message>
    <message>
        <source>logs %1</source>
        <translation>Protokoll %1</translation>
    </message>
    <message>
        <source>total entries</source>
        <translation>Einträge gesamt</translation>
    </message>
    <message>
        <source>update</source>
        <translation>aktualisieren</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>leeren</translation>
    </message>
    <message>
        <source>Logs %1</source>
        <translation>Protokolle %1</translation>
    </message>
    <message>
        <source>The log file "%1" could not be read.</source>
        <translation>Die Protokolldatei „%1“ konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>  Error!</source>
        <translation>  Fehler!</translation>
    </message>
    <message>
        <source>The log file "%1" could not be removed.</source>
        <translation>Die Protokolldatei „%1“ konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Custom Message I</source>
        <translation>Eigene Nachricht I</translation>
    </message>
    <message>
        <source>custom message %1</source>
        <translation>eigene Nachricht %1</translation>
    </message>
    <message>
        <source>This program will close in 5:00 minutes, please finish <byte value="xd"/>
your work, and if you would like to print before the <byte value="xd"/>
program exits, please do so now.<byte value="xd"/>
</source>
        <translation>Dieses Programm wird in 5:00 Minuten geschlossen. Bitte beenden <byte value="xd"/>
Sie Ihre Arbeit. Wenn Sie noch etwas drucken möchten, <byte value="xd"/>
tun Sie das bitte jetzt.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Enter text here!<byte value="xd"/>
</source>
        <translation>Text hier eingeben!<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Custom Message %1</source>
        <translation>Eigene Nachricht %1</translation>
    </message>
    <message>
        <source>Mute Sound</source>
        <translation>Ton stumm schalten</translation>
    </message>
    <message>
        <source>mute sound</source>
        <translation>Ton aus</translation>
    </message>
    <message>
        <source>mute message</source>
        <translation>Hinweiston aus</translation>
    </message>
    <message>
        <source>clear on exit</source>
        <translation>beim Beenden leeren</translation>
    </message>
    <message>
        <source>  The *mute sound* checkbox must be checked.</source>
        <translation>  Das Kästchen *Ton aus* muss angekreuzt sein.</translation>
    </message>
    <message>
        <source>Options I</source>
        <translation>Optionen I</translation>
    </message>
    <message>
        <source>program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>browse</source>
        <translation>suchen</translation>
    </message>
    <message>
        <source>program title</source>
        <translation>Programmtitel</translation>
    </message>
    <message>
        <source>activate</source>
        <translation>aktiv</translation>
    </message>
    <message>
        <source>custom notify</source>
        <translation>eigener Hinweis</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>play</source>
        <translation>abspielen</translation>
    </message>
    <message>
        <source>notify</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 Minuten</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 Minuten</translation>
    </message>
    <message>
        <source>45 minutes</source>
        <translation>45 Minuten</translation>
    </message>
    <message>
        <source>60 minutes</source>
        <translation>60 Minuten</translation>
    </message>
    <message>
        <source>timer restart</source>
        <translation>Timer neu</translation>
    </message>
    <message>
        <source>Resets the time after the timer expires.</source>
        <translation>Stellt die Zeit wieder her, wenn der Timer abgelaufen ist.</translation>
    </message>
    <message>
        <source>remain open</source>
        <translation>offen lassen</translation>
    </message>
    <message>
        <source>The program will remain open after the timer expires.</source>
        <translation>Das Programm bleibt geöffnet, wenn der Timer abgelaufen ist.</translation>
    </message>
    <message>
        <source>more time</source>
        <translation>mehr Zeit</translation>
    </message>
    <message>
        <source>A patron may take more time: the minutes below, as many times a run as set.</source>
        <translation>Nutzer können mehr Zeit nehmen: die Minuten unten, so oft pro Sitzung wie eingestellt.</translation>
    </message>
    <message>
        <source>more time: minutes each time</source>
        <translation>mehr Zeit: Minuten pro Verlängerung</translation>
    </message>
    <message>
        <source>minutes each</source>
        <translation>Minuten je</translation>
    </message>
    <message>
        <source>more time: times a run</source>
        <translation>mehr Zeit: Anzahl pro Sitzung</translation>
    </message>
    <message>
        <source>times a run</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>clock size</source>
        <translation>Uhrgröße</translation>
    </message>
    <message>
        <source>The size of the patron's clock; it grows further with the desktop's text size.</source>
        <translation>Die Größe der Uhr für Nutzer; sie wächst zusätzlich mit der Textgröße des Desktops.</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>large</source>
        <translation>groß</translation>
    </message>
    <message>
        <source>extra large</source>
        <translation>sehr groß</translation>
    </message>
    <message>
        <source>Select Sound</source>
        <translation>Ton auswählen</translation>
    </message>
    <message>
        <source>Select Program</source>
        <translation>Programm auswählen</translation>
    </message>
    <message>
        <source>Unable to play the sound!</source>
        <translation>Der Ton lässt sich nicht abspielen!</translation>
    </message>
    <message>
        <source>Unable to play the sound! No sound file is chosen.</source>
        <translation>Der Ton lässt sich nicht abspielen! Es ist keine Tondatei ausgewählt.</translation>
    </message>
    <message>
        <source>Unable to play the sound! No sound file is chosen. There is no sound output (no sound server is running).</source>
        <translation>Der Ton lässt sich nicht abspielen! Es ist keine Tondatei ausgewählt. Es gibt keine Tonausgabe (kein Soundserver läuft).</translation>
    </message>
    <message>
        <source>Unable to play the sound! File not found!</source>
        <translation>Der Ton lässt sich nicht abspielen! Datei nicht gefunden!</translation>
    </message>
    <message>
        <source>Unable to play the sound! File not found! There is no sound output (no sound server is running).</source>
        <translation>Der Ton lässt sich nicht abspielen! Datei nicht gefunden! Es gibt keine Tonausgabe (kein Soundserver läuft).</translation>
    </message>
    <message>
        <source>Unable to play the sound! There is no sound output (no sound server is running).</source>
        <translation>Der Ton lässt sich nicht abspielen! Es gibt keine Tonausgabe (kein Soundserver läuft).</translation>
    </message>
    <message>
        <source>Set Username and Password</source>
        <translation>Benutzername und Passwort festlegen</translation>
    </message>
    <message>
        <source>  Notice!</source>
        <translation>  Hinweis!</translation>
    </message>
    <message>
        <source>  The username and password could not be saved in the folder<byte value="xd"/>
          %1<byte value="xd"/>
  They count until the program ends.</source>
        <translation>  Benutzername und Passwort ließen sich nicht speichern im Ordner<byte value="xd"/>
          %1<byte value="xd"/>
  Sie gelten, bis das Programm endet.</translation>
    </message>
    <message>
        <source>* NOTE *  If you forget, or lose your username and<byte value="xd"/>
   password, end the timer and remove the following folder;<byte value="xd"/>
   the default username and password then count again...<byte value="xd"/>
          %1</source>
        <translation>* HINWEIS *  Wenn Sie Benutzername oder Passwort vergessen<byte value="xd"/>
   oder verlieren, beenden Sie den Timer und löschen Sie diesen Ordner;<byte value="xd"/>
   danach gelten wieder die Standardwerte...<byte value="xd"/>
          %1</translation>
    </message>
    <message>
        <source>title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>General Use Policy</source>
        <translation>Benutzungsordnung</translation>
    </message>
    <message>
        <source>policy text</source>
        <translation>Text der Benutzungsordnung</translation>
    </message>
    <message>
        <source>Customize 95/98 Security</source>
        <translation>95/98-Schutz einstellen</translation>
    </message>
    <message>
        <source>default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>The settings file "%1" could not be read when the program started, so it is not replaced.</source>
        <translation>Die Einstellungsdatei „%1“ konnte beim Programmstart nicht gelesen werden und wird deshalb nicht ersetzt.</translation>
    </message>
    <message>
        <source>The folder of the settings file "%1" could not be made.</source>
        <translation>Der Ordner der Einstellungsdatei „%1“ ließ sich nicht anlegen.</translation>
    </message>
    <message>
        <source>The settings file "%1" could not be saved: %2.</source>
        <translation>Die Einstellungsdatei „%1“ ließ sich nicht speichern: %2.</translation>
    </message>
    <message>
        <source>The settings file "%1" is not a file that can be read, so it is not replaced.</source>
        <translation>Die Einstellungsdatei „%1“ ist keine lesbare Datei und wird deshalb nicht ersetzt.</translation>
    </message>
    <message>
        <source>The settings could not be saved.<byte value="xd"/>
%1<byte value="xd"/>
The settings saved before are kept unchanged.</source>
        <translation>Die Einstellungen ließen sich nicht speichern.<byte value="xd"/>
%1<byte value="xd"/>
Die zuvor gespeicherten Einstellungen bleiben unverändert.</translation>
    </message>
    <message>
        <source>The settings file "%1" could not be read: %2.<byte value="xd"/>
Every setting is at its default. The file is left as it is and is not overwritten, so settings changed now are not saved: repair or remove it, then start Kestrix again.</source>
        <translation>Die Einstellungsdatei „%1“ konnte nicht gelesen werden: %2.<byte value="xd"/>
Alle Einstellungen stehen auf ihrem Standardwert. Die Datei bleibt unverändert und wird nicht überschrieben; was Sie jetzt ändern, wird daher nicht gespeichert. Reparieren oder entfernen Sie die Datei und starten Sie Kestrix dann neu.</translation>
    </message>
    <message>
        <source>The settings file was damaged.</source>
        <translation>Die Einstellungsdatei war beschädigt.</translation>
    </message>
    <message>
        <source>The settings file is incomplete.</source>
        <translation>Die Einstellungsdatei ist unvollständig.</translation>
    </message>
    <message>
        <source>%1 line of it could not be read.</source>
        <translation>%1 Zeile davon war nicht lesbar.</translation>
    </message>
    <message>
        <source>%1 lines of it could not be read.</source>
        <translation>%1 Zeilen davon waren nicht lesbar.</translation>
    </message>
    <message>
        <source>No saved setting was lost; every setting was kept.</source>
        <translation>Keine gespeicherte Einstellung ging verloren; alle Einstellungen sind erhalten.</translation>
    </message>
    <message>
        <source>%1 of the %2 settings saved in it is lost and back at its default; every other setting was kept.</source>
        <translation>%1 der %2 darin gespeicherten Einstellungen ging verloren und steht wieder auf dem Standardwert; alle anderen sind erhalten.</translation>
    </message>
    <message>
        <source>%1 of the %2 settings saved in it are lost and back at their defaults; every other setting was kept.</source>
        <translation>%1 der %2 darin gespeicherten Einstellungen gingen verloren und stehen wieder auf dem Standardwert; alle anderen sind erhalten.</translation>
    </message>
    <message>
        <source>No copy of the damaged file could be kept.</source>
        <translation>Von der beschädigten Datei ließ sich keine Kopie anlegen.</translation>
    </message>
    <message>
        <source>The damaged file is kept as "%1".</source>
        <translation>Die beschädigte Datei ist als „%1“ aufbewahrt.</translation>
    </message>
    <message>
        <source>The security settings are not known, so the workstation starts on the lockout screen. Log in, check them and close the administrator area to save them.</source>
        <translation>Die Sicherheitseinstellungen sind unbekannt, deshalb startet der Arbeitsplatz mit dem Sperrbildschirm. Melden Sie sich an, prüfen Sie die Einstellungen und schließen Sie den Verwaltungsbereich, um sie zu speichern.</translation>
    </message>
    <message>
        <source>Sound Files</source>
        <translation>Tondateien</translation>
    </message>
    <message>
        <source>Kestrix Help</source>
        <translation>Kestrix-Hilfe</translation>
    </message>
    <message>
        <source>hrs</source>
        <translation>Std.</translation>
    </message>
    <message>
        <source>mins</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>secs</source>
        <translation>Sek.</translation>
    </message>
    <message>
        <source>%1 hrs</source>
        <translation>%1 Stunden</translation>
    </message>
    <message>
        <source>%1 mins</source>
        <translation>%1 Minuten</translation>
    </message>
    <message>
        <source>%1 secs</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>The log file "%1" could not be written.<byte value="xd"/>
The run goes on without its log line.</source>
        <translation>Die Protokolldatei „%1“ ließ sich nicht schreiben.<byte value="xd"/>
Die Sitzung läuft ohne diesen Protokolleintrag weiter.</translation>
    </message>
    <message>
        <source>The program of timer %1 is still open. Close it to start another program.</source>
        <translation>Das Programm von Timer %1 ist noch geöffnet. Schließen Sie es, um ein anderes Programm zu starten.</translation>
    </message>
    <message>
        <source>%1 is still open. Close it to start another program.</source>
        <translation>%1 ist noch geöffnet. Schließen Sie das Programm, um ein anderes zu starten.</translation>
    </message>
    <message>
        <source>The program "%1" of timer %2 could not be started.</source>
        <translation>Das Programm „%1“ von Timer %2 ließ sich nicht starten.</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>The help document is not installed.</source>
        <translation>Die Hilfe ist nicht installiert.</translation>
    </message>
    <message>
        <source>Starts Kestrix by itself whenever this user signs in to Windows: ticking the box writes the value "Kestrix" under HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Run; clearing it empties the value.</source>
        <translation>Startet Kestrix von selbst, sobald sich dieser Benutzer bei Windows anmeldet: Das Häkchen schreibt den Wert „Kestrix“ unter HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Run; ohne Häkchen wird der Wert geleert.</translation>
    </message>
    <message>
        <source>The 95/98 security options need auto start.</source>
        <translation>Der 95/98-Schutz braucht den Autostart.</translation>
    </message>
    <message>
        <source>  Help</source>
        <translation>  Hilfe</translation>
    </message>
    <message>
        <source>Kestrix cannot end this session for the next patron: the workstation's guard (kestrix-guard) is not running.</source>
        <translation>Kestrix kann diese Sitzung nicht für den nächsten Nutzer beenden: Der Wächterdienst des Arbeitsplatzes (kestrix-guard) läuft nicht.</translation>
    </message>
    <message>
        <source>There are 60 minutes remaining!</source>
        <translation>Noch 60 Minuten Zeit!</translation>
    </message>
    <message>
        <source>There are 45 minutes remaining!</source>
        <translation>Noch 45 Minuten Zeit!</translation>
    </message>
    <message>
        <source>There are 30 minutes remaining!</source>
        <translation>Noch 30 Minuten Zeit!</translation>
    </message>
    <message>
        <source>+%1 min</source>
        <translation>+%1 Min.</translation>
    </message>
    <message>
        <source>No more time can be given: this timer does not allow it.</source>
        <translation>Es kann keine weitere Zeit gegeben werden: Dieser Timer erlaubt es nicht.</translation>
    </message>
    <message>
        <source>No more time can be given: this run has had all the extra time the timer allows.</source>
        <translation>Es kann keine weitere Zeit gegeben werden: Diese Sitzung hat schon alle zusätzliche Zeit erhalten, die der Timer erlaubt.</translation>
    </message>
    <message>
        <source>No more time can be given: no program of this timer is running.</source>
        <translation>Es kann keine weitere Zeit gegeben werden: Kein Programm dieses Timers läuft.</translation>
    </message>
    <message>
        <source>Programs I, II, &amp; III.</source>
        <translation>Programme I, II und III.</translation>
    </message>
    <message>
        <source>Programs IV, V, &amp; VI.</source>
        <translation>Programme IV, V und VI.</translation>
    </message>
    <message>
        <source>You must enter a time in timer %1.</source>
        <translation>Bitte geben Sie für Timer %1 eine Zeit ein.</translation>
    </message>
    <message>
        <source>Options %1</source>
        <translation>Optionen %1</translation>
    </message>
    <message>
        <source>username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>  Entry!</source>
        <translation>  Anmeldung</translation>
    </message>
    <message>
        <source>Either Username or Password is Invalid!</source>
        <translation>Benutzername oder Passwort ist falsch!</translation>
    </message>
    <message>
        <source>documents</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>Disables Documents on Start Menu.</source>
        <translation>Blendet „Dokumente“ im Startmenü aus.</translation>
    </message>
    <message>
        <source>favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Disables Favorites on Start Menu.</source>
        <translation>Blendet „Favoriten“ im Startmenü aus.</translation>
    </message>
    <message>
        <source>find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Disables Find on Start Menu.</source>
        <translation>Blendet „Suchen“ im Startmenü aus.</translation>
    </message>
    <message>
        <source>programs</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Disables Programs on Start Menu.</source>
        <translation>Blendet „Programme“ im Startmenü aus.</translation>
    </message>
    <message>
        <source>run</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Disables Run on Start Menu.</source>
        <translation>Blendet „Ausführen“ im Startmenü aus.</translation>
    </message>
    <message>
        <source>set taskbar</source>
        <translation>Taskleiste</translation>
    </message>
    <message>
        <source>Disables Set Taskbar on Start Menu.</source>
        <translation>Blendet „Taskleiste“ im Startmenü aus.</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Disables Settings on Start Menu.</source>
        <translation>Blendet „Einstellungen“ im Startmenü aus.</translation>
    </message>
    <message>
        <source>right click explore</source>
        <translation>Rechtsklick: Explorer</translation>
    </message>
    <message>
        <source>Disables Explore on right click menu.</source>
        <translation>Entfernt „Explorer“ aus dem Kontextmenü.</translation>
    </message>
    <message>
        <source>right click find</source>
        <translation>Rechtsklick: Suchen</translation>
    </message>
    <message>
        <source>Disables Find on right click menu.</source>
        <translation>Entfernt „Suchen“ aus dem Kontextmenü.</translation>
    </message>
    <message>
        <source>right click open</source>
        <translation>Rechtsklick: Öffnen</translation>
    </message>
    <message>
        <source>Disables Open on right click menu.</source>
        <translation>Entfernt „Öffnen“ aus dem Kontextmenü.</translation>
    </message>
    <message>
        <source>hide desktop icons</source>
        <translation>Desktopsymbole aus</translation>
    </message>
    <message>
        <source>Hides the Desktop Icons.</source>
        <translation>Blendet die Desktopsymbole aus.</translation>
    </message>
    <message>
        <source>hide taskbar</source>
        <translation>Taskleiste aus</translation>
    </message>
    <message>
        <source>Hides the Taskbar.</source>
        <translation>Blendet die Taskleiste aus.</translation>
    </message>
    <message>
        <source>boot keys</source>
        <translation>Boot-Tasten</translation>
    </message>
    <message>
        <source>Disables the Boot Keys on startup.</source>
        <translation>Sperrt die Boot-Tasten beim Hochfahren.</translation>
    </message>
    <message>
        <source>MS DOS prompt</source>
        <translation>MS-DOS-Eingabe</translation>
    </message>
    <message>
        <source>Disables MS DOS prompt.</source>
        <translation>Sperrt die MS-DOS-Eingabeaufforderung.</translation>
    </message>
    <message>
        <source>MS DOS mode</source>
        <translation>MS-DOS-Modus</translation>
    </message>
    <message>
        <source>Disables restart in MS DOS mode.</source>
        <translation>Sperrt den Neustart im MS-DOS-Modus.</translation>
    </message>
    <message>
        <source>registry tools</source>
        <translation>Registry-Werkzeuge</translation>
    </message>
    <message>
        <source>Disables registry editing tools.</source>
        <translation>Sperrt die Werkzeuge zum Bearbeiten der Registry.</translation>
    </message>
    <message>
        <source>  The *auto start* checkbox must be checked in<byte value="xd"/>
order to use this feature.  Please refer to the Help<byte value="xd"/>
 section on *95/98 Security* for more information.</source>
        <translation>  Das Kästchen *Autostart* muss angekreuzt sein, damit<byte value="xd"/>
diese Funktion wirkt. Mehr dazu steht in der Hilfe<byte value="xd"/>
 im Abschnitt *95/98-Schutz*.</translation>
    </message>
    <message>
        <source> Click Right Mouse Button </source>
        <translation> Rechte Maustaste klicken </translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Policy Editor</source>
        <translation>Benutzungsordnung bearbeiten</translation>
    </message>
    <message>
        <source>Kestrix, the usage timer for shared workstations. Without options it starts the timer on the desktop.</source>
        <translation>Kestrix, der Nutzungstimer für öffentliche Arbeitsplätze. Ohne Optionen startet er den Timer auf dem Desktop.</translation>
    </message>
    <message>
        <source>Print these options and exit.</source>
        <translation>Diese Optionen ausgeben und beenden.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>Die Version ausgeben und beenden.</translation>
    </message>
    <message>
        <source>Print where the settings, the system-wide settings, the data, the logs, the credentials and the autostart entry of the calling user live, and this program's path, as name=path lines, and exit.</source>
        <translation>Ausgeben, wo die Einstellungen, die systemweiten Einstellungen, die Daten, die Protokolle, die Zugangsdaten und der Autostart-Eintrag des aufrufenden Benutzers liegen, dazu den Pfad dieses Programms, als Zeilen name=Pfad, und beenden.</translation>
    </message>
    <message>
        <source>As root: set the administrator's username to USER and a password asked on the terminal, for every user of this machine, in the system's folder (%1), and exit. They alone count while they are there.</source>
        <translation>Als root: den Benutzernamen der Verwaltung auf USER setzen und ein am Terminal abgefragtes Passwort, für alle Benutzer dieses Rechners, im Ordner des Systems (%1), und beenden. Solange sie dort liegen, gelten nur sie.</translation>
    </message>
    <message>
        <source>With --set-system-credentials: read the password from the first line of standard input instead.</source>
        <translation>Mit --set-system-credentials: das Passwort stattdessen aus der ersten Zeile der Standardeingabe lesen.</translation>
    </message>
    <message>
        <source>Write a report of the time used by timed runs (per day, hour, program and machine) from the usage file in the data folder, and exit.</source>
        <translation>Einen Bericht über die Zeit der Timer-Sitzungen (nach Tag, Stunde, Programm und Rechner) aus der Nutzungsdatei im Datenordner schreiben und beenden.</translation>
    </message>
    <message>
        <source>With --usage-report: read this machine's journal instead.</source>
        <translation>Mit --usage-report: stattdessen das Journal dieses Rechners lesen.</translation>
    </message>
    <message>
        <source>With --usage-report: read the journal files in DIR (a log collector's) instead.</source>
        <translation>Mit --usage-report: stattdessen die Journal-Dateien in DIR lesen (die eines Log-Sammlers).</translation>
    </message>
    <message>
        <source>With --usage-report: read the usage file PATH instead.</source>
        <translation>Mit --usage-report: stattdessen die Nutzungsdatei PATH lesen.</translation>
    </message>
    <message>
        <source>With --usage-report: count from DATE on (2026-12-01 or 2026-12-01T08:00, each machine's local time).</source>
        <translation>Mit --usage-report: ab DATE zählen (2026-12-01 oder 2026-12-01T08:00, in der Ortszeit jedes Rechners).</translation>
    </message>
    <message>
        <source>With --usage-report: count until DATE (a day counts to its end).</source>
        <translation>Mit --usage-report: bis DATE zählen (ein Tag zählt bis zu seinem Ende).</translation>
    </message>
    <message>
        <source>With --usage-report: csv (the default) or html (one page with charts).</source>
        <translation>Mit --usage-report: csv (Standard) oder html (eine Seite mit Diagrammen).</translation>
    </message>
    <message>
        <source>With --usage-report: write the report to FILE instead of standard output.</source>
        <translation>Mit --usage-report: den Bericht in FILE statt auf die Standardausgabe schreiben.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Aufruf: %1 [Optionen]</translation>
    </message>
    <message>
        <source>Usage file %1</source>
        <translation>Nutzungsdatei %1</translation>
    </message>
    <message>
        <source>This machine's journal</source>
        <translation>Journal dieses Rechners</translation>
    </message>
    <message>
        <source>Journal files in %1</source>
        <translation>Journaldateien in %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;auto start&lt;/b&gt;&lt;p&gt;Starts Kestrix by itself whenever this user logs in to the desktop.&lt;/p&gt;&lt;p&gt;On Linux, ticking the box writes an autostart entry, &lt;tt&gt;~/.config/autostart/kestrix.desktop&lt;/tt&gt;, that desktops following the XDG rules (GNOME, KDE Plasma, Xfce, MATE, Cinnamon, LXQt) read at login. Clearing the box turns the entry off; the file stays, marked hidden.&lt;/p&gt;&lt;p&gt;The &lt;b&gt;95/98 security&lt;/b&gt; options need auto start.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Autostart&lt;/b&gt;&lt;p&gt;Startet Kestrix von selbst, sobald sich dieser Benutzer am Desktop anmeldet.&lt;/p&gt;&lt;p&gt;Unter Linux schreibt das Kästchen einen Autostart-Eintrag, &lt;tt&gt;~/.config/autostart/kestrix.desktop&lt;/tt&gt;, den Desktops nach den XDG-Regeln (GNOME, KDE Plasma, Xfce, MATE, Cinnamon, LXQt) bei der Anmeldung lesen. Ohne Haken ist der Eintrag abgeschaltet; die Datei bleibt, als verborgen markiert.&lt;/p&gt;&lt;p&gt;Die Optionen der &lt;b&gt;95/98-Sicherheit&lt;/b&gt; brauchen Autostart.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Installed applications:</source>
        <translation>&amp;Installierte Anwendungen:</translation>
    </message>
    <message>
        <source>Installed applications</source>
        <translation>Installierte Anwendungen</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>So</translation>
    </message>
    <message>
        <source>1 more minute</source>
        <translation>1 Minute mehr</translation>
    </message>
    <message>
        <source>%1 more minutes</source>
        <translation>%1 Minuten mehr</translation>
    </message>
    <message>
        <source>Too many failed logins. Try again in %1 second.</source>
        <translation>Zu viele fehlgeschlagene Anmeldungen. Versuchen Sie es in %1 Sekunde erneut.</translation>
    </message>
    <message>
        <source>Too many failed logins. Try again in %1 seconds.</source>
        <translation>Zu viele fehlgeschlagene Anmeldungen. Versuchen Sie es in %1 Sekunden erneut.</translation>
    </message>
    <message>
        <source>The administrator's username and password are kept by the system and checked by kestrix-guard, which cannot check them now:<byte value="xd"/>
%1.<byte value="xd"/>
Nobody can log in until it can. The system administrator starts it with<byte value="xd"/>
          sudo systemctl start kestrix-guard</source>
        <translation>Benutzername und Passwort der Verwaltung liegen beim System und werden von kestrix-guard geprüft, das sie gerade nicht prüfen kann:<byte value="xd"/>
%1.<byte value="xd"/>
Bis es das wieder kann, kann sich niemand anmelden. Die Systemverwaltung startet es mit<byte value="xd"/>
          sudo systemctl start kestrix-guard</translation>
    </message>
    <message>
        <source>Enter with the following username and password:<byte value="xd"/>
<byte value="xd"/>
          Username:  %1<byte value="xd"/>
          Password:  %2<byte value="xd"/>
<byte value="xd"/>
Upon entry to the Admin area, please change<byte value="xd"/>
these values by clicking the *password* button.</source>
        <translation>Melden Sie sich mit diesem Benutzernamen und Passwort an:<byte value="xd"/>
<byte value="xd"/>
          Benutzername:  %1<byte value="xd"/>
          Passwort:  %2<byte value="xd"/>
<byte value="xd"/>
Bitte ändern Sie diese Werte nach der Anmeldung<byte value="xd"/>
im Verwaltungsbereich mit der Schaltfläche *Passwort*.</translation>
    </message>
    <message>
        <source>* NOTE *  The username and password are set by the system<byte value="xd"/>
   administrator in<byte value="xd"/>
          %1<byte value="xd"/>
   and cannot be changed here; change them with<byte value="xd"/>
          sudo kestrix --set-system-credentials USER</source>
        <translation>* HINWEIS *  Benutzername und Passwort legt die Systemverwaltung<byte value="xd"/>
   fest, in<byte value="xd"/>
          %1<byte value="xd"/>
   Hier lassen sie sich nicht ändern; ändern Sie sie mit<byte value="xd"/>
          sudo kestrix --set-system-credentials USER</translation>
    </message>
    <message>
        <source>The administrator's username and password could not be read:<byte value="xd"/>
%1.<byte value="xd"/>
Nobody can log in until they are reset. They are the system's, kept in<byte value="xd"/>
          %2<byte value="xd"/>
The system administrator resets them with<byte value="xd"/>
          sudo kestrix --set-system-credentials USER</source>
        <translation>Benutzername und Passwort der Verwaltung ließen sich nicht lesen:<byte value="xd"/>
%1.<byte value="xd"/>
Bis sie neu gesetzt sind, kann sich niemand anmelden. Sie gehören dem System und liegen in<byte value="xd"/>
          %2<byte value="xd"/>
Die Systemverwaltung setzt sie neu mit<byte value="xd"/>
          sudo kestrix --set-system-credentials USER</translation>
    </message>
    <message>
        <source>The administrator's username and password could not be read:<byte value="xd"/>
%1.<byte value="xd"/>
Nobody can log in until they are reset. To reset them, end Kestrix, remove the folder<byte value="xd"/>
          %2<byte value="xd"/>
and start Kestrix again: the first-entry username and password then count until they are changed.</source>
        <translation>Benutzername und Passwort der Verwaltung ließen sich nicht lesen:<byte value="xd"/>
%1.<byte value="xd"/>
Bis sie neu gesetzt sind, kann sich niemand anmelden. Zum Zurücksetzen beenden Sie Kestrix, löschen den Ordner<byte value="xd"/>
          %2<byte value="xd"/>
und starten Kestrix neu: Dann gelten die Anmeldedaten für den ersten Zugang, bis sie geändert werden.</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 Std. %2 Min.</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>%1: %2 minutes</source>
        <translation>%1: %2 Minuten</translation>
    </message>
    <message>
        <source>Minutes used per day</source>
        <translation>Genutzte Minuten pro Tag</translation>
    </message>
    <message>
        <source>Minutes used per hour of the day</source>
        <translation>Genutzte Minuten pro Tagesstunde</translation>
    </message>
    <message>
        <source>Minutes used per weekday and hour</source>
        <translation>Genutzte Minuten nach Wochentag und Stunde</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Durchgänge</translation>
    </message>
    <message>
        <source>time ran out</source>
        <translation>Zeit abgelaufen</translation>
    </message>
    <message>
        <source>program closed early</source>
        <translation>Programm vorzeitig geschlossen</translation>
    </message>
    <message>
        <source>program could not start</source>
        <translation>Programm konnte nicht starten</translation>
    </message>
    <message>
        <source>Kestrix or the session ended</source>
        <translation>Kestrix oder die Sitzung wurde beendet</translation>
    </message>
    <message>
        <source>all recorded time</source>
        <translation>gesamter erfasster Zeitraum</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>bis einschließlich %1</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>bis %1</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>ab %1</translation>
    </message>
    <message>
        <source>Kestrix usage report</source>
        <translation>Kestrix-Nutzungsbericht</translation>
    </message>
    <message>
        <source>%1 run, %2 used.</source>
        <translation>%1 Durchgang, %2 genutzt.</translation>
    </message>
    <message>
        <source>%1 runs, %2 used.</source>
        <translation>%1 Durchgänge, %2 genutzt.</translation>
    </message>
    <message>
        <source>No runs were recorded in this period.</source>
        <translation>In diesem Zeitraum wurden keine Durchgänge erfasst.</translation>
    </message>
    <message>
        <source>Per program</source>
        <translation>Nach Programm</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Per machine</source>
        <translation>Nach Rechner</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>How runs ended</source>
        <translation>Wie Durchgänge endeten</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Nothing was skipped.</source>
        <translation>Nichts wurde übersprungen.</translation>
    </message>
    <message>
        <source>Skipped %1 line or entry:</source>
        <translation>%1 Zeile oder Eintrag übersprungen:</translation>
    </message>
    <message>
        <source>Skipped %1 lines or entries:</source>
        <translation>%1 Zeilen oder Einträge übersprungen:</translation>
    </message>
</context>
</TS>
