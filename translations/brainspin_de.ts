<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Copyright © %1 %2</source>
        <extracomment>%1 are the years, %2 the authors.</extracomment>
        <translation>Copyright © %1 %2</translation>
    </message>
    <message>
        <source>Brainspin is free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later): you may share it and change it under the licence&apos;s terms. It comes with no warranty. The licence&apos;s whole text:</source>
        <translation>Brainspin ist freie Software unter der GNU General Public License, Version 3 oder neuer (GPL-3.0-or-later): Sie dürfen es nach den Bedingungen der Lizenz weitergeben und verändern. Es wird ohne jede Gewährleistung bereitgestellt. Der vollständige Text der Lizenz:</translation>
    </message>
    <message>
        <source>GNU General Public License, version 3</source>
        <translation>GNU General Public License, Version 3</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>A&amp;uthors</source>
        <translation>A&amp;utoren</translation>
    </message>
    <message>
        <source>&amp;Licence</source>
        <translation>&amp;Lizenz</translation>
    </message>
    <message>
        <source>Brainspin is a three-reel slot machine with a quiz inside. Stake your credits, pull the lever and line up the symbols; in Slot and Trivia mode every symbol is a question category, and a win is only paid when you answer its question. Collect all six symbols to take the bonus pool, which grows with every coin you stake.</source>
        <translation>Brainspin ist ein Spielautomat mit drei Walzen und eingebautem Quiz. Setzen Sie Ihre Credits, ziehen Sie den Hebel und bringen Sie die Symbole in eine Reihe. Im Modus „Automat und Quiz“ steht jedes Symbol für eine Fragenkategorie, und ein Gewinn wird erst ausgezahlt, wenn Sie die Frage dazu richtig beantworten. Sammeln Sie alle sechs Symbole, um den Bonustopf zu gewinnen, der mit jeder gesetzten Münze wächst.</translation>
    </message>
</context>
<context>
    <name>Aiken</name>
    <message>
        <source>the question has no ANSWER line</source>
        <translation>die Frage hat keine ANSWER-Zeile</translation>
    </message>
    <message>
        <source>its option %1 comes where %2 belongs</source>
        <translation>die Option %1 steht dort, wo %2 stehen müsste</translation>
    </message>
    <message>
        <source>line %1 is neither an option (&quot;A. ...&quot;) nor the ANSWER line</source>
        <translation>Zeile %1 ist weder eine Option („A. …“) noch die ANSWER-Zeile</translation>
    </message>
    <message>
        <source>the question has no options before its ANSWER line</source>
        <translation>die Frage hat vor der ANSWER-Zeile keine Optionen</translation>
    </message>
    <message>
        <source>its ANSWER line names no option of the question</source>
        <translation>die ANSWER-Zeile nennt keine der Optionen der Frage</translation>
    </message>
    <message>
        <source>%1: no question in it</source>
        <translation>%1: enthält keine Frage</translation>
    </message>
</context>
<context>
    <name>Announcements</name>
    <message>
        <source>Wild</source>
        <extracomment>The symbol that stands for any other, as a screen reader names it.</extracomment>
        <translation>Joker</translation>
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
            <numerusform>Gesammelt: %1; noch %Ln</numerusform>
            <numerusform>Gesammelt: %1; noch %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>none</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>Credits %1</source>
        <translation>Credits %1</translation>
    </message>
    <message>
        <source>no win</source>
        <translation>kein Gewinn</translation>
    </message>
    <message>
        <source>%1 credits won. %2</source>
        <extracomment>%1 is the amount won, %2 the balance (&quot;Credits 512.50&quot;).</extracomment>
        <translation>%1 Credits gewonnen. %2</translation>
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
        <translation>Bonustopf gewonnen: %1 Credits. %2</translation>
    </message>
    <message>
        <source>Right. You won %1 credits. %2</source>
        <translation>Richtig. Sie haben %1 Credits gewonnen. %2</translation>
    </message>
    <message>
        <source>Wrong. You didn&apos;t win %1 credits. %2</source>
        <translation>Falsch. Die %1 Credits sind Ihnen entgangen. %2</translation>
    </message>
    <message>
        <source>Credits %1, wager %2, bonus pool %3, spins %4. %5</source>
        <extracomment>The figures key: credits, wager and bonus pool as the counters show them, the spins so far, then the collection (&quot;Collected: History; 5 to go&quot;).</extracomment>
        <translation>Credits %1, Einsatz %2, Bonustopf %3, Spins %4. %5</translation>
    </message>
    <message>
        <source>a question on %1 for %2 credits</source>
        <extracomment>%1 is the question&apos;s category, %2 the credits it is for.</extracomment>
        <translation>eine Frage zu %1 um %2 Credits</translation>
    </message>
    <message>
        <source>Borrowed %1 credits. %2</source>
        <extracomment>%1 is the amount borrowed, %2 the balance (&quot;Credits 552.00&quot;).</extracomment>
        <translation>%1 Credits geliehen. %2</translation>
    </message>
    <message>
        <source>Game loaded. %1</source>
        <extracomment>%1 is the loaded game&apos;s figures, as the figures key says them.</extracomment>
        <translation>Spiel geladen. %1</translation>
    </message>
</context>
<context>
    <name>BankCheck</name>
    <message>
        <source>the file is %1 bytes long, shorter than the %2-byte header of a question bank</source>
        <translation>die Datei ist %1 Bytes lang, kürzer als der %2 Bytes lange Dateikopf einer Fragenbank</translation>
    </message>
    <message>
        <source>the count of category %1 reads &quot;%2&quot;, a negative number</source>
        <translation>die Fragenzahl der Kategorie %1 lautet „%2“, eine negative Zahl</translation>
    </message>
    <message>
        <source>the header counts %1 questions but the file holds only %2 complete question records</source>
        <translation>der Dateikopf nennt %1 Fragen, aber die Datei enthält nur %2 vollständige Fragen</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>die Datei kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>the record lies beyond the end of the file</source>
        <translation>die Frage liegt hinter dem Ende der Datei</translation>
    </message>
    <message>
        <source>the question is blank</source>
        <translation>die Frage ist leer</translation>
    </message>
    <message>
        <source>true/false question whose answer A reads &quot;%1&quot; instead of True or False</source>
        <translation>Wahr/Falsch-Frage, deren Antwort A statt True oder False „%1“ lautet</translation>
    </message>
    <message>
        <source>true/false question with text in answer B or D</source>
        <translation>Wahr/Falsch-Frage mit Text in Antwort B oder D</translation>
    </message>
    <message>
        <source>answer A is blank</source>
        <translation>Antwort A ist leer</translation>
    </message>
    <message>
        <source>a wrong answer is blank</source>
        <translation>eine falsche Antwort ist leer</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1 is a line number of the bank file, %2 what is wrong there.</extracomment>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>line %1, question %2 (category %3): %4</source>
        <extracomment>%1 is a line number of the bank file, %2 the number of the question in the file (counting from 0), %3 its category (1 to 6), %4 what is wrong there.</extracomment>
        <translation>Zeile %1, Frage %2 (Kategorie %3): %4</translation>
    </message>
    <message>
        <source>line %1 is %2 bytes long, longer than any line of a question bank</source>
        <translation>Zeile %1 ist %2 Bytes lang, länger, als eine Zeile einer Fragenbank sein kann</translation>
    </message>
    <message>
        <source>the file ends inside line %1, which has no line end: it is cut short</source>
        <translation>die Datei endet mitten in Zeile %1, die kein Zeilenende hat: Sie wurde gekürzt</translation>
    </message>
    <message>
        <source>found an empty line</source>
        <extracomment>Said of a line of the bank file that is not what was expected there.</extracomment>
        <translation>gefunden wurde eine leere Zeile</translation>
    </message>
    <message>
        <source>found a line that is not text</source>
        <translation>gefunden wurde eine Zeile, die kein Text ist</translation>
    </message>
    <message>
        <source>found &quot;%1&quot;</source>
        <extracomment>%1 is the start of a line of the bank file, which is not what was expected there.</extracomment>
        <translation>gefunden wurde „%1“</translation>
    </message>
    <message>
        <source>the file ends before its &quot;%1&quot; line: it is cut short</source>
        <extracomment>%1 is the word a line of the bank file starts with (&quot;title:&quot;, &quot;end&quot;).</extracomment>
        <translation>die Datei endet vor der Zeile „%1“: Sie wurde gekürzt</translation>
    </message>
    <message>
        <source>expected &quot;%1&quot;, %2</source>
        <extracomment>%1 is the word the line should start with (&quot;title:&quot;), %2 says what it holds instead (&quot;found an empty line&quot;).</extracomment>
        <translation>erwartet wurde „%1“, %2</translation>
    </message>
    <message>
        <source>expected &quot;questions:&quot; and the six counts, %1</source>
        <extracomment>%1 says what the line holds instead (&quot;found an empty line&quot;).</extracomment>
        <translation>erwartet wurden „questions:“ und die sechs Fragenzahlen, %1</translation>
    </message>
    <message>
        <source>six counts are needed, one for each category, with a space between them</source>
        <translation>sechs Fragenzahlen werden gebraucht, eine für jede Kategorie, mit je einem Leerzeichen dazwischen</translation>
    </message>
    <message>
        <source>the count of category %1 is not a number of questions from 0 to %2</source>
        <translation>die Fragenzahl der Kategorie %1 ist keine Zahl von 0 bis %2</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>it is not a Unicode question bank: its first line is not &quot;%1&quot;</source>
        <extracomment>%1 is the first line every Unicode bank has (&quot;brainspin question bank: 1&quot;).</extracomment>
        <translation>die Datei ist keine Unicode-Fragenbank; ihre erste Zeile lautet nicht „%1“</translation>
    </message>
    <message>
        <source>the bank is of version %1, which this game does not read (it reads version %2)</source>
        <translation>die Fragenbank hat die Version %1, die dieses Spiel nicht liest (es liest Version %2)</translation>
    </message>
    <message>
        <source>the title</source>
        <translation>der Titel</translation>
    </message>
    <message>
        <source>the name of category %1</source>
        <translation>der Name der Kategorie %1</translation>
    </message>
    <message>
        <source>the question</source>
        <translation>die Frage</translation>
    </message>
    <message>
        <source>the answer</source>
        <translation>die Antwort</translation>
    </message>
    <message>
        <source>the answer is blank</source>
        <translation>die Antwort ist leer</translation>
    </message>
    <message>
        <source>too many answers (a question has at most five wrong answers)</source>
        <translation>zu viele Antworten (eine Frage hat höchstens fünf falsche Antworten)</translation>
    </message>
    <message>
        <source>a wrong answer</source>
        <translation>eine falsche Antwort</translation>
    </message>
    <message>
        <source>a question without wrong answers is true/false, but its answer reads &quot;%1&quot; instead of True or False</source>
        <translation>eine Frage ohne falsche Antworten ist eine Wahr/Falsch-Frage, aber ihre Antwort lautet „%1“ statt True oder False</translation>
    </message>
    <message>
        <source>%1 is not UTF-8</source>
        <extracomment>%1 names a text of the bank (&quot;the answer&quot;, &quot;the name of category 2&quot;).</extracomment>
        <translation>%1 ist nicht in UTF-8</translation>
    </message>
    <message>
        <source>%1 holds a control character (%2)</source>
        <extracomment>%1 names a text of the bank (&quot;the answer&quot;), %2 the character&apos;s code (&quot;U+0009&quot;).</extracomment>
        <translation>%1 enthält ein Steuerzeichen (%2)</translation>
    </message>
    <message>
        <source>%1 is %2 characters long; at most %3 fit</source>
        <extracomment>%1 names a text of the bank (&quot;the question&quot;).</extracomment>
        <translation>%1 ist %2 Zeichen lang; höchstens %3 passen</translation>
    </message>
    <message>
        <source>the file is larger than any question bank can be</source>
        <translation>die Datei ist größer, als eine Fragenbank sein kann</translation>
    </message>
    <message>
        <source>the header counts %1 questions but the records end after %2 (line %3)</source>
        <translation>der Dateikopf nennt %1 Fragen, aber die Fragen enden nach %2 (Zeile %3)</translation>
    </message>
    <message>
        <source>expected &quot;end&quot; after the %1 questions the header counts, %2</source>
        <extracomment>%1 is the number of questions the bank&apos;s header counts, %2 says what the line holds instead (&quot;found an empty line&quot;).</extracomment>
        <translation>erwartet wurde „end“ nach den %1 Fragen, die der Dateikopf nennt, %2</translation>
    </message>
    <message>
        <source>there is more after the &quot;end&quot; line</source>
        <translation>nach der Zeile „end“ folgt noch mehr</translation>
    </message>
    <message>
        <source>the record goes on past its last answer</source>
        <translation>nach der letzten Antwort der Frage folgt noch mehr</translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <source>Change the Banner Text</source>
        <translation>Text der Laufschrift ändern</translation>
    </message>
    <message>
        <source>Banner text</source>
        <translation>Text der Laufschrift</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message numerus="yes">
        <source>The banner text is too long to scroll in full. Only its first %n characters are shown.</source>
        <translation>
            <numerusform>Der Text der Laufschrift ist zu lang, um ganz durchzulaufen. Nur das erste Zeichen wird angezeigt.</numerusform>
            <numerusform>Der Text der Laufschrift ist zu lang, um ganz durchzulaufen. Nur die ersten %n Zeichen werden angezeigt.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1
