using System;
using System.Diagnostics;
using VornaTest;

[TestFixture]
public class RequestKeyTests
{
    // A fresh 128-character key from openssl (64 random bytes in hex).
    static string MadeKey()
    {
        ProcessStartInfo start = new ProcessStartInfo("openssl", "rand -hex 64");
        start.UseShellExecute = false;
        start.RedirectStandardOutput = true;
        using (Process openssl = Process.Start(start))
        {
            string key = openssl.StandardOutput.ReadToEnd().Trim();
            openssl.WaitForExit();
            Assert.AreEqual(0, openssl.ExitCode, "openssl rand");
            return key;
        }
    }

    // One case: the key is cached once made, so the refusals come first.
    [Test]
    public void AWrongLengthIsRefusedAndTheRightKeyIsBuiltOnceAndKept()
    {
        Func<string> kept = RequestUtil.RequestKeySource;
        try
        {
            string key = MadeKey();
            foreach (string wrong in new[] { null, "", key.Substring(1), key + "0" })
            {
                RequestUtil.RequestKeySource = () => wrong;
                try
                {
                    RequestUtil.GetRequestKey();
                    Assert.Fail("a key of " + (wrong == null ? 0 : wrong.Length) + " characters was taken");
                }
                catch (InvalidOperationException e)
                {
                    Assert.IsTrue(e.Message.Contains(RequestUtil.RequestKeySetting) && e.Message.Contains("128"), e.Message);
                }
            }
            int reads = 0;
            RequestUtil.RequestKeySource = () => { reads++; return key; };
            string first = RequestUtil.GetRequestKey();
            RequestUtil.RequestKeySource = () => { reads++; return MadeKey(); };
            string second = RequestUtil.GetRequestKey();
            Assert.AreEqual(128, first.Length);
            Assert.AreEqual(key, first);
            Assert.IsTrue(ReferenceEquals(first, second), "the same object both times");
            Assert.AreEqual(1, reads, "the setting is read once");
        }
        finally
        {
            RequestUtil.RequestKeySource = kept;
        }
    }
}
