// Quelvar: P/Invoke declarations of the SEF file generator library for C# (.NET, Mono).
//
//   using Quelvar;
//   Sef.Inicia_SEF(Sef.Curto("SEF.txt"), Sef.Curto("Erro_SEF.txt"), Sef.Curto("Log_SEF.txt"));
//   int r = Sef.Registro11(Sef.Curto("Rua das Flores"), Sef.Curto("100"), ...);  // 0 written, -1 rejected
//   Sef.Finaliza_SEF();
//
// Every text is Windows-1252. A short text is a 256-byte buffer (Sef.Curto makes one: a length byte
// and at most 255 characters); result buffers and in-place texts are such buffers too, read back
// with Sef.Texto; a zero-terminated text (the message box's, a record call's messages) is read with
// Sef.TextoTerminado. Counted texts (RemoveInvalid, Verifica_InscEst) are TextoContado. The calling
// convention is stdcall (the same as cdecl on 64-bit and on Linux); the library is "quelvar"
// (quelvar.dll, libquelvar.so).
//
// The declarations between the marks <gerado> and </gerado> are written by gera_assinaturas from
// the list of exports and the record declarations; do not edit them by hand. The parameter names
// come from the fields' trace labels.
using System;
using System.Runtime.InteropServices;

namespace Quelvar
{
    public static class Sef
    {
        public const string Biblioteca = "quelvar";

        // The library's message box: called with the zero-terminated Windows-1252 text when an
        // output file cannot be written. Keep the delegate alive while it is installed.
        [UnmanagedFunctionPointer(CallingConvention.StdCall)]
        public delegate void Aviso(IntPtr texto);

        // A finding of Verifica_Arquivo_SEF: the line (0 for the whole file), the record's header, the
        // severity (2 rejection, 1 warning) and the message, zero-terminated Windows-1252 texts valid
        // during the call. Keep the delegate alive during the call.
        [UnmanagedFunctionPointer(CallingConvention.StdCall)]
        public delegate void Constatacao(IntPtr contexto, int linha, IntPtr registro, int gravidade, IntPtr mensagem);

