<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Copyright © %1 %2</source>
        <extracomment>%1 are the years, %2 the authors.</extracomment>
        <translation>Copyright © %1 %2</translation>
    </message>
    <message>
        <source>Brainspin is free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later): you may share it and change it under the licence&apos;s terms. It comes with no warranty. The licence&apos;s whole text:</source>
        <translation>O Brainspin é software livre sob a Licença Pública Geral GNU, versão 3 ou posterior (GPL-3.0-or-later): você pode compartilhá-lo e modificá-lo nos termos da licença. Ele vem sem nenhuma garantia. O texto completo da licença:</translation>
    </message>
    <message>
        <source>GNU General Public License, version 3</source>
        <translation>Licença Pública Geral GNU, versão 3</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>A&amp;uthors</source>
        <translation>A&amp;utores</translation>
    </message>
    <message>
        <source>&amp;Licence</source>
        <translation>&amp;Licença</translation>
    </message>
    <message>
        <source>Brainspin is a three-reel slot machine with a quiz inside. Stake your credits, pull the lever and line up the symbols; in Slot and Trivia mode every symbol is a question category, and a win is only paid when you answer its question. Collect all six symbols to take the bonus pool, which grows with every coin you stake.</source>
        <translation>O Brainspin é um caça-níquel de três rolos com um quiz embutido. Aposte seus créditos, puxe a alavanca e alinhe os símbolos; no modo “Caça-níquel e perguntas”, cada símbolo é uma categoria de perguntas, e um prêmio só é pago quando você acerta a pergunta correspondente. Junte os seis símbolos para ganhar o prêmio bônus, que cresce a cada moeda apostada.</translation>
    </message>
</context>
<context>
    <name>Aiken</name>
    <message>
        <source>the question has no ANSWER line</source>
        <translation>a pergunta não tem linha ANSWER</translation>
    </message>
    <message>
        <source>its option %1 comes where %2 belongs</source>
        <translation>a opção %1 dela está onde deveria estar a %2</translation>
    </message>
    <message>
        <source>line %1 is neither an option (&quot;A. ...&quot;) nor the ANSWER line</source>
        <translation>a linha %1 não é uma opção (“A. ...”) nem a linha ANSWER</translation>
    </message>
    <message>
        <source>the question has no options before its ANSWER line</source>
        <translation>a pergunta não tem opções antes da linha ANSWER</translation>
    </message>
    <message>
        <source>its ANSWER line names no option of the question</source>
        <translation>a linha ANSWER não indica nenhuma das opções da pergunta</translation>
    </message>
    <message>
        <source>%1: no question in it</source>
        <translation>%1: não contém nenhuma pergunta</translation>
    </message>
</context>
<context>
    <name>Announcements</name>
    <message>
        <source>Wild</source>
        <extracomment>The symbol that stands for any other, as a screen reader names it.</extracomment>
        <translation>Curinga</translation>
    </message>
    <message>
        <source>Symbol %1</source>
        <translation>Símbolo %1</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the names of the three symbols on the pay line, &quot;History, Wild, History&quot;.</extracomment>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>Collected: %1; %Ln to go</source>
        <extracomment>%1 names the symbols collected for the bonus pool (&quot;none&quot; for none); %Ln are still to collect.</extracomment>
        <translation>
            <numerusform>Coletados: %1; falta %Ln</numerusform>
            <numerusform>Coletados: %1; faltam %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>Credits %1</source>
        <translation>Saldo %1</translation>
    </message>
    <message>
        <source>no win</source>
        <translation>nenhum prêmio</translation>
    </message>
    <message>
        <source>%1 credits won. %2</source>
        <extracomment>%1 is the amount won, %2 the balance (&quot;Credits 512.50&quot;).</extracomment>
        <translation>%1 créditos ganhos. %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A readout of the machine for a screen reader: its name, then what it shows (&quot;Credits: 500.00&quot;).
----------
What a spin shows and what it does: %1 the symbols on the pay line, %2 the result.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Bonus pool won: %1 credits. %2</source>
        <translation>Prêmio bônus ganho: %1 créditos. %2</translation>
    </message>
    <message>
        <source>Right. You won %1 credits. %2</source>
        <translation>Resposta certa. Você ganhou %1 créditos. %2</translation>
    </message>
    <message>
        <source>Wrong. You didn&apos;t win %1 credits. %2</source>
        <translation>Resposta errada. Você não ganhou os %1 créditos. %2</translation>
    </message>
    <message>
        <source>Credits %1, wager %2, bonus pool %3, spins %4. %5</source>
        <extracomment>The figures key: credits, wager and bonus pool as the counters show them, the spins so far, then the collection (&quot;Collected: History; 5 to go&quot;).</extracomment>
        <translation>Saldo %1, aposta %2, prêmio bônus %3, giros %4. %5</translation>
    </message>
    <message>
        <source>a question on %1 for %2 credits</source>
        <extracomment>%1 is the question&apos;s category, %2 the credits it is for.</extracomment>
        <translation>uma pergunta de %1 valendo %2 créditos</translation>
    </message>
    <message>
        <source>Borrowed %1 credits. %2</source>
        <extracomment>%1 is the amount borrowed, %2 the balance (&quot;Credits 552.00&quot;).</extracomment>
        <translation>Empréstimo de %1 créditos. %2</translation>
    </message>
    <message>
        <source>Game loaded. %1</source>
        <extracomment>%1 is the loaded game&apos;s figures, as the figures key says them.</extracomment>
        <translation>Jogo carregado. %1</translation>
    </message>
</context>
<context>
    <name>BankCheck</name>
    <message>
        <source>the file is %1 bytes long, shorter than the %2-byte header of a question bank</source>
        <translation>o arquivo tem %1 bytes, menos que o cabeçalho de %2 bytes de um banco de perguntas</translation>
    </message>
    <message>
        <source>the count of category %1 reads &quot;%2&quot;, a negative number</source>
        <translation>a contagem da categoria %1 é “%2”, um número negativo</translation>
    </message>
    <message>
        <source>the header counts %1 questions but the file holds only %2 complete question records</source>
        <translation>o cabeçalho indica %1 perguntas, mas o arquivo só contém %2 completas</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>não é possível ler o arquivo (%1)</translation>
    </message>
    <message>
        <source>the record lies beyond the end of the file</source>
        <translation>a pergunta fica além do fim do arquivo</translation>
    </message>
    <message>
        <source>the question is blank</source>
        <translation>a pergunta está em branco</translation>
    </message>
    <message>
        <source>true/false question whose answer A reads &quot;%1&quot; instead of True or False</source>
        <translation>pergunta de verdadeiro ou falso cuja resposta A é “%1” em vez de True ou False</translation>
    </message>
    <message>
        <source>true/false question with text in answer B or D</source>
        <translation>pergunta de verdadeiro ou falso com texto na resposta B ou D</translation>
    </message>
    <message>
        <source>answer A is blank</source>
        <translation>a resposta A está em branco</translation>
    </message>
    <message>
        <source>a wrong answer is blank</source>
        <translation>uma resposta errada está em branco</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1 is a line number of the bank file, %2 what is wrong there.</extracomment>
        <translation>linha %1: %2</translation>
    </message>
    <message>
        <source>line %1, question %2 (category %3): %4</source>
        <extracomment>%1 is a line number of the bank file, %2 the number of the question in the file (counting from 0), %3 its category (1 to 6), %4 what is wrong there.</extracomment>
        <translation>linha %1, pergunta %2 (categoria %3): %4</translation>
    </message>
    <message>
        <source>line %1 is %2 bytes long, longer than any line of a question bank</source>
        <translation>a linha %1 tem %2 bytes, mais do que qualquer linha de um banco de perguntas pode ter</translation>
    </message>
    <message>
        <source>the file ends inside line %1, which has no line end: it is cut short</source>
        <translation>o arquivo termina no meio da linha %1, sem quebra de linha: foi truncado</translation>
    </message>
    <message>
        <source>found an empty line</source>
        <extracomment>Said of a line of the bank file that is not what was expected there.</extracomment>
        <translation>foi encontrada uma linha vazia</translation>
    </message>
    <message>
        <source>found a line that is not text</source>
        <translation>foi encontrada uma linha que não é texto</translation>
    </message>
    <message>
        <source>found &quot;%1&quot;</source>
        <extracomment>%1 is the start of a line of the bank file, which is not what was expected there.</extracomment>
        <translation>foi encontrado “%1”</translation>
    </message>
    <message>
        <source>the file ends before its &quot;%1&quot; line: it is cut short</source>
        <extracomment>%1 is the word a line of the bank file starts with (&quot;title:&quot;, &quot;end&quot;).</extracomment>
        <translation>o arquivo termina antes da linha “%1”: foi truncado</translation>
    </message>
    <message>
        <source>expected &quot;%1&quot;, %2</source>
        <extracomment>%1 is the word the line should start with (&quot;title:&quot;), %2 says what it holds instead (&quot;found an empty line&quot;).</extracomment>
        <translation>era esperado “%1”, mas %2</translation>
    </message>
    <message>
        <source>expected &quot;questions:&quot; and the six counts, %1</source>
        <extracomment>%1 says what the line holds instead (&quot;found an empty line&quot;).</extracomment>
        <translation>eram esperados “questions:” e as seis contagens, mas %1</translation>
    </message>
    <message>
        <source>six counts are needed, one for each category, with a space between them</source>
        <translation>são necessárias seis contagens, uma para cada categoria, separadas por um espaço</translation>
    </message>
    <message>
        <source>the count of category %1 is not a number of questions from 0 to %2</source>
        <translation>a contagem da categoria %1 não é um número de perguntas de 0 a %2</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>o arquivo está vazio</translation>
    </message>
    <message>
        <source>it is not a Unicode question bank: its first line is not &quot;%1&quot;</source>
        <extracomment>%1 is the first line every Unicode bank has (&quot;brainspin question bank: 1&quot;).</extracomment>
        <translation>não é um banco de perguntas Unicode: a primeira linha não é “%1”</translation>
    </message>
    <message>
        <source>the bank is of version %1, which this game does not read (it reads version %2)</source>
        <translation>o banco é da versão %1, que este jogo não sabe ler (ele lê a versão %2)</translation>
    </message>
    <message>
        <source>the title</source>
        <translation>o título</translation>
    </message>
    <message>
        <source>the name of category %1</source>
        <translation>o nome da categoria %1</translation>
    </message>
    <message>
        <source>the question</source>
        <translation>a pergunta</translation>
    </message>
    <message>
        <source>the answer</source>
        <translation>a resposta</translation>
    </message>
    <message>
        <source>the answer is blank</source>
        <translation>a resposta está em branco</translation>
    </message>
    <message>
        <source>too many answers (a question has at most five wrong answers)</source>
        <translation>respostas demais (uma pergunta tem no máximo cinco respostas erradas)</translation>
    </message>
    <message>
        <source>a wrong answer</source>
        <translation>uma resposta errada</translation>
    </message>
    <message>
        <source>a question without wrong answers is true/false, but its answer reads &quot;%1&quot; instead of True or False</source>
        <translation>uma pergunta sem respostas erradas é de verdadeiro ou falso, mas a resposta dela é “%1” em vez de True ou False</translation>
    </message>
    <message>
        <source>%1 is not UTF-8</source>
        <extracomment>%1 names a text of the bank (&quot;the answer&quot;, &quot;the name of category 2&quot;).</extracomment>
        <translation>%1 não está em UTF-8</translation>
    </message>
    <message>
        <source>%1 holds a control character (%2)</source>
        <extracomment>%1 names a text of the bank (&quot;the answer&quot;), %2 the character&apos;s code (&quot;U+0009&quot;).</extracomment>
        <translation>%1 contém um caractere de controle (%2)</translation>
    </message>
    <message>
        <source>%1 is %2 characters long; at most %3 fit</source>
        <extracomment>%1 names a text of the bank (&quot;the question&quot;).</extracomment>
        <translation>%1 tem %2 caracteres; cabem no máximo %3</translation>
    </message>
    <message>
        <source>the file is larger than any question bank can be</source>
        <translation>o arquivo é maior do que um banco de perguntas pode ser</translation>
    </message>
    <message>
        <source>the header counts %1 questions but the records end after %2 (line %3)</source>
        <translation>o cabeçalho indica %1 perguntas, mas as perguntas terminam na linha %3, depois de só %2</translation>
    </message>
    <message>
        <source>expected &quot;end&quot; after the %1 questions the header counts, %2</source>
        <extracomment>%1 is the number of questions the bank&apos;s header counts, %2 says what the line holds instead (&quot;found an empty line&quot;).</extracomment>
        <translation>era esperado “end” depois das perguntas que o cabeçalho indica (%1), mas %2</translation>
    </message>
    <message>
        <source>there is more after the &quot;end&quot; line</source>
        <translation>há mais conteúdo depois da linha “end”</translation>
    </message>
    <message>
        <source>the record goes on past its last answer</source>
        <translation>há mais conteúdo depois da última resposta da pergunta</translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <source>Change the Banner Text</source>
        <translation>Alterar o texto do letreiro</translation>
    </message>
    <message>
        <source>Banner text</source>
        <translation>Texto do letreiro</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message numerus="yes">
        <source>The banner text is too long to scroll in full. Only its first %n characters are shown.</source>
        <translation>
            <numerusform>O texto do letreiro é longo demais para rolar inteiro. Só o primeiro caractere é mostrado.</numerusform>
            <numerusform>O texto do letreiro é longo demais para rolar inteiro. Só os primeiros %n caracteres são mostrados.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1
