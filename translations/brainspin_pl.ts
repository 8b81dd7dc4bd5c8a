<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Copyright © %1 %2</source>
        <extracomment>%1 are the years, %2 the authors.</extracomment>
        <translation>Copyright © %1 %2</translation>
    </message>
    <message>
        <source>Brainspin is free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later): you may share it and change it under the licence&apos;s terms. It comes with no warranty. The licence&apos;s whole text:</source>
        <translation>Brainspin jest wolnym oprogramowaniem na licencji GNU General Public License w wersji 3 lub późniejszej (GPL-3.0-or-later): możesz go rozpowszechniać i zmieniać na warunkach licencji. Jest dostarczany bez żadnej gwarancji. Pełny tekst licencji:</translation>
    </message>
    <message>
        <source>GNU General Public License, version 3</source>
        <translation>GNU General Public License, wersja 3</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>O programie %1</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>A&amp;uthors</source>
        <translation>A&amp;utorzy</translation>
    </message>
    <message>
        <source>&amp;Licence</source>
        <translation>&amp;Licencja</translation>
    </message>
    <message>
        <source>Brainspin is a three-reel slot machine with a quiz inside. Stake your credits, pull the lever and line up the symbols; in Slot and Trivia mode every symbol is a question category, and a win is only paid when you answer its question. Collect all six symbols to take the bonus pool, which grows with every coin you stake.</source>
        <translation>Brainspin to automat do gry z trzema bębnami i quizem w środku. Postaw kredyty, pociągnij za dźwignię i ułóż symbole w linii; w trybie „Automat i quiz” każdy symbol to kategoria pytań, a wygrana jest wypłacana dopiero po dobrej odpowiedzi na pytanie. Zbierz wszystkie sześć symboli, by zgarnąć pulę premii, która rośnie z każdą postawioną monetą.</translation>
    </message>
</context>
<context>
    <name>Aiken</name>
    <message>
        <source>the question has no ANSWER line</source>
        <translation>pytanie nie ma wiersza ANSWER</translation>
    </message>
    <message>
        <source>its option %1 comes where %2 belongs</source>
        <translation>jego opcja %1 występuje tam, gdzie powinna być opcja %2</translation>
    </message>
    <message>
        <source>line %1 is neither an option (&quot;A. ...&quot;) nor the ANSWER line</source>
        <translation>wiersz %1 nie jest ani opcją („A. ...”), ani wierszem ANSWER</translation>
    </message>
    <message>
        <source>the question has no options before its ANSWER line</source>
        <translation>pytanie nie ma opcji przed wierszem ANSWER</translation>
    </message>
    <message>
        <source>its ANSWER line names no option of the question</source>
        <translation>jego wiersz ANSWER nie wskazuje żadnej opcji pytania</translation>
    </message>
    <message>
        <source>%1: no question in it</source>
        <translation>%1: nie ma w nim żadnego pytania</translation>
    </message>
</context>
<context>
    <name>Announcements</name>
    <message>
        <source>Wild</source>
        <extracomment>The symbol that stands for any other, as a screen reader names it.</extracomment>
        <translation>Dżoker</translation>
    </message>
    <message>
        <source>Symbol %1</source>
        <translation>Symbol %1</translation>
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
            <numerusform>Zebrane: %1; został %Ln</numerusform>
            <numerusform>Zebrane: %1; zostały %Ln</numerusform>
            <numerusform>Zebrane: %1; zostało %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Credits %1</source>
        <translation>Kredyty %1</translation>
    </message>
    <message>
        <source>no win</source>
        <translation>bez wygranej</translation>
    </message>
    <message>
        <source>%1 credits won. %2</source>
        <extracomment>%1 is the amount won, %2 the balance (&quot;Credits 512.50&quot;).</extracomment>
        <translation>Wygrane kredyty: %1. %2</translation>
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
        <translation>Wygrana pula premii: %1. %2</translation>
    </message>
    <message>
        <source>Right. You won %1 credits. %2</source>
        <translation>Dobrze. Wygrane kredyty: %1. %2</translation>
    </message>
    <message>
        <source>Wrong. You didn&apos;t win %1 credits. %2</source>
        <translation>Źle. Przepadła wygrana: %1. %2</translation>
    </message>
    <message>
        <source>Credits %1, wager %2, bonus pool %3, spins %4. %5</source>
        <extracomment>The figures key: credits, wager and bonus pool as the counters show them, the spins so far, then the collection (&quot;Collected: History; 5 to go&quot;).</extracomment>
        <translation>Kredyty %1, stawka %2, pula premii %3, obroty %4. %5</translation>
    </message>
    <message>
        <source>a question on %1 for %2 credits</source>
        <extracomment>%1 is the question&apos;s category, %2 the credits it is for.</extracomment>
        <translation>pytanie z kategorii %1, do wygrania: %2</translation>
    </message>
    <message>
        <source>Borrowed %1 credits. %2</source>
        <extracomment>%1 is the amount borrowed, %2 the balance (&quot;Credits 552.00&quot;).</extracomment>
        <translation>Pożyczone kredyty: %1. %2</translation>
    </message>
    <message>
        <source>Game loaded. %1</source>
        <extracomment>%1 is the loaded game&apos;s figures, as the figures key says them.</extracomment>
        <translation>Wczytano grę. %1</translation>
    </message>
</context>
<context>
    <name>BankCheck</name>
    <message>
        <source>the file is %1 bytes long, shorter than the %2-byte header of a question bank</source>
        <translation>plik ma %1 B, mniej niż nagłówek banku pytań (%2 B)</translation>
    </message>
    <message>
        <source>the count of category %1 reads &quot;%2&quot;, a negative number</source>
        <translation>liczba pytań kategorii %1 to „%2”, liczba ujemna</translation>
    </message>
    <message>
        <source>the header counts %1 questions but the file holds only %2 complete question records</source>
        <translation>nagłówek podaje liczbę pytań %1, ale plik zawiera pełnych pytań tylko %2</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>nie można odczytać pliku (%1)</translation>
    </message>
    <message>
        <source>the record lies beyond the end of the file</source>
        <translation>pytanie leży za końcem pliku</translation>
    </message>
    <message>
        <source>the question is blank</source>
        <translation>pytanie jest puste</translation>
    </message>
    <message>
        <source>true/false question whose answer A reads &quot;%1&quot; instead of True or False</source>
        <translation>pytanie prawda/fałsz, którego odpowiedź A to „%1” zamiast True lub False</translation>
    </message>
    <message>
        <source>true/false question with text in answer B or D</source>
        <translation>pytanie prawda/fałsz z tekstem w odpowiedzi B lub D</translation>
    </message>
    <message>
        <source>answer A is blank</source>
        <translation>odpowiedź A jest pusta</translation>
    </message>
    <message>
        <source>a wrong answer is blank</source>
        <translation>błędna odpowiedź jest pusta</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1 is a line number of the bank file, %2 what is wrong there.</extracomment>
        <translation>wiersz %1: %2</translation>
    </message>
    <message>
        <source>line %1, question %2 (category %3): %4</source>
        <extracomment>%1 is a line number of the bank file, %2 the number of the question in the file (counting from 0), %3 its category (1 to 6), %4 what is wrong there.</extracomment>
        <translation>wiersz %1, pytanie %2 (kategoria %3): %4</translation>
    </message>
    <message>
        <source>line %1 is %2 bytes long, longer than any line of a question bank</source>
        <translation>wiersz %1 ma %2 B, więcej, niż może mieć wiersz banku pytań</translation>
    </message>
    <message>
        <source>the file ends inside line %1, which has no line end: it is cut short</source>
        <translation>plik kończy się w środku wiersza %1, który nie ma znaku końca wiersza: został ucięty</translation>
    </message>
    <message>
        <source>found an empty line</source>
        <extracomment>Said of a line of the bank file that is not what was expected there.</extracomment>
        <translation>znaleziono pusty wiersz</translation>
    </message>
    <message>
        <source>found a line that is not text</source>
        <translation>znaleziono wiersz, który nie jest tekstem</translation>
    </message>
    <message>
        <source>found &quot;%1&quot;</source>
        <extracomment>%1 is the start of a line of the bank file, which is not what was expected there.</extracomment>
        <translation>znaleziono „%1”</translation>
    </message>
    <message>
        <source>the file ends before its &quot;%1&quot; line: it is cut short</source>
        <extracomment>%1 is the word a line of the bank file starts with (&quot;title:&quot;, &quot;end&quot;).</extracomment>
        <translation>plik kończy się przed wierszem „%1”: został ucięty</translation>
    </message>
    <message>
        <source>expected &quot;%1&quot;, %2</source>
        <extracomment>%1 is the word the line should start with (&quot;title:&quot;), %2 says what it holds instead (&quot;found an empty line&quot;).</extracomment>
        <translation>oczekiwano „%1”, %2</translation>
    </message>
    <message>
        <source>expected &quot;questions:&quot; and the six counts, %1</source>
        <extracomment>%1 says what the line holds instead (&quot;found an empty line&quot;).</extracomment>
        <translation>oczekiwano „questions:” i sześciu liczb pytań, %1</translation>
    </message>
    <message>
        <source>six counts are needed, one for each category, with a space between them</source>
        <translation>potrzeba sześciu liczb pytań, po jednej dla każdej kategorii, rozdzielonych spacją</translation>
    </message>
    <message>
        <source>the count of category %1 is not a number of questions from 0 to %2</source>
        <translation>liczba pytań kategorii %1 nie jest liczbą od 0 do %2</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>plik jest pusty</translation>
    </message>
    <message>
        <source>it is not a Unicode question bank: its first line is not &quot;%1&quot;</source>
        <extracomment>%1 is the first line every Unicode bank has (&quot;brainspin question bank: 1&quot;).</extracomment>
        <translation>to nie jest bank pytań Unicode: pierwszy wiersz pliku nie brzmi „%1”</translation>
    </message>
    <message>
        <source>the bank is of version %1, which this game does not read (it reads version %2)</source>
        <translation>bank jest w wersji %1, której ta gra nie odczytuje (odczytuje wersję %2)</translation>
    </message>
    <message>
        <source>the title</source>
        <translation>tytuł</translation>
    </message>
    <message>
        <source>the name of category %1</source>
        <translation>nazwa kategorii %1</translation>
    </message>
    <message>
        <source>the question</source>
        <translation>pytanie</translation>
    </message>
    <message>
        <source>the answer</source>
        <translation>odpowiedź</translation>
    </message>
    <message>
        <source>the answer is blank</source>
        <translation>odpowiedź jest pusta</translation>
    </message>
    <message>
        <source>too many answers (a question has at most five wrong answers)</source>
        <translation>za dużo odpowiedzi (pytanie może mieć najwyżej pięć błędnych odpowiedzi)</translation>
    </message>
    <message>
        <source>a wrong answer</source>
        <translation>błędna odpowiedź</translation>
    </message>
    <message>
        <source>a question without wrong answers is true/false, but its answer reads &quot;%1&quot; instead of True or False</source>
        <translation>pytanie bez błędnych odpowiedzi jest pytaniem prawda/fałsz, ale jego odpowiedź to „%1” zamiast True lub False</translation>
    </message>
    <message>
        <source>%1 is not UTF-8</source>
        <extracomment>%1 names a text of the bank (&quot;the answer&quot;, &quot;the name of category 2&quot;).</extracomment>
        <translation>%1 nie jest w UTF-8</translation>
    </message>
    <message>
        <source>%1 holds a control character (%2)</source>
        <extracomment>%1 names a text of the bank (&quot;the answer&quot;), %2 the character&apos;s code (&quot;U+0009&quot;).</extracomment>
        <translation>%1 zawiera znak sterujący (%2)</translation>
    </message>
    <message>
        <source>%1 is %2 characters long; at most %3 fit</source>
        <extracomment>%1 names a text of the bank (&quot;the question&quot;).</extracomment>
        <translation>%1 ma za dużo znaków (%2, a mieści się najwyżej %3)</translation>
    </message>
    <message>
        <source>the file is larger than any question bank can be</source>
        <translation>plik jest większy, niż może być bank pytań</translation>
    </message>
    <message>
        <source>the header counts %1 questions but the records end after %2 (line %3)</source>
        <translation>nagłówek podaje liczbę pytań %1, ale pytań jest tylko %2 (koniec w wierszu %3)</translation>
    </message>
    <message>
        <source>expected &quot;end&quot; after the %1 questions the header counts, %2</source>
        <extracomment>%1 is the number of questions the bank&apos;s header counts, %2 says what the line holds instead (&quot;found an empty line&quot;).</extracomment>
        <translation>oczekiwano „end” po pytaniach, których liczbę podaje nagłówek (%1), %2</translation>
    </message>
    <message>
        <source>there is more after the &quot;end&quot; line</source>
        <translation>za wierszem „end” jest dalsza treść</translation>
    </message>
    <message>
        <source>the record goes on past its last answer</source>
        <translation>pytanie nie kończy się na ostatniej odpowiedzi</translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <source>Change the Banner Text</source>
        <translation>Zmień tekst napisu</translation>
    </message>
    <message>
        <source>Banner text</source>
        <translation>Tekst napisu</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message numerus="yes">
        <source>The banner text is too long to scroll in full. Only its first %n characters are shown.</source>
        <translation>
            <numerusform>Tekst napisu jest za długi, by przewinąć się w całości. Widać tylko jego pierwszy znak.</numerusform>
            <numerusform>Tekst napisu jest za długi, by przewinąć się w całości. Widać tylko jego pierwsze %n znaki.</numerusform>
            <numerusform>Tekst napisu jest za długi, by przewinąć się w całości. Widać tylko jego pierwszych %n znaków.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1
