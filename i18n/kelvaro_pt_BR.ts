<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Design</name>
    <message>
        <source>Block diagram of the 4-to-2 encoder: inputs Y₃, Y₂, Y₁, Y₀; outputs A₁, A₀</source>
        <translation>Diagrama de blocos do codificador de 4 para 2: entradas Y₃, Y₂, Y₁, Y₀; saídas A₁, A₀</translation>
    </message>
    <message>
        <source>Block diagram of the 8-to-3 encoder: inputs Y₇, Y₆, Y₅, Y₄, Y₃, Y₂, Y₁, Y₀; outputs A₂, A₁, A₀</source>
        <translation>Diagrama de blocos do codificador de 8 para 3: entradas Y₇, Y₆, Y₅, Y₄, Y₃, Y₂, Y₁, Y₀; saídas A₂, A₁, A₀</translation>
    </message>
    <message>
        <source>No block diagram for the 4-to-2 priority encoder: inputs Y₃, Y₂, Y₁, Y₀; outputs A₁, A₀, V</source>
        <translation>Sem diagrama de blocos para o codificador de prioridade de 4 para 2: entradas Y₃, Y₂, Y₁, Y₀; saídas A₁, A₀, V</translation>
    </message>
    <message>
        <source>Block diagram of the 2-to-4 decoder: inputs A₁, A₀, E; outputs Y₃, Y₂, Y₁, Y₀</source>
        <translation>Diagrama de blocos do decodificador de 2 para 4: entradas A₁, A₀, E; saídas Y₃, Y₂, Y₁, Y₀</translation>
    </message>
    <message>
        <source>Block diagram of the 4x1 multiplexer: data inputs I₃, I₂, I₁, I₀; selection lines S₁, S₀; output Y</source>
        <translation>Diagrama de blocos do multiplexador 4x1: entradas de dados I₃, I₂, I₁, I₀; linhas de seleção S₁, S₀; saída Y</translation>
    </message>
    <message>
        <source>Block diagram of the 1x4 demultiplexer: input I; selection lines S₁, S₀; outputs Y₃, Y₂, Y₁, Y₀</source>
        <translation>Diagrama de blocos do demultiplexador 1x4: entrada I; linhas de seleção S₁, S₀; saídas Y₃, Y₂, Y₁, Y₀</translation>
    </message>
    <message>
        <source>An encoder is a combinational circuit that has a maximum of 2n input lines and n output lines. It will produce a  binary code equivalent to the input, which is active High. Therefore, the encoder encodes 2n input lines with n bits.</source>
        <translation>Um codificador é um circuito combinacional que tem no máximo 2n linhas de entrada e n linhas de saída. Ele produz o código binário da entrada que está em nível alto. Assim, o codificador codifica 2n linhas de entrada com n bits.</translation>
    </message>
    <message>
        <source>A 4-to-2 encoder has four inputs Y3, Y2, Y1, Y0 and two outputs A1, A0.</source>
        <translation>Um codificador de 4 para 2 tem quatro entradas Y3, Y2, Y1, Y0 e duas saídas A1, A0.</translation>
    </message>
    <message>
        <source>An encoder is a combinational circuit that has maximum of  2n input lines and  n output lines. It will produce a binary code equivalent to the input, which is active High. Therefore, the encoder encodes 2n input lines with n bits.</source>
        <translation>Um codificador é um circuito combinacional que tem no máximo 2n linhas de entrada e n linhas de saída. Ele produz o código binário da entrada que está em nível alto. Assim, o codificador codifica 2n linhas de entrada com n bits.</translation>
    </message>
    <message>
        <source>A 8-to-3 encoder has eight inputs Y7, Y6, Y5, Y4, Y3, Y2, Y1, Y0 and three outputs A2, A1, A0. In fact, this circuit is an octal to binary encoder.</source>
        <translation>Um codificador de 8 para 3 tem oito entradas Y7, Y6, Y5, Y4, Y3, Y2, Y1, Y0 e três saídas A2, A1, A0. Na verdade, este circuito é um codificador de octal para binário.</translation>
    </message>
    <message>
        <source>Normal encoders have two drawbacks: 1. ambiguity when all outputs are equal to zero  (Y0 being  active High  OR all inputs being  Low);  2. possible  incorrect code when more than one input is active High.</source>
        <translation>Os codificadores simples têm duas desvantagens: 1. ambiguidade quando todas as saídas valem zero (Y0 em nível alto OU todas as entradas em nível baixo); 2. um código possivelmente incorreto quando mais de uma entrada está em nível alto.</translation>
    </message>
    <message>
        <source>These  drawbacks may be overcome by using a  priority encoder. The first  issue is solved by a  supplementary  output  V, set to  1 if the  input is valid (not all inputs Low).  To resolve the second one, a priority is assigned to each input in a way that the  output will be the  binary code corresponding to the active High input, which has higher priority.</source>
        <translation>Um codificador de prioridade supera essas desvantagens. A primeira é resolvida por uma saída adicional V, que vale 1 se a entrada for válida (nem todas as entradas em nível baixo). Para a segunda, cada entrada recebe uma prioridade, de modo que a saída é o código binário da entrada em nível alto de maior prioridade.</translation>
    </message>
    <message>
        <source>A 4-to-2 priority encoder has four inputs Y3, Y2, Y1, Y0 and three outputs A1, A0, V.</source>
        <translation>Um codificador de prioridade de 4 para 2 tem quatro entradas Y3, Y2, Y1, Y0 e três saídas A1, A0, V.</translation>
    </message>
    <message>
        <source>A decoder is a  combinational circuit  that has  n input lines and a  maximum of  2n output lines. One of these outputs will be active High based on the combination of inputs present,  but this only if the decoder is  enabled (input E is  active High). The outputs of a decoder are nothing but the min terms of n input variables</source>
        <translation>Um decodificador é um circuito combinacional que tem n linhas de entrada e no máximo 2n linhas de saída. Conforme a combinação das entradas, uma dessas saídas vai para nível alto, mas só se o decodificador estiver habilitado (entrada E em nível alto). As saídas de um decodificador são apenas os mintermos de n variáveis de entrada</translation>
    </message>
    <message>
        <source>A 2-to-4 decoder has three inputs A1, A0, E and four outputs Y3, Y2, Y1, Y0.</source>
        <translation>Um decodificador de 2 para 4 tem três entradas A1, A0, E e quatro saídas Y3, Y2, Y1, Y0.</translation>
    </message>
    <message>
        <source>A  multiplexer is a  combinational circuit that has a  maximum of  2n data inputs,  n selection lines and one single output line. One of the data inputs will be connected to the output, based on the values of the selection lines.</source>
        <translation>Um multiplexador é um circuito combinacional que tem no máximo 2n entradas de dados, n linhas de seleção e uma única linha de saída. Conforme os valores das linhas de seleção, uma das entradas de dados é ligada à saída.</translation>
    </message>
    <message>
        <source>As there are  n selection lines, there will be  2n possible combinations of  zeros and ones. So, each combination will select exactly one data input.</source>
        <translation>Como há n linhas de seleção, há 2n combinações possíveis de zeros e uns. Assim, cada combinação seleciona exatamente uma entrada de dados.</translation>
    </message>
    <message>
        <source>A 4x1 multiplexer has four data inputs I3, I2, I1, I0,  two selection lines S1, S0 and one output Y.</source>
        <translation>Um multiplexador 4x1 tem quatro entradas de dados I3, I2, I1, I0, duas linhas de seleção S1, S0 e uma saída Y.</translation>
    </message>
    <message>
        <source>A  demultiplexer is a  combinational circuit, that has one single input,  n selection lines and a  maximum of  2n outputs.  The input will be connected to one of these outputs, based on the values of the selection lines.</source>
        <translation>Um demultiplexador é um circuito combinacional que tem uma única entrada, n linhas de seleção e no máximo 2n saídas. Conforme os valores das linhas de seleção, a entrada é ligada a uma dessas saídas.</translation>
    </message>
    <message>
        <source>As there are n selection lines,  there will be 2n possible combinations of zeros and ones. So, each combination will select exactly one output.</source>
        <translation>Como há n linhas de seleção, há 2n combinações possíveis de zeros e uns. Assim, cada combinação seleciona exatamente uma saída.</translation>
    </message>
    <message>
        <source>A 1x4 demultiplexer has one input I, two selection lines, S1, S0 and four outputs Y3, Y2, Y1, Y0.</source>
        <translation>Um demultiplexador 1x4 tem uma entrada I, duas linhas de seleção S1, S0 e quatro saídas Y3, Y2, Y1, Y0.</translation>
    </message>
    <message>
        <source>Combinational circuits</source>
        <translation>Circuitos combinacionais</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Common logic gates based electronics: Combinational circuits.</source>
        <translation>Eletrônica com portas lógicas comuns: circuitos combinacionais.</translation>
    </message>
    <message>
        <source>Please, select a circuit:</source>
        <translation>Escolha um circuito:</translation>
    </message>
    <message>
        <source> 4-to-2 encoder</source>
        <translation> Codificador de 4 para 2</translation>
    </message>
    <message>
        <source> 8-to-3 encoder</source>
        <translation> Codificador de 8 para 3</translation>
    </message>
    <message>
        <source> 4-to-2 priority encoder</source>
        <translation> Codificador de prioridade de 4 para 2</translation>
    </message>
    <message>
        <source> 2-to-4 decoder</source>
        <translation> Decodificador de 2 para 4</translation>
    </message>
    <message>
        <source> 4x1 multiplexer</source>
        <translation> Multiplexador 4x1</translation>
    </message>
    <message>
        <source> 1x4 demultiplexer</source>
        <translation> Demultiplexador 1x4</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>2-to-4 Decoder.</source>
        <translation>Decodificador de 2 para 4.</translation>
    </message>
    <message>
        <source>Truth table:</source>
        <translation>Tabela-verdade:</translation>
    </message>
    <message>
        <source>Boolean functions:</source>
        <translation>Funções booleanas:</translation>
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
        <translation>Saída</translation>
    </message>
    <message>
        <source>The 2-to-4 decoder decodes two bits to the four outputs.: 00 → Y0, 01 → Y1, 10 → Y2, 11 → Y3.</source>
        <translation>O decodificador de 2 para 4 decodifica dois bits nas quatro saídas: 00 → Y0, 01 → Y1, 10 → Y2, 11 → Y3.</translation>
    </message>
    <message>
        <source>However, decoding is only done, if the Enable input E is active High!</source>
        <translation>Mas só decodifica se a entrada de habilitação E estiver em nível alto!</translation>
    </message>
    <message>
        <source>2-to-4 Decoder</source>
        <translation>Decodificador de 2 para 4</translation>
    </message>
    <message>
        <source>1x4 Demultiplexer.</source>
        <translation>Demultiplexador 1x4.</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Seleção</translation>
    </message>
    <message>
        <source>If the line  i is  selected, i.e. if  S1S0 is the  binary code for i, the output Yᵢ is  Low or High as is the input I.</source>
        <translation>Se a linha i estiver selecionada, isto é, se S1S0 for o código binário de i, a saída Yᵢ fica em nível baixo ou alto como a entrada I.</translation>
    </message>
    <message>
        <source>The  1x4 demultiplexer connects the input to one of the  4 output lines, based on the combination of inputs  (the binary code) present at the two selection lines S1 and S0: 00 → Y0, 01 → Y1, 10 → Y2, 11 → Y3.</source>
        <translation>O demultiplexador 1x4 liga a entrada a uma das 4 linhas de saída, conforme a combinação (o código binário) presente nas duas linhas de seleção S1 e S0: 00 → Y0, 01 → Y1, 10 → Y2, 11 → Y3.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Use colored output LEDs</source>
        <translation>LEDs de saída coloridos</translation>
    </message>
    <message>
        <source>1x4 Demultiplexer</source>
        <translation>Demultiplexador 1x4</translation>
    </message>
    <message>
        <source>4-to-2 Encoder.</source>
        <translation>Codificador de 4 para 2.</translation>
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
        <translation>O codificador de 4 para 2 codifica as quatro entradas com dois bits: Y0 → 00, Y1 → 01, Y2 → 10, Y3 → 11.</translation>
    </message>
    <message>
        <source>In this simple circuit, the  Y0  input line is not connected:  As it is supposed that there is always exactly one line High,  Y1, Y2 and Y3  being Low does mean that  Y0  is actually  High.</source>
        <translation>Neste circuito simples, a linha de entrada Y0 não está ligada: como se supõe que há sempre exatamente uma linha em nível alto, Y1, Y2 e Y3 em nível baixo significam que Y0 está em nível alto.</translation>
    </message>
    <message>
        <source>If no input line is High, or if  more than one input lines are High at the same time, the output is  senseless. These drawbacks may be solved by using a  priority encoder.</source>
        <translation>Se nenhuma linha de entrada estiver em nível alto, ou se mais de uma estiver ao mesmo tempo, a saída não tem sentido. Um codificador de prioridade resolve essas desvantagens.</translation>
    </message>
    <message>
        <source>Automatically push switches off</source>
        <translation>Abrir automaticamente as outras chaves</translation>
    </message>
    <message>
        <source>Do not display warning messages</source>
        <translation>Não mostrar avisos</translation>
    </message>
    <message>
        <source>4-to-2 Encoder</source>
        <translation>Codificador de 4 para 2</translation>
    </message>
    <message>
        <source>4-to-2 Priority Encoder.</source>
        <translation>Codificador de prioridade de 4 para 2.</translation>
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
        <translation>O codificador de prioridade de 4 para 2 resolve as desvantagens do codificador de 4 para 2 simples:</translation>
    </message>
    <message>
        <source>1. The validity output V is only High, when (at least) one of the 4 input lines is High.</source>
        <translation>1. A saída de validade V só fica em nível alto quando (pelo menos) uma das 4 linhas de entrada está em nível alto.</translation>
    </message>
    <message>
        <source>2. If more than one input is High at the same time, the output will be the binary code corresponding to the input with the higher priority.</source>
        <translation>2. Se mais de uma entrada estiver em nível alto ao mesmo tempo, a saída será o código binário da entrada de maior prioridade.</translation>
    </message>
    <message>
        <source>4-to-2 Priority Encoder</source>
        <translation>Codificador de prioridade de 4 para 2</translation>
    </message>
    <message>
        <source>8-to-3 Encoder.</source>
        <translation>Codificador de 8 para 3.</translation>
    </message>
    <message>
        <source>OR 2</source>
        <translation>OR 2</translation>
    </message>
    <message>
        <source>The 8-to-3 (octal to binary) encoder encodes the eight inputs with three bits.: Y0 → 000, Y1 → 001, Y2 → 010, Y3 → 011, Y4 → 100, etc.</source>
        <translation>O codificador de 8 para 3 (de octal para binário) codifica as oito entradas com três bits: Y0 → 000, Y1 → 001, Y2 → 010, Y3 → 011, Y4 → 100 etc.</translation>
    </message>
    <message>
        <source>The Y0 input line is not connected: As it is supposed that there is always exactly one line High, Y1 to Y7 being Low does mean that Y0 is actually High.</source>
        <translation>A linha de entrada Y0 não está ligada: como se supõe que há sempre exatamente uma linha em nível alto, Y1 a Y7 em nível baixo significam que Y0 está em nível alto.</translation>
    </message>
    <message>
        <source>8-to-3 Encoder</source>
        <translation>Codificador de 8 para 3</translation>
    </message>
    <message>
        <source>4x1 Multiplexer.</source>
        <translation>Multiplexador 4x1.</translation>
    </message>
    <message>
        <source>If the input line i is selected, i.e. if  S1S0 is the  binary code  for i, the  output Y is Low or High as is the input Iᵢ.</source>
        <translation>Se a linha de entrada i estiver selecionada, isto é, se S1S0 for o código binário de i, a saída Y fica em nível baixo ou alto como a entrada Iᵢ.</translation>
    </message>
    <message>
        <source>The 4x1 multiplexer connects one of the 4 input lines to the output Y, based on the combination of inputs (the binary code) present at the two selection lines S1 and S0: 00 → I0, 01 → I1, 10 → I2, 11 → I3.</source>
        <translation>O multiplexador 4x1 liga uma das 4 linhas de entrada à saída Y, conforme a combinação (o código binário) presente nas duas linhas de seleção S1 e S0: 00 → I0, 01 → I1, 10 → I2, 11 → I3.</translation>
    </message>
    <message>
        <source>To simulate the circuit: To open/close a switch, just click on its symbol. To set an input line High/Low, click on the corr. LED symbol.</source>
        <translation>Para simular o circuito: clique numa chave para abri-la ou fechá-la, e no LED de uma linha de entrada para pô-la em nível alto ou baixo.</translation>
    </message>
    <message>
        <source>Use colored input LEDs</source>
        <translation>LEDs de entrada coloridos</translation>
    </message>
    <message>
        <source>4x1 Multiplexer</source>
        <translation>Multiplexador 4x1</translation>
    </message>
    <message>
        <source>To simulate the circuit, just click on the switch symbols...</source>
        <translation>Para simular o circuito, clique nas chaves...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Verificar</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Carry on to keep working, or end the program.</source>
        <translation>Continue para seguir trabalhando, ou encerre o programa.</translation>
    </message>
    <message>
        <source>The program cannot safely go on and will end.</source>
        <translation>O programa não pode continuar com segurança e será encerrado.</translation>
    </message>
    <message>
        <source>Carry on</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>End program</source>
        <translation>Encerrar o programa</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Ocorreu um erro desconhecido.</translation>
    </message>
