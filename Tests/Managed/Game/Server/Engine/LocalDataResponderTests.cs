using System;
using System.Collections;
using System.Collections.Generic;
using System.Text;
using VornaEngine;
using VornaTest;

// The local reply source over signed texts made with an openssl key of this run.
[TestFixture]
public class LocalDataResponderTests
{
    // A mall table: a header row, then one 33-cell row per (identifier, first-time marker).
    static string MallBody(params object[] idsAndMarkers)
    {
        StringBuilder rows = new StringBuilder("[[\"header\"]");
        for (int i = 0; i < idsAndMarkers.Length; i += 2)
        {
            rows.Append(",[\"").Append(idsAndMarkers[i]).Append("\",\"item\",10,0,null,0,4001,2,1,0,0,0,0,0,0,3600,0,0,\"Title\",null,null,\"pack\",")
                .Append(idsAndMarkers[i + 1]).Append(",null,0,0,0,0,0,\"none\",0,0,0]");
        }
        rows.Append("]");
        return "{\"" + LocalServiceTexts.MallKey + "\":" + rows + "}";
    }

    static string GiftBody(int day)
    {
        return "{\"" + LocalServiceTexts.GiftListKey + "\":[[\"h\"],[" + day + ",\"gift\",1,2,3]]}";
    }

    class Calls<T>
    {
        public readonly List<bool> Flags = new List<bool>();
        public readonly List<T> Replies = new List<T>();

        public void Take(bool ok, T reply)
        {
            Flags.Add(ok);
            Replies.Add(reply);
        }
    }

    // Frames until every call has its answer; the answers come in the frame after the request.
    static IEnumerable Until(Func<bool> answered)
    {
        for (int frames = 0; !answered(); frames++)
        {
            Assert.IsTrue(frames < 3, "no answer within the next frames");
            yield return null;
        }
    }

    static LocalDataResponder MakeResponder()
    {
        return new GameObject("Local Replies").AddComponent<LocalDataResponder>();
    }

    [Test]
    public void ASignedTextGivesItsBodyAndEveryOtherFormGivesNone()
    {
        using (new SignedAssets())
        using (LogCapture log = new LogCapture(LogType.Log))
        {
            string body = "{\"a\":[1,2,\"\u00e9\"]}";
            string signed = SignedAssets.Sign(body);
            Assert.AreEqual(body, LocalDataResponder.VerifySignedText(signed));
            Assert.AreEqual(0, log.Messages.Count);
            int cut = signed.IndexOf(LocalServiceTexts.SignatureSeparator);
            string changed = signed.Substring(0, cut + 3) + "b" + signed.Substring(cut + 4);
            string[] bad = {
                changed, "", "{\"a\":1}", signed.Substring(0, cut), "|" + signed.Substring(cut),
                "|!!not base64!!" + signed.Substring(cut), "x" + signed.Substring(1), signed + " "
            };
            foreach (string text in bad)
                Assert.IsTrue(LocalDataResponder.VerifySignedText(text) == null, text);
            Assert.AreEqual(bad.Length, log.Messages.Count);
            foreach (string line in log.Messages)
                Assert.AreEqual(LocalServiceTexts.BadSignedText, line);
        }
    }

