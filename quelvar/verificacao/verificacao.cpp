#include "verificacao/verificacao.hpp"

#include "records/header_trailer.hpp"

#include "format/ajuste.hpp"
#include "format/encoding.hpp"
#include "format/fields.hpp"
#include "records/catalogo.hpp"
#include "session/leitura.hpp"
#include "validate/validate.hpp"
#include "verificacao/leitor.hpp"
#include "verificacao/regras.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace qv::verificacao {

namespace {

// A line longer than any record is not kept whole: its length is reported, its content is not read
// further.
constexpr std::size_t maxGuardado = 4096;

// The layout's record 90 line, as its declaration gives it: the informant, the totals, blanks and
// the number of record 90 lines in the last place.
const Linha90& l90 = linha90();
const std::size_t comprimento90 = l90.comprimento;
const std::size_t inicioTotais90 = l90.inicioTotais;
const std::size_t totaisPorLinha90 = l90.totaisPorLinha;
const std::size_t larguraTotal90 = l90.larguraTotal;

bool imprimivel1252(unsigned char b) {
    if (b < 0x20 || b == 0x7F) return false;
    return !(b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D);
}

// True when every byte of the text is printable ASCII (0x20 to 0x7E), tested eight at a time: the
// usual line, which then needs no look byte by byte.
bool soAsciiImprimivel(std::string_view t) {
    using ajuste::repete;
    std::uint64_t fora = 0;
    std::size_t i = 0;
    for (; i + 8 <= t.size(); i += 8) {
        const std::uint64_t w = ajuste::carrega8(t.data() + i);
        // bit 7 of a byte below 0x20, of a byte of 0x7F or more
        fora |= ((w - repete(0x20)) | (w + repete(0x01)) | w) & repete(0x80);
    }
    for (; i < t.size(); ++i)
        fora |=
            static_cast<unsigned char>(t[i]) < 0x20 || static_cast<unsigned char>(t[i]) >= 0x7F ? 0x80u : 0u;
    return fora == 0;
}

// Whether the field reads back as the frame would have written it, without formatting it when the
// answer is plain: digits only fill a numeric field or a date as it stands, blanks a filler of blanks,
// zeros one of zeros, and letters, digits and blanks not led by a blank an alphanumeric field.
// Anything else is formatted once more and compared.
bool leComoEscrito(const Campo& c, std::string_view campo) {
    const char* p = campo.data();
    const std::size_t n = campo.size();
    if (c.origem == Origem::vazio) {
        const char enche = c.tipo == Tipo::alfa ? ' ' : '0';
        for (const char ch : campo)
            if (ch != enche) return false;
        return true;
    }
    if (c.tipo == Tipo::alfa && campo.find_first_not_of(' ') == std::string_view::npos) return true;
    if (n > 8) {
        if (c.tipo != Tipo::alfa ? ajuste::soDigitos(p, n) : (p[0] != ' ' && ajuste::soAlfaAscii(p, n)))
            return true;
    } else if (n > 0) {
        bool simples = c.tipo != Tipo::alfa || p[0] != ' ';
        for (std::size_t i = 0; i < n && simples; ++i) {
            const char ch = p[i];
            const bool digito = ch >= '0' && ch <= '9';
            simples = c.tipo != Tipo::alfa
                          ? digito
                          : digito || ch == ' ' || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
        }
        if (simples) return true;
    }
    char formatado[maxShortText];
    ajustaCampo(formatado, campo, c.largura, c.tipo);
    return std::string_view(formatado, c.largura) == campo;
}

std::string digitos(std::uint64_t n, std::size_t largura) {
    std::string s = std::to_string(n);
    if (s.size() < largura) s.insert(0, largura - s.size(), '0');
    return s;
}

bool soDigitos(std::string_view s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

// The Windows-1252 bytes of a text of this file (UTF-8 with a Windows-1252 form).
std::string cp(std::string_view utf8) {
    return utf8ToCp1252(utf8).value_or(std::string(utf8));
}

// What the check works out once per record rather than once per line: the header, where each
// field starts, and the word masks of the quick read-back test: for each eight bytes of the line,
// which must be digits (numeric fields and dates) and which letters, digits or blanks
// (alphanumeric fields); the alphanumeric fields, whose first character must not be a blank unless
// they are all blank; the fillers and constants, compared whole.
struct Plano {
    bool pronto = false;
    std::string cabecalho;
    std::array<std::size_t, maxCampos> lugares{};
    std::vector<std::size_t> inicioPalavra;    // where each word of the line starts
    std::vector<std::uint64_t> digitos, alfas; // bit 7 of each byte of the word that the test covers
    std::vector<std::pair<std::size_t, std::size_t>> alfanumericos; // start and width
    std::vector<std::size_t> fixos;                                 // fillers and constants, by field

    void prepara(const Layout& l) {
        cabecalhoRegistro(cabecalho, l);
        const std::size_t comprimento = l.comprimentoLinha();
        std::vector<char> classe(comprimento, ' '); // 'n' a digit, 'a' alphanumeric, ' ' not tested
        std::size_t lugar = l.inicioCampos();
        for (std::size_t i = 0; i < l.campos.size(); ++i) {
            const Campo& c = l.campos[i];
            lugares[i] = lugar;
            if (c.origem == Origem::composta) {
                // record 90's totals: read on their own (registro90)
            } else if (c.tipo == Tipo::constante || c.origem == Origem::vazio) {
                fixos.push_back(i);
            } else {
                for (std::size_t k = 0; k < c.largura; ++k)
                    classe[lugar + k] = c.tipo == Tipo::alfa ? 'a' : 'n';
                if (c.tipo == Tipo::alfa) alfanumericos.emplace_back(lugar, c.largura);
            }
            lugar += c.largura;
        }
        for (std::size_t inicio = 0; comprimento >= 8 && inicio < comprimento; inicio += 8) {
            const std::size_t w = std::min(inicio, comprimento - 8); // the last word ends with the line
            std::uint64_t d = 0, a = 0;
            for (std::size_t k = 0; k < 8; ++k) {
                const std::uint64_t bit = std::uint64_t{0x80} << (8 * k);
                if (classe[w + k] == 'n') d |= bit;
                if (classe[w + k] == 'a') a |= bit;
            }
            inicioPalavra.push_back(w);
            digitos.push_back(d);
            alfas.push_back(a);
        }
        pronto = true;
    }
};

class Verificacao {
  public:
    Verificacao(const Receptor& receptor, const Opcoes& opcoes)
        : receptor_(receptor)
        , sessao_(std::make_unique<Sessao>())
        , regras_(opcoes, [this](const Constatacao& c) { emite(c); }) {
        Inicia_SEF(*sessao_, "", "", "");
        sessao_->area.camposDasMensagens = &camposDasMensagens_;
    }

    void linha(std::string_view bruta, std::size_t comprimento, bool lf, bool cr);
    void fim();
    bool binario() const { return binario_; }
    const Resumo& resumo() const { return resumo_; }

  private:
    void emite(const Constatacao& c) {
        ++resumo_.constatacoes;
        if (receptor_) receptor_(c);
    }
    // A finding of the line being read.
    void add(std::string_view registro, Gravidade g, std::string_view mensagem, std::string_view rotulo = {},
             std::string_view valor = {}, std::size_t coluna = 0) {
        Constatacao c;
        c.linha = numero_;
        c.registro = registro;
        c.gravidade = g;
        c.mensagem = mensagem;
        c.rotulo = rotulo;
        c.valor = valor;
        c.coluna = coluna;
        emite(c);
    }
    void add90(std::size_t linha, std::string_view mensagem) {
        Constatacao c;
        c.linha = linha;
        c.registro = "REGISTRO 90";
        c.mensagem = mensagem;
        emite(c);
    }
    void campos(const Layout& l, std::string_view registro, std::string_view linha);
    bool camposLegiveis(const Layout& l, const Plano& p, std::string_view linha) const;
    void registro90(std::string_view registro, std::string_view linha, bool continuacao);
    void fechaGrupo90();

    const Receptor& receptor_;
    std::unique_ptr<Sessao> sessao_;
    RegrasEntreRegistros regras_;
    std::vector<int> camposDasMensagens_;
    std::vector<Plano> planos_{registrosDeclarados().size()};
    const RegistroDeclarado* ultimo_ = nullptr;
    std::string mensagem_;
    std::size_t numero_ = 0; // the line being read, from 1
    bool binario_ = false;
    Resumo resumo_;
    // Record 88: the lines read so far and the number of the last one. A line numbered after
    // either passes, so a changed number is reported once and a missing line once.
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

// Every field read back as the frame would have written it: formatting it once more must give it
// back (digits only in a numeric field or a date, the alphanumeric set and no leading blank in an
// alphanumeric one, blanks or zeros in a filler, the constant's own text). A numeric field, a date
// or a constant that does not read back cannot be read at all (a rejection); an alphanumeric text
// that the frame would have written otherwise is only worth a look.
// The quick test of a whole line: true when every field reads back as written (then campos() has
// nothing to say); false sends the line to campos(), field by field.
bool Verificacao::camposLegiveis(const Layout& l, const Plano& p, std::string_view linha) const {
    std::uint64_t fora = 0;
    for (std::size_t k = 0; k < p.inicioPalavra.size(); ++k) {
        const std::uint64_t w = ajuste::carrega8(linha.data() + p.inicioPalavra[k]);
        if (p.digitos[k] != 0) fora |= naoDigitos(w) & p.digitos[k];
        if (p.alfas[k] != 0) fora |= ajuste::foraAlfaAscii(w) & p.alfas[k];
    }
    if (fora != 0 || p.inicioPalavra.empty()) return false;
    for (const auto& [inicio, largura] : p.alfanumericos)
        if (linha[inicio] == ' ' &&
            linha.substr(inicio, largura).find_first_not_of(' ') != std::string_view::npos)
            return false;
    for (const std::size_t i : p.fixos) {
        const Campo& c = l.campos[i];
        const std::string_view campo = linha.substr(p.lugares[i], c.largura);
        if (c.tipo == Tipo::constante) {
            if (campo != c.rotulo) return false;
        } else if (campo.find_first_not_of(c.tipo == Tipo::alfa ? ' ' : '0') != std::string_view::npos) {
            return false;
        }
    }
    return true;
}

void Verificacao::campos(const Layout& l, std::string_view registro, std::string_view linha) {
    std::size_t lugar = l.inicioCampos();
    for (const Campo& c : l.campos) {
        const std::string_view campo = linha.substr(lugar, c.largura);
        const std::size_t coluna = lugar + 1;
        lugar += c.largura;
        mensagem_.clear();
        if (c.origem == Origem::composta) continue; // record 90's totals: read on their own
        if (c.tipo == Tipo::constante) {
            if (campo != c.rotulo)
                mensagem_ = "coluna " + std::to_string(coluna) + ": o layout tem aqui a constante \"" +
                            std::string(c.rotulo) + "\"";
        } else {
            if (!leComoEscrito(c, campo)) {
                mensagem_ =
                    "campo \"" + std::string(c.rotulo) + "\" (coluna " + std::to_string(coluna) + "): ";
                if (c.origem == Origem::vazio)
                    mensagem_ += c.tipo == Tipo::alfa ? "deve ser brancos" : "deve ser zeros";
                else if (c.tipo == Tipo::alfa)
                    mensagem_ += "caractere que um campo alfanumérico não admite, ou brancos à esquerda"_cp;
                else
                    mensagem_ += "deve ter só dígitos"_cp;
            }
        }
        if (!mensagem_.empty())
            add(registro, c.tipo == Tipo::alfa ? Gravidade::aviso : Gravidade::rejeicao, mensagem_, c.rotulo,
                campo, coluna);
    }
}

void Verificacao::linha(std::string_view bruta, std::size_t comprimento, bool lf, bool cr) {
    ++numero_;
    ++resumo_.linhas;
    if (bruta.find('\0') != std::string_view::npos) {
        add({}, Gravidade::rejeicao,
            "byte nulo: o arquivo não é um arquivo de texto; a verificação para aqui"_cp);
        binario_ = true;
        return;
    }
    std::string_view texto = bruta;
    if (!lf)
        add({}, Gravidade::rejeicao,
            "a linha não termina em CR LF (nada deve vir depois da última linha)"_cp);
    else if (!cr)
        add({}, Gravidade::rejeicao, "a linha termina em LF sem CR"_cp);
    if (cr) {
        // A line longer than what is kept keeps its start only: its end is not in the text.
        if (texto.size() == comprimento) texto.remove_suffix(1);
        --comprimento;
    }
    if (comprimento == 0) {
        add({}, Gravidade::rejeicao, "linha vazia");
        anterior90_ = false;
        fechaGrupo90();
        return;
    }
    for (std::size_t i = soAsciiImprimivel(texto) ? texto.size() : 0; i < texto.size(); ++i) {
        const auto b = static_cast<unsigned char>(texto[i]);
        if (!imprimivel1252(b)) {
            char hex[16];
            std::snprintf(hex, sizeof hex, "0x%02X", b);
            mensagem_ = "coluna " + std::to_string(i + 1) + ": byte " + hex +
                        cp(" fora dos caracteres imprimíveis do Windows-1252");
            add({}, Gravidade::rejeicao, mensagem_);
            break;
        }
    }

    // The record of the line before, when this line starts the same way (the lines of a type come
    // together); a record 88 line is told by its subtype and detail, so it is always looked up.
    const RegistroDeclarado* declarado =
        ultimo_ != nullptr && !ultimo_->layout->sequenciado() && texto.starts_with(ultimo_->layout->tipo())
            ? ultimo_
            : registroDaLinha(texto);
    ultimo_ = declarado;
    if (declarado == nullptr) {
        ++resumo_.desconhecidas;
        const std::string_view inicio = texto.substr(0, texto.starts_with("88") ? 15 : 3);
        mensagem_ = cp("linha de tipo desconhecido: começa por \"") + std::string(inicio) + "\"";
        add({}, Gravidade::rejeicao, mensagem_);
        anterior90_ = false;
        fechaGrupo90();
        return;
    }
    const Layout& l = *declarado->layout;
    Plano& plano = planos_[static_cast<std::size_t>(declarado - registrosDeclarados().data())];
    if (!plano.pronto) plano.prepara(l);
    const std::string_view registro = plano.cabecalho;
    const bool eh90 = l.entrada == Indice::r90;
    const bool continuacao90 = eh90 && anterior90_ && static_cast<int>(linhasGrupo90_) < declarado90_;
    if (!eh90 || !continuacao90) fechaGrupo90();
    anterior90_ = eh90;
    ++resumo_.porTipo[static_cast<std::size_t>(l.entrada)];

    if (numero_ == 1 && l.entrada != Indice::r10)
        add(registro, Gravidade::rejeicao, "a primeira linha do arquivo deve ser o Registro 10");
    if (numero_ == 2 && l.entrada != Indice::r11)
        add(registro, Gravidade::rejeicao, "a segunda linha do arquivo deve ser o Registro 11");

    const std::size_t esperado = l.comprimentoLinha();
    if (comprimento != esperado) {
        mensagem_ = cp("a linha tem " + std::to_string(comprimento) + " caracteres; a do ") +
                    plano.cabecalho + " tem " + std::to_string(esperado) +
                    (comprimento < esperado ? " (linha cortada)" : "") + cp(": seus campos não são lidos");
        add(registro, Gravidade::rejeicao, mensagem_);
        sessao_->somaGravados(l.entrada, 1);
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
        if (!seguido) {
            mensagem_ = cp("número da linha do registro 88: \"") + std::string(numero) + "\"; esperado " +
                        digitos(linhas88_ + 1, 9) + " (consecutivos desde 000000001)";
            add(registro, Gravidade::rejeicao, mensagem_, "Número da linha:"_cp, numero, l.tipo().size() + 1);
        }
        ++linhas88_;
        anterior88_ = legivel ? n : 0;
    }

    if (eh90 || !camposLegiveis(l, plano, texto)) campos(l, registro, texto);

    std::uint64_t reportados = 0;
    if (continuacao90) {
        sessao_->somaGravados(l.entrada, 1);
    } else {
        Sessao& s = *sessao_;
        camposDasMensagens_.clear();
        confereLinha(s, l, texto);
        // The order observation is a broken order of the record types (a rejection); any other
        // observation of a line read back is only worth a look.
        for (const std::string_view o : s.ListaObservacoes) {
            const bool ordem = o == observacaoQuebraSequencia;
            add(registro, ordem ? Gravidade::rejeicao : Gravidade::aviso,
                o.starts_with('\t') ? o.substr(1) : o);
        }
        const auto& lugares = plano.lugares;
        for (std::size_t i = 0; i < s.ListaErros.size(); ++i) {
            const int campo = i < camposDasMensagens_.size() ? camposDasMensagens_[i] : -1;
            if (campo >= 0) {
                const auto c = static_cast<std::size_t>(campo);
                reportados |= std::uint64_t{1} << c;
                add(registro, Gravidade::rejeicao, s.ListaErros[i], l.campos[c].rotulo, s.area.campos[c],
                    lugares[c] + 1);
            } else {
                add(registro, Gravidade::rejeicao, s.ListaErros[i]);
            }
        }
        descartaRegistro(s);
    }

    if (l.entrada == Indice::r10 && informante_.empty()) informante_ = std::string(texto.substr(2, 28));
    if (eh90)
        registro90(registro, texto, continuacao90);
    else
        regras_.linha({numero_, &l, registro, texto, reportados});
}

void Verificacao::registro90(std::string_view registro, std::string_view linha, bool continuacao) {
    const char contagem = linha[comprimento90 - 1];
    if (!continuacao) {
        linhasGrupo90_ = 0;
        primeiraLinha90_ = numero_;
        declarado90_ = contagem >= '1' && contagem <= '9' ? contagem - '0' : 0;
    }
    ++linhasGrupo90_;
    if (contagem < '1' || contagem > '9' || contagem - '0' != declarado90_) {
        mensagem_ = cp("a última posição deve ser o número de linhas do Registro 90 (" +
                       std::to_string(declarado90_) + "), não \"") +
                    std::string(1, contagem) + "\"";
        add(registro, Gravidade::rejeicao, mensagem_);
    }
    if (!informante_.empty() && linha.substr(2, 28) != informante_)
        add(registro, Gravidade::rejeicao,
            "o CNPJ e a Inscrição Estadual devem ser os do Registro 10 do arquivo"_cp);
    bool fim = false;
    for (std::size_t k = 0; k < totaisPorLinha90; ++k) {
        const std::string_view t = linha.substr(inicioTotais90 + larguraTotal90 * k, larguraTotal90);
        if (t.find_first_not_of(' ') == std::string_view::npos) {
            fim = true;
            continue;
        }
        if (fim || !soDigitos(t)) {
            mensagem_ = "coluna " + std::to_string(inicioTotais90 + larguraTotal90 * k + 1) + ": \"" +
                        std::string(t) +
                        cp(std::string("\" não é um total (tipo e oito dígitos)") +
                           (fim ? " ou vem depois de brancos" : ""));
            add(registro, Gravidade::rejeicao, mensagem_);
            continue;
        }
        if (primeiroGrupo90_ && totais90_.size() < 2 * totaisPorLinha90)
            totais90_.push_back(
                {std::string(t.substr(0, 2)), std::stoull(std::string(t.substr(2))), numero_});
    }
    const std::size_t brancos = inicioTotais90 + totaisPorLinha90 * larguraTotal90;
    if (linha.substr(brancos, comprimento90 - 1 - brancos).find_first_not_of(' ') != std::string_view::npos) {
        mensagem_ = "as colunas " + std::to_string(brancos + 1) + " a " + std::to_string(comprimento90 - 1) +
                    " devem ser brancos";
        add(registro, Gravidade::rejeicao, mensagem_);
    }
}

void Verificacao::fechaGrupo90() {
    if (primeiraLinha90_ == 0 || linhasGrupo90_ == 0) return;
    if (static_cast<int>(linhasGrupo90_) != declarado90_)
        add90(primeiraLinha90_, cp("o Registro 90 diz ter " + std::to_string(declarado90_) +
                                   " linha(s); o arquivo tem " + std::to_string(linhasGrupo90_)));
    linhasGrupo90_ = 0;
    primeiroGrupo90_ = false;
}

void Verificacao::fim() {
    fechaGrupo90();
    numero_ = 0;
    if (resumo_.linhas == 0) {
        add({}, Gravidade::rejeicao, "arquivo vazio: nenhuma linha");
        return;
    }
    const std::pair<Indice, std::string_view> obrigatorios[] = {
        {Indice::r10, "o arquivo não tem Registro 10"_cp},
        {Indice::r11, "o arquivo não tem Registro 11"_cp},
        {Indice::r90, "o arquivo não tem Registro 90"_cp},
    };
    for (const auto& [indice, mensagem] : obrigatorios)
        if (resumo_.porTipo[static_cast<std::size_t>(indice)] == 0) add({}, Gravidade::rejeicao, mensagem);
    if (primeiraLinha90_ != 0 || !totais90_.empty()) {
        // Record 90's totals against the lines in the file: one total per detail type with lines,
        // in the order of the types, and the grand total, which counts records 10, 11 and 90 once
        // each.
        const auto linhas = resumo_.porTipo;
        const std::size_t primeira = totais90_.empty() ? primeiraLinha90_ : totais90_.front().linha;
        std::uint64_t geral = linhas[0] + linhas[1] + 1;
        int ordemAnterior = -1;
        bool foraDeOrdem = false;
        for (std::size_t i = static_cast<std::size_t>(Indice::r50);
             i <= static_cast<std::size_t>(Indice::r88); ++i) {
            const std::string tipo = std::to_string(tiposRegistro[i]);
            const std::uint64_t n = linhas[i];
            geral += n;
            const Total* achado = nullptr;
            for (const Total& t : totais90_)
                if (t.tipo == tipo) {
                    if (achado)
                        add90(t.linha, "o total do registro " + tipo + " aparece mais de uma vez");
                    else
                        achado = &t;
                }
            if (achado == nullptr) {
                if (n > 0)
                    add90(primeira, "falta o total do registro " + tipo + ": o arquivo tem " +
                                        std::to_string(n) + " linha(s) desse tipo");
                continue;
            }
            if (achado->valor != n)
                add90(achado->linha, "total do registro " + tipo + ": " + digitos(achado->valor, 8) +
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
                conhecido = conhecido || t.tipo == std::to_string(tiposRegistro[i]);
            if (!conhecido)
                add90(t.linha, cp("\"" + t.tipo + "\" não é um tipo de registro que o Registro 90 totaliza"));
            if (t.tipo == "99" && total99 == nullptr) total99 = &t;
        }
        if (total99 == nullptr) {
            add90(primeira, "falta o total geral (99): o arquivo tem " + std::to_string(geral) +
                                " linhas, contando o Registro 90 uma vez");
        } else {
            if (total99->valor != geral)
                add90(total99->linha, "total geral (99): " + digitos(total99->valor, 8) + "; o arquivo tem " +
                                          std::to_string(geral) + " linhas, contando o Registro 90 uma vez");
            if (total99 != &totais90_.back()) foraDeOrdem = true;
        }
        if (foraDeOrdem)
            add90(primeira,
                  "os totais devem vir na ordem dos tipos de registro, o total geral (99) por último");
    }
    regras_.fim();
}

Resultado verifica(Fonte& fonte, const Receptor& receptor, const Opcoes& opcoes) {
    Resultado r;
    Verificacao v(receptor, opcoes);
    LeitorLinhas leitor(fonte, maxGuardado);
    std::string linha;
    while (!v.binario() && leitor.proxima(linha))
        v.linha(linha, leitor.comprimento(), leitor.terminouComLF(), leitor.terminaComCR());
    r.erroLeitura = leitor.falhou();
    if (!r.erroLeitura && !v.binario()) v.fim();
    r.resumo = v.resumo();
    return r;
}

class FonteArquivo : public Fonte {
  public:
    explicit FonteArquivo(platform::ArquivoLido& a)
        : a_(a) {}
    std::ptrdiff_t le(char* destino, std::size_t n) override { return a_.le(destino, n); }

  private:
    platform::ArquivoLido& a_;
};

} // namespace

// The state-registration rule between records waits for the validator of the 27 states: until it
// is wired here, the rule does not run in the library's check.
Opcoes opcoesPadrao() {
    Opcoes o;
    o.inscricaoValida = &Verifica_InscEst_UF; // each registration by its own state's rule
    return o;
}

Resultado verificaArquivo(const platform::NomeSistema& nome, const Receptor& receptor, const Opcoes& opcoes) {
    platform::ArquivoLido arquivo;
    Resultado r;
    r.abertura = arquivo.abre(nome);
    if (r.abertura != platform::ArquivoLido::Abertura::aberto) return r;
    FonteArquivo fonte(arquivo);
    r = verifica(fonte, receptor, opcoes);
    r.abertura = platform::ArquivoLido::Abertura::aberto;
    return r;
}

Resultado verificaFonte(Fonte& fonte, const Receptor& receptor, const Opcoes& opcoes) {
    return verifica(fonte, receptor, opcoes);
}

Resultado verificaTexto(std::string_view texto, const Receptor& receptor, const Opcoes& opcoes) {
    FonteTexto fonte(texto);
    return verifica(fonte, receptor, opcoes);
}

} // namespace qv::verificacao
