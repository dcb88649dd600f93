{ A host in Pascal: writes the first records of the sample (tests/primeiros.txt) through the import
  unit, and checks the counted texts and the result buffers; then learns, through the unit's
  helpers, why a record was rejected, what a record's fields are and what a file with a planted
  fault gets from the file check, each compared with the layout.
  Usage: amostra SEF ERRO LOG (the session), or amostra ajudantes (the helpers, in the current
  folder). Exit status 0 when every record was written and every check held. }
program Amostra;

{$IFDEF FPC}
  {$MODE DELPHI}
{$ENDIF}

uses
  Quelvar;

var
  Falhas: Integer = 0;

procedure Confere(const Nome: string; Obtido, Esperado: ShortString);
begin
  if Obtido <> Esperado then
  begin
    WriteLn(StdErr, Nome, ': "', Obtido, '", esperado "', Esperado, '"');
    Inc(Falhas);
  end;
end;

procedure ConfereNumero(const Nome: string; Obtido, Esperado: Int32);
begin
  if Obtido <> Esperado then
  begin
    WriteLn(StdErr, Nome, ': ', Obtido, ', esperado ', Esperado);
    Inc(Falhas);
  end;
end;

{ A part of a line as "nome|rotulo|tipo|largura|decimais|posicao". }
function Parte(const Campo: TQvCampo): ShortString;
var
  Tipo, Largura, Decimais, Posicao: string[12];
begin
  Str(Campo.Tipo, Tipo);
  Str(Campo.Largura, Largura);
  Str(Campo.Decimais, Decimais);
  Str(Campo.Posicao, Posicao);
  Result := Campo.Nome + '|' + Campo.Rotulo + '|' + Tipo + '|' + Largura + '|' + Decimais + '|' + Posicao;
end;

{ The messages of a rejected record, written from the layout: a record 11 in a session without
  record 10, with no postal code. }
