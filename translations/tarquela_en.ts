<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CsvExport</name>
    <message>
        <source>CSV para hojas de cálculo en español: «;» y coma decimal (*.csv)</source>
        <translation>CSV for Spanish spreadsheets: “;” and decimal comma (*.csv)</translation>
    </message>
    <message>
        <source>CSV estándar: «,» y punto decimal (*.csv)</source>
        <translation>Standard CSV: “,” and decimal point (*.csv)</translation>
    </message>
    <message>
        <source>No se pudo exportar «%1».</source>
        <translation>«%1» could not be exported.</translation>
    </message>
    <message>
        <source>Exportar CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>%1. No se ha escrito nada: si ya había un archivo con ese nombre, queda como estaba.</source>
        <translation>%1. Nothing has been written: a file of that name already there stays as it was.</translation>
    </message>
</context>
<context>
    <name>LevelTable</name>
    <message>
        <source>Registro</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Punto</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Vista Atras (+)</source>
        <translation>Backsight (+)</translation>
    </message>
    <message>
        <source>Vista Intermedia (-)</source>
        <translation>Intermediate (-)</translation>
    </message>
    <message>
        <source>Vista Adelante (-)</source>
        <translation>Foresight (-)</translation>
    </message>
    <message>
        <source>Alt. Instrumental</source>
        <translation>Height of Instr.</translation>
    </message>
    <message>
        <source>Cota</source>
        <translation>Elevation</translation>
    </message>
    <message>
        <source>Dist. atrás</source>
        <translation>Back dist.</translation>
    </message>
    <message>
        <source>Dist. adelante</source>
        <translation>Fore dist.</translation>
    </message>
    <message>
        <source>Cota del BM</source>
        <translation>BM elevation</translation>
    </message>
    <message>
        <source>Observaciones</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Hilo sup. atrás</source>
        <translation>Upper wire back</translation>
    </message>
    <message>
        <source>Hilo inf. atrás</source>
        <translation>Lower wire back</translation>
    </message>
    <message>
        <source>Hilo sup. adelante</source>
        <translation>Upper wire fore</translation>
    </message>
    <message>
        <source>Hilo inf. adelante</source>
        <translation>Lower wire fore</translation>
    </message>
    <message>
        <source>Cota corr.</source>
        <translation>Corr. elev.</translation>
    </message>
</context>
<context>
    <name>PrintedBook</name>
    <message>
        <source>registro %1 · %2</source>
        <translation>record %1 · %2</translation>
    </message>
    <message>
        <source>, la del BM</source>
        <translation>, the BM&apos;s</translation>
    </message>
    <message>
        <source>Cierre y compensación</source>
        <translation>Closing and adjustment</translation>
    </message>
    <message>
        <source>Punto de cierre :</source>
        <translation>Closing point :</translation>
    </message>
    <message>
        <source>Cota conocida :</source>
        <translation>Known elevation :</translation>
    </message>
    <message>
        <source>Tolerancia :</source>
        <translation>Tolerance :</translation>
    </message>
    <message>
        <source>Fuente: </source>
        <translation>Source: </translation>
    </message>
    <message>
        <source>Cota calculada :</source>
        <translation>Computed elevation :</translation>
    </message>
    <message>
        <source>Error de cierre e :</source>
        <translation>Misclosure e :</translation>
    </message>
    <message>
        <source>Error admisible :</source>
        <translation>Allowable misclosure :</translation>
    </message>
    <message>
        <source>Veredicto :</source>
        <translation>Verdict :</translation>
    </message>
    <message>
        <source>Compensación :</source>
        <translation>Adjustment :</translation>
    </message>
    <message>
        <source>Registro</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Punto</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Cota calculada</source>
        <translation>Computed elevation</translation>
    </message>
    <message>
        <source>Corrección (mm)</source>
        <translation>Correction (mm)</translation>
    </message>
    <message>
        <source>Cota compensada</source>
        <translation>Adjusted elevation</translation>
    </message>
    <message>
        <source>Además, 1 corrección se deshizo y no consta arriba.</source>
        <translation>Besides, 1 correction was undone and is not listed above.</translation>
    </message>
    <message>
        <source>Además, %1 correcciones se deshicieron y no constan arriba.</source>
        <translation>Besides, %1 corrections were undone and are not listed above.</translation>
    </message>
    <message>
        <source>Correcciones</source>
        <translation>Corrections</translation>
    </message>
    <message>
        <source>Estación</source>
        <translation>Set-up</translation>
    </message>
    <message>
        <source>Desde</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Hasta</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Dist. atrás</source>
        <translation>Back dist.</translation>
    </message>
    <message>
        <source>Dist. adelante</source>
        <translation>Fore dist.</translation>
    </message>
    <message>
        <source>Atrás − adelante</source>
        <translation>Back − fore</translation>
    </message>
    <message>
        <source>Acumulado</source>
        <translation>Cumulative</translation>
    </message>
    <message>
        <source>Distancias de visuales</source>
        <translation>Sight distances</translation>
    </message>
    <message>
        <source>Sin estaciones</source>
        <translation>No set-ups</translation>
    </message>
    <message>
        <source>Las sumas de distancias salen del rango de cálculo exacto</source>
        <translation>The sums of the distances fall outside the range of exact arithmetic</translation>
    </message>
    <message>
        <source>Longitud de la línea :</source>
        <translation>Length of the line :</translation>
    </message>
    <message>
        <source>— (falta alguna distancia)</source>
        <translation>— (a distance is missing)</translation>
    </message>
    <message>
        <source>Imprimir libreta de nivelación</source>
        <translation>Print level book</translation>
    </message>
    <message>
        <source>Libreta de nivelación</source>
        <translation>Level book</translation>
    </message>
    <message>
        <source>Control de calidad</source>
        <translation>Quality control</translation>
    </message>
    <message>
        <source>Norma :</source>
        <translation>Standard :</translation>
    </message>
    <message>
        <source>Comprobación</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Límite</source>
        <translation>Limit</translation>
    </message>
    <message>
        <source>Resultado</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Tarquela — Libreta de nivelación</source>
        <translation>Tarquela — Level book</translation>
    </message>
    <message>
        <source>correcta</source>
        <translation>correct</translation>
    </message>
    <message>
        <source>no cumple (diferencia %1 m)</source>
        <translation>not met (difference %1 m)</translation>
    </message>
    <message>
        <source>Importado de %1 · %2 · %3</source>
        <translation>Imported from %1 · %2 · %3</translation>
    </message>
    <message>
        <source>SHA-256 del archivo : %1</source>
        <translation>SHA-256 of the file : %1</translation>
    </message>
    <message>
        <source>n.º </source>
        <translation>No. </translation>
    </message>
    <message>
        <source>Observador :</source>
        <translation>Observer :</translation>
    </message>
    <message>
        <source>Anotador :</source>
        <translation>Booker :</translation>
    </message>
    <message>
        <source>Nivel :</source>
        <translation>Level :</translation>
    </message>
    <message>
        <source>Mira :</source>
        <translation>Staff :</translation>
    </message>
    <message>
        <source>Tiempo :</source>
        <translation>Weather :</translation>
    </message>
    <message>
        <source>Temperatura :</source>
        <translation>Temperature :</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Notas :</source>
        <translation>Notes :</translation>
    </message>
    <message>
        <source>Fecha : </source>
        <translation>Date : </translation>
    </message>
    <message>
        <source>Cota del BM :</source>
        <translation>BM elevation :</translation>
    </message>
    <message>
        <source>Registros :</source>
        <translation>Records :</translation>
    </message>
    <message>
        <source>Fecha </source>
        <translation>Date </translation>
    </message>
    <message>
        <source>Observador</source>
        <translation>Observer</translation>
    </message>
    <message>
        <source>Anotador</source>
        <translation>Booker</translation>
    </message>
    <message>
        <source>Nivel</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Mira</source>
        <translation>Staff</translation>
    </message>
    <message>
        <source>Impreso el </source>
        <translation>Printed on </translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Sin registros</source>
        <translation>No records</translation>
    </message>
    <message>
        <source>ΣVista Atrás :</source>
        <translation>ΣBacksight :</translation>
    </message>
    <message>
        <source>ΣVista Adelante :</source>
        <translation>ΣForesight :</translation>
    </message>
    <message>
        <source>Desnivel :</source>
        <translation>Diff. :</translation>
    </message>
    <message>
        <source>Sin registros: no hay nada que comprobar.</source>
        <translation>No records: there is nothing to check.</translation>
    </message>
    <message>
        <source>Comprobación aritmética</source>
        <translation>Arithmetic check</translation>
    </message>
    <message>
        <source>ΣVA − ΣVAD</source>
        <translation>ΣBS − ΣFS</translation>
    </message>
    <message>
        <source>Cota final − Cota inicial</source>
        <translation>Final elevation − Initial elevation</translation>
    </message>
    <message>
        <source>Comprobación de vistas intermedias</source>
        <translation>Intermediate sights check</translation>
    </message>
    <message>
        <source>Σ cotas después del BM</source>
        <translation>Σ elevations after the BM</translation>
    </message>
    <message>
        <source>Σ(AI × vistas) − ΣVI − ΣVAD</source>
        <translation>Σ(HI × sights) − ΣIS − ΣFS</translation>
    </message>
    <message>
        <source>Nota: la nivelación está abierta. El último punto de cambio lleva vista atrás, así que la Cota final es su altura instrumental (cota + vista atrás); ciérrela con una vista adelante sin vista atrás.</source>
        <translation>Note: the run is open. The last turning point carries a backsight, so the Final elevation is its height of instrument (elevation + backsight); close it with a foresight without a backsight.</translation>
    </message>
    <message>
        <source> (continuación)</source>
        <translation> (continued)</translation>
    </message>
    <message>
        <source>Punto de cambio</source>
        <translation>Turning point</translation>
    </message>
    <message>
        <source>Vista intermedia</source>
        <translation>Intermediate sight</translation>
    </message>
    <message>
        <source>Cota del BM</source>
        <translation>BM elevation</translation>
    </message>
    <message>
        <source>Perfil de la nivelación</source>
        <translation>Profile of the run</translation>
    </message>
    <message>
        <source>Sin cotas que dibujar.</source>
        <translation>No elevations to draw.</translation>
    </message>
    <message>
        <source>Cota (m)</source>
        <translation>Elevation (m)</translation>
    </message>
    <message>
        <source>Observación</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Observaciones</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Distancia a lo largo de la línea (m)</source>
        <translation>Distance along the line (m)</translation>
    </message>
    <message>
        <source>Visual</source>
        <translation>Sight</translation>
    </message>
    <message>
        <source>Hilo superior</source>
        <translation>Upper wire</translation>
    </message>
    <message>
        <source>Hilo medio</source>
        <translation>Middle wire</translation>
    </message>
    <message>
        <source>Hilo inferior</source>
        <translation>Lower wire</translation>
    </message>
    <message>
        <source>Distancia</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Dif. de semiintervalos</source>
        <translation>Half-interval diff.</translation>
    </message>
    <message>
        <source>Media de los hilos</source>
        <translation>Wires&apos; mean</translation>
    </message>
    <message>
        <source>atrás</source>
        <translation>back</translation>
    </message>
    <message>
        <source>intermedia</source>
        <translation>intermediate</translation>
    </message>
    <message>
        <source>adelante</source>
        <translation>fore</translation>
    </message>
    <message>
        <source>Distancia = K·(superior − inferior) + C, con K = %1 y C = %2 m.</source>
        <translation>Distance = K·(upper − lower) + C, with K = %1 and C = %2 m.</translation>
    </message>
    <message>
        <source>Límites de la norma %1: diferencia de semiintervalos %2; media de los hilos − hilo medio %3.</source>
        <translation>Limits of the standard %1: half-interval difference %2; wires&apos; mean − middle wire %3.</translation>
    </message>
    <message>
        <source>La norma %1 no limita los hilos.</source>
        <translation>The standard %1 sets no limit on the wires.</translation>
    </message>
    <message>
        <source>Lecturas de tres hilos</source>
        <translation>Three-wire readings</translation>
    </message>
    <message>
        <source>Colimación :</source>
        <translation>Collimation :</translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <source>Tarquela, libreta de campo para nivelación compuesta.</source>
        <translation>Tarquela, a field book for compound levelling.</translation>
    </message>
    <message>
        <source>archivos</source>
        <translation>files</translation>
    </message>
    <message>
        <source>Libretas de Tarquela que abrir, o archivos de un nivel digital que importar, cada uno en su ventana.</source>
        <translation>Tarquela books to open, or a digital level&apos;s files to import, each in a window of its own.</translation>
    </message>
    <message>
        <source>[archivos...]</source>
        <translation>[files...]</translation>
    </message>
</context>
<context>
    <name>ProgramTexts</name>
    <message>
        <source>Autor: equipo de Tarquela</source>
        <translation>Author: the Tarquela team</translation>
    </message>
    <message>
        <source>Advertencia: el Autor no se hace responsable de la utilización que pueda hacer de este programa</source>
        <translation>Warning: the Author accepts no responsibility for any use that may be made of this program</translation>
    </message>
    <message>
        <source>Proyecto :</source>
        <translation>Project :</translation>
    </message>
    <message>
        <source>Localizacion :</source>
        <translation>Location :</translation>
    </message>
    <message>
        <source>Tramo :</source>
        <translation>Section :</translation>
    </message>
