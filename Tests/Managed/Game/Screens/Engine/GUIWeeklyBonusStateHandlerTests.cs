using System;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The weekly bonus screen over a real player state and the real game service, offline.
[TestFixture]
public class GUIWeeklyBonusStateHandlerTests
{
    sealed class Rig : ScreenRig
    {
        public EnterLeaveScreen Shop { get; private set; }
        public readonly RecordingWeeklyBonus Screen;
        public readonly GUIPanel Tabs, Main, Notice;
        public readonly GUIWidget Cover;
        public readonly GUIOverlay Shortfall = new GUIOverlay { name = GUIManager.ShortfallOverlayName };
        readonly IMembershipStore membership = GUIStageResultStateHandler.Membership;

        public Rig()
        {
            GUIStageResultStateHandler.Membership = new ShopMembership();
            Player.giftAnchorA = "2026-05-04 00:00:00";
            Cover = GUIManagerRig.Widget(GUIWeeklyBonusStateHandler.LockCover, GUIWidgetKind.Button, 0, 0, 900, 300);
            List<GUIWidget> tabs = new List<GUIWidget>();
            foreach (string name in GUIWeeklyBonusStateHandler.TabNames)
                tabs.Add(GUIManagerRig.Widget(name, GUIWidgetKind.Button, 0, 0, 90, 30));
            Tabs = GUIManagerRig.Panel(GUIWeeklyBonusStateHandler.TabPanelName, 0, 0, 960, 40, tabs.ToArray());
            Main = GUIManagerRig.Panel(GUIWeeklyBonusStateHandler.MainPanelName, 0, 40, 960, 600, Cover);
            Notice = GUIManagerRig.Panel(GUIWeeklyBonusStateHandler.NoticePanelName, 0, 0, 960, 40);
            Open(new[] { Tabs, Main, Notice }, new[] { Shortfall });
            Shortfall.content = Gui.Set(GUIManagerRig.Panel("0", 0, 0, 1, 1), GUIManagerRig.Panel("1", 0, 0, 1, 1), GUIManagerRig.Panel("2", 0, 0, 1, 1));
            OpenMenu(holder => Menu.shopScreen = Shop = holder.AddComponent<EnterLeaveScreen>());
            Screen = GUIStateHandler.GetOrAddHandler<RecordingWeeklyBonus>(Gui.Holder);
            CountSaves();
        }

        // Seven days of the first currency, 10 a day more each day.
        public void FillTrack(int t, int days)
        {
            GameDayLoginGiftListData reply = new GameDayLoginGiftListData { list = new List<GameDayLoginGiftListData.Data>() };
            for (int d = 1; d <= days; d++)
                reply.list.Add(new GameDayLoginGiftListData.Data { Day = d, GrantKind = LocalServiceTexts.Counter1Word, Count = 10 * d });
            switch (t)
            {
                case 0: Screen.OnTrackList0(true, reply); break;
                case 1: Screen.OnTrackList1(true, reply); break;
                case 2: Screen.OnTrackList2(true, reply); break;
                case 3: Screen.OnTrackList3(true, reply); break;
                default: Screen.OnTrackList4(true, reply); break;
            }
        }

        public bool Click(GUIPanel panel, string widget)
        {
            return Screen.OnWidgetClicked(panel, 0, Button(widget));
        }

        protected override void Restore()
        {
            GUIStageResultStateHandler.Membership = membership;
        }
    }

    // Rows become rewards in order: amounts by kind, definitions of the player's tables; a row
    // whose definition is missing is skipped and a failed reply empties the list.
    [Test]
    public void RewardListsKeepTheKnownRows()
    {
        using (Rig rig = new Rig())
        {
            GameDayLoginGiftListData reply = new GameDayLoginGiftListData { list = new List<GameDayLoginGiftListData.Data> {
                new GameDayLoginGiftListData.Data { Day = 1, GrantKind = LocalServiceTexts.Counter1Word, Count = 100 },
                new GameDayLoginGiftListData.Data { Day = 2, GrantKind = LocalServiceTexts.ItemWord, GrantId = 9999, Count = 1 },
                new GameDayLoginGiftListData.Data { Day = 3, GrantKind = LocalServiceTexts.ItemWord, GrantId = 4001, Count = 2, Grade = 1 },
                new GameDayLoginGiftListData.Data { Day = 4, GrantKind = LocalServiceTexts.CharacterWord, GrantId = 1001, Count = 1, Grade = 2 },
                new GameDayLoginGiftListData.Data { Day = 5, GrantKind = LocalServiceTexts.SupporterWord, GrantId = 3001, Count = 1, Grade = 1 },
                new GameDayLoginGiftListData.Data { Day = 6, GrantKind = LocalServiceTexts.Counter6Word, Count = 50 },
                new GameDayLoginGiftListData.Data { Day = 7, GrantKind = "unknown", Count = 3 } } };
            List<BonusReward> list = new List<BonusReward> { new BonusReward() };
            GUIWeeklyBonusStateHandler.FillRewardList(true, reply, list);
            List<string> shown = new List<string>();
            foreach (BonusReward r in list)
                shown.Add(r.index + ":" + r.amount + ":" + r.amountCurrency1 + r.amountExperience
                          + (r.info == null ? "-" : r.info.hasItem ? "i" + r.info.item.count : r.info.hasCharacter ? "c" + r.info.character.rank : r.info.hasSupporter ? "s" : "?"));
            Assert.AreEqual("1:100:1000- 3:2:00i2 4:1:00c2 5:1:00s 6:50:050- 7:3:00-", string.Join(" ", shown.ToArray()));
            GUIWeeklyBonusStateHandler.FillRewardList(false, reply, list);
            Assert.AreEqual(0, list.Count);
        }
    }