    [Test]
    public IEnumerator TheMallAnswersOneFrameLaterAndThenFromItsCache()
    {
        GameObject host = null;
        using (SignedAssets assets = new SignedAssets())
        {
            assets.Add(LocalServiceTexts.MallAsset, MallBody("7", 3, "8", 3, "x9", 2));
            LocalDataResponder.IsPackCredited = id => id == 7;
            LocalDataResponder responder = MakeResponder();
            host = responder.gameObject;
            Calls<GameItemmallData> first = new Calls<GameItemmallData>(), second = new Calls<GameItemmallData>();
            responder.StartRequest(first.Take);
            Assert.AreEqual(0, first.Flags.Count, "never in the calling frame");
            foreach (object step in Until(() => first.Flags.Count > 0))
                yield return step;
            Assert.AreEqual(new[] { true }, first.Flags.ToArray());
            List<GameItemmallData.Data> list = first.Replies[0].list;
            Assert.AreEqual(3, list.Count);
            Assert.AreEqual("7", list[0].Identifier);
            Assert.AreEqual(0, list[0].FirstTimeMarker, "a credited pack shows no first-time bonus");
            Assert.AreEqual(3, list[1].FirstTimeMarker);
            Assert.AreEqual(2, list[2].FirstTimeMarker, "an identifier that is no number is never credited");
            Assert.AreEqual(4001, list[0].GrantId);
            Assert.AreEqual("pack", list[0].PackId);

            responder.StartRequest(second.Take);
            Assert.AreEqual(0, second.Flags.Count);
            foreach (object step in Until(() => second.Flags.Count > 0))
                yield return step;
            Assert.AreEqual(new[] { true }, second.Flags.ToArray());
            Assert.IsTrue(ReferenceEquals(first.Replies[0], second.Replies[0]));
            Assert.AreEqual(1, assets.ReadsOf(LocalServiceTexts.MallAsset), "the second answer comes from the cache");
        }
        VornaEngine.Object.Destroy(host);
    }

    [Test]
    public IEnumerator FailuresReportFalseAndNoneOneFrameLater()
    {
        GameObject host = null;
        using (SignedAssets assets = new SignedAssets())
        using (LogCapture log = new LogCapture(LogType.Log))
        {
            string good = SignedAssets.Sign(MallBody("1", 0));
            int cut = good.IndexOf(LocalServiceTexts.SignatureSeparator);
            assets.Texts[LocalServiceTexts.MallAsset] = good.Substring(0, cut + 1) + good.Substring(cut + 1).Replace("header", "headex");
            assets.Add(LocalServiceTexts.EggPoolAsset, "{\"other\":[]}");
            assets.Add(LocalServiceTexts.BoxGroupAsset, "{\"" + LocalServiceTexts.BoxGroupKey + "\":[[\"h\"],[1,\"item\"]]}");
            assets.Add(LocalServiceTexts.GiftListAssets[2], "{\"" + LocalServiceTexts.GiftListKey + "\":[[\"h\"],[99999999999,\"gift\",1,2,3]]}");
            assets.Texts[LocalServiceTexts.GiftListAssets[0]] = "";
            LocalDataResponder responder = MakeResponder();
            host = responder.gameObject;
            Calls<GameItemmallData> mall = new Calls<GameItemmallData>();
            Calls<GameItemmallEggPoolData> pools = new Calls<GameItemmallEggPoolData>();
            Calls<GameItemmallBoxGroupData> boxes = new Calls<GameItemmallBoxGroupData>();
            Calls<GameDayLoginGiftListData> empty = new Calls<GameDayLoginGiftListData>(), missing = new Calls<GameDayLoginGiftListData>(), huge = new Calls<GameDayLoginGiftListData>();
            Calls<Dictionary<string, GameConnectionData>> quests = new Calls<Dictionary<string, GameConnectionData>>();
            responder.StartRequest(mall.Take);
            responder.LoadEggPools(pools.Take);
            responder.LoadBoxGroups(boxes.Take);
            responder.LoadGiftList1(empty.Take);
            responder.LoadGiftList2(missing.Take);
            responder.LoadGiftList3(huge.Take);
            responder.LoadQuestTables(quests.Take);
            Assert.AreEqual(0, mall.Flags.Count + pools.Flags.Count + boxes.Flags.Count + empty.Flags.Count + missing.Flags.Count + quests.Flags.Count);
            foreach (object step in Until(() => mall.Flags.Count + pools.Flags.Count + boxes.Flags.Count + empty.Flags.Count + missing.Flags.Count + quests.Flags.Count + huge.Flags.Count == 7))
                yield return step;
            Assert.AreEqual(new[] { false }, mall.Flags.ToArray(), "one changed body character");
            Assert.AreEqual(new[] { false }, pools.Flags.ToArray(), "no member under the key");
            Assert.AreEqual(new[] { false }, boxes.Flags.ToArray(), "a short row");
            Assert.AreEqual(new[] { false }, empty.Flags.ToArray(), "an empty asset");
            Assert.AreEqual(new[] { false }, missing.Flags.ToArray(), "a missing asset");
            Assert.AreEqual(new[] { false }, huge.Flags.ToArray(), "a number out of range");
            Assert.AreEqual(new[] { false }, quests.Flags.ToArray());
            Assert.IsTrue(mall.Replies[0] == null && pools.Replies[0] == null && boxes.Replies[0] == null
                && empty.Replies[0] == null && missing.Replies[0] == null && quests.Replies[0] == null);
            Assert.IsTrue(log.Messages.Contains(LocalServiceTexts.BadSignedText));
            Assert.IsTrue(log.Messages.Contains(string.Format(LocalServiceTexts.MissingAsset, LocalServiceTexts.GiftListAssets[1])));
            Assert.IsTrue(log.Messages.Exists(m => m.StartsWith(string.Format(LocalServiceTexts.BadReply, LocalServiceTexts.EggPoolAsset, ""))));

            // A failure is not cached: a good text later answers.
            assets.Add(LocalServiceTexts.MallAsset, MallBody("1", 0));
            responder.StartRequest(mall.Take);
            foreach (object step in Until(() => mall.Flags.Count == 2))
                yield return step;
            Assert.AreEqual(new[] { false, true }, mall.Flags.ToArray());
        }
        VornaEngine.Object.Destroy(host);
    }

