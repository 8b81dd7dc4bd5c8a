<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Copyright © %1 %2</source>
        <extracomment>%1 are the years, %2 the authors.</extracomment>
        <translation>Copyright © %1 %2</translation>
    </message>
    <message>
        <source>Brainspin is free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later): you may share it and change it under the licence&apos;s terms. It comes with no warranty. The licence&apos;s whole text:</source>
        <translation>Brainspin è software libero distribuito con licenza GNU General Public License, versione 3 o successiva (GPL-3.0-or-later): puoi condividerlo e modificarlo secondo i termini della licenza. Viene fornito senza alcuna garanzia. Il testo completo della licenza:</translation>
    </message>
    <message>
        <source>GNU General Public License, version 3</source>
        <translation>GNU General Public License, versione 3</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>A&amp;uthors</source>
        <translation>A&amp;utori</translation>
    </message>
    <message>
        <source>&amp;Licence</source>
        <translation>&amp;Licenza</translation>
    </message>
    <message>
        <source>Brainspin is a three-reel slot machine with a quiz inside. Stake your credits, pull the lever and line up the symbols; in Slot and Trivia mode every symbol is a question category, and a win is only paid when you answer its question. Collect all six symbols to take the bonus pool, which grows with every coin you stake.</source>
        <translation>Brainspin è una slot machine a tre rulli con un quiz al suo interno. Punta i tuoi crediti, tira la leva e allinea i simboli; nella modalità «Slot e quiz» ogni simbolo è una categoria di domande, e una vincita viene pagata solo se rispondi correttamente alla sua domanda. Raccogli tutti e sei i simboli per aggiudicarti il premio bonus, che cresce a ogni moneta puntata.</translation>
    </message>
</context>
<context>
    <name>Aiken</name>
    <message>
        <source>the question has no ANSWER line</source>
        <translation>la domanda non ha la riga ANSWER</translation>
    </message>
    <message>
        <source>its option %1 comes where %2 belongs</source>
        <translation>l&apos;opzione %1 si trova dove dovrebbe esserci la %2</translation>
    </message>
    <message>
        <source>line %1 is neither an option (&quot;A. ...&quot;) nor the ANSWER line</source>
        <translation>la riga %1 non è né un&apos;opzione («A. ...») né la riga ANSWER</translation>
    </message>
    <message>
        <source>the question has no options before its ANSWER line</source>
        <translation>la domanda non ha opzioni prima della riga ANSWER</translation>
    </message>
    <message>
        <source>its ANSWER line names no option of the question</source>
        <translation>la riga ANSWER non indica nessuna delle opzioni della domanda</translation>
    </message>
    <message>
        <source>%1: no question in it</source>
        <translation>%1: non contiene nessuna domanda</translation>
    </message>
</context>
<context>
    <name>Announcements</name>
    <message>
        <source>Wild</source>
        <extracomment>The symbol that stands for any other, as a screen reader names it.</extracomment>
        <translation>Jolly</translation>
    </message>
    <message>
        <source>Symbol %1</source>
        <translation>Simbolo %1</translation>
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
            <numerusform>Raccolti: %1; ne manca %Ln</numerusform>
            <numerusform>Raccolti: %1; ne mancano %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>Credits %1</source>
        <translation>Crediti %1</translation>
    </message>
    <message>
        <source>no win</source>
        <translation>nessuna vincita</translation>
    </message>
    <message>
        <source>%1 credits won. %2</source>
        <extracomment>%1 is the amount won, %2 the balance (&quot;Credits 512.50&quot;).</extracomment>
        <translation>%1 crediti vinti. %2</translation>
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
        <translation>Premio bonus vinto: %1 crediti. %2</translation>
    </message>
    <message>
        <source>Right. You won %1 credits. %2</source>
        <translation>Giusto. Hai vinto %1 crediti. %2</translation>
    </message>
    <message>
        <source>Wrong. You didn&apos;t win %1 credits. %2</source>
        <translation>Sbagliato. Non hai vinto %1 crediti. %2</translation>
    </message>
    <message>
        <source>Credits %1, wager %2, bonus pool %3, spins %4. %5</source>
        <extracomment>The figures key: credits, wager and bonus pool as the counters show them, the spins so far, then the collection (&quot;Collected: History; 5 to go&quot;).</extracomment>
        <translation>Crediti %1, puntata %2, premio bonus %3, giri %4. %5</translation>
    </message>
    <message>
        <source>a question on %1 for %2 credits</source>
        <extracomment>%1 is the question&apos;s category, %2 the credits it is for.</extracomment>
        <translation>una domanda su %1 da %2 crediti</translation>
    </message>
    <message>
        <source>Borrowed %1 credits. %2</source>
        <extracomment>%1 is the amount borrowed, %2 the balance (&quot;Credits 552.00&quot;).</extracomment>
        <translation>%1 crediti presi in prestito. %2</translation>
    </message>
    <message>
        <source>Game loaded. %1</source>
        <extracomment>%1 is the loaded game&apos;s figures, as the figures key says them.</extracomment>
        <translation>Partita caricata. %1</translation>
    </message>
</context>
<context>
    <name>BankCheck</name>
    <message>
        <source>the file is %1 bytes long, shorter than the %2-byte header of a question bank</source>
        <translation>il file è lungo %1 byte, meno dell&apos;intestazione di %2 byte di una banca di domande</translation>
    </message>
    <message>
        <source>the count of category %1 reads &quot;%2&quot;, a negative number</source>
        <translation>il numero di domande della categoria %1 è «%2», un valore negativo</translation>
    </message>
    <message>
        <source>the header counts %1 questions but the file holds only %2 complete question records</source>
        <translation>l&apos;intestazione indica %1 domande, ma il file ne contiene solo %2 complete</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>il file non può essere letto (%1)</translation>
    </message>
    <message>
        <source>the record lies beyond the end of the file</source>
        <translation>la domanda si trova oltre la fine del file</translation>
    </message>
    <message>
        <source>the question is blank</source>
        <translation>la domanda è vuota</translation>
    </message>
    <message>
        <source>true/false question whose answer A reads &quot;%1&quot; instead of True or False</source>
        <translation>domanda vero o falso la cui risposta A è «%1» invece di True o False</translation>
    </message>
    <message>
        <source>true/false question with text in answer B or D</source>
        <translation>domanda vero o falso con del testo nella risposta B o D</translation>
    </message>
    <message>
        <source>answer A is blank</source>
        <translation>la risposta A è vuota</translation>
    </message>
    <message>
        <source>a wrong answer is blank</source>
        <translation>una risposta sbagliata è vuota</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1 is a line number of the bank file, %2 what is wrong there.</extracomment>
        <translation>riga %1: %2</translation>
    </message>
    <message>
        <source>line %1, question %2 (category %3): %4</source>
        <extracomment>%1 is a line number of the bank file, %2 the number of the question in the file (counting from 0), %3 its category (1 to 6), %4 what is wrong there.</extracomment>
        <translation>riga %1, domanda %2 (categoria %3): %4</translation>
    </message>
    <message>
        <source>line %1 is %2 bytes long, longer than any line of a question bank</source>
        <translation>la riga %1 è lunga %2 byte, più di quanto possa esserlo una riga di una banca di domande</translation>
    </message>
    <message>
        <source>the file ends inside line %1, which has no line end: it is cut short</source>
        <translation>il file finisce a metà della riga %1, priva del carattere di fine riga: è stato troncato</translation>
    </message>
    <message>
        <source>found an empty line</source>
        <extracomment>Said of a line of the bank file that is not what was expected there.</extracomment>
        <translation>trovata una riga vuota</translation>
    </message>
    <message>
        <source>found a line that is not text</source>
        <translation>trovata una riga che non è testo</translation>
    </message>
    <message>
        <source>found &quot;%1&quot;</source>
        <extracomment>%1 is the start of a line of the bank file, which is not what was expected there.</extracomment>
        <translation>trovato «%1»</translation>
    </message>
    <message>
        <source>the file ends before its &quot;%1&quot; line: it is cut short</source>
        <extracomment>%1 is the word a line of the bank file starts with (&quot;title:&quot;, &quot;end&quot;).</extracomment>
        <translation>il file finisce prima della riga «%1»: è stato troncato</translation>
    </message>
    <message>
        <source>expected &quot;%1&quot;, %2</source>
        <extracomment>%1 is the word the line should start with (&quot;title:&quot;), %2 says what it holds instead (&quot;found an empty line&quot;).</extracomment>
        <translation>atteso «%1», %2</translation>
    </message>
    <message>
        <source>expected &quot;questions:&quot; and the six counts, %1</source>
        <extracomment>%1 says what the line holds instead (&quot;found an empty line&quot;).</extracomment>
        <translation>attesi «questions:» e i sei numeri di domande, %1</translation>
    </message>
    <message>
        <source>six counts are needed, one for each category, with a space between them</source>
        <translation>servono sei numeri di domande, uno per categoria, separati da uno spazio</translation>
    </message>
    <message>
        <source>the count of category %1 is not a number of questions from 0 to %2</source>
        <translation>il numero di domande della categoria %1 non è un valore da 0 a %2</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>il file è vuoto</translation>
    </message>
    <message>
        <source>it is not a Unicode question bank: its first line is not &quot;%1&quot;</source>
        <extracomment>%1 is the first line every Unicode bank has (&quot;brainspin question bank: 1&quot;).</extracomment>
        <translation>non è una banca di domande Unicode: la sua prima riga non è «%1»</translation>
    </message>
    <message>
        <source>the bank is of version %1, which this game does not read (it reads version %2)</source>
        <translation>la banca è della versione %1, che questo gioco non legge (legge la versione %2)</translation>
    </message>
    <message>
        <source>the title</source>
        <translation>il titolo</translation>
    </message>
    <message>
        <source>the name of category %1</source>
        <translation>il nome della categoria %1</translation>
    </message>
    <message>
        <source>the question</source>
        <translation>la domanda</translation>
    </message>
    <message>
        <source>the answer</source>
        <translation>la risposta</translation>
    </message>
    <message>
        <source>the answer is blank</source>
        <translation>la risposta è vuota</translation>
    </message>
    <message>
        <source>too many answers (a question has at most five wrong answers)</source>
        <translation>troppe risposte (una domanda ha al massimo cinque risposte sbagliate)</translation>
    </message>
    <message>
        <source>a wrong answer</source>
        <translation>una risposta sbagliata</translation>
    </message>
    <message>
        <source>a question without wrong answers is true/false, but its answer reads &quot;%1&quot; instead of True or False</source>
        <translation>una domanda senza risposte sbagliate è di tipo vero o falso, ma la sua risposta è «%1» invece di True o False</translation>
    </message>
    <message>
        <source>%1 is not UTF-8</source>
        <extracomment>%1 names a text of the bank (&quot;the answer&quot;, &quot;the name of category 2&quot;).</extracomment>
        <translation>%1 non è in UTF-8</translation>
    </message>
    <message>
        <source>%1 holds a control character (%2)</source>
        <extracomment>%1 names a text of the bank (&quot;the answer&quot;), %2 the character&apos;s code (&quot;U+0009&quot;).</extracomment>
        <translation>%1 contiene un carattere di controllo (%2)</translation>
    </message>
    <message>
        <source>%1 is %2 characters long; at most %3 fit</source>
        <extracomment>%1 names a text of the bank (&quot;the question&quot;).</extracomment>
        <translation>%1 ha %2 caratteri; ne entrano al massimo %3</translation>
    </message>
    <message>
        <source>the file is larger than any question bank can be</source>
        <translation>il file è più grande di quanto possa essere una banca di domande</translation>
    </message>
    <message>
        <source>the header counts %1 questions but the records end after %2 (line %3)</source>
        <translation>l&apos;intestazione indica %1 domande, ma il file ne contiene solo %2 (riga %3)</translation>
    </message>
    <message>
        <source>expected &quot;end&quot; after the %1 questions the header counts, %2</source>
        <extracomment>%1 is the number of questions the bank&apos;s header counts, %2 says what the line holds instead (&quot;found an empty line&quot;).</extracomment>
        <translation>atteso «end» dopo le %1 domande indicate dall&apos;intestazione, %2</translation>
    </message>
    <message>
        <source>there is more after the &quot;end&quot; line</source>
        <translation>c&apos;è dell&apos;altro dopo la riga «end»</translation>
    </message>
    <message>
        <source>the record goes on past its last answer</source>
        <translation>la domanda continua oltre la sua ultima risposta</translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <source>Change the Banner Text</source>
        <translation>Cambia il testo della scritta</translation>
    </message>
    <message>
        <source>Banner text</source>
        <translation>Testo della scritta</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message numerus="yes">
        <source>The banner text is too long to scroll in full. Only its first %n characters are shown.</source>
        <translation>
            <numerusform>Il testo della scritta è troppo lungo per scorrere per intero. Viene mostrato solo il suo primo carattere.</numerusform>
            <numerusform>Il testo della scritta è troppo lungo per scorrere per intero. Vengono mostrati solo i suoi primi %n caratteri.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1