</context>
<context>
    <name>Exercise</name>
    <message>
        <source>Exercise</source>
        <translation>Exercício</translation>
    </message>
    <message>
        <source>Predict the outputs</source>
        <translation>Prever as saídas</translation>
    </message>
    <message>
        <source>Fill in the truth table</source>
        <translation>Preencher a tabela-verdade</translation>
    </message>
    <message>
        <source>Find the fault</source>
        <translation>Encontrar o defeito</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>New fault</source>
        <translation>Novo defeito</translation>
    </message>
    <message>
        <source>Fault number…</source>
        <translation>Número do defeito…</translation>
    </message>
    <message>
        <source>Name the faulty line</source>
        <translation>Nomear a linha com defeito</translation>
    </message>
    <message>
        <source>Show the fault</source>
        <translation>Mostrar o defeito</translation>
    </message>
    <message>
        <source>%1 of %2 right this run.</source>
        <translation>Acertos nesta sessão: %1 de %2.</translation>
    </message>
    <message>
        <source>Predict the outputs: press each covered LED (1, then 0), then Check.</source>
        <translation>Prever as saídas: pressione cada LED coberto (1, depois 0) e então clique em Verificar.</translation>
    </message>
    <message>
        <source>Fill in the truth table: type 0, 1 or a data line in each output cell (Space steps through them), then Check.</source>
        <translation>Preencher a tabela-verdade: digite 0, 1 ou uma linha de dados em cada célula de saída (Espaço percorre os valores) e então clique em Verificar.</translation>
    </message>
    <message>
        <source>A new round: predict the outputs for these inputs, then Check.</source>
        <translation>Uma nova rodada: preveja as saídas para estas entradas e então clique em Verificar.</translation>
    </message>
    <message>
        <source>%1 of %2 right.</source>
        <translation>Acertos: %1 de %2.</translation>
    </message>
    <message>
        <source>X is not a level an output can have: for given inputs each output has one level.</source>
        <translation>X não é um nível que uma saída possa ter: para entradas dadas, cada saída tem um só nível.</translation>
    </message>
    <message>
        <source>%1 is not one of this column&apos;s entries.</source>
        <translation>%1 não é um dos valores desta coluna.</translation>
    </message>
    <message>
        <source>Fault %1: a line is stuck. Click it, or name it from the menu.</source>
        <translation>Defeito %1: uma linha está presa. Clique nela ou nomeie-a no menu.</translation>
    </message>
    <message>
        <source>Fault number</source>
        <translation>Número do defeito</translation>
    </message>
    <message>
        <source>Fault number (%1 to %2):</source>
        <translation>Número do defeito (%1 a %2):</translation>
    </message>
    <message>
        <source>Right: %1 was stuck at %2 (fault %3).</source>
        <translation>Certo: %1 estava presa em %2 (defeito %3).</translation>
    </message>
    <message>
        <source>The fault: %1 was stuck at %2 (fault %3).</source>
        <translation>O defeito: %1 estava presa em %2 (defeito %3).</translation>
    </message>
    <message>
        <source>There is no fault %1: this window&apos;s faults are numbered 1 to %2.</source>
        <translation>Não há defeito %1: os defeitos desta janela são numerados de 1 a %2.</translation>
    </message>
    <message>
        <source>Show the answers</source>
        <translation>Mostrar as respostas</translation>
    </message>
    <message>
        <source>A hint</source>
        <translation>Uma dica</translation>
    </message>
    <message>
        <source>Save report…</source>
        <translation>Salvar relatório…</translation>
    </message>
    <message>
        <source>End the exercise</source>
        <translation>Encerrar o exercício</translation>
    </message>
    <message>
        <source>End the exercise? The answers not yet checked will be lost.</source>
        <translation>Encerrar o exercício? As respostas ainda não verificadas serão perdidas.</translation>
    </message>
    <message>
        <source>Nothing to check yet: give an answer, then Check.</source>
        <translation>Ainda não há nada a verificar: dê uma resposta e então Verificar.</translation>
    </message>
    <message>
        <source>%1 of %2 right; %3 still open.</source>
        <translation>%1 de %2 certas; %3 ainda em aberto.</translation>
    </message>
    <message>
        <source>The answers are shown. %1</source>
        <translation>As respostas estão à mostra. %1</translation>
    </message>
    <message>
        <source>%1 stuck at %2</source>
        <translation>%1 travada em %2</translation>
    </message>
    <message>
        <source>Not %1.</source>
        <translation>Não é %1.</translation>
    </message>
    <message>
        <source>%1 would have looked the same.</source>
        <translation>%1 teria parecido igual.</translation>
    </message>
    <message>
        <source>Try %1 and watch %2.</source>
        <translation>Experimente %1 e observe %2.</translation>
    </message>
    <message>
        <source>New inputs</source>
        <translation>Novas entradas</translation>
    </message>
    <message>
        <source>A new round: the predictions %1 were dropped.</source>
        <translation>Uma nova rodada: as previsões %1 foram descartadas.</translation>
    </message>
    <message>
        <source>New inputs: %1. Predict the outputs, then Check.</source>
        <translation>Novas entradas: %1. Preveja as saídas e então Verificar.</translation>
    </message>
    <message>
        <source>Start with %1: it depends on %2 only.</source>
        <translation>Comece por %1: depende apenas de %2.</translation>
    </message>
    <message>
        <source>Start with row %1 of the table.</source>
        <translation>Comece pela linha %1 da tabela-verdade.</translation>
    </message>
    <message>
        <source>Watch %1 with these inputs.</source>
        <translation>Observe %1 com estas entradas.</translation>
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
        <translation>A tabela-verdade</translation>
    </message>
    <message>
        <source>Fault %1</source>
        <translation>Defeito %1</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Aluno</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Janela</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Exercício</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Questão</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Respostas</translation>
    </message>
    <message>
        <source>Right at the first Check</source>
        <translation>Corretas na primeira verificação</translation>
    </message>
    <message>
        <source>Exercise report</source>
        <translation>Relatório de exercícios</translation>
    </message>
    <message>
        <source>Exercise report: %1</source>
        <translation>Relatório de exercícios: %1</translation>
    </message>
    <message>
        <source>Student: %1</source>
        <translation>Aluno: %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Data: %1</translation>
    </message>
    <message>
        <source>No exercise was checked in this run.</source>
        <translation>Nenhum exercício foi verificado nesta sessão.</translation>
    </message>
    <message>
        <source>Altogether %1 of %2 right at the first Check.</source>
        <translation>Ao todo %1 de %2 corretas na primeira verificação.</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>CSV for a gradebook (*.csv)</source>
        <translation>CSV para um diário de notas (*.csv)</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Salvar relatório</translation>
    </message>
    <message>
        <source>Your name:</source>
        <translation>Seu nome:</translation>
    </message>
    <message>
        <source>Exercise report %1</source>
        <translation>Relatório de exercícios %1</translation>
    </message>
    <message>
        <source>The report could not be saved as “%1”.</source>
        <translation>Não foi possível salvar o relatório como “%1”.</translation>
    </message>
