// Record 88, incentive boxes: box E, the PRODEPE incentives (subtype 35): industry (detail 00),
// imports (10, 11 and 12, the rate bands), distribution centre (20) and freight on exit (30). All
// fields are numeric and written as the host passes them: no amount is computed or compared here,
// and the only code checked is the incentive band of detail 12.
#include "records/registros.hpp"
#include "session/executa.hpp"

namespace qv {

namespace {

constexpr Campo campos88_35_00[] = QV_TABELA_CAMPOS(88_35_00);

constexpr Campo campos88_35_10[] = QV_TABELA_CAMPOS(88_35_10);

constexpr Campo campos88_35_11[] = QV_TABELA_CAMPOS(88_35_11);

// clang-format off
constexpr Campo campos88_35_12[] = QV_TABELA_CAMPOS(88_35_12);
// clang-format on

void verifica88_35_12(RegistroDe<C88_S35_D12>& c) {
    using enum C88_S35_D12;
    c.falhaSe(!Verifica_Faixa_Incentivo(c[faixaIncentivo]), -1,
              "Código da Faixa de Incentivo Inválido :: "_cp, faixaIncentivo);
    c.presenca10(-2);
    c.presenca11(-3);
}

constexpr Campo campos88_35_20[] = QV_TABELA_CAMPOS(88_35_20);

constexpr Campo campos88_35_30[] = QV_TABELA_CAMPOS(88_35_30);

} // namespace

constexpr Layout Registro88_S35_D00 =
    registro88("35", "00", 52, campos88_35_00, comNomes<apenasPresenca<C88_S35_D00>>);
constexpr Layout Registro88_S35_D10 =
    registro88("35", "10", 39, campos88_35_10, comNomes<apenasPresenca<C88_S35_D10>>);
constexpr Layout Registro88_S35_D11 =
    registro88("35", "11", 51, campos88_35_11, comNomes<apenasPresenca<C88_S35_D11>>);
constexpr Layout Registro88_S35_D12 = registro88("35", "12", 41, campos88_35_12, comNomes<verifica88_35_12>);
constexpr Layout Registro88_S35_D20 =
    registro88("35", "20", 40, campos88_35_20, comNomes<apenasPresenca<C88_S35_D20>>);
constexpr Layout Registro88_S35_D30 =
    registro88("35", "30", 33, campos88_35_30, comNomes<apenasPresenca<C88_S35_D30>>);

QV_COMPILA_REGISTRO(Registro88_S35_D00);
QV_COMPILA_REGISTRO(Registro88_S35_D10);
QV_COMPILA_REGISTRO(Registro88_S35_D11);
QV_COMPILA_REGISTRO(Registro88_S35_D12);
QV_COMPILA_REGISTRO(Registro88_S35_D20);
QV_COMPILA_REGISTRO(Registro88_S35_D30);

} // namespace qv
