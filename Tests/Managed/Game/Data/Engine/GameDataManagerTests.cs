using System;
using System.Collections;
using System.Collections.Generic;
using System.IO;
using System.Text.RegularExpressions;
using VornaEngine;
using VornaTest;

[TestFixture]
public class GameDataManagerTests
{
    [Test]
    public IEnumerator ANewGameStartsWithoutASaveAndTheLaterCopyHandsOverItsTables()
    {
        using (PlayerRig rig = new PlayerRig())
        {
            int raised = 0;
            Action count = () => raised++;
            GameDataManager.Initialized += count;
            try
            {
                GameObject first = new GameObject("First");
                first.active = false;
                GameDataManager m = first.AddComponent<GameDataManager>();
                m.keepAcrossScenes = false;
                m.characterTables = rig.Characters;
                m.progressFlags = new bool[3] { false, true, false };
                first.active = true;
                Assert.IsTrue(GameDataManager.Instance == m);
                Assert.IsFalse(GameDataManager.IsReady());
                Assert.AreEqual(0, raised);
                Assert.AreEqual(22, m.progressFlags.Length);
                Assert.IsTrue(m.progressFlags[1]);
                GameObject second = new GameObject("Second");
                second.active = false;
                GameDataManager copy = second.AddComponent<GameDataManager>();
                copy.supporterTables = rig.Supporters;
                copy.itemTables = rig.Items;
                copy.stageTables = rig.Stages;
                FusionRecipe[] recipes = { new FusionRecipe { result = rig.Mage, resultLevel = 1 } };
                copy.fusionRecipes = recipes;
                second.active = true;
                Assert.IsTrue(GameDataManager.Instance == m);
                Assert.IsTrue(GameDataManager.IsReady());
                Assert.IsTrue(ReferenceEquals(recipes, m.fusionRecipes), "the data scene's fusion recipes");
                Assert.AreEqual(1, raised);
                Assert.IsTrue(m.HasPlayer());
                Assert.IsTrue(m.playerId > 0);
                Assert.IsTrue(GameDataSets.Items == rig.Items && GameDataSets.Stages == rig.Stages);
                Assert.IsTrue(CharAttrib.FindRecord(1002) == rig.Mage);
                Assert.AreEqual(13, GameDataManager.StoreCapacityTable.Length);
                Assert.AreEqual(13, GameDataManager.CollectAmountTable.Length);
                Assert.AreEqual(61, CharAttrib.levelExp.Length);
                Assert.AreEqual(rig.Now, m.createdAt);
                Assert.AreEqual(rig.Now.Date, m.createdDay);
                Assert.AreEqual(rig.Now.Date.AddDays(-1), m.giftLastClaim[4]);
                Assert.AreEqual(rig.Now.Date.AddDays(-1), m.resetDayB);
                Assert.AreEqual(GiftAnchorText.Write(rig.Now.Date), m.giftAnchorA);
                Assert.IsFalse(File.Exists(rig.SavePath), "a new game is not saved by itself");
                yield return null;
                Assert.IsTrue(second == null, "the later copy removed itself");
                VornaEngine.Object.DestroyImmediate(first);
            }
            finally
            {
                GameDataManager.Initialized -= count;
            }
        }
    }

    [Test]
    public void ANewGameGivesTheStartItemsAndEquipsTheFirstCharacter()
    {
        using (PlayerRig rig = new PlayerRig())
        {
            GameDataManager m = rig.Start(s =>
            {
                s.loadOnStart = false;
                s.startItems = new[] { rig.Potion, rig.Armor };
                s.startItemCounts = new[] { 3, 2 };
                s.startEquipment = new[] { rig.Armor, rig.Charm };
                s.characters.Add(CharAttrib.CreateSnapshot(rig.Hero, 1));
                s.characters.Add(CharAttrib.CreateSnapshot(rig.Mage, 0));
            });
            Assert.AreEqual(3, m.CountItems(rig.Potion.id));
            Assert.AreEqual(3, m.CountItems(rig.Armor.id), "two start items and the worn one");
            Assert.AreEqual(0, m.CountItems(rig.Charm.id), "a character cannot wear a supporter's charm");
            Assert.IsTrue(m.characters[0].equipment[1] != null);
            Assert.IsTrue(m.characters[0].equipment[1] == m.FindItem(m.characters[0].equipment[1].uid));
            Assert.IsTrue(m.characters[1].HasNoEquipment());
            CollectionAssertContains(rig.Reports.Calls, GameDataTexts.CharacterGradeWord + " 1 1");
            CollectionAssertContains(rig.Reports.Calls, GameDataTexts.CharacterLevelWord + " 3 0");
            CollectionAssertContains(rig.Reports.Calls, GameDataTexts.CharacterOwnershipWord + " 1002 1");
            CollectionAssertContains(rig.Reports.Calls, GameDataTexts.EquipmentWord + " 1 0");
        }
    }

