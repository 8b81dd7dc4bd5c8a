<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Copyright © %1 %2</source>
        <extracomment>%1 are the years, %2 the authors.</extracomment>
        <translation>Copyright © %1 %2</translation>
    </message>
    <message>
        <source>Brainspin is free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later): you may share it and change it under the licence&apos;s terms. It comes with no warranty. The licence&apos;s whole text:</source>
        <translation>Brainspin es software libre bajo la Licencia Pública General de GNU, versión 3 o posterior (GPL-3.0-or-later): puede compartirlo y modificarlo según los términos de la licencia. Se ofrece sin ninguna garantía. El texto completo de la licencia:</translation>
    </message>
    <message>
        <source>GNU General Public License, version 3</source>
        <translation>Licencia Pública General de GNU, versión 3</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>A&amp;uthors</source>
        <translation>A&amp;utores</translation>
    </message>
    <message>
        <source>&amp;Licence</source>
        <translation>&amp;Licencia</translation>
    </message>
    <message>
        <source>Brainspin is a three-reel slot machine with a quiz inside. Stake your credits, pull the lever and line up the symbols; in Slot and Trivia mode every symbol is a question category, and a win is only paid when you answer its question. Collect all six symbols to take the bonus pool, which grows with every coin you stake.</source>
        <translation>Brainspin es una máquina tragaperras de tres rodillos que esconde un concurso de preguntas. Apueste sus créditos, tire de la palanca y alinee los símbolos; en el modo «Máquina y preguntas» cada símbolo es una categoría de preguntas, y un premio solo se paga si acierta la pregunta correspondiente. Reúna los seis símbolos para llevarse el bote, que crece con cada moneda que apuesta.</translation>
    </message>
</context>
<context>
    <name>Aiken</name>
    <message>
        <source>the question has no ANSWER line</source>
        <translation>la pregunta no tiene línea ANSWER</translation>
    </message>
    <message>
        <source>its option %1 comes where %2 belongs</source>
        <translation>su opción %1 aparece donde debería ir la %2</translation>
    </message>
    <message>
        <source>line %1 is neither an option (&quot;A. ...&quot;) nor the ANSWER line</source>
        <translation>la línea %1 no es una opción («A. ...») ni la línea ANSWER</translation>
    </message>
    <message>
        <source>the question has no options before its ANSWER line</source>
        <translation>la pregunta no tiene opciones antes de su línea ANSWER</translation>
    </message>
    <message>
        <source>its ANSWER line names no option of the question</source>
        <translation>su línea ANSWER no indica ninguna opción de la pregunta</translation>
    </message>
    <message>
        <source>%1: no question in it</source>
        <translation>%1: no contiene ninguna pregunta</translation>
    </message>
</context>
<context>
    <name>Announcements</name>
    <message>
        <source>Wild</source>
        <extracomment>The symbol that stands for any other, as a screen reader names it.</extracomment>
        <translation>Comodín</translation>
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
            <numerusform>Reunidos: %1; falta %Ln</numerusform>
            <numerusform>Reunidos: %1; faltan %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Credits %1</source>
        <translation>Saldo %1</translation>
    </message>
    <message>
        <source>no win</source>
        <translation>sin premio</translation>
    </message>
    <message>
        <source>%1 credits won. %2</source>
        <extracomment>%1 is the amount won, %2 the balance (&quot;Credits 512.50&quot;).</extracomment>
        <translation>%1 créditos ganados. %2</translation>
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
        <translation>Bote ganado: %1 créditos. %2</translation>
    </message>
    <message>
        <source>Right. You won %1 credits. %2</source>
        <translation>Correcto. Ha ganado %1 créditos. %2</translation>
    </message>
    <message>
        <source>Wrong. You didn&apos;t win %1 credits. %2</source>
        <translation>Incorrecto. No ha ganado los %1 créditos. %2</translation>
    </message>
    <message>
        <source>Credits %1, wager %2, bonus pool %3, spins %4. %5</source>
        <extracomment>The figures key: credits, wager and bonus pool as the counters show them, the spins so far, then the collection (&quot;Collected: History; 5 to go&quot;).</extracomment>
        <translation>Saldo %1, apuesta %2, bote %3, tiradas %4. %5</translation>
    </message>
    <message>
        <source>a question on %1 for %2 credits</source>
        <extracomment>%1 is the question&apos;s category, %2 the credits it is for.</extracomment>
        <translation>una pregunta de %1 por %2 créditos</translation>
    </message>
    <message>
        <source>Borrowed %1 credits. %2</source>
        <extracomment>%1 is the amount borrowed, %2 the balance (&quot;Credits 552.00&quot;).</extracomment>
        <translation>Préstamo de %1 créditos. %2</translation>
    </message>
    <message>
        <source>Game loaded. %1</source>
        <extracomment>%1 is the loaded game&apos;s figures, as the figures key says them.</extracomment>
        <translation>Partida cargada. %1</translation>
    </message>
</context>
<context>
    <name>BankCheck</name>
    <message>
        <source>the file is %1 bytes long, shorter than the %2-byte header of a question bank</source>
        <translation>el archivo mide %1 bytes, menos que la cabecera de %2 bytes de un banco de preguntas</translation>
    </message>
    <message>
        <source>the count of category %1 reads &quot;%2&quot;, a negative number</source>
        <translation>el número de preguntas de la categoría %1 es «%2», un número negativo</translation>
    </message>
    <message>
        <source>the header counts %1 questions but the file holds only %2 complete question records</source>
        <translation>la cabecera cuenta %1 preguntas, pero el archivo solo contiene %2 completas</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>no se puede leer el archivo (%1)</translation>
    </message>
    <message>
        <source>the record lies beyond the end of the file</source>
        <translation>la pregunta queda más allá del final del archivo</translation>
    </message>
    <message>
        <source>the question is blank</source>
        <translation>la pregunta está en blanco</translation>
    </message>
    <message>
        <source>true/false question whose answer A reads &quot;%1&quot; instead of True or False</source>
        <translation>pregunta de verdadero o falso cuya respuesta A es «%1» en vez de True o False</translation>
    </message>
    <message>
        <source>true/false question with text in answer B or D</source>
        <translation>pregunta de verdadero o falso con texto en la respuesta B o D</translation>
    </message>
    <message>
        <source>answer A is blank</source>
        <translation>la respuesta A está en blanco</translation>
    </message>
    <message>
        <source>a wrong answer is blank</source>
        <translation>una respuesta incorrecta está en blanco</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1 is a line number of the bank file, %2 what is wrong there.</extracomment>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>line %1, question %2 (category %3): %4</source>
        <extracomment>%1 is a line number of the bank file, %2 the number of the question in the file (counting from 0), %3 its category (1 to 6), %4 what is wrong there.</extracomment>
        <translation>línea %1, pregunta %2 (categoría %3): %4</translation>
    </message>
    <message>
        <source>line %1 is %2 bytes long, longer than any line of a question bank</source>
        <translation>la línea %1 mide %2 bytes, más de lo que puede medir una línea de un banco de preguntas</translation>
    </message>
    <message>
        <source>the file ends inside line %1, which has no line end: it is cut short</source>
        <translation>el archivo acaba en mitad de la línea %1, que no tiene fin de línea: está truncado</translation>
    </message>
    <message>
        <source>found an empty line</source>
        <extracomment>Said of a line of the bank file that is not what was expected there.</extracomment>
        <translation>se ha encontrado una línea vacía</translation>
    </message>
    <message>
        <source>found a line that is not text</source>
        <translation>se ha encontrado una línea que no es texto</translation>
    </message>
    <message>
        <source>found &quot;%1&quot;</source>
        <extracomment>%1 is the start of a line of the bank file, which is not what was expected there.</extracomment>
        <translation>se ha encontrado «%1»</translation>
    </message>
    <message>
        <source>the file ends before its &quot;%1&quot; line: it is cut short</source>
        <extracomment>%1 is the word a line of the bank file starts with (&quot;title:&quot;, &quot;end&quot;).</extracomment>
        <translation>el archivo acaba antes de su línea «%1»: está truncado</translation>
    </message>
    <message>
        <source>expected &quot;%1&quot;, %2</source>
        <extracomment>%1 is the word the line should start with (&quot;title:&quot;), %2 says what it holds instead (&quot;found an empty line&quot;).</extracomment>
        <translation>se esperaba «%1», %2</translation>
    </message>
    <message>
        <source>expected &quot;questions:&quot; and the six counts, %1</source>
        <extracomment>%1 says what the line holds instead (&quot;found an empty line&quot;).</extracomment>
        <translation>se esperaba «questions:» y los seis números de preguntas, %1</translation>
    </message>
    <message>
        <source>six counts are needed, one for each category, with a space between them</source>
        <translation>hacen falta seis números de preguntas, uno por categoría, separados por un espacio</translation>
    </message>
    <message>
        <source>the count of category %1 is not a number of questions from 0 to %2</source>
        <translation>el número de preguntas de la categoría %1 no es un número de 0 a %2</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>it is not a Unicode question bank: its first line is not &quot;%1&quot;</source>
        <extracomment>%1 is the first line every Unicode bank has (&quot;brainspin question bank: 1&quot;).</extracomment>
        <translation>no es un banco de preguntas Unicode: su primera línea no es «%1»</translation>
    </message>
    <message>
        <source>the bank is of version %1, which this game does not read (it reads version %2)</source>
        <translation>el banco es de la versión %1, que este juego no lee (lee la versión %2)</translation>
    </message>
    <message>
        <source>the title</source>
        <translation>el título</translation>
    </message>
    <message>
        <source>the name of category %1</source>
        <translation>el nombre de la categoría %1</translation>
    </message>
    <message>
        <source>the question</source>
        <translation>la pregunta</translation>
    </message>
    <message>
        <source>the answer</source>
        <translation>la respuesta</translation>
    </message>
    <message>
        <source>the answer is blank</source>
        <translation>la respuesta está en blanco</translation>
    </message>
    <message>
        <source>too many answers (a question has at most five wrong answers)</source>
        <translation>demasiadas respuestas (una pregunta tiene como máximo cinco respuestas incorrectas)</translation>
    </message>
    <message>
        <source>a wrong answer</source>
        <translation>una respuesta incorrecta</translation>
    </message>
    <message>
        <source>a question without wrong answers is true/false, but its answer reads &quot;%1&quot; instead of True or False</source>
        <translation>una pregunta sin respuestas incorrectas es de verdadero o falso, pero su respuesta es «%1» en vez de True o False</translation>
    </message>
    <message>
        <source>%1 is not UTF-8</source>
        <extracomment>%1 names a text of the bank (&quot;the answer&quot;, &quot;the name of category 2&quot;).</extracomment>
        <translation>%1 no está en UTF-8</translation>
    </message>
    <message>
        <source>%1 holds a control character (%2)</source>
        <extracomment>%1 names a text of the bank (&quot;the answer&quot;), %2 the character&apos;s code (&quot;U+0009&quot;).</extracomment>
        <translation>%1 contiene un carácter de control (%2)</translation>
    </message>
    <message>
        <source>%1 is %2 characters long; at most %3 fit</source>
        <extracomment>%1 names a text of the bank (&quot;the question&quot;).</extracomment>
        <translation>%1 tiene %2 caracteres; caben %3 como máximo</translation>
    </message>
    <message>
        <source>the file is larger than any question bank can be</source>
        <translation>el archivo es más grande de lo que puede ser un banco de preguntas</translation>
    </message>
    <message>
        <source>the header counts %1 questions but the records end after %2 (line %3)</source>
        <translation>la cabecera cuenta %1 preguntas, pero las preguntas terminan tras %2 (línea %3)</translation>
    </message>
    <message>
        <source>expected &quot;end&quot; after the %1 questions the header counts, %2</source>
        <extracomment>%1 is the number of questions the bank&apos;s header counts, %2 says what the line holds instead (&quot;found an empty line&quot;).</extracomment>
        <translation>se esperaba «end» tras las %1 preguntas que cuenta la cabecera, %2</translation>
    </message>
    <message>
        <source>there is more after the &quot;end&quot; line</source>
        <translation>hay más contenido después de la línea «end»</translation>
    </message>
    <message>
        <source>the record goes on past its last answer</source>
        <translation>la pregunta sigue después de su última respuesta</translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <source>Change the Banner Text</source>
        <translation>Cambiar el texto del rótulo</translation>
    </message>
    <message>
        <source>Banner text</source>
        <translation>Texto del rótulo</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message numerus="yes">
        <source>The banner text is too long to scroll in full. Only its first %n characters are shown.</source>
        <translation>
            <numerusform>El texto del rótulo es demasiado largo para desplazarse entero. Solo se muestra su primer carácter.</numerusform>
            <numerusform>El texto del rótulo es demasiado largo para desplazarse entero. Solo se muestran sus primeros %n caracteres.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1
