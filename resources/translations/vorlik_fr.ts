<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-License-Identifier: MIT -->
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Utilisation&#xa0;: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[options]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Arguments&#xa0;:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Affiche l’aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Affiche l’aide, options propres à Qt comprises.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Affiche les informations de version.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>%1 is what the user typed, in the quotes of the language.</extracomment>
        <translation>Option inconnue «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <extracomment>%1 is a comma-separated list of what the user typed.</extracomment>
        <translation>Options inconnues&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option, in the quotes of the language.</extracomment>
        <translation>Valeur manquante après «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option, in the quotes of the language.</extracomment>
        <translation>Valeur inattendue après «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>TALVO! Vorlik, a dice bluffing game for up to four players.
The standard Qt options, such as -platform and -style, are accepted.</source>
        <translation>TALVO! Vorlik, un jeu de dés et de bluff pour quatre joueurs au plus.
Les options habituelles de Qt, comme -platform et -style, sont acceptées.</translation>
    </message>
    <message>
        <source>Qt options:</source>
        <translation>Options de Qt&#xa0;:</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is what the user typed, in the quotes of the language; begins with a capital as the parser&apos;s own errors do.</extracomment>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>value</source>
        <extracomment>Stands for the value an option takes in the list of Qt&apos;s options: &quot;-style &lt;value&gt;&quot;.</extracomment>
        <translation>valeur</translation>
    </message>
    <message>
        <source>No display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <extracomment>Printed when the game is started outside a desktop session. DISPLAY and WAYLAND_DISPLAY are the names of environment variables, kept as they are.</extracomment>
        <translation>Aucun écran où ouvrir la fenêtre&#xa0;: ni DISPLAY ni WAYLAND_DISPLAY n’est défini.</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unexpected error</source>
        <translation>Erreur inattendue</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Throw Dice</source>
        <extracomment>A button 121 pixels wide: the text must fit it on one line.</extracomment>
        <translation>Lancer les dés</translation>
    </message>
    <message>
        <source>Liar !</source>
        <extracomment>A button 121 pixels wide: the text must fit it on one line.</extracomment>
        <translation>Menteur&#xa0;!</translation>
    </message>
    <message>
        <source>Show Dice</source>
        <extracomment>A button 121 pixels wide: the text must fit it on one line.</extracomment>
        <translation>Voir les dés</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouvelle</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <extracomment>A key in Qt&apos;s portable form: keep it as it is.</extracomment>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <extracomment>A key in Qt&apos;s portable form: keep it as it is.</extracomment>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;Show Computer</source>
        <translation>&amp;Regarder l’ordinateur</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>F1</source>
        <extracomment>A key in Qt&apos;s portable form: keep it as it is.</extracomment>
        <translation>F1</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Liar!</source>
        <extracomment>Blinks under the name of the seat that lied: drawn in Arial 11 or 12, centred in the seat&apos;s 160-pixel column, and must fit that column (and, for the outer seats, the scoreboard&apos;s frame, x 20 to 610) in Liberation Sans and in DejaVu Sans.</extracomment>
        <translation>Menteur&#xa0;!</translation>
    </message>
    <message>
        <source>Sorry!</source>
        <extracomment>Blinks under the name of the seat that doubted an honest call: drawn in Arial 11 or 12, centred in the seat&apos;s 160-pixel column, and must fit it as &quot;Liar!&quot; does.</extracomment>
        <translation>Raté&#xa0;!</translation>
    </message>
    <message>
        <source>Points to top:</source>
        <extracomment>Drawn in Arial 11 from x 515 over the call box: must end before x 604, about 89 pixels, no wider than the English text.</extracomment>
        <translation>À battre&#xa0;:</translation>
    </message>
    <message>
        <source>More menus</source>
        <extracomment>What a screen reader names the button for menus that do not fit the bar.</extracomment>
        <translation>Autres menus</translation>
    </message>
    <message>
        <source>...and the winner is: %1 !</source>
        <extracomment>The message box at the end of a game; %1 is the winner&apos;s name.</extracomment>
        <translation>...et la victoire revient à&#xa0;: %1&#xa0;!</translation>
    </message>
    <message>
        <source>Do you want to cancel the current game ?</source>
        <translation>Voulez-vous abandonner la partie en cours&#xa0;?</translation>
    </message>
    <message>
        <source>You need at least two players</source>
        <extracomment>Shown over the main window when the setup leaves fewer than two seats.</extracomment>
        <translation>Il faut au moins deux joueurs</translation>
    </message>
    <message>
        <source>Strong &amp;Computer</source>
        <translation>Ordinateur &amp;fort</translation>
    </message>
    <message>
        <source>&amp;Play on Phones</source>
        <translation>&amp;Jouer sur téléphones</translation>
    </message>
    <message>
        <source>The phones cannot join: %1</source>
        <translation>Les téléphones ne peuvent pas se joindre&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>The help file %1 could not be found.</source>
        <translation>Le fichier d’aide %1 est introuvable.</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <extracomment>The help window&apos;s title when the document has none; %1 is the document&apos;s name.</extracomment>
        <translation>Aide de %1</translation>
    </message>
