using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The result screens driven through whole GUI events at design-space points of the device screen.
[TestFixture]
public class ResultScreenDialogTests
{
    // Every text (g, k) of the table reads "g.k".
    static TextTables Texts()
    {
        TextTables tables = new GameObject("Texts").AddComponent<TextTables>();
        TextTable table = new TextTable();
        table.name = "test";
        table.sections = new TextSection[20];
        for (int g = 0; g < table.sections.Length; g++)
        {
            table.sections[g] = new TextSection();
            table.sections[g].values = new string[70];
            for (int k = 0; k < 70; k++)
                table.sections[g].values[k] = g + "." + k;
        }
        tables.tables = new[] { table };
        return tables;
    }

    static T Screen<T>() where T : BattleResultScreen
    {
        T s = new GameObject("Result").AddComponent<T>();
        s.enabled = false;
        s.textSource = Texts();
        return s;
    }

    static void Drop(BattleResultScreen s)
    {
        if (s.textSource != null)
            VornaEngine.Object.DestroyImmediate(s.textSource.gameObject);
        VornaEngine.Object.DestroyImmediate(s.gameObject);
    }

    static Vector2 At(float x, float y)
    {
        ResultScreenFrame f = ResultScreenFrame.For(VornaEngine.Screen.width, VornaEngine.Screen.height);
        return new Vector2(x * f.scale + f.offsetX, y * f.scale + f.offsetY);
    }

    static Vector2 Centre(Rect r, float dx = 0, float dy = 0)
    {
        return At(r.x + dx + r.width / 2, r.y + dy + r.height / 2);
    }

    static RewardSlot Prize(int kind, int min, int max)
    {
        RewardSlot p = new RewardSlot();
        p.kind = kind;
        p.value = min;
        p.baseValue = max;
        p.extra = 1;
        return p;
    }

    // Presses and releases at a point, then gives back the frames that drain the pass.
    static IEnumerator Click(ResultGuiPass pass, BattleResultScreen s, Vector2 at)
    {
        pass.Run(EventType.MouseDown, at, e => s.DrawFrame());
        pass.Run(EventType.MouseUp, at, e => s.DrawFrame());
        return Drain(pass);
    }

    static IEnumerator Drain(ResultGuiPass pass)
    {
        for (int frame = 0; frame < 600 && !pass.Idle; frame++)
            yield return null;
        Assert.IsTrue(pass.Idle, "every step ran in a GUI pass");
        yield return null;
    }

    static void Near(float expected, float actual, string message)
    {
        Assert.IsTrue(Math.Abs(expected - actual) <= 0.01f, message + ": " + expected + " against " + actual);
    }

    static string Top(BattleResultScreen s)
    {
        ResultDialog d = s.GetTopDialog();
        return d == null ? "none" : d.id + " " + d.text;
    }

    [Test]
    public IEnumerator ASpinPressSaysWhatIsMissingOrListsThePrizesAndIsDeadUnderADialog()
    {
        BattleResultScreen s = Screen<BattleResultScreen>();
        ResultGuiPass pass = s.gameObject.AddComponent<ResultGuiPass>();
        int confirmed = 0;
        s.onSpinConfirmed = () => confirmed++;
        s.secondRoulette.enabled = true;
        s.secondRoulette.available = true;
        s.secondRoulette.candidates = new[] { Prize(1, 10, 20) };
        s.SetSecondRouletteCost(3, 5);
        Vector2 spin = Centre(s.spinButtonRect);
        List<string> seen = new List<string>();
        using (PlayerRig rig = new PlayerRig())
        {
            for (IEnumerator d = Click(pass, s, spin); d.MoveNext(); )
                yield return d.Current;
            seen.Add(Top(s));
            s.CloseDialog(s.GetTopDialog());
            GameDataManager m = rig.Start();
            m.NewGame();
            m.currency1 = 3;
            m.currency2 = 4;
            for (IEnumerator d = Click(pass, s, spin); d.MoveNext(); )
                yield return d.Current;
            seen.Add(Top(s));
            for (IEnumerator d = Click(pass, s, spin); d.MoveNext(); )
                yield return d.Current;
            Assert.AreEqual(1, CountOpen(s), "a second press under the open message does nothing");
            s.CloseDialog(s.GetTopDialog());
            m.currency2 = 5;
            for (IEnumerator d = Click(pass, s, spin); d.MoveNext(); )
                yield return d.Current;
            seen.Add(Top(s));
        }
        Assert.AreEqual(new[] { "1 16.64", "1 15.8", "104 15.7" }, seen.ToArray());
        Assert.IsTrue(s.GetTopDialog().okAction == s.onSpinConfirmed, "the prize list's OK is the owner's spin");
        Assert.AreEqual(0, confirmed, "nothing is paid before the list's OK");
        Drop(s);
    }

