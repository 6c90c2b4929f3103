#!/usr/bin/env python3
"""Turns the internal-call list into the binding layer of the engine API.

usage: GenerateInternalCalls.py LIST OUTPUT [--source-root DIR]
                                [--out-dir DIR --types TYPES --families FAMILIES [--docs DOCS]]

LIST is InternalCalls.tsv; OUTPUT is the C++ source with the registration table. Every row
becomes one entry in list order; a row without a native function gets a function of its own that
raises the managed exception naming the call. With --source-root, the header of every family
that names native functions and is not generated must exist below it.

A row that gives its owner, kind, managed signature and target (see the list's head) belongs to a
generated family: with --out-dir, the generator writes below that folder the family's header
<folder>/<family>Bindings.h (Runtime/ExportGenerated unless FAMILIES names another folder), the natives of its forwarding calls in
Runtime/ExportGenerated/<family>Forwarding.cpp, the managed declarations of all such rows in
Managed/VornaEngine/InternalCalls.cs, and InternalCalls.cmake, which names the generated sources.
TYPES (InternalCallTypes.tsv) names the managed structs and enums the signatures use; FAMILIES
(InternalCallFamilies.tsv) each family's folder and the headers its forwarding natives include;
A row INTERNAL_get_name or INTERNAL_set_name whose signature is a property's ("public Vector3")
declares the call with the value as its out or ref parameter and, around the class's pair, the
property name whose accessors pass the value through them.
DOCS (InternalCallDocs.tsv) the one-line documentation comment of generated managed members, by
"Namespace.Class::member" (a property by its name, a constructor as .ctor). Files are
written only when their text changes. A malformed list stops the build with "LIST:LINE: why".
"""

import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "Misc"))
from TabList import ListError, read_rows, read_rows_of_any  # noqa: E402

NAME = re.compile(r"^(?P<cls>[A-Za-z_][A-Za-z0-9_]*(\.[A-Za-z_][A-Za-z0-9_]*)+)::(?P<method>[A-Za-z_][A-Za-z0-9_]*|\.ctor)$")
FAMILY = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")
NATIVE = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*(::[A-Za-z_][A-Za-z0-9_]*)*$")
OWNER = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*(::[A-Za-z_][A-Za-z0-9_]*)*$")
# A member function of the owner, or for a static call an expression that is called; constants in
# parentheses after it are passed before the call's own arguments.
TARGET = re.compile(r"^[A-Za-z_][A-Za-z0-9_:]*(\(\)(\.|->)[A-Za-z_][A-Za-z0-9_]*)*(\([A-Za-z0-9_:]+(, [A-Za-z0-9_:]+)*\))?$")
TABLE_COLUMNS = ["name", "family", "native"]
COLUMNS = TABLE_COLUMNS + ["owner", "kind", "signature", "target"]
TYPE_COLUMNS = ["managed", "kind", "native"]
FAMILY_COLUMNS = ["family", "companion", "includes"]
FAMILY_COLUMNS_WITH_FOLDER = ["family", "folder", "companion", "includes"]
DOC_COLUMNS = ["member", "summary"]
DEFAULT_FOLDER = "Runtime/ExportGenerated"
KINDS = ["get", "set", "method", "custom"]
UNBOUND = "-"
NONE = "-"

# The calls whose list row may give the property they serve instead of their own signature.
WRAPPED = re.compile(r"^INTERNAL_(get|set)_([A-Za-z_][A-Za-z0-9_]*)$")
MODIFIERS = ["public", "private", "internal", "protected", "static", "new", "override", "virtual", "sealed"]
MANAGED_TYPE = re.compile(r"^[A-Za-z_][A-Za-z0-9_.]*(<[A-Za-z0-9_., <>]*>)?(\[,*\])*$")
PARAMETER_NAME = re.compile(r"^@?[A-Za-z_][A-Za-z0-9_]*$")
# The managed built-in types and the native types they arrive as.
BUILTIN = {
    "void": "void", "bool": "MonoBoolean", "int": "int", "float": "float", "double": "double",
    "uint": "UInt32", "long": "SInt64", "ulong": "UInt64", "short": "SInt16", "ushort": "UInt16",
    "byte": "UInt8", "sbyte": "SInt8", "char": "UInt16", "string": "MonoString*", "object": "MonoObject*",
    "Type": "MonoReflectionType*", "IntPtr": "void*",
}
NUMBERS = {"int", "float", "double", "uint", "long", "ulong", "short", "ushort", "byte", "sbyte", "char"}


