"""quelvar: the SEF file generator Quelvar from Python.

    import quelvar

    with quelvar.Sessao("SEF.txt", "Erro_SEF.txt", "Log_SEF.txt") as s:
        s.registro10(cnpjEstabelecimentoInformante="11222333000181", ...)
        ...
        s.registro90()
    print(s.estatisticas["Total"])

    quelvar.verifica_cnpj("11222333000181")   # True
    quelvar.formato_num2("518,19", 13)        # "0000000051819"

One method per record export (its name in lower case: registro10, registro60m,
registro88_s10_d00), taking the fields positionally in the layout's order or by keyword with the
names of quelvar.REGISTROS (the names of the C header's parameters); an omitted field is an empty
text.
It returns the export's result: 0 when the line was written, -1 when the record was rejected (its
block is in the error report). Texts are str, converted to Windows-1252; a character without a
Windows-1252 form, or a text longer than 255 characters, raises ValueError before any call.
Amounts, quantities and rates also take Decimal, int and float, written with exactly the field's
decimals (Decimal("518.19") is "518,19"); codes and numbers take int; dates take datetime.date:

    s.registro54(..., quantidade=6, valorProduto=Decimal("600.00"), dataEmissaoRecebimento=date(2005, 1, 3))

An output file that cannot be written raises FalhaDeArquivo, an OSError naming the file, after the
call that met it.

The library is looked for in the file named by QUELVAR_LIBRARY, then in the installed prefix, then
in the build tree of a source checkout.
"""

import ctypes
import inspect
from typing import NamedTuple

from ._assinaturas import EXPORTACOES, PARES, REGISTROS
from ._campos import texto_do_campo, tipos_aceitos
from ._biblioteca import (
    VARIAVEL_BIBLIOTECA,
    TextoContado,
    biblioteca,
    caminho_biblioteca,
    de_cp1252,
    le_texto_curto,
    texto_curto,
    _AVISO,
    _CONSTATACAO,
)

__version__ = "1.0.3"

# The names under which the library writes a blank file name.
NOMES_PADRAO = ("c:\\SEF.txt", "c:\\Erro_SEF.txt", "c:\\Log_SEF.txt")


class RegistroRejeitado(Exception):
    """A record call answered -1, in a session opened with excecoes=True: `exportacao` names the
    record export, `mensagens` holds the messages of the call (its errors, then its observations),
    as the error report words them."""

    def __init__(self, exportacao, mensagens):
        self.exportacao = exportacao
        self.mensagens = tuple(mensagens)
        super().__init__(f"{exportacao} rejeitado: " + ("; ".join(self.mensagens) or "sem mensagens"))


class FalhaDeArquivo(OSError):
    """An output file could not be written, or an old one removed, during a call of the session:
    the library showed it in its message box and went on, and the session raises this after the
    call. `filename` names the first file the texts name, `avisos` holds the texts as the message
    box received them ("Erro ao tentar escrever no arquivo " and the name), `resultado` the
    record's result (-1: its line is not in the SEF file; 0: it is, and the error report missed
    its block) or None for the opening and the closing of the session."""

    avisos = ()
    resultado = None

    def __str__(self):
        return self.args[0] if self.args else ""


_PREFIXOS_AVISO = (
    "Erro ao tentar escrever no arquivo ",
    "Erro ao tentar apagar o arquivo ",
    "Erro ao tentar desfazer a gravação incompleta no arquivo ",
)


def _falha_de_arquivo(avisos, resultado):
    nome = next((t[len(p) :] for t in avisos for p in _PREFIXOS_AVISO if t.startswith(p)), None)
    e = FalhaDeArquivo("; ".join(avisos))
    e.filename, e.avisos, e.resultado = nome, tuple(avisos), resultado
    return e


# ---- The message box during a call of the session ----
# For the length of each call of the session (Inicia_SEF, a record, Finaliza_SEF) the library's
# message box is the package's: it collects the texts, for the session to raise FalhaDeArquivo
# after the call, and hands each one to the handler the user installed with define_aviso, if any,
# which is put back in the library when the call returns. Without a handler of the user's, the
# texts go only into the exception (not also to standard error, the library's default box).
_aviso_usuario = None  # the Python function given to define_aviso
_aviso_instalado = None  # its bridge in the library, kept alive while installed
_avisos_da_chamada = []


def _recebe_aviso_da_chamada(texto):
    t = de_cp1252(texto or b"")
    _avisos_da_chamada.append(t)
    if _aviso_usuario is not None:
        _aviso_usuario(t)


