using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The stage screen's list, buttons and keys over a real stage table (StageMapRig).
[TestFixture]
public class GUIStageSelectScreenTests
{
    static void Press(StageMapRig rig, string name)
    {
        Assert.IsTrue(rig.Select.OnWidgetClicked(rig.SelectPage, 0, rig.Find(rig.SelectPage, name)), name);
    }

    static string Buttons(StageMapRig rig)
    {
        return (rig.Select.prevButton.locked ? "-" : "<") + (rig.Select.nextButton.locked ? "-" : ">");
    }

    // The chapter's stages in table order; the buttons stop at both ends.
    [Test]
    public IEnumerator TheButtonsStepThroughTheChapter()
    {
        using (StageMapRig rig = new StageMapRig())
        {
            yield return null;
            rig.Root.SetChild(rig.Select, new StageListParam { chapter = 2, mode = 0 });
            Assert.AreEqual("404 405 [404]", rig.Listed());
            Assert.AreEqual("->", Buttons(rig));
            Press(rig, GUIStageSelectStateHandler.NextWidgetName);
            Assert.AreEqual("404 405 [405]", rig.Listed());
            Assert.AreEqual("<-", Buttons(rig));
            Press(rig, GUIStageSelectStateHandler.NextWidgetName);
            Assert.AreEqual(1, rig.Select.selectedIndex);
            Press(rig, GUIStageSelectStateHandler.PreviousWidgetName);
            Press(rig, GUIStageSelectStateHandler.PreviousWidgetName);
            Assert.AreEqual(0, rig.Select.selectedIndex);
            rig.Root.SetChild(rig.Select, new StageListParam { chapter = 9, mode = 0 });
            Assert.AreEqual(" []", rig.Listed());
            Press(rig, GUIStageSelectStateHandler.NextWidgetName);
            Press(rig, GUIStageSelectStateHandler.StartWidgetName);
            Assert.AreEqual(0, rig.Start.Log.Count);
            Assert.IsFalse(rig.Select.OnWidgetClicked(rig.SelectPage, 0, GUIManagerRig.Widget("Other", GUIWidgetKind.Button, 0, 0, 1, 1)));
        }
    }

    // A stage that may not start greys Start and shows the blocked mark; pressing Start then
    // posts the reason and starts nothing.
    [Test]
    public IEnumerator AStageThatMayNotStartIsGreyed()
    {
        using (StageMapRig rig = new StageMapRig())
        {
            yield return null;
            rig.Root.SetChild(rig.Select, new StageListParam { chapter = 1, mode = 0 });
            Assert.IsTrue(!rig.Select.startGreyed && rig.Select.pulseWidget.visible && !rig.Select.blockedWidget.visible);
            Press(rig, GUIStageSelectStateHandler.NextWidgetName);
            Assert.IsTrue(rig.Select.startGreyed && !rig.Select.pulseWidget.visible && rig.Select.blockedWidget.visible);
            Press(rig, GUIStageSelectStateHandler.StartWidgetName);
            Assert.AreEqual(GUIStageSelectStateHandler.RefusedTag + ":16.9", rig.Start.Pushed());
            Assert.AreEqual(0, rig.Start.Log.Count);
            Assert.AreEqual(0, GUIStageSelectStateHandler.lastStageId);
        }
    }

