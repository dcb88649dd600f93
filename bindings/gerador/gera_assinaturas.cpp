// Writes the declarations of the bindings (Python, Pascal, C#, Visual Basic 6) from the list of
// exports and the record declarations, so that no binding states an export or a field name a second
// time.
//
//   gera_assinaturas --escreve FILE...   rewrites the generated part of each file
//   gera_assinaturas --verifica FILE...  exits 1 when a file's generated part is not what the list
//                                        and the declarations give (it was edited, or they changed)
//
// The language follows from the extension (.py, .pas, .cs, .bas). The generated part of a file lies
// between a line that is only the comment "<gerado>" and one that is only "</gerado>"; the rest of
// the file is its own. The parameter names of a record are the names its rows declare, in every
// language alike.
//
// Every other export takes the parameters of its kind. A kind without a signature here, or a
// signature whose number of parameters differs from the list's, stops the generator: a declaration
// with the wrong arguments would unbalance a stdcall host's stack.
#include "format/encoding.hpp"
#include "records/catalogo.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Exportacao {
    std::string_view nome;
    std::string_view tipo;
    int argumentos;
};

constexpr Exportacao exportacoes[] = {
#define QV_EXPORT_LIBRARY(name, kind, n) Exportacao{#name, #kind, n},
#include "exports/exports.def"
};

// The names of the two parameters of each validator of two short texts (VALIDATOR_PAIR), as the
// header names them: the kind says only that both are short texts. A pair validator missing here
// stops the generator, so that a new one is named, not given another's names.
struct NomesPar {
    std::string_view exportacao;
    std::string_view primeiro;
    std::string_view segundo;
};
constexpr NomesPar nomesPares[] = {
    {"Verifica_CEP_UF", "cep", "uf"},
    {"Verifica_InscEst_UF", "inscricao", "uf"},
};

const NomesPar* nomesPar(std::string_view exportacao) {
    for (const NomesPar& p : nomesPares)
        if (p.exportacao == exportacao) return &p;
    return nullptr;
}

enum class Linguagem { python, pascal, csharp, vb6 };

