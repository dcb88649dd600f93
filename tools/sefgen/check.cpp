#include "check.hpp"

#include "format/encoding.hpp"
#include "format/fields.hpp"
#include "lines.hpp"
#include "records/catalogo.hpp"
#include "records/header_trailer.hpp"
#include "session/leitura.hpp"

#include <array>
#include <charconv>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace sefgen {

namespace {

using qv::Indice;

// A line longer than any record is not kept whole: its length is reported, its content is not
// read further.
constexpr std::size_t maxKept = 4096;

// The layout's record 90 line, as its declaration gives it.
const qv::Linha90& l90 = qv::linha90();
const std::size_t comprimento90 = l90.comprimento;
const std::size_t inicioTotais90 = l90.inicioTotais;
const std::size_t totaisPorLinha90 = l90.totaisPorLinha;

std::string utf8(std::string_view cp1252) {
    return qv::cp1252ToUtf8(cp1252);
}

// The Windows-1252 bytes of a text of this program (UTF-8 with a Windows-1252 form); the bytes
// read from the file are appended to these as they are, never converted.
std::string cp(std::string_view utf8Text) {
    return qv::utf8ToCp1252(utf8Text).value_or(std::string(utf8Text));
}

// A JSON string of UTF-8 text; a byte that is not part of valid UTF-8 (a file name given on the
// command line) becomes U+FFFD.
void appendJsonString(std::string& out, std::string_view text) {
    out.push_back('"');
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t from = i;
        const auto cp = qv::decodeUtf8(text, i);
        if (!cp) {
            out.append("\\ufffd");
            i = from + 1;
            continue;
        }
        switch (*cp) {
        case '"':
            out.append("\\\"");
            break;
        case '\\':
            out.append("\\\\");
            break;
        case '\n':
            out.append("\\n");
            break;
        case '\r':
            out.append("\\r");
            break;
        case '\t':
            out.append("\\t");
            break;
        default:
            if (*cp < 0x20) {
                char u[16];
                std::snprintf(u, sizeof u, "\\u%04x", static_cast<unsigned>(*cp));
                out.append(u);
            } else {
                out.append(text.substr(from, i - from));
            }
        }
    }
    out.push_back('"');
}

// One finding: a line (0 for the file as a whole), the record it belongs to, the message number of
// a record check, the message (Windows-1252, as the error report writes it) and the field it names.
struct Finding {
    std::size_t linha = 0;
    std::string registro;
    std::optional<int> numero;
    std::string mensagem;
    std::string rotulo;
    std::optional<std::string> valor;
};

// The number that starts a record check's message ("-3   ..."), when it has one.
std::optional<int> numeroDaMensagem(std::string_view m) {
    if (m.size() < 2 || m[0] != '-') return std::nullopt;
    int n = 0;
    const auto [end, ec] = std::from_chars(m.data() + 1, m.data() + m.size(), n);
    if (ec != std::errc() || end == m.data() + 1) return std::nullopt;
    return -n;
}

bool printable1252(unsigned char b) {
    if (b < 0x20 || b == 0x7F) return false;
    return !(b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D);
}

std::string digitos(std::uint64_t n, std::size_t largura) {
    std::string s = std::to_string(n);
    if (s.size() < largura) s.insert(0, largura - s.size(), '0');
    return s;
}

