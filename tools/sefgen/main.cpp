// sefgen: the command-line host of the library. It calls the library through its C exports, as
// any host program does.
#include "campos.hpp"
#include "check.hpp"
#include "exports_table.hpp"
#include "format/encoding.hpp"
#include "run.hpp"
#include "sugestoes.hpp"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

namespace {

using sefgen::Export;
using sefgen::ExportKind;

using Counted = qvhost::CountedText;
using qvhost::ShortText;

// The kinds that valida can run; DATE_TEST is called the same way as VALIDATOR.
bool isValidator(ExportKind k) {
    return k == ExportKind::VALIDATOR || k == ExportKind::VALIDATOR_PAIR ||
           k == ExportKind::VALIDATOR_COUNTED || k == ExportKind::DATE_TEST;
}

// The number of values one check takes, as the export table gives it.
int arity(const Export& e) {
    return e.arguments;
}

// Casts the stored function pointer back to the signature of its kind; cp1252 must hold as many
// values as that kind reads, and a nonzero result means valid.
bool callValidator(const Export& e, const std::vector<std::string>& cp1252) {
    switch (e.kind) {
    case ExportKind::VALIDATOR:
    case ExportKind::DATE_TEST: {
        const ShortText a(cp1252[0]);
        return reinterpret_cast<uint8_t(QV_CALL*)(const unsigned char*)>(e.function)(a.data()) != 0;
    }
    case ExportKind::VALIDATOR_PAIR: {
        const ShortText a(cp1252[0]);
        const ShortText b(cp1252[1]);
        return reinterpret_cast<uint8_t(QV_CALL*)(const unsigned char*, const unsigned char*)>(e.function)(
                   a.data(), b.data()) != 0;
    }
    case ExportKind::VALIDATOR_COUNTED: {
        // This kind takes its values as CountedText, not as short texts.
        const Counted a(cp1252[0]);
        const Counted b(cp1252[1]);
        return reinterpret_cast<uint8_t(QV_CALL*)(const unsigned char*, const unsigned char*)>(e.function)(
                   a.get(), b.get()) != 0;
    }
    default:
        return false;
    }
}

int valida(const std::string& name, const std::vector<std::string>& values) {
    const Export* e = sefgen::findExport(name);
    // For an unknown name, quisDizer suggests the nearest validator name, if there is one;
    // otherwise two examples are shown.
    if (e == nullptr || !isValidator(e->kind)) {
        std::cerr << "sefgen valida: \"" << name << "\" não é um validador da biblioteca";
        const std::string sugestao = sefgen::quisDizer(name, sefgen::nomesDasExportacoes(isValidator));
        std::cerr << (sugestao.empty() ? " (como Verifica_CNPJ ou Verifica_CEP_UF)" : "; " + sugestao)
                  << "\n";
        return 2;
    }
    const auto n = static_cast<std::size_t>(arity(*e));
    // Values are taken in groups of the arity: Verifica_CEP_UF takes 2, so 4 values make two
    // checks and 3 values are a usage error.
    if (values.empty() || values.size() % n != 0) {
        std::cerr << "sefgen valida: " << name << " recebe " << n << (n == 1 ? " valor" : " valores")
                  << " por verificação; foram dados " << values.size() << "\n";
        return 2;
    }
    // Every value is converted before the first result is printed: a value the library cannot
    // receive is a usage error, and a usage error prints no results.
    std::vector<std::string> cp1252;
    for (const std::string& value : values) {
        std::size_t at = 0;
        // On failure, at is the position given by the conversion, printed counting from 1.
        auto converted = qv::utf8ToCp1252(value, &at);
        if (!converted) {
            std::cerr << "sefgen valida: o valor \"" << value << "\" tem um caractere sem forma em "
                      << "Windows-1252 (posição " << at + 1 << ")\n";
            return 2;
        }
        cp1252.push_back(std::move(*converted));
    }
    bool allValid = true;
    // Each group is shown in its original UTF-8 form but passed to the library in its converted
    // form.
    for (std::size_t i = 0; i < values.size(); i += n) {
        std::string shown;
        for (std::size_t k = 0; k < n; ++k)
            shown += (k ? " " : "") + values[i + k];
        const std::vector<std::string> check(cp1252.begin() + static_cast<std::ptrdiff_t>(i),
                                             cp1252.begin() + static_cast<std::ptrdiff_t>(i + n));
        const bool ok = callValidator(*e, check);
        allValid = allValid && ok;
        std::cout << shown << ": " << (ok ? "válido" : "inválido") << "\n";
    }
    // 1 when any group is invalid, even if other groups are valid.
    return allValid ? 0 : 1;
}

// Every validator that valida runs, in the order of the list of exports, with the number of values
// it takes for one check.
int listaValidadores() {
    // Lists the validators in table order, each with the number of values it takes.
    for (const Export& e : sefgen::exportTable) {
        if (!isValidator(e.kind)) continue;
        const int n = arity(e);
        std::cout << e.name << " " << n << (n == 1 ? " valor" : " valores") << "\n";
    }
    return 0;
}

// The help in Portuguese: CLI11's headings and labels.
class Formatador : public CLI::Formatter {
  public:
    // Replaces CLI11's English labels in the help with Portuguese ones.
    Formatador() {
        label("Usage", "Uso");
        label("OPTIONS", "OPÇÕES");
        label("SUBCOMMAND", "SUBCOMANDO");
        label("SUBCOMMANDS", "SUBCOMANDOS");
        label("Positionals", "Argumentos");
        label("REQUIRED", "(obrigatório)");
        label("TEXT", "TEXTO");
        label("UINT", "N");
        label("Excludes", "Exclui");
        label("Needs", "Precisa de");
    }
};

// The subcommand that was being read when the parsing failed (the deepest one given), or the
// program itself.
const CLI::App* emUso(const CLI::App* app) {
    // Follows the parsed subcommand down to the deepest one.
    for (const CLI::App* sub : app->get_subcommands())
        if (sub->parsed()) return emUso(sub);
    return app;
}

std::string nomeDoComando(const CLI::App* app) {
    // Example: the valida subcommand gives "sefgen valida".
    return app->get_parent() == nullptr ? "sefgen" : nomeDoComando(app->get_parent()) + " " + app->get_name();
}

// The text after `prefixo` in CLI11's message, when it begins that way.
bool depoisDe(const std::string& texto, std::string_view prefixo, std::string& resto) {
    if (texto.compare(0, prefixo.size(), prefixo) != 0) return false;
    resto = texto.substr(prefixo.size());
    return true;
}

// Example: "--sef is required" with the suffix " is required" leaves "--sef" in antes.
bool terminaCom(const std::string& texto, std::string_view sufixo, std::string& antes) {
    if (texto.size() < sufixo.size() ||
        texto.compare(texto.size() - sufixo.size(), sufixo.size(), sufixo) != 0)
        return false;
    antes = texto.substr(0, texto.size() - sufixo.size());
    return true;
}

// The long names of a command's options, for the suggestions.
std::vector<std::string> opcoesDe(const CLI::App* app) {
    std::vector<std::string> nomes;
    for (const CLI::Option* o : app->get_options())
        for (const std::string& l : o->get_lnames())
            nomes.push_back("--" + l);
    return nomes;
}

// An argument that the command does not take: an unknown option or subcommand is named with the
// closest known ones.
std::string argumentoInesperado(const CLI::App* app, const std::string& arg) {
    // A lone "-" is an argument, not an option, since "-" means standard input.
    if (arg.size() > 1 && arg[0] == '-') {
        const std::vector<std::string> opcoes = opcoesDe(app);
        const std::vector<std::string_view> nomes(opcoes.begin(), opcoes.end());
        // Any "=value" part is cut before the names are compared: "--jsno=1" is compared as
        // "--jsno".
        const std::string sugestao = sefgen::quisDizer(arg.substr(0, arg.find('=')), nomes);
        return "a opção " + arg + " não existe" + (sugestao.empty() ? "" : "; " + sugestao);
    }
    // At the top level, an extra word can only be a wrong subcommand, so the known subcommands are
    // offered.
    if (app->get_parent() == nullptr) {
        std::vector<std::string_view> nomes;
        std::string lista;
        for (const CLI::App* sub : app->get_subcommands({})) {
            nomes.push_back(sub->get_name());
            lista += (lista.empty() ? "" : ", ") + sub->get_name();
        }
        const std::string sugestao = sefgen::quisDizer(arg, nomes);
        return "\"" + arg + "\" não é um subcomando; " +
               (sugestao.empty() ? "os subcomandos são " + lista : sugestao);
    }
    // Inside a subcommand, a word that is not an option is a positional argument too many.
    return "o argumento \"" + arg + "\" está a mais";
}

// The kind of error, by its class: CLI11 gives some errors the command's name as their name.
template <class Tipo> bool eh(const CLI::Error& e) {
    return dynamic_cast<const Tipo*>(&e) != nullptr;
}

// CLI11's failure messages in Portuguese, with the remedy where one is known. Validators of this
// program already speak Portuguese; any other message of CLI11 is shown as it comes.
std::string mensagemDeUso(const CLI::App* programa, const CLI::Error& e) {
    // Builds the message from the subcommand that failed, so the help hint names that command.
    const CLI::App* app = emUso(programa);
    const std::string texto = e.what();
    std::string resto;
    std::string m;
    if (eh<CLI::RequiredError>(e) && texto == "A subcommand is required") {
        // When a subcommand was required, a leftover word means a wrong subcommand name rather
        // than a missing one.
        const std::vector<std::string> extras = app->remaining();
        m = extras.empty() ? "falta o subcomando" : argumentoInesperado(app, extras.front());
    } else if (eh<CLI::RequiredError>(e) && terminaCom(texto, " is required", resto)) {
        // A name starting with '-' is an option; any other name is a positional argument.
        m = (resto.rfind('-', 0) == 0 ? "falta a opção " : "falta o argumento ") + resto;
    } else if (eh<CLI::ExtrasError>(e) &&
               (depoisDe(texto, "The following arguments were not expected: ", resto) ||
                depoisDe(texto, "The following argument was not expected: ", resto))) {
        const std::vector<std::string> extras = app->remaining();
        // Prefers CLI11's list of leftover arguments and falls back to the text of the message.
        m = argumentoInesperado(app, extras.empty() ? resto : extras.front());
    } else if (eh<CLI::ExcludesError>(e) && texto.find(" excludes ") != std::string::npos) {
        const auto at = texto.find(" excludes ");
        // 10 is the length of " excludes ": "--lista excludes NOME" becomes "--lista e NOME não
        // podem ser usados juntos".
        m = texto.substr(0, at) + " e " + texto.substr(at + 10) + " não podem ser usados juntos";
    } else if (eh<CLI::ArgumentMismatch>(e) && texto.find(" required ") != std::string::npos &&
               terminaCom(texto, " missing", resto)) {
        // The text before ':' is taken as the name of the option that lacks a value.
        m = texto.substr(0, texto.find(':')) + " precisa de um valor";
    } else if (eh<CLI::ConversionError>(e) && depoisDe(texto, "Could not convert: ", resto)) {
        const auto igual = resto.find(" = ");
        // Example: "--linha = abc" becomes --linha: o valor "abc" não é aceito.
        m = igual == std::string::npos
                ? "o valor " + resto + " não é aceito"
                : resto.substr(0, igual) + ": o valor \"" + resto.substr(igual + 3) + "\" não é aceito";
    } else {
        m = texto;
    }
    const std::string comando = nomeDoComando(app);
    return comando + ": " + m + "\nPara ver o uso: " + comando + " --help\n";
}

// --linha N: a line number, from 1.
std::string numeroDeLinha(std::string& valor) {
    // A validator returns an empty string to accept a value, or the error text to reject it.
    std::size_t n = 0;
    const auto [fim, erro] = std::from_chars(valor.data(), valor.data() + valor.size(), n);
    // from_chars into size_t rejects signs and spaces, and the end check rejects trailing text
    // such as "12a".
    if (valor.empty() || erro != std::errc{} || fim != valor.data() + valor.size())
        return "\"" + valor + "\" não é um número de linha (as linhas contam a partir de 1)";
    // 0 parses but is not a line, since lines count from 1.
    if (n == 0) return "0 não é uma linha; as linhas contam a partir de 1 (a primeira é --linha 1)";
    return {};
}

// --encoding: utf8 or cp1252.
std::string codificacao(std::string& valor) {
    if (valor == "utf8" || valor == "cp1252") return {};
    return "\"" + valor + "\" não é uma codificação aceita: use utf8 (o padrão) ou cp1252 (Windows-1252)";
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"sefgen: gera o arquivo fiscal SEF com a biblioteca Quelvar"};
    // Set before the subcommands are added, which take them from the program.
    app.name("sefgen");
    app.formatter(std::make_shared<Formatador>());
    // Every parse failure is shown through mensagemDeUso.
    app.failure_message(mensagemDeUso);
    app.option_defaults()->group("Opções");
    app.set_help_flag("-h,--help", "Mostra esta ajuda e sai");
    // Exactly one subcommand must be given.
    app.require_subcommand(1);

