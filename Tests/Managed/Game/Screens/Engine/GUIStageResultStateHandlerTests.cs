using System;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The stage result screen over a real player state, a scripted battle end and a stepped clock.
[TestFixture]
public class GUIStageResultStateHandlerTests
{
    sealed class Members : IMembershipStore
    {
        public int MembershipLevel { get; set; }
        public readonly List<string> Calls = new List<string>();
        public void BuyMembership(object products, GUIStateHandler screen) { Calls.Add("buy"); }
        public void RaiseMaximum(int level, int flag) { Calls.Add("raise " + level + " " + flag); }
    }

    sealed class Rig : ScreenRig
    {
        public readonly ScriptedRunEnd Hud = new ScriptedRunEnd { Gold = 50, ElapsedSeconds = 3725, ResultA = 7, ResultB = 4 };
        public readonly Members Membership = new Members();
        public readonly RecordingStageResult Screen;
        public readonly GUIInGameRootStateHandler Root;
        public readonly GUIWidget Double = GUIManagerRig.Widget(GUIStageResultStateHandler.DoubleWidget, GUIWidgetKind.Custom, 0, 0, 10, 10);
        public readonly GUIPanel ClearPanel, OverPanel;
        public float Now = 100f;
        readonly Func<float> savedClock = GUIStageResultStateHandler.RealTime;
        readonly Func<IStageResultSource> savedSource = GUIStageResultStateHandler.ResultSource;
        readonly Func<StageDataTable> savedStage = GUIStageResultStateHandler.CurrentStage;

        public Rig()
        {
            Player.currency1 = 1000;
            Data.First.firstCurrency1 = 100;
            Data.First.repeatCurrency1 = 20;
            Data.First.rewards = new[] { new RewardSlot { kind = 1, value = 30 } };
            CountSaves();
            GUIStageResultStateHandler.RealTime = () => Now;
            GUIStageResultStateHandler.ResultSource = () => Hud;
            GUIStageResultStateHandler.CurrentStage = () => Data.First;
            GUIStageResultStateHandler.Membership = Membership;
            ClearPanel = GUIManagerRig.Panel(GUIStageResultStateHandler.ClearPanelName, 0, 0, 960, 640, Double);
            OverPanel = GUIManagerRig.Panel(GUIStageResultStateHandler.OverPanelName, 0, 0, 960, 640);
            Open(new[] { ClearPanel, OverPanel }, new[] { new GUIOverlay { name = GUIPopupQueue.OverlayName } });
            Root = Gui.Holder.AddComponent<GUIInGameRootStateHandler>();
            Screen = GUIStateHandler.GetOrAddHandler<RecordingStageResult>(Gui.Holder);
            Gui.Manager.rootHandler = Root;
            Root.child = Screen;
        }

        public void StepAt(float now)
        {
            Now = now;
            Screen.Step();
        }

        protected override void Restore()
        {
            GUIStageResultStateHandler.RealTime = savedClock;
            GUIStageResultStateHandler.ResultSource = savedSource;
            GUIStageResultStateHandler.CurrentStage = savedStage;
            GUIStageResultStateHandler.Membership = null;
            PlayerSaveFile.BeforeReplace = null;
        }
    }

    // Booked once however often the end state is seen: the battle's gold, the stage's first-clear
    // set and the gold reward (1000 + 50 + 100 + 30), one record, one save; the gain shown is the
    // gold the count stands for as granted, the battle's and the first-clear set's (50 + 100): the
    // repeat set's 20 is not paid on a first clear.
    [Test]
    public void AClearIsBookedOnceAndCountsUp()
    {
        foreach (float stall in new[] { 0f, 1.5f })
        {
            using (Rig rig = new Rig())
            {
                rig.Hud.EndState = 10;
                rig.StepAt(100f);
                rig.StepAt(100.1f);
                Assert.IsTrue(rig.Screen.won && rig.Screen.finished);
                Assert.AreEqual(1180, rig.Player.currency1);
                Assert.AreEqual(1, rig.Won());
                Assert.AreEqual(1, rig.Saves);
                Assert.AreEqual(150, rig.Screen.gain);
                Assert.IsTrue(rig.ClearPanel.visible && !rig.OverPanel.visible);
                Assert.AreEqual(30, rig.Screen.rewardCard.gold);
                Assert.AreEqual(0, rig.Screen.shownValue);

                float armed = 101f + stall;
                rig.StepAt(100.9f);
                Assert.AreEqual(0, rig.Screen.countState, "armed only a second after the clear");
                rig.StepAt(armed);
                Assert.AreEqual(1, rig.Screen.countState, "after a stall of " + stall);
                Assert.AreEqual(1, rig.Hud.Clips);
                rig.StepAt(armed + 0.67f);
                Assert.IsTrue(Math.Abs(rig.Screen.shownValue - 75) <= 1, "half the gain: " + rig.Screen.shownValue);
                rig.StepAt(armed + 1.341f);
                Assert.AreEqual(150, rig.Screen.shownValue);
                Assert.AreEqual(2, rig.Screen.countState);
                Assert.AreEqual(1180, rig.Player.currency1);
                Assert.AreEqual(1, rig.Saves);
            }
        }
    }

