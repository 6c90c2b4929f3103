#!/usr/bin/env python3
"""Runtime/Misc/GenerateClassList.py: the engine's own lists agree with the class headers; on a
made-up tree the table keeps the list's order and holds the registration functions of the
table's libraries only, each other library gets its own list, the class ID header names every ID, unchanged files are not rewritten,
and every kind of fault stops with "LIST:LINE: why"."""

import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE_ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
GENERATOR = os.path.join(SOURCE_ROOT, "Runtime", "Misc", "GenerateClassList.py")

CLASS_HEADER = "id\tclass\tbase\tabstract\tlibrary\n"
LIBRARY_HEADER = "library\tfunction\theader\n"
CLASSES = (CLASS_HEADER +
           "18\tEditorExtension\tObject\t-\tvorna_base\n"
           "25\tRenderer\tEditorExtension\tabstract\tvorna_render\n"
           "23\tMeshRenderer\tRenderer\t-\tvorna_render\n"
           "4\tTransform\tEditorExtension\t-\tvorna_base\n")
LIBRARIES = (LIBRARY_HEADER +
             "vorna_base\t-\t-\n"
             "vorna_render\tRegisterRenderClasses\tRuntime/Render/RenderClasses.h\n")
HEADERS = {
    "Runtime/Base/EditorExtension.h": "class EditorExtension : public Object\n{\n    REGISTER_DERIVED_CLASS(EditorExtension, Object)\n};\n",
    "Runtime/Base/Transform.h": "namespace Vorna {\nclass Transform : public EditorExtension\n{\n    REGISTER_DERIVED_CLASS(Transform, EditorExtension)\n};\n}\n",
    "Runtime/Render/Renderer.h": "class Renderer : public EditorExtension\n{\n    REGISTER_DERIVED_ABSTRACT_CLASS(Renderer, EditorExtension)\n};\n",
    # A base the list does not name (an unregistered class between the two) is not compared.
    "Runtime/Render/MeshRenderer.h": "class MeshRenderer : public RendererBase\n{\n    REGISTER_DERIVED_CLASS(MeshRenderer, RendererBase)\n};\n"
                                     "int RegisterClass_MeshRenderer();\n",
    "Runtime/Base/ObjectDefines.h": "#define REGISTER_DERIVED_CLASS(CLASS, BASE) REGISTER_DERIVED_CLASS_WITH_ID(CLASS, BASE, ClassID(CLASS))\n"
                                   "#define REGISTER_DERIVED_CLASS_WITH_ID(CLASS, BASE, CLASSID) \\\n    static int GetClassIDStatic() { return CLASSID; }\n",
}


def run(classes=CLASSES, libraries=LIBRARIES, headers=None, extra=()):
    with tempfile.TemporaryDirectory() as root:
        files = dict(HEADERS)
        files.update(headers or {})
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            if text is not None:
                with open(full, "w") as f:
                    f.write(text)
        for name, text in (("ClassList.tsv", classes), ("ClassLibraries.tsv", libraries)):
            with open(os.path.join(root, name), "w") as f:
                f.write(text)
        out = os.path.join(root, "out")
        command = [sys.executable, GENERATOR, os.path.join(root, "ClassList.tsv"), os.path.join(root, "ClassLibraries.tsv"), out,
                   "--source-root", root] + list(extra)
        result = subprocess.run(command, capture_output=True, text=True)
        written = {}
        for base, _, names in os.walk(out):
            for name in names:
                path = os.path.join(base, name)
                written[os.path.relpath(path, out)] = (open(path).read(), os.stat(path).st_mtime_ns)
        again = None
        if result.returncode == 0:
            subprocess.run(command, capture_output=True, text=True, check=True)
            again = {rel: os.stat(os.path.join(out, rel)).st_mtime_ns for rel in written}
        return result.returncode, result.stdout + result.stderr, written, again


