<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-License-Identifier: MIT -->
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Gebruik: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opties]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opties:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumenten:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Toont hulp bij de opties van de opdrachtregel.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Toont hulp, met de opties van Qt zelf erbij.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Toont de versie-informatie.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>%1 is what the user typed, in the quotes of the language.</extracomment>
        <translation>Onbekende optie ‘%1’.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <extracomment>%1 is a comma-separated list of what the user typed.</extracomment>
        <translation>Onbekende opties: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option, in the quotes of the language.</extracomment>
        <translation>Waarde ontbreekt na ‘%1’.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option, in the quotes of the language.</extracomment>
        <translation>Onverwachte waarde na ‘%1’.</translation>
    </message>
    <message>
        <source>TALVO! Vorlik, a dice bluffing game for up to four players.
The standard Qt options, such as -platform and -style, are accepted.</source>
        <translation>TALVO! Vorlik, een dobbel- en bluffspel voor maximaal vier spelers.
De gewone Qt-opties, zoals -platform en -style, worden aanvaard.</translation>
    </message>
    <message>
        <source>Qt options:</source>
        <translation>Qt-opties:</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is what the user typed, in the quotes of the language; begins with a capital as the parser&apos;s own errors do.</extracomment>
        <translation>Onverwacht argument ‘%1’.</translation>
    </message>
    <message>
        <source>value</source>
        <extracomment>Stands for the value an option takes in the list of Qt&apos;s options: &quot;-style &lt;value&gt;&quot;.</extracomment>
        <translation>waarde</translation>
    </message>
    <message>
        <source>No display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <extracomment>Printed when the game is started outside a desktop session. DISPLAY and WAYLAND_DISPLAY are the names of environment variables, kept as they are.</extracomment>
        <translation>Geen beeldscherm om het venster op te openen: DISPLAY noch WAYLAND_DISPLAY is ingesteld.</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unexpected error</source>
        <translation>Onverwachte fout</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Throw Dice</source>
        <extracomment>A button 121 pixels wide: the text must fit it on one line.</extracomment>
        <translation>Gooien</translation>
    </message>
    <message>
        <source>Liar !</source>
        <extracomment>A button 121 pixels wide: the text must fit it on one line.</extracomment>
        <translation>Leugenaar!</translation>
    </message>
    <message>
        <source>Show Dice</source>
        <extracomment>A button 121 pixels wide: the text must fit it on one line.</extracomment>
        <translation>Dobbelstenen zien</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menubalk</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spel</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hulp</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hulp</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <extracomment>A key in Qt&apos;s portable form: keep it as it is.</extracomment>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <extracomment>A key in Qt&apos;s portable form: keep it as it is.</extracomment>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;Show Computer</source>
        <translation>&amp;Computer volgen</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhoud</translation>
    </message>
    <message>
        <source>F1</source>
        <extracomment>A key in Qt&apos;s portable form: keep it as it is.</extracomment>
        <translation>F1</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>Liar!</source>
        <extracomment>Blinks under the name of the seat that lied: drawn in Arial 11 or 12, centred in the seat&apos;s 160-pixel column, and must fit that column (and, for the outer seats, the scoreboard&apos;s frame, x 20 to 610) in Liberation Sans and in DejaVu Sans.</extracomment>
        <translation>Leugenaar!</translation>
    </message>
    <message>
        <source>Sorry!</source>
        <extracomment>Blinks under the name of the seat that doubted an honest call: drawn in Arial 11 or 12, centred in the seat&apos;s 160-pixel column, and must fit it as &quot;Liar!&quot; does.</extracomment>
        <translation>Pech!</translation>
    </message>
    <message>
        <source>Points to top:</source>
        <extracomment>Drawn in Arial 11 from x 515 over the call box: must end before x 604, about 89 pixels, no wider than the English text.</extracomment>
        <translation>Te kloppen:</translation>
    </message>
    <message>
        <source>More menus</source>
        <extracomment>What a screen reader names the button for menus that do not fit the bar.</extracomment>
        <translation>Meer menu’s</translation>
    </message>
    <message>
        <source>...and the winner is: %1 !</source>
        <extracomment>The message box at the end of a game; %1 is the winner&apos;s name.</extracomment>
        <translation>...en de winnaar is: %1!</translation>
    </message>
    <message>
        <source>Do you want to cancel the current game ?</source>
        <translation>Wilt u het lopende spel afbreken?</translation>
    </message>
    <message>
        <source>You need at least two players</source>
        <extracomment>Shown over the main window when the setup leaves fewer than two seats.</extracomment>
        <translation>Er zijn minstens twee spelers nodig</translation>
    </message>
    <message>
        <source>Strong &amp;Computer</source>
        <translation>&amp;Sterke computer</translation>
    </message>
    <message>
        <source>&amp;Play on Phones</source>
        <translation>Op &amp;telefoons spelen</translation>
    </message>
    <message>
        <source>The phones cannot join: %1</source>
        <translation>De telefoons kunnen niet meedoen: %1</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>The help file %1 could not be found.</source>
        <translation>Het helpbestand %1 is niet gevonden.</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <extracomment>The help window&apos;s title when the document has none; %1 is the document&apos;s name.</extracomment>
        <translation>Hulp bij %1</translation>
    </message>