The banner text was not changed.</source>
        <translation>%1
Tekst napisu nie został zmieniony.</translation>
    </message>
    <message>
        <source>Banner Text</source>
        <translation>Tekst napisu</translation>
    </message>
    <message>
        <source>Welcome to %1!</source>
        <extracomment>The banner&apos;s text until the player writes one; %1 is the set&apos;s title. A classic set&apos;s banner shows only the letters of Windows-1252 (Western European): no ł, ą, ę, ć, ń, ś, ź or ż.</extracomment>
        <translation>Witamy w grze %1!</translation>
    </message>
    <message>
        <source>Cannot write %1: it is a link to a file that is not a banner text</source>
        <translation>Nie można zapisać %1: to dowiązanie do pliku, który nie jest tekstem napisu</translation>
    </message>
</context>
<context>
    <name>Catalog</name>
    <message>
        <source>damaged</source>
        <extracomment>In the Catalog&apos;s column of question counts, for a bank that cannot be played.</extracomment>
        <translation>uszkodzony</translation>
    </message>
    <message>
        <source>Game set and categories</source>
        <translation>Zestaw pytań i kategorie</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Pytania</translation>
    </message>
    <message>
        <source>Catalog</source>
        <translation>Spis zestawów</translation>
    </message>
    <message>
        <source>Game sets in:</source>
        <translation>Zestawy pytań w:</translation>
    </message>
    <message>
        <source>No game sets found.</source>
        <translation>Nie znaleziono żadnych zestawów pytań.</translation>
    </message>
    <message>
        <source>Game sets</source>
        <translation>Zestawy pytań</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Brainspin, a slot machine with a trivia quiz.</source>
        <translation>Brainspin, automat do gry z quizem.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Pokaż tę pomoc.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version.</source>
        <translation>Pokaż wersję programu.</translation>
    </message>
    <message>
        <source>Play with the game sets of directory &lt;path&gt; instead of the program&apos;s own directory.</source>
        <translation>Użyj zestawów pytań z katalogu &lt;ścieżka&gt; zamiast katalogu programu.</translation>
    </message>
    <message>
        <source>path</source>
        <extracomment>The value of --dir, as the help writes it: --dir &lt;path&gt;.</extracomment>
        <translation>ścieżka</translation>
    </message>
    <message>
        <source>Show the directories the game reads its game sets from and writes its saved games to, then quit.</source>
        <translation>Pokaż katalogi, z których gra wczytuje zestawy pytań i w których zapisuje gry, po czym zakończ.</translation>
    </message>
    <message>
        <source>Start with the default settings, forgetting the options chosen and where the window was (saved games keep theirs).</source>
        <translation>Uruchom z ustawieniami domyślnymi, zapominając wybrane opcje i położenie okna (zapisane gry zachowują swoje).</translation>
    </message>
    <message>
        <source>%1
Try --help.
</source>
        <translation>%1
Więcej informacji: --help.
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
Bez --dir gra korzysta z własnego katalogu, jeśli zawiera on bank pytań (*.QBK);
w przeciwnym razie z zainstalowanych katalogów danych: najpierw twojego
($XDG_DATA_HOME/brainspin, gdzie zapisuje też twoje gry i teksty napisów),
potem systemowego ($XDG_DATA_DIRS/brainspin). --where pokazuje, z których korzysta.
</translation>
    </message>
    <message>
        <source>Unexpected argument: %1
Try --help.
</source>
        <translation>Nieoczekiwany argument: %1
Więcej informacji: --help.
</translation>
    </message>
    <message>
        <source>--dir needs the path of a directory.
Try --help.
</source>
        <translation>--dir wymaga ścieżki katalogu.
Więcej informacji: --help.
</translation>
    </message>
    <message>
        <source>Brainspin: no game directory at %1
</source>
        <translation>Brainspin: katalog gry %1 nie istnieje
</translation>
    </message>
    <message>
        <source>Brainspin: %1 is not a directory
</source>
        <translation>Brainspin: %1 nie jest katalogiem
</translation>
    </message>
    <message>
        <source>Brainspin: the game directory %1 cannot be read
</source>
        <translation>Brainspin: nie można odczytać katalogu gry %1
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
        <translation>Katalog gry: ten podany w --dir
</translation>
    </message>
    <message>
        <source>Game directory: the program&apos;s own (it holds a question bank)
</source>
        <translation>Katalog gry: katalog programu (zawiera bank pytań)
</translation>
    </message>
    <message>
        <source>Game directory: the installed data directories
</source>
        <translation>Katalog gry: zainstalowane katalogi danych
</translation>
    </message>
    <message>
        <source>Game sets, sounds and the manual are read from, in this order:
</source>
        <translation>Zestawy pytań, dźwięki i podręcznik są wczytywane z tych katalogów, w tej kolejności:
</translation>
    </message>
    <message>
        <source>Saved games and banner texts cannot be written: the home directory is not known (HOME is not set)
</source>
        <translation>Nie można zapisywać gier ani tekstów napisów: katalog domowy jest nieznany (zmienna HOME nie jest ustawiona)
</translation>
    </message>
    <message>
        <source>Saved games (STEM.SAV), banner texts (STEM.BAN), the records of all games (BANK.record, a
damaged one moved aside as BANK.record.damaged) and imported sets are written to:
  %1
</source>
        <translation>Zapisane gry (STEM.SAV), teksty napisów (STEM.BAN), rejestry wszystkich rozgrywek (BANK.record;
uszkodzony zostaje odłożony jako BANK.record.damaged) i zaimportowane zestawy trafiają do:
  %1
