"""The examples of docs/python.md, run as doctests against the example document."""

import doctest
import pathlib


ROOT = pathlib.Path(__file__).resolve().parents[2]
GUIDE = ROOT / "docs" / "python.md"


def test_the_guide_examples_run(monkeypatch):
    monkeypatch.chdir(ROOT)  # the examples name examples/pump-station.xml
    outcome = doctest.testfile(str(GUIDE), module_relative=False, optionflags=doctest.ELLIPSIS, verbose=False)
    assert outcome.attempted > 0, f"no examples found in {GUIDE}"
    assert outcome.failed == 0, f"{outcome.failed} of {outcome.attempted} examples in {GUIDE} failed"