    [Test]
    public void ANewGamesStartTeamIsOwnedInSlotOrderAndAnUnknownIdIsLeftOut()
    {
        using (PlayerRig rig = new PlayerRig())
        using (LogCapture warnings = new LogCapture(LogType.Warning))
        {
            GameDataManager m = rig.Start(s =>
            {
                s.loadOnStart = false;
                s.startTeam = new[] { rig.Hero.id, 1999, rig.Mage.id };
                s.startEquipment = new[] { rig.Armor };
            });
            Assert.AreEqual(2, m.characters.Count);
            Assert.AreEqual(new[] { m.characters[0].uid, m.characters[1].uid }, m.teamMembers.ToArray(), "in the team, in order");
            Assert.IsTrue(m.characters[0].record == rig.Hero && m.characters[1].record == rig.Mage);
            Assert.AreEqual(new[] { 2, 3 }, new[] { m.characters[0].rank, m.characters[0].level }, "the definition's grade and level");
            Assert.IsTrue(m.characters[0].equipment[1] != null, "the first start character wears the start equipment");
            CollectionAssertContains(rig.Reports.Calls, GameDataTexts.CharacterOwnershipWord + " 1002 1");
            Assert.AreEqual(1, warnings.Messages.FindAll(w => w.Contains("1999")).Count, string.Join("; ", warnings.Messages.ToArray()));
        }
    }

    static void CollectionAssertContains(List<string> calls, string call)
    {
        Assert.IsTrue(calls.Contains(call), call + " in " + string.Join("; ", calls.ToArray()));
    }

    [Test]
    public void CurrenciesAddAndSpendWithinTheirCaps()
    {
        using (PlayerRig rig = new PlayerRig())
        {
            GameDataManager m = rig.Start();
            m.level = 10;
            m.AddCurrency(4, 1000);
            Assert.AreEqual(68, m.pointsA);
            m.level = 14;
            m.AddCurrency(5, 10);
            Assert.AreEqual(5, m.pointsB);
            m.AddCurrency(3, 1000000);
            Assert.AreEqual(GameDataManager.StoreCapacityTable[0], m.storedCurrency);
            m.storeLevel = 40;
            Assert.AreEqual(GameDataManager.StoreCapacityTable[12], m.GetStoreCapacity(), "beyond the table: its last entry");
            Assert.AreEqual(GameDataManager.CollectAmountTable[12], m.GetCollectAmount());
            m.experience = 7;
            int stored = m.storedCurrency;
            m.SpendCurrency(3, 5);
            m.SpendCurrency(6, 5);
            Assert.AreEqual(stored, m.GetCurrency(3));
            Assert.AreEqual(7, m.GetCurrency(6));
            m.currency1 = 3;
            m.SpendCurrency(1, 10);
            Assert.AreEqual(0, m.currency1);
            m.AddCurrency(2, 2000000000);
            m.AddCurrency(9, 5);
            Assert.AreEqual(0, m.GetCurrency(9));
            Assert.AreEqual(2000000000, m.GetCurrency(2));
        }
    }

    [Test]
    public void RefillsKeepTheFractionTowardsTheNextPoint()
    {
        using (PlayerRig rig = new PlayerRig())
        {
            GameDataManager m = rig.Start();
            m.level = 10;
            m.pointsA = 66;
            m.pointsAStamp = rig.Now.AddMinutes(-30);
            m.pointsB = 5;
            m.pointsBStamp = rig.Now.AddHours(-3);
            Assert.IsTrue(m.RegenerateResources());
            Assert.AreEqual(68, m.pointsA);
            Assert.AreEqual(rig.Now, m.pointsAStamp);
            Assert.AreEqual(5, m.pointsB, "at its cap");
            Assert.AreEqual(rig.Now, m.pointsBStamp);
            Assert.IsTrue(File.Exists(rig.SavePath), "a change is saved");

            m.pointsA = 60;
            m.pointsAStamp = rig.Now.AddMinutes(-18);
            m.pointsB = 0;
            m.pointsBStamp = rig.Now.AddMinutes(-150);
            Assert.IsTrue(m.RegenerateResources());
            Assert.AreEqual(61, m.pointsA);
            Assert.AreEqual(rig.Now.AddMinutes(-6), m.pointsAStamp);
            Assert.AreEqual(2, m.pointsB);
            Assert.AreEqual(rig.Now.AddMinutes(-30), m.pointsBStamp);
            Assert.AreEqual(TimeSpan.FromMinutes(6), m.TimeUntilNextPointA());
            Assert.AreEqual(TimeSpan.FromMinutes(78), m.TimeUntilPointsAFull());
            Assert.AreEqual(TimeSpan.FromMinutes(150), m.TimeUntilPointsBFull());
            Assert.IsFalse(m.RegenerateResources(), "nothing regained yet");

            m.pointsAStamp = rig.Now.AddHours(10);
            m.pointsBStamp = rig.Now.AddYears(-5);
            m.pointsB = 100;
            Assert.IsTrue(m.RegenerateResources());
            Assert.AreEqual(61, m.pointsA, "a stamp in the future regains nothing");
            Assert.AreEqual(100, m.pointsB, "above the cap nothing is lowered");
            Assert.AreEqual(TimeSpan.Zero, m.TimeUntilPointsBFull());
            m.SetPointsAStamp(-60);
            Assert.AreEqual(rig.Now.AddSeconds(-60), m.pointsAStamp);
        }
    }

