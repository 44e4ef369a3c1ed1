<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Kestrix</name>
    <message>
        <source>The system administrator sets this for every user of this computer.</source>
        <translation>El administrador del sistema fija esto para todos los usuarios de este equipo.</translation>
    </message>
    <message>
        <source>About Kestrix</source>
        <translation>Acerca de Kestrix</translation>
    </message>
    <message>
        <source>A usage timer for shared workstations.
Version 1.0</source>
        <translation>Un temporizador de uso para puestos compartidos.
Versión 1.0</translation>
    </message>
    <message>
        <source>close</source>
        <translation>cerrar</translation>
    </message>
    <message>
        <source>Kestrix logo</source>
        <translation>logotipo de Kestrix</translation>
    </message>
    <message>
        <source>a usage timer by the Kestrix team</source>
        <translation>un temporizador del equipo Kestrix</translation>
    </message>
    <message>
        <source>program %1</source>
        <translation>programa %1</translation>
    </message>
    <message>
        <source>programs I, II and III</source>
        <translation>programas I, II y III</translation>
    </message>
    <message>
        <source>programs IV, V and VI</source>
        <translation>programas IV, V y VI</translation>
    </message>
    <message>
        <source>start</source>
        <translation>iniciar</translation>
    </message>
    <message>
        <source>admin</source>
        <translation>admin</translation>
    </message>
    <message>
        <source>notice</source>
        <translation>aviso</translation>
    </message>
    <message>
        <source>message</source>
        <translation>mensaje</translation>
    </message>
    <message>
        <source>time remaining</source>
        <translation>tiempo restante</translation>
    </message>
    <message>
        <source>There are 15 minutes remaining!</source>
        <translation>¡Le quedan 15 minutos!</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>aceptar</translation>
    </message>
    <message>
        <source>timers</source>
        <translation>tiempos</translation>
    </message>
    <message>
        <source>timer %1</source>
        <translation>temporizador %1</translation>
    </message>
    <message>
        <source>options</source>
        <translation>opciones</translation>
    </message>
    <message>
        <source>security</source>
        <translation>seguridad</translation>
    </message>
    <message>
        <source>auto start</source>
        <translation>inicio auto</translation>
    </message>
    <message>
        <source>Automatically starts with Windows.</source>
        <translation>Se inicia automáticamente con Windows.</translation>
    </message>
    <message>
        <source>disable keys</source>
        <translation>bloquear teclas</translation>
    </message>
    <message>
        <source>Disables Keys (ctrl-alt-del, alt-tab, ctrl-esc, etc.) in Windows 95, &amp; 98.</source>
        <translation>Bloquea teclas (Ctrl-Alt-Supr, Alt-Tab, Ctrl-Esc, etc.) en Windows 95 y 98.</translation>
    </message>
    <message>
        <source>lockout screen</source>
        <translation>bloqueo</translation>
    </message>
    <message>
        <source>Activates the lockout screen when the timer expires.</source>
        <translation>Muestra la pantalla de bloqueo cuando se acaba el tiempo.</translation>
    </message>
    <message>
        <source>Initiates security features in Windows 95, &amp; 98.</source>
        <translation>Activa las funciones de seguridad de Windows 95 y 98.</translation>
    </message>
    <message>
        <source>95/98 security</source>
        <translation>seg. 95/98</translation>
    </message>
    <message>
        <source>NT security</source>
        <translation>seguridad NT</translation>
    </message>
    <message>
        <source>Unable to End Task through NT Task Manager (ctrl-alt-del).</source>
        <translation>Impide «Finalizar tarea» en el Administrador de tareas de NT (Ctrl-Alt-Supr).</translation>
    </message>
    <message>
        <source>about</source>
        <translation>acerca de</translation>
    </message>
    <message>
        <source>help</source>
        <translation>ayuda</translation>
    </message>
    <message>
        <source>logs</source>
        <translation>registros</translation>
    </message>
    <message>
        <source>password</source>
        <translation>contraseña</translation>
    </message>
    <message>
        <source>policy</source>
        <translation>normas</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>sonido</translation>
    </message>
    <message>
        <source>close admin</source>
        <translation>salir admin</translation>
    </message>
    <message>
        <source>exit timer</source>
        <translation>terminar</translation>
    </message>
    <message>
        <source>next patron</source>
        <translation>siguiente</translation>
    </message>
    <message>
        <source>Ends this session: the workstation is made ready for the next patron.</source>
        <translation>Termina esta sesión: el puesto queda listo para el siguiente usuario.</translation>
    </message>
    <message>
        <source>language</source>
        <translation>idioma</translation>
    </message>
    <message>
        <source>The language of the windows for every patron; each patron may pick another.</source>
        <translation>El idioma de las ventanas para todos los usuarios; cada uno puede elegir otro.</translation>
    </message>
    <message>
        <source>site language</source>
        <translation>idioma del centro</translation>
    </message>
    <message>
        <source>desktop</source>
        <translation>escritorio</translation>
    </message>
    <message>
        <source>Lockout Screen</source>
        <translation>Pantalla de bloqueo</translation>
    </message>
    <message>
        <source>Please contact the System
