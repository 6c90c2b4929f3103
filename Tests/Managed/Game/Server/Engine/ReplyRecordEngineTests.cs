using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// Reply records with the engine's log and the game's character filter.
[TestFixture]
public class ReplyRecordEngineTests
{
    [Test]
    public void ValidityTestsWriteTheirOwnLines()
    {
        List<string> lines = new List<string>();
        Application.RegisterLogCallback((text, stack, type) => lines.Add(text));
        try
        {
            Assert.IsFalse(GamePlayerStatusData.IsValid(new JsonNode("{\"x\":1}")));
            Assert.IsFalse(GamePlayerStatusData.IsValid(new JsonNode("[1]")));
            Assert.IsFalse(GameLoginPlayerCharData.IsValid(new JsonNode("{\"x\":1}")));
            Assert.IsFalse(GameVersusTeamData.IsValid(null));
        }
        finally
        {
            Application.RegisterLogCallback(null);
        }
        Assert.AreEqual(new[] { ServerTexts.StatusMissingLine, ServerTexts.ObjectExpectedLine, ServerTexts.ArrayExpectedLine, ServerTexts.ObjectExpectedLine }, lines.ToArray());
    }

    // "\u006b" cleans to "k", which the first repertoire maps to "A"; filtered first it would stay "k".
    [Test]
    public void AFriendsNameIsCleanedThenFiltered()
    {
        GameObject holder = null;
        if (TextCharacterFilter.Live == null)
        {
            holder = new GameObject("ReplyFilter");
            holder.AddComponent<TextCharacterFilter>().Build("abc", "ABCD", "wxyz", "ABCD", "klmn");
        }
        int mode = GameAssets.CharSetMode;
        GameAssets.CharSetMode = 1;
        try
        {
            GameLoginPlayerFriendData friends = new GameLoginPlayerFriendData();
            friends.Parse(new JsonNode("[[\"h\"],[1,\"id\",\"\\u006bz\",\"x\"]]"));
            Assert.AreEqual("Az", friends.list[0].Name);
            GameCollectionData collection = new GameCollectionData();
            collection.Parse(new JsonNode("[[\"h\"],[1,\"t\",null,\"\\u006b\",4,5,6,7,8,9,10,11,\"u\",13,14,15,16,17,18]]"));
            Assert.IsNull(collection.list[0].Name);
            Assert.AreEqual("A", collection.list[0].SecondName);
        }
        finally
        {
            GameAssets.CharSetMode = mode;
            if (holder != null)
                Object.DestroyImmediate(holder);
        }
    }
}
