Attribute VB_Name = "Quelvar"
' Quelvar: as declarações da biblioteca geradora do arquivo SEF para Visual Basic 6.
'
'   Dim sef() As Byte, erro() As Byte, arqLog() As Byte
'   sef = Curto("C:\Dados\SEF.txt"): erro = Curto("C:\Dados\Erro_SEF.txt"): arqLog = Curto("C:\Dados\Log_SEF.txt")
'   Inicia_SEF sef(0), erro(0), arqLog(0)
'   ...                               ' um registro: 0 gravado, -1 rejeitado (veja o relatório de erros)
'   Finaliza_SEF
'
' O VB6 é um programa de 32 bits: ele carrega o Quelvar.dll do pacote x86 (stdcall, nomes simples).
' Ponha Quelvar.dll e QuelvarMM.dll juntas na pasta do executável; no ambiente do VB6 o processo é o
' VB6.EXE, que as procura na pasta atual e nas pastas do PATH.
'
' Todo texto é Windows-1252, seja qual for a página de código do Windows:
'   - um texto curto é um vetor de Byte com o comprimento no primeiro byte e até 255 caracteres;
'     Curto() o monta (256 bytes) e a função recebe o primeiro elemento, x(0). O mesmo vetor serve
'     de área de resultado (AlfaStuff, NumStuff, RemoveInvalid) e de texto a alterar (FormatoAlfa2,
'     FormatoNum2, ddmmaaaaToSEFDate, capacidade 255); LeCurto() o lê de volta;
'   - um texto contado (RemoveInvalid, Verifica_InscEst) é montado por TextoContado() e passado
'     pelo seu primeiro caractere, o elemento 8: t(8);
'   - o aviso de Define_Aviso é um Sub de um módulo .bas, passado com AddressOf, que recebe o
'     endereço do texto (ByVal texto As Long); LePonteiro(texto) o lê;
'   - Mensagens_Registro escreve um texto terminado por zero num vetor de Byte; LeTerminado() o lê.
'
' As declarações entre <gerado> e </gerado> são escritas por gera_assinaturas a partir da lista de
' exportações e das declarações dos registros; não as altere à mão. Os nomes dos parâmetros vêm dos
' rótulos dos campos.
Option Explicit

' As funções do Windows que copiam o texto de um endereço (o do aviso).
Private Declare Function lstrlenA Lib "kernel32" (ByVal texto As Long) As Long
Private Declare Sub CopiaMemoria Lib "kernel32" Alias "RtlMoveMemory" (ByRef destino As Any, _
    ByVal origem As Long, ByVal tamanho As Long)

' <gerado>
Public Declare Sub Inicia_SEF Lib "Quelvar.dll" (ByRef arquivoSEF As Byte, ByRef arquivoErro As Byte, _
    ByRef arquivoLog As Byte)
Public Declare Sub Finaliza_SEF Lib "Quelvar.dll" ()
Public Declare Function Info_Versao Lib "Quelvar.dll" () As Long
Public Declare Sub Define_Aviso Lib "Quelvar.dll" (ByVal aviso As Long)
Public Declare Sub RemoveInvalid Lib "Quelvar.dll" (ByRef resultado As Byte, ByRef permitidos As Byte, _
    ByRef texto As Byte)
Public Declare Sub AlfaStuff Lib "Quelvar.dll" (ByRef resultado As Byte, ByRef texto As Byte, _
    ByVal largura As Long)
Public Declare Sub NumStuff Lib "Quelvar.dll" (ByRef resultado As Byte, ByRef texto As Byte, _
    ByVal largura As Long)
Public Declare Sub FormatoAlfa2 Lib "Quelvar.dll" (ByRef texto As Byte, ByVal capacidade As Long, _
    ByVal largura As Long)
Public Declare Sub FormatoNum2 Lib "Quelvar.dll" (ByRef texto As Byte, ByVal capacidade As Long, _
    ByVal largura As Long)
