// The rows of the record declarations. Each record states its fields once, as rows of a macro
// QV_CAMPOS_<record>(CAMPO, FIXO), in the order of the line:
//   CAMPO(name, kind, width, implied decimals, trace label, marks...)  a parameter of the export
//   FIXO(declaration)                                                  a filler or constant
// The name is the one spelling of the field everywhere: the record's enum of parameter names, the
// C header's parameter, the bindings' keyword and the description the library gives of it. The
// implied decimals are those of amounts (2), quantities (3) and rates; 0 elsewhere. The marks are
// those of the record frame (.recebido(), .rotuloAte(n)).
#pragma once

#include <cstdint>
#include <string_view>

// The names of a record's parameters, numbered from 1 as the layout numbers them; `fim` stands one
// past the last.
#define QV_NOME_DO_CAMPO(nome, ...) nome,
#define QV_SEM_NOME(...)
// Also marks the names of record 88's lines (their rows are QV_CAMPOS_88_...), which the frame
// numbers: `numerado<E>`. Used inside namespace qv.
#define QV_NOMES_CAMPOS(E, R)                                                                                \
    enum class E : std::uint8_t { antesDoPrimeiro, QV_CAMPOS_##R(QV_NOME_DO_CAMPO, QV_SEM_NOME) fim };       \
    template <> inline constexpr bool numerado<E> = std::string_view(#R).starts_with("88_")

namespace qv {
template <class F> inline constexpr bool numerado = false;
}

// A record's table of fields (the frame's declarations, session/frame.hpp), in line order.
#define QV_LINHA_DA_TABELA(nome, tipo, largura, decimais, rotulo, ...)                                       \
    ::qv::campo(#nome, ::qv::Tipo::tipo, largura, decimais, ::qv::fixo<rotulo>()) __VA_ARGS__,
#define QV_FIXO_DA_TABELA(...) __VA_ARGS__,
#define QV_TABELA_CAMPOS(R)                                                                                  \
    { QV_CAMPOS_##R(QV_LINHA_DA_TABELA, QV_FIXO_DA_TABELA) }
