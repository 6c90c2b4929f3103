using System;
using System.Globalization;
using VornaEngine;

// A result screen's roulettes: showing, hiding and deciding a panel, its loop and stop sounds,
// the free and the paid panel on the screen with the paid spin's prices, and a panel's dialog.
public class ResultRoulettes
{
    readonly BattleResultScreen screen;

    public ResultRoulettes(BattleResultScreen screen)
    {
        this.screen = screen;
    }

    // A panel without candidates offers the current stage's rewards.
    public void ShowPanel(RewardRoulettePanel panel, int id, Action onDone)
    {
        if (panel.candidates == null)
        {
            GameDataManager data = GameDataManager.Instance;
            StageDataTable stage = data != null ? BattleResultScreen.CurrentStage() : null;
            if (stage != null)
            {
                if (id == BattleResultScreen.FirstRouletteId)
                    panel.candidates = data.HasStageProgress(stage.stageId) ? stage.repeatRewards : stage.firstClearRewards;
                else
                    panel.candidates = stage.rewards;
            }
        }
        StartRolling(panel, id, onDone);
    }

    // The panel rolls from now in its dialog, seeded by the shared generator's seed.
    public void StartRolling(RewardRoulettePanel panel, int id, Action onDone)
    {
        panel.shown = true;
        panel.dialog = screen.PushDialog(panel.dialog, id, null, panel.OnDialogDone, null);
        panel.onDone = onDone;
        panel.shownAt = GameClock.RealTime;
        panel.seed = VornaEngine.Random.seed;
        PlayRouletteLoop();
    }

    public void HidePanel(RewardRoulettePanel panel)
    {
        panel.shown = false;
        StopRouletteLoop();
    }

    public static bool IsSettled(RewardRoulettePanel panel)
    {
        return panel.shown && GameClock.RealTime - panel.shownAt >= BattleResultScreen.SettleSeconds;
    }

    public static void Decide(RewardRoulettePanel panel, LoadoutSlot entry)
    {
        panel.decided = entry;
        panel.isDecided = true;
    }

    public void CloseDialog(RewardRoulettePanel panel)
    {
        screen.CloseDialog(panel.dialog);
        panel.dialog = null;
    }

    // The roulette loop on the screen's audio source while game sound is on.
    public void PlayRouletteLoop()
    {
        AudioSource source = screen.GetComponent<AudioSource>();
        if (source == null || screen.rouletteLoopSound == null)
            return;
        source.clip = screen.rouletteLoopSound;
        if (GameAssets.SoundEnabled)
            source.Play();
    }

    public void StopRouletteLoop()
    {
        AudioSource source = screen.GetComponent<AudioSource>();
        if (source == null)
            return;
        source.Stop();
        if (GameAssets.SoundEnabled && screen.rouletteStopSound != null)
            source.PlayOneShot(screen.rouletteStopSound);
    }

    // ---- on the screen

    public void DrawFirstRoulette(Color c1)
    {
        RewardRoulettePanel p = screen.firstRoulette;
        if (p == null || !p.enabled || p.IsDialogOpen)
            return;
        ResultDrawing.Image(screen.firstRouletteSlotRect, screen.rouletteFrameTexture);
        if (p.shown && p.HasCandidates)
            DrawRollingCandidate(p, screen.firstRouletteSlotRect, RewardRoulettePanel.OnScreen, c1);
        if (p.isDecided)
            DrawDecided(p, screen.firstRouletteSlotRect);
    }

    // The decided prize in its slot; with no dialog open a press on it opens its detail.
    public void DrawDecided(RewardRoulettePanel p, Rect slot)
    {
        if (p.decided == null)
            return;
        screen.DrawRewardSlot(slot, p.decided.reference, p.decided.extra);
        if (screen.HasDialogs())
            return;
        // Noted only when the prize has a detail to open: a currency's slot shows nothing on a press.
        if (p.decided.reference == null || p.decided.reference.Currency == CurrencyKind.None)
            DrawnButtons.Note("Prize", slot);
        if (GUI.Button(slot, "", ResultDrawing.Style(screen.rouletteSlotButtonStyle)))
            screen.OpenRewardDetail(p.decided);
    }

    // The candidate of this tenth of a second, fading in from black over the first three seconds.
    public void DrawRollingCandidate(RewardRoulettePanel p, Rect slot, int place, Color c1)
    {
        float now = GameClock.RealTime;
        int amount;
        RewardSlot candidate = p.Rolling(now, place, out amount);
        if (candidate == null)
            return;
        float a = p.Alpha(now);
        GUI.color = c1 * new Color(a, a, a, 1);
        screen.DrawRewardSlot(slot, candidate, amount);
        GUI.color = c1;
    }