        // <gerado>
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern void Inicia_SEF(byte[] arquivoSEF, byte[] arquivoErro, byte[] arquivoLog);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern void Finaliza_SEF();
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Info_Versao();
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern void Define_Aviso(Aviso aviso);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern void RemoveInvalid([In, Out] byte[] resultado, IntPtr permitidos, IntPtr texto);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern void AlfaStuff([In, Out] byte[] resultado, byte[] texto, int largura);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern void NumStuff([In, Out] byte[] resultado, byte[] texto, int largura);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern void FormatoAlfa2([In, Out] byte[] texto, int capacidade, int largura);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern void FormatoNum2([In, Out] byte[] texto, int capacidade, int largura);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern byte IsSEFDate(byte[] data);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern double SEFDateToDateTime(byte[] data);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern void ddmmaaaaToSEFDate([In, Out] byte[] data, int capacidade);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern byte Verifica_CNPJ(byte[] valor);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern byte Verifica_CPF(byte[] valor);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern byte Verifica_InscEst(IntPtr inscricao, IntPtr uf);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern byte Verifica_UF(byte[] valor);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern byte Verifica_CEP(byte[] valor);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern byte Verifica_CEP_UF(byte[] cep, byte[] uf);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern byte Verifica_Convenio(byte[] valor);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern byte Verifica_Operacao(byte[] valor);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern byte Verifica_Finalidade(byte[] valor);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern byte Verifica_Layout(byte[] valor);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern byte Verifica_Modelo(byte[] valor);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern byte Verifica_Tipo_Operacao(byte[] valor);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern byte Verifica_Situacao(byte[] valor);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern byte Verifica_Emitente(byte[] valor);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern byte Verifica_Classe_Energia(byte[] valor);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern byte Verifica_Indicador(byte[] valor);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern byte Verifica_Classe_Telecom(byte[] valor);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern byte Verifica_CST(byte[] valor);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern byte Verifica_CIF_FOB(byte[] valor);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern byte Verifica_NumeroItem(byte[] valor);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern byte Verifica_Doc_Substituto(byte[] valor);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern byte Verifica_Movimento(byte[] valor);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern byte Verifica_Alteracao_Cadastro(byte[] valor);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern byte Verifica_Participante(byte[] valor);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern byte Verifica_Qualificacao_S20(byte[] valor);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern byte Verifica_Codigo_Municipio(byte[] valor);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern byte Verifica_Detalhamento(byte[] valor);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern byte Verifica_Origem(byte[] valor);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern byte Verifica_Controle_Credito(byte[] valor);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern byte Verifica_Reconhecido(byte[] valor);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern byte Verifica_Utiliza_Credito(byte[] valor);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern byte Verifica_Responsabilidade(byte[] valor);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern byte Verifica_Faixa_Incentivo(byte[] valor);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern byte Verifica_Qualificacao_S60(byte[] valor);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern byte Verifica_Observacao_MR(byte[] valor);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern byte Verifica_Qualificacao_S74(byte[] valor);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern byte Verifica_Qualificacao_S77(byte[] valor);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern byte Verifica_Origem_Processo(byte[] valor);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern byte Verifica_Descricao(byte[] valor);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern byte Verifica_Qualificacao_S80(byte[] valor);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern byte Verifica_Qualificacao_S80_D01(byte[] valor);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern byte Verifica_Qualificacao_S80_D02(byte[] valor);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern byte Verifica_Qualificacao_S82(byte[] valor);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern byte Verifica_Qualificacao_S82_D01(byte[] valor);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern byte Verifica_Qualificacao_S82_D02(byte[] valor);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern byte Verifica_Livro(byte[] valor);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern byte Verifica_Posse(byte[] valor);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern byte Verifica_Id_Tipo(byte[] valor);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern byte Verifica_Tipo_Receita(byte[] valor);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern byte Verifica_Tipo_Informacao(byte[] valor);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern byte Verifica_CFOP(byte[] valor);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Descreve_Registro(byte[] registro, [In, Out] byte[] cabecalho,
            out int comprimentoLinha, out int camposLinha);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Descreve_Campo(byte[] registro, int indice, [In, Out] byte[] nome, [In,
            Out] byte[] rotulo, out int tipo, out int largura, out int decimais, out int posicao);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Mensagens_Registro([In, Out] byte[] destino, int capacidade);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Identifica_Linha(byte[] linha, [In, Out] byte[] registro);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro10(byte[] cnpjEstabelecimentoInformante, byte[] inscricaoEstadual,
            byte[] nomeContribuinte, byte[] municipio, byte[] uf, byte[] fax, byte[] dataInicial,
            byte[] dataFinal, byte[] convenio, byte[] codigoIdentificacaoOperacoes,
            byte[] codigoFinalidadeArquivoDigital, byte[] codigoIdentificacaoLayout);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro11(byte[] logradouro, byte[] numero, byte[] complemento,
            byte[] bairro, byte[] cep, byte[] nomePessoaContato, byte[] telefone);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro90();
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro50(byte[] cnpjRemetente, byte[] inscricaoEstadual,
            byte[] dataEmissaoRecebimento, byte[] uf, byte[] modelo, byte[] serie, byte[] numero, byte[] cfop,
            byte[] emitente, byte[] valorTotalVariacaoCfopAliquota, byte[] baseCalculoIcms,
            byte[] valorCalculoIcms, byte[] valorAmparadoIsencao, byte[] valorNaoConfiraDebitoCredito,
            byte[] aliquota, byte[] situacaoNotaFiscal, byte[] dataEmissaoDocumento,
            byte[] codigoLancamentoAssociadoOperacao, byte[] complementoNumeroNotaFiscal, byte[] codunc,
            byte[] codigoConsumoEnergiaEletrica, byte[] dataInicialConsumo, byte[] dataFinalConsumo,
            byte[] demandaContratadaPonta, byte[] demandaContratadaForaPonta, byte[] numeroConsumidores,
            byte[] valorTotal, byte[] baseCalculoIcmsTotal, byte[] valorTotalIcms,
            byte[] operacoesIsentasTotal, byte[] valorTotalNaoConfiraDebitoCredito, byte[] observacao);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro51(byte[] cnpjRemetente, byte[] inscricaoEstadual,
            byte[] dataEmissaoRecebimento, byte[] uf, byte[] serie, byte[] numero, byte[] cfop,
            byte[] valorTotal, byte[] valorIpi, byte[] operacoesIsentasNaoTributadasIpi,
            byte[] valorNaoConfiraDebitoCreditoIpi, byte[] situacaoNotaFiscal, byte[] baseCalculoIpi);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro53(byte[] cnpjContribuinte, byte[] inscricaoEstadual,
            byte[] dataEmissaoRecebimento, byte[] uf, byte[] modelo, byte[] serie, byte[] numero, byte[] cfop,
            byte[] emitente, byte[] baseCalculoIcms, byte[] icmsRetido, byte[] despesasAcessorias,
            byte[] situacaoNotaFiscal);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro54(byte[] cnpjRemetente, byte[] modelo, byte[] serie, byte[] numero,
            byte[] cfop, byte[] cst, byte[] numeroItem, byte[] codigoProdutoServico, byte[] quantidade,
            byte[] valorProduto, byte[] valorDesconto, byte[] baseCalculoIcms,
            byte[] baseCalculoIcmsSituacaoTributaria, byte[] valorIpi, byte[] aliquotaIcms,
            byte[] inscricaoEstadual, byte[] dataEmissaoRecebimento, byte[] uf, byte[] codigoApuracao,
            byte[] indicadorEspecial);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro55(byte[] cnpjContribuinte, byte[] inscricaoEstadualSubstituto,
            byte[] dataGnre, byte[] ufSubstituto, byte[] ufFavorecida, byte[] bancoGnre, byte[] agenciaGnre,
            byte[] numeroGnre, byte[] valorGnre, byte[] dataVencimento, byte[] mesAnoReferencia,
            byte[] numeroConvenio);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro56(byte[] cnpjAdquirente, byte[] modelo, byte[] serie, byte[] numero,
            byte[] cfop, byte[] cst, byte[] numeroItem, byte[] codigoProduto, byte[] tipoOperacao,
            byte[] cnpjConcessionaria, byte[] aliquotaIpi, byte[] chassi);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro60M(byte[] dataEmissao, byte[] numeroSerieFabricacao,
            byte[] numeroOrdemSequencialEquipamento, byte[] modeloDocumentoFiscal,
            byte[] numeroContadorInicioDia, byte[] numeroContadorFinalDia, byte[] numeroContadorReducaoZ,
            byte[] contadorReinicio, byte[] valorRendaBruta, byte[] valorTotalizadorGeral,
            byte[] grandeTotalInicial, byte[] vendaLiquida, byte[] icmsDebitado, byte[] observacao);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro60A(byte[] dataEmissao, byte[] numeroSerieFabricacao,
            byte[] situacaoTributariaAliquota, byte[] valorTotalizadorParcial);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro60D(byte[] dataEmissao, byte[] numeroSerieFabricacao,
            byte[] codigoProduto, byte[] quantidade, byte[] valorProduto, byte[] baseCalculoIcms,
            byte[] situacaoTributariaAliquota, byte[] valorIcms);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro61(byte[] dataEmissao, byte[] modelo, byte[] serie, byte[] subserie,
            byte[] numeroInicialOrdem, byte[] numeroFinalOrdem, byte[] valorTotalDocumento,
            byte[] baseCalculoIcms, byte[] valorIcms, byte[] isenta,
            byte[] valorNaoConfiraDebitoCreditoIcmsTotal, byte[] aliquota,
            byte[] codigoLancamentoAssociadoOperacao, byte[] cfop, byte[] observacao);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro70(byte[] cnpjEmitente, byte[] inscricaoEstadual,
            byte[] dataEmissaoUtilizacao, byte[] uf, byte[] modelo, byte[] serie, byte[] subserie,
            byte[] numero, byte[] cfop, byte[] valorTotalDocumentoFiscal, byte[] baseCalculoIcms,
            byte[] valorIcms, byte[] isenta, byte[] valorNaoConfiraDebitoCreditoIcms, byte[] cifFob,
            byte[] situacaoNotaFiscal, byte[] dataOperacao, byte[] codigoLancamentoAssociadoOperacao,
            byte[] aliquotaIcms, byte[] observacao);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro71(byte[] cnpjTomador, byte[] inscricaoEstadualTomador,
            byte[] dataEmissaoConhecimento, byte[] ufTomador, byte[] modeloConhecimento, byte[] serie,
            byte[] subserie, byte[] numeroConhecimento, byte[] ufRemetenteDestinatario,
            byte[] cnpjRemetenteDestinatario, byte[] inscricaoEstadualRemetenteDestinatario,
            byte[] dataEmissaoNotaFiscal, byte[] modelo, byte[] serieNotaFiscal, byte[] numero,
            byte[] valorTotalNotaFiscal);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro76(byte[] cnpjTomador, byte[] inscricaoEstadual, byte[] modelo,
            byte[] serie, byte[] subserie, byte[] numero, byte[] cfop, byte[] dataEmissaoRecebimento,
            byte[] ufRemetente, byte[] valorTotalNotaFiscal, byte[] baseCalculoIcms, byte[] valorIcms,
            byte[] isenta, byte[] valorNaoConfiraDebitoCreditoIcmsVariacaoCfopAliquota, byte[] aliquotaIcms,
            byte[] situacaoNotaFiscal, byte[] numeroLancamento, byte[] codigoConsumoServicosTelecomunicacoes,
            byte[] dataInicialPrestacaoServicos, byte[] dataFinalPrestacaoServicos,
            byte[] periodoPrestacaoServicos, byte[] numeroConsumidores, byte[] valorTotal,
            byte[] baseCalculoIcmsTotal, byte[] valorIcmsTotal, byte[] prestacoesIsentasTotal,
            byte[] valorTotalNaoConfiraDebitoCreditoIcms, byte[] observacao);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro77(byte[] cnpjTomador, byte[] modelo, byte[] serie, byte[] subserie,
            byte[] numero, byte[] cfop, byte[] numeroItem, byte[] codigoServico, byte[] quantidade,
            byte[] valorServico, byte[] valorDescontoDespesa, byte[] baseCalculoIcms, byte[] aliquotaIcms,
            byte[] cnpjOperadoraDestino, byte[] inscricaoEstadual, byte[] dataEmissaoRecebimento, byte[] uf,
            byte[] tipoReceita, byte[] inscricaoEstadualParticipante);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro74(byte[] dataInventario, byte[] codigoProduto, byte[] quantidade,
            byte[] valorProduto, byte[] codigoPosseItens, byte[] cnpjPossuidor,
            byte[] inscricaoEstadualPossuidor, byte[] ufPossuidor, byte[] codigoIdentificacaoItens,
            byte[] valorUnitario, byte[] observacao);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro75(byte[] dataInicial, byte[] dataFinal, byte[] codigoProdutoServico,
            byte[] codificacaoNcm, byte[] descricao, byte[] unidadeMedida, byte[] cst, byte[] aliquotaIpi,
            byte[] aliquotaIcms, byte[] reducaoBaseCalculoIcms, byte[] baseCalculoIcms, byte[] codigoAnterior,
            byte[] termoFinalUtilizacao);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S10_D00(byte[] periodoFiscal, byte[] documentoSubstituto,
            byte[] movimento, byte[] alteracaoCadastro);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S10_D10(byte[] nomeContribuinte, byte[] inscricaoEstadual,
            byte[] cnpjEstabelecimentoInformante, byte[] telefone, byte[] fax, byte[] caixaPostal, byte[] cep,
            byte[] email);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S10_D20(byte[] nomeResponsavel, byte[] cpf, byte[] telefone,
            byte[] email);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S10_D30(byte[] nomeContadorContabilista, byte[] cpf, byte[] crc,
            byte[] telefone, byte[] telefone2, byte[] fax, byte[] caixaPostal, byte[] email);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S10_D40(byte[] cnpjParticipante, byte[] inscricaoEstadual,
            byte[] uf, byte[] nomeEmpresarial, byte[] dataInicial, byte[] dataFinal,
            byte[] situacaoParticipante);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S15_D00(byte[] dataEncerramentoExercicioSocial,
            byte[] consumoEnergiaKwh, byte[] valorCalculado);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S20_D00(byte[] qualificacao, byte[] codigoMunicipio,
            byte[] detalhamento, byte[] entradas, byte[] saidas);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S25_D00(byte[] origem, byte[] energiaEletrica,
            byte[] comunicacoes, byte[] outros, byte[] ativo);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S30_D00(byte[] controleCreditoAcumulado,
            byte[] utilizacaoCreditoAcumulado, byte[] reconhecido, byte[] numeroProcesso,
            byte[] valorCredito);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S30_D10(byte[] responsabilidade, byte[] codigoReceita,
            byte[] valorIcms);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S35_D00(byte[] codigoApuracao, byte[] percentualCredito,
            byte[] saidasNaoIncentivadas, byte[] saidasIncentivadas, byte[] saidasIncentivadasForaNe,
            byte[] saldoDevedorIcmsAntesProdepe, byte[] saldoDevedorIcmsRelativoFaixaIncentivada,
            byte[] creditoPresumidoSaidasForaNe, byte[] saldoDevedorRelativaSaidasForaNe,
            byte[] creditoPresumidoProdepe, byte[] totalIncentivosProdepe,
            byte[] saldoDevedorIcmsAposProdepe);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S35_D10(byte[] codigoApuracao, byte[] importacaoNaoIncentivada,
            byte[] importacaoIncentivada, byte[] icmsImportacaoNaoIncentivada,
            byte[] icmsImportacaoIncentivada, byte[] creditoPresumido,
            byte[] icmsRecolherRelativoImportacoes);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S35_D11(byte[] codigoApuracao,
            byte[] operacoesImportacaoIcmsDeferido, byte[] impostoImportacaoIcmsDeferido,
            byte[] saidasNaoIncentivadas, byte[] percentualIncentivoSaidasForaEstado,
            byte[] saidasIncentivadasForaEstado, byte[] icmsDebitadoSaidasForaEstado,
            byte[] creditoPresumidoProdepe, byte[] saldoDevedorIcms, byte[] saldoRecolherAposProdepe);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S35_D12(byte[] codigoApuracao, byte[] faixaIncentivo,
            byte[] saidasIncentivadas, byte[] importacoesCreditoPresumidoProdepe,
            byte[] creditoPresumidoProdepe);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S35_D20(byte[] codigoApuracao, byte[] entradasPercentualIncentivo,
            byte[] entradasNaoIncentivadas, byte[] entradasIncentivadas, byte[] saidasPercentualIncentivo,
            byte[] saidasNaoIncentivadas, byte[] saidasIncentivadas, byte[] saldoDevedorIcmsAntesProdepe,
            byte[] creditoPresumidoEntradas, byte[] creditoPresumidoSaidas, byte[] totalIncentivosProdepe,
            byte[] saldoDevedorIcmsAposProdepe, byte[] indice, byte[] valorFreteCif, byte[] valorFreteFob);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S35_D30(byte[] valorFreteCifForaNe, byte[] valorFreteFobForaNe);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S60_D00(byte[] qualificacao, byte[] dataEmissao,
            byte[] numeroPrimeiroEquipamento, byte[] numeroUltimoEquipamento, byte[] vendaBruta,
            byte[] vendaLiquida, byte[] icmsDebitado, byte[] codigoLancamentoAssociadoOperacao, byte[] cfop,
            byte[] observacaoMr);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S60_D10(byte[] qualificacao, byte[] dataEmissao,
            byte[] situacaoTributariaAliquota, byte[] valorAcumulado, byte[] debitoIcms);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S61_D00(byte[] dataEmissao, byte[] modelo, byte[] serie,
            byte[] subserie, byte[] numeroInicial, byte[] numeroFinal, byte[] codigoProdutoServico,
            byte[] quantidade, byte[] valorMercadoria, byte[] baseCalculoIcms, byte[] aliquotaMercadoria,
            byte[] valorIcms);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S74_D00(byte[] codigoPosse, byte[] codigoNbm,
            byte[] codigoIdentificacaoItens, byte[] qualificacao, byte[] valorSituacao);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S77_D00(byte[] qualificacao, byte[] descricao, byte[] valor,
            byte[] periodoFiscalReferencia, byte[] numeroProcesso, byte[] origemProcesso,
            byte[] codigoApuracao, byte[] observacao);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S78_D00(byte[] descricao, byte[] valorDae,
            byte[] codigoReceitaDae, byte[] periodoFiscalReferencia, byte[] dataVencimentoObrigacao,
            byte[] observacao);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S80_D00(byte[] qualificacao, byte[] cfop, byte[] valorContabil,
            byte[] baseCalculo, byte[] icmsNormalCreditado, byte[] icmsFonte, byte[] icmsEntrada,
            byte[] operacoesIsentas, byte[] totalOutrasOperacoesPrestacoes, byte[] totalIpiBaseCalculo,
            byte[] totalIpiCreditado, byte[] totalIpiOperacoesIsentas, byte[] totalIpiOutrasOperacoes);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S80_D01(byte[] qualificacao, byte[] cfop, byte[] valorContabil,
            byte[] baseCalculo, byte[] icmsNormalCreditado, byte[] icmsFonte, byte[] icmsEntrada,
            byte[] operacoesIsentas, byte[] totalOutrasOperacoesPrestacoes, byte[] totalIpiBaseCalculo,
            byte[] totalIpiCreditado, byte[] totalIpiOperacoesIsentas, byte[] totalIpiOutrasOperacoes);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S80_D02(byte[] qualificacao, byte[] cfop, byte[] valorContabil,
            byte[] baseCalculo, byte[] icmsCreditado, byte[] icmsFonte, byte[] icmsEntrada,
            byte[] operacoesIsentas, byte[] totalOutrasOperacoesPrestacoes, byte[] totalIpiBaseCalculo,
            byte[] totalIpiCreditado, byte[] totalIpiOperacoesIsentas, byte[] totalIpiOutrasOperacoes);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S80_D10(byte[] valorContabil, byte[] baseCalculo,
            byte[] icmsCreditado, byte[] icmsFonte, byte[] icmsEntrada, byte[] operacoesIsentas,
            byte[] totalOutrasOperacoesPrestacoes, byte[] totalIpiBaseCalculo, byte[] totalIpiCreditado,
            byte[] totalIpiOperacoesIsentas, byte[] totalIpiOutrasOperacoes);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S82_D00(byte[] qualificacao, byte[] cfop, byte[] valorContabil,
            byte[] baseCalculo, byte[] icmsDebitado, byte[] totalIcmsSubstituidoEstado,
            byte[] totalIcmsSubstituidoOutrosEstados, byte[] operacoesIsentas,
            byte[] totalOutrasOperacoesPrestacoes, byte[] totalIpiBaseCalculo, byte[] totalIpiCreditado,
            byte[] totalIpiOperacoesIsentas, byte[] totalIpiOutrasOperacoes);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S82_D01(byte[] qualificacao, byte[] cfop, byte[] valorContabil,
            byte[] baseCalculo, byte[] icmsDebitado, byte[] totalIcmsSubstituidoEstado,
            byte[] totalIcmsSubstituidoOutrosEstados, byte[] operacoesIsentas,
            byte[] totalOutrasOperacoesPrestacoes, byte[] totalIpiBaseCalculo, byte[] totalIpiCreditado,
            byte[] totalIpiOperacoesIsentas, byte[] totalIpiOutrasOperacoes);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S82_D02(byte[] qualificacao, byte[] cfop, byte[] valorContabil,
            byte[] baseCalculo, byte[] icmsDebitado, byte[] totalIcmsSubstituidoEstado,
            byte[] totalIcmsSubstituidoOutrosEstados, byte[] operacoesIsentas,
            byte[] totalOutrasOperacoesPrestacoes, byte[] totalIpiBaseCalculo, byte[] totalIpiCreditado,
            byte[] totalIpiOperacoesIsentas, byte[] totalIpiOutrasOperacoes);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S82_D10(byte[] valorContabil, byte[] baseCalculo,
            byte[] icmsDebitado, byte[] totalIcmsSubstituidoEstado, byte[] totalIcmsSubstituidoOutrosEstados,
            byte[] operacoesIsentas, byte[] totalOutrasOperacoesPrestacoes, byte[] totalIpiBaseCalculo,
            byte[] totalIpiCreditado, byte[] totalIpiOperacoesIsentas, byte[] totalIpiOutrasOperacoes);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S85_D00(byte[] saidasPrestacoesDebitoImposto,
            byte[] outrosDebitos, byte[] estornoCredito, byte[] totalDebitos);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S85_D10(byte[] entradasAquisicoesCreditoImposto,
            byte[] outrosCreditos, byte[] estornoDebito, byte[] subtotalCreditos,
            byte[] saldoCredorPeriodoFiscalAnterior, byte[] totalCreditos);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S85_D20(byte[] saldoCredorTransportarPeriodoSeguinte,
            byte[] saldoDevedor, byte[] deducoes, byte[] icmsRecolher);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S85_D30(byte[] icmsSubstitutoEntrada,
            byte[] icmsSubstitutoSaidasEstado, byte[] icmsDiferencaAliquotas, byte[] icmsImportacao,
            byte[] outrasObrigacoes, byte[] totalObrigacoesRecolher);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S89_D00(byte[] periodoFiscal, byte[] numeroObservacao,
            byte[] livro, byte[] inscricaoEstadualReferenciada, byte[] numeroDocumentoFiscal,
            byte[] modeloDocumentoFiscal, byte[] dataDocumentoFiscal, byte[] atoNormativo,
            byte[] numeroAtoNormativo, byte[] anoAtoNormativo, byte[] capitulacaoNorma, byte[] textoLivre);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Verifica_Arquivo_SEF(byte[] arquivo, Constatacao constatacao,
            IntPtr contexto);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Campo_Constatacao([In, Out] byte[] rotulo, [In, Out] byte[] valor);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Regra_Constatacao();
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Linhas_Verificadas(int tipo);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern byte Verifica_InscEst_UF(byte[] inscricao, byte[] uf);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern byte Verifica_CNPJ_Alfanumerico(byte[] valor);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern void Define_Verificacao_InscEst(int ativa);
        // </gerado>