def main():
    failures = []

    real = subprocess.run([sys.executable, GENERATOR, os.path.join(SOURCE_ROOT, "Runtime/Misc/ClassList.tsv"),
                           os.path.join(SOURCE_ROOT, "Runtime/Misc/ClassLibraries.tsv"), "--check", "--source-root", SOURCE_ROOT],
                          capture_output=True, text=True)
    if real.returncode != 0:
        failures.append("the engine's class list disagrees with its headers:\n" + real.stderr)

    code, output, written, again = run()
    if code != 0:
        failures.append("a good list failed:\n" + output)
    else:
        table = written["Runtime/Misc/ClassListTable.cpp"][0]
        rows = [line.strip() for line in table.splitlines() if line.strip().startswith("{ ")]
        expected = ['{ 18, "EditorExtension", 0, false, &RegisterClass_EditorExtension, &EditorExtension::RegisterClassRecord, NULL },',
                    '{ 25, "Renderer", 18, true, NULL, NULL, &InitializeListedClassWithoutFactory<25> },',
                    '{ 23, "MeshRenderer", 25, false, NULL, NULL, &InitializeListedClassWithoutFactory<23> },',
                    '{ 4, "Transform", 18, false, &RegisterClass_Transform, &Transform::RegisterClassRecord, NULL },']
        if rows != expected:
            failures.append("table rows:\n%s" % "\n".join(rows))
        for text in ("#include \"Runtime/Base/Transform.h\"", "kListedClassCount = 4;", "kListedClassIDBound = 26;"):
            if text not in table:
                failures.append("the table lacks %r" % text)
        if "Runtime/Render/Renderer.h" in table:
            failures.append("the table includes a header of a library above it")
        render = written.get("Runtime/Misc/ClassLists/vorna_render.cpp", ("", 0))[0]
        for text in ("#include \"Runtime/Render/RenderClasses.h\"", "void RegisterRenderClasses()",
                     "SetClassRegistrationFunction(25, &RegisterClass_Renderer, &Renderer::RegisterClassRecord);",
                     "SetClassRegistrationFunction(23, &RegisterClass_MeshRenderer, &MeshRenderer::RegisterClassRecord);"):
            if text not in render:
                failures.append("the render library's list lacks %r:\n%s" % (text, render))
        # The registration functions a header does not declare are declared where they are called.
        for text, where, present in (("int RegisterClass_EditorExtension();", table, True), ("int RegisterClass_Renderer();", render, True),
                                     ("int RegisterClass_MeshRenderer();", render, False)):
            if (text in where) != present:
                failures.append("%s is %s:\n%s" % (text, "missing" if present else "declared again", where))
        if "Runtime/Misc/ClassLists/vorna_base.cpp" in written:
            failures.append("a library of the table got a list of its own")
        if "RegisterRenderClasses();" not in written["Runtime/Misc/ClassLists/AllLibraries.cpp"][0]:
            failures.append("the player's call of all lists misses the render library")
        if "void RegisterRenderClasses(); // vorna_render" not in written["Runtime/Misc/ClassLibraryLists.h"][0]:
            failures.append("the declarations miss the render library")
        ids = written["Runtime/BaseClasses/ClassIDs.h"][0]
        enumerators = [line.strip() for line in ids.splitlines() if line.strip().startswith("kClassID_")]
        if enumerators != ["kClassID_Transform = 4,", "kClassID_EditorExtension = 18,", "kClassID_MeshRenderer = 23,",
                           "kClassID_Renderer = 25,"] or "#define ClassID(name) kClassID_##name" not in ids:
            failures.append("the class ID header:\n" + ids)
        manifest = written["Runtime/Misc/ClassLists.cmake"][0]
        if "set(VORNA_CLASS_LIST_LIBRARIES vorna_render)" not in manifest:
            failures.append("the CMake manifest:\n" + manifest)
        changed = [rel for rel, (_, stamp) in written.items() if again.get(rel) != stamp]
        if changed:
            failures.append("an unchanged run rewrote %s" % changed)

    lines = CLASSES.splitlines(True)
    cases = [
        # (name, classes, libraries, headers, expected texts)
        ("a header names its own class ID", CLASSES, LIBRARIES,
         {"Runtime/Base/Transform.h": "class Transform : public EditorExtension\n{\n    REGISTER_DERIVED_CLASS_WITH_ID(Transform, EditorExtension, 4)\n};\n"},
         ["Runtime/Base/Transform.h:3:", "Transform names its own class ID"]),
        ("abstract differs", CLASSES.replace("Renderer\tEditorExtension\tabstract", "Renderer\tEditorExtension\t-"), LIBRARIES, None,
         ["ClassList.tsv:3:", "Renderer is not abstract here but abstract in Runtime/Render/Renderer.h:3"]),
        ("base differs", CLASSES.replace("4\tTransform\tEditorExtension", "4\tTransform\tRenderer"), LIBRARIES, None,
         ["ClassList.tsv:5:", "Transform derives from Renderer here but from EditorExtension in Runtime/Base/Transform.h"]),
        ("a header registers an unlisted class", CLASSES, LIBRARIES,
         {"Runtime/Render/Extra.h": "class Extra : public Renderer\n{\n    REGISTER_DERIVED_CLASS(Extra, Renderer)\n};\n"},
         ["Runtime/Render/Extra.h:3:", "Extra registers a class that is not in the class list"]),
        ("no header registers a listed class", CLASSES, LIBRARIES, {"Runtime/Base/Transform.h": "#pragma once\n"},
         ["ClassList.tsv:5:", "no header", "registers Transform"]),
        ("two headers register one class", CLASSES, LIBRARIES, {"Runtime/Render/Transform.h": HEADERS["Runtime/Base/Transform.h"]},
         ["ClassList.tsv:5:", "Transform is registered in"]),
        ("duplicate ID", CLASSES + "4\tCamera\tEditorExtension\t-\tvorna_render\n", LIBRARIES, None,
         ["ClassList.tsv:6:", "class ID 4 is also Transform (line 5)"]),
        ("duplicate class", CLASSES + "30\tTransform\tEditorExtension\t-\tvorna_render\n", LIBRARIES, None,
         ["ClassList.tsv:6:", "class Transform is listed twice (first on line 5)"]),
        ("unknown base", CLASSES.replace("23\tMeshRenderer\tRenderer", "23\tMeshRenderer\tRendrer"), LIBRARIES, None,
         ["ClassList.tsv:4:", "base Rendrer of MeshRenderer is not in the list"]),
        ("bases in a circle", CLASSES.replace("18\tEditorExtension\tObject", "18\tEditorExtension\tTransform"), LIBRARIES, None,
         ["ClassList.tsv:2:", "the bases of EditorExtension run in a circle"]),
        ("unknown library", CLASSES.replace("23\tMeshRenderer\tRenderer\t-\tvorna_render", "23\tMeshRenderer\tRenderer\t-\tvorna_rendr"),
         LIBRARIES, None, ["ClassList.tsv:4:", "library vorna_rendr is not in the library list"]),
        ("a library without classes", CLASSES, LIBRARIES + "vorna_empty\tRegisterEmptyClasses\t-\n", None,
         ["ClassLibraries.tsv:4:", "library vorna_empty has no class"]),
        ("a library listed twice", CLASSES, LIBRARIES + "vorna_base\t-\t-\n", None,
         ["ClassLibraries.tsv:4:", "library vorna_base is listed twice (first on line 2)"]),
        ("a table library with a header", CLASSES, LIBRARIES.replace("vorna_base\t-\t-", "vorna_base\t-\tRuntime/Base/Base.h"), None,
         ["ClassLibraries.tsv:2:", "a library registered by the table has no function"]),
        ("a function that is no name", CLASSES, LIBRARIES.replace("RegisterRenderClasses", "Register Render"), None,
         ["ClassLibraries.tsv:3:", "'Register Render' is neither '-' nor a C++ function name"]),
        ("spaces for tabs", CLASSES.replace("4\tTransform\tEditorExtension\t-\tvorna_base", "4 Transform EditorExtension - vorna_base"),
         LIBRARIES, None, ["ClassList.tsv:5:", "1 columns, expected 5 separated by one tab"]),
        ("no column line", "".join(lines[1:]), LIBRARIES, None, ["ClassList.tsv:1:", "expected the column line"]),
        ("an ID that is no number", CLASSES.replace("4\tTransform", "four\tTransform"), LIBRARIES, None,
         ["ClassList.tsv:5:", "'four' is not a class ID"]),
        ("ID zero", CLASSES.replace("4\tTransform", "0\tTransform"), LIBRARIES, None, ["ClassList.tsv:5:", "'0' is not a class ID"]),
        ("a bad abstract column", CLASSES.replace("Renderer\tEditorExtension\tabstract", "Renderer\tEditorExtension\tyes"), LIBRARIES, None,
         ["ClassList.tsv:3:", "the abstract column holds 'yes'"]),
    ]
    for name, classes, libraries, headers, texts in cases:
        code, output, written, _ = run(classes, libraries, headers)
        if code == 0 or not all(t in output for t in texts):
            failures.append("%s: status %d, expected failure with %r\n%s" % (name, code, texts, output))
        elif written:
            failures.append("%s: a failed run wrote %s" % (name, sorted(written)))

    with tempfile.TemporaryDirectory() as root:
        missing = subprocess.run([sys.executable, GENERATOR, os.path.join(root, "none.tsv"), os.path.join(root, "none.tsv"), root,
                                  "--source-root", root], capture_output=True, text=True)
        if missing.returncode == 0 or "none.tsv" not in missing.stderr:
            failures.append("a missing list: status %d\n%s" % (missing.returncode, missing.stderr))

    for failure in failures:
        print(failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
