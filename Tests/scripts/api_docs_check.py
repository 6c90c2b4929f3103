#!/usr/bin/env python3
"""scripts/check-api-docs on made-up sources: an undocumented public type, method, field or enum
value fails and is named with its file and line, while internal and private members and members
of internal types pass; a malformed comment, a comment naming a missing parameter and one that
documents only some parameters fail; sources that do not compile fail; --xml passes for the
file of the same sources and fails for a stale or missing one. The internal-call generator
writes a member's comment from its documentation list, escaped, and stops on a row naming no
generated member."""

import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
CHECK = os.path.join(ROOT, "scripts", "check-api-docs")
GENERATOR = os.path.join(ROOT, "Runtime", "ScriptBindings", "GenerateInternalCalls.py")

DOCUMENTED = """namespace Api
{
    /// <summary>A thing.</summary>
    public class Thing
    {
        /// <summary>Its size.</summary>
        public int size;
        /// <summary>Scales it.</summary>
        /// <param name="by">the factor</param>
        /// <returns>the new size</returns>
        public int Scale(int by) { return size * by; }
        internal void Hidden() { }
        void Private() { }
    }

    /// <summary>Kinds.</summary>
    public enum Kind
    {
        /// <summary>The first.</summary>
        First
    }

    internal class Helper
    {
        public void Open() { }
    }
}
"""

UNDOCUMENTED = """namespace Api
{
    public class Bare
    {
        public int count;
        /// <summary>Runs.</summary>
        public void Run() { }
        public void Walk() { }
        /// <summary>An <b>open tag.</summary>
        public void Broken() { }
        /// <summary>Adds.</summary>
        /// <param name="other">no such parameter</param>
        public void Add(int value) { }
        /// <summary>Puts.</summary>
        /// <param name="x">the column</param>
        public void Put(int x, int y) { }
    }

    public enum Colour
    {
        Red
    }
}
"""


def run(arguments):
    result = subprocess.run([sys.executable, CHECK] + arguments, stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT, universal_newlines=True)
    return result.returncode, result.stdout


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def expect(condition, what, output=""):
    if not condition:
        sys.stderr.write("FAILED: %s\n%s\n" % (what, output))
        sys.exit(1)


def check_sources(scratch):
    good = os.path.join(scratch, "good")
    write(os.path.join(good, "Sub", "Thing.cs"), DOCUMENTED)
    status, output = run([good])
    expect(status == 0 and output == "", "documented sources pass (the folder is searched below)", output)

    bad = os.path.join(scratch, "bad", "Bare.cs")
    write(bad, UNDOCUMENTED)
    status, output = run([good, bad])
    expect(status == 1, "undocumented members fail", output)
    for line in ["Bare.cs:3: Api.Bare has no documentation comment",
                 "Bare.cs:5: Api.Bare.count has no documentation comment",
                 "Bare.cs:8: Api.Bare.Walk() has no documentation comment",
                 "Bare.cs:19: Api.Colour has no documentation comment",
                 "Bare.cs:21: Api.Colour.Red has no documentation comment"]:
        expect(line in output, "the fault names %r" % line, output)
    for code, number in [("CS1570", 10), ("CS1572", 13), ("CS1573", 16)]:
        expect(("Bare.cs:%d: %s" % (number, code)) in output, "%s is reported at line %d" % (code, number), output)
    for name in ["Run()", "Thing", "Hidden", "Private", "Helper", "Open"]:
        expect(("%s has no documentation" % name) not in output, "%s is not reported" % name, output)

    broken = os.path.join(scratch, "broken", "Broken.cs")
    write(broken, "public class Broken { public void Go( }\n")
    status, output = run([broken])
    expect(status == 1 and "do not compile" in output, "sources that do not compile fail", output)

    status, output = run([os.path.join(scratch, "nothing-here")])
    expect(status == 2, "a missing source is a usage fault", output)


