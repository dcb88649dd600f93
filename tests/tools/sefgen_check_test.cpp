// sefgen check and sefgen mostra, end to end: the SEF files that sefgen run writes from the samples
// are read back; faults are planted one at a time and each finding is expected by its line, its
// record and its message. Messages of the record checks are those of the layout tables.
#include "sefgen_runner.hpp"
#include "support/support.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using qvtest::crlfLines;
using qvtest::readFile;
using qvtest::TempDir;
using sefgentest::Result;

const std::string samples = SEFGEN_SAMPLES;
using Lines = std::vector<std::string>;

std::vector<std::string> textLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string joinCrlf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines)
        text += l + "\r\n";
    return text;
}

// The SEF line counts per record type of samples/janeiro2005.txt, and where each type starts:
// 10 at line 1, 11 at 2, the three 50 at 3 to 5, 51 at 6, 53 at 7, the three 54 at 8 to 10 (the
// sale's item, then the purchase's two), 55 at 11, ..., the three 75 at 22 to 24, 76 at 25, 77 at
// 26, the forty 88 at 27 to 66 and the two lines of record 90 at 67 and 68. Record 90's grand total
// is 67: records 10, 11 and 90 once each and the 64 detail lines.
const std::vector<std::pair<std::string, int>> janeiro2005Written = {
    {"10", 1}, {"11", 1}, {"50", 3}, {"51", 1}, {"53", 1}, {"54", 3}, {"55", 1}, {"56", 1},  {"60", 4},
    {"61", 1}, {"70", 1}, {"71", 1}, {"74", 2}, {"75", 3}, {"76", 1}, {"77", 1}, {"88", 40}, {"90", 2},
};

class SefgenCheck : public ::testing::Test {
  protected:
    // The SEF file that sefgen run writes from a sample, in a folder of its own.
    void SetUp() override {
        janeiro = generate("janeiro2005.txt");
        sequencia = generate("sequencia01.txt");
    }
    std::string generate(const std::string& sample) {
        const fs::path folder = dir.path() / sample;
        fs::create_directory(folder);
        const Result r = sefgen({"run", samples + "/" + sample}, folder);
        EXPECT_EQ(r.status, 0) << r.err;
        return readFile(folder / "SEF.txt");
    }
    Result sefgen(const std::vector<std::string>& args, const fs::path& where = {}) const {
        return sefgentest::sefgen(args, {where.empty() ? dir.path() : where, {"LC_ALL=pt_BR.UTF-8"}, false});
    }
    // Writes a file into the folder, byte for byte; its path.
    std::string file(const std::string& name, const std::string& content) const {
        const fs::path path = dir.path() / name;
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }
    // The finding lines of a check's output: those that start with the file's path.
    static std::vector<std::string> findings(const Result& r, const std::string& path) {
        std::vector<std::string> out;
        for (const std::string& l : textLines(r.out))
            if (l.starts_with(path + ":")) out.push_back(l.substr(path.size()));
        return out;
    }
    TempDir dir;
    std::string janeiro;
    std::string sequencia;
};

TEST_F(SefgenCheck, FilesThatRunWritesCheckClean) {
    {
        const std::string path = file("janeiro.txt", janeiro);
        const Result r = sefgen({"check", path});
        EXPECT_EQ(r.status, 0) << r.out;
        EXPECT_EQ(findings(r, path), std::vector<std::string>{}) << r.out;
        // The summary: the lines read, the lines per record type, no finding.
        std::string table = "\n68 linha(s) lida(s) de " + path + "\nRegistro     linhas\n";
        for (const auto& [type, count] : janeiro2005Written) {
            const std::string n = std::to_string(count);
            table += type + std::string(9, ' ') + std::string(8 - n.size(), ' ') + n + "\n";
        }
        EXPECT_EQ(r.out, table + "Nenhuma constatação.\n");
    }
    {
        const std::string path = file("sequencia.txt", sequencia);
        const Result r = sefgen({"check", path});
        EXPECT_EQ(r.status, 0) << r.out;
        EXPECT_EQ(findings(r, path), std::vector<std::string>{}) << r.out;
        EXPECT_NE(r.out.find("\n21 linha(s) lida(s) de " + path + "\n"), std::string::npos) << r.out;
    }
    {
        // "-": the file from standard input.
        const std::string path = file("entrada.txt", janeiro);
        const Result r =
            sefgentest::sefgen({"check", "-"}, {dir.path(), {"LC_ALL=pt_BR.UTF-8"}, false}, path);
        EXPECT_EQ(r.status, 0) << r.out;
        EXPECT_NE(r.out.find("\n68 linha(s) lida(s) de -\n"), std::string::npos) << r.out;
        EXPECT_TRUE(r.out.ends_with("Nenhuma constatação.\n")) << r.out;
    }
}

