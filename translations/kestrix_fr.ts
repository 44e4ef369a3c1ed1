<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Kestrix</name>
    <message>
        <source>The system administrator sets this for every user of this computer.</source>
        <translation>L’administrateur système règle ceci pour tous les utilisateurs de cet ordinateur.</translation>
    </message>
    <message>
        <source>About Kestrix</source>
        <translation>À propos de Kestrix</translation>
    </message>
    <message>
        <source>A usage timer for shared workstations.
Version 1.0</source>
        <translation>Un minuteur d’utilisation pour postes partagés.
Version 1.0</translation>
    </message>
    <message>
        <source>close</source>
        <translation>fermer</translation>
    </message>
    <message>
        <source>Kestrix logo</source>
        <translation>logo de Kestrix</translation>
    </message>
    <message>
        <source>a usage timer by the Kestrix team</source>
        <translation>un minuteur de l’équipe Kestrix</translation>
    </message>
    <message>
        <source>program %1</source>
        <translation>programme %1</translation>
    </message>
    <message>
        <source>programs I, II and III</source>
        <translation>programmes I, II et III</translation>
    </message>
    <message>
        <source>programs IV, V and VI</source>
        <translation>programmes IV, V et VI</translation>
    </message>
    <message>
        <source>start</source>
        <translation>démarrer</translation>
    </message>
    <message>
        <source>admin</source>
        <translation>admin</translation>
    </message>
    <message>
        <source>notice</source>
        <translation>avis</translation>
    </message>
    <message>
        <source>message</source>
        <translation>message</translation>
    </message>
    <message>
        <source>time remaining</source>
        <translation>temps restant</translation>
    </message>
    <message>
        <source>There are 15 minutes remaining!</source>
        <translation>Il vous reste 15 minutes !</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>ok</translation>
    </message>
    <message>
        <source>timers</source>
        <translation>durées</translation>
    </message>
    <message>
        <source>timer %1</source>
        <translation>minuteur %1</translation>
    </message>
    <message>
        <source>options</source>
        <translation>options</translation>
    </message>
    <message>
        <source>security</source>
        <translation>sécurité</translation>
    </message>
    <message>
        <source>auto start</source>
        <translation>au démarrage</translation>
    </message>
    <message>
        <source>Automatically starts with Windows.</source>
        <translation>Démarre automatiquement avec Windows.</translation>
    </message>
    <message>
        <source>disable keys</source>
        <translation>verrou clavier</translation>
    </message>
    <message>
        <source>Disables Keys (ctrl-alt-del, alt-tab, ctrl-esc, etc.) in Windows 95, &amp; 98.</source>
        <translation>Bloque des touches (Ctrl-Alt-Suppr, Alt-Tab, Ctrl-Échap, etc.) sous Windows 95 et 98.</translation>
    </message>
    <message>
        <source>lockout screen</source>
        <translation>écran verrouillé</translation>
    </message>
    <message>
        <source>Activates the lockout screen when the timer expires.</source>
        <translation>Affiche l’écran de verrouillage quand le temps est écoulé.</translation>
    </message>
    <message>
        <source>Initiates security features in Windows 95, &amp; 98.</source>
        <translation>Active les fonctions de sécurité de Windows 95 et 98.</translation>
    </message>
    <message>
        <source>95/98 security</source>
        <translation>sécurité 95/98</translation>
    </message>
    <message>
        <source>NT security</source>
        <translation>sécurité NT</translation>
    </message>
    <message>
        <source>Unable to End Task through NT Task Manager (ctrl-alt-del).</source>
        <translation>Empêche « Fin de tâche » dans le Gestionnaire des tâches NT (Ctrl-Alt-Suppr).</translation>
    </message>
    <message>
        <source>about</source>
        <translation>à propos</translation>
    </message>
    <message>
        <source>help</source>
        <translation>aide</translation>
    </message>
    <message>
        <source>logs</source>
        <translation>journaux</translation>
    </message>
    <message>
        <source>password</source>
        <translation>mot de passe</translation>
    </message>
    <message>
        <source>policy</source>
        <translation>règlement</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>son</translation>
    </message>
    <message>
        <source>close admin</source>
        <translation>quitter admin</translation>
    </message>
    <message>
        <source>exit timer</source>
        <translation>arrêter</translation>
    </message>
    <message>
        <source>next patron</source>
        <translation>au suivant</translation>
    </message>
    <message>
        <source>Ends this session: the workstation is made ready for the next patron.</source>
        <translation>Termine cette session : le poste est préparé pour l’usager suivant.</translation>
    </message>
    <message>
        <source>language</source>
        <translation>langue</translation>
    </message>
    <message>
        <source>The language of the windows for every patron; each patron may pick another.</source>
        <translation>La langue des fenêtres pour tous les usagers ; chacun peut en choisir une autre.</translation>
    </message>
    <message>
        <source>site language</source>
        <translation>langue du site</translation>
    </message>
    <message>
        <source>desktop</source>
        <translation>bureau</translation>
    </message>
    <message>
        <source>Lockout Screen</source>
        <translation>Écran verrouillé</translation>
    </message>
    <message>
        <source>Please contact the System