def check_built_file(scratch):
    good = os.path.join(scratch, "good")
    built = os.path.join(scratch, "Built.xml")
    subprocess.run(["mcs", "-nologo", "-target:library", "-doc:" + built, "-out:" + os.path.join(scratch, "Built.dll"),
                    os.path.join(good, "Sub", "Thing.cs")], check=True, stdout=subprocess.DEVNULL)
    status, output = run(["--xml", built, good])
    expect(status == 0, "the built file of the same sources passes", output)

    newer = os.path.join(scratch, "newer")
    write(os.path.join(newer, "Thing.cs"), DOCUMENTED.replace("    internal class Helper",
                                                              "    /// <summary>New.</summary>\n    public class Added { }\n\n    internal class Helper"))
    status, output = run(["--xml", built, newer])
    expect(status == 1 and "T:Api.Added is missing" in output, "a stale built file fails", output)

    status, output = run(["--xml", os.path.join(scratch, "absent.xml"), good])
    expect(status == 1 and "wrote no documentation file" in output, "a missing built file fails", output)


LIST = ("name\tfamily\tnative\towner\tkind\tsignature\ttarget\n"
        "VornaEngine.Thing::get_size\tA\tThing_get_size\tThing\tget\tpublic float\tGetSize\n"
        "VornaEngine.Thing::set_size\tA\tThing_set_size\tThing\tset\tpublic float\tSetSize\n"
        "VornaEngine.Thing::Paint\tA\tThing_CUSTOM_Paint\t-\tcustom\tpublic void(string name)\t-\n"
        "VornaEngine.Thing::Hide\tA\tThing_CUSTOM_Hide\t-\tcustom\tpublic void()\t-\n")
TYPES = "managed\tkind\tnative\nVector3\tstruct\tstruct Vector3f\n"
FAMILIES = "family\tcompanion\tincludes\nA\t-\tRuntime/A/Thing.h\n"


def generate(folder, docs):
    for name, text in [("calls.tsv", LIST), ("types.tsv", TYPES), ("families.tsv", FAMILIES), ("docs.tsv", docs)]:
        write(os.path.join(folder, name), text)
    result = subprocess.run([sys.executable, GENERATOR, os.path.join(folder, "calls.tsv"), os.path.join(folder, "out", "table.cpp"),
                             "--out-dir", os.path.join(folder, "out"), "--types", os.path.join(folder, "types.tsv"),
                             "--families", os.path.join(folder, "families.tsv"), "--docs", os.path.join(folder, "docs.tsv")],
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, universal_newlines=True)
    return result.returncode, result.stdout


def check_generator(scratch):
    folder = os.path.join(scratch, "calls")
    status, output = generate(folder, "# comment\nmember\tsummary\nVornaEngine.Thing::size\tThe size, 0 < size & more.\n"
                                      "VornaEngine.Thing::Paint\tPaints it.\n")
    expect(status == 0, "the generator takes the documentation list", output)
    with open(os.path.join(folder, "out", "Managed", "VornaEngine", "InternalCalls.cs")) as f:
        managed = f.read().splitlines()
    size = next(i for i, line in enumerate(managed) if " size {" in line)
    expect(managed[size - 1].strip() == "/// <summary>The size, 0 &lt; size &amp; more.</summary>",
           "the property carries its escaped comment", "\n".join(managed))
    paint = next(i for i, line in enumerate(managed) if " Paint(" in line)
    expect(managed[paint - 2].strip() == "/// <summary>Paints it.</summary>", "the method carries its comment above its attribute",
           "\n".join(managed))
    hide = next(i for i, line in enumerate(managed) if " Hide(" in line)
    expect(not managed[hide - 2].strip().startswith("///"), "a member the list leaves out has no comment", "\n".join(managed))

    status, output = generate(os.path.join(scratch, "stale"), "member\tsummary\nVornaEngine.Thing::Paint\tPaints.\n"
                                                              "VornaEngine.Thing::get_size\tThe size.\n")
    expect(status == 1 and "docs.tsv:3: VornaEngine.Thing::get_size is no generated managed member" in output,
           "a row naming no generated member stops the generator", output)
    status, output = generate(os.path.join(scratch, "twice"), "member\tsummary\nVornaEngine.Thing::Paint\tA.\nVornaEngine.Thing::Paint\tB.\n")
    expect(status == 1 and "docs.tsv:3: VornaEngine.Thing::Paint is listed twice" in output, "a member listed twice stops it", output)


def main():
    with tempfile.TemporaryDirectory() as scratch:
        check_sources(scratch)
        check_built_file(scratch)
        check_generator(scratch)
    print("api docs check: ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