        // Code points of the bytes 0x80 to 0x9F in Windows-1252; 0 marks the five unused bytes,
        // which stand for the C1 code points of the same value.
        static readonly char[] Altos = {
            '\u20AC', '\0', '\u201A', '\u0192', '\u201E', '\u2026', '\u2020', '\u2021',
            '\u02C6', '\u2030', '\u0160', '\u2039', '\u0152', '\0', '\u017D', '\0',
            '\0', '\u2018', '\u2019', '\u201C', '\u201D', '\u2022', '\u2013', '\u2014',
            '\u02DC', '\u2122', '\u0161', '\u203A', '\u0153', '\0', '\u017E', '\u0178' };

        // The Windows-1252 bytes of a string; ArgumentException for a character without a form.
        public static byte[] Cp1252(string texto)
        {
            var bytes = new byte[texto.Length];
            for (int i = 0; i < texto.Length; i++)
            {
                char c = texto[i];
                int b = -1;
                if (c < 0x80 || (c >= 0xA0 && c <= 0xFF) || (c >= 0x80 && c <= 0x9F && Altos[c - 0x80] == '\0'))
                    b = c;
                else if (c != '\0' && Array.IndexOf(Altos, c) >= 0)
                    b = 0x80 + Array.IndexOf(Altos, c);
                if (b < 0)
                    throw new ArgumentException($"o caractere U+{(int)c:X4} na posição {i + 1} não tem forma em Windows-1252");
                bytes[i] = (byte)b;
            }
            return bytes;
        }

