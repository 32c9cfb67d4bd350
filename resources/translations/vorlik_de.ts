<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-License-Identifier: MIT -->
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[Optionen]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumente:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt die Hilfe zu den Befehlszeilenoptionen an.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Zeigt die Hilfe einschließlich der Qt-eigenen Optionen an.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Zeigt die Versionsinformation an.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>%1 is what the user typed, in the quotes of the language.</extracomment>
        <translation>Unbekannte Option „%1“.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <extracomment>%1 is a comma-separated list of what the user typed.</extracomment>
        <translation>Unbekannte Optionen: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option, in the quotes of the language.</extracomment>
        <translation>Nach „%1“ fehlt der Wert.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option, in the quotes of the language.</extracomment>
        <translation>Unerwarteter Wert nach „%1“.</translation>
    </message>
    <message>
        <source>TALVO! Vorlik, a dice bluffing game for up to four players.
The standard Qt options, such as -platform and -style, are accepted.</source>
        <translation>TALVO! Vorlik, ein Würfel-Bluffspiel für bis zu vier Spieler.
Die üblichen Qt-Optionen wie -platform und -style werden angenommen.</translation>
    </message>
    <message>
        <source>Qt options:</source>
        <translation>Qt-Optionen:</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is what the user typed, in the quotes of the language; begins with a capital as the parser&apos;s own errors do.</extracomment>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>value</source>
        <extracomment>Stands for the value an option takes in the list of Qt&apos;s options: &quot;-style &lt;value&gt;&quot;.</extracomment>
        <translation>Wert</translation>
    </message>
    <message>
        <source>No display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <extracomment>Printed when the game is started outside a desktop session. DISPLAY and WAYLAND_DISPLAY are the names of environment variables, kept as they are.</extracomment>
        <translation>Keine Anzeige, auf der sich das Fenster öffnen lässt: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt.</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unexpected error</source>
        <translation>Unerwarteter Fehler</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Throw Dice</source>
        <extracomment>A button 121 pixels wide: the text must fit it on one line.</extracomment>
        <translation>Würfeln</translation>
    </message>
    <message>
        <source>Liar !</source>
        <extracomment>A button 121 pixels wide: the text must fit it on one line.</extracomment>
        <translation>Lügner!</translation>
    </message>
    <message>
        <source>Show Dice</source>
        <extracomment>A button 121 pixels wide: the text must fit it on one line.</extracomment>
        <translation>Würfel zeigen</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <extracomment>A key in Qt&apos;s portable form: keep it as it is.</extracomment>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <extracomment>A key in Qt&apos;s portable form: keep it as it is.</extracomment>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;Show Computer</source>
        <translation>&amp;Computer zuschauen</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>F1</source>
        <extracomment>A key in Qt&apos;s portable form: keep it as it is.</extracomment>
        <translation>F1</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Liar!</source>
        <extracomment>Blinks under the name of the seat that lied: drawn in Arial 11 or 12, centred in the seat&apos;s 160-pixel column, and must fit that column (and, for the outer seats, the scoreboard&apos;s frame, x 20 to 610) in Liberation Sans and in DejaVu Sans.</extracomment>
        <translation>Lügner!</translation>
    </message>
    <message>
        <source>Sorry!</source>
        <extracomment>Blinks under the name of the seat that doubted an honest call: drawn in Arial 11 or 12, centred in the seat&apos;s 160-pixel column, and must fit it as &quot;Liar!&quot; does.</extracomment>
        <translation>Pech!</translation>
    </message>
    <message>
        <source>Points to top:</source>
        <extracomment>Drawn in Arial 11 from x 515 over the call box: must end before x 604, about 89 pixels, no wider than the English text.</extracomment>
        <translation>Vorgabe:</translation>
    </message>
    <message>
        <source>More menus</source>
        <extracomment>What a screen reader names the button for menus that do not fit the bar.</extracomment>
        <translation>Weitere Menüs</translation>
    </message>
    <message>
        <source>...and the winner is: %1 !</source>
        <extracomment>The message box at the end of a game; %1 is the winner&apos;s name.</extracomment>
        <translation>...und es gewinnt: %1!</translation>
    </message>
    <message>
        <source>Do you want to cancel the current game ?</source>
        <translation>Möchten Sie das laufende Spiel abbrechen?</translation>
    </message>
    <message>
        <source>You need at least two players</source>
        <extracomment>Shown over the main window when the setup leaves fewer than two seats.</extracomment>
        <translation>Es werden mindestens zwei Spieler benötigt</translation>
    </message>
    <message>
        <source>Strong &amp;Computer</source>
        <translation>&amp;Starker Computer</translation>
    </message>
    <message>
        <source>&amp;Play on Phones</source>
        <translation>Auf &amp;Handys spielen</translation>
    </message>
    <message>
        <source>The phones cannot join: %1</source>
        <translation>Die Handys können nicht beitreten: %1</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>The help file %1 could not be found.</source>
        <translation>Die Hilfedatei %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <extracomment>The help window&apos;s title when the document has none; %1 is the document&apos;s name.</extracomment>
        <translation>Hilfe zu %1</translation>
    </message>