Administrator for access!</source>
        <translation>¡Diríjase al personal
para poder acceder!</translation>
    </message>
    <message>
        <source>Admin Login</source>
        <translation>Acceso de administración</translation>
    </message>
    <message>
        <source>enter</source>
        <translation>entrar</translation>
    </message>
    <message>
        <source>Logs I</source>
        <translation>Registros I</translation>
    </message>
    <message>
        <source>logs %1</source>
        <translation>registros %1</translation>
    </message>
    <message>
        <source>total entries</source>
        <translation>nº de entradas</translation>
    </message>
    <message>
        <source>update</source>
        <translation>actualizar</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>borrar</translation>
    </message>
    <message>
        <source>Logs %1</source>
        <translation>Registros %1</translation>
    </message>
    <message>
        <source>The log file "%1" could not be read.</source>
        <translation>No se pudo leer el registro «%1».</translation>
    </message>
    <message>
        <source>  Error!</source>
        <translation>  ¡Error!</translation>
    </message>
    <message>
        <source>The log file "%1" could not be removed.</source>
        <translation>No se pudo eliminar el registro «%1».</translation>
    </message>
    <message>
        <source>Custom Message I</source>
        <translation>Mensaje personalizado I</translation>
    </message>
    <message>
        <source>custom message %1</source>
        <translation>mensaje personalizado %1</translation>
    </message>
    <message>
        <source>This program will close in 5:00 minutes, please finish <byte value="xd"/>
your work, and if you would like to print before the <byte value="xd"/>
program exits, please do so now.<byte value="xd"/>
</source>
        <translation>Este programa se cerrará en 5:00 minutos; por favor, termine <byte value="xd"/>