</context>
<context>
    <name>ExportItems</name>
    <message>
        <source>Drawn by %1</source>
        <translation>Desenhado com o %1</translation>
    </message>
    <message>
        <source>The picture could not be written.</source>
        <translation>Não foi possível gravar a imagem.</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copiar a imagem</translation>
    </message>
    <message>
        <source>Copy truth table</source>
        <translation>Copiar a tabela-verdade</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <translation>Salvar a imagem…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Salvar a imagem</translation>
    </message>
    <message>
        <source>The picture could not be saved as “%1”.</source>
        <translation>Não foi possível salvar a imagem como “%1”.</translation>
    </message>
    <message>
        <source>Print %1</source>
        <translation>Imprimir %1</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>O disco está cheio.</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>Cannot read the picture &quot;%1&quot;: %2</source>
        <translation>Não é possível ler a imagem “%1”: %2</translation>
    </message>
    <message>
        <source>it is a link to a folder (%1), not a file.</source>
        <translation>é um link para uma pasta (%1), não um arquivo.</translation>
    </message>
    <message>
        <source>it is a folder, not a file.</source>
        <translation>é uma pasta, não um arquivo.</translation>
    </message>
    <message>
        <source>it is a link to a named pipe (%1), not a file.</source>
        <translation>é um link para um pipe nomeado (%1), não um arquivo.</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file.</source>
        <translation>é um pipe nomeado, não um arquivo.</translation>
    </message>
    <message>
        <source>it is a link to a character device (%1), not a file.</source>
        <translation>é um link para um dispositivo de caractere (%1), não um arquivo.</translation>
    </message>
    <message>
        <source>it is a character device, not a file.</source>
        <translation>é um dispositivo de caractere, não um arquivo.</translation>
    </message>
    <message>
        <source>it is a link to a block device (%1), not a file.</source>
        <translation>é um link para um dispositivo de bloco (%1), não um arquivo.</translation>
    </message>
    <message>
        <source>it is a block device, not a file.</source>
        <translation>é um dispositivo de bloco, não um arquivo.</translation>
    </message>
    <message>
        <source>it is a link to a socket (%1), not a file.</source>
        <translation>é um link para um socket (%1), não um arquivo.</translation>
    </message>
    <message>
        <source>it is a socket, not a file.</source>
        <translation>é um socket, não um arquivo.</translation>
    </message>
    <message>
        <source>it is a link to something that is not a regular file (%1).</source>
        <translation>é um link para algo que não é um arquivo comum (%1).</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>não é um arquivo comum.</translation>
    </message>
    <message>
        <source>the picture is too large (%1 x %2 pixels; the limit is %3 MiB of pixels).</source>
        <translation>a imagem é grande demais (%1 x %2 pixels; o limite é %3 MiB de pixels).</translation>
    </message>
    <message>
        <source>there is not enough memory for its %1 x %2 pixels.</source>
        <translation>não há memória suficiente para os seus %1 x %2 pixels.</translation>
    </message>
    <message>
        <source>it is not a picture in the %1 format.</source>
        <translation>não é uma imagem no formato %1.</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 não existe</translation>
    </message>
    <message>
        <source>a part of %1 is a file, not a folder</source>
        <translation>uma parte de %1 é um arquivo, não uma pasta</translation>
    </message>
    <message>
        <source>a name in %1 is too long</source>
        <translation>um nome em %1 é longo demais</translation>
    </message>
    <message>
        <source>a folder on the way to %1 cannot be opened</source>
        <translation>não é possível abrir uma pasta no caminho até %1</translation>
    </message>
    <message>
        <source>the file is too large (%1 bytes; the limit is %2 MiB).</source>
        <translation>o arquivo é grande demais (%1 bytes; o limite é %2 MiB).</translation>
    </message>
    <message>
        <source>the file is empty.</source>
        <translation>o arquivo está vazio.</translation>
    </message>
    <message>
        <source>it is a link that loops (%1), not a file.</source>
        <translation>é um link que forma um laço (%1), não um arquivo.</translation>
    </message>
    <message>
        <source>it is a broken link (%1), not a file.</source>
        <translation>é um link quebrado (%1), não um arquivo.</translation>
    </message>
    <message>
        <source>the file does not exist.</source>
        <translation>o arquivo não existe.</translation>
    </message>
    <message>
        <source>a part of the path is a file, not a folder.</source>
        <translation>uma parte do caminho é um arquivo, não uma pasta.</translation>
    </message>
    <message>
        <source>the file cannot be opened (%1).</source>
        <translation>não é possível abrir o arquivo (%1).</translation>
    </message>
    <message>
        <source>the file cannot be read (%1).</source>
        <translation>não é possível ler o arquivo (%1).</translation>
    </message>
    <message>
        <source>the file changed while it was read.</source>
        <translation>o arquivo mudou enquanto era lido.</translation>
    </message>
