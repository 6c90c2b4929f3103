using System;
using VornaTest;

[TestFixture]
public class GameAssetsTests
{
    // Channels 0-4, 7 and 10 share the base text; 5 and 6, 8 and 13, 9 and 11 a text each; 12 none.
    [Test]
    public void ChannelTablesFollowTheirPatterns()
    {
        foreach (string[] table in new[] { GameAssets.ChannelTableA, GameAssets.ServerAddressTable })
        {
            Assert.AreEqual(14, table.Length);
            foreach (int i in new[] { 1, 2, 3, 4, 7, 10 })
                Assert.IsTrue(ReferenceEquals(table[0], table[i]), "entry " + i);
            Assert.AreEqual(table[5], table[6]);
            Assert.AreEqual(table[8], table[13]);
            Assert.AreEqual(table[9], table[11]);
            Assert.IsNull(table[12]);
            Assert.AreEqual(4, new System.Collections.Generic.HashSet<string>(new[] { table[0], table[5], table[8], table[9] }).Count);
        }
        Assert.AreEqual(GameAssets.BaseTextA, GameAssets.ChannelTableA[0]);
        Assert.AreEqual(GameAssets.BaseTextB, GameAssets.ServerAddressTable[0]);
        foreach (string[] table in new[] { GameAssets.StorePageTable, GameAssets.LinkTable })
        {
            Assert.AreEqual(14, table.Length);
            for (int i = 0; i < 14; i++)
                Assert.AreEqual(i == 0 || i == 4 || i == 11 || i == 13, table[i] != null, "entry " + i);
        }
        foreach (int i in new[] { 0, 4, 11, 13 })
            Assert.IsTrue(GameAssets.LinkTable[i].StartsWith(GameAssets.BaseTextC, StringComparison.Ordinal));
        string[] paths = { GameAssets.PathText1, GameAssets.PathText2, GameAssets.PathText3, GameAssets.PathText4,
                           GameAssets.PathText5, GameAssets.PathText6, GameAssets.PathText7 };
        foreach (string path in paths)
            Assert.IsTrue(path.StartsWith(GameAssets.PathBase, StringComparison.Ordinal) && path.Length > GameAssets.PathBase.Length, path);
        Assert.AreEqual(7, new System.Collections.Generic.HashSet<string>(paths).Count);
    }

    // Every address is a local one until the build's configuration says otherwise.
    [Test]
    public void AddressesAndSwitchesStartAtTheirDefaults()
    {
        foreach (string address in new[] { GameAssets.BaseTextA, GameAssets.BaseTextB, GameAssets.BaseTextC,
                                           GameAssets.TestServerAddress, GameAssets.PathBase, GameAssets.StorePageTable[0] })
            Assert.IsTrue(address.StartsWith("http://127.0.0.1:", StringComparison.Ordinal), address);
        Assert.IsFalse(GameAssets.DebugMode);
        Assert.IsFalse(GameAssets.OnlineMode);
        Assert.AreEqual("", GameAssets.ServerPublicKey);
        Assert.AreEqual(1, GameAssets.CharSetMode);
        Assert.AreEqual(0, GameAssets.ChannelIndex);
        Assert.IsTrue(GameAssets.SoundEnabled && GameAssets.MusicEnabled && GameAssets.UseLoadingScreen);
        Assert.AreEqual(4043, GameAssets.SessionNumber1);
    }
}