    [Test]
    public IEnumerator TheResourcesGiveNoneForAMissingAssetAndRefuseAnUnsignedOne()
    {
        LocalDataResponder responder = MakeResponder();
        using (LogCapture log = new LogCapture(LogType.Log))
        {
            Calls<GameItemmallData> mall = new Calls<GameItemmallData>();
            Calls<GameItemmallEggPoolData> pools = new Calls<GameItemmallEggPoolData>();
            responder.StartRequest(mall.Take);
            responder.LoadEggPools(pools.Take);
            foreach (object step in Until(() => mall.Flags.Count + pools.Flags.Count == 2))
                yield return step;
            Assert.AreEqual(new[] { false }, mall.Flags.ToArray());
            Assert.AreEqual(new[] { false }, pools.Flags.ToArray());
            Assert.IsTrue(log.Messages.Contains(string.Format(LocalServiceTexts.MissingAsset, LocalServiceTexts.MallAsset)));
            Assert.IsTrue(log.Messages.Contains(LocalServiceTexts.BadSignedText), "the test bundle's pool text is not signed");
        }
        VornaEngine.Object.Destroy(responder.gameObject);
    }

    [Test]
    public IEnumerator QuestTablesArriveUnderTwoKeysWithoutPlayerValuesAndStayCached()
    {
        GameObject host = null;
        using (SignedAssets assets = new SignedAssets())
        {
            assets.Add(LocalServiceTexts.QuestAsset, "{\"" + LocalServiceTexts.QuestProgressKey + "\":[[\"h\"],[5,2,1],[3,0,0]],\""
                + LocalServiceTexts.QuestDefinitionKey + "\":[[\"h\"],[\"kills\",5,0,10,7,1,20,1,2,3,4],[\"stage\",3,2,5,5,1,0,0,0,0,0,4001,0,0,3002,1]]}");
            LocalDataResponder responder = MakeResponder();
            host = responder.gameObject;
            Calls<Dictionary<string, GameConnectionData>> calls = new Calls<Dictionary<string, GameConnectionData>>();
            responder.LoadQuestTables(calls.Take);
            foreach (object step in Until(() => calls.Flags.Count == 1))
                yield return step;
            responder.LoadQuestTables(calls.Take);
            foreach (object step in Until(() => calls.Flags.Count == 2))
                yield return step;
            Assert.AreEqual(new[] { true, true }, calls.Flags.ToArray());
            Dictionary<string, GameConnectionData> tables = calls.Replies[0];
            Assert.IsTrue(ReferenceEquals(tables, calls.Replies[1]));
            Assert.AreEqual(1, assets.ReadsOf(LocalServiceTexts.QuestAsset));
            Assert.AreEqual(new[] { LocalServiceTexts.QuestProgressKey, LocalServiceTexts.QuestDefinitionKey }, new List<string>(tables.Keys).ToArray());
            GameQuestProgressData progress = (GameQuestProgressData)tables[LocalServiceTexts.QuestProgressKey];
            Assert.AreEqual(new[] { 5, 3 }, progress.list.ConvertAll(p => p.QuestId).ToArray(), "the asset's order");
            GameQuestDefinitionData quests = (GameQuestDefinitionData)tables[LocalServiceTexts.QuestDefinitionKey];
            Assert.AreEqual(2, quests.list.Count);
            foreach (GameQuestDefinitionData.Data q in quests.list)
                Assert.IsTrue(q.Progress == 0 && q.Claimed == 0);
            Assert.AreEqual(20, quests.list[0].Points);
            Assert.IsTrue(quests.list[0].Reward == null);
            GameRewardPart reward = quests.list[1].Reward;
            Assert.IsTrue(reward.GiveItem && !reward.GiveCharacter && reward.GiveSupporter);
            Assert.AreEqual(3002, reward.SupporterId);
            Assert.AreEqual(1, reward.SupporterGrade);
        }
        VornaEngine.Object.Destroy(host);
    }

