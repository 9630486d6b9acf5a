<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Design</name>
    <message>
        <source>Block diagram of the 4-to-2 encoder: inputs Y₃, Y₂, Y₁, Y₀; outputs A₁, A₀</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block diagram of the 8-to-3 encoder: inputs Y₇, Y₆, Y₅, Y₄, Y₃, Y₂, Y₁, Y₀; outputs A₂, A₁, A₀</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No block diagram for the 4-to-2 priority encoder: inputs Y₃, Y₂, Y₁, Y₀; outputs A₁, A₀, V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block diagram of the 2-to-4 decoder: inputs A₁, A₀, E; outputs Y₃, Y₂, Y₁, Y₀</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block diagram of the 4x1 multiplexer: data inputs I₃, I₂, I₁, I₀; selection lines S₁, S₀; output Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block diagram of the 1x4 demultiplexer: input I; selection lines S₁, S₀; outputs Y₃, Y₂, Y₁, Y₀</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An encoder is a combinational circuit that has a maximum of 2n input lines and n output lines. It will produce a  binary code equivalent to the input, which is active High. Therefore, the encoder encodes 2n input lines with n bits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A 4-to-2 encoder has four inputs Y3, Y2, Y1, Y0 and two outputs A1, A0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An encoder is a combinational circuit that has maximum of  2n input lines and  n output lines. It will produce a binary code equivalent to the input, which is active High. Therefore, the encoder encodes 2n input lines with n bits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A 8-to-3 encoder has eight inputs Y7, Y6, Y5, Y4, Y3, Y2, Y1, Y0 and three outputs A2, A1, A0. In fact, this circuit is an octal to binary encoder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal encoders have two drawbacks: 1. ambiguity when all outputs are equal to zero  (Y0 being  active High  OR all inputs being  Low);  2. possible  incorrect code when more than one input is active High.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These  drawbacks may be overcome by using a  priority encoder. The first  issue is solved by a  supplementary  output  V, set to  1 if the  input is valid (not all inputs Low).  To resolve the second one, a priority is assigned to each input in a way that the  output will be the  binary code corresponding to the active High input, which has higher priority.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A 4-to-2 priority encoder has four inputs Y3, Y2, Y1, Y0 and three outputs A1, A0, V.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A decoder is a  combinational circuit  that has  n input lines and a  maximum of  2n output lines. One of these outputs will be active High based on the combination of inputs present,  but this only if the decoder is  enabled (input E is  active High). The outputs of a decoder are nothing but the min terms of n input variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A 2-to-4 decoder has three inputs A1, A0, E and four outputs Y3, Y2, Y1, Y0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A  multiplexer is a  combinational circuit that has a  maximum of  2n data inputs,  n selection lines and one single output line. One of the data inputs will be connected to the output, based on the values of the selection lines.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As there are  n selection lines, there will be  2n possible combinations of  zeros and ones. So, each combination will select exactly one data input.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A 4x1 multiplexer has four data inputs I3, I2, I1, I0,  two selection lines S1, S0 and one output Y.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A  demultiplexer is a  combinational circuit, that has one single input,  n selection lines and a  maximum of  2n outputs.  The input will be connected to one of these outputs, based on the values of the selection lines.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As there are n selection lines,  there will be 2n possible combinations of zeros and ones. So, each combination will select exactly one output.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A 1x4 demultiplexer has one input I, two selection lines, S1, S0 and four outputs Y3, Y2, Y1, Y0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combinational circuits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common logic gates based electronics: Combinational circuits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please, select a circuit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 4-to-2 encoder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 8-to-3 encoder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 4-to-2 priority encoder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 2-to-4 decoder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 4x1 multiplexer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 1x4 demultiplexer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2-to-4 Decoder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Truth table:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boolean functions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inv. 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inv. 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AND 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AND 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AND 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AND 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The 2-to-4 decoder decodes two bits to the four outputs.: 00 → Y0, 01 → Y1, 10 → Y2, 11 → Y3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>However, decoding is only done, if the Enable input E is active High!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2-to-4 Decoder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1x4 Demultiplexer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the line  i is  selected, i.e. if  S1S0 is the  binary code for i, the output Yᵢ is  Low or High as is the input I.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The  1x4 demultiplexer connects the input to one of the  4 output lines, based on the combination of inputs  (the binary code) present at the two selection lines S1 and S0: 00 → Y0, 01 → Y1, 10 → Y2, 11 → Y3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use colored output LEDs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1x4 Demultiplexer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4-to-2 Encoder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OR 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OR 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The 4-to-2 encoder encodes the four inputs with two bits.: Y0 → 00, Y1 → 01, Y2 → 10, Y3 → 11.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In this simple circuit, the  Y0  input line is not connected:  As it is supposed that there is always exactly one line High,  Y1, Y2 and Y3  being Low does mean that  Y0  is actually  High.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If no input line is High, or if  more than one input lines are High at the same time, the output is  senseless. These drawbacks may be solved by using a  priority encoder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically push switches off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not display warning messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4-to-2 Encoder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4-to-2 Priority Encoder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The 4-to-2 priority encoder resolves the drawbacks of the normal 4-to-2 encoder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. The validity output V is only High, when (at least) one of the 4 input lines is High.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. If more than one input is High at the same time, the output will be the binary code corresponding to the input with the higher priority.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4-to-2 Priority Encoder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8-to-3 Encoder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OR 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The 8-to-3 (octal to binary) encoder encodes the eight inputs with three bits.: Y0 → 000, Y1 → 001, Y2 → 010, Y3 → 011, Y4 → 100, etc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Y0 input line is not connected: As it is supposed that there is always exactly one line High, Y1 to Y7 being Low does mean that Y0 is actually High.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8-to-3 Encoder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4x1 Multiplexer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the input line i is selected, i.e. if  S1S0 is the  binary code  for i, the  output Y is Low or High as is the input Iᵢ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The 4x1 multiplexer connects one of the 4 input lines to the output Y, based on the combination of inputs (the binary code) present at the two selection lines S1 and S0: 00 → I0, 01 → I1, 10 → I2, 11 → I3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To simulate the circuit: To open/close a switch, just click on its symbol. To set an input line High/Low, click on the corr. LED symbol.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use colored input LEDs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4x1 Multiplexer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To simulate the circuit, just click on the switch symbols...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carry on to keep working, or end the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program cannot safely go on and will end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carry on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Readout</name>
    <message>
        <source>OR gate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AND gate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 = NOT %2 = NOT %3 = %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch %1, closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch %1, open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED %1, lit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED %1, dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Truth table</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SignalView</name>
    <message>
        <source>%1: High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show signal levels on wires</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark the present row of the truth table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Truth table, row %1 of %2 marked: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Truth table: no row marked, no row fits the present inputs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfKelvo</name>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electronics simulation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version 1.0, September 2020.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About &quot;Kelvaro&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Warnings</name>
    <message>
        <source>Encoder issue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All input lines shouldn&apos;t be Low at the same time!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only one single input line should be active High at a time!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