</context>
<context>
    <name>TInfoDialog</name>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>About TALVO! Vorlik</source>
        <translation>Over TALVO! Vorlik</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A button 75 pixels wide.</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TNewGameDialog</name>
    <message>
        <source>New Game Setup</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Column head over the name boxes.</extracomment>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Human</source>
        <extracomment>Column head over the first choice of each row; must end 4 pixels before the next head, about 60 pixels.</extracomment>
        <translation>Mens</translation>
    </message>
    <message>
        <source>CPU</source>
        <extracomment>Column head over the computer choice; about 52 pixels, a short word or an abbreviation.</extracomment>
        <translation>PC</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>Column head over the choice that leaves a seat empty; about 60 pixels.</extracomment>
        <translation>Leeg</translation>
    </message>
    <message>
        <source>Name of player 1</source>
        <translation>Naam van speler 1</translation>
    </message>
    <message>
        <source>Name of player 2</source>
        <translation>Naam van speler 2</translation>
    </message>
    <message>
        <source>Name of player 3</source>
        <translation>Naam van speler 3</translation>
    </message>
    <message>
        <source>Name of player 4</source>
        <translation>Naam van speler 4</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Speler 1</translation>
    </message>
    <message>
        <source>Player 1: Human</source>
        <translation>Speler 1: mens</translation>
    </message>
    <message>
        <source>Player 1: Computer</source>
        <translation>Speler 1: computer</translation>
    </message>
    <message>
        <source>Player 1: None</source>
        <translation>Speler 1: leeg</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Speler 2</translation>
    </message>
    <message>
        <source>Player 2: Human</source>
        <translation>Speler 2: mens</translation>
    </message>
    <message>
        <source>Player 2: Computer</source>
        <translation>Speler 2: computer</translation>
    </message>
    <message>
        <source>Player 2: None</source>
        <translation>Speler 2: leeg</translation>
    </message>
    <message>
        <source>Player 3</source>
        <translation>Speler 3</translation>
    </message>
    <message>
        <source>Player 3: Human</source>
        <translation>Speler 3: mens</translation>
    </message>
    <message>
        <source>Player 3: Computer</source>
        <translation>Speler 3: computer</translation>
    </message>
    <message>
        <source>Player 3: None</source>
        <translation>Speler 3: leeg</translation>
    </message>
    <message>
        <source>Player 4</source>
        <translation>Speler 4</translation>
    </message>
    <message>
        <source>Player 4: Human</source>
        <translation>Speler 4: mens</translation>
    </message>
    <message>
        <source>Player 4: Computer</source>
        <translation>Speler 4: computer</translation>
    </message>
    <message>
        <source>Player 4: None</source>
        <translation>Speler 4: leeg</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A button 75 pixels wide.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>A button 75 pixels wide.</extracomment>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>TPageTexts</name>
    <message>
        <source>The message is not valid.</source>
        <translation>Het bericht is ongeldig.</translation>
    </message>
    <message>
        <source>Too many messages; slow down.</source>
        <translation>Te veel berichten; doe rustiger aan.</translation>
    </message>
    <message>
        <source>The message is too long.</source>
        <translation>Het bericht is te lang.</translation>
    </message>
    <message>
        <source>The watch link cannot play.</source>
        <translation>Met de kijklink kun je niet spelen.</translation>
    </message>
    <message>
        <source>No game is running.</source>
        <translation>Er loopt geen spel.</translation>
    </message>
    <message>
        <source>A box is open on the screen.</source>
        <translation>Er staat een venster open op het scherm.</translation>
    </message>
    <message>
        <source>It is not your turn.</source>
        <translation>Je bent niet aan de beurt.</translation>
    </message>
    <message>
        <source>That button is off now.</source>
        <translation>Die knop staat nu uit.</translation>
    </message>
    <message>
        <source>A new game has started.</source>
        <translation>Er is een nieuw spel begonnen.</translation>
    </message>
    <message>
        <source>%1 threw the dice.</source>
        <extracomment>%1 is a player&apos;s name.</extracomment>
        <translation>%1 heeft gegooid.</translation>
    </message>
    <message>
        <source>%1 called %2.</source>
        <extracomment>%1 is a player&apos;s name, %2 a call such as 52.</extracomment>
        <translation>%1 heeft %2 geboden.</translation>
    </message>
    <message>
        <source>%1 doubted %2: the dice were %3 and %4, and %5 loses a point.</source>
        <extracomment>%1 cried Liar at the call of %2; %3 and %4 are the dice; %5 lost a point.</extracomment>
        <translation>%1 geloofde %2 niet: de dobbelstenen waren %3 en %4, en %5 verliest een punt.</translation>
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
        <translation>Jij bent aan de beurt</translation>
    </message>
    <message>
        <source>%1 to play</source>
        <extracomment>%1 is a player&apos;s name.</extracomment>
        <translation>%1 is aan de beurt</translation>
    </message>
    <message>
        <source>Standing call: %1</source>
        <extracomment>%1 is a call such as 52.</extracomment>
        <translation>Huidig bod: %1</translation>
    </message>
    <message>
        <source>No call yet</source>
        <translation>Nog geen bod</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 punten</translation>
    </message>
    <message>
        <source>Your dice: %1 and %2</source>
        <translation>Jouw dobbelstenen: %1 en %2</translation>
    </message>
    <message>
        <source>Your dice are face down</source>
        <translation>Jouw dobbelstenen liggen bedekt</translation>
    </message>
    <message>
        <source>On the table: %1 and %2</source>
        <translation>Op tafel: %1 en %2</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Roepen</translation>
    </message>
    <message>
        <source>Scoreboard</source>
        <translation>Scorebord</translation>
    </message>
    <message>
        <source>You: %1</source>
        <translation>Jij: %1</translation>
    </message>
    <message>
        <source>Watching the table</source>
        <translation>De tafel volgen</translation>
    </message>
    <message>
        <source>This link was opened on another device.</source>
        <translation>Deze link is op een ander apparaat geopend.</translation>
    </message>
    <message>
        <source>Connection lost; reconnecting…</source>
        <translation>Verbinding verbroken; opnieuw verbinden…</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>Het spel is afgelopen.</translation>
    </message>
    <message>
        <source>The table has stopped playing on phones.</source>
        <translation>De tafel speelt niet meer op telefoons.</translation>
    </message>
