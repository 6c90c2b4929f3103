using System;
using System.Collections;
using System.Collections.Generic;
using System.Globalization;
using VornaEngine;
using VornaTest;

// The game service on player data in memory, with a clock of the test's own.
[TestFixture]
public class GameServiceTests
{
    static readonly DateTime Today = new DateTime(2026, 3, 18, 15, 30, 0);

    sealed class Rig : IDisposable
    {
        readonly IGameServiceStore savedStore = GameService.Store;
        readonly IDisposable records = Records.Scope();
        public readonly FakeServiceStore store = new FakeServiceStore();
        public readonly GameService service;
        public DateTime now = Today;

        public Rig()
        {
            GameService.Store = store;
            PlayerClock.Source = () => now;
            service = GameService.GetInstance();
            store.items[4001] = Records.ItemDefinition(4001, 1, 1);
            store.items[4002] = Records.ItemDefinition(4002, 2, 0);
            store.items[4003] = Records.ItemDefinition(4003, 2, 0);
            store.items[4004] = Records.ItemDefinition(4004, 2, 0);
            store.characters[1001] = Records.Character(1001);
            store.supporters[3001] = Records.Supporter(3001, 6, 1);
        }

        public void Dispose()
        {
            VornaEngine.Object.DestroyImmediate(service.gameObject);
            records.Dispose();
            GameService.Store = savedStore;
            PlayerClock.Source = null;
        }
    }

    static IEnumerable Frames(Func<bool> done)
    {
        for (int frames = 0; !done(); frames++)
        {
            Assert.IsTrue(frames < 30, "the service did not finish");
            yield return null;
        }
    }

    static GameItemmallData.Data Entry(string id, int price1, int price2)
    {
        GameItemmallData.Data e = new GameItemmallData.Data();
        e.Identifier = id;
        e.GrantKind = LocalServiceTexts.ItemWord;
        e.Price1 = price1;
        e.Price2 = price2;
        e.GrantCount = 1;
        e.SaleStart = Today.AddDays(1);
        e.SaleEnd = Today.AddDays(2);
        e.BonusKind = LocalServiceTexts.NoGrantWord;
        return e;
    }

    static GameItemmallEggPoolData.Data Pool(int group, string kind, int id, int grade = 0, int count = 1)
    {
        GameItemmallEggPoolData.Data p = new GameItemmallEggPoolData.Data();
        p.GroupId = group;
        p.GrantKind = kind;
        p.GrantId = id;
        p.GrantGrade = grade;
        p.GrantCount = count;
        return p;
    }

    sealed class Bought
    {
        public readonly List<string> calls = new List<string>();
        public GameBuyItemmallData last;

        public void Take(bool ok, string message, GameBuyItemmallData result)
        {
            calls.Add(ok + " " + (message ?? "-"));
            last = result;
        }
    }