Public Declare Function IsSEFDate Lib "Quelvar.dll" (ByRef data As Byte) As Byte
Public Declare Function SEFDateToDateTime Lib "Quelvar.dll" (ByRef data As Byte) As Double
Public Declare Sub ddmmaaaaToSEFDate Lib "Quelvar.dll" (ByRef data As Byte, ByVal capacidade As Long)
Public Declare Function Verifica_CNPJ Lib "Quelvar.dll" (ByRef valor As Byte) As Byte
Public Declare Function Verifica_CPF Lib "Quelvar.dll" (ByRef valor As Byte) As Byte
Public Declare Function Verifica_InscEst Lib "Quelvar.dll" (ByRef inscricao As Byte, ByRef uf As Byte) As Byte
Public Declare Function Verifica_UF Lib "Quelvar.dll" (ByRef valor As Byte) As Byte
Public Declare Function Verifica_CEP Lib "Quelvar.dll" (ByRef valor As Byte) As Byte
Public Declare Function Verifica_CEP_UF Lib "Quelvar.dll" (ByRef cep As Byte, ByRef uf As Byte) As Byte
Public Declare Function Verifica_Convenio Lib "Quelvar.dll" (ByRef valor As Byte) As Byte
Public Declare Function Verifica_Operacao Lib "Quelvar.dll" (ByRef valor As Byte) As Byte
Public Declare Function Verifica_Finalidade Lib "Quelvar.dll" (ByRef valor As Byte) As Byte
Public Declare Function Verifica_Layout Lib "Quelvar.dll" (ByRef valor As Byte) As Byte
Public Declare Function Verifica_Modelo Lib "Quelvar.dll" (ByRef valor As Byte) As Byte
Public Declare Function Verifica_Tipo_Operacao Lib "Quelvar.dll" (ByRef valor As Byte) As Byte
Public Declare Function Verifica_Situacao Lib "Quelvar.dll" (ByRef valor As Byte) As Byte
Public Declare Function Verifica_Emitente Lib "Quelvar.dll" (ByRef valor As Byte) As Byte
Public Declare Function Verifica_Classe_Energia Lib "Quelvar.dll" (ByRef valor As Byte) As Byte
Public Declare Function Verifica_Indicador Lib "Quelvar.dll" (ByRef valor As Byte) As Byte
Public Declare Function Verifica_Classe_Telecom Lib "Quelvar.dll" (ByRef valor As Byte) As Byte
Public Declare Function Verifica_CST Lib "Quelvar.dll" (ByRef valor As Byte) As Byte
Public Declare Function Verifica_CIF_FOB Lib "Quelvar.dll" (ByRef valor As Byte) As Byte
Public Declare Function Verifica_NumeroItem Lib "Quelvar.dll" (ByRef valor As Byte) As Byte
Public Declare Function Verifica_Doc_Substituto Lib "Quelvar.dll" (ByRef valor As Byte) As Byte
Public Declare Function Verifica_Movimento Lib "Quelvar.dll" (ByRef valor As Byte) As Byte
Public Declare Function Verifica_Alteracao_Cadastro Lib "Quelvar.dll" (ByRef valor As Byte) As Byte
Public Declare Function Verifica_Participante Lib "Quelvar.dll" (ByRef valor As Byte) As Byte
Public Declare Function Verifica_Qualificacao_S20 Lib "Quelvar.dll" (ByRef valor As Byte) As Byte
Public Declare Function Verifica_Codigo_Municipio Lib "Quelvar.dll" (ByRef valor As Byte) As Byte
Public Declare Function Verifica_Detalhamento Lib "Quelvar.dll" (ByRef valor As Byte) As Byte
Public Declare Function Verifica_Origem Lib "Quelvar.dll" (ByRef valor As Byte) As Byte
Public Declare Function Verifica_Controle_Credito Lib "Quelvar.dll" (ByRef valor As Byte) As Byte
Public Declare Function Verifica_Reconhecido Lib "Quelvar.dll" (ByRef valor As Byte) As Byte
Public Declare Function Verifica_Utiliza_Credito Lib "Quelvar.dll" (ByRef valor As Byte) As Byte
Public Declare Function Verifica_Responsabilidade Lib "Quelvar.dll" (ByRef valor As Byte) As Byte
Public Declare Function Verifica_Faixa_Incentivo Lib "Quelvar.dll" (ByRef valor As Byte) As Byte
Public Declare Function Verifica_Qualificacao_S60 Lib "Quelvar.dll" (ByRef valor As Byte) As Byte
Public Declare Function Verifica_Observacao_MR Lib "Quelvar.dll" (ByRef valor As Byte) As Byte
Public Declare Function Verifica_Qualificacao_S74 Lib "Quelvar.dll" (ByRef valor As Byte) As Byte
Public Declare Function Verifica_Qualificacao_S77 Lib "Quelvar.dll" (ByRef valor As Byte) As Byte
Public Declare Function Verifica_Origem_Processo Lib "Quelvar.dll" (ByRef valor As Byte) As Byte
Public Declare Function Verifica_Descricao Lib "Quelvar.dll" (ByRef valor As Byte) As Byte
Public Declare Function Verifica_Qualificacao_S80 Lib "Quelvar.dll" (ByRef valor As Byte) As Byte
Public Declare Function Verifica_Qualificacao_S80_D01 Lib "Quelvar.dll" (ByRef valor As Byte) As Byte
Public Declare Function Verifica_Qualificacao_S80_D02 Lib "Quelvar.dll" (ByRef valor As Byte) As Byte
Public Declare Function Verifica_Qualificacao_S82 Lib "Quelvar.dll" (ByRef valor As Byte) As Byte
Public Declare Function Verifica_Qualificacao_S82_D01 Lib "Quelvar.dll" (ByRef valor As Byte) As Byte
Public Declare Function Verifica_Qualificacao_S82_D02 Lib "Quelvar.dll" (ByRef valor As Byte) As Byte
Public Declare Function Verifica_Livro Lib "Quelvar.dll" (ByRef valor As Byte) As Byte
Public Declare Function Verifica_Posse Lib "Quelvar.dll" (ByRef valor As Byte) As Byte
Public Declare Function Verifica_Id_Tipo Lib "Quelvar.dll" (ByRef valor As Byte) As Byte
Public Declare Function Verifica_Tipo_Receita Lib "Quelvar.dll" (ByRef valor As Byte) As Byte
Public Declare Function Verifica_Tipo_Informacao Lib "Quelvar.dll" (ByRef valor As Byte) As Byte
Public Declare Function Verifica_CFOP Lib "Quelvar.dll" (ByRef valor As Byte) As Byte
Public Declare Function Descreve_Registro Lib "Quelvar.dll" (ByRef registro As Byte, ByRef cabecalho As Byte, _
    ByRef comprimentoLinha As Long, ByRef camposLinha As Long) As Long
Public Declare Function Descreve_Campo Lib "Quelvar.dll" (ByRef registro As Byte, ByVal indice As Long, _
    ByRef nome As Byte, ByRef rotulo As Byte, ByRef tipo As Long, ByRef largura As Long, _
    ByRef decimais As Long, ByRef posicao As Long) As Long
Public Declare Function Mensagens_Registro Lib "Quelvar.dll" (ByRef destino As Byte, _
    ByVal capacidade As Long) As Long
Public Declare Function Identifica_Linha Lib "Quelvar.dll" (ByRef linha As Byte, _
    ByRef registro As Byte) As Long
Public Declare Function Registro10 Lib "Quelvar.dll" (ByRef cnpjEstabelecimentoInformante As Byte, _
    ByRef inscricaoEstadual As Byte, ByRef nomeContribuinte As Byte, ByRef municipio As Byte, _
    ByRef uf As Byte, ByRef fax As Byte, ByRef dataInicial As Byte, ByRef dataFinal As Byte, _
    ByRef convenio As Byte, ByRef codigoIdentificacaoOperacoes As Byte, _
    ByRef codigoFinalidadeArquivoDigital As Byte, ByRef codigoIdentificacaoLayout As Byte) As Long