    static int CountOpen(BattleResultScreen s)
    {
        int n = 0;
        List<ResultDialog> closed = new List<ResultDialog>();
        while (s.HasDialogs())
        {
            closed.Add(s.GetTopDialog());
            s.CloseDialog(s.GetTopDialog());
            n++;
        }
        for (int i = closed.Count - 1; i >= 0; i--)
            s.PushDialog(closed[i], closed[i].id, closed[i].text, closed[i].okAction, closed[i].cancelAction);
        return n;
    }

    [Test]
    public IEnumerator TheCloseButtonRunsOnlyWithNoDialogOpen()
    {
        BattleResultScreen s = Screen<BattleResultScreen>();
        ResultGuiPass pass = s.gameObject.AddComponent<ResultGuiPass>();
        int closed = 0;
        s.Setup(true, null, null, 0, 0, 0, true, () => closed++);
        s.PushDialog(null, 7, "wait", null, null);
        for (IEnumerator d = Click(pass, s, Centre(s.closeButtonRect)); d.MoveNext(); )
            yield return d.Current;
        Assert.AreEqual(0, closed, "dead under a dialog");
        s.CloseDialog(s.GetTopDialog());
        for (IEnumerator d = Click(pass, s, Centre(s.closeButtonRect)); d.MoveNext(); )
            yield return d.Current;
        Assert.AreEqual(1, closed);
        Drop(s);
    }

    [Test]
    public void ARouletteWithoutCandidatesOffersTheSessionsCurrentStage()
    {
        GameObject holder = new GameObject("GameData");
        holder.active = false;
        GameDataManager data = holder.AddComponent<GameDataManager>();
        GameDataManager kept = GameDataManager.Instance;
        GameDataManager.Instance = data;
        GameObject record = new GameObject("Stage Record");
        StageDataTable stage = record.AddComponent<StageDataTable>();
        stage.stageId = 401;
        stage.rewards = new[] { Prize(1, 5, 5) };
        stage.firstClearRewards = new[] { Prize(2, 1, 1) };
        stage.repeatRewards = new[] { Prize(3, 2, 2) };
        FakeSessionData session = new FakeSessionData();
        session.CurrentStage = stage;
        SessionGameData.Current = session;
        BattleResultScreen first = Screen<BattleResultScreen>();
        BattleResultScreen again = Screen<BattleResultScreen>();
        try
        {
            first.ShowFirstRoulette();
            first.ShowSecondRoulette();
            Assert.IsTrue(first.firstRoulette.candidates == stage.firstClearRewards, "a first clear offers the first-clear list");
            Assert.IsTrue(first.secondRoulette.candidates == stage.rewards, "the second roulette offers the stage's rewards");
            StageProgress won = new StageProgress();
            won.stageId = 401;
            won.wonRuns = 1;
            data.StoreStageProgress(won);
            again.ShowFirstRoulette();
            Assert.IsTrue(again.firstRoulette.candidates == stage.repeatRewards, "a cleared stage offers the repeat list");
        }
        finally
        {
            SessionGameData.Current = null;
            GameDataManager.Instance = kept;
            Drop(first);
            Drop(again);
            VornaEngine.Object.DestroyImmediate(record);
            VornaEngine.Object.DestroyImmediate(holder);
        }
    }

