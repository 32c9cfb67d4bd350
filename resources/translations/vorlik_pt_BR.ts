<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-License-Identifier: MIT -->
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opções]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumentos:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostra a ajuda sobre as opções da linha de comando.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Mostra a ajuda, incluindo as opções próprias do Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Mostra as informações da versão.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>%1 is what the user typed, in the quotes of the language.</extracomment>
        <translation>Opção desconhecida “%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <extracomment>%1 is a comma-separated list of what the user typed.</extracomment>
        <translation>Opções desconhecidas: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option, in the quotes of the language.</extracomment>
        <translation>Falta o valor depois de “%1”.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option, in the quotes of the language.</extracomment>
        <translation>Valor inesperado depois de “%1”.</translation>
    </message>
    <message>
        <source>TALVO! Vorlik, a dice bluffing game for up to four players.
The standard Qt options, such as -platform and -style, are accepted.</source>
        <translation>TALVO! Vorlik, um jogo de dados e blefe para até quatro jogadores.
São aceitas as opções padrão do Qt, como -platform e -style.</translation>
    </message>
    <message>
        <source>Qt options:</source>
        <translation>Opções do Qt:</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is what the user typed, in the quotes of the language; begins with a capital as the parser&apos;s own errors do.</extracomment>
        <translation>Argumento inesperado “%1”.</translation>
    </message>
    <message>
        <source>value</source>
        <extracomment>Stands for the value an option takes in the list of Qt&apos;s options: &quot;-style &lt;value&gt;&quot;.</extracomment>
        <translation>valor</translation>
    </message>
    <message>
        <source>No display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <extracomment>Printed when the game is started outside a desktop session. DISPLAY and WAYLAND_DISPLAY are the names of environment variables, kept as they are.</extracomment>
        <translation>Nenhuma tela onde abrir a janela: nem DISPLAY nem WAYLAND_DISPLAY está definida.</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unexpected error</source>
        <translation>Erro inesperado</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Throw Dice</source>
        <extracomment>A button 121 pixels wide: the text must fit it on one line.</extracomment>
        <translation>Lançar dados</translation>
    </message>
    <message>
        <source>Liar !</source>
        <extracomment>A button 121 pixels wide: the text must fit it on one line.</extracomment>
        <translation>Mentiroso!</translation>
    </message>
    <message>
        <source>Show Dice</source>
        <extracomment>A button 121 pixels wide: the text must fit it on one line.</extracomment>
        <translation>Ver dados</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Barra de menus</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Jogo</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <extracomment>A key in Qt&apos;s portable form: keep it as it is.</extracomment>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <extracomment>A key in Qt&apos;s portable form: keep it as it is.</extracomment>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;Show Computer</source>
        <translation>&amp;Acompanhar o computador</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Conteúdo</translation>
    </message>
    <message>
        <source>F1</source>
        <extracomment>A key in Qt&apos;s portable form: keep it as it is.</extracomment>
        <translation>F1</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>Liar!</source>
        <extracomment>Blinks under the name of the seat that lied: drawn in Arial 11 or 12, centred in the seat&apos;s 160-pixel column, and must fit that column (and, for the outer seats, the scoreboard&apos;s frame, x 20 to 610) in Liberation Sans and in DejaVu Sans.</extracomment>
        <translation>Mentiroso!</translation>
    </message>
    <message>
        <source>Sorry!</source>
        <extracomment>Blinks under the name of the seat that doubted an honest call: drawn in Arial 11 or 12, centred in the seat&apos;s 160-pixel column, and must fit it as &quot;Liar!&quot; does.</extracomment>
        <translation>Azar!</translation>
    </message>
    <message>
        <source>Points to top:</source>
        <extracomment>Drawn in Arial 11 from x 515 over the call box: must end before x 604, about 89 pixels, no wider than the English text.</extracomment>
        <translation>Para bater:</translation>
    </message>
    <message>
        <source>More menus</source>
        <extracomment>What a screen reader names the button for menus that do not fit the bar.</extracomment>
        <translation>Mais menus</translation>
    </message>
    <message>
        <source>...and the winner is: %1 !</source>
        <extracomment>The message box at the end of a game; %1 is the winner&apos;s name.</extracomment>
        <translation>...e quem vence é: %1!</translation>
    </message>
    <message>
        <source>Do you want to cancel the current game ?</source>
        <translation>Deseja abandonar a partida atual?</translation>
    </message>
    <message>
        <source>You need at least two players</source>
        <extracomment>Shown over the main window when the setup leaves fewer than two seats.</extracomment>
        <translation>São necessários pelo menos dois jogadores</translation>
    </message>
    <message>
        <source>Strong &amp;Computer</source>
        <translation>Computador &amp;forte</translation>
    </message>
    <message>
        <source>&amp;Play on Phones</source>
        <translation>&amp;Jogar nos celulares</translation>
    </message>
    <message>
        <source>The phones cannot join: %1</source>
        <translation>Os celulares não podem entrar: %1</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>The help file %1 could not be found.</source>
        <translation>O arquivo de ajuda %1 não foi encontrado.</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <extracomment>The help window&apos;s title when the document has none; %1 is the document&apos;s name.</extracomment>
        <translation>Ajuda de %1</translation>
    </message>