Public Declare Function Registro11 Lib "Quelvar.dll" (ByRef logradouro As Byte, ByRef numero As Byte, _
    ByRef complemento As Byte, ByRef bairro As Byte, ByRef cep As Byte, ByRef nomePessoaContato As Byte, _
    ByRef telefone As Byte) As Long
Public Declare Function Registro90 Lib "Quelvar.dll" () As Long
Public Declare Function Registro50 Lib "Quelvar.dll" (ByRef cnpjRemetente As Byte, _
    ByRef inscricaoEstadual As Byte, ByRef dataEmissaoRecebimento As Byte, ByRef uf As Byte, _
    ByRef modelo As Byte, ByRef serie As Byte, ByRef numero As Byte, ByRef cfop As Byte, _
    ByRef emitente As Byte, ByRef valorTotalVariacaoCfopAliquota As Byte, ByRef baseCalculoIcms As Byte, _
    ByRef valorCalculoIcms As Byte, ByRef valorAmparadoIsencao As Byte, _
    ByRef valorNaoConfiraDebitoCredito As Byte, ByRef aliquota As Byte, ByRef situacaoNotaFiscal As Byte, _
    ByRef dataEmissaoDocumento As Byte, ByRef codigoLancamentoAssociadoOperacao As Byte, _
    ByRef complementoNumeroNotaFiscal As Byte, ByRef codunc As Byte, _
    ByRef codigoConsumoEnergiaEletrica As Byte, ByRef dataInicialConsumo As Byte, _
    ByRef dataFinalConsumo As Byte, ByRef demandaContratadaPonta As Byte, _
    ByRef demandaContratadaForaPonta As Byte, ByRef numeroConsumidores As Byte, ByRef valorTotal As Byte, _
    ByRef baseCalculoIcmsTotal As Byte, ByRef valorTotalIcms As Byte, ByRef operacoesIsentasTotal As Byte, _
    ByRef valorTotalNaoConfiraDebitoCredito As Byte, ByRef observacao As Byte) As Long
Public Declare Function Registro51 Lib "Quelvar.dll" (ByRef cnpjRemetente As Byte, _
    ByRef inscricaoEstadual As Byte, ByRef dataEmissaoRecebimento As Byte, ByRef uf As Byte, _
    ByRef serie As Byte, ByRef numero As Byte, ByRef cfop As Byte, ByRef valorTotal As Byte, _
    ByRef valorIpi As Byte, ByRef operacoesIsentasNaoTributadasIpi As Byte, _
    ByRef valorNaoConfiraDebitoCreditoIpi As Byte, ByRef situacaoNotaFiscal As Byte, _
    ByRef baseCalculoIpi As Byte) As Long
Public Declare Function Registro53 Lib "Quelvar.dll" (ByRef cnpjContribuinte As Byte, _
    ByRef inscricaoEstadual As Byte, ByRef dataEmissaoRecebimento As Byte, ByRef uf As Byte, _
    ByRef modelo As Byte, ByRef serie As Byte, ByRef numero As Byte, ByRef cfop As Byte, _
    ByRef emitente As Byte, ByRef baseCalculoIcms As Byte, ByRef icmsRetido As Byte, _
    ByRef despesasAcessorias As Byte, ByRef situacaoNotaFiscal As Byte) As Long
Public Declare Function Registro54 Lib "Quelvar.dll" (ByRef cnpjRemetente As Byte, ByRef modelo As Byte, _
    ByRef serie As Byte, ByRef numero As Byte, ByRef cfop As Byte, ByRef cst As Byte, _
    ByRef numeroItem As Byte, ByRef codigoProdutoServico As Byte, ByRef quantidade As Byte, _
    ByRef valorProduto As Byte, ByRef valorDesconto As Byte, ByRef baseCalculoIcms As Byte, _
    ByRef baseCalculoIcmsSituacaoTributaria As Byte, ByRef valorIpi As Byte, ByRef aliquotaIcms As Byte, _
    ByRef inscricaoEstadual As Byte, ByRef dataEmissaoRecebimento As Byte, ByRef uf As Byte, _
    ByRef codigoApuracao As Byte, ByRef indicadorEspecial As Byte) As Long
Public Declare Function Registro55 Lib "Quelvar.dll" (ByRef cnpjContribuinte As Byte, _
    ByRef inscricaoEstadualSubstituto As Byte, ByRef dataGnre As Byte, ByRef ufSubstituto As Byte, _
    ByRef ufFavorecida As Byte, ByRef bancoGnre As Byte, ByRef agenciaGnre As Byte, ByRef numeroGnre As Byte, _
    ByRef valorGnre As Byte, ByRef dataVencimento As Byte, ByRef mesAnoReferencia As Byte, _
    ByRef numeroConvenio As Byte) As Long
Public Declare Function Registro56 Lib "Quelvar.dll" (ByRef cnpjAdquirente As Byte, ByRef modelo As Byte, _
    ByRef serie As Byte, ByRef numero As Byte, ByRef cfop As Byte, ByRef cst As Byte, _
    ByRef numeroItem As Byte, ByRef codigoProduto As Byte, ByRef tipoOperacao As Byte, _
    ByRef cnpjConcessionaria As Byte, ByRef aliquotaIpi As Byte, ByRef chassi As Byte) As Long
Public Declare Function Registro60M Lib "Quelvar.dll" (ByRef dataEmissao As Byte, _
    ByRef numeroSerieFabricacao As Byte, ByRef numeroOrdemSequencialEquipamento As Byte, _
    ByRef modeloDocumentoFiscal As Byte, ByRef numeroContadorInicioDia As Byte, _
    ByRef numeroContadorFinalDia As Byte, ByRef numeroContadorReducaoZ As Byte, _
    ByRef contadorReinicio As Byte, ByRef valorRendaBruta As Byte, ByRef valorTotalizadorGeral As Byte, _
    ByRef grandeTotalInicial As Byte, ByRef vendaLiquida As Byte, ByRef icmsDebitado As Byte, _
    ByRef observacao As Byte) As Long