</context>
<context>
    <name>Propagation</name>
    <message>
        <source>%1: static-0 hazard, 1 from t = %2 to t = %3</source>
        <translation>%1: risco estático 0, 1 de t = %2 a t = %3</translation>
    </message>
    <message>
        <source>%1: static-1 hazard, 0 from t = %2 to t = %3</source>
        <translation>%1: risco estático 1, 0 de t = %2 a t = %3</translation>
    </message>
    <message>
        <source>%1: dynamic hazard, %2 changes from t = %3 to t = %4</source>
        <translation>%1: risco dinâmico, %2 mudanças de t = %3 a t = %4</translation>
    </message>
    <message>
        <source>%1 and %2 both High from t = %3 to t = %4</source>
        <translation>%1 e %2 ambos em nível alto de t = %3 a t = %4</translation>
    </message>
    <message>
        <source>settled at t = %1</source>
        <translation>estável em t = %1</translation>
    </message>
    <message>
        <source>%1 makes %2 rise for %3</source>
        <translation>%1 faz %2 subir por %3</translation>
    </message>
    <message>
        <source>%1 makes %2 fall for %3</source>
        <translation>%1 faz %2 descer por %3</translation>
    </message>
    <message>
        <source>%1 makes %2 change %3 times</source>
        <translation>%1 faz %2 mudar %3 vezes</translation>
    </message>
    <message>
        <source>%1 makes %2 and %3 both High for %4</source>
        <translation>%1 põe %2 e %3 ambos em nível alto por %4</translation>
    </message>
