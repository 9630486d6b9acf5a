<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Design</name>
    <message>
        <source>Block diagram of the 4-to-2 encoder: inputs Y₃, Y₂, Y₁, Y₀; outputs A₁, A₀</source>
        <translation>Diagrama de bloques del codificador de 4 a 2: entradas Y₃, Y₂, Y₁, Y₀; salidas A₁, A₀</translation>
    </message>
    <message>
        <source>Block diagram of the 8-to-3 encoder: inputs Y₇, Y₆, Y₅, Y₄, Y₃, Y₂, Y₁, Y₀; outputs A₂, A₁, A₀</source>
        <translation>Diagrama de bloques del codificador de 8 a 3: entradas Y₇, Y₆, Y₅, Y₄, Y₃, Y₂, Y₁, Y₀; salidas A₂, A₁, A₀</translation>
    </message>
    <message>
        <source>No block diagram for the 4-to-2 priority encoder: inputs Y₃, Y₂, Y₁, Y₀; outputs A₁, A₀, V</source>
        <translation>Sin diagrama de bloques para el codificador de prioridad de 4 a 2: entradas Y₃, Y₂, Y₁, Y₀; salidas A₁, A₀, V</translation>
    </message>
    <message>
        <source>Block diagram of the 2-to-4 decoder: inputs A₁, A₀, E; outputs Y₃, Y₂, Y₁, Y₀</source>
        <translation>Diagrama de bloques del decodificador de 2 a 4: entradas A₁, A₀, E; salidas Y₃, Y₂, Y₁, Y₀</translation>
    </message>
    <message>
        <source>Block diagram of the 4x1 multiplexer: data inputs I₃, I₂, I₁, I₀; selection lines S₁, S₀; output Y</source>
        <translation>Diagrama de bloques del multiplexor 4x1: entradas de datos I₃, I₂, I₁, I₀; líneas de selección S₁, S₀; salida Y</translation>
    </message>
    <message>
        <source>Block diagram of the 1x4 demultiplexer: input I; selection lines S₁, S₀; outputs Y₃, Y₂, Y₁, Y₀</source>
        <translation>Diagrama de bloques del demultiplexor 1x4: entrada I; líneas de selección S₁, S₀; salidas Y₃, Y₂, Y₁, Y₀</translation>
    </message>
    <message>
        <source>An encoder is a combinational circuit that has a maximum of 2n input lines and n output lines. It will produce a  binary code equivalent to the input, which is active High. Therefore, the encoder encodes 2n input lines with n bits.</source>
        <translation>Un codificador es un circuito combinacional que tiene como máximo 2n líneas de entrada y n líneas de salida. Produce el código binario de la entrada que está en alto. Así, el codificador codifica 2n líneas de entrada con n bits.</translation>
    </message>
    <message>
        <source>A 4-to-2 encoder has four inputs Y3, Y2, Y1, Y0 and two outputs A1, A0.</source>
        <translation>Un codificador de 4 a 2 tiene cuatro entradas Y3, Y2, Y1, Y0 y dos salidas A1, A0.</translation>
    </message>
    <message>
        <source>An encoder is a combinational circuit that has maximum of  2n input lines and  n output lines. It will produce a binary code equivalent to the input, which is active High. Therefore, the encoder encodes 2n input lines with n bits.</source>
        <translation>Un codificador es un circuito combinacional que tiene como máximo 2n líneas de entrada y n líneas de salida. Produce el código binario de la entrada que está en alto. Así, el codificador codifica 2n líneas de entrada con n bits.</translation>
    </message>
    <message>
        <source>A 8-to-3 encoder has eight inputs Y7, Y6, Y5, Y4, Y3, Y2, Y1, Y0 and three outputs A2, A1, A0. In fact, this circuit is an octal to binary encoder.</source>
        <translation>Un codificador de 8 a 3 tiene ocho entradas Y7, Y6, Y5, Y4, Y3, Y2, Y1, Y0 y tres salidas A2, A1, A0. De hecho, este circuito es un codificador de octal a binario.</translation>
    </message>
    <message>
        <source>Normal encoders have two drawbacks: 1. ambiguity when all outputs are equal to zero  (Y0 being  active High  OR all inputs being  Low);  2. possible  incorrect code when more than one input is active High.</source>
        <translation>Los codificadores simples tienen dos inconvenientes: 1. ambigüedad cuando todas las salidas valen cero (Y0 en alto O todas las entradas en bajo); 2. un código posiblemente incorrecto cuando más de una entrada está en alto.</translation>
    </message>
    <message>
        <source>These  drawbacks may be overcome by using a  priority encoder. The first  issue is solved by a  supplementary  output  V, set to  1 if the  input is valid (not all inputs Low).  To resolve the second one, a priority is assigned to each input in a way that the  output will be the  binary code corresponding to the active High input, which has higher priority.</source>
        <translation>Un codificador de prioridad supera estos inconvenientes. El primero se resuelve con una salida adicional V, que vale 1 si la entrada es válida (no todas las entradas en bajo). Para el segundo, cada entrada recibe una prioridad, de modo que la salida es el código binario de la entrada en alto con mayor prioridad.</translation>
    </message>
    <message>
        <source>A 4-to-2 priority encoder has four inputs Y3, Y2, Y1, Y0 and three outputs A1, A0, V.</source>
        <translation>Un codificador de prioridad de 4 a 2 tiene cuatro entradas Y3, Y2, Y1, Y0 y tres salidas A1, A0, V.</translation>
    </message>
    <message>
        <source>A decoder is a  combinational circuit  that has  n input lines and a  maximum of  2n output lines. One of these outputs will be active High based on the combination of inputs present,  but this only if the decoder is  enabled (input E is  active High). The outputs of a decoder are nothing but the min terms of n input variables</source>
        <translation>Un decodificador es un circuito combinacional que tiene n líneas de entrada y como máximo 2n líneas de salida. Según la combinación de las entradas, una de estas salidas se pone en alto, pero solo si el decodificador está habilitado (entrada E en alto). Las salidas de un decodificador no son más que los minitérminos de n variables de entrada</translation>
    </message>
    <message>
        <source>A 2-to-4 decoder has three inputs A1, A0, E and four outputs Y3, Y2, Y1, Y0.</source>
        <translation>Un decodificador de 2 a 4 tiene tres entradas A1, A0, E y cuatro salidas Y3, Y2, Y1, Y0.</translation>
    </message>
    <message>
        <source>A  multiplexer is a  combinational circuit that has a  maximum of  2n data inputs,  n selection lines and one single output line. One of the data inputs will be connected to the output, based on the values of the selection lines.</source>
        <translation>Un multiplexor es un circuito combinacional que tiene como máximo 2n entradas de datos, n líneas de selección y una sola línea de salida. Según los valores de las líneas de selección, una de las entradas de datos se conecta a la salida.</translation>
    </message>
    <message>
        <source>As there are  n selection lines, there will be  2n possible combinations of  zeros and ones. So, each combination will select exactly one data input.</source>
        <translation>Como hay n líneas de selección, hay 2n combinaciones posibles de ceros y unos. Así, cada combinación selecciona exactamente una entrada de datos.</translation>
    </message>
    <message>
        <source>A 4x1 multiplexer has four data inputs I3, I2, I1, I0,  two selection lines S1, S0 and one output Y.</source>
        <translation>Un multiplexor 4x1 tiene cuatro entradas de datos I3, I2, I1, I0, dos líneas de selección S1, S0 y una salida Y.</translation>
    </message>
    <message>
        <source>A  demultiplexer is a  combinational circuit, that has one single input,  n selection lines and a  maximum of  2n outputs.  The input will be connected to one of these outputs, based on the values of the selection lines.</source>
        <translation>Un demultiplexor es un circuito combinacional que tiene una sola entrada, n líneas de selección y como máximo 2n salidas. Según los valores de las líneas de selección, la entrada se conecta a una de estas salidas.</translation>
    </message>
    <message>
        <source>As there are n selection lines,  there will be 2n possible combinations of zeros and ones. So, each combination will select exactly one output.</source>
        <translation>Como hay n líneas de selección, hay 2n combinaciones posibles de ceros y unos. Así, cada combinación selecciona exactamente una salida.</translation>
    </message>
    <message>
        <source>A 1x4 demultiplexer has one input I, two selection lines, S1, S0 and four outputs Y3, Y2, Y1, Y0.</source>
        <translation>Un demultiplexor 1x4 tiene una entrada I, dos líneas de selección S1, S0 y cuatro salidas Y3, Y2, Y1, Y0.</translation>
    </message>
    <message>
        <source>Combinational circuits</source>
        <translation>Circuitos combinacionales</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Common logic gates based electronics: Combinational circuits.</source>
        <translation>Electrónica con puertas lógicas comunes: circuitos combinacionales.</translation>
    </message>
    <message>
        <source>Please, select a circuit:</source>
        <translation>Elija un circuito:</translation>
    </message>
    <message>
        <source> 4-to-2 encoder</source>
        <translation> Codificador de 4 a 2</translation>
    </message>
    <message>
        <source> 8-to-3 encoder</source>
        <translation> Codificador de 8 a 3</translation>
    </message>
    <message>
        <source> 4-to-2 priority encoder</source>
        <translation> Codificador de prioridad de 4 a 2</translation>
    </message>
    <message>
        <source> 2-to-4 decoder</source>
        <translation> Decodificador de 2 a 4</translation>
    </message>
    <message>
        <source> 4x1 multiplexer</source>
        <translation> Multiplexor 4x1</translation>
    </message>
    <message>
        <source> 1x4 demultiplexer</source>
        <translation> Demultiplexor 1x4</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>2-to-4 Decoder.</source>
        <translation>Decodificador de 2 a 4.</translation>
    </message>
    <message>
        <source>Truth table:</source>
        <translation>Tabla de verdad:</translation>
    </message>
    <message>
        <source>Boolean functions:</source>
        <translation>Funciones booleanas:</translation>
    </message>
    <message>
        <source>Inv. 1</source>
        <translation>Inv. 1</translation>
    </message>
    <message>
        <source>Inv. 0</source>
        <translation>Inv. 0</translation>
    </message>
    <message>
        <source>AND 3</source>
        <translation>AND 3</translation>
    </message>
    <message>
        <source>AND 2</source>
        <translation>AND 2</translation>
    </message>
    <message>
        <source>AND 1</source>
        <translation>AND 1</translation>
    </message>
    <message>
        <source>AND 0</source>
        <translation>AND 0</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>The 2-to-4 decoder decodes two bits to the four outputs.: 00 → Y0, 01 → Y1, 10 → Y2, 11 → Y3.</source>
        <translation>El decodificador de 2 a 4 decodifica dos bits en las cuatro salidas: 00 → Y0, 01 → Y1, 10 → Y2, 11 → Y3.</translation>
    </message>
    <message>
        <source>However, decoding is only done, if the Enable input E is active High!</source>
        <translation>¡Pero solo decodifica si la entrada de habilitación E está en alto!</translation>
    </message>
    <message>
        <source>2-to-4 Decoder</source>
        <translation>Decodificador de 2 a 4</translation>
    </message>
    <message>
        <source>1x4 Demultiplexer.</source>
        <translation>Demultiplexor 1x4.</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>If the line  i is  selected, i.e. if  S1S0 is the  binary code for i, the output Yᵢ is  Low or High as is the input I.</source>
        <translation>Si la línea i está seleccionada, es decir, si S1S0 es el código binario de i, la salida Yᵢ está en bajo o en alto como la entrada I.</translation>
    </message>
    <message>
        <source>The  1x4 demultiplexer connects the input to one of the  4 output lines, based on the combination of inputs  (the binary code) present at the two selection lines S1 and S0: 00 → Y0, 01 → Y1, 10 → Y2, 11 → Y3.</source>
        <translation>El demultiplexor 1x4 conecta la entrada a una de las 4 líneas de salida, según la combinación (el código binario) presente en las dos líneas de selección S1 y S0: 00 → Y0, 01 → Y1, 10 → Y2, 11 → Y3.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Use colored output LEDs</source>
        <translation>LED de salida en color</translation>
    </message>
    <message>
        <source>1x4 Demultiplexer</source>
        <translation>Demultiplexor 1x4</translation>
    </message>
    <message>
        <source>4-to-2 Encoder.</source>
        <translation>Codificador de 4 a 2.</translation>
    </message>
    <message>
        <source>OR 1</source>
        <translation>OR 1</translation>
    </message>
    <message>
        <source>OR 0</source>
        <translation>OR 0</translation>
    </message>
    <message>
        <source>The 4-to-2 encoder encodes the four inputs with two bits.: Y0 → 00, Y1 → 01, Y2 → 10, Y3 → 11.</source>
        <translation>El codificador de 4 a 2 codifica las cuatro entradas con dos bits: Y0 → 00, Y1 → 01, Y2 → 10, Y3 → 11.</translation>
    </message>
    <message>
        <source>In this simple circuit, the  Y0  input line is not connected:  As it is supposed that there is always exactly one line High,  Y1, Y2 and Y3  being Low does mean that  Y0  is actually  High.</source>
        <translation>En este circuito simple la línea de entrada Y0 no está conectada: como se supone que siempre hay exactamente una línea en alto, que Y1, Y2 e Y3 estén en bajo significa que Y0 está en alto.</translation>
    </message>
    <message>
        <source>If no input line is High, or if  more than one input lines are High at the same time, the output is  senseless. These drawbacks may be solved by using a  priority encoder.</source>
        <translation>Si ninguna línea de entrada está en alto, o si hay más de una en alto a la vez, la salida no tiene sentido. Un codificador de prioridad resuelve estos inconvenientes.</translation>
    </message>
    <message>
        <source>Automatically push switches off</source>
        <translation>Abrir automáticamente los demás interruptores</translation>
    </message>
    <message>
        <source>Do not display warning messages</source>
        <translation>No mostrar avisos</translation>
    </message>
    <message>
        <source>4-to-2 Encoder</source>
        <translation>Codificador de 4 a 2</translation>
    </message>
    <message>
        <source>4-to-2 Priority Encoder.</source>
        <translation>Codificador de prioridad de 4 a 2.</translation>
    </message>
    <message>
        <source>Inverter</source>
        <translation>Inversor</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>AND</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>OR</translation>
    </message>
    <message>
        <source>The 4-to-2 priority encoder resolves the drawbacks of the normal 4-to-2 encoder:</source>
        <translation>El codificador de prioridad de 4 a 2 resuelve los inconvenientes del codificador de 4 a 2 simple:</translation>
    </message>
    <message>
        <source>1. The validity output V is only High, when (at least) one of the 4 input lines is High.</source>
        <translation>1. La salida de validez V solo está en alto cuando (al menos) una de las 4 líneas de entrada está en alto.</translation>
    </message>
    <message>
        <source>2. If more than one input is High at the same time, the output will be the binary code corresponding to the input with the higher priority.</source>
        <translation>2. Si hay más de una entrada en alto a la vez, la salida es el código binario de la entrada con mayor prioridad.</translation>
    </message>
    <message>
        <source>4-to-2 Priority Encoder</source>
        <translation>Codificador de prioridad de 4 a 2</translation>
    </message>
    <message>
        <source>8-to-3 Encoder.</source>
        <translation>Codificador de 8 a 3.</translation>
    </message>
    <message>
        <source>OR 2</source>
        <translation>OR 2</translation>
    </message>
    <message>
        <source>The 8-to-3 (octal to binary) encoder encodes the eight inputs with three bits.: Y0 → 000, Y1 → 001, Y2 → 010, Y3 → 011, Y4 → 100, etc.</source>
        <translation>El codificador de 8 a 3 (de octal a binario) codifica las ocho entradas con tres bits: Y0 → 000, Y1 → 001, Y2 → 010, Y3 → 011, Y4 → 100, etc.</translation>
    </message>
    <message>
        <source>The Y0 input line is not connected: As it is supposed that there is always exactly one line High, Y1 to Y7 being Low does mean that Y0 is actually High.</source>
        <translation>La línea de entrada Y0 no está conectada: como se supone que siempre hay exactamente una línea en alto, que Y1 a Y7 estén en bajo significa que Y0 está en alto.</translation>
    </message>
    <message>
        <source>8-to-3 Encoder</source>
        <translation>Codificador de 8 a 3</translation>
    </message>
    <message>
        <source>4x1 Multiplexer.</source>
        <translation>Multiplexor 4x1.</translation>
    </message>
    <message>
        <source>If the input line i is selected, i.e. if  S1S0 is the  binary code  for i, the  output Y is Low or High as is the input Iᵢ.</source>
        <translation>Si la línea de entrada i está seleccionada, es decir, si S1S0 es el código binario de i, la salida Y está en bajo o en alto como la entrada Iᵢ.</translation>
    </message>
    <message>
        <source>The 4x1 multiplexer connects one of the 4 input lines to the output Y, based on the combination of inputs (the binary code) present at the two selection lines S1 and S0: 00 → I0, 01 → I1, 10 → I2, 11 → I3.</source>
        <translation>El multiplexor 4x1 conecta una de las 4 líneas de entrada a la salida Y, según la combinación (el código binario) presente en las dos líneas de selección S1 y S0: 00 → I0, 01 → I1, 10 → I2, 11 → I3.</translation>
    </message>
    <message>
        <source>To simulate the circuit: To open/close a switch, just click on its symbol. To set an input line High/Low, click on the corr. LED symbol.</source>
        <translation>Para simular el circuito: haga clic en un interruptor para abrirlo o cerrarlo, y en el LED de una línea de entrada para ponerla en alto o en bajo.</translation>
    </message>
    <message>
        <source>Use colored input LEDs</source>
        <translation>LED de entrada en color</translation>
    </message>
    <message>
        <source>4x1 Multiplexer</source>
        <translation>Multiplexor 4x1</translation>
    </message>
    <message>
        <source>To simulate the circuit, just click on the switch symbols...</source>
        <translation>Para simular el circuito, haga clic en los interruptores...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Comprobar</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Carry on to keep working, or end the program.</source>
        <translation>Continúe para seguir trabajando, o cierre el programa.</translation>
    </message>
    <message>
        <source>The program cannot safely go on and will end.</source>
        <translation>El programa no puede seguir con seguridad y se cerrará.</translation>
    </message>
    <message>
        <source>Carry on</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>End program</source>
        <translation>Cerrar el programa</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Se produjo un error desconocido.</translation>
    </message>
