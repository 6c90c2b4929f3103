using System;
using System.Collections.Generic;
using System.Globalization;
using System.Text;
using VornaEngine;
using VornaTest;

[TestFixture]
public class JsonNodeTests
{
    static JsonNode ParseQuietly(string text, int expectedWarnings)
    {
        using (LogCapture warnings = new LogCapture(LogType.Warning))
        {
            JsonNode node = new JsonNode(text);
            Assert.AreEqual(expectedWarnings, warnings.Messages.Count, "warnings for " + text);
            return node;
        }
    }

    [Test]
    public void LiteralsInAnyCaseAreBooleansButOnlyLowerCaseNullIsSilent()
    {
        foreach (string text in new[] { "True", "TRUE", "true" })
        {
            JsonNode node = ParseQuietly(text, 0);
            Assert.AreEqual(JsonNode.Kind.Boolean, node.kind, text);
            Assert.IsTrue(node.flag, text);
        }
        JsonNode no = ParseQuietly("FaLsE", 0);
        Assert.AreEqual(JsonNode.Kind.Boolean, no.kind);
        Assert.IsFalse(no.flag);
        Assert.AreEqual(JsonNode.Kind.Null, ParseQuietly("null", 0).kind);
        Assert.AreEqual(JsonNode.Kind.Null, ParseQuietly("NULL", 1).kind);
        Assert.AreEqual(JsonNode.Kind.Null, ParseQuietly("", 0).kind);
        Assert.AreEqual(JsonNode.Kind.Null, ParseQuietly(null, 0).kind);
    }

    [Test]
    public void EmptyStructuresHoldOneNullValue()
    {
        JsonNode array = ParseQuietly("[]", 0);
        Assert.AreEqual(JsonNode.Kind.Array, array.kind);
        Assert.AreEqual(1, array.values.Count);
        Assert.AreEqual(JsonNode.Kind.Null, array.GetAt(0).kind);

        JsonNode obj = ParseQuietly("{}", 0);
        Assert.AreEqual(JsonNode.Kind.Object, obj.kind);
        Assert.AreEqual(1, obj.values.Count);
        Assert.AreEqual(0, obj.keys.Count);
        Assert.AreEqual(JsonNode.Kind.Null, obj.GetAt(0).kind);
        // The key list is shorter than the value list: the value without a key is not written.
        Assert.AreEqual("{}", obj.ToJson());
        Assert.AreEqual("{\"a\":1}", ParseQuietly("{\"a\":1,}", 0).ToJson());
    }

    [Test]
    public void CompactMembersKeepTheirTexts()
    {
        JsonNode node = ParseQuietly("{\"a\":1,\"b\":\"x\"}", 0);
        Assert.AreEqual(new[] { "a", "b" }, node.keys.ToArray());
        JsonNode a = node.GetField("a");
        Assert.AreEqual(JsonNode.Kind.Number, a.kind);
        Assert.AreEqual(1.0, a.number);
        Assert.AreEqual("1", a.text);
        Assert.AreEqual(JsonNode.Kind.String, node["b"].kind);
        Assert.AreEqual("x", node["b"].text);
        Assert.IsNull(node.GetField("A"));
        Assert.IsTrue(node.HasMember("b"));
        Assert.IsFalse(node.HasMember("c"));
        Assert.AreEqual("{\"a\":1,\"b\":\"x\"}", node.ToJson());
        Assert.AreEqual(node.ToJson(), node.ToString());
    }

    [Test]
    public void ABracketInsideQuotesHidesTheObjectsEnd()
    {
        JsonNode node = ParseQuietly("{\"a\":\"[x\"}", 0);
        Assert.AreEqual(JsonNode.Kind.Object, node.kind);
        Assert.AreEqual(new[] { "a" }, node.keys.ToArray());
        Assert.AreEqual(0, node.values.Count);
    }