The banner text was not changed.</source>
        <translation>%1
El texto del rótulo no se ha cambiado.</translation>
    </message>
    <message>
        <source>Banner Text</source>
        <translation>Texto del rótulo</translation>
    </message>
    <message>
        <source>Welcome to %1!</source>
        <extracomment>The banner&apos;s text until the player writes one; %1 is the set&apos;s title. A classic set&apos;s banner shows only the letters of Windows-1252 (Western European): no ł, ą, ę, ć, ń, ś, ź or ż.</extracomment>
        <translation>¡Bienvenido a %1!</translation>
    </message>
    <message>
        <source>Cannot write %1: it is a link to a file that is not a banner text</source>
        <translation>No se puede escribir %1: es un enlace a un archivo que no es un texto de rótulo</translation>
    </message>
</context>
<context>
    <name>Catalog</name>
    <message>
        <source>damaged</source>
        <extracomment>In the Catalog&apos;s column of question counts, for a bank that cannot be played.</extracomment>
        <translation>dañado</translation>
    </message>
    <message>
        <source>Game set and categories</source>
        <translation>Colección y categorías</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Preguntas</translation>
    </message>
    <message>
        <source>Catalog</source>
        <translation>Catálogo</translation>
    </message>
    <message>
        <source>Game sets in:</source>
        <translation>Colecciones en:</translation>
    </message>
    <message>
        <source>No game sets found.</source>
        <translation>No se ha encontrado ninguna colección de preguntas.</translation>
    </message>
    <message>
        <source>Game sets</source>
        <translation>Colecciones de preguntas</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Brainspin, a slot machine with a trivia quiz.</source>
        <translation>Brainspin, una máquina tragaperras con un concurso de preguntas.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Mostrar esta ayuda.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version.</source>
        <translation>Mostrar la versión del programa.</translation>
    </message>
    <message>
        <source>Play with the game sets of directory &lt;path&gt; instead of the program&apos;s own directory.</source>
        <translation>Jugar con las colecciones de preguntas de la carpeta &lt;ruta&gt; en vez de la del programa.</translation>
    </message>
    <message>
        <source>path</source>
        <extracomment>The value of --dir, as the help writes it: --dir &lt;path&gt;.</extracomment>
        <translation>ruta</translation>
    </message>
    <message>
        <source>Show the directories the game reads its game sets from and writes its saved games to, then quit.</source>
        <translation>Mostrar las carpetas de las que el juego lee las colecciones de preguntas y en las que escribe las partidas guardadas, y salir.</translation>
    </message>
    <message>
        <source>Start with the default settings, forgetting the options chosen and where the window was (saved games keep theirs).</source>
        <translation>Empezar con los ajustes predeterminados, olvidando las opciones elegidas y la posición de la ventana (las partidas guardadas conservan las suyas).</translation>
    </message>
    <message>
        <source>%1
Try --help.
</source>
        <translation>%1
Pruebe --help.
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
Sin --dir, el juego usa su propia carpeta cuando esta contiene un banco de preguntas
(*.QBK); si no, las carpetas de datos instaladas: primero la personal
($XDG_DATA_HOME/brainspin, donde también escribe las partidas guardadas y los textos de rótulo)
y después la del sistema ($XDG_DATA_DIRS/brainspin). --where muestra cuáles.
</translation>
    </message>
    <message>
        <source>Unexpected argument: %1
Try --help.
</source>
        <translation>Argumento inesperado: %1
Pruebe --help.
</translation>
    </message>
    <message>
        <source>--dir needs the path of a directory.
Try --help.
</source>
        <translation>--dir necesita la ruta de una carpeta.
Pruebe --help.
</translation>
    </message>
    <message>
        <source>Brainspin: no game directory at %1
</source>
        <translation>Brainspin: no hay ninguna carpeta de juego en %1
</translation>
    </message>
    <message>
        <source>Brainspin: %1 is not a directory
</source>
        <translation>Brainspin: %1 no es una carpeta
</translation>
    </message>
    <message>
        <source>Brainspin: the game directory %1 cannot be read
</source>
        <translation>Brainspin: no se puede leer la carpeta de juego %1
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
        <translation>Carpeta de juego: la indicada con --dir
</translation>
    </message>
    <message>
        <source>Game directory: the program&apos;s own (it holds a question bank)
</source>
        <translation>Carpeta de juego: la del programa (contiene un banco de preguntas)
</translation>
    </message>
    <message>
        <source>Game directory: the installed data directories
</source>
        <translation>Carpeta de juego: las carpetas de datos instaladas
</translation>
    </message>
    <message>
        <source>Game sets, sounds and the manual are read from, in this order:
</source>
        <translation>Las colecciones de preguntas, los sonidos y el manual se leen, por este orden, de:
</translation>
    </message>
    <message>
        <source>Saved games and banner texts cannot be written: the home directory is not known (HOME is not set)
</source>
        <translation>No se pueden escribir las partidas guardadas ni los textos de rótulo: se desconoce la carpeta personal (HOME no está definida)
</translation>
    </message>
    <message>
        <source>Saved games (STEM.SAV), banner texts (STEM.BAN), the records of all games (BANK.record, a
damaged one moved aside as BANK.record.damaged) and imported sets are written to:
  %1
</source>
        <translation>Las partidas guardadas (STEM.SAV), los textos de rótulo (STEM.BAN), los registros de todas las
partidas (BANK.record; uno dañado se aparta como BANK.record.damaged) y las colecciones importadas
se escriben en:
  %1
