// A host in C#: writes the first records of the sample (tests/primeiros.txt) through the P/Invoke
// declarations, and checks the counted texts and the result buffers; then learns, through the
// helpers of Sef, why a record was rejected, what a record's fields are and what a file with a
// planted fault gets from the file check, each compared with the layout.
// Usage: Amostra SEF ERRO LOG (the session), or Amostra ajudantes (the helpers, in the current
// folder). Exit status 0 when every record was written and every check held.
using System;
using System.IO;
using System.Linq;
using Quelvar;

static class Amostra
{
    static int falhas;

    static byte[] C(string s) => Sef.Curto(s);

    static void Confere(string nome, string obtido, string esperado)
    {
        if (obtido == esperado) return;
        Console.Error.WriteLine($"{nome}: \"{obtido}\", esperado \"{esperado}\"");
        falhas++;
    }

    static void Grava(string registro, int resultado)
    {
        if (resultado == 0) return;
        Console.Error.WriteLine($"{registro} rejeitado ({resultado})");
        falhas++;
    }

    static void Confere(string nome, int obtido, int esperado) => Confere(nome, obtido.ToString(), esperado.ToString());

    // The messages of a rejected record, written from the layout: a record 11 in a session without
    // record 10, with no postal code.
    static void ConfereMensagens()
    {
        Sef.Inicia_SEF(C("Rejeitado_SEF.txt"), C("Rejeitado_Erro.txt"), C("Rejeitado_Log.txt"));
        byte[] v = C("");
        Confere("Registro11 sem Registro10", Sef.Registro11(C("Rua das Flores"), C("100"), v, v, v, v, v), -1);
        Confere("MensagensDoRegistro", Sef.MensagensDoRegistro(),
            "-1   CEP Inválido :: 00000000\r\n-3   Função Registro10 não foi chamada");
        Sef.Finaliza_SEF();
    }

    // A record's fields, from the layout: record 54 is "54", the CNPJ (14, column 3), model, series,
    // number, CFOP, CST, item, product code (14), the quantity (11 digits, 3 implied decimals, column
    // 52), the product's value (12, 2 decimals, column 63), ... the date (column 141); 154
    // characters. Record 51 has blanks of its own (20, column 106) after its eleventh field.
    static void ConfereDescricao()
    {
        RegistroDescrito d = Sef.DescreveRegistro("Registro54");
        Confere("Registro54", $"{d.Cabecalho} {d.Comprimento} {d.Parametros.Length} {d.Outros.Length}", "REGISTRO 54 154 20 0");
        if (d.Parametros.Length == 20)
        {
            Confere("Registro54: 1", d.Parametros[0].ToString(), "cnpjRemetente|CNPJ do Remetente:|2|14|0|3");
            Confere("Registro54: 9", d.Parametros[8].ToString(), "quantidade|Quantidade:|2|11|3|52");
            Confere("Registro54: 10", d.Parametros[9].ToString(), "valorProduto|Valor do Produto:|2|12|2|63");
            Confere("Registro54: 17", d.Parametros[16].ToString(), "dataEmissaoRecebimento|Data de Emissão/Recebimento:|3|8|0|141");
        }
        RegistroDescrito d51 = Sef.DescreveRegistro("Registro51");
        Confere("Registro51: parâmetros", d51.Parametros.Length, 13);
        Confere("Registro51: brancos", d51.Outros.Length > 0 ? d51.Outros[0].ToString() : "nenhuma parte", "|Brancos:|1|20|0|106");
        try
        {
            Sef.DescreveRegistro("Registro99");
            Confere("DescreveRegistro(Registro99)", "aceitou", "ArgumentException");
        }
        catch (ArgumentException)
        {
        }
    }

    // A file of one record 54 of model 99: the record's own check names the model field (column 17)
    // with the layout's message, and its product has no record 75 (the rule between records 11).
    static void ConfereVerificacao()
    {
        string linha = "54" + "10456237000135" + "99" + "1  " + "000123" + "1102" + "000" + "001" + "PROD001".PadRight(14)
            + new string('0', 11 + 5 * 12 + 4) + "ISENTO".PadRight(14) + "20050103" + "PE" + "01" + "00";
        File.WriteAllText("Plantado.txt", linha + "\r\n");
        var achadas = Sef.VerificaArquivo("Plantado.txt");
        var modelo = achadas.Where(c => c.Mensagem == "-2   Código de Modelo de Documento Fiscal Inválido :: 99").ToList();
        Confere("modelo", string.Join(" / ", modelo.Select(c =>
            $"{c.Linha} {c.Registro} {c.Gravidade} {c.Rotulo}={c.Valor} {c.Coluna} {c.Regra}")), "1 REGISTRO 54 2 Modelo:=99 17 0");
        Confere("regra 11", achadas.Count(c => c.Regra == 11 && c.Linha == 1 && c.Gravidade == Sef.GravidadeRejeicao), 1);
        try
        {
            Sef.VerificaArquivo("Faltando.txt");
            Confere("VerificaArquivo(Faltando.txt)", "verificou", "FileNotFoundException");
        }
        catch (FileNotFoundException e)
        {
            Confere("FileNotFoundException.FileName", e.FileName, "Faltando.txt");
        }
    }