Administrator for access!</source>
        <translation>Veuillez vous adresser
au personnel pour y accéder !</translation>
    </message>
    <message>
        <source>Admin Login</source>
        <translation>Connexion administrateur</translation>
    </message>
    <message>
        <source>enter</source>
        <translation>entrer</translation>
    </message>
    <message>
        <source>Logs I</source>
        <translation>Journaux I</translation>
    </message>
    <message>
        <source>logs %1</source>
        <translation>journaux %1</translation>
    </message>
    <message>
        <source>total entries</source>
        <translation>entrées au total</translation>
    </message>
    <message>
        <source>update</source>
        <translation>actualiser</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>effacer</translation>
    </message>
    <message>
        <source>Logs %1</source>
        <translation>Journaux %1</translation>
    </message>
    <message>
        <source>The log file "%1" could not be read.</source>
        <translation>Le journal « %1 » n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>  Error!</source>
        <translation>  Erreur !</translation>
    </message>
    <message>
        <source>The log file "%1" could not be removed.</source>
        <translation>Le journal « %1 » n’a pas pu être supprimé.</translation>
    </message>
    <message>
        <source>Custom Message I</source>
        <translation>Message personnalisé I</translation>
    </message>
    <message>
        <source>custom message %1</source>
        <translation>message personnalisé %1</translation>
    </message>
    <message>
        <source>This program will close in 5:00 minutes, please finish <byte value="xd"/>
your work, and if you would like to print before the <byte value="xd"/>
program exits, please do so now.<byte value="xd"/>
</source>
        <translation>Ce programme se fermera dans 5:00 minutes. Merci de terminer <byte value="xd"/>