        // A short text in a 256-byte buffer: the length byte, then the characters.
        public static byte[] Curto(string texto)
        {
            byte[] bytes = Cp1252(texto);
            if (bytes.Length > 255)
                throw new ArgumentException($"o texto tem {bytes.Length} caracteres; um texto curto tem no máximo 255");
            var buffer = new byte[256];
            buffer[0] = (byte)bytes.Length;
            Array.Copy(bytes, 0, buffer, 1, bytes.Length);
            return buffer;
        }

        // The string of n Windows-1252 bytes from the given index.
        static string Decodifica(byte[] bytes, int inicio, int n)
        {
            var s = new char[n];
            for (int i = 0; i < n; i++)
            {
                byte b = bytes[inicio + i];
                s[i] = b >= 0x80 && b <= 0x9F && Altos[b - 0x80] != '\0' ? Altos[b - 0x80] : (char)b;
            }
            return new string(s);
        }

        // The string held by a short-text buffer.
        public static string Texto(byte[] curto) => Decodifica(curto, 1, curto[0]);

        // The string of a zero-terminated Windows-1252 text in a buffer (the messages of a record
        // call): up to its first zero byte, or the whole buffer when it has none.
        public static string TextoTerminado(byte[] area)
        {
            int n = Array.IndexOf(area, (byte)0);
            return Decodifica(area, 0, n < 0 ? area.Length : n);
        }