su trabajo y, si desea imprimir antes de que <byte value="xd"/>
se cierre el programa, hágalo ahora.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Enter text here!<byte value="xd"/>
</source>
        <translation>¡Escriba el texto aquí!<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Custom Message %1</source>
        <translation>Mensaje personalizado %1</translation>
    </message>
    <message>
        <source>Mute Sound</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>mute sound</source>
        <translation>silenciar sonido</translation>
    </message>
    <message>
        <source>mute message</source>
        <translation>silenciar aviso</translation>
    </message>
    <message>
        <source>clear on exit</source>
        <translation>borrar al salir</translation>
    </message>
    <message>
        <source>  The *mute sound* checkbox must be checked.</source>
        <translation>  La casilla *silenciar sonido* debe estar marcada.</translation>
    </message>
    <message>
        <source>Options I</source>
        <translation>Opciones I</translation>
    </message>
    <message>
        <source>program</source>
        <translation>programa</translation>
    </message>
    <message>
        <source>browse</source>
        <translation>examinar</translation>
    </message>
    <message>
        <source>program title</source>
        <translation>título del programa</translation>
    </message>
    <message>
        <source>activate</source>
        <translation>activar</translation>
    </message>
    <message>
        <source>custom notify</source>
        <translation>aviso propio</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>vista previa</translation>
    </message>
    <message>
        <source>play</source>
        <translation>reproducir</translation>
    </message>
    <message>
        <source>notify</source>
        <translation>avisos</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 minutos</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minutos</translation>
    </message>
    <message>
        <source>45 minutes</source>
        <translation>45 minutos</translation>
    </message>
    <message>
        <source>60 minutes</source>
        <translation>60 minutos</translation>
    </message>
    <message>
        <source>timer restart</source>
        <translation>reiniciar</translation>
    </message>
    <message>
        <source>Resets the time after the timer expires.</source>
        <translation>Restablece el tiempo cuando el temporizador termina.</translation>
    </message>
    <message>
        <source>remain open</source>
        <translation>dejar abierto</translation>
    </message>
    <message>
        <source>The program will remain open after the timer expires.</source>
        <translation>El programa sigue abierto cuando el temporizador termina.</translation>
    </message>
    <message>
        <source>more time</source>
        <translation>más tiempo</translation>
    </message>
    <message>
        <source>A patron may take more time: the minutes below, as many times a run as set.</source>
        <translation>Un usuario puede tomar más tiempo: los minutos de abajo, tantas veces por sesión como se indique.</translation>
    </message>
    <message>
        <source>more time: minutes each time</source>
        <translation>más tiempo: minutos cada vez</translation>
    </message>
    <message>
        <source>minutes each</source>
        <translation>minutos cada</translation>
    </message>
    <message>
        <source>more time: times a run</source>
        <translation>más tiempo: veces por sesión</translation>
    </message>
    <message>
        <source>times a run</source>
        <translation>veces</translation>
    </message>
    <message>
        <source>clock size</source>
        <translation>tamaño del reloj</translation>
    </message>
    <message>
        <source>The size of the patron's clock; it grows further with the desktop's text size.</source>
        <translation>El tamaño del reloj del usuario; crece además con el tamaño de texto del escritorio.</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>large</source>
        <translation>grande</translation>
    </message>
    <message>
        <source>extra large</source>
        <translation>muy grande</translation>
    </message>
    <message>
        <source>Select Sound</source>
        <translation>Elegir sonido</translation>
    </message>
    <message>
        <source>Select Program</source>
        <translation>Elegir programa</translation>
    </message>
    <message>
        <source>Unable to play the sound!</source>
        <translation>¡No se puede reproducir el sonido!</translation>
    </message>
    <message>
        <source>Unable to play the sound! No sound file is chosen.</source>
        <translation>¡No se puede reproducir el sonido! No se ha elegido ningún archivo de sonido.</translation>
    </message>
    <message>
        <source>Unable to play the sound! No sound file is chosen. There is no sound output (no sound server is running).</source>
        <translation>¡No se puede reproducir el sonido! No se ha elegido ningún archivo de sonido. No hay salida de sonido (no se está ejecutando ningún servidor de sonido).</translation>
    </message>
    <message>
        <source>Unable to play the sound! File not found!</source>
        <translation>¡No se puede reproducir el sonido! ¡Archivo no encontrado!</translation>
    </message>
    <message>
        <source>Unable to play the sound! File not found! There is no sound output (no sound server is running).</source>
        <translation>¡No se puede reproducir el sonido! ¡Archivo no encontrado! No hay salida de sonido (no se está ejecutando ningún servidor de sonido).</translation>
    </message>
    <message>
        <source>Unable to play the sound! There is no sound output (no sound server is running).</source>
        <translation>¡No se puede reproducir el sonido! No hay salida de sonido (no se está ejecutando ningún servidor de sonido).</translation>
    </message>
    <message>
        <source>Set Username and Password</source>
        <translation>Usuario y contraseña</translation>
    </message>
    <message>
        <source>  Notice!</source>
        <translation>  ¡Aviso!</translation>
    </message>
    <message>
        <source>  The username and password could not be saved in the folder<byte value="xd"/>
          %1<byte value="xd"/>
  They count until the program ends.</source>
        <translation>  No se pudieron guardar el usuario y la contraseña en la carpeta<byte value="xd"/>
          %1<byte value="xd"/>
  Valen hasta que termine el programa.</translation>
    </message>
    <message>
        <source>* NOTE *  If you forget, or lose your username and<byte value="xd"/>
   password, end the timer and remove the following folder;<byte value="xd"/>
   the default username and password then count again...<byte value="xd"/>
          %1</source>
        <translation>* NOTA *  Si olvida o pierde su usuario y<byte value="xd"/>
   contraseña, cierre el temporizador y elimine esta carpeta;<byte value="xd"/>
   entonces vuelven a valer los valores predeterminados...<byte value="xd"/>
          %1</translation>
    </message>
    <message>
        <source>title</source>
        <translation>título</translation>
    </message>
    <message>
        <source>General Use Policy</source>
        <translation>Normas de uso</translation>
    </message>
    <message>
        <source>policy text</source>
        <translation>texto de las normas</translation>
    </message>
    <message>
        <source>Customize 95/98 Security</source>
        <translation>Seguridad 95/98</translation>
    </message>
    <message>
        <source>default</source>
        <translation>estándar</translation>
    </message>
    <message>
        <source>The settings file "%1" could not be read when the program started, so it is not replaced.</source>
        <translation>No se pudo leer el archivo de configuración «%1» al iniciar el programa, así que no se reemplaza.</translation>
    </message>
    <message>
        <source>The folder of the settings file "%1" could not be made.</source>
        <translation>No se pudo crear la carpeta del archivo de configuración «%1».</translation>
    </message>
    <message>
        <source>The settings file "%1" could not be saved: %2.</source>
        <translation>No se pudo guardar el archivo de configuración «%1»: %2.</translation>
    </message>
    <message>
        <source>The settings file "%1" is not a file that can be read, so it is not replaced.</source>
        <translation>El archivo de ajustes «%1» no es un archivo que se pueda leer, por lo que no se reemplaza.</translation>
    </message>
    <message>
        <source>The settings could not be saved.<byte value="xd"/>