TEST_F(SefgenCheck, EveryPlantedFaultIsNamed) {
    struct Case {
        const char* what;
        std::function<std::string(Lines&)> plant; // changes the lines; the file's bytes
        std::vector<std::string> expected;        // the findings, after "FILE"
    };
    const auto whole = [](Lines& l) { return joinCrlf(l); };
    const Case cases[] = {
        // The item then belongs to no invoice, and its invoice of model 01 has no item (the
        // correspondences are told once the whole file is read, in line order).
        {"a record check: the model of the first record 54 (the sale's item) is 99",
         [&](Lines& l) {
             l[7].replace(16, 2, "99");
             return whole(l);
         },
         {":8: REGISTRO 54: -2   Código de Modelo de Documento Fiscal Inválido :: 99",
          ":4: REGISTRO 50: Registro 50 de modelo 01 sem registro 54 com os seus itens (CNPJ 07654321000159, "
          "modelo 01, série 1, número 000456)",
          ":8: REGISTRO 54: Registro 54 sem registro 50 correspondente (CNPJ 07654321000159, modelo 99, "
          "série 1, número 000456, CFOP 6102)"}},
        // The records 50 are then out of the order of their dates, and the record 51 of the invoice
        // (whose key holds the date) finds no record 50.
        {"the period rule against the file's own record 10: a record 50 of February",
         [&](Lines& l) {
             l[2].replace(30, 8, "20050201");
             return whole(l);
         },
         {":3: REGISTRO 50: -7   Data de Emissão/Recebimento Inválida (AAAAMMDD) :: A Data está fora do "
          "período indicado no Registro10 :: Data: 20050201 Período: de 01/01/2005 até 31/01/2005",
          ":4: REGISTRO 50: Registro 50 fora da ordem de data: 20050110 depois de 20050201 (linha 3)",
          ":6: REGISTRO 51: Registro 51 sem registro 50 correspondente (CNPJ 10456237000135, modelo 01, "
          "série 1, número 000123, data 20050103, CFOP 1102)"}},
        // The totals of record 90 (the 75 among those of its second line) and the code of record 77.
        {"a removed line: the record 75 of the service",
         [&](Lines& l) {
             l.erase(l.begin() + 23);
             return whole(l);
         },
         {":67: REGISTRO 90: total do registro 75: 00000003; o arquivo tem 2 linha(s) desse tipo",
          ":67: REGISTRO 90: total geral (99): 00000067; o arquivo tem 66 linhas, contando o Registro 90 uma "
          "vez",
          ":25: REGISTRO 77: Registro 77 sem registro 75 correspondente (código do serviço SRV001)"}},
        {"a wrong total: record 50 counted 9",
         [&](Lines& l) {
             l[66].replace(32, 8, "00000009");
             return whole(l);
         },
         {":67: REGISTRO 90: total do registro 50: 00000009; o arquivo tem 3 linha(s) desse tipo"}},
        // A line that is not read takes no part in the rules: its invoice's records find no record 50.
        {"a line cut short",
         [&](Lines& l) {
             l[2].resize(100);
             return whole(l);
         },
         {":3: REGISTRO 50: a linha tem 100 caracteres; a do REGISTRO 50 tem 269 (linha cortada): seus "
          "campos não são lidos",
          ":6: REGISTRO 51: Registro 51 sem registro 50 correspondente (CNPJ 10456237000135, modelo 01, "
          "série 1, número 000123, data 20050103, CFOP 1102)",
          ":9: REGISTRO 54: Registro 54 sem registro 50 correspondente (CNPJ 10456237000135, modelo 01, "
          "série 1, número 000123, CFOP 1102); mais 1 linha(s) do registro 54 com a mesma chave"}},
        {"no CR LF after the last line",
         [&](Lines& l) {
             const std::string text = whole(l);
             return text.substr(0, text.size() - 2);
         },
         {":68: a linha não termina em CR LF (nada deve vir depois da última linha)"}},
        {"a line ended by LF alone",
         [&](Lines& l) {
             std::string text = whole(l);
             const std::size_t end3 = text.find("\r\n", text.find("\r\n", text.find("\r\n") + 2) + 2);
             return text.erase(end3, 1);
         },
         {":3: a linha termina em LF sem CR"}},
        {"a record 54 before the records 50, 51 and 53",
         [&](Lines& l) {
             std::rotate(l.begin() + 2, l.begin() + 7, l.begin() + 8);
             return whole(l);
         },
         {":4: REGISTRO 50: Quebra de sequência conforme Lógica de Ordenação Inter-Registros.",
          ":5: REGISTRO 50: Quebra de sequência conforme Lógica de Ordenação Inter-Registros.",
          ":6: REGISTRO 50: Quebra de sequência conforme Lógica de Ordenação Inter-Registros.",
          ":7: REGISTRO 51: Quebra de sequência conforme Lógica de Ordenação Inter-Registros.",
          ":8: REGISTRO 53: Quebra de sequência conforme Lógica de Ordenação Inter-Registros."}},
        {"a byte outside Windows-1252 (0x81) in the informant's name",
         [&](Lines& l) {
             l[0][32] = '\x81';
             return whole(l);
         },
         {":1: coluna 33: byte 0x81 fora dos caracteres imprimíveis do Windows-1252",
          ":1: REGISTRO 10: campo \"Nome Contribuinte:\" (coluna 31): caractere que um campo alfanumérico "
          "não "
          "admite, ou brancos à esquerda"}},
        {"a byte outside Windows-1252 in a field whose label is not ASCII",
         [&](Lines& l) {
             l[0][65] = '\x81';
             return whole(l);
         },
         {":1: coluna 66: byte 0x81 fora dos caracteres imprimíveis do Windows-1252",
          ":1: REGISTRO 10: campo \"Município:\" (coluna 66): caractere que um campo alfanumérico não "
          "admite, "
          "ou brancos à esquerda"}},
        {"a record 88 line number that is not digits",
         [&](Lines& l) {
             l[26][10] = '\xE9';
             return whole(l);
         },
         {":27: REGISTRO 88 SUBTIPO: 10 DETALHE: 00: número da linha do registro 88: \"00000000é\"; esperado "
          "000000001 (consecutivos desde 000000001)"}},
        {"a record 88 line numbered 9 instead of 6 (the sixth record 88 call of the sample: "
         "Registro88_S10_D40)",
         [&](Lines& l) {
             l[31].replace(2, 9, "000000009");
             return whole(l);
         },
         {":32: REGISTRO 88 SUBTIPO: 10 DETALHE: 40: número da linha do registro 88: \"000000009\"; esperado "
          "000000006 (consecutivos desde 000000001)"}},
        {"a line of an unknown type",
         [&](Lines& l) {
             l.insert(l.begin() + 5, "52" + std::string(124, ' '));
             return whole(l);
         },
         {":6: linha de tipo desconhecido: começa por \"52 \""}},
        {"records 11 and 10 swapped",
         [&](Lines& l) {
             std::swap(l[0], l[1]);
             return whole(l);
         },
         {":1: REGISTRO 11: a primeira linha do arquivo deve ser o Registro 10",
          ":1: REGISTRO 11: -3   Função Registro10 não foi chamada",
          ":2: REGISTRO 10: a segunda linha do arquivo deve ser o Registro 11"}},
        {"a second record 11",
         [&](Lines& l) {
             l.insert(l.begin() + 2, l[1]);
             return whole(l);
         },
         {":3: REGISTRO 11: -4   Só deve haver 1(um) Registro11 no arquivo do SEF :: Função Registro11 "
          "chamada "
          "mais de 1(uma) vez",
          ":69: REGISTRO 90: total geral (99): 00000067; o arquivo tem 68 linhas, contando o Registro 90 uma "
          "vez"}},
        {"no record 90",
         [&](Lines& l) {
             l.resize(66);
             return whole(l);
         },
         {": o arquivo não tem Registro 90"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Lines lines = crlfLines(janeiro);
        const std::string path = file("falha.txt", c.plant(lines));
        const Result r = sefgen({"check", path});
        EXPECT_EQ(r.status, 1) << r.out;
        std::vector<std::string> expected;
        for (const std::string& e : c.expected)
            expected.push_back(e);
        EXPECT_EQ(findings(r, path), expected) << r.out;
        const std::string count = std::to_string(expected.size());
        EXPECT_NE(r.out.find("\n" + count + (expected.size() == 1 ? " constatação.\n" : " constatações.\n")),
                  std::string::npos)
            << r.out;
    }
}

TEST_F(SefgenCheck, BadInput) {
    fs::create_directory(dir.path() / "pasta");
    const std::string binary = [] {
        std::string b;
        for (int i = 0; i < 1024; ++i)
            b.push_back(static_cast<char>(i % 256));
        return b;
    }();
    const struct {
        const char* what;
        std::string path;
        int status;
        std::vector<std::string> findings;
    } cases[] = {
        {"an empty file", file("vazio.txt", ""), 1, {": arquivo vazio: nenhuma linha"}},
        {"a binary file",
         file("binario.bin", binary),
         1,
         {":1: byte nulo: o arquivo não é um arquivo de texto; a verificação para aqui"}},
        {"a line longer than any record, ended by CR LF",
         file("longa.txt", "10" + std::string(10000, 'A') + "\r\n"),
         1,
         {":1: REGISTRO 10: a linha tem 10002 caracteres; a do REGISTRO 10 tem 127: seus campos não são "
          "lidos",
          ": o arquivo não tem Registro 11", ": o arquivo não tem Registro 90"}},
        {"a file that does not exist", (dir.path() / "faltando.txt").string(), 2, {}},
        {"a folder", (dir.path() / "pasta").string(), 2, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Result r = sefgen({"check", c.path});
        EXPECT_EQ(r.status, c.status) << r.out << r.err;
        EXPECT_EQ(findings(r, c.path), c.findings) << r.out;
        if (c.status == 2) {
            EXPECT_NE(r.err.find(c.path), std::string::npos) << r.err;
        }
    }
}

TEST_F(SefgenCheck, JsonFindings) {
    // A file name with a quote and a backslash, escaped in the JSON strings.
    Lines lines = crlfLines(janeiro);
    lines[7].replace(16, 2, "99");
    const std::string path = file("a\"b\\c.txt", joinCrlf(lines));
    const Result r = sefgen({"check", "--json", path});
    EXPECT_EQ(r.status, 1);
    std::string escaped;
    for (const char ch : path) {
        if (ch == '"' || ch == '\\') escaped.push_back('\\');
        escaped.push_back(ch);
    }
    std::string summary = "{\"summary\":{\"file\":\"" + escaped + "\",\"lines\":68,\"records\":{";
    for (const auto& [type, count] : janeiro2005Written)
        summary += (type == "10" ? "\"" : ",\"") + type + "\":" + std::to_string(count);
    summary += "},\"unknown\":0,\"findings\":3}}";
    // The record's own finding names its field; the rules between records name none, and come once
    // the whole file is read, in line order.
    EXPECT_EQ(
        textLines(r.out),
        (std::vector<std::string>{
            "{\"file\":\"" + escaped +
                "\",\"line\":8,\"record\":\"REGISTRO 54\",\"number\":-2,\"message\":\"-2   "
                "Código de Modelo de Documento Fiscal Inválido :: 99\",\"field\":"
                "\"Modelo:\",\"value\":\"99\"}",
            "{\"file\":\"" + escaped +
                "\",\"line\":4,\"record\":\"REGISTRO 50\",\"number\":null,\"message\":\"Registro 50 de "
                "modelo 01 sem registro 54 com os seus itens (CNPJ 07654321000159, modelo 01, série 1, "
                "número 000456)\",\"field\":null,\"value\":null}",
            "{\"file\":\"" + escaped +
                "\",\"line\":8,\"record\":\"REGISTRO 54\",\"number\":null,\"message\":\"Registro 54 sem "
                "registro 50 correspondente (CNPJ 07654321000159, modelo 99, série 1, número 000456, CFOP "
                "6102)\",\"field\":null,\"value\":null}",
            summary}));
}

// The rules between records: the sample without its sale's item (invoice 000456, model 01, in
// force, then has no items in record 54) and without the record 75 of its service (record 77's
// code then has none); both are warnings of the rules' page. The same file from standard input.
TEST_F(SefgenCheck, RulesBetweenRecords) {
    std::string batch = readFile(fs::path(samples) / "janeiro2005.txt");
    for (const std::string gone :
         {"Registro54|07654321000159|", "Registro75|01/01/2005|31/01/2005|SRV001|"}) {
        const auto at = batch.find(gone);
        ASSERT_NE(at, std::string::npos) << gone;
        batch.erase(at, batch.find('\n', at) + 1 - at);
    }
    const fs::path folder = dir.path() / "sem";
    fs::create_directory(folder);
    file("sem/lote.txt", batch);
    ASSERT_EQ(sefgen({"run", "lote.txt"}, folder).status, 0);
    const std::string path = (folder / "SEF.txt").string();
    const Result r = sefgen({"check", path});
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_EQ(findings(r, path),
              (std::vector<std::string>{
                  ":4: REGISTRO 50: Registro 50 de modelo 01 sem registro 54 com os seus itens (CNPJ "
                  "07654321000159, "
                  "modelo 01, série 1, número 000456)",
                  ":24: REGISTRO 77: Registro 77 sem registro 75 correspondente (código do serviço SRV001)"}))
        << r.out;
    EXPECT_TRUE(r.out.ends_with("\n2 constatações.\n")) << r.out;

    // A rule finding in JSON: no message number, no single field.
    Lines lines = crlfLines(janeiro);
    lines[21].swap(lines[22]); // the first two records 75 out of the order of their codes
    const std::string swapped = file("trocado.txt", joinCrlf(lines));
    const Result j = sefgen({"check", "--json", swapped});
    EXPECT_NE(j.out.find(
                  "\"line\":23,\"record\":\"REGISTRO 75\",\"number\":null,\"message\":\"Registro 75 "
                  "fora da ordem de código do produto: PROD001 depois de PROD002 (linha 22)\",\"field\":null,"
                  "\"value\":null}"),
              std::string::npos)
        << j.out;

    // Standard input.
    const Result in = sefgentest::sefgen({"check", "-"}, {folder, {"LC_ALL=pt_BR.UTF-8"}, false}, path);
    EXPECT_EQ(in.status, 1) << in.out;
    EXPECT_NE(in.out.find("-:24: REGISTRO 77: Registro 77 sem registro 75"), std::string::npos) << in.out;
}

// A row of sefgen mostra: the label, the value as written between quotes and the value read.
bool hasRow(const std::string& out, const std::string& label, const std::string& written,
            const std::string& read = "") {
    for (const std::string& l : textLines(out)) {
        if (!l.starts_with("  " + label + " ")) continue;
        const std::string rest = l.substr(label.size() + 2);
        const auto at = rest.find_first_not_of(' ');
        if (at != std::string::npos &&
            rest.substr(at) == "\"" + written + "\"" + (read.empty() ? "" : "  " + read))
            return true;
    }
    return false;
}

TEST_F(SefgenCheck, MostraShowsEachFieldLabelled) {
    const std::string path = file("janeiro.txt", janeiro);
    // The purchase's first item: Registro54|10456237000135|01|1|123|1102|000|1|PROD001|6,000|
    // 600,00|0,00|600,00|0,00|60,00|17,00|0123456-78|03/01/2005|PE|01|0
    const Result r = sefgen({"mostra", path, "--linha", "9"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.out.starts_with("Linha 9: REGISTRO 54 (Registro54)\n")) << r.out;
    EXPECT_TRUE(hasRow(r.out, "CNPJ do Remetente:", "10456237000135")) << r.out;
    EXPECT_TRUE(hasRow(r.out, "Série:", "1  ")) << r.out;
    EXPECT_TRUE(hasRow(r.out, "Quantidade:", "00000006000", "6,000")) << r.out;
    EXPECT_TRUE(hasRow(r.out, "Valor do Produto:", "000000060000", "600,00")) << r.out;
    EXPECT_TRUE(hasRow(r.out, "Alíquota do ICMS:", "1700", "17,00")) << r.out;
    EXPECT_TRUE(hasRow(r.out, "Data de Emissão/Recebimento:", "20050103", "03/01/2005")) << r.out;
    EXPECT_TRUE(hasRow(r.out, "Código da Apuração:", "01")) << r.out;
    // One row per field of the record: twenty, after the header.
    EXPECT_EQ(textLines(r.out).size(), 1u + 20u + 1u) << r.out;

    // Every line of a type: the record 88 lines, each with its line number.
    const Result r88 = sefgen({"mostra", path, "--registro", "88"});
    EXPECT_EQ(r88.status, 0);
    const auto shown = textLines(r88.out);
    EXPECT_EQ(std::count_if(shown.begin(), shown.end(),
                            [](const std::string& l) { return l.starts_with("Linha "); }),
              40);
    EXPECT_TRUE(hasRow(r88.out, "Número da linha:", "000000040")) << r88.out;

    // Record 90: its totals and its number of lines.
    const Result r90 = sefgen({"mostra", path, "--registro", "Registro90"});
    EXPECT_TRUE(hasRow(r90.out, "Total do registro 88:", "8800000040", "40")) << r90.out;
    EXPECT_TRUE(hasRow(r90.out, "Total geral:", "9900000067", "67")) << r90.out;
    EXPECT_TRUE(hasRow(r90.out, "Linhas do registro 90:", "2")) << r90.out;

    // A line cut short shows the fields it has, the last one as far as it goes.
    Lines cut = crlfLines(janeiro);
    cut[8].resize(64);
    const std::string cutPath = file("cortada.txt", joinCrlf(cut));
    const Result rc = sefgen({"mostra", cutPath, "--linha", "9"});
    EXPECT_EQ(rc.status, 0) << rc.err;
    EXPECT_NE(rc.out.find("(a linha tem 64 caracteres; a do registro tem 154)"), std::string::npos) << rc.out;
    EXPECT_TRUE(hasRow(rc.out, "Quantidade:", "00000006000", "6,000")) << rc.out;
    EXPECT_TRUE(hasRow(rc.out, "Valor do Produto:", "00", "0,00")) << rc.out;

    // A line the file does not have; a file that cannot be read.
    EXPECT_EQ(sefgen({"mostra", path, "--linha", "69"}).status, 1);
    EXPECT_EQ(sefgen({"mostra", (dir.path() / "faltando.txt").string()}).status, 2);
    EXPECT_EQ(sefgen({"mostra", path, "--linha", "1", "--registro", "10"}).status, 2);
}

} // namespace