The banner text was not changed.</source>
        <translation>%1
O texto do letreiro não foi alterado.</translation>
    </message>
    <message>
        <source>Banner Text</source>
        <translation>Texto do letreiro</translation>
    </message>
    <message>
        <source>Welcome to %1!</source>
        <extracomment>The banner&apos;s text until the player writes one; %1 is the set&apos;s title. A classic set&apos;s banner shows only the letters of Windows-1252 (Western European): no ł, ą, ę, ć, ń, ś, ź or ż.</extracomment>
        <translation>Bem-vindo ao %1!</translation>
    </message>
    <message>
        <source>Cannot write %1: it is a link to a file that is not a banner text</source>
        <translation>Não é possível gravar %1: é um link para um arquivo que não é um texto de letreiro</translation>
    </message>
</context>
<context>
    <name>Catalog</name>
    <message>
        <source>damaged</source>
        <extracomment>In the Catalog&apos;s column of question counts, for a bank that cannot be played.</extracomment>
        <translation>danificado</translation>
    </message>
    <message>
        <source>Game set and categories</source>
        <translation>Conjunto de perguntas e categorias</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Perguntas</translation>
    </message>
    <message>
        <source>Catalog</source>
        <translation>Catálogo</translation>
    </message>
    <message>
        <source>Game sets in:</source>
        <translation>Conjuntos de perguntas em:</translation>
    </message>
    <message>
        <source>No game sets found.</source>
        <translation>Nenhum conjunto de perguntas encontrado.</translation>
    </message>
    <message>
        <source>Game sets</source>
        <translation>Conjuntos de perguntas</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Brainspin, a slot machine with a trivia quiz.</source>
        <translation>Brainspin, um caça-níquel com um quiz.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Mostrar esta ajuda.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version.</source>
        <translation>Mostrar a versão do programa.</translation>
    </message>
    <message>
        <source>Play with the game sets of directory &lt;path&gt; instead of the program&apos;s own directory.</source>
        <translation>Jogar com os conjuntos de perguntas da pasta &lt;caminho&gt; em vez da pasta do programa.</translation>
    </message>
    <message>
        <source>path</source>
        <extracomment>The value of --dir, as the help writes it: --dir &lt;path&gt;.</extracomment>
        <translation>caminho</translation>
    </message>
    <message>
        <source>Show the directories the game reads its game sets from and writes its saved games to, then quit.</source>
        <translation>Mostrar as pastas de onde o jogo lê os conjuntos de perguntas e onde grava os jogos salvos, e sair.</translation>
    </message>
    <message>
        <source>Start with the default settings, forgetting the options chosen and where the window was (saved games keep theirs).</source>
        <translation>Começar com as configurações padrão, esquecendo as opções escolhidas e a posição da janela (os jogos salvos mantêm as suas).</translation>
    </message>
    <message>
        <source>%1
Try --help.
</source>
        <translation>%1
Tente --help.
</translation>
    </message>
    <message>
        <source>
Without --dir the game plays from its own directory when that holds a question bank
(*.QBK); otherwise from the installed data directories: your own
($XDG_DATA_HOME/brainspin, where it also writes your saved games and banner texts),
then the system&apos;s ($XDG_DATA_DIRS/brainspin). --where shows which.
</source>
        <translation>
Sem --dir, o jogo usa a própria pasta quando ela contém um banco de perguntas
(*.QBK); senão, as pastas de dados instaladas: a sua
($XDG_DATA_HOME/brainspin, onde ele também grava seus jogos salvos e textos de letreiro)
e depois a do sistema ($XDG_DATA_DIRS/brainspin). --where mostra quais.
</translation>
    </message>
    <message>
        <source>Unexpected argument: %1
Try --help.
</source>
        <translation>Argumento inesperado: %1
Tente --help.
</translation>
    </message>
    <message>
        <source>--dir needs the path of a directory.
Try --help.
</source>
        <translation>--dir precisa do caminho de uma pasta.
Tente --help.
</translation>
    </message>
    <message>
        <source>Brainspin: no game directory at %1
</source>
        <translation>Brainspin: nenhuma pasta do jogo em %1
</translation>
    </message>
    <message>
        <source>Brainspin: %1 is not a directory
</source>
        <translation>Brainspin: %1 não é uma pasta
</translation>
    </message>
    <message>
        <source>Brainspin: the game directory %1 cannot be read
</source>
        <translation>Brainspin: não é possível ler a pasta do jogo %1
</translation>
    </message>
    <message>
        <source>Brainspin: %1
</source>
        <translation>Brainspin: %1
</translation>
    </message>
    <message>
        <source>Game directory: the one named with --dir
</source>
        <translation>Pasta do jogo: a indicada com --dir
</translation>
    </message>
    <message>
        <source>Game directory: the program&apos;s own (it holds a question bank)
</source>
        <translation>Pasta do jogo: a do programa (ela contém um banco de perguntas)
</translation>
    </message>
    <message>
        <source>Game directory: the installed data directories
</source>
        <translation>Pasta do jogo: as pastas de dados instaladas
</translation>
    </message>
    <message>
        <source>Game sets, sounds and the manual are read from, in this order:
</source>
        <translation>Os conjuntos de perguntas, os sons e o manual são lidos, nesta ordem, de:
</translation>
    </message>
    <message>
        <source>Saved games and banner texts cannot be written: the home directory is not known (HOME is not set)
</source>
        <translation>Não é possível gravar jogos salvos nem textos de letreiro: a pasta pessoal é desconhecida (HOME não está definida)
</translation>
    </message>
    <message>
        <source>Saved games (STEM.SAV), banner texts (STEM.BAN), the records of all games (BANK.record, a
damaged one moved aside as BANK.record.damaged) and imported sets are written to:
  %1
</source>
        <translation>Os jogos salvos (STEM.SAV), os textos de letreiro (STEM.BAN), os registros de todas as partidas
(BANK.record; um danificado é posto de lado como BANK.record.damaged) e os conjuntos importados
são gravados em:
  %1