    // A stage won before shows the battle's gold and the repeat set's (50 + 20), as granted.
    [Test]
    public void ARepeatClearShowsTheRepeatSetsGold()
    {
        using (Rig rig = new Rig())
        {
            rig.Player.RecordStageResult(rig.Data.First.stageId, true, true, 30, 0, 0, false);
            rig.Hud.EndState = 9;
            rig.StepAt(100f);
            Assert.AreEqual(70, rig.Screen.gain);
            Assert.AreEqual(1000 + 50 + 20 + 30, rig.Player.currency1, "the battle's gold, the repeat set and the reward");
        }
    }

    // Once the battle has granted the stage itself, the screen shows that reward and grants,
    // records and saves nothing.
    [Test]
    public void AStageTheBattleBookedIsOnlyShown()
    {
        using (Rig rig = new Rig())
        {
            rig.Hud.RewardsGranted = true;
            rig.Hud.GrantedReward = StageRewardEntry.ForItem(rig.Data.Potion, 3, 3, 1);
            rig.Hud.GrantedAmount = 3;
            rig.Hud.EndState = 9;
            rig.StepAt(100f);
            Assert.AreEqual(1000, rig.Player.currency1);
            Assert.AreEqual(0, rig.Won());
            Assert.AreEqual(0, rig.Saves);
            Assert.AreEqual(3, rig.Screen.rewardCard.amount);
            Assert.AreEqual(3, rig.Screen.rewardCard.info.item.count);
            Assert.AreEqual(150, rig.Screen.gain);
        }
    }

    // Online the server booked the clear with its reply to the result report: the screen grants,
    // records and saves nothing of its own (a second item record, gold the server does not hold).
    [Test]
    public void OnlineAClearIsBookedByTheServerNotHere()
    {
        bool online = GameAssets.OnlineMode;
        GameAssets.OnlineMode = true;
        try
        {
            using (Rig rig = new Rig())
            {
                int items = rig.Player.items.Count;
                rig.Hud.EndState = 10;
                rig.StepAt(100f);
                rig.StepAt(100.1f);
                Assert.IsTrue(rig.Screen.won && rig.Screen.finished);
                Assert.AreEqual(1000, rig.Player.currency1);
                Assert.AreEqual(items, rig.Player.items.Count);
                Assert.AreEqual(0, rig.Won());
                Assert.AreEqual(0, rig.Saves);
            }
        }
        finally
        {
            GameAssets.OnlineMode = online;
        }
    }

    // States 11 and 12 end alike: one record without a win, one save; the touch counts only
    // after the first second, and leads to the in-game root's first screen.
    [Test]
    public void AGameOverIsRecordedOnceAndTakesATouchAfterOneSecond()
    {
        foreach (int state in new[] { 11, 12 })
        {
            using (Rig rig = new Rig())
            {
                rig.Hud.EndState = state;
                rig.Hud.ClearedFlag = true;
                rig.StepAt(100f);
                rig.StepAt(100.2f);
                StageProgress p = rig.Player.FindStageProgress(401);
                Assert.IsTrue(p != null && p.finishedRuns == 1 && p.wonRuns == 0, "state " + state);
                Assert.AreEqual(1, rig.Saves);
                Assert.AreEqual(1000, rig.Player.currency1);
                Assert.IsTrue(!rig.ClearPanel.visible && rig.OverPanel.visible);
                GUIWidget touch = GUIManagerRig.Widget(GUIStageResultStateHandler.OverTouchWidget, GUIWidgetKind.Custom, 0, 0, 960, 640);
                GUIWidget picture = GUIManagerRig.Widget(GUIStageResultStateHandler.OverPictureA, GUIWidgetKind.Custom, 0, 0, 10, 10, 1);
                picture.textures[0].name = "over";
                rig.Screen.press = true;
                rig.Now = 100.9f;
                Assert.IsTrue(rig.Screen.OnDrawElement(rig.OverPanel, 0, touch));
                Assert.IsTrue(rig.Screen.OnDrawElement(rig.OverPanel, 0, picture));
                Assert.IsTrue(rig.Root.child == rig.Screen, "no touch in the first second");
                Assert.AreEqual("pop over", string.Join("|", rig.Screen.Drawn.ToArray()));
                rig.Now = 101f;
                Assert.IsFalse(rig.Screen.OnDrawElement(rig.OverPanel, 0, picture));
                Assert.IsTrue(rig.Screen.OnDrawElement(rig.OverPanel, 0, touch));
                Assert.IsTrue(rig.Root.child == rig.Gui.Holder.GetComponent<GUIStateHandler>(), "the object's first screen");
            }
        }
    }

