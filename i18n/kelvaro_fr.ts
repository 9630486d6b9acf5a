<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Design</name>
    <message>
        <source>Block diagram of the 4-to-2 encoder: inputs Y₃, Y₂, Y₁, Y₀; outputs A₁, A₀</source>
        <translation>Schéma fonctionnel du codeur 4 vers 2&#xa0;: entrées Y₃, Y₂, Y₁, Y₀&#xa0;; sorties A₁, A₀</translation>
    </message>
    <message>
        <source>Block diagram of the 8-to-3 encoder: inputs Y₇, Y₆, Y₅, Y₄, Y₃, Y₂, Y₁, Y₀; outputs A₂, A₁, A₀</source>
        <translation>Schéma fonctionnel du codeur 8 vers 3&#xa0;: entrées Y₇, Y₆, Y₅, Y₄, Y₃, Y₂, Y₁, Y₀&#xa0;; sorties A₂, A₁, A₀</translation>
    </message>
    <message>
        <source>No block diagram for the 4-to-2 priority encoder: inputs Y₃, Y₂, Y₁, Y₀; outputs A₁, A₀, V</source>
        <translation>Pas de schéma fonctionnel pour le codeur prioritaire 4 vers 2&#xa0;: entrées Y₃, Y₂, Y₁, Y₀&#xa0;; sorties A₁, A₀, V</translation>
    </message>
    <message>
        <source>Block diagram of the 2-to-4 decoder: inputs A₁, A₀, E; outputs Y₃, Y₂, Y₁, Y₀</source>
        <translation>Schéma fonctionnel du décodeur 2 vers 4&#xa0;: entrées A₁, A₀, E&#xa0;; sorties Y₃, Y₂, Y₁, Y₀</translation>
    </message>
    <message>
        <source>Block diagram of the 4x1 multiplexer: data inputs I₃, I₂, I₁, I₀; selection lines S₁, S₀; output Y</source>
        <translation>Schéma fonctionnel du multiplexeur 4 vers 1&#xa0;: entrées de données I₃, I₂, I₁, I₀&#xa0;; lignes de sélection S₁, S₀&#xa0;; sortie Y</translation>
    </message>
    <message>
        <source>Block diagram of the 1x4 demultiplexer: input I; selection lines S₁, S₀; outputs Y₃, Y₂, Y₁, Y₀</source>
        <translation>Schéma fonctionnel du démultiplexeur 1 vers 4&#xa0;: entrée I&#xa0;; lignes de sélection S₁, S₀&#xa0;; sorties Y₃, Y₂, Y₁, Y₀</translation>
    </message>
    <message>
        <source>An encoder is a combinational circuit that has a maximum of 2n input lines and n output lines. It will produce a  binary code equivalent to the input, which is active High. Therefore, the encoder encodes 2n input lines with n bits.</source>
        <translation>Un codeur est un circuit combinatoire qui a au plus 2n lignes d’entrée et n lignes de sortie. Il fournit le code binaire de l’entrée qui est à l’état haut. Le codeur code donc 2n lignes d’entrée sur n bits.</translation>
    </message>
    <message>
        <source>A 4-to-2 encoder has four inputs Y3, Y2, Y1, Y0 and two outputs A1, A0.</source>
        <translation>Un codeur 4 vers 2 a quatre entrées Y3, Y2, Y1, Y0 et deux sorties A1, A0.</translation>
    </message>
    <message>
        <source>An encoder is a combinational circuit that has maximum of  2n input lines and  n output lines. It will produce a binary code equivalent to the input, which is active High. Therefore, the encoder encodes 2n input lines with n bits.</source>
        <translation>Un codeur est un circuit combinatoire qui a au plus 2n lignes d’entrée et n lignes de sortie. Il fournit le code binaire de l’entrée qui est à l’état haut. Le codeur code donc 2n lignes d’entrée sur n bits.</translation>
    </message>
    <message>
        <source>A 8-to-3 encoder has eight inputs Y7, Y6, Y5, Y4, Y3, Y2, Y1, Y0 and three outputs A2, A1, A0. In fact, this circuit is an octal to binary encoder.</source>
        <translation>Un codeur 8 vers 3 a huit entrées Y7, Y6, Y5, Y4, Y3, Y2, Y1, Y0 et trois sorties A2, A1, A0. Ce circuit est en fait un codeur octal-binaire.</translation>
    </message>
    <message>
        <source>Normal encoders have two drawbacks: 1. ambiguity when all outputs are equal to zero  (Y0 being  active High  OR all inputs being  Low);  2. possible  incorrect code when more than one input is active High.</source>
        <translation>Les codeurs simples ont deux défauts&#xa0;: 1. une ambiguïté quand toutes les sorties valent zéro (Y0 à l’état haut OU toutes les entrées à l’état bas)&#xa0;; 2. un code peut-être faux quand plus d’une entrée est à l’état haut.</translation>
    </message>
    <message>
        <source>These  drawbacks may be overcome by using a  priority encoder. The first  issue is solved by a  supplementary  output  V, set to  1 if the  input is valid (not all inputs Low).  To resolve the second one, a priority is assigned to each input in a way that the  output will be the  binary code corresponding to the active High input, which has higher priority.</source>
        <translation>Un codeur prioritaire corrige ces défauts. Le premier est résolu par une sortie supplémentaire V, qui vaut 1 si l’entrée est valide (pas toutes les entrées à l’état bas). Pour le second, chaque entrée reçoit une priorité, de sorte que la sortie donne le code binaire de l’entrée à l’état haut de plus haute priorité.</translation>
    </message>
    <message>
        <source>A 4-to-2 priority encoder has four inputs Y3, Y2, Y1, Y0 and three outputs A1, A0, V.</source>
        <translation>Un codeur prioritaire 4 vers 2 a quatre entrées Y3, Y2, Y1, Y0 et trois sorties A1, A0, V.</translation>
    </message>
    <message>
        <source>A decoder is a  combinational circuit  that has  n input lines and a  maximum of  2n output lines. One of these outputs will be active High based on the combination of inputs present,  but this only if the decoder is  enabled (input E is  active High). The outputs of a decoder are nothing but the min terms of n input variables</source>
        <translation>Un décodeur est un circuit combinatoire qui a n lignes d’entrée et au plus 2n lignes de sortie. Selon la combinaison des entrées, l’une de ces sorties passe à l’état haut, mais seulement si le décodeur est validé (entrée E à l’état haut). Les sorties d’un décodeur ne sont rien d’autre que les mintermes de n variables d’entrée</translation>
    </message>
    <message>
        <source>A 2-to-4 decoder has three inputs A1, A0, E and four outputs Y3, Y2, Y1, Y0.</source>
        <translation>Un décodeur 2 vers 4 a trois entrées A1, A0, E et quatre sorties Y3, Y2, Y1, Y0.</translation>
    </message>
    <message>
        <source>A  multiplexer is a  combinational circuit that has a  maximum of  2n data inputs,  n selection lines and one single output line. One of the data inputs will be connected to the output, based on the values of the selection lines.</source>
        <translation>Un multiplexeur est un circuit combinatoire qui a au plus 2n entrées de données, n lignes de sélection et une seule ligne de sortie. Selon les valeurs des lignes de sélection, l’une des entrées de données est reliée à la sortie.</translation>
    </message>
    <message>
        <source>As there are  n selection lines, there will be  2n possible combinations of  zeros and ones. So, each combination will select exactly one data input.</source>
        <translation>Comme il y a n lignes de sélection, il y a 2n combinaisons possibles de zéros et de uns. Chaque combinaison sélectionne donc exactement une entrée de données.</translation>
    </message>
    <message>
        <source>A 4x1 multiplexer has four data inputs I3, I2, I1, I0,  two selection lines S1, S0 and one output Y.</source>
        <translation>Un multiplexeur 4 vers 1 a quatre entrées de données I3, I2, I1, I0, deux lignes de sélection S1, S0 et une sortie Y.</translation>
    </message>
    <message>
        <source>A  demultiplexer is a  combinational circuit, that has one single input,  n selection lines and a  maximum of  2n outputs.  The input will be connected to one of these outputs, based on the values of the selection lines.</source>
        <translation>Un démultiplexeur est un circuit combinatoire qui a une seule entrée, n lignes de sélection et au plus 2n sorties. Selon les valeurs des lignes de sélection, l’entrée est reliée à l’une de ces sorties.</translation>
    </message>
    <message>
        <source>As there are n selection lines,  there will be 2n possible combinations of zeros and ones. So, each combination will select exactly one output.</source>
        <translation>Comme il y a n lignes de sélection, il y a 2n combinaisons possibles de zéros et de uns. Chaque combinaison sélectionne donc exactement une sortie.</translation>
    </message>
    <message>
        <source>A 1x4 demultiplexer has one input I, two selection lines, S1, S0 and four outputs Y3, Y2, Y1, Y0.</source>
        <translation>Un démultiplexeur 1 vers 4 a une entrée I, deux lignes de sélection S1, S0 et quatre sorties Y3, Y2, Y1, Y0.</translation>
    </message>
    <message>
        <source>Combinational circuits</source>
        <translation>Circuits combinatoires</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Common logic gates based electronics: Combinational circuits.</source>
        <translation>Électronique à portes logiques courantes&#xa0;: circuits combinatoires.</translation>
    </message>
    <message>
        <source>Please, select a circuit:</source>
        <translation>Choisissez un circuit&#xa0;:</translation>
    </message>
    <message>
        <source> 4-to-2 encoder</source>
        <translation> Codeur 4 vers 2</translation>
    </message>
    <message>
        <source> 8-to-3 encoder</source>
        <translation> Codeur 8 vers 3</translation>
    </message>
    <message>
        <source> 4-to-2 priority encoder</source>
        <translation> Codeur prioritaire 4 vers 2</translation>
    </message>
    <message>
        <source> 2-to-4 decoder</source>
        <translation> Décodeur 2 vers 4</translation>
    </message>
    <message>
        <source> 4x1 multiplexer</source>
        <translation> Multiplexeur 4 vers 1</translation>
    </message>
    <message>
        <source> 1x4 demultiplexer</source>
        <translation> Démultiplexeur 1 vers 4</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>2-to-4 Decoder.</source>
        <translation>Décodeur 2 vers 4.</translation>
    </message>
    <message>
        <source>Truth table:</source>
        <translation>Table de vérité&#xa0;:</translation>
    </message>
    <message>
        <source>Boolean functions:</source>
        <translation>Fonctions booléennes&#xa0;:</translation>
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
        <translation>ET 3</translation>
    </message>
    <message>
        <source>AND 2</source>
        <translation>ET 2</translation>
    </message>
    <message>
        <source>AND 1</source>
        <translation>ET 1</translation>
    </message>
    <message>
        <source>AND 0</source>
        <translation>ET 0</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>The 2-to-4 decoder decodes two bits to the four outputs.: 00 → Y0, 01 → Y1, 10 → Y2, 11 → Y3.</source>
        <translation>Le décodeur 2 vers 4 décode deux bits sur les quatre sorties&#xa0;: 00 → Y0, 01 → Y1, 10 → Y2, 11 → Y3.</translation>
    </message>
    <message>
        <source>However, decoding is only done, if the Enable input E is active High!</source>
        <translation>Mais il ne décode que si l’entrée de validation E est à l’état haut&#xa0;!</translation>
    </message>
    <message>
        <source>2-to-4 Decoder</source>
        <translation>Décodeur 2 vers 4</translation>
    </message>
    <message>
        <source>1x4 Demultiplexer.</source>
        <translation>Démultiplexeur 1 vers 4.</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>If the line  i is  selected, i.e. if  S1S0 is the  binary code for i, the output Yᵢ is  Low or High as is the input I.</source>
        <translation>Si la ligne i est sélectionnée, c.-à-d. si S1S0 est le code binaire de i, la sortie Yᵢ est à l’état bas ou haut comme l’entrée I.</translation>
    </message>
    <message>
        <source>The  1x4 demultiplexer connects the input to one of the  4 output lines, based on the combination of inputs  (the binary code) present at the two selection lines S1 and S0: 00 → Y0, 01 → Y1, 10 → Y2, 11 → Y3.</source>
        <translation>Le démultiplexeur 1 vers 4 relie l’entrée à l’une des 4 lignes de sortie, selon la combinaison (le code binaire) présente sur les deux lignes de sélection S1 et S0&#xa0;: 00 → Y0, 01 → Y1, 10 → Y2, 11 → Y3.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Use colored output LEDs</source>
        <translation>LED de sortie en couleur</translation>
    </message>
    <message>
        <source>1x4 Demultiplexer</source>
        <translation>Démultiplexeur 1 vers 4</translation>
    </message>
    <message>
        <source>4-to-2 Encoder.</source>
        <translation>Codeur 4 vers 2.</translation>
    </message>
    <message>
        <source>OR 1</source>
        <translation>OU 1</translation>
    </message>
    <message>
        <source>OR 0</source>
        <translation>OU 0</translation>
    </message>
    <message>
        <source>The 4-to-2 encoder encodes the four inputs with two bits.: Y0 → 00, Y1 → 01, Y2 → 10, Y3 → 11.</source>
        <translation>Le codeur 4 vers 2 code les quatre entrées sur deux bits&#xa0;: Y0 → 00, Y1 → 01, Y2 → 10, Y3 → 11.</translation>
    </message>
    <message>
        <source>In this simple circuit, the  Y0  input line is not connected:  As it is supposed that there is always exactly one line High,  Y1, Y2 and Y3  being Low does mean that  Y0  is actually  High.</source>
        <translation>Dans ce circuit simple, la ligne d’entrée Y0 n’est pas reliée&#xa0;: comme on suppose qu’il y a toujours exactement une ligne à l’état haut, Y1, Y2 et Y3 à l’état bas signifient que Y0 est à l’état haut.</translation>
    </message>
    <message>
        <source>If no input line is High, or if  more than one input lines are High at the same time, the output is  senseless. These drawbacks may be solved by using a  priority encoder.</source>
        <translation>Si aucune ligne d’entrée n’est à l’état haut, ou si plusieurs le sont en même temps, la sortie n’a pas de sens. Un codeur prioritaire corrige ces défauts.</translation>
    </message>
    <message>
        <source>Automatically push switches off</source>
        <translation>Ouvrir automatiquement les autres interrupteurs</translation>
    </message>
    <message>
        <source>Do not display warning messages</source>
        <translation>Ne pas afficher les avertissements</translation>
    </message>
    <message>
        <source>4-to-2 Encoder</source>
        <translation>Codeur 4 vers 2</translation>
    </message>
    <message>
        <source>4-to-2 Priority Encoder.</source>
        <translation>Codeur prioritaire 4 vers 2.</translation>
    </message>
    <message>
        <source>Inverter</source>
        <translation>Inverseur</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>ET</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>OU</translation>
    </message>
    <message>
        <source>The 4-to-2 priority encoder resolves the drawbacks of the normal 4-to-2 encoder:</source>
        <translation>Le codeur prioritaire 4 vers 2 corrige les défauts du codeur 4 vers 2 simple&#xa0;:</translation>
    </message>
    <message>
        <source>1. The validity output V is only High, when (at least) one of the 4 input lines is High.</source>
        <translation>1. La sortie de validité V n’est à l’état haut que si (au moins) une des 4 lignes d’entrée est à l’état haut.</translation>
    </message>
    <message>
        <source>2. If more than one input is High at the same time, the output will be the binary code corresponding to the input with the higher priority.</source>
        <translation>2. Si plusieurs entrées sont à l’état haut en même temps, la sortie donne le code binaire de l’entrée de plus haute priorité.</translation>
    </message>
    <message>
        <source>4-to-2 Priority Encoder</source>
        <translation>Codeur prioritaire 4 vers 2</translation>
    </message>
    <message>
        <source>8-to-3 Encoder.</source>
        <translation>Codeur 8 vers 3.</translation>
    </message>
    <message>
        <source>OR 2</source>
        <translation>OU 2</translation>
    </message>
    <message>
        <source>The 8-to-3 (octal to binary) encoder encodes the eight inputs with three bits.: Y0 → 000, Y1 → 001, Y2 → 010, Y3 → 011, Y4 → 100, etc.</source>
        <translation>Le codeur 8 vers 3 (octal-binaire) code les huit entrées sur trois bits&#xa0;: Y0 → 000, Y1 → 001, Y2 → 010, Y3 → 011, Y4 → 100, etc.</translation>
    </message>
    <message>
        <source>The Y0 input line is not connected: As it is supposed that there is always exactly one line High, Y1 to Y7 being Low does mean that Y0 is actually High.</source>
        <translation>La ligne d’entrée Y0 n’est pas reliée&#xa0;: comme on suppose qu’il y a toujours exactement une ligne à l’état haut, Y1 à Y7 à l’état bas signifient que Y0 est à l’état haut.</translation>
    </message>
    <message>
        <source>8-to-3 Encoder</source>
        <translation>Codeur 8 vers 3</translation>
    </message>
    <message>
        <source>4x1 Multiplexer.</source>
        <translation>Multiplexeur 4 vers 1.</translation>
    </message>
    <message>
        <source>If the input line i is selected, i.e. if  S1S0 is the  binary code  for i, the  output Y is Low or High as is the input Iᵢ.</source>
        <translation>Si la ligne d’entrée i est sélectionnée, c.-à-d. si S1S0 est le code binaire de i, la sortie Y est à l’état bas ou haut comme l’entrée Iᵢ.</translation>
    </message>
    <message>
        <source>The 4x1 multiplexer connects one of the 4 input lines to the output Y, based on the combination of inputs (the binary code) present at the two selection lines S1 and S0: 00 → I0, 01 → I1, 10 → I2, 11 → I3.</source>
        <translation>Le multiplexeur 4 vers 1 relie l’une des 4 lignes d’entrée à la sortie Y, selon la combinaison (le code binaire) présente sur les deux lignes de sélection S1 et S0&#xa0;: 00 → I0, 01 → I1, 10 → I2, 11 → I3.</translation>
    </message>
    <message>
        <source>To simulate the circuit: To open/close a switch, just click on its symbol. To set an input line High/Low, click on the corr. LED symbol.</source>
        <translation>Pour simuler le circuit&#xa0;: cliquez sur un interrupteur pour l’ouvrir ou le fermer, et sur la LED d’une ligne d’entrée pour la mettre à l’état haut ou bas.</translation>
    </message>
    <message>
        <source>Use colored input LEDs</source>
        <translation>LED d’entrée en couleur</translation>
    </message>
    <message>
        <source>4x1 Multiplexer</source>
        <translation>Multiplexeur 4 vers 1</translation>
    </message>
    <message>
        <source>To simulate the circuit, just click on the switch symbols...</source>
        <translation>Pour simuler le circuit, cliquez sur les interrupteurs...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérifier</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Carry on to keep working, or end the program.</source>
        <translation>Continuez pour poursuivre le travail, ou quittez le programme.</translation>
    </message>
    <message>
        <source>The program cannot safely go on and will end.</source>
        <translation>Le programme ne peut pas continuer sans risque et va se fermer.</translation>
    </message>
    <message>
        <source>Carry on</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>End program</source>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Une erreur inconnue s’est produite.</translation>
    </message>
