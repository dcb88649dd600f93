"""Bad arguments are refused with a clear error before any call reaches the library."""

import datetime
import os
import subprocess
import sys
from decimal import Decimal
from pathlib import Path

import pytest

import quelvar

DEZ = ["11222333000181", "0321418-40", "Comércio", "Recife", "PE", "", "01/01/2005", "31/01/2005", "2", "3", "1", "1"]


@pytest.mark.parametrize(
    "chamada, erro, mensagem",
    [
        (lambda s: s.registro11(rua="x"), TypeError, "não tem o campo 'rua'; os campos são: logradouro, numero"),
        (lambda s: s.registro90("x"), TypeError, r"no máximo 0 campos \(1 dados\)"),
        (lambda s: s.registro11(*["x"] * 8), TypeError, r"no máximo 7 campos \(8 dados\)"),
        (lambda s: s.registro11("Rua", logradouro="Rua"), TypeError, "'logradouro' foi dado por posição e por nome"),
        (lambda s: s.registro11(logradouro=100), TypeError, "o campo logradouro deve ser str, não int"),
        (lambda s: s.registro11(bairro=None), TypeError, 'o campo bairro é None; passe "" para um campo vazio'),
        (lambda s: s.registro11(bairro="Boa Vista ✓"), ValueError, r"campo bairro: o caractere '✓' \(U\+2713\) na posição 11"),
        (lambda s: s.registro11(complemento="x" * 256), ValueError, "campo complemento tem 256 caracteres"),
        # Values that the field cannot hold as given are refused, never rounded, cut or unsigned.
        (lambda s: s.registro50(valorTotal=Decimal("518.195")), ValueError,
         r"campo valorTotal: Decimal\('518.195'\) tem mais decimais que o campo, que tem 2"),
        (lambda s: s.registro54(quantidade=Decimal("0.0005")), ValueError, "campo quantidade: .* que tem 3"),
        (lambda s: s.registro50(aliquota=0.1 + 0.2), ValueError, r"aliquota: 0.30000000000000004 tem mais decimais"),
        (lambda s: s.registro50(valorTotal=-1), ValueError, "valorTotal: -1 é negativo, e os campos numéricos do leiaute não têm sinal"),
        (lambda s: s.registro50(valorTotal=Decimal("-0.01")), ValueError, "é negativo"),
        (lambda s: s.registro50(numero=-5), ValueError, "numero: -5 é negativo"),
        (lambda s: s.registro50(valorTotal=Decimal("100000000000")), ValueError,
         r"não cabe no campo de 13 dígitos, 2 deles decimais \(no máximo 11 antes da vírgula\)"),
        (lambda s: s.registro50(aliquota=100), ValueError, "não cabe no campo de 4 dígitos"),
        (lambda s: s.registro50(numero=1234567), ValueError, "numero: 1234567 tem 7 dígitos e o campo tem 6"),
        (lambda s: s.registro50(valorTotal=float("inf")), ValueError, "inf não é um número finito"),
        (lambda s: s.registro50(valorTotal=Decimal("NaN")), ValueError, "não é um número finito"),
        (lambda s: s.registro50(valorTotal=True), TypeError, "valorTotal: bool não é um valor de campo"),
        (lambda s: s.registro50(modelo=False), TypeError, "modelo: bool não é um valor de campo"),
        (lambda s: s.registro50(numero=Decimal("5")), TypeError, "campo numero aceita str ou int, não Decimal"),
        (lambda s: s.registro50(cfop=5102.0), TypeError, "campo cfop aceita str ou int, não float"),
        (lambda s: s.registro50(valorTotal=[1]), TypeError, "valorTotal aceita str, Decimal, int ou float, não list"),
        (lambda s: s.registro50(dataEmissaoRecebimento=datetime.datetime(2005, 1, 3, 12)), TypeError,
         r"aceita datetime.date, não datetime.datetime: passe valor.date\(\)"),
        (lambda s: s.registro50(dataEmissaoRecebimento=20050103), TypeError,
         r"aceita str \(DD/MM/AAAA\) ou datetime.date, não int"),
        (lambda s: s.registro50(serie=datetime.date(2005, 1, 3)), TypeError, "o campo serie deve ser str, não date"),
        (lambda s: quelvar.Sessao(), RuntimeError, "já há uma sessão aberta"),
        (lambda s: s.estatisticas, RuntimeError, "feche a sessão antes"),
    ],
)
def test_argumentos_ruins_na_sessao(chamada, erro, mensagem, na_pasta):
    with quelvar.Sessao("SEF.txt", "Erro.txt", "Log.txt") as s:
        assert s.registro10(*DEZ) == 0
        with pytest.raises(erro, match=mensagem):
            chamada(s)
    # Nothing reached the library: only record 10 is counted, and nothing is in the error report.
    assert s.estatisticas == {
        "10": quelvar.Estatistica("10", 1, 0, 0),
        "Total": quelvar.Estatistica("Total", 1, 0, 0),
    }
    assert not (na_pasta / "Erro.txt").exists()


