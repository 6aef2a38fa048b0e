# SPDX-License-Identifier: MIT
"""The examples of docs/python.md, run as doctests against the example document."""

import doctest
import importlib
import pathlib


ROOT = pathlib.Path(__file__).resolve().parents[2]
GUIDE = ROOT / "docs" / "python.md"

# Examples that need an optional package, by what their source calls.
_OPTIONAL = {"to_pandas(": "pandas", ".plot(": "matplotlib", "savefig(": "matplotlib", "get_lines(": "matplotlib"}


def _installed(package):
    try:
        importlib.import_module(package)
    except ImportError:
        return False
    return True


def _missing(source):
    return any(call in source and not _installed(package) for call, package in _OPTIONAL.items())


def test_the_guide_examples_run(monkeypatch):
    monkeypatch.chdir(ROOT)  # the examples name examples/pump-station.xml
    monkeypatch.setenv("MPLBACKEND", "Agg")  # restored afterwards, whatever the examples set
    text = GUIDE.read_text(encoding="utf-8")
    test = doctest.DocTestParser().get_doctest(text, {"__name__": "python_md"}, GUIDE.name, str(GUIDE), 0)
    # Where pandas or matplotlib is not installed, the examples that use
    # them (and only those) are left out.
    test.examples = [example for example in test.examples if not _missing(example.source)]
    runner = doctest.DocTestRunner(optionflags=doctest.ELLIPSIS, verbose=False)
    runner.run(test)
    outcome = runner.summarize(verbose=False)
    assert outcome.attempted > 0, f"no examples found in {GUIDE}"
    assert outcome.failed == 0, f"{outcome.failed} of {outcome.attempted} examples in {GUIDE} failed"