    // A battle the player left reads so in its heading, popping in and after, and its Leave goes
    // home at once, without the level-up page the object's first screen would be.
    [Test]
    public void ALeftBattleSaysSoAndLeavesHome()
    {
        using (Rig rig = new Rig())
        {
            List<string> loads = new List<string>();
            bool loading = GameAssets.UseLoadingScreen;
            Action<string> savedHook = SceneRoute.LoadLevelHook;
            GameAssets.UseLoadingScreen = false;
            SceneRoute.LoadLevelHook = scene => loads.Add(scene);
            try
            {
                rig.Hud.EndState = 11;
                rig.Hud.LeftBattle = true;
                rig.StepAt(100f);
                Assert.IsTrue(rig.Screen.left && !rig.Screen.won);
                GUIWidget picture = GUIManagerRig.Widget(GUIStageResultStateHandler.OverPictureA, GUIWidgetKind.Custom, 0, 0, 10, 10);
                picture.textures[0].name = "defeat";
                picture.textures[1].name = "left";
                rig.Now = 100.5f;
                Assert.IsTrue(rig.Screen.OnDrawElement(rig.OverPanel, 0, picture));
                rig.Now = 102f;
                Assert.IsTrue(rig.Screen.OnDrawElement(rig.OverPanel, 0, picture), "drawn by the screen after the pop-in too");
                Assert.AreEqual("pop left|texture left 0,0", string.Join("|", rig.Screen.Drawn.ToArray()));
                GUIWidget leave = GUIManagerRig.Widget(GUIStageResultStateHandler.LeaveWidget, GUIWidgetKind.Button, 0, 0, 10, 10);
                Assert.IsTrue(rig.Screen.OnWidgetClicked(rig.OverPanel, 0, leave));
                Assert.AreEqual(GameMediator.HomeScene, string.Join(" ", loads.ToArray()), "home at once");
                Assert.IsTrue(rig.Root.child == rig.Screen, "no level-up page");
            }
            finally
            {
                SceneRoute.LoadLevelHook = savedHook;
                GameAssets.UseLoadingScreen = loading;
            }
        }
    }

    // A member doubles once: the gold and reward again, the gain twice, the count restarted, the
    // button gone; a non-member gets the offer, aimed at this screen, and nothing else changes.
    [Test]
    public void TheDoubleRewardIsForMembersOnce()
    {
        using (Rig rig = new Rig())
        {
            rig.Hud.EndState = 10;
            rig.StepAt(100f);
            rig.StepAt(103f);
            rig.StepAt(105f);
            rig.Screen.OnWidgetClicked(rig.ClearPanel, 0, rig.Double);
            Assert.AreEqual(GUIStageResultStateHandler.TagOffer, rig.Queue.GetHead().tag);
            Assert.AreEqual("1 2", rig.Queue.GetHead().firstButton + " " + rig.Queue.GetHead().secondButton, "a question with its two answers");
            Assert.AreEqual("16.156", rig.Queue.GetHead().text);
            Assert.IsTrue(rig.Queue.GetHead().listener == (IPopupListener)rig.Screen);
            Assert.AreEqual(1180, rig.Player.currency1);
            Assert.AreEqual(150, rig.Screen.gain);
            Assert.AreEqual(1, rig.Saves);
            Assert.IsTrue(rig.Double.visible);
            rig.Queue.RemoveByTag(null);

            rig.Membership.MembershipLevel = 1;
            rig.Screen.OnWidgetClicked(rig.ClearPanel, 0, rig.Double);
            Assert.AreEqual(1180 + 50 + 20 + 30, rig.Player.currency1, "gold, the repeat set and the reward again");
            Assert.AreEqual(300, rig.Screen.gain);
            Assert.AreEqual(0, rig.Screen.countState);
            Assert.AreEqual(0, rig.Screen.shownValue);
            Assert.AreEqual(2, rig.Saves);
            Assert.AreEqual(GUIStageResultStateHandler.TagDoubled + " 16.27", rig.Queue.GetHead().tag + " " + rig.Queue.GetHead().text);
            Assert.IsFalse(rig.Double.visible);
        }
    }