</context>
<context>
    <name>TInfoDialog</name>
    <message>
        <source>Information</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>About TALVO! Vorlik</source>
        <translation>Sobre o TALVO! Vorlik</translation>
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
        <translation>Nova partida</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Column head over the name boxes.</extracomment>
        <translation>Nome</translation>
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
        <translation>Vazio</translation>
    </message>
    <message>
        <source>Name of player 1</source>
        <translation>Nome do jogador 1</translation>
    </message>
    <message>
        <source>Name of player 2</source>
        <translation>Nome do jogador 2</translation>
    </message>
    <message>
        <source>Name of player 3</source>
        <translation>Nome do jogador 3</translation>
    </message>
    <message>
        <source>Name of player 4</source>
        <translation>Nome do jogador 4</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Jogador 1</translation>
    </message>
    <message>
        <source>Player 1: Human</source>
        <translation>Jogador 1: humano</translation>
    </message>
    <message>
        <source>Player 1: Computer</source>
        <translation>Jogador 1: computador</translation>
    </message>
    <message>
        <source>Player 1: None</source>
        <translation>Jogador 1: vazio</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Jogador 2</translation>
    </message>
    <message>
        <source>Player 2: Human</source>
        <translation>Jogador 2: humano</translation>
    </message>
    <message>
        <source>Player 2: Computer</source>
        <translation>Jogador 2: computador</translation>
    </message>
    <message>
        <source>Player 2: None</source>
        <translation>Jogador 2: vazio</translation>
    </message>
    <message>
        <source>Player 3</source>
        <translation>Jogador 3</translation>
    </message>
    <message>
        <source>Player 3: Human</source>
        <translation>Jogador 3: humano</translation>
    </message>
    <message>
        <source>Player 3: Computer</source>
        <translation>Jogador 3: computador</translation>
    </message>
    <message>
        <source>Player 3: None</source>
        <translation>Jogador 3: vazio</translation>
    </message>
    <message>
        <source>Player 4</source>
        <translation>Jogador 4</translation>
    </message>
    <message>
        <source>Player 4: Human</source>
        <translation>Jogador 4: humano</translation>
    </message>
    <message>
        <source>Player 4: Computer</source>
        <translation>Jogador 4: computador</translation>
    </message>
    <message>
        <source>Player 4: None</source>
        <translation>Jogador 4: vazio</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A button 75 pixels wide.</extracomment>
        <translation>OK</translation>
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
        <translation>A mensagem não é válida.</translation>
    </message>
    <message>
        <source>Too many messages; slow down.</source>
        <translation>Mensagens demais; vá mais devagar.</translation>
    </message>
    <message>
        <source>The message is too long.</source>
        <translation>A mensagem é longa demais.</translation>
    </message>
    <message>
        <source>The watch link cannot play.</source>
        <translation>O link para assistir não pode jogar.</translation>
    </message>
    <message>
        <source>No game is running.</source>
        <translation>Nenhuma partida em andamento.</translation>
    </message>
    <message>
        <source>A box is open on the screen.</source>
        <translation>Há uma caixa aberta na tela.</translation>
    </message>
    <message>
        <source>It is not your turn.</source>
        <translation>Não é a sua vez.</translation>
    </message>
    <message>
        <source>That button is off now.</source>
        <translation>Esse botão está desativado agora.</translation>
    </message>
    <message>
        <source>A new game has started.</source>
        <translation>Uma nova partida começou.</translation>
    </message>
    <message>
        <source>%1 threw the dice.</source>
        <extracomment>%1 is a player&apos;s name.</extracomment>
        <translation>%1 jogou os dados.</translation>
    </message>
    <message>
        <source>%1 called %2.</source>
        <extracomment>%1 is a player&apos;s name, %2 a call such as 52.</extracomment>
        <translation>%1 anunciou %2.</translation>
    </message>
    <message>
        <source>%1 doubted %2: the dice were %3 and %4, and %5 loses a point.</source>
        <extracomment>%1 cried Liar at the call of %2; %3 and %4 are the dice; %5 lost a point.</extracomment>
        <translation>%1 duvidou de %2: os dados eram %3 e %4, e %5 perde um ponto.</translation>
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
        <translation>É a sua vez</translation>
    </message>
    <message>
        <source>%1 to play</source>
        <extracomment>%1 is a player&apos;s name.</extracomment>
        <translation>Vez de %1</translation>
    </message>
    <message>
        <source>Standing call: %1</source>
        <extracomment>%1 is a call such as 52.</extracomment>
        <translation>Anúncio em vigor: %1</translation>
    </message>
    <message>
        <source>No call yet</source>
        <translation>Nenhum anúncio ainda</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 pontos</translation>
    </message>
    <message>
        <source>Your dice: %1 and %2</source>
        <translation>Os seus dados: %1 e %2</translation>
    </message>
    <message>
        <source>Your dice are face down</source>
        <translation>Os seus dados estão cobertos</translation>
    </message>
    <message>
        <source>On the table: %1 and %2</source>
        <translation>Na mesa: %1 e %2</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Anunciar</translation>
    </message>
    <message>
        <source>Scoreboard</source>
        <translation>Placar</translation>
    </message>
    <message>
        <source>You: %1</source>
        <translation>Você: %1</translation>
    </message>
    <message>
        <source>Watching the table</source>
        <translation>Assistir à mesa</translation>
    </message>
    <message>
        <source>This link was opened on another device.</source>
        <translation>Este link foi aberto em outro aparelho.</translation>
    </message>
    <message>
        <source>Connection lost; reconnecting…</source>
        <translation>Conexão perdida; reconectando…</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>A partida terminou.</translation>
    </message>
    <message>
        <source>The table has stopped playing on phones.</source>
        <translation>A mesa parou de jogar nos celulares.</translation>
    </message>
