<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-License-Identifier: MIT -->
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opciones]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumentos:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Muestra la ayuda sobre las opciones de la línea de órdenes.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Muestra la ayuda, incluidas las opciones propias de Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Muestra la información de la versión.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>%1 is what the user typed, in the quotes of the language.</extracomment>
        <translation>Opción desconocida «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <extracomment>%1 is a comma-separated list of what the user typed.</extracomment>
        <translation>Opciones desconocidas: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option, in the quotes of the language.</extracomment>
        <translation>Falta el valor tras «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option, in the quotes of the language.</extracomment>
        <translation>Valor inesperado tras «%1».</translation>
    </message>
    <message>
        <source>TALVO! Vorlik, a dice bluffing game for up to four players.
The standard Qt options, such as -platform and -style, are accepted.</source>
        <translation>TALVO! Vorlik, un juego de dados y faroles para hasta cuatro jugadores.
Se aceptan las opciones habituales de Qt, como -platform y -style.</translation>
    </message>
    <message>
        <source>Qt options:</source>
        <translation>Opciones de Qt:</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is what the user typed, in the quotes of the language; begins with a capital as the parser&apos;s own errors do.</extracomment>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>value</source>
        <extracomment>Stands for the value an option takes in the list of Qt&apos;s options: &quot;-style &lt;value&gt;&quot;.</extracomment>
        <translation>valor</translation>
    </message>
    <message>
        <source>No display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <extracomment>Printed when the game is started outside a desktop session. DISPLAY and WAYLAND_DISPLAY are the names of environment variables, kept as they are.</extracomment>
        <translation>No hay ninguna pantalla en la que abrir la ventana: no está definida ni DISPLAY ni WAYLAND_DISPLAY.</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unexpected error</source>
        <translation>Error inesperado</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Throw Dice</source>
        <extracomment>A button 121 pixels wide: the text must fit it on one line.</extracomment>
        <translation>Tirar dados</translation>
    </message>
    <message>
        <source>Liar !</source>
        <extracomment>A button 121 pixels wide: the text must fit it on one line.</extracomment>
        <translation>¡Mentiroso!</translation>
    </message>
    <message>
        <source>Show Dice</source>
        <extracomment>A button 121 pixels wide: the text must fit it on one line.</extracomment>
        <translation>Ver dados</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Barra de menús</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Juego</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <extracomment>A key in Qt&apos;s portable form: keep it as it is.</extracomment>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <extracomment>A key in Qt&apos;s portable form: keep it as it is.</extracomment>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;Show Computer</source>
        <translation>&amp;Ver jugar al ordenador</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>F1</source>
        <extracomment>A key in Qt&apos;s portable form: keep it as it is.</extracomment>
        <translation>F1</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Liar!</source>
        <extracomment>Blinks under the name of the seat that lied: drawn in Arial 11 or 12, centred in the seat&apos;s 160-pixel column, and must fit that column (and, for the outer seats, the scoreboard&apos;s frame, x 20 to 610) in Liberation Sans and in DejaVu Sans.</extracomment>
        <translation>¡Mentiroso!</translation>
    </message>
    <message>
        <source>Sorry!</source>
        <extracomment>Blinks under the name of the seat that doubted an honest call: drawn in Arial 11 or 12, centred in the seat&apos;s 160-pixel column, and must fit it as &quot;Liar!&quot; does.</extracomment>
        <translation>¡Mala suerte!</translation>
    </message>
    <message>
        <source>Points to top:</source>
        <extracomment>Drawn in Arial 11 from x 515 over the call box: must end before x 604, about 89 pixels, no wider than the English text.</extracomment>
        <translation>A superar:</translation>
    </message>
    <message>
        <source>More menus</source>
        <extracomment>What a screen reader names the button for menus that do not fit the bar.</extracomment>
        <translation>Más menús</translation>
    </message>
    <message>
        <source>...and the winner is: %1 !</source>
        <extracomment>The message box at the end of a game; %1 is the winner&apos;s name.</extracomment>
        <translation>...y gana: ¡%1!</translation>
    </message>
    <message>
        <source>Do you want to cancel the current game ?</source>
        <translation>¿Quiere abandonar la partida en curso?</translation>
    </message>
    <message>
        <source>You need at least two players</source>
        <extracomment>Shown over the main window when the setup leaves fewer than two seats.</extracomment>
        <translation>Se necesitan al menos dos jugadores</translation>
    </message>
    <message>
        <source>Strong &amp;Computer</source>
        <translation>Ordenador &amp;fuerte</translation>
    </message>
    <message>
        <source>&amp;Play on Phones</source>
        <translation>Jugar en &amp;móviles</translation>
    </message>
    <message>
        <source>The phones cannot join: %1</source>
        <translation>Los móviles no pueden unirse: %1</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>The help file %1 could not be found.</source>
        <translation>No se ha encontrado el archivo de ayuda %1.</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <extracomment>The help window&apos;s title when the document has none; %1 is the document&apos;s name.</extracomment>
        <translation>Ayuda de %1</translation>
    </message>