The banner text was not changed.</source>
        <translation>%1
Il testo della scritta non è stato cambiato.</translation>
    </message>
    <message>
        <source>Banner Text</source>
        <translation>Testo della scritta</translation>
    </message>
    <message>
        <source>Welcome to %1!</source>
        <extracomment>The banner&apos;s text until the player writes one; %1 is the set&apos;s title. A classic set&apos;s banner shows only the letters of Windows-1252 (Western European): no ł, ą, ę, ć, ń, ś, ź or ż.</extracomment>
        <translation>Benvenuti a %1!</translation>
    </message>
    <message>
        <source>Cannot write %1: it is a link to a file that is not a banner text</source>
        <translation>Impossibile scrivere %1: è un collegamento a un file che non è il testo di una scritta</translation>
    </message>
</context>
<context>
    <name>Catalog</name>
    <message>
        <source>damaged</source>
        <extracomment>In the Catalog&apos;s column of question counts, for a bank that cannot be played.</extracomment>
        <translation>danneggiato</translation>
    </message>
    <message>
        <source>Game set and categories</source>
        <translation>Set di domande e categorie</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Domande</translation>
    </message>
    <message>
        <source>Catalog</source>
        <translation>Catalogo</translation>
    </message>
    <message>
        <source>Game sets in:</source>
        <translation>Set di domande in:</translation>
    </message>
    <message>
        <source>No game sets found.</source>
        <translation>Nessun set di domande trovato.</translation>
    </message>
    <message>
        <source>Game sets</source>
        <translation>Set di domande</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Brainspin, a slot machine with a trivia quiz.</source>
        <translation>Brainspin, una slot machine con un quiz.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Mostra questo aiuto.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version.</source>
        <translation>Mostra la versione del programma.</translation>
    </message>
    <message>
        <source>Play with the game sets of directory &lt;path&gt; instead of the program&apos;s own directory.</source>
        <translation>Gioca con i set di domande della cartella &lt;percorso&gt; invece che con quella del programma.</translation>
    </message>
    <message>
        <source>path</source>
        <extracomment>The value of --dir, as the help writes it: --dir &lt;path&gt;.</extracomment>
        <translation>percorso</translation>
    </message>
    <message>
        <source>Show the directories the game reads its game sets from and writes its saved games to, then quit.</source>
        <translation>Mostra le cartelle da cui il gioco legge i set di domande e in cui scrive le partite salvate, poi esce.</translation>
    </message>
    <message>
        <source>Start with the default settings, forgetting the options chosen and where the window was (saved games keep theirs).</source>
        <translation>Avvia con le impostazioni predefinite, dimenticando le opzioni scelte e la posizione della finestra (le partite salvate mantengono le loro).</translation>
    </message>
    <message>
        <source>%1
Try --help.
</source>
        <translation>%1
Prova --help.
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
Senza --dir il gioco usa la propria cartella quando contiene una banca di domande
(*.QBK); altrimenti le cartelle di dati installate: la tua
($XDG_DATA_HOME/brainspin, dove scrive anche le tue partite salvate e i testi delle scritte),
poi quella del sistema ($XDG_DATA_DIRS/brainspin). --where mostra quali.
</translation>
    </message>
    <message>
        <source>Unexpected argument: %1
Try --help.
</source>
        <translation>Argomento inatteso: %1
Prova --help.
</translation>
    </message>
    <message>
        <source>--dir needs the path of a directory.
Try --help.
</source>
        <translation>--dir richiede il percorso di una cartella.
Prova --help.
</translation>
    </message>
    <message>
        <source>Brainspin: no game directory at %1
</source>
        <translation>Brainspin: nessuna cartella di gioco in %1
</translation>
    </message>
    <message>
        <source>Brainspin: %1 is not a directory
</source>
        <translation>Brainspin: %1 non è una cartella
</translation>
    </message>
    <message>
        <source>Brainspin: the game directory %1 cannot be read
</source>
        <translation>Brainspin: la cartella di gioco %1 non può essere letta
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
        <translation>Cartella di gioco: quella indicata con --dir
</translation>
    </message>
    <message>
        <source>Game directory: the program&apos;s own (it holds a question bank)
</source>
        <translation>Cartella di gioco: quella del programma (contiene una banca di domande)
</translation>
    </message>
    <message>
        <source>Game directory: the installed data directories
</source>
        <translation>Cartella di gioco: le cartelle di dati installate
</translation>
    </message>
    <message>
        <source>Game sets, sounds and the manual are read from, in this order:
</source>
        <translation>I set di domande, i suoni e il manuale vengono letti, in quest&apos;ordine, da:
</translation>
    </message>
    <message>
        <source>Saved games and banner texts cannot be written: the home directory is not known (HOME is not set)
</source>
        <translation>Le partite salvate e i testi delle scritte non possono essere scritti: la cartella home è sconosciuta (HOME non è impostata)
</translation>
    </message>
    <message>
        <source>Saved games (STEM.SAV), banner texts (STEM.BAN), the records of all games (BANK.record, a
damaged one moved aside as BANK.record.damaged) and imported sets are written to:
  %1
</source>
        <translation>Le partite salvate (STEM.SAV), i testi delle scritte (STEM.BAN), i registri di tutte le partite
(BANK.record; uno danneggiato viene messo da parte come BANK.record.damaged) e i set importati
vengono scritti in:
  %1