        // The string of a zero-terminated Windows-1252 text at an address (the text the message
        // box receives); empty for a null address.
        public static string TextoTerminado(IntPtr texto)
        {
            if (texto == IntPtr.Zero) return "";
            int n = 0;
            while (Marshal.ReadByte(texto, n) != 0) n++;
            var bytes = new byte[n];
            Marshal.Copy(texto, bytes, 0, n);
            return Decodifica(bytes, 0, n);
        }
    }

    // A counted text laid out as the library reads it, in unmanaged memory: a 32-bit reference
    // count of -1 (a constant, never changed or freed by the library) at -8, the 32-bit length at
    // -4, the characters and a zero byte. Ponteiro points at the first character.
    public sealed class TextoContado : IDisposable
    {
        IntPtr area;

        public TextoContado(string texto)
        {
            byte[] bytes = Sef.Cp1252(texto);
            area = Marshal.AllocHGlobal(8 + bytes.Length + 1);
            Marshal.WriteInt32(area, 0, -1);
            Marshal.WriteInt32(area, 4, bytes.Length);
            Marshal.Copy(bytes, 0, area + 8, bytes.Length);
            Marshal.WriteByte(area, 8 + bytes.Length, 0);
        }

        public IntPtr Ponteiro => area + 8;

        public void Dispose()
        {
            if (area != IntPtr.Zero) Marshal.FreeHGlobal(area);
            area = IntPtr.Zero;
        }
    }
}
