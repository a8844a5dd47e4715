"""Reads a DXF file as a strict outside reader does and audits it.

Usage: read_dxf.py FILE [TEXT ...]
Every TEXT given must come back as the value of a TEXT entity of the model
space. Prints what the audit reports; exits 0 only when the file reads, the
texts are there and the audit finds no error.
"""
import sys

import ezdxf


def main():
    path, wanted = sys.argv[1], sys.argv[2:]
    doc = ezdxf.readfile(path)  # strict: no recovery
    found = [e.dxf.text for e in doc.modelspace().query("TEXT")]
    missing = [t for t in wanted if t not in found]
    for text in missing:
        print("missing text %r; found %r" % (text, found))
    auditor = doc.audit()
    for error in auditor.errors:
        print("audit error:", error.message)
    for fix in auditor.fixes:
        print("audit fix:", fix.message)
    print("entities:", len(doc.modelspace()), "blocks:", len(doc.blocks), "texts:", len(found))
    return 1 if missing or auditor.has_errors else 0


if __name__ == "__main__":
    sys.exit(main())