    [Test]
    public IEnumerator ARouletteRollsInItsDialogThenItsPrizeAndOkCompleteIt()
    {
        BattleResultScreen s = Screen<BattleResultScreen>();
        ResultGuiPass pass = s.gameObject.AddComponent<ResultGuiPass>();
        float clock = 50f;
        Func<float> kept = GameClock.Source;
        GameClock.Source = () => clock;
        try
        {
            RewardSlot prize = Prize(2, 4, 4);
            s.firstRoulette.enabled = true;
            s.firstRoulette.candidates = new[] { prize };
            int done = 0;
            VornaEngine.Random.seed = 77;
            s.ShowFirstRoulette(() => done++);
            Assert.AreEqual("100 ", Top(s));
            Assert.AreEqual(77, s.firstRoulette.seed);
            Assert.IsFalse(s.IsFirstRouletteSettled());
            clock = 53f;
            Assert.IsTrue(s.IsFirstRouletteSettled(), "three seconds after showing");
            Vector2 ok = Centre(s.rouletteOkRect, s.rouletteDialogRect.x, s.rouletteDialogRect.y);
            for (IEnumerator d = Click(pass, s, ok); d.MoveNext(); )
                yield return d.Current;
            Assert.AreEqual(0, done, "no OK while it rolls");
            s.SetFirstRouletteResult(prize, 9);
            s.HideFirstRoulette();
            for (IEnumerator d = Click(pass, s, ok); d.MoveNext(); )
                yield return d.Current;
            Assert.AreEqual(1, done);
            Assert.IsFalse(s.HasDialogs());
            Assert.IsNull(s.firstRoulette.dialog);
            Assert.AreEqual(9, s.firstRoulette.decided.extra);
            for (IEnumerator d = Click(pass, s, Centre(s.firstRouletteSlotRect)); d.MoveNext(); )
                yield return d.Current;
            Assert.IsFalse(s.HasDialogs(), "a currency prize has no detail to show");
        }
        finally
        {
            GameClock.Source = kept;
            Drop(s);
        }
    }

    [Test]
    public IEnumerator AnItemPrizeOpensItsDetailAndAnyPressClosesIt()
    {
        BattleResultScreen s = Screen<BattleResultScreen>();
        RecordingCards cards = new RecordingCards();
        s.cards = cards;
        ResultGuiPass pass = s.gameObject.AddComponent<ResultGuiPass>();
        using (PlayerRig rig = new PlayerRig())
        {
            Assert.IsFalse(s.OpenRewardDetail(Prize(1, 5, 5), 5), "currencies have no preview");
            Assert.IsFalse(s.HasDialogs());
            RewardSlot armor = Prize(0, 2, 2);
            armor.item = rig.Armor;
            s.firstRoulette.enabled = true;
            s.SetFirstRouletteResult(armor, 2);
            for (IEnumerator d = Click(pass, s, Centre(s.firstRouletteSlotRect)); d.MoveNext(); )
                yield return d.Current;
            Assert.AreEqual(BattleResultScreen.RewardDetailId, s.GetTopDialog().id);
            Assert.IsTrue(ReferenceEquals(rig.Armor, s.rewardPreview.item.record));
            Assert.AreEqual(1, s.rewardPreview.item.count, "equipment is one piece with the count as its grade");
            pass.Run(EventType.Repaint, e => s.DrawFrame());
            pass.Run(EventType.MouseDown, At(10, 600), e => s.DrawFrame());
            for (IEnumerator d = Drain(pass); d.MoveNext(); )
                yield return d.Current;
            Assert.IsTrue(cards.Drawn.Contains("item card 192,117") && cards.Drawn.Contains("item detail 480,117"),
                string.Join("; ", cards.Drawn.ToArray()));
            Assert.IsFalse(s.HasDialogs(), "a press anywhere closes it");
            Assert.IsNull(s.rewardPreview);

            RewardSlot potion = Prize(0, 3, 3);
            potion.item = rig.Potion;
            LoadoutSlot owned = new LoadoutSlot();
            owned.reference = potion;
            owned.extra = 6;
            owned.item = InvItemData.CreateCopy(rig.Potion, 1, 0);
            Assert.IsTrue(s.OpenRewardDetail(owned));
            Assert.AreEqual(6, s.rewardPreview.item.count, "a carried item shows the entry's count");
            Assert.AreEqual(1, owned.item.count, "on a copy");
            s.CloseDialog(s.rewardPreviewDialog);

            RewardSlot hero = Prize(0, 1, 1);
            hero.unit = rig.Hero;
            Assert.IsTrue(s.OpenRewardDetail(hero, 2));
            Assert.AreEqual(2, s.rewardPreview.character.rank);
            Assert.AreEqual(rig.Hero.baseLevel, s.rewardPreview.character.level);
            RewardSlot helper = Prize(0, 1, 1);
            helper.unit = rig.Helper;
            Assert.IsTrue(s.OpenRewardDetail(helper, 3));
            Assert.AreEqual(3, s.rewardPreview.supporter.grade);
            Assert.AreEqual(1, CountOpen(s), "re-opened: one detail dialog");
        }
        Drop(s);
    }

