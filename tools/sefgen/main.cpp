// sefgen: the command-line host of the library. It calls the library through its C exports, as
// any host program does.
#include "campos.hpp"
#include "check.hpp"
#include "exports_table.hpp"
#include "format/encoding.hpp"
#include "run.hpp"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

namespace {

using sefgen::Export;
using sefgen::ExportKind;

using Counted = qvhost::CountedText;
using qvhost::ShortText;

bool isValidator(ExportKind k) {
    return k == ExportKind::VALIDATOR || k == ExportKind::VALIDATOR_PAIR ||
           k == ExportKind::VALIDATOR_COUNTED || k == ExportKind::DATE_TEST;
}

int arity(const Export& e) {
    return e.arguments;
}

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
    if (e == nullptr || !isValidator(e->kind)) {
        std::cerr << "sefgen valida: \"" << name << "\" não é um validador da biblioteca\n";
        return 2;
    }
    const auto n = static_cast<std::size_t>(arity(*e));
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
        auto converted = qv::utf8ToCp1252(value, &at);
        if (!converted) {
            std::cerr << "sefgen valida: o valor \"" << value << "\" tem um caractere sem forma em "
                      << "Windows-1252 (posição " << at + 1 << ")\n";
            return 2;
        }
        cp1252.push_back(std::move(*converted));
    }
    bool allValid = true;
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
    return allValid ? 0 : 1;
}

// Every validator that valida runs, in the order of the list of exports, with the number of values
// it takes for one check.
int listaValidadores() {
    for (const Export& e : sefgen::exportTable) {
        if (!isValidator(e.kind)) continue;
        const int n = arity(e);
        std::cout << e.name << " " << n << (n == 1 ? " valor" : " valores") << "\n";
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"sefgen: gera o arquivo fiscal SEF com a biblioteca Quelvar"};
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
        "começam por \"#\" são ignoradas. O texto é UTF-8 (convertido para Windows-1252);\n"
        "--encoding cp1252 lê um lote já em Windows-1252. Uma linha com erro (exportação\n"
        "desconhecida, número de campos errado, caractere sem forma em Windows-1252) é relatada\n"
        "com o arquivo e o número da linha e não é chamada.\n"
        "Saída: 0 quando todas as linhas foram aceitas; 1 quando um registro foi rejeitado ou\n"
        "uma linha tinha erro; 2 para erro de uso ou lote ilegível.");
    runCmd->add_option("LOTE", runOptions.batch, "O arquivo de lote; \"-\" lê o lote da entrada padrão")
        ->required();
    runCmd->add_option("--sef", runOptions.sef, "Arquivo SEF")->capture_default_str();
    runCmd->add_option("--erro", runOptions.erro, "Relatório de erros")->capture_default_str();
    runCmd->add_option("--log", runOptions.log, "Log de estatísticas")->capture_default_str();
    runCmd->add_option("--encoding", encoding, "Codificação do lote")
        ->check(CLI::IsMember({"utf8", "cp1252"}))
        ->capture_default_str();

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
    auto* linhaOpt =
        mostraCmd->add_option("--linha", linha, "Só a linha N (de 1)")->check(CLI::PositiveNumber);
    mostraCmd->add_option("ARQUIVO", showOptions.file, "O arquivo SEF; \"-\" lê da entrada padrão")
        ->required();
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
        "ligações), tipo, largura, casas decimais implícitas, coluna na linha e rótulo; depois\n"
        "as partes da linha que a biblioteca escreve sozinha.");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int rc = app.exit(e);
        return rc == 0 ? 0 : 2;
    }

    if (versao->parsed()) {
        std::cout << Info_Versao() << "\n";
        return 0;
    }
    if (validaCmd->parsed()) {
        if (lista) return listaValidadores();
        if (validator.empty() && values.empty()) {
            std::cerr << "sefgen valida: dê o NOME de um validador e os VALORes, ou --lista\n";
            return 2;
        }
        return valida(validator, values);
    }
    if (checkCmd->parsed()) return sefgen::check(checkOptions);
    if (camposCmd->parsed()) return sefgen::campos(registroCampos);
    if (mostraCmd->parsed()) {
        if (linhaOpt->count() > 0) showOptions.linha = linha;
        return sefgen::mostra(showOptions);
    }
    if (runCmd->parsed()) {
        runOptions.encoding = encoding == "cp1252" ? sefgen::Encoding::cp1252 : sefgen::Encoding::utf8;
        return sefgen::run(runOptions);
    }
    return 2;
}
