// Quelvar: P/Invoke declarations of the SEF file generator library for C# (.NET, Mono).
//
//   using Quelvar;
//   Sef.Inicia_SEF(Sef.Curto("SEF.txt"), Sef.Curto("Erro_SEF.txt"), Sef.Curto("Log_SEF.txt"));
//   int r = Sef.Registro11(Sef.Curto("Rua das Flores"), Sef.Curto("100"), ...);  // 0 written, -1 rejected
//   Sef.Finaliza_SEF();
//
// Every text is Windows-1252. A short text is a 256-byte buffer (Sef.Curto makes one: a length byte
// and at most 255 characters); result buffers and in-place texts are such buffers too, read back
// with Sef.Texto. Counted texts (RemoveInvalid, Verifica_InscEst) are TextoContado. The calling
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
        public static extern int Registro10(byte[] cnpjDoEstabelecimentoInformante, byte[] inscricaoEstadual,
            byte[] nomeContribuinte, byte[] municipio, byte[] uf, byte[] fax, byte[] dataInicial,
            byte[] dataFinal, byte[] convenio, byte[] codigoDaIdentificacaoDasOperacoes,
            byte[] codigoDaFinalidadeDoArquivoDigital, byte[] codigoDaIdentificacaoDoLayout);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro11(byte[] logradouro, byte[] numero, byte[] complemento,
            byte[] bairro, byte[] cep, byte[] nomeDaPessoaParaContato, byte[] telefone);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro90();
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro50(byte[] cnpjDoRemetente, byte[] inscricaoEstadual,
            byte[] dataDeEmissaoRecebimento, byte[] uf, byte[] modelo, byte[] serie, byte[] numero,
            byte[] cfop, byte[] emitente, byte[] valorTotalDaVariacaoCfopAliquota, byte[] baseDeCalculoDoIcms,
            byte[] valorDoCalculoDoIcms, byte[] valorAmparadoPorIsencao,
            byte[] valorQueNaoConfiraDebitoOuCredito, byte[] aliquota, byte[] situacaoDaNotaFiscal,
            byte[] dataDeEmissaoDoDocumento, byte[] codigoDeLancamentoAssociadoAOperacao,
            byte[] complementoDoNumeroDaNotaFiscal, byte[] codunc, byte[] codigoDeConsumoDeEnergiaEletrica,
            byte[] dataInicialDoConsumo, byte[] dataFinalDoConsumo, byte[] demandaContratadaPonta,
            byte[] demandaContratadaForaPonta, byte[] numeroDeConsumidores, byte[] valorTotal,
            byte[] baseDeCalculoDoIcmsTotal, byte[] valorTotalDoIcms, byte[] operacoesIsentasTotal,
            byte[] valorTotalQueNaoConfiraDebitoOuCredito, byte[] observacao);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro51(byte[] cnpjDoRemetente, byte[] inscricaoEstadual,
            byte[] dataDeEmissaoRecebimento, byte[] uf, byte[] serie, byte[] numero, byte[] cfop,
            byte[] valorTotal, byte[] valorDoIpi, byte[] operacoesIsentasOuNaoTributadasIpi,
            byte[] valorQueNaoConfiraDebitoOuCretitoDoIpi, byte[] situacaoDaNotaFiscal,
            byte[] baseDeCalculosDoIpi);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro53(byte[] cnpjDoContribuinte, byte[] inscricaoEstadual,
            byte[] dataDeEmissaoRecebimento, byte[] uf, byte[] modelo, byte[] serie, byte[] numero,
            byte[] cfop, byte[] emitente, byte[] baseDeCalculoDoIcms, byte[] icmsRetido,
            byte[] despesasAcessorias, byte[] situacaoDaNotaFiscal);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro54(byte[] cnpjDoRemetente, byte[] modelo, byte[] serie,
            byte[] numero, byte[] cfop, byte[] cst, byte[] numeroDoItem, byte[] codigoDoProdutoServico,
            byte[] quantidade, byte[] valorDoProduto, byte[] valorDoDesconto, byte[] baseDeCalculoDoIcms,
            byte[] baseDeCalculoDoIcmsSituacaoTributaria, byte[] valorDoIpi, byte[] aliquotaDoIcms,
            byte[] inscricaoEstadual, byte[] dataDeEmissaoRecebimento, byte[] uf, byte[] codigoDaApuracao,
            byte[] indicadorEspecial);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro55(byte[] cnpjDoContribuinte, byte[] inscricaoEstadualSubstituto,
            byte[] dataDaGnre, byte[] ufSubstituto, byte[] ufFavorecida, byte[] bancoGnre, byte[] agenciaGnre,
            byte[] numeroGnre, byte[] valorGnre, byte[] dataDoVencimento, byte[] mesEAnoDaReferencia,
            byte[] numeroDoConvenio);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro56(byte[] cnpjCnpjAdquirente, byte[] modelo, byte[] serie,
            byte[] numero, byte[] cfop, byte[] cst, byte[] numeroDoItem, byte[] codigoDoProduto,
            byte[] tipoDeOperacao, byte[] cnpjDaConsercionaria, byte[] aliquotaDoIpi, byte[] chassi);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro60M(byte[] dataDeEmissao, byte[] numeroDeSerieDeFabricacao,
            byte[] numeroDeOrdemSequencialDoEquipamento, byte[] modeloDoDocumentoFiscal,
            byte[] numeroDoContadorNoInicioDoDia, byte[] numeroDoContadorNoFinalDoDia,
            byte[] numeroDoContadorDeReducaoZ, byte[] contadorDeReinicio, byte[] valorDaRendaBruta,
            byte[] valorDoTotalizadorGeral, byte[] grandeTotalInicial, byte[] vendaLiquida,
            byte[] icmsDebitado, byte[] observacao);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro60A(byte[] dataDeEmissao, byte[] numeroDeSerieDeFabricacao,
            byte[] situacaoTributariaAliquota, byte[] valorNoTotalizadorParcial);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro60D(byte[] dataDeEmissao, byte[] numeroDeSerieDeFabricacao,
            byte[] codigoDoProduto, byte[] quantidade, byte[] valorDoProduto, byte[] baseDeCalculoDoIcms,
            byte[] situacaoTributariaAliquota, byte[] valorDoIcms);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro61(byte[] dataDeEmissao, byte[] modelo, byte[] serie,
            byte[] subserie, byte[] numeroInicialDeOrdem, byte[] numeroFinalDeOrdem,
            byte[] valorTotalDoDocumento, byte[] baseDeCalculoDoIcms, byte[] valorDoIcms, byte[] isenta,
            byte[] valorQueNaoConfiraDebitoOuCreditoDoIcmsTotal, byte[] aliquota,
            byte[] codigoDeLancamentoAssociadoAOperacao, byte[] cfop, byte[] observacao);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro70(byte[] cnpjDoEmitente, byte[] inscricaoEstadual,
            byte[] dataDeEmissaoUtilizacao, byte[] uf, byte[] modelo, byte[] serie, byte[] subserie,
            byte[] numero, byte[] cfop, byte[] valorTotalDoDocumentoFiscal, byte[] baseDeCalculoDoIcms,
            byte[] valorDoIcms, byte[] isenta, byte[] valorQueNaoConfiraDebitoOuCreditoDoIcms, byte[] cifFob,
            byte[] situacaoDaNotaFiscal, byte[] dataDaOperacao, byte[] codigoDeLancamentoAssociadoAOperacao,
            byte[] aliquotaDoIcms, byte[] observacao);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro71(byte[] cnpjDoTomador, byte[] inscricaoEstadualDoTomador,
            byte[] dataDeEmissaoDoConhecimento, byte[] ufDoTomador, byte[] modeloDoConhecimento, byte[] serie,
            byte[] subserie, byte[] numeroDoConhecimento, byte[] ufDoRemetenteDestinatario,
            byte[] cnpjDoRemetenteDestinatario, byte[] inscricaoEstadualDoRemetenteDestinatario,
            byte[] dataDeEmissaoDaNotaFiscal, byte[] modelo, byte[] serieDaNotaFiscal, byte[] numero,
            byte[] valorTotalDaNotaFiscal);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro76(byte[] cnpjDoTomador, byte[] inscricaoEstadual, byte[] modelo,
            byte[] serie, byte[] subserie, byte[] numero, byte[] cfop, byte[] dataDeEmissaoRecebimento,
            byte[] ufDoRemetente, byte[] valorTotalDaNotaFiscal, byte[] baseDeCalculoDoIcms,
            byte[] valorDoIcms, byte[] isenta,
            byte[] valorQueNaoConfiraDebitoOuCreditoDoIcmsDaVariacaoCfopAliquota, byte[] aliquotaDoIcms,
            byte[] situacaoDaNotaFiscal, byte[] numeroDeLancamento,
            byte[] codigoDeConsumoDeServicosDeTelecomunicacoes, byte[] dataInicialDaPrestacaoDeServicos,
            byte[] dataFinalDaPrestacaoDeServicos, byte[] periodoDePrestacaoDeServicos,
            byte[] numeroDeConsumidores, byte[] valorTotal, byte[] baseDeCalculosDoIcmsTotal,
            byte[] valorDoIcmsTotal, byte[] prestacoesIsentasTotal,
            byte[] valorTotalQueNaoConfiraDebitoOuCreditoDoIcms, byte[] observacao);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro77(byte[] cnpjDoTomador, byte[] modelo, byte[] serie,
            byte[] subserie, byte[] numero, byte[] cfop, byte[] numeroDoItem, byte[] codigoDoServico,
            byte[] quantidade, byte[] valorDoServico, byte[] valorDoDescontoDespesa,
            byte[] baseDeCalculosDoIcms, byte[] aliquotaDoIcms, byte[] cnpjDaOperadoraDeDestino,
            byte[] inscricaoEstadual, byte[] dataDeEmissaoRecebimento, byte[] uf, byte[] tipoDeReceita,
            byte[] inscricaoEstadualDoParticipante);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro74(byte[] dataDoInventario, byte[] codigoDoProduto,
            byte[] quantidade, byte[] valorDoProduto, byte[] codigoDePosseDosItens, byte[] cnpjDoPossuidor,
            byte[] inscricaoEstadualDoPossuidor, byte[] ufDoPossuidor, byte[] codigoDeIdentificacaoDosItens,
            byte[] valorUnitario, byte[] observacao);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro75(byte[] dataInicial, byte[] dataFinal,
            byte[] codigoDoProdutoServico, byte[] codificacaoNcm, byte[] descricao, byte[] unidadeDeMedida,
            byte[] cst, byte[] aliquotaDoIpi, byte[] aliquotaDoIcms, byte[] reducaoDaBaseDeCalculoDoIcms,
            byte[] baseDeCalculoDoIcms, byte[] codigoAnterior, byte[] termoFinalDeUtilizacao);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S10_D00(byte[] periodoFiscal, byte[] documentoSubstituto,
            byte[] comMovimento, byte[] alteracaoDeCadastro);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S10_D10(byte[] nomeDoContribuinte, byte[] inscricaoEstadual,
            byte[] cnpjDoEstabelecimentoInformante, byte[] telefone, byte[] fax, byte[] caixaPostal,
            byte[] cep, byte[] eMail);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S10_D20(byte[] nomeDoResponsavel, byte[] cpf, byte[] telefone,
            byte[] eMail);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S10_D30(byte[] nomeDoContadorContabilista, byte[] cpf, byte[] crc,
            byte[] telefone, byte[] telefone2, byte[] fax, byte[] caixaPostal, byte[] eMail);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S10_D40(byte[] cnpjDoParticipante, byte[] inscricaoEstadual,
            byte[] uf, byte[] nomeEmpresarial, byte[] dataInicial, byte[] dataFinal,
            byte[] situacaoDoParticipante);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S15_D00(byte[] dataDoEncerramentoDoExercicioSocial,
            byte[] consumoDeEnergiaKwh, byte[] valorCalculado);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S20_D00(byte[] qualificacao, byte[] codigoDoMunicipio,
            byte[] detalhamento, byte[] entradas, byte[] saidas);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S25_D00(byte[] origem, byte[] energiaEletrica,
            byte[] comunicacoes, byte[] outros, byte[] ativo);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S30_D00(byte[] controleDoCreditoAcumulado,
            byte[] utilizacaoDoCreditoAcumulado, byte[] reconhecido, byte[] numeroDoProcesso,
            byte[] valorDoCredito);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S30_D10(byte[] responsabilidade, byte[] codigoDaReceita,
            byte[] valorDoIcms);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S35_D00(byte[] codigoDaApuracao, byte[] percentualDeCredito,
            byte[] saidasNaoIncentivadas, byte[] saidasIncentivadas, byte[] saidasIncentivadasParaForaDoNe,
            byte[] saldoDevedorDoIcmsAntesDoProdepe, byte[] saldoDevedorDoIcmsRelativoAFaixaIncentivada,
            byte[] creditoPresumidoParaSaidasForaDoNe, byte[] saldoDevedorRelativaAsSaidasForaDoNe,
            byte[] creditoPresumidoProdepe, byte[] totalIncentivosProdepe,
            byte[] saldoDevedorDoIcmsAposProdepe);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S35_D10(byte[] codigoDeApuracao, byte[] importacaoNaoIncentivada,
            byte[] importacaoIncentivada, byte[] icmsImportacaoNaoIncentivada,
            byte[] icmsImportacaoIncentivada, byte[] creditoPresumido,
            byte[] icmsRecolherRelativoAsImportacoes);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S35_D11(byte[] codigoDeApuracao,
            byte[] operacoesImportacaoComIcmsDeferido, byte[] impostoImportacaoComIcmsDeferido,
            byte[] saidasNaoIncentivadas, byte[] percentualDeIncentivoNasSaidasForaDoEstado,
            byte[] saidasIncentivadasParaForaDoEstado, byte[] icmsDebitadonasSaidasForaDoEstado,
            byte[] creditoPresumidoProdepe, byte[] saldoDevedorDoIcms, byte[] saldoARecolherAposDoProdepe);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S35_D12(byte[] codigoDeApuracao, byte[] faixaDeIncentivo,
            byte[] saidasIncentivadas, byte[] importacoesCreditoPresumidoProdepe,
            byte[] creditoPresumidoProdepe);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S35_D20(byte[] codigoDeApuracao,
            byte[] entradasPercentualDeIncentivo, byte[] entradasNaoIncentivadas, byte[] entradasIncentivadas,
            byte[] saidasPercentualDeIncentivo, byte[] saidasNaoIncentivadas, byte[] saidasIncentivadas,
            byte[] saldoDevedorDoIcmsAntesDoProdepe, byte[] creditoPresumidoNasEntradas,
            byte[] creditoPresumidoNasSaidas, byte[] totalDeIncentivosProdepe,
            byte[] saldoDevedorDoIcmsAposDoProdepe, byte[] indice, byte[] valorDoFreteCif,
            byte[] valorDoFreteFob);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S35_D30(byte[] valorDoFreteCifForaDoNe,
            byte[] valorDoFreteFobForaDoNe);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S60_D00(byte[] qualificacao, byte[] dataDeEmissao,
            byte[] numeroDoPrimeiroEquipamento, byte[] numeroDoUltimoEquipamento, byte[] vendaBruta,
            byte[] vendaLiquida, byte[] icmsDebitado, byte[] codigoDeLancamentoAssociadoAOperacao,
            byte[] cfop, byte[] observacaoMr);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S60_D10(byte[] qualificacao, byte[] dataDeEmissao,
            byte[] situacaoTributariaAliquota, byte[] valorAcumulado, byte[] debitoNoIcms);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S61_D00(byte[] dataDeEmissao, byte[] modelo, byte[] serie,
            byte[] subserie, byte[] numeroInicial, byte[] numeroFinal, byte[] codigoDoProdutoServico,
            byte[] quantidade, byte[] valorDaMercadoria, byte[] baseDeCalculoDoIcms,
            byte[] aliquotaDaMercadoria, byte[] valorDoIcms);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S74_D00(byte[] codigoDePosse, byte[] codigoNbm,
            byte[] codigoDeIdentificacaoDosItens, byte[] qualificacao, byte[] valorDaSituacao);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S77_D00(byte[] qualificacao, byte[] descricao, byte[] valor,
            byte[] periodoFiscalReferencia, byte[] numeroDoProcesso, byte[] origemDoProcesso,
            byte[] codigoDaApuracao, byte[] observacao);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S78_D00(byte[] descricao, byte[] valorDoDae,
            byte[] codigoReceitaDoDae, byte[] periodoFiscalDeReferencia, byte[] dataDeVencimentoDaObrigacao,
            byte[] observacao);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S80_D00(byte[] qualificacao, byte[] cfop, byte[] valorContabil,
            byte[] baseDeCalculo, byte[] icmsNormalCreditado, byte[] icmsFonte, byte[] icmsPelaEntrada,
            byte[] operacoesIsentas, byte[] totalDeOutrasOperacoesPrestacoes, byte[] totalDoIpiBaseDeCalculo,
            byte[] totalDoIpiCreditado, byte[] totalDoIpiOperacoesIsentas, byte[] totalDoIpiOutrasOperacoes);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S80_D01(byte[] qualificacao, byte[] cfop, byte[] valorContabil,
            byte[] baseDeCalculo, byte[] icmsNormalCreditado, byte[] icmsFonte, byte[] icmsEntrada,
            byte[] operacoesIsentas, byte[] totalDeOutrasOperacoesPrestacoes, byte[] totalDoIpiBaseDeCalculo,
            byte[] totalDoIpiCreditado, byte[] totalDoIpiOperacoesIsentas, byte[] totalDoIpiOutrasOperacoes);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S80_D02(byte[] qualificacao, byte[] cfop, byte[] valorContabil,
            byte[] baseDeCalculo, byte[] icmsCreditado, byte[] icmsFonte, byte[] icmsEntrada,
            byte[] operacoesIsentas, byte[] totalDeOutrasOperacoesPrestacoes, byte[] totalDoIpiBaseDeCalculo,
            byte[] totalDoIpiCreditado, byte[] totalDoIpiOperacoesIsentas, byte[] totalDoIpiOutrasOperacoes);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S80_D10(byte[] valorContabil, byte[] baseDeCalculo,
            byte[] icmsCreditado, byte[] icmsFonte, byte[] icmsEntrada, byte[] operacoesIsentas,
            byte[] totalDeOutrasOperacoesPrestacoes, byte[] totalDoIpiBaseDeCalculo,
            byte[] totalDoIpiCreditado, byte[] totalDoIpiOperacoesIsentas, byte[] totalDoIpiOutrasOperacoes);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S82_D00(byte[] qualificacao, byte[] cfop, byte[] valorContabil,
            byte[] baseDeCalculo, byte[] icmsDebitado, byte[] totalDoIcmsSubstituidoParaOEstado,
            byte[] totalDoIcmsSubstituidoParaOutrosEstados, byte[] operacoesIsentas,
            byte[] totalDeOutrasOperacoesPrestacoes, byte[] totalDoIpiBaseDeCalculo,
            byte[] totalDoIpiCreditado, byte[] totalDoIpiOperacoesIsentas, byte[] totalDoIpiOutrasOperacoes);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S82_D01(byte[] qualificacao, byte[] cfop, byte[] valorContabil,
            byte[] baseDeCalculo, byte[] icmsDebitado, byte[] totalDoIcmsSubstituidoParaOEstado,
            byte[] totalDoIcmsSubstituidoParaOutrosEstados, byte[] operacoesIsentas,
            byte[] totalDeOutrasOperacoesPrestacoes, byte[] totalDoIpiBaseDeCalculo,
            byte[] totalDoIpiCreditado, byte[] totalDoIpiOperacoesIsentas, byte[] totalDoIpiOutrasOperacoes);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S82_D02(byte[] qualificacao, byte[] cfop, byte[] valorContabil,
            byte[] baseDeCalculo, byte[] icmsDebitado, byte[] totalDoIcmsSubstituidoParaOEstado,
            byte[] totalDoIcmsSubstituidoParaOutrosEstados, byte[] operacoesIsentas,
            byte[] totalDeOutrasOperacoesPrestacoes, byte[] totalDoIpiBaseDeCalculo,
            byte[] totalDoIpiCreditado, byte[] totalDoIpiOperacoesIsentas, byte[] totalDoIpiOutrasOperacoes);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S82_D10(byte[] valorContabil, byte[] baseDeCalculo,
            byte[] icmsDebitado, byte[] totalDoIcmsSubstituidoParaOEstado,
            byte[] totalDoIcmsSubstituidoParaOutrosEstados, byte[] operacoesIsentas,
            byte[] totalDeOutrasOperacoesPrestacoes, byte[] totalDoIpiBaseDeCalculo,
            byte[] totalDoIpiCreditado, byte[] totalDoIpiOperacoesIsentas, byte[] totalDoIpiOutrasOperacoes);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S85_D00(byte[] saidasEPrestacoesComDebitoDoImposto,
            byte[] outrosDebitos, byte[] estornoDeCredito, byte[] totalDeDebitos);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S85_D10(byte[] entradasEAquisicoesComCreditoDoImposto,
            byte[] outrosCreditos, byte[] estornoDoDebito, byte[] subtotalDosCreditos,
            byte[] saldoCredorDoPeriodoFiscalAnterior, byte[] totalDosCreditos);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S85_D20(byte[] saldoCredorATransportarPeriodoSeguinte,
            byte[] saldoDevedor, byte[] deducoes, byte[] icmsARecolher);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S85_D30(byte[] icmsSubstitutoPelasEntrada,
            byte[] icmsSubstitutoPelasSaidasParaOEstado, byte[] icmsDiferencaDeAliquotas,
            byte[] icmsImportacao, byte[] outrasObrigacoes, byte[] totalDasObrigacoesARecolher);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern int Registro88_S89_D00(byte[] periodoFiscal, byte[] numeroDaObservacao,
            byte[] livro, byte[] inscricaoEstadualReferenciada, byte[] numeroDoDocumentoFiscal,
            byte[] modeloDoDocumentoFiscal, byte[] dataDoDocumentoFiscal, byte[] atoNormativo,
            byte[] numeroDoAtoNormativo, byte[] anoDoAtoNormativo, byte[] capitulacaoDaNorma,
            byte[] textoLivre);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern byte Verifica_InscEst_UF(byte[] inscricao, byte[] uf);
        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]
        public static extern byte Verifica_CNPJ_Alfanumerico(byte[] valor);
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

        // The string held by a short-text buffer.
        public static string Texto(byte[] curto)
        {
            var s = new char[curto[0]];
            for (int i = 0; i < s.Length; i++)
            {
                byte b = curto[1 + i];
                s[i] = b >= 0x80 && b <= 0x9F && Altos[b - 0x80] != '\0' ? Altos[b - 0x80] : (char)b;
            }
            return new string(s);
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