    [Test]
    public IEnumerator ThePrizeListScrollsByDragsThatStartInsideItAndPicksACell()
    {
        BattleResultScreen s = Screen<BattleResultScreen>();
        s.cards = new RecordingCards();
        ResultGuiPass pass = s.gameObject.AddComponent<ResultGuiPass>();
        using (PlayerRig rig = new PlayerRig())
        {
            RewardSlot[] many = new RewardSlot[26];
            for (int i = 0; i < many.Length; i++)
            {
                many[i] = Prize(0, 1, 1);
                many[i].item = rig.Charm;
            }
            s.secondRoulette.candidates = many;
            int confirmed = 0;
            s.PushDialog(null, BattleResultScreen.PrizeListId, "prizes", () => confirmed++, null);
            Rect area = s.listAreaRect;
            float ox = s.listDialogRect.x, oy = s.listDialogRect.y;
            // The press is tested against the area in the design space, not inside the dialog's group:
            // the right column of cells lies outside it.
            Vector2 inside = At(area.x + 20, area.y + 200), outside = At(area.xMax + 37, area.y + 200);
            float scale = ResultScreenFrame.For(VornaEngine.Screen.width, VornaEngine.Screen.height).scale;
            pass.Run(EventType.MouseDown, inside, e => s.DrawFrame());
            pass.RunDrag(At(area.x + 20, area.y + 150), new Vector2(0, -50 * scale), e => s.DrawFrame());
            for (IEnumerator d = Drain(pass); d.MoveNext(); )
                yield return d.Current;
            float afterFirst = s.listScroll.y;
            pass.RunDrag(At(area.x + 20, area.y + 20), new Vector2(0, -130 * scale), e => s.DrawFrame());
            pass.Run(EventType.MouseUp, At(area.x + 20, area.y + 20), e => s.DrawFrame());
            for (IEnumerator d = Drain(pass); d.MoveNext(); )
                yield return d.Current;
            float clamped = s.listScroll.y;
            pass.Run(EventType.MouseDown, outside, e => s.DrawFrame());
            pass.RunDrag(At(area.xMax + 37, area.y + 250), new Vector2(0, 50 * scale), e => s.DrawFrame());
            pass.Run(EventType.MouseUp, At(area.xMax + 37, area.y + 250), e => s.DrawFrame());
            for (IEnumerator d = Drain(pass); d.MoveNext(); )
                yield return d.Current;
            Near(-50f, afterFirst, "a drag of 50 up");
            Near(-72f, clamped, "clamped at the lowest scroll");
            Near(-72f, s.listScroll.y, "a drag that began elsewhere does not scroll");

            s.PushDialog(s.GetTopDialog(), BattleResultScreen.PrizeListId, "prizes", () => confirmed++, null);
            Vector2 cell7 = At(ox + area.x + 2 * s.listCellPitch.x + 30, oy + area.y + s.listCellPitch.y + 30);
            for (IEnumerator d = Click(pass, s, cell7); d.MoveNext(); )
                yield return d.Current;
            Assert.AreEqual(7, s.listSelectedIndex);
            Assert.IsTrue(s.listSelection != null && ReferenceEquals(rig.Charm, s.listSelection.item.record));
            Assert.AreEqual(BattleResultScreen.PrizeListId, s.GetTopDialog().id, "the detail it built is not left open");
            Assert.AreEqual(1, CountOpen(s));
            for (IEnumerator d = Click(pass, s, Centre(s.listOkRect, ox, oy)); d.MoveNext(); )
                yield return d.Current;
            Assert.AreEqual(1, confirmed);
            Assert.AreEqual(-1, s.listSelectedIndex);
            Assert.IsNull(s.listSelection);
            Assert.IsFalse(s.HasDialogs());
        }
        Drop(s);
    }