%1<byte value="xd"/>
The settings saved before are kept unchanged.</source>
        <translation>No se pudo guardar la configuración.<byte value="xd"/>
%1<byte value="xd"/>
La configuración guardada antes se mantiene sin cambios.</translation>
    </message>
    <message>
        <source>The settings file "%1" could not be read: %2.<byte value="xd"/>
Every setting is at its default. The file is left as it is and is not overwritten, so settings changed now are not saved: repair or remove it, then start Kestrix again.</source>
        <translation>No se pudo leer el archivo de configuración «%1»: %2.<byte value="xd"/>
Toda la configuración está en sus valores predeterminados. El archivo se deja como está y no se sobrescribe, así que lo que cambie ahora no se guardará: repárelo o elimínelo y vuelva a iniciar Kestrix.</translation>
    </message>
    <message>
        <source>The settings file was damaged.</source>
        <translation>El archivo de configuración estaba dañado.</translation>
    </message>
    <message>
        <source>The settings file is incomplete.</source>
        <translation>El archivo de configuración está incompleto.</translation>
    </message>
    <message>
        <source>%1 line of it could not be read.</source>
        <translation>No se pudo leer %1 línea.</translation>
    </message>
    <message>
        <source>%1 lines of it could not be read.</source>
        <translation>No se pudieron leer %1 líneas.</translation>
    </message>
    <message>
        <source>No saved setting was lost; every setting was kept.</source>
        <translation>No se perdió ningún ajuste guardado; se conservan todos.</translation>
    </message>
    <message>
        <source>%1 of the %2 settings saved in it is lost and back at its default; every other setting was kept.</source>
        <translation>%1 de los %2 ajustes guardados en él se ha perdido y vuelve a su valor predeterminado; los demás se conservan.</translation>
    </message>
    <message>
        <source>%1 of the %2 settings saved in it are lost and back at their defaults; every other setting was kept.</source>
        <translation>%1 de los %2 ajustes guardados en él se han perdido y vuelven a sus valores predeterminados; los demás se conservan.</translation>
    </message>
    <message>
        <source>No copy of the damaged file could be kept.</source>
        <translation>No se pudo conservar una copia del archivo dañado.</translation>
    </message>
    <message>
        <source>The damaged file is kept as "%1".</source>
        <translation>El archivo dañado se conserva como «%1».</translation>
    </message>
    <message>
        <source>The security settings are not known, so the workstation starts on the lockout screen. Log in, check them and close the administrator area to save them.</source>
        <translation>No se conoce la configuración de seguridad, así que el puesto arranca en la pantalla de bloqueo. Inicie sesión, revísela y cierre el área de administración para guardarla.</translation>
    </message>
    <message>
        <source>Sound Files</source>
        <translation>Archivos de sonido</translation>
    </message>
    <message>
        <source>Kestrix Help</source>
        <translation>Ayuda de Kestrix</translation>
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
        <translation>%1 horas</translation>
    </message>
    <message>
        <source>%1 mins</source>
        <translation>%1 minutos</translation>
    </message>
    <message>
        <source>%1 secs</source>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>The log file "%1" could not be written.<byte value="xd"/>
The run goes on without its log line.</source>
        <translation>No se pudo escribir en el registro «%1».<byte value="xd"/>
