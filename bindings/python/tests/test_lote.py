"""A batch written through the Python API gives the same three files, byte for byte, as the C host
sefgen run on the same batch."""

import os

import pytest

import quelvar
from conftest import AMOSTRA, le_lote

NOMES = {e[0]: e[3] for e in quelvar.EXPORTACOES}

# Rejected records, a cut field (an observation), accents, an escaped bar and a record out of order.
LOTE_COM_ERROS = """# errors and observations
Registro10|11222333000181|0321418-40|Comércio \\| Exemplo Ltda com um nome longo demais para o campo|Recife|PE|(81) 3333-4444|01/01/2005|31/01/2005|2|3|1|1
Registro50|10456237000135|0123456-78|03/01/2005|PE|01|1|123|1102|T|1.000,00|1.000,00|170,00|0,00|0,00|17,00|N||||||||||||||||
Registro11|Rua das Flores|100|Sala 2|Boa Vista|50.050-000|Maria da Silva|(81) 3333-4444
Registro54|10456237000135|01|1|123|1102|000|1|PROD001|6,000|600,00|0,00|600,00|0,00|60,00|17,00|0123456-78|03/01/2005|PE|01|0
Registro50|10456237000135|0123456-78|03/01/2005|PE|01|1|124|1102|T|1.000,00|1.000,00|170,00|0,00|0,00|17,00|N||||||||||||||||
Registro50|99999999999999|0123456-78|32/01/2005|XX|01|1|125|9999|T|1,00|1,00|1,00|0,00|0,00|17,00|N||||||||||||||||
Registro88_S10_D00|2005/01|N|S|N
Registro90
"""


def escreve(chamadas, por_nome):
    resultados = []
    with quelvar.Sessao("SEF.txt", "Erro.txt", "Log.txt") as s:
        for nome, campos in chamadas:
            metodo = getattr(s, NOMES[nome])
            if por_nome:
                nomes = [p[0] for p in quelvar.REGISTROS[nome]]
                assert len(nomes) == len(campos), nome
                resultados.append(metodo(**dict(zip(nomes, campos))))
            else:
                resultados.append(metodo(*campos))
    return s, resultados


def arquivos(pasta):
    return {n: (pasta / n).read_bytes() if (pasta / n).exists() else None for n in ("SEF.txt", "Erro.txt", "Log.txt")}


@pytest.mark.parametrize("por_nome", [False, True], ids=["por_posicao", "por_nome"])
@pytest.mark.parametrize("lote", ["amostra", "com_erros"])
def test_mesmos_bytes_que_sefgen(lote, por_nome, na_pasta, sefgen):
    texto = AMOSTRA.read_text(encoding="utf-8") if lote == "amostra" else LOTE_COM_ERROS
    chamadas = le_lote(texto)
    c = sefgen(texto, na_pasta / "c")
    assert c.returncode in (0, 1), c.stderr.decode()
    assert c.stderr == b""  # every line of the batch was a valid call

    (na_pasta / "py").mkdir()
    os.chdir(na_pasta / "py")
    s, resultados = escreve(chamadas, por_nome)

    esperado = arquivos(na_pasta / "c")
    obtido = arquivos(na_pasta / "py")
    assert esperado["SEF.txt"], "sefgen wrote no SEF file"
    assert obtido == esperado
    if lote == "amostra":
        assert resultados == [0] * len(chamadas)
        assert c.returncode == 0
        assert s.estatisticas["Total"].erros == 0
        # Each written line is counted once (record 90 writes two here).
        assert s.estatisticas["Total"].gravados == obtido["SEF.txt"].count(b"\r\n")
    else:
        # Record 10 is accepted with its name cut (an observation); 50 before 11 is rejected (no
        # record 11 yet); the 50 after 54 is written with the order observation; the last 50 has
        # the order observation too and is rejected.
        assert resultados == [0, -1, 0, 0, 0, -1, 0, 0]
        est = s.estatisticas
        assert est["10"] == quelvar.Estatistica("10", 1, 1, 0)
        assert est["50"] == quelvar.Estatistica("50", 1, 2, 2)
        assert est["Total"] == quelvar.Estatistica("Total", 6, 3, 2)