</context>
<context>
    <name>RunFileChooser</name>
    <message>
        <source>Libretas de Tarquela (*.tarquela)</source>
        <translation>Tarquela runs (*.tarquela)</translation>
    </message>
    <message>
        <source>Todos los archivos (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Archivos de niveles digitales y CSV (*.gsi *.GSI *.m5 *.M5 *.dat *.DAT *.csv *.CSV *.txt *.TXT)</source>
        <translation>Digital level and CSV files (*.gsi *.GSI *.m5 *.M5 *.dat *.DAT *.csv *.CSV *.txt *.TXT)</translation>
    </message>
    <message>
        <source>Abrir libreta</source>
        <translation>Open run</translation>
    </message>
    <message>
        <source>Guardar libreta como</source>
        <translation>Save run as</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>Import</translation>
    </message>
</context>
<context>
    <name>tarquela</name>
    <message>
        <source>dentro de tolerancia</source>
        <translation>within tolerance</translation>
    </message>
    <message>
        <source>fuera de tolerancia</source>
        <translation>out of tolerance</translation>
    </message>
    <message>
        <source>Nivelación abierta: aún no hay un punto de cambio después del BM.</source>
        <translation>Open run: there is no turning point after the BM yet.</translation>
    </message>
    <message>
        <source>Nivelación abierta: el registro de cierre elegido no está en la libreta.</source>
        <translation>Open run: the chosen closing record is not in the book.</translation>
    </message>
    <message>
        <source>Nivelación abierta: el punto de cierre debe ser un punto de cambio.</source>
        <translation>Open run: the closing point must be a turning point.</translation>
    </message>
    <message>
        <source>Nivelación abierta: falta la cota conocida del punto de cierre.</source>
        <translation>Open run: the closing point&apos;s known elevation is missing.</translation>
    </message>
    <message>
        <source>Nivelación abierta: la cota conocida del punto de cierre no es un número.</source>
        <translation>Open run: the closing point&apos;s known elevation is not a number.</translation>
    </message>
    <message>
        <source>El error de cierre sale del rango de cálculo exacto (18 cifras): revise las cotas.</source>
        <translation>The misclosure is beyond the range of exact computation (18 digits): check the elevations.</translation>
    </message>
    <message>
        <source>Elija una tolerancia.</source>
        <translation>Choose a tolerance.</translation>
    </message>
    <message>
        <source>La tolerancia guardada en la libreta no está en la lista.</source>
        <translation>The tolerance kept in the book is not in the list.</translation>
    </message>
    <message>
        <source>Escriba la constante C en mm.</source>
        <translation>Type the constant C in mm.</translation>
    </message>
    <message>
        <source>La constante de la tolerancia debe ser un número de mm, no negativo.</source>
        <translation>The tolerance&apos;s constant must be a number of mm, not negative.</translation>
    </message>
    <message>
        <source>Falta la longitud en km: escríbala o registre las distancias de todas las visuales hasta el punto de cierre.</source>
        <translation>The length in km is missing: type it, or record the distances of every sight up to the closing point.</translation>
    </message>
    <message>
        <source>La longitud debe ser un número de km mayor que cero.</source>
        <translation>The length must be a number of km greater than zero.</translation>
    </message>
    <message>
        <source>La tolerancia sale del rango de cálculo exacto.</source>
        <translation>The tolerance is beyond the range of exact computation.</translation>
    </message>
    <message>
        <source>La compensación por distancias necesita las distancias de todas las visuales hasta el punto de cierre.</source>
        <translation>Adjustment by distances needs the distances of every sight up to the closing point.</translation>
    </message>
    <message>
        <source>Las correcciones salen del rango de cálculo exacto.</source>
        <translation>The corrections are beyond the range of exact computation.</translation>
    </message>
    <message>
        <source>√K (km)</source>
        <translation>√K (km)</translation>
    </message>
    <message>
        <source>√n (estaciones)</source>
        <translation>√n (set-ups)</translation>
    </message>
    <message>
        <source>Por estaciones</source>
        <translation>By set-ups</translation>
    </message>
    <message>
        <source>Por distancias</source>
        <translation>By distances</translation>
    </message>
    <message>
        <source>Solo puntos de cambio</source>
        <translation>Turning points only</translation>
    </message>
    <message>
        <source>Puntos de cambio y vistas intermedias</source>
        <translation>Turning points and intermediate sights</translation>
    </message>
    <message>
        <source>Longitud de visual atrás</source>
        <translation>Backsight length</translation>
    </message>
    <message>
        <source>Longitud de visual adelante</source>
        <translation>Foresight length</translation>
    </message>
    <message>
        <source>Diferencia atrás − adelante</source>
        <translation>Back − fore difference</translation>
    </message>
    <message>
        <source>Diferencia acumulada</source>
        <translation>Accumulated difference</translation>
    </message>
    <message>
        <source>Lectura atrás (mínima)</source>
        <translation>Backsight reading (minimum)</translation>
    </message>
    <message>
        <source>Lectura adelante (mínima)</source>
        <translation>Foresight reading (minimum)</translation>
    </message>
    <message>
        <source>Lectura atrás (máxima)</source>
        <translation>Backsight reading (maximum)</translation>
    </message>
    <message>
        <source>Lectura adelante (máxima)</source>
        <translation>Foresight reading (maximum)</translation>
    </message>
    <message>
        <source>Diferencia de estación (instrumento)</source>
        <translation>Station difference (instrument)</translation>
    </message>
    <message>
        <source>Diferencia acumulada (instrumento)</source>
        <translation>Accumulated difference (instrument)</translation>
    </message>
    <message>
        <source>cumple</source>
        <translation>passes</translation>
    </message>
    <message>
        <source>no cumple</source>
        <translation>fails</translation>
    </message>
    <message>
        <source>Longitud máxima de visual</source>
        <translation>Maximum sight length</translation>
    </message>
    <message>
        <source>Diferencia atrás − adelante por estación</source>
        <translation>Back − fore difference per set-up</translation>
    </message>
    <message>
        <source>Diferencia atrás − adelante acumulada</source>
        <translation>Accumulated back − fore difference</translation>
    </message>
    <message>
        <source>Lectura mínima de mira</source>
        <translation>Minimum staff reading</translation>
    </message>
    <message>
        <source>Lectura máxima de mira</source>
        <translation>Maximum staff reading</translation>
    </message>
    <message>
        <source>Diferencia de estación (doble lectura)</source>
        <translation>Station difference (double reading)</translation>
    </message>
    <message>
        <source>Discrepancia ida y vuelta de una sección</source>
        <translation>Forward and back discrepancy of a section</translation>
    </message>
    <message>
        <source>Cierre de un circuito</source>
        <translation>Misclosure of a loop</translation>
    </message>
    <message>
        <source>Fecha</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Observador</source>
        <translation>Observer</translation>
    </message>
    <message>
        <source>Anotador</source>
        <translation>Booker</translation>
    </message>
    <message>
        <source>Nivel: marca</source>
        <translation>Level: make</translation>
    </message>
    <message>
        <source>Nivel: modelo</source>
        <translation>Level: model</translation>
    </message>
    <message>
        <source>Nivel: n.º de serie</source>
        <translation>Level: serial no.</translation>
    </message>
    <message>
        <source>Mira: n.º de serie</source>
        <translation>Staff: serial no.</translation>
    </message>
    <message>
        <source>Tiempo</source>
        <translation>Weather</translation>
    </message>
    <message>
        <source>Temperatura (°C)</source>
        <translation>Temperature (°C)</translation>
    </message>
    <message>
        <source>Notas</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Fecha y hora</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Cambio</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Registro</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Punto</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Valor anterior</source>
        <translation>Old value</translation>
    </message>
    <message>
        <source>Valor nuevo</source>
        <translation>New value</translation>
    </message>
    <message>
        <source>n = 1 estación</source>
        <translation>n = 1 set-up</translation>
    </message>
    <message>
        <source>n = %1 estaciones</source>
        <translation>n = %1 set-ups</translation>
    </message>
    <message>
        <source>K = %1 km (de las distancias)</source>
        <translation>K = %1 km (from the distances)</translation>
    </message>
    <message>
        <source>Ninguna</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Registro %1, </source>
        <translation>Record %1, </translation>
    </message>
    <message>
        <source>el registro %1</source>
        <translation>record %1</translation>
    </message>
    <message>
        <source>%1: %2 no es una distancia: es negativa.</source>
        <translation>%1: %2 is not a distance: it is negative.</translation>
    </message>
    <message>
        <source>columna %1: la libreta no tiene esa columna.</source>
        <translation>column %1: the book has no such column.</translation>
    </message>
    <message>
        <source>%1: la calcula la libreta a partir de las lecturas.</source>
        <translation>%1: the book computes it from the readings.</translation>
    </message>
    <message>
        <source>%1: este registro no lleva esa visual.</source>
        <translation>%1: this record has no such sight.</translation>
    </message>
    <message>
        <source>%1: este registro no lleva esa lectura.</source>
        <translation>%1: this record has no such reading.</translation>
    </message>
    <message>
        <source>%1 está vacía.</source>
        <translation>%1 is empty.</translation>
    </message>
    <message>
        <source>insertar %1</source>
        <translation>insert %1</translation>
    </message>
    <message>
        <source>añadir %1</source>
        <translation>add %1</translation>
    </message>
    <message>
        <source>eliminar %1</source>
        <translation>remove %1</translation>
    </message>
    <message>
        <source>borrar %1</source>
        <translation>delete %1</translation>
    </message>
    <message>
        <source>corregir %1 de %2</source>
        <translation>correct %1 of %2</translation>
    </message>
    <message>
        <source>corregir %1</source>
        <translation>correct %1</translation>
    </message>
    <message>
        <source>cambiar el encabezado</source>
        <translation>change the header</translation>
    </message>
    <message>
        <source>cambiar la cota del BM</source>
        <translation>change the BM elevation</translation>
    </message>
    <message>
        <source>cambiar el cierre</source>
        <translation>change the closing</translation>
    </message>
    <message>
        <source>cambiar la norma</source>
        <translation>change the standard</translation>
    </message>
    <message>
        <source>cambiar los datos de la nivelación</source>
        <translation>change the survey data</translation>
    </message>
    <message>
        <source>Por favor Escriba  valor numericos en los cuadro de Texto</source>
        <translation>Please type numeric values in the text boxes</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Primero registre la vista atrás en el BM</source>
        <translation>First book the backsight on the BM</translation>
    </message>
    <message>
        <source>Una vista intermedia se lee desde una estación: registre antes el BM con su vista atrás.</source>
        <translation>An intermediate sight is read from a set-up: book the BM with its backsight first.</translation>
    </message>
    <message>
        <source>El cambio dejaría la libreta sin sentido</source>
        <translation>The change would leave the book unsound</translation>
    </message>
    <message>
        <source>No existe el registro %1: la libreta tiene 1 registro.</source>
        <translation>There is no record %1: the book has 1 record.</translation>
    </message>
    <message>
        <source>No existe el registro %1: la libreta tiene %2 registros.</source>
        <translation>There is no record %1: the book has %2 records.</translation>
    </message>
    <message>
        <source>Esa celda no se puede corregir</source>
        <translation>That cell cannot be corrected</translation>
    </message>
    <message>
        <source>Seleccione un registro en la libreta</source>
        <translation>Select a record in the book</translation>
    </message>
    <message>
        <source>%1: %2 tiene más cifras de las que la libreta calcula exactamente (18).</source>
        <translation>%1: %2 has more digits than the book computes exactly (18).</translation>
    </message>
    <message>
        <source>%1: %2 no es %3.</source>
        <translation>%1: %2 is not %3.</translation>
    </message>
    <message>
        <source>una lectura</source>
        <translation>a reading</translation>
    </message>
    <message>
        <source>una distancia</source>
        <translation>a distance</translation>
    </message>
    <message>
        <source>La libreta no tiene los datos que comprueba la norma %1 (las distancias de las visuales o las lecturas que limita).</source>
        <translation>The book lacks the data the standard %1 checks (the sight distances or the readings it limits).</translation>
    </message>
    <message>
        <source>Todas las estaciones cumplen la norma %1.</source>
        <translation>Every set-up meets the standard %1.</translation>
    </message>
    <message>
        <source>1 de %1 estaciones no cumple la norma %2.</source>
        <translation>1 of %1 set-ups fails the standard %2.</translation>
    </message>
    <message>
        <source>%1 de %2 estaciones no cumplen la norma %3.</source>
        <translation>%1 of %2 set-ups fail the standard %3.</translation>
    </message>
    <message>
        <source>Board of Surveys and Maps of the Federal Government (EE. UU.), normas «for Horizontal and Vertical Control», 9 de mayo de 1933; en U.S. Coast and Geodetic Survey, «Manual of Geodetic Triangulation», cap. 6, apéndice. https://thesurveystation.com/manual-of-geodetic-triangulation-excerpts/chapter-6-appendix/</source>
        <translation>Board of Surveys and Maps of the Federal Government (USA), standards “for Horizontal and Vertical Control”, 9 May 1933; in U.S. Coast and Geodetic Survey, “Manual of Geodetic Triangulation”, ch. 6, appendix. https://thesurveystation.com/manual-of-geodetic-triangulation-excerpts/chapter-6-appendix/</translation>
    </message>
    <message>
        <source>Primer orden (1933)</source>
        <translation>First order (1933)</translation>
    </message>
    <message>
        <source>Las dos nivelaciones (ida y vuelta) de una sección no difieren en más de 4 mm √K.</source>
        <translation>The two levellings (forward and back) of a section differ by no more than 4 mm √K.</translation>
    </message>
    <message>
        <source>Segundo orden (1933)</source>
        <translation>Second order (1933)</translation>
    </message>
    <message>
        <source>Las secciones de ida y vuelta concuerdan dentro de 8.4 mm √K.</source>
        <translation>Forward and back sections agree within 8.4 mm √K.</translation>
    </message>
    <message>
        <source>Tercer orden (1933)</source>
        <translation>Third order (1933)</translation>
    </message>
    <message>
        <source>El cierre de un circuito no excede 12 mm √(km del circuito).</source>
        <translation>The misclosure of a loop does not exceed 12 mm √(km of the loop).</translation>
    </message>
    <message>
        <source>Primer orden (Natmap, Australia)</source>
        <translation>First order (Natmap, Australia)</translation>
    </message>
    <message>
        <source>Segundo orden (EN0593, EE. UU.)</source>
        <translation>Second order (EN0593, USA)</translation>
    </message>
    <message>
        <source>Personalizada</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>%1 adelante</source>
        <translation>%1 foresight</translation>
    </message>
    <message>
        <source>%1 intermedia</source>
        <translation>%1 intermediate</translation>
    </message>
    <message>
        <source>%1 atrás</source>
        <translation>%1 backsight</translation>
    </message>
    <message>
        <source>Todas las lecturas llevan la corrección por curvatura del propio nivel.</source>
        <translation>Every reading carries the level&apos;s own curvature correction.</translation>
    </message>
    <message>
        <source>Con la corrección por curvatura del propio nivel: registro %1.</source>
        <translation>With the level&apos;s own curvature correction: record %1.</translation>
    </message>
    <message>
        <source>Con la corrección por curvatura del propio nivel: registro %1 y %2 lecturas más.</source>
        <translation>With the level&apos;s own curvature correction: record %1 and %2 more readings.</translation>
    </message>
    <message>
        <source>la fila de títulos: %1</source>
        <translation>the row of column titles: %1</translation>
    </message>
    <message>
        <source>campo %1 (%2)</source>
        <translation>field %1 (%2)</translation>
    </message>
    <message>
        <source>«%1», la versión del formato que esta Tarquela lee</source>
        <translation>«%1», the version of the format this Tarquela reads</translation>
    </message>
    <message>
        <source>una fecha: 2026-12-14 o 14/12/2026</source>
        <translation>a date: 2026-12-14 or 14/12/2026</translation>
    </message>
    <message>
        <source>una columna de la libreta: %1</source>
        <translation>a column of the book: %1</translation>
    </message>
    <message>
        <source>cada columna una sola vez</source>
        <translation>each column once only</translation>
    </message>
    <message>
        <source>la columna «%1» en la fila de títulos</source>
        <translation>the column «%1» in the row of column titles</translation>
    </message>
    <message>
        <source>un número que la libreta pueda calcular exactamente (18 cifras)</source>
        <translation>a number the book can compute exactly (18 digits)</translation>
    </message>
    <message>
        <source>un número, con punto o coma decimal</source>
        <translation>a number, with a decimal point or comma</translation>
    </message>
    <message>
        <source>una distancia positiva</source>
        <translation>a positive distance</translation>
    </message>
    <message>
        <source>«medida», «a mano» o un campo vacío (escrita en Tarquela), tras «medida» o «a mano» quizá «, con curvatura»</source>
        <translation>«medida» (measured), «a mano» (keyed) or an empty field (typed in Tarquela), perhaps followed by «, con curvatura» (with curvature)</translation>
    </message>
    <message>
        <source>un campo vacío: esa vista no se lee en este registro</source>
        <translation>an empty field: that sight is not read in this record</translation>
    </message>
    <message>
        <source>un campo vacío: %1</source>
        <translation>an empty field: %1</translation>
    </message>
    <message>
        <source>un campo vacío: la fila tiene más campos que títulos</source>
        <translation>an empty field: the row has more fields than column titles</translation>
    </message>
    <message>
        <source>la vista atrás del BM, el primer registro</source>
        <translation>the backsight on the BM, the first record</translation>
    </message>
    <message>
        <source>el BM, el primer registro, solo lleva vista atrás</source>
        <translation>the BM, the first record, carries a backsight only</translation>
    </message>
    <message>
        <source>una vista intermedia va sola en su registro</source>
        <translation>an intermediate sight stands alone in its record</translation>
    </message>
    <message>
        <source>la vista adelante de un punto de cambio, o una vista intermedia</source>
        <translation>the foresight of a turning point, or an intermediate sight</translation>
    </message>
    <message>
        <source>la cota del BM, un número</source>
        <translation>the BM elevation, a number</translation>
    </message>
    <message>
        <source>Libreta</source>
        <translation>Book</translation>
    </message>
    <message>
        <source>Libreta «%1»</source>
        <translation>Book «%1»</translation>
    </message>
    <message>
        <source>%1: %2 registro</source>
        <translation>%1: %2 record</translation>
    </message>
    <message>
        <source>%1: %2 registros</source>
        <translation>%1: %2 records</translation>
    </message>
    <message>
        <source>texto en UTF-8 (guarde la hoja como «CSV UTF-8»)</source>
        <translation>UTF-8 text (save the sheet as «CSV UTF-8»)</translation>
    </message>
    <message>
        <source>«Tarquela», la marca de una libreta exportada por Tarquela</source>
        <translation>«Tarquela», the mark of a book exported by Tarquela</translation>
    </message>
    <message>
        <source>campo %1</source>
        <translation>field %1</translation>
    </message>
    <message>
        <source>las comillas que cierran el campo</source>
        <translation>the quotation mark that closes the field</translation>
    </message>
    <message>
        <source>el separador o el fin de la fila tras las comillas que cierran el campo</source>
        <translation>the separator or the end of the row after the quotation mark that closes the field</translation>
    </message>
    <message>
        <source>un campo con comillas entero entre comillas, con sus comillas dobladas</source>
        <translation>a field that holds quotation marks wholly within quotation marks, its own doubled</translation>
    </message>
    <message>
        <source>un dato de solo cifras tras el signo</source>
        <translation>data of digits only after the sign</translation>
    </message>
    <message>
        <source>en la posición 6 la unidad (0 = 1 mm, 1 = 1/1000 ft, 6 = 1/10 mm, 7 = 1/10000 ft, 8 = 1/100 mm)</source>
        <translation>the unit in position 6 (0 = 1 mm, 1 = 1/1000 ft, 6 = 1/10 mm, 7 = 1/10000 ft, 8 = 1/100 mm)</translation>
    </message>
    <message>
        <source>%1: letras, cifras y signos, sin blancos</source>
        <translation>%1: letters, digits and signs, without blanks</translation>
    </message>
    <message>
        <source>el método de la línea</source>
        <translation>the line&apos;s method</translation>
    </message>
    <message>
        <source>palabra %1</source>
        <translation>word %1</translation>
    </message>
    <message>
        <source>el índice de la palabra, dos cifras, en las posiciones 1 y 2</source>
        <translation>the word index, two digits, in positions 1 and 2</translation>
    </message>
    <message>
        <source>el signo, + o -, en la posición 7</source>
        <translation>the sign, + or -, in position 7</translation>
    </message>
    <message>
        <source>un dato de 8 caracteres (GSI-8) o de 16 (GSI-16) tras el signo, y un blanco</source>
        <translation>data of 8 characters (GSI-8) or 16 (GSI-16) after the sign, then a blank</translation>
    </message>
    <message>
        <source>un dato de %1 caracteres tras el signo, como en las palabras anteriores (%2)</source>
        <translation>data of %1 characters after the sign, as in the words before (%2)</translation>
    </message>
    <message>
        <source>una sola palabra %1 en el registro</source>
        <translation>a single word %1 in the record</translation>
    </message>
    <message>
        <source>el número de punto</source>
        <translation>the point number</translation>
    </message>
    <message>
        <source>una distancia positiva (signo +)</source>
        <translation>a positive distance (sign +)</translation>
    </message>
    <message>
        <source>la información de la línea</source>
        <translation>the line&apos;s information</translation>
    </message>
    <message>
        <source>el número de punto (palabra 11) en el registro de la lectura</source>
        <translation>the point number (word 11) in the reading&apos;s record</translation>
    </message>
    <message>
        <source>Línea %1, %2 «%3»: la posición 5 vale «%4», que no es un modo conocido (0, 1, 2, 5 o «.»); la lectura se toma como medida.</source>
        <translation>Line %1, %2 «%3»: position 5 holds «%4», which is no known mode (0, 1, 2, 5 or «.»); the reading is taken as measured.</translation>
    </message>
    <message>
        <source>Las líneas %1 a %2 del archivo son la comprobación del nivel (Check &amp; Adjust, código 10), no una nivelación: no se importan.</source>
        <translation>Lines %1 to %2 of the file are the level&apos;s collimation test (Check &amp; Adjust, code 10), not a run: they are not imported.</translation>
    </message>
    <message>
        <source>al menos una línea de nivelación, y el archivo solo tiene la comprobación del nivel (Check &amp; Adjust)</source>
        <translation>at least one levelling line, and the file holds only the level&apos;s collimation test (Check &amp; Adjust)</translation>
    </message>
    <message>
        <source>Línea %1</source>
        <translation>Line %1</translation>
    </message>
    <message>
        <source>Se esperaba %1.</source>
        <translation>Expected %1.</translation>
    </message>
    <message>
        <source>%1: se esperaba %2.</source>
        <translation>%1: expected %2.</translation>
    </message>
    <message>
        <source>No se puede importar «%1»: no se ha importado nada.</source>
        <translation>«%1» cannot be imported: nothing has been imported.</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>un archivo GSI de Leica (GSI-8 o GSI-16), M5 de Trimble o CSV de Tarquela</source>
        <translation>a Leica GSI file (GSI-8 or GSI-16), a Trimble M5 file or a Tarquela CSV</translation>
    </message>
    <message>
        <source>un archivo con registros, pero está vacío</source>
        <translation>a file with records, but it is empty</translation>
    </message>
    <message>
        <source>al menos una línea de nivelación con vistas atrás y adelante</source>
        <translation>at least one levelling line with backsights and foresights</translation>
    </message>
    <message>
        <source>que los valores quedaran dentro del rango de cálculo exacto de la libreta</source>
        <translation>values within the range of the book&apos;s exact arithmetic</translation>
    </message>
    <message>
        <source>Diferencia de estación (571)</source>
        <translation>Station difference (571)</translation>
    </message>
    <message>
        <source>Suma de diferencias de estación (572)</source>
        <translation>Sum of station differences (572)</translation>
    </message>
    <message>
        <source>Balance de distancias (573)</source>
        <translation>Distance balance (573)</translation>
    </message>
    <message>
        <source>Longitud de la línea (574)</source>
        <translation>Line length (574)</translation>
    </message>
    <message>
        <source>Mediciones de la lectura (390)</source>
        <translation>Measurements of the reading (390)</translation>
    </message>
    <message>
        <source>Desviación típica de la lectura (391)</source>
        <translation>Standard deviation of the reading (391)</translation>
    </message>
    <message>
        <source>Dispersión de la lectura (392)</source>
        <translation>Spread of the reading (392)</translation>
    </message>
    <message>
        <source>Desnivel de la línea (Sh)</source>
        <translation>Height difference of the line (Sh)</translation>
    </message>
    <message>
        <source>Error de cierre (dz)</source>
        <translation>Misclosure (dz)</translation>
    </message>
    <message>
        <source>Suma de distancias atrás (Db)</source>
        <translation>Sum of backsight distances (Db)</translation>
    </message>
    <message>
        <source>Suma de distancias adelante (Df)</source>
        <translation>Sum of foresight distances (Df)</translation>
    </message>
    <message>
        <source>Cota</source>
        <translation>Elevation</translation>
    </message>
    <message>
        <source>Los resultados de la libreta salen del rango de cálculo exacto.</source>
        <translation>The book&apos;s results fall outside the range of exact arithmetic.</translation>
    </message>
    <message>
        <source>la cota del punto de partida %1, el de la primera vista atrás, y no la de %2</source>
        <translation>the elevation of the starting point %1, that of the first backsight, not that of %2</translation>
    </message>
    <message>
        <source>%1 de la estación %2 (método %3)</source>
        <translation>%1 of set-up %2 (method %3)</translation>
    </message>
    <message>
        <source>%1 antes de una vista intermedia: se lee desde un nivel ya puesto en estación</source>
        <translation>%1 before an intermediate sight: it is read from a level already set up</translation>
    </message>
    <message>
        <source>%1: una vista adelante sin vista atrás antes no tiene altura de instrumento desde la que reducirse</source>
        <translation>%1: a foresight with no backsight before it has no height of instrument to be reduced from</translation>
    </message>
    <message>
        <source>una lectura al punto %1, el de la primera lectura de esa mira en la estación %2</source>
        <translation>a reading on point %1, that of the first reading on that staff at set-up %2</translation>
    </message>
    <message>
        <source>la vista atrás al punto %1, donde se leyó la vista adelante anterior</source>
        <translation>the backsight on point %1, where the previous foresight was read</translation>
    </message>
    <message>
        <source>La estación %1 se midió otra vez (líneas %2 y %3 del archivo): vale la última medición.</source>
        <translation>Set-up %1 was measured again (lines %2 and %3 of the file): the last measurement stands.</translation>
    </message>
    <message>
        <source>la cota de un punto leído en la línea, y %1 no se ha leído</source>
        <translation>the elevation of a point read in the line, and %1 has not been read</translation>
    </message>
    <message>
        <source>El método de la línea, «%1», no es uno conocido: se ha tomado %2, el que muestra el orden de las lecturas.</source>
        <translation>The line&apos;s method, «%1», is not a known one: %2 has been taken, the one the order of the readings shows.</translation>
    </message>
    <message>
        <source>Las lecturas en pies se convirtieron a metros (× 0.3048)</source>
        <translation>The readings in feet were converted to metres (× 0.3048)</translation>
    </message>
    <message>
        <source>%1 lectura de solo medición (palabra 330) no forma parte de la línea.</source>
        <translation>%1 measurement-only reading (word 330) is not part of the line.</translation>
    </message>
    <message>
        <source>%1 lecturas de solo medición (palabra 330) no forman parte de la línea.</source>
        <translation>%1 measurement-only readings (word 330) are not part of the line.</translation>
    </message>
    <message>
        <source>%1: de %2 a %3, %4 estación, líneas %5 a %6 del archivo</source>
        <translation>%1: from %2 to %3, %4 set-up, lines %5 to %6 of the file</translation>
    </message>
    <message>
        <source>%1: de %2 a %3, %4 estaciones, líneas %5 a %6 del archivo</source>
        <translation>%1: from %2 to %3, %4 set-ups, lines %5 to %6 of the file</translation>
    </message>
    <message>
        <source>%1 lectura lleva la corrección por curvatura del propio nivel; Tarquela no añade otra.</source>
        <translation>%1 reading carries the level&apos;s own curvature correction; Tarquela adds none.</translation>
    </message>
    <message>
        <source>%1 lecturas llevan la corrección por curvatura del propio nivel; Tarquela no añade otra.</source>
        <translation>%1 readings carry the level&apos;s own curvature correction; Tarquela adds none.</translation>
    </message>
    <message>
        <source>«%1», un número y su unidad (m o ft)</source>
        <translation>«%1», a number and its unit (m or ft)</translation>
    </message>
    <message>
        <source>un número con punto decimal tras «%1»</source>
        <translation>a number with a decimal point after «%1»</translation>
    </message>
    <message>
        <source>la unidad, m o ft, tras el número</source>
        <translation>the unit, m or ft, after the number</translation>
    </message>
    <message>
        <source>bloque %1</source>
        <translation>block %1</translation>
    </message>
    <message>
        <source>«For M5», el comienzo de un registro M5</source>
        <translation>«For M5», the start of an M5 record</translation>
    </message>
    <message>
        <source>los bloques de un registro M5: For M5|Adr …|información|valores…|</source>
        <translation>the blocks of an M5 record: For M5|Adr …|information|values…|</translation>
    </message>
    <message>
        <source>la dirección del registro: «Adr» y un número</source>
        <translation>the record&apos;s address: «Adr» and a number</translation>
    </message>
    <message>
        <source>el nombre del punto en letras, cifras y signos ASCII</source>
        <translation>the point&apos;s name in ASCII letters, digits and signs</translation>
    </message>
    <message>
        <source>una sola distancia en el registro</source>
        <translation>a single distance in the record</translation>
    </message>
    <message>
        <source>una sola cota en el registro</source>
        <translation>a single elevation in the record</translation>
    </message>
    <message>
        <source>La línea se interrumpió y sigue en la línea %1 del archivo: se importa como una sola.</source>
        <translation>The line was interrupted and goes on at line %1 of the file: it is imported as one.</translation>
    </message>
    <message>
        <source>un valor que la libreta pueda calcular exactamente (18 cifras)</source>
        <translation>a value the book can compute exactly (18 digits)</translation>
    </message>
    <message>
        <source>que las lecturas y cotas quedaran dentro del rango de cálculo exacto de la libreta (18 cifras)</source>
        <translation>readings and elevations within the range of the book&apos;s exact arithmetic (18 digits)</translation>
    </message>
    <message>
        <source>una sola lectura en el registro</source>
        <translation>a single reading in the record</translation>
    </message>
    <message>
        <source>Observación %1 (%2 - %3)</source>
        <translation>Observation %1 (%2 - %3)</translation>
    </message>
    <message>
        <source>El punto %1 no está en el registro de puntos, o está dos veces.</source>
        <translation>Point %1 is not in the register of points, or is in it twice.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>El punto fijo %1 no tiene cota.</source>
        <translation>Fixed point %1 has no elevation.</translation>
    </message>
    <message>
        <source>La red no tiene ningún punto fijo que le dé la cota en: %1.</source>
        <translation>The network has no fixed point to give it its elevation in: %1.</translation>
    </message>
    <message>
        <source>Ningún punto de %1 tiene cota para fijar la red.</source>
        <translation>None of the points %1 has an elevation to fix the network.</translation>
    </message>
    <message>
        <source>Las cotas de la red salen del rango de cálculo exacto.</source>
        <translation>The network&apos;s elevations leave the range of exact arithmetic.</translation>
    </message>
    <message>
        <source>la desviación típica a priori debe ser mayor que cero.</source>
        <translation>the a-priori standard deviation must be greater than zero.</translation>
    </message>
    <message>
        <source>no tiene número de estaciones.</source>
        <translation>it has no number of set-ups.</translation>
    </message>
    <message>
        <source>no tiene desviación típica ni longitud.</source>
        <translation>it has neither a standard deviation nor a length.</translation>
    </message>
    <message>
        <source>no tiene longitud.</source>
        <translation>it has no length.</translation>
    </message>
    <message>
        <source>su desviación típica sería nula: no se le puede dar peso.</source>
        <translation>its standard deviation would be zero: it cannot be given a weight.</translation>
    </message>
    <message>
        <source>Las ecuaciones normales de la red no tienen solución única.</source>
        <translation>The network&apos;s normal equations have no unique solution.</translation>
    </message>
    <message>
        <source>&lt;%1&gt; atributo %2</source>
        <translation>&lt;%1&gt; attribute %2</translation>
    </message>
    <message>
        <source>un número decimal (con punto)</source>
        <translation>a decimal number (with a point)</translation>
    </message>
    <message>
        <source>el elemento raíz &lt;gama-local&gt; de GNU Gama</source>
        <translation>GNU Gama&apos;s root element &lt;gama-local&gt;</translation>
    </message>
    <message>
        <source>solo desniveles (&lt;dh&gt;): Tarquela ajusta redes de nivelación</source>
        <translation>height differences (&lt;dh&gt;) only: Tarquela adjusts levelling networks</translation>
    </message>
    <message>
        <source>una desviación típica mayor que cero</source>
        <translation>a standard deviation greater than zero</translation>
    </message>
    <message>
        <source>una probabilidad entre 0 y 1</source>
        <translation>a probability between 0 and 1</translation>
    </message>
    <message>
        <source>apriori o aposteriori</source>
        <translation>apriori or aposteriori</translation>
    </message>
    <message>
        <source>el atributo id, que nombra el punto</source>
        <translation>the attribute id, which names the point</translation>
    </message>
    <message>
        <source>un punto que no esté ya declarado</source>
        <translation>a point not declared before</translation>
    </message>
    <message>
        <source>la cota z de un punto fijo</source>
        <translation>the elevation z of a fixed point</translation>
    </message>
    <message>
        <source>el atributo from (o un &lt;obs from=…&gt; que lo dé)</source>
        <translation>the attribute from (or an &lt;obs from=…&gt; that gives it)</translation>
    </message>
    <message>
        <source>el atributo to</source>
        <translation>the attribute to</translation>
    </message>
    <message>
        <source>el atributo val, el desnivel en metros</source>
        <translation>the attribute val, the height difference in metres</translation>
    </message>
    <message>
        <source>un valor que no sea negativo</source>
        <translation>a value that is not negative</translation>
    </message>
    <message>
        <source>un archivo sin declaraciones de entidades</source>
        <translation>a file without entity declarations</translation>
    </message>
    <message>
        <source>El archivo</source>
        <translation>The file</translation>
    </message>
    <message>
        <source>memoria para leer el archivo</source>
        <translation>memory to read the file</translation>
    </message>
    <message>
        <source>XML bien formado (%1)</source>
        <translation>well-formed XML (%1)</translation>
    </message>
    <message>
        <source>un archivo XML de GNU Gama (&lt;gama-local&gt;)</source>
        <translation>a GNU Gama XML file (&lt;gama-local&gt;)</translation>
    </message>
    <message>
        <source>No se pudo guardar la red: %1. La red queda como estaba.</source>
        <translation>The network could not be saved: %1. The network stays as it was.</translation>
    </message>
    <message>
        <source>añadir punto %1</source>
        <translation>add point %1</translation>
    </message>
    <message>
        <source>eliminar punto %1</source>
        <translation>remove point %1</translation>
    </message>
    <message>
        <source>«%1» no sirve como nombre: está vacío o ya está en el registro.</source>
        <translation>«%1» will not do as a name: it is empty or already in the register.</translation>
    </message>
    <message>
        <source>nombre %1</source>
        <translation>name %1</translation>
    </message>
    <message>
        <source>Punto %1: «%2» no es una cota.</source>
        <translation>Point %1: «%2» is not an elevation.</translation>
    </message>
    <message>
        <source>Punto %1: «%2» no es una desviación típica.</source>
        <translation>Point %1: «%2» is not a standard deviation.</translation>
    </message>
    <message>
        <source>cota %1</source>
        <translation>elevation %1</translation>
    </message>
    <message>
        <source>σ %1</source>
        <translation>σ %1</translation>
    </message>
    <message>
        <source>datum %1</source>
        <translation>datum %1</translation>
    </message>
    <message>
        <source>época %1</source>
        <translation>epoch %1</translation>
    </message>
    <message>
        <source>fuente %1</source>
        <translation>source %1</translation>
    </message>
    <message>
        <source>descripción %1</source>
        <translation>description %1</translation>
    </message>
    <message>
        <source>fijar %1</source>
        <translation>fix %1</translation>
    </message>
    <message>
        <source>liberar %1</source>
        <translation>free %1</translation>
    </message>
    <message>
        <source>No se pudo importar «%1»: %2</source>
        <translation>«%1» could not be imported: %2</translation>
    </message>
    <message>
        <source>importar %1</source>
        <translation>import %1</translation>
    </message>
    <message>
        <source>No se pudo abrir «%1»: %2</source>
        <translation>«%1» could not be opened: %2</translation>
    </message>
    <message>
        <source>quitar %1</source>
        <translation>remove %1</translation>
    </message>
    <message>
        <source>La libreta no se puede leer: %1</source>
        <translation>The book cannot be read: %1</translation>
    </message>
    <message>
        <source>actualizar %1</source>
        <translation>update %1</translation>
    </message>
    <message>
        <source>Solo se escribe K en un tramo de libreta sin distancias: las demás longitudes salen de sus distancias.</source>
        <translation>K is typed only for a section of a book without distances: the other lengths come from their distances.</translation>
    </message>
    <message>
        <source>Tramo %1 - %2: «%3» no es una longitud en km mayor que cero.</source>
        <translation>Section %1 - %2: «%3» is not a length in km greater than zero.</translation>
    </message>
    <message>
        <source>K %1 - %2</source>
        <translation>K %1 - %2</translation>
    </message>
    <message>
        <source>cambiar la compensación</source>
        <translation>change the adjustment</translation>
    </message>
    <message>
        <source>No hay compensación cuyas cotas escribir.</source>
        <translation>There is no adjustment whose elevations to write.</translation>
    </message>
    <message>
        <source>escribir las cotas compensadas</source>
        <translation>write the adjusted elevations</translation>
    </message>
    <message>
        <source>Abra o cree primero una red.</source>
        <translation>Open or create a network first.</translation>
    </message>
    <message>
        <source>%1 no es un número</source>
        <translation>%1 is not a number</translation>
    </message>
    <message>
        <source>una cota</source>
        <translation>an elevation</translation>
    </message>
    <message>
        <source>una desviación típica</source>
        <translation>a standard deviation</translation>
    </message>
    <message>
        <source>una longitud</source>
        <translation>a length</translation>
    </message>
    <message>
        <source>un desnivel</source>
        <translation>a height difference</translation>
    </message>
    <message>
        <source>los pesos no son de ninguna clase</source>
        <translation>the weights are of no known kind</translation>
    </message>
    <message>
        <source>la confianza</source>
        <translation>the confidence</translation>
    </message>
    <message>
        <source>una tolerancia</source>
        <translation>a tolerance</translation>
    </message>
    <message>
        <source>no es una red de nivelación de Tarquela</source>
        <translation>it is not a Tarquela levelling network</translation>
    </message>
    <message>
        <source>sus resultados salen del rango de cálculo exacto</source>
        <translation>its results fall outside the range of exact arithmetic</translation>
    </message>
    <message>
        <source>la línea %1 (%2) no se pudo leer: %3.</source>
        <translation>line %1 (%2) could not be read: %3.</translation>
    </message>
    <message>
        <source>la línea %1 (%2) ha cambiado desde que se añadió a la red.</source>
        <translation>line %1 (%2) has changed since it was added to the network.</translation>
    </message>
    <message>
        <source>compensado</source>
        <translation>adjusted</translation>
    </message>
    <message>
        <source>fijo</source>
        <translation>fixed</translation>
    </message>
    <message>
        <source>fijo con peso</source>
        <translation>fixed with weight</translation>
    </message>
    <message>
        <source>fijado (mínimas restricciones)</source>
        <translation>held (minimal constraints)</translation>
    </message>
    <message>
        <source>por longitud (1/K)</source>
        <translation>by length (1/K)</translation>
    </message>
    <message>
        <source>por estaciones (1/n)</source>
        <translation>by set-ups (1/n)</translation>
    </message>
    <message>
        <source>por desviaciones típicas dadas</source>
        <translation>by given standard deviations</translation>
    </message>
    <message>
        <source>Red de nivelación: %1</source>
        <translation>Levelling network: %1</translation>
    </message>
    <message>
        <source>Atención: %1</source>
        <translation>Note: %1</translation>
    </message>
    <message>
        <source>Puntos: %1 (%2 fijos). Observaciones: %3.</source>
        <translation>Points: %1 (%2 fixed). Observations: %3.</translation>
    </message>
    <message>
        <source>Cota (m)</source>
        <translation>Elevation (m)</translation>
    </message>
    <message>
        <source>Registro de puntos</source>
        <translation>Register of points</translation>
    </message>
    <message>
        <source>Fijo</source>
        <translation>Fixed</translation>
    </message>
    <message>
        <source>sí</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Datum / época / fuente</source>
        <translation>Datum / epoch / source</translation>
    </message>
    <message>
        <source>tolerancia %1 mm √K</source>
        <translation>tolerance %1 mm √K</translation>
    </message>
    <message>
        <source>sin tolerancia</source>
        <translation>no tolerance</translation>
    </message>
    <message>
        <source>Norma: %1. Fuente: %2</source>
        <translation>Standard: %1. Source: %2</translation>
    </message>
    <message>
        <source>De</source>
        <translation>From</translation>
    </message>
    <message>
        <source>A</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Ida y vuelta (%1)</source>
        <translation>Forward and back (%1)</translation>
    </message>
    <message>
        <source>Ningún tramo se niveló en los dos sentidos.</source>
        <translation>No section was levelled both ways.</translation>
    </message>
    <message>
        <source>Ida (m)</source>
        <translation>Forward (m)</translation>
    </message>
    <message>
        <source>Vuelta (m)</source>
        <translation>Back (m)</translation>
    </message>
    <message>
        <source>Dif. (mm)</source>
        <translation>Diff. (mm)</translation>
    </message>
    <message>
        <source>Tol. (mm)</source>
        <translation>Tol. (mm)</translation>
    </message>
    <message>
        <source>Veredicto</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Circuitos (%1)</source>
        <translation>Loops (%1)</translation>
    </message>
    <message>
        <source>La red no forma circuitos.</source>
        <translation>The network forms no loops.</translation>
    </message>
    <message>
        <source>%1: cierre %2 mm, K %3 km, tolerancia %4 mm</source>
        <translation>%1: misclosure %2 mm, K %3 km, tolerance %4 mm</translation>
    </message>
    <message>
        <source>Compensación por mínimos cuadrados</source>
        <translation>Least-squares adjustment</translation>
    </message>
    <message>
        <source>La red no se puede compensar: %1</source>
        <translation>The network cannot be adjusted: %1</translation>
    </message>
    <message>
        <source> mm/√estación</source>
        <translation> mm/√set-up</translation>
    </message>
    <message>
        <source>Pesos %1, σ₀ a priori %2%3.</source>
        <translation>Weights %1, a-priori σ₀ %2%3.</translation>
    </message>
    <message>
        <source>Observaciones %1, incógnitas %2, grados de libertad %3.</source>
        <translation>Observations %1, unknowns %2, degrees of freedom %3.</translation>
    </message>
    <message>
        <source>Sin punto fijo: se mantiene la cota de %1 (mínimas restricciones).</source>
        <translation>No fixed point: the elevation of %1 is held (minimal constraints).</translation>
    </message>
    <message>
        <source>Prueba global χ² al %1: vᵀPv/σ₀² = %2, límites %3 y %4: %5.</source>
        <translation>Global χ² test at %1: vᵀPv/σ₀² = %2, bounds %3 and %4: %5.</translation>
    </message>
    <message>
        <source>Sin redundancia: la prueba global no se puede hacer.</source>
        <translation>No redundancy: the global test cannot be made.</translation>
    </message>
    <message>
        <source>Las desviaciones típicas se calculan con %1.</source>
        <translation>The standard deviations are computed with %1.</translation>
    </message>
    <message>
        <source>Cotas compensadas</source>
        <translation>Adjusted elevations</translation>
    </message>
    <message>
        <source>Papel</source>
        <translation>Role</translation>
    </message>
    <message>
        <source>Observaciones</source>
        <translation>Observations</translation>
    </message>
    <message>
        <source>Desnivel (m)</source>
        <translation>Height difference (m)</translation>
    </message>
    <message>
        <source>N.º</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>error grosero probable</source>
        <translation>probable blunder</translation>
    </message>
    <message>
        <source>ninguna observación supera el valor crítico.</source>
        <translation>no observation exceeds the critical value.</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Época</source>
        <translation>Epoch</translation>
    </message>
    <message>
        <source>Fuente</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Línea %1, %2 «%3»: %4.</source>
        <translation>Line %1, %2 «%3»: %4.</translation>
    </message>
    <message>
        <source>Línea %1: tiene %2 columnas; un punto tiene %3.</source>
        <translation>Line %1: it has %2 columns; a point has %3.</translation>
    </message>
    <message>
        <source>falta el nombre del punto</source>
        <translation>the point&apos;s name is missing</translation>
    </message>
    <message>
        <source>el punto ya está en el archivo</source>
        <translation>the point is already in the file</translation>
    </message>
    <message>
        <source>no es una cota</source>
        <translation>not an elevation</translation>
    </message>
    <message>
        <source>no es una desviación típica</source>
        <translation>not a standard deviation</translation>
    </message>
    <message>
        <source>se esperaba «sí» o «no»</source>
        <translation>expected «sí» (yes) or «no»</translation>
    </message>
    <message>
        <source>un punto fijo necesita su cota</source>
        <translation>a fixed point needs its elevation</translation>
    </message>
    <message>
        <source>«%1» no está en el registro de «%2».</source>
        <translation>«%1» is not in the register of «%2».</translation>
    </message>
    <message>
        <source>«%1» no tiene cota en el registro de «%2».</source>
        <translation>«%1» has no elevation in the register of «%2».</translation>
    </message>
    <message>
        <source>%1 está vacía: %2</source>
        <translation>%1 is empty: %2</translation>
    </message>
    <message>
        <source>seleccione Punto de Cambio para escribirla.</source>
        <translation>select Turning Point to type it.</translation>
    </message>
    <message>
        <source>Deshacer %1</source>
        <translation>Undo %1</translation>
    </message>
    <message>
        <source>Rehacer %1</source>
        <translation>Redo %1</translation>
    </message>
    <message>
        <source>Cota del BM</source>
        <translation>BM elevation</translation>
    </message>
    <message>
        <source>Insertar registro</source>
        <translation>Insert record</translation>
    </message>
    <message>
        <source>Eliminar registro</source>
        <translation>Remove record</translation>
    </message>
    <message>
        <source>Haga clic en el registro antes del que se inserta.</source>
        <translation>Click the record before which the new one goes.</translation>
    </message>
    <message>
        <source>Haga clic en el registro que se elimina.</source>
        <translation>Click the record to remove.</translation>
    </message>
    <message>
        <source>Estación %1 no cumple %2:</source>
        <translation>Set-up %1 does not meet %2:</translation>
    </message>
    <message>
        <source>%1 %2 (límite %3)</source>
        <translation>%1 %2 (limit %3)</translation>
    </message>
    <message>
        <source>La libreta no forma una nivelación: el primer registro debe ser el BM, con una cota numérica.</source>
        <translation>The book is not a levelling run: the first record must be the BM, with a numeric elevation.</translation>
    </message>
    <message>
        <source>El primer registro es el del BM: la nivelación empieza con la vista atrás en él.</source>
        <translation>The first record is the BM&apos;s: the run starts with the backsight on it.</translation>
    </message>
    <message>
        <source>Solo el primer registro es el del BM: la nivelación empieza en un solo punto de cota conocida.</source>
        <translation>Only the first record is the BM&apos;s: the run starts from one point of known elevation.</translation>
    </message>
    <message>
        <source>El primer registro es el del BM: no se puede insertar antes de él.</source>
        <translation>The first record is the BM&apos;s: nothing can be inserted before it.</translation>
    </message>
    <message>
        <source>El registro del BM no se puede eliminar mientras haya otros registros: la nivelación empieza en él.</source>
        <translation>The BM&apos;s record cannot be removed while there are other records: the run starts from it.</translation>
    </message>
    <message>
        <source>No existe ese registro.</source>
        <translation>There is no such record.</translation>
    </message>
    <message>
        <source>Los resultados salen del rango de cálculo exacto (18 cifras): revise las lecturas.</source>
        <translation>The results fall outside the range of exact arithmetic (18 digits): check the readings.</translation>
    </message>
    <message>
        <source>No se pudo guardar el cambio en «%1»</source>
        <translation>The change could not be saved in «%1»</translation>
    </message>
    <message>
        <source>%1. La libreta queda como estaba.</source>
        <translation>%1. The book is left as it was.</translation>
    </message>
    <message>
        <source>el primer registro no es el del BM</source>
        <translation>the first record is not the BM&apos;s</translation>
    </message>
    <message>
        <source>hay más de un registro de BM</source>
        <translation>there is more than one BM record</translation>
    </message>
    <message>
        <source>la cota del BM no es una lectura</source>
        <translation>the BM&apos;s elevation is not a reading</translation>
    </message>
    <message>
        <source>la comprobación de SQLite encontró páginas dañadas</source>
        <translation>SQLite&apos;s check found damaged pages</translation>
    </message>
    <message>
        <source>sus tablas no son las de una libreta de Tarquela</source>
        <translation>its tables are not those of a Tarquela book</translation>
    </message>
    <message>
        <source>la libreta no forma una nivelación</source>
        <translation>the book is not a levelling run</translation>
    </message>
    <message>
        <source>el SHA-256 del archivo importado no es válido</source>
        <translation>the imported file&apos;s SHA-256 is not valid</translation>
    </message>
    <message>
        <source>se ha agotado su cuota de disco</source>
        <translation>your disk quota is used up</translation>
    </message>
    <message>
        <source>el archivo ha llegado al tamaño máximo que permite el sistema</source>
        <translation>the file has reached the largest size the system allows</translation>
    </message>
    <message>
        <source>el disco es de solo lectura</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>no tiene permiso para leer el archivo</source>
        <translation>you have no permission to read the file</translation>
    </message>
    <message>
        <source>no se pudo abrir el archivo</source>
        <translation>the file could not be opened</translation>
    </message>
    <message>
        <source>quedó a medio guardar y, por ser de solo lectura, no se puede recuperar</source>
        <translation>it was left half saved and, being read-only, cannot be recovered</translation>
    </message>
    <message>
        <source>no hay memoria suficiente para leerlo</source>
        <translation>there is not enough memory to read it</translation>
    </message>
    <message>
        <source>no se pudo escribir el archivo</source>
        <translation>the file could not be written</translation>
    </message>
    <message>
        <source>no tiene permiso para escribir en la carpeta</source>
        <translation>you have no permission to write in the folder</translation>
    </message>
    <message>
        <source>la carpeta no existe</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>ya hay una carpeta con ese nombre</source>
        <translation>there is already a folder with that name</translation>
    </message>
    <message>
        <source>lo guardó una versión más reciente de Tarquela (formato %1; esta versión lee hasta el %2): actualice Tarquela</source>
        <translation>a newer version of Tarquela saved it (format %1; this version reads up to %2): update Tarquela</translation>
    </message>
    <message>
        <source>el archivo está dañado: %1</source>
        <translation>the file is damaged: %1</translation>
    </message>
    <message>
        <source>el archivo no existe</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>el archivo ya no existe</source>
        <translation>the file no longer exists</translation>
    </message>
    <message>
        <source>otro programa ha sustituido el archivo desde que se abrió</source>
        <translation>another program has replaced the file since it was opened</translation>
    </message>
    <message>
        <source>no es un archivo de Tarquela</source>
        <translation>it is not a Tarquela file</translation>
    </message>
    <message>
        <source>ya está abierto en otra ventana de Tarquela</source>
        <translation>it is already open in another Tarquela window</translation>
    </message>
    <message>
        <source>el archivo es de solo lectura; guárdelo con otro nombre para seguir anotando</source>
        <translation>the file is read-only; save it under another name to go on booking</translation>
    </message>
    <message>
        <source>la carpeta del archivo es de solo lectura; guárdelo en otra carpeta para seguir anotando</source>
        <translation>the file&apos;s folder is read-only; save it in another folder to go on booking</translation>
    </message>
    <message>
        <source>el disco está lleno</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>la libreta y el archivo no coinciden</source>
        <translation>the book and the file do not agree</translation>
    </message>
    <message>
        <source>la libreta ya está cerrada</source>
        <translation>the book is already closed</translation>
    </message>
    <message>
        <source>ya hay un archivo con ese nombre</source>
        <translation>there is already a file with that name</translation>
    </message>
    <message>
        <source>el archivo está dañado</source>
        <translation>the file is damaged</translation>
    </message>
    <message>
        <source>no es un archivo de Tarquela ni una base de datos</source>
        <translation>it is neither a Tarquela file nor a database</translation>
    </message>
    <message>
        <source>el disco no respondió al leer o escribir el archivo (error de entrada/salida)</source>
        <translation>the disk did not answer while the file was read or written (input/output error)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1: %2 no es un texto</source>
        <translation>%1: %2 is not a text</translation>
    </message>
    <message>
        <source>%1: %2 no es válido</source>
        <translation>%1: %2 is not valid</translation>
    </message>
    <message>
        <source>%1 tiene %2 como %3, que no es una lectura</source>
        <translation>%1 holds %2 as %3, which is not a reading</translation>
    </message>
    <message>
        <source>la corrección por curvatura</source>
        <translation>the curvature correction</translation>
    </message>
    <message>
        <source>falta la cabecera de la libreta</source>
        <translation>the book&apos;s header is missing</translation>
    </message>
    <message>
        <source>la cabecera</source>
        <translation>the header</translation>
    </message>
    <message>
        <source>un campo</source>
        <translation>a field</translation>
    </message>
    <message>
        <source>la cota del BM</source>
        <translation>the BM&apos;s elevation</translation>
    </message>
    <message>
        <source>el registro</source>
        <translation>record</translation>
    </message>
    <message>
        <source>la posición</source>
        <translation>the position</translation>
    </message>
    <message>
        <source>el tipo</source>
        <translation>the kind</translation>
    </message>
    <message>
        <source>el punto</source>
        <translation>the point</translation>
    </message>
    <message>
        <source>vista atrás</source>
        <translation>backsight</translation>
    </message>
    <message>
        <source>distancia de la vista atrás</source>
        <translation>backsight distance</translation>
    </message>
    <message>
        <source>el origen de la vista atrás</source>
        <translation>the backsight&apos;s origin</translation>
    </message>
    <message>
        <source>vista adelante</source>
        <translation>foresight</translation>
    </message>
    <message>
        <source>distancia de la vista adelante</source>
        <translation>foresight distance</translation>
    </message>
    <message>
        <source>el origen de la vista adelante</source>
        <translation>the foresight&apos;s origin</translation>
    </message>
    <message>
        <source>la corrección</source>
        <translation>correction</translation>
    </message>
    <message>
        <source>la hora</source>
        <translation>the time</translation>
    </message>
    <message>
        <source>la acción</source>
        <translation>the action</translation>
    </message>
    <message>
        <source>el número de registro</source>
        <translation>the record number</translation>
    </message>
    <message>
        <source>el valor anterior</source>
        <translation>the old value</translation>
    </message>
    <message>
        <source>el valor nuevo</source>
        <translation>the new value</translation>
    </message>
    <message>
        <source>el cierre</source>
        <translation>the closing</translation>
    </message>
    <message>
        <source>falta el cierre de la libreta</source>
        <translation>the book&apos;s closing is missing</translation>
    </message>
    <message>
        <source>el registro de cierre</source>
        <translation>the closing record</translation>
    </message>
    <message>
        <source>la cota conocida</source>
        <translation>the known elevation</translation>
    </message>
    <message>
        <source>la tolerancia</source>
        <translation>the tolerance</translation>
    </message>
    <message>
        <source>la constante de la tolerancia</source>
        <translation>the tolerance&apos;s constant</translation>
    </message>
    <message>
        <source>la base de la tolerancia</source>
        <translation>the tolerance&apos;s basis</translation>
    </message>
    <message>
        <source>la longitud</source>
        <translation>the length</translation>
    </message>
    <message>
        <source>el método</source>
        <translation>the method</translation>
    </message>
    <message>
        <source>los puntos compensados</source>
        <translation>the adjusted points</translation>
    </message>
    <message>
        <source>la norma</source>
        <translation>the standard</translation>
    </message>
    <message>
        <source>falta la norma de la libreta</source>
        <translation>the book&apos;s standard is missing</translation>
    </message>
    <message>
        <source>el nombre</source>
        <translation>the name</translation>
    </message>
    <message>
        <source>un límite</source>
        <translation>a limit</translation>
    </message>
    <message>
        <source>el archivo importado</source>
        <translation>the imported file</translation>
    </message>
    <message>
        <source>el SHA-256</source>
        <translation>the SHA-256</translation>
    </message>
    <message>
        <source>%1: el SHA-256 no es válido</source>
        <translation>%1: the SHA-256 is not valid</translation>
    </message>
    <message>
        <source>el formato</source>
        <translation>the format</translation>
    </message>
    <message>
        <source>la línea</source>
        <translation>the line</translation>
    </message>
    <message>
        <source>los datos de la nivelación</source>
        <translation>the survey data</translation>
    </message>
    <message>
        <source>faltan %1</source>
        <translation>%1 missing</translation>
    </message>
    <message>
        <source>%1: la fecha «%2» no es un día válido</source>
        <translation>%1: the date «%2» is not a valid day</translation>
    </message>
    <message>
        <source>la línea %1 (%2): %3</source>
        <translation>line %1 (%2): %3</translation>
    </message>
    <message>
        <source>al menos una estación completa (%1)</source>
        <translation>at least one complete set-up (%1)</translation>
    </message>
    <message>
        <source>segunda vista atrás</source>
        <translation>second backsight</translation>
    </message>
    <message>
        <source>segunda vista adelante</source>
        <translation>second foresight</translation>
    </message>
    <message>
        <source>primera vista atrás</source>
        <translation>first backsight</translation>
    </message>
    <message>
        <source>primera vista adelante</source>
        <translation>first foresight</translation>
    </message>
    <message>
        <source>la %1 (%2)</source>
        <translation>the %1 (%2)</translation>
    </message>
    <message>
        <source>Línea %1, estación %2: sin %3; no importada</source>
        <translation>Line %1, set-up %2: no %3; not imported</translation>
    </message>
    <message>
        <source>no se puede conectar con la oficina: %1</source>
        <translation>cannot connect to the office: %1</translation>
    </message>
    <message>
        <source>se perdió la conexión con la oficina; no se guardó nada</source>
        <translation>the connection to the office was lost; nothing was saved</translation>
    </message>
    <message>
        <source>la oficina no permite esto a su cuenta</source>
        <translation>the office does not allow your account to do this</translation>
    </message>
    <message>
        <source>el servidor de la oficina es de una versión anterior; conéctese primero con la cuenta de la oficina</source>
        <translation>the office server is of an earlier version; connect with the office&apos;s account first</translation>
    </message>
    <message>
        <source>el servidor de la oficina es de una versión posterior de Tarquela</source>
        <translation>the office server is of a later version of Tarquela</translation>
    </message>
    <message>
        <source>no hay en la oficina una red «%1»</source>
        <translation>the office has no network “%1”</translation>
    </message>
    <message>
        <source>no es una libreta de Tarquela: %1</source>
        <translation>not a Tarquela run: %1</translation>
    </message>
    <message>
        <source>%1 no está publicada en la oficina</source>
        <translation>%1 is not published at the office</translation>
    </message>
    <message>
        <source>%1 cambió %2 el %3; su cambio no se ha guardado</source>
        <translation>%1 changed %2 on %3; your change was not saved</translation>
    </message>
    <message>
        <source>El archivo trae el cierre de la libreta (error de cierre %1 m) y sus cotas compensadas: se importan las lecturas, y el cierre se hace de nuevo en «Cierre y compensación».</source>
        <translation>The file carries the book&apos;s closing (misclosure %1 m) and its adjusted elevations: the readings are imported, and the run is closed again in “Closing and adjustment”.</translation>
    </message>
    <message>
        <source>Constante estadimétrica K</source>
        <translation>Stadia constant K</translation>
    </message>
    <message>
        <source>Constante de adición C (m)</source>
        <translation>Addition constant C (m)</translation>
    </message>
    <message>
        <source>la observación</source>
        <translation>the remark</translation>
    </message>
    <message>
        <source>el hilo superior de la vista atrás</source>
        <translation>the backsight&apos;s upper wire</translation>
    </message>
    <message>
        <source>el hilo inferior de la vista atrás</source>
        <translation>the backsight&apos;s lower wire</translation>
    </message>
    <message>
        <source>el hilo superior de la vista adelante</source>
        <translation>the foresight&apos;s upper wire</translation>
    </message>
    <message>
        <source>el hilo inferior de la vista adelante</source>
        <translation>the foresight&apos;s lower wire</translation>
    </message>
    <message>
        <source>Cierres entre puntos fijos (%1)</source>
        <translation>Closures between fixed marks (%1)</translation>
    </message>
    <message>
        <source>Ninguna línea une dos puntos fijos.</source>
        <translation>No line joins two fixed marks.</translation>
    </message>
    <message>
        <source>Línea</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Cierre (mm)</source>
        <translation>Misclosure (mm)</translation>
    </message>
    <message>
        <source>la observación del punto</source>
        <translation>the point&apos;s remark</translation>
    </message>
    <message>
        <source>U.S. Army Engineer School (EE. UU.), subcurso EN0593 «Precise Leveling», lección 4: registro de tres hilos, paso (17) (30 intervalos, «equivalent to 10 meters of distance») y pág. 4-4 (8.4 mm √K); semiintervalos de los hilos dentro de 0.003 m («half-thread intervals»; la media de los tres hilos, dentro de un tercio, 0.001 m, del hilo medio). https://armyengineer.tpub.com/en0593a/Methods-And-Procedures-Cont-168.htm, https://armyengineer.tpub.com/en0593a/Methods-And-Procedures-Cont-164.htm</source>
        <translation>U.S. Army Engineer School (USA), subcourse EN0593 “Precise Leveling”, lesson 4: three-wire book, step (17) (30 intervals, “equivalent to 10 meters of distance”) and p. 4-4 (8.4 mm √K); half-thread intervals within 0.003 m (“half-thread intervals”; the mean of the three wires within a third of it, 0.001 m, of the middle wire). https://armyengineer.tpub.com/en0593a/Methods-And-Procedures-Cont-168.htm, https://armyengineer.tpub.com/en0593a/Methods-And-Procedures-Cont-164.htm</translation>
    </message>
    <message>
        <source>En cada estación, las distancias atrás y adelante no difieren en más de 10 m; el error admisible de una línea es 8.4 mm √K; los dos semiintervalos de los hilos de una visual no difieren en más de 0.003 m.</source>
        <translation>At each set-up the back and fore distances differ by no more than 10 m; the allowable error of a line is 8.4 mm √K; the two half-intervals of a sight&apos;s wires differ by no more than 0.003 m.</translation>
    </message>
    <message>
        <source>hay libretas que no se pueden leer (%1); no se compensa sin ellas: recupérelas o quítelas de la red.</source>
        <translation>some runs cannot be read (%1); the network is not adjusted without them: recover them or remove them from the network.</translation>
    </message>
    <message>
        <source>¿%1 m? La mira mide %2 m.</source>
        <translation>%1 m? The staff is %2 m long.</translation>
    </message>
    <message>
        <source>¿Punto de cambio sin vista atrás?</source>
        <translation>Turning point without a backsight?</translation>
    </message>
    <message>
        <source>Registro %1 (%2): %3</source>
        <translation>Record %1 (%2): %3</translation>
    </message>
    <message>
        <source>Longitud de la mira (m)</source>
        <translation>Staff length (m)</translation>
    </message>
    <message>
        <source>La red no tiene observaciones que compensar.</source>
        <translation>The network has no observations to adjust.</translation>
    </message>
    <message>
        <source>un número que quepa en el cálculo exacto de Tarquela (18 cifras)</source>
        <translation>a number that fits Tarquela&apos;s exact arithmetic (18 digits)</translation>
    </message>
    <message>
        <source>control débil</source>
        <translation>weakly controlled</translation>
    </message>
    <message>
        <source>sin control</source>
        <translation>uncontrolled</translation>
    </message>
    <message>
        <source>el punto %1 está declarado, pero ninguna observación lo alcanza: no se compensa.</source>
        <translation>point %1 is declared, but no observation reaches it: it is not adjusted.</translation>
    </message>
    <message>
        <source>el punto %1 se usa en las observaciones, pero el archivo no lo declara: se compensa como punto libre.</source>
        <translation>point %1 is used by the observations, but the file does not declare it: it is adjusted as a free point.</translation>
    </message>
    <message>
        <source>Prueba global χ² por el método B de Baarda (α = %1 %, de α₀ y β₀): vᵀPv/σ₀² = %2, límite %3: %4.</source>
        <translation>Global χ² test by Baarda&apos;s B-method (α = %1 %, from α₀ and β₀): vᵀPv/σ₀² = %2, limit %3: %4.</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>supera el valor crítico</source>
        <translation>exceeds the critical value</translation>
    </message>
    <message>
        <source>Observaciones sin control: %1; con control débil: %2 (f &lt; 0,1 % y f &lt; 5 %, como las gradúa GNU Gama).</source>
        <translation>Uncontrolled observations: %1; weakly controlled: %2 (f &lt; 0.1 % and f &lt; 5 %, as GNU Gama grades them).</translation>
    </message>
    <message>
        <source>Detección de errores groseros (%1; α₀ = %2 %, β₀ = %3 %, λ₀ = %4, valor crítico %5): </source>
        <translation>Blunder detection (%1; α₀ = %2 %, β₀ = %3 %, λ₀ = %4, critical value %5): </translation>
    </message>
    <message>
        <source>%1 (%2 - %3), %4 = %5</source>
        <translation>%1 (%2 - %3), %4 = %5</translation>
    </message>
    <message>
        <source>superan el valor crítico, de mayor a menor:%1
  Quite solo la primera, compense de nuevo y repita: un error grosero eleva también el %2 de las observaciones que lo rodean.</source>
        <translation>over the critical value, largest first:%1
  Remove only the first, adjust again and repeat: a blunder also raises the %2 of the observations around it.</translation>
    </message>
    <message>
        <source>     tarquela-red --subir ARCHIVO SERVIDOR
     tarquela-red --descargar SERVIDOR ARCHIVO
  SERVIDOR: una red de la oficina, postgresql://equipo/obra?network=NOMBRE,
  que también sirve como ARCHIVO.
</source>
        <translation>     tarquela-red --subir FILE SERVER
     tarquela-red --descargar SERVER FILE
  SERVER: a network of the office, postgresql://host/db?network=NAME,
  which also serves as FILE.
</translation>
    </message>
    <message>
        <source>es una carpeta, no un archivo de red</source>
        <translation>is a folder, not a network file</translation>
    </message>
    <message>
        <source>no se puede leer (permisos, o el disco no responde)</source>
        <translation>cannot be read (permissions, or the disk does not answer)</translation>
    </message>
    <message>
        <source>no se pudo escribir</source>
        <translation>could not be written</translation>
    </message>
    <message>
        <source>Semiintervalos de hilos atrás</source>
        <translation>Backsight wires&apos; half-intervals</translation>
    </message>
    <message>
        <source>Semiintervalos de hilos adelante</source>
        <translation>Foresight wires&apos; half-intervals</translation>
    </message>
    <message>
        <source>Media de tres hilos atrás − hilo medio</source>
        <translation>Backsight three-wire mean − middle wire</translation>
    </message>
    <message>
        <source>Media de tres hilos adelante − hilo medio</source>
        <translation>Foresight three-wire mean − middle wire</translation>
    </message>
    <message>
        <source>Estación repetida: %1</source>
        <translation>Set-up repeated: %1</translation>
    </message>
    <message>
        <source>Medida por el nivel (importada)</source>
        <translation>Measured by the level (imported)</translation>
    </message>
    <message>
        <source>Tecleada en el nivel (importada)</source>
        <translation>Keyed into the level (imported)</translation>
    </message>
    <message>
        <source>Pedida al nivel en línea</source>
        <translation>Asked of the level online</translation>
    </message>
    <message>
        <source>Enviada por el nivel al medir</source>
        <translation>Sent by the level as measured</translation>
    </message>
    <message>
        <source>Tecleada</source>
        <translation>Typed</translation>
    </message>
    <message>
        <source>Pedidas al nivel en línea: registro %1.</source>
        <translation>Asked of the level online: record %1.</translation>
    </message>
    <message>
        <source>Pedidas al nivel en línea: registro %1 y %2 lecturas más.</source>
        <translation>Asked of the level online: record %1 and %2 more readings.</translation>
    </message>
    <message>
        <source>Enviadas por el nivel al medir: registro %1.</source>
        <translation>Sent by the level as measured: record %1.</translation>
    </message>
    <message>
        <source>Enviadas por el nivel al medir: registro %1 y %2 lecturas más.</source>
        <translation>Sent by the level as measured: record %1 and %2 more readings.</translation>
    </message>
    <message>
        <source>ruido en la línea: no es un bloque GSI</source>
        <translation>noise on the line: not a GSI block</translation>
    </message>
    <message>
        <source>demasiado largo para un bloque: falta el final</source>
        <translation>too long for a block: its end is missing</translation>
    </message>
    <message>
        <source>bloque incompleto: la línea se cortó</source>
        <translation>incomplete block: the line was cut</translation>
    </message>
    <message>
        <source>no es un bloque GSI</source>
        <translation>not a GSI block</translation>
    </message>
    <message>
        <source>no es un bloque GSI: %1</source>
        <translation>not a GSI block: %1</translation>
    </message>
    <message>
        <source>el nivel responde %1</source>
        <translation>the level answers %1</translation>
    </message>
    <message>
        <source>no es la vista que sigue: %1</source>
        <translation>not the sight that comes next: %1</translation>
    </message>
    <message>
        <source>bloque ya anotado, enviado otra vez</source>
        <translation>block already booked, sent again</translation>
    </message>
    <message>
        <source>falta la cota del BM: escríbala en Cota antes de la primera vista</source>
        <translation>the BM elevation is missing: type it in Elev. before the first sight</translation>
    </message>
    <message>
        <source>la línea volvió</source>
        <translation>the line is back</translation>
    </message>
    <message>
        <source>sin conectar</source>
        <translation>not connected</translation>
    </message>
    <message>
        <source>conectado</source>
        <translation>connected</translation>
    </message>
    <message>
        <source>esperando la medición</source>
        <translation>waiting for the measurement</translation>
    </message>
    <message>
        <source>sin respuesta del nivel</source>
        <translation>no answer from the level</translation>
    </message>
    <message>
        <source>línea perdida</source>
        <translation>line lost</translation>
    </message>
    <message>
        <source>Vista atrás a %1</source>
        <translation>Backsight to %1</translation>
    </message>
    <message>
        <source>Vista adelante a %1</source>
        <translation>Foresight to %1</translation>
    </message>
    <message>
        <source>Segunda vista atrás</source>
        <translation>Second backsight</translation>
    </message>
    <message>
        <source>Segunda vista adelante</source>
        <translation>Second foresight</translation>
    </message>
    <message>
        <source>%1 (estación %2 otra vez)</source>
        <translation>%1 (set-up %2 again)</translation>
    </message>
    <message>
        <source>Dist. atrás − distancia de hilos</source>
        <translation>Back dist. − stadia distance</translation>
    </message>
    <message>
        <source>Dist. adelante − distancia de hilos</source>
        <translation>Fore dist. − stadia distance</translation>
    </message>
    <message>
        <source>Kukkamäki (nivel en el centro, luego fuera, a D más allá de B)</source>
        <translation>Kukkamäki (level midway, then outside, D beyond B)</translation>
    </message>
    <message>
        <source>Dos estacas (nivel en el centro, luego junto a una estaca)</source>
        <translation>Two-peg (level midway, then beside one peg)</translation>
    </message>
    <message>
        <source>Division of National Mapping (Australia), «First Order Levelling — Instructions and Specifications», apartados «Accuracy», «Collimation» y «Length of Sights» (la copia no lleva fecha); en xnatmap.org, «The National Levelling Survey and the Australian Height Datum» (P. Wise, 2014). https://xnatmap.org/adnm/ops/prog/ahd/ahd2/lev1order.htm</source>
        <translation>Division of National Mapping (Australia), “First Order Levelling — Instructions and Specifications”, sections “Accuracy”, “Collimation” and “Length of Sights” (the copy bears no date); in xnatmap.org, “The National Levelling Survey and the Australian Height Datum” (P. Wise, 2014). https://xnatmap.org/adnm/ops/prog/ahd/ahd2/lev1order.htm</translation>
    </message>
    <message>
        <source>Ninguna visual excede 40 m; el total de las visuales atrás no difiere del de las visuales adelante entre bancos de nivel en más de 15.0 m; las dos nivelaciones de una sección no difieren en más de 4 mm √K; el error de colimación del nivel, probado cada día, no excede 1.0 mm en 50 m.</source>
        <translation>No sight exceeds 40 m; the total of the backsights differs from that of the foresights between bench marks by no more than 15.0 m; the two levellings of a section differ by no more than 4 mm √K; the level&apos;s collimation error, tested each day, does not exceed 1.0 mm in 50 m.</translation>
    </message>
    <message>
        <source>%1: %2 no es un número.</source>
        <translation>%1: %2 is not a number.</translation>
    </message>
    <message>
        <source>%1: %2 no es mayor que 0.</source>
        <translation>%1: %2 is not greater than 0.</translation>
    </message>
    <message>
        <source>¿K = %1? La constante estadimétrica de un nivel es 100.</source>
        <translation>K = %1? A level&apos;s stadia constant is 100.</translation>
    </message>
    <message>
        <source>¿C = %1 m? La constante de adición de un nivel es 0 (unos 0.3 m con enfoque externo).</source>
        <translation>C = %1 m? A level&apos;s additive constant is 0 (about 0.3 m with external focusing).</translation>
    </message>
    <message>
        <source>Datos de la nivelación: %1 Sin ella no hay distancias de hilos.</source>
        <translation>Survey data: %1 Without it there are no stadia distances.</translation>
    </message>
    <message>
        <source>Datos de la nivelación: %1</source>
        <translation>Survey data: %1</translation>
    </message>
    <message>
        <source>cambiar la prueba de colimación</source>
        <translation>change the collimation test</translation>
    </message>
    <message>
        <source>la prueba de colimación</source>
        <translation>the collimation test</translation>
    </message>
    <message>
        <source>la fecha</source>
        <translation>the date</translation>
    </message>
    <message>
        <source>una lectura o distancia</source>
        <translation>a reading or distance</translation>
    </message>
    <message>
        <source>el límite</source>
        <translation>the limit</translation>
    </message>
    <message>
        <source>la corrección de las lecturas</source>
        <translation>the readings&apos; correction</translation>
    </message>
    <message>
        <source>%1, versión %2, %3</source>
        <translation>%1, version %2, %3</translation>
    </message>
    <message>
        <source>%1 no está entre 0 y 1</source>
        <translation>%1 is not between 0 and 1</translation>
    </message>
    <message>
        <source>la red «%1» de la oficina está dañada: %2</source>
        <translation>the office&apos;s network «%1» is damaged: %2</translation>
    </message>
    <message>
        <source>Uso: tarquela-red [--cotas] [--xml SALIDA] [--alfa0 P] [--beta0 P] [--metodo-b]
                   ARCHIVO
  ARCHIVO: una red de Tarquela (.tarquelared) o de GNU Gama (XML gama-local).
  --cotas: solo las cotas compensadas (nombre, cota, σ) y s0.
  --xml SALIDA: además, la compensación como resultados de GNU Gama
    (gama-local-adjustment) en SALIDA.
  --alfa0 P, --beta0 P: la significación α₀ y la potencia β₀ de la detección
    de errores groseros, como fracciones (0.001, 0.80), en lugar de las de la red.
  --metodo-b: el α de la prueba global sale de α₀ y β₀ (método B de Baarda).
  Salida: 0 si la prueba global se cumple, 1 si no, 2 si la red no se puede leer o
  compensar.
</source>
        <translation>Usage: tarquela-red [--cotas] [--xml OUTPUT] [--alfa0 P] [--beta0 P] [--metodo-b]
                   FILE
  FILE: a Tarquela network (.tarquelared) or a GNU Gama one (gama-local XML).
  --cotas: only the adjusted heights (name, height, σ) and s0.
  --xml OUTPUT: also the adjustment as GNU Gama results
    (gama-local-adjustment) in OUTPUT.
  --alfa0 P, --beta0 P: data snooping&apos;s significance α₀ and power β₀, as
    fractions (0.001, 0.80), instead of the network&apos;s.
  --metodo-b: the global test&apos;s α comes from α₀ and β₀ (Baarda&apos;s B-method).
  Exit status: 0 if the global test passes, 1 if not, 2 if the network cannot be read or
  adjusted.
</translation>
    </message>
    <message>
        <source>%1: «%2» no es una probabilidad entre 0 y 1</source>
        <translation>%1: «%2» is not a probability between 0 and 1</translation>
    </message>
    <message>
        <source>no se registra en la oficina: no se compensó con los ajustes de la red</source>
        <translation>not recorded at the office: not adjusted with the network&apos;s settings</translation>
    </message>
    <message>
        <source>el registro de puntos de la oficina está dañado: %1</source>
        <translation>the office&apos;s register of marks is damaged: %1</translation>
    </message>
    <message>
        <source>no se pudo leer</source>
        <translation>could not be read</translation>
    </message>
    <message>
        <source>la tabla %1 no numera sus filas desde 1 y seguidas</source>
        <translation>the table %1 does not number its rows from 1 without gaps</translation>
    </message>
</context>
<context>
    <name>tarquela::AboutWindow</name>
    <message>
        <source>Libreta de campo topográfica para la nivelación compuesta por el método de la altura instrumental.</source>
        <translation>Surveyor&apos;s field book for compound levelling by the height-of-instrument method.</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Información del Sistema...</source>
        <translation>&amp;System Info...</translation>
    </message>
    <message>
        <source>Acerca de </source>
        <translation>About </translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>System Information Is Unavailable At This Time</translation>
    </message>
</context>
<context>
    <name>tarquela::ClosingPointsModel</name>
    <message>
        <source>Último registro</source>
        <translation>Last record</translation>
    </message>
    <message>
        <source>Último registro (%1)</source>
        <translation>Last record (%1)</translation>
    </message>
</context>
<context>
    <name>tarquela::ClosingWindow</name>
    <message>
        <source>
Fuente: </source>
        <translation>
Source: </translation>
    </message>
    <message>
        <source>Escriba la constante C en mm y elija la base: C √K, con K la longitud nivelada en km, o C √n, con n el número de estaciones.</source>
        <translation>Type the constant C in mm and choose the basis: C √K, with K the levelled length in km, or C √n, with n the number of set-ups.</translation>
    </message>
    <message>
        <source>Elija una tolerancia de la lista, o «Personalizada».</source>
        <translation>Choose a tolerance from the list, or “Custom”.</translation>
    </message>
    <message>
        <source>Cierre y compensación de la nivelación</source>
        <translation>Closing and adjustment of the run</translation>
    </message>
    <message>
        <source>&amp;Cerrar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Punto de cierre</source>
        <translation>Closing point</translation>
    </message>
    <message>
        <source>El punto de cambio de cota conocida en que termina la nivelación: su BM de partida (circuito) o un segundo BM.</source>
        <translation>The turning point of known elevation where the run ends: its starting BM (loop) or a second BM.</translation>
    </message>
    <message>
        <source>Cota conocida:</source>
        <translation>Known elevation:</translation>
    </message>
    <message>
        <source>Cota de la red</source>
        <translation>Network elevation</translation>
    </message>
    <message>
        <source>La cota del punto de cierre en el registro de la última red de nivelación abierta.</source>
        <translation>The closing point&apos;s elevation in the register of the levelling network last opened.</translation>
    </message>
    <message>
        <source>La cota del punto de cierre en el registro de otra red de nivelación.</source>
        <translation>The closing point&apos;s elevation in the register of another levelling network.</translation>
    </message>
    <message>
        <source>Tolerancia</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>La longitud nivelada hasta el punto de cierre. En blanco: la suma de las distancias registradas, cuando todas las estaciones las tienen.</source>
        <translation>The length levelled to the closing point. Blank: the sum of the recorded distances, when every set-up has them.</translation>
    </message>
    <message>
        <source>Compensación</source>
        <translation>Adjustment</translation>
    </message>
    <message>
        <source>Resultado</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Cota calculada:</source>
        <translation>Computed elevation:</translation>
    </message>
    <message>
        <source>e = cota calculada − cota conocida</source>
        <translation>e = computed elevation − known elevation</translation>
    </message>
    <message>
        <source>Error de cierre e:</source>
        <translation>Misclosure e:</translation>
    </message>
    <message>
        <source>Error admisible:</source>
        <translation>Allowable misclosure:</translation>
    </message>
    <message>
        <source>Veredicto:</source>
        <translation>Verdict:</translation>
    </message>
    <message>
        <source>Corrección (mm)</source>
        <translation>Correction (mm)</translation>
    </message>
    <message>
        <source>Registro</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>La cota del BM: el punto de cierre lleva su nombre (circuito).</source>
        <translation>The BM&apos;s elevation: the closing point bears its name (loop).</translation>
    </message>
    <message>
        <source>Del registro: %1.</source>
        <translation>From the register: %1.</translation>
    </message>
    <message>
        <source>La suma de las distancias registradas.</source>
        <translation>The sum of the recorded distances.</translation>
    </message>
    <message>
        <source>Necesita las distancias de todas las visuales hasta el punto de cierre.</source>
        <translation>Needs the distances of every sight up to the closing point.</translation>
    </message>
    <message>
        <source>&amp;Punto:</source>
        <translation>&amp;Point:</translation>
    </message>
    <message>
        <source>Cota co&amp;nocida:</source>
        <translation>&amp;Known elevation:</translation>
    </message>
    <message>
        <source>Cota de la &amp;red</source>
        <translation>Net&amp;work elevation</translation>
    </message>
    <message>
        <source>&amp;Otra red...</source>
        <translation>Ot&amp;her network...</translation>
    </message>
    <message>
        <source>&amp;Tolerancia:</source>
        <translation>&amp;Tolerance:</translation>
    </message>
    <message>
        <source>Con&amp;stante C:</source>
        <translation>Co&amp;nstant C:</translation>
    </message>
    <message>
        <source>&amp;Longitud K:</source>
        <translation>&amp;Length K:</translation>
    </message>
    <message>
        <source>&amp;Método:</source>
        <translation>&amp;Method:</translation>
    </message>
    <message>
        <source>P&amp;untos:</source>
        <translation>P&amp;oints:</translation>
    </message>
    <message>
        <source>Lecturas corregidas por la colimación (columna «Cota corr.»): con ellas, e = %1. El cierre de abajo es el de las lecturas anotadas.</source>
        <translation>Readings corrected for the collimation (column “Corr. elev.”): with them, e = %1. The closure below is that of the readings as booked.</translation>
    </message>
    <message>
        <source>Lecturas corregidas por la colimación (columna «Cota corr.»); sin el cierre con ellas, que necesita las distancias de todas las visuales hasta el punto de cierre.</source>
        <translation>Readings corrected for the collimation (column “Corr. elev.”); no closure with them, which needs the distances of every sight up to the closing point.</translation>
    </message>
    <message>
        <source>Lecturas corregidas por la colimación (columna «Cota corr.»).</source>
        <translation>Readings corrected for the collimation (column “Corr. elev.”).</translation>
    </message>
</context>
<context>
    <name>tarquela::ClosureTableModel</name>
    <message>
        <source>Registro</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Punto</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Cota calculada</source>
        <translation>Computed elevation</translation>
    </message>
    <message>
        <source>Corrección (mm)</source>
        <translation>Correction (mm)</translation>
    </message>
    <message>
        <source>Cota compensada</source>
        <translation>Adjusted elevation</translation>
    </message>
    <message>
        <source>Punto de cierre</source>
        <translation>Closing point</translation>
    </message>
    <message>
        <source>Después del punto de cierre: se compensa desde la cota conocida, pero el cierre no lo comprueba.</source>
        <translation>After the closing point: adjusted from the known elevation, but not checked by the closure.</translation>
    </message>
</context>
<context>
    <name>tarquela::CollimationDialog</name>
    <message>
        <source>Nivel en el centro: lectura en A (m)</source>
        <translation>Level midway: reading on A (m)</translation>
    </message>
    <message>
        <source>Nivel en el centro: lectura en B (m)</source>
        <translation>Level midway: reading on B (m)</translation>
    </message>
    <message>
        <source>Segunda estación: lectura en A (m)</source>
        <translation>Second set-up: reading on A (m)</translation>
    </message>
    <message>
        <source>Segunda estación: lectura en B (m)</source>
        <translation>Second set-up: reading on B (m)</translation>
    </message>
    <message>
        <source>Distancia entre estacas D (m)</source>
        <translation>Distance between the pegs D (m)</translation>
    </message>
    <message>
        <source>Segunda estación: distancia a A (m)</source>
        <translation>Second set-up: distance to A (m)</translation>
    </message>
    <message>
        <source>Segunda estación: distancia a B (m)</source>
        <translation>Second set-up: distance to B (m)</translation>
    </message>
    <message>
        <source>Límite (mm/100 m)</source>
        <translation>Limit (mm/100 m)</translation>
    </message>
    <message>
        <source>La distancia entre estacas debe ser mayor que cero.</source>
        <translation>The distance between the pegs must be more than zero.</translation>
    </message>
    <message>
        <source>Las distancias de la segunda estación no pueden ser negativas.</source>
        <translation>The second set-up&apos;s distances cannot be negative.</translation>
    </message>
    <message>
        <source>Las visuales de la segunda estación son iguales: no hay nada que comparar.</source>
        <translation>The second set-up&apos;s sights are equally long: there is nothing to compare.</translation>
    </message>
    <message>
        <source>Los resultados salen del rango de cálculo exacto.</source>
        <translation>The results leave the exact range.</translation>
    </message>
    <message>
        <source>dentro del límite (%1 mm/100 m)</source>
        <translation>within the limit (%1 mm/100 m)</translation>
    </message>
    <message>
        <source>fuera del límite (%1 mm/100 m)</source>
        <translation>beyond the limit (%1 mm/100 m)</translation>
    </message>
    <message>
        <source>sin límite</source>
        <translation>no limit</translation>
    </message>
    <message>
        <source>Prueba de colimación</source>
        <translation>Collimation test</translation>
    </message>
    <message>
        <source>&amp;Aceptar</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Corregir las lecturas por la colimación</source>
        <translation>Correct the readings for the collimation</translation>
    </message>
    <message>
        <source>Método</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>Fecha</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>El límite de la norma «%1»</source>
        <translation>The limit of the standard “%1”</translation>
    </message>
    <message>
        <source>Error de colimación:</source>
        <translation>Collimation error:</translation>
    </message>
    <message>
        <source>En segundos de arco:</source>
        <translation>In seconds of arc:</translation>
    </message>
    <message>
        <source>Veredicto:</source>
        <translation>Verdict:</translation>
    </message>
    <message>
        <source>%1: falta una lectura.</source>
        <translation>%1: a reading is missing.</translation>
    </message>
    <message>
        <source>%1 mm/100 m</source>
        <translation>%1 mm/100 m</translation>
    </message>
    <message>
        <source>%1″</source>
        <translation>%1″</translation>
    </message>
    <message>
        <source>D = %1 m</source>
        <translation>D = %1 m</translation>
    </message>
    <message>
        <source>%1 mm/100 m (%2″)</source>
        <translation>%1 mm/100 m (%2″)</translation>
    </message>
    <message>
        <source>lecturas corregidas por la colimación</source>
        <translation>readings corrected for the collimation</translation>
    </message>
</context>
<context>
    <name>tarquela::ControlTableModel</name>
    <message>
        <source>Estación</source>
        <translation>Set-up</translation>
    </message>
    <message>
        <source>Comprobación</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Límite</source>
        <translation>Limit</translation>
    </message>
    <message>
        <source>Resultado</source>
        <translation>Result</translation>
    </message>
</context>
<context>
    <name>tarquela::ControlWindow</name>
    <message>
        <source>
Fuente: </source>
        <translation>
Source: </translation>
    </message>
    <message>
        <source>Control de calidad</source>
        <translation>Quality control</translation>
    </message>
    <message>
        <source>Diferencia de estación (instrumento)</source>
        <translation>Station difference (instrument)</translation>
    </message>
    <message>
        <source>&amp;Cerrar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Norma</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Límites</source>
        <translation>Limits</translation>
    </message>
    <message>
        <source>Un límite de la norma personalizada no es un número: corríjalo para comprobar la libreta.</source>
        <translation>A limit of the custom standard is not a number: correct it to check the book.</translation>
    </message>
    <message>
        <source>Elija la norma con que se comprueba la libreta.</source>
        <translation>Choose the standard the book is checked against.</translation>
    </message>
    <message>
        <source>Escriba los límites de la norma; uno en blanco no se comprueba.</source>
        <translation>Type the standard&apos;s limits; a blank one is not checked.</translation>
    </message>
    <message>
        <source>Elija una norma de la lista, o «Personalizada».</source>
        <translation>Choose a standard from the list, or “Custom”.</translation>
    </message>
</context>
<context>
    <name>tarquela::CorrectionsWindow</name>
    <message>
        <source>Correcciones de la libreta</source>
        <translation>Corrections of the book</translation>
    </message>
    <message>
        <source>&amp;Cerrar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>La libreta no tiene correcciones.</source>
        <translation>The book has no corrections.</translation>
    </message>
    <message>
        <source>1 corrección, la más reciente al final.</source>
        <translation>1 correction, the latest last.</translation>
    </message>
    <message>
        <source>%1 correcciones, la más reciente al final.</source>
        <translation>%1 corrections, the latest last.</translation>
    </message>
</context>
<context>
    <name>tarquela::DifferencesDialog</name>
    <message>
        <source>Línea del archivo</source>
        <translation>Line of the file</translation>
    </message>
    <message>
        <source>Punto</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Según el instrumento</source>
        <translation>By the instrument</translation>
    </message>
    <message>
        <source>Según las lecturas</source>
        <translation>By the readings</translation>
    </message>
    <message>
        <source>Importar «%1»</source>
        <translation>Import “%1”</translation>
    </message>
    <message>
        <source>Estos valores registrados por el instrumento no coinciden con los que resultan de las lecturas. La libreta se reduce de las lecturas: sus cotas serán las de la última columna.</source>
        <translation>These values recorded by the instrument do not agree with those the readings give. The book is reduced from the readings: its elevations will be those of the last column.</translation>
    </message>
    <message>
        <source>Notas del archivo:</source>
        <translation>Notes of the file:</translation>
    </message>
    <message>
        <source>&amp;Importar</source>
        <translation>&amp;Import</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>tarquela::HelpWindow</name>
    <message>
        <source>qrc:/tarquela/ayuda.html</source>
        <translation>qrc:/tarquela/help_en.html</translation>
    </message>
    <message>
        <source>Información de </source>
        <translation>About </translation>
    </message>
    <message>
        <source>&amp;Cerrar</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>tarquela::LevelTableModel</name>
    <message>
        <source>La distancia no concuerda con la de los hilos, %1 m.</source>
        <translation>The distance disagrees with the stadia wires&apos; %1 m.</translation>
    </message>
</context>
<context>
    <name>tarquela::LineChoiceDialog</name>
    <message>
        <source>Importar «%1»</source>
        <translation>Import “%1”</translation>
    </message>
    <message>
        <source>El archivo tiene %1 líneas de nivelación. Elija la que quiere importar, o importe cada una en su propia libreta.</source>
        <translation>The file holds %1 levelling lines. Choose the one to import, or import each into a book of its own.</translation>
    </message>
    <message>
        <source>&amp;Importar la línea elegida</source>
        <translation>&amp;Import the chosen line</translation>
    </message>
    <message>
        <source>Importar &amp;cada línea</source>
        <translation>Import &amp;each line</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>tarquela::LinkDialog</name>
    <message>
        <source>Conectar nivel</source>
        <translation>Connect level</translation>
    </message>
    <message>
        <source>&amp;Puerto:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>&amp;Velocidad (baudios):</source>
        <translation>&amp;Speed (baud):</translation>
    </message>
    <message>
        <source>Ninguna</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Par</source>
        <translation>Even</translation>
    </message>
    <message>
        <source>Impar</source>
        <translation>Odd</translation>
    </message>
    <message>
        <source>P&amp;aridad:</source>
        <translation>P&amp;arity:</translation>
    </message>
    <message>
        <source>Bits de &amp;datos:</source>
        <translation>&amp;Data bits:</translation>
    </message>
    <message>
        <source>Bits de pa&amp;rada:</source>
        <translation>St&amp;op bits:</translation>
    </message>
    <message>
        <source>&amp;Fin de línea:</source>
        <translation>Line &amp;end:</translation>
    </message>
    <message>
        <source>Envío continuo (el nivel envía cada medición)</source>
        <translation>Stream (the level sends each measurement)</translation>
    </message>
    <message>
        <source>GSI Online (Tarquela pide cada medición, F9)</source>
        <translation>GSI Online (Tarquela asks for each measurement, F9)</translation>
    </message>
    <message>
        <source>Pro&amp;tocolo:</source>
        <translation>Pro&amp;tocol:</translation>
    </message>
    <message>
        <source>&amp;Método:</source>
        <translation>&amp;Method:</translation>
    </message>
</context>
<context>
    <name>tarquela::LinkPanel</name>
    <message>
        <source>Medir (F&amp;9)</source>
        <translation>Measure (F&amp;9)</translation>
    </message>
    <message>
        <source>Desc&amp;onectar</source>
        <translation>Dis&amp;connect</translation>
    </message>
    <message>
        <source>Registro del enlace:</source>
        <translation>Link log:</translation>
    </message>
    <message>
        <source>Medir otra ve&amp;z la estación %1</source>
        <translation>Measure set-up %1 a&amp;gain</translation>
    </message>
</context>
<context>
    <name>tarquela::MainWindow</name>
    <message>
        <source>Control de ca&amp;lidad</source>
        <translation>&amp;Quality control</translation>
    </message>
    <message>
        <source>&amp;Datos de la nivelación...</source>
        <translation>&amp;Survey data...</translation>
    </message>
    <message>
        <source>&amp;Proyecto :</source>
        <translation>&amp;Project :</translation>
    </message>
    <message>
        <source>&amp;Localizacion :</source>
        <translation>L&amp;ocation :</translation>
    </message>
    <message>
        <source>&amp;Tramo :</source>
        <translation>&amp;Section :</translation>
    </message>
    <message>
        <source>&amp;Cota :</source>
        <translation>E&amp;lev. :</translation>
    </message>
    <message>
        <source>Vista &amp;intermedia</source>
        <translation>I&amp;ntermediate sight</translation>
    </message>
    <message>
        <source>&amp;Ver</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Cifras del libro</source>
        <translation>&amp;Digits as booked</translation>
    </message>
    <message>
        <source>&amp;Distancias</source>
        <translation>Sight d&amp;istances</translation>
    </message>
    <message>
        <source>Registro N° %1</source>
        <translation>Record No. %1</translation>
    </message>
    <message>
        <source>Cota  BM</source>
        <translation>Bench Mark</translation>
    </message>
    <message>
        <source>Cota :</source>
        <translation>Elev. :</translation>
    </message>
    <message>
        <source>Cota en el  BM  con que se inicia la Tarquela </source>
        <translation>Elevation of the bench mark the run starts from</translation>
    </message>
    <message>
        <source>Desnivel :</source>
        <translation>Diff. :</translation>
    </message>
    <message>
        <source>Diferencia entre las cotas final e inicial.</source>
        <translation>Difference between the final and the starting elevation.</translation>
    </message>
    <message>
        <source>Punto de Cambio</source>
        <translation>Turning Point</translation>
    </message>
    <message>
        <source>Punto</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Vista Atras (+)</source>
        <translation>Backsight (+)</translation>
    </message>
    <message>
        <source>Vista Adelante (-)</source>
        <translation>Foresight (-)</translation>
    </message>
    <message>
        <source>Vista Intermedia</source>
        <translation>Intermediate Sight</translation>
    </message>
    <message>
        <source>Vista Intermedia (-)</source>
        <translation>Intermediate (-)</translation>
    </message>
    <message>
        <source>Siguiente Registro</source>
        <translation>Next Record</translation>
    </message>
    <message>
        <source>&amp;Borrar   &gt;&gt;</source>
        <translation>&amp;Delete   &gt;&gt;</translation>
    </message>
    <message>
        <source>Vistas Atras :</source>
        <translation>Backsights :</translation>
    </message>
    <message>
        <source>Vistas Adel  :</source>
        <translation>Foresights :</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Des&amp;hacer</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Rehacer</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source> (solo lectura)</source>
        <translation> (read only)</translation>
    </message>
    <message>
        <source>Se recuperó la libreta </source>
        <translation>Recovered the run </translation>
    </message>
    <message>
        <source>Ya existe %1. ¿Desea reemplazarlo?</source>
        <translation>%1 already exists. Do you want to replace it?</translation>
    </message>
    <message>
        <source>Lo que ese archivo contiene se perderá.</source>
        <translation>What that file holds will be lost.</translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Nuevo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Abrir...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>Abrir &amp;reciente</source>
        <translation>Open &amp;recent</translation>
    </message>
    <message>
        <source>&amp;Guardar como...</source>
        <translation>Save &amp;as...</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Exportar CSV...</source>
        <translation>Export &amp;CSV...</translation>
    </message>
    <message>
        <source>Re&amp;d de nivelación...</source>
        <translation>Levelling ne&amp;twork...</translation>
    </message>
    <message>
        <source>&amp;Edicion</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Añadir</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Borrar</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>I&amp;nsertar registro</source>
        <translation>&amp;Insert record</translation>
    </message>
    <message>
        <source>&amp;Eliminar registro</source>
        <translation>Re&amp;move record</translation>
    </message>
    <message>
        <source>Calc&amp;ular</source>
        <translation>&amp;Compute</translation>
    </message>
    <message>
        <source>Ver c&amp;orrecciones</source>
        <translation>View c&amp;orrections</translation>
    </message>
    <message>
        <source>A&amp;yuda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Informacion</source>
        <translation>&amp;Information</translation>
    </message>
    <message>
        <source>&amp;Acerca De ..</source>
        <translation>&amp;About ..</translation>
    </message>
    <message>
        <source>Se eliminó el registro %1 (Ctrl+Z lo devuelve)</source>
        <translation>Record %1 removed (Ctrl+Z brings it back)</translation>
    </message>
    <message>
        <source>Se importó «%1» en la libreta %2</source>
        <translation>Imported «%1» into the run %2</translation>
    </message>
    <message>
        <source>Se importaron %1 líneas de «%2»: se muestra %3; las demás están en Abrir reciente</source>
        <translation>Imported %1 lines of «%2»: %3 is shown; the others are in Open recent</translation>
    </message>
    <message>
        <source>Escriba  la referencia del  punto donde tomo la lectura Ej. BM. C#1, 1, Etc</source>
        <translation>Type the name of the point where the reading was taken, e.g. BM, C#1, 1, etc.</translation>
    </message>
    <message>
        <source>Escriba  la referencia del  punto donde tomo la lectura Ej.  C#1, BM, 1, Etc</source>
        <translation>Type the name of the point where the reading was taken, e.g. C#1, BM, 1, etc.</translation>
    </message>
    <message>
        <source>No se pudo importar «%1»</source>
        <translation>«%1» could not be imported</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>%1. La libreta que se muestra queda como estaba.</source>
        <translation>%1. The book shown is left as it was.</translation>
    </message>
    <message>
        <source>El archivo es demasiado grande para ser el de un nivel digital (más de 64 MB)</source>
        <translation>The file is too large to be a digital level&apos;s (over 64 MB)</translation>
    </message>
    <message>
        <source>«%1» no es una libreta de Tarquela o está dañada: %2</source>
        <translation>«%1» is not a Tarquela book or is damaged: %2</translation>
    </message>
    <message>
        <source>El archivo no se ha tocado. La libreta que se muestra queda como estaba.</source>
        <translation>The file has not been touched. The book shown is left as it was.</translation>
    </message>
    <message>
        <source>No se pudo abrir «%1»</source>
        <translation>«%1» could not be opened</translation>
    </message>
    <message>
        <source>No se pudo guardar la libreta como «%1»</source>
        <translation>The book could not be saved as «%1»</translation>
    </message>
    <message>
        <source>%1. La libreta queda como estaba.</source>
        <translation>%1. The book is left as it was.</translation>
    </message>
    <message>
        <source>Punto de Ca&amp;mbio</source>
        <translation>&amp;Turning Point</translation>
    </message>
    <message>
        <source>Vista &amp;Intermedia</source>
        <translation>&amp;Intermediate Sight</translation>
    </message>
    <message>
        <source>&lt;&lt;    Aña&amp;dir   </source>
        <translation>&lt;&lt;    &amp;Add   </translation>
    </message>
    <message>
        <source>Perfil de la nivelación</source>
        <translation>Profile of the run</translation>
    </message>
    <message>
        <source>&amp;Perfil</source>
        <translation>&amp;Profile</translation>
    </message>
    <message>
        <source>Tres &amp;hilos</source>
        <translation>&amp;Three wires</translation>
    </message>
    <message>
        <source>Impor&amp;tar...</source>
        <translation>&amp;Import...</translation>
    </message>
    <message>
        <source>&amp;Publicar en la oficina...</source>
        <translation>P&amp;ublish to the office...</translation>
    </message>
    <message>
        <source>Publicar en la oficina</source>
        <translation>Publish to the office</translation>
    </message>
    <message>
        <source>No se pudo publicar la libreta: %1. La libreta sigue aquí como estaba; publíquela más tarde.</source>
        <translation>The run could not be published: %1. The run stays here as it was; publish it later.</translation>
    </message>
    <message>
        <source>aún no tiene archivo; anote su primera lectura</source>
        <translation>it has no file yet; book its first reading</translation>
    </message>
    <message>
        <source>Servidor de la oficina (postgresql://equipo/obra o service=obra); la contraseña va en el archivo de contraseñas de PostgreSQL:</source>
        <translation>The office server (postgresql://host/job or service=job); the password goes in PostgreSQL&apos;s password file:</translation>
    </message>
    <message>
        <source>«%1» publicada en la oficina: versión %2</source>
        <translation>“%1” published to the office: version %2</translation>
    </message>
    <message>
        <source>«%1» ya estaba publicada así en la oficina: versión %2</source>
        <translation>“%1” was already published to the office as it is: version %2</translation>
    </message>
    <message>
        <source>&amp;Anotar</source>
        <translation>&amp;Book it</translation>
    </message>
    <message>
        <source>&amp;Corregir</source>
        <translation>&amp;Correct it</translation>
    </message>
    <message>
        <source>&amp;Conectar nivel...</source>
        <translation>Connect &amp;level...</translation>
    </message>
    <message>
        <source>&amp;Medir con el nivel</source>
        <translation>Measure &amp;with the level</translation>
    </message>
    <message>
        <source>Nivel</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Conectar nivel</source>
        <translation>Connect level</translation>
    </message>
    <message>
        <source>No se pudo abrir el puerto «%1».</source>
        <translation>The port «%1» could not be opened.</translation>
    </message>
    <message>
        <source>El puerto no admite la velocidad, la paridad o los bits de parada elegidos.</source>
        <translation>The port does not take the speed, parity or stop bits chosen.</translation>
    </message>
    <message>
        <source>No existe, está en uso o no se tiene permiso para abrirlo.</source>
        <translation>It does not exist, is in use or may not be opened.</translation>
    </message>
    <message>
        <source>Nivel conectado en %1</source>
        <translation>Level connected on %1</translation>
    </message>
    <message>
        <source>Nivel desconectado</source>
        <translation>Level disconnected</translation>
    </message>
    <message>
        <source>Mida otra vez la estación %1: sus lecturas sustituyen a las anteriores</source>
        <translation>Measure set-up %1 again: its readings replace the earlier ones</translation>
    </message>
    <message>
        <source>Se perdió la línea del nivel: lo anotado está guardado; se volverá a conectar sola</source>
        <translation>The level&apos;s line was lost: what was booked is kept; it will connect again by itself</translation>
    </message>
    <message>
        <source>El nivel no responde</source>
        <translation>The level does not answer</translation>
    </message>
    <message>
        <source>Línea del nivel restablecida</source>
        <translation>The level&apos;s line is back</translation>
    </message>
    <message>
        <source>&amp;Punto de cambio</source>
        <translation>&amp;Turning point</translation>
    </message>
    <message>
        <source>Prueba de &amp;colimación...</source>
        <translation>Collimation (two-&amp;peg) test...</translation>
    </message>
    <message>
        <source>¿Tomar para esta libreta la prueba de colimación de hoy?
%1</source>
        <translation>Take today&apos;s collimation test over for this run?
%1</translation>
    </message>
    <message>
        <source>&amp;Tomar</source>
        <translation>&amp;Take it</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>tarquela::NetworkWindow</name>
    <message>
        <source>Redes de Tarquela (*.tarquelared)</source>
        <translation>Tarquela networks (*.tarquelared)</translation>
    </message>
    <message>
        <source>Red de nivelación</source>
        <translation>Levelling network</translation>
    </message>
    <message>
        <source>Ninguna red abierta</source>
        <translation>No network open</translation>
    </message>
    <message>
        <source>&amp;Nueva red...</source>
        <translation>&amp;New network...</translation>
    </message>
    <message>
        <source>&amp;Abrir red...</source>
        <translation>&amp;Open network...</translation>
    </message>
    <message>
        <source>Importar &amp;Gama...</source>
        <translation>Import &amp;Gama...</translation>
    </message>
    <message>
        <source>E&amp;xportar Gama...</source>
        <translation>E&amp;xport Gama...</translation>
    </message>
    <message>
        <source>&amp;PDF...</source>
        <translation>&amp;PDF...</translation>
    </message>
    <message>
        <source>&amp;Deshacer</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Rehacer</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Punto</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Cota (m)</source>
        <translation>Elevation (m)</translation>
    </message>
    <message>
        <source>Fijo</source>
        <translation>Fixed</translation>
    </message>
    <message>
        <source>σ (mm)</source>
        <translation>σ (mm)</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Época</source>
        <translation>Epoch</translation>
    </message>
    <message>
        <source>Fuente</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Puntos</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Libreta</source>
        <translation>Book</translation>
    </message>
    <message>
        <source>Tramos</source>
        <translation>Sections</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>State</translation>
    </message>
    <message>
        <source>De</source>
        <translation>From</translation>
    </message>
    <message>
        <source>A</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Desnivel (m)</source>
        <translation>Height difference (m)</translation>
    </message>
    <message>
        <source>Estaciones</source>
        <translation>Set-ups</translation>
    </message>
    <message>
        <source>K (km)</source>
        <translation>K (km)</translation>
    </message>
    <message>
        <source>K de</source>
        <translation>K from</translation>
    </message>
    <message>
        <source>Líneas</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>Ida (m)</source>
        <translation>Forward (m)</translation>
    </message>
    <message>
        <source>Vuelta (m)</source>
        <translation>Back (m)</translation>
    </message>
    <message>
        <source>Diferencia (mm)</source>
        <translation>Difference (mm)</translation>
    </message>
    <message>
        <source>Tolerancia (mm)</source>
        <translation>Tolerance (mm)</translation>
    </message>
    <message>
        <source>Veredicto</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Ida y vuelta</source>
        <translation>Forward and back</translation>
    </message>
    <message>
        <source>Circuito</source>
        <translation>Loop</translation>
    </message>
    <message>
        <source>Cierre (mm)</source>
        <translation>Misclosure (mm)</translation>
    </message>
    <message>
        <source>Circuitos</source>
        <translation>Loops</translation>
    </message>
    <message>
        <source>Tolerancias propias de la red</source>
        <translation>The network&apos;s own tolerances</translation>
    </message>
    <message>
        <source>Papel</source>
        <translation>Role</translation>
    </message>
    <message>
        <source>v (mm)</source>
        <translation>v (mm)</translation>
    </message>
    <message>
        <source>r</source>
        <translation>r</translation>
    </message>
    <message>
        <source>w / τ</source>
        <translation>w / τ</translation>
    </message>
    <message>
        <source>∇ (mm)</source>
        <translation>∇ (mm)</translation>
    </message>
    <message>
        <source>Compensación</source>
        <translation>Adjustment</translation>
    </message>
    <message>
        <source>No se pudo %1 «%2»: %3</source>
        <translation>Could not %1 “%2”: %3</translation>
    </message>
    <message>
        <source>abrir</source>
        <translation>open</translation>
    </message>
    <message>
        <source>crear</source>
        <translation>create</translation>
    </message>
    <message>
        <source>No se pudo leer «%1»: %2</source>
        <translation>Could not read “%1”: %2</translation>
    </message>
    <message>
        <source>σ₀ a priori: «%1» no es una desviación típica mayor que cero.</source>
        <translation>A-priori σ₀: “%1” is not a standard deviation greater than zero.</translation>
    </message>
    <message>
        <source>Confianza: «%1» no es una probabilidad entre 0 y 1 (0.95).</source>
        <translation>Confidence: “%1” is not a probability between 0 and 1 (0.95).</translation>
    </message>
    <message>
        <source>No se pudo importar «%1»: %2</source>
        <translation>Could not import “%1”: %2</translation>
    </message>
    <message>
        <source>No se pudo crear «%1»: %2</source>
        <translation>Could not create “%1”: %2</translation>
    </message>
    <message>
        <source>No se pudo escribir «%1»: %2</source>
        <translation>Could not write “%1”: %2</translation>
    </message>
    <message>
        <source>No se pudo escribir «%1».</source>
        <translation>Could not write “%1”.</translation>
    </message>
    <message>
        <source>Nueva red</source>
        <translation>New network</translation>
    </message>
    <message>
        <source>Abrir red</source>
        <translation>Open network</translation>
    </message>
    <message>
        <source>Añadir libreta</source>
        <translation>Add book</translation>
    </message>
    <message>
        <source>Libretas y archivos de niveles (*.tarquela *.gsi *.m5 *.csv);;Todos los archivos (*)</source>
        <translation>Books and level files (*.tarquela *.gsi *.m5 *.csv);;All files (*)</translation>
    </message>
    <message>
        <source>Importar puntos</source>
        <translation>Import points</translation>
    </message>
    <message>
        <source>CSV (*.csv *.txt)</source>
        <translation>CSV (*.csv *.txt)</translation>
    </message>
    <message>
        <source>Importar red de GNU Gama</source>
        <translation>Import GNU Gama network</translation>
    </message>
    <message>
        <source>GNU Gama (*.xml *.gkf)</source>
        <translation>GNU Gama (*.xml *.gkf)</translation>
    </message>
    <message>
        <source>Exportar red a GNU Gama</source>
        <translation>Export network to GNU Gama</translation>
    </message>
    <message>
        <source>GNU Gama (*.xml)</source>
        <translation>GNU Gama (*.xml)</translation>
    </message>
    <message>
        <source>Informe de la red en PDF</source>
        <translation>Network report as PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Red de nivelación - %1</source>
        <translation>Levelling network - %1</translation>
    </message>
    <message>
        <source>Deshacer</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Rehacer</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>no se puede leer: %1</source>
        <translation>cannot be read: %1</translation>
    </message>
    <message>
        <source>ha cambiado desde que se añadió</source>
        <translation>changed since it was added</translation>
    </message>
    <message>
        <source>al día</source>
        <translation>up to date</translation>
    </message>
    <message>
        <source>distancias</source>
        <translation>distances</translation>
    </message>
    <message>
        <source>escrita</source>
        <translation>typed</translation>
    </message>
    <message>
        <source>por escribir</source>
        <translation>to be typed</translation>
    </message>
    <message>
        <source>La red no se puede compensar: %1</source>
        <translation>The network cannot be adjusted: %1</translation>
    </message>
    <message>
        <source>Grados de libertad %1; s₀ = %2 mm</source>
        <translation>Degrees of freedom %1; s₀ = %2 mm</translation>
    </message>
    <message>
        <source>; prueba global χ²: %1 (%2 entre %3 y %4)</source>
        <translation>; global χ² test: %1 (%2 between %3 and %4)</translation>
    </message>
    <message>
        <source>cumple</source>
        <translation>passes</translation>
    </message>
    <message>
        <source>no cumple</source>
        <translation>fails</translation>
    </message>
    <message>
        <source>. Error grosero probable: observación %1 (%2 - %3)</source>
        <translation>. Likely blunder: observation %1 (%2 - %3)</translation>
    </message>
    <message>
        <source>%1, registro %2</source>
        <translation>%1, record %2</translation>
    </message>
    <message>
        <source>%1 en %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>%1 en %2, época %3</source>
        <translation>%1 in %2, epoch %3</translation>
    </message>
    <message>
        <source>N.º</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>A&amp;ñadir punto</source>
        <translation>Add po&amp;int</translation>
    </message>
    <message>
        <source>&amp;Eliminar punto</source>
        <translation>De&amp;lete point</translation>
    </message>
    <message>
        <source>Importar puntos (CS&amp;V)...</source>
        <translation>Import points (CS&amp;V)...</translation>
    </message>
    <message>
        <source>Escri&amp;bir las cotas compensadas en el registro</source>
        <translation>Write the ad&amp;justed elevations into the register</translation>
    </message>
    <message>
        <source>Añadir &amp;libreta...</source>
        <translation>Add &amp;book...</translation>
    </message>
    <message>
        <source>&amp;Quitar libreta</source>
        <translation>Re&amp;move book</translation>
    </message>
    <message>
        <source>Act&amp;ualizar libreta</source>
        <translation>Up&amp;date book</translation>
    </message>
    <message>
        <source>Pes&amp;os</source>
        <translation>W&amp;eights</translation>
    </message>
    <message>
        <source>σ₀ a pr&amp;iori (mm)</source>
        <translation>&amp;A-priori σ₀ (mm)</translation>
    </message>
    <message>
        <source>&amp;Confianza</source>
        <translation>&amp;Confidence</translation>
    </message>
    <message>
        <source>Desviaciones &amp;típicas con s₀ (a posteriori)</source>
        <translation>&amp;Standard deviations with s₀ (a posteriori)</translation>
    </message>
    <message>
        <source>&amp;Sin punto fijo, mantener un punto (mínimas restricciones)</source>
        <translation>&amp;Without a fixed point, hold one point (minimal constraints)</translation>
    </message>
    <message>
        <source>Nor&amp;ma</source>
        <translation>S&amp;tandard</translation>
    </message>
    <message>
        <source>Entre fijos</source>
        <translation>Between fixed marks</translation>
    </message>
    <message>
        <source>… y %1 avisos más (en el informe).</source>
        <translation>… and %1 more warnings (in the report).</translation>
    </message>
    <message>
        <source>Abrir de la o&amp;ficina...</source>
        <translation>Open from t&amp;he office...</translation>
    </message>
    <message>
        <source>Puntos fi&amp;jos con peso por su σ</source>
        <translation>&amp;Fixed points weighted by their σ</translation>
    </message>
    <message>
        <source>Abrir de la oficina</source>
        <translation>Open from the office</translation>
    </message>
    <message>
        <source>Red del servidor de la oficina (postgresql://equipo/obra?network=Norte o service=obra network=Norte); la contraseña va en el archivo de contraseñas de PostgreSQL:</source>
        <translation>Network on the office server (postgresql://host/project?network=North or service=project network=North); the password goes in PostgreSQL&apos;s password file:</translation>
    </message>
    <message>
        <source>«%1» no nombra una red de la oficina (postgresql://equipo/obra?network=Norte o service=obra network=Norte).</source>
        <translation>“%1” names no network of the office (postgresql://host/project?network=North or service=project network=North).</translation>
    </message>
    <message>
        <source>No se pudo abrir la red «%1» de la oficina: %2</source>
        <translation>Could not open the office&apos;s network “%1”: %2</translation>
    </message>
    <message>
        <source>Esta Tarquela se construyó sin el servidor de la oficina: «%1»</source>
        <translation>This Tarquela was built without the office server: “%1”</translation>
    </message>
    <message>
        <source>No se pudieron leer las libretas publicadas en la oficina: %1</source>
        <translation>Could not read the books published at the office: %1</translation>
    </message>
    <message>
        <source>No hay en la oficina libretas publicadas que no estén ya en la red.</source>
        <translation>The office has no published book that is not in the network already.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Añadir libreta de la oficina</source>
        <translation>Add a book from the office</translation>
    </message>
    <message>
        <source>Libreta publicada:</source>
        <translation>Published book:</translation>
    </message>
    <message>
        <source>%1 (oficina)</source>
        <translation>%1 (office)</translation>
    </message>
    <message>
        <source>La compensación no quedó registrada en la oficina: %1.</source>
        <translation>The adjustment was not recorded at the office: %1.</translation>
    </message>
    <message>
        <source>Prueba &amp;w: significación α₀</source>
        <translation>Blunder chec&amp;k: significance α₀</translation>
    </message>
    <message>
        <source>Prueba w: potencia β₀ para &amp;hallar el error mínimo detectable</source>
        <translation>Blunder check: power β₀ for a bias of minimal si&amp;ze</translation>
    </message>
    <message>
        <source>Prueba global por el método B de Baarda (α de α₀ &amp;y β₀)</source>
        <translation>Global test by Baarda&apos;s B-method (e&amp;qual power: α from α₀ and β₀)</translation>
    </message>
    <message>
        <source>α₀: «%1» no es una probabilidad entre 0 y 1 (0.001).</source>
        <translation>α₀: «%1» is not a probability between 0 and 1 (0.001).</translation>
    </message>
    <message>
        <source>β₀: «%1» no es una probabilidad entre 0 y 1 (0.80).</source>
        <translation>β₀: «%1» is not a probability between 0 and 1 (0.80).</translation>
    </message>
</context>
<context>
    <name>tarquela::StartHeightDialog</name>
    <message>
        <source>Importar «%1»</source>
        <translation>Import “%1”</translation>
    </message>
    <message>
        <source>%1

El archivo no da la cota de %2, el punto de partida. Escriba la cota del BM para reducir la libreta.</source>
        <translation>%1

The file does not give the elevation of %2, the starting point. Type the BM&apos;s elevation to reduce the book.</translation>
    </message>
    <message>
        <source>Cota del BM (m) :</source>
        <translation>BM elevation (m) :</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>tarquela::StartupWindow</name>
    <message>
        <source> · contacto: tarquela@example.org</source>
        <translation> · contact: tarquela@example.org</translation>
    </message>
</context>
<context>
    <name>tarquela::SurveyDialog</name>
    <message>
        <source>Datos de la nivelación</source>
        <translation>Survey data</translation>
    </message>
    <message>
        <source>&amp;Aceptar</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Prueba de colimación:</source>
        <translation>Collimation test:</translation>
    </message>
    <message>
        <source>&amp;Mantener</source>
        <translation>&amp;Keep it</translation>
    </message>
    <message>
        <source>&amp;Corregir</source>
        <translation>&amp;Correct it</translation>
    </message>
</context>
</TS>