    [Test]
    public IEnumerator TheExitMenuSetsTheNextScreenByItsDestinationAndItsCloseLeavesIt()
    {
        BattleResultScreen s = Screen<BattleResultScreen>();
        ResultGuiPass pass = s.gameObject.AddComponent<ResultGuiPass>();
        int closed = 0;
        s.onClose = () => closed++;
        string kept = GUIMenuRootStateHandler.startScreenKey;
        try
        {
            GUIMenuRootStateHandler.startScreenKey = null;
            s.ShowExitMenu();
            for (IEnumerator d = Click(pass, s, Centre(s.exitDestination2Rect, s.exitMenuRect.x, s.exitMenuRect.y)); d.MoveNext(); )
                yield return d.Current;
            Assert.AreEqual(GUIMenuRootStateHandler.MenuKeyC, GUIMenuRootStateHandler.startScreenKey);
            Assert.AreEqual(1, closed);
            Assert.IsFalse(s.HasDialogs());
            GUIMenuRootStateHandler.startScreenKey = null;
            s.ShowExitMenu();
            for (IEnumerator d = Click(pass, s, Centre(s.closeButtonRect)); d.MoveNext(); )
                yield return d.Current;
            Assert.IsNull(GUIMenuRootStateHandler.startScreenKey, "the close button keeps the key");
            Assert.AreEqual(2, closed);
        }
        finally
        {
            GUIMenuRootStateHandler.startScreenKey = kept;
            Drop(s);
        }
    }

    [Test]
    public IEnumerator TheArmyBattleScreenReportsChoicesStopsAndBeingShown()
    {
        FlowResultScreen s = Screen<FlowResultScreen>();
        ResultGuiPass pass = s.gameObject.AddComponent<ResultGuiPass>();
        RecordingFlow flow = new RecordingFlow();
        s.flowOwner = flow;
        float clock = 10f;
        Func<float> kept = GameClock.Source;
        GameClock.Source = () => clock;
        try
        {
            foreach (RewardRoulettePanel p in s.extraPanels)
            {
                p.available = true;
                p.candidates = new[] { Prize(1, 5, 5) };
            }
            Rect cell = s.extraCellRect;
            Vector2 second = Centre(s.extraButtonRect, cell.x + cell.width, cell.y);
            for (IEnumerator d = Click(pass, s, second); d.MoveNext(); )
                yield return d.Current;
            Assert.AreEqual(0, flow.Count("chosen 1"), "with panel 0 disabled none of the three is drawn");
            Assert.AreEqual(2, flow.Count("shown"), "at its default advance time on every event");
            s.extraPanels[0].enabled = true;
            s.SetAdvanceAt(clock + 100);
            pass.Run(EventType.Repaint, e => s.DrawFrame());
            for (IEnumerator d = Drain(pass); d.MoveNext(); )
                yield return d.Current;
            Assert.AreEqual(2, flow.Count("shown"), "not before the advance time");
            for (IEnumerator d = Click(pass, s, second); d.MoveNext(); )
                yield return d.Current;
            Assert.AreEqual(1, flow.Count("chosen 1"));
            Assert.AreEqual(4, flow.Count("shown"), "a press tells it, and from then on every event");
            Assert.AreEqual(FlowResultScreen.NoAdvance, s.advanceAt);

            flow.Calls.Clear();
            s.ShowRoulette(2, null);
            Assert.AreEqual("122 ", Top(s));
            clock = 12f;
            pass.Run(EventType.Repaint, e => s.DrawFrame());
            for (IEnumerator d = Drain(pass); d.MoveNext(); )
                yield return d.Current;
            Assert.AreEqual(0, flow.Count("stopped 2"), "still rolling");
            clock = 13.5f;
            pass.Run(EventType.Repaint, e => s.DrawFrame());
            pass.Run(EventType.Repaint, e => s.DrawFrame());
            for (IEnumerator d = Drain(pass); d.MoveNext(); )
                yield return d.Current;
            Assert.AreEqual(2, flow.Count("stopped 2"), "from three seconds on, every event");
            s.SetRouletteResult(2, new LoadoutSlot());
            s.HideRoulette(2);
            for (IEnumerator d = Click(pass, s, Centre(s.rouletteOkRect, s.rouletteDialogRect.x, s.rouletteDialogRect.y)); d.MoveNext(); )
                yield return d.Current;
            Assert.IsFalse(s.HasDialogs(), "the extra panel's dialog answers its OK");
        }
        finally
        {
            GameClock.Source = kept;
            Drop(s);
        }
    }