_aviso_da_sessao = _AVISO(_recebe_aviso_da_chamada)


def _chama_na_sessao(exportacao, *argumentos):
    """Calls a session export with the package's message box installed: (result, texts)."""
    global _avisos_da_chamada
    lib = biblioteca()
    _avisos_da_chamada = avisos = []
    lib.Define_Aviso(_aviso_da_sessao)
    try:
        resultado = getattr(lib, exportacao)(*argumentos)
    finally:
        lib.Define_Aviso(_aviso_instalado if _aviso_instalado is not None else _AVISO())
    return resultado, avisos


def mensagens_registro():
    """The messages of the last record call (Mensagens_Registro), one str per message: its errors,
    then its observations; empty after a call accepted without observations."""
    lib = biblioteca()
    n = lib.Mensagens_Registro(None, 0)
    area = ctypes.create_string_buffer(n + 1)
    lib.Mensagens_Registro(area, n + 1)
    texto = de_cp1252(area.raw[:n])
    return [m for m in texto.split("\r\n")] if texto else []


class CampoDescrito(NamedTuple):
    """A part of a record's line, as the library describes it: `nome` (the keyword of the record
    method; empty for what the library writes itself), `rotulo` (the label of the error report's
    trace; a constant's text), `tipo` ("alfa", "num", "data", "constante", "numeracao", "total"),
    `largura`, `decimais` (the implied decimals of an amount or quantity) and `posicao` (the column
    where it starts, from 1)."""

    nome: str
    rotulo: str
    tipo: str
    largura: int
    decimais: int
    posicao: int


class RegistroDescrito(NamedTuple):
    """A record export as the library describes it: its name, the header of its block in the error
    report, the length of its line, its parameters in order and the other parts of its line."""

    exportacao: str
    cabecalho: str
    comprimento: int
    parametros: tuple
    outros: tuple


_TIPOS_CAMPO = {1: "alfa", 2: "num", 3: "data", 4: "constante", 5: "numeracao", 6: "total"}


def descreve_registro(exportacao):
    """Descreve_Registro and Descreve_Campo: the RegistroDescrito of a record export such as
    "Registro54"; KeyError when the name is no record export of the library."""
    lib = biblioteca()
    nome = texto_curto(exportacao, "descreve_registro(): o nome")
    cabecalho = texto_curto("")
    comprimento, campos = ctypes.c_int32(), ctypes.c_int32()
    n = lib.Descreve_Registro(nome, cabecalho, ctypes.byref(comprimento), ctypes.byref(campos))
    if n < 0:
        raise KeyError(f"{exportacao!r} não é uma exportação de registro da biblioteca")
    partes = []
    for i in range(1, campos.value + 1):
        rotulo, nome_campo = texto_curto(""), texto_curto("")
        valores = [ctypes.c_int32() for _ in range(4)]
        lib.Descreve_Campo(nome, i, nome_campo, rotulo, *(ctypes.byref(v) for v in valores))
        tipo, largura, decimais, posicao = (v.value for v in valores)
        partes.append(
            CampoDescrito(le_texto_curto(nome_campo), le_texto_curto(rotulo), _TIPOS_CAMPO.get(tipo, str(tipo)),
                          largura, decimais, posicao)
        )
    return RegistroDescrito(exportacao, le_texto_curto(cabecalho), comprimento.value, tuple(partes[:n]),
                            tuple(partes[n:]))


def identifica_linha(linha):
    """Identifica_Linha: the record export that writes lines like this SEF line ("Registro54"), or
    None when no record starts a line that way."""
    registro = texto_curto("")
    if biblioteca().Identifica_Linha(texto_curto(linha[:255], "identifica_linha(): a linha"), registro) < 0:
        return None
    return le_texto_curto(registro)


class Estatistica(NamedTuple):
    """One line of the statistics log: a record type ("10", "60", "88", or "Total")."""

    tipo: str
    gravados: int
    observacoes: int
    erros: int


class Constatacao(NamedTuple):
    """One finding of verifica_arquivo_sef: the line (0 for the whole file), the record's header
    ("REGISTRO 54", or "" when none), the severity (2 rejection, 1 warning), the message, the
    field it names (label and value, or None) with its column (0 when none), and the rule between
    records it breaks (0 for a check of one line or of the file's form)."""

    linha: int
    registro: str
    gravidade: int
    mensagem: str
    rotulo: object
    valor: object
    coluna: int
    regra: int


def _em_branco(nome):
    return all(ord(c) <= 32 for c in nome)


