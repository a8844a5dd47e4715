"""Reads a DXF file as a strict outside reader does and audits it.

Usage: read_dxf.py [--version VERSION] [--height HEIGHT] FILE [TEXT ...]
Every TEXT given must come back as the value of a TEXT entity of the model
space, with --height of that height. With --version the header must declare
that version in $ACADVER and the reader must take the file as of it. Prints
what the audit reports; exits 0 only when the file reads, the version and
the texts are there and the audit finds no error.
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
    height = None
    if args[:1] == ["--version"]:
        version, args = args[1], args[2:]
    if args[:1] == ["--height"]:
        height, args = float(args[1]), args[2:]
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
    texts = doc.modelspace().query("TEXT")
    found = [e.dxf.text for e in texts]
    faults += ["missing text %r; found %r" % (t, found) for t in wanted if t not in found]
    if height is not None:
        faults += ["text %r of height %r, wanted %r" % (e.dxf.text, e.dxf.height, height)
                   for e in texts if e.dxf.text in wanted and abs(e.dxf.height - height) > 1e-9]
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