    [Test]
    public void TheTimeLabelAndTheGrade()
    {
        Assert.AreEqual("1:02:05", GUIStageResultStateHandler.TimeText(3725));
        Assert.AreEqual("0:00:00", GUIStageResultStateHandler.TimeText(0));
        using (Rig rig = new Rig())
        {
            int[,] cases = { { 0, 0 }, { 2, 2 }, { 3, 0 }, { 5, 0 } };
            for (int i = 0; i < cases.GetLength(0); ++i)
            {
                rig.Hud.DownedUnits = cases[i, 0];
                Assert.AreEqual(cases[i, 1], rig.Screen.GetGrade(), "downed " + cases[i, 0]);
            }
            rig.Hud.DownedUnits = 1;
            rig.Hud.EndState = 10;
            rig.StepAt(100f);
            GUIWidget grade = GUIManagerRig.Widget(GUIStageResultStateHandler.GradeWidget, GUIWidgetKind.Custom, 100, 10, 40, 40, 2);
            grade.textures[1].name = "second";
            GUIWidget time = GUIManagerRig.Widget(GUIStageResultStateHandler.TimeWidget, GUIWidgetKind.Custom, 0, 0, 10, 10);
            Assert.IsTrue(rig.Screen.OnDrawElement(rig.ClearPanel, 0, grade));
            Assert.IsTrue(rig.Screen.OnDrawElement(rig.ClearPanel, 0, time));
            Assert.IsFalse(rig.Screen.OnDrawElement(rig.ClearPanel, 0, rig.Double));
            Assert.AreEqual("texture second 118,10|label 1:02:05", string.Join("|", rig.Screen.Drawn.ToArray()));
            rig.Hud.DownedUnits = 2;
            rig.Screen.grade = 2;
            rig.Screen.Drawn.Clear();
            Assert.IsTrue(rig.Screen.OnDrawElement(rig.ClearPanel, 0, grade), "a grade past the emblems draws nothing");
            Assert.AreEqual(0, rig.Screen.Drawn.Count);
        }
    }

    // Gold, equipment (one, the amount as its grade), stackables (the amount as count),
    // characters and supporters (one each).
    [Test]
    public void RewardCardsByKind()
    {
        using (Rig rig = new Rig())
        {
            StageRewardCard gold = new StageRewardCard();
            GUIStageResultStateHandler.BuildRewardCard(new StageRewardEntry { slot = new RewardSlot { kind = 1 } }, 250, gold);
            Assert.AreEqual("250 250 True", gold.gold + " " + gold.amount + " " + (gold.info == null));
            StageRewardCard armor = new StageRewardCard();
            GUIStageResultStateHandler.BuildRewardCard(StageRewardEntry.ForItem(rig.Data.Armor, 1, 1, 1), 3, armor);
            Assert.AreEqual("1 1 True", armor.amount + " " + armor.info.item.count + " " + armor.info.hasItem);
            StageRewardCard potion = new StageRewardCard();
            GUIStageResultStateHandler.BuildRewardCard(StageRewardEntry.ForItem(rig.Data.Potion, 1, 1, 1), 4, potion);
            Assert.AreEqual("4 4", potion.amount + " " + potion.info.item.count);
            StageRewardCard hero = new StageRewardCard();
            GUIStageResultStateHandler.BuildRewardCard(new StageRewardEntry { slot = new RewardSlot { unit = rig.Data.Hero } }, 2, hero);
            Assert.IsTrue(hero.amount == 1 && hero.info.hasCharacter && hero.info.character.record == rig.Data.Hero);
            StageRewardCard helper = new StageRewardCard();
            GUIStageResultStateHandler.BuildRewardCard(new StageRewardEntry { slot = new RewardSlot { unit = rig.Data.Helper } }, 2, helper);
            Assert.IsTrue(helper.amount == 1 && helper.info.hasSupporter && !helper.info.hasCharacter);
        }
    }