    auto* versao = app.add_subcommand("versao", "Mostra o número de versão da biblioteca (Info_Versao)");

    std::string validator;
    std::vector<std::string> values;
    bool lista = false;
    auto* validaCmd =
        app.add_subcommand("valida", "Verifica valores com um validador da biblioteca, pelo nome");
    auto* nomeOpt =
        validaCmd->add_option("NOME", validator, "Nome do validador, como Verifica_CNPJ ou Verifica_CEP_UF");
    validaCmd->add_option(
        "VALOR", values, "Valores a verificar (os validadores de dois valores, como Verifica_CEP_UF: pares)");
    // --lista cannot be given with a NOME.
    validaCmd
        ->add_flag("--lista", lista, "Lista os validadores da biblioteca e quantos valores cada um recebe")
        ->excludes(nomeOpt);

    sefgen::RunOptions runOptions;
    std::string encoding = "utf8";
    auto* runCmd = app.add_subcommand("run", "Gera o arquivo SEF a partir de um lote de chamadas");
    runCmd->footer(
        "Lote: um arquivo de texto com uma chamada por linha: o nome da exportação de registro e\n"
        "os seus campos, separados por \"|\", como em\n"
        "    Registro11|Rua das Flores|100||Centro|50000000|Maria|8133334444\n"
        "\"\\|\" é uma barra literal e \"\\\\\" uma barra invertida; linhas em branco e linhas que\n"
        "começam por \"#\" são ignoradas; os campos do fim deixados de fora valem vazios\n"
        "(sefgen modelo REGISTRO dá a linha para preencher). O texto é UTF-8 (convertido para\n"
        "Windows-1252); --encoding cp1252 lê um lote já em Windows-1252. Uma linha com erro\n"
        "(exportação desconhecida, campos a mais, caractere sem forma em Windows-1252) é relatada\n"
        "na saída de erros com o arquivo e o número da linha e não é chamada.\n"
        "Cada registro rejeitado ou aceito com observação é dito na saída, uma linha por mensagem:\n"
        "    lote.txt:7: Registro50 rejeitado: -2   CNPJ ou CPF Inválido :: 45678901000176\n"
        "O arquivo SEF leva os registros tipo a tipo (10, 11, 50, 51, 53, 54, 55, 56, 60, 61, 70,\n"
        "71, 74, 75, 76, 77, 88, 90); --ordenar chama as linhas do lote nessa ordem.\n"
        "Fechada a sessão, o arquivo SEF escrito é verificado como sefgen check o verifica (as\n"
        "regras entre registros incluídas) e as constatações vêm depois das estatísticas;\n"
        "--sem-verificacao deixa de fazê-lo.\n"
        "Saída: 0 quando todas as linhas foram aceitas e a verificação não achou rejeição; 1\n"
        "quando um registro foi rejeitado, uma linha tinha erro ou a verificação achou o que faz\n"
        "o estado rejeitar o arquivo; 2 para erro de uso ou lote ilegível.");
    runCmd->add_option("LOTE", runOptions.batch, "O arquivo de lote; \"-\" lê o lote da entrada padrão")
        ->required();
    // capture_default_str shows the preset file names in the help.
    runCmd->add_option("--sef", runOptions.sef, "Arquivo SEF")->capture_default_str();
    runCmd->add_option("--erro", runOptions.erro, "Relatório de erros")->capture_default_str();
    runCmd->add_option("--log", runOptions.log, "Log de estatísticas")->capture_default_str();
    // codificacao lets only utf8 and cp1252 through, which the mapping to Encoding after parsing
    // relies on.
    runCmd->add_option("--encoding", encoding, "Codificação do lote: utf8 ou cp1252 (Windows-1252)")
        ->check(CLI::Validator(codificacao, "", "codificação"))
        ->type_name("utf8|cp1252")
        ->capture_default_str();
    runCmd->add_flag(
        "--ordenar", runOptions.ordenar,
        "Chama as linhas tipo a tipo, na ordem do arquivo SEF (10, 11, 50... 88, 90); cada tipo na "
        "ordem do lote");
    runCmd->add_flag("--silencioso", runOptions.silencioso,
                     "Só o resumo: sem uma linha por registro rejeitado ou aceito com observação");
    runCmd->add_flag("--sem-verificacao", runOptions.semVerificacao,
                     "Não verifica o arquivo SEF escrito (sefgen check) depois de fechar a sessão");

