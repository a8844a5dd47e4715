"""Reads a DXF file as a strict outside reader does and audits it.

Usage: read_dxf.py [--version VERSION] FILE [TEXT ...]
Every TEXT given must come back as the value of a TEXT entity of the model
space. With --version the header must declare that version in $ACADVER and
the reader must take the file as of it. Prints what the audit reports;
exits 0 only when the file reads, the version and the texts are there and
the audit finds no error.
"""
import sys

import ezdxf
from ezdxf.lldxf.tagger import ascii_tags_loader


def declared_version(path):
    """The (group code, value) the HEADER gives $ACADVER, as the reader's
    own tokenizer reads the file; None when it gives none."""
    with open(path, encoding="cp1254", errors="replace") as stream:
        tags = ascii_tags_loader(stream)
        if next(tags) != (0, "SECTION") or next(tags) != (2, "HEADER"):
            return None
        for tag in tags:
            if tag == (0, "ENDSEC"):
                return None
            if tag == (9, "$ACADVER"):
                value = next(tags)
                return (value.code, value.value)
    return None


def main():
    args = sys.argv[1:]
    version = None
    if args[:1] == ["--version"]:
        version, args = args[1], args[2:]
    path, wanted = args[0], args[1:]
    doc = ezdxf.readfile(path)  # strict: no recovery
    faults = []
    if version is not None:
        # The reader takes R12 for a file that declares nothing, and its
        # header then says R12 all the same: the declaration is read from
        # the file's own tags.
        declared = declared_version(path)
        if declared != (1, version):
            faults.append("$ACADVER %r, wanted (1, %r)" % (declared, version))
        if doc.dxfversion != version:
            faults.append("read as %r, wanted %r" % (doc.dxfversion, version))
    found = [e.dxf.text for e in doc.modelspace().query("TEXT")]
    faults += ["missing text %r; found %r" % (t, found) for t in wanted if t not in found]
    for fault in faults:
        print(fault)
    auditor = doc.audit()
    for error in auditor.errors:
        print("audit error:", error.message)
    for fix in auditor.fixes:
        print("audit fix:", fix.message)
    print("version:", doc.dxfversion, "entities:", len(doc.modelspace()), "blocks:", len(doc.blocks),
          "texts:", len(found))
    return 1 if faults or auditor.has_errors else 0


if __name__ == "__main__":
    sys.exit(main())