class Row(object):
    def __init__(self, number, name, family, native, owner=NONE, kind=NONE, signature=NONE, target=NONE):
        self.number = number
        self.name = name
        self.family = family
        self.native = None if native == UNBOUND else native
        self.owner = None if owner == NONE else owner
        self.kind = None if kind == NONE else kind
        self.signature = None if signature == NONE else signature
        self.target = None if target == NONE else target
        match = NAME.match(name)
        self.cls = match.group("cls") if match else None
        self.method = match.group("method") if match else None

    @property
    def generated(self):
        return self.kind is not None


def family_header(family, families=None):
    """The family's header, in the family list's folder."""
    folder = families[family][3] if families and family in families else DEFAULT_FOLDER
    return "%s/%sBindings.h" % (folder, family)


def forwarding_source(family):
    return "Runtime/ExportGenerated/%sForwarding.cpp" % family


MANAGED_SOURCE = "Managed/VornaEngine/InternalCalls.cs"
CMAKE_LIST = "InternalCalls.cmake"


def read_list(path):
    """The rows of the list, which has either the table's columns alone or all columns."""
    columns, fields = read_rows_of_any(path, [TABLE_COLUMNS, COLUMNS])
    rows = []
    for number, values in fields:
        row = Row(number, *values)
        if not NAME.match(row.name):
            raise ListError("%s:%d: %r is not a name of the form Namespace.Class::method" % (path, number, row.name))
        if not FAMILY.match(row.family):
            raise ListError("%s:%d: %r is not a family name" % (path, number, row.family))
        if row.native is not None and not NATIVE.match(row.native):
            raise ListError("%s:%d: %r is neither %r nor a C++ function name" % (path, number, row.native, UNBOUND))
        rows.append(row)
    return rows


def check_rows(path, rows):
    names = {}
    finished_classes = set()
    current = None
    constructor_seen = False
    for row in rows:
        if row.name in names:
            raise ListError("%s:%d: %s is listed twice (first on line %d)" % (path, row.number, row.name, names[row.name]))
        names[row.name] = row.number
        if row.cls != current:
            if row.cls in finished_classes:
                raise ListError("%s:%d: the calls of %s are not together" % (path, row.number, row.cls))
            if current is not None:
                finished_classes.add(current)
            current = row.cls
            constructor_seen = False
        elif constructor_seen:
            raise ListError("%s:%d: %s follows the constructor of its class, which comes last" % (path, row.number, row.name))
        if row.method == ".ctor":
            constructor_seen = True


# Managed signatures --------------------------------------------------------------------------

class Parameter(object):
    def __init__(self, passing, type_name, name):
        self.passing = passing  # "", "ref" or "out"
        self.type = type_name
        self.name = name

    def managed(self):
        return ("%s %s %s" % (self.passing, self.type, self.name)).strip()


class Signature(object):
    """A managed declaration: modifiers, result type, and the parameters of a method (None for a
    property accessor). A wrapped accessor (INTERNAL_get_name, INTERNAL_set_name) is the method
    that passes the value through its out or ref parameter; wrapper is then the property it serves,
    (modifiers, type, name)."""

    def __init__(self, modifiers, result, parameters, wrapper=None):
        self.modifiers = modifiers
        self.result = result
        self.parameters = parameters
        self.wrapper = wrapper

    @property
    def static(self):
        return "static" in self.modifiers

    @property
    def takes_self(self):
        """An instance call, or a static one whose first parameter is the instance, named self."""
        if not self.static:
            return True
        first = self.parameters[0] if self.parameters else None
        return first is not None and first.name == "self" and first.passing == ""


def split_top(text, separator):
    parts = []
    depth = 0
    current = ""
    for ch in text:
        if ch in "<[(":
            depth += 1
        elif ch in ">])":
            depth -= 1
        if ch == separator and depth == 0:
            parts.append(current)
            current = ""
        else:
            current += ch
    parts.append(current)
    return parts


