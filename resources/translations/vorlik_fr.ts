<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-License-Identifier: MIT -->
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>TForm1</name>
    <message>
        <source>Throw Dice</source>
        <translation>Lancer les dés</translation>
    </message>
    <message>
        <source>Liar !</source>
        <translation>Menteur&#xa0;!</translation>
    </message>
    <message>
        <source>Show Dice</source>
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
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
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
</context>
<context>
    <name>TInfoDialog</name>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>OK</source>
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
        <translation>Nom</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Humain</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>Ordi</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Vide</translation>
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
</context>
<context>
    <name>plat::Help</name>
    <message>
        <source>The help file %1 could not be found.</source>
        <translation>Le fichier d’aide %1 est introuvable.</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>Aide de %1</translation>
    </message>
</context>
<context>
    <name>vorlik::Lifecycle</name>
    <message>
        <source>Do you want to cancel the current game ?</source>
        <translation>Voulez-vous abandonner la partie en cours&#xa0;?</translation>
    </message>
    <message>
        <source>You need at least two players</source>
        <translation>Il faut au moins deux joueurs</translation>
    </message>
</context>
<context>
    <name>vorlik::Program</name>
    <message>
        <source>Unexpected error</source>
        <translation>Erreur inattendue</translation>
    </message>
</context>
<context>
    <name>vorlik::TCommandLine</name>
    <message>
        <source>TALVO! Vorlik, a dice bluffing game for up to four players.
The standard Qt options, such as -platform and -style, are accepted.</source>
        <translation>TALVO! Vorlik, un jeu de dés et de bluff pour quatre joueurs au plus.
Les options habituelles de Qt, comme -platform et -style, sont acceptées.</translation>
    </message>
    <message>
        <source>Qt options:</source>
        <translation>Options de Qt :</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>argument inattendu « %1 ».</translation>
    </message>
</context>
<context>
    <name>vorlik::TForm1</name>
    <message>
        <source>Liar!</source>
        <translation>Menteur&#xa0;!</translation>
    </message>
    <message>
        <source>Sorry!</source>
        <translation>Raté&#xa0;!</translation>
    </message>
    <message>
        <source>Points to top:</source>
        <translation>À battre&#xa0;:</translation>
    </message>
    <message>
        <source>...and the winner is: %1 !</source>
        <translation>...et la victoire revient à&#xa0;: %1&#xa0;!</translation>
    </message>
    <message>
        <source>More menus</source>
        <translation>Autres menus</translation>
    </message>
</context>
</TS>