</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>a quoted field is not closed</source>
        <translation>pole w cudzysłowie nie jest zamknięte</translation>
    </message>
    <message>
        <source>text follows the closing quote of a field (a quote inside a field is written twice)</source>
        <translation>za cudzysłowem zamykającym pole jest tekst (cudzysłów wewnątrz pola zapisuje się podwójnie)</translation>
    </message>
    <message>
        <source>a quote inside an unquoted field (quote the field and double the quote)</source>
        <translation>cudzysłów w polu bez cudzysłowu (ujmij pole w cudzysłów i podwój cudzysłów)</translation>
    </message>
    <message>
        <source>a carriage return without a line feed</source>
        <translation>powrót karetki bez znaku nowego wiersza</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>it could not be moved to the trash</source>
        <translation>nie udało się go przenieść do kosza</translation>
    </message>
    <message>
        <source>There is no directory to save in: the home directory is not known (HOME is not set). Start the game with --dir to play from a directory of your own.</source>
        <translation>Nie ma katalogu, w którym można zapisywać: katalog domowy jest nieznany (zmienna HOME nie jest ustawiona). Uruchom grę z --dir, by grać z własnego katalogu.</translation>
    </message>
    <message>
        <source>Cannot make the directory %1: %2</source>
        <translation>Nie można utworzyć katalogu %1: %2</translation>
    </message>
    <message>
        <source>there is no file %1</source>
        <translation>nie ma pliku %1</translation>
    </message>
    <message>
        <source>the names %1 to %1-99 are all taken</source>
        <translation>wszystkie nazwy od %1 do %1-99 są zajęte</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>to katalog, a nie plik</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a file</source>
        <translation>to potok nazwany (FIFO), a nie plik</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>to gniazdo, a nie plik</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>to urządzenie, a nie plik</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>Cannot write %1: it is a link to %2, which does not exist, and the game makes no file elsewhere through a link</source>
        <translation>Nie można zapisać %1: to dowiązanie do %2, który nie istnieje, a gra nie tworzy plików gdzie indziej przez dowiązanie</translation>
    </message>
    <message>
        <source>Cannot write %1: it is a link to %2, which is not a file</source>
        <translation>Nie można zapisać %1: to dowiązanie do %2, który nie jest plikiem</translation>
    </message>
    <message>
        <source>Cannot replace %1: the file is read-only</source>
        <translation>Nie można zastąpić %1: plik jest tylko do odczytu</translation>
    </message>
    <message>
        <source>Cannot create a file beside %1: %2</source>
        <translation>Nie można utworzyć pliku obok %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>Cannot replace %1: %2</source>
        <translation>Nie można zastąpić %1: %2</translation>
    </message>
    <message>
        <source>The game set&apos;s bank %1 is no longer there (it was removed, perhaps by another copy of the game)</source>
        <translation>Banku pytań %1 tego zestawu już nie ma (został usunięty, być może przez inną kopię gry)</translation>
    </message>
</context>
<context>
    <name>GameSets</name>
    <message>
        <source>The game set &quot;%1&quot; cannot be loaded: %2.

The current game goes on.</source>
        <translation>Nie można wczytać zestawu pytań „%1”: %2.

Bieżąca gra toczy się dalej.</translation>
    </message>
    <message>
        <source>The game set &quot;%1&quot; cannot be loaded: %2.

The game opens on the next set that can be loaded, if any.</source>
        <translation>Nie można wczytać zestawu pytań „%1”: %2.

Gra otworzy następny zestaw, który da się wczytać, jeśli taki jest.</translation>
    </message>
    <message>
        <source>These sounds of the game set cannot be played:
%1

The game&apos;s own sounds play instead.</source>
        <translation>Tych dźwięków zestawu pytań nie można odtworzyć:
%1

Zamiast nich gra odtworzy własne dźwięki.</translation>
    </message>
    <message>
        <source>Game Set Not Loaded</source>
        <translation>Nie wczytano zestawu pytań</translation>
    </message>
    <message>
        <source>Sound Not Usable</source>
        <translation>Nie można użyć dźwięku</translation>
    </message>
</context>
<context>
    <name>Gift</name>
    <message>
        <source>a description, not a question, which the game cannot ask</source>
        <translation>opis, a nie pytanie; gra nie może go zadać</translation>
    </message>
    <message>
        <source>the answers&apos; brace is not closed</source>
        <translation>nawias klamrowy odpowiedzi nie jest zamknięty</translation>
    </message>
    <message>
        <source>its text shows a picture or other media, which the game cannot ask</source>
        <translation>jego tekst pokazuje obraz lub inne multimedia, których gra nie może pokazać</translation>
    </message>
    <message>
        <source>an essay question, which the game cannot ask</source>
        <translation>pytanie opisowe, którego gra nie może zadać</translation>
    </message>
    <message>
        <source>a numeric question, which the game cannot ask</source>
        <translation>pytanie liczbowe, którego gra nie może zadać</translation>
    </message>
    <message>
        <source>a question with weighted answers (partial credit), which the game cannot ask</source>
        <translation>pytanie z odpowiedziami ważonymi (częściowe punkty), którego gra nie może zadać</translation>
    </message>
    <message>
        <source>an answer shows a picture or other media, which the game cannot ask</source>
        <translation>odpowiedź pokazuje obraz lub inne multimedia, których gra nie może pokazać</translation>
    </message>
    <message>
        <source>a short-answer question, which the game cannot ask</source>
        <translation>pytanie z krótką odpowiedzią, którego gra nie może zadać</translation>
    </message>
    <message>
        <source>a multiple-answer question (more than one right answer), which the game cannot ask</source>
        <translation>pytanie z kilkoma dobrymi odpowiedziami, którego gra nie może zadać</translation>
    </message>
    <message>
        <source>a title without its closing &quot;::&quot;</source>
        <translation>tytuł bez zamykającego „::”</translation>
    </message>
    <message>
        <source>a matching question, which the game cannot ask</source>
        <translation>pytanie na dopasowanie, którego gra nie może zadać</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Manual Not Found</source>
        <translation>Nie znaleziono podręcznika</translation>
    </message>
    <message>
        <source>The manual could not be opened: %1 is missing.

The manual, BRAINSPN.html, comes with the game: copy it into the game directory, or build or install the game again to get it back.</source>
        <translation>Nie można otworzyć podręcznika: brak %1.

Podręcznik, BRAINSPN.html, jest dołączony do gry: skopiuj go do katalogu gry albo zbuduj lub zainstaluj grę ponownie, by go odzyskać.</translation>
    </message>
    <message>
        <source>Brainspin Manual</source>
        <extracomment>The manual&apos;s window. The manual is written in English only: say so (&quot;Brainspin-Handbuch (englisch)&quot;).</extracomment>
        <translation>Podręcznik Brainspin (po angielsku)</translation>
    </message>
</context>
<context>
    <name>ImportQuiz</name>
    <message>
        <source>Import Quiz: %1</source>
        <translation>Importuj quiz: %1</translation>
    </message>
    <message numerus="yes">
        <source>%2: %L1 of %Ln questions can be played.</source>
        <extracomment>%2 is the quiz file&apos;s name; %Ln the number of its questions, %L1 how many of them the game can ask.</extracomment>
        <translation>
            <numerusform>%2: w grze można użyć %L1 z %Ln pytania.</numerusform>
            <numerusform>%2: w grze można użyć %L1 z %Ln pytań.</numerusform>
            <numerusform>%2: w grze można użyć %L1 z %Ln pytań.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Tytuł:</translation>
    </message>
    <message numerus="yes">
        <source>Category &amp;%1 (%Ln):</source>
        <extracomment>The field of category %1&apos;s name; %Ln is the number of its questions. The digit is the key.</extracomment>
        <translation>
            <numerusform>Kategoria &amp;%1 (%Ln pytanie):</numerusform>
            <numerusform>Kategoria &amp;%1 (%Ln pytania):</numerusform>
            <numerusform>Kategoria &amp;%1 (%Ln pytań):</numerusform>
        </translation>
    </message>
    <message>
        <source>Left out, each with its place in the file and the reason:</source>
        <translation>Pominięte, każde z miejscem w pliku i powodem:</translation>
    </message>
    <message>
        <source>Questions left out</source>
        <translation>Pominięte pytania</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importuj</translation>
    </message>
    <message>
        <source>Import Quiz</source>
        <translation>Importuj quiz</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is imported. Start a new game with it now?</source>
        <translation>Zaimportowano „%1”. Zacząć teraz nową grę z tym zestawem?</translation>
    </message>
    <message>
        <source>None of the questions of %1 can be played, so nothing was imported.</source>
        <translation>Żadnego pytania z %1 nie można użyć w grze, więc niczego nie zaimportowano.</translation>
    </message>
    <message numerus="yes">
        <source>(and %Ln more)</source>
        <extracomment>After the first five questions left out, how many more there are.</extracomment>
        <translation>
            <numerusform>(i jeszcze %Ln)</numerusform>
            <numerusform>(i jeszcze %Ln)</numerusform>
            <numerusform>(i jeszcze %Ln)</numerusform>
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
        <translation>%1 nie jest quizem, który gra umie odczytać. Wybierz %2.</translation>
    </message>
    <message>
        <source>The game has no folder of its own to write in (no home directory), so it cannot keep an imported set.</source>
        <translation>Gra nie ma własnego katalogu do zapisu (brak katalogu domowego), więc nie może zachować zaimportowanego zestawu.</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Imported Quiz</source>
        <extracomment>The title an imported quiz gets until the player names it. A title with letters outside Windows-1252 (Western European: no ł, ą, ę, Greek or Cyrillic) makes every set imported a Unicode bank, which only this game reads; keep to those letters where the language allows.</extracomment>
        <translation>Zaimportowany quiz</translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2.</source>
        <translation>Nie można zaimportować %1: %2.</translation>
    </message>
    <message>
        <source>The file is not UTF-8: it was read as Windows-1252.</source>
        <translation>Plik nie jest w UTF-8: został odczytany jako Windows-1252.</translation>
    </message>
    <message>
        <source>%1 is taken by the files of another set, so this one is %2.</source>
        <translation>Nazwę %1 zajmują pliki innego zestawu, więc ten otrzymuje nazwę %2.</translation>
    </message>
    <message>
        <source>The set is saved as %1 in %2.</source>
        <translation>Zestaw zostanie zapisany jako %1 w %2.</translation>
    </message>
    <message>
        <source>The set cannot be saved with these names: %1.</source>
        <translation>Nie można zapisać zestawu pod tymi nazwami: %1.</translation>
    </message>
    <message>
        <source>The set could not be saved: %1.</source>
        <translation>Nie udało się zapisać zestawu: %1.</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Wczytywanie %1…</translation>
    </message>
    <message>
        <source>The classic question bank cannot hold this set (%1), so it is saved as a Unicode bank, which holds long texts, every alphabet and two to six answers a question.</source>
        <extracomment>%1 is what of the set the classic bank cannot hold, with its place in the file: &quot;quiz.json: results[3]: the question is 96 characters long; at most 72 fit&quot;.</extracomment>
        <translation>Klasyczny bank pytań nie pomieści tego zestawu (%1), więc zostanie zapisany jako bank Unicode, który mieści długie teksty, dowolny alfabet i od dwóch do sześciu odpowiedzi na pytanie.</translation>
    </message>
    <message>
        <source>Every name the set&apos;s files could have is taken by the files of another set, so it cannot be saved.</source>
        <translation>Wszystkie nazwy, jakie mogłyby mieć pliki tego zestawu, są już zajęte przez pliki innych zestawów, więc nie można go zapisać.</translation>
    </message>