    [Test]
    public void PricesAreCheckedOnlyAboveZeroAndTheSaleWindowIncludesItsEnd()
    {
        using (Rig rig = new Rig())
        {
            FakeServiceStore s = rig.store;
            GameItemmallData.Data sword = Entry("10", 50, 0);
            sword.GrantId = 4001;
            sword.GrantGrade = 2;
            sword.GrantCount = 2;
            sword.SalePrice1 = 30;
            sword.SalePrice2 = 5;
            List<GameItemmallData.Data> mall = new List<GameItemmallData.Data> { sword, Entry("10", 1, 1) };
            s.counters[1] = 40;
            s.counters[2] = 0;
            Bought b = new Bought();

            rig.service.BuyMallItem("10", mall, null, null, b.Take);
            Assert.AreEqual(new[] { "False " + LocalServiceTexts.NotEnough }, b.calls.ToArray());
            Assert.IsTrue(s.counters[1] == 40 && s.grants.Count == 0 && s.saves == 0, "a price above the balance changes nothing");

            s.counters[1] = 50;
            rig.service.BuyMallItem("10", mall, null, null, b.Take);
            Assert.AreEqual("True -", b.calls[1], "a price of 0 is never checked");
            Assert.AreEqual(0, s.counters[1]);
            Assert.AreEqual(new[] { "items 4001 x1 g2", "items 4001 x1 g2" }, s.grants.ToArray(), "equipment one by one");
            Assert.AreEqual("10", b.last.data.ProductId);
            Assert.AreEqual(2, b.last.data.GrantCount);
            Assert.AreEqual((InvItemData.nextUid - 1).ToString(CultureInfo.InvariantCulture), b.last.data.ItemUid);
            Assert.AreEqual(LocalServiceTexts.InitialIdentifier, b.last.data.CharacterUid);
            Assert.AreEqual(1, s.saves);

            rig.now = sword.SaleEnd;
            s.counters[1] = 30;
            s.counters[2] = 4;
            rig.service.BuyMallItem("10", mall, null, null, b.Take);
            Assert.AreEqual("False " + LocalServiceTexts.NotEnough, b.calls[2], "the sale price of counter 2 applies at the end");
            s.counters[2] = 5;
            rig.service.BuyMallItem("10", mall, null, null, b.Take);
            Assert.AreEqual("True -", b.calls[3]);
            Assert.IsTrue(s.counters[1] == 0 && s.counters[2] == 0);
            rig.now = sword.SaleEnd.AddSeconds(1);
            s.counters[1] = 49;
            rig.service.BuyMallItem("10", mall, null, null, b.Take);
            Assert.AreEqual("False " + LocalServiceTexts.NotEnough, b.calls[4], "after the sale the regular price");

            using (LogCapture log = new LogCapture(LogType.Log))
            {
                rig.service.BuyPrepaidMallItem("10", mall, null, null, b.Take);
                Assert.AreEqual("True -", b.calls[5]);
                Assert.AreEqual(49, s.counters[1], "a prepaid purchase charges nothing");
                Assert.AreEqual(new[] { string.Format(LocalServiceTexts.PrepaidPurchase, "10") }, log.Messages.ToArray());
            }
            rig.service.BuyMallItem("11", mall, null, null, b.Take);
            Assert.AreEqual("False -", b.calls[6]);
            Assert.IsTrue(b.last == null);

            // A sale that sets no price for a currency does not give the offer away.
            rig.now = sword.SaleEnd;
            sword.SalePrice1 = 0;
            s.counters[1] = 49;
            s.counters[2] = 5;
            rig.service.BuyMallItem("10", mall, null, null, b.Take);
            Assert.AreEqual("False " + LocalServiceTexts.NotEnough, b.calls[7], "the base price of counter 1 on sale");
            s.counters[1] = 50;
            rig.service.BuyMallItem("10", mall, null, null, b.Take);
            Assert.AreEqual("True -", b.calls[8]);
            Assert.IsTrue(s.counters[1] == 0 && s.counters[2] == 0, "both prices charged");
        }
    }

    [Test]
    public void AGrantThatCannotBeMadeChargesNothingAndReportsFalse()
    {
        using (Rig rig = new Rig())
        {
            FakeServiceStore s = rig.store;
            GameItemmallData.Data unknown = Entry("20", 10, 0), pool = Entry("21", 10, 0), bundle = Entry("22", 10, 0), gold = Entry("23", 10, 0);
            unknown.GrantId = 4999;
            pool.PoolId = 7;
            bundle.BundleId = 8;
            gold.Amount1 = 100;
            gold.Amount2 = 3;
            gold.RefillCounter4 = 1;
            List<GameItemmallData.Data> mall = new List<GameItemmallData.Data> { unknown, pool, bundle, gold };
            List<GameItemmallEggPoolData.Data> pools = new List<GameItemmallEggPoolData.Data> { Pool(7, LocalServiceTexts.ItemWord, 4999) };
            List<GameItemmallEggPoolData.Data> bundles = new List<GameItemmallEggPoolData.Data> { Pool(8, "other", 4002), Pool(9, LocalServiceTexts.ItemWord, 4002) };
            s.counters[1] = 10;
            Bought b = new Bought();
            foreach (string id in new[] { "20", "21", "22" })
                rig.service.BuyMallItem(id, mall, pools, bundles, b.Take);
            Assert.AreEqual(new[] { "False " + LocalServiceTexts.NothingToGrant, "False " + LocalServiceTexts.NothingToGrant, "False " + LocalServiceTexts.NothingToGrant }, b.calls.ToArray());
            Assert.IsTrue(s.counters[1] == 10 && s.grants.Count == 0 && s.saves == 0);

            rig.service.BuyMallItem("23", mall, pools, bundles, b.Take);
            Assert.AreEqual("True -", b.calls[3], "an entry of counters alone");
            Assert.AreEqual(new[] { 0, 100, 3, 0, 9999 }, new[] { s.counters[0], s.counters[1], s.counters[2], s.counters[3], s.counters[4] });
        }
    }