    [Test]
    public void CollectionsWaitThenCloseUntilTheNextDay()
    {
        using (PlayerRig rig = new PlayerRig())
        {
            GameDataManager m = rig.Start();
            m.currency1 = 0;
            Assert.AreEqual(1, m.CanCollect());
            Assert.IsTrue(m.Collect());
            Assert.AreEqual(1, m.CanCollect());
            Assert.IsTrue(m.Collect());
            Assert.AreEqual(-1, m.CanCollect());
            Assert.IsFalse(m.Collect());
            Assert.AreEqual(TimeSpan.FromMinutes(5), m.TimeUntilCollect());
            rig.Now = rig.Now.AddMinutes(5);
            Assert.IsTrue(m.Collect());
            Assert.AreEqual(3, m.GetCollectCount());
            Assert.AreEqual(3 * m.GetCollectAmount(), m.currency1);
            Assert.AreEqual(-2, m.CanCollect());
            rig.Now = rig.Now.AddHours(8);
            Assert.AreEqual(-2, m.CanCollect());
            m.RegenerateResources();
            Assert.AreEqual(3, m.collectCount);
            rig.Now = rig.Now.Date.AddDays(1).AddSeconds(1);
            Assert.IsTrue(m.RegenerateResources());
            Assert.AreEqual(0, m.collectCount);
            Assert.AreEqual(1, m.CanCollect());
        }
    }

    [Test]
    public void LimitedCountersClearOnceTheirDayHasPassed()
    {
        using (PlayerRig rig = new PlayerRig())
        {
            GameDataManager m = rig.Start();
            m.limitedCountA = 2;
            m.limitedCountB = 3;
            m.limitedCountC = 4;
            m.resetDayA = rig.Now.Date;
            m.resetDayB = rig.Now.Date.AddDays(-1);
            m.pointsAStamp = m.pointsBStamp = rig.Now;
            Assert.IsTrue(m.RegenerateResources());
            Assert.AreEqual(2, m.limitedCountA);
            Assert.AreEqual(3, m.limitedCountB);
            Assert.AreEqual(0, m.limitedCountC);
            rig.Now = rig.Now.AddDays(1);
            m.pointsAStamp = m.pointsBStamp = rig.Now;
            Assert.IsTrue(m.RegenerateResources());
            Assert.AreEqual(0, m.limitedCountA + m.limitedCountB);
        }
    }

    [Test]
    public void ExperienceRaisesTheLevelAndStopsAtTheTop()
    {
        using (PlayerRig rig = new PlayerRig())
        {
            GameDataManager m = rig.Start();
            m.level = 0;
            m.experience = 0;
            int[] table = CharAttrib.levelExp;
            Assert.IsTrue(m.AddExperience(table[1] + table[2] + 1));
            Assert.AreEqual(3, m.level);
            Assert.AreEqual(1, m.experience);
            CollectionAssertContains(rig.Reports.Calls, GameDataTexts.PlayerLevelWord + " 2 0");
            CollectionAssertContains(rig.Reports.Calls, GameDataTexts.PlayerLevelWord + " 3 0");
            m.level = table.Length - 1;
            m.experience = 0;
            Assert.IsFalse(m.AddExperience(1500000));
            Assert.AreEqual(999999, m.experience);
            Assert.AreEqual(table.Length - 1, m.level);
        }
    }

    [Test]
    public void TheStoreUpgradesForAFullStoreUpToItsLastLevel()
    {
        using (PlayerRig rig = new PlayerRig())
        {
            GameDataManager m = rig.Start();
            m.storeLevel = 0;
            m.storedCurrency = m.GetStoreCapacity() - 1;
            Assert.AreEqual(-1, m.CanUpgradeStore());
            Assert.IsFalse(m.UpgradeStore());
            m.storedCurrency++;
            Assert.IsTrue(m.UpgradeStore());
            Assert.AreEqual(1, m.storeLevel);
            Assert.AreEqual(0, m.storedCurrency);
            CollectionAssertContains(rig.Reports.Calls, GameDataTexts.StoreLevelWord + " 1 0");
            m.storeLevel = GameDataManager.StoreCapacityTable.Length - 1;
            m.storedCurrency = m.GetStoreCapacity();
            Assert.AreEqual(-2, m.CanUpgradeStore());
            AttribBonusData[] one = GameDataManager.CreateStoreBonuses(1);
            Assert.AreEqual(2, one.Length);
            Assert.AreEqual(6, one[0].index);
            Assert.AreEqual(10, one[0].amount);
            Assert.AreEqual(8, one[1].index);
            Assert.AreEqual(0, one[1].amount);
            Assert.AreEqual(40, GameDataManager.CreateStoreBonuses(3)[0].amount);
            Assert.AreEqual(20, GameDataManager.CreateStoreBonuses(3)[1].amount);
            Assert.IsNull(GameDataManager.CreateStoreBonuses(0));
        }
    }