votre travail ; si vous souhaitez imprimer avant la fermeture <byte value="xd"/>
du programme, faites-le maintenant.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Enter text here!<byte value="xd"/>
</source>
        <translation>Saisissez le texte ici !<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Custom Message %1</source>
        <translation>Message personnalisé %1</translation>
    </message>
    <message>
        <source>Mute Sound</source>
        <translation>Couper le son</translation>
    </message>
    <message>
        <source>mute sound</source>
        <translation>couper le son</translation>
    </message>
    <message>
        <source>mute message</source>
        <translation>couper le message</translation>
    </message>
    <message>
        <source>clear on exit</source>
        <translation>effacer en sortant</translation>
    </message>
    <message>
        <source>  The *mute sound* checkbox must be checked.</source>
        <translation>  La case *couper le son* doit être cochée.</translation>
    </message>
    <message>
        <source>Options I</source>
        <translation>Options I</translation>
    </message>
    <message>
        <source>program</source>
        <translation>programme</translation>
    </message>
    <message>
        <source>browse</source>
        <translation>parcourir</translation>
    </message>
    <message>
        <source>program title</source>
        <translation>titre du programme</translation>
    </message>
    <message>
        <source>activate</source>
        <translation>activer</translation>
    </message>
    <message>
        <source>custom notify</source>
        <translation>avis personnalisé</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>aperçu</translation>
    </message>
    <message>
        <source>play</source>
        <translation>écouter</translation>
    </message>
    <message>
        <source>notify</source>
        <translation>avis</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 minutes</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minutes</translation>
    </message>
    <message>
        <source>45 minutes</source>
        <translation>45 minutes</translation>
    </message>
    <message>
        <source>60 minutes</source>
        <translation>60 minutes</translation>
    </message>
    <message>
        <source>timer restart</source>
        <translation>relancer</translation>
    </message>
    <message>
        <source>Resets the time after the timer expires.</source>
        <translation>Remet le temps à zéro quand le minuteur est écoulé.</translation>
    </message>
    <message>
        <source>remain open</source>
        <translation>laisser ouvert</translation>
    </message>
    <message>
        <source>The program will remain open after the timer expires.</source>
        <translation>Le programme reste ouvert quand le minuteur est écoulé.</translation>
    </message>
    <message>
        <source>more time</source>
        <translation>plus de temps</translation>
    </message>
    <message>
        <source>A patron may take more time: the minutes below, as many times a run as set.</source>
        <translation>Un usager peut prendre plus de temps : les minutes ci-dessous, autant de fois par session qu’indiqué.</translation>
    </message>
    <message>
        <source>more time: minutes each time</source>
        <translation>plus de temps : minutes à chaque fois</translation>
    </message>
    <message>
        <source>minutes each</source>
        <translation>min chaque</translation>
    </message>
    <message>
        <source>more time: times a run</source>
        <translation>plus de temps : fois par session</translation>
    </message>
    <message>
        <source>times a run</source>
        <translation>fois</translation>
    </message>
    <message>
        <source>clock size</source>
        <translation>taille de l’horloge</translation>
    </message>
    <message>
        <source>The size of the patron's clock; it grows further with the desktop's text size.</source>
        <translation>La taille de l’horloge de l’usager ; elle grandit aussi avec la taille du texte du bureau.</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normale</translation>
    </message>
    <message>
        <source>large</source>
        <translation>grande</translation>
    </message>
    <message>
        <source>extra large</source>
        <translation>très grande</translation>
    </message>
    <message>
        <source>Select Sound</source>
        <translation>Choisir un son</translation>
    </message>
    <message>
        <source>Select Program</source>
        <translation>Choisir un programme</translation>
    </message>
    <message>
        <source>Unable to play the sound!</source>
        <translation>Impossible de jouer le son !</translation>
    </message>
    <message>
        <source>Unable to play the sound! No sound file is chosen.</source>
        <translation>Impossible de jouer le son ! Aucun fichier son n’est choisi.</translation>
    </message>
    <message>
        <source>Unable to play the sound! No sound file is chosen. There is no sound output (no sound server is running).</source>
        <translation>Impossible de jouer le son ! Aucun fichier son n’est choisi. Il n’y a pas de sortie audio (aucun serveur de son ne fonctionne).</translation>
    </message>
    <message>
        <source>Unable to play the sound! File not found!</source>
        <translation>Impossible de jouer le son ! Fichier introuvable !</translation>
    </message>
    <message>
        <source>Unable to play the sound! File not found! There is no sound output (no sound server is running).</source>
        <translation>Impossible de jouer le son ! Fichier introuvable ! Il n’y a pas de sortie audio (aucun serveur de son ne fonctionne).</translation>
    </message>
    <message>
        <source>Unable to play the sound! There is no sound output (no sound server is running).</source>
        <translation>Impossible de jouer le son ! Il n’y a pas de sortie audio (aucun serveur de son ne fonctionne).</translation>
    </message>
    <message>
        <source>Set Username and Password</source>
        <translation>Nom d’utilisateur et mot de passe</translation>
    </message>
    <message>
        <source>  Notice!</source>
        <translation>  Avis !</translation>
    </message>
    <message>
        <source>  The username and password could not be saved in the folder<byte value="xd"/>
          %1<byte value="xd"/>
  They count until the program ends.</source>
        <translation>  Le nom d’utilisateur et le mot de passe n’ont pas pu être enregistrés dans le dossier<byte value="xd"/>
          %1<byte value="xd"/>
  Ils restent valables jusqu’à la fin du programme.</translation>
    </message>
    <message>
        <source>* NOTE *  If you forget, or lose your username and<byte value="xd"/>
   password, end the timer and remove the following folder;<byte value="xd"/>
   the default username and password then count again...<byte value="xd"/>
          %1</source>
        <translation>* NOTE *  Si vous oubliez ou perdez votre nom d’utilisateur et<byte value="xd"/>
   votre mot de passe, arrêtez le minuteur et supprimez le dossier suivant ;<byte value="xd"/>
   les valeurs par défaut redeviennent alors valables...<byte value="xd"/>
          %1</translation>
    </message>
    <message>
        <source>title</source>
        <translation>titre</translation>
    </message>
    <message>
        <source>General Use Policy</source>
        <translation>Règlement d’utilisation</translation>
    </message>
    <message>
        <source>policy text</source>
        <translation>texte du règlement</translation>
    </message>
    <message>
        <source>Customize 95/98 Security</source>
        <translation>Sécurité 95/98</translation>
    </message>
    <message>
        <source>default</source>
        <translation>défaut</translation>
    </message>
    <message>
        <source>The settings file "%1" could not be read when the program started, so it is not replaced.</source>
        <translation>Le fichier de réglages « %1 » n’a pas pu être lu au démarrage du programme : il n’est donc pas remplacé.</translation>
    </message>
    <message>
        <source>The folder of the settings file "%1" could not be made.</source>
        <translation>Le dossier du fichier de réglages « %1 » n’a pas pu être créé.</translation>
    </message>
    <message>
        <source>The settings file "%1" could not be saved: %2.</source>
        <translation>Le fichier de réglages « %1 » n’a pas pu être enregistré : %2.</translation>
    </message>
    <message>
        <source>The settings file "%1" is not a file that can be read, so it is not replaced.</source>
        <translation>Le fichier de réglages « %1 » n’est pas un fichier lisible : il n’est donc pas remplacé.</translation>
    </message>
    <message>
        <source>The settings could not be saved.<byte value="xd"/>