</context>
<context>
    <name>Exercise</name>
    <message>
        <source>Exercise</source>
        <translation>Ejercicio</translation>
    </message>
    <message>
        <source>Predict the outputs</source>
        <translation>Predecir las salidas</translation>
    </message>
    <message>
        <source>Fill in the truth table</source>
        <translation>Completar la tabla de verdad</translation>
    </message>
    <message>
        <source>Find the fault</source>
        <translation>Encontrar la avería</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>New fault</source>
        <translation>Nueva avería</translation>
    </message>
    <message>
        <source>Fault number…</source>
        <translation>Número de avería…</translation>
    </message>
    <message>
        <source>Name the faulty line</source>
        <translation>Nombrar la línea averiada</translation>
    </message>
    <message>
        <source>Show the fault</source>
        <translation>Mostrar la avería</translation>
    </message>
    <message>
        <source>%1 of %2 right this run.</source>
        <translation>Aciertos en esta sesión: %1 de %2.</translation>
    </message>
    <message>
        <source>Predict the outputs: press each covered LED (1, then 0), then Check.</source>
        <translation>Predecir las salidas: pulse cada LED cubierto (1, luego 0) y después haga clic en Comprobar.</translation>
    </message>
    <message>
        <source>Fill in the truth table: type 0, 1 or a data line in each output cell (Space steps through them), then Check.</source>
        <translation>Completar la tabla de verdad: escriba 0, 1 o una línea de datos en cada celda de salida (Espacio recorre sus valores) y después haga clic en Comprobar.</translation>
    </message>
    <message>
        <source>A new round: predict the outputs for these inputs, then Check.</source>
        <translation>Una nueva ronda: prediga las salidas para estas entradas y después haga clic en Comprobar.</translation>
    </message>
    <message>
        <source>%1 of %2 right.</source>
        <translation>Aciertos: %1 de %2.</translation>
    </message>
    <message>
        <source>X is not a level an output can have: for given inputs each output has one level.</source>
        <translation>X no es un nivel que pueda tener una salida: para unas entradas dadas, cada salida tiene un solo nivel.</translation>
    </message>
    <message>
        <source>%1 is not one of this column&apos;s entries.</source>
        <translation>%1 no es uno de los valores de esta columna.</translation>
    </message>
    <message>
        <source>Fault %1: a line is stuck. Click it, or name it from the menu.</source>
        <translation>Avería %1: una línea está atascada. Haga clic en ella o nómbrela en el menú.</translation>
    </message>
    <message>
        <source>Fault number</source>
        <translation>Número de avería</translation>
    </message>
    <message>
        <source>Fault number (%1 to %2):</source>
        <translation>Número de avería (%1 a %2):</translation>
    </message>
    <message>
        <source>Right: %1 was stuck at %2 (fault %3).</source>
        <translation>Correcto: %1 estaba atascada en %2 (avería %3).</translation>
    </message>
    <message>
        <source>The fault: %1 was stuck at %2 (fault %3).</source>
        <translation>La avería: %1 estaba atascada en %2 (avería %3).</translation>
    </message>
    <message>
        <source>There is no fault %1: this window&apos;s faults are numbered 1 to %2.</source>
        <translation>No hay avería %1: las averías de esta ventana van numeradas del 1 al %2.</translation>
    </message>
    <message>
        <source>Show the answers</source>
        <translation>Mostrar las respuestas</translation>
    </message>
    <message>
        <source>A hint</source>
        <translation>Una pista</translation>
    </message>
    <message>
        <source>Save report…</source>
        <translation>Guardar el informe…</translation>
    </message>
    <message>
        <source>End the exercise</source>
        <translation>Terminar el ejercicio</translation>
    </message>
    <message>
        <source>End the exercise? The answers not yet checked will be lost.</source>
        <translation>¿Terminar el ejercicio? Las respuestas aún no comprobadas se perderán.</translation>
    </message>
    <message>
        <source>Nothing to check yet: give an answer, then Check.</source>
        <translation>Aún no hay nada que comprobar: dé una respuesta y después Comprobar.</translation>
    </message>
    <message>
        <source>%1 of %2 right; %3 still open.</source>
        <translation>%1 de %2 correctas; %3 aún abiertas.</translation>
    </message>
    <message>
        <source>The answers are shown. %1</source>
        <translation>Se muestran las respuestas. %1</translation>
    </message>
    <message>
        <source>%1 stuck at %2</source>
        <translation>%1 bloqueada en %2</translation>
    </message>
    <message>
        <source>Not %1.</source>
        <translation>No es %1.</translation>
    </message>
    <message>
        <source>%1 would have looked the same.</source>
        <translation>%1 se habría visto igual.</translation>
    </message>
    <message>
        <source>Try %1 and watch %2.</source>
        <translation>Pruebe %1 y observe %2.</translation>
    </message>
    <message>
        <source>New inputs</source>
        <translation>Nuevas entradas</translation>
    </message>
    <message>
        <source>A new round: the predictions %1 were dropped.</source>
        <translation>Una nueva ronda: se descartaron las predicciones %1.</translation>
    </message>
    <message>
        <source>New inputs: %1. Predict the outputs, then Check.</source>
        <translation>Nuevas entradas: %1. Prediga las salidas y después Comprobar.</translation>
    </message>
    <message>
        <source>Start with %1: it depends on %2 only.</source>
        <translation>Empiece por %1: solo depende de %2.</translation>
    </message>
    <message>
        <source>Start with row %1 of the table.</source>
        <translation>Empiece por la fila %1 de la tabla de verdad.</translation>
    </message>
    <message>
        <source>Watch %1 with these inputs.</source>
        <translation>Observe %1 con estas entradas.</translation>
    </message>