</context>
<context>
    <name>TInfoDialog</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>About TALVO! Vorlik</source>
        <translation>Acerca de TALVO! Vorlik</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A button 75 pixels wide.</extracomment>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TNewGameDialog</name>
    <message>
        <source>New Game Setup</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Column head over the name boxes.</extracomment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Human</source>
        <extracomment>Column head over the first choice of each row; must end 4 pixels before the next head, about 60 pixels.</extracomment>
        <translation>Humano</translation>
    </message>
    <message>
        <source>CPU</source>
        <extracomment>Column head over the computer choice; about 52 pixels, a short word or an abbreviation.</extracomment>
        <translation>Máquina</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>Column head over the choice that leaves a seat empty; about 60 pixels.</extracomment>
        <translation>Vacío</translation>
    </message>
    <message>
        <source>Name of player 1</source>
        <translation>Nombre del jugador 1</translation>
    </message>
    <message>
        <source>Name of player 2</source>
        <translation>Nombre del jugador 2</translation>
    </message>
    <message>
        <source>Name of player 3</source>
        <translation>Nombre del jugador 3</translation>
    </message>
    <message>
        <source>Name of player 4</source>
        <translation>Nombre del jugador 4</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Jugador 1</translation>
    </message>
    <message>
        <source>Player 1: Human</source>
        <translation>Jugador 1: humano</translation>
    </message>
    <message>
        <source>Player 1: Computer</source>
        <translation>Jugador 1: ordenador</translation>
    </message>
    <message>
        <source>Player 1: None</source>
        <translation>Jugador 1: vacío</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Jugador 2</translation>
    </message>
    <message>
        <source>Player 2: Human</source>
        <translation>Jugador 2: humano</translation>
    </message>
    <message>
        <source>Player 2: Computer</source>
        <translation>Jugador 2: ordenador</translation>
    </message>
    <message>
        <source>Player 2: None</source>
        <translation>Jugador 2: vacío</translation>
    </message>
    <message>
        <source>Player 3</source>
        <translation>Jugador 3</translation>
    </message>
    <message>
        <source>Player 3: Human</source>
        <translation>Jugador 3: humano</translation>
    </message>
    <message>
        <source>Player 3: Computer</source>
        <translation>Jugador 3: ordenador</translation>
    </message>
    <message>
        <source>Player 3: None</source>
        <translation>Jugador 3: vacío</translation>
    </message>
    <message>
        <source>Player 4</source>
        <translation>Jugador 4</translation>
    </message>
    <message>
        <source>Player 4: Human</source>
        <translation>Jugador 4: humano</translation>
    </message>
    <message>
        <source>Player 4: Computer</source>
        <translation>Jugador 4: ordenador</translation>
    </message>
    <message>
        <source>Player 4: None</source>
        <translation>Jugador 4: vacío</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A button 75 pixels wide.</extracomment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>A button 75 pixels wide.</extracomment>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TPageTexts</name>
    <message>
        <source>The message is not valid.</source>
        <translation>El mensaje no es válido.</translation>
    </message>
    <message>
        <source>Too many messages; slow down.</source>
        <translation>Demasiados mensajes; más despacio.</translation>
    </message>
    <message>
        <source>The message is too long.</source>
        <translation>El mensaje es demasiado largo.</translation>
    </message>
    <message>
        <source>The watch link cannot play.</source>
        <translation>El enlace para mirar no puede jugar.</translation>
    </message>
    <message>
        <source>No game is running.</source>
        <translation>No hay ninguna partida en curso.</translation>
    </message>
    <message>
        <source>A box is open on the screen.</source>
        <translation>Hay un cuadro abierto en la pantalla.</translation>
    </message>
    <message>
        <source>It is not your turn.</source>
        <translation>No es su turno.</translation>
    </message>
    <message>
        <source>That button is off now.</source>
        <translation>Ese botón no está activo ahora.</translation>
    </message>
    <message>
        <source>A new game has started.</source>
        <translation>Ha empezado una partida nueva.</translation>
    </message>
    <message>
        <source>%1 threw the dice.</source>
        <extracomment>%1 is a player&apos;s name.</extracomment>
        <translation>%1 ha tirado los dados.</translation>
    </message>
    <message>
        <source>%1 called %2.</source>
        <extracomment>%1 is a player&apos;s name, %2 a call such as 52.</extracomment>
        <translation>%1 ha cantado %2.</translation>
    </message>
    <message>
        <source>%1 doubted %2: the dice were %3 and %4, and %5 loses a point.</source>
        <extracomment>%1 cried Liar at the call of %2; %3 and %4 are the dice; %5 lost a point.</extracomment>
        <translation>%1 ha dudado de %2: los dados eran %3 y %4, y %5 pierde un punto.</translation>
    </message>
    <message>
        <source>TALVO! Vorlik</source>
        <translation>TALVO! Vorlik</translation>
    </message>
    <message>
        <source>Vorlik (21)</source>
        <translation>Vorlik (21)</translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation>Es su turno</translation>
    </message>
    <message>
        <source>%1 to play</source>
        <extracomment>%1 is a player&apos;s name.</extracomment>
        <translation>Le toca a %1</translation>
    </message>
    <message>
        <source>Standing call: %1</source>
        <extracomment>%1 is a call such as 52.</extracomment>
        <translation>Canto actual: %1</translation>
    </message>
    <message>
        <source>No call yet</source>
        <translation>Aún no hay canto</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 puntos</translation>
    </message>
    <message>
        <source>Your dice: %1 and %2</source>
        <translation>Sus dados: %1 y %2</translation>
    </message>
    <message>
        <source>Your dice are face down</source>
        <translation>Sus dados están tapados</translation>
    </message>
    <message>
        <source>On the table: %1 and %2</source>
        <translation>En la mesa: %1 y %2</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Cantar</translation>
    </message>
    <message>
        <source>Scoreboard</source>
        <translation>Marcador</translation>
    </message>
    <message>
        <source>You: %1</source>
        <translation>Usted: %1</translation>
    </message>
    <message>
        <source>Watching the table</source>
        <translation>Mirar la mesa</translation>
    </message>
    <message>
        <source>This link was opened on another device.</source>
        <translation>Este enlace se ha abierto en otro dispositivo.</translation>
    </message>
    <message>
        <source>Connection lost; reconnecting…</source>
        <translation>Conexión perdida; reconectando…</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>La partida ha terminado.</translation>
    </message>
    <message>
        <source>The table has stopped playing on phones.</source>
        <translation>La mesa ha dejado de jugar en móviles.</translation>
    </message>