</context>
<context>
    <name>PropagationView</name>
    <message>
        <source>Step the propagation</source>
        <translation>Seguir a propagação passo a passo</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Próximo passo</translation>
    </message>
    <message>
        <source>Previous step</source>
        <translation>Passo anterior</translation>
    </message>
    <message>
        <source>To the end</source>
        <translation>Até o fim</translation>
    </message>
    <message>
        <source>Gate delays…</source>
        <translation>Atrasos das portas…</translation>
    </message>
    <message>
        <source>Hazards of this circuit</source>
        <translation>Riscos deste circuito</translation>
    </message>
    <message>
        <source>Save timing…</source>
        <translation>Salvar o diagrama de tempos…</translation>
    </message>
    <message>
        <source>Propagation stepped: toggle an input, then step with %1.</source>
        <translation>Propagação passo a passo: alterne uma entrada e avance com %1.</translation>
    </message>
    <message>
        <source>Propagation off.</source>
        <translation>Propagação desativada.</translation>
    </message>
    <message>
        <source>%1 rises to 1</source>
        <translation>%1 sobe para 1</translation>
    </message>
    <message>
        <source>%1 falls to 0</source>
        <translation>%1 desce para 0</translation>
    </message>
    <message>
        <source>%1, %2 and %3 both High</source>
        <translation>%1, %2 e %3 ambos em nível alto</translation>
    </message>
    <message>
        <source>static-0 hazard</source>
        <translation>risco estático 0</translation>
    </message>
    <message>
        <source>static-1 hazard</source>
        <translation>risco estático 1</translation>
    </message>
    <message>
        <source>dynamic hazard</source>
        <translation>risco dinâmico</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>t = %1: nothing changes</source>
        <translation>t = %1: nada muda</translation>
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
        <translation>%1: nenhuma alternância produz um glitch.</translation>
    </message>
    <message>
        <source>With NOT %1, AND %2, OR %3: each toggle that makes a glitch. Choose one to step it.</source>
        <translation>Com inversor %1, AND %2, OR %3: cada alternância que produz um glitch. Escolha uma para segui-la passo a passo.</translation>
    </message>
    <message>
        <source>Gate delays</source>
        <translation>Atrasos das portas</translation>
    </message>
    <message>
        <source>NOT gates:</source>
        <translation>Inversores:</translation>
    </message>
    <message>
        <source>AND gates:</source>
        <translation>Portas AND:</translation>
    </message>
    <message>
        <source>OR gates:</source>
        <translation>Portas OR:</translation>
    </message>
    <message>
        <source>There is no propagation to save.</source>
        <translation>Não há propagação para salvar.</translation>
    </message>
    <message>
        <source>Save timing</source>
        <translation>Salvar o diagrama de tempos</translation>
    </message>
    <message>
        <source>Value Change Dump (*.vcd)</source>
        <translation>Value Change Dump (*.vcd)</translation>
    </message>
    <message>
        <source>The timing could not be saved as “%1”.</source>
        <translation>Não foi possível salvar o diagrama de tempos como “%1”.</translation>
    </message>
    <message>
        <source>%1: no toggle makes a glitch; each output is one gate of the inputs.</source>
        <translation>%1: nenhuma alternância produz um glitch; cada saída é uma só porta das entradas.</translation>
    </message>