The banner text was not changed.</source>
        <translation>%1
Der Text der Laufschrift wurde nicht geändert.</translation>
    </message>
    <message>
        <source>Banner Text</source>
        <translation>Laufschrift</translation>
    </message>
    <message>
        <source>Welcome to %1!</source>
        <extracomment>The banner&apos;s text until the player writes one; %1 is the set&apos;s title. A classic set&apos;s banner shows only the letters of Windows-1252 (Western European): no ł, ą, ę, ć, ń, ś, ź or ż.</extracomment>
        <translation>Willkommen bei %1!</translation>
    </message>
    <message>
        <source>Cannot write %1: it is a link to a file that is not a banner text</source>
        <translation>%1 kann nicht geschrieben werden: Es ist eine Verknüpfung auf eine Datei, die keine Laufschrift ist</translation>
    </message>
</context>
<context>
    <name>Catalog</name>
    <message>
        <source>damaged</source>
        <extracomment>In the Catalog&apos;s column of question counts, for a bank that cannot be played.</extracomment>
        <translation>beschädigt</translation>
    </message>
    <message>
        <source>Game set and categories</source>
        <translation>Spielsatz und Kategorien</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>Catalog</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>Game sets in:</source>
        <translation>Spielsätze in:</translation>
    </message>
    <message>
        <source>No game sets found.</source>
        <translation>Keine Spielsätze gefunden.</translation>
    </message>
    <message>
        <source>Game sets</source>
        <translation>Spielsätze</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Brainspin, a slot machine with a trivia quiz.</source>
        <translation>Brainspin, ein Spielautomat mit Quiz.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Diese Hilfe anzeigen.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version.</source>
        <translation>Die Programmversion anzeigen.</translation>
    </message>
    <message>
        <source>Play with the game sets of directory &lt;path&gt; instead of the program&apos;s own directory.</source>
        <translation>Mit den Spielsätzen des Ordners &lt;Pfad&gt; spielen statt mit denen des Programmordners.</translation>
    </message>
    <message>
        <source>path</source>
        <extracomment>The value of --dir, as the help writes it: --dir &lt;path&gt;.</extracomment>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Show the directories the game reads its game sets from and writes its saved games to, then quit.</source>
        <translation>Die Ordner anzeigen, aus denen das Spiel seine Spielsätze liest und in die es seine gespeicherten Spiele schreibt, und beenden.</translation>
    </message>
    <message>
        <source>Start with the default settings, forgetting the options chosen and where the window was (saved games keep theirs).</source>
        <translation>Mit den Standardeinstellungen starten und die gewählten Optionen sowie die Fensterposition vergessen (gespeicherte Spiele behalten ihre eigenen).</translation>
    </message>
    <message>
        <source>%1
Try --help.
</source>
        <translation>%1
Siehe --help.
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
Ohne --dir verwendet das Spiel seinen eigenen Ordner, wenn dieser eine Fragenbank
(*.QBK) enthält, sonst die installierten Datenordner: zuerst Ihren eigenen
($XDG_DATA_HOME/brainspin, in den es auch Ihre gespeicherten Spiele und Laufschriften
schreibt), dann den des Systems ($XDG_DATA_DIRS/brainspin). --where zeigt, welche
Ordner verwendet werden.
</translation>
    </message>
    <message>
        <source>Unexpected argument: %1
Try --help.
</source>
        <translation>Unerwartetes Argument: %1
Siehe --help.
</translation>
    </message>
    <message>
        <source>--dir needs the path of a directory.
Try --help.
</source>
        <translation>--dir braucht den Pfad eines Ordners.
Siehe --help.
</translation>
    </message>
    <message>
        <source>Brainspin: no game directory at %1
</source>
        <translation>Brainspin: kein Spielordner unter %1
</translation>
    </message>
    <message>
        <source>Brainspin: %1 is not a directory
</source>
        <translation>Brainspin: %1 ist kein Ordner
</translation>
    </message>
    <message>
        <source>Brainspin: the game directory %1 cannot be read
</source>
        <translation>Brainspin: der Spielordner %1 kann nicht gelesen werden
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
        <translation>Spielordner: der mit --dir angegebene
</translation>
    </message>
    <message>
        <source>Game directory: the program&apos;s own (it holds a question bank)
</source>
        <translation>Spielordner: der des Programms (er enthält eine Fragenbank)
</translation>
    </message>
    <message>
        <source>Game directory: the installed data directories
</source>
        <translation>Spielordner: die installierten Datenordner
</translation>
    </message>
    <message>
        <source>Game sets, sounds and the manual are read from, in this order:
</source>
        <translation>Spielsätze, Klänge und das Handbuch werden in dieser Reihenfolge aus diesen Ordnern gelesen:
</translation>
    </message>
    <message>
        <source>Saved games and banner texts cannot be written: the home directory is not known (HOME is not set)
</source>
        <translation>Gespeicherte Spiele und Laufschriften können nicht geschrieben werden: Der Persönliche Ordner ist unbekannt (HOME ist nicht gesetzt)
</translation>
    </message>
    <message>
        <source>Saved games (STEM.SAV), banner texts (STEM.BAN), the records of all games (BANK.record, a
damaged one moved aside as BANK.record.damaged) and imported sets are written to:
  %1
</source>
        <translation>Gespeicherte Spiele (STEM.SAV), Laufschriften (STEM.BAN), die Aufzeichnungen aller
Spiele (BANK.record; eine beschädigte wird als BANK.record.damaged beiseitegelegt)
und importierte Spielsätze werden hierhin geschrieben:
  %1
