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
            long now = AccountSettings.NowSeconds();
            object[][] cases =
            {
                new object[] { "t", 0L, false },
                new object[] { "t", now + 1, true },
                new object[] { "t", now, false },
                new object[] { "t", now - 1, false },
                new object[] { null, now + 100, false },
                new object[] { "", now + 100, true },
                new object[] { "t", long.MaxValue, true },
            };
            foreach (object[] c in cases)
            {
                AccountSettings.Token = (string)c[0];
                AccountSettings.Expiry = (long)c[1];
                Assert.AreEqual((bool)c[2], AccountSettings.IsSessionValid(), c[0] + " " + c[1]);
            }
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