@pytest.mark.parametrize(
    "chamada, erro, mensagem",
    [
        (lambda: quelvar.verifica_cnpj(11222333000181), TypeError, "deve ser str, não int"),
        (lambda: quelvar.verifica_uf("ŁÓ"), ValueError, r"o caractere 'Ł' \(U\+0141\) na posição 1 não tem forma em Windows-1252"),
        (lambda: quelvar.verifica_cfop("1" * 256), ValueError, "tem 256 caracteres; um texto curto tem no máximo 255"),
        (lambda: quelvar.alfa_stuff("ab", 256), ValueError, "a largura 256 está fora de 0 a 255"),
        (lambda: quelvar.num_stuff("ab", -1), ValueError, "a largura -1 está fora de 0 a 255"),
        (lambda: quelvar.formato_num2("1", "5"), TypeError, "a largura deve ser int, não str"),
        (lambda: quelvar.remove_invalid("0-9", "日本"), ValueError, "o texto: o caractere '日'"),
        # A validator of two texts names the parameter that cannot be passed, and takes only its two.
        (lambda: quelvar.verifica_insc_est_uf("032141840", "P→"), ValueError, "o parâmetro uf: o caractere '→'"),
        (lambda: quelvar.verifica_cep_uf(cep=50050000, uf="PE"), TypeError, "deve ser str, não int"),
        (lambda: quelvar.verifica_cep_uf("50050000"), TypeError, "missing a required argument: 'uf'"),
        (lambda: quelvar.define_aviso("x"), TypeError, "chamável ou None"),
        (lambda: quelvar.Sessao("SEF→.txt"), ValueError, "o nome do arquivo SEF: o caractere '→'"),
    ],
)
def test_argumentos_ruins_nas_funcoes(chamada, erro, mensagem):
    with pytest.raises(erro, match=mensagem):
        chamada()


def test_sessao_fechada(na_pasta):
    with quelvar.Sessao("SEF.txt", "Erro.txt", "Log.txt") as s:
        pass
    with pytest.raises(RuntimeError, match=r"registro10\(\): a sessão já foi fechada"):
        s.registro10(*DEZ)
    s.fechar()  # closing again does nothing
    assert not (na_pasta / "SEF.txt").exists()
    # A new session can be opened once the first is closed.
    with quelvar.Sessao("SEF2.txt", "Erro2.txt", "Log2.txt") as s2:
        assert s2.registro10(*DEZ) == 0
    assert (na_pasta / "SEF2.txt").exists()


def test_nomes_em_branco_usam_os_padroes(na_pasta):
    with quelvar.Sessao("", " ", "") as s:
        assert s.registro10(*DEZ) == 0
    assert s.arquivos == quelvar.NOMES_PADRAO
    assert (na_pasta / "c:\\SEF.txt").exists()
    assert s.estatisticas["10"].gravados == 1


def test_biblioteca_ausente_diz_onde_indicar(tmp_path):
    env = dict(os.environ, QUELVAR_LIBRARY=str(tmp_path / "libquelvar.so"))
    r = subprocess.run(
        [sys.executable, "-c", "import quelvar; quelvar.info_versao()"],
        env=env,
        cwd=Path(quelvar.__file__).parents[1],
        capture_output=True,
        text=True,
    )
    assert r.returncode != 0
    assert "a biblioteca quelvar não foi encontrada" in r.stderr
    assert "QUELVAR_LIBRARY" in r.stderr
