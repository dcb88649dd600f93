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

  Helpers over the exports, after the declarations: MensagensDoRegistro (why the last record call
  was rejected), DescreveRegistro (a record's fields: name, kind, width, decimals, column) and
  VerificaArquivo (the findings of the file check: line, record, severity, message, field, rule).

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

const
  { The kinds of the parts of a record's line (TQvCampo.Tipo). }
  QvCampoAlfa = 1;       { alphanumeric: left-aligned, blank-padded }
  QvCampoNum = 2;        { numeric: digits only, zero-padded (amounts with their implied decimals) }
  QvCampoData = 3;       { a date: given as DD/MM/AAAA, written AAAAMMDD }
  QvCampoConstante = 4;  { a fixed text of the line; its label is that text }
  QvCampoNumeracao = 5;  { a number the library writes: record 88's line number, record 90's count }
  QvCampoTotal = 6;      { one of record 90's totals }

  { The severity of a finding of Verifica_Arquivo_SEF (TQvConstatacaoLida.Gravidade). }
  QvGravidadeRejeicao = 2; { what gets the file rejected }
  QvGravidadeAviso = 1;    { only worth a look }

  { Verifica_Arquivo_SEF's answers for a file that cannot be checked. }
  QvArquivoFaltando = -1;          { no file of that name }
  QvArquivoPasta = -2;             { the name is a folder }
  QvArquivoErroLeitura = -3;       { it cannot be read }
  QvVerificacaoInterrompida = -4;  { out of memory, or a C++ exception of the callback: catch your own in it }

type
  { A text of the library longer than a short text, in Windows-1252. Delphi 2009 and later know
    its code page, so assigning it to a string converts it right on any Windows; Delphi 7 and Free
    Pascal hold the bytes as they come, like every ShortString of this unit. }
{$IFDEF UNICODE}
  TQvTexto = type AnsiString(1252);
{$ELSE}
  TQvTexto = AnsiString;
{$ENDIF}

  { A part of a record's line, as Descreve_Campo describes it. }
  TQvCampo = record
    Nome: ShortString;   { the parameter's name; empty for a part the library writes itself }
    Rotulo: ShortString; { its label in the error report's trace ("Quantidade:"); a constant's text }
    Tipo: Int32;         { QvCampoAlfa to QvCampoTotal }
    Largura: Int32;      { its width in the line }
    Decimais: Int32;     { implied decimals: amounts and rates 2, quantities 3, 0 elsewhere }
    Posicao: Int32;      { the column where it starts, from 1 }
  end;
  TQvCampos = array of TQvCampo;

  { A record export as the library describes it. }
  TQvRegistroDescrito = record
    Cabecalho: ShortString; { the header of its block in the error report ("REGISTRO 54") }
    Comprimento: Int32;     { the length of its line }
    Parametros: Int32;      { how many of Campos, the first ones, are its parameters }
    Campos: TQvCampos;      { its parameters in call order, then the parts the library writes }
  end;

  { A finding of Verifica_Arquivo_SEF, with what the callback can learn about it. }
  TQvConstatacaoLida = record
    Linha: Int32;          { from 1; 0 for the file as a whole }
    Registro: TQvTexto;    { the record's header ("REGISTRO 54"); empty when it belongs to none }
    Gravidade: Int32;      { QvGravidadeRejeicao or QvGravidadeAviso }
    Mensagem: TQvTexto;
    Rotulo: ShortString;   { the label of the field it names ("Modelo:"); empty when none }
    Valor: ShortString;    { that field's text in the line }
    Coluna: Int32;         { where that field starts; 0 when it names none }
    Regra: Int32;          { the rule between records it breaks (quelvar.h); 0 for a check of one
                             line or of the file's form }
  end;
  TQvConstatacoes = array of TQvConstatacaoLida;

{ Fills T with the characters of S as a constant counted text. }
procedure QvTextoContado(out T: TQvTextoContado; const S: ShortString);
{ The pointer the library takes for a counted text: its first character. }
function QvCaracteres(var T: TQvTextoContado): PAnsiChar;

{ The messages of the last record call, as the error report words them (its errors, then its
  observations), with CR LF between them; empty after a call accepted without observations. Call
  it right after the record call: the next record call, Inicia_SEF or Finaliza_SEF clear them. }
function MensagensDoRegistro: TQvTexto;

{ Describes the record export named exactly as the library names it ("Registro54"): its number of
  parameters, or -1 (and an empty description) when no record export has that name. }
function DescreveRegistro(const Registro: ShortString; out Descricao: TQvRegistroDescrito): Int32;

{ Checks a whole SEF file, collecting its findings in the library's order: the number of findings,
  or QvArquivoFaltando, QvArquivoPasta, QvArquivoErroLeitura or QvVerificacaoInterrompida (with
  no finding) when the file could not be checked. Needs no session. }
function VerificaArquivo(const Arquivo: ShortString; out Constatacoes: TQvConstatacoes): Int32;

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

function MensagensDoRegistro: TQvTexto;
var
  Tamanho, Copiado: Int32;
begin
  Result := '';
  { The export answers the length of the whole text whatever the area it is given: ask for the
    length first, then for the text in an area one byte longer (the string's own closing zero). }
  Tamanho := Mensagens_Registro(nil, 0);
  while Tamanho > 0 do
  begin
    SetLength(Result, Tamanho);
    Copiado := Mensagens_Registro(PAnsiChar(Result), Tamanho + 1);
    if Copiado <= Tamanho then
    begin
      SetLength(Result, Copiado);
      Exit;
    end;
    Tamanho := Copiado; { grew in between (another thread's record): ask again }
  end;
end;

function DescreveRegistro(const Registro: ShortString; out Descricao: TQvRegistroDescrito): Int32;
var
  Partes, I: Int32;
begin
  Descricao.Cabecalho := '';
  Descricao.Comprimento := 0;
  Descricao.Parametros := 0;
  Descricao.Campos := nil;
  Partes := 0;
  Result := Descreve_Registro(Registro, Descricao.Cabecalho, Descricao.Comprimento, Partes);
  if Result < 0 then
    Exit;
  Descricao.Parametros := Result;
  SetLength(Descricao.Campos, Partes);
  for I := 0 to Partes - 1 do
    Descreve_Campo(Registro, I + 1, Descricao.Campos[I].Nome, Descricao.Campos[I].Rotulo,
      Descricao.Campos[I].Tipo, Descricao.Campos[I].Largura, Descricao.Campos[I].Decimais,
      Descricao.Campos[I].Posicao);
end;

type
  { What VerificaArquivo's callback fills: the findings so far, in an array grown by doubling. }
  PQvColeta = ^TQvColeta;
  TQvColeta = record
    Itens: TQvConstatacoes;
    Quantas: Integer;
  end;

procedure QvRecolheConstatacao(Contexto: Pointer; Linha: Int32; Registro: PAnsiChar; Gravidade: Int32;
  Mensagem: PAnsiChar); stdcall;
var
  Coleta: PQvColeta;
  I: Integer;
begin
  Coleta := PQvColeta(Contexto);
  if Coleta^.Quantas = Length(Coleta^.Itens) then
    SetLength(Coleta^.Itens, 2 * Coleta^.Quantas + 16);
  I := Coleta^.Quantas;
  Coleta^.Itens[I].Linha := Linha;
  Coleta^.Itens[I].Registro := Registro;
  Coleta^.Itens[I].Gravidade := Gravidade;
  Coleta^.Itens[I].Mensagem := Mensagem;
  { The field and the rule of a finding can only be asked from inside the callback. }
  Coleta^.Itens[I].Coluna := Campo_Constatacao(Coleta^.Itens[I].Rotulo, Coleta^.Itens[I].Valor);
  Coleta^.Itens[I].Regra := Regra_Constatacao;
  Coleta^.Quantas := I + 1;
end;

function VerificaArquivo(const Arquivo: ShortString; out Constatacoes: TQvConstatacoes): Int32;
var
  Coleta: TQvColeta;
begin
  Coleta.Itens := nil;
  Coleta.Quantas := 0;
  Result := Verifica_Arquivo_SEF(Arquivo, QvRecolheConstatacao, @Coleta);
  if Result < 0 then
    Coleta.Quantas := 0;
  SetLength(Coleta.Itens, Coleta.Quantas);
  Constatacoes := Coleta.Itens;
end;

end.
