using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

[TestFixture]
public class ResultScreenTests
{
    static FlowResultScreen Screen()
    {
        return new GameObject("Result").AddComponent<FlowResultScreen>();
    }

    [Test]
    public void CountsOfThreeKindsArePercentagesOfTheBattleFigures()
    {
        FlowResultScreen s = Screen();
        s.amount0 = 20;
        s.amount1 = -40;
        foreach (int a2 in new[] { 150, -150 })
        {
            s.amount2 = a2;
            Assert.AreEqual(75, s.ScaleRewardCount(1, 50), "kind 1, amount2 " + a2);
        }
        Assert.AreEqual(50, s.ScaleRewardCount(2, 50), "kind 2 unchanged");
        Assert.AreEqual(10, s.ScaleRewardCount(3, 50), "kind 3 by amount0");
        Assert.AreEqual(13, s.ScaleRewardCount(6, 33), "kind 6 by |amount1|, truncated");
        Assert.AreEqual(7, s.ScaleRewardCount(0, 7), "items unchanged");
        s.amount2 = int.MinValue;
        s.ScaleRewardCount(1, 1);
        Object.DestroyImmediate(s.gameObject);
    }

    [Test]
    public void AnExtraRouletteIsPushedOnTopOnceAndCompletesThroughItsPanel()
    {
        FlowResultScreen s = Screen();
        float clock = 12.5f;
        System.Func<float> kept = GameClock.Source;
        GameClock.Source = () => clock;
        try
        {
            ResultDialog message = s.PushDialog(null, 1, "hello", null, null);
            Random.seed = 4321;
            int seed = Random.seed;
            int done = 0;
            s.ShowRoulette(1, () => done++);
            RewardRoulettePanel p = s.extraPanels[1];
            Assert.IsTrue(p.shown);
            Assert.AreEqual(121, s.GetTopDialog().id);
            Assert.AreEqual(12.5f, p.shownAt);
            Assert.AreEqual(seed, p.seed);
            s.PushDialog(null, 2, "two", null, null);
            s.ShowRoulette(1, () => done++);
            Assert.IsTrue(ReferenceEquals(p.dialog, s.GetTopDialog()), "shown again: back on top");
            s.CloseDialog(p.dialog);
            Assert.IsFalse(p.IsDialogOpen);
            p.OnDialogDone();
            Assert.AreEqual(1, done);
            Assert.IsNull(p.dialog);
            s.HideRoulette(1);
            Assert.IsFalse(p.shown);
            LoadoutSlot prize = new LoadoutSlot();
            Assert.IsTrue(ReferenceEquals(p, s.SetRouletteResult(1, prize)));
            Assert.IsTrue(p.isDecided && ReferenceEquals(prize, p.decided));
            Assert.AreEqual(2, s.GetTopDialog().id);
            s.CloseDialog(s.GetTopDialog());
            Assert.IsTrue(ReferenceEquals(message, s.GetTopDialog()));
            Assert.AreEqual(FlowResultScreen.NoAdvance, s.advanceAt);
            s.SetAdvanceAt(3f);
            Assert.AreEqual(3f, s.advanceAt);
        }
        finally
        {
            GameClock.Source = kept;
            Object.DestroyImmediate(s.gameObject);
        }
    }

    [Test]
    public void ThePrizeListStartsAtTheTopWithNothingSelected()
    {
        FlowResultScreen s = Screen();
        s.listScroll = new Vector2(3, -40);
        s.listSelectedIndex = 4;
        ResultDialog list = s.PushDialog(null, 104, "prizes", null, null);
        Assert.AreEqual(Vector2.zero, s.listScroll);
        Assert.AreEqual(-1, s.listSelectedIndex);
        Assert.IsTrue(s.listShowDetail);
        Assert.IsTrue(s.HasDialogs());
        s.CloseDialog(list);
        Assert.IsFalse(s.HasDialogs());
        Assert.IsTrue(list.closed);
        Object.DestroyImmediate(s.gameObject);
    }

    [Test]
    public void TheExitMenuIsOneEntryAndItsConfirmationClosesTheScreen()
    {
        FlowResultScreen s = Screen();
        int closed = 0;
        s.onClose = () => closed++;
        s.ShowExitMenu();
        ResultDialog menu = s.exitMenuDialog;
        s.PushDialog(null, 1, "x", null, null);
        s.ShowExitMenu();
        Assert.IsTrue(ReferenceEquals(menu, s.GetTopDialog()), "re-shown: moved to the top, not repeated");
        Assert.AreEqual(102, menu.id);
        Assert.AreEqual("", menu.text, "no text source: an empty text");
        s.OnExitConfirmed();
        Assert.AreEqual(1, closed);
        Assert.IsNull(s.exitMenuDialog);
        Object.DestroyImmediate(s.gameObject);
    }

