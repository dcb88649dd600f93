"""The README's Python example, run as a newcomer would copy it: it writes a file that the library's
own check finds clean, and every value it prints is the one its comment promises."""

import contextlib
import io
import re

import quelvar
from conftest import RAIZ


def exemplo():
    texto = (RAIZ / "README.md").read_text(encoding="utf-8")
    secao = texto[texto.index("### From Python"):]
    return re.search(r"```python\n(.*?)```", secao, re.S).group(1)


def test_o_exemplo_do_readme_escreve_um_arquivo_limpo(tmp_path, monkeypatch):
    monkeypatch.chdir(tmp_path)
    saida = io.StringIO()
    with contextlib.redirect_stdout(saida):
        exec(compile(exemplo(), "README.md", "exec"), {})
    linhas = saida.getvalue().splitlines()
    assert linhas[0] == "[]"
    assert linhas[1].startswith("Estatistica(tipo='Total', gravados=6, observacoes=0, erros=0)")
    assert len(linhas) == 2
    assert quelvar.verifica_arquivo_sef(str(tmp_path / "SEF.txt")) == []
    assert not (tmp_path / "Erro_SEF.txt").exists()


def test_as_chamadas_do_exemplo_do_readme_dao_o_que_o_comentario_diz():
    # A line "quelvar.f(...)   # VALUE; more" promises repr(quelvar.f(...)) == VALUE.
    promessas = re.findall(r"^(quelvar\.\w+\(.*\))\s*#\s*([^;\s]+)", exemplo(), re.M)
    assert len(promessas) == 3
    for chamada, valor in promessas:
        assert repr(eval(chamada, {"quelvar": quelvar})) == valor, chamada