Public Declare Function Registro60A Lib "Quelvar.dll" (ByRef dataEmissao As Byte, _
    ByRef numeroSerieFabricacao As Byte, ByRef situacaoTributariaAliquota As Byte, _
    ByRef valorTotalizadorParcial As Byte) As Long
Public Declare Function Registro60D Lib "Quelvar.dll" (ByRef dataEmissao As Byte, _
    ByRef numeroSerieFabricacao As Byte, ByRef codigoProduto As Byte, ByRef quantidade As Byte, _
    ByRef valorProduto As Byte, ByRef baseCalculoIcms As Byte, ByRef situacaoTributariaAliquota As Byte, _
    ByRef valorIcms As Byte) As Long
Public Declare Function Registro61 Lib "Quelvar.dll" (ByRef dataEmissao As Byte, ByRef modelo As Byte, _
    ByRef serie As Byte, ByRef subserie As Byte, ByRef numeroInicialOrdem As Byte, _
    ByRef numeroFinalOrdem As Byte, ByRef valorTotalDocumento As Byte, ByRef baseCalculoIcms As Byte, _
    ByRef valorIcms As Byte, ByRef isenta As Byte, ByRef valorNaoConfiraDebitoCreditoIcmsTotal As Byte, _
    ByRef aliquota As Byte, ByRef codigoLancamentoAssociadoOperacao As Byte, ByRef cfop As Byte, _
    ByRef observacao As Byte) As Long
Public Declare Function Registro70 Lib "Quelvar.dll" (ByRef cnpjEmitente As Byte, _
    ByRef inscricaoEstadual As Byte, ByRef dataEmissaoUtilizacao As Byte, ByRef uf As Byte, _
    ByRef modelo As Byte, ByRef serie As Byte, ByRef subserie As Byte, ByRef numero As Byte, _
    ByRef cfop As Byte, ByRef valorTotalDocumentoFiscal As Byte, ByRef baseCalculoIcms As Byte, _
    ByRef valorIcms As Byte, ByRef isenta As Byte, ByRef valorNaoConfiraDebitoCreditoIcms As Byte, _
    ByRef cifFob As Byte, ByRef situacaoNotaFiscal As Byte, ByRef dataOperacao As Byte, _
    ByRef codigoLancamentoAssociadoOperacao As Byte, ByRef aliquotaIcms As Byte, _
    ByRef observacao As Byte) As Long
Public Declare Function Registro71 Lib "Quelvar.dll" (ByRef cnpjTomador As Byte, _
    ByRef inscricaoEstadualTomador As Byte, ByRef dataEmissaoConhecimento As Byte, ByRef ufTomador As Byte, _
    ByRef modeloConhecimento As Byte, ByRef serie As Byte, ByRef subserie As Byte, _
    ByRef numeroConhecimento As Byte, ByRef ufRemetenteDestinatario As Byte, _
    ByRef cnpjRemetenteDestinatario As Byte, ByRef inscricaoEstadualRemetenteDestinatario As Byte, _
    ByRef dataEmissaoNotaFiscal As Byte, ByRef modelo As Byte, ByRef serieNotaFiscal As Byte, _
    ByRef numero As Byte, ByRef valorTotalNotaFiscal As Byte) As Long
Public Declare Function Registro76 Lib "Quelvar.dll" (ByRef cnpjTomador As Byte, _
    ByRef inscricaoEstadual As Byte, ByRef modelo As Byte, ByRef serie As Byte, ByRef subserie As Byte, _
    ByRef numero As Byte, ByRef cfop As Byte, ByRef dataEmissaoRecebimento As Byte, ByRef ufRemetente As Byte, _
    ByRef valorTotalNotaFiscal As Byte, ByRef baseCalculoIcms As Byte, ByRef valorIcms As Byte, _
    ByRef isenta As Byte, ByRef valorNaoConfiraDebitoCreditoIcmsVariacaoCfopAliquota As Byte, _
    ByRef aliquotaIcms As Byte, ByRef situacaoNotaFiscal As Byte, ByRef numeroLancamento As Byte, _
    ByRef codigoConsumoServicosTelecomunicacoes As Byte, ByRef dataInicialPrestacaoServicos As Byte, _
    ByRef dataFinalPrestacaoServicos As Byte, ByRef periodoPrestacaoServicos As Byte, _
    ByRef numeroConsumidores As Byte, ByRef valorTotal As Byte, ByRef baseCalculoIcmsTotal As Byte, _
    ByRef valorIcmsTotal As Byte, ByRef prestacoesIsentasTotal As Byte, _
    ByRef valorTotalNaoConfiraDebitoCreditoIcms As Byte, ByRef observacao As Byte) As Long
Public Declare Function Registro77 Lib "Quelvar.dll" (ByRef cnpjTomador As Byte, ByRef modelo As Byte, _
    ByRef serie As Byte, ByRef subserie As Byte, ByRef numero As Byte, ByRef cfop As Byte, _
    ByRef numeroItem As Byte, ByRef codigoServico As Byte, ByRef quantidade As Byte, _
    ByRef valorServico As Byte, ByRef valorDescontoDespesa As Byte, ByRef baseCalculoIcms As Byte, _
    ByRef aliquotaIcms As Byte, ByRef cnpjOperadoraDestino As Byte, ByRef inscricaoEstadual As Byte, _
    ByRef dataEmissaoRecebimento As Byte, ByRef uf As Byte, ByRef tipoReceita As Byte, _
    ByRef inscricaoEstadualParticipante As Byte) As Long