const std::set<std::string>& reservadas(Linguagem l) {
    static const std::set<std::string> python = {
        "false", "none",     "true",  "and",    "as",   "assert", "async",  "await",    "break",
        "class", "continue", "def",   "del",    "elif", "else",   "except", "finally",  "for",
        "from",  "global",   "if",    "import", "in",   "is",     "lambda", "nonlocal", "not",
        "or",    "pass",     "raise", "return", "try",  "while",  "with",   "yield",    "self"};
    static const std::set<std::string> pascal = {"and",
                                                 "array",
                                                 "as",
                                                 "asm",
                                                 "begin",
                                                 "case",
                                                 "class",
                                                 "const",
                                                 "constructor",
                                                 "destructor",
                                                 "div",
                                                 "do",
                                                 "downto",
                                                 "else",
                                                 "end",
                                                 "except",
                                                 "exports",
                                                 "file",
                                                 "finalization",
                                                 "finally",
                                                 "for",
                                                 "function",
                                                 "goto",
                                                 "if",
                                                 "implementation",
                                                 "in",
                                                 "inherited",
                                                 "initialization",
                                                 "inline",
                                                 "interface",
                                                 "is",
                                                 "label",
                                                 "library",
                                                 "mod",
                                                 "nil",
                                                 "not",
                                                 "object",
                                                 "of",
                                                 "on",
                                                 "operator",
                                                 "or",
                                                 "out",
                                                 "packed",
                                                 "procedure",
                                                 "program",
                                                 "property",
                                                 "raise",
                                                 "record",
                                                 "repeat",
                                                 "resourcestring",
                                                 "result",
                                                 "self",
                                                 "set",
                                                 "shl",
                                                 "shr",
                                                 "string",
                                                 "then",
                                                 "threadvar",
                                                 "to",
                                                 "try",
                                                 "type",
                                                 "unit",
                                                 "until",
                                                 "uses",
                                                 "var",
                                                 "while",
                                                 "with",
                                                 "xor"};
    static const std::set<std::string> csharp = {
        "abstract",  "as",         "base",      "bool",     "break",    "byte",      "case",    "catch",
        "char",      "checked",    "class",     "const",    "continue", "decimal",   "default", "delegate",
        "do",        "double",     "else",      "enum",     "event",    "explicit",  "extern",  "false",
        "finally",   "fixed",      "float",     "for",      "foreach",  "goto",      "if",      "implicit",
        "in",        "int",        "interface", "internal", "is",       "lock",      "long",    "namespace",
        "new",       "null",       "object",    "operator", "out",      "override",  "params",  "private",
        "protected", "public",     "readonly",  "ref",      "return",   "sbyte",     "sealed",  "short",
        "sizeof",    "stackalloc", "static",    "string",   "struct",   "switch",    "this",    "throw",
        "true",      "try",        "typeof",    "uint",     "ulong",    "unchecked", "unsafe",  "ushort",
        "using",     "virtual",    "void",      "volatile", "while"};
    // VB6's keywords, and the statements and functions whose names its parser treats apart.
    static const std::set<std::string> vb6 = {
        "access",   "alias",    "and",    "any",        "as",         "attribute", "base",       "binary",
        "boolean",  "byref",    "byte",   "byval",      "call",       "case",      "close",      "compare",
        "const",    "currency", "date",   "debug",      "declare",    "dim",       "do",         "double",
        "each",     "else",     "elseif", "empty",      "end",        "enum",      "eqv",        "erase",
        "error",    "event",    "exit",   "explicit",   "false",      "for",       "friend",     "function",
        "get",      "global",   "gosub",  "goto",       "if",         "imp",       "implements", "in",
        "input",    "integer",  "is",     "len",        "let",        "lib",       "like",       "line",
        "lock",     "long",     "loop",   "lset",       "me",         "mid",       "mod",        "name",
        "new",      "next",     "not",    "nothing",    "null",       "object",    "on",         "open",
        "option",   "optional", "or",     "output",     "paramarray", "preserve",  "print",      "private",
        "property", "public",   "put",    "raiseevent", "random",     "read",      "redim",      "rem",
        "resume",   "return",   "rset",   "seek",       "select",     "set",       "shared",     "single",
        "spc",      "static",   "step",   "stop",       "string",     "sub",       "tab",        "then",
        "to",       "true",     "type",   "typeof",     "unlock",     "until",     "variant",    "wend",
        "while",    "width",    "with",   "withevents", "write",      "xor"};
    switch (l) {
    case Linguagem::python:
        return python;
    case Linguagem::pascal:
        return pascal;
    case Linguagem::csharp:
        return csharp;
    case Linguagem::vb6:
        return vb6;
    }
    return python;
}

struct Parametro {
    std::string nome;
    std::string_view tipo; // "alfa", "num", "data"
    int largura;
    int decimais;       // implied decimals of an amount, quantity or rate
    std::string rotulo; // UTF-8
};

// The parameters of a record export: each named as the record's row declares it, the one spelling
// of the header, the bindings and the library's description. A name that a language reserves, or
// two names that Pascal (case-insensitive) cannot tell apart, stop the generator: a row must be
// renamed, since a binding never spells a field another way.
std::vector<Parametro> parametros(const qv::RegistroDeclarado& r, Linguagem l) {
    std::vector<Parametro> out;
    std::set<std::string> usados;
    // A record whose fields come from the session (record 90) takes no parameters.
    if (r.layout->parametros() == 0) return out;
    auto minusculas = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), [](char ch) {
            return static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        });
        return s;
    };
    for (const qv::Campo& c : r.layout->campos) {
        if (!c.ehParametro()) continue;
        const std::string nome(c.nome);
        if (nome.empty() || reservadas(l).contains(minusculas(nome)) ||
            !usados.insert(minusculas(nome)).second)
            throw std::runtime_error(std::string(r.exportacao) + ": o campo \"" + nome +
                                     "\" não pode ser um nome de parâmetro (vazio, repetido ou reservado)");
        const std::string_view tipo = c.tipo == qv::Tipo::alfa  ? "alfa"
                                      : c.tipo == qv::Tipo::num ? "num"
                                                                : "data";
        out.push_back({nome, tipo, c.largura, c.decimais, qv::cp1252ToUtf8(c.rotulo)});
    }
    return out;
}