    [Test]
    public void APoolDrawsEachCandidateAlikeAndAPoolWithABundleCallsBackOnce()
    {
        using (Rig rig = new Rig())
        {
            FakeServiceStore s = rig.store;
            GameItemmallData.Data pool = Entry("30", 0, 0), both = Entry("31", 0, 0);
            pool.PoolId = 5;
            both.PoolId = 5;
            both.BundleId = 6;
            List<GameItemmallData.Data> mall = new List<GameItemmallData.Data> { pool, both };
            List<GameItemmallEggPoolData.Data> pools = new List<GameItemmallEggPoolData.Data> {
                Pool(5, LocalServiceTexts.ItemWord, 4002), Pool(4, LocalServiceTexts.ItemWord, 4001), Pool(5, LocalServiceTexts.ItemWord, 4003), Pool(5, LocalServiceTexts.ItemWord, 4004) };
            List<GameItemmallEggPoolData.Data> bundles = new List<GameItemmallEggPoolData.Data> {
                Pool(6, LocalServiceTexts.ItemWord, 4999), Pool(6, LocalServiceTexts.SupporterWord, 3001, 2), Pool(6, LocalServiceTexts.CharacterWord, 1001) };
            Bought b = new Bought();
            const int draws = 3000;
            for (int i = 0; i < draws; i++)
                rig.service.BuyMallItem("30", mall, pools, bundles, b.Take);
            Dictionary<string, int> seen = new Dictionary<string, int>();
            foreach (string g in s.grants)
                seen[g] = seen.ContainsKey(g) ? seen[g] + 1 : 1;
            Assert.AreEqual(3, seen.Count, "only the pool's own candidates");
            double chi = 0;
            foreach (int n in seen.Values)
                chi += (n - draws / 3.0) * (n - draws / 3.0) / (draws / 3.0);
            Assert.IsTrue(chi < 13.8, "chi-square " + chi);
            Assert.AreEqual(draws, b.calls.FindAll(c => c == "True -").Count);

            s.grants.Clear();
            b.calls.Clear();
            int saves = s.saves;
            rig.service.BuyMallItem("31", mall, pools, bundles, b.Take);
            Assert.AreEqual(new[] { "True -" }, b.calls.ToArray());
            Assert.AreEqual(2, s.grants.Count);
            Assert.AreEqual("supporter 3001 g2", s.grants[1], "the bundle's first grantable entry alone");
            Assert.AreEqual(saves + 1, s.saves);
            Assert.AreEqual((SupporterAttrib.nextUid - 1).ToString(CultureInfo.InvariantCulture), b.last.data.SupporterUid);
            Assert.AreEqual("last " + s.grants[0].Split(' ')[1], b.last.data.ItemUid, "a stackable item names the last owned one");
        }
    }

    [Test]
    public void APackDoublesTheFirstTimeAndThenAddsSingleAmounts()
    {
        using (Rig rig = new Rig())
        {
            FakeServiceStore s = rig.store;
            GameItemmallData.Data pack = Entry("41", 0, 0), other = Entry("42", 0, 0);
            foreach (GameItemmallData.Data e in new[] { pack, other })
            {
                e.PackId = "store.pack";
                e.Amount1 = 100;
                e.Amount2 = 10;
                e.FirstTimeMarker = 3;
                e.BonusId = 1001;
                e.BonusCount = 1;
                e.BonusKind = LocalServiceTexts.CharacterWord;
            }
            other.BonusOnce = 1;
            List<GameItemmallData.Data> mall = new List<GameItemmallData.Data> { pack, other };
            List<string> calls = new List<string>();
            Action<bool, GameItemmallData.Data, int, bool> take = (ok, e, doubled, first) => calls.Add(ok + " " + (e != null ? e.Identifier : "-") + " " + doubled + " " + first);
            rig.service.ProcessRewards("store.pack", mall, take);
            Assert.AreEqual("True 42 1 True", calls[0], "the last entry with the pack identifier");
            Assert.IsTrue(s.counters[1] == 200 && s.counters[2] == 20);
            Assert.AreEqual(new[] { "character 1001 g0" }, s.grants.ToArray());
            Assert.AreEqual(0, other.FirstTimeMarker);
            Assert.AreEqual(new[] { 42 }, s.CreditedPacks.ToArray());
            other.FirstTimeMarker = 3;
            rig.service.ProcessRewards("store.pack", mall, take);
            Assert.AreEqual("True 42 0 False", calls[1]);
            Assert.IsTrue(s.counters[1] == 300 && s.counters[2] == 30);
            Assert.AreEqual(1, s.grants.Count, "a bonus-once bonus only the first time");
            Assert.AreEqual(2, s.saves);
            rig.service.ProcessRewards("elsewhere", mall, take);
            Assert.AreEqual("False - 0 False", calls[2]);
        }
    }

