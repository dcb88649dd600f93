// The check of a whole SEF file, from any generator or edited by hand, without delivering it: each
// line against its record's declaration and checks (as the record call would run them), the file's
// form (lengths, CR LF, characters, the order of the records, records 10, 11, 88 and 90), and the
// rules between records (regras.hpp). Every finding goes to a receiver as it is made; the file is
// read line by line, so memory does not grow with the number of lines.
#pragma once

#include "platform/platform.hpp"
#include "session/session.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace qv::verificacao {

class Fonte;

// How much a finding weighs: a rejection is what gets the file refused (a line its record call
// would reject, a wrong length, a broken total or order, an unreadable line, a rule between records
// that the state's validator enforces); a warning is only worth a look.
enum class Gravidade : std::int32_t { aviso = 1, rejeicao = 2 };

// The rules between records, each with its own number; 0 for the checks of one line and of the
// file's form.
enum class Regra : std::int32_t {
    nenhuma = 0,
    ordemData = 1,          // records 50, 51, 53, 55, 61, 70, 71: ascending date
    ordem54 = 2,            // record 54: CNPJ, model, series, number, item
    ordem60 = 3,            // record 60: date, register, the master line first
    ordem75 = 4,            // record 75: product code
    nota51 = 5,             // a record 51 without its record 50
    nota53 = 6,             // a record 53 without its record 50
    repetido53 = 7,         // two records 53 of one invoice and CFOP
    nota54 = 8,             // a record 54 without its record 50
    itens50 = 9,            // a record 50 of model 01 without its items in records 54
    conhecimento71 = 10,    // a record 71 without its record 70
    produto75 = 11,         // a product code of 54, 60D or 74 without its record 75
    servico75 = 12,         // a service code of 77 without its record 75
    sobra75 = 13,           // a record 75 that no record uses
    situacao50 = 14,        // records 50 of one invoice with different situations
    periodoMes = 15,        // record 10's period is not one calendar month
    periodoData = 16,       // a document dated outside record 10's period
    itemEspecial54 = 17,    // a record 54 item above 990 with a product code or other amounts
    ufCfop = 18,            // the party's state against the CFOP; a foreign party (UF EX)
    inscricaoEstadual = 19, // a state registration that is not valid for its state
};

// One finding. The texts are Windows-1252 and are valid only while the receiver runs.
struct Constatacao {
    std::size_t linha = 0;     // from 1; 0 for the file as a whole
    std::string_view registro; // the record's header ("REGISTRO 54"); empty when none applies
    Gravidade gravidade = Gravidade::rejeicao;
    std::string_view mensagem;
    std::string_view rotulo; // the field it names (its trace label); empty when none
    std::string_view valor;  // that field's text in the line
    std::size_t coluna = 0;  // where that field starts in the line, from 1; 0 when none
    Regra regra = Regra::nenhuma;
};

using Receptor = std::function<void(const Constatacao&)>;

// The registration check of the rule between records for state registrations: true when the
// registration (as the line holds it) is valid for the state.
using ValidaInscricao = bool (*)(std::string_view inscricao, std::string_view uf);

struct Opcoes {
    // The state-registration rule runs only with a validator; none: the rule does not run.
    ValidaInscricao inscricaoValida = nullptr;
};

// What was read: the lines of each record type, of an unknown type and in all.
struct Resumo {
    std::size_t linhas = 0;
    std::array<std::size_t, numEstatisticas> porTipo{}; // by statistics index
    std::size_t desconhecidas = 0;
    std::size_t constatacoes = 0;
};

struct Resultado {
    platform::ArquivoLido::Abertura abertura = platform::ArquivoLido::Abertura::aberto;
    bool erroLeitura = false; // the file could not be read to its end: the check stopped there
    Resumo resumo;
};

// The options the library's export runs with.
Opcoes opcoesPadrao();

// Checks the named file. A file that cannot be opened gives no finding (abertura tells why); a
// read error stops the check where it happened, without the findings of the file's end.
Resultado verificaArquivo(const platform::NomeSistema& nome, const Receptor& receptor,
                          const Opcoes& opcoes = opcoesPadrao());

// Checks the bytes of a source as a file (a text in memory, for a program that holds one).
Resultado verificaFonte(Fonte& fonte, const Receptor& receptor, const Opcoes& opcoes = opcoesPadrao());

// Checks a text in memory as a file.
Resultado verificaTexto(std::string_view texto, const Receptor& receptor,
                        const Opcoes& opcoes = opcoesPadrao());

} // namespace qv::verificacao