Public Declare Function Registro74 Lib "Quelvar.dll" (ByRef dataInventario As Byte, _
    ByRef codigoProduto As Byte, ByRef quantidade As Byte, ByRef valorProduto As Byte, _
    ByRef codigoPosseItens As Byte, ByRef cnpjPossuidor As Byte, ByRef inscricaoEstadualPossuidor As Byte, _
    ByRef ufPossuidor As Byte, ByRef codigoIdentificacaoItens As Byte, ByRef valorUnitario As Byte, _
    ByRef observacao As Byte) As Long
Public Declare Function Registro75 Lib "Quelvar.dll" (ByRef dataInicial As Byte, ByRef dataFinal As Byte, _
    ByRef codigoProdutoServico As Byte, ByRef codificacaoNcm As Byte, ByRef descricao As Byte, _
    ByRef unidadeMedida As Byte, ByRef cst As Byte, ByRef aliquotaIpi As Byte, ByRef aliquotaIcms As Byte, _
    ByRef reducaoBaseCalculoIcms As Byte, ByRef baseCalculoIcms As Byte, ByRef codigoAnterior As Byte, _
    ByRef termoFinalUtilizacao As Byte) As Long
Public Declare Function Registro88_S10_D00 Lib "Quelvar.dll" (ByRef periodoFiscal As Byte, _
    ByRef documentoSubstituto As Byte, ByRef movimento As Byte, ByRef alteracaoCadastro As Byte) As Long
Public Declare Function Registro88_S10_D10 Lib "Quelvar.dll" (ByRef nomeContribuinte As Byte, _
    ByRef inscricaoEstadual As Byte, ByRef cnpjEstabelecimentoInformante As Byte, ByRef telefone As Byte, _
    ByRef fax As Byte, ByRef caixaPostal As Byte, ByRef cep As Byte, ByRef email As Byte) As Long
Public Declare Function Registro88_S10_D20 Lib "Quelvar.dll" (ByRef nomeResponsavel As Byte, _
    ByRef cpf As Byte, ByRef telefone As Byte, ByRef email As Byte) As Long
Public Declare Function Registro88_S10_D30 Lib "Quelvar.dll" (ByRef nomeContadorContabilista As Byte, _
    ByRef cpf As Byte, ByRef crc As Byte, ByRef telefone As Byte, ByRef telefone2 As Byte, ByRef fax As Byte, _
    ByRef caixaPostal As Byte, ByRef email As Byte) As Long
Public Declare Function Registro88_S10_D40 Lib "Quelvar.dll" (ByRef cnpjParticipante As Byte, _
    ByRef inscricaoEstadual As Byte, ByRef uf As Byte, ByRef nomeEmpresarial As Byte, _
    ByRef dataInicial As Byte, ByRef dataFinal As Byte, ByRef situacaoParticipante As Byte) As Long
Public Declare Function Registro88_S15_D00 Lib "Quelvar.dll" (ByRef dataEncerramentoExercicioSocial As Byte, _
    ByRef consumoEnergiaKwh As Byte, ByRef valorCalculado As Byte) As Long
Public Declare Function Registro88_S20_D00 Lib "Quelvar.dll" (ByRef qualificacao As Byte, _
    ByRef codigoMunicipio As Byte, ByRef detalhamento As Byte, ByRef entradas As Byte, _
    ByRef saidas As Byte) As Long
Public Declare Function Registro88_S25_D00 Lib "Quelvar.dll" (ByRef origem As Byte, _
    ByRef energiaEletrica As Byte, ByRef comunicacoes As Byte, ByRef outros As Byte, _
    ByRef ativo As Byte) As Long
Public Declare Function Registro88_S30_D00 Lib "Quelvar.dll" (ByRef controleCreditoAcumulado As Byte, _
    ByRef utilizacaoCreditoAcumulado As Byte, ByRef reconhecido As Byte, ByRef numeroProcesso As Byte, _
    ByRef valorCredito As Byte) As Long
Public Declare Function Registro88_S30_D10 Lib "Quelvar.dll" (ByRef responsabilidade As Byte, _
    ByRef codigoReceita As Byte, ByRef valorIcms As Byte) As Long
Public Declare Function Registro88_S35_D00 Lib "Quelvar.dll" (ByRef codigoApuracao As Byte, _
    ByRef percentualCredito As Byte, ByRef saidasNaoIncentivadas As Byte, ByRef saidasIncentivadas As Byte, _
    ByRef saidasIncentivadasForaNe As Byte, ByRef saldoDevedorIcmsAntesProdepe As Byte, _
    ByRef saldoDevedorIcmsRelativoFaixaIncentivada As Byte, ByRef creditoPresumidoSaidasForaNe As Byte, _
    ByRef saldoDevedorRelativaSaidasForaNe As Byte, ByRef creditoPresumidoProdepe As Byte, _
    ByRef totalIncentivosProdepe As Byte, ByRef saldoDevedorIcmsAposProdepe As Byte) As Long
Public Declare Function Registro88_S35_D10 Lib "Quelvar.dll" (ByRef codigoApuracao As Byte, _
    ByRef importacaoNaoIncentivada As Byte, ByRef importacaoIncentivada As Byte, _
    ByRef icmsImportacaoNaoIncentivada As Byte, ByRef icmsImportacaoIncentivada As Byte, _
    ByRef creditoPresumido As Byte, ByRef icmsRecolherRelativoImportacoes As Byte) As Long
Public Declare Function Registro88_S35_D11 Lib "Quelvar.dll" (ByRef codigoApuracao As Byte, _
    ByRef operacoesImportacaoIcmsDeferido As Byte, ByRef impostoImportacaoIcmsDeferido As Byte, _
    ByRef saidasNaoIncentivadas As Byte, ByRef percentualIncentivoSaidasForaEstado As Byte, _
    ByRef saidasIncentivadasForaEstado As Byte, ByRef icmsDebitadoSaidasForaEstado As Byte, _
    ByRef creditoPresumidoProdepe As Byte, ByRef saldoDevedorIcms As Byte, _
    ByRef saldoRecolherAposProdepe As Byte) As Long