La sesión sigue sin su línea de registro.</translation>
    </message>
    <message>
        <source>The program of timer %1 is still open. Close it to start another program.</source>
        <translation>El programa del temporizador %1 sigue abierto. Ciérrelo para iniciar otro programa.</translation>
    </message>
    <message>
        <source>%1 is still open. Close it to start another program.</source>
        <translation>%1 sigue abierto. Ciérrelo para iniciar otro programa.</translation>
    </message>
    <message>
        <source>The program "%1" of timer %2 could not be started.</source>
        <translation>No se pudo iniciar el programa «%1» del temporizador %2.</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programas</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>The help document is not installed.</source>
        <translation>El documento de ayuda no está instalado.</translation>
    </message>
    <message>
        <source>Starts Kestrix by itself whenever this user signs in to Windows: ticking the box writes the value "Kestrix" under HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Run; clearing it empties the value.</source>
        <translation>Inicia Kestrix por sí solo cada vez que este usuario entra en Windows: al marcar la casilla se escribe el valor «Kestrix» en HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Run; al desmarcarla, el valor se vacía.</translation>
    </message>
    <message>
        <source>The 95/98 security options need auto start.</source>
        <translation>La seg. 95/98 necesita el inicio auto.</translation>
    </message>
    <message>
        <source>  Help</source>
        <translation>  Ayuda</translation>
    </message>
    <message>
        <source>Kestrix cannot end this session for the next patron: the workstation's guard (kestrix-guard) is not running.</source>
        <translation>Kestrix no puede terminar esta sesión para el siguiente usuario: el servicio de vigilancia del puesto (kestrix-guard) no se está ejecutando.</translation>
    </message>
    <message>
        <source>There are 60 minutes remaining!</source>
        <translation>¡Le quedan 60 minutos!</translation>
    </message>
    <message>
        <source>There are 45 minutes remaining!</source>
        <translation>¡Le quedan 45 minutos!</translation>
    </message>
    <message>
        <source>There are 30 minutes remaining!</source>
        <translation>¡Le quedan 30 minutos!</translation>
    </message>
    <message>
        <source>+%1 min</source>
        <translation>+%1 min</translation>
    </message>
    <message>
        <source>No more time can be given: this timer does not allow it.</source>
        <translation>No se puede dar más tiempo: este temporizador no lo permite.</translation>
    </message>
    <message>
        <source>No more time can be given: this run has had all the extra time the timer allows.</source>
        <translation>No se puede dar más tiempo: esta sesión ya ha recibido todo el tiempo adicional que permite el temporizador.</translation>
    </message>
    <message>
        <source>No more time can be given: no program of this timer is running.</source>
        <translation>No se puede dar más tiempo: no hay ningún programa de este temporizador en marcha.</translation>
    </message>
    <message>
        <source>Programs I, II, &amp; III.</source>
        <translation>Programas I, II y III.</translation>
    </message>
    <message>
        <source>Programs IV, V, &amp; VI.</source>
        <translation>Programas IV, V y VI.</translation>
    </message>
    <message>
        <source>You must enter a time in timer %1.</source>
        <translation>Debe indicar un tiempo en el temporizador %1.</translation>
    </message>
    <message>
        <source>Options %1</source>
        <translation>Opciones %1</translation>
    </message>
    <message>
        <source>username</source>
        <translation>usuario</translation>
    </message>
    <message>
        <source>  Entry!</source>
        <translation>  Acceso</translation>
    </message>
    <message>
        <source>Either Username or Password is Invalid!</source>
        <translation>¡Usuario o contraseña no válidos!</translation>
    </message>
    <message>
        <source>documents</source>
        <translation>documentos</translation>
    </message>
    <message>
        <source>Disables Documents on Start Menu.</source>
        <translation>Quita Documentos del menú Inicio.</translation>
    </message>
    <message>
        <source>favorites</source>
        <translation>favoritos</translation>
    </message>
    <message>
        <source>Disables Favorites on Start Menu.</source>
        <translation>Quita Favoritos del menú Inicio.</translation>
    </message>
    <message>
        <source>find</source>
        <translation>buscar</translation>
    </message>
    <message>
        <source>Disables Find on Start Menu.</source>
        <translation>Quita Buscar del menú Inicio.</translation>
    </message>
    <message>
        <source>programs</source>
        <translation>programas</translation>
    </message>
    <message>
        <source>Disables Programs on Start Menu.</source>
        <translation>Quita Programas del menú Inicio.</translation>
    </message>
    <message>
        <source>run</source>
        <translation>ejecutar</translation>
    </message>
    <message>
        <source>Disables Run on Start Menu.</source>
        <translation>Quita Ejecutar del menú Inicio.</translation>
    </message>
    <message>
        <source>set taskbar</source>
        <translation>barra de tareas</translation>
    </message>
    <message>
        <source>Disables Set Taskbar on Start Menu.</source>
        <translation>Quita la configuración de la barra de tareas del menú Inicio.</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>configuración</translation>
    </message>
    <message>
        <source>Disables Settings on Start Menu.</source>
        <translation>Quita Configuración del menú Inicio.</translation>
    </message>
    <message>
        <source>right click explore</source>
        <translation>clic derecho explorar</translation>
    </message>
    <message>
        <source>Disables Explore on right click menu.</source>
        <translation>Quita Explorar del menú del clic derecho.</translation>
    </message>
    <message>
        <source>right click find</source>
        <translation>clic derecho buscar</translation>
    </message>
    <message>
        <source>Disables Find on right click menu.</source>
        <translation>Quita Buscar del menú del clic derecho.</translation>
    </message>
    <message>
        <source>right click open</source>
        <translation>clic derecho abrir</translation>
    </message>
    <message>
        <source>Disables Open on right click menu.</source>
        <translation>Quita Abrir del menú del clic derecho.</translation>
    </message>
    <message>
        <source>hide desktop icons</source>
        <translation>ocultar iconos</translation>
    </message>
    <message>
        <source>Hides the Desktop Icons.</source>
        <translation>Oculta los iconos del escritorio.</translation>
    </message>
    <message>
        <source>hide taskbar</source>
        <translation>ocultar barra</translation>
    </message>
    <message>
        <source>Hides the Taskbar.</source>
        <translation>Oculta la barra de tareas.</translation>
    </message>
    <message>
        <source>boot keys</source>
        <translation>teclas de arranque</translation>
    </message>
    <message>
        <source>Disables the Boot Keys on startup.</source>
        <translation>Bloquea las teclas de arranque al iniciar.</translation>
    </message>
    <message>
        <source>MS DOS prompt</source>
        <translation>símbolo MS-DOS</translation>
    </message>
    <message>
        <source>Disables MS DOS prompt.</source>
        <translation>Bloquea el símbolo del sistema de MS-DOS.</translation>
    </message>
    <message>
        <source>MS DOS mode</source>
        <translation>modo MS-DOS</translation>
    </message>
    <message>
        <source>Disables restart in MS DOS mode.</source>
        <translation>Bloquea el reinicio en modo MS-DOS.</translation>
    </message>
    <message>
        <source>registry tools</source>
        <translation>herramientas registro</translation>
    </message>
    <message>
        <source>Disables registry editing tools.</source>
        <translation>Bloquea las herramientas de edición del registro.</translation>
    </message>
    <message>
        <source>  The *auto start* checkbox must be checked in<byte value="xd"/>
