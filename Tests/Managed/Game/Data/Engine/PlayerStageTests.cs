using System;
using VornaEngine;
using VornaTest;

[TestFixture]
public class PlayerStageTests
{
    [Test]
    public void CostChecksReportTheFirstFailingRule()
    {
        using (PlayerRig rig = new PlayerRig())
        {
            GameDataManager m = rig.Start();
            m.level = 10;
            m.pointsA = 20;
            m.currency1 = 100;
            m.currency2 = 100;
            m.pointsB = 3;
            Assert.AreEqual(1, m.CheckCost(rig.First));
            Assert.AreEqual(-4, m.CheckCost(rig.Second), "the required stage was never won");
            rig.Second.costPointsA = 30;
            Assert.AreEqual(-1, m.CheckCost(rig.Second));
            rig.Second.costPointsA = 0;
            rig.First.requiredPlayerLevel = 11;
            Assert.AreEqual(-2, m.CheckCost(rig.First));
            rig.First.requiredPlayerLevel = 0;
            foreach (Action<StageDataTable> cost in new Action<StageDataTable>[] {
                s => s.costCurrency1 = 101, s => s.costCurrency2 = 101, s => s.costPointsB = 4,
                s => s.requiredStored = 1, s => s.requiredStoreLevel = 1 })
            {
                StageDataTable e = Records.Component<StageDataTable>("Costly");
                e.stageId = 450;
                cost(e);
                Assert.AreEqual(-3, m.CheckCost(e));
                Assert.AreEqual(-3, m.CheckLimitedCost(e));
            }
            m.RecordStageResult(401, true, true, 1, 0, 0, false);
            Assert.AreEqual(1, m.CheckCost(rig.Second));
            Assert.IsTrue(m.FindNextStage(rig.First) == rig.Second);
            rig.First.onceOnly = true;
            Assert.AreEqual(-5, m.CheckCost(rig.First));
            Assert.AreEqual(-6, m.CheckLimitedCost(rig.First));
            rig.Second.costCurrency1 = 1000;
            Assert.IsNull(m.FindNextStage(rig.First), "the next stage is returned only when it may start");
        }
    }

    [Test]
    public void LimitedStagesCountTheirWeeklyRuns()
    {
        using (PlayerRig rig = new PlayerRig())
        {
            GameDataManager m = rig.Start();
            m.level = 10;
            Assert.AreEqual(-4, m.CheckLimitedCost(rig.Weekly), "a stage never won is not cleared quickly");
            m.RecordStageResult(403, true, false, 0, 0, 0, true);
            Assert.AreEqual(-4, m.CheckLimitedCost(rig.Weekly), "a lost run is no clear");
            m.RecordStageResult(403, true, true, 0, 0, 0, false);
            Assert.AreEqual(1, m.CheckLimitedCost(rig.Weekly));
            m.RecordStageResult(403, false, false, 0, 0, 0, true);
            Assert.AreEqual(-5, m.CheckLimitedCost(rig.Weekly));
            rig.Weekly.requiredStage = 401;
            Assert.AreEqual(-4, m.CheckLimitedCost(rig.Weekly), "the required stage has no progress");
            m.RecordStageResult(401, true, false, 0, 0, 0, true);
            Assert.AreEqual(-4, m.CheckLimitedCost(rig.Weekly), "the required stage was lost, not won");
            // Won once, the required stage opens the quick clear as it opens the start, whatever its plays today.
            m.RecordStageResult(401, true, true, 0, 0, 0, false);
            Assert.AreEqual(-5, m.CheckLimitedCost(rig.Weekly));
            m.UpdateStageTimers(rig.Weekly.area, false);
            Assert.AreEqual(1, m.CheckLimitedCost(rig.Weekly), "a new day's plays");
        }
    }

