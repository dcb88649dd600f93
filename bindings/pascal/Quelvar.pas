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

  { A finding of Verifica_Arquivo_SEF: the line (0 for the whole file), the record's header, the
    severity (2 rejection, 1 warning) and the message, zero-terminated, valid during the call. }
  TQvConstatacao = procedure(Contexto: Pointer; Linha: Int32; Registro: PAnsiChar; Gravidade: Int32;
    Mensagem: PAnsiChar); stdcall;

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
function Descreve_Registro(const registro: ShortString; var cabecalho: ShortString; var comprimentoLinha,
  camposLinha: Int32): Int32; stdcall; external QuelvarDLL;
function Descreve_Campo(const registro: ShortString; indice: Int32; var nome, rotulo: ShortString; var tipo,
  largura, decimais, posicao: Int32): Int32; stdcall; external QuelvarDLL;
function Mensagens_Registro(destino: PAnsiChar; capacidade: Int32): Int32; stdcall; external QuelvarDLL;
function Identifica_Linha(const linha: ShortString; var registro: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro10(const cnpjEstabelecimentoInformante, inscricaoEstadual, nomeContribuinte, municipio, uf,
  fax, dataInicial, dataFinal, convenio, codigoIdentificacaoOperacoes, codigoFinalidadeArquivoDigital,
  codigoIdentificacaoLayout: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro11(const logradouro, numero, complemento, bairro, cep, nomePessoaContato,
  telefone: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro90: Int32; stdcall; external QuelvarDLL;
function Registro50(const cnpjRemetente, inscricaoEstadual, dataEmissaoRecebimento, uf, modelo, serie, numero,
  cfop, emitente, valorTotalVariacaoCfopAliquota, baseCalculoIcms, valorCalculoIcms, valorAmparadoIsencao,
  valorNaoConfiraDebitoCredito, aliquota, situacaoNotaFiscal, dataEmissaoDocumento,
  codigoLancamentoAssociadoOperacao, complementoNumeroNotaFiscal, codunc, codigoConsumoEnergiaEletrica,
  dataInicialConsumo, dataFinalConsumo, demandaContratadaPonta, demandaContratadaForaPonta,
  numeroConsumidores, valorTotal, baseCalculoIcmsTotal, valorTotalIcms, operacoesIsentasTotal,
  valorTotalNaoConfiraDebitoCredito, observacao: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro51(const cnpjRemetente, inscricaoEstadual, dataEmissaoRecebimento, uf, serie, numero, cfop,
  valorTotal, valorIpi, operacoesIsentasNaoTributadasIpi, valorNaoConfiraDebitoCreditoIpi, situacaoNotaFiscal,
  baseCalculoIpi: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro53(const cnpjContribuinte, inscricaoEstadual, dataEmissaoRecebimento, uf, modelo, serie,
  numero, cfop, emitente, baseCalculoIcms, icmsRetido, despesasAcessorias,
  situacaoNotaFiscal: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro54(const cnpjRemetente, modelo, serie, numero, cfop, cst, numeroItem, codigoProdutoServico,
  quantidade, valorProduto, valorDesconto, baseCalculoIcms, baseCalculoIcmsSituacaoTributaria, valorIpi,
  aliquotaIcms, inscricaoEstadual, dataEmissaoRecebimento, uf, codigoApuracao,
  indicadorEspecial: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro55(const cnpjContribuinte, inscricaoEstadualSubstituto, dataGnre, ufSubstituto, ufFavorecida,
  bancoGnre, agenciaGnre, numeroGnre, valorGnre, dataVencimento, mesAnoReferencia,
  numeroConvenio: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro56(const cnpjAdquirente, modelo, serie, numero, cfop, cst, numeroItem, codigoProduto,
  tipoOperacao, cnpjConcessionaria, aliquotaIpi, chassi: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro60M(const dataEmissao, numeroSerieFabricacao, numeroOrdemSequencialEquipamento,
  modeloDocumentoFiscal, numeroContadorInicioDia, numeroContadorFinalDia, numeroContadorReducaoZ,
  contadorReinicio, valorRendaBruta, valorTotalizadorGeral, grandeTotalInicial, vendaLiquida, icmsDebitado,
  observacao: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro60A(const dataEmissao, numeroSerieFabricacao, situacaoTributariaAliquota,
  valorTotalizadorParcial: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro60D(const dataEmissao, numeroSerieFabricacao, codigoProduto, quantidade, valorProduto,
  baseCalculoIcms, situacaoTributariaAliquota, valorIcms: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro61(const dataEmissao, modelo, serie, subserie, numeroInicialOrdem, numeroFinalOrdem,
  valorTotalDocumento, baseCalculoIcms, valorIcms, isenta, valorNaoConfiraDebitoCreditoIcmsTotal, aliquota,
  codigoLancamentoAssociadoOperacao, cfop, observacao: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro70(const cnpjEmitente, inscricaoEstadual, dataEmissaoUtilizacao, uf, modelo, serie, subserie,
  numero, cfop, valorTotalDocumentoFiscal, baseCalculoIcms, valorIcms, isenta,
  valorNaoConfiraDebitoCreditoIcms, cifFob, situacaoNotaFiscal, dataOperacao,
  codigoLancamentoAssociadoOperacao, aliquotaIcms,
  observacao: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro71(const cnpjTomador, inscricaoEstadualTomador, dataEmissaoConhecimento, ufTomador,
  modeloConhecimento, serie, subserie, numeroConhecimento, ufRemetenteDestinatario, cnpjRemetenteDestinatario,
  inscricaoEstadualRemetenteDestinatario, dataEmissaoNotaFiscal, modelo, serieNotaFiscal, numero,
  valorTotalNotaFiscal: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro76(const cnpjTomador, inscricaoEstadual, modelo, serie, subserie, numero, cfop,
  dataEmissaoRecebimento, ufRemetente, valorTotalNotaFiscal, baseCalculoIcms, valorIcms, isenta,
  valorNaoConfiraDebitoCreditoIcmsVariacaoCfopAliquota, aliquotaIcms, situacaoNotaFiscal, numeroLancamento,
  codigoConsumoServicosTelecomunicacoes, dataInicialPrestacaoServicos, dataFinalPrestacaoServicos,
  periodoPrestacaoServicos, numeroConsumidores, valorTotal, baseCalculoIcmsTotal, valorIcmsTotal,
  prestacoesIsentasTotal, valorTotalNaoConfiraDebitoCreditoIcms,
  observacao: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro77(const cnpjTomador, modelo, serie, subserie, numero, cfop, numeroItem, codigoServico,
  quantidade, valorServico, valorDescontoDespesa, baseCalculoIcms, aliquotaIcms, cnpjOperadoraDestino,
  inscricaoEstadual, dataEmissaoRecebimento, uf, tipoReceita,
  inscricaoEstadualParticipante: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro74(const dataInventario, codigoProduto, quantidade, valorProduto, codigoPosseItens,
  cnpjPossuidor, inscricaoEstadualPossuidor, ufPossuidor, codigoIdentificacaoItens, valorUnitario,
  observacao: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro75(const dataInicial, dataFinal, codigoProdutoServico, codificacaoNcm, descricao,
  unidadeMedida, cst, aliquotaIpi, aliquotaIcms, reducaoBaseCalculoIcms, baseCalculoIcms, codigoAnterior,
  termoFinalUtilizacao: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S10_D00(const periodoFiscal, documentoSubstituto, movimento,
  alteracaoCadastro: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S10_D10(const nomeContribuinte, inscricaoEstadual, cnpjEstabelecimentoInformante,
  telefone, fax, caixaPostal, cep, email: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S10_D20(const nomeResponsavel, cpf, telefone,
  email: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S10_D30(const nomeContadorContabilista, cpf, crc, telefone, telefone2, fax, caixaPostal,
  email: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S10_D40(const cnpjParticipante, inscricaoEstadual, uf, nomeEmpresarial, dataInicial,
  dataFinal, situacaoParticipante: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S15_D00(const dataEncerramentoExercicioSocial, consumoEnergiaKwh,
  valorCalculado: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S20_D00(const qualificacao, codigoMunicipio, detalhamento, entradas,
  saidas: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S25_D00(const origem, energiaEletrica, comunicacoes, outros,
  ativo: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S30_D00(const controleCreditoAcumulado, utilizacaoCreditoAcumulado, reconhecido,
  numeroProcesso, valorCredito: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S30_D10(const responsabilidade, codigoReceita,
  valorIcms: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S35_D00(const codigoApuracao, percentualCredito, saidasNaoIncentivadas,
  saidasIncentivadas, saidasIncentivadasForaNe, saldoDevedorIcmsAntesProdepe,
  saldoDevedorIcmsRelativoFaixaIncentivada, creditoPresumidoSaidasForaNe, saldoDevedorRelativaSaidasForaNe,
  creditoPresumidoProdepe, totalIncentivosProdepe,
  saldoDevedorIcmsAposProdepe: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S35_D10(const codigoApuracao, importacaoNaoIncentivada, importacaoIncentivada,
  icmsImportacaoNaoIncentivada, icmsImportacaoIncentivada, creditoPresumido,
  icmsRecolherRelativoImportacoes: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S35_D11(const codigoApuracao, operacoesImportacaoIcmsDeferido,
  impostoImportacaoIcmsDeferido, saidasNaoIncentivadas, percentualIncentivoSaidasForaEstado,
  saidasIncentivadasForaEstado, icmsDebitadoSaidasForaEstado, creditoPresumidoProdepe, saldoDevedorIcms,
  saldoRecolherAposProdepe: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S35_D12(const codigoApuracao, faixaIncentivo, saidasIncentivadas,
  importacoesCreditoPresumidoProdepe,
  creditoPresumidoProdepe: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S35_D20(const codigoApuracao, entradasPercentualIncentivo, entradasNaoIncentivadas,
  entradasIncentivadas, saidasPercentualIncentivo, saidasNaoIncentivadas, saidasIncentivadas,
  saldoDevedorIcmsAntesProdepe, creditoPresumidoEntradas, creditoPresumidoSaidas, totalIncentivosProdepe,
  saldoDevedorIcmsAposProdepe, indice, valorFreteCif,
  valorFreteFob: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S35_D30(const valorFreteCifForaNe,
  valorFreteFobForaNe: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S60_D00(const qualificacao, dataEmissao, numeroPrimeiroEquipamento,
  numeroUltimoEquipamento, vendaBruta, vendaLiquida, icmsDebitado, codigoLancamentoAssociadoOperacao, cfop,
  observacaoMr: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S60_D10(const qualificacao, dataEmissao, situacaoTributariaAliquota, valorAcumulado,
  debitoIcms: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S61_D00(const dataEmissao, modelo, serie, subserie, numeroInicial, numeroFinal,
  codigoProdutoServico, quantidade, valorMercadoria, baseCalculoIcms, aliquotaMercadoria,
  valorIcms: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S74_D00(const codigoPosse, codigoNbm, codigoIdentificacaoItens, qualificacao,
  valorSituacao: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S77_D00(const qualificacao, descricao, valor, periodoFiscalReferencia, numeroProcesso,
  origemProcesso, codigoApuracao, observacao: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S78_D00(const descricao, valorDae, codigoReceitaDae, periodoFiscalReferencia,
  dataVencimentoObrigacao, observacao: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S80_D00(const qualificacao, cfop, valorContabil, baseCalculo, icmsNormalCreditado,
  icmsFonte, icmsEntrada, operacoesIsentas, totalOutrasOperacoesPrestacoes, totalIpiBaseCalculo,
  totalIpiCreditado, totalIpiOperacoesIsentas,
  totalIpiOutrasOperacoes: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S80_D01(const qualificacao, cfop, valorContabil, baseCalculo, icmsNormalCreditado,
  icmsFonte, icmsEntrada, operacoesIsentas, totalOutrasOperacoesPrestacoes, totalIpiBaseCalculo,
  totalIpiCreditado, totalIpiOperacoesIsentas,
  totalIpiOutrasOperacoes: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S80_D02(const qualificacao, cfop, valorContabil, baseCalculo, icmsCreditado, icmsFonte,
  icmsEntrada, operacoesIsentas, totalOutrasOperacoesPrestacoes, totalIpiBaseCalculo, totalIpiCreditado,
  totalIpiOperacoesIsentas, totalIpiOutrasOperacoes: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S80_D10(const valorContabil, baseCalculo, icmsCreditado, icmsFonte, icmsEntrada,
  operacoesIsentas, totalOutrasOperacoesPrestacoes, totalIpiBaseCalculo, totalIpiCreditado,
  totalIpiOperacoesIsentas, totalIpiOutrasOperacoes: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S82_D00(const qualificacao, cfop, valorContabil, baseCalculo, icmsDebitado,
  totalIcmsSubstituidoEstado, totalIcmsSubstituidoOutrosEstados, operacoesIsentas,
  totalOutrasOperacoesPrestacoes, totalIpiBaseCalculo, totalIpiCreditado, totalIpiOperacoesIsentas,
  totalIpiOutrasOperacoes: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S82_D01(const qualificacao, cfop, valorContabil, baseCalculo, icmsDebitado,
  totalIcmsSubstituidoEstado, totalIcmsSubstituidoOutrosEstados, operacoesIsentas,
  totalOutrasOperacoesPrestacoes, totalIpiBaseCalculo, totalIpiCreditado, totalIpiOperacoesIsentas,
  totalIpiOutrasOperacoes: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S82_D02(const qualificacao, cfop, valorContabil, baseCalculo, icmsDebitado,
  totalIcmsSubstituidoEstado, totalIcmsSubstituidoOutrosEstados, operacoesIsentas,
  totalOutrasOperacoesPrestacoes, totalIpiBaseCalculo, totalIpiCreditado, totalIpiOperacoesIsentas,
  totalIpiOutrasOperacoes: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S82_D10(const valorContabil, baseCalculo, icmsDebitado, totalIcmsSubstituidoEstado,
  totalIcmsSubstituidoOutrosEstados, operacoesIsentas, totalOutrasOperacoesPrestacoes, totalIpiBaseCalculo,
  totalIpiCreditado, totalIpiOperacoesIsentas,
  totalIpiOutrasOperacoes: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S85_D00(const saidasPrestacoesDebitoImposto, outrosDebitos, estornoCredito,
  totalDebitos: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S85_D10(const entradasAquisicoesCreditoImposto, outrosCreditos, estornoDebito,
  subtotalCreditos, saldoCredorPeriodoFiscalAnterior,
  totalCreditos: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S85_D20(const saldoCredorTransportarPeriodoSeguinte, saldoDevedor, deducoes,
  icmsRecolher: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S85_D30(const icmsSubstitutoEntrada, icmsSubstitutoSaidasEstado, icmsDiferencaAliquotas,
  icmsImportacao, outrasObrigacoes,
  totalObrigacoesRecolher: ShortString): Int32; stdcall; external QuelvarDLL;
function Registro88_S89_D00(const periodoFiscal, numeroObservacao, livro, inscricaoEstadualReferenciada,
  numeroDocumentoFiscal, modeloDocumentoFiscal, dataDocumentoFiscal, atoNormativo, numeroAtoNormativo,
  anoAtoNormativo, capitulacaoNorma, textoLivre: ShortString): Int32; stdcall; external QuelvarDLL;
function Verifica_Arquivo_SEF(const arquivo: ShortString; constatacao: TQvConstatacao; contexto: Pointer): Int32; stdcall; external QuelvarDLL;
function Campo_Constatacao(var rotulo, valor: ShortString): Int32; stdcall; external QuelvarDLL;
function Regra_Constatacao: Int32; stdcall; external QuelvarDLL;
function Linhas_Verificadas(tipo: Int32): Int32; stdcall; external QuelvarDLL;
function Verifica_InscEst_UF(const inscricao, uf: ShortString): Byte; stdcall; external QuelvarDLL;
function Verifica_CNPJ_Alfanumerico(const valor: ShortString): Byte; stdcall; external QuelvarDLL;
procedure Define_Verificacao_InscEst(ativa: Int32); stdcall; external QuelvarDLL;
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
