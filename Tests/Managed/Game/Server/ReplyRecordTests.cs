using System;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The reply records read from JSON texts as the server writes them (compact).
[TestFixture]
public class ReplyRecordTests
{
    static T Parsed<T>(string json) where T : GameConnectionData, new()
    {
        T record = new T();
        Assert.IsTrue(ReferenceEquals(record, record.Parse(new JsonNode(json))));
        return record;
    }

    static void Fails<T>(string json) where T : GameConnectionData, new()
    {
        try
        {
            new T().Parse(new JsonNode(json));
        }
        catch (FormatException)
        {
            return;
        }
        catch (OverflowException)
        {
            return;
        }
        Assert.Fail(typeof(T).Name + " read " + json);
    }

    static string Row(int cells, string first = null)
    {
        List<string> values = new List<string>();
        if (first != null)
            values.Add(first);
        while (values.Count < cells)
            values.Add("\"" + values.Count + "\"");
        return "[" + string.Join(",", values.ToArray()) + "]";
    }

    [Test]
    public void NumbersComeAsJsonNumbersOrTextsInTheInvariantCulture()
    {
        GameLoginPlayerItemData items = Parsed<GameLoginPlayerItemData>("[[\"h\"],[\"i\",1,\"-2\",3,4,5,6,7,8,9,10,2147483647]]");
        Assert.AreEqual(1, items.list.Count);
        Assert.AreEqual("i", items.list[0].Uid);
        Assert.AreEqual(-2, items.list[0].Count);
        Assert.AreEqual(2147483647, items.list[0].Socket3);
        string[] bad = { "2147483648", "\"1.5\"", "\"x\"", "null", "\"\"", "true", "[1]", "\"1,5\"" };
        foreach (string cell in bad)
            Fails<GameLoginPlayerItemData>("[[\"h\"],[\"i\",1,2,3,4,5,6,7,8,9,10," + cell + "]]");
        GameLoginPlayerAchievementData achievement = Parsed<GameLoginPlayerAchievementData>("[[\"h\"],[\"a\",\"b\",\"3\",\"2.5\"],[\"a\",\"b\",3,1e2]]");
        Assert.AreEqual(2.5f, achievement.list[0].Rate);
        Assert.AreEqual(100f, achievement.list[1].Rate);
        Fails<GameLoginPlayerAchievementData>("[[\"h\"],[\"a\",\"b\",3,\"1e99\"]]");
        GameVersusTeamEntryData entries = Parsed<GameVersusTeamEntryData>("[[\"h\"],[1,2,\"c\",\"d\",\"4294967295\",0,6,7,8,9]]");
        Assert.AreEqual(4294967295u, entries.list[0].Unread1);
        Fails<GameVersusTeamEntryData>("[[\"h\"],[1,2,\"c\",\"d\",\"-1\",0,6,7,8,9]]");
    }

    [Test]
    public void TablesSkipTheHeaderRowAndFailOnShortRows()
    {
        Assert.AreEqual(0, Parsed<GameLoginPlayerCharData>("[[\"h\"]]").list.Count);
        Assert.AreEqual(0, Parsed<GameLoginPlayerFriendData>("[]").list.Count, "an empty table");
        GameLoginPlayerCharData chars = Parsed<GameLoginPlayerCharData>("[[\"h\"]," + Row(24, "\"c1\"") + "," + Row(25, "\"c2\"") + "]");
        Assert.AreEqual(2, chars.list.Count);
        GameLoginPlayerCharData.Data c = chars.list[0];
        Assert.AreEqual("c1", c.Uid);
        Assert.AreEqual(5, c.Rank);
        Assert.AreEqual(6, c.Primary.Attrib0);
        Assert.AreEqual(9, c.Primary.Attrib3);
        Assert.AreEqual(10, c.Attrib.MaxHp);
        Assert.AreEqual(18, c.Attrib.Stat8);
        Assert.AreEqual(new[] { 19, 20, 21, 22, 23 }, c.Slots);
        Fails<GameLoginPlayerCharData>("[[\"h\"]," + Row(23, "\"c1\"") + "]");
        Fails<GameLoginPlayerCharData>("[[\"h\"],\"c1\"]");
        GameLoginPlayerSupporterData supporters = Parsed<GameLoginPlayerSupporterData>("[[\"h\"]," + Row(6, "\"s\"") + "]");
        Assert.AreEqual(new[] { 4, 5 }, supporters.list[0].Slots);
    }