</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>a quoted field is not closed</source>
        <translation>un campo entre comillas no está cerrado</translation>
    </message>
    <message>
        <source>text follows the closing quote of a field (a quote inside a field is written twice)</source>
        <translation>hay texto después de las comillas de cierre de un campo (unas comillas dentro de un campo se escriben dos veces)</translation>
    </message>
    <message>
        <source>a quote inside an unquoted field (quote the field and double the quote)</source>
        <translation>unas comillas dentro de un campo sin comillas (ponga el campo entre comillas y duplique las comillas)</translation>
    </message>
    <message>
        <source>a carriage return without a line feed</source>
        <translation>un retorno de carro sin salto de línea</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>it could not be moved to the trash</source>
        <translation>no se ha podido mover a la papelera</translation>
    </message>
    <message>
        <source>There is no directory to save in: the home directory is not known (HOME is not set). Start the game with --dir to play from a directory of your own.</source>
        <translation>No hay ninguna carpeta donde guardar: se desconoce la carpeta personal (HOME no está definida). Inicie el juego con --dir para jugar desde una carpeta propia.</translation>
    </message>
    <message>
        <source>Cannot make the directory %1: %2</source>
        <translation>No se puede crear la carpeta %1: %2</translation>
    </message>
    <message>
        <source>there is no file %1</source>
        <translation>no existe el archivo %1</translation>
    </message>
    <message>
        <source>the names %1 to %1-99 are all taken</source>
        <translation>todos los nombres, de %1 a %1-99, están ocupados</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a file</source>
        <translation>es una tubería con nombre (FIFO), no un archivo</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>es un socket, no un archivo</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>es un dispositivo, no un archivo</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>Cannot write %1: it is a link to %2, which does not exist, and the game makes no file elsewhere through a link</source>
        <translation>No se puede escribir %1: es un enlace a %2, que no existe, y el juego no crea archivos en otro sitio a través de un enlace</translation>
    </message>
    <message>
        <source>Cannot write %1: it is a link to %2, which is not a file</source>
        <translation>No se puede escribir %1: es un enlace a %2, que no es un archivo</translation>
    </message>
    <message>
        <source>Cannot replace %1: the file is read-only</source>
        <translation>No se puede sustituir %1: el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>Cannot create a file beside %1: %2</source>
        <translation>No se puede crear un archivo junto a %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Cannot replace %1: %2</source>
        <translation>No se puede sustituir %1: %2</translation>
    </message>
    <message>
        <source>The game set&apos;s bank %1 is no longer there (it was removed, perhaps by another copy of the game)</source>
        <translation>El banco %1 de la colección ya no está (se ha eliminado, quizá desde otra copia del juego)</translation>
    </message>
</context>
<context>
    <name>GameSets</name>
    <message>
        <source>The game set &quot;%1&quot; cannot be loaded: %2.

The current game goes on.</source>
        <translation>No se puede cargar la colección «%1»: %2.

La partida en curso continúa.</translation>
    </message>
    <message>
        <source>The game set &quot;%1&quot; cannot be loaded: %2.

The game opens on the next set that can be loaded, if any.</source>
        <translation>No se puede cargar la colección «%1»: %2.

El juego se abre con la siguiente colección que se pueda cargar, si la hay.</translation>
    </message>
    <message>
        <source>These sounds of the game set cannot be played:
%1

The game&apos;s own sounds play instead.</source>
        <translation>No se pueden reproducir estos sonidos de la colección:
%1

En su lugar suenan los sonidos propios del juego.</translation>
    </message>
    <message>
        <source>Game Set Not Loaded</source>
        <translation>Colección no cargada</translation>
    </message>
    <message>
        <source>Sound Not Usable</source>
        <translation>Sonido no utilizable</translation>
    </message>
</context>
<context>
    <name>Gift</name>
    <message>
        <source>a description, not a question, which the game cannot ask</source>
        <translation>una descripción, no una pregunta: el juego no puede hacerla</translation>
    </message>
    <message>
        <source>the answers&apos; brace is not closed</source>
        <translation>la llave de las respuestas no está cerrada</translation>
    </message>
    <message>
        <source>its text shows a picture or other media, which the game cannot ask</source>
        <translation>su texto incluye una imagen u otro contenido multimedia, que el juego no puede mostrar</translation>
    </message>
    <message>
        <source>an essay question, which the game cannot ask</source>
        <translation>una pregunta de ensayo, que el juego no puede hacer</translation>
    </message>
    <message>
        <source>a numeric question, which the game cannot ask</source>
        <translation>una pregunta numérica, que el juego no puede hacer</translation>
    </message>
    <message>
        <source>a question with weighted answers (partial credit), which the game cannot ask</source>
        <translation>una pregunta con respuestas ponderadas (puntuación parcial), que el juego no puede hacer</translation>
    </message>
    <message>
        <source>an answer shows a picture or other media, which the game cannot ask</source>
        <translation>una respuesta incluye una imagen u otro contenido multimedia, que el juego no puede mostrar</translation>
    </message>
    <message>
        <source>a short-answer question, which the game cannot ask</source>
        <translation>una pregunta de respuesta corta, que el juego no puede hacer</translation>
    </message>
    <message>
        <source>a multiple-answer question (more than one right answer), which the game cannot ask</source>
        <translation>una pregunta con varias respuestas correctas, que el juego no puede hacer</translation>
    </message>
    <message>
        <source>a title without its closing &quot;::&quot;</source>
        <translation>un título sin su «::» de cierre</translation>
    </message>
    <message>
        <source>a matching question, which the game cannot ask</source>
        <translation>una pregunta de emparejamiento, que el juego no puede hacer</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Manual Not Found</source>
        <translation>Manual no encontrado</translation>
    </message>
    <message>
        <source>The manual could not be opened: %1 is missing.

The manual, BRAINSPN.html, comes with the game: copy it into the game directory, or build or install the game again to get it back.</source>
        <translation>No se ha podido abrir el manual: falta %1.

El manual, BRAINSPN.html, viene con el juego: cópielo en la carpeta del juego o vuelva a compilar o instalar el juego para recuperarlo.</translation>
    </message>
    <message>
        <source>Brainspin Manual</source>
        <extracomment>The manual&apos;s window. The manual is written in English only: say so (&quot;Brainspin-Handbuch (englisch)&quot;).</extracomment>
        <translation>Manual de Brainspin (en inglés)</translation>
    </message>
</context>
<context>
    <name>ImportQuiz</name>
    <message>
        <source>Import Quiz: %1</source>
        <translation>Importar cuestionario: %1</translation>
    </message>
    <message numerus="yes">
        <source>%2: %L1 of %Ln questions can be played.</source>
        <extracomment>%2 is the quiz file&apos;s name; %Ln the number of its questions, %L1 how many of them the game can ask.</extracomment>
        <translation>
            <numerusform>Preguntas jugables de %2: %L1 de %Ln.</numerusform>
            <numerusform>Preguntas jugables de %2: %L1 de %Ln.</numerusform>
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
            <numerusform>Categoría &amp;%1 (%Ln pregunta):</numerusform>
            <numerusform>Categoría &amp;%1 (%Ln preguntas):</numerusform>
        </translation>
    </message>
    <message>
        <source>Left out, each with its place in the file and the reason:</source>
        <translation>Omitidas, cada una con su lugar en el archivo y el motivo:</translation>
    </message>
    <message>
        <source>Questions left out</source>
        <translation>Preguntas omitidas</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>Import Quiz</source>
        <translation>Importar cuestionario</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is imported. Start a new game with it now?</source>
        <translation>«%1» se ha importado. ¿Empezar ahora una partida nueva con ella?</translation>
    </message>
    <message>
        <source>None of the questions of %1 can be played, so nothing was imported.</source>
        <translation>No se puede jugar ninguna de las preguntas de %1, así que no se ha importado nada.</translation>
    </message>
    <message numerus="yes">
        <source>(and %Ln more)</source>
        <extracomment>After the first five questions left out, how many more there are.</extracomment>
        <translation>
            <numerusform>(y %Ln más)</numerusform>
            <numerusform>(y %Ln más)</numerusform>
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
        <translation>%1 no es un cuestionario que el juego sepa leer. Elija %2.</translation>
    </message>
    <message>
        <source>The game has no folder of its own to write in (no home directory), so it cannot keep an imported set.</source>
        <translation>El juego no tiene una carpeta propia donde escribir (no hay carpeta personal), así que no puede conservar una colección importada.</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Imported Quiz</source>
        <extracomment>The title an imported quiz gets until the player names it. A title with letters outside Windows-1252 (Western European: no ł, ą, ę, Greek or Cyrillic) makes every set imported a Unicode bank, which only this game reads; keep to those letters where the language allows.</extracomment>
        <translation>Cuestionario importado</translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2.</source>
        <translation>No se puede importar %1: %2.</translation>
    </message>
    <message>
        <source>The file is not UTF-8: it was read as Windows-1252.</source>
        <translation>El archivo no está en UTF-8: se ha leído como Windows-1252.</translation>
    </message>
    <message>
        <source>%1 is taken by the files of another set, so this one is %2.</source>
        <translation>El nombre %1 ya lo usan los archivos de otra colección, así que esta se llama %2.</translation>
    </message>
    <message>
        <source>The set is saved as %1 in %2.</source>
        <translation>La colección se guarda como %1 en %2.</translation>
    </message>
    <message>
        <source>The set cannot be saved with these names: %1.</source>
        <translation>La colección no se puede guardar con estos nombres: %1.</translation>
    </message>
    <message>
        <source>The set could not be saved: %1.</source>
        <translation>No se ha podido guardar la colección: %1.</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Leyendo %1…</translation>
    </message>
    <message>
        <source>The classic question bank cannot hold this set (%1), so it is saved as a Unicode bank, which holds long texts, every alphabet and two to six answers a question.</source>
        <extracomment>%1 is what of the set the classic bank cannot hold, with its place in the file: &quot;quiz.json: results[3]: the question is 96 characters long; at most 72 fit&quot;.</extracomment>
        <translation>El banco de preguntas clásico no puede contener esta colección (%1), así que se guarda como banco Unicode, que admite textos largos, cualquier alfabeto y de dos a seis respuestas por pregunta.</translation>
    </message>
    <message>
        <source>Every name the set&apos;s files could have is taken by the files of another set, so it cannot be saved.</source>
        <translation>Todos los nombres posibles para los archivos de la colección ya los usan archivos de otras colecciones, así que no se puede guardar.</translation>
    </message>