def parse_signature(path, row):
    """'[modifiers] Type' for a property accessor, '[modifiers] Result(parameters)' for a method
    and '[modifiers] (parameters)' for a constructor."""
    text = row.signature
    where = "%s:%d: " % (path, row.number)
    parameters = None
    if "(" in text:
        if not text.endswith(")") or text.count("(") != 1 or text.count(")") != 1:
            raise ListError(where + "signature %r is not 'Result(parameters)'" % text)
        head, inner = text[:-1].split("(")
        parameters = []
        if inner.strip():
            for part in split_top(inner, ","):
                words = part.split()
                passing = ""
                if words and words[0] in ("ref", "out"):
                    passing = words.pop(0)
                if len(words) != 2 or not MANAGED_TYPE.match(words[0]) or not PARAMETER_NAME.match(words[1]):
                    raise ListError(where + "parameter %r is not '[ref|out] Type name'" % part.strip())
                parameters.append(Parameter(passing, words[0], words[1]))
    else:
        head = text
    words = head.split()
    modifiers = []
    while words and words[0] in MODIFIERS:
        modifiers.append(words.pop(0))
    if row.method == ".ctor":
        if words or parameters is None:
            raise ListError(where + "a constructor's signature is '[modifiers] (parameters)', not %r" % text)
        result = None
    else:
        if len(words) != 1 or not MANAGED_TYPE.match(words[0]):
            raise ListError(where + "signature %r does not end in one result type" % text)
        result = words[0]
    wrapped = WRAPPED.match(row.method)
    if parameters is None and wrapped:
        if result == "void":
            raise ListError(where + "a property cannot be of type void")
        if any(m not in ("public", "internal", "protected", "static", "new") for m in modifiers):
            raise ListError(where + "a wrapped property's modifiers are public, internal, protected, static or new, not %r" % text)
        passing = "out" if wrapped.group(1) == "get" else "ref"
        return Signature(["static"] if "static" in modifiers else [], "void", [Parameter(passing, result, "value")],
                         (modifiers, result, wrapped.group(2)))
    if parameters is None:
        if not (row.method.startswith("get_") or row.method.startswith("set_")) or len(row.method) == 4:
            raise ListError(where + "%s is no property accessor (get_name or set_name), so its signature needs parameters" % row.name)
        if result == "void":
            raise ListError(where + "a property cannot be of type void")
    return Signature(modifiers, result, parameters)


class Types(object):
    def __init__(self, path, entries):
        self.path = path
        self.entries = entries  # managed name -> (number, kind, native)

    def kind(self, managed):
        if managed.endswith("]"):
            return "array"
        if managed in BUILTIN:
            return "builtin"
        entry = self.entries.get(managed)
        return entry[1] if entry else "class"

    def native(self, managed):
        kind = self.kind(managed)
        if kind == "array":
            return "MonoArray*"
        if kind == "builtin":
            return BUILTIN[managed]
        if kind == "enum":
            return "int"
        if kind == "struct":
            return bare_type(self.entries[managed][2])
        return "MonoObject*"

    def forward_declarations(self, managed):
        """What the declarations need of the type: "struct X;" or '#include "path"'."""
        entry = self.entries.get(managed)
        if entry and entry[1] == "struct" and " " in entry[2]:
            first, second = entry[2].split(" ", 1)
            return ["%s;" % entry[2]] if first in ("struct", "class") else ['#include "%s"' % second]
        return []


def bare_type(native):
    first = native.split(" ", 1)[0]
    return native.split(" ", 1)[1] if first in ("struct", "class") else first


def read_types(path):
    entries = {}
    for number, (managed, kind, native) in read_rows(path, TYPE_COLUMNS):
        if not MANAGED_TYPE.match(managed) or managed in BUILTIN:
            raise ListError("%s:%d: %r is not a managed type name" % (path, number, managed))
        if managed in entries:
            raise ListError("%s:%d: %s is listed twice" % (path, number, managed))
        if kind == "enum":
            if native != NONE:
                raise ListError("%s:%d: an enum arrives as int: its native is %r" % (path, number, NONE))
        elif kind == "struct":
            if not re.match(r"^((struct|class) [A-Za-z_][A-Za-z0-9_]*|[A-Za-z_][A-Za-z0-9_]* [A-Za-z0-9_./]+\.h|int|void)$", native):
                raise ListError("%s:%d: %r is not 'struct Name', 'class Name', 'Name header.h', 'int' or 'void'" % (path, number, native))
        else:
            raise ListError("%s:%d: kind %r is neither enum nor struct" % (path, number, kind))
        entries[managed] = (number, kind, native)
    return Types(path, entries)