    [Test]
    public void AStageRowsLastCellIsZeroForNullAndReadsSixtyFourBits()
    {
        GameLoginPlayerStageData stages = Parsed<GameLoginPlayerStageData>(
            "[[\"h\"],[\"a\",1,2,3,4,5,6,7,null],[\"b\",1,2,3,4,5,6,7,\"123456789012\"],[\"c\",1,2,3,4,5,6,7,-9]]");
        Assert.AreEqual(0L, stages.list[0].SecondsToReset);
        Assert.AreEqual(123456789012L, stages.list[1].SecondsToReset);
        Assert.AreEqual(-9L, stages.list[2].SecondsToReset);
        Fails<GameLoginPlayerStageData>("[[\"h\"],[\"a\",1,2,3,4,5,6,7]]");
    }

    [Test]
    public void ShownTextsAreCleanedAndNullCellsKeepNoText()
    {
        GameLoadRankingInfoData ranking = Parsed<GameLoadRankingInfoData>("[[\"h\"],[1,\"\\u0041b\",2,3,4,5]]");
        Assert.AreEqual("Ab", ranking.list[0].Name);
        GameCollectionData collection = Parsed<GameCollectionData>("[[\"h\"]," + Row(19, "1,\"t\",null,\"\\u0042\"").Replace("[1,\"t\",null,\"\\u0042\",\"1\",", "[1,\"t\",null,\"\\u0042\",") + "]");
        Assert.IsNull(collection.list[0].Name);
        Assert.AreEqual("B", collection.list[0].SecondName);
    }

    [Test]
    public void ItemMallEntriesFixTheirDatesAndReplaceTheMarksOfCellTwenty()
    {
        List<string> cells = new List<string>();
        for (int i = 0; i < 33; i++)
            cells.Add("\"" + i + "\"");
        cells[4] = "null";
        cells[14] = "0";
        cells[15] = "\"3600\"";
        cells[19] = "null";
        // The reader keeps escapes as written: the server's escaped line break arrives as its two characters.
        cells[20] = "\"a" + GameItemmallData.FirstMark + "b" + GameItemmallData.SecondMark + "c\"";
        string json = "[[\"h\"],[" + string.Join(",", cells.ToArray()) + "]]";
        DateTime before = DateTime.Now;
        GameItemmallData mall = Parsed<GameItemmallData>(json);
        DateTime after = DateTime.Now;
        GameItemmallData.Data entry = mall.list[0];
        Assert.IsTrue(entry.SaleStart >= before && entry.SaleStart <= after, "cell 14 = 0 gives the parse time");
        Assert.IsTrue(Math.Abs((entry.SaleEnd - entry.SaleStart).TotalSeconds - 3600.0) < 0.001);
        Assert.IsNull(entry.PriceText);
        Assert.IsNull(entry.IconName);
        Assert.AreEqual("a" + GameItemmallData.Mark + "b" + GameItemmallData.Mark + "c", entry.NoticeText);
        Assert.AreEqual(32, entry.SortOrder);
        cells[20] = "null";
        GameItemmallData nulls = Parsed<GameItemmallData>("[[\"h\"],[" + string.Join(",", cells.ToArray()) + "]]");
        Assert.IsNull(nulls.list[0].NoticeText, "the replacements are skipped");
        cells.RemoveAt(32);
        Fails<GameItemmallData>("[[\"h\"],[" + string.Join(",", cells.ToArray()) + "]]");
    }

    [Test]
    public void EggPoolRowsOfFourCellsGetOneAsTheirFifthValueAndBoxGroupsReadAlike()
    {
        string json = "[[\"h\"],[1,\"a\",2,3],[1,\"a\",2,3,7]]";
        GameItemmallEggPoolData pool = Parsed<GameItemmallEggPoolData>(json);
        Assert.AreEqual(1, pool.list[0].GrantCount);
        Assert.AreEqual(7, pool.list[1].GrantCount);
        GameItemmallBoxGroupData boxes = Parsed<GameItemmallBoxGroupData>(json);
        Assert.AreEqual(7, boxes.list[1].GrantCount);
        Assert.IsTrue(new ReplySection("m", "m", "GameItemmallBoxGroupData", ReplySection.Test.Class, "x").Read(new JsonNode(json)) is GameItemmallBoxGroupData);
    }