</context>
<context>
    <name>TInfoDialog</name>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A button 75 pixels wide.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>About TALVO! Vorlik</source>
        <translation>À propos de TALVO! Vorlik</translation>
    </message>
</context>
<context>
    <name>TNewGameDialog</name>
    <message>
        <source>New Game Setup</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Column head over the name boxes.</extracomment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Human</source>
        <extracomment>Column head over the first choice of each row; must end 4 pixels before the next head, about 60 pixels.</extracomment>
        <translation>Humain</translation>
    </message>
    <message>
        <source>CPU</source>
        <extracomment>Column head over the computer choice; about 52 pixels, a short word or an abbreviation.</extracomment>
        <translation>Ordi</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>Column head over the choice that leaves a seat empty; about 60 pixels.</extracomment>
        <translation>Vide</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A button 75 pixels wide.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>A button 75 pixels wide.</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Name of player 1</source>
        <translation>Nom du joueur 1</translation>
    </message>
    <message>
        <source>Name of player 2</source>
        <translation>Nom du joueur 2</translation>
    </message>
    <message>
        <source>Name of player 3</source>
        <translation>Nom du joueur 3</translation>
    </message>
    <message>
        <source>Name of player 4</source>
        <translation>Nom du joueur 4</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Joueur 1</translation>
    </message>
    <message>
        <source>Player 1: Human</source>
        <translation>Joueur 1&#xa0;: humain</translation>
    </message>
    <message>
        <source>Player 1: Computer</source>
        <translation>Joueur 1&#xa0;: ordinateur</translation>
    </message>
    <message>
        <source>Player 1: None</source>
        <translation>Joueur 1&#xa0;: vide</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Joueur 2</translation>
    </message>
    <message>
        <source>Player 2: Human</source>
        <translation>Joueur 2&#xa0;: humain</translation>
    </message>
    <message>
        <source>Player 2: Computer</source>
        <translation>Joueur 2&#xa0;: ordinateur</translation>
    </message>
    <message>
        <source>Player 2: None</source>
        <translation>Joueur 2&#xa0;: vide</translation>
    </message>
    <message>
        <source>Player 3</source>
        <translation>Joueur 3</translation>
    </message>
    <message>
        <source>Player 3: Human</source>
        <translation>Joueur 3&#xa0;: humain</translation>
    </message>
    <message>
        <source>Player 3: Computer</source>
        <translation>Joueur 3&#xa0;: ordinateur</translation>
    </message>
    <message>
        <source>Player 3: None</source>
        <translation>Joueur 3&#xa0;: vide</translation>
    </message>
    <message>
        <source>Player 4</source>
        <translation>Joueur 4</translation>
    </message>
    <message>
        <source>Player 4: Human</source>
        <translation>Joueur 4&#xa0;: humain</translation>
    </message>
    <message>
        <source>Player 4: Computer</source>
        <translation>Joueur 4&#xa0;: ordinateur</translation>
    </message>
    <message>
        <source>Player 4: None</source>
        <translation>Joueur 4&#xa0;: vide</translation>
    </message>