</context>
<context>
    <name>ExerciseReport</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>The truth table</source>
        <translation>La tabla de verdad</translation>
    </message>
    <message>
        <source>Fault %1</source>
        <translation>Fallo %1</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Ejercicio</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Respuestas</translation>
    </message>
    <message>
        <source>Right at the first Check</source>
        <translation>Correctas en la primera comprobación</translation>
    </message>
    <message>
        <source>Exercise report</source>
        <translation>Informe de ejercicios</translation>
    </message>
    <message>
        <source>Exercise report: %1</source>
        <translation>Informe de ejercicios: %1</translation>
    </message>
    <message>
        <source>Student: %1</source>
        <translation>Alumno: %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Fecha: %1</translation>
    </message>
    <message>
        <source>No exercise was checked in this run.</source>
        <translation>En esta sesión no se ha comprobado ningún ejercicio.</translation>
    </message>
    <message>
        <source>Altogether %1 of %2 right at the first Check.</source>
        <translation>En total %1 de %2 correctas en la primera comprobación.</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>CSV for a gradebook (*.csv)</source>
        <translation>CSV para un cuaderno de notas (*.csv)</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Guardar el informe</translation>
    </message>
    <message>
        <source>Your name:</source>
        <translation>Su nombre:</translation>
    </message>
    <message>
        <source>Exercise report %1</source>
        <translation>Informe de ejercicios %1</translation>
    </message>
    <message>
        <source>The report could not be saved as “%1”.</source>
        <translation>No se ha podido guardar el informe como «%1».</translation>
    </message>