    public void DrawSecondRoulette(Color c1)
    {
        RewardRoulettePanel p = screen.secondRoulette;
        if (p == null || !p.enabled)
            return;
        GUIStyle spin = ResultDrawing.Style(screen.spinButtonStyle);
        bool repaint = Event.current.type == EventType.Repaint;
        if (p.available && p.HasCandidates)
        {
            DrawSecondFrame();
            DrawPrices(screen.priceGroupRect, screen.price1IconRect, screen.price1BoxRect, screen.price2IconRect,
                screen.price2BoxRect, p, false);
            if (!screen.HasDialogs())
                DrawnButtons.Note("Spin", screen.spinButtonRect);
            if (GUI.Button(screen.spinButtonRect, "", spin) && !screen.HasDialogs())
                RequestSpin(p);
            if (screen.HasDialogs() && repaint)
                spin.Draw(screen.spinButtonRect, false, false, false, false);
        }
        else if (p.shown || p.isDecided)
        {
            DrawSecondFrame();
            if (repaint)
                spin.Draw(screen.spinButtonRect, true, true, false, false);
            if (!p.IsDialogOpen)
            {
                ResultDrawing.Image(screen.secondRouletteSlotRect, screen.rouletteFrameTexture);
                if (!p.shown)
                    DrawDecided(p, screen.secondRouletteSlotRect);
                else if (p.HasCandidates)
                    DrawRollingCandidate(p, screen.secondRouletteSlotRect, RewardRoulettePanel.OnScreen, c1);
            }
        }
    }

    void DrawSecondFrame()
    {
        GUI.Label(screen.secondRouletteFrameRect, "", ResultDrawing.Style(screen.secondRouletteFrameStyle));
        ResultDrawing.Image(screen.secondRouletteTitleRect, screen.secondRouletteTitleTexture);
        ResultDrawing.Image(screen.secondRouletteBannerRect, screen.secondRouletteBannerTexture);
    }

    // The prices of a spin, each in the group moved right by the group's width after the first.
    public void DrawPrices(Rect group, Rect icon1, Rect box1, Rect icon2, Rect box2, RewardRoulettePanel p, bool anyNonZero)
    {
        GUIStyle box = ResultDrawing.Style(screen.counterBoxStyle);
        if (anyNonZero ? p.price1 != 0 : p.price1 > 0)
        {
            GUI.BeginGroup(group);
            ResultDrawing.Image(icon1, screen.currency1Icon);
            GUI.Box(box1, p.price1.ToString(CultureInfo.InvariantCulture), box);
            GUI.EndGroup();
            group.x += group.width;
        }
        if (anyNonZero ? p.price2 != 0 : p.price2 > 0)
        {
            GUI.BeginGroup(group);
            ResultDrawing.Image(icon2, screen.currency2Icon);
            GUI.Box(box2, p.price2.ToString(CultureInfo.InvariantCulture), box);
            GUI.EndGroup();
        }
    }

    // A spin press: the data-missing or not-enough message, or the prize list before paying.
    public void RequestSpin(RewardRoulettePanel p)
    {
        GameDataManager data = GameDataManager.Instance;
        if (data == null)
            screen.PushDialog(null, 1, screen.Text(16, 64), null, null);
        else if ((p.price1 > 0 && data.currency1 < p.price1) || (p.price2 > 0 && data.currency2 < p.price2))
            screen.PushDialog(null, 1, screen.Text(15, 8), null, null);
        else
            screen.PushDialog(null, BattleResultScreen.PrizeListId, SpinQuestion(p), screen.onSpinConfirmed, null);
    }

    // The spin's question (text 7 of table 15, "{0}" standing for the price) with its price in
    // words: the gold (text 97) and the gems (text 99) it costs, or nothing to pay (text 98).
    public const int GoldPrice = 97, NothingToPay = 98, GemsPrice = 99;

    // A broken format text shows as it stands.
    static string Format(string format, object value)
    {
        try
        {
            return string.Format(CultureInfo.CurrentCulture, format ?? "", value);
        }
        catch (FormatException)
        {
            return format;
        }
    }

    public string SpinQuestion(RewardRoulettePanel p)
    {
        string price = p.price1 > 0 ? Format(screen.Text(15, GoldPrice), p.price1) : "";
        if (p.price2 > 0)
            price += (price.Length > 0 ? " + " : "") + Format(screen.Text(15, GemsPrice), p.price2);
        return Format(screen.Text(15, 7), price.Length > 0 ? price : screen.Text(15, NothingToPay));
    }

    // ---- in its dialog

    // The roulette's dialog: rolling, then the decided prize with an OK button that answers 1.
    public int DrawRouletteDialog(RewardRoulettePanel panel)
    {
        GUIStyle title = ResultDrawing.Style(screen.rouletteTitleStyle);
        GUI.Box(screen.rouletteDialogRect, "", ResultDrawing.Style(screen.rouletteBoxStyle));
        GUI.BeginGroup(screen.rouletteDialogRect);
        GUI.Box(screen.rouletteInnerRect, "", ResultDrawing.Style(screen.rouletteInnerBoxStyle));
        GUI.Box(screen.rouletteTitleRect, "", title);
        ResultDrawing.Image(screen.rouletteFrameRect, screen.rouletteFrameTexture);
        int result = 0;
        if (panel.shown && panel.HasCandidates)
        {
            int amount;
            RewardSlot candidate = panel.Rolling(GameClock.RealTime, RewardRoulettePanel.InDialog, out amount);
            if (candidate != null)
                screen.DrawRewardDetail(candidate, amount, false);
        }
        else if (panel.isDecided)
        {
            if (panel.decided != null)
                screen.DrawRewardDetail(panel.decided.reference, panel.decided.extra, true);
            if (DrawnButtons.Button("Roulette/OK", screen.rouletteOkRect, "", ResultDrawing.Style(screen.rouletteOkStyle)))
                result = 1;
        }
        else
            GUI.Box(screen.rouletteTitleRect, "", title);
        GUI.EndGroup();
        return result;
    }
}
