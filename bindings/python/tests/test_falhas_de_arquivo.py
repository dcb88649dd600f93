"""An output file that cannot be written raises FalhaDeArquivo (an OSError naming the file) after
the call that met it; a message box installed with define_aviso still gets every text."""

import contextlib
import os
import tempfile

import pytest

import quelvar
from quelvar._biblioteca import biblioteca, texto_curto

DEZ = ["11222333000181", "0321418-40", "Comércio", "Recife", "PE", "", "01/01/2005", "31/01/2005", "2", "3", "1", "1"]
ESCREVER = "Erro ao tentar escrever no arquivo "


@pytest.mark.parametrize("excecoes", [False, True], ids=["resultados", "excecoes"])
@pytest.mark.parametrize(
    "arquivos, chamada, resultado",
    [
        # The SEF file in a folder that does not exist: record 10's line cannot be written, and the
        # record counts as rejected.
        (("sem/SEF.txt", "Erro.txt", "Log.txt"), lambda s: s.registro10(*DEZ), -1),
        # The error report: a record 11 without record 10 is rejected and its block cannot be written.
        (("SEF.txt", "sem/Erro.txt", "Log.txt"), lambda s: s.registro11("Rua", "100"), -1),
        # The statistics log is written when the session closes.
        (("SEF.txt", "Erro.txt", "sem/Log.txt"), lambda s: s.fechar(), None),
    ],
    ids=["sef", "erro", "log"],
)
def test_arquivo_que_nao_pode_ser_escrito(arquivos, chamada, resultado, excecoes, na_pasta):
    s = quelvar.Sessao(*arquivos, excecoes=excecoes)
    nome = next(n for n in arquivos if n.startswith("sem/"))
    try:
        with pytest.raises(OSError) as e:
            chamada(s)
    finally:
        s.fechar()
    assert isinstance(e.value, quelvar.FalhaDeArquivo)
    assert (e.value.filename, e.value.avisos, e.value.resultado) == (nome, (ESCREVER + nome,), resultado)
    assert str(e.value) == ESCREVER + nome
    assert not s.aberta
    # The session is closed for good: another one opens.
    with quelvar.Sessao("SEF2.txt", "Erro2.txt", "Log2.txt") as s2:
        assert s2.registro10(*DEZ) == 0


def _aviso_da_biblioteca(pasta):
    """A session opened and closed straight through the library, outside any Sessao, whose log
    cannot be written: the library shows the text in whatever message box it has then."""
    lib = biblioteca()
    log = str(pasta / "sem" / "Log.txt")
    lib.Inicia_SEF(texto_curto(str(pasta / "S.txt")), texto_curto(str(pasta / "E.txt")), texto_curto(log))
    lib.Finaliza_SEF()
    return ESCREVER + log


def test_o_aviso_do_usuario_recebe_os_textos_e_volta_depois_da_chamada(na_pasta):
    avisos = []
    quelvar.define_aviso(avisos.append)
    try:
        with pytest.raises(quelvar.FalhaDeArquivo):
            with quelvar.Sessao("sem/SEF.txt", "Erro.txt", "Log.txt") as s:
                s.registro10(*DEZ)
        assert avisos == [ESCREVER + "sem/SEF.txt"]
        # Outside the calls of a Sessao the library's box is the user's again.
        assert _aviso_da_biblioteca(na_pasta) == avisos[-1]
    finally:
        quelvar.define_aviso(None)


def test_sem_aviso_do_usuario_o_texto_vai_so_na_excecao(na_pasta, capfd):
    with quelvar.Sessao("SEF.txt", "Erro.txt", "sem/Log.txt") as s:
        assert s.registro10(*DEZ) == 0
        with pytest.raises(quelvar.FalhaDeArquivo):
            s.fechar()
    assert capfd.readouterr().err == ""
    # The library's own box (a line on standard error) is back once the call returned.
    texto = _aviso_da_biblioteca(na_pasta)
    assert texto in capfd.readouterr().err


@contextlib.contextmanager
def sem_privilegios():
    """Root writes anywhere: under root the block runs with the effective user nobody."""
    biblioteca()  # loaded before any change of user
    root = os.geteuid() == 0
    if root:
        os.seteuid(65534)
    try:
        yield
    finally:
        if root:
            os.seteuid(0)


@pytest.fixture
def pasta_presa():
    """A folder holding an old SEF file that can be neither removed nor emptied: the folder cannot
    be written to (by anyone but root) and the file is read-only."""
    pasta = tempfile.mkdtemp(prefix="quelvar-presa-")
    antigo = os.path.join(pasta, "SEF.txt")
    with open(antigo, "w") as f:
        f.write("linha antiga\r\n")
    os.chmod(antigo, 0o444)
    os.chmod(pasta, 0o555)
    try:
        yield pasta
    finally:
        os.chmod(pasta, 0o755)
        os.chmod(antigo, 0o644)
        os.remove(antigo)
        os.rmdir(pasta)


def test_arquivo_antigo_que_nao_pode_ser_apagado(pasta_presa, na_pasta):
    sef, erro, log = (os.path.join(pasta_presa, n) for n in ("SEF.txt", "Erro.txt", "Log.txt"))
    with sem_privilegios():
        try:
            os.stat(sef)
        except PermissionError:
            pytest.skip(f"a pasta temporária {pasta_presa} não é acessível sem privilégios")
        with pytest.raises(quelvar.FalhaDeArquivo) as e:
            quelvar.Sessao(sef, erro, log)
    # The session was closed again at once (its empty log cannot be written there either), so no
    # line of it went after the old file's, and another session opens.
    assert e.value.filename == sef
    assert e.value.avisos == ("Erro ao tentar apagar o arquivo " + sef, ESCREVER + log)
    with open(sef, "rb") as f:
        assert f.read() == b"linha antiga\r\n"
    with quelvar.Sessao("SEF.txt", "Erro.txt", "Log.txt") as s:
        assert s.registro10(*DEZ) == 0