</context>
<context>
    <name>Readout</name>
    <message>
        <source>OR gate</source>
        <translation>Porta OR</translation>
    </message>
    <message>
        <source>AND gate</source>
        <translation>Porta AND</translation>
    </message>
    <message>
        <source>Inverter</source>
        <translation>Inversor</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>%1 = NOT %2 = NOT %3 = %4</source>
        <translation>%1 = NOT %2 = NOT %3 = %4</translation>
    </message>
    <message>
        <source>Switch %1, closed</source>
        <translation>Chave %1, fechada</translation>
    </message>
    <message>
        <source>Switch %1, open</source>
        <translation>Chave %1, aberta</translation>
    </message>
    <message>
        <source>LED %1, lit</source>
        <translation>LED %1, aceso</translation>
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
        <translation>Tabela-verdade</translation>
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
        <translation>LED %1, oculto, previsto em nível alto</translation>
    </message>
    <message>
        <source>LED %1, hidden, predicted Low</source>
        <translation>LED %1, oculto, previsto em nível baixo</translation>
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
        <translation>%1: baixo</translation>
    </message>
    <message>
        <source>Show signal levels on wires</source>
        <translation>Mostrar os níveis nos fios</translation>
    </message>
    <message>
        <source>Mark the present row of the truth table</source>
        <translation>Marcar a linha atual da tabela-verdade</translation>
    </message>
    <message>
        <source>Truth table, row %1 of %2 marked: %3</source>
        <translation>Tabela-verdade, linha %1 de %2 marcada: %3</translation>
    </message>
    <message>
        <source>Truth table: no row marked, no row fits the present inputs</source>
        <translation>Tabela-verdade: nenhuma linha marcada, nenhuma corresponde às entradas</translation>
    </message>
    <message>
        <source>Signal levels shown.</source>
        <translation>Níveis de sinal visíveis.</translation>
    </message>
    <message>
        <source>Signal levels hidden.</source>
        <translation>Níveis de sinal ocultos.</translation>
    </message>
    <message>
        <source>Truth table: no row marked.</source>
        <translation>Tabela-verdade: nenhuma linha marcada.</translation>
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
        <translation>Simulação eletrônica.</translation>
    </message>
    <message>
        <source>Version 1.0, September 2020.</source>
        <translation>Versão 1.0, setembro de 2020.</translation>
    </message>
    <message>
        <source>About &quot;Kelvaro&quot;</source>
        <translation>Sobre o “Kelvaro”</translation>
    </message>