</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>a quoted field is not closed</source>
        <translation>um campo entre aspas não foi fechado</translation>
    </message>
    <message>
        <source>text follows the closing quote of a field (a quote inside a field is written twice)</source>
        <translation>há texto depois das aspas de fechamento de um campo (aspas dentro de um campo são escritas duas vezes)</translation>
    </message>
    <message>
        <source>a quote inside an unquoted field (quote the field and double the quote)</source>
        <translation>aspas dentro de um campo sem aspas (ponha o campo entre aspas e duplique as aspas)</translation>
    </message>
    <message>
        <source>a carriage return without a line feed</source>
        <translation>um retorno de carro sem quebra de linha</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>it could not be moved to the trash</source>
        <translation>não foi possível movê-lo para a lixeira</translation>
    </message>
    <message>
        <source>There is no directory to save in: the home directory is not known (HOME is not set). Start the game with --dir to play from a directory of your own.</source>
        <translation>Não há pasta onde salvar: a pasta pessoal é desconhecida (HOME não está definida). Inicie o jogo com --dir para jogar a partir de uma pasta sua.</translation>
    </message>
    <message>
        <source>Cannot make the directory %1: %2</source>
        <translation>Não é possível criar a pasta %1: %2</translation>
    </message>
    <message>
        <source>there is no file %1</source>
        <translation>não existe o arquivo %1</translation>
    </message>
    <message>
        <source>the names %1 to %1-99 are all taken</source>
        <translation>os nomes de %1 a %1-99 já estão todos em uso</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>é uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a file</source>
        <translation>é um pipe nomeado (FIFO), não um arquivo</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>é um socket, não um arquivo</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>é um dispositivo, não um arquivo</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>Cannot write %1: it is a link to %2, which does not exist, and the game makes no file elsewhere through a link</source>
        <translation>Não é possível gravar %1: é um link para %2, que não existe, e o jogo não cria arquivos em outro lugar por meio de um link</translation>
    </message>
    <message>
        <source>Cannot write %1: it is a link to %2, which is not a file</source>
        <translation>Não é possível gravar %1: é um link para %2, que não é um arquivo</translation>
    </message>
    <message>
        <source>Cannot replace %1: the file is read-only</source>
        <translation>Não é possível substituir %1: o arquivo é somente leitura</translation>
    </message>
    <message>
        <source>Cannot create a file beside %1: %2</source>
        <translation>Não é possível criar um arquivo ao lado de %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>Cannot replace %1: %2</source>
        <translation>Não é possível substituir %1: %2</translation>
    </message>
    <message>
        <source>The game set&apos;s bank %1 is no longer there (it was removed, perhaps by another copy of the game)</source>
        <translation>O banco de perguntas %1 do conjunto não está mais lá (foi removido, talvez por outra cópia do jogo)</translation>
    </message>
</context>
<context>
    <name>GameSets</name>
    <message>
        <source>The game set &quot;%1&quot; cannot be loaded: %2.

The current game goes on.</source>
        <translation>Não é possível carregar o conjunto de perguntas “%1”: %2.

A partida atual continua.</translation>
    </message>
    <message>
        <source>The game set &quot;%1&quot; cannot be loaded: %2.

The game opens on the next set that can be loaded, if any.</source>
        <translation>Não é possível carregar o conjunto de perguntas “%1”: %2.

O jogo abre no próximo conjunto que puder ser carregado, se houver.</translation>
    </message>
    <message>
        <source>These sounds of the game set cannot be played:
%1

The game&apos;s own sounds play instead.</source>
        <translation>Não é possível tocar estes sons do conjunto de perguntas:
%1

No lugar deles tocam os sons do próprio jogo.</translation>
    </message>
    <message>
        <source>Game Set Not Loaded</source>
        <translation>Conjunto de perguntas não carregado</translation>
    </message>
    <message>
        <source>Sound Not Usable</source>
        <translation>Som inutilizável</translation>
    </message>
</context>
<context>
    <name>Gift</name>
    <message>
        <source>a description, not a question, which the game cannot ask</source>
        <translation>uma descrição, não uma pergunta, que o jogo não pode usar</translation>
    </message>
    <message>
        <source>the answers&apos; brace is not closed</source>
        <translation>a chave das respostas não foi fechada</translation>
    </message>
    <message>
        <source>its text shows a picture or other media, which the game cannot ask</source>
        <translation>o texto dela mostra uma imagem ou outra mídia, que o jogo não pode mostrar</translation>
    </message>
    <message>
        <source>an essay question, which the game cannot ask</source>
        <translation>uma pergunta dissertativa, que o jogo não pode fazer</translation>
    </message>
    <message>
        <source>a numeric question, which the game cannot ask</source>
        <translation>uma pergunta numérica, que o jogo não pode fazer</translation>
    </message>
    <message>
        <source>a question with weighted answers (partial credit), which the game cannot ask</source>
        <translation>uma pergunta com respostas ponderadas (nota parcial), que o jogo não pode fazer</translation>
    </message>
    <message>
        <source>an answer shows a picture or other media, which the game cannot ask</source>
        <translation>uma resposta mostra uma imagem ou outra mídia, que o jogo não pode mostrar</translation>
    </message>
    <message>
        <source>a short-answer question, which the game cannot ask</source>
        <translation>uma pergunta de resposta curta, que o jogo não pode fazer</translation>
    </message>
    <message>
        <source>a multiple-answer question (more than one right answer), which the game cannot ask</source>
        <translation>uma pergunta com várias respostas certas, que o jogo não pode fazer</translation>
    </message>
    <message>
        <source>a title without its closing &quot;::&quot;</source>
        <translation>um título sem o “::” de fechamento</translation>
    </message>
    <message>
        <source>a matching question, which the game cannot ask</source>
        <translation>uma pergunta de associação, que o jogo não pode fazer</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Manual Not Found</source>
        <translation>Manual não encontrado</translation>
    </message>
    <message>
        <source>The manual could not be opened: %1 is missing.

The manual, BRAINSPN.html, comes with the game: copy it into the game directory, or build or install the game again to get it back.</source>
        <translation>Não foi possível abrir o manual: %1 não existe.

O manual, BRAINSPN.html, vem com o jogo: copie-o para a pasta do jogo, ou compile ou instale o jogo de novo para recuperá-lo.</translation>
    </message>
    <message>
        <source>Brainspin Manual</source>
        <extracomment>The manual&apos;s window. The manual is written in English only: say so (&quot;Brainspin-Handbuch (englisch)&quot;).</extracomment>
        <translation>Manual do Brainspin (em inglês)</translation>
    </message>
</context>
<context>
    <name>ImportQuiz</name>
    <message>
        <source>Import Quiz: %1</source>
        <translation>Importar quiz: %1</translation>
    </message>
    <message numerus="yes">
        <source>%2: %L1 of %Ln questions can be played.</source>
        <extracomment>%2 is the quiz file&apos;s name; %Ln the number of its questions, %L1 how many of them the game can ask.</extracomment>
        <translation>
            <numerusform>%2: %L1 de %Ln pergunta jogável.</numerusform>
            <numerusform>%2: %L1 de %Ln perguntas jogáveis.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Título:</translation>
    </message>
    <message numerus="yes">
        <source>Category &amp;%1 (%Ln):</source>
        <extracomment>The field of category %1&apos;s name; %Ln is the number of its questions. The digit is the key.</extracomment>
        <translation>
            <numerusform>Categoria &amp;%1 (%Ln):</numerusform>
            <numerusform>Categoria &amp;%1 (%Ln):</numerusform>
        </translation>
    </message>
    <message>
        <source>Left out, each with its place in the file and the reason:</source>
        <translation>Deixadas de fora, cada uma com sua posição no arquivo e o motivo:</translation>
    </message>
    <message>
        <source>Questions left out</source>
        <translation>Perguntas deixadas de fora</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>Import Quiz</source>
        <translation>Importar quiz</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is imported. Start a new game with it now?</source>
        <translation>“%1” foi importado. Começar um novo jogo com ele agora?</translation>
    </message>
    <message>
        <source>None of the questions of %1 can be played, so nothing was imported.</source>
        <translation>Nenhuma das perguntas de %1 pode ser jogada, então nada foi importado.</translation>
    </message>
    <message numerus="yes">
        <source>(and %Ln more)</source>
        <extracomment>After the first five questions left out, how many more there are.</extracomment>
        <translation>
            <numerusform>(e mais %Ln)</numerusform>
            <numerusform>(e mais %Ln)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A kind of quiz file the game offers, &quot;an Open Trivia Database file (.json)&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 is not a quiz the game can read. Choose %2.</source>
        <extracomment>%2 lists the kinds of quiz file, &quot;an Open Trivia Database file (.json), a Moodle GIFT export (.gift or .txt) or the questions of a set&apos;s source (.csv)&quot;.</extracomment>
        <translation>%1 não é um quiz que o jogo saiba ler. Escolha %2.</translation>
    </message>
    <message>
        <source>The game has no folder of its own to write in (no home directory), so it cannot keep an imported set.</source>
        <translation>O jogo não tem uma pasta própria onde gravar (não há pasta pessoal), então não pode guardar um conjunto importado.</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Imported Quiz</source>
        <extracomment>The title an imported quiz gets until the player names it. A title with letters outside Windows-1252 (Western European: no ł, ą, ę, Greek or Cyrillic) makes every set imported a Unicode bank, which only this game reads; keep to those letters where the language allows.</extracomment>
        <translation>Quiz importado</translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2.</source>
        <translation>Não é possível importar %1: %2.</translation>
    </message>
    <message>
        <source>The file is not UTF-8: it was read as Windows-1252.</source>
        <translation>O arquivo não está em UTF-8: foi lido como Windows-1252.</translation>
    </message>
    <message>
        <source>%1 is taken by the files of another set, so this one is %2.</source>
        <translation>%1 já está em uso pelos arquivos de outro conjunto, então este se chamará %2.</translation>
    </message>
    <message>
        <source>The set is saved as %1 in %2.</source>
        <translation>O conjunto será salvo como %1 em %2.</translation>
    </message>
    <message>
        <source>The set cannot be saved with these names: %1.</source>
        <translation>Não é possível salvar o conjunto com estes nomes: %1.</translation>
    </message>
    <message>
        <source>The set could not be saved: %1.</source>
        <translation>Não foi possível salvar o conjunto: %1.</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Lendo %1…</translation>
    </message>
    <message>
        <source>The classic question bank cannot hold this set (%1), so it is saved as a Unicode bank, which holds long texts, every alphabet and two to six answers a question.</source>
        <extracomment>%1 is what of the set the classic bank cannot hold, with its place in the file: &quot;quiz.json: results[3]: the question is 96 characters long; at most 72 fit&quot;.</extracomment>
        <translation>O banco de perguntas clássico não comporta este conjunto (%1), então ele será salvo como banco Unicode, que aceita textos longos, qualquer alfabeto e de duas a seis respostas por pergunta.</translation>
    </message>
    <message>
        <source>Every name the set&apos;s files could have is taken by the files of another set, so it cannot be saved.</source>
        <translation>Todos os nomes que os arquivos do conjunto poderiam ter já estão em uso por arquivos de outros conjuntos, então não é possível salvá-lo.</translation>
    </message>