    [Test]
    public void TheSnapshotCopiesThePlayerAndItsParty()
    {
        using (PlayerRig rig = new PlayerRig())
        {
            GameDataManager m = rig.Start();
            m.NewGame();
            m.level = 7;
            m.experience = 120;
            m.currency1 = 30;
            m.currency2 = 4;
            FlowResultScreen s = Screen();
            s.TakeSnapshot();
            Assert.AreEqual(0, s.Snapshot.party.Count, "no party: an empty row");
            Assert.IsNull(s.Snapshot.supporter);
            CharAttrib member = m.CreateCharacter(rig.Hero, 1, 3, false);
            s.party = new[] { member, null };
            s.supporter = new SupporterAttrib();
            PlayerSnapshot first = s.Snapshot;
            s.TakeSnapshot();
            Assert.IsTrue(ReferenceEquals(first, s.Snapshot), "overwritten in place");
            Assert.AreEqual(1, s.Snapshot.party.Count);
            Assert.IsFalse(ReferenceEquals(member, s.Snapshot.party[0]), "a clone");
            Assert.AreEqual(member.level, s.Snapshot.party[0].level);
            Assert.IsFalse(ReferenceEquals(s.supporter, s.Snapshot.supporter));
            Assert.AreEqual(new[] { 7, 120, 30, 4 },
                new[] { s.Snapshot.level, s.Snapshot.experience, s.Snapshot.currency1, s.Snapshot.currency2 });
            m.currency1 = 99;
            Assert.AreEqual(30, s.Snapshot.currency1, "a copy, not a view");
            List<object> seen = new List<object>(s.EnumerateSupporter());
            Assert.AreEqual(1, seen.Count);
            Object.DestroyImmediate(s.gameObject);
        }
    }

    [Test]
    public IEnumerator OnlyTheTopDialogAnswersAndAPressItDoesNotTakeIsUsed()
    {
        FlowResultScreen s = Screen();
        ScriptedMessageBox box = new ScriptedMessageBox();
        s.messageBox = box;
        s.enabled = false;
        ResultGuiPass pass = s.gameObject.AddComponent<ResultGuiPass>();
        List<string> log = new List<string>();
        List<EventType> after = new List<EventType>();
        s.PushDialog(null, 1, "first", () => log.Add("ok first"), null);
        s.PushDialog(null, 2, "second", () => log.Add("ok second"), () => log.Add("cancel second"));
        pass.Run(EventType.MouseDown, e => { s.ProcessDialogs(); after.Add(e.type); });
        pass.Run(EventType.MouseUp, e => { box.Answer = 2; s.ProcessDialogs(); after.Add(e.type); });
        pass.Run(EventType.MouseUp, e => { box.Answer = 1; s.ProcessDialogs(); after.Add(e.type); });
        pass.Run(EventType.MouseDown, e =>
        {
            s.messageBox = null;
            s.PushDialog(null, 7, "no drawer", null, null);
            s.ProcessDialogs();
            after.Add(e.type);
        });
        for (int frame = 0; frame < 600 && !pass.Idle; frame++)
            yield return null;
        Assert.IsTrue(pass.Idle, "every step ran in a GUI pass");
        Assert.AreEqual(new[] { "2 second", "2 second", "1 first" }, box.Drawn.ToArray(), "only the top entry is drawn");
        Assert.AreEqual(new[] { "cancel second", "ok first" }, log.ToArray());
        Assert.AreEqual(new[] { EventType.Used, EventType.MouseUp, EventType.MouseUp, EventType.Used }, after.ToArray(),
            "a press on no control is used; an answered one is left to the screen");
        Assert.IsTrue(s.HasDialogs(), "a message without buttons stays");
        Object.DestroyImmediate(s.gameObject);
    }

    [Test]
    public void TheGaugeFillsByTheLevelThresholdUpToTheLastLevel()
    {
        PlayerSnapshot p = new PlayerSnapshot();
        p.level = 3;
        p.experience = CharAttrib.levelExp[3] / 2;
        float ratio;
        Assert.IsTrue(BattleResultScreen.GaugeRatio(p, out ratio));
        Assert.AreEqual(50, (int)Mathf.Floor(ratio * 100));
        p.experience = CharAttrib.levelExp[3] * 2;
        BattleResultScreen.GaugeRatio(p, out ratio);
        Assert.AreEqual(1f, ratio, "full at the threshold and past it");
        p.level = CharAttrib.levelExp.Length;
        Assert.IsFalse(BattleResultScreen.GaugeRatio(p, out ratio), "past the table: no fill, no percentage");
        p.level = -1;
        Assert.IsFalse(BattleResultScreen.GaugeRatio(p, out ratio));
    }