</context>
<context>
    <name>TPhoneLinks</name>
    <message>
        <source>Play on Phones</source>
        <translation>Jogar nos celulares</translation>
    </message>
    <message>
        <source>Each player opens their own link on a phone on this network, or scans its code. A link is as private as the dice it shows: give it to its player only.</source>
        <translation>Cada jogador abre o seu próprio link num celular desta rede, ou lê o seu código. Um link é tão secreto quanto os dados que mostra: entregue-o só ao seu jogador.</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>QR code of the link for %1</source>
        <extracomment>%1 is a player&apos;s name, or the watch link&apos;s title.</extracomment>
        <translation>Código QR do link para %1</translation>
    </message>
    <message>
        <source>Link for %1</source>
        <translation>Link para %1</translation>
    </message>
    <message>
        <source>Watching the table</source>
        <translation>Assistir à mesa</translation>
    </message>
    <message>
        <source>For a friend who is not in the room: the table as the room sees it.</source>
        <translation>Para um amigo que não está na sala: a mesa como a sala a vê.</translation>
    </message>
    <message>
        <source>A phone has joined.</source>
        <translation>Um celular entrou.</translation>
    </message>
    <message>
        <source>No phone has joined yet.</source>
        <translation>Nenhum celular entrou ainda.</translation>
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
        <translation>Nenhuma partida</translation>
    </message>
    <message>
        <source>%1 to act</source>
        <translation>Vez de %1</translation>
    </message>
    <message>
        <source>Die %1: not on the table</source>
        <translation>Dado %1: fora da mesa</translation>
    </message>
    <message>
        <source>Die %1: face down</source>
        <translation>Dado %1: escondido</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <translation>Dado %1: %2</translation>
    </message>
    <message>
        <source>No call stands</source>
        <translation>Nenhum lance</translation>
    </message>
    <message>
        <source>Standing call: %1</source>
        <translation>Lance atual: %1</translation>
    </message>
    <message>
        <source>Scoreboard</source>
        <translation>Placar</translation>
    </message>
    <message>
        <source>No challenge yet</source>
        <translation>Nenhum desafio ainda</translation>
    </message>
    <message>
        <source>Liar! %1 loses a point. The dice were %2 and %3.</source>
        <translation>Mentiroso! %1 perde um ponto. Os dados eram %2 e %3.</translation>
    </message>
    <message>
        <source>Sorry! %1 loses a point. The dice were %2 and %3.</source>
        <translation>Azar! %1 perde um ponto. Os dados eram %2 e %3.</translation>
    </message>
    <message>
        <source>No winner yet</source>
        <translation>Nenhum vencedor ainda</translation>
    </message>
    <message>
        <source>%1 wins the game.</source>
        <translation>%1 vence a partida.</translation>
    </message>
    <message>
        <source>Seat %1: empty</source>
        <translation>Lugar %1: vazio</translation>
    </message>
    <message>
        <source>%1, points: %2, to act</source>
        <translation>%1, pontos: %2, da vez</translation>
    </message>
    <message>
        <source>%1, points: %2</source>
        <translation>%1, pontos: %2</translation>
    </message>
    <message>
        <source>Your dice: %1 and %2</source>
        <translation>Seus dados: %1 e %2</translation>
    </message>
    <message>
        <source>Your dice are face down</source>
        <translation>Seus dados estão virados para baixo</translation>
    </message>
    <message>
        <source>%1 calls %2.</source>
        <translation>%1 anuncia %2.</translation>
    </message>
    <message>
        <source>%1 doubts the call.</source>
        <translation>%1 duvida do anúncio.</translation>
    </message>
    <message>
        <source>Points: %1.</source>
        <translation>Pontos: %1.</translation>
    </message>