</context>
<context>
    <name>ExportItems</name>
    <message>
        <source>Drawn by %1</source>
        <translation>Dibujado con %1</translation>
    </message>
    <message>
        <source>The picture could not be written.</source>
        <translation>No se pudo escribir la imagen.</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copiar la imagen</translation>
    </message>
    <message>
        <source>Copy truth table</source>
        <translation>Copiar la tabla de verdad</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <translation>Guardar la imagen…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Guardar la imagen</translation>
    </message>
    <message>
        <source>The picture could not be saved as “%1”.</source>
        <translation>No se pudo guardar la imagen como «%1».</translation>
    </message>
    <message>
        <source>Print %1</source>
        <translation>Imprimir %1</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>El disco está lleno.</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>Cannot read the picture &quot;%1&quot;: %2</source>
        <translation>No se puede leer la imagen «%1»: %2</translation>
    </message>
    <message>
        <source>it is a link to a folder (%1), not a file.</source>
        <translation>es un enlace a una carpeta (%1), no un archivo.</translation>
    </message>
    <message>
        <source>it is a folder, not a file.</source>
        <translation>es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>it is a link to a named pipe (%1), not a file.</source>
        <translation>es un enlace a una tubería con nombre (%1), no un archivo.</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file.</source>
        <translation>es una tubería con nombre, no un archivo.</translation>
    </message>
    <message>
        <source>it is a link to a character device (%1), not a file.</source>
        <translation>es un enlace a un dispositivo de caracteres (%1), no un archivo.</translation>
    </message>
    <message>
        <source>it is a character device, not a file.</source>
        <translation>es un dispositivo de caracteres, no un archivo.</translation>
    </message>
    <message>
        <source>it is a link to a block device (%1), not a file.</source>
        <translation>es un enlace a un dispositivo de bloques (%1), no un archivo.</translation>
    </message>
    <message>
        <source>it is a block device, not a file.</source>
        <translation>es un dispositivo de bloques, no un archivo.</translation>
    </message>
    <message>
        <source>it is a link to a socket (%1), not a file.</source>
        <translation>es un enlace a un socket (%1), no un archivo.</translation>
    </message>
    <message>
        <source>it is a socket, not a file.</source>
        <translation>es un socket, no un archivo.</translation>
    </message>
    <message>
        <source>it is a link to something that is not a regular file (%1).</source>
        <translation>es un enlace a algo que no es un archivo normal (%1).</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>no es un archivo normal.</translation>
    </message>
    <message>
        <source>the picture is too large (%1 x %2 pixels; the limit is %3 MiB of pixels).</source>
        <translation>la imagen es demasiado grande (%1 x %2 píxeles; el límite es %3 MiB de píxeles).</translation>
    </message>
    <message>
        <source>there is not enough memory for its %1 x %2 pixels.</source>
        <translation>no hay memoria suficiente para sus %1 x %2 píxeles.</translation>
    </message>
    <message>
        <source>it is not a picture in the %1 format.</source>
        <translation>no es una imagen en formato %1.</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 no existe</translation>
    </message>
    <message>
        <source>a part of %1 is a file, not a folder</source>
        <translation>una parte de %1 es un archivo, no una carpeta</translation>
    </message>
    <message>
        <source>a name in %1 is too long</source>
        <translation>un nombre en %1 es demasiado largo</translation>
    </message>
    <message>
        <source>a folder on the way to %1 cannot be opened</source>
        <translation>no se puede abrir una carpeta en el camino a %1</translation>
    </message>
    <message>
        <source>the file is too large (%1 bytes; the limit is %2 MiB).</source>
        <translation>el archivo es demasiado grande (%1 bytes; el límite es %2 MiB).</translation>
    </message>
    <message>
        <source>the file is empty.</source>
        <translation>el archivo está vacío.</translation>
    </message>
    <message>
        <source>it is a link that loops (%1), not a file.</source>
        <translation>es un enlace que forma un bucle (%1), no un archivo.</translation>
    </message>
    <message>
        <source>it is a broken link (%1), not a file.</source>
        <translation>es un enlace roto (%1), no un archivo.</translation>
    </message>
    <message>
        <source>the file does not exist.</source>
        <translation>el archivo no existe.</translation>
    </message>
    <message>
        <source>a part of the path is a file, not a folder.</source>
        <translation>una parte de la ruta es un archivo, no una carpeta.</translation>
    </message>
    <message>
        <source>the file cannot be opened (%1).</source>
        <translation>no se puede abrir el archivo (%1).</translation>
    </message>
    <message>
        <source>the file cannot be read (%1).</source>
        <translation>no se puede leer el archivo (%1).</translation>
    </message>
    <message>
        <source>the file changed while it was read.</source>
        <translation>el archivo cambió mientras se leía.</translation>
    </message>