_sessao_aberta = None


class Sessao:
    """The generation session: Inicia_SEF on creation, Finaliza_SEF on close (or at the end of a
    with block). The library holds one session per process: a second Sessao while one is open
    raises RuntimeError. A blank file name is written under the layout's default name. With
    excecoes=True a rejected record raises RegistroRejeitado with its messages instead of
    returning -1. A file that cannot be written raises FalhaDeArquivo after the call (before
    RegistroRejeitado), and an old file that can be neither removed nor emptied when the session
    opens raises it from here, with the session closed again. With inscricao_por_estado=True the
    records check each state registration by its state's own rule (Define_Verificacao_InscEst(1)),
    as verifica_arquivo_sef and the state do; by default they accept any, as the layout says."""

    def __init__(self, sef="SEF.txt", erro="Erro_SEF.txt", log="Log_SEF.txt", excecoes=False,
                 inscricao_por_estado=False):
        global _sessao_aberta
        self._excecoes = bool(excecoes)
        if not isinstance(inscricao_por_estado, bool):
            raise TypeError(f"inscricao_por_estado deve ser bool, não {type(inscricao_por_estado).__name__}")
        textos = [texto_curto(n, f"o nome do arquivo {q}") for n, q in zip((sef, erro, log), ("SEF", "de erros", "de log"))]
        if _sessao_aberta is not None:
            raise RuntimeError("já há uma sessão aberta neste processo: feche-a antes de abrir outra")
        self._nomes = (sef, erro, log)
        _, avisos = _chama_na_sessao("Inicia_SEF", *textos)
        if avisos:
            # An old file that could be neither removed nor emptied would get this session's lines
            # after its own: the session is closed again (an empty statistics log, where it can be
            # written) and not handed out.
            _, mais = _chama_na_sessao("Finaliza_SEF")
            raise _falha_de_arquivo(avisos + mais, None)
        # Every Inicia_SEF turns the states' rules off: the session's choice is set after it.
        biblioteca().Define_Verificacao_InscEst(1 if inscricao_por_estado else 0)
        self._aberta = True
        _sessao_aberta = self

    def __enter__(self):
        return self

    def __exit__(self, *excecao):
        self.fechar()
        return False

    @property
    def aberta(self):
        return self._aberta

    def fechar(self):
        """Finaliza_SEF: closes the session and writes the statistics log. Closing twice does
        nothing. FalhaDeArquivo (an OSError) when a file could not be written or made durable;
        the session is closed all the same."""
        global _sessao_aberta
        if not self._aberta:
            return
        self._aberta = False
        _sessao_aberta = None
        _, avisos = _chama_na_sessao("Finaliza_SEF")
        if avisos:
            raise _falha_de_arquivo(avisos, None)

    @property
    def arquivos(self):
        """The names of the three files as the library writes them (SEF, errors, log)."""
        return tuple(p if _em_branco(n) else n for n, p in zip(self._nomes, NOMES_PADRAO))

    @property
    def estatisticas(self):
        """The counts per record type, read back from the statistics log once the session is
        closed: {"10": Estatistica("10", 1, 0, 0), ..., "Total": ...}. Types without any call are
        not in the log and not in the result."""
        if self._aberta:
            raise RuntimeError("as estatísticas são escritas no log por Finaliza_SEF: feche a sessão antes")
        caminho = self.arquivos[2]
        try:
            with open(caminho, "rb") as f:
                conteudo = de_cp1252(f.read())
        except OSError as e:
            raise OSError(f"o log de estatísticas {caminho!r} não pôde ser lido: {e}") from e
        linhas = conteudo.split("\r\n")
        inicio = max((i for i, l in enumerate(linhas) if l.startswith("Est")), default=0)
        out = {}
        for linha in linhas[inicio:]:
            c = linha.split("\t")
            if len(c) >= 4 and c[0].startswith("Registro "):
                t = c[0][len("Registro ") :]
                out[t] = Estatistica(t, int(c[1]), int(c[2]), int(c[3]))
            elif len(c) >= 5 and c[0] == "Total":
                out["Total"] = Estatistica("Total", int(c[2]), int(c[3]), int(c[4]))
        return out

    def _registra(self, exportacao, metodo, campos, args, kwargs):
        nomes = tuple(c[0] for c in campos)
        if len(args) > len(nomes):
            raise TypeError(f"{metodo}() recebe no máximo {len(nomes)} campos ({len(args)} dados)")
        valores = list(args) + [""] * (len(nomes) - len(args))
        for nome, valor in kwargs.items():
            try:
                i = nomes.index(nome)
            except ValueError:
                raise TypeError(
                    f"{metodo}() não tem o campo {nome!r}; os campos são: {', '.join(nomes) or 'nenhum'}"
                ) from None
            if i < len(args):
                raise TypeError(f"{metodo}(): o campo {nome!r} foi dado por posição e por nome")
            valores[i] = valor
        textos = []
        for (nome, tipo, largura, decimais, _), valor in zip(campos, valores):
            onde = f"{metodo}(): o campo {nome}"
            textos.append(texto_curto(texto_do_campo(valor, onde, tipo, largura, decimais), onde))
        if not self._aberta:
            raise RuntimeError(f"{metodo}(): a sessão já foi fechada")
        resultado, avisos = _chama_na_sessao(exportacao, *textos)
        if avisos:
            raise _falha_de_arquivo(avisos, resultado)
        if resultado < 0 and self._excecoes:
            raise RegistroRejeitado(exportacao, mensagens_registro())
        return resultado