    [Test]
    public void SpacesAroundTokensAreKept()
    {
        JsonNode node = ParseQuietly("{ \"a\" : 1 }", 0);
        Assert.AreEqual(new[] { "\"a\"" }, node.keys.ToArray());
        Assert.AreEqual(" 1 ", node.GetAt(0).text);
        Assert.AreEqual(1.0, node.GetAt(0).number);

        JsonNode five = ParseQuietly(" 5", 0);
        Assert.AreEqual(JsonNode.Kind.Number, five.kind);
        Assert.AreEqual(" 5", five.text);
        Assert.AreEqual(5.0, five.number);
    }

    [Test]
    public void AnEscapedQuoteStaysInTheText()
    {
        JsonNode node = ParseQuietly("[\"a\\\",b\",2]", 0);
        Assert.AreEqual(2, node.values.Count);
        Assert.AreEqual("a\\\",b", node.GetAt(0).text);
        Assert.AreEqual(2.0, node.GetAt(1).number);
        Assert.AreEqual("[\"a\\\",b\",2]", node.ToJson());
        Assert.AreEqual("\\u00e9", ParseQuietly("\"\\u00e9\"", 0).text);
    }

    [Test]
    public void ClonesGoThroughText()
    {
        Assert.AreEqual("", JsonNode.MakeArray().ToJson());
        Assert.AreEqual(JsonNode.Kind.Null, JsonNode.MakeArray().Clone().kind);
        Assert.AreEqual("null", JsonNode.MakeObject().ToJson());
        Assert.AreEqual(JsonNode.Kind.Null, JsonNode.MakeObject().Clone().kind);

        JsonNode reply = ParseQuietly("{\"list\":[1,2.5,\"s\",true,null],\"o\":{\"k\":false}}", 0);
        JsonNode copy = reply.Clone();
        Assert.IsFalse(ReferenceEquals(reply, copy));
        Assert.AreEqual(reply.ToJson(), copy.ToJson());
        Assert.AreEqual(5, copy["list"].values.Count);
    }

    [Test]
    public void LookupsByKeyAndByPositionIgnoreTheKind()
    {
        JsonNode array = ParseQuietly("[1,2]", 0);
        Assert.IsNull(array.GetField("0"));
        Assert.IsFalse(array.HasMember("0"));
        JsonNode obj = ParseQuietly("{\"a\":1,\"b\":2,\"a\":3}", 0);
        Assert.AreEqual(2.0, obj.GetAt(1).number);
        Assert.AreEqual(1.0, obj["a"].number);
        Assert.Throws<ArgumentOutOfRangeException>(() => obj.GetAt(3));
        Assert.Throws<ArgumentOutOfRangeException>(() => obj.GetAt(-1));
    }

    [Test]
    public void BuiltStringsAreWrittenWithoutEscaping()
    {
        JsonNode node = JsonNode.MakeObject();
        node.AddMember("q", "say \"hi\"");
        node.AddMember("n", 3);
        node.AddMember("b", true);
        node.AddMember("f", 0.5f);
        Assert.AreEqual("{\"q\":\"say \"hi\"\",\"n\":3,\"b\":true,\"f\":0.5}", node.ToJson());
    }

    [Test]
    public void BuildingChangesTheKindWithOneWarningPerChange()
    {
        JsonNode node = new JsonNode();
        using (LogCapture warnings = new LogCapture(LogType.Warning))
        {
            node.Append(16777217);
            node.Append(true);
            node.Append((JsonNode)null);
            Assert.AreEqual(1, warnings.Messages.Count);
            node.AddMember("k", 1);
            Assert.AreEqual(2, warnings.Messages.Count);
        }
        Assert.AreEqual(16777216.0, node.GetAt(0).number);
        Assert.AreEqual(JsonNode.Kind.Object, node.kind);
        // The former elements stay as values without keys.
        Assert.AreEqual(3, node.values.Count);
        Assert.AreEqual(1, node.keys.Count);
    }