</context>
<context>
    <name>TInfoDialog</name>
    <message>
        <source>Information</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A button 75 pixels wide.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>About TALVO! Vorlik</source>
        <translation>Über TALVO! Vorlik</translation>
    </message>
</context>
<context>
    <name>TNewGameDialog</name>
    <message>
        <source>New Game Setup</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Column head over the name boxes.</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Human</source>
        <extracomment>Column head over the first choice of each row; must end 4 pixels before the next head, about 60 pixels.</extracomment>
        <translation>Mensch</translation>
    </message>
    <message>
        <source>CPU</source>
        <extracomment>Column head over the computer choice; about 52 pixels, a short word or an abbreviation.</extracomment>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>Column head over the choice that leaves a seat empty; about 60 pixels.</extracomment>
        <translation>Leer</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A button 75 pixels wide.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>A button 75 pixels wide.</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Name of player 1</source>
        <translation>Name von Spieler 1</translation>
    </message>
    <message>
        <source>Name of player 2</source>
        <translation>Name von Spieler 2</translation>
    </message>
    <message>
        <source>Name of player 3</source>
        <translation>Name von Spieler 3</translation>
    </message>
    <message>
        <source>Name of player 4</source>
        <translation>Name von Spieler 4</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Spieler 1</translation>
    </message>
    <message>
        <source>Player 1: Human</source>
        <translation>Spieler 1: Mensch</translation>
    </message>
    <message>
        <source>Player 1: Computer</source>
        <translation>Spieler 1: Computer</translation>
    </message>
    <message>
        <source>Player 1: None</source>
        <translation>Spieler 1: leer</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Spieler 2</translation>
    </message>
    <message>
        <source>Player 2: Human</source>
        <translation>Spieler 2: Mensch</translation>
    </message>
    <message>
        <source>Player 2: Computer</source>
        <translation>Spieler 2: Computer</translation>
    </message>
    <message>
        <source>Player 2: None</source>
        <translation>Spieler 2: leer</translation>
    </message>
    <message>
        <source>Player 3</source>
        <translation>Spieler 3</translation>
    </message>
    <message>
        <source>Player 3: Human</source>
        <translation>Spieler 3: Mensch</translation>
    </message>
    <message>
        <source>Player 3: Computer</source>
        <translation>Spieler 3: Computer</translation>
    </message>
    <message>
        <source>Player 3: None</source>
        <translation>Spieler 3: leer</translation>
    </message>
    <message>
        <source>Player 4</source>
        <translation>Spieler 4</translation>
    </message>
    <message>
        <source>Player 4: Human</source>
        <translation>Spieler 4: Mensch</translation>
    </message>
    <message>
        <source>Player 4: Computer</source>
        <translation>Spieler 4: Computer</translation>
    </message>
    <message>
        <source>Player 4: None</source>
        <translation>Spieler 4: leer</translation>
    </message>