</context>
<context>
    <name>Exercise</name>
    <message>
        <source>Exercise</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>Predict the outputs</source>
        <translation>Prédire les sorties</translation>
    </message>
    <message>
        <source>Fill in the truth table</source>
        <translation>Remplir la table de vérité</translation>
    </message>
    <message>
        <source>Find the fault</source>
        <translation>Trouver la panne</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>New fault</source>
        <translation>Nouvelle panne</translation>
    </message>
    <message>
        <source>Fault number…</source>
        <translation>Numéro de panne…</translation>
    </message>
    <message>
        <source>Name the faulty line</source>
        <translation>Nommer la ligne en panne</translation>
    </message>
    <message>
        <source>Show the fault</source>
        <translation>Montrer la panne</translation>
    </message>
    <message>
        <source>%1 of %2 right this run.</source>
        <translation>Bonnes réponses dans cette séance&#xa0;: %1 sur %2.</translation>
    </message>
    <message>
        <source>Predict the outputs: press each covered LED (1, then 0), then Check.</source>
        <translation>Prédire les sorties&#xa0;: appuyez sur chaque LED couverte (1, puis 0), puis cliquez sur Vérifier.</translation>
    </message>
    <message>
        <source>Fill in the truth table: type 0, 1 or a data line in each output cell (Space steps through them), then Check.</source>
        <translation>Remplir la table de vérité&#xa0;: tapez 0, 1 ou une ligne de données dans chaque cellule de sortie (Espace fait défiler ses valeurs), puis cliquez sur Vérifier.</translation>
    </message>
    <message>
        <source>A new round: predict the outputs for these inputs, then Check.</source>
        <translation>Un nouveau tour&#xa0;: prédisez les sorties pour ces entrées, puis cliquez sur Vérifier.</translation>
    </message>
    <message>
        <source>%1 of %2 right.</source>
        <translation>Bonnes réponses&#xa0;: %1 sur %2.</translation>
    </message>
    <message>
        <source>X is not a level an output can have: for given inputs each output has one level.</source>
        <translation>X n’est pas un niveau possible pour une sortie&#xa0;: pour des entrées données, chaque sortie a un seul niveau.</translation>
    </message>
    <message>
        <source>%1 is not one of this column&apos;s entries.</source>
        <translation>%1 n’est pas une des valeurs de cette colonne.</translation>
    </message>
    <message>
        <source>Fault %1: a line is stuck. Click it, or name it from the menu.</source>
        <translation>Panne %1&#xa0;: une ligne est collée. Cliquez dessus, ou nommez-la dans le menu.</translation>
    </message>
    <message>
        <source>Fault number</source>
        <translation>Numéro de panne</translation>
    </message>
    <message>
        <source>Fault number (%1 to %2):</source>
        <translation>Numéro de panne (%1 à %2)&#xa0;:</translation>
    </message>
    <message>
        <source>Right: %1 was stuck at %2 (fault %3).</source>
        <translation>Juste&#xa0;: %1 était collée à %2 (panne %3).</translation>
    </message>
    <message>
        <source>The fault: %1 was stuck at %2 (fault %3).</source>
        <translation>La panne&#xa0;: %1 était collée à %2 (panne %3).</translation>
    </message>
    <message>
        <source>There is no fault %1: this window&apos;s faults are numbered 1 to %2.</source>
        <translation>Il n’y a pas de panne %1&#xa0;: les pannes de cette fenêtre sont numérotées de 1 à %2.</translation>
    </message>
    <message>
        <source>Show the answers</source>
        <translation>Montrer les réponses</translation>
    </message>
    <message>
        <source>A hint</source>
        <translation>Un indice</translation>
    </message>
    <message>
        <source>Save report…</source>
        <translation>Enregistrer le rapport…</translation>
    </message>
    <message>
        <source>End the exercise</source>
        <translation>Terminer l’exercice</translation>
    </message>
    <message>
        <source>End the exercise? The answers not yet checked will be lost.</source>
        <translation>Terminer l’exercice&#xa0;? Les réponses pas encore vérifiées seront perdues.</translation>
    </message>
    <message>
        <source>Nothing to check yet: give an answer, then Check.</source>
        <translation>Rien à vérifier encore&#xa0;: donnez une réponse, puis Vérifier.</translation>
    </message>
    <message>
        <source>%1 of %2 right; %3 still open.</source>
        <translation>%1 sur %2 justes&#xa0;; %3 encore ouvertes.</translation>
    </message>
    <message>
        <source>The answers are shown. %1</source>
        <translation>Les réponses sont montrées. %1</translation>
    </message>
    <message>
        <source>%1 stuck at %2</source>
        <translation>%1 bloquée à %2</translation>
    </message>
    <message>
        <source>Not %1.</source>
        <translation>Pas %1.</translation>
    </message>
    <message>
        <source>%1 would have looked the same.</source>
        <translation>%1 aurait eu le même aspect.</translation>
    </message>
    <message>
        <source>Try %1 and watch %2.</source>
        <translation>Essayez %1 et observez %2.</translation>
    </message>
    <message>
        <source>New inputs</source>
        <translation>Nouvelles entrées</translation>
    </message>
    <message>
        <source>A new round: the predictions %1 were dropped.</source>
        <translation>Un nouveau tour&#xa0;: les prédictions %1 ont été abandonnées.</translation>
    </message>
    <message>
        <source>New inputs: %1. Predict the outputs, then Check.</source>
        <translation>Nouvelles entrées&#xa0;: %1. Prédisez les sorties, puis Vérifier.</translation>
    </message>
    <message>
        <source>Start with %1: it depends on %2 only.</source>
        <translation>Commencez par %1&#xa0;: elle ne dépend que de %2.</translation>
    </message>
    <message>
        <source>Start with row %1 of the table.</source>
        <translation>Commencez par la ligne %1 de la table de vérité.</translation>
    </message>
    <message>
        <source>Watch %1 with these inputs.</source>
        <translation>Observez %1 avec ces entrées.</translation>
    </message>