</context>
<context>
    <name>Propagation</name>
    <message>
        <source>%1: static-0 hazard, 1 from t = %2 to t = %3</source>
        <translation>%1: riesgo estático 0, 1 desde t = %2 hasta t = %3</translation>
    </message>
    <message>
        <source>%1: static-1 hazard, 0 from t = %2 to t = %3</source>
        <translation>%1: riesgo estático 1, 0 desde t = %2 hasta t = %3</translation>
    </message>
    <message>
        <source>%1: dynamic hazard, %2 changes from t = %3 to t = %4</source>
        <translation>%1: riesgo dinámico, %2 cambios desde t = %3 hasta t = %4</translation>
    </message>
    <message>
        <source>%1 and %2 both High from t = %3 to t = %4</source>
        <translation>%1 y %2 ambos en alto desde t = %3 hasta t = %4</translation>
    </message>
    <message>
        <source>settled at t = %1</source>
        <translation>estable en t = %1</translation>
    </message>
    <message>
        <source>%1 makes %2 rise for %3</source>
        <translation>%1 hace subir %2 durante %3</translation>
    </message>
    <message>
        <source>%1 makes %2 fall for %3</source>
        <translation>%1 hace bajar %2 durante %3</translation>
    </message>
    <message>
        <source>%1 makes %2 change %3 times</source>
        <translation>%1 hace cambiar %2 %3 veces</translation>
    </message>
    <message>
        <source>%1 makes %2 and %3 both High for %4</source>
        <translation>%1 pone %2 y %3 ambos en alto durante %4</translation>
    </message>
