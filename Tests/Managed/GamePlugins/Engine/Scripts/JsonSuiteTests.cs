using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.IO;
using System.Text;
using System.Threading;
using VornaTest;

// The parsing files of an outside JSON test suite, whole and mutated: the reader may give a node
// or raise only the errors it lets through.
[TestFixture]
public class JsonSuiteTests
{
    static string SuiteFolder()
    {
        return Path.Combine(Environment.GetEnvironmentVariable("VORNA_SOURCE_DIR"),
                            "Tests/Managed/GamePlugins/Fixtures/json-test-suite/test_parsing");
    }

    // Null when the text ends as a node that writes back to text, else what went wrong.
    static string Outcome(string text)
    {
        try
        {
            new JsonNode(text).ToJson();
            return null;
        }
        catch (Exception e)
        {
            return e.GetType().FullName + ": " + e.Message;
        }
    }

    // Runs the work on its own thread so that a hang fails the case instead of the player.
    static void WithinTime(Action work, int seconds)
    {
        Exception failure = null;
        Thread worker = new Thread(() =>
        {
            try
            {
                work();
            }
            catch (Exception e)
            {
                failure = e;
            }
        }, 16 * 1024 * 1024);
        worker.Start();
        if (!worker.Join(TimeSpan.FromSeconds(seconds)))
            Assert.Fail("still running after " + seconds + " s");
        if (failure != null)
            throw failure;
    }

    [Test]
    public void EveryFileEndsAsANodeOrAnAllowedError()
    {
        string[] files = Directory.GetFiles(SuiteFolder(), "*.json");
        Assert.AreEqual(318, files.Length);
        List<string> bad = new List<string>();
        WithinTime(() =>
        {
            foreach (string file in files)
            {
                string text = File.ReadAllText(file, Encoding.UTF8);
                string outcome = Outcome(text);
                if (outcome != null)
                    bad.Add(Path.GetFileName(file) + ": " + outcome);
            }
        }, 120);
        Assert.AreEqual(new string[0], bad.ToArray());
        // Every accepted text of the suite that is a structure reads as one.
        List<string> nulls = new List<string>();
        foreach (string file in files)
        {
            string text = File.ReadAllText(file, Encoding.UTF8).Trim(' ', '\t', '\n', '\r');
            if (Path.GetFileName(file).StartsWith("y_", StringComparison.Ordinal) && text.Length > 0 && (text[0] == '[' || text[0] == '{') &&
                new JsonNode(File.ReadAllText(file, Encoding.UTF8)).kind == JsonNode.Kind.Null)
                nulls.Add(Path.GetFileName(file));
        }
        Assert.AreEqual(new string[0], nulls.ToArray());
        // A compact object and array of the suite read as written.
        JsonNode node = new JsonNode(File.ReadAllText(Path.Combine(SuiteFolder(), "y_object_simple.json")));
        Assert.AreEqual(JsonNode.Kind.Object, node.kind);
        Assert.AreEqual("{\"a\":[null]}", node.ToJson());
    }

    // 100,000 nested objects in one pass over their text; the reader keeps the first 1001 levels.
    [Test]
    public void DeeplyNestedObjectsEnd()
    {
        const int levels = 100000;
        StringBuilder text = new StringBuilder();
        for (int i = 0; i < levels; i++)
            text.Append("{\"a\":");
        text.Append('1').Append('}', levels);
        JsonNode root = null;
        WithinTime(() => { root = new JsonNode(text.ToString()); }, 60);
        Assert.AreEqual(JsonNode.Kind.Object, root.kind);
        Assert.AreEqual(JsonNode.Kind.Object, root["a"]["a"].kind);
        root.ToJson();
    }

    [Test]
    public void MutatedFilesEndAsANodeOrAnAllowedError()
    {
        string[] files = Directory.GetFiles(SuiteFolder(), "*.json");
        Array.Sort(files, string.CompareOrdinal);
        Random random = new Random(65);
        List<string> bad = new List<string>();
        int runs = 0;
        WithinTime(() =>
        {
            Stopwatch clock = Stopwatch.StartNew();
            while (clock.ElapsedMilliseconds < 3000 && runs < 1500)
            {
                byte[] bytes = File.ReadAllBytes(files[random.Next(files.Length)]);
                if (bytes.Length == 0)
                    continue;
                if (random.Next(2) == 0)
                    Array.Resize(ref bytes, random.Next(bytes.Length));
                else
                    for (int flips = random.Next(1, 4); flips > 0; flips--)
                        bytes[random.Next(bytes.Length)] ^= (byte)(1 << random.Next(8));
                string text = Encoding.UTF8.GetString(bytes);
                string outcome = Outcome(text);
                if (outcome != null)
                    bad.Add(outcome + " for " + Convert.ToBase64String(bytes));
                runs++;
            }
        }, 120);
        Assert.AreEqual(new string[0], bad.ToArray());
        Assert.IsTrue(runs > 100, runs + " runs");
    }
}