</context>
<context>
    <name>Json</name>
    <message>
        <source>text after the end of the document</source>
        <translation>texto depois do fim do documento</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>linha %1: %2</translation>
    </message>
    <message>
        <source>an unknown word</source>
        <translation>uma palavra desconhecida</translation>
    </message>
    <message>
        <source>values nested too deep</source>
        <translation>valores aninhados em níveis demais</translation>
    </message>
    <message>
        <source>more values than a file of its size can hold in memory</source>
        <translation>mais valores do que um arquivo desse tamanho pode ter na memória</translation>
    </message>
    <message>
        <source>the document ends early</source>
        <translation>o documento termina antes do esperado</translation>
    </message>
    <message>
        <source>an unexpected character</source>
        <translation>um caractere inesperado</translation>
    </message>
    <message>
        <source>a malformed number</source>
        <translation>um número malformado</translation>
    </message>
    <message>
        <source>a number too large</source>
        <translation>um número grande demais</translation>
    </message>
    <message>
        <source>a short \u escape</source>
        <translation>uma sequência \u curta demais</translation>
    </message>
    <message>
        <source>a malformed \u escape</source>
        <translation>uma sequência \u malformada</translation>
    </message>
    <message>
        <source>a control character inside a string</source>
        <translation>um caractere de controle dentro de uma string</translation>
    </message>
    <message>
        <source>half of a surrogate pair</source>
        <translation>metade de um par substituto</translation>
    </message>
    <message>
        <source>an unknown escape in a string</source>
        <translation>uma sequência de escape desconhecida numa string</translation>
    </message>
    <message>
        <source>a string without its closing quote</source>
        <translation>uma string sem as aspas de fechamento</translation>
    </message>
    <message>
        <source>an array without its closing bracket</source>
        <translation>um array sem o colchete de fechamento</translation>
    </message>
    <message>
        <source>a missing comma in an array</source>
        <translation>uma vírgula faltando num array</translation>
    </message>
    <message>
        <source>a member without a quoted name</source>
        <translation>um membro sem nome entre aspas</translation>
    </message>
    <message>
        <source>a missing colon after a member&apos;s name</source>
        <translation>os dois-pontos faltando depois do nome de um membro</translation>
    </message>
    <message>
        <source>an object without its closing brace</source>
        <translation>um objeto sem a chave de fechamento</translation>
    </message>
    <message>
        <source>a missing comma in an object</source>
        <translation>uma vírgula faltando num objeto</translation>
    </message>
</context>
<context>
    <name>Machine</name>
    <message>
        <source>Spin</source>
        <extracomment>The lever&apos;s button as a screen reader names it: the verb.</extracomment>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Pulls the lever; the Return key does the same</source>
        <translation>Puxa a alavanca; a tecla Enter faz o mesmo</translation>
    </message>
    <message>
        <source>Bet</source>
        <extracomment>The bet label&apos;s button as a screen reader names it: the verb, to stake.</extracomment>
        <translation>Apostar</translation>
    </message>
    <message>
        <source>Stakes the bet amount; the B key does the same</source>
        <translation>Aposta o valor escolhido; a tecla B faz o mesmo</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Wager</source>
        <translation>Aposta</translation>
    </message>
    <message>
        <source>Bonus pool</source>
        <translation>Prêmio bônus</translation>
    </message>
    <message>
        <source>Bet amount</source>
        <translation>Valor da aposta</translation>
    </message>
    <message>
        <source>Spins</source>
        <extracomment>The number of spins so far, as a screen reader names its readout.</extracomment>
        <translation>Giros</translation>
    </message>
    <message>
        <source>Reel %1</source>
        <translation>Rolo %1</translation>
    </message>
    <message>
        <source>turning</source>
        <extracomment>A reel&apos;s readout while the reels turn.</extracomment>
        <translation>girando</translation>
    </message>
    <message>
        <source>Bonus collection</source>
        <translation>Coleção do prêmio bônus</translation>
    </message>
    <message>
        <source>Click Here
to Spin
the Wheels</source>
        <extracomment>Quick Help&apos;s hint above the lever, a short line each (little room: about 11 letters a line, 3 lines).</extracomment>
        <translation>Clique aqui
para girar
os rolos</translation>
    </message>
    <message>
        <source>Click Here to
Place a Bet</source>
        <extracomment>Quick Help&apos;s hint beside the bet label, a short line each (about 16 letters a line, 2 lines).</extracomment>
        <translation>Clique aqui
para apostar</translation>
    </message>
    <message>
        <source>Credits:</source>
        <extracomment>Drawn on the machine left of the credits counter, in little room.</extracomment>
        <translation>Saldo:</translation>
    </message>
    <message>
        <source>Wager:</source>
        <extracomment>Drawn on the machine left of the wager counter, in little room.</extracomment>
        <translation>Aposta:</translation>
    </message>
    <message>
        <source>Payoffs:</source>
        <extracomment>Drawn large above the pay table: what each winning line pays.</extracomment>
        <translation>Prêmios:</translation>
    </message>
    <message>
        <source>Bonus</source>
        <extracomment>The first of two words drawn large above the bonus pool&apos;s counter (&quot;Bonus Pool&quot;).</extracomment>
        <translation>Prêmio</translation>
    </message>
    <message>
        <source>Pool</source>
        <extracomment>The second of two words drawn large above the bonus pool&apos;s counter (&quot;Bonus Pool&quot;).</extracomment>
        <translation>bônus</translation>
    </message>
    <message>
        <source>Spins: %1</source>
        <extracomment>Drawn at the top right of the machine; %1 is the number of spins, &quot;1,234&quot; in every language.</extracomment>
        <translation>Giros: %1</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>&lt;&amp;empty&gt;</source>
        <extracomment>In File &gt; New Game when no game set is found.</extracomment>
        <translation>&lt;&amp;vazio&gt;</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Carregar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Import Quiz…</source>
        <translation>&amp;Importar quiz…</translation>
    </message>
    <message>
        <source>&amp;Remove Game Set…</source>
        <translation>Re&amp;mover conjunto de perguntas…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <extracomment>Ends the program.</extracomment>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Bet Amount</source>
        <translation>&amp;Valor da aposta</translation>
    </message>
    <message>
        <source>&amp;Digit Colors</source>
        <translation>&amp;Cor dos dígitos</translation>
    </message>
    <message>
        <source>Ba&amp;nner</source>
        <extracomment>The line of text that scrolls across the machine.</extracomment>
        <translation>&amp;Letreiro</translation>
    </message>
    <message>
        <source>&amp;Spin Speed</source>
        <translation>Velocidade de &amp;giro</translation>
    </message>
    <message>
        <source>&amp;Game Mode</source>
        <translation>&amp;Modo de jogo</translation>
    </message>
    <message>
        <source>&amp;Difficulty Level</source>
        <translation>Nível de &amp;dificuldade</translation>
    </message>
    <message>
        <source>S&amp;ound</source>
        <translation>&amp;Som</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <extracomment>How loud the sounds play.</extracomment>
        <translation>V&amp;olume</translation>
    </message>
    <message>
        <source>Banner &amp;Text</source>
        <extracomment>Opens the window where the player writes the scrolling banner&apos;s text.</extracomment>
        <translation>&amp;Texto do letreiro</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Tela c&amp;heia</translation>
    </message>
    <message>
        <source>&amp;Bank</source>
        <extracomment>The bank of money: borrowing credits and the statement of the account.</extracomment>
        <translation>&amp;Banco</translation>
    </message>
    <message>
        <source>&amp;Borrow</source>
        <translation>&amp;Pedir emprestado</translation>
    </message>
    <message>
        <source>&amp;Statement</source>
        <extracomment>The statement of the player&apos;s account: stakes, wins, questions.</extracomment>
        <translation>&amp;Extrato</translation>
    </message>
    <message>
        <source>&amp;Auto Spin</source>
        <extracomment>Auto Spin spins again and again until a spin wins.</extracomment>
        <translation>&amp;Giro automático</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>&amp;Quick Help</source>
        <extracomment>Shows two hints on the machine: where to click to bet and to spin.</extracomment>
        <translation>Ajuda &amp;rápida</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <extracomment>Opens the manual, which is written in English only: say so (&quot;&amp;Handbuch (englisch)&quot;).</extracomment>
        <translation>&amp;Manual (em inglês)</translation>
    </message>
    <message>
        <source>&amp;Catalog</source>
        <extracomment>Lists the game sets found: their titles, categories and numbers of questions.</extracomment>
        <translation>&amp;Catálogo</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>&amp;Azul</translation>
    </message>
    <message>
        <source>&amp;Cyan</source>
        <translation>&amp;Ciano</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Verde</translation>
    </message>
    <message>
        <source>&amp;Purple</source>
        <translation>&amp;Roxo</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>V&amp;ermelho</translation>
    </message>
    <message>
        <source>&amp;White</source>
        <translation>&amp;Branco</translation>
    </message>
    <message>
        <source>&amp;Yellow</source>
        <translation>A&amp;marelo</translation>
    </message>
    <message>
        <source>&amp;Very Fast</source>
        <translation>&amp;Muito rápido</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Rápido</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>Mé&amp;dio</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Lento</translation>
    </message>
    <message>
        <source>O&amp;n</source>
        <translation>&amp;Ligado</translation>
    </message>
    <message>
        <source>O&amp;ff</source>
        <translation>&amp;Desligado</translation>
    </message>
    <message>
        <source>Slot &amp;Only</source>
        <translation>Só &amp;caça-níquel</translation>
    </message>
    <message>
        <source>Slot and &amp;Trivia</source>
        <translation>Caça-níquel e &amp;perguntas</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Difícil</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Fácil</translation>
    </message>
    <message>
        <source>&amp;Full</source>
        <translation>&amp;Máximo</translation>
    </message>
    <message>
        <source>&amp;High</source>
        <translation>&amp;Alto</translation>
    </message>
    <message>
        <source>&amp;Low</source>
        <translation>&amp;Baixo</translation>
    </message>
    <message>
        <source>&amp;Quiet</source>
        <translation>Mu&amp;ito baixo</translation>
    </message>
    <message>
        <source>&amp;Auto Play</source>
        <extracomment>The menu of playing without a hand on the lever; its one item is Auto Spin.</extracomment>
        <translation>Jogo a&amp;utomático</translation>
    </message>