</context>
<context>
    <name>TimingDiagram</name>
    <message>
        <source>Timing diagram</source>
        <translation>Diagrama de tempos</translation>
    </message>
    <message>
        <source>Timing diagram: %1</source>
        <translation>Diagrama de tempos: %1</translation>
    </message>
    <message>
        <source>Toggle a switch or a data line: the change is shown at t = 0, and each step is one gate delay.</source>
        <translation>Alterne uma chave ou uma linha de dados: a mudança aparece em t = 0, e cada passo é um atraso de porta.</translation>
    </message>
    <message>
        <source>No glitch.</source>
        <translation>Nenhum glitch.</translation>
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
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Trace an output to its inputs</source>
        <translation>Rastrear uma saída até suas entradas</translation>
    </message>
    <message>
        <source>Trace off.</source>
        <translation>Rastreamento desligado.</translation>
    </message>
    <message>
        <source>Output to trace</source>
        <translation>Saída a rastrear</translation>
    </message>
    <message>
        <source>Trace %1</source>
        <translation>Rastrear %1</translation>
    </message>
    <message>
        <source>now no single input would change it</source>
        <translation>agora nenhuma entrada sozinha a mudaria</translation>
    </message>
    <message>
        <source>now each of them would change it</source>
        <translation>agora qualquer uma delas a mudaria</translation>
    </message>
    <message>
        <source>now only %1 would change it</source>
        <translation>agora só %1 a mudaria</translation>
    </message>
    <message>
        <source>now %1 would change it</source>
        <translation>agora %1 a mudaria</translation>
    </message>
    <message>
        <source>%1 depends on %2; %3.</source>
        <translation>%1 depende de %2; %3.</translation>
    </message>
    <message>
        <source>would change %1</source>
        <translation>mudaria %1</translation>
    </message>
</context>
<context>
    <name>Warnings</name>
    <message>
        <source>Encoder issue</source>
        <translation>Problema no codificador</translation>
    </message>
    <message>
        <source>All input lines shouldn&apos;t be Low at the same time!</source>
        <translation>As linhas de entrada não deveriam estar todas em nível baixo ao mesmo tempo!</translation>
    </message>
    <message>
        <source>Only one single input line should be active High at a time!</source>
        <translation>Só uma linha de entrada deveria estar em nível alto de cada vez!</translation>
    </message>
</context>
</TS>