    // With three days claimed and today open the fourth day is selected; the third gives the
    // notice; a claim marks the day, grants, saves once and shows the reward; a second claim that
    // day gives the notice again.
    [Test]
    public void ADayIsClaimedOnceAndOnlyTheNextOne()
    {
        using (Rig rig = new Rig())
        {
            rig.SetText(16, 51, "{0} x{1}");
            rig.FillTrack(0, 7);
            rig.Player.giftWeeklyClaims[0] = 3;
            rig.Player.giftAvailable[0] = 1;
            rig.Player.giftLastClaim[0] = rig.Data.Now.AddDays(-1);
            rig.Player.currency1 = 0;
            rig.Screen.SetTab(0);
            Assert.AreEqual(4, rig.Screen.selectedDay);
            rig.Screen.selectedDay = 3;
            Assert.IsTrue(rig.Click(rig.Main, "BonusClaimButton0"));
            PopupRequest p = rig.Only();
            Assert.AreEqual("16.157 " + GUIWeeklyBonusStateHandler.NoticeTag + " 1 1 0", p.text + " " + p.tag + " " + p.flags + " " + p.firstButton + " " + p.secondButton);
            rig.Saves = 0;

            rig.Screen.selectedDay = 4;
            rig.Click(rig.Main, "BonusClaimButton0");
            p = rig.Only();
            Assert.AreEqual("16.109\n0.8 x40 " + GUIWeeklyBonusStateHandler.RewardTag, p.text + " " + p.tag);
            Assert.AreEqual(4, rig.Player.giftWeeklyClaims[0]);
            Assert.AreEqual(40, rig.Player.currency1);
            Assert.AreEqual(1, rig.Saves);

            rig.Screen.SetTab(0);
            rig.Click(rig.Main, "BonusClaimButton0");
            Assert.AreEqual("16.157", rig.Only().text);
            Assert.AreEqual(4, rig.Player.giftWeeklyClaims[0]);
            Assert.AreEqual(1, rig.Saves);
        }
    }

    // Tab 3 below membership 2 shows the cover; a claim offers the membership mall, whose first
    // button opens the mall's third category; a member is told when the day is not open.
    [Test]
    public void MembershipTracksOfferTheMall()
    {
        using (Rig rig = new Rig())
        {
            rig.Player.storeLevel = 1;
            rig.Screen.SetTab(3);
            Assert.IsTrue(rig.Cover.visible);
            rig.Screen.Claim();
            PopupRequest p = rig.Only();
            Assert.AreEqual("16.158 " + GUIWeeklyBonusStateHandler.LockedTag + " 1 2", p.text + " " + p.tag + " " + p.firstButton + " " + p.secondButton);
            Assert.IsTrue(p.listener == (IPopupListener)rig.Screen);
            rig.SetText(16, 158, "need {0}");
            rig.Screen.Claim();
            Assert.AreEqual("need 2", rig.Only().text);
            Assert.IsTrue(rig.Screen.OnPopupButton(GUIWeeklyBonusStateHandler.LockedTag, 2));
            Assert.IsFalse(rig.Menu.child == rig.Shop, "the second button opens nothing");
            Assert.IsTrue(rig.Screen.OnPopupButton(GUIWeeklyBonusStateHandler.LockedTag, 1));
            Assert.IsTrue(rig.Menu.child == rig.Shop);
            Assert.AreEqual(GUIWeeklyBonusStateHandler.ShopCategory3, ((GUIScreenArg)rig.Shop.lastArg).name);

            rig.Screen.SetTab(2);
            Assert.IsFalse(rig.Cover.visible);
            rig.Player.giftAvailable[2] = 0;
            rig.SetText(16, 159, "member {0}");
            rig.Screen.Claim();
            p = rig.Only();
            Assert.AreEqual("member 1 " + GUIWeeklyBonusStateHandler.NoticeTag, p.text + " " + p.tag);
            rig.Player.storeLevel = 3;
            rig.Screen.SetTab(4);
            Assert.IsFalse(rig.Cover.visible);
            rig.Player.storeLevel = 2;
            rig.Screen.RefreshLock();
            Assert.IsTrue(rig.Cover.visible);
        }
    }

