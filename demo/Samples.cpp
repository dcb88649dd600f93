/*
 * Holds the window's fixed button tables and proves at compile time that they agree with the
 * library's export list. A record entry gives a caption, the export it calls, the arguments passed
 * and a descriptive text; three of them also carry a Step. A validation entry gives a caption, the
 * export, its arguments, a short text ending in a blank and a longer description. sequencia01
 * names record exports, and each must belong to the record table. The functions at the end hand
 * the tables out as spans and look up a record entry by export name.
 */
#include "Samples.h"

#include "exports/host.hpp"
#include "format/encoding.hpp"

#include <algorithm>

namespace demo {

namespace {

using namespace qv::literals;
using qvhost::Export;
using qvhost::ExportKind;
using qvhost::exportList;

// The arguments of the record exports and the validators, the hints and the message stems are
// the window's fixed texts: they are passed and shown exactly as written here, misspellings,
// double blanks and leading or trailing blanks included. They are held in Windows-1252, the
// library's character set: a text with a character beyond ASCII is a "..."_cp literal, converted
// when the program is compiled.

constexpr RecordButton recordTable[] = {
    {"Registro 10", "Registro10",
     fields("", "", "Nome do Contribuinte", "Município"_cp, "PE", telefone, "01/01/2005", "31/01/2005", "2",
            "3", "1", "1"),
     "Registro Mestre do Estabelecimento\nIndentifição do Estabelecimento informante"_cp, Step::opensSession},
    {"Registro 11", "Registro11",
     fields("Logradouro", numeroCasa, "Complemento", "Bairro", cep, "Nome do Contato", telefone),
     "Dados complementares do informante", Step::guarded},
    {"Registro 50", "Registro50",
     fields("", "", "01/01/2005", "PE", "01", "2", "6", "5111", "P", "518,19", "518,19", "36,27", "", "0,00",
            "7,00", "N", "", "1", "", "", "", "01/01/2005", "01/01/2005", "", "", "", "518,19", "518,19",
            "36,27", "", "", ""),
     "Registro de Total de Nota Fiscal"},
    {"Registro 51", "Registro51",
     fields("", "", "01/01/2005", "PE", "2", "6", "5111", "518,19", "51,81", "", "", "N", "518,19"),
     "Registros de Total de Nota Fiscal Quanto ao IPI"},
    {"Registro 53", "Registro53",
     fields("", "", "01/01/2005", "PE", "01", "2", "6", "5111", "T", "518,19", "36,27", "0,00", "N"),
     "Registro de Total de Documento Fical  quanto a substituição tributária\nInformado por Quem Realizou "_cp
     "Substituição e Pelo Substituto Tributário/ Realizou Antecipação"_cp},
    {"Registro 54", "Registro54",
     fields("", "01", "2", "6", "5111", "000", "001", "1", "1", "518,19", "0,00", "518,19", "0,00", "51,81",
            "7,00", "", "01/01/2005", "PE", "01", "02"),
     "Registro de Produto (Classificação Fiscal)"_cp},
    {"Registro 55", "Registro55",
     fields("", "", "01/01/2005", "PE", "PE", "1", "1", "1", "1,00", "01/01/2005", "01/2005", "1"),
     "Registro de Guia Nacional de Recolhimento de Tributos Estaduais"},
    {"Registro 56", "Registro56",
     fields("", "01", "2", "6", "5111", "000", "1", "1", "2", "", "7,00", "12345678912345678"),
     "Este registro deverá ser composto pelas montadoras, concessionárias e importadoras,\nnas OPERAÇÕES COM "_cp
     "VEÍCULOS AUTOMOTORES NOVOS"_cp},
    {"Registro 60M", "Registro60M",
     fields("01/01/2005", "1", "1", "02", "1", "2", "1", "1", "3", "2", "1", "1,86", "0,14", ""),
     "Registro de informação de operações/prestações realizadas com ECF\nIndentificador do Equipamento"_cp},
    {"Registro 60A", "Registro60A", fields("01/01/2005", "1", "0,14", "1"),
     "Registro de informação de operações/prestações realizadas com ECF\nIndentificador de cada situação "_cp
     "tributária no final do dia de cada equipamento emissor de cupom fiscal"_cp},
    {"Registro 60D", "Registro60D", fields("01/01/2005", "1", "1", "1,000", "1,00", "17,00", "0", "0,17"),
     "Resumo Diario\nRegistro de produto ou serviço registrado em documento fiscal emitido por Terminal "_cp
     "Ponto de Venda (PDV) ou equipamento Emissor de Cupom Fiscal (ECF)\nRegistro opcional, ficando sua "
     "adoção a critério das unidades da Federação"_cp},
    {"Registro 61", "Registro61",
     fields("01/01/2005", "14", "D", "", "1", "2", "1,00", "1,00", "0,07", "0,00", "0,00", "7,00", "12",
            "5111", ""),
     "Para Documentos quando não emitidos por ECF"_cp},
    {"Registro 70", "Registro70",
     fields("", "", "01/01/2005", "PE", "08", "B", "1", "6", "5353", "1,00", "1,00", "0,07", "0,00", "0,00",
            "1", "N", "", "", "7,00", ""),
     "Registro de Total quanto ao ICMS"},
    {"Registro 71", "Registro71",
     fields("", "", "01/01/2005", "PE", "08", "B", "1", "6", "PE", "", "", "01/01/2005", "01", "B", "6",
            "1,00"),
     "Registro de Informações de Carga Transportada"_cp},
    {"Registro 74", "Registro74",
     fields("01/01/2005", "1", "1,000", "1,00", "1", "", "", "", "2", "1,00", ""),
     "Registro de Inventário"_cp},
    {"Registro 75", "Registro75",
     fields("01/01/2005", "31/01/2005", "1", "1", "Descrição de Produto"_cp, "CX", "000", "0", "0", "0", "0",
            "123", "01/2005"),
     "Registro de Código de Produto e Serviço"_cp},
    {"Registro 76", "Registro76",
     fields("", "", "22", "1", "", "1", "5111", "01/01/2005", "PE", "518,19", "518,19", "36,27", "0", "0,00",
            "7,0", "N", "123", "70", "01/01/2005", "01/01/2005", "01/2005", "1", "518,19", "518,19", "36,27",
            "1,50", "1,00", ""),
     "Este registro deverá ser composto por contribuintes do ICMS, \nprestadores de serviço de comunicação e "_cp
     "telecomunicação"_cp},
    {"Registro 77", "Registro77",
     fields("", "22", "B", "", "6", "5111", "1", "123", "1", "518,19", "0", "518,19", "7,0", "", "",
            "01/01/2005", "PE", "01", "00000000000000"),
     "Este registro deverá ser composto por contribuintes do ICMS, \nprestadores de serviço de comunicação e "_cp
     "telecomunicação"_cp},
    {"Registro 88 S10 D00", "Registro88_S10_D00", fields("2005/01", "N", "N", "N"),
     "Este registro deverá conter \na identificação dos dados do documento"_cp},
    {"Registro 88 S10 D10", "Registro88_S10_D10",
     fields("Nome do Contribuinte", "", "", telefone, telefone, "123", cep, email),
     "Este registro deverá conter\na identificação do contribuinte"_cp},
    {"Registro 88 S10 D20", "Registro88_S10_D20", fields("Nome do Responsável"_cp, "", telefone, email),
     "Este registro deverá conter \na identificação do responsável"_cp},
    {"Registro 88 S10 D30", "Registro88_S10_D30",
     fields("Nome do Contador", "", "PE001234A0", telefone, "", telefone, "", email),
     "Este registro deverá conter \na identificação do Contador/Contabilista"_cp},
    {"Registro 88 S10 D40", "Registro88_S10_D40",
     fields("", "", "PE", "Nome Empresarial", "01/01/2005", "31/01/2005", "1"),
     "Este registro deverá conter \na identificação do cliente e do fornecedor"_cp},
    {"Registro 88 S15 D00", "Registro88_S15_D00", fields("01/12/2004", "123", "9999999999999"),
     "Este registro deverá preencher o Quadro A - Informações Gerais"_cp},
    {"Registro 88 S20 D00", "Registro88_S20_D00", fields("0", "0001", "1", "000", "456"),
     "Este registro deverá preencher o \nQuadro B - Detalhamento por Município das Operações e Prestações"_cp},
    {"Registro 88 S25 D00", "Registro88_S25_D00", fields("0", "1,00", "2,00", "3,00", "4,00"),
     "Este registro deverá preencher o \nQuadro C - Aquisição de bens para uso/consumo ou ativo fixo"_cp},
    {"Registro 88 S30 D00", "Registro88_S30_D00", fields("01", "001", "", "", "1,00"),
     "Este registro deverá preencher o \nQuadro D  (Crédito Acumulado) - Detalhamento da Utilização do "_cp
     "Crédito"_cp},
    {"Registro 88 S30 D10", "Registro88_S30_D10", fields("D", "1040", "1,00"),
     "Este registro deverá preencher o\n Quadro D (Crédito Acumulado) - Compensação de Débito"_cp},
    {"Registro 88 S35 D00", "Registro88_S35_D00",
     fields("02", "2,00", "10,00", "9,00", "8,00", "7,00", "6,00", "0,10", "5,90", "0,10", "0,20", "5,80"),
     "Este registro deverá preencher o Quadro E (Incentivos Fiscais e Financeiros) - \nE1 - PRODEPE "_cp
     "Indústria - Crédito Presumido"_cp},
    {"Registro 88 S35 D10", "Registro88_S35_D10",
     fields("00", "1,00", "2,00", "0,50", "1,00", "0,15", "0,85"),
     "Este registro deverá preencher o Quadro E (Incentivos Fiscais e Financeiros) - \nE2 - PRODEPE "_cp
     "Importação - Crédito Presumido"_cp},
    {"Registro 88 S35 D11", "Registro88_S35_D11",
     fields("01", "2,00", "1,00", "3,00", "4,00", "5,00", "3,00", "3,00", "8,00", "9,00"),
     "Este registro deverá preencher o Quadro E (Incentivos Fiscais e Financeiros) - \nE2 - PRODEPE "_cp
     "Importação - Diferimento na entrada e crédito presumido na saída subsequente"_cp},
    {"Registro 88 S35 D12", "Registro88_S35_D12", fields("00", "02", "1,00", "2,00", "0,12"),
     "Este registro deverá preencher o Quadro E (Incentivos Fiscais e Financeiros) -\n E2 - PRODEPE "_cp
     "Importação -Saídas Internas por Faixa de Alíquota"_cp},
    {"Registro 88 S35 D20", "Registro88_S35_D20",
     fields("02", "10,00", "2,00", "3,00", "10,00", "5,00", "6,00", "7,00", "0,30", "0,60", "0,90", "6,10",
            "12,00", "13,00", "14,00"),
     "Este registro deverá preencher o Quadro E (Incentivos Fiscais e Financeiros) - \nE3 - PRODEPE Central "_cp
     "de Distribuição - Entradas/Saídas"_cp},
    {"Registro 88 S35 D30", "Registro88_S35_D30", fields("1,00", "2,00"),
     "Este registro deverá preencher o Quadro E (Incentivos Fiscais e Financeiros) -\nE4 - PRODEPE- Frete na "_cp
     "Saída (Indústria)"_cp},
    {"Registro 88 S60 D00", "Registro88_S60_D00",
     fields("1", "", "1", "2", "3", "1,86", "0,14", "6,00", "", ""),
     "Este registro deverá conter o Mapa-Resumo ECF - \nTotais por data de emissão"_cp},
    {"Registro 88 S60 D10", "Registro88_S60_D10", fields("1", "", "123", "1,00", "2,00"),
     "Este registro deverá conter o Mapa-Resumo ECF - \nTotais por situação tributária/alíquota para a data "_cp
     "de emissão"_cp},
    {"Registro 88 S61 D00", "Registro88_S61_D00",
     fields("01/01/2005", "2B", "001", "01", "0123", "0124", "123", "1,000", "4,00", "5,00", "6,00", "7,00"),
     "Este registro deverá ser preenchido com o Resumo Diário"_cp},
    {"Registro 88 S74 D00", "Registro88_S74_D00", fields("0", "", "6", "9", "2"),
     "Este registro deverá conter a identificação dos Totais do Inventário"_cp},
    {"Registro 88 S77 D00", "Registro88_S77_D00",
     fields("02", "02A", "1,00", "2005/01", "12345", "1", "01", ""),
     "Este Registro deverá conter o Detalhamento de Ajustes da Apuração"_cp},
    {"Registro 88 S78 D00", "Registro88_S78_D00", fields("17", "1,00", "1", "2005/01", "01/01/2005", ""),
     "Este registro deverá conter o detalhamento de obrigações a recolher"_cp},
    {"Registro 88 S80 D00", "Registro88_S80_D00",
     fields("01", "", "", "", "", "", "", "", "", "", "", "", ""), "RAICMS - Entradas"},
    {"Registro 88 S80 D01", "Registro88_S80_D01",
     fields("01", "", "", "", "", "", "", "", "", "", "", "", ""), "RAICMS - Entradas Interestadual"},
    {"Registro 88 S80 D02", "Registro88_S80_D02",
     fields("01", "", "", "", "", "", "", "", "", "", "", "", ""), "RAICMS - Entradas Exterior"},
    {"Registro 88 S80 D10", "Registro88_S80_D10", fields("", "", "", "", "", "", "", "", "", "", ""),
     "RAICMS - Totais Entradas"},
    {"Registro 88 S82 D00", "Registro88_S82_D00",
     fields("01", "", "", "", "", "", "", "", "", "", "", "", ""), "RAICMS - Saídas Internas"_cp},
    {"Registro 88 S82 D01", "Registro88_S82_D01",
     fields("01", "", "", "", "", "", "", "", "", "", "", "", ""), "RAICMS - Saída Interestadual"_cp},
    {"Registro 88 S82 D02", "Registro88_S82_D02",
     fields("01", "", "", "", "", "", "", "", "", "", "", "", ""), "RAICMS - Saída Exterior"_cp},
    {"Registro 88 S82 D10", "Registro88_S82_D10", fields("", "", "", "", "", "", "", "", "", "", ""),
     "RAICMS - Saídas Totais"_cp},
    {"Registro 88 S85 D00", "Registro88_S85_D00", fields("", "", "", ""),
     "RAICMS - Apuração do Débito do Imposto"_cp},
    {"Registro 88 S85 D10", "Registro88_S85_D10", fields("", "", "", "", "5,00", "5,00"),
     "RAICMS - Apuração do Crédito do Imposto"_cp},
    {"Registro 88 S85 D20", "Registro88_S85_D20", fields("5,00", "", "", ""),
     "RAICMS - Apuração dos Saldos"_cp},
    {"Registro 88 S85 D30", "Registro88_S85_D30", fields("", "", "", "", "", ""),
     "RAICMS - Obrigações a Recolher"_cp},
    {"Registro 88 S89 D00", "Registro88_S89_D00",
     fields("2005/01", "123", "10", "1", "2", "01", "01/01/2005", "5", "6", "7", "8", "9"), "Observação"_cp},
    {"Registro 90", "Registro90", fields(), "Registro de Totalização do Arquivo"_cp, Step::closesSession},
};

// Every entry passes one argument except CEP com UF and Insc. Est., which pass two. inList below
// checks each count against the export's own. Operação alone has a sixth string, which differs
// from its export name only in its accented letters. Leading blanks are part of the texts: many
// short texts start with one, and the descriptions of Alteração do Cadastro and Faixa de Incentivo
// do too.
constexpr ValidationButton validationTable[] = {
    {"Convênio"_cp, "Verifica_Convenio", fields("2"), "Código do Convenio "_cp,
     "Verifica Integridade do Código de Identificação do Convênio"_cp},
    {"Operação"_cp, "Verifica_Operacao", fields("3"), "Código da Operação "_cp,
     "Verifica Integridade do Código de Identificação da Natureza das Operações Informadas"_cp,
     "Verifica_Operação"_cp},
    {"Finalidade", "Verifica_Finalidade", fields("A"), "Código de Finalidade "_cp,
     "Verifica Integridade do Código de Finalidades da Apresentação do Arquivo Magnético"_cp},
    {"Layout", "Verifica_Layout", fields("1"), "Código do Layout do Arquivo Digital "_cp,
     "Verifica a Integridade do Código do Layout do Arquivo Digital"_cp},
    {"Modelo", "Verifica_Modelo", fields("01"), "Código de Modelo de Modelo de Documentos Fiscal "_cp,
     "Verifica Integridade do Código de Modelo de Documentos Fiscais"_cp},
    {"Situação"_cp, "Verifica_Situacao", fields("S"), "Situação de cancelamento do Documento Fiscal "_cp,
     "Verifica Situação do Documento Fiscal quanto ao Cancelamento"_cp},
    {"Emitente", "Verifica_Emitente", fields("P"), "Emitente ", "Verifica Emitente da Nota Fiscal"},
    {"CST", "Verifica_CST", fields("010"), "Código de Situação Tributária "_cp,
     "Verifica CST (Código da Situação Tributária)"_cp},
    {"CIF_FOB", "Verifica_CIF_FOB", fields("1"), "CIF/FOB ", "Verifica CIF/FOB - Modalidade do Frete"},
    {"Número do Item"_cp, "Verifica_NumeroItem", fields("990"), "Posição Sequencial do Item "_cp,
     "Verifica Posição Sequencial do Item na Nota"_cp},
    {"Posse", "Verifica_Posse", fields("1"), "Código de Posse das Mercadorias Inventariadas "_cp,
     "Verifica Código de Posse das Mercadorias Inventariadas"_cp},
    {"Tipo de Receita", "Verifica_Tipo_Receita", fields("01"), "Código do Tipo de Receita "_cp,
     "Verifica Código da identificação do tipo de receita"_cp},
    {"Tipo Informação"_cp, "Verifica_Tipo_Informacao", fields("A"), "Código do Tipo da Informação "_cp,
     "Verifica Tipo da informação do \nPROGRAMA DE DESENVOLVIMENTO DA INDÚSTRIA NÁUTICA"_cp},
    {"CEP com UF", "Verifica_CEP_UF", fields(cepBA, "BA"), "Integridade de CEP com UF ",
     "Verifica Integridade de CEP com UF"},
    {"CEP", "Verifica_CEP", fields(cepBA), "Integridade de CEP ", "Verifica Integridade de CEP"},
    {"Energia Elétrica"_cp, "Verifica_Classe_Energia", fields("01"),
     "Código de Classe de Consumo de Energia Elétrica "_cp,
     "Verifica a Integridade do Código da Classe de Energia Elétrica"_cp},
    {"UF", "Verifica_UF", fields("BA"), "Integridade de UF ", "Verifica Integridade de UF"},
    {"CPF", "Verifica_CPF", fields(cpf), "Integridade de CPF ", "Verifica Integridade de CPF"},
    {"CNPJ", "Verifica_CNPJ", fields(cnpj), "Integridade de CNPJ ", "Verifica Integridade de CNPJ"},
    {"Insc. Est.", "Verifica_InscEst", fields("", ""), "Integridade de Insc.Est. ",
     "Verifica Integridade de Inscrição Estadual"_cp},
    {"Tipo Operação"_cp, "Verifica_Tipo_Operacao", fields("1"), "Código Tipo Operação "_cp,
     "Verifica Antecipacao do Documento Fiscal quanto ao Cancelamento"},
    {"Indicador", "Verifica_Indicador", fields("01"), " Código do Indicador Especial "_cp,
     "Verifica a Integridade do Código do Indicador Especial"_cp},
    {"Identificação dos Itens"_cp, "Verifica_Id_Tipo", fields("1"),
     " Código de Identificação dos Itens do Inventário "_cp,
     "Verifica  a Integridade do Código de Identificação dos Tipos de Itens do Inventário"_cp},
    {"Serviços de Telecom."_cp, "Verifica_Classe_Telecom", fields("1"),
     " Código de Classe Consumo e de Serviço de Telecomunicação "_cp,
     "Verifica a Integridade do Código de Classe Consumo e de Serviço de Telecomunicação"_cp},
    {"Documento Substituto", "Verifica_Doc_Substituto", fields("S"), " Valor Para Documento Substituto ",
     "Verifica a Integridade do Valor Para Documento Substituto"},
    {"Movimento", "Verifica_Movimento", fields("S"), " Valor Para o Movimento ",
     "Verifica a Integridade do Valor Para o Movimento"},
    {"Alteração do Cadastro"_cp, "Verifica_Alteracao_Cadastro", fields("S"),
     " Valor para a Alteração do Cadastro "_cp,
     " Verifica a Integridade do Valor para a Alteração do Cadastro"_cp},
    {"Situação  Participante"_cp, "Verifica_Participante", fields("1"),
     " Código da Situação do Participante "_cp,
     "Verifica a Integridade do Código da Situação do Participante"_cp},
    {"Código do Município"_cp, "Verifica_Codigo_Municipio", fields("0001"), " Código do Município "_cp,
     "Verifica a Integridade do Código do Município"_cp},
    {"Detalhamento", "Verifica_Detalhamento", fields("1"), " Código do Detalhamento "_cp,
     "Verifica a Integridade do Código do Detalhamento"_cp},
    {"Origem", "Verifica_Origem", fields("1"), " Código da Origem "_cp,
     "Verifica a Integridade do Código da Origem"_cp},
    {"Controle do Crédito"_cp, "Verifica_Controle_Credito", fields("01"),
     " Código do Controle do Crédito Acumulado "_cp,
     "Verifica a Integridade do Código do Controle do Crédito Acumulado"_cp},
    {"Utilização do Crédito"_cp, "Verifica_Utiliza_Credito", fields("001"),
     " Código da Utilização do Crédito Acumulado "_cp,
     "Verifica a Integridade do Código da Utilização do Crédito Acumulado"_cp},
    {"Reconhecido", "Verifica_Reconhecido", fields("S"), " Código do Reconhecido "_cp,
     "Verifica a Integridade do Código Reconhecido"_cp},
    {"Responsabilidade", "Verifica_Responsabilidade", fields("D"), " Código da Responsabilidade "_cp,
     "Verifica a Integridade do Código da Responsabilidade"_cp},
    {"Faixa de Incentivo", "Verifica_Faixa_Incentivo", fields("01"), " Código da Faixa de Incentivo "_cp,
     " Verifica a Integridade do Código da Faixa de Incentivo"_cp},
    {"Observação MR"_cp, "Verifica_Observacao_MR", fields("S"), " Código da Observação MR "_cp,
     "Verifica a Integridade do Código da Observação MR"_cp},
    {"Origem do Processo", "Verifica_Origem_Processo", fields("1"), " Código da Origem do Processo "_cp,
     "Verifica a Integridade do Código da Origem do Processo"_cp},
    {"Descrição"_cp, "Verifica_Descricao", fields("17"), " Código da Descrição "_cp,
     "Verifica a Integridade do Código da Descrição"_cp},
    {"CFOP", "Verifica_CFOP", fields("5111"), " Código Fiscal de Operações e Prestações(CFOP) "_cp,
     "Verifica a Integridade do Código Fiscal de Operações e Prestações(CFOP)"_cp},
    {"Livro", "Verifica_Livro", fields("10"), " Código do Livro "_cp,
     "Verifica a Integridade do Código do Livro"_cp},
    {"Qualificação S20"_cp, "Verifica_Qualificacao_S20", fields("1"),
     " Código da Qualificação das Informações "_cp,
     "Verifica a Integridade do Código da Qualificação das Informações"_cp},
    {"Qualificação S60"_cp, "Verifica_Qualificacao_S60", fields("0"), " Código da Qualificação "_cp,
     "Verifica a Integridade do Código da Qualificação das Informações"_cp},
    {"QualificaçãoS74"_cp, "Verifica_Qualificacao_S74", fields("1"), " Código da Qualificação "_cp,
     "Verifica a Integridade do Código da Qualificação das Informações"_cp},
    {"Qualificação S77"_cp, "Verifica_Qualificacao_S77", fields("02"), " Código da Qualificação "_cp,
     "Verifica a Integridade do Código da Qualificação das Informações"_cp},
    {"Qualificação S80"_cp, "Verifica_Qualificacao_S80", fields("01"), " Código da Qualificação "_cp,
     "Verifica a Integridade do Código da Qualificação das Informações"_cp},
    {"Qualificação S80 D01"_cp, "Verifica_Qualificacao_S80_D01", fields("01"), " Código da Qualificação "_cp,
     "Verifica a Integridade do Código da Qualificação das Informações"_cp},
    {"Qualificação S80 D02"_cp, "Verifica_Qualificacao_S80_D02", fields("01"), " Código da Qualificação "_cp,
     "Verifica a Integridade do Código da Qualificação das Informações"_cp},
    {"Qualificação S82"_cp, "Verifica_Qualificacao_S82", fields("01"), " Código da Qualificação "_cp,
     "Verifica a Integridade do Código da Qualificação das Informações"_cp},
    {"Qualificação S82 D01"_cp, "Verifica_Qualificacao_S82_D01", fields("01"), " Código da Qualificação "_cp,
     "Verifica a Integridade do Código da Qualificação das Informações"_cp},
    {"Qualificação S82 D02"_cp, "Verifica_Qualificacao_S82_D02", fields("01"), " Código da Qualificação "_cp,
     "Verifica a Integridade do Código da Qualificação das Informações"_cp},
};

// The table holds twenty-one record export names. The first is Registro10 and the last is
// Registro90, the entries of the record table that carry Step::opensSession and
// Step::closesSession. Between them come Registro11 and records of the 88 group drawn from
// subtypes S10, S15, S20, S80, S82 and S85.
constexpr std::string_view sequencia01Table[] = {
    "Registro10",         "Registro11",         "Registro88_S10_D00", "Registro88_S10_D10",
    "Registro88_S10_D20", "Registro88_S10_D30", "Registro88_S15_D00", "Registro88_S20_D00",
    "Registro88_S80_D00", "Registro88_S80_D01", "Registro88_S80_D02", "Registro88_S80_D10",
    "Registro88_S82_D00", "Registro88_S82_D01", "Registro88_S82_D02", "Registro88_S82_D10",
    "Registro88_S85_D00", "Registro88_S85_D10", "Registro88_S85_D20", "Registro88_S85_D30",
    "Registro90",
};

// Every button calls an export of the library's list, of a kind it can call, with as many
// arguments as it takes. (The list is searched by value: pointer comparisons are not constant
// expressions in every build.)
constexpr bool inList(std::string_view name, std::size_t arguments, bool record) {
    // This is a linear search. Only the first export with a matching name decides the result, so a
    // later entry of the same name is never examined.
    for (const Export& e : exportList) {
        // Names are compared by their characters, as string_view contents.
        if (e.name != name) continue;
        // A validation button may call any of the three validator kinds, so those kinds are tested
        // as one group. A record button needs exactly RECORD.
        const bool validator = e.kind == ExportKind::VALIDATOR || e.kind == ExportKind::VALIDATOR_PAIR ||
                               e.kind == ExportKind::VALIDATOR_COUNTED;
        // Kind and argument count must both match. Registro 10 passes 12 fields, so its export
        // must be a RECORD taking 12 arguments. Registro 90 passes fields(), so its export must
        // take none. Registro 11 passes 7.
        return (record ? e.kind == ExportKind::RECORD : validator) &&
               static_cast<std::size_t>(e.arguments) == arguments;
    }
    // A name missing from the list fails the check, so a misspelt export name in a table stops the
    // build.
    return false;
}
// This runs over every record entry during compilation. Adding a button, or changing its field
// count or its export name so that it no longer agrees with exportList, fails the build before
// anything is called at run time.
static_assert(std::ranges::all_of(recordTable, [](const RecordButton& b) {
    return inList(b.exportName, b.fields.count, true);
}));
// Validation entries are checked through their arguments member. For example, CEP com UF's two
// values must meet a validator export of two arguments; which validator kind that export is does
// not matter here.
static_assert(std::ranges::all_of(validationTable, [](const ValidationButton& b) {
    return inList(b.exportName, b.arguments.count, false);
}));
// Only membership is checked. The sequence may name its records in any order, and may name one
// more than once.
static_assert(std::ranges::all_of(sequencia01Table, [](std::string_view name) {
    return std::ranges::any_of(recordTable, [&](const RecordButton& b) { return b.exportName == name; });
}));

// The functions of the library that the window calls: the session, the version and the notice box,
// and the export of each button. The library's validators beyond the layout's own (the state
// registration by its state's rule, the alphanumeric CNPJ) have no button and are not bound.
constexpr bool calledByWindow(const Export& e) {
    // Session, version and notice exports count whether or not any button uses them.
    switch (e.kind) {
    case ExportKind::SESSION:
    case ExportKind::VERSION:
    case ExportKind::NOTICE:
        return true;
    // A record export counts only when some record button names it, so a record export of the
    // library with no button adds nothing.
    case ExportKind::RECORD:
        return std::ranges::any_of(recordTable,
                                   [&](const RecordButton& b) { return b.exportName == e.name; });
    // The same holds for the three validator kinds, matched against the validation table.
    case ExportKind::VALIDATOR:
    case ExportKind::VALIDATOR_PAIR:
    case ExportKind::VALIDATOR_COUNTED:
        return std::ranges::any_of(validationTable,
                                   [&](const ValidationButton& b) { return b.exportName == e.name; });
    // Every other kind is left out of the count.
    default:
        return false;
    }
}
// The count is over exports of the list, not over buttons. A second button on an export already
// bound leaves the total unchanged. Binding one more export, or one fewer, moves the total off 109
// and stops the build until this number changes with it.
static_assert(std::ranges::count_if(exportList, calledByWindow) == 108 + 1,
              "the window binds 108 functions of the library and its notice box");

} // namespace

// Code outside this file gets the same test at run time through this function. calledByWindow
// stays constexpr and local so that the static_assert above can evaluate it.
bool usedByWindow(const Export& e) {
    return calledByWindow(e);
}

// The tables have static storage duration, so the spans handed out stay valid for the whole
// program and list entries in table order. recordGridCount and functionGridCount add one to these
// sizes for the extra button of each grid.
std::span<const RecordButton> recordButtons() {
    return recordTable;
}
std::span<const ValidationButton> validationButtons() {
    return validationTable;
}
// Gives the names in the order written in sequencia01Table, Registro10 first and Registro90 last.
std::span<const std::string_view> sequencia01() {
    return sequencia01Table;
}

// Searches the record table linearly by value and returns the first entry with that export name.
// The pointer addresses the static table, so it stays valid for the whole program.
const RecordButton* findRecordButton(std::string_view exportName) {
    for (const RecordButton& b : recordTable)
        if (b.exportName == exportName) return &b;
    // Returns null when no record button calls that export, including for a validator's export
    // name.
    return nullptr;
}

} // namespace demo
