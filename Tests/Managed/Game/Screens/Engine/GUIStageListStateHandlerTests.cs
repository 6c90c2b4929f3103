using System;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The area stage list and its quick clear over a real player state, offline.
[TestFixture]
public class GUIStageListStateHandlerTests
{
    sealed class ListRig : IDisposable
    {
        public readonly GUIStageSelectStateHandlerTests.StartRig Start = new GUIStageSelectStateHandlerTests.StartRig(false);
        public readonly GUIManagerRig Gui;
        public readonly GUIStageListStateHandler List;
        public readonly CharAttrib Member;
        public int Saves;

        public ListRig()
        {
            StageDataTable weekly = Start.Data.Weekly;
            weekly.weeklyLimit = 3;
            weekly.costCurrency1 = 10;
            weekly.thirdExperience = 5;
            weekly.thirdCurrency1 = 30;
            Start.Data.Second.area = weekly.area;
            Start.Data.Second.hidden = true;
            Member = Start.Player.CreateCharacter(Start.Data.Hero, 1, 1, false);
            Start.Player.teamMembers = new List<string> { Member.uid, "", "missing" };
            PlayerSaveFile.BeforeReplace = () => ++Saves;
            GUIPanel[] panels = new GUIPanel[5];
            for (int i = 0; i < 4; ++i)
                panels[i] = GUIManagerRig.Panel(GUIStageListStateHandler.TabGroupNames[i], 0, 0, 400, 400);
            panels[1].widgets = new[] { GUIManagerRig.Widget(GUIStageListStateHandler.ClearWidgetName, GUIWidgetKind.Button, 0, 0, 90, 30) };
            panels[3].widgets = new[] { GUIManagerRig.Widget(GUIStageListStateHandler.AreaListWidgetName, GUIWidgetKind.ListItem, 0, 0, 200, 80) };
            panels[1].repeated = true;
            panels[1].scroll.vertical = true;
            panels[1].scroll.stepY = 40;
            panels[4] = GUIManagerRig.Panel(GUIStageListStateHandler.OtherTabGroupName, 0, 0, 400, 400);
            Gui = new GUIManagerRig(panels);
            Gui.Holder.AddComponent<GUIPopupQueue>();
            List = GUIStateHandler.GetOrAddHandler<GUIStageListStateHandler>(Gui.Holder);
        }

        public GameDataManager Player { get { return Start.Player; } }

        // A quick clear repeats a won stage: the weekly stage won once, not counted.
        public void WinWeekly()
        {
            Player.RecordStageResult(Start.Data.Weekly.stageId, true, true, 0, 0, 0, false);
        }

        public void Dispose()
        {
            Gui.Dispose();
            Start.Dispose();
        }
    }

    // Hidden stages and other areas' stages are left out; an area without stages lists nothing.
    // The area list's first row is chapter 1, whose stages the list opens with.
    [Test]
    public void AnAreaListsItsShownStages()
    {
        using (ListRig rig = new ListRig())
        {
            Assert.IsTrue(rig.List.selectedStage == rig.Start.Data.First && rig.List.shownStages.Count == 1,
                          "opened on chapter 1: " + rig.List.shownStages.Count);
            rig.List.SelectArea(0);
            Assert.AreEqual(0, rig.List.shownStages.Count, "no stage in area 0");
            Assert.IsFalse(rig.List.OnItemSelected(rig.List.areaGroup, rig.Start.Data.Weekly.area - 1, rig.List.areaList));
            Assert.AreEqual(rig.Start.Data.Weekly.area, rig.List.selectedArea, "row r is area r + 1");
            Assert.AreEqual(1, rig.List.shownStages.Count);
            Assert.IsTrue(rig.List.selectedStage == rig.Start.Data.Weekly);
            Assert.AreEqual(1, rig.List.stageGroup.scroll.itemCount);
            rig.List.SelectArea(1);
            Assert.IsTrue(rig.List.selectedStage == rig.Start.Data.First && rig.List.shownStages.Count == 1);
            rig.List.OnEnter(null);
            Assert.IsTrue(rig.List.tabGroups[2].visible && !rig.List.otherTabGroup.visible);
            rig.List.SetTab(2);
            Assert.IsTrue(!rig.List.tabGroups[2].visible && rig.List.otherTabGroup.visible);
            rig.List.OnLeave();
        }
    }