    // Track 1 with 14 of the second currency shows the shortfall and claims nothing.
    [Test]
    public void TrackOneNeedsFifteenOfTheSecondCurrency()
    {
        using (Rig rig = new Rig())
        {
            rig.FillTrack(1, 7);
            rig.Player.giftAvailable[1] = 1;
            rig.Player.giftWeeklyClaims[1] = 0;
            rig.Player.currency2 = 14;
            rig.Screen.SetTab(1);
            rig.Saves = 0;
            rig.Screen.Claim();
            Assert.IsTrue(rig.Shortfall.active);
            Assert.AreEqual(0, rig.Queue.queue.Count);
            Assert.AreEqual("0 1 14 0", rig.Player.giftWeeklyClaims[1] + " " + rig.Player.giftAvailable[1] + " " + rig.Player.currency2 + " " + rig.Saves);
        }
    }

    // A day past the list shows the plain line (the second one on tab 1); failures close by
    // themselves after a second with the code's line.
    [Test]
    public void RepliesBeyondTheListAndFailuresShowTheirLines()
    {
        using (Rig rig = new Rig())
        {
            rig.FillTrack(0, 7);
            rig.FillTrack(1, 7);
            rig.Screen.SetTab(0);
            GameDayLoginGiftData reply = new GameDayLoginGiftData { data = new GameDayLoginGiftData.Data { Day = 8 } };
            rig.Screen.OnClaimResult(true, "OK", reply);
            Assert.AreEqual("16.109", rig.Only().text);
            rig.Screen.SetTab(1);
            rig.Screen.OnClaimResult(true, "OK", reply);
            Assert.AreEqual("16.118", rig.Only().text);
            rig.Screen.OnClaimResult(true, "OK", null);
            Assert.AreEqual(0, rig.Queue.queue.Count);
            string[][] cases = { new[] { ServerErrorCodes.CodeE, "16.119" }, new[] { ServerErrorCodes.CodeF, "16.61" }, new[] { "other", "16.108" }, new[] { null, "16.108" } };
            foreach (string[] c in cases)
            {
                rig.Screen.OnClaimResult(false, c[0], null);
                PopupRequest p = rig.Only();
                Assert.AreEqual(c[1] + " " + GUIWeeklyBonusStateHandler.ErrorTag + " 2 0 0 1", p.text + " " + p.tag + " " + p.flags + " " + p.firstButton + " " + p.secondButton + " " + p.timeout, c[0]);
            }
        }
    }

    // Entering by tab name selects that tab; an unknown name is logged and keeps the tab; the
    // period runs from the week's start to six days later with the weekday names.
    [Test]
    public void EnteringByNameSelectsTheTab()
    {
        using (Rig rig = new Rig())
        {
            rig.SetText(15, 58, "{0} {1} - {2} {3}");
            rig.Screen.OnEnter(new GUIScreenArg("RecordsTab3"));
            Assert.AreEqual(3, rig.Screen.tab);
            Assert.AreEqual(3, rig.Tabs.selection);
            Assert.AreEqual("2026-05-04 15.61 - 2026-05-10 15.60", rig.Screen.periodCaption);
            rig.Screen.OnLeave();
            using (LogCapture errors = new LogCapture(LogType.Error))
            {
                rig.Screen.OnEnter(new GUIScreenArg("Nowhere"));
                Assert.AreEqual(1, errors.Messages.Count);
                Assert.IsTrue(errors.Messages[0].Contains("Nowhere"), errors.Messages[0]);
            }
            Assert.AreEqual(3, rig.Screen.tab);
            Assert.IsTrue(rig.Click(rig.Tabs, "BonusTab1"));
            Assert.AreEqual(1, rig.Screen.tab);
            Assert.IsFalse(rig.Click(rig.Tabs, "Elsewhere"));
            Assert.IsTrue(rig.Click(rig.Tabs, GUIWeeklyBonusStateHandler.QuestsTab));
            Assert.IsTrue(rig.Menu.child is GUIAchievementStateHandler);
            Assert.IsFalse(rig.Click(rig.Notice, "BonusTab1"));
            Assert.IsTrue(rig.Click(rig.Main, GUIWeeklyBonusStateHandler.LockCover));
            Assert.AreEqual(GUIWeeklyBonusStateHandler.ShopCategory3, ((GUIScreenArg)rig.Shop.lastArg).name);
        }
    }