</context>
<context>
    <name>Json</name>
    <message>
        <source>text after the end of the document</source>
        <translation>texto después del final del documento</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>an unknown word</source>
        <translation>una palabra desconocida</translation>
    </message>
    <message>
        <source>values nested too deep</source>
        <translation>valores anidados a demasiada profundidad</translation>
    </message>
    <message>
        <source>more values than a file of its size can hold in memory</source>
        <translation>más valores de los que un archivo de su tamaño puede tener en memoria</translation>
    </message>
    <message>
        <source>the document ends early</source>
        <translation>el documento acaba antes de tiempo</translation>
    </message>
    <message>
        <source>an unexpected character</source>
        <translation>un carácter inesperado</translation>
    </message>
    <message>
        <source>a malformed number</source>
        <translation>un número mal formado</translation>
    </message>
    <message>
        <source>a number too large</source>
        <translation>un número demasiado grande</translation>
    </message>
    <message>
        <source>a short \u escape</source>
        <translation>una secuencia \u demasiado corta</translation>
    </message>
    <message>
        <source>a malformed \u escape</source>
        <translation>una secuencia \u mal formada</translation>
    </message>
    <message>
        <source>a control character inside a string</source>
        <translation>un carácter de control dentro de una cadena</translation>
    </message>
    <message>
        <source>half of a surrogate pair</source>
        <translation>la mitad de un par suplente</translation>
    </message>
    <message>
        <source>an unknown escape in a string</source>
        <translation>una secuencia de escape desconocida en una cadena</translation>
    </message>
    <message>
        <source>a string without its closing quote</source>
        <translation>una cadena sin sus comillas de cierre</translation>
    </message>
    <message>
        <source>an array without its closing bracket</source>
        <translation>una matriz sin su corchete de cierre</translation>
    </message>
    <message>
        <source>a missing comma in an array</source>
        <translation>falta una coma en una matriz</translation>
    </message>
    <message>
        <source>a member without a quoted name</source>
        <translation>un miembro sin nombre entre comillas</translation>
    </message>
    <message>
        <source>a missing colon after a member&apos;s name</source>
        <translation>faltan los dos puntos tras el nombre de un miembro</translation>
    </message>
    <message>
        <source>an object without its closing brace</source>
        <translation>un objeto sin su llave de cierre</translation>
    </message>
    <message>
        <source>a missing comma in an object</source>
        <translation>falta una coma en un objeto</translation>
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
        <translation>Tira de la palanca; la tecla Intro hace lo mismo</translation>
    </message>
    <message>
        <source>Bet</source>
        <extracomment>The bet label&apos;s button as a screen reader names it: the verb, to stake.</extracomment>
        <translation>Apostar</translation>
    </message>
    <message>
        <source>Stakes the bet amount; the B key does the same</source>
        <translation>Apuesta una moneda del valor elegido; la tecla B hace lo mismo</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Wager</source>
        <translation>Apuesta</translation>
    </message>
    <message>
        <source>Bonus pool</source>
        <translation>Bote</translation>
    </message>
    <message>
        <source>Bet amount</source>
        <translation>Valor de la moneda</translation>
    </message>
    <message>
        <source>Spins</source>
        <extracomment>The number of spins so far, as a screen reader names its readout.</extracomment>
        <translation>Tiradas</translation>
    </message>
    <message>
        <source>Reel %1</source>
        <translation>Rodillo %1</translation>
    </message>
    <message>
        <source>turning</source>
        <extracomment>A reel&apos;s readout while the reels turn.</extracomment>
        <translation>girando</translation>
    </message>
    <message>
        <source>Bonus collection</source>
        <translation>Símbolos para el bote</translation>
    </message>
    <message>
        <source>Click Here
to Spin
the Wheels</source>
        <extracomment>Quick Help&apos;s hint above the lever, a short line each (little room: about 11 letters a line, 3 lines).</extracomment>
        <translation>Haga clic
aquí para
girar</translation>
    </message>
    <message>
        <source>Click Here to
Place a Bet</source>
        <extracomment>Quick Help&apos;s hint beside the bet label, a short line each (about 16 letters a line, 2 lines).</extracomment>
        <translation>Haga clic aquí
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
        <translation>Puesta:</translation>
    </message>
    <message>
        <source>Payoffs:</source>
        <extracomment>Drawn large above the pay table: what each winning line pays.</extracomment>
        <translation>Premios:</translation>
    </message>
    <message>
        <source>Bonus</source>
        <extracomment>The first of two words drawn large above the bonus pool&apos;s counter (&quot;Bonus Pool&quot;).</extracomment>
        <translation>Gran</translation>
    </message>
    <message>
        <source>Pool</source>
        <extracomment>The second of two words drawn large above the bonus pool&apos;s counter (&quot;Bonus Pool&quot;).</extracomment>
        <translation>bote</translation>
    </message>
    <message>
        <source>Spins: %1</source>
        <extracomment>Drawn at the top right of the machine; %1 is the number of spins, &quot;1,234&quot; in every language.</extracomment>
        <translation>Tiradas: %1</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&lt;&amp;empty&gt;</source>
        <extracomment>In File &gt; New Game when no game set is found.</extracomment>
        <translation>&lt;&amp;vacío&gt;</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Cargar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Import Quiz…</source>
        <translation>&amp;Importar cuestionario…</translation>
    </message>
    <message>
        <source>&amp;Remove Game Set…</source>
        <translation>&amp;Quitar colección…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <extracomment>Ends the program.</extracomment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Bet Amount</source>
        <translation>V&amp;alor de la moneda</translation>
    </message>
    <message>
        <source>&amp;Digit Colors</source>
        <translation>&amp;Color de las cifras</translation>
    </message>
    <message>
        <source>Ba&amp;nner</source>
        <extracomment>The line of text that scrolls across the machine.</extracomment>
        <translation>&amp;Rótulo</translation>
    </message>
    <message>
        <source>&amp;Spin Speed</source>
        <translation>&amp;Velocidad de giro</translation>
    </message>
    <message>
        <source>&amp;Game Mode</source>
        <translation>&amp;Modo de juego</translation>
    </message>
    <message>
        <source>&amp;Difficulty Level</source>
        <translation>Nivel de &amp;dificultad</translation>
    </message>
    <message>
        <source>S&amp;ound</source>
        <translation>&amp;Sonido</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <extracomment>How loud the sounds play.</extracomment>
        <translation>Vo&amp;lumen</translation>
    </message>
    <message>
        <source>Banner &amp;Text</source>
        <extracomment>Opens the window where the player writes the scrolling banner&apos;s text.</extracomment>
        <translation>&amp;Texto del rótulo</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Pantalla completa</translation>
    </message>
    <message>
        <source>&amp;Bank</source>
        <extracomment>The bank of money: borrowing credits and the statement of the account.</extracomment>
        <translation>&amp;Banca</translation>
    </message>
    <message>
        <source>&amp;Borrow</source>
        <translation>&amp;Pedir prestado</translation>
    </message>
    <message>
        <source>&amp;Statement</source>
        <extracomment>The statement of the player&apos;s account: stakes, wins, questions.</extracomment>
        <translation>&amp;Extracto</translation>
    </message>
    <message>
        <source>&amp;Auto Spin</source>
        <extracomment>Auto Spin spins again and again until a spin wins.</extracomment>
        <translation>&amp;Tiradas automáticas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;Quick Help</source>
        <extracomment>Shows two hints on the machine: where to click to bet and to spin.</extracomment>
        <translation>Ayuda &amp;rápida</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <extracomment>Opens the manual, which is written in English only: say so (&quot;&amp;Handbuch (englisch)&quot;).</extracomment>
        <translation>&amp;Manual (en inglés)</translation>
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
        <translation>&amp;Cian</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Verde</translation>
    </message>
    <message>
        <source>&amp;Purple</source>
        <translation>&amp;Morado</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>&amp;Rojo</translation>
    </message>
    <message>
        <source>&amp;White</source>
        <translation>&amp;Blanco</translation>
    </message>
    <message>
        <source>&amp;Yellow</source>
        <translation>Amar&amp;illo</translation>
    </message>
    <message>
        <source>&amp;Very Fast</source>
        <translation>&amp;Muy rápido</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Rápido</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>Me&amp;dio</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Lento</translation>
    </message>
    <message>
        <source>O&amp;n</source>
        <translation>&amp;Activado</translation>
    </message>
    <message>
        <source>O&amp;ff</source>
        <translation>&amp;Desactivado</translation>
    </message>
    <message>
        <source>Slot &amp;Only</source>
        <translation>Solo &amp;máquina</translation>
    </message>
    <message>
        <source>Slot and &amp;Trivia</source>
        <translation>Máquina y &amp;preguntas</translation>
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
        <translation>&amp;Bajo</translation>
    </message>
    <message>
        <source>&amp;Quiet</source>
        <translation>Mu&amp;y bajo</translation>
    </message>
    <message>
        <source>&amp;Auto Play</source>
        <extracomment>The menu of playing without a hand on the lever; its one item is Auto Spin.</extracomment>
        <translation>&amp;Juego automático</translation>
    </message>