def read_families(path):
    """{family: (companion header or None, [headers of the forwarding natives], line, folder)}."""
    families = {}
    columns, rows = read_rows_of_any(path, [FAMILY_COLUMNS, FAMILY_COLUMNS_WITH_FOLDER])
    for number, fields in rows:
        if columns == FAMILY_COLUMNS:
            (family, companion, includes), folder = fields, DEFAULT_FOLDER
        else:
            family, folder, companion, includes = fields
        if not re.match(r"^(Runtime|PlatformDependent)(/[A-Za-z0-9_]+)+$", folder):
            raise ListError("%s:%d: %r is not a source folder such as Runtime/Export" % (path, number, folder))
        if not FAMILY.match(family):
            raise ListError("%s:%d: %r is not a family name" % (path, number, family))
        headers = [] if includes == NONE else includes.split()
        for header in headers + ([] if companion == NONE else [companion]):
            if not re.match(r"^[A-Za-z0-9_./]+\.h$", header):
                raise ListError("%s:%d: %r is not a header path" % (path, number, header))
        if family in families:
            raise ListError("%s:%d: family %s is listed twice" % (path, number, family))
        families[family] = (None if companion == NONE else companion, headers, number, folder)
    return families


# Native declarations -------------------------------------------------------------------------

def native_parameter(types, parameter):
    native = types.native(parameter.type)
    if parameter.passing == "":
        return native
    if types.kind(parameter.type) == "struct" and native != "int":
        return ("const %s*" if parameter.passing == "ref" else "%s*") % native
    return native + "*"


def self_type(types, row):
    """An instance call of a managed struct gets the struct itself; of a class, its wrapper."""
    managed = row.cls.rsplit(".", 1)[1]
    if types.kind(managed) != "struct":
        return "MonoObject*"
    native = types.native(managed)
    return "void*" if native == "void" else "const %s*" % native


def native_declaration(types, row, signature):
    """(result, [(type, name)]) of the row's native function."""
    parameters = []
    if not signature.static:
        parameters.append((self_type(types, row), "self"))
    if signature.parameters is None:
        if row.method.startswith("get_"):
            result = types.native(signature.result)
        else:
            result = "void"
            parameters.append((types.native(signature.result), "value"))
    else:
        result = "void" if signature.result is None else types.native(signature.result)
        for parameter in signature.parameters:
            parameters.append((native_parameter(types, parameter), parameter.name.lstrip("@")))
    return result, parameters


def check_signature_types(path, row, types, signature):
    where = "%s:%d: " % (path, row.number)
    result = signature.result
    if result is not None and types.kind(result) == "struct" and types.native(result) not in ("int",):
        raise ListError(where + "a struct never comes back by value: give %s a trailing out parameter" % row.name)
    if signature.parameters is not None:
        for parameter in signature.parameters:
            if types.kind(parameter.type) == "struct" and types.native(parameter.type) == "void" and parameter.passing == "":
                raise ListError(where + "struct %s is passed by reference only" % parameter.type)


def declaration_text(row, result, parameters):
    return "%s %s(%s);" % (result, row.native, ", ".join("%s %s" % p for p in parameters))


def generate_header(family, rows, types, signatures, companion):
    forwards = set()
    for row in rows:
        signature = signatures[row.name]
        used = [signature.result] if signature.result else []
        used += [p.type for p in signature.parameters or []]
        for managed in used:
            forwards.update(types.forward_declarations(managed))
    out = []
    out.append("#pragma once")
    out.append("// Generated from InternalCalls.tsv by GenerateInternalCalls.py; edit the list, not this file.")
    out.append("")
    out.append("#include <mono/utils/mono-publib.h>")
    out.append("")
    out.append('#include "Runtime/Utilities/BaseTypes.h"')
    out.append('#include "Runtime/Mono/MonoTypes.h"')
    if companion:
        out.append("// What the family's hand-written natives share with their callers.")
        out.append('#include "%s"' % companion)
    out.append("")
    includes = sorted(line for line in forwards if line.startswith("#include"))
    for line in includes:
        out.append(line)
    if includes:
        out.append("")
    declarations = sorted(line for line in forwards if not line.startswith("#include"))
    for line in declarations:
        out.append(line)
    if declarations:
        out.append("")
    for row in rows:
        result, parameters = native_declaration(types, row, signatures[row.name])
        out.append(declaration_text(row, result, parameters))
    out.append("")
    return "\n".join(out)