%1<byte value="xd"/>
The settings saved before are kept unchanged.</source>
        <translation>Les réglages n’ont pas pu être enregistrés.<byte value="xd"/>
%1<byte value="xd"/>
Les réglages enregistrés auparavant restent inchangés.</translation>
    </message>
    <message>
        <source>The settings file "%1" could not be read: %2.<byte value="xd"/>
Every setting is at its default. The file is left as it is and is not overwritten, so settings changed now are not saved: repair or remove it, then start Kestrix again.</source>
        <translation>Le fichier de réglages « %1 » n’a pas pu être lu : %2.<byte value="xd"/>
Tous les réglages sont à leur valeur par défaut. Le fichier est laissé tel quel et n’est pas écrasé ; les réglages modifiés maintenant ne seront donc pas enregistrés : réparez-le ou supprimez-le, puis relancez Kestrix.</translation>
    </message>
    <message>
        <source>The settings file was damaged.</source>
        <translation>Le fichier de réglages était endommagé.</translation>
    </message>
    <message>
        <source>The settings file is incomplete.</source>
        <translation>Le fichier de réglages est incomplet.</translation>
    </message>
    <message>
        <source>%1 line of it could not be read.</source>
        <translation>%1 ligne n’a pas pu être lue.</translation>
    </message>
    <message>
        <source>%1 lines of it could not be read.</source>
        <translation>%1 lignes n’ont pas pu être lues.</translation>
    </message>
    <message>
        <source>No saved setting was lost; every setting was kept.</source>
        <translation>Aucun réglage enregistré n’a été perdu ; tous les réglages sont conservés.</translation>
    </message>
    <message>
        <source>%1 of the %2 settings saved in it is lost and back at its default; every other setting was kept.</source>
        <translation>%1 des %2 réglages qui y étaient enregistrés est perdu et revenu à sa valeur par défaut ; tous les autres sont conservés.</translation>
    </message>
    <message>
        <source>%1 of the %2 settings saved in it are lost and back at their defaults; every other setting was kept.</source>
        <translation>%1 des %2 réglages qui y étaient enregistrés sont perdus et revenus à leur valeur par défaut ; tous les autres sont conservés.</translation>
    </message>
    <message>
        <source>No copy of the damaged file could be kept.</source>
        <translation>Aucune copie du fichier endommagé n’a pu être gardée.</translation>
    </message>
    <message>
        <source>The damaged file is kept as "%1".</source>
        <translation>Le fichier endommagé est conservé sous « %1 ».</translation>
    </message>
    <message>
        <source>The security settings are not known, so the workstation starts on the lockout screen. Log in, check them and close the administrator area to save them.</source>
        <translation>Les réglages de sécurité sont inconnus : le poste démarre donc sur l’écran de verrouillage. Connectez-vous, vérifiez-les et fermez l’espace d’administration pour les enregistrer.</translation>
    </message>
    <message>
        <source>Sound Files</source>
        <translation>Fichiers son</translation>
    </message>
    <message>
        <source>Kestrix Help</source>
        <translation>Aide de Kestrix</translation>
    </message>
    <message>
        <source>hrs</source>
        <translation>h</translation>
    </message>
    <message>
        <source>mins</source>
        <translation>min</translation>
    </message>
    <message>
        <source>secs</source>
        <translation>s</translation>
    </message>
    <message>
        <source>%1 hrs</source>
        <translation>%1 heures</translation>
    </message>
    <message>
        <source>%1 mins</source>
        <translation>%1 minutes</translation>
    </message>
    <message>
        <source>%1 secs</source>
        <translation>%1 secondes</translation>
    </message>
    <message>
        <source>The log file "%1" could not be written.<byte value="xd"/>
The run goes on without its log line.</source>
        <translation>Le journal « %1 » n’a pas pu être écrit.<byte value="xd"/>