    [Test]
    public IEnumerator FiveGiftListsAndTheCodeTablesReadTheirOwnAssets()
    {
        GameObject host = null;
        using (SignedAssets assets = new SignedAssets())
        {
            for (int i = 0; i < 5; i++)
                assets.Add(LocalServiceTexts.GiftListAssets[i], GiftBody(i + 1));
            assets.Add(LocalServiceTexts.CodeListAsset, "{\"" + LocalServiceTexts.CodeListKey + "\":[[\"h\"],[\"ab12\",3,2]]}");
            assets.Add(LocalServiceTexts.CodeProductAsset, "{\"" + LocalServiceTexts.CodeProductKey + "\":[[\"h\"],[\"gold\",3,0,500,0]]}");
            LocalDataResponder responder = MakeResponder();
            host = responder.gameObject;
            Calls<GameDayLoginGiftListData> gifts = new Calls<GameDayLoginGiftListData>();
            responder.LoadGiftList1(gifts.Take);
            responder.LoadGiftList2(gifts.Take);
            responder.LoadGiftList3(gifts.Take);
            responder.LoadGiftList4(gifts.Take);
            responder.LoadGiftList5(gifts.Take);
            Calls<GameGiftCodeListData> codes = new Calls<GameGiftCodeListData>();
            Calls<GameCodeProductListData> products = new Calls<GameCodeProductListData>();
            IEnumerator codeRoutine = responder.LoadCodeList(codes.Take), productRoutine = responder.LoadCodeProducts(products.Take);
            Assert.AreEqual(0, assets.ReadsOf(LocalServiceTexts.CodeListAsset), "building the routine reads nothing");
            responder.StartCoroutine(codeRoutine);
            responder.StartCoroutine(productRoutine);
            foreach (object step in Until(() => gifts.Flags.Count == 5 && codes.Flags.Count == 1 && products.Flags.Count == 1))
                yield return step;
            Assert.AreEqual(new[] { true, true, true, true, true }, gifts.Flags.ToArray());
            List<int> days = gifts.Replies.ConvertAll(g => g.list[0].Day);
            days.Sort();
            Assert.AreEqual(new[] { 1, 2, 3, 4, 5 }, days.ToArray());
            Assert.AreEqual(5, new HashSet<GameDayLoginGiftListData>(gifts.Replies).Count);
            Assert.AreEqual(new[] { true }, codes.Flags.ToArray());
            Assert.AreEqual("ab12", codes.Replies[0].list[0].CodeDigest);
            Assert.AreEqual(2, codes.Replies[0].list[0].UseLimit);
            Assert.AreEqual(500, products.Replies[0].list[0].Count);
        }
        VornaEngine.Object.Destroy(host);
    }
}