</context>
<context>
    <name>MoodleXml</name>
    <message>
        <source>an embedded-answers (Cloze) question, which the game cannot ask</source>
        <translation>uma pergunta de respostas embutidas (Cloze), que o jogo não pode fazer</translation>
    </message>
    <message>
        <source>a calculated question, which the game cannot ask</source>
        <translation>uma pergunta calculada, que o jogo não pode fazer</translation>
    </message>
    <message>
        <source>a drag-and-drop question, which the game cannot ask</source>
        <translation>uma pergunta de arrastar e soltar, que o jogo não pode fazer</translation>
    </message>
    <message>
        <source>a select-missing-words question, which the game cannot ask</source>
        <translation>uma pergunta de seleção de palavras faltantes, que o jogo não pode fazer</translation>
    </message>
    <message>
        <source>a random short-answer matching question, which the game cannot ask</source>
        <translation>uma pergunta de associação aleatória de respostas curtas, que o jogo não pode fazer</translation>
    </message>
    <message>
        <source>an ordering question, which the game cannot ask</source>
        <translation>uma pergunta de ordenação, que o jogo não pode fazer</translation>
    </message>
    <message>
        <source>a true/false question needs its answer true or false worth 100 %</source>
        <translation>uma pergunta de verdadeiro ou falso precisa da resposta true ou false valendo 100%</translation>
    </message>
    <message>
        <source>an answer&apos;s fraction is not a number</source>
        <translation>a fração de uma resposta não é um número</translation>
    </message>
    <message>
        <source>no answer is right (none is worth 100 %)</source>
        <translation>nenhuma resposta é certa (nenhuma vale 100%)</translation>
    </message>
    <message>
        <source>a question of the type &quot;%1&quot;, which the game cannot ask</source>
        <translation>uma pergunta do tipo “%1”, que o jogo não pode fazer</translation>
    </message>
    <message>
        <source>%1:%2: not XML: %3</source>
        <translation>%1:%2: não é XML: %3</translation>
    </message>
    <message>
        <source>%1: not a Moodle XML export: its outermost element is &lt;%2&gt;, not &lt;quiz&gt;</source>
        <translation>%1: não é uma exportação XML do Moodle: o elemento raiz é &lt;%2&gt;, não &lt;quiz&gt;</translation>
    </message>
</context>
<context>
    <name>OpenTdb</name>
    <message>
        <source>%1: not JSON: %2</source>
        <translation>%1: não é JSON: %2</translation>
    </message>
    <message>
        <source>%1: the database answered with response code %2 and no questions</source>
        <translation>%1: o banco de dados respondeu com o código %2 e sem perguntas</translation>
    </message>
    <message>
        <source>%1: no &quot;results&quot; list of questions</source>
        <translation>%1: nenhuma lista de perguntas “results”</translation>
    </message>
    <message>
        <source>a field is missing or cannot be decoded</source>
        <translation>um campo está faltando ou não pode ser decodificado</translation>
    </message>
    <message>
        <source>an unsupported type &quot;%1&quot;</source>
        <translation>um tipo “%1” não suportado</translation>
    </message>
</context>
<context>
    <name>QuestionPanel</name>
    <message>
        <source>True</source>
        <translation>Verdadeiro</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Falso</translation>
    </message>
    <message>
        <source>Answer %1; the key %1 chooses it</source>
        <translation>Resposta %1; a tecla %1 a escolhe</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>The button that closes an answered question; the Return key does the same.</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Closes the question; the Return key does the same</source>
        <translation>Fecha a pergunta; a tecla Enter faz o mesmo</translation>
    </message>
    <message>
        <source>%1 Category: %2</source>
        <translation>%1 Categoria: %2</translation>
    </message>
    <message>
        <source>For %1 credits...</source>
        <extracomment>The question panel&apos;s caption while the question waits; %1 is the win it holds, &quot;1,250&quot;.</extracomment>
        <translation>Valendo %1 créditos…</translation>
    </message>
    <message>
        <source>You won %1 credits!</source>
        <translation>Você ganhou %1 créditos!</translation>
    </message>
    <message>
        <source>You didn&apos;t win %1 credits!</source>
        <translation>Você não ganhou os %1 créditos!</translation>
    </message>
    <message>
        <source>%1. %2 %3</source>
        <extracomment>The question panel as a screen reader names it: the category, the panel&apos;s caption (&quot;For 5 credits...&quot; or the verdict) and the question.</extracomment>
        <translation>%1. %2 %3</translation>
    </message>
</context>
<context>
    <name>QuizFileFilters</name>
    <message>
        <source>All quizzes (%1)</source>
        <translation>Todos os quizzes (%1)</translation>
    </message>
</context>
<context>
    <name>QuizFormat</name>
    <message>
        <source>Open Trivia Database</source>
        <translation>Open Trivia Database</translation>
    </message>
    <message>
        <source>an Open Trivia Database file</source>
        <translation>um arquivo do Open Trivia Database</translation>
    </message>
    <message>
        <source>Moodle GIFT</source>
        <translation>GIFT do Moodle</translation>
    </message>
    <message>
        <source>a Moodle GIFT export</source>
        <translation>uma exportação GIFT do Moodle</translation>
    </message>
    <message>
        <source>A set&apos;s questions</source>
        <translation>As perguntas de um conjunto</translation>
    </message>
    <message>
        <source>the questions of a set&apos;s source</source>
        <translation>as perguntas do arquivo-fonte de um conjunto</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>Two choices joined, &quot;a or b&quot;; the last two of a longer list.</extracomment>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The choices before the last two of a list, &quot;a, b or c&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Moodle XML</source>
        <translation>XML do Moodle</translation>
    </message>
    <message>
        <source>a Moodle XML export</source>
        <translation>uma exportação XML do Moodle</translation>
    </message>
    <message>
        <source>Aiken</source>
        <translation>Aiken</translation>
    </message>
    <message>
        <source>an Aiken file</source>
        <translation>um arquivo Aiken</translation>
    </message>
    <message>
        <source>Spreadsheet CSV</source>
        <translation>Planilha CSV</translation>
    </message>
    <message>
        <source>a spreadsheet saved as CSV</source>
        <translation>uma planilha salva como CSV</translation>
    </message>
</context>
<context>
    <name>QuizImport</name>
    <message>
        <source>the question is blank</source>
        <translation>a pergunta está em branco</translation>
    </message>
    <message>
        <source>a true/false question needs the answer True or False</source>
        <translation>uma pergunta de verdadeiro ou falso precisa da resposta True ou False</translation>
    </message>
    <message>
        <source>an answer is blank</source>
        <translation>uma resposta está em branco</translation>
    </message>
    <message>
        <source>an exact duplicate of the question at %1</source>
        <translation>uma cópia exata da pergunta em %1</translation>
    </message>
    <message>
        <source>the category &quot;%1&quot; is named &quot;%2&quot; to fit %3 characters</source>
        <translation>a categoria “%1” passa a se chamar “%2” para caber em %3 caracteres</translation>
    </message>
    <message>
        <source>its category already has 999 questions, the most a bank holds</source>
        <translation>a categoria dela já tem 999 perguntas, o máximo que cabe num banco</translation>
    </message>
    <message>
        <source>no wrong answers (%1; a question takes one to five)</source>
        <translation>nenhuma resposta errada (%1; uma pergunta aceita de uma a cinco)</translation>
    </message>
    <message>
        <source>more wrong answers than a question takes (%1; a question takes one to five)</source>
        <translation>mais respostas erradas do que uma pergunta aceita (%1; uma pergunta aceita de uma a cinco)</translation>
    </message>
    <message>
        <source>a wrong answer reads the same as the right one</source>
        <translation>uma resposta errada é igual à certa</translation>
    </message>
    <message>
        <source>the title &quot;%1&quot;</source>
        <translation>o título “%1”</translation>
    </message>
    <message>
        <source>the category name &quot;%1&quot;</source>
        <translation>o nome de categoria “%1”</translation>
    </message>
    <message>
        <source>Questions</source>
        <extracomment>The name of the category of a quiz&apos;s questions when the quiz names no category for them.</extracomment>
        <translation>Perguntas</translation>
    </message>
    <message>
        <source>its category &quot;%1&quot; would be a seventh; a set has six</source>
        <translation>a categoria dela, “%1”, seria a sétima; um conjunto tem seis</translation>
    </message>