</context>
<context>
    <name>MoodleXml</name>
    <message>
        <source>an embedded-answers (Cloze) question, which the game cannot ask</source>
        <translation>una pregunta de respuestas anidadas (Cloze), que el juego no puede hacer</translation>
    </message>
    <message>
        <source>a calculated question, which the game cannot ask</source>
        <translation>una pregunta calculada, que el juego no puede hacer</translation>
    </message>
    <message>
        <source>a drag-and-drop question, which the game cannot ask</source>
        <translation>una pregunta de arrastrar y soltar, que el juego no puede hacer</translation>
    </message>
    <message>
        <source>a select-missing-words question, which the game cannot ask</source>
        <translation>una pregunta de selección de palabras que faltan, que el juego no puede hacer</translation>
    </message>
    <message>
        <source>a random short-answer matching question, which the game cannot ask</source>
        <translation>una pregunta de emparejamiento aleatorio de respuestas cortas, que el juego no puede hacer</translation>
    </message>
    <message>
        <source>an ordering question, which the game cannot ask</source>
        <translation>una pregunta de ordenación, que el juego no puede hacer</translation>
    </message>
    <message>
        <source>a true/false question needs its answer true or false worth 100 %</source>
        <translation>una pregunta de verdadero o falso necesita como respuesta true o false con un valor del 100 %</translation>
    </message>
    <message>
        <source>an answer&apos;s fraction is not a number</source>
        <translation>la puntuación (fraction) de una respuesta no es un número</translation>
    </message>
    <message>
        <source>no answer is right (none is worth 100 %)</source>
        <translation>ninguna respuesta es correcta (ninguna vale el 100 %)</translation>
    </message>
    <message>
        <source>a question of the type &quot;%1&quot;, which the game cannot ask</source>
        <translation>una pregunta del tipo «%1», que el juego no puede hacer</translation>
    </message>
    <message>
        <source>%1:%2: not XML: %3</source>
        <translation>%1:%2: no es XML: %3</translation>
    </message>
    <message>
        <source>%1: not a Moodle XML export: its outermost element is &lt;%2&gt;, not &lt;quiz&gt;</source>
        <translation>%1: no es una exportación XML de Moodle: su elemento raíz es &lt;%2&gt;, no &lt;quiz&gt;</translation>
    </message>
</context>
<context>
    <name>OpenTdb</name>
    <message>
        <source>%1: not JSON: %2</source>
        <translation>%1: no es JSON: %2</translation>
    </message>
    <message>
        <source>%1: the database answered with response code %2 and no questions</source>
        <translation>%1: la base de datos respondió con el código %2 y sin preguntas</translation>
    </message>
    <message>
        <source>%1: no &quot;results&quot; list of questions</source>
        <translation>%1: no hay ninguna lista de preguntas «results»</translation>
    </message>
    <message>
        <source>a field is missing or cannot be decoded</source>
        <translation>falta un campo o no se puede descodificar</translation>
    </message>
    <message>
        <source>an unsupported type &quot;%1&quot;</source>
        <translation>un tipo «%1» no admitido</translation>
    </message>
</context>
<context>
    <name>QuestionPanel</name>
    <message>
        <source>True</source>
        <translation>Verdadero</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Falso</translation>
    </message>
    <message>
        <source>Answer %1; the key %1 chooses it</source>
        <translation>Respuesta %1; se elige con la tecla %1</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>The button that closes an answered question; the Return key does the same.</extracomment>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Closes the question; the Return key does the same</source>
        <translation>Cierra la pregunta; la tecla Intro hace lo mismo</translation>
    </message>
    <message>
        <source>%1 Category: %2</source>
        <translation>%1 Categoría: %2</translation>
    </message>
    <message>
        <source>For %1 credits...</source>
        <extracomment>The question panel&apos;s caption while the question waits; %1 is the win it holds, &quot;1,250&quot;.</extracomment>
        <translation>Por %1 créditos…</translation>
    </message>
    <message>
        <source>You won %1 credits!</source>
        <translation>¡Ha ganado %1 créditos!</translation>
    </message>
    <message>
        <source>You didn&apos;t win %1 credits!</source>
        <translation>¡No ha ganado los %1 créditos!</translation>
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
        <translation>Todos los cuestionarios (%1)</translation>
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
        <translation>un archivo de Open Trivia Database</translation>
    </message>
    <message>
        <source>Moodle GIFT</source>
        <translation>GIFT de Moodle</translation>
    </message>
    <message>
        <source>a Moodle GIFT export</source>
        <translation>una exportación GIFT de Moodle</translation>
    </message>
    <message>
        <source>A set&apos;s questions</source>
        <translation>Preguntas de una colección</translation>
    </message>
    <message>
        <source>the questions of a set&apos;s source</source>
        <translation>las preguntas del archivo fuente de una colección</translation>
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
        <translation>XML de Moodle</translation>
    </message>
    <message>
        <source>a Moodle XML export</source>
        <translation>una exportación XML de Moodle</translation>
    </message>
    <message>
        <source>Aiken</source>
        <translation>Aiken</translation>
    </message>
    <message>
        <source>an Aiken file</source>
        <translation>un archivo Aiken</translation>
    </message>
    <message>
        <source>Spreadsheet CSV</source>
        <translation>Hoja de cálculo CSV</translation>
    </message>
    <message>
        <source>a spreadsheet saved as CSV</source>
        <translation>una hoja de cálculo guardada como CSV</translation>
    </message>
</context>
<context>
    <name>QuizImport</name>
    <message>
        <source>the question is blank</source>
        <translation>la pregunta está en blanco</translation>
    </message>
    <message>
        <source>a true/false question needs the answer True or False</source>
        <translation>una pregunta de verdadero o falso necesita la respuesta True o False</translation>
    </message>
    <message>
        <source>an answer is blank</source>
        <translation>una respuesta está en blanco</translation>
    </message>
    <message>
        <source>an exact duplicate of the question at %1</source>
        <translation>una copia exacta de la pregunta de %1</translation>
    </message>
    <message>
        <source>the category &quot;%1&quot; is named &quot;%2&quot; to fit %3 characters</source>
        <translation>la categoría «%1» pasa a llamarse «%2» para caber en %3 caracteres</translation>
    </message>
    <message>
        <source>its category already has 999 questions, the most a bank holds</source>
        <translation>su categoría ya tiene 999 preguntas, lo máximo que cabe en un banco</translation>
    </message>
    <message>
        <source>no wrong answers (%1; a question takes one to five)</source>
        <translation>ninguna respuesta incorrecta (%1; una pregunta lleva de una a cinco)</translation>
    </message>
    <message>
        <source>more wrong answers than a question takes (%1; a question takes one to five)</source>
        <translation>más respuestas incorrectas de las que lleva una pregunta (%1; una pregunta lleva de una a cinco)</translation>
    </message>
    <message>
        <source>a wrong answer reads the same as the right one</source>
        <translation>una respuesta incorrecta dice lo mismo que la correcta</translation>
    </message>
    <message>
        <source>the title &quot;%1&quot;</source>
        <translation>el título «%1»</translation>
    </message>
    <message>
        <source>the category name &quot;%1&quot;</source>
        <translation>el nombre de categoría «%1»</translation>
    </message>
    <message>
        <source>Questions</source>
        <extracomment>The name of the category of a quiz&apos;s questions when the quiz names no category for them.</extracomment>
        <translation>Preguntas</translation>
    </message>
    <message>
        <source>its category &quot;%1&quot; would be a seventh; a set has six</source>
        <translation>su categoría «%1» sería la séptima; una colección tiene seis</translation>
    </message>