    [Test]
    public void StatisticsCountByTheirIndex()
    {
        using (PlayerRig rig = new PlayerRig())
        {
            GameDataManager m = rig.Start();
            m.statistics = new List<int> { 7, 7, 7, 7, 7 };
            Assert.AreEqual(7, m.UpdateStatistic(0, 5));
            Assert.AreEqual(9, m.UpdateStatistic(1, 9));
            Assert.AreEqual(12, m.UpdateStatistic(2, 5));
            Assert.AreEqual(5, m.UpdateStatistic(3, 5));
            using (LogCapture log = new LogCapture(LogType.Log))
            {
                Assert.AreEqual(7, m.UpdateStatistic(4, 5));
                Assert.AreEqual(1, log.Messages.Count);
            }
            Assert.AreEqual(-1, m.UpdateStatistic(5, 1));
            Assert.AreEqual(-1, m.UpdateStatistic(-1, 1));
        }
    }

    [Test]
    public void PlayerIdsArePositive()
    {
        Assert.AreEqual(1, GameDataManager.PositiveId(0));
        Assert.AreEqual(3, GameDataManager.PositiveId(-4));
        Assert.AreEqual(1 + 1073741824, GameDataManager.PositiveId(int.MinValue));
        Assert.AreEqual(97 * 31 + 98, GameDataManager.HashText("ab"));
        string text = "player-638703456789012345";
        int id = GameDataManager.NewPlayerId(text, false);
        Assert.IsTrue(id > 0);
        Assert.AreEqual(id >= 10000000 ? id / 1000 : id, GameDataManager.NewPlayerId(text, true));
    }

    [Test]
    public void ContentLookupsAreAskedOncePerId()
    {
        using (PlayerRig rig = new PlayerRig())
        {
            GameDataManager m = rig.Start();
            Assert.IsNull(m.GetContentItem(4001), "no content table");
            TemplateCatalog catalog = Records.Component<TemplateCatalog>("Contents");
            catalog.entries = new[] {
                new TemplateCatalogEntry { key = rig.Armor, item = rig.Armor },
                new TemplateCatalogEntry { key = rig.Potion, unit = rig.Hero },
                new TemplateCatalogEntry { key = rig.Charm, unit = rig.Helper } };
            m.contentsTable = catalog;
            m.contentItemCache.Clear();
            InvItemData a = m.GetContentItem(4001);
            Assert.IsTrue(a != null && a.record == rig.Armor);
            Assert.IsTrue(a == m.GetContentItem(4001), "one shared record per id");
            Assert.IsNull(m.GetContentItem(4002));
            catalog.entries[1].item = rig.Potion;
            Assert.IsNull(m.GetContentItem(4002), "an absent answer is kept too");
            CharAttrib hero = m.GetContentCharacter(4002);
            Assert.IsTrue(hero != null && hero.record == rig.Hero && hero == m.GetContentCharacter(4002));
            Assert.IsTrue(m.GetContentSupporter(4003).record == rig.Helper);
            Assert.IsNull(m.GetContentSupporter(4002));
        }
    }

    [Test]
    public void ProgressFlagsAndTheSmallHelpers()
    {
        using (PlayerRig rig = new PlayerRig())
        {
            GameDataManager m = rig.Start();
            m.SetProgressFlagBits(0xffffffffu);
            Assert.AreEqual((1u << 22) - 1, m.GetProgressFlagBits());
            m.SetProgressFlagBits(5u);
            Assert.IsTrue(m.progressFlags[0] && !m.progressFlags[1] && m.progressFlags[2]);
            m.stateFlags = 6;
            Assert.IsTrue(m.HasStateFlags());
            m.ClearStateFlags();
            Assert.AreEqual(4, m.stateFlags);
            Assert.IsFalse(m.HasStateFlags());
            m.pendingNumber = 3;
            m.pendingText = "x";
            m.ClearPending();
            Assert.AreEqual(0, m.pendingNumber);
            Assert.AreEqual("", m.pendingText);
            Assert.AreEqual(0, m.GetReservedValue());
        }
    }
}