</context>
<context>
    <name>PropagationView</name>
    <message>
        <source>Step the propagation</source>
        <translation>Seguir la propagación paso a paso</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Paso siguiente</translation>
    </message>
    <message>
        <source>Previous step</source>
        <translation>Paso anterior</translation>
    </message>
    <message>
        <source>To the end</source>
        <translation>Hasta el final</translation>
    </message>
    <message>
        <source>Gate delays…</source>
        <translation>Retardos de las puertas…</translation>
    </message>
    <message>
        <source>Hazards of this circuit</source>
        <translation>Riesgos de este circuito</translation>
    </message>
    <message>
        <source>Save timing…</source>
        <translation>Guardar el diagrama de tiempos…</translation>
    </message>
    <message>
        <source>Propagation stepped: toggle an input, then step with %1.</source>
        <translation>Propagación paso a paso: cambie una entrada y avance con %1.</translation>
    </message>
    <message>
        <source>Propagation off.</source>
        <translation>Propagación desactivada.</translation>
    </message>
    <message>
        <source>%1 rises to 1</source>
        <translation>%1 sube a 1</translation>
    </message>
    <message>
        <source>%1 falls to 0</source>
        <translation>%1 baja a 0</translation>
    </message>
    <message>
        <source>%1, %2 and %3 both High</source>
        <translation>%1, %2 y %3 ambos en alto</translation>
    </message>
    <message>
        <source>static-0 hazard</source>
        <translation>riesgo estático 0</translation>
    </message>
    <message>
        <source>static-1 hazard</source>
        <translation>riesgo estático 1</translation>
    </message>
    <message>
        <source>dynamic hazard</source>
        <translation>riesgo dinámico</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>t = %1: nothing changes</source>
        <translation>t = %1: nada cambia</translation>
    </message>
    <message>
        <source>t = %1: %2</source>
        <translation>t = %1: %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1: no toggle makes a glitch.</source>
        <translation>%1: ningún cambio produce un glitch.</translation>
    </message>
    <message>
        <source>With NOT %1, AND %2, OR %3: each toggle that makes a glitch. Choose one to step it.</source>
        <translation>Con inversor %1, AND %2, OR %3: cada cambio que produce un glitch. Elija uno para seguirlo paso a paso.</translation>
    </message>
    <message>
        <source>Gate delays</source>
        <translation>Retardos de las puertas</translation>
    </message>
    <message>
        <source>NOT gates:</source>
        <translation>Inversores:</translation>
    </message>
    <message>
        <source>AND gates:</source>
        <translation>Puertas AND:</translation>
    </message>
    <message>
        <source>OR gates:</source>
        <translation>Puertas OR:</translation>
    </message>
    <message>
        <source>There is no propagation to save.</source>
        <translation>No hay ninguna propagación que guardar.</translation>
    </message>
    <message>
        <source>Save timing</source>
        <translation>Guardar el diagrama de tiempos</translation>
    </message>
    <message>
        <source>Value Change Dump (*.vcd)</source>
        <translation>Value Change Dump (*.vcd)</translation>
    </message>
    <message>
        <source>The timing could not be saved as “%1”.</source>
        <translation>El diagrama de tiempos no se pudo guardar como «%1».</translation>
    </message>
    <message>
        <source>%1: no toggle makes a glitch; each output is one gate of the inputs.</source>
        <translation>%1: ningún cambio produce un glitch; cada salida es una sola puerta de las entradas.</translation>
    </message>
