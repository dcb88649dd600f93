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
// Helpers over the exports, with strings in and out:
//   Sef.MensagensDoRegistro()            why the last record call was rejected (its messages)
//   Sef.DescreveRegistro("Registro54")   its fields: name, kind, width, decimals, column
//   Sef.VerificaArquivo("SEF.txt")       the findings of the file check (line, record, severity, message)
//
// The declarations between the marks <gerado> and </gerado> are written by gera_assinaturas from
// the list of exports and the record declarations; do not edit them by hand. The parameter names
// come from the fields' trace labels.
using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.ExceptionServices;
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

        // The kinds of the parts of a record's line (CampoDescrito.Tipo).
        public const int CampoAlfa = 1;       // alphanumeric: left-aligned, blank-padded
        public const int CampoNum = 2;        // numeric: digits only, zero-padded (amounts with their implied decimals)
        public const int CampoData = 3;       // a date: given as DD/MM/AAAA, written AAAAMMDD
        public const int CampoConstante = 4;  // a fixed text of the line; its label is that text
        public const int CampoNumeracao = 5;  // a number the library writes: record 88's line number, record 90's count
        public const int CampoTotal = 6;      // one of record 90's totals

        // The severity of a finding of the file check (ConstatacaoDoArquivo.Gravidade).
        public const int GravidadeRejeicao = 2; // what gets the file rejected
        public const int GravidadeAviso = 1;    // only worth a look

        // The messages of the last record call, as the error report words them (its errors, then its
        // observations), with CR LF between them; empty after a call accepted without observations.
        // Call it right after the record call: the next record call, Inicia_SEF or Finaliza_SEF clear
        // them.
        public static string MensagensDoRegistro()
        {
            // The export answers the length of the whole text whatever the area it is given: ask for
            // the length, then for the text in an area with room for its closing zero.
            int tamanho = Mensagens_Registro(null, 0);
            while (tamanho > 0)
            {
                var area = new byte[tamanho + 1];
                int copiado = Mensagens_Registro(area, area.Length);
                if (copiado <= tamanho) return Decodifica(area, 0, copiado);
                tamanho = copiado; // grew in between (another thread's record): ask again
            }
            return "";
        }

        // A record export as the library describes it ("Registro54", named exactly as the library
        // names it); ArgumentException when no record export has that name.
        public static RegistroDescrito DescreveRegistro(string exportacao)
        {
            byte[] registro = Curto(exportacao);
            var cabecalho = new byte[256];
            int comprimento, partes;
            int parametros = Descreve_Registro(registro, cabecalho, out comprimento, out partes);
            if (parametros < 0)
                throw new ArgumentException($"{exportacao} não é uma exportação de registro da biblioteca", nameof(exportacao));
            var campos = new CampoDescrito[partes];
            for (int i = 0; i < partes; i++)
            {
                var nome = new byte[256];
                var rotulo = new byte[256];
                int tipo, largura, decimais, posicao;
                Descreve_Campo(registro, i + 1, nome, rotulo, out tipo, out largura, out decimais, out posicao);
                campos[i] = new CampoDescrito(Texto(nome), Texto(rotulo), tipo, largura, decimais, posicao);
            }
            return new RegistroDescrito(exportacao, Texto(cabecalho), comprimento, campos, parametros);
        }

        // Checks a whole SEF file (needs no session): its findings, in the library's order.
        // FileNotFoundException when there is no such file, IOException when it is a folder or
        // cannot be read, InvalidOperationException when the check could not go on.
        public static List<ConstatacaoDoArquivo> VerificaArquivo(string arquivo)
        {
            var achadas = new List<ConstatacaoDoArquivo>();
            Exception falha = null;
            Constatacao recebe = (contexto, linha, registro, gravidade, mensagem) =>
            {
                if (falha != null) return;
                // No exception may cross the library's frames: one is kept and thrown after the call.
                try
                {
                    // The field and the rule of a finding can only be asked from inside the callback.
                    var rotulo = new byte[256];
                    var valor = new byte[256];
                    int coluna = Campo_Constatacao(rotulo, valor);
                    achadas.Add(new ConstatacaoDoArquivo(linha, TextoTerminado(registro), gravidade,
                        TextoTerminado(mensagem), Texto(rotulo), Texto(valor), coluna, Regra_Constatacao()));
                }
                catch (Exception e)
                {
                    falha = e;
                }
            };
            int resultado = Verifica_Arquivo_SEF(Curto(arquivo), recebe, IntPtr.Zero);
            GC.KeepAlive(recebe);
            if (falha != null)
                ExceptionDispatchInfo.Capture(falha).Throw();
            switch (resultado)
            {
                case -1: throw new FileNotFoundException($"o arquivo {arquivo} não existe", arquivo);
                case -2: throw new IOException($"{arquivo} é uma pasta, não um arquivo SEF");
                case -3: throw new IOException($"o arquivo {arquivo} não pôde ser lido");
            }
            if (resultado < 0)
                throw new InvalidOperationException($"a verificação de {arquivo} não pôde continuar (falta de memória)");
            return achadas;
        }
    }

    // A part of a record's line, as the library describes it.
    public sealed class CampoDescrito
    {
        public CampoDescrito(string nome, string rotulo, int tipo, int largura, int decimais, int posicao)
        {
            Nome = nome;
            Rotulo = rotulo;
            Tipo = tipo;
            Largura = largura;
            Decimais = decimais;
            Posicao = posicao;
        }

        public string Nome { get; }    // the parameter's name; empty for a part the library writes itself
        public string Rotulo { get; }  // its label in the error report's trace ("Quantidade:"); a constant's text
        public int Tipo { get; }       // Sef.CampoAlfa to Sef.CampoTotal
        public int Largura { get; }    // its width in the line
        public int Decimais { get; }   // implied decimals: amounts and rates 2, quantities 3, 0 elsewhere
        public int Posicao { get; }    // the column where it starts, from 1

        public override string ToString() => $"{Nome}|{Rotulo}|{Tipo}|{Largura}|{Decimais}|{Posicao}";
    }

    // A record export as the library describes it: the header of its block in the error report
    // ("REGISTRO 54"), the length of its line, its parameters in call order and the other parts
    // of its line (fillers, constants, numbering, totals).
    public sealed class RegistroDescrito
    {
        public RegistroDescrito(string exportacao, string cabecalho, int comprimento, CampoDescrito[] partes, int parametros)
        {
            Exportacao = exportacao;
            Cabecalho = cabecalho;
            Comprimento = comprimento;
            Parametros = new CampoDescrito[parametros];
            Outros = new CampoDescrito[partes.Length - parametros];
            Array.Copy(partes, 0, Parametros, 0, parametros);
            Array.Copy(partes, parametros, Outros, 0, Outros.Length);
        }

        public string Exportacao { get; }
        public string Cabecalho { get; }
        public int Comprimento { get; }
        public CampoDescrito[] Parametros { get; }
        public CampoDescrito[] Outros { get; }
    }

    // A finding of the file check: the line (0 for the file as a whole), the record's header
    // ("REGISTRO 54"; empty when it belongs to none), the severity, the message, the field it
    // names (label and text; empty, with column 0, when none) and the rule between records it
    // breaks (0 for a check of one line or of the file's form; the numbers of quelvar.h).
    public sealed class ConstatacaoDoArquivo
    {
        public ConstatacaoDoArquivo(int linha, string registro, int gravidade, string mensagem, string rotulo,
            string valor, int coluna, int regra)
        {
            Linha = linha;
            Registro = registro;
            Gravidade = gravidade;
            Mensagem = mensagem;
            Rotulo = rotulo;
            Valor = valor;
            Coluna = coluna;
            Regra = regra;
        }

        public int Linha { get; }
        public string Registro { get; }
        public int Gravidade { get; }
        public string Mensagem { get; }
        public string Rotulo { get; }
        public string Valor { get; }
        public int Coluna { get; }
        public int Regra { get; }

        public override string ToString() =>
            $"{Linha} {Registro} [{(Gravidade == Sef.GravidadeRejeicao ? "rejeição" : "aviso")}] {Mensagem}";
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
