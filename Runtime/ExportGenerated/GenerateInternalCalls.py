#!/usr/bin/env python3
"""Turns the internal-call list into the registration table of the engine API.

usage: GenerateInternalCalls.py LIST OUTPUT [--source-root DIR]

LIST is InternalCalls.tsv; OUTPUT is the C++ source with the table. Every row becomes one entry
in list order; a row without a native function gets a function of its own that raises the
managed exception naming the call. With --source-root, the header of every family that names a
native function must exist below it. A malformed list stops the build with "LIST:LINE: why".
"""

import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "Misc"))
from TabList import ListError, read_rows  # noqa: E402

NAME = re.compile(r"^(?P<cls>[A-Za-z_][A-Za-z0-9_]*(\.[A-Za-z_][A-Za-z0-9_]*)+)::(?P<method>[A-Za-z_][A-Za-z0-9_]*|\.ctor)$")
FAMILY = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")
NATIVE = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*(::[A-Za-z_][A-Za-z0-9_]*)*$")
COLUMNS = ["name", "family", "native"]
UNBOUND = "-"


def family_header(family):
    return "Runtime/ExportGenerated/%sBindings.h" % family


def read_list(path):
    """The rows as (line number, name, family, native or None)."""
    rows = []
    for number, (name, family, native) in read_rows(path, COLUMNS):
        if not NAME.match(name):
            raise ListError("%s:%d: %r is not a name of the form Namespace.Class::method" % (path, number, name))
        if not FAMILY.match(family):
            raise ListError("%s:%d: %r is not a family name" % (path, number, family))
        if native != UNBOUND and not NATIVE.match(native):
            raise ListError("%s:%d: %r is neither %r nor a C++ function name" % (path, number, native, UNBOUND))
        rows.append((number, name, family, None if native == UNBOUND else native))
    return rows


def check_rows(path, rows):
    names = {}
    finished_classes = set()
    current = None
    constructor_seen = False
    for number, name, family, native in rows:
        if name in names:
            raise ListError("%s:%d: %s is listed twice (first on line %d)" % (path, number, name, names[name]))
        names[name] = number
        match = NAME.match(name)
        cls, method = match.group("cls"), match.group("method")
        if cls != current:
            if cls in finished_classes:
                raise ListError("%s:%d: the calls of %s are not together" % (path, number, cls))
            if current is not None:
                finished_classes.add(current)
            current = cls
            constructor_seen = False
        elif constructor_seen:
            raise ListError("%s:%d: %s follows the constructor of its class, which comes last" % (path, number, name))
        if method == ".ctor":
            constructor_seen = True


def c_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def generate(list_path, rows):
    bound_families = sorted({family for _, _, family, native in rows if native is not None})
    out = []
    out.append("// Generated from %s by GenerateInternalCalls.py; edit the list, not this file." % os.path.basename(list_path))
    out.append('#include "Runtime/ExportGenerated/InternalCallAddress.h"')
    out.append('#include "Runtime/ExportGenerated/InternalCallResults.h"')
    out.append('#include "Runtime/ExportGenerated/InternalCallRegistry.h"')
    for family in bound_families:
        out.append('#include "%s"' % family_header(family))
    out.append("")
    out.append("namespace")
    out.append("{")
    for index, (_, _, _, native) in enumerate(rows):
        if native is None:
            out.append("void Unbound%d() { RaiseUnboundInternalCall(%d); }" % (index, index))
    out.append("} // namespace")
    out.append("")
    out.append("const InternalCallEntry kInternalCallTable[] = {")
    for index, (_, name, family, native) in enumerate(rows):
        address = "InternalCallAddress<&%s>()" % native if native is not None else "reinterpret_cast<const void*>(&Unbound%d)" % index
        out.append("    { %s, %s, %s, %s }," % (c_string(name), c_string(family), address, "true" if native is not None else "false"))
    out.append("};")
    out.append("const size_t kInternalCallTableSize = sizeof(kInternalCallTable) / sizeof(kInternalCallTable[0]);")
    out.append("")
    return "\n".join(out)


def write_if_changed(path, text):
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except OSError:
        pass
    directory = os.path.dirname(path)
    if directory:
        os.makedirs(directory, exist_ok=True)
    temporary = path + ".tmp"
    with open(temporary, "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(temporary, path)


def main(argv):
    arguments = list(argv[1:])
    source_root = None
    if "--source-root" in arguments:
        at = arguments.index("--source-root")
        if at + 1 >= len(arguments):
            sys.stderr.write("--source-root needs a folder\n")
            return 2
        source_root = arguments[at + 1]
        del arguments[at:at + 2]
    if len(arguments) != 2:
        sys.stderr.write(__doc__)
        return 2
    list_path, output_path = arguments
    try:
        rows = read_list(list_path)
        if not rows:
            raise ListError("%s: the list holds no call" % list_path)
        check_rows(list_path, rows)
        if source_root is not None:
            for family in sorted({family for _, _, family, native in rows if native is not None}):
                header = family_header(family)
                if not os.path.isfile(os.path.join(source_root, header)):
                    first = next(number for number, _, f, native in rows if f == family and native is not None)
                    raise ListError("%s:%d: family %s names native functions but %s does not exist" % (list_path, first, family, header))
    except (ListError, OSError, UnicodeDecodeError) as error:
        sys.stderr.write("%s\n" % error)
        return 1
    write_if_changed(output_path, generate(list_path, rows))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