</context>
<context>
    <name>QuizText</name>
    <message>
        <source>%1: cannot be read: %2</source>
        <translation>%1: no se puede leer: %2</translation>
    </message>
    <message>
        <source>%1: larger than 64 MiB, more than any quiz or set source</source>
        <translation>%1: mayor de 64 MiB, más que cualquier cuestionario o archivo fuente de una colección</translation>
    </message>
    <message>
        <source>the title</source>
        <translation>el título</translation>
    </message>
    <message>
        <source>no question could be kept</source>
        <translation>no se ha podido conservar ninguna pregunta</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the name of category %1</source>
        <translation>el nombre de la categoría %1</translation>
    </message>
    <message>
        <source>the question</source>
        <translation>la pregunta</translation>
    </message>
    <message>
        <source>the answer</source>
        <translation>la respuesta</translation>
    </message>
    <message>
        <source>wrong answer %1</source>
        <translation>la respuesta incorrecta %1</translation>
    </message>
    <message>
        <source>a byte sequence that is not UTF-8</source>
        <translation>una secuencia de bytes que no es UTF-8</translation>
    </message>
    <message>
        <source>the character &apos;%1&apos; (%2)</source>
        <translation>el carácter «%1» (%2)</translation>
    </message>
    <message>
        <source>%1 holds %2, which Windows-1252 cannot hold</source>
        <extracomment>%1 names a text (&quot;the title&quot;, &quot;the question&quot;), %2 a character (&quot;the character &apos;ł&apos; (U+0142)&quot;).</extracomment>
        <translation>%1 contiene %2, que Windows-1252 no puede contener</translation>
    </message>
    <message>
        <source>%1 holds a control character (a line break or a tab); the game shows one line</source>
        <translation>%1 contiene un carácter de control (un salto de línea o un tabulador); el juego muestra una sola línea</translation>
    </message>
    <message>
        <source>%1 is %2 characters long; at most %3 fit</source>
        <translation>%1 tiene %2 caracteres; caben %3 como máximo</translation>
    </message>
    <message>
        <source>a wrong answer reads T/F, which the classic bank takes for its true/false marker</source>
        <translation>una respuesta incorrecta es T/F, que el banco clásico toma por su marca de verdadero o falso</translation>
    </message>
    <message>
        <source>%1 is not UTF-8</source>
        <extracomment>%1 names a text (&quot;the title&quot;, &quot;the question&quot;).</extracomment>
        <translation>%1 no está en UTF-8</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <source>&quot;%1&quot; needs one whole number</source>
        <translation>«%1» necesita un número entero</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs one amount</source>
        <translation>«%1» necesita un importe</translation>
    </message>
    <message>
        <source>a category line reads &quot;category C asked N right M&quot;, M at most N</source>
        <translation>una línea de categoría se escribe «category C asked N right M», con M menor o igual que N</translation>
    </message>
    <message>
        <source>an order line reads &quot;order C FINGERPRINT COUNT Q...&quot;</source>
        <translation>una línea de orden se escribe «order C FINGERPRINT COUNT Q...»</translation>
    </message>
    <message>
        <source>the fingerprint is not 16 hex digits</source>
        <translation>la huella no tiene 16 cifras hexadecimales</translation>
    </message>
    <message>
        <source>a question&apos;s place lies outside its category</source>
        <translation>el lugar de una pregunta queda fuera de su categoría</translation>
    </message>
    <message>
        <source>the places are not in ascending order</source>
        <translation>los lugares no están en orden ascendente</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>the record of a later version of Brainspin (&quot;%1&quot;)</source>
        <translation>el registro de una versión más reciente de Brainspin («%1»)</translation>
    </message>
    <message>
        <source>not a Brainspin set record</source>
        <translation>no es un registro de una colección de Brainspin</translation>
    </message>
    <message>
        <source>text follows the check line</source>
        <translation>hay texto después de la línea de control</translation>
    </message>
    <message>
        <source>a check line in a record of version 1, which has none</source>
        <translation>una línea de control en un registro de la versión 1, que no la tiene</translation>
    </message>
    <message>
        <source>the check line needs 16 hex digits</source>
        <translation>la línea de control necesita 16 cifras hexadecimales</translation>
    </message>
    <message>
        <source>the check figure does not match the figures: the file was cut short or edited</source>
        <translation>la suma de control no coincide con los datos: el archivo se ha truncado o modificado</translation>
    </message>
    <message>
        <source>a line holds a control character</source>
        <translation>una línea contiene un carácter de control</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given twice</source>
        <translation>«%1» aparece dos veces</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>the file ends before its check line: it was cut short</source>
        <translation>el archivo acaba antes de su línea de control: se ha truncado</translation>
    </message>
    <message>
        <source>Record of All Games</source>
        <translation>Registro de todas las partidas</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>it is larger than any record of a set can be</source>
        <translation>es mayor de lo que puede ser el registro de una colección</translation>
    </message>
    <message>
        <source>The record of all games with this set (%1) was written by a later version of Brainspin, which this one cannot read. It is left as it is, and this game is not recorded in it.</source>
        <translation>El registro de todas las partidas con esta colección (%1) lo escribió una versión más reciente de Brainspin, que esta no sabe leer. Se deja como está y esta partida no se registra en él.</translation>
    </message>
    <message>
        <source>The record of all games with this set (%1) is damaged: %2. It starts afresh; the old file is kept as %3.</source>
        <translation>El registro de todas las partidas con esta colección (%1) está dañado: %2. Se empieza uno nuevo; el archivo antiguo se conserva como %3.</translation>
    </message>
    <message>
        <source>The record of all games with this set (%1) is damaged: %2. It could not be moved aside (%3), so it is left as it is and this game is not recorded in it.</source>
        <translation>El registro de todas las partidas con esta colección (%1) está dañado: %2. No se ha podido apartar (%3), así que se deja como está y esta partida no se registra en él.</translation>
    </message>
    <message>
        <source>The record of all games with this set cannot be written: %1. The game goes on, and tries again as it plays.</source>
        <translation>No se puede escribir el registro de todas las partidas con esta colección: %1. El juego continúa y lo vuelve a intentar mientras se juega.</translation>
    </message>
</context>
<context>
    <name>RemoveGameSet</name>
    <message>
        <source>Remove Game Set</source>
        <translation>Quitar colección</translation>
    </message>
    <message>
        <source>Your own game sets (the bundled sets stay):</source>
        <translation>Sus propias colecciones (las que vienen con el juego se quedan):</translation>
    </message>
    <message>
        <source>Your own game sets</source>
        <translation>Sus propias colecciones</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A set offered for removal: its title and its bank&apos;s file name.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Also remove its &amp;saved games, banner text and statement record</source>
        <translation>Quitar también sus &amp;partidas guardadas, su texto de rótulo y su registro</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot;?</source>
        <translation>¿Quitar «%1»?</translation>
    </message>
    <message>
        <source>These files go to the trash, from where the file manager can restore them:</source>
        <translation>Estos archivos van a la papelera, de donde el gestor de archivos puede restaurarlos:</translation>
    </message>
    <message>
        <source>There is no trash on the file system of %1, so these files are deleted for good:</source>
        <translation>No hay papelera en el sistema de archivos de %1, así que estos archivos se borran para siempre:</translation>
    </message>
    <message>
        <source>These stay, since another game set uses them too:</source>
        <translation>Estos se quedan, porque otra colección también los usa:</translation>
    </message>
    <message>
        <source>%1 (used by %2)</source>
        <extracomment>A file kept, and the bank of the other game set that uses it.</extracomment>
        <translation>%1 (lo usa %2)</translation>
    </message>
    <message>
        <source>Remove Game Set: %1</source>
        <translation>Quitar colección: %1</translation>
    </message>
    <message>
        <source>There is no game set of your own to remove, other than the one being played. Sets you import are kept in your data folder.</source>
        <translation>No hay ninguna colección propia que quitar, aparte de la que se está jugando. Las colecciones que importe se guardan en su carpeta de datos.</translation>
    </message>
    <message>
        <source>There is no game set of your own to remove, other than the one being played. Sets you import are kept in %1.</source>
        <translation>No hay ninguna colección propia que quitar, aparte de la que se está jugando. Las colecciones que importe se guardan en %1.</translation>
    </message>
    <message>
        <source>The game set could not be removed:%1</source>
        <translation>No se ha podido quitar la colección:%1</translation>
    </message>
    <message>
        <source>These files could not be removed:%1</source>
        <translation>No se han podido quitar estos archivos:%1</translation>
    </message>
</context>
<context>
    <name>SavedGames</name>
    <message>
        <source>Name of Game:</source>
        <translation>Nombre de la partida:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Load a Game</source>
        <translation>Cargar partida</translation>
    </message>
    <message>
        <source>Save a Game</source>
        <translation>Guardar partida</translation>
    </message>
    <message>
        <source>Game Slot #%1</source>
        <translation>Partida n.º %1</translation>
    </message>
    <message>
        <source>Saved Games</source>
        <translation>Partidas guardadas</translation>
    </message>
    <message>
        <source>The saved-game file could not be created, so games cannot be saved or loaded.

%1</source>
        <translation>No se ha podido crear el archivo de partidas guardadas, así que no se pueden guardar ni cargar partidas.

%1</translation>
    </message>
    <message>
        <source>The game was not saved. Your saved games are as they were.

%1</source>
        <translation>La partida no se ha guardado. Sus partidas guardadas siguen como estaban.