</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>a quoted field is not closed</source>
        <translation>ein Feld in Anführungszeichen ist nicht abgeschlossen</translation>
    </message>
    <message>
        <source>text follows the closing quote of a field (a quote inside a field is written twice)</source>
        <translation>nach dem schließenden Anführungszeichen eines Feldes folgt Text (ein Anführungszeichen innerhalb eines Feldes wird doppelt geschrieben)</translation>
    </message>
    <message>
        <source>a quote inside an unquoted field (quote the field and double the quote)</source>
        <translation>ein Anführungszeichen in einem Feld ohne Anführungszeichen (setzen Sie das Feld in Anführungszeichen und verdoppeln Sie das Zeichen)</translation>
    </message>
    <message>
        <source>a carriage return without a line feed</source>
        <translation>ein Wagenrücklauf ohne Zeilenvorschub</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>it could not be moved to the trash</source>
        <translation>es konnte nicht in den Papierkorb verschoben werden</translation>
    </message>
    <message>
        <source>There is no directory to save in: the home directory is not known (HOME is not set). Start the game with --dir to play from a directory of your own.</source>
        <translation>Es gibt keinen Ordner zum Speichern: Der Persönliche Ordner ist unbekannt (HOME ist nicht gesetzt). Starten Sie das Spiel mit --dir, um aus einem eigenen Ordner zu spielen.</translation>
    </message>
    <message>
        <source>Cannot make the directory %1: %2</source>
        <translation>Der Ordner %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>there is no file %1</source>
        <translation>es gibt keine Datei %1</translation>
    </message>
    <message>
        <source>the names %1 to %1-99 are all taken</source>
        <translation>die Namen %1 bis %1-99 sind alle vergeben</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a file</source>
        <translation>es ist eine benannte Pipe (FIFO), keine Datei</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>es ist ein Socket, keine Datei</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>es ist ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>Cannot write %1: it is a link to %2, which does not exist, and the game makes no file elsewhere through a link</source>
        <translation>%1 kann nicht geschrieben werden: Es ist eine Verknüpfung auf %2, das es nicht gibt, und das Spiel legt über eine Verknüpfung keine Datei an anderer Stelle an</translation>
    </message>
    <message>
        <source>Cannot write %1: it is a link to %2, which is not a file</source>
        <translation>%1 kann nicht geschrieben werden: Es ist eine Verknüpfung auf %2, das keine Datei ist</translation>
    </message>
    <message>
        <source>Cannot replace %1: the file is read-only</source>
        <translation>%1 kann nicht ersetzt werden: Die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>Cannot create a file beside %1: %2</source>
        <translation>Neben %1 kann keine Datei angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot replace %1: %2</source>
        <translation>%1 kann nicht ersetzt werden: %2</translation>
    </message>
    <message>
        <source>The game set&apos;s bank %1 is no longer there (it was removed, perhaps by another copy of the game)</source>
        <translation>Die Fragenbank %1 des Spielsatzes ist nicht mehr vorhanden (sie wurde entfernt, vielleicht von einer anderen laufenden Kopie des Spiels)</translation>
    </message>
</context>
<context>
    <name>GameSets</name>
    <message>
        <source>The game set &quot;%1&quot; cannot be loaded: %2.

The current game goes on.</source>
        <translation>Der Spielsatz „%1“ kann nicht geladen werden: %2.

Das laufende Spiel geht weiter.</translation>
    </message>
    <message>
        <source>The game set &quot;%1&quot; cannot be loaded: %2.

The game opens on the next set that can be loaded, if any.</source>
        <translation>Der Spielsatz „%1“ kann nicht geladen werden: %2.

Das Spiel öffnet den nächsten Spielsatz, der sich laden lässt, falls es einen gibt.</translation>
    </message>
    <message>
        <source>These sounds of the game set cannot be played:
%1

The game&apos;s own sounds play instead.</source>
        <translation>Diese Klänge des Spielsatzes können nicht abgespielt werden:
%1

Stattdessen werden die eigenen Klänge des Spiels abgespielt.</translation>
    </message>
    <message>
        <source>Game Set Not Loaded</source>
        <translation>Spielsatz nicht geladen</translation>
    </message>
    <message>
        <source>Sound Not Usable</source>
        <translation>Klang nicht verwendbar</translation>
    </message>
</context>
<context>
    <name>Gift</name>
    <message>
        <source>a description, not a question, which the game cannot ask</source>
        <translation>eine Beschreibung statt einer Frage; das Spiel kann sie nicht stellen</translation>
    </message>
    <message>
        <source>the answers&apos; brace is not closed</source>
        <translation>die geschweifte Klammer der Antworten ist nicht geschlossen</translation>
    </message>
    <message>
        <source>its text shows a picture or other media, which the game cannot ask</source>
        <translation>ihr Text zeigt ein Bild oder andere Medien, die das Spiel nicht zeigen kann</translation>
    </message>
    <message>
        <source>an essay question, which the game cannot ask</source>
        <translation>eine Aufsatzfrage, die das Spiel nicht stellen kann</translation>
    </message>
    <message>
        <source>a numeric question, which the game cannot ask</source>
        <translation>eine numerische Frage, die das Spiel nicht stellen kann</translation>
    </message>
    <message>
        <source>a question with weighted answers (partial credit), which the game cannot ask</source>
        <translation>eine Frage mit gewichteten Antworten (Teilpunkte), die das Spiel nicht stellen kann</translation>
    </message>
    <message>
        <source>an answer shows a picture or other media, which the game cannot ask</source>
        <translation>eine Antwort zeigt ein Bild oder andere Medien, die das Spiel nicht zeigen kann</translation>
    </message>
    <message>
        <source>a short-answer question, which the game cannot ask</source>
        <translation>eine Kurzantwortfrage, die das Spiel nicht stellen kann</translation>
    </message>
    <message>
        <source>a multiple-answer question (more than one right answer), which the game cannot ask</source>
        <translation>eine Frage mit mehreren richtigen Antworten, die das Spiel nicht stellen kann</translation>
    </message>
    <message>
        <source>a title without its closing &quot;::&quot;</source>
        <translation>ein Titel ohne schließendes „::“</translation>
    </message>
    <message>
        <source>a matching question, which the game cannot ask</source>
        <translation>eine Zuordnungsfrage, die das Spiel nicht stellen kann</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Manual Not Found</source>
        <translation>Handbuch nicht gefunden</translation>
    </message>
    <message>
        <source>The manual could not be opened: %1 is missing.

The manual, BRAINSPN.html, comes with the game: copy it into the game directory, or build or install the game again to get it back.</source>
        <translation>Das Handbuch konnte nicht geöffnet werden: %1 fehlt.

Das Handbuch, BRAINSPN.html, gehört zum Spiel: Kopieren Sie es in den Spielordner oder erstellen oder installieren Sie das Spiel neu, um es zurückzubekommen.</translation>
    </message>
    <message>
        <source>Brainspin Manual</source>
        <extracomment>The manual&apos;s window. The manual is written in English only: say so (&quot;Brainspin-Handbuch (englisch)&quot;).</extracomment>
        <translation>Brainspin-Handbuch (englisch)</translation>
    </message>