order to use this feature.  Please refer to the Help<byte value="xd"/>
 section on *95/98 Security* for more information.</source>
        <translation>  La casilla *inicio auto* debe estar marcada para<byte value="xd"/>
usar esta función. Consulte en la ayuda<byte value="xd"/>
 la sección *Seguridad 95/98*.</translation>
    </message>
    <message>
        <source> Click Right Mouse Button </source>
        <translation> Clic derecho </translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Policy Editor</source>
        <translation>Editor de normas</translation>
    </message>
    <message>
        <source>Kestrix, the usage timer for shared workstations. Without options it starts the timer on the desktop.</source>
        <translation>Kestrix, el temporizador de uso para puestos compartidos. Sin opciones, inicia el temporizador en el escritorio.</translation>
    </message>
    <message>
        <source>Print these options and exit.</source>
        <translation>Muestra estas opciones y sale.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>Muestra la versión y sale.</translation>
    </message>
    <message>
        <source>Print where the settings, the system-wide settings, the data, the logs, the credentials and the autostart entry of the calling user live, and this program's path, as name=path lines, and exit.</source>
        <translation>Muestra dónde están la configuración, la configuración del sistema, los datos, los registros, las credenciales y la entrada de inicio automático del usuario que lo llama, y la ruta de este programa, en líneas nombre=ruta, y sale.</translation>
    </message>
    <message>
        <source>As root: set the administrator's username to USER and a password asked on the terminal, for every user of this machine, in the system's folder (%1), and exit. They alone count while they are there.</source>
        <translation>Como root: fija el usuario de administración en USER y una contraseña pedida en el terminal, para todos los usuarios de esta máquina, en la carpeta del sistema (%1), y sale. Mientras estén allí, solo cuentan ellos.</translation>
    </message>
    <message>
        <source>With --set-system-credentials: read the password from the first line of standard input instead.</source>
        <translation>Con --set-system-credentials: lee la contraseña de la primera línea de la entrada estándar.</translation>
    </message>
    <message>
        <source>Write a report of the time used by timed runs (per day, hour, program and machine) from the usage file in the data folder, and exit.</source>
        <translation>Escribe un informe del tiempo usado en las sesiones temporizadas (por día, hora, programa y máquina) a partir del archivo de uso de la carpeta de datos, y sale.</translation>
    </message>
    <message>
        <source>With --usage-report: read this machine's journal instead.</source>
        <translation>Con --usage-report: lee en su lugar el journal de esta máquina.</translation>
    </message>
    <message>
        <source>With --usage-report: read the journal files in DIR (a log collector's) instead.</source>
        <translation>Con --usage-report: lee en su lugar los archivos de journal de DIR (los de un colector).</translation>
    </message>
    <message>
        <source>With --usage-report: read the usage file PATH instead.</source>
        <translation>Con --usage-report: lee en su lugar el archivo de uso PATH.</translation>
    </message>
    <message>
        <source>With --usage-report: count from DATE on (2026-12-01 or 2026-12-01T08:00, each machine's local time).</source>
        <translation>Con --usage-report: cuenta desde DATE (2026-12-01 o 2026-12-01T08:00, hora local de cada máquina).</translation>
    </message>
    <message>
        <source>With --usage-report: count until DATE (a day counts to its end).</source>
        <translation>Con --usage-report: cuenta hasta DATE (un día cuenta hasta su final).</translation>
    </message>
    <message>
        <source>With --usage-report: csv (the default) or html (one page with charts).</source>
        <translation>Con --usage-report: csv (predeterminado) o html (una página con gráficos).</translation>
    </message>
    <message>
        <source>With --usage-report: write the report to FILE instead of standard output.</source>
        <translation>Con --usage-report: escribe el informe en FILE en lugar de la salida estándar.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Uso: %1 [opciones]</translation>
    </message>
    <message>
        <source>Usage file %1</source>
        <translation>Archivo de uso %1</translation>
    </message>
    <message>
        <source>This machine's journal</source>
        <translation>Registro del sistema de este equipo</translation>
    </message>
    <message>
        <source>Journal files in %1</source>
        <translation>Archivos del registro del sistema en %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;auto start&lt;/b&gt;&lt;p&gt;Starts Kestrix by itself whenever this user logs in to the desktop.&lt;/p&gt;&lt;p&gt;On Linux, ticking the box writes an autostart entry, &lt;tt&gt;~/.config/autostart/kestrix.desktop&lt;/tt&gt;, that desktops following the XDG rules (GNOME, KDE Plasma, Xfce, MATE, Cinnamon, LXQt) read at login. Clearing the box turns the entry off; the file stays, marked hidden.&lt;/p&gt;&lt;p&gt;The &lt;b&gt;95/98 security&lt;/b&gt; options need auto start.&lt;/p&gt;</source>
        <translation>&lt;b&gt;inicio auto&lt;/b&gt;&lt;p&gt;Inicia Kestrix por sí solo cada vez que este usuario entra en el escritorio.&lt;/p&gt;&lt;p&gt;En Linux, marcar la casilla escribe una entrada de inicio automático, &lt;tt&gt;~/.config/autostart/kestrix.desktop&lt;/tt&gt;, que leen al iniciar sesión los escritorios que siguen las reglas XDG (GNOME, KDE Plasma, Xfce, MATE, Cinnamon, LXQt). Desmarcarla desactiva la entrada; el archivo queda, marcado como oculto.&lt;/p&gt;&lt;p&gt;Las opciones de &lt;b&gt;seguridad 95/98&lt;/b&gt; necesitan el inicio automático.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Installed applications:</source>
        <translation>Aplicaciones &amp;instaladas:</translation>
    </message>
    <message>
        <source>Installed applications</source>
        <translation>Aplicaciones instaladas</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Examinar...</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>lun</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>mié</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>jue</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>vie</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>sáb</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>dom</translation>
    </message>
    <message>
        <source>1 more minute</source>
        <translation>1 minuto más</translation>
    </message>
    <message>
        <source>%1 more minutes</source>
        <translation>%1 minutos más</translation>
    </message>
    <message>
        <source>Too many failed logins. Try again in %1 second.</source>
        <translation>Demasiados inicios de sesión fallidos. Vuelva a intentarlo dentro de %1 segundo.</translation>
    </message>
    <message>
        <source>Too many failed logins. Try again in %1 seconds.</source>
        <translation>Demasiados inicios de sesión fallidos. Vuelva a intentarlo dentro de %1 segundos.</translation>
    </message>
    <message>
        <source>The administrator's username and password are kept by the system and checked by kestrix-guard, which cannot check them now:<byte value="xd"/>
%1.<byte value="xd"/>
Nobody can log in until it can. The system administrator starts it with<byte value="xd"/>
          sudo systemctl start kestrix-guard</source>
        <translation>El usuario y la contraseña del administrador los guarda el sistema y los comprueba kestrix-guard, que ahora no puede comprobarlos:<byte value="xd"/>
%1.<byte value="xd"/>
Nadie puede iniciar sesión hasta que pueda hacerlo. El administrador del sistema lo inicia con<byte value="xd"/>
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
        <translation>Entre con el usuario y la contraseña siguientes:<byte value="xd"/>
<byte value="xd"/>
          Usuario:  %1<byte value="xd"/>
          Contraseña:  %2<byte value="xd"/>
<byte value="xd"/>
Al entrar en el área de administración, cambie<byte value="xd"/>
estos valores con el botón *contraseña*.</translation>
    </message>
    <message>
        <source>* NOTE *  The username and password are set by the system<byte value="xd"/>
   administrator in<byte value="xd"/>
          %1<byte value="xd"/>
   and cannot be changed here; change them with<byte value="xd"/>
          sudo kestrix --set-system-credentials USER</source>
        <translation>* NOTA *  El usuario y la contraseña los fija el administrador<byte value="xd"/>
   del sistema en<byte value="xd"/>
          %1<byte value="xd"/>
   y no pueden cambiarse aquí; cámbielos con<byte value="xd"/>
          sudo kestrix --set-system-credentials USER</translation>
    </message>
    <message>
        <source>The administrator's username and password could not be read:<byte value="xd"/>
%1.<byte value="xd"/>
Nobody can log in until they are reset. They are the system's, kept in<byte value="xd"/>
          %2<byte value="xd"/>
The system administrator resets them with<byte value="xd"/>
          sudo kestrix --set-system-credentials USER</source>
        <translation>No se pudieron leer el usuario y la contraseña de administración:<byte value="xd"/>
%1.<byte value="xd"/>
Nadie puede entrar hasta que se restablezcan. Son del sistema y se guardan en<byte value="xd"/>
          %2<byte value="xd"/>
El administrador del sistema los restablece con<byte value="xd"/>
          sudo kestrix --set-system-credentials USER</translation>
    </message>
    <message>
        <source>The administrator's username and password could not be read:<byte value="xd"/>
%1.<byte value="xd"/>
Nobody can log in until they are reset. To reset them, end Kestrix, remove the folder<byte value="xd"/>
          %2<byte value="xd"/>
and start Kestrix again: the first-entry username and password then count until they are changed.</source>
        <translation>No se pudieron leer el usuario y la contraseña de administración:<byte value="xd"/>
%1.<byte value="xd"/>
Nadie puede entrar hasta que se restablezcan. Para restablecerlos, cierre Kestrix, elimine la carpeta<byte value="xd"/>
          %2<byte value="xd"/>
y vuelva a iniciar Kestrix: entonces valen el usuario y la contraseña del primer acceso hasta que se cambien.</translation>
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
        <translation>%1: %2 minutos</translation>
    </message>
    <message>
        <source>Minutes used per day</source>
        <translation>Minutos de uso por día</translation>
    </message>
    <message>
        <source>Minutes used per hour of the day</source>
        <translation>Minutos de uso por hora del día</translation>
    </message>
    <message>
        <source>Minutes used per weekday and hour</source>
        <translation>Minutos de uso por día de la semana y hora</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Usos</translation>
    </message>
    <message>
        <source>time ran out</source>
        <translation>se agotó el tiempo</translation>
    </message>
    <message>
        <source>program closed early</source>
        <translation>programa cerrado antes de tiempo</translation>
    </message>
    <message>
        <source>program could not start</source>
        <translation>el programa no pudo iniciarse</translation>
    </message>
    <message>
        <source>Kestrix or the session ended</source>
        <translation>terminó Kestrix o la sesión</translation>
    </message>
    <message>
        <source>all recorded time</source>
        <translation>todo el tiempo registrado</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>hasta el %1 incluido</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>hasta %1</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>desde el %1</translation>
    </message>
    <message>
        <source>Kestrix usage report</source>
        <translation>Informe de uso de Kestrix</translation>
    </message>
    <message>
        <source>%1 run, %2 used.</source>
        <translation>%1 uso, %2 de uso.</translation>
    </message>
    <message>
        <source>%1 runs, %2 used.</source>
        <translation>%1 usos, %2 de uso.</translation>
    </message>
    <message>
        <source>No runs were recorded in this period.</source>
        <translation>No se registró ningún uso en este periodo.</translation>
    </message>
    <message>
        <source>Per program</source>
        <translation>Por programa</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Per machine</source>
        <translation>Por equipo</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>How runs ended</source>
        <translation>Cómo terminaron los usos</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Final</translation>
    </message>
    <message>
        <source>Nothing was skipped.</source>
        <translation>No se omitió nada.</translation>
    </message>
    <message>
        <source>Skipped %1 line or entry:</source>
        <translation>Se omitió %1 línea o entrada:</translation>
    </message>
    <message>
        <source>Skipped %1 lines or entries:</source>
        <translation>Se omitieron %1 líneas o entradas:</translation>
    </message>
</context>
</TS>
