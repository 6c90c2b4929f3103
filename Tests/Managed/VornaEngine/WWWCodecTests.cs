using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.Globalization;
using System.IO;
using System.Reflection;
using System.Text;
using System.Threading;
using VornaEngine;
using VornaTest;

[TestFixture]
public class WWWCodecTests
{
    static readonly Encoding Latin1 = Encoding.GetEncoding(28591);

    static string RandomText(System.Random random)
    {
        StringBuilder text = new StringBuilder();
        int length = random.Next(0, 24);
        for (int i = 0; i < length; i++)
        {
            int kind = random.Next(100);
            if (kind < 55)
                text.Append((char)random.Next(0x20, 0x7F));
            else if (kind < 60)
                text.Append((char)random.Next(0x00, 0x20));
            else if (kind < 85)
                text.Append((char)random.Next(0x80, 0xD800));
            else
                text.Append(char.ConvertFromUtf32(random.Next(0x10000, 0x110000)));
        }
        return text.ToString();
    }

    static string Run(string program, string arguments)
    {
        ProcessStartInfo start = new ProcessStartInfo(program, arguments);
        start.UseShellExecute = false;
        start.RedirectStandardOutput = true;
        using (Process process = Process.Start(start))
        {
            string output = process.StandardOutput.ReadToEnd();
            process.WaitForExit();
            Assert.AreEqual(0, process.ExitCode, program + " failed: " + output);
            return output;
        }
    }

    [Test]
    public void EscapedTextUnquotesToItselfInPython()
    {
        System.Random random = new System.Random(20261216);
        string folder = Path.Combine(Path.GetTempPath(), "vorna-escape-" + Guid.NewGuid().ToString("N"));
        Directory.CreateDirectory(folder);
        try
        {
            StringBuilder lines = new StringBuilder();
            for (int i = 0; i < 10000; i++)
            {
                string s = RandomText(random);
                string escaped = WWW.EscapeURL(s);
                foreach (char c in escaped)
                {
                    if (!char.IsLetterOrDigit(c) && "()*-._~%+".IndexOf(c) < 0 || c > 0x7E)
                        Assert.Fail("'" + c + "' left unescaped in " + escaped);
                }
                Assert.AreEqual(s, WWW.UnEscapeURL(escaped));
                lines.Append(BitConverter.ToString(Encoding.UTF8.GetBytes(s)).Replace("-", "")).Append('\t').Append(escaped).Append('\n');
            }
            File.WriteAllText(Path.Combine(folder, "escaped.txt"), lines.ToString());
            File.WriteAllText(Path.Combine(folder, "check.py"),
                "import sys, urllib.parse\n" +
                "bad = 0\n" +
                "for line in open(sys.argv[1], encoding='ascii'):\n" +
                "    text, escaped = line.rstrip('\\n').split('\\t')\n" +
                "    if urllib.parse.unquote_plus(escaped) != bytes.fromhex(text).decode('utf-8'):\n" +
                "        bad += 1\n" +
                "        print('mismatch', escaped)\n" +
                "print('bad', bad)\n");
            string output = Run("python3", Path.Combine(folder, "check.py") + " " + Path.Combine(folder, "escaped.txt"));
            Assert.AreEqual("bad 0\n", output);
        }
        finally
        {
            Directory.Delete(folder, true);
        }
    }

    [Test]
    public void EscapingCoversTheTable()
    {
        string[,] cases = {
            { " ", "+" }, { "\n", "%0a" }, { "+", "%2b" }, { "%&=#", "%25%26%3d%23" }, { "()*-._~", "()*-._~" },
            { "é", "%c3%a9" }, { "a/b?c@d", "a%2fb%3fc%40d" }, { "\"\\'", "%22%5c%27" },
        };
        for (int i = 0; i < cases.GetLength(0); i++)
            Assert.AreEqual(cases[i, 1], WWW.EscapeURL(cases[i, 0]), cases[i, 0]);
        Assert.AreEqual("", WWW.EscapeURL(""));
        Assert.IsNull(WWW.EscapeURL(null));
        Assert.AreEqual("%e9", WWW.EscapeURL("é", Latin1));
    }