</context>
<context>
    <name>TPhoneLinks</name>
    <message>
        <source>Play on Phones</source>
        <translation>Op telefoons spelen</translation>
    </message>
    <message>
        <source>Each player opens their own link on a phone on this network, or scans its code. A link is as private as the dice it shows: give it to its player only.</source>
        <translation>Elke speler opent zijn eigen link op een telefoon in dit netwerk, of scant de code. Een link is zo geheim als de dobbelstenen die hij toont: geef hem alleen aan zijn speler.</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>QR code of the link for %1</source>
        <extracomment>%1 is a player&apos;s name, or the watch link&apos;s title.</extracomment>
        <translation>QR-code van de link voor %1</translation>
    </message>
    <message>
        <source>Link for %1</source>
        <translation>Link voor %1</translation>
    </message>
    <message>
        <source>Watching the table</source>
        <translation>De tafel volgen</translation>
    </message>
    <message>
        <source>For a friend who is not in the room: the table as the room sees it.</source>
        <translation>Voor een vriend die niet in de kamer is: de tafel zoals de kamer hem ziet.</translation>
    </message>
    <message>
        <source>A phone has joined.</source>
        <translation>Er doet een telefoon mee.</translation>
    </message>
    <message>
        <source>No phone has joined yet.</source>
        <translation>Er doet nog geen telefoon mee.</translation>
    </message>