_VALORES_DOC = """\
A str goes as given (an amount with its decimals, "518,19"; a date "03/01/2005"). Decimal, int
and float are written with exactly the field's decimals (Decimal("518.19") gives "518,19", 6 in a
quantity of 3 decimals "6,000"); a negative value, one with more decimals than its field or one
that does not fit its width raises ValueError. A datetime.date is written DD/MM/AAAA. None and
bool raise TypeError; an omitted field is empty."""


def _metodo_registro(exportacao, nome_python, parametros):
    nomes = tuple(p[0] for p in parametros)

    def metodo(self, *args, **kwargs):
        return self._registra(exportacao, nome_python, parametros, args, kwargs)

    metodo.__name__ = metodo.__qualname__ = nome_python
    campos = "\n".join(
        f"    {n}: {tipo} {largura}"
        + (f", {decimais} decimals" if decimais else "")
        + f"; {tipos_aceitos(tipo, decimais)} ({rotulo})"
        for n, tipo, largura, decimais, rotulo in parametros
    )
    metodo.__doc__ = (
        f"{exportacao}: 0 when the line was written, -1 when the record was rejected (with\n"
        "excecoes=True, RegistroRejeitado instead). FalhaDeArquivo, an OSError, when an output file\n"
        "could not be written.\n\n"
        + (
            f"Fields (kind, width in the line, implied decimals; the Python types each takes):\n{campos}\n\n"
            + _VALORES_DOC
            if campos
            else "No fields."
        )
    )
    metodo.__signature__ = inspect.Signature(
        [inspect.Parameter("self", inspect.Parameter.POSITIONAL_OR_KEYWORD)]
        + [inspect.Parameter(n, inspect.Parameter.POSITIONAL_OR_KEYWORD, default="") for n in nomes]
    )
    return metodo


for _exportacao, _tipo, _, _nome in EXPORTACOES:
    if _tipo == "RECORD":
        setattr(Sessao, _nome, _metodo_registro(_exportacao, _nome, REGISTROS[_exportacao]))


# ---- Validators, formatters and dates: str in, str (or bool, float) out ----
def _largura(largura, onde):
    if isinstance(largura, bool) or not isinstance(largura, int):
        raise TypeError(f"{onde}: a largura deve ser int, não {type(largura).__name__}")
    if not 0 <= largura <= 255:
        raise ValueError(f"{onde}: a largura {largura} está fora de 0 a 255")
    return largura