</context>
<context>
    <name>QuizText</name>
    <message>
        <source>%1: cannot be read: %2</source>
        <translation>%1: não é possível ler: %2</translation>
    </message>
    <message>
        <source>%1: larger than 64 MiB, more than any quiz or set source</source>
        <translation>%1: maior que 64 MiB, mais do que qualquer quiz ou arquivo-fonte de conjunto</translation>
    </message>
    <message>
        <source>the title</source>
        <translation>o título</translation>
    </message>
    <message>
        <source>no question could be kept</source>
        <translation>nenhuma pergunta pôde ser mantida</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the name of category %1</source>
        <translation>o nome da categoria %1</translation>
    </message>
    <message>
        <source>the question</source>
        <translation>a pergunta</translation>
    </message>
    <message>
        <source>the answer</source>
        <translation>a resposta</translation>
    </message>
    <message>
        <source>wrong answer %1</source>
        <translation>a resposta errada %1</translation>
    </message>
    <message>
        <source>a byte sequence that is not UTF-8</source>
        <translation>uma sequência de bytes que não é UTF-8</translation>
    </message>
    <message>
        <source>the character &apos;%1&apos; (%2)</source>
        <translation>o caractere “%1” (%2)</translation>
    </message>
    <message>
        <source>%1 holds %2, which Windows-1252 cannot hold</source>
        <extracomment>%1 names a text (&quot;the title&quot;, &quot;the question&quot;), %2 a character (&quot;the character &apos;ł&apos; (U+0142)&quot;).</extracomment>
        <translation>%1 contém %2, que o Windows-1252 não comporta</translation>
    </message>
    <message>
        <source>%1 holds a control character (a line break or a tab); the game shows one line</source>
        <translation>%1 contém um caractere de controle (uma quebra de linha ou uma tabulação); o jogo mostra uma linha só</translation>
    </message>
    <message>
        <source>%1 is %2 characters long; at most %3 fit</source>
        <translation>%1 tem %2 caracteres; cabem no máximo %3</translation>
    </message>
    <message>
        <source>a wrong answer reads T/F, which the classic bank takes for its true/false marker</source>
        <translation>uma resposta errada é T/F, que o banco clássico interpreta como a marca de verdadeiro ou falso</translation>
    </message>
    <message>
        <source>%1 is not UTF-8</source>
        <extracomment>%1 names a text (&quot;the title&quot;, &quot;the question&quot;).</extracomment>
        <translation>%1 não está em UTF-8</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <source>&quot;%1&quot; needs one whole number</source>
        <translation>“%1” precisa de um número inteiro</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs one amount</source>
        <translation>“%1” precisa de um valor</translation>
    </message>
    <message>
        <source>a category line reads &quot;category C asked N right M&quot;, M at most N</source>
        <translation>uma linha de categoria tem a forma “category C asked N right M”, com M no máximo N</translation>
    </message>
    <message>
        <source>an order line reads &quot;order C FINGERPRINT COUNT Q...&quot;</source>
        <translation>uma linha de ordem tem a forma “order C FINGERPRINT COUNT Q...”</translation>
    </message>
    <message>
        <source>the fingerprint is not 16 hex digits</source>
        <translation>a impressão digital não tem 16 dígitos hexadecimais</translation>
    </message>
    <message>
        <source>a question&apos;s place lies outside its category</source>
        <translation>a posição de uma pergunta fica fora da categoria dela</translation>
    </message>
    <message>
        <source>the places are not in ascending order</source>
        <translation>as posições não estão em ordem crescente</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>linha %1: %2</translation>
    </message>
    <message>
        <source>the record of a later version of Brainspin (&quot;%1&quot;)</source>
        <translation>o registro de uma versão mais nova do Brainspin (“%1”)</translation>
    </message>
    <message>
        <source>not a Brainspin set record</source>
        <translation>não é um registro de conjunto do Brainspin</translation>
    </message>
    <message>
        <source>text follows the check line</source>
        <translation>há texto depois da linha de verificação</translation>
    </message>
    <message>
        <source>a check line in a record of version 1, which has none</source>
        <translation>uma linha de verificação num registro da versão 1, que não tem nenhuma</translation>
    </message>
    <message>
        <source>the check line needs 16 hex digits</source>
        <translation>a linha de verificação precisa de 16 dígitos hexadecimais</translation>
    </message>
    <message>
        <source>the check figure does not match the figures: the file was cut short or edited</source>
        <translation>a soma de verificação não corresponde aos dados: o arquivo foi truncado ou editado</translation>
    </message>
    <message>
        <source>a line holds a control character</source>
        <translation>uma linha contém um caractere de controle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given twice</source>
        <translation>“%1” aparece duas vezes</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>o arquivo está vazio</translation>
    </message>
    <message>
        <source>the file ends before its check line: it was cut short</source>
        <translation>o arquivo termina antes da linha de verificação: foi truncado</translation>
    </message>
    <message>
        <source>Record of All Games</source>
        <translation>Registro de todas as partidas</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>não é possível lê-lo</translation>
    </message>
    <message>
        <source>it is larger than any record of a set can be</source>
        <translation>é maior do que pode ser o registro de um conjunto</translation>
    </message>
    <message>
        <source>The record of all games with this set (%1) was written by a later version of Brainspin, which this one cannot read. It is left as it is, and this game is not recorded in it.</source>
        <translation>O registro de todas as partidas com este conjunto (%1) foi gravado por uma versão mais nova do Brainspin, que esta não sabe ler. Ele fica como está, e esta partida não é registrada nele.</translation>
    </message>
    <message>
        <source>The record of all games with this set (%1) is damaged: %2. It starts afresh; the old file is kept as %3.</source>
        <translation>O registro de todas as partidas com este conjunto (%1) está danificado: %2. Ele recomeça do zero; o arquivo antigo é guardado como %3.</translation>
    </message>
    <message>
        <source>The record of all games with this set (%1) is damaged: %2. It could not be moved aside (%3), so it is left as it is and this game is not recorded in it.</source>
        <translation>O registro de todas as partidas com este conjunto (%1) está danificado: %2. Não foi possível pô-lo de lado (%3), então ele fica como está e esta partida não é registrada nele.</translation>
    </message>
    <message>
        <source>The record of all games with this set cannot be written: %1. The game goes on, and tries again as it plays.</source>
        <translation>Não é possível gravar o registro de todas as partidas com este conjunto: %1. O jogo continua e tenta de novo durante a partida.</translation>
    </message>
</context>
<context>
    <name>RemoveGameSet</name>
    <message>
        <source>Remove Game Set</source>
        <translation>Remover conjunto de perguntas</translation>
    </message>
    <message>
        <source>Your own game sets (the bundled sets stay):</source>
        <translation>Seus próprios conjuntos de perguntas (os que vêm com o jogo são mantidos):</translation>
    </message>
    <message>
        <source>Your own game sets</source>
        <translation>Seus próprios conjuntos de perguntas</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A set offered for removal: its title and its bank&apos;s file name.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Also remove its &amp;saved games, banner text and statement record</source>
        <translation>Remover também os &amp;jogos salvos, o texto do letreiro e o registro de partidas dele</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot;?</source>
        <translation>Remover “%1”?</translation>
    </message>
    <message>
        <source>These files go to the trash, from where the file manager can restore them:</source>
        <translation>Estes arquivos vão para a lixeira, de onde o gerenciador de arquivos pode restaurá-los:</translation>
    </message>
    <message>
        <source>There is no trash on the file system of %1, so these files are deleted for good:</source>
        <translation>Não há lixeira no sistema de arquivos de %1, então estes arquivos são excluídos permanentemente:</translation>
    </message>
    <message>
        <source>These stay, since another game set uses them too:</source>
        <translation>Estes são mantidos, porque outro conjunto de perguntas também os usa:</translation>
    </message>
    <message>
        <source>%1 (used by %2)</source>
        <extracomment>A file kept, and the bank of the other game set that uses it.</extracomment>
        <translation>%1 (usado por %2)</translation>
    </message>
    <message>
        <source>Remove Game Set: %1</source>
        <translation>Remover conjunto de perguntas: %1</translation>
    </message>
    <message>
        <source>There is no game set of your own to remove, other than the one being played. Sets you import are kept in your data folder.</source>
        <translation>Não há nenhum conjunto de perguntas seu para remover, além do que está sendo jogado. Os conjuntos que você importa ficam guardados na sua pasta de dados.</translation>
    </message>
    <message>
        <source>There is no game set of your own to remove, other than the one being played. Sets you import are kept in %1.</source>
        <translation>Não há nenhum conjunto de perguntas seu para remover, além do que está sendo jogado. Os conjuntos que você importa ficam guardados em %1.</translation>
    </message>
    <message>
        <source>The game set could not be removed:%1</source>
        <translation>Não foi possível remover o conjunto de perguntas:%1</translation>
    </message>
    <message>
        <source>These files could not be removed:%1</source>
        <translation>Não foi possível remover estes arquivos:%1</translation>
    </message>
</context>
<context>
    <name>SavedGames</name>
    <message>
        <source>Name of Game:</source>
        <translation>Nome do jogo:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Load a Game</source>
        <translation>Carregar um jogo</translation>
    </message>
    <message>
        <source>Save a Game</source>
        <translation>Salvar um jogo</translation>
    </message>
    <message>
        <source>Game Slot #%1</source>
        <translation>Espaço nº %1</translation>
    </message>
    <message>
        <source>Saved Games</source>
        <translation>Jogos salvos</translation>
    </message>
    <message>
        <source>The saved-game file could not be created, so games cannot be saved or loaded.

