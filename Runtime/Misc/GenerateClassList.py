#!/usr/bin/env python3
"""Turns the class list into the registration table and the per-library class lists.

usage: GenerateClassList.py CLASSES LIBRARIES OUTPUT_DIR [--source-root DIR] [--check]

CLASSES is ClassList.tsv (id, class, base, abstract, library), one row a class in registration
order; LIBRARIES is ClassLibraries.tsv (library, function, header). A library whose function is
"-" is linked by vorna_misc: its classes go into the table with their registration functions. Any
other library gets a file of its own that hands the table its classes' registration functions,
compiled into that library; the start-up calls all of them through RegisterListedClassLibraries.

Below OUTPUT_DIR it writes Runtime/Misc/ClassListTable.cpp, Runtime/Misc/ClassLibraryLists.h,
Runtime/BaseClasses/ClassIDs.h (ClassID(Name), the ID of each listed class),
Runtime/Misc/ClassLists/<library>.cpp and Runtime/Misc/ClassLists/AllLibraries.cpp, each only
when its text changes, and ClassLists.cmake, which names the file of each library. With
--source-root, every registration macro in the headers below Runtime/, PlatformDependent/,
Classes/ and Platform/ must agree with the list (base, abstract), every class it registers must be
listed and none names its own class ID (the macros take it from ClassIDs.h). --check reads and
checks only. A fault stops the build with "LIST:LINE: why".
"""

import os
import re
import sys

from TabList import ListError, read_rows

CLASS_COLUMNS = ["id", "class", "base", "abstract", "library"]
LIBRARY_COLUMNS = ["library", "function", "header"]
IDENT = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")
LIBRARY = re.compile(r"^vorna_[a-z0-9_]+$")
HEADER = re.compile(r"^[A-Za-z0-9_./]+\.h$")
MACRO = re.compile(r"\bREGISTER_DERIVED_(ABSTRACT_)?CLASS\s*\(\s*(\w+)\s*,\s*([\w:]+)\s*\)")
OWN_ID = re.compile(r"\bREGISTER_DERIVED_CLASS_WITH_ID\s*\(\s*(\w+)")
SCANNED_TREES = ["Runtime", "PlatformDependent", "Classes", "Platform"]
NONE = "-"
ROOT_CLASS = "Object"


def read_libraries(path):
    libraries = {}
    order = []
    for number, (library, function, header) in read_rows(path, LIBRARY_COLUMNS):
        where = "%s:%d" % (path, number)
        if not LIBRARY.match(library):
            raise ListError("%s: %r is not a library name (vorna_...)" % (where, library))
        if library in libraries:
            raise ListError("%s: library %s is listed twice (first on line %d)" % (where, library, libraries[library]["line"]))
        if function != NONE and not IDENT.match(function):
            raise ListError("%s: %r is neither %r nor a C++ function name" % (where, function, NONE))
        if header != NONE and not HEADER.match(header):
            raise ListError("%s: %r is neither %r nor a header path" % (where, header, NONE))
        if function == NONE and header != NONE:
            raise ListError("%s: a library registered by the table has no function to declare in %s" % (where, header))
        libraries[library] = {"line": number, "function": None if function == NONE else function,
                              "header": None if header == NONE else header, "where": where}
        order.append(library)
    return libraries, order


def read_classes(path, libraries):
    classes = []
    by_id = {}
    by_name = {}
    for number, (class_id, name, base, abstract, library) in read_rows(path, CLASS_COLUMNS):
        where = "%s:%d" % (path, number)
        if not re.fullmatch(r"[1-9][0-9]{0,8}", class_id):
            raise ListError("%s: %r is not a class ID (a whole number above 0)" % (where, class_id))
        if not IDENT.match(name):
            raise ListError("%s: %r is not a class name" % (where, name))
        if abstract not in ("abstract", NONE):
            raise ListError("%s: the abstract column holds %r, expected 'abstract' or %r" % (where, abstract, NONE))
        if library not in libraries:
            raise ListError("%s: library %s is not in the library list" % (where, library))
        if int(class_id) in by_id:
            raise ListError("%s: class ID %s is also %s (line %d)" % (where, class_id, by_id[int(class_id)]["name"], by_id[int(class_id)]["line"]))
        if name in by_name:
            raise ListError("%s: class %s is listed twice (first on line %d)" % (where, name, by_name[name]["line"]))
        row = {"line": number, "where": where, "id": int(class_id), "name": name, "base": base, "abstract": abstract == "abstract", "library": library}
        classes.append(row)
        by_id[row["id"]] = row
        by_name[name] = row
    for row in classes:
        if row["base"] == ROOT_CLASS:
            row["base_id"] = 0
        elif row["base"] in by_name:
            row["base_id"] = by_name[row["base"]]["id"]
        else:
            raise ListError("%s: base %s of %s is not in the list (nor %s)" % (row["where"], row["base"], row["name"], ROOT_CLASS))
    for row in classes:
        seen = set()
        step = row
        while step["base"] != ROOT_CLASS:
            if step["name"] in seen:
                raise ListError("%s: the bases of %s run in a circle" % (row["where"], row["name"]))
            seen.add(step["name"])
            step = by_name[step["base"]]
    for library, info in libraries.items():
        if not any(row["library"] == library for row in classes):
            raise ListError("%s: library %s has no class in the class list" % (info["where"], library))
    return classes, by_name