    [Test]
    public void RunsAreRecordedInStageOrder()
    {
        using (PlayerRig rig = new PlayerRig())
        {
            GameDataManager m = rig.Start();
            rig.Reports.Calls.Clear();
            m.RecordStageResult(403, true, false, 9, 1, 1, false);
            m.RecordStageResult(401, true, true, 30, 5, 2, true);
            m.RecordStageResult(402, false, true, 1, 99, 99, false);
            m.RecordStageResult(401, true, true, 40, 3, 8, false);
            Assert.AreEqual("401,402,403", string.Join(",", m.stageProgress.ConvertAll(p => p.stageId.ToString()).ToArray()));
            StageProgress first = m.FindStageProgress(401);
            Assert.AreEqual(30, first.lowestWon);
            Assert.AreEqual(2, first.wonRuns);
            Assert.AreEqual(2, first.finishedRuns);
            Assert.AreEqual(5, first.highest1);
            Assert.AreEqual(8, first.highest2);
            Assert.AreEqual(1, first.weeklyCount);
            StageProgress unfinished = m.FindStageProgress(402);
            Assert.AreEqual(0, unfinished.finishedRuns + unfinished.wonRuns + unfinished.highest1);
            Assert.AreEqual(2, m.lifetimeCounters[2]);
            Assert.AreEqual(GameDataTexts.StageWord + " 401 1|" + GameDataTexts.StageWord + " 401 1", string.Join("|", rig.Reports.Calls.ToArray()));
            Assert.IsTrue(m.HasStageProgress(401) && !m.HasStageProgress(403) && !m.HasStageProgress(404));
            Assert.IsTrue(m.IsStageOpen(rig.Weekly), "finished once");
            Assert.IsTrue(m.IsStageOpen(rig.Second), "its required stage was won");
            StageProgress replaced = new StageProgress { stageId = 402, flag = true };
            Assert.IsTrue(m.StoreStageProgress(replaced) == m.FindStageProgress(402));
            m.StoreStageProgress(new StageProgress { stageId = 400 });
            Assert.AreEqual(400, m.stageProgress[0].stageId);
            Assert.IsTrue(m.FindLastPlayedStage(2, false) == rig.Weekly);
            Assert.IsTrue(m.FindLastPlayedStage(1, false) == rig.First);
            rig.First.area = StageDataTable.SpecialArea;
            Assert.IsNull(m.FindLastPlayedStage(1, false), "the first record names no stage entry");
            Assert.IsTrue(m.FindLastPlayedStage(1, true) == rig.First);
        }
    }

    [Test]
    public void WeeklyTimersResetOnlyWhenAllExpiredAfterUse()
    {
        using (PlayerRig rig = new PlayerRig())
        {
            GameDataManager m = rig.Start();
            Assert.AreEqual(-4, m.UpdateStageTimers(2, false), "no progress in the area");
            StageProgress p = m.RecordStageResult(403, true, false, 0, 0, 0, false);
            p.resetTime = rig.Now.AddDays(-1);
            Assert.AreEqual(-4, m.UpdateStageTimers(2, false), "expired but never used");
            p.weeklyCount = 1;
            p.resetTime = rig.Now.AddHours(1);
            Assert.AreEqual(-3, m.UpdateStageTimers(2, false));
            Assert.AreEqual(TimeSpan.FromHours(1), m.TimeUntilAreaReset(2));
            Assert.AreEqual(1, p.weeklyCount);
            p.resetTime = rig.Now;
            Assert.AreEqual(1, m.UpdateStageTimers(2, true));
            Assert.AreEqual(1, p.weeklyCount, "check-only changes nothing");
            Assert.AreEqual(rig.Now, p.resetTime);
            Assert.AreEqual(1, m.UpdateStageTimers(2, false));
            Assert.AreEqual(0, p.weeklyCount);
            Assert.AreEqual(rig.Now.AddDays(7), p.resetTime);
            Assert.AreEqual(TimeSpan.FromDays(7), m.TimeUntilAreaReset(2));

            StageProgress a = m.RecordStageResult(401, true, false, 0, 0, 0, false);
            StageProgress b = m.RecordStageResult(402, true, false, 0, 0, 0, true);
            a.resetTime = rig.Now.AddDays(-1);
            b.resetTime = rig.Now.AddDays(1);
            Assert.AreEqual(-3, m.UpdateStageTimers(1, false));
            Assert.AreEqual(1, b.weeklyCount, "not reset while a time lies ahead");
            b.resetTime = rig.Now.AddDays(-1);
            b.weeklyCount = 0;
            a.weeklyCount = 1;
            Assert.AreEqual(1, m.UpdateStageTimers(1, false));
            a.weeklyCount = 0;
            b.weeklyCount = 1;
            a.resetTime = b.resetTime = rig.Now.AddDays(-1);
            Assert.AreEqual(1, m.UpdateStageTimers(1, false));
            m.SetAreaResetTimes(1, 60);
            Assert.AreEqual(rig.Now.AddSeconds(60), a.resetTime);
            Assert.AreEqual(rig.Now.AddSeconds(60), b.resetTime);
            Assert.AreEqual(rig.Now.AddDays(7), p.resetTime);
            Assert.AreEqual(TimeSpan.Zero, m.TimeUntilAreaReset(5));
        }
    }