    [Test]
    public void UnescapingCoversTheTable()
    {
        string[,] cases = {
            { "%zz", "?" }, { "%4", "%4" }, { "a%", "a%" }, { "a+b", "a b" }, { "%C3%A9", "é" }, { "%c3%a9", "é" },
            { "%0\u0005", "\u0005" }, { "%G1", "?" }, { "%2b", "+" },
        };
        for (int i = 0; i < cases.GetLength(0); i++)
            Assert.AreEqual(cases[i, 1], WWW.UnEscapeURL(cases[i, 0]), cases[i, 0]);
        string plain = "no escapes here";
        Assert.IsTrue(ReferenceEquals(plain, WWW.UnEscapeURL(plain)));
        Assert.IsNull(WWW.UnEscapeURL(null));
        Assert.AreEqual("é", WWW.UnEscapeURL("%e9", Latin1));
    }

    [Test]
    public void QuotedPrintableWordsEscapeTheirOwnCharacters()
    {
        Assert.AreEqual("a_=3D=3F=5F=22=5C=C3=A9", WWWCodec.QPEncode("a =?_\"\\é"));
        Assert.AreEqual("a =?_\"\\é", WWWCodec.QPDecode("a_=3D=3F=5F=22=5C=C3=A9"));
        Assert.IsTrue(WWWCodec.IsSevenBitClean(""));
        Assert.IsFalse(WWWCodec.IsSevenBitClean("tab\t"));
        Assert.IsFalse(WWWCodec.IsSevenBitClean("é"));
    }

    [Test]
    public void BoundariesUseEveryLetterAndDigitAndNothingElse()
    {
        HashSet<char> seen = new HashSet<char>();
        for (int i = 0; i < 1000; i++)
        {
            WWWForm form = new WWWForm();
            form.AddBinaryData("f", new byte[1]);
            string contentType = (string)form.headers["Content-Type"];
            Assert.IsTrue(contentType.StartsWith("multipart/form-data; boundary=\"", StringComparison.Ordinal), contentType);
            string boundary = contentType.Substring(31, contentType.Length - 32);
            Assert.AreEqual(40, boundary.Length, contentType);
            foreach (char c in boundary)
            {
                Assert.IsTrue(c >= '0' && c <= '9' || c >= 'A' && c <= 'Z' || c >= 'a' && c <= 'z', contentType);
                seen.Add(c);
            }
        }
        Assert.AreEqual(62, seen.Count);
    }

    [Test]
    public void AFormWithoutFilesIsUrlEncoded()
    {
        WWWForm form = new WWWForm();
        Assert.AreEqual(0, form.data.Length);
        form.AddField("a", "b c");
        form.AddField("n", 42);
        form.AddField("u", "é&=");
        Assert.AreEqual("a=b+c&n=42&u=%c3%a9%26%3d", Encoding.ASCII.GetString(form.data));
        Assert.AreEqual("application/x-www-form-urlencoded", form.headers["Content-Type"]);
        Assert.AreEqual(1, form.headers.Count);
    }

    [Test]
    public void IntegerFieldsIgnoreTheCulture()
    {
        CultureInfo before = Thread.CurrentThread.CurrentCulture;
        CultureInfo odd = (CultureInfo)CultureInfo.InvariantCulture.Clone();
        odd.NumberFormat.NegativeSign = "~";
        Thread.CurrentThread.CurrentCulture = odd;
        try
        {
            WWWForm form = new WWWForm();
            form.AddField("n", -42);
            Assert.AreEqual("n=-42", Encoding.ASCII.GetString(form.data));
        }
        finally
        {
            Thread.CurrentThread.CurrentCulture = before;
        }
    }