</context>
<context>
    <name>Json</name>
    <message>
        <source>text after the end of the document</source>
        <translation>tekst za końcem dokumentu</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>wiersz %1: %2</translation>
    </message>
    <message>
        <source>an unknown word</source>
        <translation>nieznane słowo</translation>
    </message>
    <message>
        <source>values nested too deep</source>
        <translation>wartości zagnieżdżone zbyt głęboko</translation>
    </message>
    <message>
        <source>more values than a file of its size can hold in memory</source>
        <translation>więcej wartości, niż plik tej wielkości może mieć w pamięci</translation>
    </message>
    <message>
        <source>the document ends early</source>
        <translation>dokument kończy się za wcześnie</translation>
    </message>
    <message>
        <source>an unexpected character</source>
        <translation>nieoczekiwany znak</translation>
    </message>
    <message>
        <source>a malformed number</source>
        <translation>błędnie zapisana liczba</translation>
    </message>
    <message>
        <source>a number too large</source>
        <translation>za duża liczba</translation>
    </message>
    <message>
        <source>a short \u escape</source>
        <translation>za krótka sekwencja \u</translation>
    </message>
    <message>
        <source>a malformed \u escape</source>
        <translation>błędnie zapisana sekwencja \u</translation>
    </message>
    <message>
        <source>a control character inside a string</source>
        <translation>znak sterujący w łańcuchu</translation>
    </message>
    <message>
        <source>half of a surrogate pair</source>
        <translation>połowa pary zastępczej</translation>
    </message>
    <message>
        <source>an unknown escape in a string</source>
        <translation>nieznana sekwencja ucieczki w łańcuchu</translation>
    </message>
    <message>
        <source>a string without its closing quote</source>
        <translation>łańcuch bez zamykającego cudzysłowu</translation>
    </message>
    <message>
        <source>an array without its closing bracket</source>
        <translation>tablica bez zamykającego nawiasu kwadratowego</translation>
    </message>
    <message>
        <source>a missing comma in an array</source>
        <translation>brak przecinka w tablicy</translation>
    </message>
    <message>
        <source>a member without a quoted name</source>
        <translation>element bez nazwy w cudzysłowie</translation>
    </message>
    <message>
        <source>a missing colon after a member&apos;s name</source>
        <translation>brak dwukropka po nazwie elementu</translation>
    </message>
    <message>
        <source>an object without its closing brace</source>
        <translation>obiekt bez zamykającego nawiasu klamrowego</translation>
    </message>
    <message>
        <source>a missing comma in an object</source>
        <translation>brak przecinka w obiekcie</translation>
    </message>
</context>
<context>
    <name>Machine</name>
    <message>
        <source>Spin</source>
        <extracomment>The lever&apos;s button as a screen reader names it: the verb.</extracomment>
        <translation>Zakręć</translation>
    </message>
    <message>
        <source>Pulls the lever; the Return key does the same</source>
        <translation>Pociąga za dźwignię; klawisz Enter robi to samo</translation>
    </message>
    <message>
        <source>Bet</source>
        <extracomment>The bet label&apos;s button as a screen reader names it: the verb, to stake.</extracomment>
        <translation>Postaw</translation>
    </message>
    <message>
        <source>Stakes the bet amount; the B key does the same</source>
        <translation>Stawia kwotę zakładu; klawisz B robi to samo</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Kredyty</translation>
    </message>
    <message>
        <source>Wager</source>
        <translation>Stawka</translation>
    </message>
    <message>
        <source>Bonus pool</source>
        <translation>Pula premii</translation>
    </message>
    <message>
        <source>Bet amount</source>
        <translation>Kwota zakładu</translation>
    </message>
    <message>
        <source>Spins</source>
        <extracomment>The number of spins so far, as a screen reader names its readout.</extracomment>
        <translation>Obroty</translation>
    </message>
    <message>
        <source>Reel %1</source>
        <translation>Bęben %1</translation>
    </message>
    <message>
        <source>turning</source>
        <extracomment>A reel&apos;s readout while the reels turn.</extracomment>
        <translation>kręci się</translation>
    </message>
    <message>
        <source>Bonus collection</source>
        <translation>Symbole do puli premii</translation>
    </message>
    <message>
        <source>Click Here
to Spin
the Wheels</source>
        <extracomment>Quick Help&apos;s hint above the lever, a short line each (little room: about 11 letters a line, 3 lines).</extracomment>
        <translation>Kliknij tutaj,
aby zakręcić
bębnami</translation>
    </message>
    <message>
        <source>Click Here to
Place a Bet</source>
        <extracomment>Quick Help&apos;s hint beside the bet label, a short line each (about 16 letters a line, 2 lines).</extracomment>
        <translation>Kliknij tutaj,
aby postawić</translation>
    </message>
    <message>
        <source>Credits:</source>
        <extracomment>Drawn on the machine left of the credits counter, in little room.</extracomment>
        <translation>Kredyty</translation>
    </message>
    <message>
        <source>Wager:</source>
        <extracomment>Drawn on the machine left of the wager counter, in little room.</extracomment>
        <translation>Stawka</translation>
    </message>
    <message>
        <source>Payoffs:</source>
        <extracomment>Drawn large above the pay table: what each winning line pays.</extracomment>
        <translation>Wygrane</translation>
    </message>
    <message>
        <source>Bonus</source>
        <extracomment>The first of two words drawn large above the bonus pool&apos;s counter (&quot;Bonus Pool&quot;).</extracomment>
        <translation>Pula</translation>
    </message>
    <message>
        <source>Pool</source>
        <extracomment>The second of two words drawn large above the bonus pool&apos;s counter (&quot;Bonus Pool&quot;).</extracomment>
        <translation>premii</translation>
    </message>
    <message>
        <source>Spins: %1</source>
        <extracomment>Drawn at the top right of the machine; %1 is the number of spins, &quot;1,234&quot; in every language.</extracomment>
        <translation>Obroty: %1</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>&lt;&amp;empty&gt;</source>
        <extracomment>In File &gt; New Game when no game set is found.</extracomment>
        <translation>&lt;&amp;pusto&gt;</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Wczytaj</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>&amp;Import Quiz…</source>
        <translation>&amp;Importuj quiz…</translation>
    </message>
    <message>
        <source>&amp;Remove Game Set…</source>
        <translation>&amp;Usuń zestaw pytań…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <extracomment>Ends the program.</extracomment>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>&amp;Bet Amount</source>
        <translation>Kwota &amp;zakładu</translation>
    </message>
    <message>
        <source>&amp;Digit Colors</source>
        <translation>&amp;Kolor cyfr</translation>
    </message>
    <message>
        <source>Ba&amp;nner</source>
        <extracomment>The line of text that scrolls across the machine.</extracomment>
        <translation>&amp;Napis przewijany</translation>
    </message>
    <message>
        <source>&amp;Spin Speed</source>
        <translation>&amp;Prędkość obrotu</translation>
    </message>
    <message>
        <source>&amp;Game Mode</source>
        <translation>&amp;Tryb gry</translation>
    </message>
    <message>
        <source>&amp;Difficulty Level</source>
        <translation>Poziom &amp;trudności</translation>
    </message>
    <message>
        <source>S&amp;ound</source>
        <translation>&amp;Dźwięk</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <extracomment>How loud the sounds play.</extracomment>
        <translation>&amp;Głośność</translation>
    </message>
    <message>
        <source>Banner &amp;Text</source>
        <extracomment>Opens the window where the player writes the scrolling banner&apos;s text.</extracomment>
        <translation>T&amp;ekst napisu</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Pełny ek&amp;ran</translation>
    </message>
    <message>
        <source>&amp;Bank</source>
        <extracomment>The bank of money: borrowing credits and the statement of the account.</extracomment>
        <translation>&amp;Bank</translation>
    </message>
    <message>
        <source>&amp;Borrow</source>
        <translation>&amp;Pożycz</translation>
    </message>
    <message>
        <source>&amp;Statement</source>
        <extracomment>The statement of the player&apos;s account: stakes, wins, questions.</extracomment>
        <translation>&amp;Wyciąg</translation>
    </message>
    <message>
        <source>&amp;Auto Spin</source>
        <extracomment>Auto Spin spins again and again until a spin wins.</extracomment>
        <translation>&amp;Automatyczne obroty</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>&amp;Quick Help</source>
        <extracomment>Shows two hints on the machine: where to click to bet and to spin.</extracomment>
        <translation>&amp;Szybka pomoc</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <extracomment>Opens the manual, which is written in English only: say so (&quot;&amp;Handbuch (englisch)&quot;).</extracomment>
        <translation>&amp;Podręcznik (po angielsku)</translation>
    </message>
    <message>
        <source>&amp;Catalog</source>
        <extracomment>Lists the game sets found: their titles, categories and numbers of questions.</extracomment>
        <translation>Spis &amp;zestawów</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>&amp;Niebieski</translation>
    </message>
    <message>
        <source>&amp;Cyan</source>
        <translation>&amp;Turkusowy</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Zielony</translation>
    </message>
    <message>
        <source>&amp;Purple</source>
        <translation>&amp;Fioletowy</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>&amp;Czerwony</translation>
    </message>
    <message>
        <source>&amp;White</source>
        <translation>&amp;Biały</translation>
    </message>
    <message>
        <source>&amp;Yellow</source>
        <translation>Żółt&amp;y</translation>
    </message>
    <message>
        <source>&amp;Very Fast</source>
        <translation>&amp;Bardzo szybko</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Szybko</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>Ś&amp;rednio</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Wolno</translation>
    </message>
    <message>
        <source>O&amp;n</source>
        <translation>&amp;Włączony</translation>
    </message>
    <message>
        <source>O&amp;ff</source>
        <translation>Wyłą&amp;czony</translation>
    </message>
    <message>
        <source>Slot &amp;Only</source>
        <translation>Tylko &amp;automat</translation>
    </message>
    <message>
        <source>Slot and &amp;Trivia</source>
        <translation>Automat i &amp;quiz</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Trudny</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>Ł&amp;atwy</translation>
    </message>
    <message>
        <source>&amp;Full</source>
        <translation>&amp;Pełna głośność</translation>
    </message>
    <message>
        <source>&amp;High</source>
        <translation>&amp;Głośno</translation>
    </message>
    <message>
        <source>&amp;Low</source>
        <translation>&amp;Cicho</translation>
    </message>
    <message>
        <source>&amp;Quiet</source>
        <translation>&amp;Bardzo cicho</translation>
    </message>
    <message>
        <source>&amp;Auto Play</source>
        <extracomment>The menu of playing without a hand on the lever; its one item is Auto Spin.</extracomment>
        <translation>&amp;Gra automatyczna</translation>
    </message>