</context>
<context>
    <name>ExerciseReport</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>The truth table</source>
        <translation>La table de vérité</translation>
    </message>
    <message>
        <source>Fault %1</source>
        <translation>Panne %1</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Réponses</translation>
    </message>
    <message>
        <source>Right at the first Check</source>
        <translation>Justes à la première vérification</translation>
    </message>
    <message>
        <source>Exercise report</source>
        <translation>Rapport d’exercices</translation>
    </message>
    <message>
        <source>Exercise report: %1</source>
        <translation>Rapport d’exercices&#xa0;: %1</translation>
    </message>
    <message>
        <source>Student: %1</source>
        <translation>Élève&#xa0;: %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Date&#xa0;: %1</translation>
    </message>
    <message>
        <source>No exercise was checked in this run.</source>
        <translation>Aucun exercice n’a été vérifié dans cette séance.</translation>
    </message>
    <message>
        <source>Altogether %1 of %2 right at the first Check.</source>
        <translation>En tout %1 sur %2 justes à la première vérification.</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>CSV for a gradebook (*.csv)</source>
        <translation>CSV pour un carnet de notes (*.csv)</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Enregistrer le rapport</translation>
    </message>
    <message>
        <source>Your name:</source>
        <translation>Votre nom&#xa0;:</translation>
    </message>
    <message>
        <source>Exercise report %1</source>
        <translation>Rapport d’exercices %1</translation>
    </message>
    <message>
        <source>The report could not be saved as “%1”.</source>
        <translation>Le rapport n’a pas pu être enregistré sous «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>ExportItems</name>
    <message>
        <source>Drawn by %1</source>
        <translation>Dessiné avec %1</translation>
    </message>
    <message>
        <source>The picture could not be written.</source>
        <translation>L’image n’a pas pu être écrite.</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copier l’image</translation>
    </message>
    <message>
        <source>Copy truth table</source>
        <translation>Copier la table de vérité</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <translation>Enregistrer l’image…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Enregistrer l’image</translation>
    </message>
    <message>
        <source>The picture could not be saved as “%1”.</source>
        <translation>L’image n’a pas pu être enregistrée sous «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Print %1</source>
        <translation>Imprimer %1</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Le disque est plein.</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>Cannot read the picture &quot;%1&quot;: %2</source>
        <translation>Impossible de lire l’image «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>it is a link to a folder (%1), not a file.</source>
        <translation>c’est un lien vers un dossier (%1), pas un fichier.</translation>
    </message>
    <message>
        <source>it is a folder, not a file.</source>
        <translation>c’est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>it is a link to a named pipe (%1), not a file.</source>
        <translation>c’est un lien vers un tube nommé (%1), pas un fichier.</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file.</source>
        <translation>c’est un tube nommé, pas un fichier.</translation>
    </message>
    <message>
        <source>it is a link to a character device (%1), not a file.</source>
        <translation>c’est un lien vers un périphérique caractère (%1), pas un fichier.</translation>
    </message>
    <message>
        <source>it is a character device, not a file.</source>
        <translation>c’est un périphérique caractère, pas un fichier.</translation>
    </message>
    <message>
        <source>it is a link to a block device (%1), not a file.</source>
        <translation>c’est un lien vers un périphérique bloc (%1), pas un fichier.</translation>
    </message>
    <message>
        <source>it is a block device, not a file.</source>
        <translation>c’est un périphérique bloc, pas un fichier.</translation>
    </message>
    <message>
        <source>it is a link to a socket (%1), not a file.</source>
        <translation>c’est un lien vers un socket (%1), pas un fichier.</translation>
    </message>
    <message>
        <source>it is a socket, not a file.</source>
        <translation>c’est un socket, pas un fichier.</translation>
    </message>
    <message>
        <source>it is a link to something that is not a regular file (%1).</source>
        <translation>c’est un lien vers quelque chose qui n’est pas un fichier ordinaire (%1).</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>the picture is too large (%1 x %2 pixels; the limit is %3 MiB of pixels).</source>
        <translation>l’image est trop grande (%1 x %2 pixels&#xa0;; la limite est de %3 Mio de pixels).</translation>
    </message>
    <message>
        <source>there is not enough memory for its %1 x %2 pixels.</source>
        <translation>la mémoire ne suffit pas pour ses %1 x %2 pixels.</translation>
    </message>
    <message>
        <source>it is not a picture in the %1 format.</source>
        <translation>ce n’est pas une image au format %1.</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 n’existe pas</translation>
    </message>
    <message>
        <source>a part of %1 is a file, not a folder</source>
        <translation>une partie de %1 est un fichier, pas un dossier</translation>
    </message>
    <message>
        <source>a name in %1 is too long</source>
        <translation>un nom dans %1 est trop long</translation>
    </message>
    <message>
        <source>a folder on the way to %1 cannot be opened</source>
        <translation>un dossier sur le chemin de %1 ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>the file is too large (%1 bytes; the limit is %2 MiB).</source>
        <translation>le fichier est trop gros (%1 octets&#xa0;; la limite est de %2 Mio).</translation>
    </message>
    <message>
        <source>the file is empty.</source>
        <translation>le fichier est vide.</translation>
    </message>
    <message>
        <source>it is a link that loops (%1), not a file.</source>
        <translation>c’est un lien qui tourne en boucle (%1), pas un fichier.</translation>
    </message>
    <message>
        <source>it is a broken link (%1), not a file.</source>
        <translation>c’est un lien cassé (%1), pas un fichier.</translation>
    </message>
    <message>
        <source>the file does not exist.</source>
        <translation>le fichier n’existe pas.</translation>
    </message>
    <message>
        <source>a part of the path is a file, not a folder.</source>
        <translation>une partie du chemin est un fichier, pas un dossier.</translation>
    </message>
    <message>
        <source>the file cannot be opened (%1).</source>
        <translation>le fichier ne peut pas être ouvert (%1).</translation>
    </message>
    <message>
        <source>the file cannot be read (%1).</source>
        <translation>le fichier ne peut pas être lu (%1).</translation>
    </message>
    <message>
        <source>the file changed while it was read.</source>
        <translation>le fichier a changé pendant sa lecture.</translation>
    </message>
</context>
<context>
    <name>Propagation</name>
    <message>
        <source>%1: static-0 hazard, 1 from t = %2 to t = %3</source>
        <translation>%1 : aléa statique à 0, 1 de t = %2 à t = %3</translation>
    </message>
    <message>
        <source>%1: static-1 hazard, 0 from t = %2 to t = %3</source>
        <translation>%1 : aléa statique à 1, 0 de t = %2 à t = %3</translation>
    </message>
    <message>
        <source>%1: dynamic hazard, %2 changes from t = %3 to t = %4</source>
        <translation>%1 : aléa dynamique, %2 changements de t = %3 à t = %4</translation>
    </message>
    <message>
        <source>%1 and %2 both High from t = %3 to t = %4</source>
        <translation>%1 et %2 tous deux à l’état haut de t = %3 à t = %4</translation>
    </message>
    <message>
        <source>settled at t = %1</source>
        <translation>stable à t = %1</translation>
    </message>
    <message>
        <source>%1 makes %2 rise for %3</source>
        <translation>%1 fait monter %2 pendant %3</translation>
    </message>
    <message>
        <source>%1 makes %2 fall for %3</source>
        <translation>%1 fait descendre %2 pendant %3</translation>
    </message>
    <message>
        <source>%1 makes %2 change %3 times</source>
        <translation>%1 fait changer %2 %3 fois</translation>
    </message>
    <message>
        <source>%1 makes %2 and %3 both High for %4</source>
        <translation>%1 met %2 et %3 tous deux à l’état haut pendant %4</translation>
    </message>
</context>
<context>
    <name>PropagationView</name>
    <message>
        <source>Step the propagation</source>
        <translation>Suivre la propagation pas à pas</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Pas suivant</translation>
    </message>
    <message>
        <source>Previous step</source>
        <translation>Pas précédent</translation>
    </message>
    <message>
        <source>To the end</source>
        <translation>Jusqu’à la fin</translation>
    </message>
    <message>
        <source>Gate delays…</source>
        <translation>Retards des portes…</translation>
    </message>
    <message>
        <source>Hazards of this circuit</source>
        <translation>Aléas de ce circuit</translation>
    </message>
    <message>
        <source>Save timing…</source>
        <translation>Enregistrer le chronogramme…</translation>
    </message>
    <message>
        <source>Propagation stepped: toggle an input, then step with %1.</source>
        <translation>Propagation pas à pas : basculez une entrée, puis avancez avec %1.</translation>
    </message>
    <message>
        <source>Propagation off.</source>
        <translation>Propagation désactivée.</translation>
    </message>
    <message>
        <source>%1 rises to 1</source>
        <translation>%1 monte à 1</translation>
    </message>
    <message>
        <source>%1 falls to 0</source>
        <translation>%1 descend à 0</translation>
    </message>
    <message>
        <source>%1, %2 and %3 both High</source>
        <translation>%1, %2 et %3 tous deux à l’état haut</translation>
    </message>
    <message>
        <source>static-0 hazard</source>
        <translation>aléa statique à 0</translation>
    </message>
    <message>
        <source>static-1 hazard</source>
        <translation>aléa statique à 1</translation>
    </message>
    <message>
        <source>dynamic hazard</source>
        <translation>aléa dynamique</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>t = %1: nothing changes</source>
        <translation>t = %1 : rien ne change</translation>
    </message>
    <message>
        <source>t = %1: %2</source>
        <translation>t = %1 : %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1 ; %2</translation>
    </message>
    <message>
        <source>%1: no toggle makes a glitch.</source>
        <translation>%1 : aucun basculement ne produit de glitch.</translation>
    </message>
    <message>
        <source>With NOT %1, AND %2, OR %3: each toggle that makes a glitch. Choose one to step it.</source>
        <translation>Avec inverseur %1, ET %2, OU %3 : chaque basculement qui produit un glitch. Choisissez-en un pour le suivre pas à pas.</translation>
    </message>
    <message>
        <source>Gate delays</source>
        <translation>Retards des portes</translation>
    </message>
    <message>
        <source>NOT gates:</source>
        <translation>Inverseurs :</translation>
    </message>
    <message>
        <source>AND gates:</source>
        <translation>Portes ET :</translation>
    </message>
    <message>
        <source>OR gates:</source>
        <translation>Portes OU :</translation>
    </message>
    <message>
        <source>There is no propagation to save.</source>
        <translation>Il n’y a pas de propagation à enregistrer.</translation>
    </message>
    <message>
        <source>Save timing</source>
        <translation>Enregistrer le chronogramme</translation>
    </message>
    <message>
        <source>Value Change Dump (*.vcd)</source>
        <translation>Value Change Dump (*.vcd)</translation>
    </message>
    <message>
        <source>The timing could not be saved as “%1”.</source>
        <translation>Le chronogramme n’a pas pu être enregistré sous « %1 ».</translation>
    </message>
    <message>
        <source>%1: no toggle makes a glitch; each output is one gate of the inputs.</source>
        <translation>%1 : aucun basculement ne produit de glitch ; chaque sortie est une seule porte des entrées.</translation>
    </message>
</context>
<context>
    <name>Readout</name>
    <message>
        <source>OR gate</source>
        <translation>Porte OU</translation>
    </message>
    <message>
        <source>AND gate</source>
        <translation>Porte ET</translation>
    </message>
    <message>
        <source>Inverter</source>
        <translation>Inverseur</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>Porte</translation>
    </message>
    <message>
        <source>%1 = NOT %2 = NOT %3 = %4</source>
        <translation>%1 = NON %2 = NON %3 = %4</translation>
    </message>
    <message>
        <source>Switch %1, closed</source>
        <translation>Interrupteur %1, fermé</translation>
    </message>
    <message>
        <source>Switch %1, open</source>
        <translation>Interrupteur %1, ouvert</translation>
    </message>
    <message>
        <source>LED %1, lit</source>
        <translation>LED %1, allumée</translation>
    </message>
    <message>
        <source>LED %1, dark</source>
        <translation>LED %1, éteinte</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Truth table</source>
        <translation>Table de vérité</translation>
    </message>
    <message>
        <source>%1: %2 = %3</source>
        <translation>%1&#xa0;: %2 = %3</translation>
    </message>
    <message>
        <source>LED %1, hidden</source>
        <translation>LED %1, cachée</translation>
    </message>
    <message>
        <source>LED %1, hidden, predicted High</source>
        <translation>LED %1, cachée, prédite à l’état haut</translation>
    </message>
    <message>
        <source>LED %1, hidden, predicted Low</source>
        <translation>LED %1, cachée, prédite à l’état bas</translation>
    </message>
    <message>
        <source>%1 = NOT %2</source>
        <translation>%1 = NON %2</translation>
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
        <translation>%1&#xa0;: haut</translation>
    </message>
    <message>
        <source>%1: Low</source>
        <translation>%1&#xa0;: bas</translation>
    </message>
    <message>
        <source>Show signal levels on wires</source>
        <translation>Afficher les niveaux sur les fils</translation>
    </message>
    <message>
        <source>Mark the present row of the truth table</source>
        <translation>Marquer la ligne actuelle de la table de vérité</translation>
    </message>
    <message>
        <source>Truth table, row %1 of %2 marked: %3</source>
        <translation>Table de vérité, ligne %1 sur %2 marquée&#xa0;: %3</translation>
    </message>
    <message>
        <source>Truth table: no row marked, no row fits the present inputs</source>
        <translation>Table de vérité&#xa0;: aucune ligne marquée, aucune ne correspond aux entrées</translation>
    </message>
    <message>
        <source>Signal levels shown.</source>
        <translation>Niveaux des signaux affichés.</translation>
    </message>
    <message>
        <source>Signal levels hidden.</source>
        <translation>Niveaux des signaux masqués.</translation>
    </message>
    <message>
        <source>Truth table: no row marked.</source>
        <translation>Table de vérité&#xa0;: aucune ligne marquée.</translation>
    </message>
</context>
<context>
    <name>TfKelvo</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Electronics simulation.</source>
        <translation>Simulation électronique.</translation>
    </message>
    <message>
        <source>Version 1.0, September 2020.</source>
        <translation>Version 1.0, septembre 2020.</translation>
    </message>
    <message>
        <source>About &quot;Kelvaro&quot;</source>
        <translation>À propos de «&#xa0;Kelvaro&#xa0;»</translation>
    </message>
</context>
<context>
    <name>TimingDiagram</name>
    <message>
        <source>Timing diagram</source>
        <translation>Chronogramme</translation>
    </message>
    <message>
        <source>Timing diagram: %1</source>
        <translation>Chronogramme : %1</translation>
    </message>
    <message>
        <source>Toggle a switch or a data line: the change is shown at t = 0, and each step is one gate delay.</source>
        <translation>Basculez un interrupteur ou une ligne de données : le changement apparaît à t = 0, et chaque pas dure un retard de porte.</translation>
    </message>
    <message>
        <source>No glitch.</source>
        <translation>Aucun glitch.</translation>
    </message>
</context>
<context>
    <name>TraceView</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Trace an output to its inputs</source>
        <translation>Suivre une sortie jusqu’à ses entrées</translation>
    </message>
    <message>
        <source>Trace off.</source>
        <translation>Suivi désactivé.</translation>
    </message>
    <message>
        <source>Output to trace</source>
        <translation>Sortie à suivre</translation>
    </message>
    <message>
        <source>Trace %1</source>
        <translation>Suivre %1</translation>
    </message>
    <message>
        <source>now no single input would change it</source>
        <translation>maintenant aucune entrée seule ne la changerait</translation>
    </message>
    <message>
        <source>now each of them would change it</source>
        <translation>maintenant chacune d’elles la changerait</translation>
    </message>
    <message>
        <source>now only %1 would change it</source>
        <translation>maintenant seule %1 la changerait</translation>
    </message>
    <message>
        <source>now %1 would change it</source>
        <translation>maintenant %1 la changerait</translation>
    </message>
    <message>
        <source>%1 depends on %2; %3.</source>
        <translation>%1 dépend de %2&#xa0;; %3.</translation>
    </message>
    <message>
        <source>would change %1</source>
        <translation>changerait %1</translation>
    </message>
</context>
<context>
    <name>Warnings</name>
    <message>
        <source>Encoder issue</source>
        <translation>Problème de codeur</translation>
    </message>
    <message>
        <source>All input lines shouldn&apos;t be Low at the same time!</source>
        <translation>Les lignes d’entrée ne devraient pas être toutes à l’état bas en même temps&#xa0;!</translation>
    </message>
    <message>
        <source>Only one single input line should be active High at a time!</source>
        <translation>Une seule ligne d’entrée devrait être à l’état haut à la fois&#xa0;!</translation>
    </message>
</context>
</TS>