</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>a quoted field is not closed</source>
        <translation>un campo tra virgolette non è chiuso</translation>
    </message>
    <message>
        <source>text follows the closing quote of a field (a quote inside a field is written twice)</source>
        <translation>del testo segue le virgolette di chiusura di un campo (le virgolette dentro un campo si scrivono due volte)</translation>
    </message>
    <message>
        <source>a quote inside an unquoted field (quote the field and double the quote)</source>
        <translation>delle virgolette in un campo senza virgolette (racchiudi il campo tra virgolette e raddoppia quelle interne)</translation>
    </message>
    <message>
        <source>a carriage return without a line feed</source>
        <translation>un ritorno carrello senza avanzamento di riga</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>it could not be moved to the trash</source>
        <translation>non è stato possibile spostarlo nel cestino</translation>
    </message>
    <message>
        <source>There is no directory to save in: the home directory is not known (HOME is not set). Start the game with --dir to play from a directory of your own.</source>
        <translation>Non c&apos;è una cartella in cui salvare: la cartella home è sconosciuta (HOME non è impostata). Avvia il gioco con --dir per giocare da una cartella tua.</translation>
    </message>
    <message>
        <source>Cannot make the directory %1: %2</source>
        <translation>Impossibile creare la cartella %1: %2</translation>
    </message>
    <message>
        <source>there is no file %1</source>
        <translation>non c&apos;è nessun file %1</translation>
    </message>
    <message>
        <source>the names %1 to %1-99 are all taken</source>
        <translation>i nomi da %1 a %1-99 sono tutti occupati</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>è una cartella, non un file</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a file</source>
        <translation>è una pipe con nome (FIFO), non un file</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>è un socket, non un file</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>è un dispositivo, non un file</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>Cannot write %1: it is a link to %2, which does not exist, and the game makes no file elsewhere through a link</source>
        <translation>Impossibile scrivere %1: è un collegamento a %2, che non esiste, e il gioco non crea file altrove attraverso un collegamento</translation>
    </message>
    <message>
        <source>Cannot write %1: it is a link to %2, which is not a file</source>
        <translation>Impossibile scrivere %1: è un collegamento a %2, che non è un file</translation>
    </message>
    <message>
        <source>Cannot replace %1: the file is read-only</source>
        <translation>Impossibile sostituire %1: il file è in sola lettura</translation>
    </message>
    <message>
        <source>Cannot create a file beside %1: %2</source>
        <translation>Impossibile creare un file accanto a %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>Cannot replace %1: %2</source>
        <translation>Impossibile sostituire %1: %2</translation>
    </message>
    <message>
        <source>The game set&apos;s bank %1 is no longer there (it was removed, perhaps by another copy of the game)</source>
        <translation>La banca di domande %1 del set non c&apos;è più (è stata rimossa, forse da un&apos;altra copia del gioco)</translation>
    </message>
</context>
<context>
    <name>GameSets</name>
    <message>
        <source>The game set &quot;%1&quot; cannot be loaded: %2.

The current game goes on.</source>
        <translation>Il set di domande «%1» non può essere caricato: %2.

La partita in corso continua.</translation>
    </message>
    <message>
        <source>The game set &quot;%1&quot; cannot be loaded: %2.

The game opens on the next set that can be loaded, if any.</source>
        <translation>Il set di domande «%1» non può essere caricato: %2.

Il gioco si apre con il set successivo che si può caricare, se esiste.</translation>
    </message>
    <message>
        <source>These sounds of the game set cannot be played:
%1

The game&apos;s own sounds play instead.</source>
        <translation>Questi suoni del set di domande non possono essere riprodotti:
%1

Al loro posto suonano quelli del gioco.</translation>
    </message>
    <message>
        <source>Game Set Not Loaded</source>
        <translation>Set di domande non caricato</translation>
    </message>
    <message>
        <source>Sound Not Usable</source>
        <translation>Suono non utilizzabile</translation>
    </message>
</context>
<context>
    <name>Gift</name>
    <message>
        <source>a description, not a question, which the game cannot ask</source>
        <translation>una descrizione, non una domanda, che il gioco non può porre</translation>
    </message>
    <message>
        <source>the answers&apos; brace is not closed</source>
        <translation>la parentesi graffa delle risposte non è chiusa</translation>
    </message>
    <message>
        <source>its text shows a picture or other media, which the game cannot ask</source>
        <translation>il suo testo contiene un&apos;immagine o altri contenuti multimediali, che il gioco non può mostrare</translation>
    </message>
    <message>
        <source>an essay question, which the game cannot ask</source>
        <translation>una domanda a risposta aperta, che il gioco non può porre</translation>
    </message>
    <message>
        <source>a numeric question, which the game cannot ask</source>
        <translation>una domanda numerica, che il gioco non può porre</translation>
    </message>
    <message>
        <source>a question with weighted answers (partial credit), which the game cannot ask</source>
        <translation>una domanda con risposte ponderate (punteggio parziale), che il gioco non può porre</translation>
    </message>
    <message>
        <source>an answer shows a picture or other media, which the game cannot ask</source>
        <translation>una risposta contiene un&apos;immagine o altri contenuti multimediali, che il gioco non può mostrare</translation>
    </message>
    <message>
        <source>a short-answer question, which the game cannot ask</source>
        <translation>una domanda a risposta breve, che il gioco non può porre</translation>
    </message>
    <message>
        <source>a multiple-answer question (more than one right answer), which the game cannot ask</source>
        <translation>una domanda con più risposte giuste, che il gioco non può porre</translation>
    </message>
    <message>
        <source>a title without its closing &quot;::&quot;</source>
        <translation>un titolo senza i suoi «::» di chiusura</translation>
    </message>
    <message>
        <source>a matching question, which the game cannot ask</source>
        <translation>una domanda ad abbinamento, che il gioco non può porre</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Manual Not Found</source>
        <translation>Manuale non trovato</translation>
    </message>
    <message>
        <source>The manual could not be opened: %1 is missing.

The manual, BRAINSPN.html, comes with the game: copy it into the game directory, or build or install the game again to get it back.</source>
        <translation>Non è stato possibile aprire il manuale: manca %1.

Il manuale, BRAINSPN.html, è fornito con il gioco: copialo nella cartella del gioco, oppure compila o installa di nuovo il gioco per riaverlo.</translation>
    </message>
    <message>
        <source>Brainspin Manual</source>
        <extracomment>The manual&apos;s window. The manual is written in English only: say so (&quot;Brainspin-Handbuch (englisch)&quot;).</extracomment>
        <translation>Manuale di Brainspin (in inglese)</translation>
    </message>
</context>
<context>
    <name>ImportQuiz</name>
    <message>
        <source>Import Quiz: %1</source>
        <translation>Importa quiz: %1</translation>
    </message>
    <message numerus="yes">
        <source>%2: %L1 of %Ln questions can be played.</source>
        <extracomment>%2 is the quiz file&apos;s name; %Ln the number of its questions, %L1 how many of them the game can ask.</extracomment>
        <translation>
            <numerusform>Domande giocabili in %2: %L1 su %Ln.</numerusform>
            <numerusform>Domande giocabili in %2: %L1 su %Ln.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titolo:</translation>
    </message>
    <message numerus="yes">
        <source>Category &amp;%1 (%Ln):</source>
        <extracomment>The field of category %1&apos;s name; %Ln is the number of its questions. The digit is the key.</extracomment>
        <translation>
            <numerusform>Categoria &amp;%1 (%Ln domanda):</numerusform>
            <numerusform>Categoria &amp;%1 (%Ln domande):</numerusform>
        </translation>
    </message>
    <message>
        <source>Left out, each with its place in the file and the reason:</source>
        <translation>Escluse, ognuna con la sua posizione nel file e il motivo:</translation>
    </message>
    <message>
        <source>Questions left out</source>
        <translation>Domande escluse</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importa</translation>
    </message>
    <message>
        <source>Import Quiz</source>
        <translation>Importa quiz</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is imported. Start a new game with it now?</source>
        <translation>«%1» è stato importato. Iniziare subito una nuova partita con questo set?</translation>
    </message>
    <message>
        <source>None of the questions of %1 can be played, so nothing was imported.</source>
        <translation>Nessuna delle domande di %1 può essere giocata, quindi non è stato importato nulla.</translation>
    </message>
    <message numerus="yes">
        <source>(and %Ln more)</source>
        <extracomment>After the first five questions left out, how many more there are.</extracomment>
        <translation>
            <numerusform>(e un&apos;altra)</numerusform>
            <numerusform>(e altre %Ln)</numerusform>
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
        <translation>%1 non è un quiz che il gioco sa leggere. Scegli %2.</translation>
    </message>
    <message>
        <source>The game has no folder of its own to write in (no home directory), so it cannot keep an imported set.</source>
        <translation>Il gioco non ha una cartella propria in cui scrivere (manca la cartella home), quindi non può conservare un set importato.</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Imported Quiz</source>
        <extracomment>The title an imported quiz gets until the player names it. A title with letters outside Windows-1252 (Western European: no ł, ą, ę, Greek or Cyrillic) makes every set imported a Unicode bank, which only this game reads; keep to those letters where the language allows.</extracomment>
        <translation>Quiz importato</translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2.</source>
        <translation>%1 non può essere importato: %2.</translation>
    </message>
    <message>
        <source>The file is not UTF-8: it was read as Windows-1252.</source>
        <translation>Il file non è in UTF-8: è stato letto come Windows-1252.</translation>
    </message>
    <message>
        <source>%1 is taken by the files of another set, so this one is %2.</source>
        <translation>%1 è già usato dai file di un altro set, quindi questo si chiama %2.</translation>
    </message>
    <message>
        <source>The set is saved as %1 in %2.</source>
        <translation>Il set viene salvato come %1 in %2.</translation>
    </message>
    <message>
        <source>The set cannot be saved with these names: %1.</source>
        <translation>Il set non può essere salvato con questi nomi: %1.</translation>
    </message>
    <message>
        <source>The set could not be saved: %1.</source>
        <translation>Non è stato possibile salvare il set: %1.</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Lettura di %1…</translation>
    </message>
    <message>
        <source>The classic question bank cannot hold this set (%1), so it is saved as a Unicode bank, which holds long texts, every alphabet and two to six answers a question.</source>
        <extracomment>%1 is what of the set the classic bank cannot hold, with its place in the file: &quot;quiz.json: results[3]: the question is 96 characters long; at most 72 fit&quot;.</extracomment>
        <translation>La banca di domande classica non può contenere questo set (%1), quindi viene salvato come banca Unicode, che accetta testi lunghi, qualsiasi alfabeto e da due a sei risposte per domanda.</translation>
    </message>
    <message>
        <source>Every name the set&apos;s files could have is taken by the files of another set, so it cannot be saved.</source>
        <translation>Tutti i nomi possibili per i file del set sono già usati da altri set, quindi non è possibile salvarlo.</translation>
    </message>