</context>
<context>
    <name>MoodleXml</name>
    <message>
        <source>an embedded-answers (Cloze) question, which the game cannot ask</source>
        <translation>pytanie z osadzonymi odpowiedziami (Cloze), którego gra nie może zadać</translation>
    </message>
    <message>
        <source>a calculated question, which the game cannot ask</source>
        <translation>pytanie obliczeniowe, którego gra nie może zadać</translation>
    </message>
    <message>
        <source>a drag-and-drop question, which the game cannot ask</source>
        <translation>pytanie typu „przeciągnij i upuść”, którego gra nie może zadać</translation>
    </message>
    <message>
        <source>a select-missing-words question, which the game cannot ask</source>
        <translation>pytanie z wyborem brakujących słów, którego gra nie może zadać</translation>
    </message>
    <message>
        <source>a random short-answer matching question, which the game cannot ask</source>
        <translation>losowe pytanie na dopasowanie z krótkimi odpowiedziami, którego gra nie może zadać</translation>
    </message>
    <message>
        <source>an ordering question, which the game cannot ask</source>
        <translation>pytanie na uporządkowanie, którego gra nie może zadać</translation>
    </message>
    <message>
        <source>a true/false question needs its answer true or false worth 100 %</source>
        <translation>pytanie prawda/fałsz wymaga odpowiedzi true albo false wartej 100%</translation>
    </message>
    <message>
        <source>an answer&apos;s fraction is not a number</source>
        <translation>ułamek (fraction) odpowiedzi nie jest liczbą</translation>
    </message>
    <message>
        <source>no answer is right (none is worth 100 %)</source>
        <translation>żadna odpowiedź nie jest dobra (żadna nie jest warta 100%)</translation>
    </message>
    <message>
        <source>a question of the type &quot;%1&quot;, which the game cannot ask</source>
        <translation>pytanie typu „%1”, którego gra nie może zadać</translation>
    </message>
    <message>
        <source>%1:%2: not XML: %3</source>
        <translation>%1:%2: to nie XML: %3</translation>
    </message>
    <message>
        <source>%1: not a Moodle XML export: its outermost element is &lt;%2&gt;, not &lt;quiz&gt;</source>
        <translation>%1: to nie eksport XML z Moodle: element główny to &lt;%2&gt;, a nie &lt;quiz&gt;</translation>
    </message>
</context>
<context>
    <name>OpenTdb</name>
    <message>
        <source>%1: not JSON: %2</source>
        <translation>%1: to nie JSON: %2</translation>
    </message>
    <message>
        <source>%1: the database answered with response code %2 and no questions</source>
        <translation>%1: baza danych odpowiedziała kodem %2 i bez pytań</translation>
    </message>
    <message>
        <source>%1: no &quot;results&quot; list of questions</source>
        <translation>%1: brak listy pytań „results”</translation>
    </message>
    <message>
        <source>a field is missing or cannot be decoded</source>
        <translation>brak pola albo nie można go zdekodować</translation>
    </message>
    <message>
        <source>an unsupported type &quot;%1&quot;</source>
        <translation>nieobsługiwany typ „%1”</translation>
    </message>
</context>
<context>
    <name>QuestionPanel</name>
    <message>
        <source>True</source>
        <translation>Prawda</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Fałsz</translation>
    </message>
    <message>
        <source>Answer %1; the key %1 chooses it</source>
        <translation>Odpowiedź %1; klawisz %1 ją wybiera</translation>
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
        <translation>Zamyka pytanie; klawisz Enter robi to samo</translation>
    </message>
    <message>
        <source>%1 Category: %2</source>
        <translation>%1 Kategoria: %2</translation>
    </message>
    <message>
        <source>For %1 credits...</source>
        <extracomment>The question panel&apos;s caption while the question waits; %1 is the win it holds, &quot;1,250&quot;.</extracomment>
        <translation>Do wygrania: %1…</translation>
    </message>
    <message>
        <source>You won %1 credits!</source>
        <translation>Wygrane kredyty: %1!</translation>
    </message>
    <message>
        <source>You didn&apos;t win %1 credits!</source>
        <translation>Przepadła wygrana: %1!</translation>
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
        <translation>Wszystkie quizy (%1)</translation>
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
        <translation>plik z Open Trivia Database</translation>
    </message>
    <message>
        <source>Moodle GIFT</source>
        <translation>Moodle GIFT</translation>
    </message>
    <message>
        <source>a Moodle GIFT export</source>
        <translation>eksport GIFT z Moodle</translation>
    </message>
    <message>
        <source>A set&apos;s questions</source>
        <translation>Pytania zestawu</translation>
    </message>
    <message>
        <source>the questions of a set&apos;s source</source>
        <translation>pytania ze źródła zestawu</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>Two choices joined, &quot;a or b&quot;; the last two of a longer list.</extracomment>
        <translation>%1 lub %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The choices before the last two of a list, &quot;a, b or c&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Moodle XML</source>
        <translation>Moodle XML</translation>
    </message>
    <message>
        <source>a Moodle XML export</source>
        <translation>eksport XML z Moodle</translation>
    </message>
    <message>
        <source>Aiken</source>
        <translation>Aiken</translation>
    </message>
    <message>
        <source>an Aiken file</source>
        <translation>plik Aiken</translation>
    </message>
    <message>
        <source>Spreadsheet CSV</source>
        <translation>Arkusz kalkulacyjny CSV</translation>
    </message>
    <message>
        <source>a spreadsheet saved as CSV</source>
        <translation>arkusz kalkulacyjny zapisany jako CSV</translation>
    </message>
</context>
<context>
    <name>QuizImport</name>
    <message>
        <source>the question is blank</source>
        <translation>pytanie jest puste</translation>
    </message>
    <message>
        <source>a true/false question needs the answer True or False</source>
        <translation>pytanie prawda/fałsz wymaga odpowiedzi True lub False</translation>
    </message>
    <message>
        <source>an answer is blank</source>
        <translation>odpowiedź jest pusta</translation>
    </message>
    <message>
        <source>an exact duplicate of the question at %1</source>
        <translation>dokładny duplikat pytania z %1</translation>
    </message>
    <message>
        <source>the category &quot;%1&quot; is named &quot;%2&quot; to fit %3 characters</source>
        <translation>kategoria „%1” otrzymuje nazwę „%2”, by zmieścić się w limicie znaków: %3</translation>
    </message>
    <message>
        <source>its category already has 999 questions, the most a bank holds</source>
        <translation>jego kategoria ma już 999 pytań, najwięcej, ile mieści bank</translation>
    </message>
    <message>
        <source>no wrong answers (%1; a question takes one to five)</source>
        <translation>brak błędnych odpowiedzi (%1; pytanie może mieć od jednej do pięciu)</translation>
    </message>
    <message>
        <source>more wrong answers than a question takes (%1; a question takes one to five)</source>
        <translation>za dużo błędnych odpowiedzi (%1; pytanie może mieć od jednej do pięciu)</translation>
    </message>
    <message>
        <source>a wrong answer reads the same as the right one</source>
        <translation>błędna odpowiedź brzmi tak samo jak poprawna</translation>
    </message>
    <message>
        <source>the title &quot;%1&quot;</source>
        <translation>tytuł „%1”</translation>
    </message>
    <message>
        <source>the category name &quot;%1&quot;</source>
        <translation>nazwa kategorii „%1”</translation>
    </message>
    <message>
        <source>Questions</source>
        <extracomment>The name of the category of a quiz&apos;s questions when the quiz names no category for them.</extracomment>
        <translation>Pytania</translation>
    </message>
    <message>
        <source>its category &quot;%1&quot; would be a seventh; a set has six</source>
        <translation>jego kategoria „%1” byłaby siódma, a zestaw ma tylko sześć kategorii</translation>
    </message>
