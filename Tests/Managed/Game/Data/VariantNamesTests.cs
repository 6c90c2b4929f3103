using System;
using VornaTest;

[TestFixture]
public class VariantNamesTests
{
    [Test]
    public void NamesAndNumbersConvertBothWays()
    {
        for (int variant = 0; variant < 4; variant++)
            Assert.AreEqual(variant, VariantNames.FromName(VariantNames.ToName(variant)));
        Assert.AreEqual("Beta", VariantNames.ToName(2));
        Assert.Throws<ArgumentException>(() => VariantNames.FromName("Omega"));
        Assert.Throws<ArgumentException>(() => VariantNames.FromName(""));
        Assert.Throws<ArgumentNullException>(() => VariantNames.FromName(null));
    }
}
