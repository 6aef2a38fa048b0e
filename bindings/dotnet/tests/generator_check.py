#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The generator of the raw C# class refuses inputs that have drifted apart.

    generator_check.py GENERATOR TABLE C_HEADER CLASS_HEADER NEW_DOCUMENT WORK_DIR

Each case changes one input the way a careless edit would and expects the
generator to fail with a message naming what is wrong; the unchanged inputs
must generate."""

import os
import shutil
import subprocess
import sys


def run(generator, inputs, output):
    return subprocess.run([sys.executable, generator] + inputs + [output], capture_output=True, text=True, check=False)


def main(argv):
    generator, table, c_header, class_header, new_document, work = argv[1:]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    originals = [table, c_header, class_header, new_document]
    texts = []
    for path in originals:
        with open(path, encoding="utf-8") as f:
            texts.append(f.read())

    failures = []
    plain = run(generator, originals, os.path.join(work, "plain.cs"))
    if plain.returncode != 0:
        failures.append("the repository's inputs do not generate: " + plain.stderr)

    added = "VX_API int vx_iFrobnicate_SystemGroup(vx_document* doc, int iStructureId);\n#ifdef __cplusplus\n}"
    cases = [
        # (which input, old text, new text, what the message must name)
        (1, "#ifdef __cplusplus\n}", added, "iFrobnicate_SystemGroup"),
        (0, "VX_FUNCTION(int, iNumberOf_Component,", "VX_UNUSED(int, iNumberOf_Component,", "iNumberOf_Component"),
        (0, "// vx_sGetLastErrormsg: written out in Functions.cpp", "", "sGetLastErrormsg"),
        (2, "int iDelete_Parameter(std::vector<std::string>& vEntries, std::string sSelector);",
         "int iDelete_Parameter(std::vector<std::string>& vEntries, int iSelector);", "iDelete_Parameter"),
        (3, "quotedAttributeText(toolType)", "toolType", "Diagnosis.cpp"),
    ]
    for number, (which, old, new, named) in enumerate(cases, 1):
        if old not in texts[which]:
            failures.append("case %d: %r is not in %s any more" % (number, old, originals[which]))
            continue
        inputs = list(originals)
        inputs[which] = os.path.join(work, "case%d-%s" % (number, os.path.basename(originals[which])))
        with open(inputs[which], "w", encoding="utf-8") as f:
            f.write(texts[which].replace(old, new, 1))
        result = run(generator, inputs, os.path.join(work, "case%d.cs" % number))
        if result.returncode == 0:
            failures.append("case %d (%s): the generator did not fail" % (number, named))
        elif named not in result.stderr:
            failures.append("case %d: the message does not name %s: %s" % (number, named, result.stderr.strip()))
    for failure in failures:
        print("FAIL " + failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