%1</translation>
    </message>
    <message>
        <source>The saved-game file %1 could not be read, so games cannot be saved or loaded.</source>
        <translation>No se ha podido leer el archivo de partidas guardadas %1, así que no se pueden guardar ni cargar partidas.</translation>
    </message>
    <message>
        <source>The saved-game file %1 is a link to a file that is no saved-game file, so games cannot be saved or loaded.</source>
        <translation>El archivo de partidas guardadas %1 es un enlace a un archivo que no es de partidas guardadas, así que no se pueden guardar ni cargar partidas.</translation>
    </message>
    <message>
        <source>The saved-game file %1 is longer than a saved-game file (%2 bytes), so games cannot be saved or loaded. Move it away to start a new one.</source>
        <translation>El archivo de partidas guardadas %1 es más largo que un archivo de partidas guardadas (%2 bytes), así que no se pueden guardar ni cargar partidas. Muévalo a otro sitio para empezar uno nuevo.</translation>
    </message>
</context>
<context>
    <name>SetSource</name>
    <message>
        <source>the file is empty; its first row must be category,question,answer,wrong1,wrong2,wrong3</source>
        <translation>el archivo está vacío; su primera fila debe ser category,question,answer,wrong1,wrong2,wrong3</translation>
    </message>
    <message>
        <source>the row has %1 fields; the header has %2</source>
        <translation>la fila tiene %1 campos; la cabecera tiene %2</translation>
    </message>
    <message>
        <source>the category is missing</source>
        <translation>falta la categoría</translation>
    </message>
    <message>
        <source>unknown category &quot;%1&quot;; categories are numbered 1 to 6</source>
        <translation>categoría desconocida «%1»; las categorías se numeran del 1 al 6</translation>
    </message>
    <message>
        <source>the question is blank</source>
        <translation>la pregunta está en blanco</translation>
    </message>
    <message>
        <source>the answer is blank</source>
        <translation>la respuesta está en blanco</translation>
    </message>
    <message>
        <source>a true/false question (no wrong answers) needs the answer True or False, not &quot;%1&quot;</source>
        <translation>una pregunta de verdadero o falso (sin respuestas incorrectas) necesita la respuesta True o False, no «%1»</translation>
    </message>
    <message>
        <source>the same question as on line %1</source>
        <translation>la misma pregunta que en la línea %1</translation>
    </message>
    <message>
        <source>category %1 has more than 999 questions, the most a bank holds</source>
        <translation>la categoría %1 tiene más de 999 preguntas, lo máximo que cabe en un banco</translation>
    </message>
    <message>
        <source>the first row must be exactly category,question,answer,wrong1,wrong2,wrong3 (or wrong1 to wrong5, and a last column flag)</source>
        <translation>la primera fila debe ser exactamente category,question,answer,wrong1,wrong2,wrong3 (o de wrong1 a wrong5, y una última columna flag)</translation>
    </message>
    <message>
        <source>wrong answer %1 is blank but wrong answer %2 is not; the wrong answers fill the first columns</source>
        <translation>la respuesta incorrecta %1 está en blanco pero la %2 no; las respuestas incorrectas ocupan las primeras columnas</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>%1: %2=%3 names no choice; the setting keeps its default</source>
        <extracomment>%1 is the settings file, %2 a setting&apos;s name in it, %3 the value it holds.</extracomment>
        <translation>%1: %2=%3 no corresponde a ninguna opción; el ajuste conserva su valor predeterminado</translation>
    </message>
    <message>
        <source>%1: the window&apos;s size is not two whole numbers; the window opens at its own size</source>
        <translation>%1: el tamaño de la ventana no consta de dos números enteros; la ventana se abre con su propio tamaño</translation>
    </message>
    <message>
        <source>%1 cannot be deleted (%2); the game starts with its settings as they are</source>
        <extracomment>%1 is the settings file, %2 why it could not be deleted.</extracomment>
        <translation>no se puede borrar %1 (%2); el juego empieza con sus ajustes tal como están</translation>
    </message>
    <message>
        <source>%1 is damaged; the game starts with its default settings and keeps the file as %2</source>
        <extracomment>%1 is the settings file, %2 where the damaged file was moved.</extracomment>
        <translation>%1 está dañado; el juego empieza con sus ajustes predeterminados y conserva el archivo como %2</translation>
    </message>
    <message>
        <source>%1 is damaged; the game starts with its default settings</source>
        <translation>%1 está dañado; el juego empieza con sus ajustes predeterminados</translation>
    </message>
    <message>
        <source>%1 cannot be read; the game starts with its default settings</source>
        <translation>no se puede leer %1; el juego empieza con sus ajustes predeterminados</translation>
    </message>
    <message>
        <source>%1 cannot be written; the settings of this run are not kept</source>
        <translation>no se puede escribir %1; los ajustes de esta sesión no se conservan</translation>
    </message>
    <message>
        <source>%1: the window&apos;s size, %L2 by %L3 pixels, is out of range; the window opens at its own size</source>
        <extracomment>%1 is the settings file; %L2 by %L3 the window&apos;s width and height in pixels, as the file holds them.</extracomment>
        <translation>%1: el tamaño de la ventana, %L2 por %L3 píxeles, está fuera de rango; la ventana se abre con su propio tamaño</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>%1:%2: the first row names no question column (Question)</source>
        <translation>%1:%2: en la primera fila falta el encabezado de la columna de preguntas (Pregunta)</translation>
    </message>
    <message>
        <source>%1:%2: the first row names no column of right answers (Answer, Correct answer)</source>
        <translation>%1:%2: en la primera fila falta el encabezado de la columna de respuestas correctas (Respuesta, Respuesta correcta)</translation>
    </message>
    <message>
        <source>the row has %1 fields; the first row names %2</source>
        <translation>la fila tiene %1 campos; la primera fila solo tiene %2 encabezados</translation>
    </message>
    <message>
        <source>%1:%2: %3</source>
        <translation>%1:%2: %3</translation>
    </message>
    <message>
        <source>%1: the file is empty; its first row names its columns (Question, Answer, ...)</source>
        <translation>%1: el archivo está vacío; su primera fila debe llevar los encabezados de las columnas (Pregunta, Respuesta…)</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>the file cannot be read</source>
        <translation>no se puede leer el archivo</translation>
    </message>
    <message>
        <source>larger than the sounds the game plays</source>
        <translation>mayor que los sonidos que reproduce el juego</translation>
    </message>
    <message>
        <source>not PCM (format tag %1)</source>
        <translation>no es PCM (etiqueta de formato %1)</translation>
    </message>
    <message>
        <source>%1-bit floating-point samples</source>
        <translation>muestras de coma flotante de %1 bits</translation>
    </message>
    <message>
        <source>%1-bit samples</source>
        <translation>muestras de %1 bits</translation>
    </message>
    <message>
        <source>a sample rate of %1 Hz, outside 8000 to 192000 Hz</source>
        <translation>una frecuencia de muestreo de %1 Hz, fuera del intervalo de 8000 a 192&#xa0;000 Hz</translation>
    </message>
    <message>
        <source>a block size that does not fit the format</source>
        <translation>un tamaño de bloque que no corresponde al formato</translation>
    </message>
    <message>
        <source>a byte rate that does not fit the format</source>
        <translation>una tasa de bytes que no corresponde al formato</translation>
    </message>
    <message>
        <source>no data</source>
        <translation>sin datos</translation>
    </message>
    <message>
        <source>not a RIFF WAVE image</source>
        <translation>no es un archivo RIFF WAVE</translation>
    </message>
    <message>
        <source>a RIFF length that does not match the image</source>
        <translation>una longitud RIFF que no corresponde al archivo</translation>
    </message>
    <message>
        <source>a &apos;%1&apos; chunk longer than the image</source>
        <translation>un bloque «%1» más largo que el archivo</translation>
    </message>
    <message>
        <source>two format chunks</source>
        <translation>dos bloques de formato</translation>
    </message>
    <message>
        <source>a format chunk too short</source>
        <translation>un bloque de formato demasiado corto</translation>
    </message>
    <message>
        <source>an extensible format chunk that names no PCM sub-format</source>
        <translation>un bloque de formato extensible que no indica ningún subformato PCM</translation>
    </message>
    <message>
        <source>sample data before the format chunk</source>
        <translation>muestras antes del bloque de formato</translation>
    </message>
    <message>
        <source>no samples</source>
        <translation>sin muestras</translation>
    </message>
    <message>
        <source>longer than the sounds the game plays</source>
        <translation>más largo que los sonidos que reproduce el juego</translation>
    </message>
    <message>
        <source>no sample data</source>
        <translation>sin datos de muestras</translation>
    </message>
    <message>
        <source>no format chunk</source>
        <translation>sin bloque de formato</translation>
    </message>
    <message numerus="yes">
        <source>%Ln channels</source>
        <extracomment>Why a sound cannot be played: it has %Ln channels, where the game plays mono and stereo.</extracomment>
        <translation>
            <numerusform>%Ln canal</numerusform>
            <numerusform>%Ln canales</numerusform>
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
        <translation>Categoría %1</translation>
    </message>
    <message>
        <source>Machine&apos;s return, Slot Only</source>
        <translation>Retorno de la máquina, modo «Solo máquina»</translation>
    </message>
    <message>
        <source>Machine&apos;s return, Slot and Trivia, every answer right</source>
        <translation>Retorno de la máquina, modo «Máquina y preguntas», todas las respuestas correctas</translation>
    </message>
    <message>
        <source>Spins</source>
        <translation>Tiradas</translation>
    </message>
    <message>
        <source>Credits staked</source>
        <translation>Créditos apostados</translation>
    </message>
    <message>
        <source>Paid out</source>
        <translation>Pagado</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Borrowed</source>
        <translation>Prestado</translation>
    </message>
    <message>
        <source>Return so far, bonus pools aside</source>
        <translation>Retorno hasta ahora, sin contar los botes</translation>
    </message>
    <message>
        <source>Largest win</source>
        <translation>Mayor premio</translation>
    </message>
    <message>
        <source>Bonus pools won</source>
        <translation>Botes ganados</translation>
    </message>
    <message>
        <source>Paid from bonus pools</source>
        <translation>Pagado de los botes</translation>
    </message>
    <message>
        <source>not kept without a game set</source>
        <extracomment>In the Statement&apos;s column of all games, when no game set is loaded.</extracomment>
        <translation>no se guarda sin colección</translation>
    </message>
    <message>
        <source>%1: %L2 asked, %L3 right</source>
        <extracomment>A category&apos;s questions in the Statement: %1 its name, %L2 asked, %L3 answered right.</extracomment>
        <translation>%1: %L2 hechas, %L3 acertadas</translation>
    </message>
    <message>
        <source>Questions by category</source>
        <translation>Preguntas por categoría</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Extracto</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Cifras</translation>
    </message>
    <message>
        <source>This game</source>
        <translation>Esta partida</translation>
    </message>
    <message>
        <source>All games with this set</source>
        <translation>Todas las partidas con esta colección</translation>
    </message>
    <message>
        <source>Questions, this game</source>
        <translation>Preguntas, esta partida</translation>
    </message>
    <message>
        <source>Questions, all games</source>
        <translation>Preguntas, todas las partidas</translation>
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
        <translation>no es un mapa de bits de Windows utilizable: %1</translation>
    </message>
    <message>
        <source>the file is too short</source>
        <translation>el archivo es demasiado corto</translation>
    </message>
    <message>
        <source>it does not start with &quot;BM&quot; (another kind of picture?)</source>
        <translation>no empieza por «BM» (¿otro tipo de imagen?)</translation>
    </message>
    <message>
        <source>its header is of an unknown kind</source>
        <translation>su cabecera es de un tipo desconocido</translation>
    </message>
    <message>
        <source>the file ends inside its header</source>
        <translation>el archivo acaba dentro de su cabecera</translation>
    </message>
    <message>
        <source>its height is out of range</source>
        <translation>su altura está fuera de rango</translation>
    </message>
    <message>
        <source>it declares no pixels</source>
        <translation>no declara ningún píxel</translation>
    </message>
    <message>
        <source>it declares %1 x %2 pixels, far more than a symbol sheet</source>
        <translation>declara %1 × %2 píxeles, muchos más que una lámina de símbolos</translation>
    </message>
    <message>
        <source>%1 bits a pixel</source>
        <translation>%1 bits por píxel</translation>
    </message>
    <message>
        <source>its pixel data lies outside the file</source>
        <translation>sus datos de píxeles quedan fuera del archivo</translation>
    </message>
    <message>
        <source>its compressed pixels have no size</source>
        <translation>sus píxeles comprimidos no tienen tamaño</translation>
    </message>
    <message>
        <source>its pixels are compressed in a way the game does not read</source>
        <translation>sus píxeles están comprimidos de una manera que el juego no lee</translation>
    </message>
    <message>
        <source>the file is cut short: it holds %1 of the %2 bytes of pixels it declares</source>
        <translation>el archivo está truncado: contiene %1 de los %2 bytes de píxeles que declara</translation>
    </message>
    <message>
        <source>The reels show the game&apos;s own symbols instead.</source>
        <translation>Los rodillos muestran en su lugar los símbolos propios del juego.</translation>
    </message>
    <message>
        <source>The pay table shows the large symbols made smaller instead.</source>
        <translation>La tabla de premios muestra en su lugar los símbolos grandes reducidos.</translation>
    </message>
    <message>
        <source>Symbol Picture</source>
        <extracomment>The title of the message about a set&apos;s picture of its symbols.</extracomment>
        <translation>Imagen de símbolos</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>%1 what is wrong with the symbol picture, %2 what the game does instead.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The symbol picture &quot;%1&quot; cannot be used: %2.</source>
        <translation>No se puede usar la imagen de símbolos «%1»: %2.</translation>
    </message>
    <message>
        <source>The symbol picture &quot;%1&quot; was not found.</source>
        <translation>No se ha encontrado la imagen de símbolos «%1».</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>no se puede leer (%1)</translation>
    </message>
    <message>
        <source>the file is far larger than a symbol sheet</source>
        <translation>el archivo es mucho mayor que una lámina de símbolos</translation>
    </message>
    <message>
        <source>it could not be read as a picture (%1)</source>
        <translation>no se ha podido leer como imagen (%1)</translation>
    </message>
    <message>
        <source>The symbol picture &quot;%1&quot; is %2 x %3 pixels; it needs three rows of three %4-pixel symbols (%5 x %5).</source>
        <translation>La imagen de símbolos «%1» mide %2 × %3 píxeles; necesita tres filas de tres símbolos de %4 píxeles (%5 × %5).</translation>
    </message>