    static List<GameDayLoginGiftListData.Data> Days(params object[] kindsIdsCounts)
    {
        List<GameDayLoginGiftListData.Data> list = new List<GameDayLoginGiftListData.Data>();
        for (int i = 0; i < kindsIdsCounts.Length; i += 3)
        {
            GameDayLoginGiftListData.Data d = new GameDayLoginGiftListData.Data();
            d.Day = i / 3 + 1;
            d.GrantKind = (string)kindsIdsCounts[i];
            d.GrantId = (int)kindsIdsCounts[i + 1];
            d.Count = (int)kindsIdsCounts[i + 2];
            d.Grade = 1;
            list.Add(d);
        }
        return list;
    }

    [Test]
    public void ASlotGivesSevenClaimsAWeekAndTheWeekMovesByWholeWeeks()
    {
        using (Rig rig = new Rig())
        {
            FakeServiceStore s = rig.store;
            List<GameDayLoginGiftListData.Data> days = Days(LocalServiceTexts.Counter3Word, 0, 25, LocalServiceTexts.SupporterWord, 3001, 1);
            List<string> calls = new List<string>();
            List<GameDayLoginGiftData> rewards = new List<GameDayLoginGiftData>();
            Action<bool, string, GameDayLoginGiftData> take = (ok, m, r) => { calls.Add(ok + " " + m); rewards.Add(r); };
            s.AnchorA = GiftAnchorText.Write(Today);
            for (int day = 0; day < 8; day++)
            {
                rig.now = Today.AddDays(day);
                rig.service.CheckWeeklyResetA();
                rig.service.ClaimGiftSlot0(1, days, take);
            }
            Assert.AreEqual(7, calls.Count, "the eighth claim of the week is refused");
            Assert.AreEqual(175, s.counters[3]);
            Assert.AreEqual(7, s.GiftClaims[0]);
            rig.service.ClaimGiftSlot0(1, days, take);
            Assert.AreEqual(7, calls.Count, "one claim a day");

            rig.now = Today;
            s.AnchorA = GiftAnchorText.Write(Today.AddDays(-20));
            rig.service.CheckWeeklyResetA();
            Assert.AreEqual(Today.AddDays(-6).ToString(GiftAnchorText.Format, CultureInfo.InvariantCulture), s.AnchorA, "20 days old moves 14 days");
            Assert.AreEqual(0, s.GiftClaims[0]);
            s.AnchorA = null;
            rig.service.CheckWeeklyResetA();
            DateTime moved;
            Assert.IsTrue(GiftAnchorText.TryRead(s.AnchorA, out moved));
            Assert.IsTrue(moved <= Today && moved > Today.AddDays(-7), "an absent anchor counts as the smallest date");

            s.counters[2] = 9;
            s.GiftAvailable[1] = 1;
            rig.service.ClaimGiftSlot1(2, days, take);
            Assert.AreEqual(0, s.counters[2], "slot 1 floors counter 2 at 0");
            Assert.AreEqual(new[] { "supporter 3001 g1" }, s.grants.ToArray());
            GameDayLoginGiftData last = rewards[rewards.Count - 1];
            Assert.AreEqual(2, last.data.Day);
            Assert.AreEqual((SupporterAttrib.nextUid - 1).ToString(CultureInfo.InvariantCulture), last.data.SupporterUid);

            s.GiftAvailable[0] = 1;
            rig.service.ClaimGiftSlot0(3, days, take);
            Assert.AreEqual("True " + LocalServiceTexts.Success, calls[calls.Count - 1]);
            Assert.IsTrue(rewards[rewards.Count - 1] == null, "a day past the list still uses the claim");
            Assert.AreEqual(0, s.GiftAvailable[0]);
        }
    }