</context>
<context>
    <name>TPageTexts</name>
    <message>
        <source>The message is not valid.</source>
        <translation>Le message n’est pas valide.</translation>
    </message>
    <message>
        <source>Too many messages; slow down.</source>
        <translation>Trop de messages&#xa0;; ralentissez.</translation>
    </message>
    <message>
        <source>The message is too long.</source>
        <translation>Le message est trop long.</translation>
    </message>
    <message>
        <source>The watch link cannot play.</source>
        <translation>Le lien pour regarder ne peut pas jouer.</translation>
    </message>
    <message>
        <source>No game is running.</source>
        <translation>Aucune partie en cours.</translation>
    </message>
    <message>
        <source>A box is open on the screen.</source>
        <translation>Une boîte est ouverte à l’écran.</translation>
    </message>
    <message>
        <source>It is not your turn.</source>
        <translation>Ce n’est pas votre tour.</translation>
    </message>
    <message>
        <source>That button is off now.</source>
        <translation>Ce bouton est inactif pour l’instant.</translation>
    </message>
    <message>
        <source>A new game has started.</source>
        <translation>Une nouvelle partie a commencé.</translation>
    </message>
    <message>
        <source>%1 threw the dice.</source>
        <extracomment>%1 is a player&apos;s name.</extracomment>
        <translation>%1 a lancé les dés.</translation>
    </message>
    <message>
        <source>%1 called %2.</source>
        <extracomment>%1 is a player&apos;s name, %2 a call such as 52.</extracomment>
        <translation>%1 a annoncé %2.</translation>
    </message>
    <message>
        <source>%1 doubted %2: the dice were %3 and %4, and %5 loses a point.</source>
        <extracomment>%1 cried Liar at the call of %2; %3 and %4 are the dice; %5 lost a point.</extracomment>
        <translation>%1 a douté de %2&#xa0;: les dés montraient %3 et %4, et %5 perd un point.</translation>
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
        <translation>À vous de jouer</translation>
    </message>
    <message>
        <source>%1 to play</source>
        <extracomment>%1 is a player&apos;s name.</extracomment>
        <translation>À %1 de jouer</translation>
    </message>
    <message>
        <source>Standing call: %1</source>
        <extracomment>%1 is a call such as 52.</extracomment>
        <translation>Annonce en cours&#xa0;: %1</translation>
    </message>
    <message>
        <source>No call yet</source>
        <translation>Pas encore d’annonce</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 points</translation>
    </message>
    <message>
        <source>Your dice: %1 and %2</source>
        <translation>Vos dés&#xa0;: %1 et %2</translation>
    </message>
    <message>
        <source>Your dice are face down</source>
        <translation>Vos dés sont cachés</translation>
    </message>
    <message>
        <source>On the table: %1 and %2</source>
        <translation>Sur la table&#xa0;: %1 et %2</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Annoncer</translation>
    </message>
    <message>
        <source>Scoreboard</source>
        <translation>Scores</translation>
    </message>
    <message>
        <source>You: %1</source>
        <translation>Vous&#xa0;: %1</translation>
    </message>
    <message>
        <source>Watching the table</source>
        <translation>Regarder la table</translation>
    </message>
    <message>
        <source>This link was opened on another device.</source>
        <translation>Ce lien a été ouvert sur un autre appareil.</translation>
    </message>
    <message>
        <source>Connection lost; reconnecting…</source>
        <translation>Connexion perdue&#xa0;; reconnexion…</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>La partie est terminée.</translation>
    </message>
    <message>
        <source>The table has stopped playing on phones.</source>
        <translation>La table ne joue plus sur téléphones.</translation>
    </message>
</context>
<context>
    <name>TPhoneLinks</name>
    <message>
        <source>Play on Phones</source>
        <translation>Jouer sur téléphones</translation>
    </message>
    <message>
        <source>Each player opens their own link on a phone on this network, or scans its code. A link is as private as the dice it shows: give it to its player only.</source>
        <translation>Chaque joueur ouvre son propre lien sur un téléphone de ce réseau, ou scanne son code. Un lien est aussi secret que les dés qu’il montre&#xa0;: ne le donnez qu’à son joueur.</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Liens</translation>
    </message>
    <message>
        <source>QR code of the link for %1</source>
        <extracomment>%1 is a player&apos;s name, or the watch link&apos;s title.</extracomment>
        <translation>Code QR du lien pour %1</translation>
    </message>
    <message>
        <source>Link for %1</source>
        <translation>Lien pour %1</translation>
    </message>
    <message>
        <source>Watching the table</source>
        <translation>Regarder la table</translation>
    </message>
    <message>
        <source>For a friend who is not in the room: the table as the room sees it.</source>
        <translation>Pour un ami qui n’est pas dans la pièce&#xa0;: la table telle que la pièce la voit.</translation>
    </message>
    <message>
        <source>A phone has joined.</source>
        <translation>Un téléphone s’est joint.</translation>
    </message>
    <message>
        <source>No phone has joined yet.</source>
        <translation>Aucun téléphone ne s’est encore joint.</translation>
    </message>
