"""The validators, formatters and dates: str in, str (or bool, float) out, through Windows-1252."""

import datetime

import pytest

import quelvar


@pytest.mark.parametrize(
    "chamada, esperado",
    [
        (lambda: quelvar.info_versao(), 103),
        (lambda: quelvar.verifica_cnpj("11222333000181"), True),
        (lambda: quelvar.verifica_cnpj("11222333000182"), False),
        (lambda: quelvar.verifica_cpf("123.456.789-09"), True),
        (lambda: quelvar.verifica_uf(" pe "), True),
        (lambda: quelvar.verifica_uf("XX"), False),
        (lambda: quelvar.verifica_cep_uf("50050000", "PE"), True),
        (lambda: quelvar.verifica_cep_uf("50050000", "BA"), False),
        (lambda: quelvar.verifica_cfop("5102"), True),
        (lambda: quelvar.verifica_cfop("5.102"), False),
        (lambda: quelvar.verifica_insc_est("0321418-40", "PE"), True),
        # The state's own rule, the parameters named as in the header.
        (lambda: quelvar.verifica_insc_est_uf("0321418-40", "PE"), True),
        (lambda: quelvar.verifica_insc_est_uf(inscricao="0321418-41", uf="PE"), False),
        (lambda: quelvar.verifica_insc_est_uf("isento", "ex"), True),
        (lambda: quelvar.verifica_cep_uf(cep="50050000", uf="PE"), True),
        (lambda: quelvar.verifica_cnpj_alfanumerico("12.ABC.345/01DE-35"), True),
        (lambda: quelvar.verifica_cnpj_alfanumerico("12.ABC.345/01DE-36"), False),
        (lambda: quelvar.verifica_qualificacao_s80_d01("2"), True),
        (lambda: quelvar.verifica_qualificacao_s80_d01("3"), False),
        (lambda: quelvar.is_sef_date("20050131"), True),
        (lambda: quelvar.is_sef_date("20050231"), False),
        (lambda: quelvar.ddmmaaaa_to_sef_date("31012005"), "20050131"),
        (lambda: quelvar.formato_num2("518,19", 13), "0000000051819"),
        (lambda: quelvar.formato_alfa2("  Rua das Flores", 10), "Rua das Fl"),
        (lambda: quelvar.num_stuff("12", 5), "00012"),
        (lambda: quelvar.alfa_stuff("ab", 5), "ab   "),
        (lambda: quelvar.alfa_stuff("", 0), ""),
        # Characters beyond ASCII go to the library as Windows-1252 and come back the same.
        (lambda: quelvar.alfa_stuff("Comércio", 10), "Comércio  "),
        (lambda: quelvar.alfa_stuff("€ ção", 6), "€ ção "),
        # Counted texts: the permitted set admits a to z as A to Z; the text may exceed 255.
        (lambda: quelvar.remove_invalid("0123456789", "11.222.333/0001-81"), "11222333000181"),
        (lambda: quelvar.remove_invalid("ABC", "abcdCBA"), "abcCBA"),
        (lambda: quelvar.remove_invalid("1", "1" * 300), "1" * 255),
        (lambda: quelvar.remove_invalid("", "abc"), ""),
    ],
)
def test_resultados(chamada, esperado):
    assert chamada() == esperado


def test_data_em_dias():
    dias = (datetime.date(2005, 1, 31) - datetime.date(1899, 12, 30)).days
    assert quelvar.sef_date_to_date_time("20050131") == float(dias)
    assert quelvar.sef_date_to_date_time("20050231") == 0.0


def test_aviso_recebe_o_texto_quando_o_log_nao_pode_ser_escrito(na_pasta):
    avisos = []
    quelvar.define_aviso(avisos.append)
    try:
        log = str(na_pasta / "não existe" / "Log.txt")
        # The session raises the failure as an OSError too, once the handler has seen it.
        with pytest.raises(OSError, match="Erro ao tentar escrever no arquivo "):
            with quelvar.Sessao("SEF.txt", "Erro.txt", log) as s:
                pass
    finally:
        quelvar.define_aviso(None)
    assert avisos == ["Erro ao tentar escrever no arquivo " + log]
    with pytest.raises(OSError, match="não pôde ser lido"):
        s.estatisticas


def test_verifica_arquivo_sef(na_pasta):
    """A record 54 of model 99 alone in a file: the record's own message names its field; the
    file's missing records are findings of the whole file; a missing file raises OSError."""
    linha54 = (
        "54" + "10456237000135" + "99" + "1  " + "000123" + "1102" + "000" + "001" + "PROD001".ljust(14)
        + "0" * (11 + 5 * 12 + 4) + "ISENTO".ljust(14) + "20050103" + "PE" + "01" + "00"
    )
    with open("sef.txt", "wb") as f:
        f.write((linha54 + "\r\n").encode("cp1252"))
    achadas = quelvar.verifica_arquivo_sef("sef.txt")
    modelo = [c for c in achadas if c.mensagem.startswith("-2 ")]
    assert modelo == [
        quelvar.Constatacao(
            1, "REGISTRO 54", 2, "-2   Código de Modelo de Documento Fiscal Inválido :: 99", "Modelo:", "99", 17, 0
        )
    ]
    assert quelvar.Constatacao(0, "", 2, "o arquivo não tem Registro 90", None, None, 0, 0) in achadas
    # The rules between records come last: the product of record 54 has no record 75.
    assert achadas[-1] == quelvar.Constatacao(
        1, "REGISTRO 54", 2, "Registro 54 sem registro 75 correspondente (código do produto PROD001)", None, None, 0, 11
    )
    with pytest.raises(OSError):
        quelvar.verifica_arquivo_sef("faltando.txt")