    [Test]
    public void GroupBWaitsForItsGate()
    {
        using (Rig rig = new Rig())
        {
            FakeServiceStore s = rig.store;
            for (int i = 2; i < 5; i++)
            {
                s.GiftAvailable[i] = 1;
                s.GiftClaims[i] = 3;
            }
            rig.service.CheckWeeklyResetB();
            Assert.AreEqual(GiftAnchorText.Write(Today), s.AnchorB);
            Assert.AreEqual(new[] { 0, 0, 0, 0, 0, 0 }, new[] { s.GiftAvailable[2], s.GiftAvailable[3], s.GiftAvailable[4], s.GiftClaims[2], s.GiftClaims[3], s.GiftClaims[4] });
            s.GroupBGate = 1;
            s.GiftClaims[3] = 4;
            s.GiftLastClaim[2] = Today;
            rig.now = Today.AddDays(8).Date.AddMinutes(1);
            rig.service.CheckWeeklyResetB();
            Assert.AreEqual(GiftAnchorText.Write(Today.AddDays(7)), s.AnchorB);
            Assert.AreEqual(new[] { 1, 1, 1, 0, 0, 0 }, new[] { s.GiftAvailable[2], s.GiftAvailable[3], s.GiftAvailable[4], s.GiftClaims[2], s.GiftClaims[3], s.GiftClaims[4] });
        }
    }

    static GameQuestDefinitionData Quests(params object[] rows)
    {
        GameQuestDefinitionData q = new GameQuestDefinitionData();
        q.list = new List<GameQuestDefinitionData.Data>();
        for (int i = 0; i < rows.Length; i += 4)
        {
            GameQuestDefinitionData.Data d = new GameQuestDefinitionData.Data();
            d.Kind = (string)rows[i];
            d.QuestId = (int)rows[i + 1];
            d.Threshold = (int)rows[i + 2];
            d.Target = (int)rows[i + 3];
            q.list.Add(d);
        }
        return q;
    }

    [Test]
    public IEnumerator QuestsCountByTheirRuleAndFlagAClaimableReward()
    {
        using (Rig rig = new Rig())
        {
            FakeServiceStore s = rig.store;
            string maximum = LocalServiceTexts.MaximumQuestKinds[0], threshold = LocalServiceTexts.ThresholdQuestKinds[0];
            rig.service.questDefinitions = Quests(maximum, 1, 0, 10, threshold, 2, 5, 3, LocalServiceTexts.ExactQuestKind, 3, 4, 2);
            s.StatusWord = 1;
            string[] steps = { maximum + " 6 0", maximum + " 3 0", maximum + " 40 0", threshold + " 4 1", threshold + " 5 2", threshold + " 9 2",
                LocalServiceTexts.ExactQuestKind + " 5 1", LocalServiceTexts.ExactQuestKind + " 4 1", "other 4 1" };
            int[][] expected = { new[] { 6, 0, 0 }, new[] { 6, 0, 0 }, new[] { 10, 0, 0 }, new[] { 10, 0, 0 }, new[] { 10, 2, 0 }, new[] { 10, 3, 0 },
                new[] { 10, 3, 0 }, new[] { 10, 3, 1 }, new[] { 10, 3, 1 } };
            for (int i = 0; i < steps.Length; i++)
            {
                string[] p = steps[i].Split(' ');
                IEnumerator task = rig.service.StartTaskRoutine(p[0], int.Parse(p[1]), int.Parse(p[2]));
                while (task.MoveNext())
                    yield return task.Current;
                yield return null;
                Assert.AreEqual(expected[i], new[] { s.GetQuest(1).value1, s.GetQuest(2).value1, s.GetQuest(3).value1 }, steps[i]);
            }
            Assert.AreEqual(5, s.StatusWord, "a reached, unclaimed target sets bit 4");
            GameQuestDefinitionData.Data first = rig.service.questDefinitions.list[0];
            first.Points = 7;
            first.Counter6 = 2;
            first.Reward = new GameRewardPart { GiveCharacter = true, CharacterId = 1001, CharacterGrade = 3 };
            List<string> calls = new List<string>();
            GameAchievementQuestRewardData result = null;
            rig.service.ClaimQuestReward(first, (ok, m, id, r) => { calls.Add(ok + " " + m + " " + id); result = r; });
            Assert.AreEqual(new[] { "True " + LocalServiceTexts.Success + " 1" }, calls.ToArray());
            Assert.IsTrue(s.QuestPoints == 7 && s.counters[6] == 2 && result.data.Points == 7 && result.data.QuestId == 1);
            Assert.AreEqual(new[] { "character 1001 g3" }, s.grants.ToArray());
            Assert.AreEqual(1, s.GetQuest(1).value2);
            calls.Clear();
            rig.service.ClaimQuestReward(first, (ok, m, id, r) => calls.Add(ok + " " + m + " " + id));
            Assert.AreEqual(new[] { "False " + LocalServiceTexts.NotClaimable + " 1" }, calls.ToArray(), "a claimed quest is refused");
            Assert.IsTrue(s.QuestPoints == 7 && s.counters[6] == 2 && s.grants.Count == 1, "and grants nothing twice");
            IEnumerator refresh = rig.service.RefreshQuestFlagRoutine();
            while (refresh.MoveNext())
                yield return refresh.Current;
            Assert.AreEqual(5, s.StatusWord, "quest 2 reached its target too");
            s.GetQuest(2).value2 = 1;
            refresh = rig.service.RefreshQuestFlagRoutine();
            while (refresh.MoveNext())
                yield return refresh.Current;
            Assert.AreEqual(1, s.StatusWord);

            rig.service.CountOwnership(GameDataTexts.SupporterOwnershipWord, 3001, 2);
            rig.service.CountOwnership("other", 3001, 2);
            Assert.AreEqual(2, s.GetOwnership(2, 3001).value);
            Assert.AreEqual(0, s.GetOwnership(1, 3001).value);
        }
    }

