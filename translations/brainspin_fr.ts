<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Copyright © %1 %2</source>
        <extracomment>%1 are the years, %2 the authors.</extracomment>
        <translation>Copyright © %1 %2</translation>
    </message>
    <message>
        <source>Brainspin is free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later): you may share it and change it under the licence&apos;s terms. It comes with no warranty. The licence&apos;s whole text:</source>
        <translation>Brainspin est un logiciel libre sous licence GNU General Public License, version 3 ou ultérieure (GPL-3.0-or-later)&#xa0;: vous pouvez le partager et le modifier selon les termes de la licence. Il est fourni sans aucune garantie. Le texte complet de la licence&#xa0;:</translation>
    </message>
    <message>
        <source>GNU General Public License, version 3</source>
        <translation>GNU General Public License, version 3</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>A&amp;uthors</source>
        <translation>A&amp;uteurs</translation>
    </message>
    <message>
        <source>&amp;Licence</source>
        <translation>&amp;Licence</translation>
    </message>
    <message>
        <source>Brainspin is a three-reel slot machine with a quiz inside. Stake your credits, pull the lever and line up the symbols; in Slot and Trivia mode every symbol is a question category, and a win is only paid when you answer its question. Collect all six symbols to take the bonus pool, which grows with every coin you stake.</source>
        <translation>Brainspin est une machine à sous à trois rouleaux qui cache un quiz. Misez vos crédits, tirez le levier et alignez les symboles&#xa0;; en mode «&#xa0;Machine et quiz&#xa0;», chaque symbole est une catégorie de questions, et un gain n’est payé que si vous répondez juste à sa question. Réunissez les six symboles pour remporter le pot bonus, qui grossit à chaque pièce misée.</translation>
    </message>
