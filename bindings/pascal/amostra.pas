{ A host in Pascal: writes the first records of the sample (tests/primeiros.txt) through the import
  unit, and checks the counted texts and the result buffers. Usage: amostra SEF ERRO LOG.
  Exit status 0 when every record was written and every check held. }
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
  if ParamCount <> 3 then
  begin
    WriteLn(StdErr, 'uso: amostra SEF ERRO LOG');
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
  Finaliza_SEF;

  if Falhas > 0 then
    Halt(1);
end.