    static int Main(string[] args)
    {
        if (args.Length == 1 && args[0] == "ajudantes")
        {
            ConfereMensagens();
            ConfereDescricao();
            ConfereVerificacao();
            return falhas == 0 ? 0 : 1;
        }
        if (args.Length != 3)
        {
            Console.Error.WriteLine("uso: Amostra SEF ERRO LOG | Amostra ajudantes");
            return 2;
        }

        // Counted texts: the library reads the 32-bit length at -4, so a wrong header gives a
        // wrong result here.
        var resultado = new byte[256];
        using (var permitidos = new TextoContado("0123456789"))
        using (var texto = new TextoContado("11.222.333/0001-81"))
        using (var longo = new TextoContado(new string('7', 300)))
        {
            Sef.RemoveInvalid(resultado, permitidos.Ponteiro, texto.Ponteiro);
            Confere("RemoveInvalid", Sef.Texto(resultado), "11222333000181");
            Sef.RemoveInvalid(resultado, permitidos.Ponteiro, longo.Ponteiro);
            Confere("RemoveInvalid (300)", Sef.Texto(resultado), new string('7', 255));
            Confere("Verifica_InscEst", Sef.Verifica_InscEst(texto.Ponteiro, permitidos.Ponteiro).ToString(), "1");
        }

        // Short texts in, result buffers and in-place texts out.
        Sef.AlfaStuff(resultado, C("Comércio €"), 12);
        Confere("AlfaStuff", Sef.Texto(resultado), "Comércio €  ");
        byte[] valor = C("518,19");
        Sef.FormatoNum2(valor, 255, 13);
        Confere("FormatoNum2", Sef.Texto(valor), "0000000051819");
        byte[] data = C("31012005");
        Sef.ddmmaaaaToSEFDate(data, 255);
        Confere("ddmmaaaaToSEFDate", Sef.Texto(data), "20050131");
        Confere("Verifica_CNPJ", $"{Sef.Verifica_CNPJ(C("11222333000181"))} {Sef.Verifica_CNPJ(C("11222333000182"))}", "1 0");
        Confere("Info_Versao", Sef.Info_Versao().ToString(), "103");
        try
        {
            Sef.Curto("✓");
            Confere("Curto", "aceitou ✓", "ArgumentException");
        }
        catch (ArgumentException)
        {
        }

        Sef.Inicia_SEF(C(args[0]), C(args[1]), C(args[2]));
        Grava("Registro10", Sef.Registro10(C("11222333000181"), C("0321418-40"), C("Comércio Exemplo Ltda"), C("Recife"),
            C("PE"), C("(81) 3333-4444"), C("01/01/2005"), C("31/01/2005"), C("2"), C("3"), C("1"), C("1")));
        Grava("Registro11", Sef.Registro11(C("Rua das Flores"), C("100"), C("Sala 2"), C("Boa Vista"), C("50.050-000"),
            C("Maria da Silva"), C("(81) 3333-4444")));
        byte[] v = C("");
        Grava("Registro50", Sef.Registro50(C("10456237000135"), C("0123456-78"), C("03/01/2005"), C("PE"), C("01"),
            C("1"), C("123"), C("1102"), C("T"), C("1.000,00"), C("1.000,00"), C("170,00"), C("0,00"), C("0,00"),
            C("17,00"), C("N"), v, v, v, v, v, v, v, v, v, v, v, v, v, v, v, v));
        Grava("Registro50", Sef.Registro50(C("07654321000159"), C("ISENTO"), C("10/01/2005"), C("BA"), C("01"), C("1"),
            C("456"), C("6102"), C("P"), C("500,00"), C("500,00"), C("60,00"), C("0,00"), C("0,00"), C("12,00"),
            C("N"), v, v, v, v, v, v, v, v, v, v, v, v, v, v, v, v));
        Grava("Registro51", Sef.Registro51(C("10456237000135"), C("0123456-78"), C("03/01/2005"), C("PE"), C("1"),
            C("123"), C("1102"), C("1.000,00"), C("100,00"), C("0,00"), C("0,00"), C("N"), C("1.000,00")));
        Grava("Registro54", Sef.Registro54(C("10456237000135"), C("01"), C("1"), C("123"), C("1102"), C("000"), C("1"),
            C("PROD001"), C("6,000"), C("600,00"), C("0,00"), C("600,00"), C("0,00"), C("60,00"), C("17,00"),
            C("0123456-78"), C("03/01/2005"), C("PE"), C("01"), C("0")));
        Grava("Registro75", Sef.Registro75(C("01/01/2005"), C("31/01/2005"), C("PROD001"), C("84713012"),
            C("Microcomputador portátil"), C("UN"), C("000"), C("15,00"), C("17,00"), C("0,00"), C("600,00"), v, v));
        Grava("Registro88_S10_D00", Sef.Registro88_S10_D00(C("2005/01"), C("N"), C("S"), C("N")));
        Grava("Registro90", Sef.Registro90());
        Confere("MensagensDoRegistro (aceito)", Sef.MensagensDoRegistro(), "");
        Sef.Finaliza_SEF();

        // A zero-terminated text, up to its zero or the end of the buffer.
        Confere("TextoTerminado", Sef.TextoTerminado(new byte[] { 0x43, 0xE9, 0x80, 0, 0x41 }), "Cé€");
        Confere("TextoTerminado sem zero", Sef.TextoTerminado(new byte[] { 0x41, 0x9C }), "Aœ");

        // The message box of a service: a handler installed with Define_Aviso gets the text. A
        // session in a folder that does not exist cannot write its log.
        var avisos = new System.Collections.Generic.List<string>();
        Sef.Aviso aviso = texto => avisos.Add(Sef.TextoTerminado(texto));
        Sef.Define_Aviso(aviso);
        Sef.Inicia_SEF(C("não há/SEF.txt"), C("não há/Erro.txt"), C("não há/Log.txt"));
        Sef.Finaliza_SEF();
        Sef.Define_Aviso(null);
        GC.KeepAlive(aviso);
        Confere("Define_Aviso", string.Join(" | ", avisos), "Erro ao tentar escrever no arquivo não há/Log.txt");
        return falhas == 0 ? 0 : 1;
    }
}
