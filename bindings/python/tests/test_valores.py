"""Python values in the fields of a record: what each one writes in the SEF line.

The columns and the expected bytes come from the layout of records 50 and 54: record 50 is "50",
the CNPJ (14, columns 3 to 16), the state registration (14), the date (8, from 31), the state (2),
the model (2, from 41), the series (3), the number (6, from 46), the CFOP (4), the issuer (1), five
amounts of 13 digits with 2 implied decimals (from 57, 70, 83, 96 and 109), the rate (4 digits, 2
decimals, from 122), the situation (1), the document's date (8, from 127), ... and the total of 13
digits from 200. Record 54 is "54", the CNPJ (14), model (2), series (3), number (6), CFOP (4),
CST (3), item (3, from 35), product code (14), the quantity (11 digits, 3 implied decimals, from 52),
the product's value (12 digits, 2 decimals, from 63), ... the date (8, from 141).
"""

import datetime
from decimal import Decimal

import pytest

import quelvar

DEZ = ["11222333000181", "0321418-40", "Comércio Exemplo Ltda", "Recife", "PE", "(81) 3333-4444", "01/01/2005",
       "31/01/2005", "2", "3", "1", "1"]
ONZE = ["Rua das Flores", "100", "Sala 2", "Boa Vista", "50.050-000", "Maria da Silva", "(81) 3333-4444"]
# Accepted records of the January sample, every field given as the host's text.
BASE = {
    "Registro50": dict(
        zip([c[0] for c in quelvar.REGISTROS["Registro50"]],
            ["10456237000135", "0123456-78", "03/01/2005", "PE", "01", "1", "123", "1102", "T", "1.000,00",
             "1.000,00", "170,00", "0,00", "0,00", "17,00", "N"])
    ),
    "Registro54": dict(
        zip([c[0] for c in quelvar.REGISTROS["Registro54"]],
            ["10456237000135", "01", "1", "123", "1102", "000", "1", "PROD001", "6,000", "600,00", "0,00", "600,00",
             "0,00", "60,00", "17,00", "0123456-78", "03/01/2005", "PE", "01", "0"])
    ),
}


@pytest.mark.parametrize(
    "registro, campo, valor, coluna, esperado",
    [
        # Amounts of 2 decimals: a Decimal as it is, with trailing zeros or an exponent.
        ("Registro50", "valorTotalVariacaoCfopAliquota", Decimal("518.19"), 57, "0000000051819"),
        ("Registro50", "valorTotalVariacaoCfopAliquota", Decimal("518.190"), 57, "0000000051819"),
        ("Registro50", "baseCalculoIcms", Decimal("1E+3"), 70, "0000000100000"),
        ("Registro50", "valorTotal", Decimal("0.01"), 200, "0000000000001"),
        ("Registro50", "valorCalculoIcms", Decimal("-0.00"), 83, "0000000000000"),
        # An int is a whole amount: its decimals are zeros.
        ("Registro50", "valorCalculoIcms", 170, 83, "0000000017000"),
        # A float is the decimal it stands for (0.1, not the 0.1000000000000000055... it holds),
        # with the field's decimals: str(0.1) is "0.1", whose digits the library reads as 1 cent.
        ("Registro50", "valorAmparadoIsencao", 0.1, 96, "0000000000010"),
        ("Registro50", "valorAmparadoIsencao", 1e-2, 96, "0000000000001"),
        ("Registro50", "valorNaoConfiraDebitoCredito", 99999999999.99, 109, "9999999999999"),
        ("Registro50", "aliquota", 12.5, 122, "1250"),
        ("Registro50", "aliquota", 17, 122, "1700"),
        # Quantities of 3 decimals.
        ("Registro54", "quantidade", 6, 52, "00000006000"),
        ("Registro54", "quantidade", Decimal("0.001"), 52, "00000000001"),
        ("Registro54", "quantidade", 2.5, 52, "00000002500"),
        ("Registro54", "valorProduto", Decimal("600"), 63, "000000060000"),
        # A str still goes as the host wrote it.
        ("Registro54", "valorProduto", "1.000,00", 63, "000000100000"),
        # Codes and numbers of no decimals from int; the library puts back the leading zeros.
        ("Registro50", "cnpjRemetente", 7654321000159, 3, "07654321000159"),
        ("Registro50", "modelo", 1, 41, "01"),
        ("Registro50", "numero", 123, 46, "000123"),
        ("Registro54", "numeroItem", 1, 35, "001"),
        # Dates from datetime.date, written AAAAMMDD.
        ("Registro50", "dataEmissaoRecebimento", datetime.date(2005, 1, 3), 31, "20050103"),
        ("Registro50", "dataEmissaoDocumento", datetime.date(2005, 1, 31), 127, "20050131"),
        ("Registro54", "dataEmissaoRecebimento", datetime.date(2005, 1, 9), 141, "20050109"),
    ],
)
def test_o_valor_na_linha(registro, campo, valor, coluna, esperado, na_pasta):
    campos = dict(BASE[registro], **{campo: valor})
    with quelvar.Sessao("SEF.txt", "Erro.txt", "Log.txt") as s:
        assert s.registro10(*DEZ) == 0 and s.registro11(*ONZE) == 0
        assert getattr(s, registro.lower())(**campos) == 0, quelvar.mensagens_registro()
    linha = (na_pasta / "SEF.txt").read_bytes().split(b"\r\n")[2].decode("cp1252")
    assert linha[:2] == registro[-2:]
    assert linha[coluna - 1 : coluna - 1 + len(esperado)] == esperado


def test_help_mostra_campos_e_tipos():
    texto = quelvar.Sessao.registro54.__doc__
    assert "    quantidade: num 11, 3 decimals; str, Decimal, int or float (Quantidade:)" in texto
    assert "    numeroItem: num 3; str or int (Número do Item:)" in texto
    assert "    dataEmissaoRecebimento: data 8; str (DD/MM/AAAA) or datetime.date (Data de Emissão/Recebimento:)" in texto
    assert "    serie: alfa 3; str (Série:)" in texto
