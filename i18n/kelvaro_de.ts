<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Design</name>
    <message>
        <source>Block diagram of the 4-to-2 encoder: inputs Y₃, Y₂, Y₁, Y₀; outputs A₁, A₀</source>
        <translation>Blockschaltbild des 4-zu-2-Codierers: Eingänge Y₃, Y₂, Y₁, Y₀; Ausgänge A₁, A₀</translation>
    </message>
    <message>
        <source>Block diagram of the 8-to-3 encoder: inputs Y₇, Y₆, Y₅, Y₄, Y₃, Y₂, Y₁, Y₀; outputs A₂, A₁, A₀</source>
        <translation>Blockschaltbild des 8-zu-3-Codierers: Eingänge Y₇, Y₆, Y₅, Y₄, Y₃, Y₂, Y₁, Y₀; Ausgänge A₂, A₁, A₀</translation>
    </message>
    <message>
        <source>No block diagram for the 4-to-2 priority encoder: inputs Y₃, Y₂, Y₁, Y₀; outputs A₁, A₀, V</source>
        <translation>Kein Blockschaltbild für den 4-zu-2-Prioritätscodierer: Eingänge Y₃, Y₂, Y₁, Y₀; Ausgänge A₁, A₀, V</translation>
    </message>
    <message>
        <source>Block diagram of the 2-to-4 decoder: inputs A₁, A₀, E; outputs Y₃, Y₂, Y₁, Y₀</source>
        <translation>Blockschaltbild des 2-zu-4-Decodierers: Eingänge A₁, A₀, E; Ausgänge Y₃, Y₂, Y₁, Y₀</translation>
    </message>
    <message>
        <source>Block diagram of the 4x1 multiplexer: data inputs I₃, I₂, I₁, I₀; selection lines S₁, S₀; output Y</source>
        <translation>Blockschaltbild des 4:1-Multiplexers: Dateneingänge I₃, I₂, I₁, I₀; Auswahlleitungen S₁, S₀; Ausgang Y</translation>
    </message>
    <message>
        <source>Block diagram of the 1x4 demultiplexer: input I; selection lines S₁, S₀; outputs Y₃, Y₂, Y₁, Y₀</source>
        <translation>Blockschaltbild des 1:4-Demultiplexers: Eingang I; Auswahlleitungen S₁, S₀; Ausgänge Y₃, Y₂, Y₁, Y₀</translation>
    </message>
    <message>
        <source>An encoder is a combinational circuit that has a maximum of 2n input lines and n output lines. It will produce a  binary code equivalent to the input, which is active High. Therefore, the encoder encodes 2n input lines with n bits.</source>
        <translation>Ein Codierer ist ein Schaltnetz mit höchstens 2n Eingangsleitungen und n Ausgangsleitungen. Er gibt den Binärcode des Eingangs aus, der High ist. Der Codierer codiert also 2n Eingangsleitungen mit n Bits.</translation>
    </message>
    <message>
        <source>A 4-to-2 encoder has four inputs Y3, Y2, Y1, Y0 and two outputs A1, A0.</source>
        <translation>Ein 4-zu-2-Codierer hat vier Eingänge Y3, Y2, Y1, Y0 und zwei Ausgänge A1, A0.</translation>
    </message>
    <message>
        <source>An encoder is a combinational circuit that has maximum of  2n input lines and  n output lines. It will produce a binary code equivalent to the input, which is active High. Therefore, the encoder encodes 2n input lines with n bits.</source>
        <translation>Ein Codierer ist ein Schaltnetz mit höchstens 2n Eingangsleitungen und n Ausgangsleitungen. Er gibt den Binärcode des Eingangs aus, der High ist. Der Codierer codiert also 2n Eingangsleitungen mit n Bits.</translation>
    </message>
    <message>
        <source>A 8-to-3 encoder has eight inputs Y7, Y6, Y5, Y4, Y3, Y2, Y1, Y0 and three outputs A2, A1, A0. In fact, this circuit is an octal to binary encoder.</source>
        <translation>Ein 8-zu-3-Codierer hat acht Eingänge Y7, Y6, Y5, Y4, Y3, Y2, Y1, Y0 und drei Ausgänge A2, A1, A0. Diese Schaltung ist also ein Oktal-Binär-Codierer.</translation>
    </message>
    <message>
        <source>Normal encoders have two drawbacks: 1. ambiguity when all outputs are equal to zero  (Y0 being  active High  OR all inputs being  Low);  2. possible  incorrect code when more than one input is active High.</source>
        <translation>Einfache Codierer haben zwei Nachteile: 1. Mehrdeutigkeit, wenn alle Ausgänge null sind (Y0 ist High ODER alle Eingänge sind Low); 2. ein möglicherweise falscher Code, wenn mehr als ein Eingang High ist.</translation>
    </message>
    <message>
        <source>These  drawbacks may be overcome by using a  priority encoder. The first  issue is solved by a  supplementary  output  V, set to  1 if the  input is valid (not all inputs Low).  To resolve the second one, a priority is assigned to each input in a way that the  output will be the  binary code corresponding to the active High input, which has higher priority.</source>
        <translation>Diese Nachteile behebt ein Prioritätscodierer. Das erste Problem löst ein zusätzlicher Ausgang V, der 1 ist, wenn der Eingang gültig ist (nicht alle Eingänge Low). Für das zweite erhält jeder Eingang eine Priorität, sodass am Ausgang der Binärcode des High-Eingangs mit der höchsten Priorität steht.</translation>
    </message>
    <message>
        <source>A 4-to-2 priority encoder has four inputs Y3, Y2, Y1, Y0 and three outputs A1, A0, V.</source>
        <translation>Ein 4-zu-2-Prioritätscodierer hat vier Eingänge Y3, Y2, Y1, Y0 und drei Ausgänge A1, A0, V.</translation>
    </message>
    <message>
        <source>A decoder is a  combinational circuit  that has  n input lines and a  maximum of  2n output lines. One of these outputs will be active High based on the combination of inputs present,  but this only if the decoder is  enabled (input E is  active High). The outputs of a decoder are nothing but the min terms of n input variables</source>
        <translation>Ein Decodierer ist ein Schaltnetz mit n Eingangsleitungen und höchstens 2n Ausgangsleitungen. Je nach der anliegenden Kombination der Eingänge ist einer dieser Ausgänge High, aber nur, wenn der Decodierer freigegeben ist (Eingang E ist High). Die Ausgänge eines Decodierers sind nichts anderes als die Minterme von n Eingangsvariablen</translation>
    </message>
    <message>
        <source>A 2-to-4 decoder has three inputs A1, A0, E and four outputs Y3, Y2, Y1, Y0.</source>
        <translation>Ein 2-zu-4-Decodierer hat drei Eingänge A1, A0, E und vier Ausgänge Y3, Y2, Y1, Y0.</translation>
    </message>
    <message>
        <source>A  multiplexer is a  combinational circuit that has a  maximum of  2n data inputs,  n selection lines and one single output line. One of the data inputs will be connected to the output, based on the values of the selection lines.</source>
        <translation>Ein Multiplexer ist ein Schaltnetz mit höchstens 2n Dateneingängen, n Auswahlleitungen und einer einzigen Ausgangsleitung. Je nach den Werten der Auswahlleitungen wird einer der Dateneingänge mit dem Ausgang verbunden.</translation>
    </message>
    <message>
        <source>As there are  n selection lines, there will be  2n possible combinations of  zeros and ones. So, each combination will select exactly one data input.</source>
        <translation>Da es n Auswahlleitungen gibt, gibt es 2n mögliche Kombinationen aus Nullen und Einsen. Jede Kombination wählt also genau einen Dateneingang aus.</translation>
    </message>
    <message>
        <source>A 4x1 multiplexer has four data inputs I3, I2, I1, I0,  two selection lines S1, S0 and one output Y.</source>
        <translation>Ein 4:1-Multiplexer hat vier Dateneingänge I3, I2, I1, I0, zwei Auswahlleitungen S1, S0 und einen Ausgang Y.</translation>
    </message>
    <message>
        <source>A  demultiplexer is a  combinational circuit, that has one single input,  n selection lines and a  maximum of  2n outputs.  The input will be connected to one of these outputs, based on the values of the selection lines.</source>
        <translation>Ein Demultiplexer ist ein Schaltnetz mit einem einzigen Eingang, n Auswahlleitungen und höchstens 2n Ausgängen. Je nach den Werten der Auswahlleitungen wird der Eingang mit einem dieser Ausgänge verbunden.</translation>
    </message>
    <message>
        <source>As there are n selection lines,  there will be 2n possible combinations of zeros and ones. So, each combination will select exactly one output.</source>
        <translation>Da es n Auswahlleitungen gibt, gibt es 2n mögliche Kombinationen aus Nullen und Einsen. Jede Kombination wählt also genau einen Ausgang aus.</translation>
    </message>
    <message>
        <source>A 1x4 demultiplexer has one input I, two selection lines, S1, S0 and four outputs Y3, Y2, Y1, Y0.</source>
        <translation>Ein 1:4-Demultiplexer hat einen Eingang I, zwei Auswahlleitungen S1, S0 und vier Ausgänge Y3, Y2, Y1, Y0.</translation>
    </message>
    <message>
        <source>Combinational circuits</source>
        <translation>Schaltnetze</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Common logic gates based electronics: Combinational circuits.</source>
        <translation>Elektronik mit einfachen Logikgattern: Schaltnetze.</translation>
    </message>
    <message>
        <source>Please, select a circuit:</source>
        <translation>Bitte eine Schaltung wählen:</translation>
    </message>
    <message>
        <source> 4-to-2 encoder</source>
        <translation> 4-zu-2-Codierer</translation>
    </message>
    <message>
        <source> 8-to-3 encoder</source>
        <translation> 8-zu-3-Codierer</translation>
    </message>
    <message>
        <source> 4-to-2 priority encoder</source>
        <translation> 4-zu-2-Prioritätscodierer</translation>
    </message>
    <message>
        <source> 2-to-4 decoder</source>
        <translation> 2-zu-4-Decodierer</translation>
    </message>
    <message>
        <source> 4x1 multiplexer</source>
        <translation> 4:1-Multiplexer</translation>
    </message>
    <message>
        <source> 1x4 demultiplexer</source>
        <translation> 1:4-Demultiplexer</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>2-to-4 Decoder.</source>
        <translation>2-zu-4-Decodierer.</translation>
    </message>
    <message>
        <source>Truth table:</source>
        <translation>Wertetabelle:</translation>
    </message>
    <message>
        <source>Boolean functions:</source>
        <translation>Boolesche Funktionen:</translation>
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
        <translation>UND 3</translation>
    </message>
    <message>
        <source>AND 2</source>
        <translation>UND 2</translation>
    </message>
    <message>
        <source>AND 1</source>
        <translation>UND 1</translation>
    </message>
    <message>
        <source>AND 0</source>
        <translation>UND 0</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>The 2-to-4 decoder decodes two bits to the four outputs.: 00 → Y0, 01 → Y1, 10 → Y2, 11 → Y3.</source>
        <translation>Der 2-zu-4-Decodierer decodiert zwei Bits auf die vier Ausgänge: 00 → Y0, 01 → Y1, 10 → Y2, 11 → Y3.</translation>
    </message>
    <message>
        <source>However, decoding is only done, if the Enable input E is active High!</source>
        <translation>Decodiert wird aber nur, wenn der Freigabeeingang E High ist!</translation>
    </message>
    <message>
        <source>2-to-4 Decoder</source>
        <translation>2-zu-4-Decodierer</translation>
    </message>
    <message>
        <source>1x4 Demultiplexer.</source>
        <translation>1:4-Demultiplexer.</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>If the line  i is  selected, i.e. if  S1S0 is the  binary code for i, the output Yᵢ is  Low or High as is the input I.</source>
        <translation>Ist die Leitung i gewählt, d. h. ist S1S0 der Binärcode von i, dann ist der Ausgang Yᵢ Low oder High wie der Eingang I.</translation>
    </message>
    <message>
        <source>The  1x4 demultiplexer connects the input to one of the  4 output lines, based on the combination of inputs  (the binary code) present at the two selection lines S1 and S0: 00 → Y0, 01 → Y1, 10 → Y2, 11 → Y3.</source>
        <translation>Der 1:4-Demultiplexer verbindet den Eingang mit einer der 4 Ausgangsleitungen, je nach der Kombination (dem Binärcode) an den beiden Auswahlleitungen S1 und S0: 00 → Y0, 01 → Y1, 10 → Y2, 11 → Y3.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Use colored output LEDs</source>
        <translation>Farbige Ausgangs-LEDs</translation>
    </message>
    <message>
        <source>1x4 Demultiplexer</source>
        <translation>1:4-Demultiplexer</translation>
    </message>
    <message>
        <source>4-to-2 Encoder.</source>
        <translation>4-zu-2-Codierer.</translation>
    </message>
    <message>
        <source>OR 1</source>
        <translation>ODER 1</translation>
    </message>
    <message>
        <source>OR 0</source>
        <translation>ODER 0</translation>
    </message>
    <message>
        <source>The 4-to-2 encoder encodes the four inputs with two bits.: Y0 → 00, Y1 → 01, Y2 → 10, Y3 → 11.</source>
        <translation>Der 4-zu-2-Codierer codiert die vier Eingänge mit zwei Bits: Y0 → 00, Y1 → 01, Y2 → 10, Y3 → 11.</translation>
    </message>
    <message>
        <source>In this simple circuit, the  Y0  input line is not connected:  As it is supposed that there is always exactly one line High,  Y1, Y2 and Y3  being Low does mean that  Y0  is actually  High.</source>
        <translation>In dieser einfachen Schaltung ist die Eingangsleitung Y0 nicht angeschlossen: Da angenommen wird, dass immer genau eine Leitung High ist, bedeuten Y1, Y2 und Y3 auf Low, dass Y0 High ist.</translation>
    </message>
    <message>
        <source>If no input line is High, or if  more than one input lines are High at the same time, the output is  senseless. These drawbacks may be solved by using a  priority encoder.</source>
        <translation>Ist keine Eingangsleitung High oder sind mehrere zugleich High, ist der Ausgang sinnlos. Diese Nachteile behebt ein Prioritätscodierer.</translation>
    </message>
    <message>
        <source>Automatically push switches off</source>
        <translation>Die anderen Schalter automatisch öffnen</translation>
    </message>
    <message>
        <source>Do not display warning messages</source>
        <translation>Keine Warnungen anzeigen</translation>
    </message>
    <message>
        <source>4-to-2 Encoder</source>
        <translation>4-zu-2-Codierer</translation>
    </message>
    <message>
        <source>4-to-2 Priority Encoder.</source>
        <translation>4-zu-2-Prioritätscodierer.</translation>
    </message>
    <message>
        <source>Inverter</source>
        <translation>Inverter</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>UND</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>ODER</translation>
    </message>
    <message>
        <source>The 4-to-2 priority encoder resolves the drawbacks of the normal 4-to-2 encoder:</source>
        <translation>Der 4-zu-2-Prioritätscodierer behebt die Nachteile des einfachen 4-zu-2-Codierers:</translation>
    </message>
    <message>
        <source>1. The validity output V is only High, when (at least) one of the 4 input lines is High.</source>
        <translation>1. Der Gültigkeitsausgang V ist nur High, wenn (mindestens) eine der 4 Eingangsleitungen High ist.</translation>
    </message>
    <message>
        <source>2. If more than one input is High at the same time, the output will be the binary code corresponding to the input with the higher priority.</source>
        <translation>2. Sind mehrere Eingänge zugleich High, liegt am Ausgang der Binärcode des Eingangs mit der höchsten Priorität.</translation>
    </message>
    <message>
        <source>4-to-2 Priority Encoder</source>
        <translation>4-zu-2-Prioritätscodierer</translation>
    </message>
    <message>
        <source>8-to-3 Encoder.</source>
        <translation>8-zu-3-Codierer.</translation>
    </message>
    <message>
        <source>OR 2</source>
        <translation>ODER 2</translation>
    </message>
    <message>
        <source>The 8-to-3 (octal to binary) encoder encodes the eight inputs with three bits.: Y0 → 000, Y1 → 001, Y2 → 010, Y3 → 011, Y4 → 100, etc.</source>
        <translation>Der 8-zu-3-Codierer (oktal zu binär) codiert die acht Eingänge mit drei Bits: Y0 → 000, Y1 → 001, Y2 → 010, Y3 → 011, Y4 → 100 usw.</translation>
    </message>
    <message>
        <source>The Y0 input line is not connected: As it is supposed that there is always exactly one line High, Y1 to Y7 being Low does mean that Y0 is actually High.</source>
        <translation>Die Eingangsleitung Y0 ist nicht angeschlossen: Da angenommen wird, dass immer genau eine Leitung High ist, bedeuten Y1 bis Y7 auf Low, dass Y0 High ist.</translation>
    </message>
    <message>
        <source>8-to-3 Encoder</source>
        <translation>8-zu-3-Codierer</translation>
    </message>
    <message>
        <source>4x1 Multiplexer.</source>
        <translation>4:1-Multiplexer.</translation>
    </message>
    <message>
        <source>If the input line i is selected, i.e. if  S1S0 is the  binary code  for i, the  output Y is Low or High as is the input Iᵢ.</source>
        <translation>Ist die Eingangsleitung i gewählt, d. h. ist S1S0 der Binärcode von i, dann ist der Ausgang Y Low oder High wie der Eingang Iᵢ.</translation>
    </message>
    <message>
        <source>The 4x1 multiplexer connects one of the 4 input lines to the output Y, based on the combination of inputs (the binary code) present at the two selection lines S1 and S0: 00 → I0, 01 → I1, 10 → I2, 11 → I3.</source>
        <translation>Der 4:1-Multiplexer verbindet eine der 4 Eingangsleitungen mit dem Ausgang Y, je nach der Kombination (dem Binärcode) an den beiden Auswahlleitungen S1 und S0: 00 → I0, 01 → I1, 10 → I2, 11 → I3.</translation>
    </message>
    <message>
        <source>To simulate the circuit: To open/close a switch, just click on its symbol. To set an input line High/Low, click on the corr. LED symbol.</source>
        <translation>Für die Simulation: Ein Klick auf einen Schalter öffnet oder schließt ihn, ein Klick auf die LED einer Eingangsleitung setzt sie High/Low.</translation>
    </message>
    <message>
        <source>Use colored input LEDs</source>
        <translation>Farbige Eingangs-LEDs</translation>
    </message>
    <message>
        <source>4x1 Multiplexer</source>
        <translation>4:1-Multiplexer</translation>
    </message>
    <message>
        <source>To simulate the circuit, just click on the switch symbols...</source>
        <translation>Klicken Sie für die Simulation einfach auf die Schalter ...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Carry on to keep working, or end the program.</source>
        <translation>Weitermachen, um weiterzuarbeiten, oder das Programm beenden.</translation>
    </message>
    <message>
        <source>The program cannot safely go on and will end.</source>
        <translation>Das Programm kann nicht sicher weiterlaufen und wird beendet.</translation>
    </message>
    <message>
        <source>Carry on</source>
        <translation>Weitermachen</translation>
    </message>
    <message>
        <source>End program</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>Exercise</name>
    <message>
        <source>Exercise</source>
        <translation>Übung</translation>
    </message>
    <message>
        <source>Predict the outputs</source>
        <translation>Ausgänge vorhersagen</translation>
    </message>
    <message>
        <source>Fill in the truth table</source>
        <translation>Wertetabelle ausfüllen</translation>
    </message>
    <message>
        <source>Find the fault</source>
        <translation>Fehler finden</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>New fault</source>
        <translation>Neuer Fehler</translation>
    </message>
    <message>
        <source>Fault number…</source>
        <translation>Fehlernummer …</translation>
    </message>
    <message>
        <source>Name the faulty line</source>
        <translation>Fehlerhafte Leitung nennen</translation>
    </message>
    <message>
        <source>Show the fault</source>
        <translation>Fehler zeigen</translation>
    </message>
    <message>
        <source>%1 of %2 right this run.</source>
        <translation>%1 von %2 richtig in dieser Sitzung.</translation>
    </message>
    <message>
        <source>Predict the outputs: press each covered LED (1, then 0), then Check.</source>
        <translation>Ausgänge vorhersagen: Drücken Sie jede verdeckte LED (1, dann 0), dann klicken Sie auf Prüfen.</translation>
    </message>
    <message>
        <source>Fill in the truth table: type 0, 1 or a data line in each output cell (Space steps through them), then Check.</source>
        <translation>Wertetabelle ausfüllen: Tippen Sie in jede Ausgangszelle 0, 1 oder eine Datenleitung (die Leertaste geht die Werte durch), dann klicken Sie auf Prüfen.</translation>
    </message>
    <message>
        <source>A new round: predict the outputs for these inputs, then Check.</source>
        <translation>Eine neue Runde: Sagen Sie die Ausgänge für diese Eingänge vorher, dann klicken Sie auf Prüfen.</translation>
    </message>
    <message>
        <source>%1 of %2 right.</source>
        <translation>%1 von %2 richtig.</translation>
    </message>
    <message>
        <source>X is not a level an output can have: for given inputs each output has one level.</source>
        <translation>X ist kein Pegel, den ein Ausgang haben kann: bei gegebenen Eingängen hat jeder Ausgang einen Pegel.</translation>
    </message>
    <message>
        <source>%1 is not one of this column&apos;s entries.</source>
        <translation>%1 ist keiner der Einträge dieser Spalte.</translation>
    </message>
    <message>
        <source>Fault %1: a line is stuck. Click it, or name it from the menu.</source>
        <translation>Fehler %1: eine Leitung hat einen Haftfehler. Klicken Sie darauf oder nennen Sie sie im Menü.</translation>
    </message>
    <message>
        <source>Fault number</source>
        <translation>Fehlernummer</translation>
    </message>
    <message>
        <source>Fault number (%1 to %2):</source>
        <translation>Fehlernummer (%1 bis %2):</translation>
    </message>
    <message>
        <source>Right: %1 was stuck at %2 (fault %3).</source>
        <translation>Richtig: %1 lag fest auf %2 (Fehler %3).</translation>
    </message>
    <message>
        <source>The fault: %1 was stuck at %2 (fault %3).</source>
        <translation>Der Fehler: %1 lag fest auf %2 (Fehler %3).</translation>
    </message>
    <message>
        <source>There is no fault %1: this window&apos;s faults are numbered 1 to %2.</source>
        <translation>Es gibt keinen Fehler %1: die Fehler dieses Fensters sind von 1 bis %2 nummeriert.</translation>
    </message>
    <message>
        <source>Show the answers</source>
        <translation>Lösungen zeigen</translation>
    </message>
    <message>
        <source>A hint</source>
        <translation>Ein Hinweis</translation>
    </message>
    <message>
        <source>Save report…</source>
        <translation>Bericht speichern …</translation>
    </message>
    <message>
        <source>End the exercise</source>
        <translation>Übung beenden</translation>
    </message>
    <message>
        <source>End the exercise? The answers not yet checked will be lost.</source>
        <translation>Die Übung beenden? Die noch nicht geprüften Antworten gehen verloren.</translation>
    </message>
    <message>
        <source>Nothing to check yet: give an answer, then Check.</source>
        <translation>Noch nichts zu prüfen: eine Antwort geben, dann Prüfen.</translation>
    </message>
    <message>
        <source>%1 of %2 right; %3 still open.</source>
        <translation>%1 von %2 richtig; %3 noch offen.</translation>
    </message>
    <message>
        <source>The answers are shown. %1</source>
        <translation>Die Lösungen werden gezeigt. %1</translation>
    </message>
    <message>
        <source>%1 stuck at %2</source>
        <translation>%1 hängt fest auf %2</translation>
    </message>
    <message>
        <source>Not %1.</source>
        <translation>Nicht %1.</translation>
    </message>
    <message>
        <source>%1 would have looked the same.</source>
        <translation>%1 hätte gleich ausgesehen.</translation>
    </message>
    <message>
        <source>Try %1 and watch %2.</source>
        <translation>Versuchen Sie %1 und beobachten Sie %2.</translation>
    </message>
    <message>
        <source>New inputs</source>
        <translation>Neue Eingänge</translation>
    </message>
    <message>
        <source>A new round: the predictions %1 were dropped.</source>
        <translation>Eine neue Runde: die Vorhersagen %1 wurden verworfen.</translation>
    </message>
    <message>
        <source>New inputs: %1. Predict the outputs, then Check.</source>
        <translation>Neue Eingänge: %1. Die Ausgänge vorhersagen, dann Prüfen.</translation>
    </message>
    <message>
        <source>Start with %1: it depends on %2 only.</source>
        <translation>Beginnen Sie mit %1: es hängt nur von %2 ab.</translation>
    </message>
    <message>
        <source>Start with row %1 of the table.</source>
        <translation>Beginnen Sie mit Zeile %1 der Wertetabelle.</translation>
    </message>
    <message>
        <source>Watch %1 with these inputs.</source>
        <translation>Beobachten Sie %1 bei diesen Eingängen.</translation>
    </message>