    [Test]
    public IEnumerator QuestDefinitionsAndCodesComeFromTheLocalReplies()
    {
        using (SignedAssets assets = new SignedAssets())
        using (Rig rig = new Rig())
        {
            FakeServiceStore s = rig.store;
            assets.Add(LocalServiceTexts.QuestAsset, "{\"" + LocalServiceTexts.QuestProgressKey + "\":[[\"h\"]],\""
                + LocalServiceTexts.QuestDefinitionKey + "\":[[\"h\"],[\"" + LocalServiceTexts.MaximumQuestKinds[1] + "\",9,0,5,5,1,0,0,0,0,0]]}");
            string digest = HashUtil.ComputeSha1HexDigest("TWICE-2026");
            assets.Add(LocalServiceTexts.CodeListAsset, "{\"" + LocalServiceTexts.CodeListKey + "\":[[\"h\"],[\"" + digest + "\",4,1],[\"" + digest.ToUpperInvariant() + "\",3,2],[\""
                + HashUtil.ComputeSha1HexDigest("EMPTY") + "\",8,1],[\"" + HashUtil.ComputeSha1HexDigest("OFF") + "\",3,0]]}");
            assets.Add(LocalServiceTexts.CodeProductAsset, "{\"" + LocalServiceTexts.CodeProductKey + "\":[[\"h\"],[\"" + LocalServiceTexts.Counter1Word + "\",3,0,500,0],[\""
                + LocalServiceTexts.ItemWord + "\",3,4002,4,0],[\"" + LocalServiceTexts.Counter2Word + "\",4,0,1,0]]}");

            rig.service.StartTask(LocalServiceTexts.MaximumQuestKinds[1], 7, 0);
            foreach (object step in Frames(() => s.saves > 0))
                yield return step;
            Assert.AreEqual(5, s.GetQuest(9).value1);
            Assert.AreEqual(0, rig.service.questDefinitions.list[0].Progress, "the asset's player values are cleared");

            List<string> calls = new List<string>();
            GameKeycodeProductData last = null;
            Action<bool, string, GameKeycodeProductData> take = (ok, m, r) => { calls.Add(ok + " " + m); last = r; };
            foreach (string code in new[] { "TWICE-2026", "TWICE-2026", "TWICE-2026", "twice-2026", "EMPTY", "OFF" })
            {
                int before = calls.Count;
                rig.service.RedeemCode(code, take);
                foreach (object step in Frames(() => calls.Count > before))
                    yield return step;
            }
            Assert.AreEqual(new[] { "True " + LocalServiceTexts.Success, "True " + LocalServiceTexts.Success, "False " + LocalServiceTexts.UsedUpCode,
                "False " + LocalServiceTexts.InvalidCode, "False " + LocalServiceTexts.NoProducts, "False " + LocalServiceTexts.InvalidCode }, calls.ToArray());
            Assert.AreEqual(1000, s.counters[1], "the last matching code's group and limit");
            Assert.AreEqual(0, s.counters[2]);
            Assert.AreEqual(new[] { "items 4002 x4 g0", "items 4002 x4 g0" }, s.grants.ToArray());
            Assert.AreEqual(new[] { "TWICE-2026" }, s.RedeemedCodes.ToArray());
            Assert.AreEqual(new[] { 2 }, s.RedeemCounts.ToArray());
            Assert.AreEqual(1, assets.ReadsOf(LocalServiceTexts.CodeListAsset), "the codes are loaded once");
            Assert.IsTrue(last == null);
        }
    }