bool soDigitos(std::string_view s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

class Checker {
  public:
    Checker(std::string file, bool json)
        : file_(std::move(file))
        , json_(json) {
        qv::Inicia_SEF(sessao_, "", "", "");
        sessao_.area.camposDasMensagens = &camposDasMensagens_;
    }

    void linha(std::string_view raw, std::size_t comprimento, bool lineFeed, bool carriageReturn);
    void fim();
    bool binario() const { return binario_; }
    std::size_t achados() const { return achados_; }
    void resumo();

  private:
    void add(Finding f);
    void add(std::string_view registro, std::string mensagem) {
        add(Finding{numero_, std::string(registro), std::nullopt, std::move(mensagem), {}, std::nullopt});
    }
    void campos(const qv::Layout& l, std::string_view registro, std::string_view linha);
    void registro90(std::string_view registro, std::string_view linha, bool continuacao);
    void fechaGrupo90();

    std::string file_;
    bool json_;
    qv::Sessao sessao_;
    std::vector<int> camposDasMensagens_;
    std::string cabecalho_;
    std::string formatado_;
    std::size_t numero_ = 0; // the line being read, from 1
    std::size_t achados_ = 0;
    bool binario_ = false;
    std::array<std::size_t, qv::numEstatisticas> linhas_{}; // lines of each entry in the file
    std::size_t desconhecidas_ = 0;
    // Record 88: the lines read so far and the number of the last one. A line numbered after either
    // passes, so a changed number is reported once and a missing line once.
    std::uint64_t linhas88_ = 0;
    std::uint64_t anterior88_ = 0;
    std::string informante_; // record 10's CNPJ and inscription, as record 90 repeats them
    // Record 90: the lines of the call being read, the count its first line gives, and the totals
    // of the first call, compared with the lines of the file at its end.
    bool anterior90_ = false;
    std::size_t linhasGrupo90_ = 0;
    int declarado90_ = 0;
    std::size_t primeiraLinha90_ = 0;
    struct Total {
        std::string tipo;
        std::uint64_t valor;
        std::size_t linha;
    };
    std::vector<Total> totais90_;
    bool primeiroGrupo90_ = true;
};

void Checker::add(Finding f) {
    ++achados_;
    std::string out;
    if (json_) {
        out = "{\"file\":";
        appendJsonString(out, file_);
        out += ",\"line\":";
        out += f.linha ? std::to_string(f.linha) : "null";
        out += ",\"record\":";
        if (f.registro.empty())
            out += "null";
        else
            appendJsonString(out, utf8(f.registro));
        out += ",\"number\":";
        out += f.numero ? std::to_string(*f.numero) : "null";
        out += ",\"message\":";
        appendJsonString(out, utf8(f.mensagem));
        out += ",\"field\":";
        if (f.rotulo.empty())
            out += "null";
        else
            appendJsonString(out, utf8(f.rotulo));
        out += ",\"value\":";
        if (f.valor)
            appendJsonString(out, utf8(*f.valor));
        else
            out += "null";
        out += "}\n";
    } else {
        out = file_ + ":";
        if (f.linha) out += std::to_string(f.linha) + ":";
        out += " ";
        if (!f.registro.empty()) out += utf8(f.registro) + ": ";
        out += utf8(f.mensagem) + "\n";
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
}

// Every field read back as the frame would have written it: formatting it once more must give it
// back (digits only in a numeric field or a date, the alphanumeric set and no leading blank in an
// alphanumeric one, blanks or zeros in a filler, the constant's own text).
void Checker::campos(const qv::Layout& l, std::string_view registro, std::string_view linha) {
    std::size_t lugar = l.inicioCampos();
    for (const qv::Campo& c : l.campos) {
        const std::string_view campo = linha.substr(lugar, c.largura);
        const std::size_t coluna = lugar + 1;
        lugar += c.largura;
        if (c.origem == qv::Origem::composta) continue; // record 90's totals: checked on their own
        std::string mensagem;
        if (c.tipo == qv::Tipo::constante) {
            if (campo != c.rotulo)
                mensagem = "coluna " + std::to_string(coluna) + ": o layout tem aqui a constante \"" +
                           std::string(c.rotulo) + "\"";
        } else {
            qv::ajustaCampo(formatado_, c.origem == qv::Origem::vazio ? std::string_view() : campo, c.largura,
                            c.tipo);
            if (formatado_ != campo) {
                mensagem =
                    "campo \"" + std::string(c.rotulo) + "\" (coluna " + std::to_string(coluna) + "): ";
                if (c.origem == qv::Origem::vazio)
                    mensagem += c.tipo == qv::Tipo::alfa ? "deve ser brancos" : "deve ser zeros";
                else if (c.tipo == qv::Tipo::alfa)
                    mensagem += cp("caractere que um campo alfanumérico não admite, ou brancos à esquerda");
                else
                    mensagem += cp("deve ter só dígitos");
            }
        }
        if (!mensagem.empty())
            add(Finding{numero_, std::string(registro), std::nullopt, mensagem, std::string(c.rotulo),
                        std::string(campo)});
    }
}

void Checker::linha(std::string_view raw, std::size_t comprimento, bool lineFeed, bool carriageReturn) {
    ++numero_;
    if (raw.find('\0') != std::string_view::npos) {
        add({}, cp("byte nulo: o arquivo não é um arquivo de texto; a verificação para aqui"));
        binario_ = true;
        return;
    }
    std::string_view texto = raw;
    if (!lineFeed)
        add({}, cp("a linha não termina em CR LF (nada deve vir depois da última linha)"));
    else if (!carriageReturn)
        add({}, cp("a linha termina em LF sem CR"));
    if (carriageReturn) {
        // A line longer than what is kept keeps its start only: its end is not in the text.
        if (texto.size() == comprimento) texto.remove_suffix(1);
        --comprimento;
    }
    if (comprimento == 0) {
        add({}, cp("linha vazia"));
        anterior90_ = false;
        fechaGrupo90();
        return;
    }
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const auto b = static_cast<unsigned char>(texto[i]);
        if (!printable1252(b)) {
            char hex[16];
            std::snprintf(hex, sizeof hex, "0x%02X", b);
            add({}, cp("coluna " + std::to_string(i + 1) + ": byte " + hex +
                       " fora dos caracteres imprimíveis do Windows-1252"));
            break;
        }
    }

    const qv::RegistroDeclarado* declarado = qv::registroDaLinha(texto);
    if (declarado == nullptr) {
        ++desconhecidas_;
        const std::string_view inicio = texto.substr(0, texto.starts_with("88") ? 15 : 3);
        add({}, cp("linha de tipo desconhecido: começa por \"") + std::string(inicio) + "\"");
        anterior90_ = false;
        fechaGrupo90();
        return;
    }
    const qv::Layout& l = *declarado->layout;
    cabecalho_.clear();
    qv::cabecalhoRegistro(cabecalho_, l);
    const std::string registro = cabecalho_;
    const bool eh90 = l.entrada == Indice::r90;
    const bool continuacao90 = eh90 && anterior90_ && static_cast<int>(linhasGrupo90_) < declarado90_;
    if (!eh90 || !continuacao90) fechaGrupo90();
    anterior90_ = eh90;
    ++linhas_[static_cast<std::size_t>(l.entrada)];

    if (numero_ == 1 && l.entrada != Indice::r10)
        add(registro, cp("a primeira linha do arquivo deve ser o Registro 10"));
    if (numero_ == 2 && l.entrada != Indice::r11)
        add(registro, cp("a segunda linha do arquivo deve ser o Registro 11"));

    const std::size_t esperado = eh90 ? comprimento90 : l.comprimentoLinha();
    if (comprimento != esperado) {
        add(registro, cp("a linha tem " + std::to_string(comprimento) + " caracteres; a do " +
                         utf8(cabecalho_) + " tem " + std::to_string(esperado) +
                         (comprimento < esperado ? " (linha cortada)" : "") + ": seus campos não são lidos"));
        sessao_.somaGravados(l.entrada, 1);
        if (l.sequenciado()) {
            ++linhas88_;
            anterior88_ = 0;
        }
        return;
    }

    if (l.sequenciado()) {
        const std::string_view numero = texto.substr(l.tipo().size(), 9);
        std::uint64_t n = 0;
        const bool legivel =
            soDigitos(numero) && std::from_chars(numero.data(), numero.data() + 9, n).ec == std::errc();
        const bool seguido = legivel && (n == linhas88_ + 1 || (anterior88_ > 0 && n == anterior88_ + 1));
        if (!seguido)
            add(Finding{numero_, registro, std::nullopt,
                        cp("número da linha do registro 88: \"") + std::string(numero) + "\"; esperado " +
                            digitos(linhas88_ + 1, 9) + " (consecutivos desde 000000001)",
                        cp("Número da linha:"), std::string(numero)});
        ++linhas88_;
        anterior88_ = legivel ? n : 0;
    }

    campos(l, registro, texto);

    if (continuacao90) {
        sessao_.somaGravados(l.entrada, 1);
    } else {
        camposDasMensagens_.clear();
        qv::confereLinha(sessao_, l, texto);
        for (const std::string_view o : sessao_.ListaObservacoes)
            add(registro,
                std::string(o.starts_with('\t') ? std::string_view(o).substr(1) : std::string_view(o)));
        for (std::size_t i = 0; i < sessao_.ListaErros.size(); ++i) {
            const std::string m(sessao_.ListaErros[i]);
            Finding f{numero_, registro, numeroDaMensagem(m), m, {}, std::nullopt};
            const int campo = i < camposDasMensagens_.size() ? camposDasMensagens_[i] : -1;
            if (campo >= 0) {
                const auto c = static_cast<std::size_t>(campo);
                f.rotulo = std::string(l.campos[c].rotulo);
                f.valor = std::string(sessao_.area.campos[c]);
            }
            add(std::move(f));
        }
        qv::descartaRegistro(sessao_);
    }

    if (l.entrada == Indice::r10 && informante_.empty()) informante_ = std::string(texto.substr(2, 28));
    if (eh90) registro90(registro, texto, continuacao90);
}

void Checker::registro90(std::string_view registro, std::string_view linha, bool continuacao) {
    const char contagem = linha[comprimento90 - 1];
    if (!continuacao) {
        linhasGrupo90_ = 0;
        primeiraLinha90_ = numero_;
        declarado90_ = contagem >= '1' && contagem <= '9' ? contagem - '0' : 0;
    }
    ++linhasGrupo90_;
    if (contagem < '1' || contagem > '9' || contagem - '0' != declarado90_)
        add(registro, cp("a última posição deve ser o número de linhas do Registro 90 (" +
                         std::to_string(declarado90_) + "), não \"") +
                          std::string(1, contagem) + "\"");
    if (!informante_.empty() && linha.substr(2, 28) != informante_)
        add(registro, cp("o CNPJ e a Inscrição Estadual devem ser os do Registro 10 do arquivo"));
    bool fim = false;
    for (std::size_t k = 0; k < totaisPorLinha90; ++k) {
        const std::string_view t = linha.substr(inicioTotais90 + l90.larguraTotal * k, l90.larguraTotal);
        if (t.find_first_not_of(' ') == std::string_view::npos) {
            fim = true;
            continue;
        }
        if (fim || !soDigitos(t)) {
            add(registro, cp("coluna " + std::to_string(inicioTotais90 + l90.larguraTotal * k + 1) + ": \"") +
                              std::string(t) +
                              cp(std::string("\" não é um total (tipo e oito dígitos)") +
                                 (fim ? " ou vem depois de brancos" : "")));
            continue;
        }
        if (primeiroGrupo90_ && totais90_.size() < 2 * totaisPorLinha90)
            totais90_.push_back(
                {std::string(t.substr(0, 2)), std::stoull(std::string(t.substr(2))), numero_});
    }
    const std::size_t brancos = inicioTotais90 + totaisPorLinha90 * l90.larguraTotal;
    if (linha.substr(brancos, comprimento90 - 1 - brancos).find_first_not_of(' ') != std::string_view::npos)
        add(registro, cp("as colunas " + std::to_string(brancos + 1) + " a " +
                         std::to_string(comprimento90 - 1) + " devem ser brancos"));
}

void Checker::fechaGrupo90() {
    if (primeiraLinha90_ == 0 || linhasGrupo90_ == 0) return;
    if (static_cast<int>(linhasGrupo90_) != declarado90_) {
        Finding f{primeiraLinha90_,
                  "REGISTRO 90",
                  std::nullopt,
                  cp("o Registro 90 diz ter " + std::to_string(declarado90_) + " linha(s); o arquivo tem " +
                     std::to_string(linhasGrupo90_)),
                  {},
                  std::nullopt};
        add(std::move(f));
    }
    linhasGrupo90_ = 0;
    primeiroGrupo90_ = false;
}

void Checker::fim() {
    fechaGrupo90();
    if (numero_ == 0) {
        add(Finding{0, {}, std::nullopt, cp("arquivo vazio: nenhuma linha"), {}, std::nullopt});
        return;
    }
    const std::pair<Indice, const char*> obrigatorios[] = {
        {Indice::r10, "o arquivo não tem Registro 10"},
        {Indice::r11, "o arquivo não tem Registro 11"},
        {Indice::r90, "o arquivo não tem Registro 90"},
    };
    for (const auto& [indice, mensagem] : obrigatorios)
        if (linhas_[static_cast<std::size_t>(indice)] == 0)
            add(Finding{0, {}, std::nullopt, cp(mensagem), {}, std::nullopt});
    if (primeiraLinha90_ == 0 && totais90_.empty()) return;

    // Record 90's totals against the lines in the file: one total per detail type with lines, in
    // the order of the types, and the grand total, which counts records 10, 11 and 90 once each.
    auto finding = [&](std::size_t linha, const std::string& m) {
        add(Finding{linha, "REGISTRO 90", std::nullopt, cp(m), {}, std::nullopt});
    };
    const std::size_t primeira = totais90_.empty() ? primeiraLinha90_ : totais90_.front().linha;
    std::uint64_t geral = linhas_[0] + linhas_[1] + 1;
    int ordemAnterior = -1;
    bool foraDeOrdem = false;
    for (std::size_t i = static_cast<std::size_t>(Indice::r50); i <= static_cast<std::size_t>(Indice::r88);
         ++i) {
        const std::string tipo = std::to_string(qv::tiposRegistro[i]);
        const std::uint64_t n = linhas_[i];
        geral += n;
        const Total* achado = nullptr;
        for (const Total& t : totais90_)
            if (t.tipo == tipo) {
                if (achado)
                    finding(t.linha, "o total do registro " + tipo + " aparece mais de uma vez");
                else
                    achado = &t;
            }
        if (achado == nullptr) {
            if (n > 0)
                finding(primeira, "falta o total do registro " + tipo + ": o arquivo tem " +
                                      std::to_string(n) + " linha(s) desse tipo");
            continue;
        }
        if (achado->valor != n)
            finding(achado->linha, "total do registro " + tipo + ": " + digitos(achado->valor, 8) +
                                       "; o arquivo tem " + std::to_string(n) + " linha(s) desse tipo");
        const int ordem = static_cast<int>(achado - totais90_.data());
        if (ordem < ordemAnterior) foraDeOrdem = true;
        ordemAnterior = ordem;
    }
    const Total* total99 = nullptr;
    for (const Total& t : totais90_) {
        bool conhecido = t.tipo == "99";
        for (std::size_t i = static_cast<std::size_t>(Indice::r50);
             i <= static_cast<std::size_t>(Indice::r88); ++i)
            conhecido = conhecido || t.tipo == std::to_string(qv::tiposRegistro[i]);
        if (!conhecido)
            finding(t.linha, "\"" + t.tipo + "\" não é um tipo de registro que o Registro 90 totaliza");
        if (t.tipo == "99" && total99 == nullptr) total99 = &t;
    }
    if (total99 == nullptr) {
        finding(primeira, "falta o total geral (99): o arquivo tem " + std::to_string(geral) +
                              " linhas, contando o Registro 90 uma vez");
    } else {
        if (total99->valor != geral)
            finding(total99->linha, "total geral (99): " + digitos(total99->valor, 8) + "; o arquivo tem " +
                                        std::to_string(geral) + " linhas, contando o Registro 90 uma vez");
        if (total99 != &totais90_.back()) foraDeOrdem = true;
    }
    if (foraDeOrdem)
        finding(primeira,
                "os totais devem vir na ordem dos tipos de registro, o total geral (99) por último");
}

void Checker::resumo() {
    std::string out;
    if (json_) {
        out = "{\"summary\":{\"file\":";
        appendJsonString(out, file_);
        out += ",\"lines\":" + std::to_string(numero_) + ",\"records\":{";
        bool first = true;
        for (std::size_t i = 0; i < qv::numEstatisticas; ++i) {
            if (linhas_[i] == 0) continue;
            out += (first ? "\"" : ",\"") + std::to_string(qv::tiposRegistro[i]) +
                   "\":" + std::to_string(linhas_[i]);
            first = false;
        }
        out += "},\"unknown\":" + std::to_string(desconhecidas_) +
               ",\"findings\":" + std::to_string(achados_) + "}}\n";
    } else {
        out = "\n" + std::to_string(numero_) + " linha(s) lida(s) de " + file_ + "\n";
        out += "Registro     linhas\n";
        char row[64];
        for (std::size_t i = 0; i < qv::numEstatisticas; ++i) {
            if (linhas_[i] == 0) continue;
            std::snprintf(row, sizeof row, "%-10d %8zu\n", qv::tiposRegistro[i], linhas_[i]);
            out += row;
        }
        if (desconhecidas_ > 0) {
            std::snprintf(row, sizeof row, "%-10s %8zu\n", "?", desconhecidas_);
            out += row;
        }
        out += achados_ == 0
                   ? "Nenhuma constatação.\n"
                   : std::to_string(achados_) + (achados_ == 1 ? " constatação.\n" : " constatações.\n");
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
}

} // namespace

int check(const CheckOptions& o) {
    const bool fromStdin = o.file == "-";
    std::FILE* in = fromStdin ? stdin : std::fopen(o.file.c_str(), "rb");
    if (in == nullptr) {
        std::cerr << "sefgen check: não foi possível ler o arquivo \"" << o.file << "\"\n";
        return 2;
    }
    Checker checker(o.file, o.json);
    LineReader reader(in, maxKept);
    std::string line;
    while (!checker.binario() && reader.next(line))
        checker.linha(line, reader.length(), reader.endedByLineFeed(), reader.endsWithCarriageReturn());
    const bool failed = reader.failed();
    if (!fromStdin) std::fclose(in);
    if (failed) {
        std::fflush(stdout);
        std::cerr << "sefgen check: não foi possível ler o arquivo \"" << o.file << "\"\n";
        return 2;
    }
    if (!checker.binario()) checker.fim();
    checker.resumo();
    std::fflush(stdout);
    return checker.achados() == 0 ? 0 : 1;
}

} // namespace sefgen