    // One quick clear pays, grants the player and the team, counts once and saves once; the
    // result lists the amounts above 0; at the limit the clear is refused with its message.
    [Test]
    public void AQuickClearPaysGrantsAndCountsOnce()
    {
        using (ListRig rig = new ListRig())
        {
            rig.Player.currency1 = 100;
            int experience = rig.Player.experience;
            int memberExperience = rig.Member.exp;
            rig.List.SelectArea(rig.Start.Data.Weekly.area);
            rig.WinWeekly();
            Assert.IsTrue(rig.List.OnWidgetClicked(rig.List.stageGroup, 0, rig.List.stageGroup.widgets[0]));
            Assert.AreEqual(120, rig.Player.currency1);
            Assert.AreEqual(experience + 5, rig.Player.experience);
            Assert.AreEqual(memberExperience + 5, rig.Member.exp);
            StageProgress p = rig.Player.FindStageProgress(403);
            Assert.AreEqual("1 1 1", p.weeklyCount + " " + p.finishedRuns + " " + p.wonRuns, "the quick clear adds a play, not a run");
            Assert.AreEqual(1, rig.Saves);
            Assert.AreEqual(GUIStageListStateHandler.RewardTag + ":0.141 +5\n0.142 +30", rig.Start.Pushed());
            Assert.AreEqual("33%", GUIStageListStateHandler.PercentText(rig.Start.Data.Weekly));
            int percent;
            Assert.IsTrue(Math.Abs(GUIStageListStateHandler.UsedShare(rig.Start.Data.Weekly, out percent) - 1f / 3f) < 1e-5f, "a third of the row");

            rig.List.QuickClear(rig.Start.Data.Weekly);
            rig.List.QuickClear(rig.Start.Data.Weekly);
            GUIPopupQueue.GetInstance().queue.Clear();
            rig.List.QuickClear(rig.Start.Data.Weekly);
            Assert.AreEqual(GUIStageListStateHandler.NoticeTag + ":16.17", rig.Start.Pushed());
            Assert.AreEqual(3, p.weeklyCount);
            Assert.AreEqual("100%", GUIStageListStateHandler.PercentText(rig.Start.Data.Weekly));
            Assert.IsFalse(rig.List.OnWidgetClicked(GUIManagerRig.Panel("Other", 0, 0, 1, 1), 0, rig.List.stageGroup.widgets[0]));
            Assert.IsTrue(rig.List.OnWidgetClicked(rig.List.stageGroup, 5, rig.List.stageGroup.widgets[0]), "a row past the list");
            Assert.AreEqual(3, p.weeklyCount);
        }
    }

    // The quick clear reads the progress a start reads: a stage is cleared quickly once it was won,
    // after the stage it requires was won; the refusal names the stage to win first.
    [Test]
    public void AQuickClearNamesTheStageToWinFirst()
    {
        using (ListRig rig = new ListRig())
        {
            GameRoot.GetInstance(null).GetCurrentTable().sections[16].values[9] = "Clear {0} first.";
            StageDataTable weekly = rig.Start.Data.Weekly, first = rig.Start.Data.First;
            rig.Player.currency1 = 100;
            weekly.requiredStage = first.stageId;
            // The stage names of the two stages (section 9).
            GameRoot.GetInstance(null).GetCurrentTable().sections[9].values[first.nameText] = "Field one";
            weekly.nameText = first.nameText + 1;
            GameRoot.GetInstance(null).GetCurrentTable().sections[9].values[weekly.nameText] = "Field three";
            object[] cases = {
                false, false, "Clear Field one first.",
                true, false, "Clear Field three first.",
            };
            for (int i = 0; i < cases.Length; i += 3)
            {
                if ((bool)cases[i])
                    rig.Player.RecordStageResult(first.stageId, true, true, 0, 0, 0, false);
                GUIPopupQueue.GetInstance().queue.Clear();
                rig.List.QuickClear(weekly);
                Assert.AreEqual(GUIStageListStateHandler.NoticeTag + ":" + cases[i + 2], rig.Start.Pushed());
            }
            rig.WinWeekly();
            GUIPopupQueue.GetInstance().queue.Clear();
            rig.List.QuickClear(weekly);
            Assert.AreEqual(GUIStageListStateHandler.RewardTag + ":0.141 +5\n0.142 +30", rig.Start.Pushed());
            Assert.AreEqual("33%", GUIStageListStateHandler.PercentText(weekly), "the quick clear counts, the won run did not");
        }
    }

