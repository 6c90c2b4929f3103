using VornaTest;

[TestFixture]
public class AccountSettingsTests
{
    [Test]
    public void ASessionNeedsATokenAndAnExpiryAhead()
    {
        string token = AccountSettings.Token;
        long expiry = AccountSettings.Expiry;
        try
        {
            // The cases hold only within the wall clock's second they were made in: a second that
            // turns while they are checked (a descheduled test on a busy machine) makes them again.
            long now;
            object[][] cases;
            bool[] valid;
            int attempts = 0;
            do
            {
                now = AccountSettings.NowSeconds();
                cases = new object[][]
                {
                    new object[] { "t", 0L, false },
                    new object[] { "t", now + 1, true },
                    new object[] { "t", now, false },
                    new object[] { "t", now - 1, false },
                    new object[] { null, now + 100, false },
                    new object[] { "", now + 100, true },
                    new object[] { "t", long.MaxValue, true },
                };
                valid = new bool[cases.Length];
                for (int i = 0; i < cases.Length; i++)
                {
                    AccountSettings.Token = (string)cases[i][0];
                    AccountSettings.Expiry = (long)cases[i][1];
                    valid[i] = AccountSettings.IsSessionValid();
                }
            } while (AccountSettings.NowSeconds() != now && ++attempts < 10);
            Assert.IsTrue(attempts < 10, "ten tries, each crossing a second of the wall clock");
            for (int i = 0; i < cases.Length; i++)
                Assert.AreEqual((bool)cases[i][2], valid[i], cases[i][0] + " " + cases[i][1]);
        }
        finally
        {
            AccountSettings.Token = token;
            AccountSettings.Expiry = expiry;
        }
    }

    [Test]
    public void ThePasswordDigestIsTheSha1OfPasswordThenName()
    {
        Assert.AreEqual(HashUtil.ComputeSha1HexDigest("pwann"), AccountSettings.PasswordDigest("pw", "ann"));
        Assert.AreNotEqual(AccountSettings.PasswordDigest("pw", "ann"), AccountSettings.PasswordDigest("ann", "pw"));
    }
}