%1</source>
        <translation>Não foi possível criar o arquivo de jogos salvos, então não é possível salvar nem carregar jogos.

%1</translation>
    </message>
    <message>
        <source>The game was not saved. Your saved games are as they were.

%1</source>
        <translation>O jogo não foi salvo. Seus jogos salvos continuam como estavam.

%1</translation>
    </message>
    <message>
        <source>The saved-game file %1 could not be read, so games cannot be saved or loaded.</source>
        <translation>Não foi possível ler o arquivo de jogos salvos %1, então não é possível salvar nem carregar jogos.</translation>
    </message>
    <message>
        <source>The saved-game file %1 is a link to a file that is no saved-game file, so games cannot be saved or loaded.</source>
        <translation>O arquivo de jogos salvos %1 é um link para um arquivo que não é de jogos salvos, então não é possível salvar nem carregar jogos.</translation>
    </message>
    <message>
        <source>The saved-game file %1 is longer than a saved-game file (%2 bytes), so games cannot be saved or loaded. Move it away to start a new one.</source>
        <translation>O arquivo de jogos salvos %1 é maior do que um arquivo de jogos salvos pode ser (%2 bytes), então não é possível salvar nem carregar jogos. Mova-o para outro lugar para começar um novo.</translation>
    </message>
</context>
<context>
    <name>SetSource</name>
    <message>
        <source>the file is empty; its first row must be category,question,answer,wrong1,wrong2,wrong3</source>
        <translation>o arquivo está vazio; a primeira linha dele deve ser category,question,answer,wrong1,wrong2,wrong3</translation>
    </message>
    <message>
        <source>the row has %1 fields; the header has %2</source>
        <translation>a linha tem %1 campos; o cabeçalho tem %2</translation>
    </message>
    <message>
        <source>the category is missing</source>
        <translation>falta a categoria</translation>
    </message>
    <message>
        <source>unknown category &quot;%1&quot;; categories are numbered 1 to 6</source>
        <translation>categoria desconhecida “%1”; as categorias são numeradas de 1 a 6</translation>
    </message>
    <message>
        <source>the question is blank</source>
        <translation>a pergunta está em branco</translation>
    </message>
    <message>
        <source>the answer is blank</source>
        <translation>a resposta está em branco</translation>
    </message>
    <message>
        <source>a true/false question (no wrong answers) needs the answer True or False, not &quot;%1&quot;</source>
        <translation>uma pergunta de verdadeiro ou falso (sem respostas erradas) precisa da resposta True ou False, não “%1”</translation>
    </message>
    <message>
        <source>the same question as on line %1</source>
        <translation>a mesma pergunta da linha %1</translation>
    </message>
    <message>
        <source>category %1 has more than 999 questions, the most a bank holds</source>
        <translation>a categoria %1 tem mais de 999 perguntas, o máximo que cabe num banco</translation>
    </message>
    <message>
        <source>the first row must be exactly category,question,answer,wrong1,wrong2,wrong3 (or wrong1 to wrong5, and a last column flag)</source>
        <translation>a primeira linha deve ser exatamente category,question,answer,wrong1,wrong2,wrong3 (ou de wrong1 a wrong5 e, por fim, uma coluna flag)</translation>
    </message>
    <message>
        <source>wrong answer %1 is blank but wrong answer %2 is not; the wrong answers fill the first columns</source>
        <translation>a resposta errada %1 está em branco, mas a %2 não; as respostas erradas ocupam as primeiras colunas</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>%1: %2=%3 names no choice; the setting keeps its default</source>
        <extracomment>%1 is the settings file, %2 a setting&apos;s name in it, %3 the value it holds.</extracomment>
        <translation>%1: %2=%3 não corresponde a nenhuma opção; a configuração mantém o valor padrão</translation>
    </message>
    <message>
        <source>%1: the window&apos;s size is not two whole numbers; the window opens at its own size</source>
        <translation>%1: o tamanho da janela não é formado por dois números inteiros; a janela abre no tamanho padrão</translation>
    </message>
    <message>
        <source>%1 cannot be deleted (%2); the game starts with its settings as they are</source>
        <extracomment>%1 is the settings file, %2 why it could not be deleted.</extracomment>
        <translation>não é possível apagar %1 (%2); o jogo começa com as configurações como estão</translation>
    </message>
    <message>
        <source>%1 is damaged; the game starts with its default settings and keeps the file as %2</source>
        <extracomment>%1 is the settings file, %2 where the damaged file was moved.</extracomment>
        <translation>%1 está danificado; o jogo começa com as configurações padrão e guarda o arquivo como %2</translation>
    </message>
    <message>
        <source>%1 is damaged; the game starts with its default settings</source>
        <translation>%1 está danificado; o jogo começa com as configurações padrão</translation>
    </message>
    <message>
        <source>%1 cannot be read; the game starts with its default settings</source>
        <translation>não é possível ler %1; o jogo começa com as configurações padrão</translation>
    </message>
    <message>
        <source>%1 cannot be written; the settings of this run are not kept</source>
        <translation>não é possível gravar %1; as configurações desta sessão não são guardadas</translation>
    </message>
    <message>
        <source>%1: the window&apos;s size, %L2 by %L3 pixels, is out of range; the window opens at its own size</source>
        <extracomment>%1 is the settings file; %L2 by %L3 the window&apos;s width and height in pixels, as the file holds them.</extracomment>
        <translation>%1: o tamanho da janela, %L2 por %L3 pixels, está fora dos limites; a janela abre no tamanho padrão</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>%1:%2: the first row names no question column (Question)</source>
        <translation>%1:%2: a primeira linha não nomeia nenhuma coluna de perguntas (Question)</translation>
    </message>
    <message>
        <source>%1:%2: the first row names no column of right answers (Answer, Correct answer)</source>
        <translation>%1:%2: a primeira linha não nomeia nenhuma coluna de respostas certas (Answer, Correct answer)</translation>
    </message>
    <message>
        <source>the row has %1 fields; the first row names %2</source>
        <translation>a linha tem %1 campos; a primeira linha só nomeia %2</translation>
    </message>
    <message>
        <source>%1:%2: %3</source>
        <translation>%1:%2: %3</translation>
    </message>
    <message>
        <source>%1: the file is empty; its first row names its columns (Question, Answer, ...)</source>
        <translation>%1: o arquivo está vazio; a primeira linha deve nomear as colunas (Question, Answer…)</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>the file cannot be read</source>
        <translation>não é possível ler o arquivo</translation>
    </message>
    <message>
        <source>larger than the sounds the game plays</source>
        <translation>maior que os sons que o jogo toca</translation>
    </message>
    <message>
        <source>not PCM (format tag %1)</source>
        <translation>não é PCM (código de formato %1)</translation>
    </message>
    <message>
        <source>%1-bit floating-point samples</source>
        <translation>amostras de ponto flutuante de %1 bits</translation>
    </message>
    <message>
        <source>%1-bit samples</source>
        <translation>amostras de %1 bits</translation>
    </message>
    <message>
        <source>a sample rate of %1 Hz, outside 8000 to 192000 Hz</source>
        <translation>uma taxa de amostragem de %1 Hz, fora de 8000 a 192000 Hz</translation>
    </message>
    <message>
        <source>a block size that does not fit the format</source>
        <translation>um tamanho de bloco que não condiz com o formato</translation>
    </message>
    <message>
        <source>a byte rate that does not fit the format</source>
        <translation>uma taxa de bytes que não condiz com o formato</translation>
    </message>
    <message>
        <source>no data</source>
        <translation>sem dados</translation>
    </message>
    <message>
        <source>not a RIFF WAVE image</source>
        <translation>não é um arquivo RIFF WAVE</translation>
    </message>
    <message>
        <source>a RIFF length that does not match the image</source>
        <translation>um comprimento RIFF que não condiz com o arquivo</translation>
    </message>
    <message>
        <source>a &apos;%1&apos; chunk longer than the image</source>
        <translation>um bloco “%1” mais longo que o arquivo</translation>
    </message>
    <message>
        <source>two format chunks</source>
        <translation>dois blocos de formato</translation>
    </message>
    <message>
        <source>a format chunk too short</source>
        <translation>um bloco de formato curto demais</translation>
    </message>
    <message>
        <source>an extensible format chunk that names no PCM sub-format</source>
        <translation>um bloco de formato extensível que não indica nenhum subformato PCM</translation>
    </message>
    <message>
        <source>sample data before the format chunk</source>
        <translation>amostras antes do bloco de formato</translation>
    </message>
    <message>
        <source>no samples</source>
        <translation>sem amostras</translation>
    </message>
    <message>
        <source>longer than the sounds the game plays</source>
        <translation>mais longo que os sons que o jogo toca</translation>
    </message>
    <message>
        <source>no sample data</source>
        <translation>sem dados de amostra</translation>
    </message>
    <message>
        <source>no format chunk</source>
        <translation>sem bloco de formato</translation>
    </message>
    <message numerus="yes">
        <source>%Ln channels</source>
        <extracomment>Why a sound cannot be played: it has %Ln channels, where the game plays mono and stereo.</extracomment>
        <translatorcomment>Only 0 and more than 2 channels are ever shown, and 0 takes the first form: both forms say canais.</translatorcomment>
        <translation>
            <numerusform>%Ln canais</numerusform>
            <numerusform>%Ln canais</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Statement</name>
    <message>
        <source>%1 %</source>
        <extracomment>A percentage in the Statement; %1 is the number with its decimals (&quot;89.29&quot;).</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Category %1</source>
        <translation>Categoria %1</translation>
    </message>
    <message>
        <source>Machine&apos;s return, Slot Only</source>
        <translation>Retorno da máquina, só caça-níquel</translation>
    </message>
    <message>
        <source>Machine&apos;s return, Slot and Trivia, every answer right</source>
        <translation>Retorno da máquina, caça-níquel e perguntas, todas as respostas certas</translation>
    </message>
    <message>
        <source>Spins</source>
        <translation>Giros</translation>
    </message>
    <message>
        <source>Credits staked</source>
        <translation>Créditos apostados</translation>
    </message>
    <message>
        <source>Paid out</source>
        <translation>Total pago</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Resultado líquido</translation>
    </message>
    <message>
        <source>Borrowed</source>
        <translation>Emprestado</translation>
    </message>
    <message>
        <source>Return so far, bonus pools aside</source>
        <translation>Retorno até agora, sem contar os prêmios bônus</translation>
    </message>
    <message>
        <source>Largest win</source>
        <translation>Maior prêmio</translation>
    </message>
    <message>
        <source>Bonus pools won</source>
        <translation>Prêmios bônus ganhos</translation>
    </message>
    <message>
        <source>Paid from bonus pools</source>
        <translation>Pago pelos prêmios bônus</translation>
    </message>
    <message>
        <source>not kept without a game set</source>
        <extracomment>In the Statement&apos;s column of all games, when no game set is loaded.</extracomment>
        <translation>não é guardado sem conjunto de perguntas</translation>
    </message>
    <message>
        <source>%1: %L2 asked, %L3 right</source>
        <extracomment>A category&apos;s questions in the Statement: %1 its name, %L2 asked, %L3 answered right.</extracomment>
        <translation>%1: %L2 feitas, %L3 certas</translation>
    </message>
    <message>
        <source>Questions by category</source>
        <translation>Perguntas por categoria</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Extrato</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>This game</source>
        <translation>Esta partida</translation>
    </message>
    <message>
        <source>All games with this set</source>
        <translation>Todas as partidas com este conjunto</translation>
    </message>
    <message>
        <source>Questions, this game</source>
        <translation>Perguntas, esta partida</translation>
    </message>
    <message>
        <source>Questions, all games</source>
        <translation>Perguntas, todas as partidas</translation>
    </message>