</context>
<context>
    <name>QuizText</name>
    <message>
        <source>%1: cannot be read: %2</source>
        <translation>%1: nie można odczytać: %2</translation>
    </message>
    <message>
        <source>%1: larger than 64 MiB, more than any quiz or set source</source>
        <translation>%1: większy niż 64 MiB, więcej niż jakikolwiek quiz czy źródło zestawu</translation>
    </message>
    <message>
        <source>the title</source>
        <translation>tytuł</translation>
    </message>
    <message>
        <source>no question could be kept</source>
        <translation>nie udało się zachować żadnego pytania</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the name of category %1</source>
        <translation>nazwa kategorii %1</translation>
    </message>
    <message>
        <source>the question</source>
        <translation>pytanie</translation>
    </message>
    <message>
        <source>the answer</source>
        <translation>odpowiedź</translation>
    </message>
    <message>
        <source>wrong answer %1</source>
        <translation>błędna odpowiedź %1</translation>
    </message>
    <message>
        <source>a byte sequence that is not UTF-8</source>
        <translation>ciąg bajtów, który nie jest UTF-8</translation>
    </message>
    <message>
        <source>the character &apos;%1&apos; (%2)</source>
        <translation>znak „%1” (%2)</translation>
    </message>
    <message>
        <source>%1 holds %2, which Windows-1252 cannot hold</source>
        <extracomment>%1 names a text (&quot;the title&quot;, &quot;the question&quot;), %2 a character (&quot;the character &apos;ł&apos; (U+0142)&quot;).</extracomment>
        <translation>%1 zawiera %2, którego nie da się zapisać w Windows-1252</translation>
    </message>
    <message>
        <source>%1 holds a control character (a line break or a tab); the game shows one line</source>
        <translation>%1 zawiera znak sterujący (koniec wiersza lub tabulator); gra pokazuje jeden wiersz</translation>
    </message>
    <message>
        <source>%1 is %2 characters long; at most %3 fit</source>
        <translation>%1 ma za dużo znaków (%2, a mieści się najwyżej %3)</translation>
    </message>
    <message>
        <source>a wrong answer reads T/F, which the classic bank takes for its true/false marker</source>
        <translation>błędna odpowiedź brzmi T/F, co klasyczny bank bierze za swój znacznik pytania prawda/fałsz</translation>
    </message>
    <message>
        <source>%1 is not UTF-8</source>
        <extracomment>%1 names a text (&quot;the title&quot;, &quot;the question&quot;).</extracomment>
        <translation>%1 nie jest w UTF-8</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <source>&quot;%1&quot; needs one whole number</source>
        <translation>„%1” wymaga jednej liczby całkowitej</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs one amount</source>
        <translation>„%1” wymaga jednej kwoty</translation>
    </message>
    <message>
        <source>a category line reads &quot;category C asked N right M&quot;, M at most N</source>
        <translation>wiersz kategorii powinien mieć postać „category C asked N right M”, gdzie M najwyżej N</translation>
    </message>
    <message>
        <source>an order line reads &quot;order C FINGERPRINT COUNT Q...&quot;</source>
        <translation>wiersz kolejności powinien mieć postać „order C FINGERPRINT COUNT Q...”</translation>
    </message>
    <message>
        <source>the fingerprint is not 16 hex digits</source>
        <translation>odcisk nie składa się z 16 cyfr szesnastkowych</translation>
    </message>
    <message>
        <source>a question&apos;s place lies outside its category</source>
        <translation>miejsce pytania leży poza jego kategorią</translation>
    </message>
    <message>
        <source>the places are not in ascending order</source>
        <translation>miejsca nie są w kolejności rosnącej</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>wiersz %1: %2</translation>
    </message>
    <message>
        <source>the record of a later version of Brainspin (&quot;%1&quot;)</source>
        <translation>rejestr z nowszej wersji Brainspin („%1”)</translation>
    </message>
    <message>
        <source>not a Brainspin set record</source>
        <translation>to nie jest rejestr zestawu Brainspin</translation>
    </message>
    <message>
        <source>text follows the check line</source>
        <translation>za wierszem kontrolnym jest tekst</translation>
    </message>
    <message>
        <source>a check line in a record of version 1, which has none</source>
        <translation>wiersz kontrolny w rejestrze w wersji 1, która go nie przewiduje</translation>
    </message>
    <message>
        <source>the check line needs 16 hex digits</source>
        <translation>wiersz kontrolny wymaga 16 cyfr szesnastkowych</translation>
    </message>
    <message>
        <source>the check figure does not match the figures: the file was cut short or edited</source>
        <translation>suma kontrolna nie zgadza się z wartościami: plik został ucięty lub zmieniony</translation>
    </message>
    <message>
        <source>a line holds a control character</source>
        <translation>wiersz zawiera znak sterujący</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given twice</source>
        <translation>„%1” występuje dwa razy</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>plik jest pusty</translation>
    </message>
    <message>
        <source>the file ends before its check line: it was cut short</source>
        <translation>plik kończy się przed wierszem kontrolnym: został ucięty</translation>
    </message>
    <message>
        <source>Record of All Games</source>
        <translation>Rejestr wszystkich rozgrywek</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>nie można go odczytać</translation>
    </message>
    <message>
        <source>it is larger than any record of a set can be</source>
        <translation>jest większy, niż może być rejestr zestawu</translation>
    </message>
    <message>
        <source>The record of all games with this set (%1) was written by a later version of Brainspin, which this one cannot read. It is left as it is, and this game is not recorded in it.</source>
        <translation>Rejestr wszystkich rozgrywek z tym zestawem (%1) pochodzi z nowszej wersji Brainspin i ta wersja nie umie go odczytać. Zostaje bez zmian, a ta gra nie będzie w nim zapisywana.</translation>
    </message>
    <message>
        <source>The record of all games with this set (%1) is damaged: %2. It starts afresh; the old file is kept as %3.</source>
        <translation>Rejestr wszystkich rozgrywek z tym zestawem (%1) jest uszkodzony: %2. Zostaje założony od nowa; stary plik zachowano jako %3.</translation>
    </message>
    <message>
        <source>The record of all games with this set (%1) is damaged: %2. It could not be moved aside (%3), so it is left as it is and this game is not recorded in it.</source>
        <translation>Rejestr wszystkich rozgrywek z tym zestawem (%1) jest uszkodzony: %2. Nie udało się go odłożyć (%3), więc zostaje bez zmian, a ta gra nie będzie w nim zapisywana.</translation>
    </message>
    <message>
        <source>The record of all games with this set cannot be written: %1. The game goes on, and tries again as it plays.</source>
        <translation>Nie można zapisać rejestru wszystkich rozgrywek z tym zestawem: %1. Gra toczy się dalej i spróbuje ponownie podczas rozgrywki.</translation>
    </message>
</context>
<context>
    <name>RemoveGameSet</name>
    <message>
        <source>Remove Game Set</source>
        <translation>Usuń zestaw pytań</translation>
    </message>
    <message>
        <source>Your own game sets (the bundled sets stay):</source>
        <translation>Twoje własne zestawy pytań (dołączone do gry zostają):</translation>
    </message>
    <message>
        <source>Your own game sets</source>
        <translation>Twoje własne zestawy pytań</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A set offered for removal: its title and its bank&apos;s file name.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Also remove its &amp;saved games, banner text and statement record</source>
        <translation>Usuń też jego &amp;zapisane gry, tekst napisu i rejestr rozgrywek</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot;?</source>
        <translation>Usunąć „%1”?</translation>
    </message>
    <message>
        <source>These files go to the trash, from where the file manager can restore them:</source>
        <translation>Te pliki trafią do kosza, skąd menedżer plików może je przywrócić:</translation>
    </message>
    <message>
        <source>There is no trash on the file system of %1, so these files are deleted for good:</source>
        <translation>W systemie plików %1 nie ma kosza, więc te pliki zostaną trwale usunięte:</translation>
    </message>
    <message>
        <source>These stay, since another game set uses them too:</source>
        <translation>Te zostają, bo używa ich też inny zestaw pytań:</translation>
    </message>
    <message>
        <source>%1 (used by %2)</source>
        <extracomment>A file kept, and the bank of the other game set that uses it.</extracomment>
        <translation>%1 (używa go %2)</translation>
    </message>
    <message>
        <source>Remove Game Set: %1</source>
        <translation>Usuń zestaw pytań: %1</translation>
    </message>
    <message>
        <source>There is no game set of your own to remove, other than the one being played. Sets you import are kept in your data folder.</source>
        <translation>Poza zestawem, którym teraz grasz, nie masz żadnych własnych zestawów do usunięcia. Zestawy, które importujesz, są przechowywane w twoim katalogu danych.</translation>
    </message>
    <message>
        <source>There is no game set of your own to remove, other than the one being played. Sets you import are kept in %1.</source>
        <translation>Poza zestawem, którym teraz grasz, nie masz żadnych własnych zestawów do usunięcia. Zestawy, które importujesz, są przechowywane w %1.</translation>
    </message>
    <message>
        <source>The game set could not be removed:%1</source>
        <translation>Nie udało się usunąć zestawu pytań:%1</translation>
    </message>
    <message>
        <source>These files could not be removed:%1</source>
        <translation>Nie udało się usunąć tych plików:%1</translation>
    </message>
</context>
<context>
    <name>SavedGames</name>
    <message>
        <source>Name of Game:</source>
        <translation>Nazwa gry:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Load a Game</source>
        <translation>Wczytaj grę</translation>
    </message>
    <message>
        <source>Save a Game</source>
        <translation>Zapisz grę</translation>
    </message>
    <message>
        <source>Game Slot #%1</source>
        <translation>Miejsce nr %1</translation>
    </message>
    <message>
        <source>Saved Games</source>
        <translation>Zapisane gry</translation>
    </message>
    <message>
        <source>The saved-game file could not be created, so games cannot be saved or loaded.

%1</source>
        <translation>Nie udało się utworzyć pliku zapisanych gier, więc nie można zapisywać ani wczytywać gier.

%1</translation>
    </message>
    <message>
        <source>The game was not saved. Your saved games are as they were.