    // The next-stage key: before any start it is the continue key; after a start it selects the
    // follow-up when that may start, else the stage last started.
    [Test]
    public IEnumerator TheNextStageKeyFollowsTheLastStart()
    {
        using (StageMapRig rig = new StageMapRig())
        {
            yield return null;
            ScreenKeyParam next = new ScreenKeyParam { key = GUIStageSelectStateHandler.NextStageKey };
            rig.Root.SetChild(rig.Select, next);
            Assert.AreEqual("401 402 403 [401]", rig.Listed(), "nothing started yet: chapter 1, mode 0");

            Assert.IsTrue(GUIStageSelectStateHandler.StartStage(rig.Stages[0]));
            rig.Won(401);
            rig.Root.SetChild(rig.Home, null);
            rig.Root.SetChild(rig.Select, next);
            Assert.AreEqual("401 402 403 [402]", rig.Listed());

            rig.Stages[1].costCurrency2 = 50;
            rig.Root.SetChild(rig.Select, next);
            Assert.AreEqual("401 402 403 [401]", rig.Listed(), "a follow-up that may not start leaves the last stage");

            rig.Root.SetChild(rig.Select, new ScreenKeyParam { key = "Other" });
            Assert.AreEqual("401 402 403 [401]", rig.Listed(), "another key keeps the list");
            rig.Root.SetChild(rig.Select, "not a parameter");
            Assert.AreEqual("401 402 403 [401]", rig.Listed());
            rig.Root.SetChild(rig.Select, new StageListParam { chapter = 2, mode = 0 });
            rig.Root.SetChild(rig.Select, null);
            Assert.AreEqual("404 405 [404]", rig.Listed(), "no argument keeps the list");
            rig.Root.SetChild(rig.Select, 5);
            Assert.AreEqual("401 402 403 [401]", rig.Listed(), "any other argument: chapter 1, mode 0");
        }
    }

    // The continue key picks the stage after the newest one played in the last chapter and mode.
    [Test]
    public IEnumerator TheContinueKeyFollowsTheNewestProgress()
    {
        using (StageMapRig rig = new StageMapRig())
        {
            yield return null;
            GUIStageSelectStateHandler.lastChapter = 1;
            GUIStageSelectStateHandler.lastMode = 0;
            rig.Won(401);
            rig.Won(402);
            rig.Root.SetChild(rig.Select, new ScreenKeyParam { key = GUIStageSelectStateHandler.ContinueKey });
            Assert.AreEqual("404 405 [405]", rig.Listed(), "of 403 and 405 after 402 the later in the table, in its own chapter");
            rig.Stages[4].costCurrency2 = 50;
            rig.Root.SetChild(rig.Select, new ScreenKeyParam { key = GUIStageSelectStateHandler.ContinueKey });
            Assert.AreEqual("401 402 403 [402]", rig.Listed(), "405 may not start: 402 stays, 403 is not searched");
        }
    }

    // The record label sits at 422, or at 330 while the side group shows.
    [Test]
    public IEnumerator TheRecordLabelMovesWithTheSideGroup()
    {
        using (StageMapRig rig = new StageMapRig())
        {
            yield return null;
            rig.SelectSide.visible = true;
            rig.Root.SetChild(rig.Select, new StageListParam { chapter = 1, mode = 0 });
            GUIWidget record = rig.Find(rig.SelectPage, GUIStageSelectStateHandler.RecordWidgetName);
            Assert.AreEqual(422f, rig.Select.RecordRect(record).y, "entering hides the side group");
            rig.SelectSide.visible = true;
            Assert.AreEqual(330f, rig.Select.RecordRect(record).y);
        }
    }

    static RewardSlot ItemReward(ItemDataTable item, int count)
    {
        return new RewardSlot { item = item, value = count, baseValue = count, extra = 1 };
    }