    sefgen::CheckOptions checkOptions;
    auto* checkCmd = app.add_subcommand("check", "Verifica um arquivo SEF linha por linha");
    checkCmd->footer(
        "Reconhece o registro de cada linha, corta-a nos seus campos e roda as verificações do\n"
        "registro, como a chamada do registro faria, contra o Registro 10 e 11 do próprio arquivo;\n"
        "verifica também o comprimento das linhas, o CR LF, os caracteres, a ordem dos registros,\n"
        "a numeração do registro 88 e os totais do Registro 90; e as regras entre registros: a\n"
        "ordem dentro de cada tipo, as correspondências (o Registro 54 e o seu Registro 50, o\n"
        "código do produto e o seu Registro 75...), as datas no período do Registro 10, as\n"
        "Inscrições Estaduais pela regra de cada UF, os itens acima de 990 do Registro 54, a UF\n"
        "do participante e o CFOP.\n"
        "Uma linha por constatação: ARQUIVO:LINHA: REGISTRO: mensagem; depois um resumo.\n"
        "Saída: 0 sem constatações; 1 com constatações; 2 quando o arquivo não pode ser lido.");
    checkCmd->add_option("ARQUIVO", checkOptions.file, "O arquivo SEF; \"-\" lê da entrada padrão")
        ->required();
    checkCmd->add_flag("--json", checkOptions.json,
                       "Um objeto JSON por constatação (file, line, record, number, message, field, value), "
                       "e o resumo por último");