# Forwarding natives --------------------------------------------------------------------------

def forward_argument(path, row, types, parameter, name):
    kind = types.kind(parameter.type)
    where = "%s:%d: " % (path, row.number)
    if parameter.passing == "ref":
        if kind != "struct":
            raise ListError(where + "a forwarding call takes only structs by ref, not %s" % parameter.type)
        return "*" + name
    if parameter.passing == "out":
        raise ListError(where + "a forwarding call has at most one out parameter, its last")
    if parameter.type == "bool":
        return "ScriptingBoolToBool(%s)" % name
    if kind == "enum":
        return "ScriptingEnumValue{ %s }" % name
    if parameter.type in NUMBERS:
        return name
    if kind == "class" and row.kind == "set":
        return "ScriptingObjectValue{ %s }" % name
    raise ListError(where + "a forwarding call cannot pass %s %s: make it custom" % (parameter.type, name))


def forward_result(path, row, types, managed, expression):
    where = "%s:%d: " % (path, row.number)
    if managed == "bool":
        return "BoolToScriptingBool(%s)" % expression
    if types.kind(managed) == "enum":
        return "static_cast<int>(%s)" % expression
    if managed in NUMBERS:
        return expression
    if types.kind(managed) == "class":
        return "ObjectToScriptingObject(%s)" % expression
    raise ListError(where + "a forwarding call cannot return %s: make it custom" % managed)


def generate_forwarding(path, family, rows, types, signatures, families):
    includes = families[family][1]
    out = []
    out.append("// Generated from InternalCalls.tsv by GenerateInternalCalls.py; edit the list, not this file.")
    out.append('#include "%s"' % family_header(family, families))
    out.append("")
    out.append('#include "Runtime/Export/BindingUtility.h"')
    out.append('#include "Runtime/ScriptBindings/ForwardedCallValues.h"')
    for header in includes:
        out.append('#include "%s"' % header)
    for row in rows:
        signature = signatures[row.name]
        result, parameters = native_declaration(types, row, signature)
        where = "%s:%d: " % (path, row.number)
        if signature.parameters is None:
            managed_parameters = [] if row.kind == "get" else [Parameter("", signature.result, "value")]
            managed_result = signature.result if row.kind == "get" else "void"
        else:
            managed_parameters = list(signature.parameters)
            if signature.static and signature.takes_self:
                managed_parameters = managed_parameters[1:]
            managed_result = signature.result
        out_parameter = None
        if managed_parameters and managed_parameters[-1].passing == "out":
            if managed_result != "void":
                raise ListError(where + "a forwarding call gives back either its result or its last out parameter")
            if types.kind(managed_parameters[-1].type) != "struct" and managed_parameters[-1].type not in NUMBERS:
                raise ListError(where + "a forwarding call's out parameter is a struct or a number")
            out_parameter = managed_parameters.pop()
        names = [name for _, name in parameters]
        if signature.takes_self:
            names = names[1:]
        arguments = [forward_argument(path, row, types, p, n) for p, n in zip(managed_parameters, names)]
        callee = row.target
        if callee.endswith(")"):
            callee, bound = callee[:-1].rsplit("(", 1)
            arguments = bound.split(", ") + arguments
        call_arguments = ", ".join(arguments)
        if row.owner is not None:
            call = "owner->%s(%s)" % (callee, call_arguments)
        else:
            call = "%s(%s)" % (callee, call_arguments)
        out.append("")
        out.append("%s %s(%s)" % (result, row.native, ", ".join("%s %s" % p for p in parameters)))
        out.append("{")
        indent = "    "
        if row.owner is not None:
            out.append("    %s* owner = ScriptingWrapperToObjectOrRaise<%s>(self);" % (row.owner, row.owner))
            out.append("    if (owner == NULL)")
            out.append("        return%s;" % ("" if result == "void" else " {}"))
        if out_parameter is not None:
            out.append("%s*%s = %s;" % (indent, names[-1], call))
        elif managed_result is None or managed_result == "void":
            out.append("%s%s;" % (indent, call))
        else:
            out.append("%sreturn %s;" % (indent, forward_result(path, row, types, managed_result, call)))
        out.append("}")
    out.append("")
    return "\n".join(out)


# Managed declarations ------------------------------------------------------------------------