    [Test]
    public void MergeReplacesScalarsLastAndMergesStructures()
    {
        JsonNode left = ParseQuietly("{\"a\":1,\"b\":2,\"o\":{\"x\":1}}", 0);
        JsonNode right = ParseQuietly("{\"a\":5,\"o\":{\"y\":2},\"n\":[1]}", 0);
        left.MergeFrom(right);
        Assert.AreEqual("{\"b\":2,\"o\":{\"x\":1,\"y\":2},\"a\":5,\"n\":[1]}", left.ToJson());
        Assert.IsTrue(ReferenceEquals(right["n"], left["n"]));

        JsonNode array = ParseQuietly("[1]", 0);
        JsonNode.MergeInto(left, array);
        Assert.AreEqual(4, left.values.Count);
    }

    [Test]
    public void ResetEmptiesTheNode()
    {
        JsonNode node = ParseQuietly("{\"a\":1}", 0);
        node.Reset();
        Assert.AreEqual(JsonNode.Kind.Null, node.kind);
        Assert.AreEqual("", node.text);
        Assert.AreEqual(0, node.values.Count);
        Assert.AreEqual(0, node.keys.Count);
    }

    [Test]
    public void StringMapsTakeScalarsOnly()
    {
        JsonNode node = ParseQuietly("{\"s\":\"t\",\"n\":2.5,\"b\":true,\"o\":{\"x\":1},\"z\":null}", 0);
        JsonNode array = ParseQuietly("[1]", 0);
        Dictionary<string, string> map;
        using (LogCapture warnings = new LogCapture(LogType.Warning))
        {
            map = node.ToStringMap();
            Assert.AreEqual(2, warnings.Messages.Count);
            Assert.IsNull(array.ToStringMap());
            Assert.AreEqual(3, warnings.Messages.Count);
        }
        Assert.AreEqual(3, map.Count);
        Assert.AreEqual("t", map["s"]);
        Assert.AreEqual("2.5", map["n"]);
        Assert.AreEqual("True", map["b"]);
        Assert.Throws<ArgumentException>(() => ParseQuietly("{\"a\":1,\"a\":2}", 0).ToStringMap());
    }

    [Test]
    public void NumbersIgnoreTheCurrentCulture()
    {
        JsonNode node = ParseQuietly("1.5", 0);
        Assert.AreEqual(1.5, node.number);
        Assert.AreEqual("0.5", new JsonNode(0.5f).ToJson());
        Assert.AreEqual("[1.25,-3E+20]", ParseQuietly("[1.25,-3e20]", 0).ToJson());
        Assert.AreEqual("0.5", new JsonNode("{\"a\":0.5}").ToStringMap()["a"]);
        Assert.AreEqual(1234.0, ParseQuietly("1,234", 0).number);
    }

    [Test]
    public void CultureIsTheOneTheEnvironmentNames()
    {
        string lang = Environment.GetEnvironmentVariable("LANG") ?? "";
        if (lang.StartsWith("de_DE"))
            Assert.AreEqual(",", CultureInfo.CurrentCulture.NumberFormat.NumberDecimalSeparator);
    }

    [Test]
    public void TextsThatOnceEscapedTheParseGiveValues()
    {
        JsonNode huge = ParseQuietly("[1e400,-1e400,1e-400]", 0);
        Assert.AreEqual(double.PositiveInfinity, huge.GetAt(0).number);
        Assert.AreEqual("1e400", huge.GetAt(0).text);
        Assert.AreEqual(double.NegativeInfinity, huge.GetAt(1).number);
        Assert.AreEqual(0.0, huge.GetAt(2).number);
        JsonNode quote = ParseQuietly("[']", 0);
        Assert.AreEqual(JsonNode.Kind.String, quote.GetAt(0).kind);
        Assert.AreEqual("", quote.GetAt(0).text);
        Assert.AreEqual("", ParseQuietly("\"", 0).text);
        // White space around a whole structure text is dropped; inside it is kept as before.
        JsonNode spaced = ParseQuietly(" \n[ 1]\t", 0);
        Assert.AreEqual(JsonNode.Kind.Array, spaced.kind);
        Assert.AreEqual(" 1", spaced.GetAt(0).text);
    }

