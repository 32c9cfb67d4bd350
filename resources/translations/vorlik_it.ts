<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-License-Identifier: MIT -->
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opzioni]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argomenti:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostra la guida alle opzioni della riga di comando.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Mostra la guida, comprese le opzioni proprie di Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Mostra le informazioni sulla versione.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>%1 is what the user typed, in the quotes of the language.</extracomment>
        <translation>Opzione sconosciuta «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <extracomment>%1 is a comma-separated list of what the user typed.</extracomment>
        <translation>Opzioni sconosciute: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option, in the quotes of the language.</extracomment>
        <translation>Manca il valore dopo «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option, in the quotes of the language.</extracomment>
        <translation>Valore inatteso dopo «%1».</translation>
    </message>
    <message>
        <source>TALVO! Vorlik, a dice bluffing game for up to four players.
The standard Qt options, such as -platform and -style, are accepted.</source>
        <translation>TALVO! Vorlik, un gioco di dadi e di bluff per un massimo di quattro giocatori.
Sono accettate le opzioni standard di Qt, come -platform e -style.</translation>
    </message>
    <message>
        <source>Qt options:</source>
        <translation>Opzioni di Qt:</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is what the user typed, in the quotes of the language; begins with a capital as the parser&apos;s own errors do.</extracomment>
        <translation>Argomento inatteso «%1».</translation>
    </message>
    <message>
        <source>value</source>
        <extracomment>Stands for the value an option takes in the list of Qt&apos;s options: &quot;-style &lt;value&gt;&quot;.</extracomment>
        <translation>valore</translation>
    </message>
    <message>
        <source>No display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <extracomment>Printed when the game is started outside a desktop session. DISPLAY and WAYLAND_DISPLAY are the names of environment variables, kept as they are.</extracomment>
        <translation>Nessuno schermo su cui aprire la finestra: non è impostata né DISPLAY né WAYLAND_DISPLAY.</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unexpected error</source>
        <translation>Errore imprevisto</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Throw Dice</source>
        <extracomment>A button 121 pixels wide: the text must fit it on one line.</extracomment>
        <translation>Tira i dadi</translation>
    </message>
    <message>
        <source>Liar !</source>
        <extracomment>A button 121 pixels wide: the text must fit it on one line.</extracomment>
        <translation>Bugiardo!</translation>
    </message>
    <message>
        <source>Show Dice</source>
        <extracomment>A button 121 pixels wide: the text must fit it on one line.</extracomment>
        <translation>Guarda i dadi</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Barra dei menu</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partita</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partita</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuova</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <extracomment>A key in Qt&apos;s portable form: keep it as it is.</extracomment>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <extracomment>A key in Qt&apos;s portable form: keep it as it is.</extracomment>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;Show Computer</source>
        <translation>&amp;Segui le mosse del computer</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>F1</source>
        <extracomment>A key in Qt&apos;s portable form: keep it as it is.</extracomment>
        <translation>F1</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>Liar!</source>
        <extracomment>Blinks under the name of the seat that lied: drawn in Arial 11 or 12, centred in the seat&apos;s 160-pixel column, and must fit that column (and, for the outer seats, the scoreboard&apos;s frame, x 20 to 610) in Liberation Sans and in DejaVu Sans.</extracomment>
        <translation>Bugiardo!</translation>
    </message>
    <message>
        <source>Sorry!</source>
        <extracomment>Blinks under the name of the seat that doubted an honest call: drawn in Arial 11 or 12, centred in the seat&apos;s 160-pixel column, and must fit it as &quot;Liar!&quot; does.</extracomment>
        <translation>Peccato!</translation>
    </message>
    <message>
        <source>Points to top:</source>
        <extracomment>Drawn in Arial 11 from x 515 over the call box: must end before x 604, about 89 pixels, no wider than the English text.</extracomment>
        <translation>Da battere:</translation>
    </message>
    <message>
        <source>More menus</source>
        <extracomment>What a screen reader names the button for menus that do not fit the bar.</extracomment>
        <translation>Altri menu</translation>
    </message>
    <message>
        <source>...and the winner is: %1 !</source>
        <extracomment>The message box at the end of a game; %1 is the winner&apos;s name.</extracomment>
        <translation>...e vince: %1!</translation>
    </message>
    <message>
        <source>Do you want to cancel the current game ?</source>
        <translation>Vuoi abbandonare la partita in corso?</translation>
    </message>
    <message>
        <source>You need at least two players</source>
        <extracomment>Shown over the main window when the setup leaves fewer than two seats.</extracomment>
        <translation>Servono almeno due giocatori</translation>
    </message>
    <message>
        <source>Strong &amp;Computer</source>
        <translation>Computer &amp;forte</translation>
    </message>
    <message>
        <source>&amp;Play on Phones</source>
        <translation>Gioca sui &amp;telefoni</translation>
    </message>
    <message>
        <source>The phones cannot join: %1</source>
        <translation>I telefoni non possono unirsi: %1</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>The help file %1 could not be found.</source>
        <translation>Impossibile trovare il file della guida %1.</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <extracomment>The help window&apos;s title when the document has none; %1 is the document&apos;s name.</extracomment>
        <translation>Guida di %1</translation>
    </message>