</context>
<context>
    <name>ImportQuiz</name>
    <message>
        <source>Import Quiz: %1</source>
        <translation>Quiz importieren: %1</translation>
    </message>
    <message numerus="yes">
        <source>%2: %L1 of %Ln questions can be played.</source>
        <extracomment>%2 is the quiz file&apos;s name; %Ln the number of its questions, %L1 how many of them the game can ask.</extracomment>
        <translation>
            <numerusform>%2: %L1 von %Ln Frage spielbar.</numerusform>
            <numerusform>%2: %L1 von %Ln Fragen spielbar.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message numerus="yes">
        <source>Category &amp;%1 (%Ln):</source>
        <extracomment>The field of category %1&apos;s name; %Ln is the number of its questions. The digit is the key.</extracomment>
        <translation>
            <numerusform>Kategorie &amp;%1 (%Ln Frage):</numerusform>
            <numerusform>Kategorie &amp;%1 (%Ln Fragen):</numerusform>
        </translation>
    </message>
    <message>
        <source>Left out, each with its place in the file and the reason:</source>
        <translation>Ausgelassen, jeweils mit der Stelle in der Datei und dem Grund:</translation>
    </message>
    <message>
        <source>Questions left out</source>
        <translation>Ausgelassene Fragen</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>Import Quiz</source>
        <translation>Quiz importieren</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is imported. Start a new game with it now?</source>
        <translation>„%1“ wurde importiert. Jetzt ein neues Spiel damit beginnen?</translation>
    </message>
    <message>
        <source>None of the questions of %1 can be played, so nothing was imported.</source>
        <translation>Keine der Fragen von %1 kann gespielt werden, daher wurde nichts importiert.</translation>
    </message>
    <message numerus="yes">
        <source>(and %Ln more)</source>
        <extracomment>After the first five questions left out, how many more there are.</extracomment>
        <translation>
            <numerusform>(und %Ln weitere)</numerusform>
            <numerusform>(und %Ln weitere)</numerusform>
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
        <translation>%1 ist kein Quiz, das das Spiel lesen kann. Wählen Sie %2.</translation>
    </message>
    <message>
        <source>The game has no folder of its own to write in (no home directory), so it cannot keep an imported set.</source>
        <translation>Das Spiel hat keinen eigenen Ordner zum Schreiben (keinen Persönlichen Ordner) und kann daher keinen importierten Spielsatz behalten.</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Imported Quiz</source>
        <extracomment>The title an imported quiz gets until the player names it. A title with letters outside Windows-1252 (Western European: no ł, ą, ę, Greek or Cyrillic) makes every set imported a Unicode bank, which only this game reads; keep to those letters where the language allows.</extracomment>
        <translation>Importiertes Quiz</translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2.</source>
        <translation>%1 kann nicht importiert werden: %2.</translation>
    </message>
    <message>
        <source>The file is not UTF-8: it was read as Windows-1252.</source>
        <translation>Die Datei ist nicht in UTF-8: Sie wurde als Windows-1252 gelesen.</translation>
    </message>
    <message>
        <source>%1 is taken by the files of another set, so this one is %2.</source>
        <translation>%1 ist von den Dateien eines anderen Spielsatzes belegt, daher heißt dieser %2.</translation>
    </message>
    <message>
        <source>The set is saved as %1 in %2.</source>
        <translation>Der Spielsatz wird als %1 in %2 gespeichert.</translation>
    </message>
    <message>
        <source>The set cannot be saved with these names: %1.</source>
        <translation>Der Spielsatz kann mit diesen Namen nicht gespeichert werden: %1.</translation>
    </message>
    <message>
        <source>The set could not be saved: %1.</source>
        <translation>Der Spielsatz konnte nicht gespeichert werden: %1.</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>%1 wird gelesen …</translation>
    </message>
    <message>
        <source>The classic question bank cannot hold this set (%1), so it is saved as a Unicode bank, which holds long texts, every alphabet and two to six answers a question.</source>
        <extracomment>%1 is what of the set the classic bank cannot hold, with its place in the file: &quot;quiz.json: results[3]: the question is 96 characters long; at most 72 fit&quot;.</extracomment>
        <translation>Die klassische Fragenbank kann diesen Spielsatz nicht aufnehmen (%1), daher wird er als Unicode-Bank gespeichert, die lange Texte, jedes Alphabet und zwei bis sechs Antworten je Frage aufnimmt.</translation>
    </message>
    <message>
        <source>Every name the set&apos;s files could have is taken by the files of another set, so it cannot be saved.</source>
        <translation>Jeder Name, den die Dateien des Spielsatzes haben könnten, ist schon von den Dateien eines anderen Spielsatzes belegt; daher kann der Spielsatz nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>Json</name>
    <message>
        <source>text after the end of the document</source>
        <translation>Text nach dem Ende des Dokuments</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>an unknown word</source>
        <translation>ein unbekanntes Wort</translation>
    </message>
    <message>
        <source>values nested too deep</source>
        <translation>zu tief verschachtelte Werte</translation>
    </message>
    <message>
        <source>more values than a file of its size can hold in memory</source>
        <translation>mehr Werte, als eine Datei dieser Größe im Speicher haben kann</translation>
    </message>
    <message>
        <source>the document ends early</source>
        <translation>das Dokument endet zu früh</translation>
    </message>
    <message>
        <source>an unexpected character</source>
        <translation>ein unerwartetes Zeichen</translation>
    </message>
    <message>
        <source>a malformed number</source>
        <translation>eine fehlerhafte Zahl</translation>
    </message>
    <message>
        <source>a number too large</source>
        <translation>eine zu große Zahl</translation>
    </message>
    <message>
        <source>a short \u escape</source>
        <translation>eine zu kurze \u-Escape-Sequenz</translation>
    </message>
    <message>
        <source>a malformed \u escape</source>
        <translation>eine fehlerhafte \u-Escape-Sequenz</translation>
    </message>
    <message>
        <source>a control character inside a string</source>
        <translation>ein Steuerzeichen in einer Zeichenkette</translation>
    </message>
    <message>
        <source>half of a surrogate pair</source>
        <translation>die Hälfte eines Surrogatpaars</translation>
    </message>
    <message>
        <source>an unknown escape in a string</source>
        <translation>eine unbekannte Escape-Sequenz in einer Zeichenkette</translation>
    </message>
    <message>
        <source>a string without its closing quote</source>
        <translation>eine Zeichenkette ohne schließendes Anführungszeichen</translation>
    </message>
    <message>
        <source>an array without its closing bracket</source>
        <translation>ein Array ohne schließende eckige Klammer</translation>
    </message>
    <message>
        <source>a missing comma in an array</source>
        <translation>ein fehlendes Komma in einem Array</translation>
    </message>
    <message>
        <source>a member without a quoted name</source>
        <translation>ein Element ohne Namen in Anführungszeichen</translation>
    </message>
    <message>
        <source>a missing colon after a member&apos;s name</source>
        <translation>ein fehlender Doppelpunkt nach dem Namen eines Elements</translation>
    </message>
    <message>
        <source>an object without its closing brace</source>
        <translation>ein Objekt ohne schließende geschweifte Klammer</translation>
    </message>
    <message>
        <source>a missing comma in an object</source>
        <translation>ein fehlendes Komma in einem Objekt</translation>
    </message>
</context>
<context>
    <name>Machine</name>
    <message>
        <source>Spin</source>
        <extracomment>The lever&apos;s button as a screen reader names it: the verb.</extracomment>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Pulls the lever; the Return key does the same</source>
        <translation>Zieht den Hebel; die Eingabetaste bewirkt dasselbe</translation>
    </message>
    <message>
        <source>Bet</source>
        <extracomment>The bet label&apos;s button as a screen reader names it: the verb, to stake.</extracomment>
        <translation>Setzen</translation>
    </message>
    <message>
        <source>Stakes the bet amount; the B key does the same</source>
        <translation>Setzt den Einsatzbetrag; die Taste B bewirkt dasselbe</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Credits</translation>
    </message>
    <message>
        <source>Wager</source>
        <translation>Einsatz</translation>
    </message>
    <message>
        <source>Bonus pool</source>
        <translation>Bonustopf</translation>
    </message>
    <message>
        <source>Bet amount</source>
        <translation>Einsatzbetrag</translation>
    </message>
    <message>
        <source>Spins</source>
        <extracomment>The number of spins so far, as a screen reader names its readout.</extracomment>
        <translation>Spins</translation>
    </message>
    <message>
        <source>Reel %1</source>
        <translation>Walze %1</translation>
    </message>
    <message>
        <source>turning</source>
        <extracomment>A reel&apos;s readout while the reels turn.</extracomment>
        <translation>dreht sich</translation>
    </message>
    <message>
        <source>Bonus collection</source>
        <translation>Bonussammlung</translation>
    </message>
    <message>
        <source>Click Here
to Spin
the Wheels</source>
        <extracomment>Quick Help&apos;s hint above the lever, a short line each (little room: about 11 letters a line, 3 lines).</extracomment>
        <translation>Hier klicken
zum Drehen
der Walzen</translation>
    </message>
    <message>
        <source>Click Here to
Place a Bet</source>
        <extracomment>Quick Help&apos;s hint beside the bet label, a short line each (about 16 letters a line, 2 lines).</extracomment>
        <translation>Hier klicken
zum Setzen</translation>
    </message>
    <message>
        <source>Credits:</source>
        <extracomment>Drawn on the machine left of the credits counter, in little room.</extracomment>
        <translation>Credits</translation>
    </message>
    <message>
        <source>Wager:</source>
        <extracomment>Drawn on the machine left of the wager counter, in little room.</extracomment>
        <translation>Einsatz</translation>
    </message>
    <message>
        <source>Payoffs:</source>
        <extracomment>Drawn large above the pay table: what each winning line pays.</extracomment>
        <translation>Gewinnplan</translation>
    </message>
    <message>
        <source>Bonus</source>
        <extracomment>The first of two words drawn large above the bonus pool&apos;s counter (&quot;Bonus Pool&quot;).</extracomment>
        <translation>Bonus-</translation>
    </message>
    <message>
        <source>Pool</source>
        <extracomment>The second of two words drawn large above the bonus pool&apos;s counter (&quot;Bonus Pool&quot;).</extracomment>
        <translation>Topf</translation>
    </message>
    <message>
        <source>Spins: %1</source>
        <extracomment>Drawn at the top right of the machine; %1 is the number of spins, &quot;1,234&quot; in every language.</extracomment>
        <translation>Spins: %1</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&lt;&amp;empty&gt;</source>
        <extracomment>In File &gt; New Game when no game set is found.</extracomment>
        <translation>&lt;&amp;leer&gt;</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Laden</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Import Quiz…</source>
        <translation>Quiz &amp;importieren …</translation>
    </message>
    <message>
        <source>&amp;Remove Game Set…</source>
        <translation>Spielsatz &amp;entfernen …</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <extracomment>Ends the program.</extracomment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Bet Amount</source>
        <translation>&amp;Einsatzbetrag</translation>
    </message>
    <message>
        <source>&amp;Digit Colors</source>
        <translation>&amp;Ziffernfarbe</translation>
    </message>
    <message>
        <source>Ba&amp;nner</source>
        <extracomment>The line of text that scrolls across the machine.</extracomment>
        <translation>&amp;Laufschrift</translation>
    </message>
    <message>
        <source>&amp;Spin Speed</source>
        <translation>Dreh&amp;geschwindigkeit</translation>
    </message>
    <message>
        <source>&amp;Game Mode</source>
        <translation>Spiel&amp;modus</translation>
    </message>
    <message>
        <source>&amp;Difficulty Level</source>
        <translation>&amp;Schwierigkeitsgrad</translation>
    </message>
    <message>
        <source>S&amp;ound</source>
        <translation>T&amp;on</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <extracomment>How loud the sounds play.</extracomment>
        <translation>Laut&amp;stärke</translation>
    </message>
    <message>
        <source>Banner &amp;Text</source>
        <extracomment>Opens the window where the player writes the scrolling banner&apos;s text.</extracomment>
        <translation>Laufschrift&amp;text</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>&amp;Bank</source>
        <extracomment>The bank of money: borrowing credits and the statement of the account.</extracomment>
        <translation>&amp;Bank</translation>
    </message>
    <message>
        <source>&amp;Borrow</source>
        <translation>&amp;Leihen</translation>
    </message>
    <message>
        <source>&amp;Statement</source>
        <extracomment>The statement of the player&apos;s account: stakes, wins, questions.</extracomment>
        <translation>&amp;Kontoauszug</translation>
    </message>
    <message>
        <source>&amp;Auto Spin</source>
        <extracomment>Auto Spin spins again and again until a spin wins.</extracomment>
        <translation>&amp;Automatisch drehen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;Quick Help</source>
        <extracomment>Shows two hints on the machine: where to click to bet and to spin.</extracomment>
        <translation>&amp;Schnellhilfe</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <extracomment>Opens the manual, which is written in English only: say so (&quot;&amp;Handbuch (englisch)&quot;).</extracomment>
        <translation>&amp;Handbuch (englisch)</translation>
    </message>
    <message>
        <source>&amp;Catalog</source>
        <extracomment>Lists the game sets found: their titles, categories and numbers of questions.</extracomment>
        <translation>&amp;Katalog</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>&amp;Blau</translation>
    </message>
    <message>
        <source>&amp;Cyan</source>
        <translation>&amp;Cyan</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Grün</translation>
    </message>
    <message>
        <source>&amp;Purple</source>
        <translation>&amp;Violett</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>&amp;Rot</translation>
    </message>
    <message>
        <source>&amp;White</source>
        <translation>&amp;Weiß</translation>
    </message>
    <message>
        <source>&amp;Yellow</source>
        <translation>G&amp;elb</translation>
    </message>
    <message>
        <source>&amp;Very Fast</source>
        <translation>&amp;Sehr schnell</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>Sch&amp;nell</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Mittel</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Langsam</translation>
    </message>
    <message>
        <source>O&amp;n</source>
        <translation>&amp;Ein</translation>
    </message>
    <message>
        <source>O&amp;ff</source>
        <translation>&amp;Aus</translation>
    </message>
    <message>
        <source>Slot &amp;Only</source>
        <translation>Nur &amp;Automat</translation>
    </message>
    <message>
        <source>Slot and &amp;Trivia</source>
        <translation>Automat und &amp;Quiz</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Schwer</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Leicht</translation>
    </message>
    <message>
        <source>&amp;Full</source>
        <translation>&amp;Voll</translation>
    </message>
    <message>
        <source>&amp;High</source>
        <translation>&amp;Hoch</translation>
    </message>
    <message>
        <source>&amp;Low</source>
        <translation>&amp;Niedrig</translation>
    </message>
    <message>
        <source>&amp;Quiet</source>
        <translation>L&amp;eise</translation>
    </message>
    <message>
        <source>&amp;Auto Play</source>
        <extracomment>The menu of playing without a hand on the lever; its one item is Auto Spin.</extracomment>
        <translation>&amp;Automatik</translation>
    </message>