def _funcao(exportacao, tipo, nome):
    def c():
        return getattr(biblioteca(), exportacao)

    if tipo == "VERSION":

        def f():
            return int(c()())

    elif tipo == "VALIDATOR":

        def f(valor):
            return c()(texto_curto(valor, f"{nome}(): o valor")) == 1

    elif tipo == "VALIDATOR_PAIR":
        primeiro, segundo = PARES[exportacao]

        def f(*args, **kwargs):
            valores = _signature_par.bind(*args, **kwargs).arguments
            a = texto_curto(valores[primeiro], f"{nome}(): o parâmetro {primeiro}")
            b = texto_curto(valores[segundo], f"{nome}(): o parâmetro {segundo}")
            return c()(a, b) == 1

        # Named as the header names them (cep, uf; inscricao, uf).
        _signature_par = inspect.Signature(
            [inspect.Parameter(n, inspect.Parameter.POSITIONAL_OR_KEYWORD) for n in (primeiro, segundo)]
        )
        f.__signature__ = _signature_par

    elif tipo == "VALIDATOR_COUNTED":

        def f(inscricao, uf):
            i = TextoContado(inscricao, f"{nome}(): a inscrição")
            u = TextoContado(uf, f"{nome}(): a UF")
            return c()(i.ponteiro, u.ponteiro) == 1

    elif tipo == "DATE_TEST":

        def f(data):
            return c()(texto_curto(data, f"{nome}(): a data")) == 1

    elif tipo == "DATE_VALUE":

        def f(data):
            return float(c()(texto_curto(data, f"{nome}(): a data")))

    elif tipo == "DATE_CONVERT":

        def f(data):
            t = texto_curto(data, f"{nome}(): a data")
            c()(t, 255)
            return le_texto_curto(t)

    elif tipo == "FORMAT":

        def f(texto, largura):
            t = texto_curto(texto, f"{nome}(): o texto")
            c()(t, 255, _largura(largura, f"{nome}()"))
            return le_texto_curto(t)

    elif tipo == "PAD":

        def f(texto, largura):
            t = texto_curto(texto, f"{nome}(): o texto")
            w = _largura(largura, f"{nome}()")
            resultado = texto_curto("")
            c()(resultado, t, w)
            return le_texto_curto(resultado)

    elif tipo == "FILTER":

        def f(permitidos, texto):
            p = TextoContado(permitidos, f"{nome}(): os caracteres permitidos")
            t = TextoContado(texto, f"{nome}(): o texto")
            resultado = texto_curto("")
            c()(resultado, p.ponteiro, t.ponteiro)
            return le_texto_curto(resultado)

    elif tipo == "NOTICE":

        def f(aviso):
            """Installs the library's message box: aviso(texto: str) is called with the message
            (such as "Erro ao tentar escrever no arquivo " and the name); None restores the
            default (a line on standard error). During a call of a Sessao it is called too, before
            the session raises FalhaDeArquivo."""
            global _aviso_instalado, _aviso_usuario
            if aviso is None:
                c()(_AVISO())
                _aviso_instalado = _aviso_usuario = None
                return
            if not callable(aviso):
                raise TypeError(f"{nome}(): o aviso deve ser chamável ou None")
            ponte = _AVISO(lambda texto: aviso(de_cp1252(texto or b"")))
            c()(ponte)
            _aviso_instalado, _aviso_usuario = ponte, aviso  # kept alive while the library may call it

    elif tipo == "FILE_CHECK":

        def f(arquivo):
            """Checks a whole SEF file (its name a str): the list of its findings, each a
            Constatacao, in the order the library gives them. OSError when the file is missing, a
            folder, or cannot be read."""
            lib = biblioteca()
            achadas = []

            def recebe(_contexto, linha, registro, gravidade, mensagem):
                rotulo, valor = texto_curto(""), texto_curto("")
                coluna = lib.Campo_Constatacao(rotulo, valor)
                achadas.append(
                    Constatacao(
                        linha,
                        de_cp1252(registro or b""),
                        gravidade,
                        de_cp1252(mensagem or b""),
                        le_texto_curto(rotulo) if coluna else None,
                        le_texto_curto(valor) if coluna else None,
                        coluna,
                        lib.Regra_Constatacao(),
                    )
                )

            r = c()(texto_curto(arquivo, f"{nome}(): o arquivo"), _CONSTATACAO(recebe), None)
            if r < 0:
                motivo = {-1: "não existe", -2: "é uma pasta", -3: "não pôde ser lido"}.get(r, "não foi verificado")
                raise OSError(f"{nome}(): o arquivo {arquivo!r} {motivo}")
            return achadas

    else:
        return None
    f.__name__ = f.__qualname__ = nome
    if f.__doc__ is None:
        f.__doc__ = f"{exportacao} of the library quelvar."
    return f


__all__ = ["Sessao", "Estatistica", "RegistroRejeitado", "FalhaDeArquivo", "CampoDescrito", "RegistroDescrito", "Constatacao", "REGISTROS", "EXPORTACOES", "NOMES_PADRAO", "VARIAVEL_BIBLIOTECA", "caminho_biblioteca"]
for _exportacao, _tipo, _, _nome in EXPORTACOES:
    _f = _funcao(_exportacao, _tipo, _nome)
    if _f is not None:
        globals()[_nome] = _f
        __all__.append(_nome)
__all__ += ["mensagens_registro", "descreve_registro", "identifica_linha"]
del _exportacao, _tipo, _nome, _f
