"""What a Python host learns without reading the header: a record's fields, the record of a SEF
line, and the messages of a rejected record, as a list or as an exception."""

import pytest

import quelvar
from quelvar import CampoDescrito


def test_um_registro_descrito_campo_a_campo():
    r = quelvar.descreve_registro("Registro54")
    assert (r.cabecalho, r.comprimento, len(r.parametros), r.outros) == ("REGISTRO 54", 154, 20, ())
    # The layout's record 54: after "54", the CNPJ (14), model (2), series (3), number (6), CFOP (4),
    # CST (3), item (3), product code (14), then the quantity with three implied decimals.
    assert r.parametros[0] == CampoDescrito("cnpjRemetente", "CNPJ do Remetente:", "num", 14, 0, 3)
    assert r.parametros[8] == CampoDescrito("quantidade", "Quantidade:", "num", 11, 3, 52)
    assert r.parametros[9] == CampoDescrito("valorProduto", "Valor do Produto:", "num", 12, 2, 63)
    # The keywords of the record method are the described names.
    assert [p.nome for p in r.parametros] == [n for n, *_ in quelvar.REGISTROS["Registro54"]]
    r90 = quelvar.descreve_registro("Registro90")
    assert r90.parametros == () and [p.tipo for p in r90.outros].count("total") == 9
    with pytest.raises(KeyError, match="Registro99"):
        quelvar.descreve_registro("Registro99")


@pytest.mark.parametrize(
    "linha, registro",
    [("5410456237000135", "Registro54"), ("60A20050103", "Registro60A"),
     ("88000000001" "1000" "200501", "Registro88_S10_D00"), ("77", "Registro77"), ("XX", None), ("", None)],
)
def test_o_registro_de_uma_linha(linha, registro):
    assert quelvar.identifica_linha(linha) == registro


def test_um_registro_rejeitado_diz_por_que(tmp_path, monkeypatch):
    monkeypatch.chdir(tmp_path)
    with quelvar.Sessao("SEF.txt", "Erro.txt", "Log.txt") as s:
        assert s.registro11("Rua", "100") == -1
        assert quelvar.mensagens_registro() == [
            "-1   CEP Inválido :: 00000000",
            "-3   Função Registro10 não foi chamada",
        ]
    with quelvar.Sessao("SEF.txt", "Erro.txt", "Log.txt", excecoes=True) as s:
        with pytest.raises(quelvar.RegistroRejeitado) as e:
            s.registro11("Rua", "100")
        assert e.value.exportacao == "Registro11"
        assert e.value.mensagens == ("-1   CEP Inválido :: 00000000", "-3   Função Registro10 não foi chamada")
        assert "CEP Inválido" in str(e.value)


def test_a_inscricao_pela_regra_do_estado_e_escolha_da_sessao(tmp_path, monkeypatch):
    # 0123456-78 fails Pernambuco's check digits (they would be 01); 0123456-01 keeps them.
    monkeypatch.chdir(tmp_path)

    def item(s, inscricao):
        return s.registro54("10456237000135", "01", "1", "123", "1102", "000", "1", "PROD001", "6,000",
                            "600,00", "0,00", "600,00", "0,00", "60,00", "17,00", inscricao, "03/01/2005", "PE",
                            "01", "0")

    def abre(**opcao):
        s = quelvar.Sessao("SEF.txt", "Erro.txt", "Log.txt", **opcao)
        assert s.registro10("11222333000181", "0321418-40", "Comércio Exemplo Ltda", "Recife", "PE",
                            "(81) 3333-4444", "01/01/2005", "31/01/2005", "2", "3", "1", "1") == 0
        assert s.registro11("Rua das Flores", "100", "", "", "50.050-000") == 0
        return s

    with abre() as s:
        assert item(s, "0123456-78") == 0
    with abre(inscricao_por_estado=True) as s:
        assert item(s, "0123456-78") == -1
        assert quelvar.mensagens_registro() == ["-5   Inscrição Estadual Inválida :: 012345678     "]
        assert item(s, "0123456-01") == 0
    # The next session chooses again: off unless asked.
    with abre() as s:
        assert item(s, "0123456-78") == 0
    with pytest.raises(TypeError, match="inscricao_por_estado"):
        quelvar.Sessao("SEF.txt", "Erro.txt", "Log.txt", inscricao_por_estado="sim")