%1</source>
        <translation>Gra nie została zapisana. Twoje zapisane gry pozostały bez zmian.

%1</translation>
    </message>
    <message>
        <source>The saved-game file %1 could not be read, so games cannot be saved or loaded.</source>
        <translation>Nie udało się odczytać pliku zapisanych gier %1, więc nie można zapisywać ani wczytywać gier.</translation>
    </message>
    <message>
        <source>The saved-game file %1 is a link to a file that is no saved-game file, so games cannot be saved or loaded.</source>
        <translation>Plik zapisanych gier %1 to dowiązanie do pliku, który nie jest plikiem zapisanych gier, więc nie można zapisywać ani wczytywać gier.</translation>
    </message>
    <message>
        <source>The saved-game file %1 is longer than a saved-game file (%2 bytes), so games cannot be saved or loaded. Move it away to start a new one.</source>
        <translation>Plik zapisanych gier %1 jest dłuższy, niż może być plik zapisanych gier (%2 B), więc nie można zapisywać ani wczytywać gier. Przenieś go gdzie indziej, by zacząć nowy.</translation>
    </message>
</context>
<context>
    <name>SetSource</name>
    <message>
        <source>the file is empty; its first row must be category,question,answer,wrong1,wrong2,wrong3</source>
        <translation>plik jest pusty; jego pierwszy wiersz musi brzmieć category,question,answer,wrong1,wrong2,wrong3</translation>
    </message>
    <message>
        <source>the row has %1 fields; the header has %2</source>
        <translation>wiersz ma pól: %1; nagłówek ma: %2</translation>
    </message>
    <message>
        <source>the category is missing</source>
        <translation>brak kategorii</translation>
    </message>
    <message>
        <source>unknown category &quot;%1&quot;; categories are numbered 1 to 6</source>
        <translation>nieznana kategoria „%1”; kategorie mają numery od 1 do 6</translation>
    </message>
    <message>
        <source>the question is blank</source>
        <translation>pytanie jest puste</translation>
    </message>
    <message>
        <source>the answer is blank</source>
        <translation>odpowiedź jest pusta</translation>
    </message>
    <message>
        <source>a true/false question (no wrong answers) needs the answer True or False, not &quot;%1&quot;</source>
        <translation>pytanie prawda/fałsz (bez błędnych odpowiedzi) wymaga odpowiedzi True lub False, a nie „%1”</translation>
    </message>
    <message>
        <source>the same question as on line %1</source>
        <translation>to samo pytanie co w wierszu %1</translation>
    </message>
    <message>
        <source>category %1 has more than 999 questions, the most a bank holds</source>
        <translation>kategoria %1 ma więcej niż 999 pytań, najwięcej, ile mieści bank</translation>
    </message>
    <message>
        <source>the first row must be exactly category,question,answer,wrong1,wrong2,wrong3 (or wrong1 to wrong5, and a last column flag)</source>
        <translation>pierwszy wiersz musi brzmieć dokładnie category,question,answer,wrong1,wrong2,wrong3 (lub od wrong1 do wrong5, z ostatnią kolumną flag)</translation>
    </message>
    <message>
        <source>wrong answer %1 is blank but wrong answer %2 is not; the wrong answers fill the first columns</source>
        <translation>błędna odpowiedź %1 jest pusta, a błędna odpowiedź %2 nie; błędne odpowiedzi wypełniają pierwsze kolumny</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>%1: %2=%3 names no choice; the setting keeps its default</source>
        <extracomment>%1 is the settings file, %2 a setting&apos;s name in it, %3 the value it holds.</extracomment>
        <translation>%1: %2=%3 nie oznacza żadnego wyboru; ustawienie zachowuje wartość domyślną</translation>
    </message>
    <message>
        <source>%1: the window&apos;s size is not two whole numbers; the window opens at its own size</source>
        <translation>%1: rozmiar okna to nie dwie liczby całkowite; okno otwiera się w domyślnym rozmiarze</translation>
    </message>
    <message>
        <source>%1 cannot be deleted (%2); the game starts with its settings as they are</source>
        <extracomment>%1 is the settings file, %2 why it could not be deleted.</extracomment>
        <translation>nie można usunąć %1 (%2); gra uruchamia się z ustawieniami w obecnej postaci</translation>
    </message>
    <message>
        <source>%1 is damaged; the game starts with its default settings and keeps the file as %2</source>
        <extracomment>%1 is the settings file, %2 where the damaged file was moved.</extracomment>
        <translation>%1 jest uszkodzony; gra uruchamia się z ustawieniami domyślnymi i zachowuje plik jako %2</translation>
    </message>
    <message>
        <source>%1 is damaged; the game starts with its default settings</source>
        <translation>%1 jest uszkodzony; gra uruchamia się z ustawieniami domyślnymi</translation>
    </message>
    <message>
        <source>%1 cannot be read; the game starts with its default settings</source>
        <translation>nie można odczytać %1; gra uruchamia się z ustawieniami domyślnymi</translation>
    </message>
    <message>
        <source>%1 cannot be written; the settings of this run are not kept</source>
        <translation>nie można zapisać %1; ustawienia tej sesji nie zostaną zachowane</translation>
    </message>
    <message>
        <source>%1: the window&apos;s size, %L2 by %L3 pixels, is out of range; the window opens at its own size</source>
        <extracomment>%1 is the settings file; %L2 by %L3 the window&apos;s width and height in pixels, as the file holds them.</extracomment>
        <translation>%1: rozmiar okna (%L2 × %L3 px) jest poza dozwolonym zakresem; okno otwiera się w domyślnym rozmiarze</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>%1:%2: the first row names no question column (Question)</source>
        <translation>%1:%2: pierwszy wiersz nie zawiera nagłówka kolumny pytań (Pytanie)</translation>
    </message>
    <message>
        <source>%1:%2: the first row names no column of right answers (Answer, Correct answer)</source>
        <translation>%1:%2: pierwszy wiersz nie zawiera nagłówka kolumny dobrych odpowiedzi (Odpowiedź, Poprawna odpowiedź)</translation>
    </message>
    <message>
        <source>the row has %1 fields; the first row names %2</source>
        <translation>wiersz ma więcej pól (%1), niż jest nagłówków kolumn (%2)</translation>
    </message>
    <message>
        <source>%1:%2: %3</source>
        <translation>%1:%2: %3</translation>
    </message>
    <message>
        <source>%1: the file is empty; its first row names its columns (Question, Answer, ...)</source>
        <translation>%1: plik jest pusty; jego pierwszy wiersz powinien zawierać nagłówki kolumn (Pytanie, Odpowiedź itd.)</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>the file cannot be read</source>
        <translation>nie można odczytać pliku</translation>
    </message>
    <message>
        <source>larger than the sounds the game plays</source>
        <translation>większy niż dźwięki, które odtwarza gra</translation>
    </message>
    <message>
        <source>not PCM (format tag %1)</source>
        <translation>to nie PCM (znacznik formatu %1)</translation>
    </message>
    <message>
        <source>%1-bit floating-point samples</source>
        <translation>%1-bitowe próbki zmiennoprzecinkowe</translation>
    </message>
    <message>
        <source>%1-bit samples</source>
        <translation>%1-bitowe próbki</translation>
    </message>
    <message>
        <source>a sample rate of %1 Hz, outside 8000 to 192000 Hz</source>
        <translation>częstotliwość próbkowania %1 Hz, poza zakresem 8000–192000 Hz</translation>
    </message>
    <message>
        <source>a block size that does not fit the format</source>
        <translation>rozmiar bloku niezgodny z formatem</translation>
    </message>
    <message>
        <source>a byte rate that does not fit the format</source>
        <translation>przepływność bajtów niezgodna z formatem</translation>
    </message>
    <message>
        <source>no data</source>
        <translation>brak danych</translation>
    </message>
    <message>
        <source>not a RIFF WAVE image</source>
        <translation>to nie jest plik RIFF WAVE</translation>
    </message>
    <message>
        <source>a RIFF length that does not match the image</source>
        <translation>długość RIFF niezgodna z rozmiarem pliku</translation>
    </message>
    <message>
        <source>a &apos;%1&apos; chunk longer than the image</source>
        <translation>fragment „%1” dłuższy niż plik</translation>
    </message>
    <message>
        <source>two format chunks</source>
        <translation>dwa fragmenty formatu</translation>
    </message>
    <message>
        <source>a format chunk too short</source>
        <translation>za krótki fragment formatu</translation>
    </message>
    <message>
        <source>an extensible format chunk that names no PCM sub-format</source>
        <translation>rozszerzalny fragment formatu, który nie podaje podformatu PCM</translation>
    </message>
    <message>
        <source>sample data before the format chunk</source>
        <translation>próbki przed fragmentem formatu</translation>
    </message>
    <message>
        <source>no samples</source>
        <translation>brak próbek</translation>
    </message>
    <message>
        <source>longer than the sounds the game plays</source>
        <translation>dłuższy niż dźwięki, które odtwarza gra</translation>
    </message>
    <message>
        <source>no sample data</source>
        <translation>brak danych próbek</translation>
    </message>
    <message>
        <source>no format chunk</source>
        <translation>brak fragmentu formatu</translation>
    </message>
    <message numerus="yes">
        <source>%Ln channels</source>
        <extracomment>Why a sound cannot be played: it has %Ln channels, where the game plays mono and stereo.</extracomment>
        <translation>
            <numerusform>%Ln kanał</numerusform>
            <numerusform>%Ln kanały</numerusform>
            <numerusform>%Ln kanałów</numerusform>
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
        <translation>Kategoria %1</translation>
    </message>
    <message>
        <source>Machine&apos;s return, Slot Only</source>
        <translation>Zwrot w trybie „Tylko automat”</translation>
    </message>
    <message>
        <source>Machine&apos;s return, Slot and Trivia, every answer right</source>
        <translation>Zwrot w trybie „Automat i quiz”, wszystkie odpowiedzi dobre</translation>
    </message>
    <message>
        <source>Spins</source>
        <translation>Obroty</translation>
    </message>
    <message>
        <source>Credits staked</source>
        <translation>Postawione kredyty</translation>
    </message>
    <message>
        <source>Paid out</source>
        <translation>Wypłacone</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Bilans</translation>
    </message>
    <message>
        <source>Borrowed</source>
        <translation>Pożyczone</translation>
    </message>
    <message>
        <source>Return so far, bonus pools aside</source>
        <translation>Dotychczasowy zwrot bez pul premii</translation>
    </message>
    <message>
        <source>Largest win</source>
        <translation>Największa wygrana</translation>
    </message>
    <message>
        <source>Bonus pools won</source>
        <translation>Wygrane pule premii</translation>
    </message>
    <message>
        <source>Paid from bonus pools</source>
        <translation>Wypłacone z pul premii</translation>
    </message>
    <message>
        <source>not kept without a game set</source>
        <extracomment>In the Statement&apos;s column of all games, when no game set is loaded.</extracomment>
        <translation>bez zestawu pytań nie jest zapisywane</translation>
    </message>
    <message>
        <source>%1: %L2 asked, %L3 right</source>
        <extracomment>A category&apos;s questions in the Statement: %1 its name, %L2 asked, %L3 answered right.</extracomment>
        <translation>%1: zadane %L2, dobrze %L3</translation>
    </message>
    <message>
        <source>Questions by category</source>
        <translation>Pytania według kategorii</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Wyciąg</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Liczby</translation>
    </message>
    <message>
        <source>This game</source>
        <translation>Ta gra</translation>
    </message>
    <message>
        <source>All games with this set</source>
        <translation>Wszystkie gry z tym zestawem</translation>
    </message>
    <message>
        <source>Questions, this game</source>
        <translation>Pytania w tej grze</translation>
    </message>
    <message>
        <source>Questions, all games</source>
        <translation>Pytania we wszystkich grach</translation>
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
        <translation>to nie jest nadająca się do użytku bitmapa Windows: %1</translation>
    </message>
    <message>
        <source>the file is too short</source>
        <translation>plik jest za krótki</translation>
    </message>
    <message>
        <source>it does not start with &quot;BM&quot; (another kind of picture?)</source>
        <translation>nie zaczyna się od „BM” (inny rodzaj obrazu?)</translation>
    </message>
    <message>
        <source>its header is of an unknown kind</source>
        <translation>jego nagłówek jest nieznanego rodzaju</translation>
    </message>
    <message>
        <source>the file ends inside its header</source>
        <translation>plik kończy się w środku nagłówka</translation>
    </message>
    <message>
        <source>its height is out of range</source>
        <translation>jego wysokość jest poza zakresem</translation>
    </message>
    <message>
        <source>it declares no pixels</source>
        <translation>nie deklaruje żadnych pikseli</translation>
    </message>
    <message>
        <source>it declares %1 x %2 pixels, far more than a symbol sheet</source>
        <translation>deklaruje wymiary %1 × %2 px, znacznie więcej niż arkusz symboli</translation>
    </message>
    <message>
        <source>%1 bits a pixel</source>
        <translation>bitów na piksel: %1</translation>
    </message>
    <message>
        <source>its pixel data lies outside the file</source>
        <translation>jego dane pikseli leżą poza plikiem</translation>
    </message>
    <message>
        <source>its compressed pixels have no size</source>
        <translation>jego skompresowane piksele nie mają rozmiaru</translation>
    </message>
    <message>
        <source>its pixels are compressed in a way the game does not read</source>
        <translation>jego piksele są skompresowane w sposób, którego gra nie odczytuje</translation>
    </message>
    <message>
        <source>the file is cut short: it holds %1 of the %2 bytes of pixels it declares</source>
        <translation>plik jest ucięty: zawiera %1 z %2 bajtów pikseli, które deklaruje</translation>
    </message>
    <message>
        <source>The reels show the game&apos;s own symbols instead.</source>
        <translation>Zamiast tego bębny pokazują własne symbole gry.</translation>
    </message>
    <message>
        <source>The pay table shows the large symbols made smaller instead.</source>
        <translation>Zamiast tego tabela wygranych pokazuje pomniejszone duże symbole.</translation>
    </message>
    <message>
        <source>Symbol Picture</source>
        <extracomment>The title of the message about a set&apos;s picture of its symbols.</extracomment>
        <translation>Obraz symboli</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>%1 what is wrong with the symbol picture, %2 what the game does instead.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The symbol picture &quot;%1&quot; cannot be used: %2.</source>
        <translation>Nie można użyć obrazu symboli „%1”: %2.</translation>
    </message>
    <message>
        <source>The symbol picture &quot;%1&quot; was not found.</source>
        <translation>Nie znaleziono obrazu symboli „%1”.</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>nie można go odczytać (%1)</translation>
    </message>
    <message>
        <source>the file is far larger than a symbol sheet</source>
        <translation>plik jest znacznie większy niż arkusz symboli</translation>
    </message>
    <message>
        <source>it could not be read as a picture (%1)</source>
        <translation>nie udało się go odczytać jako obrazu (%1)</translation>
    </message>
    <message>
        <source>The symbol picture &quot;%1&quot; is %2 x %3 pixels; it needs three rows of three %4-pixel symbols (%5 x %5).</source>
        <translation>Obraz symboli „%1” ma wymiary %2 × %3 px; potrzebuje trzech rzędów po trzy symbole o boku %4 px (%5 × %5).</translation>
    </message>