La session continue sans sa ligne de journal.</translation>
    </message>
    <message>
        <source>The program of timer %1 is still open. Close it to start another program.</source>
        <translation>Le programme du minuteur %1 est encore ouvert. Fermez-le pour lancer un autre programme.</translation>
    </message>
    <message>
        <source>%1 is still open. Close it to start another program.</source>
        <translation>%1 est encore ouvert. Fermez-le pour lancer un autre programme.</translation>
    </message>
    <message>
        <source>The program "%1" of timer %2 could not be started.</source>
        <translation>Le programme « %1 » du minuteur %2 n’a pas pu être lancé.</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programmes</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>The help document is not installed.</source>
        <translation>Le document d’aide n’est pas installé.</translation>
    </message>
    <message>
        <source>Starts Kestrix by itself whenever this user signs in to Windows: ticking the box writes the value "Kestrix" under HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Run; clearing it empties the value.</source>
        <translation>Lance Kestrix tout seul chaque fois que cet utilisateur ouvre une session Windows : cocher la case écrit la valeur « Kestrix » sous HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Run ; la décocher vide la valeur.</translation>
    </message>
    <message>
        <source>The 95/98 security options need auto start.</source>
        <translation>La sécurité 95/98 demande le démarrage automatique.</translation>
    </message>
    <message>
        <source>  Help</source>
        <translation>  Aide</translation>
    </message>
    <message>
        <source>Kestrix cannot end this session for the next patron: the workstation's guard (kestrix-guard) is not running.</source>
        <translation>Kestrix ne peut pas terminer cette session pour l’usager suivant : le service de surveillance du poste (kestrix-guard) ne fonctionne pas.</translation>
    </message>
    <message>
        <source>There are 60 minutes remaining!</source>
        <translation>Il vous reste 60 minutes !</translation>
    </message>
    <message>
        <source>There are 45 minutes remaining!</source>
        <translation>Il vous reste 45 minutes !</translation>
    </message>
    <message>
        <source>There are 30 minutes remaining!</source>
        <translation>Il vous reste 30 minutes !</translation>
    </message>
    <message>
        <source>+%1 min</source>
        <translation>+%1 min</translation>
    </message>
    <message>
        <source>No more time can be given: this timer does not allow it.</source>
        <translation>Impossible d’accorder plus de temps : ce minuteur ne le permet pas.</translation>
    </message>
    <message>
        <source>No more time can be given: this run has had all the extra time the timer allows.</source>
        <translation>Impossible d’accorder plus de temps : cette session a déjà reçu tout le temps supplémentaire que le minuteur permet.</translation>
    </message>
    <message>
        <source>No more time can be given: no program of this timer is running.</source>
        <translation>Impossible d’accorder plus de temps : aucun programme de ce minuteur n’est en cours.</translation>
    </message>
    <message>
        <source>Programs I, II, &amp; III.</source>
        <translation>Programmes I, II et III.</translation>
    </message>
    <message>
        <source>Programs IV, V, &amp; VI.</source>
        <translation>Programmes IV, V et VI.</translation>
    </message>
    <message>
        <source>You must enter a time in timer %1.</source>
        <translation>Indiquez une durée pour le minuteur %1.</translation>
    </message>
    <message>
        <source>Options %1</source>
        <translation>Options %1</translation>
    </message>
    <message>
        <source>username</source>
        <translation>identifiant</translation>
    </message>
    <message>
        <source>  Entry!</source>
        <translation>  Connexion</translation>
    </message>
    <message>
        <source>Either Username or Password is Invalid!</source>
        <translation>Nom d’utilisateur ou mot de passe incorrect !</translation>
    </message>
    <message>
        <source>documents</source>
        <translation>documents</translation>
    </message>
    <message>
        <source>Disables Documents on Start Menu.</source>
        <translation>Masque Documents dans le menu Démarrer.</translation>
    </message>
    <message>
        <source>favorites</source>
        <translation>favoris</translation>
    </message>
    <message>
        <source>Disables Favorites on Start Menu.</source>
        <translation>Masque Favoris dans le menu Démarrer.</translation>
    </message>
    <message>
        <source>find</source>
        <translation>rechercher</translation>
    </message>
    <message>
        <source>Disables Find on Start Menu.</source>
        <translation>Masque Rechercher dans le menu Démarrer.</translation>
    </message>
    <message>
        <source>programs</source>
        <translation>programmes</translation>
    </message>
    <message>
        <source>Disables Programs on Start Menu.</source>
        <translation>Masque Programmes dans le menu Démarrer.</translation>
    </message>
    <message>
        <source>run</source>
        <translation>exécuter</translation>
    </message>
    <message>
        <source>Disables Run on Start Menu.</source>
        <translation>Masque Exécuter dans le menu Démarrer.</translation>
    </message>
    <message>
        <source>set taskbar</source>
        <translation>barre des tâches</translation>
    </message>
    <message>
        <source>Disables Set Taskbar on Start Menu.</source>
        <translation>Masque le réglage de la barre des tâches dans le menu Démarrer.</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>paramètres</translation>
    </message>
    <message>
        <source>Disables Settings on Start Menu.</source>
        <translation>Masque Paramètres dans le menu Démarrer.</translation>
    </message>
    <message>
        <source>right click explore</source>
        <translation>clic droit explorer</translation>
    </message>
    <message>
        <source>Disables Explore on right click menu.</source>
        <translation>Retire Explorer du menu du clic droit.</translation>
    </message>
    <message>
        <source>right click find</source>
        <translation>clic droit rechercher</translation>
    </message>
    <message>
        <source>Disables Find on right click menu.</source>
        <translation>Retire Rechercher du menu du clic droit.</translation>
    </message>
    <message>
        <source>right click open</source>
        <translation>clic droit ouvrir</translation>
    </message>
    <message>
        <source>Disables Open on right click menu.</source>
        <translation>Retire Ouvrir du menu du clic droit.</translation>
    </message>
    <message>
        <source>hide desktop icons</source>
        <translation>masquer les icônes</translation>
    </message>
    <message>
        <source>Hides the Desktop Icons.</source>
        <translation>Masque les icônes du Bureau.</translation>
    </message>
    <message>
        <source>hide taskbar</source>
        <translation>masquer la barre</translation>
    </message>
    <message>
        <source>Hides the Taskbar.</source>
        <translation>Masque la barre des tâches.</translation>
    </message>
    <message>
        <source>boot keys</source>
        <translation>touches de démarrage</translation>
    </message>
    <message>
        <source>Disables the Boot Keys on startup.</source>
        <translation>Bloque les touches de démarrage à l’allumage.</translation>
    </message>
    <message>
        <source>MS DOS prompt</source>
        <translation>invite MS-DOS</translation>
    </message>
    <message>
        <source>Disables MS DOS prompt.</source>
        <translation>Bloque l’invite MS-DOS.</translation>
    </message>
    <message>
        <source>MS DOS mode</source>
        <translation>mode MS-DOS</translation>
    </message>
    <message>
        <source>Disables restart in MS DOS mode.</source>
        <translation>Bloque le redémarrage en mode MS-DOS.</translation>
    </message>
    <message>
        <source>registry tools</source>
        <translation>outils du registre</translation>
    </message>
    <message>
        <source>Disables registry editing tools.</source>
        <translation>Bloque les outils d’édition du registre.</translation>
    </message>
    <message>
        <source>  The *auto start* checkbox must be checked in<byte value="xd"/>