</context>
<context>
    <name>TInfoDialog</name>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>About TALVO! Vorlik</source>
        <translation>Informazioni su TALVO! Vorlik</translation>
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
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Column head over the name boxes.</extracomment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Human</source>
        <extracomment>Column head over the first choice of each row; must end 4 pixels before the next head, about 60 pixels.</extracomment>
        <translation>Umano</translation>
    </message>
    <message>
        <source>CPU</source>
        <extracomment>Column head over the computer choice; about 52 pixels, a short word or an abbreviation.</extracomment>
        <translation>CPU</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>Column head over the choice that leaves a seat empty; about 60 pixels.</extracomment>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Name of player 1</source>
        <translation>Nome del giocatore 1</translation>
    </message>
    <message>
        <source>Name of player 2</source>
        <translation>Nome del giocatore 2</translation>
    </message>
    <message>
        <source>Name of player 3</source>
        <translation>Nome del giocatore 3</translation>
    </message>
    <message>
        <source>Name of player 4</source>
        <translation>Nome del giocatore 4</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Giocatore 1</translation>
    </message>
    <message>
        <source>Player 1: Human</source>
        <translation>Giocatore 1: umano</translation>
    </message>
    <message>
        <source>Player 1: Computer</source>
        <translation>Giocatore 1: computer</translation>
    </message>
    <message>
        <source>Player 1: None</source>
        <translation>Giocatore 1: nessuno</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Giocatore 2</translation>
    </message>
    <message>
        <source>Player 2: Human</source>
        <translation>Giocatore 2: umano</translation>
    </message>
    <message>
        <source>Player 2: Computer</source>
        <translation>Giocatore 2: computer</translation>
    </message>
    <message>
        <source>Player 2: None</source>
        <translation>Giocatore 2: nessuno</translation>
    </message>
    <message>
        <source>Player 3</source>
        <translation>Giocatore 3</translation>
    </message>
    <message>
        <source>Player 3: Human</source>
        <translation>Giocatore 3: umano</translation>
    </message>
    <message>
        <source>Player 3: Computer</source>
        <translation>Giocatore 3: computer</translation>
    </message>
    <message>
        <source>Player 3: None</source>
        <translation>Giocatore 3: nessuno</translation>
    </message>
    <message>
        <source>Player 4</source>
        <translation>Giocatore 4</translation>
    </message>
    <message>
        <source>Player 4: Human</source>
        <translation>Giocatore 4: umano</translation>
    </message>
    <message>
        <source>Player 4: Computer</source>
        <translation>Giocatore 4: computer</translation>
    </message>
    <message>
        <source>Player 4: None</source>
        <translation>Giocatore 4: nessuno</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A button 75 pixels wide.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>A button 75 pixels wide.</extracomment>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>TPageTexts</name>
    <message>
        <source>The message is not valid.</source>
        <translation>Il messaggio non è valido.</translation>
    </message>
    <message>
        <source>Too many messages; slow down.</source>
        <translation>Troppi messaggi; rallentate.</translation>
    </message>
    <message>
        <source>The message is too long.</source>
        <translation>Il messaggio è troppo lungo.</translation>
    </message>
    <message>
        <source>The watch link cannot play.</source>
        <translation>Il link per guardare non può giocare.</translation>
    </message>
    <message>
        <source>No game is running.</source>
        <translation>Nessuna partita in corso.</translation>
    </message>
    <message>
        <source>A box is open on the screen.</source>
        <translation>C’è una finestra aperta sullo schermo.</translation>
    </message>
    <message>
        <source>It is not your turn.</source>
        <translation>Non è il tuo turno.</translation>
    </message>
    <message>
        <source>That button is off now.</source>
        <translation>Quel pulsante ora è disattivato.</translation>
    </message>
    <message>
        <source>A new game has started.</source>
        <translation>È iniziata una nuova partita.</translation>
    </message>
    <message>
        <source>%1 threw the dice.</source>
        <extracomment>%1 is a player&apos;s name.</extracomment>
        <translation>%1 ha lanciato i dadi.</translation>
    </message>
    <message>
        <source>%1 called %2.</source>
        <extracomment>%1 is a player&apos;s name, %2 a call such as 52.</extracomment>
        <translation>%1 ha dichiarato %2.</translation>
    </message>
    <message>
        <source>%1 doubted %2: the dice were %3 and %4, and %5 loses a point.</source>
        <extracomment>%1 cried Liar at the call of %2; %3 and %4 are the dice; %5 lost a point.</extracomment>
        <translation>%1 ha dubitato di %2: i dadi erano %3 e %4, e %5 perde un punto.</translation>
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
        <translation>Tocca a voi</translation>
    </message>
    <message>
        <source>%1 to play</source>
        <extracomment>%1 is a player&apos;s name.</extracomment>
        <translation>Tocca a %1</translation>
    </message>
    <message>
        <source>Standing call: %1</source>
        <extracomment>%1 is a call such as 52.</extracomment>
        <translation>Dichiarazione in corso: %1</translation>
    </message>
    <message>
        <source>No call yet</source>
        <translation>Ancora nessuna dichiarazione</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 punti</translation>
    </message>
    <message>
        <source>Your dice: %1 and %2</source>
        <translation>I tuoi dadi: %1 e %2</translation>
    </message>
    <message>
        <source>Your dice are face down</source>
        <translation>I tuoi dadi sono coperti</translation>
    </message>
    <message>
        <source>On the table: %1 and %2</source>
        <translation>Sul tavolo: %1 e %2</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Dichiarare</translation>
    </message>
    <message>
        <source>Scoreboard</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>You: %1</source>
        <translation>Voi: %1</translation>
    </message>
    <message>
        <source>Watching the table</source>
        <translation>Guardare il tavolo</translation>
    </message>
    <message>
        <source>This link was opened on another device.</source>
        <translation>Questo link è stato aperto su un altro dispositivo.</translation>
    </message>
    <message>
        <source>Connection lost; reconnecting…</source>
        <translation>Connessione persa; nuovo tentativo…</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>La partita è finita.</translation>
    </message>
    <message>
        <source>The table has stopped playing on phones.</source>
        <translation>Il tavolo non gioca più sui telefoni.</translation>
    </message>
