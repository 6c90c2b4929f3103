using System;
using System.Collections;
using VornaEngine;
using VornaTest;

// The game sample's record, weekly bonus and achievement pages reached through the menu bar's
// entries and answering touches, offline, in a run of their own (VORNA_SAMPLE_RECORD_PAGES=1, with --test-hooks): the
// timed gift is claimed on the record page, the records tab shows its panel, the bonus page's
// quests tab leads to the achievements, whose collection lists the sample's units.
[TestFixture]
public class RecordPagesSampleTests
{
    // A touch on the menu bar's entry n: the bar at (0, 568), its entries 64 wide from x 0 at y 8,
    // 56 high.
    static IEnumerator Entry(int n)
    {
        return SampleDrive.Touch(64 * n + 32, 568 + 8 + 28);
    }

    [Test]
    public IEnumerator ThePagesAreReachedAndAnswerTouches()
    {
        return SampleDrive.Flat(Drive());
    }

    static IEnumerator Drive()
    {
        if (Environment.GetEnvironmentVariable("VORNA_SAMPLE_RECORD_PAGES") != "1")
            yield break;
        yield return SampleDrive.StartUpNamed();
        GameDataManager data = GameDataManager.Instance;
        data.collectCount = 0;
        data.collectAvailableAt = DateTime.Now.AddMinutes(-1);
        data.storeLevel = 0;
        Assert.IsTrue(data.Save(), "the save is written");
        yield return SampleDrive.Touch(340, 440);
        yield return SampleDrive.WaitFor(GUITitleStateHandler.PageName, 900);
        yield return SampleDrive.Touch(300, 560);
        yield return SampleDrive.WaitFor(GUIHomeStateHandler.ScreenName, 900);

        yield return Entry(9);
        yield return SampleDrive.WaitFor(GUIPlayerRecordStateHandler.PageName, 120);
        GUIManager manager = GUIManager.GetInstance();
        GUIPanel profile = manager.FindPanel(GUIPlayerRecordStateHandler.ProfilePanelName);
        GUIPanel stats = manager.FindPanel(GUIPlayerRecordStateHandler.StatsPanelName);
        Assert.IsTrue(profile.visible && !stats.visible, "the profile first");
        Assert.IsFalse(manager.FindWidget(manager.FindPanel(GUIPlayerRecordStateHandler.FooterPanelName), GUIPlayerRecordStateHandler.SpareTab).visible);
        int gold = data.currency1;
        // The gift button at (480, 290) in the profile panel at (30, 120), 160 x 48.
        yield return SampleDrive.Touch(30 + 480 + 80, 120 + 290 + 24);
        Assert.AreEqual(gold + GameDataManager.CollectAmountTable[0], data.currency1, "the timed gift is claimed");
        Assert.AreEqual(1, data.collectCount);
        PopupRequest head = GUIPopupQueue.GetInstance().GetHead();
        Assert.IsNotNull(head, "the gift's message");
        Assert.AreEqual(GUIPlayerRecordStateHandler.GiftTag, head.tag);
        GUIPopupQueue.GetInstance().Dismiss(GUIPlayerRecordStateHandler.GiftTag);
        yield return null;
        // The records tab at (130, 0) in the footer at (30, 72), 120 x 40.
        yield return SampleDrive.Touch(30 + 130 + 60, 72 + 20);
        Assert.IsTrue(!profile.visible && stats.visible, "the records tab");

        yield return Entry(10);
        yield return SampleDrive.WaitFor(GUIWeeklyBonusStateHandler.PageName, 120);
        // The quests tab is the sixth of the bonus tab bar at (30, 72), 130 apart.
        yield return SampleDrive.Touch(30 + 130 * 5 + 60, 72 + 20);
        yield return SampleDrive.WaitFor(GUIAchievementStateHandler.PageName, 120);
        GUIAchievementStateHandler achievements = GUIMenuRootStateHandler.GetInstance().child as GUIAchievementStateHandler;
        Assert.IsNotNull(achievements);
        // The sample's reward names: six each, every one a line of the text table.
        foreach (int[] kinds in new int[][] { achievements.rewardKindTextsA, achievements.rewardKindTextsB })
        {
            Assert.AreEqual(6, kinds.Length);
            foreach (int entry in kinds)
                Assert.IsTrue(ScreenTexts.Text(0, entry).Length > 0, "text 0." + entry);
        }
        // The collection tab at (130, 0) of the achievement tab bar.
        yield return SampleDrive.Touch(30 + 130 + 60, 72 + 20);
        Assert.AreEqual(1, achievements.mode);
        for (int i = 0; achievements.collection.Count == 0; i++)
        {
            Assert.IsTrue(i < 120, "the collection came");
            yield return null;
        }
        Assert.AreEqual(data.characterTables.entries.Length + data.supporterTables.entries.Length, achievements.collection.Count + Missing(data),
                        "every character and supporter of the tables");
    }

    // Table places without a definition.
    static int Missing(GameDataManager data)
    {
        int n = 0;
        foreach (DataTable t in data.characterTables.entries)
            if (!DataTableBase.IsPresent(t))
                n++;
        foreach (SupporterDataTable t in data.supporterTables.entries)
            if (!DataTableBase.IsPresent(t))
                n++;
        return n;
    }
}