</context>
<context>
    <name>StatementWindow</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A figure of Bank &gt; Statement as a screen reader reads it: the row&apos;s name, then the figure.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>SymbolPicture</name>
    <message>
        <source>it is not a usable Windows bitmap: %1</source>
        <translation>não é um bitmap do Windows utilizável: %1</translation>
    </message>
    <message>
        <source>the file is too short</source>
        <translation>o arquivo é curto demais</translation>
    </message>
    <message>
        <source>it does not start with &quot;BM&quot; (another kind of picture?)</source>
        <translation>não começa com “BM” (outro tipo de imagem?)</translation>
    </message>
    <message>
        <source>its header is of an unknown kind</source>
        <translation>o cabeçalho dela é de um tipo desconhecido</translation>
    </message>
    <message>
        <source>the file ends inside its header</source>
        <translation>o arquivo termina no meio do cabeçalho</translation>
    </message>
    <message>
        <source>its height is out of range</source>
        <translation>a altura dela está fora do intervalo</translation>
    </message>
    <message>
        <source>it declares no pixels</source>
        <translation>não declara nenhum pixel</translation>
    </message>
    <message>
        <source>it declares %1 x %2 pixels, far more than a symbol sheet</source>
        <translation>declara %1 × %2 pixels, muito mais que uma folha de símbolos</translation>
    </message>
    <message>
        <source>%1 bits a pixel</source>
        <translation>%1 bits por pixel</translation>
    </message>
    <message>
        <source>its pixel data lies outside the file</source>
        <translation>os dados de pixels dela ficam fora do arquivo</translation>
    </message>
    <message>
        <source>its compressed pixels have no size</source>
        <translation>os pixels comprimidos dela não têm tamanho</translation>
    </message>
    <message>
        <source>its pixels are compressed in a way the game does not read</source>
        <translation>os pixels dela estão comprimidos de um modo que o jogo não sabe ler</translation>
    </message>
    <message>
        <source>the file is cut short: it holds %1 of the %2 bytes of pixels it declares</source>
        <translation>o arquivo está truncado: contém %1 dos %2 bytes de pixels que declara</translation>
    </message>
    <message>
        <source>The reels show the game&apos;s own symbols instead.</source>
        <translation>Em vez disso, os rolos mostram os símbolos do próprio jogo.</translation>
    </message>
    <message>
        <source>The pay table shows the large symbols made smaller instead.</source>
        <translation>Em vez disso, a tabela de prêmios mostra os símbolos grandes reduzidos.</translation>
    </message>
    <message>
        <source>Symbol Picture</source>
        <extracomment>The title of the message about a set&apos;s picture of its symbols.</extracomment>
        <translation>Imagem de símbolos</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>%1 what is wrong with the symbol picture, %2 what the game does instead.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The symbol picture &quot;%1&quot; cannot be used: %2.</source>
        <translation>Não é possível usar a imagem de símbolos “%1”: %2.</translation>
    </message>
    <message>
        <source>The symbol picture &quot;%1&quot; was not found.</source>
        <translation>A imagem de símbolos “%1” não foi encontrada.</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>não é possível lê-la (%1)</translation>
    </message>
    <message>
        <source>the file is far larger than a symbol sheet</source>
        <translation>o arquivo é muito maior que uma folha de símbolos</translation>
    </message>
    <message>
        <source>it could not be read as a picture (%1)</source>
        <translation>não foi possível lê-la como imagem (%1)</translation>
    </message>
    <message>
        <source>The symbol picture &quot;%1&quot; is %2 x %3 pixels; it needs three rows of three %4-pixel symbols (%5 x %5).</source>
        <translation>A imagem de símbolos “%1” tem %2 × %3 pixels; ela precisa de três fileiras de três símbolos de %4 pixels (%5 × %5).</translation>
    </message>
</context>
<context>
    <name>Wager</name>
    <message>
        <source>Wager Not Allowed</source>
        <translation>Aposta não permitida</translation>
    </message>
    <message>
        <source>You cannot wager more credits than you have!</source>
        <translation>Você não pode apostar mais créditos do que tem!</translation>
    </message>
    <message>
        <source>The maximum wager per spin is $50.</source>
        <translation>A aposta máxima por giro é de $50.</translation>
    </message>
    <message>
        <source>No Wager Placed</source>
        <translation>Nenhuma aposta</translation>
    </message>
    <message>
        <source>Place a bet before spinning!</source>
        <translation>Faça uma aposta antes de girar!</translation>
    </message>
    <message>
        <source>Invalid Wager</source>
        <translation>Aposta inválida</translation>
    </message>
    <message>
        <source>Your last wager is more than your available credits!  You need to borrow more credits or place a new wager.</source>
        <translation>Sua última aposta é maior que seus créditos disponíveis! Você precisa pedir créditos emprestados ou fazer uma nova aposta.</translation>
    </message>
</context>
<context>
    <name>Xml</name>
    <message>
        <source>the document has no element</source>
        <translation>o documento não tem nenhum elemento</translation>
    </message>
    <message>
        <source>there is more after the document&apos;s last element</source>
        <translation>há mais conteúdo depois do último elemento do documento</translation>
    </message>
    <message>
        <source>a processing instruction is not closed</source>
        <translation>uma instrução de processamento não foi fechada</translation>
    </message>
    <message>
        <source>a comment is not closed</source>
        <translation>um comentário não foi fechado</translation>
    </message>
    <message>
        <source>the document type is not closed</source>
        <translation>a declaração do tipo de documento não foi fechada</translation>
    </message>
    <message>
        <source>expected the name of an element or attribute</source>
        <translation>era esperado o nome de um elemento ou atributo</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is not closed by &quot;&gt;&quot;</source>
        <translation>&lt;%1&gt; não foi fechado com “&gt;”</translation>
    </message>
    <message>
        <source>an attribute has no &quot;=&quot; and value</source>
        <translation>um atributo não tem “=” nem valor</translation>
    </message>
    <message>
        <source>an attribute&apos;s value is not quoted</source>
        <translation>o valor de um atributo não está entre aspas</translation>
    </message>
    <message>
        <source>an attribute&apos;s value is not closed</source>
        <translation>o valor de um atributo não foi fechado</translation>
    </message>
    <message>
        <source>an end tag is not closed by &quot;&gt;&quot;</source>
        <translation>uma tag de fechamento não termina com “&gt;”</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes &lt;%2&gt;</source>
        <translation>&lt;/%1&gt; fecha &lt;%2&gt;</translation>
    </message>
    <message>
        <source>the file ends inside &lt;%1&gt;</source>
        <translation>o arquivo termina dentro de &lt;%1&gt;</translation>
    </message>
    <message>
        <source>a CDATA section is not closed</source>
        <translation>uma seção CDATA não foi fechada</translation>
    </message>
    <message>
        <source>unexpected &quot;&lt;!&quot; inside &lt;%1&gt;</source>
        <translation>“&lt;!” inesperado dentro de &lt;%1&gt;</translation>
    </message>
    <message>
        <source>elements are nested deeper than any quiz&apos;s</source>
        <translation>os elementos estão aninhados em mais níveis do que em qualquer quiz</translation>
    </message>
    <message>
        <source>an attribute&apos;s value holds &quot;&lt;&quot;</source>
        <translation>o valor de um atributo contém “&lt;”</translation>
    </message>
    <message>
        <source>a &quot;&amp;&quot; that starts no entity (write it &amp;amp;)</source>
        <translation>um “&amp;” que não inicia nenhuma entidade (escreva-o como &amp;amp;)</translation>
    </message>
    <message>
        <source>&amp;%1; is no character</source>
        <translation>&amp;%1; não corresponde a nenhum caractere</translation>
    </message>
    <message>
        <source>&amp;%1; is an entity the document would declare itself, which is not read</source>
        <translation>&amp;%1; é uma entidade que o próprio documento teria de declarar, e o jogo não lê essas declarações</translation>
    </message>
</context>
</TS>
