using System.Collections.Generic;
using VornaTest;

[TestFixture]
public class NativeMessageReceiverTests
{
    [Test]
    public void PairsSplitAtAmpersandAndEquals()
    {
        Dictionary<string, string> two = NativeMessageReceiver.ParsePairs("a=1&b=2");
        Assert.AreEqual(2, two.Count);
        Assert.AreEqual("1", two["a"]);
        Assert.AreEqual("2", two["b"]);
        Assert.AreEqual("2", NativeMessageReceiver.ParsePairs("a=1&a=2")["a"], "the last value of a repeated key");
        Dictionary<string, string> bare = NativeMessageReceiver.ParsePairs("a");
        Assert.AreEqual(1, bare.Count);
        Assert.AreEqual("", bare["a"]);
        Assert.AreEqual("x=y", NativeMessageReceiver.ParsePairs("k=x=y")["k"], "a value keeps later equals signs");
        Assert.AreEqual("", NativeMessageReceiver.ParsePairs("")[""]);
        Assert.IsNull(NativeMessageReceiver.ParsePairs(null));
    }
}