</context>
<context>
    <name>ExerciseReport</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>The truth table</source>
        <translation>Die Wertetabelle</translation>
    </message>
    <message>
        <source>Fault %1</source>
        <translation>Fehler %1</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Schüler</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Übung</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>Right at the first Check</source>
        <translation>Richtig beim ersten Prüfen</translation>
    </message>
    <message>
        <source>Exercise report</source>
        <translation>Übungsbericht</translation>
    </message>
    <message>
        <source>Exercise report: %1</source>
        <translation>Übungsbericht: %1</translation>
    </message>
    <message>
        <source>Student: %1</source>
        <translation>Schüler: %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Datum: %1</translation>
    </message>
    <message>
        <source>No exercise was checked in this run.</source>
        <translation>In dieser Sitzung wurde keine Übung geprüft.</translation>
    </message>
    <message>
        <source>Altogether %1 of %2 right at the first Check.</source>
        <translation>Insgesamt %1 von %2 richtig beim ersten Prüfen.</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>CSV for a gradebook (*.csv)</source>
        <translation>CSV für ein Notenbuch (*.csv)</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Bericht speichern</translation>
    </message>
    <message>
        <source>Your name:</source>
        <translation>Ihr Name:</translation>
    </message>
    <message>
        <source>Exercise report %1</source>
        <translation>Übungsbericht %1</translation>
    </message>
    <message>
        <source>The report could not be saved as “%1”.</source>
        <translation>Der Bericht konnte nicht als „%1“ gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>ExportItems</name>
    <message>
        <source>Drawn by %1</source>
        <translation>Gezeichnet mit %1</translation>
    </message>
    <message>
        <source>The picture could not be written.</source>
        <translation>Das Bild konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Copy truth table</source>
        <translation>Wertetabelle kopieren</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <translation>Bild speichern …</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken …</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>The picture could not be saved as “%1”.</source>
        <translation>Das Bild konnte nicht als „%1“ gespeichert werden.</translation>
    </message>
    <message>
        <source>Print %1</source>
        <translation>%1 drucken</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>Cannot read the picture &quot;%1&quot;: %2</source>
        <translation>Das Bild „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>it is a link to a folder (%1), not a file.</source>
        <translation>es ist ein Link auf einen Ordner (%1), keine Datei.</translation>
    </message>
    <message>
        <source>it is a folder, not a file.</source>
        <translation>es ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>it is a link to a named pipe (%1), not a file.</source>
        <translation>es ist ein Link auf eine benannte Pipe (%1), keine Datei.</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file.</source>
        <translation>es ist eine benannte Pipe, keine Datei.</translation>
    </message>
    <message>
        <source>it is a link to a character device (%1), not a file.</source>
        <translation>es ist ein Link auf ein zeichenorientiertes Gerät (%1), keine Datei.</translation>
    </message>
    <message>
        <source>it is a character device, not a file.</source>
        <translation>es ist ein zeichenorientiertes Gerät, keine Datei.</translation>
    </message>
    <message>
        <source>it is a link to a block device (%1), not a file.</source>
        <translation>es ist ein Link auf ein Blockgerät (%1), keine Datei.</translation>
    </message>
    <message>
        <source>it is a block device, not a file.</source>
        <translation>es ist ein Blockgerät, keine Datei.</translation>
    </message>
    <message>
        <source>it is a link to a socket (%1), not a file.</source>
        <translation>es ist ein Link auf einen Socket (%1), keine Datei.</translation>
    </message>
    <message>
        <source>it is a socket, not a file.</source>
        <translation>es ist ein Socket, keine Datei.</translation>
    </message>
    <message>
        <source>it is a link to something that is not a regular file (%1).</source>
        <translation>es ist ein Link auf etwas, das keine gewöhnliche Datei ist (%1).</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>es ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>the picture is too large (%1 x %2 pixels; the limit is %3 MiB of pixels).</source>
        <translation>das Bild ist zu groß (%1 x %2 Pixel; die Grenze ist %3 MiB an Pixeln).</translation>
    </message>
    <message>
        <source>there is not enough memory for its %1 x %2 pixels.</source>
        <translation>für seine %1 x %2 Pixel reicht der Speicher nicht.</translation>
    </message>
    <message>
        <source>it is not a picture in the %1 format.</source>
        <translation>es ist kein Bild im Format %1.</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 gibt es nicht</translation>
    </message>
    <message>
        <source>a part of %1 is a file, not a folder</source>
        <translation>ein Teil von %1 ist eine Datei, kein Ordner</translation>
    </message>
    <message>
        <source>a name in %1 is too long</source>
        <translation>ein Name in %1 ist zu lang</translation>
    </message>
    <message>
        <source>a folder on the way to %1 cannot be opened</source>
        <translation>ein Ordner auf dem Weg zu %1 lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>the file is too large (%1 bytes; the limit is %2 MiB).</source>
        <translation>die Datei ist zu groß (%1 Bytes; die Grenze ist %2 MiB).</translation>
    </message>
    <message>
        <source>the file is empty.</source>
        <translation>die Datei ist leer.</translation>
    </message>
    <message>
        <source>it is a link that loops (%1), not a file.</source>
        <translation>es ist ein Link, der im Kreis führt (%1), keine Datei.</translation>
    </message>
    <message>
        <source>it is a broken link (%1), not a file.</source>
        <translation>es ist ein defekter Link (%1), keine Datei.</translation>
    </message>
    <message>
        <source>the file does not exist.</source>
        <translation>die Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>a part of the path is a file, not a folder.</source>
        <translation>ein Teil des Pfads ist eine Datei, kein Ordner.</translation>
    </message>
    <message>
        <source>the file cannot be opened (%1).</source>
        <translation>die Datei lässt sich nicht öffnen (%1).</translation>
    </message>
    <message>
        <source>the file cannot be read (%1).</source>
        <translation>die Datei lässt sich nicht lesen (%1).</translation>
    </message>
    <message>
        <source>the file changed while it was read.</source>
        <translation>die Datei hat sich beim Lesen geändert.</translation>
    </message>
