"""`pip install bindings/python` works without a network, in a fresh virtual environment."""

import os
import subprocess
import sys
from pathlib import Path

import pytest

PACOTE = Path(__file__).resolve().parents[1]


def test_pip_instala_sem_rede(tmp_path):
    try:
        import ensurepip  # noqa: F401
        import venv  # noqa: F401
    except ImportError:
        pytest.skip("este Python não tem venv/ensurepip (pacote Debian python3-venv)")
    ambiente = tmp_path / "venv"
    subprocess.run([sys.executable, "-m", "venv", str(ambiente)], check=True)
    python = ambiente / "bin" / "python"
    # No index and no local wheels: nothing may be fetched.
    env = {k: v for k, v in os.environ.items() if not k.startswith("PIP_") and k != "PYTHONPATH"}
    env["PIP_NO_INDEX"] = "1"
    r = subprocess.run(
        [str(python), "-m", "pip", "install", "--disable-pip-version-check", str(PACOTE)],
        env=env,
        capture_output=True,
        text=True,
    )
    assert r.returncode == 0, r.stdout + r.stderr
    r = subprocess.run(
        [str(python), "-c", "import quelvar; print(quelvar.__file__); print(quelvar.info_versao())"],
        env=env,
        cwd=tmp_path,
        capture_output=True,
        text=True,
    )
    assert r.returncode == 0, r.stderr
    arquivo, versao = r.stdout.split()
    assert Path(arquivo).is_relative_to(ambiente)
    assert versao == "103"