    sefgen::ShowOptions showOptions;
    std::size_t linha = 0;
    auto* mostraCmd = app.add_subcommand("mostra", "Mostra um arquivo SEF campo por campo");
    auto* linhaOpt = mostraCmd->add_option("--linha", linha, "Só a linha N (de 1)")
                         ->check(CLI::Validator(numeroDeLinha, "", "número de linha"))
                         ->type_name("N");
    mostraCmd->add_option("ARQUIVO", showOptions.file, "O arquivo SEF; \"-\" lê da entrada padrão")
        ->required();
    // --registro and --linha cannot be used together.
    mostraCmd
        ->add_option("--registro", showOptions.registro,
                     "Só as linhas deste tipo: 54, 60, 60M, 88, ou o nome da exportação (Registro88_S10_D00)")
        ->excludes(linhaOpt);

    std::string registroCampos;
    auto* camposCmd = app.add_subcommand("campos", "Mostra os campos de uma exportação de registro");
    camposCmd
        ->add_option("REGISTRO", registroCampos,
                     "A exportação de registro, como Registro50 ou Registro88_S10_D00")
        ->required();
    camposCmd->footer(
        "Uma linha por campo, na ordem da chamada: número, nome (o do cabeçalho quelvar.h e das\n"
        "ligações), tipo, largura, casas decimais implícitas, coluna na linha, um exemplo do valor\n"
        "como o lote o dá (\"518,19\" para um valor de 2 casas, \"31/01/2005\" para uma data) e\n"
        "rótulo; depois as partes da linha que a biblioteca escreve sozinha.");