</context>
<context>
    <name>TPageTexts</name>
    <message>
        <source>The message is not valid.</source>
        <translation>Die Nachricht ist ungültig.</translation>
    </message>
    <message>
        <source>Too many messages; slow down.</source>
        <translation>Zu viele Nachrichten; bitte langsamer.</translation>
    </message>
    <message>
        <source>The message is too long.</source>
        <translation>Die Nachricht ist zu lang.</translation>
    </message>
    <message>
        <source>The watch link cannot play.</source>
        <translation>Mit dem Zuschauer-Link kann man nicht spielen.</translation>
    </message>
    <message>
        <source>No game is running.</source>
        <translation>Es läuft kein Spiel.</translation>
    </message>
    <message>
        <source>A box is open on the screen.</source>
        <translation>Auf dem Bildschirm ist ein Fenster offen.</translation>
    </message>
    <message>
        <source>It is not your turn.</source>
        <translation>Sie sind nicht am Zug.</translation>
    </message>
    <message>
        <source>That button is off now.</source>
        <translation>Diese Taste ist gerade aus.</translation>
    </message>
    <message>
        <source>A new game has started.</source>
        <translation>Ein neues Spiel hat begonnen.</translation>
    </message>
    <message>
        <source>%1 threw the dice.</source>
        <extracomment>%1 is a player&apos;s name.</extracomment>
        <translation>%1 hat gewürfelt.</translation>
    </message>
    <message>
        <source>%1 called %2.</source>
        <extracomment>%1 is a player&apos;s name, %2 a call such as 52.</extracomment>
        <translation>%1 hat %2 angesagt.</translation>
    </message>
    <message>
        <source>%1 doubted %2: the dice were %3 and %4, and %5 loses a point.</source>
        <extracomment>%1 cried Liar at the call of %2; %3 and %4 are the dice; %5 lost a point.</extracomment>
        <translation>%1 hat %2 angezweifelt: Die Würfel zeigten %3 und %4, %5 verliert einen Punkt.</translation>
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
        <translation>Sie sind am Zug</translation>
    </message>
    <message>
        <source>%1 to play</source>
        <extracomment>%1 is a player&apos;s name.</extracomment>
        <translation>%1 ist am Zug</translation>
    </message>
    <message>
        <source>Standing call: %1</source>
        <extracomment>%1 is a call such as 52.</extracomment>
        <translation>Stehende Ansage: %1</translation>
    </message>
    <message>
        <source>No call yet</source>
        <translation>Noch keine Ansage</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 Punkte</translation>
    </message>
    <message>
        <source>Your dice: %1 and %2</source>
        <translation>Ihre Würfel: %1 und %2</translation>
    </message>
    <message>
        <source>Your dice are face down</source>
        <translation>Ihre Würfel liegen verdeckt</translation>
    </message>
    <message>
        <source>On the table: %1 and %2</source>
        <translation>Auf dem Tisch: %1 und %2</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Ansagen</translation>
    </message>
    <message>
        <source>Scoreboard</source>
        <translation>Punktestand</translation>
    </message>
    <message>
        <source>You: %1</source>
        <translation>Sie: %1</translation>
    </message>
    <message>
        <source>Watching the table</source>
        <translation>Dem Tisch zuschauen</translation>
    </message>
    <message>
        <source>This link was opened on another device.</source>
        <translation>Dieser Link wurde auf einem anderen Gerät geöffnet.</translation>
    </message>
    <message>
        <source>Connection lost; reconnecting…</source>
        <translation>Verbindung verloren; neuer Versuch …</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>Das Spiel ist aus.</translation>
    </message>
    <message>
        <source>The table has stopped playing on phones.</source>
        <translation>Der Tisch spielt nicht mehr auf Handys.</translation>
    </message>
</context>
<context>
    <name>TPhoneLinks</name>
    <message>
        <source>Play on Phones</source>
        <translation>Auf Handys spielen</translation>
    </message>
    <message>
        <source>Each player opens their own link on a phone on this network, or scans its code. A link is as private as the dice it shows: give it to its player only.</source>
        <translation>Jeder Spieler öffnet seinen eigenen Link auf einem Handy in diesem Netz oder scannt seinen Code. Ein Link ist so geheim wie die Würfel, die er zeigt: Geben Sie ihn nur seinem Spieler.</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>QR code of the link for %1</source>
        <extracomment>%1 is a player&apos;s name, or the watch link&apos;s title.</extracomment>
        <translation>QR-Code des Links für %1</translation>
    </message>
    <message>
        <source>Link for %1</source>
        <translation>Link für %1</translation>
    </message>
    <message>
        <source>Watching the table</source>
        <translation>Dem Tisch zuschauen</translation>
    </message>
    <message>
        <source>For a friend who is not in the room: the table as the room sees it.</source>
        <translation>Für einen Freund, der nicht im Raum ist: der Tisch, wie der Raum ihn sieht.</translation>
    </message>
    <message>
        <source>A phone has joined.</source>
        <translation>Ein Handy ist beigetreten.</translation>
    </message>
    <message>
        <source>No phone has joined yet.</source>
        <translation>Noch kein Handy beigetreten.</translation>
    </message>