    [Test]
    public void TheHudsHandOverSetsTheScreenUpAndAnUnsetScreenTakesTheScene()
    {
        BattleResultScreen s = Screen<BattleResultScreen>();
        using (PlayerRig rig = new PlayerRig())
        {
            GameDataManager m = rig.Start();
            m.NewGame();
            m.profileText = "Ayla";
            CharAttrib a = m.CreateCharacter(rig.Hero, 1, 3, false), b = m.CreateCharacter(rig.Mage, 1, 5, false);
            s.PushDialog(null, 1, "old", null, null);
            s.firstRoulette.shown = s.firstRoulette.isDecided = true;
            s.secondRoulette.available = true;
            int shown = 0;
            IHudResultScreen hud = s;
            hud.Show(null, false, new List<object> { a, "not a record", b }, null, 1, 2, 3, () => shown++);
            Assert.IsTrue(s.isSetUp && s.enabled);
            Assert.IsFalse(s.isVictory);
            Assert.AreEqual(new[] { 1, 2, 3 }, new[] { s.amount0, s.amount1, s.amount2 });
            Assert.AreEqual(new[] { a.level, b.level }, s.startLevels);
            Assert.AreEqual(new float[2], s.levelUpTimes);
            Assert.IsFalse(s.showCloseButton);
            Assert.IsFalse(s.HasDialogs(), "the stack starts empty");
            Assert.IsFalse(s.firstRoulette.shown || s.firstRoulette.isDecided || s.secondRoulette.available);
            Assert.AreEqual("Ayla", s.Snapshot.name);
            Assert.AreEqual(2, s.Snapshot.party.Count);
            s.onClose();
            Assert.AreEqual(1, shown);
            LoadoutSlot reward = new LoadoutSlot();
            IHudResultFlow flowHud = s;
            flowHud.ShowReward(reward);
            Assert.IsTrue(s.firstRoulette.enabled && s.firstRoulette.isDecided && ReferenceEquals(reward, s.firstRoulette.decided));
            int paid = 0, pressed = 0;
            flowHud.OfferRetry(true, () => paid++);
            Assert.IsTrue(s.secondRoulette.enabled && s.secondRoulette.available);
            s.onSpinConfirmed();
            Assert.AreEqual(1, paid);
            flowHud.OfferRetry(false, () => paid++);
            Assert.IsFalse(s.secondRoulette.enabled || s.secondRoulette.available);
            flowHud.ShowDialog("pay?", () => pressed++, null);
            ResultDialog message = s.GetTopDialog();
            Assert.AreEqual("1 pay?", message.id + " " + message.text);
            message.okAction();
            Assert.AreEqual(1, pressed);
            flowHud.ShowNotice("done");
            Assert.IsTrue(ReferenceEquals(message, s.GetTopDialog()), "a new message replaces the last");
            Assert.AreEqual("3 done", message.id + " " + message.text);
            m.currency1 = 77;
            flowHud.Refresh();
            Assert.AreEqual(77, s.Snapshot.currency1);
            flowHud.SetCallback(() => shown += 10);
            flowHud.Finish();
            Assert.IsTrue(s.showCloseButton);
            s.onClose();
            Assert.AreEqual(11, shown);
            s.Setup(true, null, null, 0, 0, 0, true, null);
            Assert.AreEqual(0, s.startLevels.Length, "no party clears the levels");
        }
        Drop(s);

        BattleResultScreen unset = Screen<BattleResultScreen>();
        TextTables texts = unset.textSource, keptHud = GameHUD.textTables;
        unset.textSource = null;
        GameHUD.textTables = texts;
        try
        {
            unset.pointerFlags = 1;
            unset.InitFromScene();
            Assert.IsTrue(ReferenceEquals(texts, unset.textSource), "the HUD's shared texts");
            Assert.AreEqual(0, unset.pointerFlags);
            Assert.IsNotNull(unset.Snapshot, "a snapshot even without game data");
            unset.party = new CharAttrib[0];
            unset.enabled = true;
            unset.enabled = false;
            Assert.IsNull(unset.party, "taken down unset: the party is released");
        }
        finally
        {
            GameHUD.textTables = keptHud;
            unset.textSource = texts;
            Drop(unset);
        }
    }
}