ICALL = "[MethodImpl(MethodImplOptions.InternalCall)]"


def group_in_order(rows, key):
    """([keys in first-seen order], {key: rows})."""
    order = []
    groups = {}
    for row in rows:
        value = key(row)
        if value not in groups:
            groups[value] = []
            order.append(value)
        groups[value].append(row)
    return order, groups


def read_docs(path):
    """{"Namespace.Class::member": (line, summary)}."""
    docs = {}
    for number, (member, summary) in read_rows(path, DOC_COLUMNS):
        if not NAME.match(member):
            raise ListError("%s:%d: %r is not a member name such as VornaEngine.Camera::fieldOfView" % (path, number, member))
        if not summary.strip():
            raise ListError("%s:%d: %s has an empty summary" % (path, number, member))
        if member in docs:
            raise ListError("%s:%d: %s is listed twice" % (path, number, member))
        docs[member] = (number, summary.strip())
    return docs


def check_docs(path, docs, rows, signatures):
    """Every documented member is a generated managed member."""
    members = set()
    for row in rows:
        signature = signatures[row.name]
        method = row.method[4:] if signature.parameters is None else signature.wrapper[2] if signature.wrapper else row.method
        members.add("%s::%s" % (row.cls, method))
    for member, (number, _) in sorted(docs.items(), key=lambda item: item[1][0]):
        if member not in members:
            raise ListError("%s:%d: %s is no generated managed member" % (path, number, member))


def doc_comment(docs, cls, member):
    entry = docs.get("%s::%s" % (cls, member))
    if entry is None:
        return []
    text = entry[1].replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
    return ["        /// <summary>%s</summary>" % text]


def generate_managed(rows, types, signatures, docs=None):
    docs = docs or {}
    classes, by_class = group_in_order(rows, lambda row: row.cls)
    out = []
    out.append("// Generated from InternalCalls.tsv by GenerateInternalCalls.py; edit the list, not this file.")
    out.append("using System;")
    out.append("using System.Collections;")
    out.append("using System.Runtime.CompilerServices;")
    for cls in classes:
        namespace, name = cls.rsplit(".", 1)
        keyword = "struct" if types.kind(name) == "struct" else "class"
        out.append("")
        out.append("namespace %s" % namespace)
        out.append("{")
        out.append("    partial %s %s" % (keyword, name))
        out.append("    {")
        properties = {}
        wrappers = {}
        members = []
        for row in by_class[cls]:
            signature = signatures[row.name]
            if signature.wrapper is not None:
                prop = signature.wrapper[2]
                if prop not in wrappers:
                    wrappers[prop] = {}
                    members.append(("wrapper", prop))
                wrappers[prop][row.method[9:12]] = signature
                members.append(("method", row))
            elif signature.parameters is None:
                prop = row.method[4:]
                if prop not in properties:
                    properties[prop] = {"signature": signature}
                    members.append(("property", prop))
                properties[prop][row.method[:3]] = True
            else:
                members.append(("method", row))
        for what, member in members:
            if what == "wrapper":
                entry = wrappers[member]
                modifiers, result, _ = next(iter(entry.values())).wrapper
                out.extend(doc_comment(docs, cls, member))
                out.append("        %s %s %s" % (" ".join(modifiers), result, member))
                out.append("        {")
                if "get" in entry:
                    out.append("            get { %s value; INTERNAL_get_%s(out value); return value; }" % (result, member))
                if "set" in entry:
                    out.append("            set { INTERNAL_set_%s(ref value); }" % member)
                out.append("        }")
            elif what == "property":
                entry = properties[member]
                signature = entry["signature"]
                accessors = " ".join("%s %s;" % (ICALL, a) for a in ("get", "set") if a in entry)
                out.extend(doc_comment(docs, cls, member))
                out.append("        %s %s %s { %s }" % (" ".join(signature.modifiers + ["extern"]), signature.result, member, accessors))
            else:
                row = member
                signature = signatures[row.name]
                modifiers = " ".join(signature.modifiers + ["extern"])
                parameters = ", ".join(p.managed() for p in signature.parameters)
                out.extend(doc_comment(docs, cls, row.method))
                out.append("        %s" % ICALL)
                if row.method == ".ctor":
                    out.append("        %s %s(%s);" % (modifiers, name, parameters))
                else:
                    out.append("        %s %s %s(%s);" % (modifiers, signature.result, row.method, parameters))
        out.append("    }")
        out.append("}")
    out.append("")
    return "\n".join(out)