</context>
<context>
    <name>Propagation</name>
    <message>
        <source>%1: static-0 hazard, 1 from t = %2 to t = %3</source>
        <translation>%1: statischer 0-Hazard, 1 von t = %2 bis t = %3</translation>
    </message>
    <message>
        <source>%1: static-1 hazard, 0 from t = %2 to t = %3</source>
        <translation>%1: statischer 1-Hazard, 0 von t = %2 bis t = %3</translation>
    </message>
    <message>
        <source>%1: dynamic hazard, %2 changes from t = %3 to t = %4</source>
        <translation>%1: dynamischer Hazard, %2 Wechsel von t = %3 bis t = %4</translation>
    </message>
    <message>
        <source>%1 and %2 both High from t = %3 to t = %4</source>
        <translation>%1 und %2 beide High von t = %3 bis t = %4</translation>
    </message>
    <message>
        <source>settled at t = %1</source>
        <translation>eingeschwungen bei t = %1</translation>
    </message>
    <message>
        <source>%1 makes %2 rise for %3</source>
        <translation>%1 lässt %2 für %3 steigen</translation>
    </message>
    <message>
        <source>%1 makes %2 fall for %3</source>
        <translation>%1 lässt %2 für %3 fallen</translation>
    </message>
    <message>
        <source>%1 makes %2 change %3 times</source>
        <translation>%1 lässt %2 %3-mal wechseln</translation>
    </message>
    <message>
        <source>%1 makes %2 and %3 both High for %4</source>
        <translation>%1 macht %2 und %3 für %4 beide High</translation>
    </message>