</context>
<context>
    <name>Aiken</name>
    <message>
        <source>the question has no ANSWER line</source>
        <translation>la question n’a pas de ligne ANSWER</translation>
    </message>
    <message>
        <source>its option %1 comes where %2 belongs</source>
        <translation>son option %1 se trouve là où l’option %2 est attendue</translation>
    </message>
    <message>
        <source>line %1 is neither an option (&quot;A. ...&quot;) nor the ANSWER line</source>
        <translation>la ligne %1 n’est ni une option («&#xa0;A. ...&#xa0;») ni la ligne ANSWER</translation>
    </message>
    <message>
        <source>the question has no options before its ANSWER line</source>
        <translation>la question n’a pas d’options avant sa ligne ANSWER</translation>
    </message>
    <message>
        <source>its ANSWER line names no option of the question</source>
        <translation>sa ligne ANSWER ne désigne aucune option de la question</translation>
    </message>
    <message>
        <source>%1: no question in it</source>
        <translation>%1&#xa0;: le fichier ne contient aucune question</translation>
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
        <translation>Symbole %1</translation>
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
            <numerusform>Réunis&#xa0;: %1&#xa0;; il en manque %Ln</numerusform>
            <numerusform>Réunis&#xa0;: %1&#xa0;; il en manque %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Credits %1</source>
        <translation>Crédits %1</translation>
    </message>
    <message>
        <source>no win</source>
        <translation>aucun gain</translation>
    </message>
    <message>
        <source>%1 credits won. %2</source>
        <extracomment>%1 is the amount won, %2 the balance (&quot;Credits 512.50&quot;).</extracomment>
        <translation>%1 crédits gagnés. %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A readout of the machine for a screen reader: its name, then what it shows (&quot;Credits: 500.00&quot;).
----------
What a spin shows and what it does: %1 the symbols on the pay line, %2 the result.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Bonus pool won: %1 credits. %2</source>
        <translation>Pot bonus remporté&#xa0;: %1 crédits. %2</translation>
    </message>
    <message>
        <source>Right. You won %1 credits. %2</source>
        <translation>Bonne réponse. Vous gagnez %1 crédits. %2</translation>
    </message>
    <message>
        <source>Wrong. You didn&apos;t win %1 credits. %2</source>
        <translation>Mauvaise réponse. Vous ne gagnez pas les %1 crédits. %2</translation>
    </message>
    <message>
        <source>Credits %1, wager %2, bonus pool %3, spins %4. %5</source>
        <extracomment>The figures key: credits, wager and bonus pool as the counters show them, the spins so far, then the collection (&quot;Collected: History; 5 to go&quot;).</extracomment>
        <translation>Crédits %1, mise %2, pot bonus %3, tours %4. %5</translation>
    </message>
    <message>
        <source>a question on %1 for %2 credits</source>
        <extracomment>%1 is the question&apos;s category, %2 the credits it is for.</extracomment>
        <translation>une question sur %1 pour %2 crédits</translation>
    </message>
    <message>
        <source>Borrowed %1 credits. %2</source>
        <extracomment>%1 is the amount borrowed, %2 the balance (&quot;Credits 552.00&quot;).</extracomment>
        <translation>%1 crédits empruntés. %2</translation>
    </message>
    <message>
        <source>Game loaded. %1</source>
        <extracomment>%1 is the loaded game&apos;s figures, as the figures key says them.</extracomment>
        <translation>Partie chargée. %1</translation>
    </message>
</context>
<context>
    <name>BankCheck</name>
    <message>
        <source>the file is %1 bytes long, shorter than the %2-byte header of a question bank</source>
        <translation>le fichier fait %1 octets, moins que l’en-tête de %2 octets d’une banque de questions</translation>
    </message>
    <message>
        <source>the count of category %1 reads &quot;%2&quot;, a negative number</source>
        <translation>le nombre de questions de la catégorie %1 vaut «&#xa0;%2&#xa0;», un nombre négatif</translation>
    </message>
    <message>
        <source>the header counts %1 questions but the file holds only %2 complete question records</source>
        <translation>l’en-tête compte %1 questions mais le fichier n’en contient que %2 complètes</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>le fichier ne peut pas être lu (%1)</translation>
    </message>
    <message>
        <source>the record lies beyond the end of the file</source>
        <translation>la question se trouve au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>the question is blank</source>
        <translation>la question est vide</translation>
    </message>
    <message>
        <source>true/false question whose answer A reads &quot;%1&quot; instead of True or False</source>
        <translation>question vrai ou faux dont la réponse A vaut «&#xa0;%1&#xa0;» au lieu de True ou False</translation>
    </message>
    <message>
        <source>true/false question with text in answer B or D</source>
        <translation>question vrai ou faux avec du texte dans la réponse B ou D</translation>
    </message>
    <message>
        <source>answer A is blank</source>
        <translation>la réponse A est vide</translation>
    </message>
    <message>
        <source>a wrong answer is blank</source>
        <translation>une mauvaise réponse est vide</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1 is a line number of the bank file, %2 what is wrong there.</extracomment>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>line %1, question %2 (category %3): %4</source>
        <extracomment>%1 is a line number of the bank file, %2 the number of the question in the file (counting from 0), %3 its category (1 to 6), %4 what is wrong there.</extracomment>
        <translation>ligne %1, question %2 (catégorie %3)&#xa0;: %4</translation>
    </message>
    <message>
        <source>line %1 is %2 bytes long, longer than any line of a question bank</source>
        <translation>la ligne %1 fait %2 octets, plus que ne peut en faire une ligne de banque de questions</translation>
    </message>
    <message>
        <source>the file ends inside line %1, which has no line end: it is cut short</source>
        <translation>le fichier s’arrête au milieu de la ligne %1, qui n’a pas de fin de ligne&#xa0;: il a été tronqué</translation>
    </message>
    <message>
        <source>found an empty line</source>
        <extracomment>Said of a line of the bank file that is not what was expected there.</extracomment>
        <translation>la ligne est vide</translation>
    </message>
    <message>
        <source>found a line that is not text</source>
        <translation>la ligne n’est pas du texte</translation>
    </message>
    <message>
        <source>found &quot;%1&quot;</source>
        <extracomment>%1 is the start of a line of the bank file, which is not what was expected there.</extracomment>
        <translation>la ligne commence par «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the file ends before its &quot;%1&quot; line: it is cut short</source>
        <extracomment>%1 is the word a line of the bank file starts with (&quot;title:&quot;, &quot;end&quot;).</extracomment>
        <translation>le fichier s’arrête avant sa ligne «&#xa0;%1&#xa0;»&#xa0;: il a été tronqué</translation>
    </message>
    <message>
        <source>expected &quot;%1&quot;, %2</source>
        <extracomment>%1 is the word the line should start with (&quot;title:&quot;), %2 says what it holds instead (&quot;found an empty line&quot;).</extracomment>
        <translation>«&#xa0;%1&#xa0;» était attendu, mais %2</translation>
    </message>
    <message>
        <source>expected &quot;questions:&quot; and the six counts, %1</source>
        <extracomment>%1 says what the line holds instead (&quot;found an empty line&quot;).</extracomment>
        <translation>«&#xa0;questions:&#xa0;» suivi des six nombres de questions était attendu, mais %1</translation>
    </message>
    <message>
        <source>six counts are needed, one for each category, with a space between them</source>
        <translation>il faut six nombres de questions, un par catégorie, séparés par un espace</translation>
    </message>
    <message>
        <source>the count of category %1 is not a number of questions from 0 to %2</source>
        <translation>le nombre de questions de la catégorie %1 n’est pas un nombre de 0 à %2</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>it is not a Unicode question bank: its first line is not &quot;%1&quot;</source>
        <extracomment>%1 is the first line every Unicode bank has (&quot;brainspin question bank: 1&quot;).</extracomment>
        <translation>ce n’est pas une banque de questions Unicode&#xa0;: sa première ligne n’est pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the bank is of version %1, which this game does not read (it reads version %2)</source>
        <translation>la banque est en version %1, que le jeu ne sait pas lire (il lit la version %2)</translation>
    </message>
    <message>
        <source>the title</source>
        <translation>le titre</translation>
    </message>
    <message>
        <source>the name of category %1</source>
        <translation>le nom de la catégorie %1</translation>
    </message>
    <message>
        <source>the question</source>
        <translation>la question</translation>
    </message>
    <message>
        <source>the answer</source>
        <translation>la réponse</translation>
    </message>
    <message>
        <source>the answer is blank</source>
        <translation>la réponse est vide</translation>
    </message>
    <message>
        <source>too many answers (a question has at most five wrong answers)</source>
        <translation>trop de réponses (une question a au plus cinq mauvaises réponses)</translation>
    </message>
    <message>
        <source>a wrong answer</source>
        <translation>une mauvaise réponse</translation>
    </message>
    <message>
        <source>a question without wrong answers is true/false, but its answer reads &quot;%1&quot; instead of True or False</source>
        <translation>une question sans mauvaise réponse est une question vrai ou faux, mais sa réponse vaut «&#xa0;%1&#xa0;» au lieu de True ou False</translation>
    </message>
    <message>
        <source>%1 is not UTF-8</source>
        <extracomment>%1 names a text of the bank (&quot;the answer&quot;, &quot;the name of category 2&quot;).</extracomment>
        <translation>%1 n’est pas en UTF-8</translation>
    </message>
    <message>
        <source>%1 holds a control character (%2)</source>
        <extracomment>%1 names a text of the bank (&quot;the answer&quot;), %2 the character&apos;s code (&quot;U+0009&quot;).</extracomment>
        <translation>%1 contient un caractère de contrôle (%2)</translation>
    </message>
    <message>
        <source>%1 is %2 characters long; at most %3 fit</source>
        <extracomment>%1 names a text of the bank (&quot;the question&quot;).</extracomment>
        <translation>%1 fait %2 caractères&#xa0;; %3 au maximum</translation>
    </message>
    <message>
        <source>the file is larger than any question bank can be</source>
        <translation>le fichier est plus grand que ne peut l’être une banque de questions</translation>
    </message>
    <message>
        <source>the header counts %1 questions but the records end after %2 (line %3)</source>
        <translation>l’en-tête compte %1 questions mais les questions s’arrêtent après %2 (ligne %3)</translation>
    </message>
    <message>
        <source>expected &quot;end&quot; after the %1 questions the header counts, %2</source>
        <extracomment>%1 is the number of questions the bank&apos;s header counts, %2 says what the line holds instead (&quot;found an empty line&quot;).</extracomment>
        <translation>«&#xa0;end&#xa0;» était attendu après les %1 questions que compte l’en-tête, mais %2</translation>
    </message>
    <message>
        <source>there is more after the &quot;end&quot; line</source>
        <translation>il y a encore du texte après la ligne «&#xa0;end&#xa0;»</translation>
    </message>
    <message>
        <source>the record goes on past its last answer</source>
        <translation>la question continue après sa dernière réponse</translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <source>Change the Banner Text</source>
        <translation>Modifier le texte du bandeau</translation>
    </message>
    <message>
        <source>Banner text</source>
        <translation>Texte du bandeau</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message numerus="yes">
        <source>The banner text is too long to scroll in full. Only its first %n characters are shown.</source>
        <translation>
            <numerusform>Le texte du bandeau est trop long pour défiler en entier. Seul son premier caractère est affiché.</numerusform>
            <numerusform>Le texte du bandeau est trop long pour défiler en entier. Seuls ses %n premiers caractères sont affichés.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1
The banner text was not changed.</source>
        <translation>%1
Le texte du bandeau n’a pas été modifié.</translation>
    </message>
    <message>
        <source>Banner Text</source>
        <translation>Texte du bandeau</translation>
    </message>
    <message>
        <source>Welcome to %1!</source>
        <extracomment>The banner&apos;s text until the player writes one; %1 is the set&apos;s title. A classic set&apos;s banner shows only the letters of Windows-1252 (Western European): no ł, ą, ę, ć, ń, ś, ź or ż.</extracomment>
        <translation>%1 vous souhaite la bienvenue&#xa0;!</translation>
    </message>
    <message>
        <source>Cannot write %1: it is a link to a file that is not a banner text</source>
        <translation>Impossible d’écrire %1&#xa0;: c’est un lien vers un fichier qui n’est pas un texte de bandeau</translation>
    </message>
</context>
<context>
    <name>Catalog</name>
    <message>
        <source>damaged</source>
        <extracomment>In the Catalog&apos;s column of question counts, for a bank that cannot be played.</extracomment>
        <translation>endommagé</translation>
    </message>
    <message>
        <source>Game set and categories</source>
        <translation>Jeu de questions et catégories</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>Catalog</source>
        <translation>Catalogue</translation>
    </message>
    <message>
        <source>Game sets in:</source>
        <translation>Jeux de questions dans&#xa0;:</translation>
    </message>
    <message>
        <source>No game sets found.</source>
        <translation>Aucun jeu de questions trouvé.</translation>
    </message>
    <message>
        <source>Game sets</source>
        <translation>Jeux de questions</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Brainspin, a slot machine with a trivia quiz.</source>
        <translation>Brainspin, une machine à sous avec un quiz.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Afficher cette aide.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version.</source>
        <translation>Afficher la version du programme.</translation>
    </message>
    <message>
        <source>Play with the game sets of directory &lt;path&gt; instead of the program&apos;s own directory.</source>
        <translation>Jouer avec les jeux de questions du dossier &lt;chemin&gt; au lieu de celui du programme.</translation>
    </message>
    <message>
        <source>path</source>
        <extracomment>The value of --dir, as the help writes it: --dir &lt;path&gt;.</extracomment>
        <translation>chemin</translation>
    </message>
    <message>
        <source>Show the directories the game reads its game sets from and writes its saved games to, then quit.</source>
        <translation>Afficher les dossiers où le jeu lit ses jeux de questions et écrit ses parties enregistrées, puis quitter.</translation>
    </message>
    <message>
        <source>Start with the default settings, forgetting the options chosen and where the window was (saved games keep theirs).</source>
        <translation>Démarrer avec les réglages par défaut, en oubliant les options choisies et la position de la fenêtre (les parties enregistrées gardent les leurs).</translation>
    </message>
    <message>
        <source>%1
Try --help.
</source>
        <translation>%1
Essayez --help.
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
Sans --dir, le jeu utilise son propre dossier lorsque celui-ci contient une banque de questions
(*.QBK)&#xa0;; sinon les dossiers de données installés&#xa0;: le vôtre
($XDG_DATA_HOME/brainspin, où il écrit aussi vos parties enregistrées et vos textes de bandeau),
puis celui du système ($XDG_DATA_DIRS/brainspin). --where indique lesquels.
</translation>
    </message>
    <message>
        <source>Unexpected argument: %1
Try --help.
</source>
        <translation>Argument inattendu&#xa0;: %1
Essayez --help.
</translation>
    </message>
    <message>
        <source>--dir needs the path of a directory.
Try --help.
</source>
        <translation>--dir attend le chemin d’un dossier.
Essayez --help.
</translation>
    </message>
    <message>
        <source>Brainspin: no game directory at %1
</source>
        <translation>Brainspin&#xa0;: aucun dossier de jeu à l’emplacement %1
</translation>
    </message>
    <message>
        <source>Brainspin: %1 is not a directory
</source>
        <translation>Brainspin&#xa0;: %1 n’est pas un dossier
</translation>
    </message>
    <message>
        <source>Brainspin: the game directory %1 cannot be read
</source>
        <translation>Brainspin&#xa0;: le dossier de jeu %1 ne peut pas être lu
</translation>
    </message>
    <message>
        <source>Brainspin: %1
</source>
        <translation>Brainspin&#xa0;: %1
</translation>
    </message>
    <message>
        <source>Game directory: the one named with --dir
</source>
        <translation>Dossier de jeu&#xa0;: celui indiqué par --dir
</translation>
    </message>
    <message>
        <source>Game directory: the program&apos;s own (it holds a question bank)
</source>
        <translation>Dossier de jeu&#xa0;: celui du programme (il contient une banque de questions)
</translation>
    </message>
    <message>
        <source>Game directory: the installed data directories
</source>
        <translation>Dossier de jeu&#xa0;: les dossiers de données installés
</translation>
    </message>
    <message>
        <source>Game sets, sounds and the manual are read from, in this order:
</source>
        <translation>Les jeux de questions, les sons et le manuel sont lus, dans cet ordre, depuis&#xa0;:
</translation>
    </message>
    <message>
        <source>Saved games and banner texts cannot be written: the home directory is not known (HOME is not set)
</source>
        <translation>Les parties enregistrées et les textes de bandeau ne peuvent pas être écrits&#xa0;: le dossier personnel est inconnu (HOME n’est pas défini)
</translation>
    </message>
    <message>
        <source>Saved games (STEM.SAV), banner texts (STEM.BAN), the records of all games (BANK.record, a
damaged one moved aside as BANK.record.damaged) and imported sets are written to:
  %1
</source>
        <translation>Les parties enregistrées (STEM.SAV), les textes de bandeau (STEM.BAN), les relevés de toutes les
parties (BANK.record&#xa0;; un relevé endommagé est mis de côté sous BANK.record.damaged) et les jeux de
questions importés sont écrits dans&#xa0;:
  %1
</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>a quoted field is not closed</source>
        <translation>un champ entre guillemets n’est pas fermé</translation>
    </message>
    <message>
        <source>text follows the closing quote of a field (a quote inside a field is written twice)</source>
        <translation>du texte suit le guillemet fermant d’un champ (un guillemet à l’intérieur d’un champ s’écrit deux fois)</translation>
    </message>
    <message>
        <source>a quote inside an unquoted field (quote the field and double the quote)</source>
        <translation>un guillemet dans un champ sans guillemets (mettez le champ entre guillemets et doublez le guillemet)</translation>
    </message>
    <message>
        <source>a carriage return without a line feed</source>
        <translation>un retour chariot sans saut de ligne</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>it could not be moved to the trash</source>
        <translation>il n’a pas pu être mis à la corbeille</translation>
    </message>
    <message>
        <source>There is no directory to save in: the home directory is not known (HOME is not set). Start the game with --dir to play from a directory of your own.</source>
        <translation>Il n’y a aucun dossier où enregistrer&#xa0;: le dossier personnel est inconnu (HOME n’est pas défini). Lancez le jeu avec --dir pour jouer depuis un dossier à vous.</translation>
    </message>
    <message>
        <source>Cannot make the directory %1: %2</source>
        <translation>Impossible de créer le dossier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>there is no file %1</source>
        <translation>il n’y a pas de fichier %1</translation>
    </message>
    <message>
        <source>the names %1 to %1-99 are all taken</source>
        <translation>les noms %1 à %1-99 sont tous pris</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c’est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a file</source>
        <translation>c’est un tube nommé (FIFO), pas un fichier</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>c’est un socket, pas un fichier</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>c’est un périphérique, pas un fichier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Cannot write %1: it is a link to %2, which does not exist, and the game makes no file elsewhere through a link</source>
        <translation>Impossible d’écrire %1&#xa0;: c’est un lien vers %2, qui n’existe pas, et le jeu ne crée aucun fichier ailleurs à travers un lien</translation>
    </message>
    <message>
        <source>Cannot write %1: it is a link to %2, which is not a file</source>
        <translation>Impossible d’écrire %1&#xa0;: c’est un lien vers %2, qui n’est pas un fichier</translation>
    </message>
    <message>
        <source>Cannot replace %1: the file is read-only</source>
        <translation>Impossible de remplacer %1&#xa0;: le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>Cannot create a file beside %1: %2</source>
        <translation>Impossible de créer un fichier à côté de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot replace %1: %2</source>
        <translation>Impossible de remplacer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The game set&apos;s bank %1 is no longer there (it was removed, perhaps by another copy of the game)</source>
        <translation>La banque de questions %1 n’est plus là (elle a été supprimée, peut-être par une autre copie du jeu)</translation>
    </message>
</context>
<context>
    <name>GameSets</name>
    <message>
        <source>The game set &quot;%1&quot; cannot be loaded: %2.

The current game goes on.</source>
        <translation>Le jeu de questions «&#xa0;%1&#xa0;» ne peut pas être chargé&#xa0;: %2.

La partie en cours continue.</translation>
    </message>
    <message>
        <source>The game set &quot;%1&quot; cannot be loaded: %2.

The game opens on the next set that can be loaded, if any.</source>
        <translation>Le jeu de questions «&#xa0;%1&#xa0;» ne peut pas être chargé&#xa0;: %2.

Le jeu s’ouvre sur le jeu de questions suivant qui peut être chargé, s’il y en a un.</translation>
    </message>
    <message>
        <source>These sounds of the game set cannot be played:
%1

The game&apos;s own sounds play instead.</source>
        <translation>Ces sons du jeu de questions ne peuvent pas être joués&#xa0;:
%1

Le jeu utilise ses propres sons à la place.</translation>
    </message>
    <message>
        <source>Game Set Not Loaded</source>
        <translation>Jeu de questions non chargé</translation>
    </message>
    <message>
        <source>Sound Not Usable</source>
        <translation>Son inutilisable</translation>
    </message>
</context>
<context>
    <name>Gift</name>
    <message>
        <source>a description, not a question, which the game cannot ask</source>
        <translation>une description et non une question, que le jeu ne peut pas poser</translation>
    </message>
    <message>
        <source>the answers&apos; brace is not closed</source>
        <translation>l’accolade des réponses n’est pas fermée</translation>
    </message>
    <message>
        <source>its text shows a picture or other media, which the game cannot ask</source>
        <translation>son texte montre une image ou un autre média, ce que le jeu ne peut pas afficher</translation>
    </message>
    <message>
        <source>an essay question, which the game cannot ask</source>
        <translation>une question de composition, que le jeu ne peut pas poser</translation>
    </message>
    <message>
        <source>a numeric question, which the game cannot ask</source>
        <translation>une question numérique, que le jeu ne peut pas poser</translation>
    </message>
    <message>
        <source>a question with weighted answers (partial credit), which the game cannot ask</source>
        <translation>une question à réponses pondérées (points partiels), que le jeu ne peut pas poser</translation>
    </message>
    <message>
        <source>an answer shows a picture or other media, which the game cannot ask</source>
        <translation>une réponse montre une image ou un autre média, ce que le jeu ne peut pas afficher</translation>
    </message>
    <message>
        <source>a short-answer question, which the game cannot ask</source>
        <translation>une question à réponse courte, que le jeu ne peut pas poser</translation>
    </message>
    <message>
        <source>a multiple-answer question (more than one right answer), which the game cannot ask</source>
        <translation>une question à plusieurs bonnes réponses, que le jeu ne peut pas poser</translation>
    </message>
    <message>
        <source>a title without its closing &quot;::&quot;</source>
        <translation>un titre sans son «&#xa0;::&#xa0;» de fin</translation>
    </message>
    <message>
        <source>a matching question, which the game cannot ask</source>
        <translation>une question d’appariement, que le jeu ne peut pas poser</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Manual Not Found</source>
        <translation>Manuel introuvable</translation>
    </message>
    <message>
        <source>The manual could not be opened: %1 is missing.

The manual, BRAINSPN.html, comes with the game: copy it into the game directory, or build or install the game again to get it back.</source>
        <translation>Le manuel n’a pas pu être ouvert&#xa0;: %1 est absent.

Le manuel, BRAINSPN.html, est fourni avec le jeu&#xa0;: copiez-le dans le dossier du jeu, ou compilez ou installez de nouveau le jeu pour le retrouver.</translation>
    </message>
    <message>
        <source>Brainspin Manual</source>
        <extracomment>The manual&apos;s window. The manual is written in English only: say so (&quot;Brainspin-Handbuch (englisch)&quot;).</extracomment>
        <translation>Manuel de Brainspin (en anglais)</translation>
    </message>
</context>
<context>
    <name>ImportQuiz</name>
    <message>
        <source>Import Quiz: %1</source>
        <translation>Importer un quiz&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%2: %L1 of %Ln questions can be played.</source>
        <extracomment>%2 is the quiz file&apos;s name; %Ln the number of its questions, %L1 how many of them the game can ask.</extracomment>
        <translation>
            <numerusform>Question jouable dans %2&#xa0;: %L1 sur %Ln.</numerusform>
            <numerusform>Questions jouables dans %2&#xa0;: %L1 sur %Ln.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titre&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>Category &amp;%1 (%Ln):</source>
        <extracomment>The field of category %1&apos;s name; %Ln is the number of its questions. The digit is the key.</extracomment>
        <translation>
            <numerusform>Catégorie &amp;%1 (%Ln question)&#xa0;:</numerusform>
            <numerusform>Catégorie &amp;%1 (%Ln questions)&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>Left out, each with its place in the file and the reason:</source>
        <translation>Laissées de côté, chacune avec sa position dans le fichier et la raison&#xa0;:</translation>
    </message>
    <message>
        <source>Questions left out</source>
        <translation>Questions laissées de côté</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>Import Quiz</source>
        <translation>Importer un quiz</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is imported. Start a new game with it now?</source>
        <translation>«&#xa0;%1&#xa0;» a été importé. Commencer dès maintenant une nouvelle partie avec ce jeu de questions&#xa0;?</translation>
    </message>
    <message>
        <source>None of the questions of %1 can be played, so nothing was imported.</source>
        <translation>Aucune des questions de %1 ne peut être jouée&#xa0;: rien n’a donc été importé.</translation>
    </message>
    <message numerus="yes">
        <source>(and %Ln more)</source>
        <extracomment>After the first five questions left out, how many more there are.</extracomment>
        <translation>
            <numerusform>(et %Ln autre)</numerusform>
            <numerusform>(et %Ln autres)</numerusform>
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
        <translation>%1 n’est pas un quiz que le jeu sait lire. Choisissez %2.</translation>
    </message>
    <message>
        <source>The game has no folder of its own to write in (no home directory), so it cannot keep an imported set.</source>
        <translation>Le jeu n’a pas de dossier à lui où écrire (pas de dossier personnel)&#xa0;: il ne peut donc pas garder un jeu de questions importé.</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Imported Quiz</source>
        <extracomment>The title an imported quiz gets until the player names it. A title with letters outside Windows-1252 (Western European: no ł, ą, ę, Greek or Cyrillic) makes every set imported a Unicode bank, which only this game reads; keep to those letters where the language allows.</extracomment>
        <translation>Quiz importé</translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2.</source>
        <translation>%1 ne peut pas être importé&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The file is not UTF-8: it was read as Windows-1252.</source>
        <translation>Le fichier n’est pas en UTF-8&#xa0;: il a été lu en Windows-1252.</translation>
    </message>
    <message>
        <source>%1 is taken by the files of another set, so this one is %2.</source>
        <translation>%1 est déjà pris par les fichiers d’un autre jeu de questions&#xa0;: celui-ci s’appelle donc %2.</translation>
    </message>
    <message>
        <source>The set is saved as %1 in %2.</source>
        <translation>Le jeu de questions est enregistré sous %1 dans %2.</translation>
    </message>
    <message>
        <source>The set cannot be saved with these names: %1.</source>
        <translation>Le jeu de questions ne peut pas être enregistré avec ces noms&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The set could not be saved: %1.</source>
        <translation>Le jeu de questions n’a pas pu être enregistré&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Lecture de %1…</translation>
    </message>
    <message>
        <source>The classic question bank cannot hold this set (%1), so it is saved as a Unicode bank, which holds long texts, every alphabet and two to six answers a question.</source>
        <extracomment>%1 is what of the set the classic bank cannot hold, with its place in the file: &quot;quiz.json: results[3]: the question is 96 characters long; at most 72 fit&quot;.</extracomment>
        <translation>La banque de questions classique ne peut pas contenir ce jeu (%1)&#xa0;; il est donc enregistré comme banque Unicode, qui accepte les textes longs, tous les alphabets et de deux à six réponses par question.</translation>
    </message>
    <message>
        <source>Every name the set&apos;s files could have is taken by the files of another set, so it cannot be saved.</source>
        <translation>Ce jeu de questions ne peut pas être enregistré&#xa0;: tous les noms que pourraient porter ses fichiers sont déjà pris par les fichiers d’autres jeux de questions.</translation>
    </message>
</context>
<context>
    <name>Json</name>
    <message>
        <source>text after the end of the document</source>
        <translation>du texte après la fin du document</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>an unknown word</source>
        <translation>un mot inconnu</translation>
    </message>
    <message>
        <source>values nested too deep</source>
        <translation>des valeurs imbriquées trop profondément</translation>
    </message>
    <message>
        <source>more values than a file of its size can hold in memory</source>
        <translation>plus de valeurs qu’un fichier de cette taille ne peut en garder en mémoire</translation>
    </message>
    <message>
        <source>the document ends early</source>
        <translation>le document s’arrête trop tôt</translation>
    </message>
    <message>
        <source>an unexpected character</source>
        <translation>un caractère inattendu</translation>
    </message>
    <message>
        <source>a malformed number</source>
        <translation>un nombre mal formé</translation>
    </message>
    <message>
        <source>a number too large</source>
        <translation>un nombre trop grand</translation>
    </message>
    <message>
        <source>a short \u escape</source>
        <translation>une séquence \u trop courte</translation>
    </message>
    <message>
        <source>a malformed \u escape</source>
        <translation>une séquence \u mal formée</translation>
    </message>
    <message>
        <source>a control character inside a string</source>
        <translation>un caractère de contrôle dans une chaîne</translation>
    </message>
    <message>
        <source>half of a surrogate pair</source>
        <translation>la moitié d’une paire de substitution</translation>
    </message>
    <message>
        <source>an unknown escape in a string</source>
        <translation>une séquence d’échappement inconnue dans une chaîne</translation>
    </message>
    <message>
        <source>a string without its closing quote</source>
        <translation>une chaîne sans son guillemet fermant</translation>
    </message>
    <message>
        <source>an array without its closing bracket</source>
        <translation>un tableau sans son crochet fermant</translation>
    </message>
    <message>
        <source>a missing comma in an array</source>
        <translation>une virgule manquante dans un tableau</translation>
    </message>
    <message>
        <source>a member without a quoted name</source>
        <translation>un membre sans nom entre guillemets</translation>
    </message>
    <message>
        <source>a missing colon after a member&apos;s name</source>
        <translation>un deux-points manquant après le nom d’un membre</translation>
    </message>
    <message>
        <source>an object without its closing brace</source>
        <translation>un objet sans son accolade fermante</translation>
    </message>
    <message>
        <source>a missing comma in an object</source>
        <translation>une virgule manquante dans un objet</translation>
    </message>
</context>
<context>
    <name>Machine</name>
    <message>
        <source>Spin</source>
        <extracomment>The lever&apos;s button as a screen reader names it: the verb.</extracomment>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Pulls the lever; the Return key does the same</source>
        <translation>Tire le levier&#xa0;; la touche Entrée fait de même</translation>
    </message>
    <message>
        <source>Bet</source>
        <extracomment>The bet label&apos;s button as a screen reader names it: the verb, to stake.</extracomment>
        <translation>Miser</translation>
    </message>
    <message>
        <source>Stakes the bet amount; the B key does the same</source>
        <translation>Place la mise unitaire&#xa0;; la touche B fait de même</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Crédits</translation>
    </message>
    <message>
        <source>Wager</source>
        <translation>Mise</translation>
    </message>
    <message>
        <source>Bonus pool</source>
        <translation>Pot bonus</translation>
    </message>
    <message>
        <source>Bet amount</source>
        <translation>Mise unitaire</translation>
    </message>
    <message>
        <source>Spins</source>
        <extracomment>The number of spins so far, as a screen reader names its readout.</extracomment>
        <translation>Tours</translation>
    </message>
    <message>
        <source>Reel %1</source>
        <translation>Rouleau %1</translation>
    </message>
    <message>
        <source>turning</source>
        <extracomment>A reel&apos;s readout while the reels turn.</extracomment>
        <translation>en rotation</translation>
    </message>
    <message>
        <source>Bonus collection</source>
        <translation>Symboles du pot bonus</translation>
    </message>
    <message>
        <source>Click Here
to Spin
the Wheels</source>
        <extracomment>Quick Help&apos;s hint above the lever, a short line each (little room: about 11 letters a line, 3 lines).</extracomment>
        <translation>Cliquez ici
pour lancer
les rouleaux</translation>
    </message>
    <message>
        <source>Click Here to
Place a Bet</source>
        <extracomment>Quick Help&apos;s hint beside the bet label, a short line each (about 16 letters a line, 2 lines).</extracomment>
        <translation>Cliquez ici
pour miser</translation>
    </message>
    <message>
        <source>Credits:</source>
        <extracomment>Drawn on the machine left of the credits counter, in little room.</extracomment>
        <translation>Crédits</translation>
    </message>
    <message>
        <source>Wager:</source>
        <extracomment>Drawn on the machine left of the wager counter, in little room.</extracomment>
        <translation>Mise</translation>
    </message>
    <message>
        <source>Payoffs:</source>
        <extracomment>Drawn large above the pay table: what each winning line pays.</extracomment>
        <translation>Gains</translation>
    </message>
    <message>
        <source>Bonus</source>
        <extracomment>The first of two words drawn large above the bonus pool&apos;s counter (&quot;Bonus Pool&quot;).</extracomment>
        <translation>Pot</translation>
    </message>
    <message>
        <source>Pool</source>
        <extracomment>The second of two words drawn large above the bonus pool&apos;s counter (&quot;Bonus Pool&quot;).</extracomment>
        <translation>bonus</translation>
    </message>
    <message>
        <source>Spins: %1</source>
        <extracomment>Drawn at the top right of the machine; %1 is the number of spins, &quot;1,234&quot; in every language.</extracomment>
        <translation>Tours&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&lt;&amp;empty&gt;</source>
        <extracomment>In File &gt; New Game when no game set is found.</extracomment>
        <translation>&lt;&amp;vide&gt;</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Charger</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Import Quiz…</source>
        <translation>&amp;Importer un quiz…</translation>
    </message>
    <message>
        <source>&amp;Remove Game Set…</source>
        <translation>&amp;Supprimer un jeu de questions…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <extracomment>Ends the program.</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Bet Amount</source>
        <translation>&amp;Mise unitaire</translation>
    </message>
    <message>
        <source>&amp;Digit Colors</source>
        <translation>&amp;Couleur des chiffres</translation>
    </message>
    <message>
        <source>Ba&amp;nner</source>
        <extracomment>The line of text that scrolls across the machine.</extracomment>
        <translation>&amp;Bandeau</translation>
    </message>
    <message>
        <source>&amp;Spin Speed</source>
        <translation>&amp;Vitesse de rotation</translation>
    </message>
    <message>
        <source>&amp;Game Mode</source>
        <translation>Mode de &amp;jeu</translation>
    </message>
    <message>
        <source>&amp;Difficulty Level</source>
        <translation>Niveau de &amp;difficulté</translation>
    </message>
    <message>
        <source>S&amp;ound</source>
        <translation>&amp;Son</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <extracomment>How loud the sounds play.</extracomment>
        <translation>V&amp;olume</translation>
    </message>
    <message>
        <source>Banner &amp;Text</source>
        <extracomment>Opens the window where the player writes the scrolling banner&apos;s text.</extracomment>
        <translation>&amp;Texte du bandeau</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Plein écran</translation>
    </message>
    <message>
        <source>&amp;Bank</source>
        <extracomment>The bank of money: borrowing credits and the statement of the account.</extracomment>
        <translation>&amp;Banque</translation>
    </message>
    <message>
        <source>&amp;Borrow</source>
        <translation>&amp;Emprunter</translation>
    </message>
    <message>
        <source>&amp;Statement</source>
        <extracomment>The statement of the player&apos;s account: stakes, wins, questions.</extracomment>
        <translation>&amp;Relevé</translation>
    </message>
    <message>
        <source>&amp;Auto Spin</source>
        <extracomment>Auto Spin spins again and again until a spin wins.</extracomment>
        <translation>Tours &amp;automatiques</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Quick Help</source>
        <extracomment>Shows two hints on the machine: where to click to bet and to spin.</extracomment>
        <translation>&amp;Aide rapide</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <extracomment>Opens the manual, which is written in English only: say so (&quot;&amp;Handbuch (englisch)&quot;).</extracomment>
        <translation>&amp;Manuel (en anglais)</translation>
    </message>
    <message>
        <source>&amp;Catalog</source>
        <extracomment>Lists the game sets found: their titles, categories and numbers of questions.</extracomment>
        <translation>&amp;Catalogue</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>&amp;Bleu</translation>
    </message>
    <message>
        <source>&amp;Cyan</source>
        <translation>&amp;Cyan</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Vert</translation>
    </message>
    <message>
        <source>&amp;Purple</source>
        <translation>V&amp;iolet</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>&amp;Rouge</translation>
    </message>
    <message>
        <source>&amp;White</source>
        <translation>Bl&amp;anc</translation>
    </message>
    <message>
        <source>&amp;Yellow</source>
        <translation>&amp;Jaune</translation>
    </message>
    <message>
        <source>&amp;Very Fast</source>
        <translation>&amp;Très rapide</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Rapide</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Moyen</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Lent</translation>
    </message>
    <message>
        <source>O&amp;n</source>
        <translation>&amp;Activé</translation>
    </message>
    <message>
        <source>O&amp;ff</source>
        <translation>&amp;Désactivé</translation>
    </message>
    <message>
        <source>Slot &amp;Only</source>
        <translation>Machine &amp;seule</translation>
    </message>
    <message>
        <source>Slot and &amp;Trivia</source>
        <translation>Machine et &amp;quiz</translation>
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
        <translation>Ma&amp;ximum</translation>
    </message>
    <message>
        <source>&amp;High</source>
        <translation>&amp;Fort</translation>
    </message>
    <message>
        <source>&amp;Low</source>
        <translation>&amp;Bas</translation>
    </message>
    <message>
        <source>&amp;Quiet</source>
        <translation>Très b&amp;as</translation>
    </message>
    <message>
        <source>&amp;Auto Play</source>
        <extracomment>The menu of playing without a hand on the lever; its one item is Auto Spin.</extracomment>
        <translation>&amp;Jeu automatique</translation>
    </message>
</context>
<context>
    <name>MoodleXml</name>
    <message>
        <source>an embedded-answers (Cloze) question, which the game cannot ask</source>
        <translation>une question à réponses intégrées (Cloze), que le jeu ne peut pas poser</translation>
    </message>
    <message>
        <source>a calculated question, which the game cannot ask</source>
        <translation>une question calculée, que le jeu ne peut pas poser</translation>
    </message>
    <message>
        <source>a drag-and-drop question, which the game cannot ask</source>
        <translation>une question de glisser-déposer, que le jeu ne peut pas poser</translation>
    </message>
    <message>
        <source>a select-missing-words question, which the game cannot ask</source>
        <translation>une question de sélection de mots manquants, que le jeu ne peut pas poser</translation>
    </message>
    <message>
        <source>a random short-answer matching question, which the game cannot ask</source>
        <translation>une question d’appariement aléatoire de questions à réponse courte, que le jeu ne peut pas poser</translation>
    </message>
    <message>
        <source>an ordering question, which the game cannot ask</source>
        <translation>une question de mise en ordre, que le jeu ne peut pas poser</translation>
    </message>
    <message>
        <source>a true/false question needs its answer true or false worth 100 %</source>
        <translation>une question vrai ou faux doit avoir pour réponse true ou false, valant 100&#xa0;%</translation>
    </message>
    <message>
        <source>an answer&apos;s fraction is not a number</source>
        <translation>la fraction d’une réponse n’est pas un nombre</translation>
    </message>
    <message>
        <source>no answer is right (none is worth 100 %)</source>
        <translation>aucune réponse n’est juste (aucune ne vaut 100&#xa0;%)</translation>
    </message>
    <message>
        <source>a question of the type &quot;%1&quot;, which the game cannot ask</source>
        <translation>une question de type «&#xa0;%1&#xa0;», que le jeu ne peut pas poser</translation>
    </message>
    <message>
        <source>%1:%2: not XML: %3</source>
        <translation>%1:%2&#xa0;: pas du XML&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1: not a Moodle XML export: its outermost element is &lt;%2&gt;, not &lt;quiz&gt;</source>
        <translation>%1&#xa0;: pas un export Moodle XML&#xa0;: son élément racine est &lt;%2&gt;, et non &lt;quiz&gt;</translation>
    </message>
</context>
<context>
    <name>OpenTdb</name>
    <message>
        <source>%1: not JSON: %2</source>
        <translation>%1&#xa0;: pas du JSON&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: the database answered with response code %2 and no questions</source>
        <translation>%1&#xa0;: la base de données a renvoyé le code de réponse %2 et aucune question</translation>
    </message>
    <message>
        <source>%1: no &quot;results&quot; list of questions</source>
        <translation>%1&#xa0;: pas de liste de questions «&#xa0;results&#xa0;»</translation>
    </message>
    <message>
        <source>a field is missing or cannot be decoded</source>
        <translation>un champ manque ou ne peut pas être décodé</translation>
    </message>
    <message>
        <source>an unsupported type &quot;%1&quot;</source>
        <translation>un type «&#xa0;%1&#xa0;» non pris en charge</translation>
    </message>
</context>
<context>
    <name>QuestionPanel</name>
    <message>
        <source>True</source>
        <translation>Vrai</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Faux</translation>
    </message>
    <message>
        <source>Answer %1; the key %1 chooses it</source>
        <translation>Réponse %1&#xa0;; la touche %1 la choisit</translation>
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
        <translation>Ferme la question&#xa0;; la touche Entrée fait de même</translation>
    </message>
    <message>
        <source>%1 Category: %2</source>
        <translation>%1 Catégorie&#xa0;: %2</translation>
    </message>
    <message>
        <source>For %1 credits...</source>
        <extracomment>The question panel&apos;s caption while the question waits; %1 is the win it holds, &quot;1,250&quot;.</extracomment>
        <translation>Pour %1 crédits…</translation>
    </message>
    <message>
        <source>You won %1 credits!</source>
        <translation>Vous gagnez %1 crédits&#xa0;!</translation>
    </message>
    <message>
        <source>You didn&apos;t win %1 credits!</source>
        <translation>Vous ne gagnez pas les %1 crédits&#xa0;!</translation>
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
        <translation>Tous les quiz (%1)</translation>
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
        <translation>un fichier de l’Open Trivia Database</translation>
    </message>
    <message>
        <source>Moodle GIFT</source>
        <translation>Moodle GIFT</translation>
    </message>
    <message>
        <source>a Moodle GIFT export</source>
        <translation>un export GIFT de Moodle</translation>
    </message>
    <message>
        <source>A set&apos;s questions</source>
        <translation>Source d’un jeu de questions</translation>
    </message>
    <message>
        <source>the questions of a set&apos;s source</source>
        <translation>les questions de la source d’un jeu de questions</translation>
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
        <translation>Moodle XML</translation>
    </message>
    <message>
        <source>a Moodle XML export</source>
        <translation>un export Moodle XML</translation>
    </message>
    <message>
        <source>Aiken</source>
        <translation>Aiken</translation>
    </message>
    <message>
        <source>an Aiken file</source>
        <translation>un fichier Aiken</translation>
    </message>
    <message>
        <source>Spreadsheet CSV</source>
        <translation>Feuille de calcul CSV</translation>
    </message>
    <message>
        <source>a spreadsheet saved as CSV</source>
        <translation>une feuille de calcul enregistrée au format CSV</translation>
    </message>
</context>
<context>
    <name>QuizImport</name>
    <message>
        <source>the question is blank</source>
        <translation>la question est vide</translation>
    </message>
    <message>
        <source>a true/false question needs the answer True or False</source>
        <translation>une question vrai ou faux doit avoir pour réponse True ou False</translation>
    </message>
    <message>
        <source>an answer is blank</source>
        <translation>une réponse est vide</translation>
    </message>
    <message>
        <source>an exact duplicate of the question at %1</source>
        <translation>un doublon exact de la question en %1</translation>
    </message>
    <message>
        <source>the category &quot;%1&quot; is named &quot;%2&quot; to fit %3 characters</source>
        <translation>la catégorie «&#xa0;%1&#xa0;» est renommée «&#xa0;%2&#xa0;» pour tenir en %3 caractères</translation>
    </message>
    <message>
        <source>its category already has 999 questions, the most a bank holds</source>
        <translation>sa catégorie a déjà 999 questions, le maximum pour une banque</translation>
    </message>
    <message>
        <source>no wrong answers (%1; a question takes one to five)</source>
        <translation>aucune mauvaise réponse (%1&#xa0;; il en faut de une à cinq par question)</translation>
    </message>
    <message>
        <source>more wrong answers than a question takes (%1; a question takes one to five)</source>
        <translation>trop de mauvaises réponses (%1&#xa0;; il en faut de une à cinq par question)</translation>
    </message>
    <message>
        <source>a wrong answer reads the same as the right one</source>
        <translation>une mauvaise réponse est identique à la bonne</translation>
    </message>
    <message>
        <source>the title &quot;%1&quot;</source>
        <translation>le titre «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the category name &quot;%1&quot;</source>
        <translation>le nom de catégorie «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Questions</source>
        <extracomment>The name of the category of a quiz&apos;s questions when the quiz names no category for them.</extracomment>
        <translation>Questions</translation>
    </message>
    <message>
        <source>its category &quot;%1&quot; would be a seventh; a set has six</source>
        <translation>sa catégorie «&#xa0;%1&#xa0;» serait la septième&#xa0;; un jeu de questions en a six</translation>
    </message>
</context>
<context>
    <name>QuizText</name>
    <message>
        <source>%1: cannot be read: %2</source>
        <translation>%1&#xa0;: ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: larger than 64 MiB, more than any quiz or set source</source>
        <translation>%1&#xa0;: plus de 64 Mio, plus que tout quiz ou toute source de jeu de questions</translation>
    </message>
    <message>
        <source>the title</source>
        <translation>le titre</translation>
    </message>
    <message>
        <source>no question could be kept</source>
        <translation>aucune question n’a pu être gardée</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the name of category %1</source>
        <translation>le nom de la catégorie %1</translation>
    </message>
    <message>
        <source>the question</source>
        <translation>la question</translation>
    </message>
    <message>
        <source>the answer</source>
        <translation>la réponse</translation>
    </message>
    <message>
        <source>wrong answer %1</source>
        <translation>la mauvaise réponse %1</translation>
    </message>
    <message>
        <source>a byte sequence that is not UTF-8</source>
        <translation>une suite d’octets qui n’est pas de l’UTF-8</translation>
    </message>
    <message>
        <source>the character &apos;%1&apos; (%2)</source>
        <translation>le caractère «&#xa0;%1&#xa0;» (%2)</translation>
    </message>
    <message>
        <source>%1 holds %2, which Windows-1252 cannot hold</source>
        <extracomment>%1 names a text (&quot;the title&quot;, &quot;the question&quot;), %2 a character (&quot;the character &apos;ł&apos; (U+0142)&quot;).</extracomment>
        <translation>%1 contient %2, que Windows-1252 ne peut pas contenir</translation>
    </message>
    <message>
        <source>%1 holds a control character (a line break or a tab); the game shows one line</source>
        <translation>%1 contient un caractère de contrôle (un saut de ligne ou une tabulation)&#xa0;; le jeu affiche une seule ligne</translation>
    </message>
    <message>
        <source>%1 is %2 characters long; at most %3 fit</source>
        <translation>%1 fait %2 caractères&#xa0;; %3 au maximum</translation>
    </message>
    <message>
        <source>a wrong answer reads T/F, which the classic bank takes for its true/false marker</source>
        <translation>une mauvaise réponse vaut T/F, que la banque classique prend pour sa marque des questions vrai ou faux</translation>
    </message>
    <message>
        <source>%1 is not UTF-8</source>
        <extracomment>%1 names a text (&quot;the title&quot;, &quot;the question&quot;).</extracomment>
        <translation>%1 n’est pas en UTF-8</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <source>&quot;%1&quot; needs one whole number</source>
        <translation>«&#xa0;%1&#xa0;» attend un nombre entier</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs one amount</source>
        <translation>«&#xa0;%1&#xa0;» attend un montant</translation>
    </message>
    <message>
        <source>a category line reads &quot;category C asked N right M&quot;, M at most N</source>
        <translation>une ligne de catégorie s’écrit «&#xa0;category C asked N right M&#xa0;», M au plus égal à N</translation>
    </message>
    <message>
        <source>an order line reads &quot;order C FINGERPRINT COUNT Q...&quot;</source>
        <translation>une ligne d’ordre des questions s’écrit «&#xa0;order C FINGERPRINT COUNT Q...&#xa0;»</translation>
    </message>
    <message>
        <source>the fingerprint is not 16 hex digits</source>
        <translation>l’empreinte n’est pas faite de 16 chiffres hexadécimaux</translation>
    </message>
    <message>
        <source>a question&apos;s place lies outside its category</source>
        <translation>la position d’une question est en dehors de sa catégorie</translation>
    </message>
    <message>
        <source>the places are not in ascending order</source>
        <translation>les positions ne sont pas dans l’ordre croissant</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the record of a later version of Brainspin (&quot;%1&quot;)</source>
        <translation>le relevé d’une version plus récente de Brainspin («&#xa0;%1&#xa0;»)</translation>
    </message>
    <message>
        <source>not a Brainspin set record</source>
        <translation>pas un relevé de jeu de questions de Brainspin</translation>
    </message>
    <message>
        <source>text follows the check line</source>
        <translation>du texte suit la ligne de contrôle</translation>
    </message>
    <message>
        <source>a check line in a record of version 1, which has none</source>
        <translation>une ligne de contrôle dans un relevé de version 1, qui n’en a pas</translation>
    </message>
    <message>
        <source>the check line needs 16 hex digits</source>
        <translation>la ligne de contrôle doit contenir 16 chiffres hexadécimaux</translation>
    </message>
    <message>
        <source>the check figure does not match the figures: the file was cut short or edited</source>
        <translation>la somme de contrôle ne correspond pas aux valeurs&#xa0;: le fichier a été tronqué ou modifié</translation>
    </message>
    <message>
        <source>a line holds a control character</source>
        <translation>une ligne contient un caractère de contrôle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given twice</source>
        <translation>«&#xa0;%1&#xa0;» figure deux fois</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>the file ends before its check line: it was cut short</source>
        <translation>le fichier s’arrête avant sa ligne de contrôle&#xa0;: il a été tronqué</translation>
    </message>
    <message>
        <source>Record of All Games</source>
        <translation>Relevé de toutes les parties</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>il ne peut pas être lu</translation>
    </message>
    <message>
        <source>it is larger than any record of a set can be</source>
        <translation>il est plus grand que ne peut l’être un relevé de jeu de questions</translation>
    </message>
    <message>
        <source>The record of all games with this set (%1) was written by a later version of Brainspin, which this one cannot read. It is left as it is, and this game is not recorded in it.</source>
        <translation>Le relevé de toutes les parties avec ce jeu de questions (%1) a été écrit par une version plus récente de Brainspin, que celle-ci ne sait pas lire. Il est laissé tel quel et cette partie n’y est pas enregistrée.</translation>
    </message>
    <message>
        <source>The record of all games with this set (%1) is damaged: %2. It starts afresh; the old file is kept as %3.</source>
        <translation>Le relevé de toutes les parties avec ce jeu de questions (%1) est endommagé&#xa0;: %2. Il repart de zéro&#xa0;; l’ancien fichier est gardé sous %3.</translation>
    </message>
    <message>
        <source>The record of all games with this set (%1) is damaged: %2. It could not be moved aside (%3), so it is left as it is and this game is not recorded in it.</source>
        <translation>Le relevé de toutes les parties avec ce jeu de questions (%1) est endommagé&#xa0;: %2. Il n’a pas pu être mis de côté (%3)&#xa0;: il est donc laissé tel quel et cette partie n’y est pas enregistrée.</translation>
    </message>
    <message>
        <source>The record of all games with this set cannot be written: %1. The game goes on, and tries again as it plays.</source>
        <translation>Le relevé de toutes les parties avec ce jeu de questions ne peut pas être écrit&#xa0;: %1. Le jeu continue et réessaie en cours de partie.</translation>
    </message>
</context>
<context>
    <name>RemoveGameSet</name>
    <message>
        <source>Remove Game Set</source>
        <translation>Supprimer un jeu de questions</translation>
    </message>
    <message>
        <source>Your own game sets (the bundled sets stay):</source>
        <translation>Vos propres jeux de questions (ceux fournis avec le jeu restent)&#xa0;:</translation>
    </message>
    <message>
        <source>Your own game sets</source>
        <translation>Vos propres jeux de questions</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A set offered for removal: its title and its bank&apos;s file name.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Also remove its &amp;saved games, banner text and statement record</source>
        <translation>Supprimer aussi ses &amp;parties enregistrées, son texte de bandeau et son relevé</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot;?</source>
        <translation>Supprimer «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>These files go to the trash, from where the file manager can restore them:</source>
        <translation>Ces fichiers seront mis à la corbeille, d’où le gestionnaire de fichiers pourra les restaurer&#xa0;:</translation>
    </message>
    <message>
        <source>There is no trash on the file system of %1, so these files are deleted for good:</source>
        <translation>Il n’y a pas de corbeille sur le système de fichiers de %1&#xa0;: ces fichiers seront donc supprimés définitivement&#xa0;:</translation>
    </message>
    <message>
        <source>These stay, since another game set uses them too:</source>
        <translation>Ceux-ci restent, car un autre jeu de questions les utilise aussi&#xa0;:</translation>
    </message>
    <message>
        <source>%1 (used by %2)</source>
        <extracomment>A file kept, and the bank of the other game set that uses it.</extracomment>
        <translation>%1 (utilisé par %2)</translation>
    </message>
    <message>
        <source>Remove Game Set: %1</source>
        <translation>Supprimer le jeu de questions&#xa0;: %1</translation>
    </message>
    <message>
        <source>There is no game set of your own to remove, other than the one being played. Sets you import are kept in your data folder.</source>
        <translation>Vous n’avez aucun jeu de questions personnel à supprimer, hormis celui de la partie en cours. Les jeux de questions que vous importez sont conservés dans votre dossier de données.</translation>
    </message>
    <message>
        <source>There is no game set of your own to remove, other than the one being played. Sets you import are kept in %1.</source>
        <translation>Vous n’avez aucun jeu de questions personnel à supprimer, hormis celui de la partie en cours. Les jeux de questions que vous importez sont conservés dans %1.</translation>
    </message>
    <message>
        <source>The game set could not be removed:%1</source>
        <translation>Le jeu de questions n’a pas pu être supprimé&#xa0;:%1</translation>
    </message>
    <message>
        <source>These files could not be removed:%1</source>
        <translation>Ces fichiers n’ont pas pu être supprimés&#xa0;:%1</translation>
    </message>
</context>
<context>
    <name>SavedGames</name>
    <message>
        <source>Name of Game:</source>
        <translation>Nom de la partie&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Load a Game</source>
        <translation>Charger une partie</translation>
    </message>
    <message>
        <source>Save a Game</source>
        <translation>Enregistrer une partie</translation>
    </message>
    <message>
        <source>Game Slot #%1</source>
        <translation>Emplacement n°&#xa0;%1</translation>
    </message>
    <message>
        <source>Saved Games</source>
        <translation>Parties enregistrées</translation>
    </message>
    <message>
        <source>The saved-game file could not be created, so games cannot be saved or loaded.

%1</source>
        <translation>Le fichier des parties enregistrées n’a pas pu être créé&#xa0;: les parties ne peuvent donc être ni enregistrées ni chargées.

%1</translation>
    </message>
    <message>
        <source>The game was not saved. Your saved games are as they were.

%1</source>
        <translation>La partie n’a pas été enregistrée. Vos parties enregistrées sont restées telles quelles.

%1</translation>
    </message>
    <message>
        <source>The saved-game file %1 could not be read, so games cannot be saved or loaded.</source>
        <translation>Le fichier des parties enregistrées %1 n’a pas pu être lu&#xa0;: les parties ne peuvent donc être ni enregistrées ni chargées.</translation>
    </message>
    <message>
        <source>The saved-game file %1 is a link to a file that is no saved-game file, so games cannot be saved or loaded.</source>
        <translation>Le fichier des parties enregistrées %1 est un lien vers un fichier qui n’en est pas un&#xa0;: les parties ne peuvent donc être ni enregistrées ni chargées.</translation>
    </message>
    <message>
        <source>The saved-game file %1 is longer than a saved-game file (%2 bytes), so games cannot be saved or loaded. Move it away to start a new one.</source>
        <translation>Le fichier des parties enregistrées %1 est plus long que ne peut l’être un tel fichier (%2 octets)&#xa0;: les parties ne peuvent donc être ni enregistrées ni chargées. Déplacez-le pour en commencer un nouveau.</translation>
    </message>
</context>
<context>
    <name>SetSource</name>
    <message>
        <source>the file is empty; its first row must be category,question,answer,wrong1,wrong2,wrong3</source>
        <translation>le fichier est vide&#xa0;; sa première ligne doit être category,question,answer,wrong1,wrong2,wrong3</translation>
    </message>
    <message>
        <source>the row has %1 fields; the header has %2</source>
        <translation>la ligne a %1 champs&#xa0;; l’en-tête en a %2</translation>
    </message>
    <message>
        <source>the category is missing</source>
        <translation>la catégorie manque</translation>
    </message>
    <message>
        <source>unknown category &quot;%1&quot;; categories are numbered 1 to 6</source>
        <translation>catégorie inconnue «&#xa0;%1&#xa0;»&#xa0;; les catégories sont numérotées de 1 à 6</translation>
    </message>
    <message>
        <source>the question is blank</source>
        <translation>la question est vide</translation>
    </message>
    <message>
        <source>the answer is blank</source>
        <translation>la réponse est vide</translation>
    </message>
    <message>
        <source>a true/false question (no wrong answers) needs the answer True or False, not &quot;%1&quot;</source>
        <translation>une question vrai ou faux (sans mauvaises réponses) doit avoir pour réponse True ou False, et non «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the same question as on line %1</source>
        <translation>la même question qu’à la ligne %1</translation>
    </message>
    <message>
        <source>category %1 has more than 999 questions, the most a bank holds</source>
        <translation>la catégorie %1 a plus de 999 questions, le maximum pour une banque</translation>
    </message>
    <message>
        <source>the first row must be exactly category,question,answer,wrong1,wrong2,wrong3 (or wrong1 to wrong5, and a last column flag)</source>
        <translation>la première ligne doit être exactement category,question,answer,wrong1,wrong2,wrong3 (ou wrong1 à wrong5, et une dernière colonne flag)</translation>
    </message>
    <message>
        <source>wrong answer %1 is blank but wrong answer %2 is not; the wrong answers fill the first columns</source>
        <translation>la mauvaise réponse %1 est vide mais pas la mauvaise réponse %2&#xa0;; les mauvaises réponses remplissent les premières colonnes</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>%1: %2=%3 names no choice; the setting keeps its default</source>
        <extracomment>%1 is the settings file, %2 a setting&apos;s name in it, %3 the value it holds.</extracomment>
        <translation>%1&#xa0;: %2=%3 ne désigne aucun choix&#xa0;; le réglage garde sa valeur par défaut</translation>
    </message>
    <message>
        <source>%1: the window&apos;s size is not two whole numbers; the window opens at its own size</source>
        <translation>%1&#xa0;: la taille de la fenêtre n’est pas faite de deux nombres entiers&#xa0;; la fenêtre s’ouvre à sa taille par défaut</translation>
    </message>
    <message>
        <source>%1 cannot be deleted (%2); the game starts with its settings as they are</source>
        <extracomment>%1 is the settings file, %2 why it could not be deleted.</extracomment>
        <translation>%1 ne peut pas être supprimé (%2)&#xa0;; le jeu démarre avec ses réglages tels quels</translation>
    </message>
    <message>
        <source>%1 is damaged; the game starts with its default settings and keeps the file as %2</source>
        <extracomment>%1 is the settings file, %2 where the damaged file was moved.</extracomment>
        <translation>%1 est endommagé&#xa0;; le jeu démarre avec ses réglages par défaut et garde le fichier sous %2</translation>
    </message>
    <message>
        <source>%1 is damaged; the game starts with its default settings</source>
        <translation>%1 est endommagé&#xa0;; le jeu démarre avec ses réglages par défaut</translation>
    </message>
    <message>
        <source>%1 cannot be read; the game starts with its default settings</source>
        <translation>%1 ne peut pas être lu&#xa0;; le jeu démarre avec ses réglages par défaut</translation>
    </message>
    <message>
        <source>%1 cannot be written; the settings of this run are not kept</source>
        <translation>%1 ne peut pas être écrit&#xa0;; les réglages de cette session ne sont pas gardés</translation>
    </message>
    <message>
        <source>%1: the window&apos;s size, %L2 by %L3 pixels, is out of range; the window opens at its own size</source>
        <extracomment>%1 is the settings file; %L2 by %L3 the window&apos;s width and height in pixels, as the file holds them.</extracomment>
        <translation>%1&#xa0;: la taille de la fenêtre, %L2 × %L3 pixels, est hors limites&#xa0;; la fenêtre s’ouvre à sa taille par défaut</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>%1:%2: the first row names no question column (Question)</source>
        <translation>%1:%2&#xa0;: la première ligne ne nomme aucune colonne des questions (Question)</translation>
    </message>
    <message>
        <source>%1:%2: the first row names no column of right answers (Answer, Correct answer)</source>
        <translation>%1:%2&#xa0;: la première ligne ne nomme aucune colonne des bonnes réponses (Réponse, Bonne réponse)</translation>
    </message>
    <message>
        <source>the row has %1 fields; the first row names %2</source>
        <translation>la ligne a %1 champs&#xa0;; la première ligne n’en nomme que %2</translation>
    </message>
    <message>
        <source>%1:%2: %3</source>
        <translation>%1:%2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1: the file is empty; its first row names its columns (Question, Answer, ...)</source>
        <translation>%1&#xa0;: le fichier est vide&#xa0;; sa première ligne doit nommer les colonnes (Question, Réponse…)</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>the file cannot be read</source>
        <translation>le fichier ne peut pas être lu</translation>
    </message>
    <message>
        <source>larger than the sounds the game plays</source>
        <translation>plus grand que les sons que joue le jeu</translation>
    </message>
    <message>
        <source>not PCM (format tag %1)</source>
        <translation>pas du PCM (étiquette de format %1)</translation>
    </message>
    <message>
        <source>%1-bit floating-point samples</source>
        <translation>des échantillons à virgule flottante sur %1 bits</translation>
    </message>
    <message>
        <source>%1-bit samples</source>
        <translation>des échantillons sur %1 bits</translation>
    </message>
    <message>
        <source>a sample rate of %1 Hz, outside 8000 to 192000 Hz</source>
        <translation>une fréquence d’échantillonnage de %1 Hz, hors de la plage de 8&#xa0;000 à 192&#xa0;000 Hz</translation>
    </message>
    <message>
        <source>a block size that does not fit the format</source>
        <translation>une taille de bloc qui ne correspond pas au format</translation>
    </message>
    <message>
        <source>a byte rate that does not fit the format</source>
        <translation>un débit d’octets qui ne correspond pas au format</translation>
    </message>
    <message>
        <source>no data</source>
        <translation>aucune donnée</translation>
    </message>
    <message>
        <source>not a RIFF WAVE image</source>
        <translation>pas des données RIFF WAVE</translation>
    </message>
    <message>
        <source>a RIFF length that does not match the image</source>
        <translation>une longueur RIFF qui ne correspond pas à la taille des données</translation>
    </message>
    <message>
        <source>a &apos;%1&apos; chunk longer than the image</source>
        <translation>un bloc «&#xa0;%1&#xa0;» plus long que les données</translation>
    </message>
    <message>
        <source>two format chunks</source>
        <translation>deux blocs de format</translation>
    </message>
    <message>
        <source>a format chunk too short</source>
        <translation>un bloc de format trop court</translation>
    </message>
    <message>
        <source>an extensible format chunk that names no PCM sub-format</source>
        <translation>un bloc de format extensible qui n’indique aucun sous-format PCM</translation>
    </message>
    <message>
        <source>sample data before the format chunk</source>
        <translation>des échantillons avant le bloc de format</translation>
    </message>
    <message>
        <source>no samples</source>
        <translation>aucun échantillon</translation>
    </message>
    <message>
        <source>longer than the sounds the game plays</source>
        <translation>plus long que les sons que joue le jeu</translation>
    </message>
    <message>
        <source>no sample data</source>
        <translation>aucune donnée d’échantillon</translation>
    </message>
    <message>
        <source>no format chunk</source>
        <translation>aucun bloc de format</translation>
    </message>
    <message numerus="yes">
        <source>%Ln channels</source>
        <extracomment>Why a sound cannot be played: it has %Ln channels, where the game plays mono and stereo.</extracomment>
        <translation>
            <numerusform>%Ln canal</numerusform>
            <numerusform>%Ln canaux</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Statement</name>
    <message>
        <source>%1 %</source>
        <extracomment>A percentage in the Statement; %1 is the number with its decimals (&quot;89.29&quot;).</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Category %1</source>
        <translation>Catégorie %1</translation>
    </message>
    <message>
        <source>Machine&apos;s return, Slot Only</source>
        <translation>Taux de redistribution, mode Machine seule</translation>
    </message>
    <message>
        <source>Machine&apos;s return, Slot and Trivia, every answer right</source>
        <translation>Taux de redistribution, mode Machine et quiz, toutes les réponses justes</translation>
    </message>
    <message>
        <source>Spins</source>
        <translation>Tours</translation>
    </message>
    <message>
        <source>Credits staked</source>
        <translation>Crédits misés</translation>
    </message>
    <message>
        <source>Paid out</source>
        <translation>Versé</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Bilan</translation>
    </message>
    <message>
        <source>Borrowed</source>
        <translation>Emprunté</translation>
    </message>
    <message>
        <source>Return so far, bonus pools aside</source>
        <translation>Taux de redistribution à ce jour, hors pots bonus</translation>
    </message>
    <message>
        <source>Largest win</source>
        <translation>Plus gros gain</translation>
    </message>
    <message>
        <source>Bonus pools won</source>
        <translation>Pots bonus remportés</translation>
    </message>
    <message>
        <source>Paid from bonus pools</source>
        <translation>Versé par les pots bonus</translation>
    </message>
    <message>
        <source>not kept without a game set</source>
        <extracomment>In the Statement&apos;s column of all games, when no game set is loaded.</extracomment>
        <translation>non gardé sans jeu de questions</translation>
    </message>
    <message>
        <source>%1: %L2 asked, %L3 right</source>
        <extracomment>A category&apos;s questions in the Statement: %1 its name, %L2 asked, %L3 answered right.</extracomment>
        <translation>%1&#xa0;: posées %L2, justes %L3</translation>
    </message>
    <message>
        <source>Questions by category</source>
        <translation>Questions par catégorie</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Relevé</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Chiffres</translation>
    </message>
    <message>
        <source>This game</source>
        <translation>Cette partie</translation>
    </message>
    <message>
        <source>All games with this set</source>
        <translation>Toutes les parties avec ce jeu de questions</translation>
    </message>
    <message>
        <source>Questions, this game</source>
        <translation>Questions, cette partie</translation>
    </message>
    <message>
        <source>Questions, all games</source>
        <translation>Questions, toutes les parties</translation>
    </message>
</context>
<context>
    <name>StatementWindow</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A figure of Bank &gt; Statement as a screen reader reads it: the row&apos;s name, then the figure.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>SymbolPicture</name>
    <message>
        <source>it is not a usable Windows bitmap: %1</source>
        <translation>ce n’est pas une image bitmap Windows utilisable&#xa0;: %1</translation>
    </message>
    <message>
        <source>the file is too short</source>
        <translation>le fichier est trop court</translation>
    </message>
    <message>
        <source>it does not start with &quot;BM&quot; (another kind of picture?)</source>
        <translation>elle ne commence pas par «&#xa0;BM&#xa0;» (un autre type d’image&#xa0;?)</translation>
    </message>
    <message>
        <source>its header is of an unknown kind</source>
        <translation>son en-tête est d’un type inconnu</translation>
    </message>
    <message>
        <source>the file ends inside its header</source>
        <translation>le fichier s’arrête au milieu de son en-tête</translation>
    </message>
    <message>
        <source>its height is out of range</source>
        <translation>sa hauteur est hors limites</translation>
    </message>
    <message>
        <source>it declares no pixels</source>
        <translation>elle n’annonce aucun pixel</translation>
    </message>
    <message>
        <source>it declares %1 x %2 pixels, far more than a symbol sheet</source>
        <translation>elle annonce %1 × %2 pixels, bien plus qu’une planche de symboles</translation>
    </message>
    <message>
        <source>%1 bits a pixel</source>
        <translation>%1 bits par pixel</translation>
    </message>
    <message>
        <source>its pixel data lies outside the file</source>
        <translation>ses données de pixels sont en dehors du fichier</translation>
    </message>
    <message>
        <source>its compressed pixels have no size</source>
        <translation>ses pixels compressés n’ont pas de taille</translation>
    </message>
    <message>
        <source>its pixels are compressed in a way the game does not read</source>
        <translation>ses pixels sont compressés d’une façon que le jeu ne lit pas</translation>
    </message>
    <message>
        <source>the file is cut short: it holds %1 of the %2 bytes of pixels it declares</source>
        <translation>le fichier est tronqué&#xa0;: il contient %1 des %2 octets de pixels annoncés</translation>
    </message>
    <message>
        <source>The reels show the game&apos;s own symbols instead.</source>
        <translation>Les rouleaux affichent à la place les symboles propres au jeu.</translation>
    </message>
    <message>
        <source>The pay table shows the large symbols made smaller instead.</source>
        <translation>La table des gains montre à la place les grands symboles réduits.</translation>
    </message>
    <message>
        <source>Symbol Picture</source>
        <extracomment>The title of the message about a set&apos;s picture of its symbols.</extracomment>
        <translation>Image de symboles</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>%1 what is wrong with the symbol picture, %2 what the game does instead.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The symbol picture &quot;%1&quot; cannot be used: %2.</source>
        <translation>L’image de symboles «&#xa0;%1&#xa0;» ne peut pas être utilisée&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The symbol picture &quot;%1&quot; was not found.</source>
        <translation>L’image de symboles «&#xa0;%1&#xa0;» est introuvable.</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>elle ne peut pas être lue (%1)</translation>
    </message>
    <message>
        <source>the file is far larger than a symbol sheet</source>
        <translation>le fichier est bien plus grand qu’une planche de symboles</translation>
    </message>
    <message>
        <source>it could not be read as a picture (%1)</source>
        <translation>elle n’a pas pu être lue comme une image (%1)</translation>
    </message>
    <message>
        <source>The symbol picture &quot;%1&quot; is %2 x %3 pixels; it needs three rows of three %4-pixel symbols (%5 x %5).</source>
        <translation>L’image de symboles «&#xa0;%1&#xa0;» fait %2 × %3 pixels&#xa0;; il lui faut trois rangées de trois symboles de %4 pixels (%5 × %5).</translation>
    </message>
</context>
<context>
    <name>Wager</name>
    <message>
        <source>Wager Not Allowed</source>
        <translation>Mise non autorisée</translation>
    </message>
    <message>
        <source>You cannot wager more credits than you have!</source>
        <translation>Vous ne pouvez pas miser plus de crédits que vous n’en avez&#xa0;!</translation>
    </message>
    <message>
        <source>The maximum wager per spin is $50.</source>
        <translation>La mise maximale par tour est de 50&#xa0;$.</translation>
    </message>
    <message>
        <source>No Wager Placed</source>
        <translation>Aucune mise</translation>
    </message>
    <message>
        <source>Place a bet before spinning!</source>
        <translation>Misez avant de lancer les rouleaux&#xa0;!</translation>
    </message>
    <message>
        <source>Invalid Wager</source>
        <translation>Mise invalide</translation>
    </message>
    <message>
        <source>Your last wager is more than your available credits!  You need to borrow more credits or place a new wager.</source>
        <translation>Votre dernière mise dépasse vos crédits disponibles&#xa0;! Empruntez des crédits ou placez une nouvelle mise.</translation>
    </message>
</context>
<context>
    <name>Xml</name>
    <message>
        <source>the document has no element</source>
        <translation>le document n’a aucun élément</translation>
    </message>
    <message>
        <source>there is more after the document&apos;s last element</source>
        <translation>il reste du contenu après le dernier élément du document</translation>
    </message>
    <message>
        <source>a processing instruction is not closed</source>
        <translation>une instruction de traitement n’est pas fermée</translation>
    </message>
    <message>
        <source>a comment is not closed</source>
        <translation>un commentaire n’est pas fermé</translation>
    </message>
    <message>
        <source>the document type is not closed</source>
        <translation>la déclaration de type de document n’est pas fermée</translation>
    </message>
    <message>
        <source>expected the name of an element or attribute</source>
        <translation>nom d’élément ou d’attribut attendu</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is not closed by &quot;&gt;&quot;</source>
        <translation>la balise &lt;%1&gt; n’est pas fermée par «&#xa0;&gt;&#xa0;»</translation>
    </message>
    <message>
        <source>an attribute has no &quot;=&quot; and value</source>
        <translation>un attribut n’a ni «&#xa0;=&#xa0;» ni valeur</translation>
    </message>
    <message>
        <source>an attribute&apos;s value is not quoted</source>
        <translation>la valeur d’un attribut n’est pas entre guillemets</translation>
    </message>
    <message>
        <source>an attribute&apos;s value is not closed</source>
        <translation>la valeur d’un attribut n’est pas fermée</translation>
    </message>
    <message>
        <source>an end tag is not closed by &quot;&gt;&quot;</source>
        <translation>une balise de fin n’est pas fermée par «&#xa0;&gt;&#xa0;»</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes &lt;%2&gt;</source>
        <translation>&lt;/%1&gt; ferme &lt;%2&gt;</translation>
    </message>
    <message>
        <source>the file ends inside &lt;%1&gt;</source>
        <translation>le fichier se termine à l’intérieur de &lt;%1&gt;</translation>
    </message>
    <message>
        <source>a CDATA section is not closed</source>
        <translation>une section CDATA n’est pas fermée</translation>
    </message>
    <message>
        <source>unexpected &quot;&lt;!&quot; inside &lt;%1&gt;</source>
        <translation>«&#xa0;&lt;!&#xa0;» inattendu dans &lt;%1&gt;</translation>
    </message>
    <message>
        <source>elements are nested deeper than any quiz&apos;s</source>
        <translation>des éléments sont imbriqués trop profondément pour un quiz</translation>
    </message>
    <message>
        <source>an attribute&apos;s value holds &quot;&lt;&quot;</source>
        <translation>la valeur d’un attribut contient «&#xa0;&lt;&#xa0;»</translation>
    </message>
    <message>
        <source>a &quot;&amp;&quot; that starts no entity (write it &amp;amp;)</source>
        <translation>un «&#xa0;&amp;&#xa0;» qui n’introduit aucune entité (écrivez-le &amp;amp;)</translation>
    </message>
    <message>
        <source>&amp;%1; is no character</source>
        <translation>&amp;%1; ne désigne aucun caractère</translation>
    </message>
    <message>
        <source>&amp;%1; is an entity the document would declare itself, which is not read</source>
        <translation>&amp;%1; est une entité que le document devrait déclarer lui-même&#xa0;; le jeu ne lit pas ces déclarations</translation>
    </message>
</context>
</TS>