</context>
<context>
    <name>TPhoneLinks</name>
    <message>
        <source>Play on Phones</source>
        <translation>Jugar en móviles</translation>
    </message>
    <message>
        <source>Each player opens their own link on a phone on this network, or scans its code. A link is as private as the dice it shows: give it to its player only.</source>
        <translation>Cada jugador abre su propio enlace en un móvil de esta red, o escanea su código. Un enlace es tan privado como los dados que muestra: déselo solo a su jugador.</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Enlaces</translation>
    </message>
    <message>
        <source>QR code of the link for %1</source>
        <extracomment>%1 is a player&apos;s name, or the watch link&apos;s title.</extracomment>
        <translation>Código QR del enlace para %1</translation>
    </message>
    <message>
        <source>Link for %1</source>
        <translation>Enlace para %1</translation>
    </message>
    <message>
        <source>Watching the table</source>
        <translation>Mirar la mesa</translation>
    </message>
    <message>
        <source>For a friend who is not in the room: the table as the room sees it.</source>
        <translation>Para un amigo que no está en la sala: la mesa tal como la ve la sala.</translation>
    </message>
    <message>
        <source>A phone has joined.</source>
        <translation>Se ha unido un móvil.</translation>
    </message>
    <message>
        <source>No phone has joined yet.</source>
        <translation>Aún no se ha unido ningún móvil.</translation>
    </message>