</context>
<context>
    <name>PropagationView</name>
    <message>
        <source>Step the propagation</source>
        <translation>Ausbreitung schrittweise zeigen</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Nächster Schritt</translation>
    </message>
    <message>
        <source>Previous step</source>
        <translation>Voriger Schritt</translation>
    </message>
    <message>
        <source>To the end</source>
        <translation>Bis zum Ende</translation>
    </message>
    <message>
        <source>Gate delays…</source>
        <translation>Gatterlaufzeiten…</translation>
    </message>
    <message>
        <source>Hazards of this circuit</source>
        <translation>Hazards dieser Schaltung</translation>
    </message>
    <message>
        <source>Save timing…</source>
        <translation>Zeitverlauf speichern…</translation>
    </message>
    <message>
        <source>Propagation stepped: toggle an input, then step with %1.</source>
        <translation>Ausbreitung schrittweise: einen Eingang umschalten, dann mit %1 weiterschalten.</translation>
    </message>
    <message>
        <source>Propagation off.</source>
        <translation>Ausbreitung aus.</translation>
    </message>
    <message>
        <source>%1 rises to 1</source>
        <translation>%1 steigt auf 1</translation>
    </message>
    <message>
        <source>%1 falls to 0</source>
        <translation>%1 fällt auf 0</translation>
    </message>
    <message>
        <source>%1, %2 and %3 both High</source>
        <translation>%1, %2 und %3 beide High</translation>
    </message>
    <message>
        <source>static-0 hazard</source>
        <translation>statischer 0-Hazard</translation>
    </message>
    <message>
        <source>static-1 hazard</source>
        <translation>statischer 1-Hazard</translation>
    </message>
    <message>
        <source>dynamic hazard</source>
        <translation>dynamischer Hazard</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>t = %1: nothing changes</source>
        <translation>t = %1: nichts ändert sich</translation>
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
        <translation>%1: kein Umschalten erzeugt einen Glitch.</translation>
    </message>
    <message>
        <source>With NOT %1, AND %2, OR %3: each toggle that makes a glitch. Choose one to step it.</source>
        <translation>Mit Inverter %1, UND %2, ODER %3: jedes Umschalten, das einen Glitch erzeugt. Wählen Sie eines, um es schrittweise zu zeigen.</translation>
    </message>
    <message>
        <source>Gate delays</source>
        <translation>Gatterlaufzeiten</translation>
    </message>
    <message>
        <source>NOT gates:</source>
        <translation>Inverter:</translation>
    </message>
    <message>
        <source>AND gates:</source>
        <translation>UND-Gatter:</translation>
    </message>
    <message>
        <source>OR gates:</source>
        <translation>ODER-Gatter:</translation>
    </message>
    <message>
        <source>There is no propagation to save.</source>
        <translation>Es gibt keine Ausbreitung zu speichern.</translation>
    </message>
    <message>
        <source>Save timing</source>
        <translation>Zeitverlauf speichern</translation>
    </message>
    <message>
        <source>Value Change Dump (*.vcd)</source>
        <translation>Value Change Dump (*.vcd)</translation>
    </message>
    <message>
        <source>The timing could not be saved as “%1”.</source>
        <translation>Der Zeitverlauf konnte nicht als „%1“ gespeichert werden.</translation>
    </message>
    <message>
        <source>%1: no toggle makes a glitch; each output is one gate of the inputs.</source>
        <translation>%1: kein Umschalten erzeugt einen Glitch; jeder Ausgang ist ein Gatter der Eingänge.</translation>
    </message>