    [Test]
    public void ALevelledMemberBlinksForFiveSecondsAndTheSoundPlaysOnce()
    {
        CountingResultScreen s = new GameObject("Result").AddComponent<CountingResultScreen>();
        s.startLevels = new[] { 3, 5, 2 };
        s.levelUpTimes = new float[3];
        Color c;
        Assert.IsFalse(s.LevelUpBadge(1, 5, 10f, out c), "no level gained");
        Assert.IsTrue(s.LevelUpBadge(0, 5, 10f, out c), "two levels gained");
        Assert.AreEqual(10f, s.levelUpTimes[0]);
        Assert.AreEqual(Color.red, c, "step 80: the first colour");
        s.LevelUpBadge(0, 5, 10.125f, out c);
        Assert.AreEqual(Color.white, c, "step 81: the second colour");
        s.LevelUpBadge(2, 3, 12f, out c);
        s.LevelUpBadge(0, 5, 15.125f, out c);
        Assert.AreEqual(Color.red, c, "after five seconds: the first colour");
        s.LevelUpBadge(2, 3, 16.125f, out c);
        Assert.AreEqual(Color.white, c, "the second member still blinks on its own time");
        Assert.AreEqual(1, s.Sounds, "one sound for all members");
        Assert.IsTrue(s.levelUpSoundPlayed);
        Object.DestroyImmediate(s.gameObject);
    }

    [Test]
    public IEnumerator OneMemberLeavesTwoEmptySlotsAndTheRowDrawsOnRepaintOnly()
    {
        FlowResultScreen s = Screen();
        RecordingCards cards = new RecordingCards();
        s.cards = cards;
        using (PlayerRig rig = new PlayerRig())
        {
            GameDataManager m = rig.Start();
            m.NewGame();
            s.party = new[] { m.CreateCharacter(rig.Hero, 1, 3, false) };
            s.TakeSnapshot();
        }
        Rect[] slots = s.PartySlots();
        Assert.AreEqual(3, slots.Length);
        Assert.AreEqual(new[] { 30f, 140f, 250f }, new[] { slots[0].x, slots[1].x, slots[2].x });
        s.enabled = false;
        ResultGuiPass pass = s.gameObject.AddComponent<ResultGuiPass>();
        pass.Run(EventType.MouseDown, e => s.DrawParty());
        pass.Run(EventType.Repaint, e => s.DrawParty());
        for (int frame = 0; frame < 600 && !pass.Idle; frame++)
            yield return null;
        Assert.AreEqual(1, cards.Cards.Count, "one card, drawn on the repaint only");
        Assert.AreEqual(new Vector2(30, 225), cards.Cards[0]);
        Object.DestroyImmediate(s.gameObject);
    }

    [Test]
    public IEnumerator TheFrameTintsTheScreenBelowAnOpenDialogInTheDesignSpace()
    {
        FlowResultScreen s = Screen();
        Assert.IsFalse(s.useGUILayout, "no layout pass from the first frame on");
        RecordingCards cards = new RecordingCards();
        ScriptedMessageBox box = new ScriptedMessageBox();
        s.cards = cards;
        s.messageBox = box;
        using (PlayerRig rig = new PlayerRig())
        {
            GameDataManager m = rig.Start();
            m.NewGame();
            s.party = new[] { m.CreateCharacter(rig.Hero, 1, 3, false) };
            s.TakeSnapshot();
        }
        s.PushDialog(null, 1, "message", null, null);
        for (int frame = 0; frame < 600 && cards.Cards.Count == 0; frame++)
            yield return null;
        Assert.IsTrue(cards.Cards.Count > 0, "the engine ran the frame");
        Assert.AreEqual(new Color(0.5f, 0.5f, 0.5f, 1), cards.Colour, "the screen below is grey");
        Assert.AreEqual(Color.white, box.Colour, "the dialog itself is not");
        Matrix4x4 design = ResultScreenFrame.For(DeviceWidth(), DeviceHeight()).Matrix;
        Assert.AreEqual(design, cards.Matrix);
        Assert.AreEqual(design, box.Matrix);
        Object.DestroyImmediate(s.gameObject);
    }

    static float DeviceWidth() { return VornaEngine.Screen.width; }
    static float DeviceHeight() { return VornaEngine.Screen.height; }
}