    [Test]
    public void RewardSetsPayTheFirstClearOnceAndRespectTheCaps()
    {
        using (PlayerRig rig = new PlayerRig())
        {
            GameDataManager m = rig.Start();
            m.level = 10;
            m.storeLevel = 1;
            m.storedCurrency = 0;
            m.currency1 = m.currency2 = 0;
            m.pointsA = m.GetPointsACap() - 1;
            m.pointsB = m.GetPointsBCap() + 4;
            StageDataTable s = rig.First;
            s.firstStored = 20;
            s.firstStoreLevel = 3;
            s.firstCurrency1 = 100;
            s.firstCurrency2 = 5;
            s.firstPointsA = 10;
            s.firstPointsB = 1;
            s.repeatCurrency1 = 10;
            s.repeatPointsA = 10;
            Assert.IsNull(m.GrantReward(s, null, 0));
            Assert.AreEqual(3, m.storeLevel);
            Assert.AreEqual(20, m.storedCurrency);
            Assert.AreEqual(100, m.currency1);
            Assert.AreEqual(5, m.currency2);
            Assert.AreEqual(m.GetPointsACap(), m.pointsA, "raised to the cap, not past it");
            Assert.AreEqual(m.GetPointsBCap() + 4, m.pointsB, "above the cap it stays");
            m.storeLevel = 5;
            m.GrantReward(s, null, 0);
            Assert.AreEqual(5, m.storeLevel, "the first clear only raises the store level");
            m.RecordStageResult(401, true, true, 0, 0, 0, false);
            m.storeLevel = 1;
            m.GrantReward(s, null, 0);
            Assert.AreEqual(1, m.storeLevel, "a repeat never changes the store level");
            Assert.AreEqual(210, m.currency1);
            s.thirdCurrency2 = 7;
            s.thirdExperience = CharAttrib.levelExp[m.level];
            m.ApplyEntryRewards(s);
            Assert.AreEqual(17, m.currency2, "two first clears and the third set");
            Assert.AreEqual(11, m.level);
        }
    }

    [Test]
    public void RewardSlotsGiveCurrencyItemsAndUnits()
    {
        using (PlayerRig rig = new PlayerRig())
        {
            GameDataManager m = rig.Start();
            m.currency1 = 0;
            LoadoutSlot coins = m.GrantReward(null, new RewardSlot { kind = 1 }, 40);
            Assert.AreEqual(40, m.currency1);
            Assert.AreEqual(40, coins.extra);
            Assert.IsTrue(coins.reference.kind == 1);
            LoadoutSlot sword = m.GrantReward(null, new RewardSlot { item = rig.Armor }, 3);
            Assert.IsTrue(sword.item != null && m.items.Contains(sword.item));
            Assert.AreEqual(3, sword.item.grade, "the count is the grade");
            Assert.AreEqual(1, sword.item.count);
            LoadoutSlot potions = m.GrantReward(null, new RewardSlot { item = rig.Potion }, 6);
            Assert.IsNull(potions.item);
            Assert.AreEqual(6, m.CountItems(rig.Potion.id));
            LoadoutSlot hero = m.GrantReward(null, new RewardSlot { unit = rig.Hero }, 2);
            Assert.AreEqual(2, hero.character.rank);
            Assert.AreEqual(1, hero.character.level);
            Assert.IsTrue(m.characters.Contains(hero.character));
            LoadoutSlot helper = m.GrantReward(null, new RewardSlot { unit = rig.Helper }, 4);
            Assert.AreEqual(4, helper.supporter.grade);
            Assert.IsTrue(m.supporters.Contains(helper.supporter));

            // A count past the grade table gives the top grade, so the save file still loads.
            LoadoutSlot strongHero = m.GrantReward(null, new RewardSlot { unit = rig.Hero }, 9);
            LoadoutSlot strongHelper = m.GrantReward(null, new RewardSlot { unit = rig.Helper }, 7);
            LoadoutSlot strongSword = m.GrantReward(null, new RewardSlot { item = rig.Armor }, 6);
            int top = UnitAttrib.GradeFactors.Length - 1;
            Assert.AreEqual(new[] { top, top, top },
                new[] { strongHero.character.rank, strongHelper.supporter.grade, strongSword.item.grade });
            Assert.IsTrue(m.Save());
            Assert.IsTrue(m.Load(), "the save file with the granted records loads");
            Assert.AreEqual(0, rig.Rejected().Length);
        }
    }