</context>
<context>
    <name>TTableAccess</name>
    <message>
        <source>Table</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>No game</source>
        <translation>Pas de partie</translation>
    </message>
    <message>
        <source>%1 to act</source>
        <translation>À %1 de jouer</translation>
    </message>
    <message>
        <source>Die %1: not on the table</source>
        <translation>Dé %1&#xa0;: pas sur la table</translation>
    </message>
    <message>
        <source>Die %1: face down</source>
        <translation>Dé %1&#xa0;: caché</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <translation>Dé %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>No call stands</source>
        <translation>Aucune annonce</translation>
    </message>
    <message>
        <source>Standing call: %1</source>
        <translation>Annonce en cours&#xa0;: %1</translation>
    </message>
    <message>
        <source>Scoreboard</source>
        <translation>Tableau des scores</translation>
    </message>
    <message>
        <source>No challenge yet</source>
        <translation>Pas encore de contestation</translation>
    </message>
    <message>
        <source>No winner yet</source>
        <translation>Pas encore de gagnant</translation>
    </message>
    <message>
        <source>%1 wins the game.</source>
        <translation>%1 gagne la partie.</translation>
    </message>
    <message>
        <source>Seat %1: empty</source>
        <translation>Place %1&#xa0;: vide</translation>
    </message>
    <message>
        <source>%1, points: %2, to act</source>
        <translation>%1, points&#xa0;: %2, à jouer</translation>
    </message>
    <message>
        <source>%1, points: %2</source>
        <translation>%1, points&#xa0;: %2</translation>
    </message>
    <message>
        <source>Liar! %1 loses a point. The dice were %2 and %3.</source>
        <translation>Menteur&#xa0;! %1 perd un point. Les dés montraient %2 et %3.</translation>
    </message>
    <message>
        <source>Sorry! %1 loses a point. The dice were %2 and %3.</source>
        <translation>Raté&#xa0;! %1 perd un point. Les dés montraient %2 et %3.</translation>
    </message>
    <message>
        <source>Your dice: %1 and %2</source>
        <translation>Vos dés&#xa0;: %1 et %2</translation>
    </message>
    <message>
        <source>Your dice are face down</source>
        <translation>Vos dés sont face cachée</translation>
    </message>
    <message>
        <source>%1 calls %2.</source>
        <translation>%1 annonce %2.</translation>
    </message>
    <message>
        <source>%1 doubts the call.</source>
        <translation>%1 conteste l’annonce.</translation>
    </message>
    <message>
        <source>Points: %1.</source>
        <translation>Points&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>TWriteResult</name>
    <message>
        <source>settings not saved in %1: %2</source>
        <translation>réglages non enregistrés dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the section or key name cannot be stored</source>
        <translation>le nom de la section ou de la clé ne peut pas être enregistré</translation>
    </message>
    <message>
        <source>there is no folder to keep it in</source>
        <translation>il n’y a pas de dossier où le conserver</translation>
    </message>
    <message>
        <source>a symbolic link on its path belongs to another user</source>
        <translation>un lien symbolique sur son chemin appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>its path cannot be followed</source>
        <translation>son chemin ne peut pas être suivi</translation>
    </message>
    <message>
        <source>its folder belongs to another user</source>
        <translation>son dossier appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>son dossier ne peut pas être créé</translation>
    </message>
    <message>
        <source>its folder cannot be opened</source>
        <translation>son dossier ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>its folder may not be written</source>
        <translation>son dossier n’est pas accessible en écriture</translation>
    </message>
    <message>
        <source>another program is writing it</source>
        <translation>un autre programme est en train de l’écrire</translation>
    </message>
    <message>
        <source>its lock file cannot be used</source>
        <translation>son fichier de verrou ne peut pas être utilisé</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it has more than one hard link</source>
        <translation>il a plus d’un lien physique</translation>
    </message>
    <message>
        <source>it may not be written</source>
        <translation>il n’est pas accessible en écriture</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>il ne peut pas être lu</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB</source>
        <translation>il dépasse 1 Mio</translation>
    </message>
    <message>
        <source>its owner, group or mode cannot be kept</source>
        <translation>son propriétaire, son groupe ou ses droits ne peuvent pas être conservés</translation>
    </message>
    <message>
        <source>its extended attributes cannot be kept</source>
        <translation>ses attributs étendus ne peuvent pas être conservés</translation>
    </message>
    <message>
        <source>the new file cannot be written</source>
        <translation>le nouveau fichier ne peut pas être écrit</translation>
    </message>
    <message>
        <source>the name of its temporary file cannot be noted in its lock file</source>
        <translation>le nom de son fichier temporaire ne peut pas être noté dans son fichier de verrou</translation>
    </message>
</context>
</TS>