</context>
<context>
    <name>Json</name>
    <message>
        <source>text after the end of the document</source>
        <translation>testo dopo la fine del documento</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>riga %1: %2</translation>
    </message>
    <message>
        <source>an unknown word</source>
        <translation>una parola sconosciuta</translation>
    </message>
    <message>
        <source>values nested too deep</source>
        <translation>valori annidati troppo in profondità</translation>
    </message>
    <message>
        <source>more values than a file of its size can hold in memory</source>
        <translation>più valori di quanti un file di queste dimensioni possa tenere in memoria</translation>
    </message>
    <message>
        <source>the document ends early</source>
        <translation>il documento finisce troppo presto</translation>
    </message>
    <message>
        <source>an unexpected character</source>
        <translation>un carattere inatteso</translation>
    </message>
    <message>
        <source>a malformed number</source>
        <translation>un numero malformato</translation>
    </message>
    <message>
        <source>a number too large</source>
        <translation>un numero troppo grande</translation>
    </message>
    <message>
        <source>a short \u escape</source>
        <translation>una sequenza \u troppo corta</translation>
    </message>
    <message>
        <source>a malformed \u escape</source>
        <translation>una sequenza \u malformata</translation>
    </message>
    <message>
        <source>a control character inside a string</source>
        <translation>un carattere di controllo in una stringa</translation>
    </message>
    <message>
        <source>half of a surrogate pair</source>
        <translation>metà di una coppia surrogata</translation>
    </message>
    <message>
        <source>an unknown escape in a string</source>
        <translation>una sequenza di escape sconosciuta in una stringa</translation>
    </message>
    <message>
        <source>a string without its closing quote</source>
        <translation>una stringa senza le virgolette di chiusura</translation>
    </message>
    <message>
        <source>an array without its closing bracket</source>
        <translation>un array senza la parentesi quadra di chiusura</translation>
    </message>
    <message>
        <source>a missing comma in an array</source>
        <translation>una virgola mancante in un array</translation>
    </message>
    <message>
        <source>a member without a quoted name</source>
        <translation>un membro senza nome tra virgolette</translation>
    </message>
    <message>
        <source>a missing colon after a member&apos;s name</source>
        <translation>i due punti mancanti dopo il nome di un membro</translation>
    </message>
    <message>
        <source>an object without its closing brace</source>
        <translation>un oggetto senza la parentesi graffa di chiusura</translation>
    </message>
    <message>
        <source>a missing comma in an object</source>
        <translation>una virgola mancante in un oggetto</translation>
    </message>
</context>
<context>
    <name>Machine</name>
    <message>
        <source>Spin</source>
        <extracomment>The lever&apos;s button as a screen reader names it: the verb.</extracomment>
        <translation>Gira</translation>
    </message>
    <message>
        <source>Pulls the lever; the Return key does the same</source>
        <translation>Tira la leva; si può usare anche il tasto Invio</translation>
    </message>
    <message>
        <source>Bet</source>
        <extracomment>The bet label&apos;s button as a screen reader names it: the verb, to stake.</extracomment>
        <translation>Punta</translation>
    </message>
    <message>
        <source>Stakes the bet amount; the B key does the same</source>
        <translation>Punta l&apos;importo della puntata; si può usare anche il tasto B</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Crediti</translation>
    </message>
    <message>
        <source>Wager</source>
        <translation>Puntata</translation>
    </message>
    <message>
        <source>Bonus pool</source>
        <translation>Premio bonus</translation>
    </message>
    <message>
        <source>Bet amount</source>
        <translation>Importo della puntata</translation>
    </message>
    <message>
        <source>Spins</source>
        <extracomment>The number of spins so far, as a screen reader names its readout.</extracomment>
        <translation>Giri</translation>
    </message>
    <message>
        <source>Reel %1</source>
        <translation>Rullo %1</translation>
    </message>
    <message>
        <source>turning</source>
        <extracomment>A reel&apos;s readout while the reels turn.</extracomment>
        <translation>in rotazione</translation>
    </message>
    <message>
        <source>Bonus collection</source>
        <translation>Raccolta bonus</translation>
    </message>
    <message>
        <source>Click Here
to Spin
the Wheels</source>
        <extracomment>Quick Help&apos;s hint above the lever, a short line each (little room: about 11 letters a line, 3 lines).</extracomment>
        <translation>Clicca qui
per girare
i rulli</translation>
    </message>
    <message>
        <source>Click Here to
Place a Bet</source>
        <extracomment>Quick Help&apos;s hint beside the bet label, a short line each (about 16 letters a line, 2 lines).</extracomment>
        <translation>Clicca qui per
puntare</translation>
    </message>
    <message>
        <source>Credits:</source>
        <extracomment>Drawn on the machine left of the credits counter, in little room.</extracomment>
        <translation>Crediti:</translation>
    </message>
    <message>
        <source>Wager:</source>
        <extracomment>Drawn on the machine left of the wager counter, in little room.</extracomment>
        <translation>Posta:</translation>
    </message>
    <message>
        <source>Payoffs:</source>
        <extracomment>Drawn large above the pay table: what each winning line pays.</extracomment>
        <translation>Vincite:</translation>
    </message>
    <message>
        <source>Bonus</source>
        <extracomment>The first of two words drawn large above the bonus pool&apos;s counter (&quot;Bonus Pool&quot;).</extracomment>
        <translation>Premio</translation>
    </message>
    <message>
        <source>Pool</source>
        <extracomment>The second of two words drawn large above the bonus pool&apos;s counter (&quot;Bonus Pool&quot;).</extracomment>
        <translation>bonus</translation>
    </message>
    <message>
        <source>Spins: %1</source>
        <extracomment>Drawn at the top right of the machine; %1 is the number of spins, &quot;1,234&quot; in every language.</extracomment>
        <translation>Giri: %1</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>&lt;&amp;empty&gt;</source>
        <extracomment>In File &gt; New Game when no game set is found.</extracomment>
        <translation>&lt;&amp;vuoto&gt;</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Carica</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Import Quiz…</source>
        <translation>&amp;Importa quiz…</translation>
    </message>
    <message>
        <source>&amp;Remove Game Set…</source>
        <translation>&amp;Rimuovi set di domande…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <extracomment>Ends the program.</extracomment>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Bet Amount</source>
        <translation>&amp;Importo della puntata</translation>
    </message>
    <message>
        <source>&amp;Digit Colors</source>
        <translation>&amp;Colore delle cifre</translation>
    </message>
    <message>
        <source>Ba&amp;nner</source>
        <extracomment>The line of text that scrolls across the machine.</extracomment>
        <translation>&amp;Scritta scorrevole</translation>
    </message>
    <message>
        <source>&amp;Spin Speed</source>
        <translation>&amp;Velocità di rotazione</translation>
    </message>
    <message>
        <source>&amp;Game Mode</source>
        <translation>&amp;Modalità di gioco</translation>
    </message>
    <message>
        <source>&amp;Difficulty Level</source>
        <translation>Livello di &amp;difficoltà</translation>
    </message>
    <message>
        <source>S&amp;ound</source>
        <translation>S&amp;uono</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <extracomment>How loud the sounds play.</extracomment>
        <translation>V&amp;olume</translation>
    </message>
    <message>
        <source>Banner &amp;Text</source>
        <extracomment>Opens the window where the player writes the scrolling banner&apos;s text.</extracomment>
        <translation>&amp;Testo della scritta</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Schermo inte&amp;ro</translation>
    </message>
    <message>
        <source>&amp;Bank</source>
        <extracomment>The bank of money: borrowing credits and the statement of the account.</extracomment>
        <translation>&amp;Banca</translation>
    </message>
    <message>
        <source>&amp;Borrow</source>
        <translation>&amp;Prestito</translation>
    </message>
    <message>
        <source>&amp;Statement</source>
        <extracomment>The statement of the player&apos;s account: stakes, wins, questions.</extracomment>
        <translation>&amp;Estratto conto</translation>
    </message>
    <message>
        <source>&amp;Auto Spin</source>
        <extracomment>Auto Spin spins again and again until a spin wins.</extracomment>
        <translation>&amp;Giro automatico</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>&amp;Quick Help</source>
        <extracomment>Shows two hints on the machine: where to click to bet and to spin.</extracomment>
        <translation>Aiuto &amp;rapido</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <extracomment>Opens the manual, which is written in English only: say so (&quot;&amp;Handbuch (englisch)&quot;).</extracomment>
        <translation>&amp;Manuale (in inglese)</translation>
    </message>
    <message>
        <source>&amp;Catalog</source>
        <extracomment>Lists the game sets found: their titles, categories and numbers of questions.</extracomment>
        <translation>&amp;Catalogo</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>&amp;Blu</translation>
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
        <translation>Vi&amp;ola</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>&amp;Rosso</translation>
    </message>
    <message>
        <source>&amp;White</source>
        <translation>B&amp;ianco</translation>
    </message>
    <message>
        <source>&amp;Yellow</source>
        <translation>&amp;Giallo</translation>
    </message>
    <message>
        <source>&amp;Very Fast</source>
        <translation>&amp;Molto veloce</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Veloce</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Normale</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Lenta</translation>
    </message>
    <message>
        <source>O&amp;n</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>O&amp;ff</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Slot &amp;Only</source>
        <translation>Solo &amp;slot</translation>
    </message>
    <message>
        <source>Slot and &amp;Trivia</source>
        <translation>Slot e &amp;quiz</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Difficile</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Facile</translation>
    </message>
    <message>
        <source>&amp;Full</source>
        <translation>&amp;Massimo</translation>
    </message>
    <message>
        <source>&amp;High</source>
        <translation>&amp;Alto</translation>
    </message>
    <message>
        <source>&amp;Low</source>
        <translation>&amp;Basso</translation>
    </message>
    <message>
        <source>&amp;Quiet</source>
        <translation>M&amp;inimo</translation>
    </message>
    <message>
        <source>&amp;Auto Play</source>
        <extracomment>The menu of playing without a hand on the lever; its one item is Auto Spin.</extracomment>
        <translation>&amp;Gioco automatico</translation>
    </message>
