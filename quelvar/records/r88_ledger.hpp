// The fields of record 88, subtypes 80 to 89 by name, in the order of the export's
// parameters (numbered from 1); `fim` stands one past the last. Each record's table in
// r88_ledger.cpp is checked against its names at compile time.
#pragma once

#include <cstdint>

namespace qv {

enum class C88_S80_D00 : std::uint8_t {
    qualificacao = 1,
    cfop,
    valorContabil,
    baseCalculo,
    icmsNormalCreditado,
    icmsFonte,
    icmsEntrada,
    operacoesIsentas,
    totalOutrasOperacoesPrestacoes,
    totalIpiBaseCalculo,
    totalIpiCreditado,
    totalIpiOperacoesIsentas,
    totalIpiOutrasOperacoes,
    fim
};

// Detail 01 names its fields as detail 00 does.
using C88_S80_D01 = C88_S80_D00;

enum class C88_S80_D02 : std::uint8_t {
    qualificacao = 1,
    cfop,
    valorContabil,
    baseCalculo,
    icmsCreditado,
    icmsFonte,
    icmsEntrada,
    operacoesIsentas,
    totalOutrasOperacoesPrestacoes,
    totalIpiBaseCalculo,
    totalIpiCreditado,
    totalIpiOperacoesIsentas,
    totalIpiOutrasOperacoes,
    fim
};

enum class C88_S80_D10 : std::uint8_t {
    valorContabil = 1,
    baseCalculo,
    icmsCreditado,
    icmsFonte,
    icmsEntrada,
    operacoesIsentas,
    totalOutrasOperacoesPrestacoes,
    totalIpiBaseCalculo,
    totalIpiCreditado,
    totalIpiOperacoesIsentas,
    totalIpiOutrasOperacoes,
    fim
};

enum class C88_S82_D00 : std::uint8_t {
    qualificacao = 1,
    cfop,
    valorContabil,
    baseCalculo,
    icmsDebitado,
    totalIcmsSubstituidoEstado,
    totalIcmsSubstituidoOutrosEstados,
    operacoesIsentas,
    totalOutrasOperacoesPrestacoes,
    totalIpiBaseCalculo,
    totalIpiCreditado,
    totalIpiOperacoesIsentas,
    totalIpiOutrasOperacoes,
    fim
};

// Details 01 and 02 have the fields of detail 00.
using C88_S82_D01 = C88_S82_D00;
using C88_S82_D02 = C88_S82_D00;

enum class C88_S82_D10 : std::uint8_t {
    valorContabil = 1,
    baseCalculo,
    icmsDebitado,
    totalIcmsSubstituidoEstado,
    totalIcmsSubstituidoOutrosEstados,
    operacoesIsentas,
    totalOutrasOperacoesPrestacoes,
    totalIpiBaseCalculo,
    totalIpiCreditado,
    totalIpiOperacoesIsentas,
    totalIpiOutrasOperacoes,
    fim
};

enum class C88_S85_D00 : std::uint8_t {
    saidasPrestacoesDebitoImposto = 1,
    outrosDebitos,
    estornoCredito,
    totalDebitos,
    fim
};

enum class C88_S85_D10 : std::uint8_t {
    entradasAquisicoesCreditoImposto = 1,
    outrosCreditos,
    estornoDebito,
    subtotalCreditos,
    saldoCredorPeriodoFiscalAnterior,
    totalCreditos,
    fim
};

enum class C88_S85_D20 : std::uint8_t {
    saldoCredorTransportarPeriodoSeguinte = 1,
    saldoDevedor,
    deducoes,
    icmsRecolher,
    fim
};

enum class C88_S85_D30 : std::uint8_t {
    icmsSubstitutoEntrada = 1,
    icmsSubstitutoSaidasEstado,
    icmsDiferencaAliquotas,
    icmsImportacao,
    outrasObrigacoes,
    totalObrigacoesRecolher,
    fim
};

enum class C88_S89_D00 : std::uint8_t {
    periodoFiscal = 1,
    numeroObservacao,
    livro,
    inscricaoEstadualReferenciada,
    numeroDocumentoFiscal,
    modeloDocumentoFiscal,
    dataDocumentoFiscal,
    atoNormativo,
    numeroAtoNormativo,
    anoAtoNormativo,
    capitulacaoNorma,
    textoLivre,
    fim
};

} // namespace qv
