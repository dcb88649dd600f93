{ Quelvar: the import unit of the SEF file generator library for Delphi and Free Pascal.

  uses Quelvar;
  Inicia_SEF('SEF.txt', 'Erro_SEF.txt', 'Log_SEF.txt');
  if Registro11('Rua das Flores', '100', 'Sala 2', 'Boa Vista', '50.050-000', 'Maria da Silva',
                '(81) 3333-4444') <> 0 then ...;   // 0: written; -1: rejected (see the error report)
  Finaliza_SEF;

  Every text is Windows-1252. Short texts are ShortString (a length byte and at most 255
  characters), passed by reference; a result buffer or an in-place text is a ShortString variable
  (256 bytes, capacity 255). Counted texts (RemoveInvalid, Verifica_InscEst) are read through a
  32-bit reference count at -8 and a 32-bit length at -4 before the characters, on 32 and on 64
  bits alike: build them with QvTextoContado and pass QvCaracteres, never an AnsiString (Free
  Pascal's 64-bit AnsiString header has 64-bit fields).

  The declarations between <gerado> and </gerado> are written by gera_assinaturas from the list of
  exports and the record declarations; do not edit them by hand. The parameter names come from the
  fields' trace labels. }
unit Quelvar;

{$IFDEF FPC}
  {$MODE DELPHI}
  {$PACKRECORDS C}
{$ENDIF}

interface

const
{$IFDEF MSWINDOWS}
  QuelvarDLL = 'quelvar.dll';
{$ELSE}
  QuelvarDLL = 'quelvar'; { libquelvar.so, found by the loader (LD_LIBRARY_PATH or the installed prefix) }
{$ENDIF}

type
  { The library's message box: called with the zero-terminated text when an output file cannot be
    written. }
  TQvAviso = procedure(Texto: PAnsiChar); stdcall;

  { A counted text the caller owns: count -1 marks it as a constant that the library never changes
    or frees. At most 255 characters here, plus the zero byte. }
  TQvTextoContado = packed record
    Contagem: Int32;
    Comprimento: Int32;
    Caracteres: array[0..255] of AnsiChar;
  end;

{ <gerado> }
procedure Inicia_SEF(const arquivoSEF, arquivoErro, arquivoLog: ShortString); stdcall; external QuelvarDLL;
procedure Finaliza_SEF; stdcall; external QuelvarDLL;
function Info_Versao: Int32; stdcall; external QuelvarDLL;
procedure Define_Aviso(aviso: TQvAviso); stdcall; external QuelvarDLL;
procedure RemoveInvalid(var resultado: ShortString; permitidos,
  texto: PAnsiChar); stdcall; external QuelvarDLL;
procedure AlfaStuff(var resultado: ShortString; const texto: ShortString; largura: Int32); stdcall; external QuelvarDLL;
procedure NumStuff(var resultado: ShortString; const texto: ShortString; largura: Int32); stdcall; external QuelvarDLL;
procedure FormatoAlfa2(var texto: ShortString; capacidade, largura: Int32); stdcall; external QuelvarDLL;
procedure FormatoNum2(var texto: ShortString; capacidade, largura: Int32); stdcall; external QuelvarDLL;
function IsSEFDate(const data: ShortString): Byte; stdcall; external QuelvarDLL;
function SEFDateToDateTime(const data: ShortString): Double; stdcall; external QuelvarDLL;
procedure ddmmaaaaToSEFDate(var data: ShortString; capacidade: Int32); stdcall; external QuelvarDLL;
function Verifica_CNPJ(const valor: ShortString): Byte; stdcall; external QuelvarDLL;
function Verifica_CPF(const valor: ShortString): Byte; stdcall; external QuelvarDLL;
function Verifica_InscEst(inscricao, uf: PAnsiChar): Byte; stdcall; external QuelvarDLL;
function Verifica_UF(const valor: ShortString): Byte; stdcall; external QuelvarDLL;
function Verifica_CEP(const valor: ShortString): Byte; stdcall; external QuelvarDLL;
function Verifica_CEP_UF(const cep, uf: ShortString): Byte; stdcall; external QuelvarDLL;
function Verifica_Convenio(const valor: ShortString): Byte; stdcall; external QuelvarDLL;
function Verifica_Operacao(const valor: ShortString): Byte; stdcall; external QuelvarDLL;
function Verifica_Finalidade(const valor: ShortString): Byte; stdcall; external QuelvarDLL;
function Verifica_Layout(const valor: ShortString): Byte; stdcall; external QuelvarDLL;
function Verifica_Modelo(const valor: ShortString): Byte; stdcall; external QuelvarDLL;
function Verifica_Tipo_Operacao(const valor: ShortString): Byte; stdcall; external QuelvarDLL;
function Verifica_Situacao(const valor: ShortString): Byte; stdcall; external QuelvarDLL;
function Verifica_Emitente(const valor: ShortString): Byte; stdcall; external QuelvarDLL;
function Verifica_Classe_Energia(const valor: ShortString): Byte; stdcall; external QuelvarDLL;
function Verifica_Indicador(const valor: ShortString): Byte; stdcall; external QuelvarDLL;
function Verifica_Classe_Telecom(const valor: ShortString): Byte; stdcall; external QuelvarDLL;
function Verifica_CST(const valor: ShortString): Byte; stdcall; external QuelvarDLL;
function Verifica_CIF_FOB(const valor: ShortString): Byte; stdcall; external QuelvarDLL;
function Verifica_NumeroItem(const valor: ShortString): Byte; stdcall; external QuelvarDLL;
function Verifica_Doc_Substituto(const valor: ShortString): Byte; stdcall; external QuelvarDLL;
function Verifica_Movimento(const valor: ShortString): Byte; stdcall; external QuelvarDLL;
function Verifica_Alteracao_Cadastro(const valor: ShortString): Byte; stdcall; external QuelvarDLL;
function Verifica_Participante(const valor: ShortString): Byte; stdcall; external QuelvarDLL;
function Verifica_Qualificacao_S20(const valor: ShortString): Byte; stdcall; external QuelvarDLL;
function Verifica_Codigo_Municipio(const valor: ShortString): Byte; stdcall; external QuelvarDLL;
function Verifica_Detalhamento(const valor: ShortString): Byte; stdcall; external QuelvarDLL;
function Verifica_Origem(const valor: ShortString): Byte; stdcall; external QuelvarDLL;
function Verifica_Controle_Credito(const valor: ShortString): Byte; stdcall; external QuelvarDLL;
function Verifica_Reconhecido(const valor: ShortString): Byte; stdcall; external QuelvarDLL;
function Verifica_Utiliza_Credito(const valor: ShortString): Byte; stdcall; external QuelvarDLL;
function Verifica_Responsabilidade(const valor: ShortString): Byte; stdcall; external QuelvarDLL;
function Verifica_Faixa_Incentivo(const valor: ShortString): Byte; stdcall; external QuelvarDLL;
function Verifica_Qualificacao_S60(const valor: ShortString): Byte; stdcall; external QuelvarDLL;
function Verifica_Observacao_MR(const valor: ShortString): Byte; stdcall; external QuelvarDLL;
function Verifica_Qualificacao_S74(const valor: ShortString): Byte; stdcall; external QuelvarDLL;
function Verifica_Qualificacao_S77(const valor: ShortString): Byte; stdcall; external QuelvarDLL;
function Verifica_Origem_Processo(const valor: ShortString): Byte; stdcall; external QuelvarDLL;
function Verifica_Descricao(const valor: ShortString): Byte; stdcall; external QuelvarDLL;
function Verifica_Qualificacao_S80(const valor: ShortString): Byte; stdcall; external QuelvarDLL;
function Verifica_Qualificacao_S80_D01(const valor: ShortString): Byte; stdcall; external QuelvarDLL;
function Verifica_Qualificacao_S80_D02(const valor: ShortString): Byte; stdcall; external QuelvarDLL;
function Verifica_Qualificacao_S82(const valor: ShortString): Byte; stdcall; external QuelvarDLL;
function Verifica_Qualificacao_S82_D01(const valor: ShortString): Byte; stdcall; external QuelvarDLL;
function Verifica_Qualificacao_S82_D02(const valor: ShortString): Byte; stdcall; external QuelvarDLL;
function Verifica_Livro(const valor: ShortString): Byte; stdcall; external QuelvarDLL;
function Verifica_Posse(const valor: ShortString): Byte; stdcall; external QuelvarDLL;
function Verifica_Id_Tipo(const valor: ShortString): Byte; stdcall; external QuelvarDLL;
function Verifica_Tipo_Receita(const valor: ShortString): Byte; stdcall; external QuelvarDLL;
function Verifica_Tipo_Informacao(const valor: ShortString): Byte; stdcall; external QuelvarDLL;
function Verifica_CFOP(const valor: ShortString): Byte; stdcall; external QuelvarDLL;
function Registro10(const cnpjDoEstabelecimentoInformante, inscricaoEstadual, nomeContribuinte, municipio, uf,
  fax, dataInicial, dataFinal, convenio, codigoDaIdentificacaoDasOperacoes,
  codigoDaFinalidadeDoArquivoDigital,
  codigoDaIdentificacaoDoLayout: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro11(const logradouro, numero, complemento, bairro, cep, nomeDaPessoaParaContato,
  telefone: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro90: Int32; stdcall; external QuelvarDLL;
function Registro50(const cnpjDoRemetente, inscricaoEstadual, dataDeEmissaoRecebimento, uf, modelo, serie,
  numero, cfop, emitente, valorTotalDaVariacaoCfopAliquota, baseDeCalculoDoIcms, valorDoCalculoDoIcms,
  valorAmparadoPorIsencao, valorQueNaoConfiraDebitoOuCredito, aliquota, situacaoDaNotaFiscal,
  dataDeEmissaoDoDocumento, codigoDeLancamentoAssociadoAOperacao, complementoDoNumeroDaNotaFiscal, codunc,
  codigoDeConsumoDeEnergiaEletrica, dataInicialDoConsumo, dataFinalDoConsumo, demandaContratadaPonta,
  demandaContratadaForaPonta, numeroDeConsumidores, valorTotal, baseDeCalculoDoIcmsTotal, valorTotalDoIcms,
  operacoesIsentasTotal, valorTotalQueNaoConfiraDebitoOuCredito,
  observacao: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro51(const cnpjDoRemetente, inscricaoEstadual, dataDeEmissaoRecebimento, uf, serie, numero,
  cfop, valorTotal, valorDoIpi, operacoesIsentasOuNaoTributadasIpi, valorQueNaoConfiraDebitoOuCretitoDoIpi,
  situacaoDaNotaFiscal, baseDeCalculosDoIpi: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro53(const cnpjDoContribuinte, inscricaoEstadual, dataDeEmissaoRecebimento, uf, modelo, serie,
  numero, cfop, emitente, baseDeCalculoDoIcms, icmsRetido, despesasAcessorias,
  situacaoDaNotaFiscal: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro54(const cnpjDoRemetente, modelo, serie, numero, cfop, cst, numeroDoItem,
  codigoDoProdutoServico, quantidade, valorDoProduto, valorDoDesconto, baseDeCalculoDoIcms,
  baseDeCalculoDoIcmsSituacaoTributaria, valorDoIpi, aliquotaDoIcms, inscricaoEstadual,
  dataDeEmissaoRecebimento, uf, codigoDaApuracao,
  indicadorEspecial: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro55(const cnpjDoContribuinte, inscricaoEstadualSubstituto, dataDaGnre, ufSubstituto,
  ufFavorecida, bancoGnre, agenciaGnre, numeroGnre, valorGnre, dataDoVencimento, mesEAnoDaReferencia,
  numeroDoConvenio: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro56(const cnpjCnpjAdquirente, modelo, serie, numero, cfop, cst, numeroDoItem, codigoDoProduto,
  tipoDeOperacao, cnpjDaConsercionaria, aliquotaDoIpi,
  chassi: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro60M(const dataDeEmissao, numeroDeSerieDeFabricacao, numeroDeOrdemSequencialDoEquipamento,
  modeloDoDocumentoFiscal, numeroDoContadorNoInicioDoDia, numeroDoContadorNoFinalDoDia,
  numeroDoContadorDeReducaoZ, contadorDeReinicio, valorDaRendaBruta, valorDoTotalizadorGeral,
  grandeTotalInicial, vendaLiquida, icmsDebitado,
  observacao: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro60A(const dataDeEmissao, numeroDeSerieDeFabricacao, situacaoTributariaAliquota,
  valorNoTotalizadorParcial: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro60D(const dataDeEmissao, numeroDeSerieDeFabricacao, codigoDoProduto, quantidade,
  valorDoProduto, baseDeCalculoDoIcms, situacaoTributariaAliquota,
  valorDoIcms: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro61(const dataDeEmissao, modelo, serie, subserie, numeroInicialDeOrdem, numeroFinalDeOrdem,
  valorTotalDoDocumento, baseDeCalculoDoIcms, valorDoIcms, isenta,
  valorQueNaoConfiraDebitoOuCreditoDoIcmsTotal, aliquota, codigoDeLancamentoAssociadoAOperacao, cfop,
  observacao: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro70(const cnpjDoEmitente, inscricaoEstadual, dataDeEmissaoUtilizacao, uf, modelo, serie,
  subserie, numero, cfop, valorTotalDoDocumentoFiscal, baseDeCalculoDoIcms, valorDoIcms, isenta,
  valorQueNaoConfiraDebitoOuCreditoDoIcms, cifFob, situacaoDaNotaFiscal, dataDaOperacao,
  codigoDeLancamentoAssociadoAOperacao, aliquotaDoIcms,
  observacao: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro71(const cnpjDoTomador, inscricaoEstadualDoTomador, dataDeEmissaoDoConhecimento, ufDoTomador,
  modeloDoConhecimento, serie, subserie, numeroDoConhecimento, ufDoRemetenteDestinatario,
  cnpjDoRemetenteDestinatario, inscricaoEstadualDoRemetenteDestinatario, dataDeEmissaoDaNotaFiscal, modelo,
  serieDaNotaFiscal, numero, valorTotalDaNotaFiscal: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro76(const cnpjDoTomador, inscricaoEstadual, modelo, serie, subserie, numero, cfop,
  dataDeEmissaoRecebimento, ufDoRemetente, valorTotalDaNotaFiscal, baseDeCalculoDoIcms, valorDoIcms, isenta,
  valorQueNaoConfiraDebitoOuCreditoDoIcmsDaVariacaoCfopAliquota, aliquotaDoIcms, situacaoDaNotaFiscal,
  numeroDeLancamento, codigoDeConsumoDeServicosDeTelecomunicacoes, dataInicialDaPrestacaoDeServicos,
  dataFinalDaPrestacaoDeServicos, periodoDePrestacaoDeServicos, numeroDeConsumidores, valorTotal,
  baseDeCalculosDoIcmsTotal, valorDoIcmsTotal, prestacoesIsentasTotal,
  valorTotalQueNaoConfiraDebitoOuCreditoDoIcms, observacao: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro77(const cnpjDoTomador, modelo, serie, subserie, numero, cfop, numeroDoItem, codigoDoServico,
  quantidade, valorDoServico, valorDoDescontoDespesa, baseDeCalculosDoIcms, aliquotaDoIcms,
  cnpjDaOperadoraDeDestino, inscricaoEstadual, dataDeEmissaoRecebimento, uf, tipoDeReceita,
  inscricaoEstadualDoParticipante: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro74(const dataDoInventario, codigoDoProduto, quantidade, valorDoProduto,
  codigoDePosseDosItens, cnpjDoPossuidor, inscricaoEstadualDoPossuidor, ufDoPossuidor,
  codigoDeIdentificacaoDosItens, valorUnitario, observacao: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro75(const dataInicial, dataFinal, codigoDoProdutoServico, codificacaoNcm, descricao,
  unidadeDeMedida, cst, aliquotaDoIpi, aliquotaDoIcms, reducaoDaBaseDeCalculoDoIcms, baseDeCalculoDoIcms,
  codigoAnterior, termoFinalDeUtilizacao: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S10_D00(const periodoFiscal, documentoSubstituto, comMovimento,
  alteracaoDeCadastro: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S10_D10(const nomeDoContribuinte, inscricaoEstadual, cnpjDoEstabelecimentoInformante,
  telefone, fax, caixaPostal, cep, eMail: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S10_D20(const nomeDoResponsavel, cpf, telefone,
  eMail: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S10_D30(const nomeDoContadorContabilista, cpf, crc, telefone, telefone2, fax, caixaPostal,
  eMail: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S10_D40(const cnpjDoParticipante, inscricaoEstadual, uf, nomeEmpresarial, dataInicial,
  dataFinal, situacaoDoParticipante: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S15_D00(const dataDoEncerramentoDoExercicioSocial, consumoDeEnergiaKwh,
  valorCalculado: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S20_D00(const qualificacao, codigoDoMunicipio, detalhamento, entradas,
  saidas: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S25_D00(const origem, energiaEletrica, comunicacoes, outros,
  ativo: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S30_D00(const controleDoCreditoAcumulado, utilizacaoDoCreditoAcumulado, reconhecido,
  numeroDoProcesso, valorDoCredito: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S30_D10(const responsabilidade, codigoDaReceita,
  valorDoIcms: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S35_D00(const codigoDaApuracao, percentualDeCredito, saidasNaoIncentivadas,
  saidasIncentivadas, saidasIncentivadasParaForaDoNe, saldoDevedorDoIcmsAntesDoProdepe,
  saldoDevedorDoIcmsRelativoAFaixaIncentivada, creditoPresumidoParaSaidasForaDoNe,
  saldoDevedorRelativaAsSaidasForaDoNe, creditoPresumidoProdepe, totalIncentivosProdepe,
  saldoDevedorDoIcmsAposProdepe: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S35_D10(const codigoDeApuracao, importacaoNaoIncentivada, importacaoIncentivada,
  icmsImportacaoNaoIncentivada, icmsImportacaoIncentivada, creditoPresumido,
  icmsRecolherRelativoAsImportacoes: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S35_D11(const codigoDeApuracao, operacoesImportacaoComIcmsDeferido,
  impostoImportacaoComIcmsDeferido, saidasNaoIncentivadas, percentualDeIncentivoNasSaidasForaDoEstado,
  saidasIncentivadasParaForaDoEstado, icmsDebitadonasSaidasForaDoEstado, creditoPresumidoProdepe,
  saldoDevedorDoIcms, saldoARecolherAposDoProdepe: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S35_D12(const codigoDeApuracao, faixaDeIncentivo, saidasIncentivadas,
  importacoesCreditoPresumidoProdepe,
  creditoPresumidoProdepe: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S35_D20(const codigoDeApuracao, entradasPercentualDeIncentivo, entradasNaoIncentivadas,
  entradasIncentivadas, saidasPercentualDeIncentivo, saidasNaoIncentivadas, saidasIncentivadas,
  saldoDevedorDoIcmsAntesDoProdepe, creditoPresumidoNasEntradas, creditoPresumidoNasSaidas,
  totalDeIncentivosProdepe, saldoDevedorDoIcmsAposDoProdepe, indice, valorDoFreteCif,
  valorDoFreteFob: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S35_D30(const valorDoFreteCifForaDoNe,
  valorDoFreteFobForaDoNe: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S60_D00(const qualificacao, dataDeEmissao, numeroDoPrimeiroEquipamento,
  numeroDoUltimoEquipamento, vendaBruta, vendaLiquida, icmsDebitado, codigoDeLancamentoAssociadoAOperacao,
  cfop, observacaoMr: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S60_D10(const qualificacao, dataDeEmissao, situacaoTributariaAliquota, valorAcumulado,
  debitoNoIcms: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S61_D00(const dataDeEmissao, modelo, serie, subserie, numeroInicial, numeroFinal,
  codigoDoProdutoServico, quantidade, valorDaMercadoria, baseDeCalculoDoIcms, aliquotaDaMercadoria,
  valorDoIcms: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S74_D00(const codigoDePosse, codigoNbm, codigoDeIdentificacaoDosItens, qualificacao,
  valorDaSituacao: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S77_D00(const qualificacao, descricao, valor, periodoFiscalReferencia, numeroDoProcesso,
  origemDoProcesso, codigoDaApuracao, observacao: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S78_D00(const descricao, valorDoDae, codigoReceitaDoDae, periodoFiscalDeReferencia,
  dataDeVencimentoDaObrigacao, observacao: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S80_D00(const qualificacao, cfop, valorContabil, baseDeCalculo, icmsNormalCreditado,
  icmsFonte, icmsPelaEntrada, operacoesIsentas, totalDeOutrasOperacoesPrestacoes, totalDoIpiBaseDeCalculo,
  totalDoIpiCreditado, totalDoIpiOperacoesIsentas,
  totalDoIpiOutrasOperacoes: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S80_D01(const qualificacao, cfop, valorContabil, baseDeCalculo, icmsNormalCreditado,
  icmsFonte, icmsEntrada, operacoesIsentas, totalDeOutrasOperacoesPrestacoes, totalDoIpiBaseDeCalculo,
  totalDoIpiCreditado, totalDoIpiOperacoesIsentas,
  totalDoIpiOutrasOperacoes: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S80_D02(const qualificacao, cfop, valorContabil, baseDeCalculo, icmsCreditado, icmsFonte,
  icmsEntrada, operacoesIsentas, totalDeOutrasOperacoesPrestacoes, totalDoIpiBaseDeCalculo,
  totalDoIpiCreditado, totalDoIpiOperacoesIsentas,
  totalDoIpiOutrasOperacoes: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S80_D10(const valorContabil, baseDeCalculo, icmsCreditado, icmsFonte, icmsEntrada,
  operacoesIsentas, totalDeOutrasOperacoesPrestacoes, totalDoIpiBaseDeCalculo, totalDoIpiCreditado,
  totalDoIpiOperacoesIsentas, totalDoIpiOutrasOperacoes: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S82_D00(const qualificacao, cfop, valorContabil, baseDeCalculo, icmsDebitado,
  totalDoIcmsSubstituidoParaOEstado, totalDoIcmsSubstituidoParaOutrosEstados, operacoesIsentas,
  totalDeOutrasOperacoesPrestacoes, totalDoIpiBaseDeCalculo, totalDoIpiCreditado, totalDoIpiOperacoesIsentas,
  totalDoIpiOutrasOperacoes: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S82_D01(const qualificacao, cfop, valorContabil, baseDeCalculo, icmsDebitado,
  totalDoIcmsSubstituidoParaOEstado, totalDoIcmsSubstituidoParaOutrosEstados, operacoesIsentas,
  totalDeOutrasOperacoesPrestacoes, totalDoIpiBaseDeCalculo, totalDoIpiCreditado, totalDoIpiOperacoesIsentas,
  totalDoIpiOutrasOperacoes: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S82_D02(const qualificacao, cfop, valorContabil, baseDeCalculo, icmsDebitado,
  totalDoIcmsSubstituidoParaOEstado, totalDoIcmsSubstituidoParaOutrosEstados, operacoesIsentas,
  totalDeOutrasOperacoesPrestacoes, totalDoIpiBaseDeCalculo, totalDoIpiCreditado, totalDoIpiOperacoesIsentas,
  totalDoIpiOutrasOperacoes: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S82_D10(const valorContabil, baseDeCalculo, icmsDebitado,
  totalDoIcmsSubstituidoParaOEstado, totalDoIcmsSubstituidoParaOutrosEstados, operacoesIsentas,
  totalDeOutrasOperacoesPrestacoes, totalDoIpiBaseDeCalculo, totalDoIpiCreditado, totalDoIpiOperacoesIsentas,
  totalDoIpiOutrasOperacoes: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S85_D00(const saidasEPrestacoesComDebitoDoImposto, outrosDebitos, estornoDeCredito,
  totalDeDebitos: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S85_D10(const entradasEAquisicoesComCreditoDoImposto, outrosCreditos, estornoDoDebito,
  subtotalDosCreditos, saldoCredorDoPeriodoFiscalAnterior,
  totalDosCreditos: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S85_D20(const saldoCredorATransportarPeriodoSeguinte, saldoDevedor, deducoes,
  icmsARecolher: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S85_D30(const icmsSubstitutoPelasEntrada, icmsSubstitutoPelasSaidasParaOEstado,
  icmsDiferencaDeAliquotas, icmsImportacao, outrasObrigacoes,
  totalDasObrigacoesARecolher: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S89_D00(const periodoFiscal, numeroDaObservacao, livro, inscricaoEstadualReferenciada,
  numeroDoDocumentoFiscal, modeloDoDocumentoFiscal, dataDoDocumentoFiscal, atoNormativo, numeroDoAtoNormativo,
  anoDoAtoNormativo, capitulacaoDaNorma, textoLivre: ShortString): Int32; stdcall; external QuelvarDLL;
function Verifica_InscEst_UF(const inscricao, uf: ShortString): Byte; stdcall; external QuelvarDLL;
function Verifica_CNPJ_Alfanumerico(const valor: ShortString): Byte; stdcall; external QuelvarDLL;
{ </gerado> }

{ Fills T with the characters of S as a constant counted text. }
procedure QvTextoContado(out T: TQvTextoContado; const S: ShortString);
{ The pointer the library takes for a counted text: its first character. }
function QvCaracteres(var T: TQvTextoContado): PAnsiChar;

implementation

procedure QvTextoContado(out T: TQvTextoContado; const S: ShortString);
begin
  T.Contagem := -1;
  T.Comprimento := Length(S);
  if Length(S) > 0 then
    Move(S[1], T.Caracteres[0], Length(S));
  T.Caracteres[Length(S)] := #0;
end;

function QvCaracteres(var T: TQvTextoContado): PAnsiChar;
begin
  Result := @T.Caracteres[0];
end;

end.
