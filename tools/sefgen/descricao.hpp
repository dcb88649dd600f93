// The records as the library describes them through its exports (Descreve_Registro,
// Descreve_Campo, Identifica_Linha), asked once per record.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sefgen {

struct Parte {
    std::string nome;   // the parameter's name; empty for what the library writes itself
    std::string rotulo; // Windows-1252: the trace label, or a constant's text
    int tipo = 0;       // QV_CAMPO_*
    int largura = 0;
    int decimais = 0;
    int posicao = 0; // from 1
};

struct Descricao {
    std::string exportacao;
    std::string cabecalho; // Windows-1252: "REGISTRO 54"
    int comprimento = 0;
    int parametros = 0;
    std::vector<Parte> partes; // the parameters in order, then the other parts in line order
};

// The record export of that name; null when the library has no record export of that name.
const Descricao* descricao(std::string_view exportacao);

// The record export that writes lines like this one; null when none does.
const Descricao* descricaoDaLinha(std::string_view linha);

// The kind of a part as sefgen shows it: "alfa", "num", "data", "constante", "numeração", "total".
std::string_view nomeDoTipo(int tipo);

} // namespace sefgen