</context>
<context>
    <name>MoodleXml</name>
    <message>
        <source>an embedded-answers (Cloze) question, which the game cannot ask</source>
        <translation>eine Lückentextfrage mit eingebetteten Antworten (Cloze), die das Spiel nicht stellen kann</translation>
    </message>
    <message>
        <source>a calculated question, which the game cannot ask</source>
        <translation>eine berechnete Frage, die das Spiel nicht stellen kann</translation>
    </message>
    <message>
        <source>a drag-and-drop question, which the game cannot ask</source>
        <translation>eine Drag-and-Drop-Frage, die das Spiel nicht stellen kann</translation>
    </message>
    <message>
        <source>a select-missing-words question, which the game cannot ask</source>
        <translation>eine Frage zur Auswahl fehlender Wörter, die das Spiel nicht stellen kann</translation>
    </message>
    <message>
        <source>a random short-answer matching question, which the game cannot ask</source>
        <translation>eine Zuordnungsfrage aus zufälligen Kurzantwortfragen, die das Spiel nicht stellen kann</translation>
    </message>
    <message>
        <source>an ordering question, which the game cannot ask</source>
        <translation>eine Anordnungsfrage, die das Spiel nicht stellen kann</translation>
    </message>
    <message>
        <source>a true/false question needs its answer true or false worth 100 %</source>
        <translation>eine Wahr/Falsch-Frage braucht als Antwort true oder false, mit 100&#xa0;% bewertet</translation>
    </message>
    <message>
        <source>an answer&apos;s fraction is not a number</source>
        <translation>die Bewertung (fraction) einer Antwort ist keine Zahl</translation>
    </message>
    <message>
        <source>no answer is right (none is worth 100 %)</source>
        <translation>keine Antwort ist richtig (keine ist mit 100&#xa0;% bewertet)</translation>
    </message>
    <message>
        <source>a question of the type &quot;%1&quot;, which the game cannot ask</source>
        <translation>eine Frage vom Typ „%1“, die das Spiel nicht stellen kann</translation>
    </message>
    <message>
        <source>%1:%2: not XML: %3</source>
        <translation>%1:%2: kein XML: %3</translation>
    </message>
    <message>
        <source>%1: not a Moodle XML export: its outermost element is &lt;%2&gt;, not &lt;quiz&gt;</source>
        <translation>%1: kein XML-Export aus Moodle: das äußerste Element ist &lt;%2&gt;, nicht &lt;quiz&gt;</translation>
    </message>
</context>
<context>
    <name>OpenTdb</name>
    <message>
        <source>%1: not JSON: %2</source>
        <translation>%1: kein JSON: %2</translation>
    </message>
    <message>
        <source>%1: the database answered with response code %2 and no questions</source>
        <translation>%1: die Datenbank antwortete mit dem Code %2 und ohne Fragen</translation>
    </message>
    <message>
        <source>%1: no &quot;results&quot; list of questions</source>
        <translation>%1: keine Liste „results“ mit Fragen</translation>
    </message>
    <message>
        <source>a field is missing or cannot be decoded</source>
        <translation>ein Feld fehlt oder lässt sich nicht dekodieren</translation>
    </message>
    <message>
        <source>an unsupported type &quot;%1&quot;</source>
        <translation>ein nicht unterstützter Typ „%1“</translation>
    </message>
</context>
<context>
    <name>QuestionPanel</name>
    <message>
        <source>True</source>
        <translation>Wahr</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Answer %1; the key %1 chooses it</source>
        <translation>Antwort %1; die Taste %1 wählt sie</translation>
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
        <translation>Schließt die Frage; die Eingabetaste bewirkt dasselbe</translation>
    </message>
    <message>
        <source>%1 Category: %2</source>
        <translation>%1 Kategorie: %2</translation>
    </message>
    <message>
        <source>For %1 credits...</source>
        <extracomment>The question panel&apos;s caption while the question waits; %1 is the win it holds, &quot;1,250&quot;.</extracomment>
        <translation>Um %1 Credits …</translation>
    </message>
    <message>
        <source>You won %1 credits!</source>
        <translation>Sie haben %1 Credits gewonnen!</translation>
    </message>
    <message>
        <source>You didn&apos;t win %1 credits!</source>
        <translation>Die %1 Credits sind Ihnen entgangen!</translation>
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
        <translation>Alle Quizdateien (%1)</translation>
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
        <translation>eine Datei der Open Trivia Database</translation>
    </message>
    <message>
        <source>Moodle GIFT</source>
        <translation>Moodle GIFT</translation>
    </message>
    <message>
        <source>a Moodle GIFT export</source>
        <translation>einen GIFT-Export aus Moodle</translation>
    </message>
    <message>
        <source>A set&apos;s questions</source>
        <translation>Die Fragen eines Spielsatzes</translation>
    </message>
    <message>
        <source>the questions of a set&apos;s source</source>
        <translation>die Fragen aus der Quelle eines Spielsatzes</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>Two choices joined, &quot;a or b&quot;; the last two of a longer list.</extracomment>
        <translation>%1 oder %2</translation>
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
        <translation>einen XML-Export aus Moodle</translation>
    </message>
    <message>
        <source>Aiken</source>
        <translation>Aiken</translation>
    </message>
    <message>
        <source>an Aiken file</source>
        <translation>eine Aiken-Datei</translation>
    </message>
    <message>
        <source>Spreadsheet CSV</source>
        <translation>CSV-Tabelle</translation>
    </message>
    <message>
        <source>a spreadsheet saved as CSV</source>
        <translation>eine als CSV gespeicherte Tabelle</translation>
    </message>
</context>
<context>
    <name>QuizImport</name>
    <message>
        <source>the question is blank</source>
        <translation>die Frage ist leer</translation>
    </message>
    <message>
        <source>a true/false question needs the answer True or False</source>
        <translation>eine Wahr/Falsch-Frage braucht die Antwort True oder False</translation>
    </message>
    <message>
        <source>an answer is blank</source>
        <translation>eine Antwort ist leer</translation>
    </message>
    <message>
        <source>an exact duplicate of the question at %1</source>
        <translation>genau dieselbe Frage wie die unter %1</translation>
    </message>
    <message>
        <source>the category &quot;%1&quot; is named &quot;%2&quot; to fit %3 characters</source>
        <translation>die Kategorie „%1“ heißt nun „%2“, damit sie in %3 Zeichen passt</translation>
    </message>
    <message>
        <source>its category already has 999 questions, the most a bank holds</source>
        <translation>ihre Kategorie hat schon 999 Fragen, so viele, wie eine Fragenbank höchstens fasst</translation>
    </message>
    <message>
        <source>no wrong answers (%1; a question takes one to five)</source>
        <translation>keine falschen Antworten (%1; eine Frage hat eine bis fünf)</translation>
    </message>
    <message>
        <source>more wrong answers than a question takes (%1; a question takes one to five)</source>
        <translation>mehr falsche Antworten, als eine Frage haben kann (%1; eine Frage hat eine bis fünf)</translation>
    </message>
    <message>
        <source>a wrong answer reads the same as the right one</source>
        <translation>eine falsche Antwort lautet wie die richtige</translation>
    </message>
    <message>
        <source>the title &quot;%1&quot;</source>
        <translation>der Titel „%1“</translation>
    </message>
    <message>
        <source>the category name &quot;%1&quot;</source>
        <translation>der Kategoriename „%1“</translation>
    </message>
    <message>
        <source>Questions</source>
        <extracomment>The name of the category of a quiz&apos;s questions when the quiz names no category for them.</extracomment>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>its category &quot;%1&quot; would be a seventh; a set has six</source>
        <translation>ihre Kategorie „%1“ wäre eine siebte; ein Spielsatz hat sechs</translation>
    </message>
</context>
<context>
    <name>QuizText</name>
    <message>
        <source>%1: cannot be read: %2</source>
        <translation>%1: kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1: larger than 64 MiB, more than any quiz or set source</source>
        <translation>%1: größer als 64 MiB, mehr als jedes Quiz oder jede Quelle eines Spielsatzes</translation>
    </message>
    <message>
        <source>the title</source>
        <translation>der Titel</translation>
    </message>
    <message>
        <source>no question could be kept</source>
        <translation>keine Frage konnte übernommen werden</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the name of category %1</source>
        <translation>der Name der Kategorie %1</translation>
    </message>
    <message>
        <source>the question</source>
        <translation>die Frage</translation>
    </message>
    <message>
        <source>the answer</source>
        <translation>die Antwort</translation>
    </message>
    <message>
        <source>wrong answer %1</source>
        <translation>die falsche Antwort %1</translation>
    </message>
    <message>
        <source>a byte sequence that is not UTF-8</source>
        <translation>eine Bytefolge, die kein UTF-8 ist</translation>
    </message>
    <message>
        <source>the character &apos;%1&apos; (%2)</source>
        <translation>das Zeichen „%1“ (%2)</translation>
    </message>
    <message>
        <source>%1 holds %2, which Windows-1252 cannot hold</source>
        <extracomment>%1 names a text (&quot;the title&quot;, &quot;the question&quot;), %2 a character (&quot;the character &apos;ł&apos; (U+0142)&quot;).</extracomment>
        <translation>%1 enthält %2, das Windows-1252 nicht darstellen kann</translation>
    </message>
    <message>
        <source>%1 holds a control character (a line break or a tab); the game shows one line</source>
        <translation>%1 enthält ein Steuerzeichen (einen Zeilenumbruch oder einen Tabulator); das Spiel zeigt nur eine Zeile an</translation>
    </message>
    <message>
        <source>%1 is %2 characters long; at most %3 fit</source>
        <translation>%1 ist %2 Zeichen lang; höchstens %3 passen</translation>
    </message>
    <message>
        <source>a wrong answer reads T/F, which the classic bank takes for its true/false marker</source>
        <translation>eine falsche Antwort lautet T/F, was die klassische Fragenbank als Kennzeichen einer Wahr/Falsch-Frage liest</translation>
    </message>
    <message>
        <source>%1 is not UTF-8</source>
        <extracomment>%1 names a text (&quot;the title&quot;, &quot;the question&quot;).</extracomment>
        <translation>%1 ist nicht in UTF-8</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <source>&quot;%1&quot; needs one whole number</source>
        <translation>„%1“ braucht eine ganze Zahl</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs one amount</source>
        <translation>„%1“ braucht einen Betrag</translation>
    </message>
    <message>
        <source>a category line reads &quot;category C asked N right M&quot;, M at most N</source>
        <translation>eine Kategoriezeile lautet „category C asked N right M“, M höchstens N</translation>
    </message>
    <message>
        <source>an order line reads &quot;order C FINGERPRINT COUNT Q...&quot;</source>
        <translation>eine Reihenfolgezeile lautet „order C FINGERPRINT COUNT Q...“</translation>
    </message>
    <message>
        <source>the fingerprint is not 16 hex digits</source>
        <translation>der Fingerabdruck besteht nicht aus 16 Hexadezimalziffern</translation>
    </message>
    <message>
        <source>a question&apos;s place lies outside its category</source>
        <translation>die Stelle einer Frage liegt außerhalb ihrer Kategorie</translation>
    </message>
    <message>
        <source>the places are not in ascending order</source>
        <translation>die Stellen sind nicht aufsteigend geordnet</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>the record of a later version of Brainspin (&quot;%1&quot;)</source>
        <translation>die Aufzeichnung einer neueren Version von Brainspin („%1“)</translation>
    </message>
    <message>
        <source>not a Brainspin set record</source>
        <translation>keine Aufzeichnung eines Brainspin-Spielsatzes</translation>
    </message>
    <message>
        <source>text follows the check line</source>
        <translation>nach der Prüfzeile folgt Text</translation>
    </message>
    <message>
        <source>a check line in a record of version 1, which has none</source>
        <translation>eine Prüfzeile in einer Aufzeichnung der Version 1, die keine hat</translation>
    </message>
    <message>
        <source>the check line needs 16 hex digits</source>
        <translation>die Prüfzeile braucht 16 Hexadezimalziffern</translation>
    </message>
    <message>
        <source>the check figure does not match the figures: the file was cut short or edited</source>
        <translation>die Prüfsumme passt nicht zu den Werten: Die Datei wurde gekürzt oder bearbeitet</translation>
    </message>
    <message>
        <source>a line holds a control character</source>
        <translation>eine Zeile enthält ein Steuerzeichen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given twice</source>
        <translation>„%1“ kommt zweimal vor</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>the file ends before its check line: it was cut short</source>
        <translation>die Datei endet vor der Prüfzeile: Sie wurde gekürzt</translation>
    </message>
    <message>
        <source>Record of All Games</source>
        <translation>Aufzeichnung aller Spiele</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>sie kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>it is larger than any record of a set can be</source>
        <translation>sie ist größer, als eine Aufzeichnung eines Spielsatzes sein kann</translation>
    </message>
    <message>
        <source>The record of all games with this set (%1) was written by a later version of Brainspin, which this one cannot read. It is left as it is, and this game is not recorded in it.</source>
        <translation>Die Aufzeichnung aller Spiele mit diesem Spielsatz (%1) wurde von einer neueren Version von Brainspin geschrieben, die diese nicht lesen kann. Sie bleibt, wie sie ist, und dieses Spiel wird nicht darin aufgezeichnet.</translation>
    </message>
    <message>
        <source>The record of all games with this set (%1) is damaged: %2. It starts afresh; the old file is kept as %3.</source>
        <translation>Die Aufzeichnung aller Spiele mit diesem Spielsatz (%1) ist beschädigt: %2. Sie beginnt von vorn; die alte Datei bleibt als %3 erhalten.</translation>
    </message>
    <message>
        <source>The record of all games with this set (%1) is damaged: %2. It could not be moved aside (%3), so it is left as it is and this game is not recorded in it.</source>
        <translation>Die Aufzeichnung aller Spiele mit diesem Spielsatz (%1) ist beschädigt: %2. Sie konnte nicht beiseitegelegt werden (%3), daher bleibt sie, wie sie ist, und dieses Spiel wird nicht darin aufgezeichnet.</translation>
    </message>
    <message>
        <source>The record of all games with this set cannot be written: %1. The game goes on, and tries again as it plays.</source>
        <translation>Die Aufzeichnung aller Spiele mit diesem Spielsatz kann nicht geschrieben werden: %1. Das Spiel geht weiter und versucht es beim Spielen erneut.</translation>
    </message>
</context>
<context>
    <name>RemoveGameSet</name>
    <message>
        <source>Remove Game Set</source>
        <translation>Spielsatz entfernen</translation>
    </message>
    <message>
        <source>Your own game sets (the bundled sets stay):</source>
        <translation>Ihre eigenen Spielsätze (die mitgelieferten bleiben):</translation>
    </message>
    <message>
        <source>Your own game sets</source>
        <translation>Ihre eigenen Spielsätze</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A set offered for removal: its title and its bank&apos;s file name.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Also remove its &amp;saved games, banner text and statement record</source>
        <translation>Auch die &amp;gespeicherten Spiele, die Laufschrift und die Aufzeichnung aller Spiele entfernen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot;?</source>
        <translation>„%1“ entfernen?</translation>
    </message>
    <message>
        <source>These files go to the trash, from where the file manager can restore them:</source>
        <translation>Diese Dateien kommen in den Papierkorb, aus dem die Dateiverwaltung sie wiederherstellen kann:</translation>
    </message>
    <message>
        <source>There is no trash on the file system of %1, so these files are deleted for good:</source>
        <translation>Auf dem Dateisystem von %1 gibt es keinen Papierkorb, daher werden diese Dateien endgültig gelöscht:</translation>
    </message>
    <message>
        <source>These stay, since another game set uses them too:</source>
        <translation>Diese bleiben, weil ein anderer Spielsatz sie auch verwendet:</translation>
    </message>
    <message>
        <source>%1 (used by %2)</source>
        <extracomment>A file kept, and the bank of the other game set that uses it.</extracomment>
        <translation>%1 (verwendet von %2)</translation>
    </message>
    <message>
        <source>Remove Game Set: %1</source>
        <translation>Spielsatz entfernen: %1</translation>
    </message>
    <message>
        <source>There is no game set of your own to remove, other than the one being played. Sets you import are kept in your data folder.</source>
        <translation>Außer dem gerade gespielten gibt es keinen eigenen Spielsatz, der sich entfernen ließe. Spielsätze, die Sie importieren, werden in Ihrem Datenordner aufbewahrt.</translation>
    </message>
    <message>
        <source>There is no game set of your own to remove, other than the one being played. Sets you import are kept in %1.</source>
        <translation>Außer dem gerade gespielten gibt es keinen eigenen Spielsatz, der sich entfernen ließe. Spielsätze, die Sie importieren, werden in %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>The game set could not be removed:%1</source>
        <translation>Der Spielsatz konnte nicht entfernt werden:%1</translation>
    </message>
    <message>
        <source>These files could not be removed:%1</source>
        <translation>Diese Dateien konnten nicht entfernt werden:%1</translation>
    </message>
</context>
<context>
    <name>SavedGames</name>
    <message>
        <source>Name of Game:</source>
        <translation>Name des Spiels:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Load a Game</source>
        <translation>Spiel laden</translation>
    </message>
    <message>
        <source>Save a Game</source>
        <translation>Spiel speichern</translation>
    </message>
    <message>
        <source>Game Slot #%1</source>
        <translation>Spielstand %1</translation>
    </message>
    <message>
        <source>Saved Games</source>
        <translation>Gespeicherte Spiele</translation>
    </message>
    <message>
        <source>The saved-game file could not be created, so games cannot be saved or loaded.

%1</source>
        <translation>Die Spielstanddatei konnte nicht angelegt werden, daher können keine Spiele gespeichert oder geladen werden.

%1</translation>
    </message>
    <message>
        <source>The game was not saved. Your saved games are as they were.

%1</source>
        <translation>Das Spiel wurde nicht gespeichert. Ihre gespeicherten Spiele sind unverändert.

%1</translation>
    </message>
    <message>
        <source>The saved-game file %1 could not be read, so games cannot be saved or loaded.</source>
        <translation>Die Spielstanddatei %1 konnte nicht gelesen werden, daher können keine Spiele gespeichert oder geladen werden.</translation>
    </message>
    <message>
        <source>The saved-game file %1 is a link to a file that is no saved-game file, so games cannot be saved or loaded.</source>
        <translation>Die Spielstanddatei %1 ist eine Verknüpfung auf eine Datei, die keine Spielstanddatei ist, daher können keine Spiele gespeichert oder geladen werden.</translation>
    </message>
    <message>
        <source>The saved-game file %1 is longer than a saved-game file (%2 bytes), so games cannot be saved or loaded. Move it away to start a new one.</source>
        <translation>Die Spielstanddatei %1 ist größer, als eine Spielstanddatei sein kann (%2 Bytes), daher können keine Spiele gespeichert oder geladen werden. Verschieben Sie sie an einen anderen Ort, damit eine neue angelegt wird.</translation>
    </message>
</context>
<context>
    <name>SetSource</name>
    <message>
        <source>the file is empty; its first row must be category,question,answer,wrong1,wrong2,wrong3</source>
        <translation>die Datei ist leer; ihre erste Zeile muss category,question,answer,wrong1,wrong2,wrong3 sein</translation>
    </message>
    <message>
        <source>the row has %1 fields; the header has %2</source>
        <translation>die Zeile hat %1 Felder; die Kopfzeile hat %2</translation>
    </message>
    <message>
        <source>the category is missing</source>
        <translation>die Kategorie fehlt</translation>
    </message>
    <message>
        <source>unknown category &quot;%1&quot;; categories are numbered 1 to 6</source>
        <translation>unbekannte Kategorie „%1“; die Kategorien sind von 1 bis 6 nummeriert</translation>
    </message>
    <message>
        <source>the question is blank</source>
        <translation>die Frage ist leer</translation>
    </message>
    <message>
        <source>the answer is blank</source>
        <translation>die Antwort ist leer</translation>
    </message>
    <message>
        <source>a true/false question (no wrong answers) needs the answer True or False, not &quot;%1&quot;</source>
        <translation>eine Wahr/Falsch-Frage (ohne falsche Antworten) braucht die Antwort True oder False, nicht „%1“</translation>
    </message>
    <message>
        <source>the same question as on line %1</source>
        <translation>dieselbe Frage wie in Zeile %1</translation>
    </message>
    <message>
        <source>category %1 has more than 999 questions, the most a bank holds</source>
        <translation>Kategorie %1 hat mehr als 999 Fragen, so viele, wie eine Fragenbank höchstens fasst</translation>
    </message>
    <message>
        <source>the first row must be exactly category,question,answer,wrong1,wrong2,wrong3 (or wrong1 to wrong5, and a last column flag)</source>
        <translation>die erste Zeile muss genau category,question,answer,wrong1,wrong2,wrong3 sein (oder wrong1 bis wrong5 und als letzte Spalte flag)</translation>
    </message>
    <message>
        <source>wrong answer %1 is blank but wrong answer %2 is not; the wrong answers fill the first columns</source>
        <translation>die falsche Antwort %1 ist leer, die falsche Antwort %2 aber nicht; die falschen Antworten füllen die ersten Spalten</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>%1: %2=%3 names no choice; the setting keeps its default</source>
        <extracomment>%1 is the settings file, %2 a setting&apos;s name in it, %3 the value it holds.</extracomment>
        <translation>%1: %2=%3 ist kein gültiger Wert; die Einstellung behält ihren Standardwert</translation>
    </message>
    <message>
        <source>%1: the window&apos;s size is not two whole numbers; the window opens at its own size</source>
        <translation>%1: die Größe des Fensters besteht nicht aus zwei ganzen Zahlen; das Fenster öffnet sich in seiner Standardgröße</translation>
    </message>
    <message>
        <source>%1 cannot be deleted (%2); the game starts with its settings as they are</source>
        <extracomment>%1 is the settings file, %2 why it could not be deleted.</extracomment>
        <translation>%1 kann nicht gelöscht werden (%2); das Spiel startet mit den unveränderten Einstellungen</translation>
    </message>
    <message>
        <source>%1 is damaged; the game starts with its default settings and keeps the file as %2</source>
        <extracomment>%1 is the settings file, %2 where the damaged file was moved.</extracomment>
        <translation>%1 ist beschädigt; das Spiel startet mit den Standardeinstellungen und bewahrt die Datei als %2 auf</translation>
    </message>
    <message>
        <source>%1 is damaged; the game starts with its default settings</source>
        <translation>%1 ist beschädigt; das Spiel startet mit den Standardeinstellungen</translation>
    </message>
    <message>
        <source>%1 cannot be read; the game starts with its default settings</source>
        <translation>%1 kann nicht gelesen werden; das Spiel startet mit den Standardeinstellungen</translation>
    </message>
    <message>
        <source>%1 cannot be written; the settings of this run are not kept</source>
        <translation>%1 kann nicht geschrieben werden; die Einstellungen dieser Sitzung werden nicht gespeichert</translation>
    </message>
    <message>
        <source>%1: the window&apos;s size, %L2 by %L3 pixels, is out of range; the window opens at its own size</source>
        <extracomment>%1 is the settings file; %L2 by %L3 the window&apos;s width and height in pixels, as the file holds them.</extracomment>
        <translation>%1: die Größe des Fensters, %L2 × %L3 Pixel, liegt außerhalb des zulässigen Bereichs; das Fenster öffnet sich in seiner Standardgröße</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>%1:%2: the first row names no question column (Question)</source>
        <translation>%1:%2: die erste Zeile nennt keine Spalte für die Frage (Frage)</translation>
    </message>
    <message>
        <source>%1:%2: the first row names no column of right answers (Answer, Correct answer)</source>
        <translation>%1:%2: die erste Zeile nennt keine Spalte für die richtige Antwort (Antwort, Richtige Antwort)</translation>
    </message>
    <message>
        <source>the row has %1 fields; the first row names %2</source>
        <translation>die Zeile hat %1 Felder, die erste Zeile nur %2</translation>
    </message>
    <message>
        <source>%1:%2: %3</source>
        <translation>%1:%2: %3</translation>
    </message>
    <message>
        <source>%1: the file is empty; its first row names its columns (Question, Answer, ...)</source>
        <translation>%1: die Datei ist leer; in ihre erste Zeile gehören die Namen der Spalten (Frage, Antwort, …)</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>the file cannot be read</source>
        <translation>die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>larger than the sounds the game plays</source>
        <translation>größer als die Klänge, die das Spiel abspielt</translation>
    </message>
    <message>
        <source>not PCM (format tag %1)</source>
        <translation>kein PCM (Formatkennung %1)</translation>
    </message>
    <message>
        <source>%1-bit floating-point samples</source>
        <translation>%1-Bit-Gleitkomma-Abtastwerte</translation>
    </message>
    <message>
        <source>%1-bit samples</source>
        <translation>%1-Bit-Abtastwerte</translation>
    </message>
    <message>
        <source>a sample rate of %1 Hz, outside 8000 to 192000 Hz</source>
        <translation>eine Abtastrate von %1 Hz, außerhalb von 8000 bis 192000 Hz</translation>
    </message>
    <message>
        <source>a block size that does not fit the format</source>
        <translation>eine Blockgröße, die nicht zum Format passt</translation>
    </message>
    <message>
        <source>a byte rate that does not fit the format</source>
        <translation>eine Byterate, die nicht zum Format passt</translation>
    </message>
    <message>
        <source>no data</source>
        <translation>keine Daten</translation>
    </message>
    <message>
        <source>not a RIFF WAVE image</source>
        <translation>keine RIFF-WAVE-Daten</translation>
    </message>
    <message>
        <source>a RIFF length that does not match the image</source>
        <translation>eine RIFF-Länge, die nicht zu den Daten passt</translation>
    </message>
    <message>
        <source>a &apos;%1&apos; chunk longer than the image</source>
        <translation>ein „%1“-Block, der länger als die Daten ist</translation>
    </message>
    <message>
        <source>two format chunks</source>
        <translation>zwei Formatblöcke</translation>
    </message>
    <message>
        <source>a format chunk too short</source>
        <translation>ein zu kurzer Formatblock</translation>
    </message>
    <message>
        <source>an extensible format chunk that names no PCM sub-format</source>
        <translation>ein erweiterbarer Formatblock, der kein PCM-Unterformat nennt</translation>
    </message>
    <message>
        <source>sample data before the format chunk</source>
        <translation>Abtastwerte vor dem Formatblock</translation>
    </message>
    <message>
        <source>no samples</source>
        <translation>keine Abtastwerte</translation>
    </message>
    <message>
        <source>longer than the sounds the game plays</source>
        <translation>länger als die Klänge, die das Spiel abspielt</translation>
    </message>
    <message>
        <source>no sample data</source>
        <translation>keine Abtastwerte</translation>
    </message>
    <message>
        <source>no format chunk</source>
        <translation>kein Formatblock</translation>
    </message>
    <message numerus="yes">
        <source>%Ln channels</source>
        <extracomment>Why a sound cannot be played: it has %Ln channels, where the game plays mono and stereo.</extracomment>
        <translation>
            <numerusform>%Ln Kanal</numerusform>
            <numerusform>%Ln Kanäle</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Statement</name>
    <message>
        <source>%1 %</source>
        <extracomment>A percentage in the Statement; %1 is the number with its decimals (&quot;89.29&quot;).</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Category %1</source>
        <translation>Kategorie %1</translation>
    </message>
    <message>
        <source>Machine&apos;s return, Slot Only</source>
        <translation>Auszahlungsquote des Automaten, „Nur Automat“</translation>
    </message>
    <message>
        <source>Machine&apos;s return, Slot and Trivia, every answer right</source>
        <translation>Auszahlungsquote des Automaten, „Automat und Quiz“, alle Antworten richtig</translation>
    </message>
    <message>
        <source>Spins</source>
        <translation>Spins</translation>
    </message>
    <message>
        <source>Credits staked</source>
        <translation>Gesetzte Credits</translation>
    </message>
    <message>
        <source>Paid out</source>
        <translation>Ausgezahlt</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Borrowed</source>
        <translation>Geliehen</translation>
    </message>
    <message>
        <source>Return so far, bonus pools aside</source>
        <translation>Bisherige Quote ohne Bonustöpfe</translation>
    </message>
    <message>
        <source>Largest win</source>
        <translation>Größter Gewinn</translation>
    </message>
    <message>
        <source>Bonus pools won</source>
        <translation>Gewonnene Bonustöpfe</translation>
    </message>
    <message>
        <source>Paid from bonus pools</source>
        <translation>Aus Bonustöpfen ausgezahlt</translation>
    </message>
    <message>
        <source>not kept without a game set</source>
        <extracomment>In the Statement&apos;s column of all games, when no game set is loaded.</extracomment>
        <translation>ohne Spielsatz nicht aufgezeichnet</translation>
    </message>
    <message>
        <source>%1: %L2 asked, %L3 right</source>
        <extracomment>A category&apos;s questions in the Statement: %1 its name, %L2 asked, %L3 answered right.</extracomment>
        <translation>%1: %L2 gestellt, %L3 richtig</translation>
    </message>
    <message>
        <source>Questions by category</source>
        <translation>Fragen nach Kategorie</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Kontoauszug</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>This game</source>
        <translation>Dieses Spiel</translation>
    </message>
    <message>
        <source>All games with this set</source>
        <translation>Alle Spiele mit diesem Spielsatz</translation>
    </message>
    <message>
        <source>Questions, this game</source>
        <translation>Fragen, dieses Spiel</translation>
    </message>
    <message>
        <source>Questions, all games</source>
        <translation>Fragen, alle Spiele</translation>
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
        <translation>es ist keine brauchbare Windows-Bitmap: %1</translation>
    </message>
    <message>
        <source>the file is too short</source>
        <translation>die Datei ist zu kurz</translation>
    </message>
    <message>
        <source>it does not start with &quot;BM&quot; (another kind of picture?)</source>
        <translation>es beginnt nicht mit „BM“ (ein anderes Bildformat?)</translation>
    </message>
    <message>
        <source>its header is of an unknown kind</source>
        <translation>sein Dateikopf hat ein unbekanntes Format</translation>
    </message>
    <message>
        <source>the file ends inside its header</source>
        <translation>die Datei endet mitten im Dateikopf</translation>
    </message>
    <message>
        <source>its height is out of range</source>
        <translation>seine Höhe liegt außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>it declares no pixels</source>
        <translation>es gibt keine Pixel an</translation>
    </message>
    <message>
        <source>it declares %1 x %2 pixels, far more than a symbol sheet</source>
        <translation>es gibt %1 × %2 Pixel an, weit mehr, als eine Symboltafel hat</translation>
    </message>
    <message>
        <source>%1 bits a pixel</source>
        <translation>%1 Bit je Pixel</translation>
    </message>
    <message>
        <source>its pixel data lies outside the file</source>
        <translation>seine Pixeldaten liegen außerhalb der Datei</translation>
    </message>
    <message>
        <source>its compressed pixels have no size</source>
        <translation>seine komprimierten Pixel haben keine Größe</translation>
    </message>
    <message>
        <source>its pixels are compressed in a way the game does not read</source>
        <translation>seine Pixel sind auf eine Weise komprimiert, die das Spiel nicht liest</translation>
    </message>
    <message>
        <source>the file is cut short: it holds %1 of the %2 bytes of pixels it declares</source>
        <translation>die Datei ist gekürzt: Sie enthält %1 der %2 Bytes an Pixeln, die sie angibt</translation>
    </message>
    <message>
        <source>The reels show the game&apos;s own symbols instead.</source>
        <translation>Die Walzen zeigen stattdessen die eigenen Symbole des Spiels.</translation>
    </message>
    <message>
        <source>The pay table shows the large symbols made smaller instead.</source>
        <translation>Der Gewinnplan zeigt stattdessen die verkleinerten großen Symbole.</translation>
    </message>
    <message>
        <source>Symbol Picture</source>
        <extracomment>The title of the message about a set&apos;s picture of its symbols.</extracomment>
        <translation>Symbolbild</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>%1 what is wrong with the symbol picture, %2 what the game does instead.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The symbol picture &quot;%1&quot; cannot be used: %2.</source>
        <translation>Das Symbolbild „%1“ kann nicht verwendet werden: %2.</translation>
    </message>
    <message>
        <source>The symbol picture &quot;%1&quot; was not found.</source>
        <translation>Das Symbolbild „%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>es kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>the file is far larger than a symbol sheet</source>
        <translation>die Datei ist weit größer als eine Symboltafel</translation>
    </message>
    <message>
        <source>it could not be read as a picture (%1)</source>
        <translation>es konnte nicht als Bild gelesen werden (%1)</translation>
    </message>
    <message>
        <source>The symbol picture &quot;%1&quot; is %2 x %3 pixels; it needs three rows of three %4-pixel symbols (%5 x %5).</source>
        <translation>Das Symbolbild „%1“ hat %2 × %3 Pixel; es braucht drei Reihen mit je drei Symbolen zu %4 Pixeln (%5 × %5).</translation>
    </message>
</context>
<context>
    <name>Wager</name>
    <message>
        <source>Wager Not Allowed</source>
        <translation>Einsatz nicht erlaubt</translation>
    </message>
    <message>
        <source>You cannot wager more credits than you have!</source>
        <translation>Sie können nicht mehr Credits setzen, als Sie haben!</translation>
    </message>
    <message>
        <source>The maximum wager per spin is $50.</source>
        <translation>Der Höchsteinsatz pro Spin beträgt 50&#xa0;$.</translation>
    </message>
    <message>
        <source>No Wager Placed</source>
        <translation>Kein Einsatz</translation>
    </message>
    <message>
        <source>Place a bet before spinning!</source>
        <translation>Setzen Sie, bevor Sie drehen!</translation>
    </message>
    <message>
        <source>Invalid Wager</source>
        <translation>Ungültiger Einsatz</translation>
    </message>
    <message>
        <source>Your last wager is more than your available credits!  You need to borrow more credits or place a new wager.</source>
        <translation>Ihr letzter Einsatz ist höher als Ihr Guthaben! Sie müssen Credits leihen oder neu setzen.</translation>
    </message>
</context>
<context>
    <name>Xml</name>
    <message>
        <source>the document has no element</source>
        <translation>das Dokument enthält kein Element</translation>
    </message>
    <message>
        <source>there is more after the document&apos;s last element</source>
        <translation>nach dem letzten Element des Dokuments folgt noch etwas</translation>
    </message>
    <message>
        <source>a processing instruction is not closed</source>
        <translation>eine Verarbeitungsanweisung ist nicht abgeschlossen</translation>
    </message>
    <message>
        <source>a comment is not closed</source>
        <translation>ein Kommentar ist nicht abgeschlossen</translation>
    </message>
    <message>
        <source>the document type is not closed</source>
        <translation>die Dokumenttypdeklaration ist nicht abgeschlossen</translation>
    </message>
    <message>
        <source>expected the name of an element or attribute</source>
        <translation>erwartet wurde der Name eines Elements oder Attributs</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is not closed by &quot;&gt;&quot;</source>
        <translation>&lt;%1&gt; ist nicht mit „&gt;“ abgeschlossen</translation>
    </message>
    <message>
        <source>an attribute has no &quot;=&quot; and value</source>
        <translation>ein Attribut hat kein „=“ und keinen Wert</translation>
    </message>
    <message>
        <source>an attribute&apos;s value is not quoted</source>
        <translation>der Wert eines Attributs steht nicht in Anführungszeichen</translation>
    </message>
    <message>
        <source>an attribute&apos;s value is not closed</source>
        <translation>der Wert eines Attributs ist nicht abgeschlossen</translation>
    </message>
    <message>
        <source>an end tag is not closed by &quot;&gt;&quot;</source>
        <translation>ein End-Tag ist nicht mit „&gt;“ abgeschlossen</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes &lt;%2&gt;</source>
        <translation>&lt;/%1&gt; schließt &lt;%2&gt;</translation>
    </message>
    <message>
        <source>the file ends inside &lt;%1&gt;</source>
        <translation>die Datei endet innerhalb von &lt;%1&gt;</translation>
    </message>
    <message>
        <source>a CDATA section is not closed</source>
        <translation>ein CDATA-Abschnitt ist nicht abgeschlossen</translation>
    </message>
    <message>
        <source>unexpected &quot;&lt;!&quot; inside &lt;%1&gt;</source>
        <translation>unerwartetes „&lt;!“ innerhalb von &lt;%1&gt;</translation>
    </message>
    <message>
        <source>elements are nested deeper than any quiz&apos;s</source>
        <translation>die Elemente sind tiefer verschachtelt als in jedem Quiz</translation>
    </message>
    <message>
        <source>an attribute&apos;s value holds &quot;&lt;&quot;</source>
        <translation>der Wert eines Attributs enthält „&lt;“</translation>
    </message>
    <message>
        <source>a &quot;&amp;&quot; that starts no entity (write it &amp;amp;)</source>
        <translation>ein „&amp;“, mit dem keine Entität beginnt (schreiben Sie es als &amp;amp;)</translation>
    </message>
    <message>
        <source>&amp;%1; is no character</source>
        <translation>&amp;%1; steht für kein gültiges Zeichen</translation>
    </message>
    <message>
        <source>&amp;%1; is an entity the document would declare itself, which is not read</source>
        <translation>&amp;%1; ist eine Entität, die das Dokument selbst deklarieren müsste; solche Deklarationen liest das Spiel nicht</translation>
    </message>
</context>
</TS>