</context>
<context>
    <name>Wager</name>
    <message>
        <source>Wager Not Allowed</source>
        <translation>Stawka niedozwolona</translation>
    </message>
    <message>
        <source>You cannot wager more credits than you have!</source>
        <translation>Nie możesz postawić więcej kredytów, niż masz!</translation>
    </message>
    <message>
        <source>The maximum wager per spin is $50.</source>
        <translation>Najwyższa stawka na obrót to $50.</translation>
    </message>
    <message>
        <source>No Wager Placed</source>
        <translation>Brak stawki</translation>
    </message>
    <message>
        <source>Place a bet before spinning!</source>
        <translation>Postaw, zanim zakręcisz!</translation>
    </message>
    <message>
        <source>Invalid Wager</source>
        <translation>Nieprawidłowa stawka</translation>
    </message>
    <message>
        <source>Your last wager is more than your available credits!  You need to borrow more credits or place a new wager.</source>
        <translation>Twoja ostatnia stawka przekracza dostępne kredyty! Musisz pożyczyć więcej kredytów albo postawić nową stawkę.</translation>
    </message>
</context>
<context>
    <name>Xml</name>
    <message>
        <source>the document has no element</source>
        <translation>dokument nie ma żadnego elementu</translation>
    </message>
    <message>
        <source>there is more after the document&apos;s last element</source>
        <translation>za ostatnim elementem dokumentu jest dalsza treść</translation>
    </message>
    <message>
        <source>a processing instruction is not closed</source>
        <translation>instrukcja przetwarzania nie jest zamknięta</translation>
    </message>
    <message>
        <source>a comment is not closed</source>
        <translation>komentarz nie jest zamknięty</translation>
    </message>
    <message>
        <source>the document type is not closed</source>
        <translation>deklaracja typu dokumentu nie jest zamknięta</translation>
    </message>
    <message>
        <source>expected the name of an element or attribute</source>
        <translation>oczekiwano nazwy elementu lub atrybutu</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is not closed by &quot;&gt;&quot;</source>
        <translation>znacznik &lt;%1&gt; nie kończy się znakiem „&gt;”</translation>
    </message>
    <message>
        <source>an attribute has no &quot;=&quot; and value</source>
        <translation>atrybut nie ma „=” ani wartości</translation>
    </message>
    <message>
        <source>an attribute&apos;s value is not quoted</source>
        <translation>wartość atrybutu nie jest ujęta w cudzysłów</translation>
    </message>
    <message>
        <source>an attribute&apos;s value is not closed</source>
        <translation>wartość atrybutu nie ma zamykającego cudzysłowu</translation>
    </message>
    <message>
        <source>an end tag is not closed by &quot;&gt;&quot;</source>
        <translation>znacznik zamykający nie kończy się znakiem „&gt;”</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes &lt;%2&gt;</source>
        <translation>&lt;/%1&gt; zamyka &lt;%2&gt;</translation>
    </message>
    <message>
        <source>the file ends inside &lt;%1&gt;</source>
        <translation>plik kończy się wewnątrz &lt;%1&gt;</translation>
    </message>
    <message>
        <source>a CDATA section is not closed</source>
        <translation>sekcja CDATA nie jest zamknięta</translation>
    </message>
    <message>
        <source>unexpected &quot;&lt;!&quot; inside &lt;%1&gt;</source>
        <translation>nieoczekiwane „&lt;!” wewnątrz &lt;%1&gt;</translation>
    </message>
    <message>
        <source>elements are nested deeper than any quiz&apos;s</source>
        <translation>elementy są zagnieżdżone głębiej niż w jakimkolwiek quizie</translation>
    </message>
    <message>
        <source>an attribute&apos;s value holds &quot;&lt;&quot;</source>
        <translation>wartość atrybutu zawiera „&lt;”</translation>
    </message>
    <message>
        <source>a &quot;&amp;&quot; that starts no entity (write it &amp;amp;)</source>
        <translation>znak „&amp;”, od którego nie zaczyna się żadna encja (zapisz go jako &amp;amp;)</translation>
    </message>
    <message>
        <source>&amp;%1; is no character</source>
        <translation>&amp;%1; nie oznacza żadnego znaku</translation>
    </message>
    <message>
        <source>&amp;%1; is an entity the document would declare itself, which is not read</source>
        <translation>&amp;%1; to encja, którą dokument musiałby sam zadeklarować, a gra nie odczytuje takich deklaracji</translation>
    </message>
</context>
</TS>