    // Every structure is split in one pass: the results are those of splitting each again.
    [Test]
    public void IrregularTextsSplitAsEachStructureAlone()
    {
        string[] texts = { "{\"a\":{\"b\":[1,{\"c\":2}]},\"d\":[[],[3]]}", "[1]]x]", "{\"a\":[1}]}", "[[1,2]x,3]", "{[1,2]:3,\"k\":[4]}",
                           "[\"a\\\",[\",2]", "{\"a\":{\"b\":1}[x,y],\"c\":2}", "[{\"a\":1},[2]]junk", "[1,[2,[3,[4]]]]" };
        foreach (string text in texts)
        {
            JsonNode node = ParseAny(text);
            Assert.AreEqual(Reference(text), Describe(node), text);
            node.ToJson();
        }
    }

    static string Describe(JsonNode node)
    {
        StringBuilder b = new StringBuilder();
        b.Append((int)node.kind).Append('<').Append(node.text).Append('>');
        foreach (string key in node.keys)
            b.Append('k').Append(key).Append(';');
        foreach (JsonNode value in node.values)
            b.Append('(').Append(Describe(value)).Append(')');
        return b.ToString();
    }

    // The splitting of each text on its own, as the reader's rules state it.
    static string Reference(string s)
    {
        StringBuilder b = new StringBuilder();
        if (s.Length > 0 && (s[0] == '[' || s[0] == '{'))
        {
            b.Append(s[0] == '[' ? 4 : 3).Append("<>");
            List<string> keys = new List<string>();
            List<string> values = new List<string>();
            int level = 0, t = 0;
            bool inQuote = false, afterColon = false;
            for (int i = 1; i < s.Length; i++)
            {
                char c = s[i];
                if (c == '\\') { i++; continue; }
                if (c == '"') inQuote = !inQuote;
                if (c == '[' || c == '{') level++;
                if (level == 0 && !inQuote)
                {
                    if (c == ':' && !afterColon) { afterColon = true; if (i - t - 3 >= 0) keys.Add(s.Substring(t + 2, i - t - 3)); t = i; }
                    else if (c == ',') { afterColon = false; values.Add(Reference(s.Substring(t + 1, i - t - 1))); t = i; }
                    else if (c == ']' || c == '}') values.Add(Reference(s.Substring(t + 1, i - t - 1)));
                }
                if (c == ']' || c == '}') level--;
            }
            foreach (string key in keys)
                b.Append('k').Append(key).Append(';');
            foreach (string value in values)
                b.Append('(').Append(value).Append(')');
            return b.ToString();
        }
        return Describe(ParseAny(s));
    }

    static JsonNode ParseAny(string text)
    {
        using (new LogCapture(LogType.Warning))
        using (new LogCapture(LogType.Log))
            return new JsonNode(text);
    }

    [Test]
    public void DeepNestingBecomesNullBelowTheLimit()
    {
        const int levels = 10000;
        string text = new string('[', levels) + "1" + new string(']', levels);
        JsonNode root;
        using (LogCapture warnings = new LogCapture(LogType.Warning))
        {
            root = new JsonNode(text);
            Assert.AreEqual(1, warnings.Messages.Count);
        }
        JsonNode node = root;
        for (int depth = 0; depth < JsonNode.MaxDepth + 1; depth++)
        {
            Assert.AreEqual(JsonNode.Kind.Array, node.kind, "depth " + depth);
            Assert.AreEqual(1, node.values.Count);
            node = node.GetAt(0);
        }
        Assert.AreEqual(JsonNode.Kind.Null, node.kind);
        // 1001 levels are written: the innermost array's null element is not.
        Assert.AreEqual(new string('[', 1001) + new string(']', 1001), root.ToJson().Replace("null", ""));
    }

    [Test]
    public void MergingStopsAtTheDepthLimit()
    {
        JsonNode cycle = JsonNode.MakeObject();
        cycle.AddMember("o", cycle);
        JsonNode other = JsonNode.MakeObject();
        other.AddMember("o", JsonNode.MakeObject());
        Assert.Throws<InvalidOperationException>(() => cycle.MergeFrom(cycle));
        other.MergeFrom(ParseQuietly("{\"o\":{\"k\":1}}", 0));
        Assert.AreEqual("{\"o\":{\"k\":1}}", other.ToJson());
    }
}