</context>
<context>
    <name>Readout</name>
    <message>
        <source>OR gate</source>
        <translation>ODER-Gatter</translation>
    </message>
    <message>
        <source>AND gate</source>
        <translation>UND-Gatter</translation>
    </message>
    <message>
        <source>Inverter</source>
        <translation>Inverter</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>Gatter</translation>
    </message>
    <message>
        <source>%1 = NOT %2 = NOT %3 = %4</source>
        <translation>%1 = NICHT %2 = NICHT %3 = %4</translation>
    </message>
    <message>
        <source>Switch %1, closed</source>
        <translation>Schalter %1, geschlossen</translation>
    </message>
    <message>
        <source>Switch %1, open</source>
        <translation>Schalter %1, offen</translation>
    </message>
    <message>
        <source>LED %1, lit</source>
        <translation>LED %1, leuchtet</translation>
    </message>
    <message>
        <source>LED %1, dark</source>
        <translation>LED %1, dunkel</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Truth table</source>
        <translation>Wertetabelle</translation>
    </message>
    <message>
        <source>%1: %2 = %3</source>
        <translation>%1: %2 = %3</translation>
    </message>
    <message>
        <source>LED %1, hidden</source>
        <translation>LED %1, verdeckt</translation>
    </message>
    <message>
        <source>LED %1, hidden, predicted High</source>
        <translation>LED %1, verdeckt, vorhergesagt High</translation>
    </message>
    <message>
        <source>LED %1, hidden, predicted Low</source>
        <translation>LED %1, verdeckt, vorhergesagt Low</translation>
    </message>
    <message>
        <source>%1 = NOT %2</source>
        <translation>%1 = NICHT %2</translation>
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
        <translation>%1: High</translation>
    </message>
    <message>
        <source>%1: Low</source>
        <translation>%1: Low</translation>
    </message>
    <message>
        <source>Show signal levels on wires</source>
        <translation>Signalpegel auf den Leitungen zeigen</translation>
    </message>
    <message>
        <source>Mark the present row of the truth table</source>
        <translation>Aktuelle Zeile der Wertetabelle markieren</translation>
    </message>
    <message>
        <source>Truth table, row %1 of %2 marked: %3</source>
        <translation>Wertetabelle, Zeile %1 von %2 markiert: %3</translation>
    </message>
    <message>
        <source>Truth table: no row marked, no row fits the present inputs</source>
        <translation>Wertetabelle: keine Zeile markiert, keine Zeile passt zu den Eingängen</translation>
    </message>
    <message>
        <source>Signal levels shown.</source>
        <translation>Signalpegel eingeblendet.</translation>
    </message>
    <message>
        <source>Signal levels hidden.</source>
        <translation>Signalpegel ausgeblendet.</translation>
    </message>
    <message>
        <source>Truth table: no row marked.</source>
        <translation>Wertetabelle: keine Zeile markiert.</translation>
    </message>