    [Test]
    public IEnumerator OnlineTheQuestsAreTheServersAndNoLocalReplyIsRead()
    {
        bool online = GameAssets.OnlineMode;
        using (SignedAssets assets = new SignedAssets())
        using (Rig rig = new Rig())
        using (LogCapture log = new LogCapture(LogType.Log))
        {
            try
            {
                GameAssets.OnlineMode = true;
                FakeServiceStore s = rig.store;
                assets.Add(LocalServiceTexts.QuestAsset, "{\"" + LocalServiceTexts.QuestProgressKey + "\":[[\"h\"]],\""
                    + LocalServiceTexts.QuestDefinitionKey + "\":[[\"h\"],[\"" + LocalServiceTexts.MaximumQuestKinds[1] + "\",9,0,5,5,1,0,0,0,0,0]]}");
                s.StatusWord = 1;
                rig.service.StartTask(LocalServiceTexts.MaximumQuestKinds[1], 7, 0);
                rig.service.RefreshQuestFlag();
                for (int frame = 0; frame < 5; frame++)
                    yield return null;
                Assert.AreEqual(0, assets.ReadsOf(LocalServiceTexts.QuestAsset), "the local quest reply is not read");
                Assert.IsTrue(rig.service.questDefinitions == null && s.GetQuest(9).value1 == 0 && s.StatusWord == 1 && s.saves == 0,
                    "nothing counted or saved");
                Assert.AreEqual(new string[0], log.Messages.ToArray(), "nothing logged");
                GameAssets.OnlineMode = false;
                rig.service.StartTask(LocalServiceTexts.MaximumQuestKinds[1], 7, 0);
                foreach (object step in Frames(() => s.saves > 0))
                    yield return step;
                Assert.AreEqual(5, s.GetQuest(9).value1, "offline the same report counts");
            }
            finally
            {
                GameAssets.OnlineMode = online;
            }
        }
    }

    [Test]
    public IEnumerator WithoutItsRepliesTheServiceLogsAndDoesNotCallBack()
    {
        using (new SignedAssets())
        using (Rig rig = new Rig())
        using (LogCapture log = new LogCapture(LogType.Log))
        {
            bool called = false;
            rig.service.RedeemCode("X", (ok, m, r) => called = true);
            rig.service.StartTask(LocalServiceTexts.ExactQuestKind, 1, 1);
            foreach (object step in Frames(() => log.Messages.Contains(LocalServiceTexts.NoCodes) && log.Messages.Contains(LocalServiceTexts.NoQuests)))
                yield return step;
            Assert.IsFalse(called);
            Assert.IsTrue(log.Messages.Contains(LocalServiceTexts.NoCodes));
            Assert.IsTrue(log.Messages.Contains(LocalServiceTexts.NoQuests));
            Assert.AreEqual(0, rig.store.saves);
        }
    }

    [Test]
    public void TheServiceIsOnePersistentObjectWithItsResponder()
    {
        GameService service = GameService.GetInstance();
        try
        {
            Assert.IsTrue(ReferenceEquals(service, GameService.GetInstance()));
            Assert.AreEqual("GameService", service.gameObject.name);
            Assert.IsTrue(service.GetLocalResponder() != null && service.GetLocalResponder() == service.GetComponent<LocalDataResponder>());
            GameObject second = new GameObject("Another Service");
            second.AddComponent<GameService>();
            Assert.IsTrue(ReferenceEquals(service, GameService.GetInstance()));
        }
        finally
        {
            VornaEngine.Object.DestroyImmediate(service.gameObject);
        }
    }