procedure ConfereMensagens;
begin
  Inicia_SEF('Rejeitado_SEF.txt', 'Rejeitado_Erro.txt', 'Rejeitado_Log.txt');
  ConfereNumero('Registro11 sem Registro10', Registro11('Rua das Flores', '100', '', '', '', '', ''), -1);
  Confere('MensagensDoRegistro', MensagensDoRegistro,
    '-1   CEP Inv'#$E1'lido :: 00000000'#13#10'-3   Fun'#$E7#$E3'o Registro10 n'#$E3'o foi chamada');
  Finaliza_SEF;
end;

{ A record's fields, from the layout: record 54 is "54", the CNPJ (14, column 3), model, series,
  number, CFOP, CST, item, product code (14), the quantity (11 digits, 3 implied decimals, column
  52), the product's value (12, 2 decimals, column 63), ... the date (column 141); 154 characters.
  Record 51 has blanks of its own (20, column 106) after its eleventh field. }
procedure ConfereDescricao;
var
  D: TQvRegistroDescrito;
begin
  ConfereNumero('DescreveRegistro(Registro54)', DescreveRegistro('Registro54', D), 20);
  Confere('Registro54: cabecalho', D.Cabecalho, 'REGISTRO 54');
  ConfereNumero('Registro54: comprimento', D.Comprimento, 154);
  ConfereNumero('Registro54: partes', Length(D.Campos), 20);
  if Length(D.Campos) = 20 then
  begin
    Confere('Registro54: 1', Parte(D.Campos[0]), 'cnpjRemetente|CNPJ do Remetente:|2|14|0|3');
    Confere('Registro54: 9', Parte(D.Campos[8]), 'quantidade|Quantidade:|2|11|3|52');
    Confere('Registro54: 10', Parte(D.Campos[9]), 'valorProduto|Valor do Produto:|2|12|2|63');
    Confere('Registro54: 17', Parte(D.Campos[16]),
      'dataEmissaoRecebimento|Data de Emiss'#$E3'o/Recebimento:|3|8|0|141');
  end;
  ConfereNumero('DescreveRegistro(Registro51)', DescreveRegistro('Registro51', D), 13);
  if Length(D.Campos) > D.Parametros then
    Confere('Registro51: brancos', Parte(D.Campos[D.Parametros]), '|Brancos:|1|20|0|106')
  else
    Confere('Registro51: brancos', 'nenhuma parte', '|Brancos:|1|20|0|106');
  ConfereNumero('DescreveRegistro(Registro99)', DescreveRegistro('Registro99', D), -1);
  ConfereNumero('Registro99: partes', Length(D.Campos), 0);
end;

{ A file of one record 54 of model 99: the record's own check names the model field (column 17)
  with the layout's message, and its product has no record 75 (the rule between records 11). }
procedure ConfereVerificacao;
var
  F: Text;
  Achadas: TQvConstatacoes;
  N, I: Integer;
  Modelo, SemProduto: Boolean;
begin
  Assign(F, 'Plantado.txt');
  Rewrite(F);
  Write(F, '54', '10456237000135', '99', '1  ', '000123', '1102', '000', '001', 'PROD001       ',
    StringOfChar('0', 11 + 5 * 12 + 4), 'ISENTO        ', '20050103', 'PE', '01', '00', #13#10);
  Close(F);
  N := VerificaArquivo('Plantado.txt', Achadas);
  ConfereNumero('VerificaArquivo: achadas', Length(Achadas), N);
  Modelo := False;
  SemProduto := False;
  for I := 0 to Length(Achadas) - 1 do
  begin
    if Achadas[I].Mensagem = '-2   C'#$F3'digo de Modelo de Documento Fiscal Inv'#$E1'lido :: 99' then
    begin
      Modelo := True;
      ConfereNumero('modelo: linha', Achadas[I].Linha, 1);
      Confere('modelo: registro', Achadas[I].Registro, 'REGISTRO 54');
      ConfereNumero('modelo: gravidade', Achadas[I].Gravidade, QvGravidadeRejeicao);
      Confere('modelo: campo', Achadas[I].Rotulo + '=' + Achadas[I].Valor, 'Modelo:=99');
      ConfereNumero('modelo: coluna', Achadas[I].Coluna, 17);
      ConfereNumero('modelo: regra', Achadas[I].Regra, 0);
    end;
    if (Achadas[I].Regra = 11) and (Achadas[I].Linha = 1) and (Achadas[I].Gravidade = QvGravidadeRejeicao) then
      SemProduto := True;
  end;
  if not Modelo then
    Confere('VerificaArquivo', 'sem a mensagem do modelo', '-2   ...');
  if not SemProduto then
    Confere('VerificaArquivo', 'sem a regra 11 na linha 1', 'regra 11');
  ConfereNumero('VerificaArquivo(Faltando.txt)', VerificaArquivo('Faltando.txt', Achadas), QvArquivoFaltando);
  ConfereNumero('Faltando.txt: achadas', Length(Achadas), 0);
end;

procedure Grava(const Registro: string; Resultado: Int32);
begin
  if Resultado <> 0 then
  begin
    WriteLn(StdErr, Registro, ' rejeitado (', Resultado, ')');
    Inc(Falhas);
  end;
end;

var
  Permitidos, Texto: TQvTextoContado;
  Resultado: ShortString;
  Longo: ShortString;
begin
  if (ParamCount = 1) and (ParamStr(1) = 'ajudantes') then
  begin
    ConfereMensagens;
    ConfereDescricao;
    ConfereVerificacao;
    if Falhas > 0 then
      Halt(1);
    Halt(0);
  end;
  if ParamCount <> 3 then
  begin
    WriteLn(StdErr, 'uso: amostra SEF ERRO LOG | amostra ajudantes');
    Halt(2);
  end;

  { Counted texts: the library reads the 32-bit length at -4, so a wrong header gives a wrong
    result here. }
  QvTextoContado(Permitidos, '0123456789');
  QvTextoContado(Texto, '11.222.333/0001-81');
  RemoveInvalid(Resultado, QvCaracteres(Permitidos), QvCaracteres(Texto));
  Confere('RemoveInvalid', Resultado, '11222333000181');
  SetLength(Longo, 255);
  FillChar(Longo[1], 255, '7');
  QvTextoContado(Texto, Longo);
  RemoveInvalid(Resultado, QvCaracteres(Permitidos), QvCaracteres(Texto));
  Confere('RemoveInvalid (255)', Resultado, Longo);
  if Verifica_InscEst(QvCaracteres(Texto), QvCaracteres(Permitidos)) <> 1 then
    Confere('Verifica_InscEst', '0', '1');

  { Short texts in, result buffers and in-place texts out. }
  AlfaStuff(Resultado, 'Com'#$E9'rcio', 10);
  Confere('AlfaStuff', Resultado, 'Com'#$E9'rcio  ');
  Resultado := '518,19';
  FormatoNum2(Resultado, 255, 13);
  Confere('FormatoNum2', Resultado, '0000000051819');
  Resultado := '31012005';
  ddmmaaaaToSEFDate(Resultado, 255);
  Confere('ddmmaaaaToSEFDate', Resultado, '20050131');
  if (Verifica_CNPJ('11222333000181') <> 1) or (Verifica_CNPJ('11222333000182') <> 0) then
    Confere('Verifica_CNPJ', '?', '1 0');
  if Info_Versao <> 103 then
    Confere('Info_Versao', '?', '103');

  Inicia_SEF(ParamStr(1), ParamStr(2), ParamStr(3));
  Grava('Registro10', Registro10('11222333000181', '0321418-40', 'Com'#$E9'rcio Exemplo Ltda', 'Recife', 'PE',
    '(81) 3333-4444', '01/01/2005', '31/01/2005', '2', '3', '1', '1'));
  Grava('Registro11', Registro11('Rua das Flores', '100', 'Sala 2', 'Boa Vista', '50.050-000', 'Maria da Silva',
    '(81) 3333-4444'));
  Grava('Registro50', Registro50('10456237000135', '0123456-78', '03/01/2005', 'PE', '01', '1', '123', '1102', 'T',
    '1.000,00', '1.000,00', '170,00', '0,00', '0,00', '17,00', 'N', '', '', '', '', '', '', '', '', '', '', '', '',
    '', '', '', ''));
  Grava('Registro50', Registro50('07654321000159', 'ISENTO', '10/01/2005', 'BA', '01', '1', '456', '6102', 'P',
    '500,00', '500,00', '60,00', '0,00', '0,00', '12,00', 'N', '', '', '', '', '', '', '', '', '', '', '', '', '',
    '', '', ''));
  Grava('Registro51', Registro51('10456237000135', '0123456-78', '03/01/2005', 'PE', '1', '123', '1102', '1.000,00',
    '100,00', '0,00', '0,00', 'N', '1.000,00'));
  Grava('Registro54', Registro54('10456237000135', '01', '1', '123', '1102', '000', '1', 'PROD001', '6,000', '600,00',
    '0,00', '600,00', '0,00', '60,00', '17,00', '0123456-78', '03/01/2005', 'PE', '01', '0'));
  Grava('Registro75', Registro75('01/01/2005', '31/01/2005', 'PROD001', '84713012', 'Microcomputador port'#$E1'til',
    'UN', '000', '15,00', '17,00', '0,00', '600,00', '', ''));
  Grava('Registro88_S10_D00', Registro88_S10_D00('2005/01', 'N', 'S', 'N'));
  Grava('Registro90', Registro90());
  Confere('MensagensDoRegistro (aceito)', MensagensDoRegistro, '');
  Finaliza_SEF;

  if Falhas > 0 then
    Halt(1);
end.