    // The name from section 9, the reward line from 15.12 and the rewards' names in section 7, gold,
    // gems and experience by amount and label of section 0 (other currencies and none of them leave
    // none), each reward named once however many entries pay it, 15.13 for a stage without named rewards.
    [Test]
    public IEnumerator TheDetailsNameTheStageAndItsRewards()
    {
        using (StageMapRig rig = new StageMapRig())
        using (ScreenTextTable texts = new ScreenTextTable())
        {
            yield return null;
            ItemDataTable stone = Records.ItemDefinition(4205, 2, 0);
            stone.nameIndex = 4;
            DataTable hero = Records.Character(1004);
            hero.value4 = 6;
            rig.Stages[0].nameText = 3;
            rig.Stages[0].rewards = new[] { ItemReward(stone, 2), new RewardSlot { kind = 1, value = 50 }, new RewardSlot { unit = hero } };
            rig.Stages[1].rewards = new[] { new RewardSlot { kind = 3, value = 5 }, new RewardSlot { kind = 2, value = 0 },
                                            new RewardSlot { kind = 6, value = 10 }, new RewardSlot { kind = 2, value = 3 },
                                            new RewardSlot { kind = 6, value = 10 } };
            string[,] cases =
            {
                { "0", "9.3", "15.127.4" + StageDetails.RewardSeparator + "50 0.142" + StageDetails.RewardSeparator + "7.6" },
                { "1", "9.0", "15.1210 0.141" + StageDetails.RewardSeparator + "3 0.143" },
                { "2", "9.0", "15.13" },
            };
            for (int i = 0; i < cases.GetLength(0); ++i)
            {
                StageDataTable stage = rig.Stages[int.Parse(cases[i, 0])];
                Assert.AreEqual(cases[i, 1], StageDetails.Name(stage), cases[i, 0]);
                Assert.AreEqual(cases[i, 2], StageDetails.RewardLine(stage), cases[i, 0]);
            }
            Assert.AreEqual("", StageDetails.Name(null));
        }
    }

    // The preview is the selected stage's first reward: stackable items with their count,
    // equipment single, a character at level 1; a currency first shows none. Moving on drops the
    // item copy the last preview made.
    [Test]
    public IEnumerator ThePreviewFollowsTheSelectedStagesFirstReward()
    {
        using (StageMapRig rig = new StageMapRig())
        using (ScreenTextTable texts = new ScreenTextTable())
        {
            yield return null;
            ItemDataTable stone = Records.ItemDefinition(4205, 2, 0);
            ItemDataTable sword = Records.ItemDefinition(4001, ItemDataTable.EquipmentKind, 1);
            DataTable hero = Records.Character(1004);
            hero.baseLevel = 7;
            rig.Stages[0].rewards = new[] { ItemReward(stone, 3) };
            rig.Stages[1].rewards = new[] { ItemReward(sword, 3) };
            rig.Stages[2].rewards = new[] { new RewardSlot { unit = hero }, ItemReward(stone, 1) };
            rig.Root.SetChild(rig.Select, new StageListParam { chapter = 1, mode = 0 });
            ItemCharSupporterInfo first = rig.Select.rewardPreview;
            Assert.IsTrue(first.hasItem && first.GetId() == 4205 && first.item.count == 3, "the stone with its count");
            InvItemData copy = first.item;
            Press(rig, GUIStageSelectStateHandler.NextWidgetName);
            Assert.IsTrue(rig.Select.rewardPreview.hasItem && rig.Select.rewardPreview.item.count == 1, "equipment comes single");
            yield return null;
            Assert.IsTrue(copy == null, "the stone's copy is gone");
            Press(rig, GUIStageSelectStateHandler.NextWidgetName);
            ItemCharSupporterInfo third = rig.Select.rewardPreview;
            Assert.IsTrue(third.hasCharacter && third.GetId() == 1004 && third.GetCharacter().level == 1, "the character at level 1");
            rig.Stages[2].rewards = new[] { new RewardSlot { kind = 1, value = 10 }, ItemReward(stone, 1) };
            Press(rig, GUIStageSelectStateHandler.PreviousWidgetName);
            Press(rig, GUIStageSelectStateHandler.NextWidgetName);
            Assert.IsNull(rig.Select.rewardPreview, "a currency first");
        }
    }

    // The side list sorts by its numeric text, highest first; texts that are no number go last and
    // equal values keep their order.
    [Test]
    public void TheSideListSortsHighestFirst()
    {
        string[] sortTexts = { "5", "x", "12", "5", "", "-3", "1e1" };
        List<StageSideEntry> entries = new List<StageSideEntry>();
        for (int i = 0; i < sortTexts.Length; ++i)
            entries.Add(new StageSideEntry { name = "e" + i, sortText = sortTexts[i] });
        StageDetails.SortSide(entries);
        string order = "";
        foreach (StageSideEntry e in entries)
            order += e.name + " ";
        Assert.AreEqual("e2 e6 e0 e3 e5 e1 e4 ", order);
    }
}