Public Declare Function Registro88_S35_D12 Lib "Quelvar.dll" (ByRef codigoApuracao As Byte, _
    ByRef faixaIncentivo As Byte, ByRef saidasIncentivadas As Byte, _
    ByRef importacoesCreditoPresumidoProdepe As Byte, ByRef creditoPresumidoProdepe As Byte) As Long
Public Declare Function Registro88_S35_D20 Lib "Quelvar.dll" (ByRef codigoApuracao As Byte, _
    ByRef entradasPercentualIncentivo As Byte, ByRef entradasNaoIncentivadas As Byte, _
    ByRef entradasIncentivadas As Byte, ByRef saidasPercentualIncentivo As Byte, _
    ByRef saidasNaoIncentivadas As Byte, ByRef saidasIncentivadas As Byte, _
    ByRef saldoDevedorIcmsAntesProdepe As Byte, ByRef creditoPresumidoEntradas As Byte, _
    ByRef creditoPresumidoSaidas As Byte, ByRef totalIncentivosProdepe As Byte, _
    ByRef saldoDevedorIcmsAposProdepe As Byte, ByRef indice As Byte, ByRef valorFreteCif As Byte, _
    ByRef valorFreteFob As Byte) As Long
Public Declare Function Registro88_S35_D30 Lib "Quelvar.dll" (ByRef valorFreteCifForaNe As Byte, _
    ByRef valorFreteFobForaNe As Byte) As Long
Public Declare Function Registro88_S60_D00 Lib "Quelvar.dll" (ByRef qualificacao As Byte, _
    ByRef dataEmissao As Byte, ByRef numeroPrimeiroEquipamento As Byte, ByRef numeroUltimoEquipamento As Byte, _
    ByRef vendaBruta As Byte, ByRef vendaLiquida As Byte, ByRef icmsDebitado As Byte, _
    ByRef codigoLancamentoAssociadoOperacao As Byte, ByRef cfop As Byte, ByRef observacaoMr As Byte) As Long
Public Declare Function Registro88_S60_D10 Lib "Quelvar.dll" (ByRef qualificacao As Byte, _
    ByRef dataEmissao As Byte, ByRef situacaoTributariaAliquota As Byte, ByRef valorAcumulado As Byte, _
    ByRef debitoIcms As Byte) As Long
Public Declare Function Registro88_S61_D00 Lib "Quelvar.dll" (ByRef dataEmissao As Byte, ByRef modelo As Byte, _
    ByRef serie As Byte, ByRef subserie As Byte, ByRef numeroInicial As Byte, ByRef numeroFinal As Byte, _
    ByRef codigoProdutoServico As Byte, ByRef quantidade As Byte, ByRef valorMercadoria As Byte, _
    ByRef baseCalculoIcms As Byte, ByRef aliquotaMercadoria As Byte, ByRef valorIcms As Byte) As Long
Public Declare Function Registro88_S74_D00 Lib "Quelvar.dll" (ByRef codigoPosse As Byte, _
    ByRef codigoNbm As Byte, ByRef codigoIdentificacaoItens As Byte, ByRef qualificacao As Byte, _
    ByRef valorSituacao As Byte) As Long
Public Declare Function Registro88_S77_D00 Lib "Quelvar.dll" (ByRef qualificacao As Byte, _
    ByRef descricao As Byte, ByRef valor As Byte, ByRef periodoFiscalReferencia As Byte, _
    ByRef numeroProcesso As Byte, ByRef origemProcesso As Byte, ByRef codigoApuracao As Byte, _
    ByRef observacao As Byte) As Long
Public Declare Function Registro88_S78_D00 Lib "Quelvar.dll" (ByRef descricao As Byte, ByRef valorDae As Byte, _
    ByRef codigoReceitaDae As Byte, ByRef periodoFiscalReferencia As Byte, _
    ByRef dataVencimentoObrigacao As Byte, ByRef observacao As Byte) As Long
Public Declare Function Registro88_S80_D00 Lib "Quelvar.dll" (ByRef qualificacao As Byte, ByRef cfop As Byte, _
    ByRef valorContabil As Byte, ByRef baseCalculo As Byte, ByRef icmsNormalCreditado As Byte, _
    ByRef icmsFonte As Byte, ByRef icmsEntrada As Byte, ByRef operacoesIsentas As Byte, _
    ByRef totalOutrasOperacoesPrestacoes As Byte, ByRef totalIpiBaseCalculo As Byte, _
    ByRef totalIpiCreditado As Byte, ByRef totalIpiOperacoesIsentas As Byte, _
    ByRef totalIpiOutrasOperacoes As Byte) As Long
Public Declare Function Registro88_S80_D01 Lib "Quelvar.dll" (ByRef qualificacao As Byte, ByRef cfop As Byte, _
    ByRef valorContabil As Byte, ByRef baseCalculo As Byte, ByRef icmsNormalCreditado As Byte, _
    ByRef icmsFonte As Byte, ByRef icmsEntrada As Byte, ByRef operacoesIsentas As Byte, _
    ByRef totalOutrasOperacoesPrestacoes As Byte, ByRef totalIpiBaseCalculo As Byte, _
    ByRef totalIpiCreditado As Byte, ByRef totalIpiOperacoesIsentas As Byte, _
    ByRef totalIpiOutrasOperacoes As Byte) As Long
Public Declare Function Registro88_S80_D02 Lib "Quelvar.dll" (ByRef qualificacao As Byte, ByRef cfop As Byte, _
    ByRef valorContabil As Byte, ByRef baseCalculo As Byte, ByRef icmsCreditado As Byte, _
    ByRef icmsFonte As Byte, ByRef icmsEntrada As Byte, ByRef operacoesIsentas As Byte, _
    ByRef totalOutrasOperacoesPrestacoes As Byte, ByRef totalIpiBaseCalculo As Byte, _
    ByRef totalIpiCreditado As Byte, ByRef totalIpiOperacoesIsentas As Byte, _
    ByRef totalIpiOutrasOperacoes As Byte) As Long
