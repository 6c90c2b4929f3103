using VornaTest;

[TestFixture]
public class ServiceAddressTests
{
    [Test]
    public void OnlyHttpsOrTheLoopbackNamesMayCarryAccountData()
    {
        object[][] cases =
        {
            new object[] { "https://accounts.example.org/login", true },
            new object[] { "HTTPS://accounts.example.org/", true },
            new object[] { "http://127.0.0.1:18081/account/", true },
            new object[] { "http://localhost/account/", true },
            new object[] { "http://LocalHost:80/", true },
            new object[] { "http://127.0.0.2:18081/account/", false },
            new object[] { "http://accounts.example.org/login", false },
            new object[] { "http://127.0.0.1.example.org/", false },
            new object[] { "http://localhost.example.org/", false },
            new object[] { "ftp://127.0.0.1/", false },
            new object[] { "Account", false },
            new object[] { "", false },
            new object[] { null, false },
        };
        foreach (object[] c in cases)
            Assert.AreEqual((bool)c[1], ServiceAddress.IsAllowed((string)c[0]), (string)c[0] ?? "null");
    }
}
