// Record 88, identification and general boxes: the document (subtype 10, details 00 to 40: the
// period and its flags, the informant, the person responsible, the accountant, a participant),
// box A general information (15), box B by municipality (20), box C acquisitions (25) and box D
// accumulated credit (30, details 00 and 10). Every line carries the running record 88 sequence.
#include "records/registros.hpp"
#include "session/executa.hpp"

namespace qv {

namespace {

constexpr Campo campos88_10_00[] = QV_TABELA_CAMPOS(88_10_00);

void verifica88_10_00(RegistroDe<C88_S10_D00>& c) {
    using enum C88_S10_D00;
    c.falhaSe(!Verifica_Doc_Substituto(c[documentoSubstituto]), -1,
              "Valor para o Documento Substituto Inválido :: "_cp, documentoSubstituto);
    c.falhaSe(!Verifica_Movimento(c[movimento]), -2, "Valor para o Movimento Inválido :: "_cp, movimento);
    c.falhaSe(!Verifica_Alteracao_Cadastro(c[alteracaoCadastro]), -3,
              "Valor para a Alteração do Cadastro Inválido :: "_cp, alteracaoCadastro);
    c.presenca10(-4);
    c.presenca11(-5);
}

constexpr Campo campos88_10_10[] = QV_TABELA_CAMPOS(88_10_10);

// The informant's state registration is written unchecked.
void verifica88_10_10(RegistroDe<C88_S10_D10>& c) {
    using enum C88_S10_D10;
    c.cnpjOuCpf(cnpjEstabelecimentoInformante, -1, "CGC/MF ou CPF Inválido :: "_cp);
    c.falhaSe(!Verifica_CEP(c[cep]), -2, "CEP Inválido :: "_cp, cep);
    c.presenca10(-3);
    c.presenca11(-4);
}

constexpr Campo campos88_10_20[] = QV_TABELA_CAMPOS(88_10_20);

// The responsible person's CPF is written unchecked: only the presence rule (apenasPresenca).

constexpr Campo campos88_10_30[] = QV_TABELA_CAMPOS(88_10_30);

constexpr Campo campos88_10_40[] = QV_TABELA_CAMPOS(88_10_40);

// A participant identified by a valid CPF (as the host gave it) is accepted like a valid CNPJ; a
// participant without a state registration is accepted too. Both dates are required, and neither
// is compared with the other nor with the period.
void verifica88_10_40(RegistroDe<C88_S10_D40>& c) {
    using enum C88_S10_D40;
    c.cnpjOuCpf(cnpjParticipante, -1, "CNPJ do Participante Inválido :: "_cp);
    c.inscricaoEstadual(inscricaoEstadual, uf, -2, "Inscrição Estadual do Participante Inválida :: "_cp,
                        {"ISENTO", ""});
    c.falhaSe(!Verifica_UF(c[uf]), -3, mensagem::ufInvalida, uf);
    c.falhaSe(!IsSEFDate(c[dataInicial]), -4, "Data Inicial Inválida (AAAAMMDD) :: "_cp, dataInicial);
    c.falhaSe(!IsSEFDate(c[dataFinal]), -5, "Data Final Inválida (AAAAMMDD) :: "_cp, dataFinal);
    c.falhaSe(!Verifica_Participante(c[situacaoParticipante]), -6,
              "Código da Situação do Participante Inválido :: "_cp, situacaoParticipante);
    c.presenca10(-7);
    c.presenca11(-8);
}

constexpr Campo campos88_15_00[] = QV_TABELA_CAMPOS(88_15_00);

// The closing date of the financial year is optional: left empty it is written as zeros.
void verifica88_15_00(RegistroDe<C88_S15_D00>& c) {
    using enum C88_S15_D00;
    c.falhaSe(c.inteiro(dataEncerramentoExercicioSocial) != 0 &&
                  !IsSEFDate(c[dataEncerramentoExercicioSocial]),
              -1, "Data do Encerramento do Exercício Social Inválida (AAAAMMDD) :: "_cp,
              dataEncerramentoExercicioSocial);
    c.presenca10(-2);
    c.presenca11(-3);
}

// clang-format off
constexpr Campo campos88_20_00[] = QV_TABELA_CAMPOS(88_20_00);
// clang-format on

// A line of one municipality ("0") names a valid municipality and detail; the box total ("1")
// leaves both empty; any other qualification is reported by -1 alone.
void verifica88_20_00(RegistroDe<C88_S20_D00>& c) {
    using enum C88_S20_D00;
    const bool municipio = c[qualificacao] == "0";
    const bool total = c[qualificacao] == "1";
    c.falhaSe(!Verifica_Qualificacao_S20(c[qualificacao]), -1,
              "Código da Qualificação das Informações Inválido :: "_cp, qualificacao);
    c.falhaSe(municipio && !Verifica_Codigo_Municipio(c[codigoMunicipio]), -2,
              "Código do Município Inválido :: "_cp, codigoMunicipio);
    c.falhaSe(
        total && c[codigoMunicipio] != "0000", -3,
        "Se Qualificação for igual a \"1 - Total do Quadro\", o Código do Município tem que ser vazio :: "_cp,
        codigoMunicipio);
    c.falhaSe(municipio && !Verifica_Detalhamento(c[detalhamento]), -4,
              "Código do Detalhamento Inválido :: "_cp, detalhamento);
    c.falhaSe(
        total && c[detalhamento] != "0", -5,
        "Se Qualificação for igual a \"1 - Total do Quadro\", o Código do Detalhamento tem que ser vazio :: "_cp,
        detalhamento);
    c.presenca10(-6);
    c.presenca11(-7);
}

// clang-format off
constexpr Campo campos88_25_00[] = QV_TABELA_CAMPOS(88_25_00);
// clang-format on

void verifica88_25_00(RegistroDe<C88_S25_D00>& c) {
    using enum C88_S25_D00;
    c.falhaSe(!Verifica_Origem(c[origem]), -1, "Código da Origem Inválido :: "_cp, origem);
    c.presenca10(-2);
    c.presenca11(-3);
}

constexpr Campo campos88_30_00[] = QV_TABELA_CAMPOS(88_30_00);

void verifica88_30_00(RegistroDe<C88_S30_D00>& c) {
    using enum C88_S30_D00;
    c.falhaSe(!Verifica_Controle_Credito(c[controleCreditoAcumulado]), -1,
              "Código do Controle do Crédito Acumulado Inválido :: "_cp, controleCreditoAcumulado);
    c.falhaSe(!Verifica_Utiliza_Credito(c[utilizacaoCreditoAcumulado]), -2,
              "Código da Utilização do Crédito Acumulado Inválido :: "_cp, utilizacaoCreditoAcumulado);
    c.falhaSe(!Verifica_Reconhecido(c[reconhecido]), -3, "Código Reconhecido Inválido :: "_cp, reconhecido);
    c.presenca10(-4);
    c.presenca11(-5);
}

constexpr Campo campos88_30_10[] = QV_TABELA_CAMPOS(88_30_10);

void verifica88_30_10(RegistroDe<C88_S30_D10>& c) {
    using enum C88_S30_D10;
    c.falhaSe(!Verifica_Responsabilidade(c[responsabilidade]), -1,
              "Código da Responsabilidade Inválido :: "_cp, responsabilidade);
    c.presenca10(-2);
    c.presenca11(-3);
}

} // namespace

constexpr Layout Registro88_S10_D00 = registro88("10", "00", 23, campos88_10_00, comNomes<verifica88_10_00>);
constexpr Layout Registro88_S10_D10 = registro88("10", "10", 36, campos88_10_10, comNomes<verifica88_10_10>);
constexpr Layout Registro88_S10_D20 =
    registro88("10", "20", 21, campos88_10_20, comNomes<apenasPresenca<C88_S10_D20>>);
constexpr Layout Registro88_S10_D30 =
    registro88("10", "30", 31, campos88_10_30, comNomes<apenasPresenca<C88_S10_D30>>);
constexpr Layout Registro88_S10_D40 = registro88("10", "40", 26, campos88_10_40, comNomes<verifica88_10_40>);
constexpr Layout Registro88_S15_D00 = registro88("15", "00", 42, campos88_15_00, comNomes<verifica88_15_00>);
constexpr Layout Registro88_S20_D00 = registro88("20", "00", 21, campos88_20_00, comNomes<verifica88_20_00>);
constexpr Layout Registro88_S25_D00 = registro88("25", "00", 18, campos88_25_00, comNomes<verifica88_25_00>);
constexpr Layout Registro88_S30_D00 = registro88("30", "00", 33, campos88_30_00, comNomes<verifica88_30_00>);
constexpr Layout Registro88_S30_D10 = registro88("30", "10", 19, campos88_30_10, comNomes<verifica88_30_10>);

QV_COMPILA_REGISTRO(Registro88_S10_D00);
QV_COMPILA_REGISTRO(Registro88_S10_D10);
QV_COMPILA_REGISTRO(Registro88_S10_D20);
QV_COMPILA_REGISTRO(Registro88_S10_D30);
QV_COMPILA_REGISTRO(Registro88_S10_D40);
QV_COMPILA_REGISTRO(Registro88_S15_D00);
QV_COMPILA_REGISTRO(Registro88_S20_D00);
QV_COMPILA_REGISTRO(Registro88_S25_D00);
QV_COMPILA_REGISTRO(Registro88_S30_D00);
QV_COMPILA_REGISTRO(Registro88_S30_D10);

} // namespace qv