</context>
<context>
    <name>TPhoneLinks</name>
    <message>
        <source>Play on Phones</source>
        <translation>Gioca sui telefoni</translation>
    </message>
    <message>
        <source>Each player opens their own link on a phone on this network, or scans its code. A link is as private as the dice it shows: give it to its player only.</source>
        <translation>Ogni giocatore apre il proprio link su un telefono di questa rete, o ne scansiona il codice. Un link è riservato quanto i dadi che mostra: datelo solo al suo giocatore.</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>QR code of the link for %1</source>
        <extracomment>%1 is a player&apos;s name, or the watch link&apos;s title.</extracomment>
        <translation>Codice QR del link per %1</translation>
    </message>
    <message>
        <source>Link for %1</source>
        <translation>Link per %1</translation>
    </message>
    <message>
        <source>Watching the table</source>
        <translation>Guardare il tavolo</translation>
    </message>
    <message>
        <source>For a friend who is not in the room: the table as the room sees it.</source>
        <translation>Per un amico che non è nella stanza: il tavolo come lo vede la stanza.</translation>
    </message>
    <message>
        <source>A phone has joined.</source>
        <translation>Un telefono si è unito.</translation>
    </message>
    <message>
        <source>No phone has joined yet.</source>
        <translation>Nessun telefono si è ancora unito.</translation>
    </message>