</context>
<context>
    <name>TWriteResult</name>
    <message>
        <source>settings not saved in %1: %2</source>
        <translation>configurações não salvas em %1: %2</translation>
    </message>
    <message>
        <source>the section or key name cannot be stored</source>
        <translation>o nome da seção ou da chave não pode ser salvo</translation>
    </message>
    <message>
        <source>there is no folder to keep it in</source>
        <translation>não há pasta onde guardá-lo</translation>
    </message>
    <message>
        <source>a symbolic link on its path belongs to another user</source>
        <translation>um link simbólico no caminho pertence a outro usuário</translation>
    </message>
    <message>
        <source>its path cannot be followed</source>
        <translation>o caminho não pode ser seguido</translation>
    </message>
    <message>
        <source>its folder belongs to another user</source>
        <translation>a pasta pertence a outro usuário</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>a pasta não pode ser criada</translation>
    </message>
    <message>
        <source>its folder cannot be opened</source>
        <translation>a pasta não pode ser aberta</translation>
    </message>
    <message>
        <source>its folder may not be written</source>
        <translation>não é permitido gravar na pasta</translation>
    </message>
    <message>
        <source>another program is writing it</source>
        <translation>outro programa está gravando o arquivo</translation>
    </message>
    <message>
        <source>its lock file cannot be used</source>
        <translation>o arquivo de trava não pode ser usado</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>it has more than one hard link</source>
        <translation>tem mais de um link físico</translation>
    </message>
    <message>
        <source>it may not be written</source>
        <translation>não é permitido gravá-lo</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>não pode ser lido</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB</source>
        <translation>é maior que 1 MiB</translation>
    </message>
    <message>
        <source>its owner, group or mode cannot be kept</source>
        <translation>o dono, o grupo ou as permissões não podem ser mantidos</translation>
    </message>
    <message>
        <source>its extended attributes cannot be kept</source>
        <translation>os atributos estendidos não podem ser mantidos</translation>
    </message>
    <message>
        <source>the new file cannot be written</source>
        <translation>o novo arquivo não pode ser gravado</translation>
    </message>
    <message>
        <source>the name of its temporary file cannot be noted in its lock file</source>
        <translation>o nome do arquivo temporário não pode ser anotado no arquivo de trava</translation>
    </message>
</context>
</TS>