</context>
<context>
    <name>TTableAccess</name>
    <message>
        <source>Table</source>
        <translation>Tafel</translation>
    </message>
    <message>
        <source>No game</source>
        <translation>Geen spel</translation>
    </message>
    <message>
        <source>%1 to act</source>
        <translation>%1 is aan de beurt</translation>
    </message>
    <message>
        <source>Die %1: not on the table</source>
        <translation>Dobbelsteen %1: niet op tafel</translation>
    </message>
    <message>
        <source>Die %1: face down</source>
        <translation>Dobbelsteen %1: bedekt</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <translation>Dobbelsteen %1: %2</translation>
    </message>
    <message>
        <source>No call stands</source>
        <translation>Geen bod</translation>
    </message>
    <message>
        <source>Standing call: %1</source>
        <translation>Huidig bod: %1</translation>
    </message>
    <message>
        <source>Scoreboard</source>
        <translation>Scorebord</translation>
    </message>
    <message>
        <source>No challenge yet</source>
        <translation>Nog geen uitdaging</translation>
    </message>
    <message>
        <source>Liar! %1 loses a point. The dice were %2 and %3.</source>
        <translation>Leugenaar! %1 verliest een punt. De dobbelstenen waren %2 en %3.</translation>
    </message>
    <message>
        <source>Sorry! %1 loses a point. The dice were %2 and %3.</source>
        <translation>Pech! %1 verliest een punt. De dobbelstenen waren %2 en %3.</translation>
    </message>
    <message>
        <source>No winner yet</source>
        <translation>Nog geen winnaar</translation>
    </message>
    <message>
        <source>%1 wins the game.</source>
        <translation>%1 wint het spel.</translation>
    </message>
    <message>
        <source>Seat %1: empty</source>
        <translation>Plaats %1: leeg</translation>
    </message>
    <message>
        <source>%1, points: %2, to act</source>
        <translation>%1, punten: %2, aan de beurt</translation>
    </message>
    <message>
        <source>%1, points: %2</source>
        <translation>%1, punten: %2</translation>
    </message>
    <message>
        <source>Your dice: %1 and %2</source>
        <translation>Uw dobbelstenen: %1 en %2</translation>
    </message>
    <message>
        <source>Your dice are face down</source>
        <translation>Uw dobbelstenen liggen bedekt</translation>
    </message>
    <message>
        <source>%1 calls %2.</source>
        <translation>%1 biedt %2.</translation>
    </message>
    <message>
        <source>%1 doubts the call.</source>
        <translation>%1 twijfelt aan het bod.</translation>
    </message>
    <message>
        <source>Points: %1.</source>
        <translation>Punten: %1.</translation>
    </message>
</context>
<context>
    <name>TWriteResult</name>
    <message>
        <source>settings not saved in %1: %2</source>
        <translation>instellingen niet opgeslagen in %1: %2</translation>
    </message>
    <message>
        <source>the section or key name cannot be stored</source>
        <translation>de naam van de sectie of sleutel kan niet worden opgeslagen</translation>
    </message>
    <message>
        <source>there is no folder to keep it in</source>
        <translation>er is geen map om het in te bewaren</translation>
    </message>
    <message>
        <source>a symbolic link on its path belongs to another user</source>
        <translation>een symbolische koppeling in het pad is van een andere gebruiker</translation>
    </message>
    <message>
        <source>its path cannot be followed</source>
        <translation>het pad kan niet worden gevolgd</translation>
    </message>
    <message>
        <source>its folder belongs to another user</source>
        <translation>de map is van een andere gebruiker</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>de map kan niet worden gemaakt</translation>
    </message>
    <message>
        <source>its folder cannot be opened</source>
        <translation>de map kan niet worden geopend</translation>
    </message>
    <message>
        <source>its folder may not be written</source>
        <translation>in de map mag niet worden geschreven</translation>
    </message>
    <message>
        <source>another program is writing it</source>
        <translation>een ander programma schrijft het op dit moment</translation>
    </message>
    <message>
        <source>its lock file cannot be used</source>
        <translation>het vergrendelingsbestand kan niet worden gebruikt</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>it has more than one hard link</source>
        <translation>het heeft meer dan één harde koppeling</translation>
    </message>
    <message>
        <source>it may not be written</source>
        <translation>er mag niet in worden geschreven</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>het kan niet worden gelezen</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB</source>
        <translation>het is groter dan 1 MiB</translation>
    </message>
    <message>
        <source>its owner, group or mode cannot be kept</source>
        <translation>eigenaar, groep of rechten kunnen niet worden behouden</translation>
    </message>
    <message>
        <source>its extended attributes cannot be kept</source>
        <translation>de uitgebreide attributen kunnen niet worden behouden</translation>
    </message>
    <message>
        <source>the new file cannot be written</source>
        <translation>het nieuwe bestand kan niet worden geschreven</translation>
    </message>
    <message>
        <source>the name of its temporary file cannot be noted in its lock file</source>
        <translation>de naam van het tijdelijke bestand kan niet in het vergrendelingsbestand worden genoteerd</translation>
    </message>
</context>
</TS>