</context>
<context>
    <name>Wager</name>
    <message>
        <source>Wager Not Allowed</source>
        <translation>Apuesta no permitida</translation>
    </message>
    <message>
        <source>You cannot wager more credits than you have!</source>
        <translation>¡No puede apostar más créditos de los que tiene!</translation>
    </message>
    <message>
        <source>The maximum wager per spin is $50.</source>
        <translation>La apuesta máxima por tirada es de 50&#xa0;$.</translation>
    </message>
    <message>
        <source>No Wager Placed</source>
        <translation>Sin apuesta</translation>
    </message>
    <message>
        <source>Place a bet before spinning!</source>
        <translation>¡Apueste antes de girar!</translation>
    </message>
    <message>
        <source>Invalid Wager</source>
        <translation>Apuesta no válida</translation>
    </message>
    <message>
        <source>Your last wager is more than your available credits!  You need to borrow more credits or place a new wager.</source>
        <translation>¡Su última apuesta supera los créditos de que dispone! Pida créditos prestados o haga una apuesta nueva.</translation>
    </message>
</context>
<context>
    <name>Xml</name>
    <message>
        <source>the document has no element</source>
        <translation>el documento no tiene ningún elemento</translation>
    </message>
    <message>
        <source>there is more after the document&apos;s last element</source>
        <translation>hay más contenido después del último elemento del documento</translation>
    </message>
    <message>
        <source>a processing instruction is not closed</source>
        <translation>una instrucción de procesamiento no está cerrada</translation>
    </message>
    <message>
        <source>a comment is not closed</source>
        <translation>un comentario no está cerrado</translation>
    </message>
    <message>
        <source>the document type is not closed</source>
        <translation>la declaración del tipo de documento no está cerrada</translation>
    </message>
    <message>
        <source>expected the name of an element or attribute</source>
        <translation>se esperaba el nombre de un elemento o de un atributo</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is not closed by &quot;&gt;&quot;</source>
        <translation>&lt;%1&gt; no termina en «&gt;»</translation>
    </message>
    <message>
        <source>an attribute has no &quot;=&quot; and value</source>
        <translation>un atributo no tiene «=» ni valor</translation>
    </message>
    <message>
        <source>an attribute&apos;s value is not quoted</source>
        <translation>el valor de un atributo no está entre comillas</translation>
    </message>
    <message>
        <source>an attribute&apos;s value is not closed</source>
        <translation>el valor de un atributo no está cerrado</translation>
    </message>
    <message>
        <source>an end tag is not closed by &quot;&gt;&quot;</source>
        <translation>una etiqueta de cierre no termina en «&gt;»</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes &lt;%2&gt;</source>
        <translation>&lt;/%1&gt; cierra &lt;%2&gt;</translation>
    </message>
    <message>
        <source>the file ends inside &lt;%1&gt;</source>
        <translation>el archivo termina dentro de &lt;%1&gt;</translation>
    </message>
    <message>
        <source>a CDATA section is not closed</source>
        <translation>una sección CDATA no está cerrada</translation>
    </message>
    <message>
        <source>unexpected &quot;&lt;!&quot; inside &lt;%1&gt;</source>
        <translation>«&lt;!» inesperado dentro de &lt;%1&gt;</translation>
    </message>
    <message>
        <source>elements are nested deeper than any quiz&apos;s</source>
        <translation>los elementos están anidados a más profundidad que en cualquier cuestionario</translation>
    </message>
    <message>
        <source>an attribute&apos;s value holds &quot;&lt;&quot;</source>
        <translation>el valor de un atributo contiene «&lt;»</translation>
    </message>
    <message>
        <source>a &quot;&amp;&quot; that starts no entity (write it &amp;amp;)</source>
        <translation>un «&amp;» que no inicia ninguna entidad (escríbalo como &amp;amp;)</translation>
    </message>
    <message>
        <source>&amp;%1; is no character</source>
        <translation>&amp;%1; no corresponde a ningún carácter</translation>
    </message>
    <message>
        <source>&amp;%1; is an entity the document would declare itself, which is not read</source>
        <translation>&amp;%1; es una entidad que el propio documento tendría que declarar, y el juego no lee esas declaraciones</translation>
    </message>
</context>
</TS>