</context>
<context>
    <name>MoodleXml</name>
    <message>
        <source>an embedded-answers (Cloze) question, which the game cannot ask</source>
        <translation>una domanda a risposte incorporate (Cloze), che il gioco non può porre</translation>
    </message>
    <message>
        <source>a calculated question, which the game cannot ask</source>
        <translation>una domanda calcolata, che il gioco non può porre</translation>
    </message>
    <message>
        <source>a drag-and-drop question, which the game cannot ask</source>
        <translation>una domanda a trascinamento, che il gioco non può porre</translation>
    </message>
    <message>
        <source>a select-missing-words question, which the game cannot ask</source>
        <translation>una domanda a selezione di parole mancanti, che il gioco non può porre</translation>
    </message>
    <message>
        <source>a random short-answer matching question, which the game cannot ask</source>
        <translation>un abbinamento casuale di domande a risposta breve, che il gioco non può porre</translation>
    </message>
    <message>
        <source>an ordering question, which the game cannot ask</source>
        <translation>una domanda di ordinamento, che il gioco non può porre</translation>
    </message>
    <message>
        <source>a true/false question needs its answer true or false worth 100 %</source>
        <translation>una domanda vero o falso richiede la risposta true o false con un valore del 100%</translation>
    </message>
    <message>
        <source>an answer&apos;s fraction is not a number</source>
        <translation>l&apos;attributo fraction di una risposta non è un numero</translation>
    </message>
    <message>
        <source>no answer is right (none is worth 100 %)</source>
        <translation>nessuna risposta è giusta (nessuna vale il 100%)</translation>
    </message>
    <message>
        <source>a question of the type &quot;%1&quot;, which the game cannot ask</source>
        <translation>una domanda di tipo «%1», che il gioco non può porre</translation>
    </message>
    <message>
        <source>%1:%2: not XML: %3</source>
        <translation>%1:%2: XML non valido: %3</translation>
    </message>
    <message>
        <source>%1: not a Moodle XML export: its outermost element is &lt;%2&gt;, not &lt;quiz&gt;</source>
        <translation>%1: non è un&apos;esportazione XML di Moodle: l&apos;elemento radice è &lt;%2&gt;, non &lt;quiz&gt;</translation>
    </message>
</context>
<context>
    <name>OpenTdb</name>
    <message>
        <source>%1: not JSON: %2</source>
        <translation>%1: non è JSON: %2</translation>
    </message>
    <message>
        <source>%1: the database answered with response code %2 and no questions</source>
        <translation>%1: il database ha risposto con il codice %2 e senza domande</translation>
    </message>
    <message>
        <source>%1: no &quot;results&quot; list of questions</source>
        <translation>%1: nessun elenco di domande «results»</translation>
    </message>
    <message>
        <source>a field is missing or cannot be decoded</source>
        <translation>un campo manca o non può essere decodificato</translation>
    </message>
    <message>
        <source>an unsupported type &quot;%1&quot;</source>
        <translation>un tipo «%1» non supportato</translation>
    </message>
</context>
<context>
    <name>QuestionPanel</name>
    <message>
        <source>True</source>
        <translation>Vero</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Falso</translation>
    </message>
    <message>
        <source>Answer %1; the key %1 chooses it</source>
        <translation>Risposta %1; si sceglie con il tasto %1</translation>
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
        <translation>Chiude la domanda; si può usare anche il tasto Invio</translation>
    </message>
    <message>
        <source>%1 Category: %2</source>
        <translation>%1 Categoria: %2</translation>
    </message>
    <message>
        <source>For %1 credits...</source>
        <extracomment>The question panel&apos;s caption while the question waits; %1 is the win it holds, &quot;1,250&quot;.</extracomment>
        <translation>In palio %1 crediti…</translation>
    </message>
    <message>
        <source>You won %1 credits!</source>
        <translation>Hai vinto %1 crediti!</translation>
    </message>
    <message>
        <source>You didn&apos;t win %1 credits!</source>
        <translation>Non hai vinto %1 crediti!</translation>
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
        <translation>Tutti i quiz (%1)</translation>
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
        <translation>un file dell&apos;Open Trivia Database</translation>
    </message>
    <message>
        <source>Moodle GIFT</source>
        <translation>GIFT di Moodle</translation>
    </message>
    <message>
        <source>a Moodle GIFT export</source>
        <translation>un&apos;esportazione GIFT di Moodle</translation>
    </message>
    <message>
        <source>A set&apos;s questions</source>
        <translation>Le domande di un set</translation>
    </message>
    <message>
        <source>the questions of a set&apos;s source</source>
        <translation>le domande del file sorgente di un set</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>Two choices joined, &quot;a or b&quot;; the last two of a longer list.</extracomment>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The choices before the last two of a list, &quot;a, b or c&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Moodle XML</source>
        <translation>XML di Moodle</translation>
    </message>
    <message>
        <source>a Moodle XML export</source>
        <translation>un&apos;esportazione XML di Moodle</translation>
    </message>
    <message>
        <source>Aiken</source>
        <translation>Aiken</translation>
    </message>
    <message>
        <source>an Aiken file</source>
        <translation>un file Aiken</translation>
    </message>
    <message>
        <source>Spreadsheet CSV</source>
        <translation>Foglio di calcolo CSV</translation>
    </message>
    <message>
        <source>a spreadsheet saved as CSV</source>
        <translation>un foglio di calcolo salvato come CSV</translation>
    </message>
</context>
<context>
    <name>QuizImport</name>
    <message>
        <source>the question is blank</source>
        <translation>la domanda è vuota</translation>
    </message>
    <message>
        <source>a true/false question needs the answer True or False</source>
        <translation>una domanda vero o falso richiede la risposta True o False</translation>
    </message>
    <message>
        <source>an answer is blank</source>
        <translation>una risposta è vuota</translation>
    </message>
    <message>
        <source>an exact duplicate of the question at %1</source>
        <translation>un doppione esatto della domanda in %1</translation>
    </message>
    <message>
        <source>the category &quot;%1&quot; is named &quot;%2&quot; to fit %3 characters</source>
        <translation>la categoria «%1» viene abbreviata in «%2» per stare in %3 caratteri</translation>
    </message>
    <message>
        <source>its category already has 999 questions, the most a bank holds</source>
        <translation>la sua categoria ha già 999 domande, il massimo di una banca</translation>
    </message>
    <message>
        <source>no wrong answers (%1; a question takes one to five)</source>
        <translation>nessuna risposta sbagliata (%1; una domanda ne ha da una a cinque)</translation>
    </message>
    <message>
        <source>more wrong answers than a question takes (%1; a question takes one to five)</source>
        <translation>più risposte sbagliate di quante ne siano ammesse (%1; una domanda ne ha da una a cinque)</translation>
    </message>
    <message>
        <source>a wrong answer reads the same as the right one</source>
        <translation>una risposta sbagliata è uguale a quella giusta</translation>
    </message>
    <message>
        <source>the title &quot;%1&quot;</source>
        <translation>il titolo «%1»</translation>
    </message>
    <message>
        <source>the category name &quot;%1&quot;</source>
        <translation>il nome di categoria «%1»</translation>
    </message>
    <message>
        <source>Questions</source>
        <extracomment>The name of the category of a quiz&apos;s questions when the quiz names no category for them.</extracomment>
        <translation>Domande</translation>
    </message>
    <message>
        <source>its category &quot;%1&quot; would be a seventh; a set has six</source>
        <translation>la sua categoria «%1» sarebbe la settima; un set ne ha sei</translation>
    </message>