</context>
<context>
    <name>TTableAccess</name>
    <message>
        <source>Table</source>
        <translation>Mesa</translation>
    </message>
    <message>
        <source>No game</source>
        <translation>Sin partida</translation>
    </message>
    <message>
        <source>%1 to act</source>
        <translation>Le toca a %1</translation>
    </message>
    <message>
        <source>Die %1: not on the table</source>
        <translation>Dado %1: no está en la mesa</translation>
    </message>
    <message>
        <source>Die %1: face down</source>
        <translation>Dado %1: tapado</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <translation>Dado %1: %2</translation>
    </message>
    <message>
        <source>No call stands</source>
        <translation>Nada cantado</translation>
    </message>
    <message>
        <source>Standing call: %1</source>
        <translation>Jugada cantada: %1</translation>
    </message>
    <message>
        <source>Scoreboard</source>
        <translation>Marcador</translation>
    </message>
    <message>
        <source>No challenge yet</source>
        <translation>Aún no hay desafío</translation>
    </message>
    <message>
        <source>Liar! %1 loses a point. The dice were %2 and %3.</source>
        <translation>¡Mentiroso! %1 pierde un punto. Los dados eran %2 y %3.</translation>
    </message>
    <message>
        <source>Sorry! %1 loses a point. The dice were %2 and %3.</source>
        <translation>¡Mala suerte! %1 pierde un punto. Los dados eran %2 y %3.</translation>
    </message>
    <message>
        <source>No winner yet</source>
        <translation>Aún sin ganador</translation>
    </message>
    <message>
        <source>%1 wins the game.</source>
        <translation>%1 gana la partida.</translation>
    </message>
    <message>
        <source>Seat %1: empty</source>
        <translation>Puesto %1: vacío</translation>
    </message>
    <message>
        <source>%1, points: %2, to act</source>
        <translation>%1, puntos: %2, le toca</translation>
    </message>
    <message>
        <source>%1, points: %2</source>
        <translation>%1, puntos: %2</translation>
    </message>
    <message>
        <source>Your dice: %1 and %2</source>
        <translation>Sus dados: %1 y %2</translation>
    </message>
    <message>
        <source>Your dice are face down</source>
        <translation>Sus dados están boca abajo</translation>
    </message>
    <message>
        <source>%1 calls %2.</source>
        <translation>%1 canta %2.</translation>
    </message>
    <message>
        <source>%1 doubts the call.</source>
        <translation>%1 duda de la apuesta.</translation>
    </message>
    <message>
        <source>Points: %1.</source>
        <translation>Puntos: %1.</translation>
    </message>
</context>
<context>
    <name>TWriteResult</name>
    <message>
        <source>settings not saved in %1: %2</source>
        <translation>ajustes no guardados en %1: %2</translation>
    </message>
    <message>
        <source>the section or key name cannot be stored</source>
        <translation>el nombre de la sección o de la clave no se puede guardar</translation>
    </message>
    <message>
        <source>there is no folder to keep it in</source>
        <translation>no hay ninguna carpeta donde guardarlo</translation>
    </message>
    <message>
        <source>a symbolic link on its path belongs to another user</source>
        <translation>un enlace simbólico en su ruta pertenece a otro usuario</translation>
    </message>
    <message>
        <source>its path cannot be followed</source>
        <translation>no se puede seguir su ruta</translation>
    </message>
    <message>
        <source>its folder belongs to another user</source>
        <translation>su carpeta pertenece a otro usuario</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>no se puede crear su carpeta</translation>
    </message>
    <message>
        <source>its folder cannot be opened</source>
        <translation>no se puede abrir su carpeta</translation>
    </message>
    <message>
        <source>its folder may not be written</source>
        <translation>no se permite escribir en su carpeta</translation>
    </message>
    <message>
        <source>another program is writing it</source>
        <translation>otro programa lo está escribiendo</translation>
    </message>
    <message>
        <source>its lock file cannot be used</source>
        <translation>no se puede usar su archivo de bloqueo</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it has more than one hard link</source>
        <translation>tiene más de un enlace duro</translation>
    </message>
    <message>
        <source>it may not be written</source>
        <translation>no se permite escribirlo</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB</source>
        <translation>ocupa más de 1 MiB</translation>
    </message>
    <message>
        <source>its owner, group or mode cannot be kept</source>
        <translation>no se pueden conservar su propietario, su grupo o sus permisos</translation>
    </message>
    <message>
        <source>its extended attributes cannot be kept</source>
        <translation>no se pueden conservar sus atributos extendidos</translation>
    </message>
    <message>
        <source>the new file cannot be written</source>
        <translation>no se puede escribir el archivo nuevo</translation>
    </message>
    <message>
        <source>the name of its temporary file cannot be noted in its lock file</source>
        <translation>no se puede anotar el nombre de su archivo temporal en su archivo de bloqueo</translation>
    </message>
</context>
</TS>
