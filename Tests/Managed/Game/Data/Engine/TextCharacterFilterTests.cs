using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

[TestFixture]
public class TextCharacterFilterTests
{
    // The first scene's filter: base "abc"; pair one "ABCD" / "wxyz"; pair two "ABCD" / "klmn".
    [Test]
    public void TheFirstRepertoireTakesPairTwosCounterparts()
    {
        GameObject filter = GameObject.Find("Filter");
        Assert.IsNotNull(filter);
        int mode = GameAssets.CharSetMode;
        try
        {
            Assert.IsTrue(TextCharacterFilter.Live == filter.GetComponent<TextCharacterFilter>());
            Assert.AreEqual(1, mode);
            Assert.AreEqual("aAz?B", TextCharacterFilter.Filter("akz?B"));
            Assert.AreEqual("DD", TextCharacterFilter.Filter("nD"));
            Assert.AreEqual("", TextCharacterFilter.Filter(""));
            Assert.IsNull(TextCharacterFilter.Filter(null));
            Assert.IsTrue(TextCharacterFilter.IsSupported('a', false));
            Assert.IsFalse(TextCharacterFilter.IsSupported('a', true), "the base set is skipped");
            Assert.IsTrue(TextCharacterFilter.IsSupported('C', true));
            Assert.AreEqual('B', TextCharacterFilter.MapCharacter('l'));
            Assert.AreEqual('\0', TextCharacterFilter.MapCharacter('w'));
            GameAssets.CharSetMode = 2;
            Assert.AreEqual("ayk", TextCharacterFilter.Filter("aCk"));
            Assert.IsTrue(TextCharacterFilter.IsSupported('m', true));
            GameAssets.CharSetMode = 0;
            Assert.AreEqual("ak", TextCharacterFilter.Filter("ak"));
            Assert.IsFalse(TextCharacterFilter.IsSupported('A', true));
            Assert.AreEqual('\0', TextCharacterFilter.MapCharacter('k'));
        }
        finally
        {
            GameAssets.CharSetMode = mode;
            VornaEngine.Object.DestroyImmediate(filter);
        }
        Assert.IsTrue(TextCharacterFilter.Live == null);
        Assert.AreEqual("akz", TextCharacterFilter.Filter("akz"));
        Assert.IsFalse(TextCharacterFilter.IsSupported('a', false));
        Assert.AreEqual('\0', TextCharacterFilter.MapCharacter('k'));
    }

    [Test]
    public void UnequalPairsAreReportedAndMapOnlyWithinTheShorterText()
    {
        GameObject holder = new GameObject("Filter");
        try
        {
            TextCharacterFilter filter = holder.AddComponent<TextCharacterFilter>();
            Assert.IsTrue(TextCharacterFilter.Live == filter);
            Assert.AreEqual("k", TextCharacterFilter.Filter("k"), "no texts: nothing maps");
            List<string> lines = new List<string>();
            Application.RegisterLogCallback((text, stack, type) => lines.Add(type + ": " + text));
            try
            {
                filter.Build(null, "AB", "xy", "AB", "klmn");
            }
            finally
            {
                Application.RegisterLogCallback(null);
            }
            Assert.AreEqual(3, lines.Count);
            Assert.IsTrue(lines[0].StartsWith("Log: ") && lines[0].Contains("2"), lines[0]);
            Assert.IsTrue(lines[1].StartsWith("Log: ") && lines[1].Contains("4"), lines[1]);
            Assert.IsTrue(lines[2].StartsWith("Warning: "), lines[2]);
            Assert.AreEqual("AB", TextCharacterFilter.Filter("kl"));
            Assert.AreEqual("mn", TextCharacterFilter.Filter("mn"), "past the shorter text nothing maps");
            filter.Build("", "A", null, "AB", "kl");
            Assert.AreEqual("kl", TextCharacterFilter.Filter("kl"), "an incomplete pair maps nothing");
        }
        finally
        {
            VornaEngine.Object.DestroyImmediate(holder);
        }
    }

    [Test]
    public IEnumerator ASecondFilterRemovesItself()
    {
        GameObject first = new GameObject("First Filter", typeof(TextCharacterFilter));
        GameObject second = new GameObject("Second Filter", typeof(TextCharacterFilter));
        try
        {
            TextCharacterFilter kept = first.GetComponent<TextCharacterFilter>();
            Assert.IsTrue(TextCharacterFilter.Live == kept);
            kept.Build(null, "AB", "xy", "AB", "kl");
            yield return null;
            Assert.IsTrue(second == null);
            Assert.IsTrue(TextCharacterFilter.Live == kept);
            Assert.AreEqual("A", TextCharacterFilter.Filter("k"));
        }
        finally
        {
            VornaEngine.Object.DestroyImmediate(first);
        }
    }
}