def scan_headers(root):
    """Registered class name -> [(header, line, base, abstract, declares RegisterClass_<name>)]."""
    found = {}
    for tree in SCANNED_TREES:
        for base, _, files in os.walk(os.path.join(root, tree)):
            for file_name in sorted(files):
                if not file_name.endswith(".h"):
                    continue
                path = os.path.join(base, file_name)
                text = open(path, encoding="utf-8", errors="replace").read()
                for match in OWN_ID.finditer(text):
                    if text.rfind("#define", 0, match.start()) < text.rfind("\n", 0, match.start()):
                        line = text.count("\n", 0, match.start()) + 1
                        raise ListError("%s:%d: %s names its own class ID; a class of the engine takes it from the class list"
                                        % (os.path.relpath(path, root), line, match.group(1)))
                for match in MACRO.finditer(text):
                    if text.rfind("#define", 0, match.start()) > text.rfind("\n", 0, match.start()):
                        continue
                    line = text.count("\n", 0, match.start()) + 1
                    declared = re.search(r"\bint\s+RegisterClass_%s\s*\(" % match.group(2), text) is not None
                    found.setdefault(match.group(2), []).append(
                        (os.path.relpath(path, root), line, match.group(3).split("::")[-1], bool(match.group(1)), declared))
    return found


def check_headers(classes, by_name, root):
    found = scan_headers(root)
    for row in classes:
        places = found.get(row["name"])
        if not places:
            raise ListError("%s: no header below %s registers %s" % (row["where"], ", ".join(SCANNED_TREES), row["name"]))
        if len(places) > 1:
            raise ListError("%s: %s is registered in %s" % (row["where"], row["name"], " and ".join("%s:%d" % p[:2] for p in places)))
        header, line, base, abstract, declared = places[0]
        at = "%s:%d" % (header, line)
        if abstract != row["abstract"]:
            raise ListError("%s: %s is %s here but %s in %s" % (row["where"], row["name"], "abstract" if row["abstract"] else "not abstract",
                                                            "abstract" if abstract else "not abstract", at))
        if (base == ROOT_CLASS or base in by_name) and base != row["base"]:
            raise ListError("%s: %s derives from %s here but from %s in %s" % (row["where"], row["name"], row["base"], base, at))
        row["header"] = header
        row["declared"] = declared
    for name, places in sorted(found.items()):
        if name not in by_name:
            header, line = places[0][:2]
            raise ListError("%s:%d: %s registers a class that is not in the class list" % (header, line, name))


def registration(row):
    return "&RegisterClass_%s, &%s::RegisterClassRecord" % (row["name"], row["name"])


def undeclared_registrations(rows):
    """Declarations of the registration functions (IMPLEMENT_CLASS defines them) that the headers leave out."""
    return ["int RegisterClass_%s();" % row["name"] for row in rows if not row.get("declared", True)]


# Some classes and their registration functions live in the engine's namespace.
USING = ["namespace Vorna", "{", "}", "using namespace Vorna;"]


def banner(list_name):
    return "// Generated from %s by GenerateClassList.py; edit the list, not this file." % list_name


def table_source(classes, libraries, list_name):
    direct = [row for row in classes if libraries[row["library"]]["function"] is None]
    out = [banner(list_name), "#include \"Runtime/Misc/ListedClass.h\"", ""]
    out += ["#include \"%s\"" % h for h in sorted({row["header"] for row in direct})]
    out += ["", "#include <stddef.h>", ""] + USING + [""]
    out += undeclared_registrations(direct)
    out.append("const ListedClass kListedClasses[] = {")
    for row in classes:
        if libraries[row["library"]]["function"] is None:
            functions = registration(row) + ", NULL"
        else:
            functions = "NULL, NULL, &InitializeListedClassWithoutFactory<%d>" % row["id"]
        out.append("    { %d, \"%s\", %d, %s, %s }," % (row["id"], row["name"], row["base_id"], "true" if row["abstract"] else "false", functions))
    out.append("};")
    out.append("const int kListedClassCount = %d;" % len(classes))
    bound = max(row["id"] for row in classes) + 1
    out.append("const int kListedClassIDBound = %d;" % bound)
    out.append("static_assert(%d <= kListedClassIDLimit, \"a class ID of the list is above the registry's limit\");" % bound)
    return "\n".join(out) + "\n"