</context>
<context>
    <name>TTableAccess</name>
    <message>
        <source>Table</source>
        <translation>Tisch</translation>
    </message>
    <message>
        <source>No game</source>
        <translation>Kein Spiel</translation>
    </message>
    <message>
        <source>%1 to act</source>
        <translation>%1 ist am Zug</translation>
    </message>
    <message>
        <source>Die %1: not on the table</source>
        <translation>Würfel %1: nicht auf dem Tisch</translation>
    </message>
    <message>
        <source>Die %1: face down</source>
        <translation>Würfel %1: verdeckt</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <translation>Würfel %1: %2</translation>
    </message>
    <message>
        <source>No call stands</source>
        <translation>Keine Ansage</translation>
    </message>
    <message>
        <source>Standing call: %1</source>
        <translation>Aktuelle Ansage: %1</translation>
    </message>
    <message>
        <source>Scoreboard</source>
        <translation>Punktetafel</translation>
    </message>
    <message>
        <source>No challenge yet</source>
        <translation>Noch nicht angezweifelt</translation>
    </message>
    <message>
        <source>No winner yet</source>
        <translation>Noch kein Gewinner</translation>
    </message>
    <message>
        <source>%1 wins the game.</source>
        <translation>%1 gewinnt das Spiel.</translation>
    </message>
    <message>
        <source>Seat %1: empty</source>
        <translation>Platz %1: leer</translation>
    </message>
    <message>
        <source>%1, points: %2, to act</source>
        <translation>%1, Punkte: %2, am Zug</translation>
    </message>
    <message>
        <source>%1, points: %2</source>
        <translation>%1, Punkte: %2</translation>
    </message>
    <message>
        <source>Liar! %1 loses a point. The dice were %2 and %3.</source>
        <translation>Lügner! %1 verliert einen Punkt. Die Würfel zeigten %2 und %3.</translation>
    </message>
    <message>
        <source>Sorry! %1 loses a point. The dice were %2 and %3.</source>
        <translation>Pech! %1 verliert einen Punkt. Die Würfel zeigten %2 und %3.</translation>
    </message>
    <message>
        <source>Your dice: %1 and %2</source>
        <translation>Ihre Würfel: %1 und %2</translation>
    </message>
    <message>
        <source>Your dice are face down</source>
        <translation>Ihre Würfel liegen verdeckt</translation>
    </message>
    <message>
        <source>%1 calls %2.</source>
        <translation>%1 sagt %2 an.</translation>
    </message>
    <message>
        <source>%1 doubts the call.</source>
        <translation>%1 zweifelt die Ansage an.</translation>
    </message>
    <message>
        <source>Points: %1.</source>
        <translation>Punkte: %1.</translation>
    </message>
</context>
<context>
    <name>TWriteResult</name>
    <message>
        <source>settings not saved in %1: %2</source>
        <translation>Einstellungen nicht gespeichert in %1: %2</translation>
    </message>
    <message>
        <source>the section or key name cannot be stored</source>
        <translation>der Name des Abschnitts oder Schlüssels kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>there is no folder to keep it in</source>
        <translation>es gibt keinen Ordner, in dem sie liegen kann</translation>
    </message>
    <message>
        <source>a symbolic link on its path belongs to another user</source>
        <translation>ein symbolischer Link auf ihrem Pfad gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>its path cannot be followed</source>
        <translation>ihr Pfad kann nicht verfolgt werden</translation>
    </message>
    <message>
        <source>its folder belongs to another user</source>
        <translation>ihr Ordner gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>ihr Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>its folder cannot be opened</source>
        <translation>ihr Ordner kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>its folder may not be written</source>
        <translation>in ihren Ordner darf nicht geschrieben werden</translation>
    </message>
    <message>
        <source>another program is writing it</source>
        <translation>ein anderes Programm schreibt sie gerade</translation>
    </message>
    <message>
        <source>its lock file cannot be used</source>
        <translation>ihre Sperrdatei kann nicht benutzt werden</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it has more than one hard link</source>
        <translation>sie hat mehr als einen harten Link</translation>
    </message>
    <message>
        <source>it may not be written</source>
        <translation>sie darf nicht geschrieben werden</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>sie kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB</source>
        <translation>sie ist größer als 1 MiB</translation>
    </message>
    <message>
        <source>its owner, group or mode cannot be kept</source>
        <translation>Besitzer, Gruppe oder Zugriffsrechte können nicht erhalten werden</translation>
    </message>
    <message>
        <source>its extended attributes cannot be kept</source>
        <translation>ihre erweiterten Attribute können nicht erhalten werden</translation>
    </message>
    <message>
        <source>the new file cannot be written</source>
        <translation>die neue Datei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the name of its temporary file cannot be noted in its lock file</source>
        <translation>der Name ihrer temporären Datei kann nicht in ihrer Sperrdatei vermerkt werden</translation>
    </message>
</context>
</TS>
