using VornaTest;

[TestFixture]
public class AccountFlowTests
{
    [Test]
    public void LoggedRepliesLeaveOutTokensAndPasswords()
    {
        string[][] cases =
        {
            new[] { "?status=1&uid=u&token=abc&expiry=5", "?status=1&uid=u&token=(left out)&expiry=5" },
            new[] { "token=abc&password=pw", "token=(left out)&password=(left out)" },
            new[] { "{\"account\":\"a\",\"token\":\"ab\\\"c\",\"password\":\"x\"}", "{\"account\":\"a\",\"token\":(left out),\"password\":(left out)}" },
            new[] { "{\"token\": 12, \"lifetime\":\"3\"}", "{\"token\": (left out), \"lifetime\":\"3\"}" },
            new[] { "?status=1&mytoken=abc", "?status=1&mytoken=abc" },
            new[] { "registered", "registered" },
        };
        foreach (string[] c in cases)
            Assert.AreEqual(c[1], AccountFlow.Redact(c[0]), c[0]);
        Assert.IsNull(AccountFlow.Redact(null));
    }
}
