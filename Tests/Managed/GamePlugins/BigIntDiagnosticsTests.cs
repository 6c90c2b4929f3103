using System;
using System.IO;
using VornaTest;

namespace GamePluginsTests
{
    [TestFixture]
    public class BigIntDiagnosticsTests
    {
        static string Capture(Action check)
        {
            TextWriter saved = Console.Out;
            StringWriter output = new StringWriter();
            Console.SetOut(output);
            try
            {
                check();
            }
            finally
            {
                Console.SetOut(saved);
            }
            return output.ToString();
        }

        static int Count(string text, string fragment)
        {
            int count = 0;
            for (int at = text.IndexOf(fragment); at >= 0; at = text.IndexOf(fragment, at + 1))
                count++;
            return count;
        }

        [Test]
        public void SelfChecksPassAndReportEachRound()
        {
            string division = Capture(() => BigInt.CheckDivision(40));
            Assert.AreEqual(40, Count(division, "CheckDivision: round"), division);
            string fixedKey = Capture(() => BigInt.CheckRsaFixedKey(4));
            Assert.AreEqual(4, Count(fixedKey, "passed"), fixedKey);
            Assert.IsTrue(fixedKey.StartsWith("e = "), fixedKey);
            string generated = Capture(() => BigInt.CheckRsaGeneratedKey(2));
            Assert.AreEqual(2, Count(generated, "passed"), generated);
            string root = Capture(() => BigInt.CheckSquareRoot(40));
            Assert.AreEqual(40, Count(root, "passed"), root);
            foreach (string output in new[] { division, fixedKey, generated, root })
                Assert.AreEqual(0, Count(output, "error"), output);
        }
    }
}