    [Test]
    public void ARecordSetSummaryHoldsItsLastRow()
    {
        GameRecordSetSummaryData summary = Parsed<GameRecordSetSummaryData>("[[\"h\"]," + Row(8, "1") + "," + Row(8, "2") + "," + Row(8, "3") + "]");
        Assert.AreEqual(new[] { 3, 1, 2, 3, 4, 5, 6, 7 }, summary.values);
    }

    static string Object(params string[] members)
    {
        List<string> parts = new List<string>();
        foreach (string m in members)
            parts.Add("\"" + typeof(ServerTexts).GetField(m).GetValue(null) + "\":\"" + (m == "M25" || m == "M117" || m == "M118" ? ServerTexts.NoChange : "7") + "\"");
        return "{" + string.Join(",", parts.ToArray()) + "}";
    }

    [Test]
    public void KeyedRecordsReadEveryMemberAndFailWithoutOne()
    {
        List<string> status = new List<string> { "M63", "M22", "M14", "M30", "M11", "M65", "M67", "M70", "M71", "M91", "M92", "M90", "M107" };
        Assert.AreEqual(13, typeof(GamePlayerStatusData.Data).GetFields().Length);
        string values = Object(status.ToArray());
        GamePlayerStatusData parsed = Parsed<GamePlayerStatusData>("{\"" + ServerTexts.M111 + "\":" + values + "}");
        Assert.AreEqual(7, parsed.data.Currency1);
        Assert.AreEqual(7u, parsed.data.Unread9);
        Assert.AreEqual(7L, parsed.data.Unread7);
        Fails<GamePlayerStatusData>("{\"" + ServerTexts.M111 + "\":" + Object(status.GetRange(1, 12).ToArray()) + "}");

        List<string> info = new List<string> { "M58", "M59", "M60", "M61", "M62", "M11", "M10", "M63", "M22", "M14" };
        for (int n = 64; n <= 68; n++)
            info.Add("M" + n);
        info.Add("M12");
        for (int n = 69; n <= 110; n++)
            info.Add("M" + n);
        Assert.AreEqual(58, info.Count);
        Assert.AreEqual(58, typeof(GameLoginPlayerInfoData).GetFields().Length);
        GameLoginPlayerInfoData player = Parsed<GameLoginPlayerInfoData>(Object(info.ToArray()));
        Assert.AreEqual("7", player.AccountId);
        Assert.AreEqual(7, player.Unread41);
        info.Remove("M110");
        Fails<GameLoginPlayerInfoData>(Object(info.ToArray()));

        GameStageResultData result = Parsed<GameStageResultData>(Object("M112", "M113", "M114", "M115", "M116", "M25", "M117", "M118"));
        Assert.AreEqual(ServerTexts.NoChange, result.ItemsMarker);
        Assert.AreEqual(7, result.data.prizeIndex);
        Assert.AreEqual(7, result.data.count);
        Fails<GameStageResultData>(Object("M112", "M113", "M114", "M115", "M116", "M25", "M117"));
    }

    [Test]
    public void ValidityTestsTellObjectsFromTables()
    {
        Assert.IsFalse(GamePlayerStatusData.IsValid(new JsonNode("{\"x\":1}")), "no status values");
        Assert.IsFalse(GamePlayerStatusData.IsValid(new JsonNode("[1]")));
        Assert.IsFalse(GamePlayerStatusData.IsValid(null));
        Assert.IsTrue(GamePlayerStatusData.IsValid(new JsonNode("{\"" + ServerTexts.M111 + "\":{}}")));
        Assert.IsFalse(GameLoginPlayerCharData.IsValid(new JsonNode("{\"x\":1}")));
        Assert.IsTrue(GameLoginPlayerCharData.IsValid(new JsonNode("[[1]]")));
        Assert.IsFalse(GameVersusTeamData.IsValid(new JsonNode("[1]")));
        Assert.IsTrue(GameBoardAData.IsValid(new JsonNode("{\"x\":1}")));
    }

    [Test]
    public void AnOrderReadsMemberThirtySixAsText()
    {
        List<string> members = new List<string> { "M119", "M135", "M136", "M137", "M34", "M33", "M36", "M138", "M139", "M140", "M141", "M142" };
        Assert.AreEqual(12, typeof(GameOrderChannelData).GetFields().Length);
        string json = Object(members.ToArray()).Replace("\"" + ServerTexts.M36 + "\":\"7\"", "\"" + ServerTexts.M36 + "\":\"x.y\"");
        Assert.AreEqual("x.y", Parsed<GameOrderChannelData>(json).Price);
    }
}