</context>
<context>
    <name>TTableAccess</name>
    <message>
        <source>Table</source>
        <translation>Tavolo</translation>
    </message>
    <message>
        <source>No game</source>
        <translation>Nessuna partita</translation>
    </message>
    <message>
        <source>%1 to act</source>
        <translation>È il turno di %1</translation>
    </message>
    <message>
        <source>Die %1: not on the table</source>
        <translation>Dado %1: non è sul tavolo</translation>
    </message>
    <message>
        <source>Die %1: face down</source>
        <translation>Dado %1: coperto</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <translation>Dado %1: %2</translation>
    </message>
    <message>
        <source>No call stands</source>
        <translation>Nessuna dichiarazione</translation>
    </message>
    <message>
        <source>Standing call: %1</source>
        <translation>Dichiarazione in corso: %1</translation>
    </message>
    <message>
        <source>Scoreboard</source>
        <translation>Tabellone</translation>
    </message>
    <message>
        <source>No challenge yet</source>
        <translation>Ancora nessuna sfida</translation>
    </message>
    <message>
        <source>Liar! %1 loses a point. The dice were %2 and %3.</source>
        <translation>Bugiardo! %1 perde un punto. I dadi erano %2 e %3.</translation>
    </message>
    <message>
        <source>Sorry! %1 loses a point. The dice were %2 and %3.</source>
        <translation>Peccato! %1 perde un punto. I dadi erano %2 e %3.</translation>
    </message>
    <message>
        <source>No winner yet</source>
        <translation>Ancora nessun vincitore</translation>
    </message>
    <message>
        <source>%1 wins the game.</source>
        <translation>%1 vince la partita.</translation>
    </message>
    <message>
        <source>Seat %1: empty</source>
        <translation>Posto %1: vuoto</translation>
    </message>
    <message>
        <source>%1, points: %2, to act</source>
        <translation>%1, punti: %2, di turno</translation>
    </message>
    <message>
        <source>%1, points: %2</source>
        <translation>%1, punti: %2</translation>
    </message>
    <message>
        <source>Your dice: %1 and %2</source>
        <translation>I tuoi dadi: %1 e %2</translation>
    </message>
    <message>
        <source>Your dice are face down</source>
        <translation>I tuoi dadi sono coperti</translation>
    </message>
    <message>
        <source>%1 calls %2.</source>
        <translation>%1 dichiara %2.</translation>
    </message>
    <message>
        <source>%1 doubts the call.</source>
        <translation>%1 dubita della dichiarazione.</translation>
    </message>
    <message>
        <source>Points: %1.</source>
        <translation>Punti: %1.</translation>
    </message>
</context>
<context>
    <name>TWriteResult</name>
    <message>
        <source>settings not saved in %1: %2</source>
        <translation>impostazioni non salvate in %1: %2</translation>
    </message>
    <message>
        <source>the section or key name cannot be stored</source>
        <translation>il nome della sezione o della chiave non può essere salvato</translation>
    </message>
    <message>
        <source>there is no folder to keep it in</source>
        <translation>non c’è una cartella in cui conservarlo</translation>
    </message>
    <message>
        <source>a symbolic link on its path belongs to another user</source>
        <translation>un collegamento simbolico nel suo percorso appartiene a un altro utente</translation>
    </message>
    <message>
        <source>its path cannot be followed</source>
        <translation>il suo percorso non può essere seguito</translation>
    </message>
    <message>
        <source>its folder belongs to another user</source>
        <translation>la sua cartella appartiene a un altro utente</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>la sua cartella non può essere creata</translation>
    </message>
    <message>
        <source>its folder cannot be opened</source>
        <translation>la sua cartella non può essere aperta</translation>
    </message>
    <message>
        <source>its folder may not be written</source>
        <translation>non è permesso scrivere nella sua cartella</translation>
    </message>
    <message>
        <source>another program is writing it</source>
        <translation>un altro programma lo sta scrivendo</translation>
    </message>
    <message>
        <source>its lock file cannot be used</source>
        <translation>il suo file di blocco non può essere usato</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>it has more than one hard link</source>
        <translation>ha più di un collegamento fisico</translation>
    </message>
    <message>
        <source>it may not be written</source>
        <translation>non è permesso scriverlo</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>non può essere letto</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB</source>
        <translation>è più grande di 1 MiB</translation>
    </message>
    <message>
        <source>its owner, group or mode cannot be kept</source>
        <translation>il proprietario, il gruppo o i permessi non possono essere mantenuti</translation>
    </message>
    <message>
        <source>its extended attributes cannot be kept</source>
        <translation>gli attributi estesi non possono essere mantenuti</translation>
    </message>
    <message>
        <source>the new file cannot be written</source>
        <translation>il nuovo file non può essere scritto</translation>
    </message>
    <message>
        <source>the name of its temporary file cannot be noted in its lock file</source>
        <translation>il nome del suo file temporaneo non può essere annotato nel suo file di blocco</translation>
    </message>
</context>
</TS>