def declarations(order, libraries, list_name):
    out = [banner(list_name), "#pragma once", "",
           "// Each hands the class registration table the registration functions of its library's classes;",
           "// call before RegisterAllClasses."]
    for library in order:
        if libraries[library]["function"] is not None:
            out.append("void %s(); // %s" % (libraries[library]["function"], library))
    out += ["", "// All of the above, for the player.", "void RegisterListedClassLibraries();"]
    return "\n".join(out) + "\n"


def class_ids_header(classes, list_name):
    out = [banner(list_name), "#pragma once", "",
           "// The class ID of each listed class: ClassID(Transform) is Transform's.",
           "#define ClassID(name) kClassID_##name", "", "enum ListedClassID", "{"]
    out += ["    kClassID_%s = %d," % (row["name"], row["id"]) for row in sorted(classes, key=lambda r: r["id"])]
    out.append("};")
    return "\n".join(out) + "\n"


def library_source(library, info, classes, list_name):
    rows = [row for row in classes if row["library"] == library]
    out = [banner(list_name)]
    if info["header"]:
        out.append("#include \"%s\"" % info["header"])
    out.append("#include \"Runtime/Misc/ClassLibraryLists.h\"")
    out.append("")
    out.append("#include \"Runtime/Misc/RegisterAllClasses.h\"")
    out += ["#include \"%s\"" % h for h in sorted({row["header"] for row in rows})]
    out += [""] + USING + [""] + undeclared_registrations(rows)
    out += ["void %s()" % info["function"], "{"]
    for row in rows:
        out.append("    SetClassRegistrationFunction(%d, %s);" % (row["id"], registration(row)))
    out.append("}")
    return "\n".join(out) + "\n"


def all_libraries_source(order, libraries, list_name):
    out = [banner(list_name), "#include \"Runtime/Misc/ClassLibraryLists.h\"", "", "void RegisterListedClassLibraries()", "{"]
    for library in order:
        if libraries[library]["function"] is not None:
            out.append("    %s();" % libraries[library]["function"])
    out.append("}")
    return "\n".join(out) + "\n"


def write_if_changed(path, text):
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main(argv):
    args = [a for a in argv[1:] if not a.startswith("--")]
    root = None
    if "--source-root" in argv:
        index = argv.index("--source-root")
        if index + 1 >= len(argv):
            sys.exit("usage: GenerateClassList.py CLASSES LIBRARIES OUTPUT_DIR [--source-root DIR] [--check]")
        root = argv[index + 1]
        args.remove(root)
    check_only = "--check" in argv
    if len(args) != (2 if check_only else 3):
        sys.exit("usage: GenerateClassList.py CLASSES LIBRARIES OUTPUT_DIR [--source-root DIR] [--check]")
    classes_path, libraries_path = args[0], args[1]
    try:
        libraries, order = read_libraries(libraries_path)
        classes, by_name = read_classes(classes_path, libraries)
        if root is not None:
            check_headers(classes, by_name, root)
        elif not check_only:
            raise ListError("%s: the generated files need the headers: give --source-root" % classes_path)
    except ListError as error:
        sys.exit(str(error))
    except OSError as error:
        sys.exit("GenerateClassList.py: %s" % error)
    if check_only:
        return
    out_dir = args[2]
    list_name = os.path.basename(classes_path)
    write_if_changed(os.path.join(out_dir, "Runtime/Misc/ClassListTable.cpp"), table_source(classes, libraries, list_name))
    write_if_changed(os.path.join(out_dir, "Runtime/Misc/ClassLibraryLists.h"), declarations(order, libraries, list_name))
    write_if_changed(os.path.join(out_dir, "Runtime/BaseClasses/ClassIDs.h"), class_ids_header(classes, list_name))
    manifest = []
    for library in order:
        info = libraries[library]
        if info["function"] is None:
            continue
        path = os.path.join(out_dir, "Runtime/Misc/ClassLists/%s.cpp" % library)
        write_if_changed(path, library_source(library, info, classes, list_name))
        manifest.append("set(VORNA_CLASS_LIST_%s \"%s\")" % (library, path))
    manifest.append("set(VORNA_CLASS_LIST_LIBRARIES %s)" % " ".join(l for l in order if libraries[l]["function"] is not None))
    write_if_changed(os.path.join(out_dir, "Runtime/Misc/ClassLists/AllLibraries.cpp"), all_libraries_source(order, libraries, list_name))
    write_if_changed(os.path.join(out_dir, "Runtime/Misc/ClassLists.cmake"), "\n".join(manifest) + "\n")


if __name__ == "__main__":
    main(sys.argv)