</context>
<context>
    <name>TfKelvo</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Electronics simulation.</source>
        <translation>Elektronik-Simulation.</translation>
    </message>
    <message>
        <source>Version 1.0, September 2020.</source>
        <translation>Version 1.0, September 2020.</translation>
    </message>
    <message>
        <source>About &quot;Kelvaro&quot;</source>
        <translation>Über „Kelvaro“</translation>
    </message>
</context>
<context>
    <name>TimingDiagram</name>
    <message>
        <source>Timing diagram</source>
        <translation>Zeitdiagramm</translation>
    </message>
    <message>
        <source>Timing diagram: %1</source>
        <translation>Zeitdiagramm: %1</translation>
    </message>
    <message>
        <source>Toggle a switch or a data line: the change is shown at t = 0, and each step is one gate delay.</source>
        <translation>Schalten Sie einen Schalter oder eine Datenleitung um: Die Änderung erscheint bei t = 0, jeder Schritt ist eine Gatterlaufzeit.</translation>
    </message>
    <message>
        <source>No glitch.</source>
        <translation>Kein Glitch.</translation>
    </message>
</context>
<context>
    <name>TraceView</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Trace an output to its inputs</source>
        <translation>Einen Ausgang zu seinen Eingängen verfolgen</translation>
    </message>
    <message>
        <source>Trace off.</source>
        <translation>Verfolgung aus.</translation>
    </message>
    <message>
        <source>Output to trace</source>
        <translation>Zu verfolgender Ausgang</translation>
    </message>
    <message>
        <source>Trace %1</source>
        <translation>%1 verfolgen</translation>
    </message>
    <message>
        <source>now no single input would change it</source>
        <translation>jetzt würde ihn kein einzelner Eingang ändern</translation>
    </message>
    <message>
        <source>now each of them would change it</source>
        <translation>jetzt würde ihn jeder von ihnen ändern</translation>
    </message>
    <message>
        <source>now only %1 would change it</source>
        <translation>jetzt würde ihn nur %1 ändern</translation>
    </message>
    <message>
        <source>now %1 would change it</source>
        <translation>jetzt würde ihn %1 ändern</translation>
    </message>
    <message>
        <source>%1 depends on %2; %3.</source>
        <translation>%1 hängt von %2 ab; %3.</translation>
    </message>
    <message>
        <source>would change %1</source>
        <translation>würde %1 ändern</translation>
    </message>
</context>
<context>
    <name>Warnings</name>
    <message>
        <source>Encoder issue</source>
        <translation>Problem am Codierer</translation>
    </message>
    <message>
        <source>All input lines shouldn&apos;t be Low at the same time!</source>
        <translation>Es sollten nicht alle Eingangsleitungen zugleich Low sein!</translation>
    </message>
    <message>
        <source>Only one single input line should be active High at a time!</source>
        <translation>Es sollte immer nur eine einzige Eingangsleitung High sein!</translation>
    </message>
</context>
</TS>