    [Test]
    public IEnumerator OnTheGameDataTheServiceBuysCountsAndSaves()
    {
        PlayerRig player = new PlayerRig();
        GameService service = null;
        try
        {
            GameDataManager m = player.Start();
            Assert.IsTrue(m.HasPlayer());
            service = GameService.GetInstance();
            Assert.IsTrue(ReferenceEquals(GameDataManager.Reporter(), service), "the game data reports to the service");
            m.currency1 = 30;
            GameItemmallData.Data potion = Entry("50", 20, 0);
            potion.GrantId = 4002;
            potion.GrantCount = 3;
            Bought b = new Bought();
            service.BuyMallItem("50", new List<GameItemmallData.Data> { potion }, null, null, b.Take);
            Assert.AreEqual(new[] { "True -" }, b.calls.ToArray());
            Assert.AreEqual(10, m.currency1);
            Assert.AreEqual(3, m.CountItems(4002));
            Assert.IsTrue(System.IO.File.Exists(player.SavePath), "the purchase saved");
            string stack = null;
            foreach (InvItemData item in m.ItemsWithTemplateId(4002))
                stack = item.uid;
            Assert.AreEqual(stack, b.last.data.ItemUid);

            service.questDefinitions = Quests(GameDataTexts.CharacterLevelWord, 8, 0, 50);
            m.CreateCharacter(player.Hero, 2, 12, true);
            Assert.AreEqual(1, m.GetOwnershipRecord(1, 1001).value, "a new character is counted at once");
            foreach (object step in Frames(() => m.GetQuestRecord(8).value1 == 12))
                yield return step;

            m.creditedPacks.Add(7);
            m.accountId = "77";
            ExtraAmountTable extra = Records.Component<ExtraAmountTable>("Extra");
            extra.pairs = new[] { new ExtraAmountTable.Pair { id = 4003, amount = 1 } };
            m.extraObject = extra;
            Assert.IsTrue(LocalDataResponder.IsPackCredited(7) && !LocalDataResponder.IsPackCredited(8));
            Assert.AreEqual("77", EntryDescriptionFormatter.AccountId());
            Assert.IsTrue(ItemCharSupporterInfo.HasExtraAmount(4003) && !ItemCharSupporterInfo.HasExtraAmount(4002));
        }
        finally
        {
            if (service != null)
                VornaEngine.Object.DestroyImmediate(service.gameObject);
            Assert.IsTrue(GameDataManager.Reporter() == null, "a destroyed service takes no reports");
            player.Dispose();
        }
    }

    // A platform reward grants only a value of the service's own table, every part or none, and
    // saves once; anything else is logged and gives nothing. (value, listed description, outcome, grants, counter 1, counter 2)
    [Test]
    public void APlatformRewardGrantsOnlyAListedDescription()
    {
        object[][] cases = {
            new object[] { "r", "item:4002:3:1,counter1:0:50:0,character:1001:1:2,counter2:0:7:0", true,
                           "items 4002 x3 g1|character 1001 g2", 50, 7 },
            new object[] { "r", "supporter:3001:2:1", true, "supporter 3001 g1|supporter 3001 g1", 0, 0 },
            new object[] { "other", "item:4002:1:0", false, "", 0, 0 },
            new object[] { null, "item:4002:1:0", false, "", 0, 0 },
            new object[] { "r", "item:4002:1:0,item:4999:1:0", false, "", 0, 0 },
            new object[] { "r", "counter1:0:50:0,item:4002", false, "", 0, 0 },
            new object[] { "r", "counter1:0:-5:0", false, "", 0, 0 },
            new object[] { "r", "counter3:0:5:0", false, "", 0, 0 },
        };
        foreach (object[] c in cases)
        {
            using (Rig rig = new Rig())
            using (LogCapture warnings = new LogCapture(LogType.Warning))
            {
                GameService.RewardMessages["r"] = (string)c[1];
                try
                {
                    List<bool> answers = new List<bool>();
                    rig.service.GrantRewardMessage((string)c[0], ok => answers.Add(ok));
                    string name = c[0] + " " + c[1];
                    Assert.AreEqual(new[] { (bool)c[2] }, answers.ToArray(), name);
                    Assert.AreEqual((string)c[3], string.Join("|", rig.store.grants.ToArray()), name);
                    Assert.AreEqual((int)c[4], rig.store.counters[1], name);
                    Assert.AreEqual((int)c[5], rig.store.counters[2], name);
                    Assert.AreEqual((bool)c[2] ? 1 : 0, rig.store.saves, name);
                    Assert.AreEqual((bool)c[2] ? 0 : 1, warnings.Messages.Count, name);
                }
                finally
                {
                    GameService.RewardMessages.Remove("r");
                }
            }
        }
    }
}