    static GUIWidget Named(string name, int textures)
    {
        return ScreenRig.Pictured(name, 120, textures);
    }

    // Six progress marks at most, one stamp per claimed day 126 apart, the claim button only on
    // its tab and for the claimed or the next day.
    [Test]
    public void MarksStampsAndTheClaimButtonFollowTheTrack()
    {
        using (Rig rig = new Rig())
        {
            rig.Player.giftWeeklyClaims[0] = 6;
            rig.Player.giftAvailable[0] = 1;
            rig.Screen.SetTab(0);
            Assert.AreEqual(6, rig.Screen.Draw(rig.Main, Named(GUIWeeklyBonusStateHandler.ProgressMarks, 2)).Split('|').Length);
            string stamps = rig.Screen.Draw(rig.Main, Named(GUIWeeklyBonusStateHandler.ClaimStamps, 2));
            Assert.AreEqual(6, stamps.Split('|').Length);
            Assert.IsTrue(stamps.EndsWith("texture t1 640,20"), stamps);
            rig.Player.giftWeeklyClaims[0] = 2;
            Assert.AreEqual("texture t1 10,20|texture t1 136,20", rig.Screen.Draw(rig.Main, Named(GUIWeeklyBonusStateHandler.ClaimStamps, 2)));
            rig.Screen.selectedDay = 3;
            Assert.AreEqual("button BonusClaimButton0", rig.Screen.Draw(rig.Main, Named("BonusClaimButton0", 2)));
            Assert.AreEqual("", rig.Screen.Draw(rig.Main, Named("BonusClaimButton1", 2)));
            rig.Screen.selectedDay = 4;
            Assert.AreEqual("", rig.Screen.Draw(rig.Main, Named("BonusClaimButton0", 2)));
            rig.Screen.selectedDay = 1;
            Assert.AreEqual("texture t0 10,20", rig.Screen.Draw(rig.Main, Named(GUIWeeklyBonusStateHandler.ClaimedMark, 1)));
            Assert.AreEqual("not taken ", rig.Screen.Draw(rig.Main, Named("Other", 1)));
            Assert.AreEqual("", rig.Screen.Draw(rig.Notice, Named(GUIWeeklyBonusStateHandler.NoticeAnchor, 2)));
        }
    }

    // Tapping a day selects it; tapping the selected day with an item reward opens its detail.
    [Test]
    public void TappingADaySelectsItOrShowsItsDetail()
    {
        using (Rig rig = new Rig())
        {
            GameDayLoginGiftListData reply = new GameDayLoginGiftListData { list = new List<GameDayLoginGiftListData.Data> {
                new GameDayLoginGiftListData.Data { Day = 1, GrantKind = LocalServiceTexts.Counter1Word, Count = 100 },
                new GameDayLoginGiftListData.Data { Day = 2, GrantKind = LocalServiceTexts.ItemWord, GrantId = 4001, Count = 1 } } };
            rig.Screen.OnTrackList0(true, reply);
            rig.Screen.SetTab(0);
            rig.Screen.selectedDay = 1;
            GUIWidget cells = Named(GUIWeeklyBonusStateHandler.DayCells, 6);
            rig.Screen.pressedDay = 2;
            string drawn = rig.Screen.Draw(rig.Main, cells);
            Assert.AreEqual(2, rig.Screen.selectedDay);
            Assert.IsNull(rig.Screen.detailShown);
            Assert.IsTrue(drawn.Contains("texture t1 136,20"), "the selected day's background: " + drawn);
            Assert.IsTrue(drawn.Contains("label 100 0.8 0,94"), "without the track's digits each day's reward in words: " + drawn);
            Assert.AreEqual("0.8", GUIWeeklyBonusStateHandler.RewardName(rig.Screen.trackLists[0][0]), "the gold's name");
            rig.Screen.Draw(rig.Main, cells);
            Assert.IsTrue(rig.Screen.detailShown == rig.Screen.trackLists[0][1].info);
            rig.Screen.detailShown = null;
            rig.Screen.pressedDay = 1;
            rig.Screen.Draw(rig.Main, cells);
            Assert.AreEqual(1, rig.Screen.selectedDay, "a day without an item is only selected");
            Assert.IsNull(rig.Screen.detailShown);

            // Under the lock cover of a track the player is not a member of, a tap reaches the cover.
            rig.Screen.SetTab(2);
            Assert.IsTrue(rig.Cover.visible);
            int day = rig.Screen.selectedDay;
            rig.Screen.pressedDay = day == 1 ? 2 : 1;
            rig.Screen.Draw(rig.Main, cells);
            Assert.AreEqual(day, rig.Screen.selectedDay, "a covered day takes no touch");
        }
    }
}