    // A stage without a limit shows neither bar nor percentage.
    [Test]
    public void NoLimitShowsNoShare()
    {
        using (ListRig rig = new ListRig())
        {
            int percent;
            Assert.AreEqual(-1f, GUIStageListStateHandler.UsedShare(rig.Start.Data.First, out percent));
            Assert.AreEqual("", GUIStageListStateHandler.PercentText(rig.Start.Data.First));
        }
    }

    // The refusals by code; the short counter asks whether to buy.
    [Test]
    public void RefusedClearsPostTheirMessages()
    {
        using (ListRig rig = new ListRig())
        {
            StageDataTable weekly = rig.Start.Data.Weekly;
            weekly.costPointsA = 1000;
            rig.List.QuickClear(weekly);
            PopupRequest head = GUIPopupQueue.GetInstance().GetHead();
            Assert.AreEqual(GUIStageListStateHandler.PurchaseTag + " 16.46 1 2", head.tag + " " + head.text + " " + head.firstButton + " " + head.secondButton);
            Assert.IsTrue(ReferenceEquals(head.listener, rig.List));
            weekly.costPointsA = 0;
            weekly.requiredPlayerLevel = 1000;
            GUIPopupQueue.GetInstance().queue.Clear();
            rig.List.QuickClear(weekly);
            Assert.AreEqual(GUIStageListStateHandler.NoticeTag + ":16.8", rig.Start.Pushed());
            weekly.requiredPlayerLevel = 0;
            weekly.onceOnly = true;
            GUIPopupQueue.GetInstance().queue.Clear();
            rig.List.QuickClear(weekly);
            Assert.AreEqual(GUIStageListStateHandler.NoticeTag + ":16.10", rig.Start.Pushed());
            Assert.AreEqual(0, rig.Saves);
            Assert.IsNull(rig.Player.FindStageProgress(weekly.stageId));
        }
    }

    // The wait is written with its parts: 1 day 2 h 3 min 4 s gives 1, 2, 3, 4.
    [Test]
    public void TheWaitIsWrittenByParts()
    {
        Assert.AreEqual("1 2 3 4", GUIStageListStateHandler.FormatWait("{0} {1} {2} {3}", new TimeSpan(1, 2, 3, 4)));
    }

    // The reset: asked when the time is over, applied and saved on the first button only; while
    // the time runs the toast tells how long.
    [Test]
    public void TheResetAsksThenApplies()
    {
        using (ListRig rig = new ListRig())
        {
            GameRoot.GetInstance(null).GetCurrentTable().sections[16].values[28] = "{0}d {1}h {2}m {3}s";
            rig.List.SelectArea(rig.Start.Data.Weekly.area);
            rig.WinWeekly();
            rig.List.QuickClear(rig.Start.Data.Weekly);
            int saves = rig.Saves;
            GUIPopupQueue.GetInstance().queue.Clear();
            rig.List.ResetTimers();
            Assert.AreEqual(GUIStageListStateHandler.ResetTag + ":16.27", rig.Start.Pushed());
            Assert.IsTrue(rig.List.OnPopupButton(GUIStageListStateHandler.ResetTag, 2));
            Assert.AreEqual(1, rig.Player.FindStageProgress(403).weeklyCount, "the second button does nothing");
            Assert.IsTrue(rig.List.OnPopupButton(GUIStageListStateHandler.ResetTag, 1));
            Assert.AreEqual(0, rig.Player.FindStageProgress(403).weeklyCount);
            Assert.AreEqual(saves + 1, rig.Saves);

            rig.Player.FindStageProgress(403).weeklyCount = 1;
            rig.Start.Data.Now = rig.Start.Data.Now.AddDays(1).AddHours(-2).AddSeconds(-3);
            GUIPopupQueue.GetInstance().queue.Clear();
            rig.List.ResetTimers();
            Assert.AreEqual(GUIStageListStateHandler.ToastTag + ":6d 2h 0m 3s", rig.Start.Pushed());
        }
    }

    static void Raise(GameMediator mediator, string relay, params object[] args)
    {
        typeof(GameMediator).GetMethod(relay, System.Reflection.BindingFlags.Instance | System.Reflection.BindingFlags.NonPublic)
            .Invoke(mediator, args);
    }