    [Test]
    public void AMultipartBodyFramesEveryField()
    {
        byte[] signature = { 0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A };
        byte[] png = { 0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00 };
        WWWForm form = new WWWForm();
        form.AddField("a", "1");
        form.AddBinaryData("sig", signature);
        form.AddBinaryData("pic", png);
        form.AddBinaryData("doc", new byte[] { 0x41 }, "notes.txt", "text/x-notes");
        string contentType = (string)form.headers["Content-Type"];
        string boundary = contentType.Substring(31, 40);
        string expected =
            "\r\n--" + boundary + "\r\nContent-Type: text/plain; charset=\"utf-8\"\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\n1" +
            "\r\n--" + boundary + "\r\nContent-Type: application/octet-stream\r\nContent-Disposition: form-data; name=\"sig\"; filename=\"sig.dat\"\r\n\r\n" +
            Latin1.GetString(signature) +
            "\r\n--" + boundary + "\r\nContent-Type: image/png\r\nContent-Disposition: form-data; name=\"pic\"; filename=\"pic.png\"\r\n\r\n" +
            Latin1.GetString(png) +
            "\r\n--" + boundary + "\r\nContent-Type: text/x-notes\r\nContent-Disposition: form-data; name=\"doc\"; filename=\"notes.txt\"\r\n\r\nA" +
            "\r\n--" + boundary + "--\r\n";
        Assert.AreEqual(expected, Latin1.GetString(form.data));
    }

    [Test]
    public void NamesAQuotedParameterCannotCarryGoAsEncodedWords()
    {
        string[,] cases = {
            { "plain name", "plain name" }, { "é", "=?utf-8?Q?=C3=A9?=" }, { "x\"y", "=?utf-8?Q?x=22y?=" }, { "a=?b", "=?utf-8?Q?a=3D=3Fb?=" },
            { "c\\d", "=?utf-8?Q?c=5Cd?=" }, { "line\r\nbreak", "=?utf-8?Q?line=0D=0Abreak?=" },
        };
        for (int i = 0; i < cases.GetLength(0); i++)
        {
            WWWForm form = new WWWForm();
            form.AddBinaryData("f", new byte[] { 1 }, cases[i, 0]);
            string body = Encoding.UTF8.GetString(form.data);
            Assert.IsTrue(body.Contains("; filename=\"" + cases[i, 1] + "\"\r\n"), cases[i, 0] + ": " + body);
        }
    }
}

[TestFixture]
public class WWWResponseHeaderTests
{
    static Dictionary<string, string> Parse(string text)
    {
        MethodInfo parse = typeof(WWW).GetMethod("ParseResponseHeaders", BindingFlags.NonPublic | BindingFlags.Static);
        try
        {
            return (Dictionary<string, string>)parse.Invoke(null, new object[] { text });
        }
        catch (TargetInvocationException e)
        {
            throw e.InnerException;
        }
    }

    [Test]
    public void LinesSplitAtTheFirstColonAndSpace()
    {
        Dictionary<string, string> headers = Parse("HTTP/1.1 200 OK\r\nContent-Type: text/plain; a: b  \nno separator\rx-custom:tight\r\nSet-Cookie: 1\nset-cookie: 2\n");
        Assert.AreEqual("HTTP/1.1 200 OK", headers["STATUS"]);
        Assert.AreEqual("text/plain; a: b  ", headers["CONTENT-TYPE"]);
        Assert.AreEqual("2", headers["SET-COOKIE"]);
        Assert.AreEqual(3, headers.Count);
    }

    [Test]
    public void OnlyTheFirstLineCanBeTheStatus()
    {
        Dictionary<string, string> headers = Parse("Date: today\nHTTP/1.1 200 OK\n");
        Assert.AreEqual(1, headers.Count);
        Assert.AreEqual("today", headers["DATE"]);
        Assert.AreEqual(0, Parse("").Count);
        Assert.Throws<ArgumentException>(() => Parse(null));
    }

    [Test]
    public void NamesAreUpperCasedWhateverTheCulture()
    {
        CultureInfo before = Thread.CurrentThread.CurrentCulture;
        Thread.CurrentThread.CurrentCulture = new CultureInfo("tr-TR");
        try
        {
            Assert.IsTrue(Parse("x-id: 1\n").ContainsKey("X-ID"));
        }
        finally
        {
            Thread.CurrentThread.CurrentCulture = before;
        }
    }
}