// The Python name of an export: snake_case of its parts ("IsSEFDate" is_sef_date,
// "Registro88_S10_D00" registro88_s10_d00, "Registro60M" registro60m).
std::string nomePython(std::string_view nome) {
    std::string s;
    for (std::size_t i = 0; i < nome.size(); ++i) {
        const char c = nome[i];
        const bool maiuscula = std::isupper(static_cast<unsigned char>(c));
        if (maiuscula && i > 0 && nome[i - 1] != '_') {
            const bool antesMinuscula = std::islower(static_cast<unsigned char>(nome[i - 1]));
            const bool fimDeSigla = std::isupper(static_cast<unsigned char>(nome[i - 1])) &&
                                    i + 1 < nome.size() &&
                                    std::islower(static_cast<unsigned char>(nome[i + 1]));
            if (antesMinuscula || fimDeSigla) s += '_';
        }
        s += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return s;
}

std::string textoPython(std::string_view s) {
    std::string out = "\"";
    for (const char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string geraPython() {
    std::ostringstream o;
    o << "# (export name, kind, number of C arguments, Python name), in the order of the list of exports\n";
    o << "EXPORTACOES = (\n";
    for (const Exportacao& e : exportacoes)
        o << "    (\"" << e.nome << "\", \"" << e.tipo << "\", " << e.argumentos << ", \""
          << nomePython(e.nome) << "\"),\n";
    o << ")\n\n";
    o << "# The names of the two parameters of every validator of two short texts\n";
    o << "PARES = {\n";
    for (const Exportacao& e : exportacoes)
        if (e.tipo == "VALIDATOR_PAIR") {
            const NomesPar* p = nomesPar(e.nome);
            o << "    \"" << e.nome << "\": (\"" << p->primeiro << "\", \"" << p->segundo << "\"),\n";
        }
    o << "}\n\n";
    o << "# The parameters of every record export: (name, kind, width, implied decimals, trace label)\n";
    o << "REGISTROS = {\n";
    for (const qv::RegistroDeclarado& r : qv::registrosDeclarados()) {
        const auto ps = parametros(r, Linguagem::python);
        if (ps.empty()) {
            o << "    \"" << r.exportacao << "\": (),\n";
            continue;
        }
        o << "    \"" << r.exportacao << "\": (\n";
        for (const Parametro& p : ps)
            o << "        (\"" << p.nome << "\", \"" << p.tipo << "\", " << p.largura << ", " << p.decimais
              << ", " << textoPython(p.rotulo) << "),\n";
        o << "    ),\n";
    }
    o << "}\n";
    return o.str();
}

// The C signature of each kind of export, in Pascal and in C#: (return type, parameters).
struct Assinatura {
    std::string retorno; // empty: a procedure (void)
    std::string parametros;
};

Assinatura assinaturaPascal(const Exportacao& e) {
    const std::string_view tipo = e.tipo;
    if (tipo == "VALIDATOR_PAIR") {
        const NomesPar* p = nomesPar(e.nome);
        return {"Byte",
                "const " + std::string(p->primeiro) + ", " + std::string(p->segundo) + ": ShortString"};
    }
    if (tipo == "SESSION") return {"", "const arquivoSEF, arquivoErro, arquivoLog: ShortString"};
    if (tipo == "VERSION") return {"Int32", ""};
    if (tipo == "NOTICE") return {"", "aviso: TQvAviso"};
    if (tipo == "FILTER") return {"", "var resultado: ShortString; permitidos, texto: PAnsiChar"};
    if (tipo == "PAD") return {"", "var resultado: ShortString; const texto: ShortString; largura: Int32"};
    if (tipo == "FORMAT") return {"", "var texto: ShortString; capacidade, largura: Int32"};
    if (tipo == "DATE_TEST") return {"Byte", "const data: ShortString"};
    if (tipo == "DATE_VALUE") return {"Double", "const data: ShortString"};
    if (tipo == "DATE_CONVERT") return {"", "var data: ShortString; capacidade: Int32"};
    if (tipo == "VALIDATOR") return {"Byte", "const valor: ShortString"};
    if (tipo == "VALIDATOR_COUNTED") return {"Byte", "inscricao, uf: PAnsiChar"};
    if (tipo == "DESCRIBE_RECORD")
        return {"Int32", "const registro: ShortString; var cabecalho: ShortString; var comprimentoLinha, "
                         "camposLinha: Int32"};
    if (tipo == "IDENTIFY_LINE") return {"Int32", "const linha: ShortString; var registro: ShortString"};
    if (tipo == "DESCRIBE_FIELD")
        return {"Int32", "const registro: ShortString; indice: Int32; var nome, rotulo: ShortString; "
                         "var tipo, largura, decimais, posicao: Int32"};
    if (tipo == "EXPLAIN") return {"Int32", "destino: PAnsiChar; capacidade: Int32"};
    if (tipo == "SETTING") return {"", "ativa: Int32"};
    if (tipo == "FILE_CHECK")
        return {"Int32", "const arquivo: ShortString; constatacao: TQvConstatacao; contexto: Pointer"};
    if (tipo == "FINDING_FIELD") return {"Int32", "var rotulo, valor: ShortString"};
    if (tipo == "CHECKED_LINES") return {"Int32", "tipo: Int32"};
    if (tipo == "FINDING_RULE") return {"Int32", ""};
    if (tipo == "RECORD") return {"Int32", ""}; // the parameters come from the record's declaration
    throw std::runtime_error("o tipo " + std::string(tipo) + " não tem assinatura em Pascal");
}

Assinatura assinaturaCsharp(const Exportacao& e) {
    const std::string_view tipo = e.tipo;
    if (tipo == "VALIDATOR_PAIR") {
        const NomesPar* p = nomesPar(e.nome);
        return {"byte", "byte[] " + std::string(p->primeiro) + ", byte[] " + std::string(p->segundo)};
    }
    if (tipo == "SESSION") return {"void", "byte[] arquivoSEF, byte[] arquivoErro, byte[] arquivoLog"};
    if (tipo == "VERSION") return {"int", ""};
    if (tipo == "NOTICE") return {"void", "Aviso aviso"};
    if (tipo == "FILTER") return {"void", "[In, Out] byte[] resultado, IntPtr permitidos, IntPtr texto"};
    if (tipo == "PAD") return {"void", "[In, Out] byte[] resultado, byte[] texto, int largura"};
    if (tipo == "FORMAT") return {"void", "[In, Out] byte[] texto, int capacidade, int largura"};
    if (tipo == "DATE_TEST") return {"byte", "byte[] data"};
    if (tipo == "DATE_VALUE") return {"double", "byte[] data"};
    if (tipo == "DATE_CONVERT") return {"void", "[In, Out] byte[] data, int capacidade"};
    if (tipo == "VALIDATOR") return {"byte", "byte[] valor"};
    if (tipo == "VALIDATOR_COUNTED") return {"byte", "IntPtr inscricao, IntPtr uf"};
    if (tipo == "DESCRIBE_RECORD")
        return {"int",
                "byte[] registro, [In, Out] byte[] cabecalho, out int comprimentoLinha, out int camposLinha"};
    if (tipo == "IDENTIFY_LINE") return {"int", "byte[] linha, [In, Out] byte[] registro"};
    if (tipo == "DESCRIBE_FIELD")
        return {"int",
                "byte[] registro, int indice, [In, Out] byte[] nome, [In, Out] byte[] rotulo, out int tipo, "
                "out int largura, out int decimais, out int posicao"};
    if (tipo == "EXPLAIN") return {"int", "[In, Out] byte[] destino, int capacidade"};
    if (tipo == "SETTING") return {"void", "int ativa"};
    if (tipo == "FILE_CHECK") return {"int", "byte[] arquivo, Constatacao constatacao, IntPtr contexto"};
    if (tipo == "FINDING_FIELD") return {"int", "[In, Out] byte[] rotulo, [In, Out] byte[] valor"};
    if (tipo == "CHECKED_LINES") return {"int", "int tipo"};
    if (tipo == "FINDING_RULE") return {"int", ""};
    if (tipo == "RECORD") return {"int", ""}; // the parameters come from the record's declaration
    throw std::runtime_error("o tipo " + std::string(tipo) + " não tem assinatura em C#");
}

// The parameters of a Pascal parameter list ("const a, b: ShortString; largura: Int32"): each name
// with its mode (const, var, out or none) and its type.
struct ParametroPascal {
    std::string nome;
    std::string modo;
    std::string tipo;
};

std::string_view apara(std::string_view s) {
    const auto a = s.find_first_not_of(" \t");
    if (a == std::string_view::npos) return {};
    return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

std::vector<ParametroPascal> parametrosPascal(std::string_view lista) {
    std::vector<ParametroPascal> out;
    while (!apara(lista).empty()) {
        const std::size_t fim = std::min(lista.find(';'), lista.size());
        std::string_view grupo = apara(lista.substr(0, fim));
        lista.remove_prefix(std::min(fim + 1, lista.size()));
        std::string modo;
        for (const std::string_view m : {"const ", "var ", "out "})
            if (grupo.starts_with(m)) {
                modo = apara(m);
                grupo = apara(grupo.substr(m.size()));
            }
        const std::size_t doisPontos = grupo.find(':');
        if (doisPontos == std::string_view::npos)
            throw std::runtime_error("parâmetros Pascal sem tipo: " + std::string(grupo));
        const std::string tipo(apara(grupo.substr(doisPontos + 1)));
        std::string_view nomes = grupo.substr(0, doisPontos);
        while (!apara(nomes).empty()) {
            const std::size_t virgula = std::min(nomes.find(','), nomes.size());
            out.push_back({std::string(apara(nomes.substr(0, virgula))), modo, tipo});
            nomes.remove_prefix(std::min(virgula + 1, nomes.size()));
        }
    }
    return out;
}

// The number of parameters of a C# parameter list: its commas outside the attributes' brackets.
int contaParametrosCsharp(std::string_view lista) {
    if (apara(lista).empty()) return 0;
    int n = 1, colchetes = 0;
    for (const char c : lista) {
        colchetes += c == '[' ? 1 : c == ']' ? -1 : 0;
        n += c == ',' && colchetes == 0 ? 1 : 0;
    }
    return n;
}

// Stops the generator when a declaration's parameters are not as many as the list says.
void confereContagem(const Exportacao& e, std::size_t declarados, std::string_view linguagem) {
    if (declarados != static_cast<std::size_t>(e.argumentos))
        throw std::runtime_error(std::string(e.nome) + " tem " + std::to_string(e.argumentos) +
                                 " argumentos na lista de exportações e " + std::to_string(declarados) +
                                 " na assinatura " + std::string(linguagem) + " do tipo " +
                                 std::string(e.tipo));
}

// A declaration on lines of at most 110 columns: broken after the commas of its parameter list,
// the continuation lines indented.
// VB6 marks a line that goes on in the next one with " _" at its end.
std::string quebra(const std::string& linha, const std::string& recuo, std::string_view continua = "") {
    constexpr std::size_t largura = 110;
    std::string out, atual;
    std::size_t pos = 0;
    while (pos <= linha.size()) {
        std::size_t virgula = linha.find(", ", pos);
        const std::string parte =
            linha.substr(pos, virgula == std::string::npos ? std::string::npos : virgula + 1 - pos);
        if (!atual.empty() && atual.size() + 1 + parte.size() > largura) {
            out += atual + std::string(continua) + "\n";
            atual = recuo + parte;
        } else {
            atual += (atual.empty() ? "" : " ") + parte;
        }
        if (virgula == std::string::npos) break;
        pos = virgula + 2;
    }
    return out + atual + "\n";
}

std::string geraPascal() {
    std::ostringstream o;
    for (const Exportacao& e : exportacoes) {
        const Assinatura a = assinaturaPascal(e);
        std::string params(e.argumentos == 0 ? "" : a.parametros);
        if (e.tipo != "RECORD") confereContagem(e, parametrosPascal(params).size(), "Pascal");
        if (e.tipo == "RECORD") {
            const qv::RegistroDeclarado* r = qv::registroPorExportacao(e.nome);
            const auto ps = parametros(*r, Linguagem::pascal);
            if (!ps.empty()) {
                params = "const ";
                for (std::size_t i = 0; i < ps.size(); ++i)
                    params += (i ? ", " : "") + ps[i].nome;
                params += ": ShortString";
            }
        }
        std::string linha = (a.retorno.empty() ? "procedure " : "function ") + std::string(e.nome);
        if (!params.empty()) linha += "(" + params + ")";
        if (!a.retorno.empty()) linha += ": " + std::string(a.retorno);
        o << quebra(linha + "; stdcall; external QuelvarDLL;", "  ");
    }
    return o.str();
}

std::string geraCsharp() {
    std::ostringstream o;
    for (const Exportacao& e : exportacoes) {
        const Assinatura a = assinaturaCsharp(e);
        std::string params(e.argumentos == 0 ? "" : a.parametros);
        if (e.tipo != "RECORD")
            confereContagem(e, static_cast<std::size_t>(contaParametrosCsharp(params)), "C#");
        if (e.tipo == "RECORD") {
            const auto ps = parametros(*qv::registroPorExportacao(e.nome), Linguagem::csharp);
            params.clear();
            for (std::size_t i = 0; i < ps.size(); ++i)
                params += (i ? ", byte[] " : "byte[] ") + ps[i].nome;
        }
        o << "        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]\n";
        o << quebra("        public static extern " + std::string(a.retorno) + " " + std::string(e.nome) +
                        "(" + params + ");",
                    "            ");
    }
    return o.str();
}

// The VB6 form of a Pascal parameter: a ShortString or a PAnsiChar points at bytes, passed as the
// element of a Byte array where they start (ByRef ... As Byte: x(0) of a short text, t(8) of a
// counted text, b(0) of a buffer); an Int32 is a Long and a Double a Double, by value; a procedure
// (TQv...) or a Pointer is an address, a Long by value (AddressOf, VarPtr); a var or out Int32 (a
// result the export stores) is a Long by reference.
std::string parametroVb6(const ParametroPascal& p) {
    if (p.tipo == "ShortString" || p.tipo == "PAnsiChar") return "ByRef " + p.nome + " As Byte";
    if ((p.modo == "var" || p.modo == "out") && p.tipo == "Int32") return "ByRef " + p.nome + " As Long";
    if (p.modo.empty() || p.modo == "const") {
        if (p.tipo == "Int32") return "ByVal " + p.nome + " As Long";
        if (p.tipo == "Double") return "ByVal " + p.nome + " As Double";
        if (p.tipo == "Byte") return "ByVal " + p.nome + " As Byte";
        if (p.tipo == "Pointer" || p.tipo.starts_with("TQv")) return "ByVal " + p.nome + " As Long";
    }
    throw std::runtime_error("o parâmetro Pascal " + p.modo + " " + p.nome + ": " + p.tipo +
                             " não tem forma em VB6");
}

std::string retornoVb6(std::string_view pascal) {
    if (pascal == "Int32") return "Long";
    if (pascal == "Byte" || pascal == "Double") return std::string(pascal);
    throw std::runtime_error("o resultado Pascal " + std::string(pascal) + " não tem forma em VB6");
}

// The VB6 declarations: each export with the parameters of its Pascal declaration in VB6's forms,
// in CR LF lines as VB6 reads its modules.
std::string geraVb6() {
    std::ostringstream o;
    for (const Exportacao& e : exportacoes) {
        const Assinatura a = assinaturaPascal(e);
        std::vector<std::string> params;
        if (e.tipo == "RECORD") {
            for (const Parametro& p : parametros(*qv::registroPorExportacao(e.nome), Linguagem::vb6))
                params.push_back("ByRef " + p.nome + " As Byte");
        } else if (e.argumentos > 0) {
            for (const ParametroPascal& p : parametrosPascal(a.parametros))
                params.push_back(parametroVb6(p));
        }
        confereContagem(e, params.size(), "VB6");
        std::string linha = std::string("Public Declare ") + (a.retorno.empty() ? "Sub " : "Function ") +
                            std::string(e.nome) + " Lib \"Quelvar.dll\" (";
        for (std::size_t i = 0; i < params.size(); ++i)
            linha += (i ? ", " : "") + params[i];
        linha += ")";
        if (!a.retorno.empty()) linha += " As " + retornoVb6(a.retorno);
        o << quebra(linha, "    ", " _");
    }
    std::string crlf;
    for (const char c : o.str()) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    return crlf;
}

std::string lerArquivo(const std::string& caminho, bool& ok) {
    std::ifstream in(caminho, std::ios::binary);
    ok = static_cast<bool>(in);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A line that is only a mark of the generated part ("# <gerado>", "{ <gerado> }", "// <gerado>",
// "' <gerado>").
bool ehMarca(std::string_view linha, std::string_view marca) {
    const auto a = linha.find_first_not_of(" \t\r\n");
    const auto b = linha.find_last_not_of(" \t\r\n");
    if (a == std::string_view::npos) return false;
    const std::string_view t = linha.substr(a, b - a + 1);
    for (const std::string_view abre : {"# ", "// ", "{ ", "' "}) {
        if (!t.starts_with(abre)) continue;
        std::string_view resto = t.substr(abre.size());
        if (abre == "{ " && resto.ends_with(" }")) resto.remove_suffix(2);
        if (resto == marca) return true;
    }
    return false;
}

// The file with its generated part replaced; false when it has no such part.
bool substitui(const std::string& conteudo, const std::string& gerado, std::string& out) {
    std::size_t inicio = std::string::npos, fim = std::string::npos;
    for (std::size_t pos = 0; pos < conteudo.size();) {
        const std::size_t nl = conteudo.find('\n', pos);
        const std::size_t proxima = nl == std::string::npos ? conteudo.size() : nl + 1;
        const std::string_view linha(conteudo.data() + pos, proxima - pos);
        if (inicio == std::string::npos && ehMarca(linha, "<gerado>")) {
            inicio = proxima;
        } else if (inicio != std::string::npos && ehMarca(linha, "</gerado>")) {
            fim = pos;
            break;
        }
        pos = proxima;
    }
    if (inicio == std::string::npos || fim == std::string::npos) return false;
    out = conteudo.substr(0, inicio) + gerado + conteudo.substr(fim);
    return true;
}

} // namespace

int executa(int argc, char** argv) {
    if (argc < 3 || (std::string_view(argv[1]) != "--escreve" && std::string_view(argv[1]) != "--verifica")) {
        std::cerr << "uso: gera_assinaturas --escreve|--verifica ARQUIVO...\n";
        return 2;
    }
    const bool escreve = std::string_view(argv[1]) == "--escreve";
    for (const qv::RegistroDeclarado& r : qv::registrosDeclarados()) {
        if (r.layout->parametros() != static_cast<std::size_t>(r.parametros)) {
            std::cerr << "gera_assinaturas: " << r.exportacao << " declara " << r.layout->parametros()
                      << " campos e a lista de exportações diz " << r.parametros << "\n";
            return 1;
        }
    }
    for (const Exportacao& e : exportacoes) {
        if (e.tipo == "VALIDATOR_PAIR" && nomesPar(e.nome) == nullptr) {
            std::cerr
                << "gera_assinaturas: " << e.nome
                << " recebe dois textos curtos, mas os nomes dos seus parâmetros não estão em nomesPares\n";
            return 1;
        }
    }
    int status = 0;
    for (int i = 2; i < argc; ++i) {
        const std::string caminho = argv[i];
        std::string gerado;
        try {
            if (caminho.ends_with(".py")) {
                gerado = geraPython();
            } else if (caminho.ends_with(".pas")) {
                gerado = geraPascal();
            } else if (caminho.ends_with(".cs")) {
                gerado = geraCsharp();
            } else if (caminho.ends_with(".bas")) {
                gerado = geraVb6();
            } else {
                std::cerr << "gera_assinaturas: " << caminho
                          << ": extensão desconhecida (.py, .pas, .cs, .bas)\n";
                return 2;
            }
        } catch (const std::exception& erro) {
            std::cerr << "gera_assinaturas: " << caminho << ": " << erro.what() << "\n";
            return 1;
        }
        bool ok = false;
        const std::string conteudo = lerArquivo(caminho, ok);
        std::string novo;
        if (!ok || !substitui(conteudo, gerado, novo)) {
            std::cerr << "gera_assinaturas: " << caminho
                      << ": não foi lido ou não tem as linhas <gerado> e </gerado>\n";
            return 2;
        }
        if (novo == conteudo) continue;
        if (escreve) {
            std::ofstream out(caminho, std::ios::binary | std::ios::trunc);
            out << novo;
            if (!out) {
                std::cerr << "gera_assinaturas: " << caminho << ": não foi possível escrever\n";
                return 2;
            }
            std::cout << "gera_assinaturas: " << caminho << " atualizado\n";
        } else {
            std::size_t linha = 1;
            const std::size_t n = std::min(novo.size(), conteudo.size());
            std::size_t k = 0;
            while (k < n && novo[k] == conteudo[k])
                if (novo[k++] == '\n') ++linha;
            std::cerr << caminho << ":" << linha
                      << ": a parte gerada difere da lista de exportações e das declarações dos registros; "
                         "refaça-a com gera_assinaturas --escreve (alvo atualiza_assinaturas)\n";
            status = 1;
        }
    }
    return status;
}

int main(int argc, char** argv) {
    try {
        return executa(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 2;
    }
}