    // Only a completed, paid purchase of a membership product raises the membership.
    [Test]
    public void StorePurchasesRaiseTheMembership()
    {
        using (Rig rig = new Rig())
        {
            rig.Screen.OnStorePurchase(new StorePurchase { productIdentifier = GameAssets.MembershipProduct1, completed = true, paid = false });
            rig.Screen.OnStorePurchase(new StorePurchase { productIdentifier = GameAssets.MembershipProduct1, completed = false, paid = true });
            rig.Screen.OnStorePurchase(new StorePurchase { productIdentifier = "other", completed = true, paid = true });
            rig.Screen.OnStorePurchase(null);
            rig.Screen.OnStorePurchase(new StorePurchase { productIdentifier = GameAssets.MembershipProduct2, completed = true, paid = true });
            rig.Screen.OnStorePurchase(new StorePurchase { productIdentifier = GameAssets.MembershipProduct1, completed = true, paid = true });
            Assert.AreEqual("raise 2 1|raise 1 1", string.Join("|", rig.Membership.Calls.ToArray()));
            Assert.IsFalse(rig.Screen.OnPopupResult("another", 1));
        }
    }
    // The grade counts the party's fallen members: one waiting off the field (its object put away
    // until the player calls it in) is not down.
    [Test]
    public void TheGradeCountsTheFallenMembersNotTheOnesOffTheField()
    {
        using (HudRig hudRig = new HudRig())
        {
            List<GameObject> made = new List<GameObject>();
            try
            {
                hudRig.Hud.partyUnits = new List<Unit>();
                for (int i = 0; i < 3; i++)
                {
                    GameObject o = new GameObject("Member " + i);
                    made.Add(o);
                    Unit u = o.AddComponent<Unit>();
                    u.character = o.AddComponent<HeroCharacter>();
                    u.SetAlive(true);
                    hudRig.Hud.partyUnits.Add(u);
                }
                GameHudStageResult result = new GameHudStageResult(hudRig.Hud);
                Assert.AreEqual(0, result.DownedUnits, "the whole party stands");
                made[1].active = false;
                hudRig.Hud.partyUnits[1].SetAlive(false);
                Assert.AreEqual(0, result.DownedUnits, "a member off the field");
                hudRig.Hud.partyUnits[2].character.IsDead = true;
                hudRig.Hud.partyUnits[2].SetAlive(false);
                Assert.AreEqual(1, result.DownedUnits, "one member fell");
            }
            finally
            {
                foreach (GameObject o in made)
                    VornaEngine.Object.DestroyImmediate(o);
            }
        }
    }

    // Read from the battle HUD: once the HUD has granted the stage offline, the screen shows its
    // grant and books nothing; a HUD that granted nothing leaves the booking to the screen.
    [Test]
    public void TheHudsOwnGrantIsShownAndNotBookedAgain()
    {
        foreach (bool granted in new[] { true, false })
        {
            using (Rig rig = new Rig())
            using (HudRig hudRig = new HudRig())
            {
                GameHUD hud = hudRig.Hud;
                hud.rewardB = 50;
                hud.elapsedSeconds = 61;
                hud.kills = 3;
                hud.bestCombo = 2;
                hud.stageRewardsGranted = granted;
                hud.grantedReward = granted ? new LoadoutSlot { reference = new RewardSlot { kind = 1 }, extra = 25 } : null;
                rig.Screen.hud = new GameHudStageResult(hud);
                hud.state = 10;
                rig.StepAt(100f);
                Assert.IsTrue(rig.Screen.finished && rig.Screen.won);
                Assert.AreEqual(150, rig.Screen.gain);
                Assert.AreEqual(granted ? 1000 : 1180, rig.Player.currency1, "granted by the HUD: " + granted);
                Assert.AreEqual(granted ? 0 : 1, rig.Saves);
                Assert.AreEqual(granted ? 0 : 1, rig.Won());
                Assert.AreEqual(granted ? 25 : 30, rig.Screen.rewardCard.gold);
                Assert.AreEqual("0:01:01", GUIStageResultStateHandler.TimeText(rig.Screen.hud.ElapsedSeconds));
            }
        }
    }
}