    [Test]
    public void RewardDescriptionsResolveAndBindToOwnedRecords()
    {
        using (PlayerRig rig = new PlayerRig())
        {
            GameDataManager m = rig.Start();
            m.AddItems(rig.Armor, 1, 0, true);
            InvItemData armor = m.items[m.items.Count - 1];
            RewardRecord given = new RewardRecord { itemUid = armor.uid, characterUid = "F", supporterUid = "", templateId = 4001, count = 1 };
            RewardSlot slot = m.ResolveReward(given);
            Assert.IsTrue(slot.item == rig.Armor);
            Assert.IsNull(slot.unit);
            LoadoutSlot bound = m.BindReward(given, null);
            Assert.IsTrue(bound.item == armor);
            Assert.IsNull(bound.character);
            Assert.AreEqual(1, bound.extra);
            CharAttrib mage = m.CreateCharacter(rig.Mage, 0, 1, false);
            RewardRecord unit = new RewardRecord { itemUid = SaveFormat.FalseWord, characterUid = mage.uid, supporterUid = "F", templateId = 1002, count = 2 };
            Assert.IsTrue(m.ResolveReward(unit).unit == rig.Mage);
            Assert.IsTrue(m.BindReward(unit, null).character == mage);
            RewardRecord helper = new RewardRecord { itemUid = "F", characterUid = "F", supporterUid = "30099", templateId = 3001 };
            Assert.IsTrue(m.ResolveReward(helper).unit == rig.Helper);
            RewardRecord coins = new RewardRecord { itemUid = armor.uid, characterUid = mage.uid, supporterUid = "F", kind = 1, templateId = 4001, count = 50 };
            RewardSlot currency = m.ResolveReward(coins);
            Assert.AreEqual(1, currency.kind);
            Assert.IsNull(currency.item);
            LoadoutSlot paid = m.BindReward(coins, null);
            Assert.IsNull(paid.item, "a currency binds no records");
            Assert.IsNull(paid.character);
            RewardSlot own = new RewardSlot();
            Assert.IsTrue(m.BindReward(given, own).reference == own);
        }
    }

    [Test]
    public void AchievementRecordsAreCreatedOnceInKeyOrder()
    {
        using (PlayerRig rig = new PlayerRig())
        {
            GameDataManager m = rig.Start();
            AchievementOwnCharSupporter r = m.GetOwnershipRecord(2, 7);
            Assert.AreEqual(131079, r.key);
            Assert.AreEqual(2, r.kind);
            Assert.AreEqual(7, r.templateId);
            Assert.AreEqual(0, r.value);
            Assert.IsTrue(r == m.GetOwnershipRecord(2, 7));
            m.GetOwnershipRecord(1, 1001);
            Assert.AreEqual(2, m.ownershipRecords.Count);
            Assert.AreEqual(65536 + 1001, m.ownershipRecords[0].key);
            AchievementQuest q = m.GetQuestRecord(5);
            m.GetQuestRecord(2);
            Assert.IsTrue(q == m.GetQuestRecord(5));
            Assert.AreEqual(2, m.questRecords[0].questId);
            Assert.AreEqual(0, q.value1 + q.value2);
        }
    }

    [Test]
    public void PayingMoreThanABalanceLeavesItAtZero()
    {
        using (PlayerRig rig = new PlayerRig())
        {
            GameDataManager m = rig.Start();
            m.currency1 = 50;
            m.currency2 = 5;
            m.pointsA = 8;
            m.pointsB = 1;
            rig.First.costCurrency1 = 20;
            rig.First.costCurrency2 = 6;
            rig.First.costPointsA = 8;
            rig.First.costPointsB = 0;
            using (LogCapture warnings = new LogCapture(LogType.Warning))
            {
                m.PayCost(rig.First);
                Assert.AreEqual(1, warnings.Messages.Count);
            }
            Assert.AreEqual(30, m.currency1);
            Assert.AreEqual(0, m.currency2);
            Assert.AreEqual(0, m.pointsA);
            Assert.AreEqual(1, m.pointsB);
        }
    }
}