order to use this feature.  Please refer to the Help<byte value="xd"/>
 section on *95/98 Security* for more information.</source>
        <translation>  La case *démarrage auto* doit être cochée<byte value="xd"/>
pour utiliser cette fonction. Voir dans l’aide<byte value="xd"/>
 la section *Sécurité 95/98*.</translation>
    </message>
    <message>
        <source> Click Right Mouse Button </source>
        <translation> Clic droit </translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Policy Editor</source>
        <translation>Éditeur du règlement</translation>
    </message>
    <message>
        <source>Kestrix, the usage timer for shared workstations. Without options it starts the timer on the desktop.</source>
        <translation>Kestrix, le minuteur d’utilisation des postes partagés. Sans option, il lance le minuteur sur le bureau.</translation>
    </message>
    <message>
        <source>Print these options and exit.</source>
        <translation>Affiche ces options et quitte.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>Print where the settings, the system-wide settings, the data, the logs, the credentials and the autostart entry of the calling user live, and this program's path, as name=path lines, and exit.</source>
        <translation>Affiche où se trouvent les réglages, les réglages du système, les données, les journaux, les identifiants et l’entrée de démarrage automatique de l’utilisateur appelant, ainsi que le chemin de ce programme, en lignes nom=chemin, et quitte.</translation>
    </message>
    <message>
        <source>As root: set the administrator's username to USER and a password asked on the terminal, for every user of this machine, in the system's folder (%1), and exit. They alone count while they are there.</source>
        <translation>En tant que root : fixe le nom d’utilisateur administrateur à USER et un mot de passe demandé dans le terminal, pour tous les utilisateurs de cette machine, dans le dossier du système (%1), et quitte. Tant qu’ils y sont, eux seuls comptent.</translation>
    </message>
    <message>
        <source>With --set-system-credentials: read the password from the first line of standard input instead.</source>
        <translation>Avec --set-system-credentials : lit le mot de passe sur la première ligne de l’entrée standard.</translation>
    </message>
    <message>
        <source>Write a report of the time used by timed runs (per day, hour, program and machine) from the usage file in the data folder, and exit.</source>
        <translation>Écrit un rapport du temps utilisé par les sessions minutées (par jour, heure, programme et machine) à partir du fichier d’utilisation du dossier de données, et quitte.</translation>
    </message>
    <message>
        <source>With --usage-report: read this machine's journal instead.</source>
        <translation>Avec --usage-report : lit plutôt le journal système de cette machine.</translation>
    </message>
    <message>
        <source>With --usage-report: read the journal files in DIR (a log collector's) instead.</source>
        <translation>Avec --usage-report : lit plutôt les fichiers journal de DIR (ceux d’un collecteur).</translation>
    </message>
    <message>
        <source>With --usage-report: read the usage file PATH instead.</source>
        <translation>Avec --usage-report : lit plutôt le fichier d’utilisation PATH.</translation>
    </message>
    <message>
        <source>With --usage-report: count from DATE on (2026-12-01 or 2026-12-01T08:00, each machine's local time).</source>
        <translation>Avec --usage-report : compte à partir de DATE (2026-12-01 ou 2026-12-01T08:00, heure locale de chaque machine).</translation>
    </message>
    <message>
        <source>With --usage-report: count until DATE (a day counts to its end).</source>
        <translation>Avec --usage-report : compte jusqu’à DATE (un jour compte jusqu’à sa fin).</translation>
    </message>
    <message>
        <source>With --usage-report: csv (the default) or html (one page with charts).</source>
        <translation>Avec --usage-report : csv (par défaut) ou html (une page avec graphiques).</translation>
    </message>
    <message>
        <source>With --usage-report: write the report to FILE instead of standard output.</source>
        <translation>Avec --usage-report : écrit le rapport dans FILE plutôt que sur la sortie standard.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Usage : %1 [options]</translation>
    </message>
    <message>
        <source>Usage file %1</source>
        <translation>Fichier d’utilisation %1</translation>
    </message>
    <message>
        <source>This machine's journal</source>
        <translation>Journal de ce poste</translation>
    </message>
    <message>
        <source>Journal files in %1</source>
        <translation>Fichiers de journal dans %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;auto start&lt;/b&gt;&lt;p&gt;Starts Kestrix by itself whenever this user logs in to the desktop.&lt;/p&gt;&lt;p&gt;On Linux, ticking the box writes an autostart entry, &lt;tt&gt;~/.config/autostart/kestrix.desktop&lt;/tt&gt;, that desktops following the XDG rules (GNOME, KDE Plasma, Xfce, MATE, Cinnamon, LXQt) read at login. Clearing the box turns the entry off; the file stays, marked hidden.&lt;/p&gt;&lt;p&gt;The &lt;b&gt;95/98 security&lt;/b&gt; options need auto start.&lt;/p&gt;</source>
        <translation>&lt;b&gt;démarrage auto&lt;/b&gt;&lt;p&gt;Lance Kestrix automatiquement chaque fois que cet utilisateur ouvre une session.&lt;/p&gt;&lt;p&gt;Sous Linux, cocher la case écrit une entrée de démarrage, &lt;tt&gt;~/.config/autostart/kestrix.desktop&lt;/tt&gt;, que les bureaux suivant les règles XDG (GNOME, KDE Plasma, Xfce, MATE, Cinnamon, LXQt) lisent à l’ouverture de session. Décocher la case désactive l’entrée ; le fichier reste, marqué comme masqué.&lt;/p&gt;&lt;p&gt;Les options de &lt;b&gt;sécurité 95/98&lt;/b&gt; exigent le démarrage automatique.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Installed applications:</source>
        <translation>Applications &amp;installées :</translation>
    </message>
    <message>
        <source>Installed applications</source>
        <translation>Applications installées</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>lun.</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>mar.</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>mer.</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>jeu.</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>ven.</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>sam.</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>dim.</translation>
    </message>
    <message>
        <source>1 more minute</source>
        <translation>1 minute de plus</translation>
    </message>
    <message>
        <source>%1 more minutes</source>
        <translation>%1 minutes de plus</translation>
    </message>
    <message>
        <source>Too many failed logins. Try again in %1 second.</source>
        <translation>Trop de connexions échouées. Réessayez dans %1 seconde.</translation>
    </message>
    <message>
        <source>Too many failed logins. Try again in %1 seconds.</source>
        <translation>Trop de connexions échouées. Réessayez dans %1 secondes.</translation>
    </message>
    <message>
        <source>The administrator's username and password are kept by the system and checked by kestrix-guard, which cannot check them now:<byte value="xd"/>
%1.<byte value="xd"/>
Nobody can log in until it can. The system administrator starts it with<byte value="xd"/>
          sudo systemctl start kestrix-guard</source>
        <translation>Le nom d’utilisateur et le mot de passe de l’administrateur sont gardés par le système et vérifiés par kestrix-guard, qui ne peut pas les vérifier pour l’instant :<byte value="xd"/>
%1.<byte value="xd"/>
Personne ne peut se connecter tant qu’il ne le peut pas. L’administrateur système le démarre avec<byte value="xd"/>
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
        <translation>Entrez avec le nom d’utilisateur et le mot de passe suivants :<byte value="xd"/>
<byte value="xd"/>
          Nom d’utilisateur :  %1<byte value="xd"/>
          Mot de passe :  %2<byte value="xd"/>
<byte value="xd"/>
Une fois dans l’espace d’administration, changez<byte value="xd"/>
ces valeurs avec le bouton *mot de passe*.</translation>
    </message>
    <message>
        <source>* NOTE *  The username and password are set by the system<byte value="xd"/>
   administrator in<byte value="xd"/>
          %1<byte value="xd"/>
   and cannot be changed here; change them with<byte value="xd"/>
          sudo kestrix --set-system-credentials USER</source>
        <translation>* NOTE *  Le nom d’utilisateur et le mot de passe sont fixés par<byte value="xd"/>
   l’administrateur système dans<byte value="xd"/>
          %1<byte value="xd"/>
   et ne peuvent pas être changés ici ; changez-les avec<byte value="xd"/>
          sudo kestrix --set-system-credentials USER</translation>
    </message>
    <message>
        <source>The administrator's username and password could not be read:<byte value="xd"/>
%1.<byte value="xd"/>
Nobody can log in until they are reset. They are the system's, kept in<byte value="xd"/>
          %2<byte value="xd"/>
The system administrator resets them with<byte value="xd"/>
          sudo kestrix --set-system-credentials USER</source>
        <translation>Le nom d’utilisateur et le mot de passe administrateur n’ont pas pu être lus :<byte value="xd"/>
%1.<byte value="xd"/>
Personne ne peut se connecter tant qu’ils ne sont pas redéfinis. Ils appartiennent au système et sont gardés dans<byte value="xd"/>
          %2<byte value="xd"/>
L’administrateur système les redéfinit avec<byte value="xd"/>
          sudo kestrix --set-system-credentials USER</translation>
    </message>
    <message>
        <source>The administrator's username and password could not be read:<byte value="xd"/>
%1.<byte value="xd"/>
Nobody can log in until they are reset. To reset them, end Kestrix, remove the folder<byte value="xd"/>
          %2<byte value="xd"/>
and start Kestrix again: the first-entry username and password then count until they are changed.</source>
        <translation>Le nom d’utilisateur et le mot de passe administrateur n’ont pas pu être lus :<byte value="xd"/>
%1.<byte value="xd"/>
Personne ne peut se connecter tant qu’ils ne sont pas redéfinis. Pour cela, quittez Kestrix, supprimez le dossier<byte value="xd"/>
          %2<byte value="xd"/>
et relancez Kestrix : les identifiants de première connexion valent alors jusqu’à ce qu’ils soient changés.</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1: %2 minutes</source>
        <translation>%1 : %2 minutes</translation>
    </message>
    <message>
        <source>Minutes used per day</source>
        <translation>Minutes utilisées par jour</translation>
    </message>
    <message>
        <source>Minutes used per hour of the day</source>
        <translation>Minutes utilisées par heure de la journée</translation>
    </message>
    <message>
        <source>Minutes used per weekday and hour</source>
        <translation>Minutes utilisées par jour de la semaine et par heure</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Séances</translation>
    </message>
    <message>
        <source>time ran out</source>
        <translation>temps écoulé</translation>
    </message>
    <message>
        <source>program closed early</source>
        <translation>programme fermé avant la fin</translation>
    </message>
    <message>
        <source>program could not start</source>
        <translation>le programme n’a pas pu démarrer</translation>
    </message>
    <message>
        <source>Kestrix or the session ended</source>
        <translation>arrêt de Kestrix ou de la session</translation>
    </message>
    <message>
        <source>all recorded time</source>
        <translation>toute la période enregistrée</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>jusqu’au %1 inclus</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>jusqu’à %1</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>à partir du %1</translation>
    </message>
    <message>
        <source>Kestrix usage report</source>
        <translation>Rapport d’utilisation de Kestrix</translation>
    </message>
    <message>
        <source>%1 run, %2 used.</source>
        <translation>%1 séance, %2 utilisées.</translation>
    </message>
    <message>
        <source>%1 runs, %2 used.</source>
        <translation>%1 séances, %2 utilisées.</translation>
    </message>
    <message>
        <source>No runs were recorded in this period.</source>
        <translation>Aucune séance n’a été enregistrée sur cette période.</translation>
    </message>
    <message>
        <source>Per program</source>
        <translation>Par programme</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Per machine</source>
        <translation>Par poste</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Poste</translation>
    </message>
    <message>
        <source>How runs ended</source>
        <translation>Fin des séances</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Nothing was skipped.</source>
        <translation>Rien n’a été ignoré.</translation>
    </message>
    <message>
        <source>Skipped %1 line or entry:</source>
        <translation>%1 ligne ou entrée ignorée :</translation>
    </message>
    <message>
        <source>Skipped %1 lines or entries:</source>
        <translation>%1 lignes ou entrées ignorées :</translation>
    </message>
</context>
</TS>