</context>
<context>
    <name>QuizText</name>
    <message>
        <source>%1: cannot be read: %2</source>
        <translation>%1: non può essere letto: %2</translation>
    </message>
    <message>
        <source>%1: larger than 64 MiB, more than any quiz or set source</source>
        <translation>%1: più grande di 64 MiB, più di qualsiasi quiz o file sorgente di un set</translation>
    </message>
    <message>
        <source>the title</source>
        <translation>il titolo</translation>
    </message>
    <message>
        <source>no question could be kept</source>
        <translation>non è stato possibile tenere nessuna domanda</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the name of category %1</source>
        <translation>il nome della categoria %1</translation>
    </message>
    <message>
        <source>the question</source>
        <translation>la domanda</translation>
    </message>
    <message>
        <source>the answer</source>
        <translation>la risposta</translation>
    </message>
    <message>
        <source>wrong answer %1</source>
        <translation>la risposta sbagliata %1</translation>
    </message>
    <message>
        <source>a byte sequence that is not UTF-8</source>
        <translation>una sequenza di byte che non è UTF-8</translation>
    </message>
    <message>
        <source>the character &apos;%1&apos; (%2)</source>
        <translation>il carattere «%1» (%2)</translation>
    </message>
    <message>
        <source>%1 holds %2, which Windows-1252 cannot hold</source>
        <extracomment>%1 names a text (&quot;the title&quot;, &quot;the question&quot;), %2 a character (&quot;the character &apos;ł&apos; (U+0142)&quot;).</extracomment>
        <translation>%1 contiene %2, che Windows-1252 non può rappresentare</translation>
    </message>
    <message>
        <source>%1 holds a control character (a line break or a tab); the game shows one line</source>
        <translation>%1 contiene un carattere di controllo (un a capo o una tabulazione); il gioco mostra una riga sola</translation>
    </message>
    <message>
        <source>%1 is %2 characters long; at most %3 fit</source>
        <translation>%1 ha %2 caratteri; ne entrano al massimo %3</translation>
    </message>
    <message>
        <source>a wrong answer reads T/F, which the classic bank takes for its true/false marker</source>
        <translation>una risposta sbagliata è T/F, che nella banca classica contrassegna le domande vero o falso</translation>
    </message>
    <message>
        <source>%1 is not UTF-8</source>
        <extracomment>%1 names a text (&quot;the title&quot;, &quot;the question&quot;).</extracomment>
        <translation>%1 non è in UTF-8</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <source>&quot;%1&quot; needs one whole number</source>
        <translation>«%1» richiede un solo numero intero</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs one amount</source>
        <translation>«%1» richiede un solo importo</translation>
    </message>
    <message>
        <source>a category line reads &quot;category C asked N right M&quot;, M at most N</source>
        <translation>una riga di categoria si scrive «category C asked N right M», con M non superiore a N</translation>
    </message>
    <message>
        <source>an order line reads &quot;order C FINGERPRINT COUNT Q...&quot;</source>
        <translation>una riga d&apos;ordine si scrive «order C FINGERPRINT COUNT Q...»</translation>
    </message>
    <message>
        <source>the fingerprint is not 16 hex digits</source>
        <translation>l&apos;impronta non è di 16 cifre esadecimali</translation>
    </message>
    <message>
        <source>a question&apos;s place lies outside its category</source>
        <translation>la posizione di una domanda è fuori dalla sua categoria</translation>
    </message>
    <message>
        <source>the places are not in ascending order</source>
        <translation>le posizioni non sono in ordine crescente</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>riga %1: %2</translation>
    </message>
    <message>
        <source>the record of a later version of Brainspin (&quot;%1&quot;)</source>
        <translation>il registro di una versione più recente di Brainspin («%1»)</translation>
    </message>
    <message>
        <source>not a Brainspin set record</source>
        <translation>non è un registro di un set di Brainspin</translation>
    </message>
    <message>
        <source>text follows the check line</source>
        <translation>del testo segue la riga di controllo</translation>
    </message>
    <message>
        <source>a check line in a record of version 1, which has none</source>
        <translation>una riga di controllo in un registro della versione 1, che non ne ha</translation>
    </message>
    <message>
        <source>the check line needs 16 hex digits</source>
        <translation>la riga di controllo richiede 16 cifre esadecimali</translation>
    </message>
    <message>
        <source>the check figure does not match the figures: the file was cut short or edited</source>
        <translation>la somma di controllo non corrisponde ai valori: il file è stato troncato o modificato</translation>
    </message>
    <message>
        <source>a line holds a control character</source>
        <translation>una riga contiene un carattere di controllo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given twice</source>
        <translation>«%1» compare due volte</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>il file è vuoto</translation>
    </message>
    <message>
        <source>the file ends before its check line: it was cut short</source>
        <translation>il file finisce prima della sua riga di controllo: è stato troncato</translation>
    </message>
    <message>
        <source>Record of All Games</source>
        <translation>Registro di tutte le partite</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>non può essere letto</translation>
    </message>
    <message>
        <source>it is larger than any record of a set can be</source>
        <translation>è più grande di quanto possa essere il registro di un set</translation>
    </message>
    <message>
        <source>The record of all games with this set (%1) was written by a later version of Brainspin, which this one cannot read. It is left as it is, and this game is not recorded in it.</source>
        <translation>Il registro di tutte le partite con questo set (%1) è stato scritto da una versione più recente di Brainspin, che questa non sa leggere. Viene lasciato com&apos;è, e questa partita non vi viene registrata.</translation>
    </message>
    <message>
        <source>The record of all games with this set (%1) is damaged: %2. It starts afresh; the old file is kept as %3.</source>
        <translation>Il registro di tutte le partite con questo set (%1) è danneggiato: %2. Il registro riparte da zero; il vecchio file viene conservato come %3.</translation>
    </message>
    <message>
        <source>The record of all games with this set (%1) is damaged: %2. It could not be moved aside (%3), so it is left as it is and this game is not recorded in it.</source>
        <translation>Il registro di tutte le partite con questo set (%1) è danneggiato: %2. Non è stato possibile metterlo da parte (%3), quindi viene lasciato com&apos;è e questa partita non vi viene registrata.</translation>
    </message>
    <message>
        <source>The record of all games with this set cannot be written: %1. The game goes on, and tries again as it plays.</source>
        <translation>Il registro di tutte le partite con questo set non può essere scritto: %1. Il gioco continua e riprova mentre si gioca.</translation>
    </message>
</context>
<context>
    <name>RemoveGameSet</name>
    <message>
        <source>Remove Game Set</source>
        <translation>Rimuovi set di domande</translation>
    </message>
    <message>
        <source>Your own game sets (the bundled sets stay):</source>
        <translation>I tuoi set di domande (quelli forniti con il gioco restano):</translation>
    </message>
    <message>
        <source>Your own game sets</source>
        <translation>I tuoi set di domande</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A set offered for removal: its title and its bank&apos;s file name.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Also remove its &amp;saved games, banner text and statement record</source>
        <translation>Rimuovi anche le sue &amp;partite salvate, il testo della scritta e il registro</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot;?</source>
        <translation>Rimuovere «%1»?</translation>
    </message>
    <message>
        <source>These files go to the trash, from where the file manager can restore them:</source>
        <translation>Questi file vanno nel cestino, da cui il gestore di file può ripristinarli:</translation>
    </message>
    <message>
        <source>There is no trash on the file system of %1, so these files are deleted for good:</source>
        <translation>Non c&apos;è un cestino sul file system di %1, quindi questi file vengono eliminati definitivamente:</translation>
    </message>
    <message>
        <source>These stay, since another game set uses them too:</source>
        <translation>Questi restano, perché li usa anche un altro set di domande:</translation>
    </message>
    <message>
        <source>%1 (used by %2)</source>
        <extracomment>A file kept, and the bank of the other game set that uses it.</extracomment>
        <translation>%1 (usato da %2)</translation>
    </message>
    <message>
        <source>Remove Game Set: %1</source>
        <translation>Rimuovi set di domande: %1</translation>
    </message>
    <message>
        <source>There is no game set of your own to remove, other than the one being played. Sets you import are kept in your data folder.</source>
        <translation>Non hai set di domande tuoi da rimuovere, a parte quello in gioco. I set che importi vengono conservati nella tua cartella dei dati.</translation>
    </message>
    <message>
        <source>There is no game set of your own to remove, other than the one being played. Sets you import are kept in %1.</source>
        <translation>Non hai set di domande tuoi da rimuovere, a parte quello in gioco. I set che importi vengono conservati in %1.</translation>
    </message>
    <message>
        <source>The game set could not be removed:%1</source>
        <translation>Non è stato possibile rimuovere il set di domande:%1</translation>
    </message>
    <message>
        <source>These files could not be removed:%1</source>
        <translation>Non è stato possibile rimuovere questi file:%1</translation>
    </message>
</context>
<context>
    <name>SavedGames</name>
    <message>
        <source>Name of Game:</source>
        <translation>Nome della partita:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Load a Game</source>
        <translation>Carica una partita</translation>
    </message>
    <message>
        <source>Save a Game</source>
        <translation>Salva una partita</translation>
    </message>
    <message>
        <source>Game Slot #%1</source>
        <translation>Salvataggio n. %1</translation>
    </message>
    <message>
        <source>Saved Games</source>
        <translation>Partite salvate</translation>
    </message>
    <message>
        <source>The saved-game file could not be created, so games cannot be saved or loaded.

%1</source>
        <translation>Non è stato possibile creare il file delle partite salvate, quindi le partite non possono essere salvate né caricate.

%1</translation>
    </message>
    <message>
        <source>The game was not saved. Your saved games are as they were.