def check_generated(path, rows, types, families):
    """The signatures of the generated rows, by name; checks that a family is generated whole."""
    signatures = {}
    family_state = {}
    properties = {}
    for row in rows:
        where = "%s:%d: " % (path, row.number)
        state = family_state.setdefault(row.family, (row.generated, row.number))
        if state[0] != row.generated:
            raise ListError(where + "family %s is generated from line %d on, but %s gives no %s" % (
                row.family, state[1], row.name, "kind" if not row.generated else "signature") if state[0] else
                where + "family %s is hand-written (line %d), but %s gives a kind" % (row.family, state[1], row.name))
        if not row.generated:
            if row.owner or row.signature or row.target:
                raise ListError(where + "owner, signature and target need a kind")
            continue
        if row.kind not in KINDS:
            raise ListError(where + "kind %r is none of %s" % (row.kind, ", ".join(KINDS)))
        if row.native is None:
            raise ListError(where + "a generated call names its native function")
        if row.signature is None:
            raise ListError(where + "a generated call gives its managed signature")
        signature = parse_signature(path, row)
        check_signature_types(path, row, types, signature)
        if row.kind == "custom":
            if row.owner is not None or row.target is not None:
                raise ListError(where + "a custom call's native is hand-written: its owner and target are %r" % NONE)
        else:
            if row.target is None or not TARGET.match(row.target):
                raise ListError(where + "%r is not a member function or callable to forward to" % (row.target or NONE))
            if row.owner is not None and not OWNER.match(row.owner):
                raise ListError(where + "%r is not a C++ class name" % row.owner)
            if not signature.static and types.kind(row.cls.rsplit(".", 1)[1]) == "struct":
                raise ListError(where + "a call on a managed struct gets the struct, not an owner: make it custom")
            if signature.takes_self != (row.owner is not None):
                raise ListError(where + ("an instance call (or one taking self first) names the owner class it forwards to"
                                         if signature.takes_self else "a static call forwards to a callable, its owner is %r" % NONE))
            if row.kind in ("get", "set"):
                if signature.parameters is not None or not row.method.startswith(row.kind + "_"):
                    raise ListError(where + "kind %s is the %s accessor of a property" % (row.kind, row.kind))
            elif signature.parameters is None:
                raise ListError(where + "kind method needs a method signature, with parameters")
            if row.family not in families:
                raise ListError(where + "family %s forwards calls but is not in the family list" % row.family)
        if signature.parameters is None or signature.wrapper is not None:
            name = signature.wrapper[2] if signature.wrapper else row.method[4:]
            shape = (signature.wrapper is not None,) + (signature.wrapper[:2] if signature.wrapper else (signature.modifiers, signature.result))
            key = (row.cls, name)
            if key in properties:
                if properties[key][0] != shape[0]:
                    raise ListError(where + "property %s is declared both by its accessors and through INTERNAL_ calls" % name)
                if properties[key] != shape:
                    raise ListError(where + "the accessors of property %s differ in type or modifiers" % name)
            else:
                properties[key] = shape
        signatures[row.name] = signature
    return signatures


def c_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def generate_table(list_path, rows, families=None):
    bound_families = sorted({row.family for row in rows if row.native is not None})
    out = []
    out.append("// Generated from %s by GenerateInternalCalls.py; edit the list, not this file." % os.path.basename(list_path))
    out.append('#include "Runtime/ScriptBindings/InternalCallAddress.h"')
    out.append('#include "Runtime/ScriptBindings/InternalCallResults.h"')
    out.append('#include "Runtime/ScriptBindings/InternalCallRegistry.h"')
    for family in bound_families:
        out.append('#include "%s"' % family_header(family, families))
    out.append("")
    out.append("namespace")
    out.append("{")
    for index, row in enumerate(rows):
        if row.native is None:
            out.append("void Unbound%d() { RaiseUnboundInternalCall(%d); }" % (index, index))
    out.append("} // namespace")
    out.append("")
    out.append("const InternalCallEntry kInternalCallTable[] = {")
    for index, row in enumerate(rows):
        address = "InternalCallAddress<&%s>()" % row.native if row.native is not None else "reinterpret_cast<const void*>(&Unbound%d)" % index
        out.append("    { %s, %s, %s, %s }," % (c_string(row.name), c_string(row.family), address, "true" if row.native is not None else "false"))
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