Public Declare Function Registro88_S80_D10 Lib "Quelvar.dll" (ByRef valorContabil As Byte, _
    ByRef baseCalculo As Byte, ByRef icmsCreditado As Byte, ByRef icmsFonte As Byte, _
    ByRef icmsEntrada As Byte, ByRef operacoesIsentas As Byte, ByRef totalOutrasOperacoesPrestacoes As Byte, _
    ByRef totalIpiBaseCalculo As Byte, ByRef totalIpiCreditado As Byte, _
    ByRef totalIpiOperacoesIsentas As Byte, ByRef totalIpiOutrasOperacoes As Byte) As Long
Public Declare Function Registro88_S82_D00 Lib "Quelvar.dll" (ByRef qualificacao As Byte, ByRef cfop As Byte, _
    ByRef valorContabil As Byte, ByRef baseCalculo As Byte, ByRef icmsDebitado As Byte, _
    ByRef totalIcmsSubstituidoEstado As Byte, ByRef totalIcmsSubstituidoOutrosEstados As Byte, _
    ByRef operacoesIsentas As Byte, ByRef totalOutrasOperacoesPrestacoes As Byte, _
    ByRef totalIpiBaseCalculo As Byte, ByRef totalIpiCreditado As Byte, _
    ByRef totalIpiOperacoesIsentas As Byte, ByRef totalIpiOutrasOperacoes As Byte) As Long
Public Declare Function Registro88_S82_D01 Lib "Quelvar.dll" (ByRef qualificacao As Byte, ByRef cfop As Byte, _
    ByRef valorContabil As Byte, ByRef baseCalculo As Byte, ByRef icmsDebitado As Byte, _
    ByRef totalIcmsSubstituidoEstado As Byte, ByRef totalIcmsSubstituidoOutrosEstados As Byte, _
    ByRef operacoesIsentas As Byte, ByRef totalOutrasOperacoesPrestacoes As Byte, _
    ByRef totalIpiBaseCalculo As Byte, ByRef totalIpiCreditado As Byte, _
    ByRef totalIpiOperacoesIsentas As Byte, ByRef totalIpiOutrasOperacoes As Byte) As Long
Public Declare Function Registro88_S82_D02 Lib "Quelvar.dll" (ByRef qualificacao As Byte, ByRef cfop As Byte, _
    ByRef valorContabil As Byte, ByRef baseCalculo As Byte, ByRef icmsDebitado As Byte, _
    ByRef totalIcmsSubstituidoEstado As Byte, ByRef totalIcmsSubstituidoOutrosEstados As Byte, _
    ByRef operacoesIsentas As Byte, ByRef totalOutrasOperacoesPrestacoes As Byte, _
    ByRef totalIpiBaseCalculo As Byte, ByRef totalIpiCreditado As Byte, _
    ByRef totalIpiOperacoesIsentas As Byte, ByRef totalIpiOutrasOperacoes As Byte) As Long
Public Declare Function Registro88_S82_D10 Lib "Quelvar.dll" (ByRef valorContabil As Byte, _
    ByRef baseCalculo As Byte, ByRef icmsDebitado As Byte, ByRef totalIcmsSubstituidoEstado As Byte, _
    ByRef totalIcmsSubstituidoOutrosEstados As Byte, ByRef operacoesIsentas As Byte, _
    ByRef totalOutrasOperacoesPrestacoes As Byte, ByRef totalIpiBaseCalculo As Byte, _
    ByRef totalIpiCreditado As Byte, ByRef totalIpiOperacoesIsentas As Byte, _
    ByRef totalIpiOutrasOperacoes As Byte) As Long
Public Declare Function Registro88_S85_D00 Lib "Quelvar.dll" (ByRef saidasPrestacoesDebitoImposto As Byte, _
    ByRef outrosDebitos As Byte, ByRef estornoCredito As Byte, ByRef totalDebitos As Byte) As Long
Public Declare Function Registro88_S85_D10 Lib "Quelvar.dll" (ByRef entradasAquisicoesCreditoImposto As Byte, _
    ByRef outrosCreditos As Byte, ByRef estornoDebito As Byte, ByRef subtotalCreditos As Byte, _
    ByRef saldoCredorPeriodoFiscalAnterior As Byte, ByRef totalCreditos As Byte) As Long
Public Declare Function Registro88_S85_D20 Lib "Quelvar.dll" (ByRef saldoCredorTransportarPeriodoSeguinte As Byte, _
    ByRef saldoDevedor As Byte, ByRef deducoes As Byte, ByRef icmsRecolher As Byte) As Long
Public Declare Function Registro88_S85_D30 Lib "Quelvar.dll" (ByRef icmsSubstitutoEntrada As Byte, _
    ByRef icmsSubstitutoSaidasEstado As Byte, ByRef icmsDiferencaAliquotas As Byte, _
    ByRef icmsImportacao As Byte, ByRef outrasObrigacoes As Byte, _
    ByRef totalObrigacoesRecolher As Byte) As Long
Public Declare Function Registro88_S89_D00 Lib "Quelvar.dll" (ByRef periodoFiscal As Byte, _
    ByRef numeroObservacao As Byte, ByRef livro As Byte, ByRef inscricaoEstadualReferenciada As Byte, _
    ByRef numeroDocumentoFiscal As Byte, ByRef modeloDocumentoFiscal As Byte, _
    ByRef dataDocumentoFiscal As Byte, ByRef atoNormativo As Byte, ByRef numeroAtoNormativo As Byte, _
    ByRef anoAtoNormativo As Byte, ByRef capitulacaoNorma As Byte, ByRef textoLivre As Byte) As Long
Public Declare Function Verifica_Arquivo_SEF Lib "Quelvar.dll" (ByRef arquivo As Byte, _
    ByVal constatacao As Long, ByVal contexto As Long) As Long
Public Declare Function Campo_Constatacao Lib "Quelvar.dll" (ByRef rotulo As Byte, _
    ByRef valor As Byte) As Long
