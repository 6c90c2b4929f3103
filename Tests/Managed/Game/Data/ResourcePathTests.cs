using VornaTest;

[TestFixture]
public class ResourcePathTests
{
    [Test]
    public void StoredPathsLoseThePrefixAndTheExtension()
    {
        string prefix = GameTexts.ProjectResourcePrefix;
        var cases = new[]
        {
            new { path = prefix + "icons/sword.png", resource = "icons/sword" },
            new { path = prefix.ToUpperInvariant() + "icons/sword.png", resource = "icons/sword" },
            new { path = prefix.ToLowerInvariant() + "Icons/Sword", resource = "Icons/Sword" },
            new { path = prefix + "pack.v2/x.tar.gz", resource = "pack.v2/x.tar" },
            new { path = prefix, resource = "" },
            new { path = "Assets/Other/icons/sword.png", resource = (string)null },
            new { path = "x" + prefix + "a.png", resource = (string)null },
            new { path = prefix.Substring(0, prefix.Length - 1), resource = (string)null },
            new { path = "", resource = (string)null },
            new { path = (string)null, resource = (string)null },
        };
        foreach (var c in cases)
        {
            TextureRef reference = new TextureRef();
            reference.path = c.path;
            Assert.AreEqual(c.resource, reference.GetResourcePath(), c.path);
        }
        Assert.AreEqual(17, prefix.Length);
    }
}