</context>
<context>
    <name>Readout</name>
    <message>
        <source>OR gate</source>
        <translation>Puerta OR</translation>
    </message>
    <message>
        <source>AND gate</source>
        <translation>Puerta AND</translation>
    </message>
    <message>
        <source>Inverter</source>
        <translation>Inversor</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>Puerta</translation>
    </message>
    <message>
        <source>%1 = NOT %2 = NOT %3 = %4</source>
        <translation>%1 = NOT %2 = NOT %3 = %4</translation>
    </message>
    <message>
        <source>Switch %1, closed</source>
        <translation>Interruptor %1, cerrado</translation>
    </message>
    <message>
        <source>Switch %1, open</source>
        <translation>Interruptor %1, abierto</translation>
    </message>
    <message>
        <source>LED %1, lit</source>
        <translation>LED %1, encendido</translation>
    </message>
    <message>
        <source>LED %1, dark</source>
        <translation>LED %1, apagado</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Truth table</source>
        <translation>Tabla de verdad</translation>
    </message>
    <message>
        <source>%1: %2 = %3</source>
        <translation>%1: %2 = %3</translation>
    </message>
    <message>
        <source>LED %1, hidden</source>
        <translation>LED %1, oculto</translation>
    </message>
    <message>
        <source>LED %1, hidden, predicted High</source>
        <translation>LED %1, oculto, predicho en alto</translation>
    </message>
    <message>
        <source>LED %1, hidden, predicted Low</source>
        <translation>LED %1, oculto, predicho en bajo</translation>
    </message>
    <message>
        <source>%1 = NOT %2</source>
        <translation>%1 = NOT %2</translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <translation>%1 = %2</translation>
    </message>