%1</source>
        <translation>La partita non è stata salvata. Le tue partite salvate sono rimaste com&apos;erano.

%1</translation>
    </message>
    <message>
        <source>The saved-game file %1 could not be read, so games cannot be saved or loaded.</source>
        <translation>Non è stato possibile leggere il file delle partite salvate %1, quindi le partite non possono essere salvate né caricate.</translation>
    </message>
    <message>
        <source>The saved-game file %1 is a link to a file that is no saved-game file, so games cannot be saved or loaded.</source>
        <translation>Il file delle partite salvate %1 è un collegamento a un file che non è di partite salvate, quindi le partite non possono essere salvate né caricate.</translation>
    </message>
    <message>
        <source>The saved-game file %1 is longer than a saved-game file (%2 bytes), so games cannot be saved or loaded. Move it away to start a new one.</source>
        <translation>Il file delle partite salvate %1 è più lungo di quanto possa essere un file di partite salvate (%2 byte), quindi le partite non possono essere salvate né caricate. Spostalo altrove per iniziarne uno nuovo.</translation>
    </message>
</context>
<context>
    <name>SetSource</name>
    <message>
        <source>the file is empty; its first row must be category,question,answer,wrong1,wrong2,wrong3</source>
        <translation>il file è vuoto; la sua prima riga deve essere category,question,answer,wrong1,wrong2,wrong3</translation>
    </message>
    <message>
        <source>the row has %1 fields; the header has %2</source>
        <translation>la riga ha %1 campi; l&apos;intestazione ne ha %2</translation>
    </message>
    <message>
        <source>the category is missing</source>
        <translation>manca la categoria</translation>
    </message>
    <message>
        <source>unknown category &quot;%1&quot;; categories are numbered 1 to 6</source>
        <translation>categoria sconosciuta «%1»; le categorie sono numerate da 1 a 6</translation>
    </message>
    <message>
        <source>the question is blank</source>
        <translation>la domanda è vuota</translation>
    </message>
    <message>
        <source>the answer is blank</source>
        <translation>la risposta è vuota</translation>
    </message>
    <message>
        <source>a true/false question (no wrong answers) needs the answer True or False, not &quot;%1&quot;</source>
        <translation>una domanda vero o falso (senza risposte sbagliate) richiede la risposta True o False, non «%1»</translation>
    </message>
    <message>
        <source>the same question as on line %1</source>
        <translation>la stessa domanda della riga %1</translation>
    </message>
    <message>
        <source>category %1 has more than 999 questions, the most a bank holds</source>
        <translation>la categoria %1 ha più di 999 domande, il massimo di una banca</translation>
    </message>
    <message>
        <source>the first row must be exactly category,question,answer,wrong1,wrong2,wrong3 (or wrong1 to wrong5, and a last column flag)</source>
        <translation>la prima riga deve essere esattamente category,question,answer,wrong1,wrong2,wrong3 (o da wrong1 a wrong5, e un&apos;ultima colonna flag)</translation>
    </message>
    <message>
        <source>wrong answer %1 is blank but wrong answer %2 is not; the wrong answers fill the first columns</source>
        <translation>la risposta sbagliata %1 è vuota ma la %2 no; le risposte sbagliate vanno nelle prime colonne</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>%1: %2=%3 names no choice; the setting keeps its default</source>
        <extracomment>%1 is the settings file, %2 a setting&apos;s name in it, %3 the value it holds.</extracomment>
        <translation>%1: %2=%3 non corrisponde a nessuna scelta; l&apos;impostazione mantiene il valore predefinito</translation>
    </message>
    <message>
        <source>%1: the window&apos;s size is not two whole numbers; the window opens at its own size</source>
        <translation>%1: la dimensione della finestra non è formata da due numeri interi; la finestra si apre con la dimensione predefinita</translation>
    </message>
    <message>
        <source>%1 cannot be deleted (%2); the game starts with its settings as they are</source>
        <extracomment>%1 is the settings file, %2 why it could not be deleted.</extracomment>
        <translation>%1 non può essere eliminato (%2); il gioco si avvia con le impostazioni così come sono</translation>
    </message>
    <message>
        <source>%1 is damaged; the game starts with its default settings and keeps the file as %2</source>
        <extracomment>%1 is the settings file, %2 where the damaged file was moved.</extracomment>
        <translation>%1 è danneggiato; il gioco si avvia con le impostazioni predefinite e conserva il file come %2</translation>
    </message>
    <message>
        <source>%1 is damaged; the game starts with its default settings</source>
        <translation>%1 è danneggiato; il gioco si avvia con le impostazioni predefinite</translation>
    </message>
    <message>
        <source>%1 cannot be read; the game starts with its default settings</source>
        <translation>%1 non può essere letto; il gioco si avvia con le impostazioni predefinite</translation>
    </message>
    <message>
        <source>%1 cannot be written; the settings of this run are not kept</source>
        <translation>%1 non può essere scritto; le impostazioni di questa sessione non vengono conservate</translation>
    </message>
    <message>
        <source>%1: the window&apos;s size, %L2 by %L3 pixels, is out of range; the window opens at its own size</source>
        <extracomment>%1 is the settings file; %L2 by %L3 the window&apos;s width and height in pixels, as the file holds them.</extracomment>
        <translation>%1: la dimensione della finestra, %L2 × %L3 pixel, è fuori dall&apos;intervallo consentito; la finestra si apre con la dimensione predefinita</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>%1:%2: the first row names no question column (Question)</source>
        <translation>%1:%2: nella prima riga manca la colonna delle domande (Domanda)</translation>
    </message>
    <message>
        <source>%1:%2: the first row names no column of right answers (Answer, Correct answer)</source>
        <translation>%1:%2: nella prima riga manca la colonna delle risposte giuste (Risposta, Risposta corretta)</translation>
    </message>
    <message>
        <source>the row has %1 fields; the first row names %2</source>
        <translation>la riga ha %1 campi; la prima riga ne indica solo %2</translation>
    </message>
    <message>
        <source>%1:%2: %3</source>
        <translation>%1:%2: %3</translation>
    </message>
    <message>
        <source>%1: the file is empty; its first row names its columns (Question, Answer, ...)</source>
        <translation>%1: il file è vuoto; la prima riga deve contenere i nomi delle colonne (Domanda, Risposta…)</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>the file cannot be read</source>
        <translation>il file non può essere letto</translation>
    </message>
    <message>
        <source>larger than the sounds the game plays</source>
        <translation>più grande dei suoni che il gioco riproduce</translation>
    </message>
    <message>
        <source>not PCM (format tag %1)</source>
        <translation>non è PCM (codice di formato %1)</translation>
    </message>
    <message>
        <source>%1-bit floating-point samples</source>
        <translation>campioni in virgola mobile a %1 bit</translation>
    </message>
    <message>
        <source>%1-bit samples</source>
        <translation>campioni a %1 bit</translation>
    </message>
    <message>
        <source>a sample rate of %1 Hz, outside 8000 to 192000 Hz</source>
        <translation>una frequenza di campionamento di %1 Hz, fuori dall&apos;intervallo 8000-192000 Hz</translation>
    </message>
    <message>
        <source>a block size that does not fit the format</source>
        <translation>una dimensione del blocco che non corrisponde al formato</translation>
    </message>
    <message>
        <source>a byte rate that does not fit the format</source>
        <translation>una velocità in byte al secondo che non corrisponde al formato</translation>
    </message>
    <message>
        <source>no data</source>
        <translation>nessun dato</translation>
    </message>
    <message>
        <source>not a RIFF WAVE image</source>
        <translation>non è un file RIFF WAVE</translation>
    </message>
    <message>
        <source>a RIFF length that does not match the image</source>
        <translation>una lunghezza RIFF che non corrisponde al file</translation>
    </message>
    <message>
        <source>a &apos;%1&apos; chunk longer than the image</source>
        <translation>un blocco «%1» più lungo del file</translation>
    </message>
    <message>
        <source>two format chunks</source>
        <translation>due blocchi di formato</translation>
    </message>
    <message>
        <source>a format chunk too short</source>
        <translation>un blocco di formato troppo corto</translation>
    </message>
    <message>
        <source>an extensible format chunk that names no PCM sub-format</source>
        <translation>un blocco di formato estensibile che non indica nessun sottoformato PCM</translation>
    </message>
    <message>
        <source>sample data before the format chunk</source>
        <translation>campioni prima del blocco di formato</translation>
    </message>
    <message>
        <source>no samples</source>
        <translation>nessun campione</translation>
    </message>
    <message>
        <source>longer than the sounds the game plays</source>
        <translation>più lungo dei suoni che il gioco riproduce</translation>
    </message>
    <message>
        <source>no sample data</source>
        <translation>nessun dato di campione</translation>
    </message>
    <message>
        <source>no format chunk</source>
        <translation>nessun blocco di formato</translation>
    </message>
    <message numerus="yes">
        <source>%Ln channels</source>
        <extracomment>Why a sound cannot be played: it has %Ln channels, where the game plays mono and stereo.</extracomment>
        <translation>
            <numerusform>%Ln canale</numerusform>
            <numerusform>%Ln canali</numerusform>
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
        <translation>Restituzione della macchina, Solo slot</translation>
    </message>
    <message>
        <source>Machine&apos;s return, Slot and Trivia, every answer right</source>
        <translation>Restituzione della macchina, Slot e quiz, con tutte le risposte giuste</translation>
    </message>
    <message>
        <source>Spins</source>
        <translation>Giri</translation>
    </message>
    <message>
        <source>Credits staked</source>
        <translation>Crediti puntati</translation>
    </message>
    <message>
        <source>Paid out</source>
        <translation>Pagato</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Borrowed</source>
        <translation>Preso in prestito</translation>
    </message>
    <message>
        <source>Return so far, bonus pools aside</source>
        <translation>Restituzione finora, premi bonus esclusi</translation>
    </message>
    <message>
        <source>Largest win</source>
        <translation>Vincita più alta</translation>
    </message>
    <message>
        <source>Bonus pools won</source>
        <translation>Premi bonus vinti</translation>
    </message>
    <message>
        <source>Paid from bonus pools</source>
        <translation>Pagato dai premi bonus</translation>
    </message>
    <message>
        <source>not kept without a game set</source>
        <extracomment>In the Statement&apos;s column of all games, when no game set is loaded.</extracomment>
        <translation>non conservato senza set di domande</translation>
    </message>
    <message>
        <source>%1: %L2 asked, %L3 right</source>
        <extracomment>A category&apos;s questions in the Statement: %1 its name, %L2 asked, %L3 answered right.</extracomment>
        <translation>%1: %L2 poste, %L3 giuste</translation>
    </message>
    <message>
        <source>Questions by category</source>
        <translation>Domande per categoria</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Estratto conto</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Dati</translation>
    </message>
    <message>
        <source>This game</source>
        <translation>Questa partita</translation>
    </message>
    <message>
        <source>All games with this set</source>
        <translation>Tutte le partite con questo set</translation>
    </message>
    <message>
        <source>Questions, this game</source>
        <translation>Domande, questa partita</translation>
    </message>
    <message>
        <source>Questions, all games</source>
        <translation>Domande, tutte le partite</translation>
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
        <translation>non è una bitmap di Windows utilizzabile: %1</translation>
    </message>
    <message>
        <source>the file is too short</source>
        <translation>il file è troppo corto</translation>
    </message>
    <message>
        <source>it does not start with &quot;BM&quot; (another kind of picture?)</source>
        <translation>non inizia con «BM» (un altro tipo di immagine?)</translation>
    </message>
    <message>
        <source>its header is of an unknown kind</source>
        <translation>la sua intestazione è di un tipo sconosciuto</translation>
    </message>
    <message>
        <source>the file ends inside its header</source>
        <translation>il file finisce dentro la sua intestazione</translation>
    </message>
    <message>
        <source>its height is out of range</source>
        <translation>la sua altezza è fuori intervallo</translation>
    </message>
    <message>
        <source>it declares no pixels</source>
        <translation>non dichiara alcun pixel</translation>
    </message>
    <message>
        <source>it declares %1 x %2 pixels, far more than a symbol sheet</source>
        <translation>dichiara %1 × %2 pixel, molti più di una tavola di simboli</translation>
    </message>
    <message>
        <source>%1 bits a pixel</source>
        <translation>%1 bit per pixel</translation>
    </message>
    <message>
        <source>its pixel data lies outside the file</source>
        <translation>i suoi dati dei pixel sono fuori dal file</translation>
    </message>
    <message>
        <source>its compressed pixels have no size</source>
        <translation>i suoi pixel compressi non hanno dimensione</translation>
    </message>
    <message>
        <source>its pixels are compressed in a way the game does not read</source>
        <translation>i suoi pixel sono compressi in un modo che il gioco non legge</translation>
    </message>
    <message>
        <source>the file is cut short: it holds %1 of the %2 bytes of pixels it declares</source>
        <translation>il file è troncato: contiene %1 dei %2 byte di pixel che dichiara</translation>
    </message>
    <message>
        <source>The reels show the game&apos;s own symbols instead.</source>
        <translation>I rulli mostrano invece i simboli del gioco.</translation>
    </message>
    <message>
        <source>The pay table shows the large symbols made smaller instead.</source>
        <translation>La tabella delle vincite mostra invece i simboli grandi rimpiccioliti.</translation>
    </message>
    <message>
        <source>Symbol Picture</source>
        <extracomment>The title of the message about a set&apos;s picture of its symbols.</extracomment>
        <translation>Immagine dei simboli</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>%1 what is wrong with the symbol picture, %2 what the game does instead.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The symbol picture &quot;%1&quot; cannot be used: %2.</source>
        <translation>L&apos;immagine dei simboli «%1» non può essere usata: %2.</translation>
    </message>
    <message>
        <source>The symbol picture &quot;%1&quot; was not found.</source>
        <translation>L&apos;immagine dei simboli «%1» non è stata trovata.</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>non può essere letta (%1)</translation>
    </message>
    <message>
        <source>the file is far larger than a symbol sheet</source>
        <translation>il file è molto più grande di una tavola di simboli</translation>
    </message>
    <message>
        <source>it could not be read as a picture (%1)</source>
        <translation>non è stato possibile leggerla come immagine (%1)</translation>
    </message>
    <message>
        <source>The symbol picture &quot;%1&quot; is %2 x %3 pixels; it needs three rows of three %4-pixel symbols (%5 x %5).</source>
        <translation>L&apos;immagine dei simboli «%1» misura %2 × %3 pixel; servono tre righe di tre simboli da %4 pixel (%5 × %5).</translation>
    </message>