    std::string registroModelo;
    auto* modeloCmd =
        app.add_subcommand("modelo", "Mostra uma linha de lote para preencher com os campos de um registro");
    modeloCmd
        ->add_option("REGISTRO", registroModelo,
                     "A exportação de registro, como Registro50 ou Registro88_S10_D00")
        ->required();
    modeloCmd->footer(
        "Uma linha de comentário com os nomes dos campos nos seus lugares e a linha do lote com\n"
        "um lugar vazio por campo: cole-a no lote e preencha-a. Os campos do fim deixados de fora\n"
        "valem vazios.");

    // Puts every subcommand and its help flag under the Portuguese group headings.
    for (CLI::App* sub : app.get_subcommands({})) {
        sub->group("Subcomandos");
        if (CLI::Option* ajuda = sub->get_help_ptr()) ajuda->group("Opções");
    }

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // app.exit prints the help or the message and returns 0 for a help request; every other
        // parse failure exits with 2.
        const int rc = app.exit(e);
        return rc == 0 ? 0 : 2;
    }

    if (versao->parsed()) {
        std::cout << Info_Versao() << "\n";
        return 0;
    }
    if (validaCmd->parsed()) {
        if (lista) return listaValidadores();
        // Neither a name, nor values, nor --lista was given.
        if (validator.empty() && values.empty()) {
            std::cerr << "sefgen valida: dê o NOME de um validador e os VALORes, ou --lista\n";
            return 2;
        }
        return valida(validator, values);
    }
    if (checkCmd->parsed()) return sefgen::check(checkOptions);
    if (camposCmd->parsed()) return sefgen::campos(registroCampos);
    if (modeloCmd->parsed()) return sefgen::modelo(registroModelo);
    if (mostraCmd->parsed()) {
        // linha is copied only when --linha was given, since its initial 0 is not a line.
        if (linhaOpt->count() > 0) showOptions.linha = linha;
        return sefgen::mostra(showOptions);
    }
    if (runCmd->parsed()) {
        // The string has already been limited to these two values by its validator.
        runOptions.encoding = encoding == "cp1252" ? sefgen::Encoding::cp1252 : sefgen::Encoding::utf8;
        return sefgen::run(runOptions);
    }
    // Reached only when none of the known subcommands was parsed; that is a usage status.
    return 2;
}
