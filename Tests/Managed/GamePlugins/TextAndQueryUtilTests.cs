using System;
using System.Collections;
using System.Diagnostics;
using VornaTest;

namespace GamePluginsTests
{
    [TestFixture]
    public class TextAndQueryUtilTests
    {
        [Test]
        public void EscapesAreDecoded()
        {
            Assert.AreEqual("café", TextUtil.ReplaceMatches("caf\\u00e9"));
            Assert.AreEqual("\u00e9\u4e2dx\\u12", TextUtil.ReplaceMatches("\\u00E9\\u4e2dx\\u12"));
            Assert.AreEqual("no escapes", TextUtil.ReplaceMatches("no escapes"));
            Assert.Throws<FormatException>(() => TextUtil.ReplaceMatches("\\uzz12"));
            Assert.Throws<ArgumentNullException>(() => TextUtil.ReplaceMatches(null));
        }

        [Test]
        public void QueriesSplitIntoPairs()
        {
            Hashtable table = QueryUtil.ParseQuery("u?a=1&b=2&c");
            Assert.AreEqual(2, table.Count);
            Assert.AreEqual("1", table["a"]);
            Assert.AreEqual("2", table["b"]);
            table = QueryUtil.ParseQuery("x=1=2&y=3");
            Assert.AreEqual(1, table.Count);
            Assert.AreEqual("3", table["y"]);
            table = QueryUtil.ParseQuery("a?b?k= v%20&&=");
            Assert.AreEqual(" v%20", table["b?k"]);
            Assert.AreEqual("", table[""]);
            Assert.Throws<ArgumentException>(() => QueryUtil.ParseQuery("k=1&k=2"));
            Assert.Throws<NullReferenceException>(() => QueryUtil.ParseQuery(null));
        }

        [Test]
        public void ThePatternMatchesAddresses()
        {
            Assert.IsTrue(QueryUtil.MatchesPattern("Player.One@Example.com"));
            Assert.IsFalse(QueryUtil.MatchesPattern("no address here"));
            Assert.IsFalse(QueryUtil.MatchesPattern("a@b"));
        }

        [Test]
        public void UnixTimeIsTheSystemClocks()
        {
            ProcessStartInfo start = new ProcessStartInfo("date", "+%s") { UseShellExecute = false, RedirectStandardOutput = true };
            long before = TextUtil.UnixTimeNow();
            long clock;
            using (Process date = Process.Start(start))
            {
                clock = long.Parse(date.StandardOutput.ReadToEnd().Trim());
                date.WaitForExit();
            }
            long after = TextUtil.UnixTimeNow();
            Assert.IsTrue(before - 1 <= clock && clock <= after + 1, before + " " + clock + " " + after);
        }
    }
}