    // Online the clear and the reset go to the server and only its replies, while the screen is
    // entered, show the result (nothing paid or saved here); the reply of a failed clear shows nothing.
    [Test]
    public void OnlineTheServerRepliesShowTheResults()
    {
        using (ListRig rig = new ListRig())
        {
            GameAssets.OnlineMode = true;
            GameMediator mediator = rig.Start.Mediator;
            mediator.requestQueue.Clear();
            rig.Player.currency1 = 100;
            rig.List.OnEnter(null);
            rig.List.SelectArea(rig.Start.Data.Weekly.area);
            rig.WinWeekly();
            rig.List.QuickClear(rig.Start.Data.Weekly);
            Assert.AreEqual(1, mediator.requestQueue.Count);
            ClearStageCommand clear = mediator.requestQueue[0] as ClearStageCommand;
            Assert.IsTrue(clear != null && clear.stageId == 403);
            Assert.AreEqual(100, rig.Player.currency1);
            Assert.AreEqual(0, rig.Player.FindStageProgress(403).weeklyCount);
            Assert.AreEqual("", rig.Start.Pushed());

            Raise(mediator, "RaiseRelay14", false, 403);
            Assert.AreEqual("", rig.Start.Pushed());
            Raise(mediator, "RaiseRelay14", true, 403);
            Assert.AreEqual(GUIStageListStateHandler.RewardTag + ":0.141 +5\n0.142 +30", rig.Start.Pushed());
            Assert.AreEqual(0, rig.Saves, "the server keeps the state");

            GUIPopupQueue.GetInstance().queue.Clear();
            mediator.requestQueue.Clear();
            Assert.IsTrue(rig.List.OnPopupButton(GUIStageListStateHandler.ResetTag, 1));
            CheckStageTimerCommand reset = mediator.requestQueue.Count == 1 ? mediator.requestQueue[0] as CheckStageTimerCommand : null;
            Assert.IsTrue(reset != null && reset.stageGroup == rig.Start.Data.Weekly.area);
            Raise(mediator, "RaiseRelay13", true, "");
            Assert.AreEqual(GUIStageListStateHandler.ToastTag + ":16.29", rig.Start.Pushed());
            GUIPopupQueue.GetInstance().queue.Clear();
            Raise(mediator, "RaiseRelay13", false, GameMediator.TimerKindClosed);
            Assert.AreEqual(GUIStageListStateHandler.ToastTag + ":16.30", rig.Start.Pushed());

            GUIPopupQueue.GetInstance().queue.Clear();
            rig.List.OnLeave();
            Raise(mediator, "RaiseRelay14", true, 403);
            Raise(mediator, "RaiseRelay13", true, "");
            Assert.AreEqual("", rig.Start.Pushed(), "left: no longer listening");
            mediator.requestQueue.Clear();
        }
    }

    // The two value widgets of a row are the list's own; a widget it does not know is left to others.
    [Test]
    public System.Collections.IEnumerator TheValueWidgetsAreDrawnPerRow()
    {
        using (ListRig rig = new ListRig())
        {
            rig.List.SelectArea(rig.Start.Data.Weekly.area);
            GUIPassProbe probe = rig.Gui.Holder.AddComponent<GUIPassProbe>();
            string drawn = "";
            probe.Add(() =>
            {
                foreach (string name in new[] { GUIStageListStateHandler.ValueWidgetNames[0], GUIStageListStateHandler.ValueWidgetNames[1], "Other" })
                    drawn += rig.List.OnDrawElement(rig.List.stageGroup, 0, GUIManagerRig.Widget(name, GUIWidgetKind.Custom, 0, 0, 50, 20)) ? "1" : "0";
                drawn += rig.List.OnDrawElement(rig.List.stageGroup, 1, GUIManagerRig.Widget(GUIStageListStateHandler.ValueWidgetNames[0], GUIWidgetKind.Custom, 0, 0, 50, 20)) ? "1" : "0";
            });
            for (int frames = 0; !probe.Idle; frames++)
            {
                Assert.IsTrue(frames < 20, "no GUI pass");
                yield return null;
            }
            Assert.AreEqual("1100", drawn, "both values of row 0; none past the list");
        }
    }
}