</context>
<context>
    <name>SignalView</name>
    <message>
        <source>%1: High</source>
        <translation>%1: alto</translation>
    </message>
    <message>
        <source>%1: Low</source>
        <translation>%1: bajo</translation>
    </message>
    <message>
        <source>Show signal levels on wires</source>
        <translation>Mostrar los niveles en los cables</translation>
    </message>
    <message>
        <source>Mark the present row of the truth table</source>
        <translation>Marcar la fila actual de la tabla de verdad</translation>
    </message>
    <message>
        <source>Truth table, row %1 of %2 marked: %3</source>
        <translation>Tabla de verdad, fila %1 de %2 marcada: %3</translation>
    </message>
    <message>
        <source>Truth table: no row marked, no row fits the present inputs</source>
        <translation>Tabla de verdad: ninguna fila marcada, ninguna corresponde a las entradas</translation>
    </message>
    <message>
        <source>Signal levels shown.</source>
        <translation>Niveles de señal visibles.</translation>
    </message>
    <message>
        <source>Signal levels hidden.</source>
        <translation>Niveles de señal ocultos.</translation>
    </message>
    <message>
        <source>Truth table: no row marked.</source>
        <translation>Tabla de verdad: ninguna fila marcada.</translation>
    </message>
</context>
<context>
    <name>TfKelvo</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Electronics simulation.</source>
        <translation>Simulación electrónica.</translation>
    </message>
    <message>
        <source>Version 1.0, September 2020.</source>
        <translation>Versión 1.0, septiembre de 2020.</translation>
    </message>
    <message>
        <source>About &quot;Kelvaro&quot;</source>
        <translation>Acerca de «Kelvaro»</translation>
    </message>
</context>
<context>
    <name>TimingDiagram</name>
    <message>
        <source>Timing diagram</source>
        <translation>Diagrama de tiempos</translation>
    </message>
    <message>
        <source>Timing diagram: %1</source>
        <translation>Diagrama de tiempos: %1</translation>
    </message>
    <message>
        <source>Toggle a switch or a data line: the change is shown at t = 0, and each step is one gate delay.</source>
        <translation>Cambie un interruptor o una línea de datos: el cambio aparece en t = 0, y cada paso es un retardo de puerta.</translation>
    </message>
    <message>
        <source>No glitch.</source>
        <translation>Ningún glitch.</translation>
    </message>
</context>
<context>
    <name>TraceView</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Trace an output to its inputs</source>
        <translation>Seguir una salida hasta sus entradas</translation>
    </message>
    <message>
        <source>Trace off.</source>
        <translation>Seguimiento desactivado.</translation>
    </message>
    <message>
        <source>Output to trace</source>
        <translation>Salida a seguir</translation>
    </message>
    <message>
        <source>Trace %1</source>
        <translation>Seguir %1</translation>
    </message>
    <message>
        <source>now no single input would change it</source>
        <translation>ahora ninguna entrada sola la cambiaría</translation>
    </message>
    <message>
        <source>now each of them would change it</source>
        <translation>ahora cualquiera de ellas la cambiaría</translation>
    </message>
    <message>
        <source>now only %1 would change it</source>
        <translation>ahora solo %1 la cambiaría</translation>
    </message>
    <message>
        <source>now %1 would change it</source>
        <translation>ahora %1 la cambiaría</translation>
    </message>
    <message>
        <source>%1 depends on %2; %3.</source>
        <translation>%1 depende de %2; %3.</translation>
    </message>
    <message>
        <source>would change %1</source>
        <translation>cambiaría %1</translation>
    </message>
</context>
<context>
    <name>Warnings</name>
    <message>
        <source>Encoder issue</source>
        <translation>Problema del codificador</translation>
    </message>
    <message>
        <source>All input lines shouldn&apos;t be Low at the same time!</source>
        <translation>¡Las líneas de entrada no deberían estar todas en bajo a la vez!</translation>
    </message>
    <message>
        <source>Only one single input line should be active High at a time!</source>
        <translation>¡Solo una línea de entrada debería estar en alto a la vez!</translation>
    </message>
</context>
</TS>