def take_option(arguments, option):
    if option not in arguments:
        return None
    at = arguments.index(option)
    if at + 1 >= len(arguments):
        raise ValueError("%s needs a value" % option)
    value = arguments[at + 1]
    del arguments[at:at + 2]
    return value


def generate_layer(list_path, rows, types, families, out_dir, docs_path=None):
    """{relative path: text} of the generated families, the managed declarations and the CMake
    list naming them."""
    generated = [row for row in rows if row.generated]
    signatures = check_generated(list_path, rows, types, families)
    docs = {}
    if docs_path is not None:
        docs = read_docs(docs_path)
        check_docs(docs_path, docs, generated, signatures)
    files = {}
    order, by_family = group_in_order(generated, lambda row: row.family)
    sources = []
    for family in order:
        family_rows = by_family[family]
        companion = families[family][0] if family in families else None
        files[family_header(family, families)] = generate_header(family, family_rows, types, signatures, companion)
        forwarded = [row for row in family_rows if row.kind != "custom"]
        if forwarded:
            files[forwarding_source(family)] = generate_forwarding(list_path, family, forwarded, types, signatures, families)
            sources.append(forwarding_source(family))
    files[MANAGED_SOURCE] = generate_managed(generated, types, signatures, docs)
    cmake = ["# Generated by GenerateInternalCalls.py."]
    cmake.append("set(VORNA_INTERNAL_CALL_SOURCES")
    for source in sources:
        cmake.append("  ${CMAKE_BINARY_DIR}/Generated/%s" % source)
    cmake.append(")")
    cmake.append("set(VORNA_INTERNAL_CALL_FAMILIES %s)" % " ".join(order))
    cmake.append("")
    files[CMAKE_LIST] = "\n".join(cmake)
    return files


def main(argv):
    arguments = list(argv[1:])
    try:
        source_root = take_option(arguments, "--source-root")
        out_dir = take_option(arguments, "--out-dir")
        types_path = take_option(arguments, "--types")
        families_path = take_option(arguments, "--families")
        docs_path = take_option(arguments, "--docs")
    except ValueError as error:
        sys.stderr.write("%s\n" % error)
        return 2
    if len(arguments) != 2 or (out_dir is not None) != (types_path is not None) or (out_dir is not None) != (families_path is not None) or (docs_path is not None and out_dir is None):
        sys.stderr.write(__doc__)
        return 2
    list_path, output_path = arguments
    layer = None
    families = None
    try:
        rows = read_list(list_path)
        if not rows:
            raise ListError("%s: the list holds no call" % list_path)
        check_rows(list_path, rows)
        if out_dir is not None:
            types = read_types(types_path)
            families = read_families(families_path)
            layer = generate_layer(list_path, rows, types, families, out_dir, docs_path)
        elif any(row.generated for row in rows):
            raise ListError("%s:%d: the list gives signatures, so the generator needs --out-dir, --types and --families" % (
                list_path, next(row.number for row in rows if row.generated)))
        if source_root is not None and out_dir is not None:
            for family, (companion, _, number, _) in sorted(families.items()):
                if companion is not None and not os.path.isfile(os.path.join(source_root, companion)):
                    raise ListError("%s:%d: the companion header %s of family %s does not exist" % (families_path, number, companion, family))
        if source_root is not None:
            for family in sorted({row.family for row in rows if row.generated}):
                header = family_header(family, families)
                if os.path.exists(os.path.join(source_root, header)):
                    first = next(row.number for row in rows if row.family == family)
                    raise ListError("%s:%d: family %s is generated, but the hand-written %s would hide its header" % (list_path, first, family, header))
            for family in sorted({row.family for row in rows if row.native is not None and not row.generated}):
                header = family_header(family, families)
                if not os.path.isfile(os.path.join(source_root, header)):
                    first = next(row.number for row in rows if row.family == family and row.native is not None)
                    raise ListError("%s:%d: family %s names native functions but %s does not exist" % (list_path, first, family, header))
    except (ListError, OSError, UnicodeDecodeError) as error:
        sys.stderr.write("%s\n" % error)
        return 1
    if layer is not None:
        for relative, text in sorted(layer.items()):
            write_if_changed(os.path.join(out_dir, relative), text)
    write_if_changed(output_path, generate_table(list_path, rows, families))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