</context>
<context>
    <name>Wager</name>
    <message>
        <source>Wager Not Allowed</source>
        <translation>Puntata non consentita</translation>
    </message>
    <message>
        <source>You cannot wager more credits than you have!</source>
        <translation>Non puoi puntare più crediti di quelli che hai!</translation>
    </message>
    <message>
        <source>The maximum wager per spin is $50.</source>
        <translation>La puntata massima per giro è di $50.</translation>
    </message>
    <message>
        <source>No Wager Placed</source>
        <translation>Nessuna puntata</translation>
    </message>
    <message>
        <source>Place a bet before spinning!</source>
        <translation>Punta prima di girare!</translation>
    </message>
    <message>
        <source>Invalid Wager</source>
        <translation>Puntata non valida</translation>
    </message>
    <message>
        <source>Your last wager is more than your available credits!  You need to borrow more credits or place a new wager.</source>
        <translation>La tua ultima puntata supera i crediti disponibili! Devi prendere in prestito altri crediti o fare una nuova puntata.</translation>
    </message>
</context>
<context>
    <name>Xml</name>
    <message>
        <source>the document has no element</source>
        <translation>il documento non ha nessun elemento</translation>
    </message>
    <message>
        <source>there is more after the document&apos;s last element</source>
        <translation>del testo segue l&apos;ultimo elemento del documento</translation>
    </message>
    <message>
        <source>a processing instruction is not closed</source>
        <translation>un&apos;istruzione di elaborazione non è chiusa</translation>
    </message>
    <message>
        <source>a comment is not closed</source>
        <translation>un commento non è chiuso</translation>
    </message>
    <message>
        <source>the document type is not closed</source>
        <translation>la dichiarazione del tipo di documento non è chiusa</translation>
    </message>
    <message>
        <source>expected the name of an element or attribute</source>
        <translation>era atteso il nome di un elemento o di un attributo</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is not closed by &quot;&gt;&quot;</source>
        <translation>&lt;%1&gt; non è chiuso da «&gt;»</translation>
    </message>
    <message>
        <source>an attribute has no &quot;=&quot; and value</source>
        <translation>un attributo è privo di «=» e del valore</translation>
    </message>
    <message>
        <source>an attribute&apos;s value is not quoted</source>
        <translation>il valore di un attributo non è tra virgolette</translation>
    </message>
    <message>
        <source>an attribute&apos;s value is not closed</source>
        <translation>il valore di un attributo non è chiuso</translation>
    </message>
    <message>
        <source>an end tag is not closed by &quot;&gt;&quot;</source>
        <translation>un tag di chiusura non termina con «&gt;»</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes &lt;%2&gt;</source>
        <translation>&lt;/%1&gt; chiude &lt;%2&gt;</translation>
    </message>
    <message>
        <source>the file ends inside &lt;%1&gt;</source>
        <translation>il file termina prima della chiusura di &lt;%1&gt;</translation>
    </message>
    <message>
        <source>a CDATA section is not closed</source>
        <translation>una sezione CDATA non è chiusa</translation>
    </message>
    <message>
        <source>unexpected &quot;&lt;!&quot; inside &lt;%1&gt;</source>
        <translation>«&lt;!» inatteso in &lt;%1&gt;</translation>
    </message>
    <message>
        <source>elements are nested deeper than any quiz&apos;s</source>
        <translation>gli elementi sono annidati troppo in profondità per un quiz</translation>
    </message>
    <message>
        <source>an attribute&apos;s value holds &quot;&lt;&quot;</source>
        <translation>il valore di un attributo contiene «&lt;»</translation>
    </message>
    <message>
        <source>a &quot;&amp;&quot; that starts no entity (write it &amp;amp;)</source>
        <translation>una «&amp;» che non inizia nessuna entità (scrivila come &amp;amp;)</translation>
    </message>
    <message>
        <source>&amp;%1; is no character</source>
        <translation>&amp;%1; non indica nessun carattere valido</translation>
    </message>
    <message>
        <source>&amp;%1; is an entity the document would declare itself, which is not read</source>
        <translation>&amp;%1; è un&apos;entità da dichiarare nel documento stesso, e il gioco non legge queste dichiarazioni</translation>
    </message>
</context>
</TS>