Public Declare Function Regra_Constatacao Lib "Quelvar.dll" () As Long
Public Declare Function Linhas_Verificadas Lib "Quelvar.dll" (ByVal tipo As Long) As Long
Public Declare Function Verifica_InscEst_UF Lib "Quelvar.dll" (ByRef inscricao As Byte, _
    ByRef uf As Byte) As Byte
Public Declare Function Verifica_CNPJ_Alfanumerico Lib "Quelvar.dll" (ByRef valor As Byte) As Byte
Public Declare Sub Define_Verificacao_InscEst Lib "Quelvar.dll" (ByVal ativa As Long)
' </gerado>

' O código Unicode do byte &H80 + i em Windows-1252 (i de 0 a 31); 0 nos cinco bytes sem caractere,
' que valem o caractere de controle de mesmo código.
Private Function Alto(ByVal i As Long) As Long
    Static tabela As Variant
    If IsEmpty(tabela) Then
        tabela = Array(&H20AC&, 0&, &H201A&, &H192&, &H201E&, &H2026&, &H2020&, &H2021&, _
                       &H2C6&, &H2030&, &H160&, &H2039&, &H152&, 0&, &H17D&, 0&, _
                       0&, &H2018&, &H2019&, &H201C&, &H201D&, &H2022&, &H2013&, &H2014&, _
                       &H2DC&, &H2122&, &H161&, &H203A&, &H153&, 0&, &H17E&, &H178&)
    End If
    Alto = tabela(i)
End Function

' O byte Windows-1252 de um código Unicode; -1 quando o caractere não existe em Windows-1252.
Private Function ByteCp1252(ByVal codigo As Long) As Long
    Dim i As Long
    If codigo < &H80& Or (codigo >= &HA0& And codigo <= &HFF&) Then
        ByteCp1252 = codigo
    ElseIf codigo <= &H9F& Then
        If Alto(codigo - &H80&) = 0 Then ByteCp1252 = codigo Else ByteCp1252 = -1
    Else
        ByteCp1252 = -1
        For i = 0 To 31
            If Alto(i) = codigo Then
                ByteCp1252 = &H80& + i
                Exit For
            End If
        Next
    End If
End Function

' O caractere de um byte Windows-1252.
Private Function CaractereCp1252(ByVal b As Byte) As String
    If b >= &H80 And b <= &H9F Then
        If Alto(b - &H80) <> 0 Then
            CaractereCp1252 = ChrW$(Alto(b - &H80))
            Exit Function
        End If
    End If
    CaractereCp1252 = ChrW$(b)
End Function

' Põe os caracteres de um texto em Windows-1252 no vetor, a partir do elemento inicio; erro 5 para
' um caractere sem forma em Windows-1252.
Private Sub PoeCp1252(ByVal texto As String, area() As Byte, ByVal inicio As Long, ByVal origem As String)
    Dim i As Long, b As Long
    For i = 1 To Len(texto)
        b = ByteCp1252(AscW(Mid$(texto, i, 1)) And &HFFFF&)
        If b < 0 Then
            Err.Raise 5, origem, "O caractere na posição " & i & " não tem forma em Windows-1252"
        End If
        area(inicio + i - 1) = b
    Next
End Sub

' Um texto curto num vetor de 256 bytes: o comprimento, depois os caracteres em Windows-1252.
' Passe o primeiro elemento, x(0). Erro 5 para um texto de mais de 255 caracteres ou com um
' caractere sem forma em Windows-1252.
Public Function Curto(ByVal texto As String) As Byte()
    Dim b() As Byte
    If Len(texto) > 255 Then
        Err.Raise 5, "Quelvar.Curto", "O texto tem " & Len(texto) & " caracteres; um texto curto tem no máximo 255"
    End If
    ReDim b(0 To 255)
    b(0) = Len(texto)
    PoeCp1252 texto, b, 1, "Quelvar.Curto"
    Curto = b
End Function

' O texto guardado num vetor de texto curto (um resultado, um texto alterado pela biblioteca).
Public Function LeCurto(area() As Byte) As String
    Dim i As Long, s As String
    For i = 1 To area(LBound(area))
        s = s & CaractereCp1252(area(LBound(area) + i))
    Next
    LeCurto = s
End Function

' O texto de um vetor que guarda um texto terminado por zero (o de Mensagens_Registro): até o
' primeiro zero, ou até o fim do vetor.
Public Function LeTerminado(area() As Byte) As String
    Dim i As Long, s As String
    For i = LBound(area) To UBound(area)
        If area(i) = 0 Then Exit For
        s = s & CaractereCp1252(area(i))
    Next
    LeTerminado = s
End Function

' O texto terminado por zero que está no endereço dado (o texto que o aviso recebe).
Public Function LePonteiro(ByVal endereco As Long) As String
    Dim n As Long, b() As Byte
    If endereco = 0 Then Exit Function
    n = lstrlenA(endereco)
    If n = 0 Then Exit Function
    ReDim b(0 To n - 1)
    CopiaMemoria b(0), endereco, n
    LePonteiro = LeTerminado(b)
End Function

' Um texto contado que o programa guarda: a contagem -1 (uma constante, que a biblioteca nunca
' altera nem libera), o comprimento, os caracteres em Windows-1252 e um zero. Passe o primeiro
' caractere, o elemento 8: t(8).
Public Function TextoContado(ByVal texto As String) As Byte()
    Dim b() As Byte, n As Long
    n = Len(texto)
    ReDim b(0 To 8 + n)
    b(0) = &HFF: b(1) = &HFF: b(2) = &HFF: b(3) = &HFF
    b(4) = n And &HFF&
    b(5) = (n \ &H100&) And &HFF&
    b(6) = (n \ &H10000) And &HFF&
    b(7) = (n \ &H1000000) And &HFF&
    PoeCp1252 texto, b, 8, "Quelvar.TextoContado"
    TextoContado = b
End Function
