using System;
using VornaEngine;

// The result screen of the army battle: the base screen with three extra roulettes, counts scaled
// by the battle's percentages, and a time from which it tells the flow to move on.
public class FlowResultScreen : BattleResultScreen
{
    public const int FirstExtraPanelId = 120;
    public const float NoAdvance = -100000f;

    public GUIStyle extraBoxStyle;
    public Texture extraBoxTexture;
    public GUIStyle extraButtonStyle;
    public BattleFlowManager flowManager;
    // The side told of the screen's events: one set here, the flow manager when it takes them, else
    // the screen's own rewards for the scene's flow manager.
    public IFlowResultOwner flowOwner;
    public BattleRewardFlow rewards = new BattleRewardFlow();
    public RewardRoulettePanel[] extraPanels = { new RewardRoulettePanel(), new RewardRoulettePanel(), new RewardRoulettePanel() };
    public Rect extraBoxRect = new Rect(468, 83, 292, 132);
    public Rect extraCellRect = new Rect(477, 125, 92, 86);
    public Rect extraButtonRect = new Rect(1, 1, 90, 83);
    public Rect extraSlotRect = new Rect(9, 7, 72, 70);
    public Rect secondGroupRect = new Rect(772, 83, 145, 132);
    public Rect secondPriceGroupRect = new Rect(30, 15, 115, 26);
    public Rect secondPrice1IconRect = new Rect(0, 2, 24, 24);
    public Rect secondPrice1BoxRect = new Rect(27, 0, 65, 26);
    public Rect secondPrice2IconRect = new Rect(5, 2, 31, 24);
    public Rect secondPrice2BoxRect = new Rect(44, 0, 48, 26);
    public Rect secondSpinRect = new Rect(30, 46, 82, 78);
    public Rect secondSlotRect = new Rect(35, 50, 72, 70);
    public float advanceAt = NoAdvance;
    // The outcome's word over the two amounts, and each amount's caption beside it: the
    // experience (amount1) and the gold (amount2) the battle pays.
    public const int VictoryText = 80;
    public const int DefeatText = 81;
    public const int ExperienceCaption = 7;
    public const int GoldCaption = 8;
    // The level badge's word: the number on it is the player's level.
    public const int LevelCaption = 103;
    public GUIStyle outcomeStyle;
    public GUIStyle captionStyle;
    public Rect outcomeRect = new Rect(190, 104, 240, 48);
    public Rect amount1CaptionRect = new Rect(330, 160, 130, 24);
    public Rect amount2CaptionRect = new Rect(330, 185, 130, 24);
    public Rect levelCaptionRect = new Rect(0, 60, 102, 24);

    public IFlowResultOwner FlowOwner
    {
        get
        {
            if (flowOwner != null)
                return flowOwner;
            if (flowManager is IFlowResultOwner)
                return (IFlowResultOwner)flowManager;
            if (rewards == null || flowManager == null)
                return null;
            if (rewards.manager != flowManager)
                rewards.Attach(flowManager, this);
            return rewards;
        }
    }

    // Counts of currency 1, the stored currency and experience are percentages of the battle's figures,
    // in 32-bit arithmetic.
    public int ScaleRewardCount(int kind, int count)
    {
        switch ((CurrencyKind)kind)
        {
            case CurrencyKind.Currency1: return unchecked(count * Magnitude(amount2)) / 100;
            case CurrencyKind.Stored: return unchecked(count * Magnitude(amount0)) / 100;
            case CurrencyKind.Experience: return unchecked(count * Magnitude(amount1)) / 100;
            default: return count;
        }
    }

    public int ScaleRewardCount(RewardSlot source, int count)
    {
        return source != null ? ScaleRewardCount(source.kind, count) : count;
    }

    static int Magnitude(int v)
    {
        return v < 0 ? unchecked(-v) : v;
    }

    public override void DrawRewardSlot(Rect rect, RewardSlot source, int count)
    {
        base.DrawRewardSlot(rect, source, ScaleRewardCount(source, count));
    }

    public override void DrawRewardDetail(RewardSlot source, int count, bool showTitle)
    {
        base.DrawRewardDetail(source, ScaleRewardCount(source, count), showTitle);
    }

    public override int DrawDialog(ResultDialog entry)
    {
        int i = entry.id - FirstExtraPanelId;
        if (i >= 0 && i < 3)
            return extraPanels != null && i < extraPanels.Length && extraPanels[i] != null ? DrawRouletteDialog(extraPanels[i]) : 0;
        return base.DrawDialog(entry);
    }

    public void ShowRoulette(int i, Action onDone)
    {
        StartRolling(extraPanels[i], FirstExtraPanelId + i, onDone);
    }

    public void HideRoulette(int i)
    {
        HidePanel(extraPanels[i]);
    }

    public RewardRoulettePanel SetRouletteResult(int i, LoadoutSlot entry)
    {
        RewardRoulettePanel panel = extraPanels[i];
        panel.decided = entry;
        panel.isDecided = true;
        return panel;
    }

    public override void SetAdvanceAt(float time)
    {
        advanceAt = time;
    }

    // Without a set-up the party and supporter come from the flow manager's player side.
    public void InitFromFlow()
    {
        if (flowManager == null)
            flowManager = BattleFlowManager.FindInstance();
        if (!isSetUp)
        {
            BattleFlowManager m = flowManager;
            if (m != null && m.PlayerSquads != null)
            {
                SetParty(m.PlayerSquads.Characters);
                supporter = m.PlayerSquads.supporter;
                TakeSnapshot();
            }
        }
        if (textSource == null)
            textSource = BattleFlowManager.cachedRoot;
        pointerFlags = 0;
    }

    protected virtual void OnDestroy()
    {
        if (rewards != null)
            rewards.Detach();
    }

    protected override void InitOnEnable()
    {
        InitFromFlow();
    }

    protected override void DrawScreen(Color c1)
    {
        DrawHeader(false);
        DrawWords();
        DrawExtraPanels(c1);
        DrawSecondPanel(c1);
        if (showCloseButton)
        {
            if (!isVictory && !HasDialogs() && DrawExitMenu() == 1 && onClose != null)
                onClose();
            DrawCloseButton();
        }
    }

    // A press, or the advance time reached, tells the flow the screen is shown.
    protected override void AfterDialogs()
    {
        IFlowResultOwner flow = FlowOwner;
        if (flow == null)
            return;
        if (EventAtStart == EventType.MouseDown || GameClock.RealTime >= advanceAt)
        {
            advanceAt = NoAdvance;
            flow.OnResultShown();
        }
    }

    // The outcome (text table 15), the amounts' captions (the currency names of table 0) and the
    // level badge's word (table 15).
    void DrawWords()
    {
        GUI.Label(outcomeRect, Text(15, isVictory ? VictoryText : DefeatText), Style(outcomeStyle));
        GUIStyle caption = Style(captionStyle);
        GUI.Label(amount1CaptionRect, Text(0, ExperienceCaption), caption);
        GUI.Label(amount2CaptionRect, Text(0, GoldCaption), caption);
        GUI.Label(levelCaptionRect, Text(15, LevelCaption), caption);
    }

    void DrawExtraPanels(Color c1)
    {
        if (extraPanels == null || extraPanels.Length == 0 || extraPanels[0] == null || !extraPanels[0].enabled)
            return;
        GUI.Box(extraBoxRect, extraBoxTexture, Style(extraBoxStyle));
        GUIStyle button = Style(extraButtonStyle);
        bool repaint = Event.current.type == EventType.Repaint;
        for (int i = 0; i < extraPanels.Length; i++)
        {
            RewardRoulettePanel p = extraPanels[i];
            if (p == null)
                continue;
            Rect cell = extraCellRect;
            cell.x += i * extraCellRect.width;
            GUI.BeginGroup(cell);
            bool drawOn = true;
            if (p.available && !HasDialogs())
            {
                drawOn = DrawnButtons.Button("Pick " + (i + 1), extraButtonRect, "", button) && !HasDialogs();
                if (drawOn && FlowOwner != null)
                    FlowOwner.OnPanelChosen(i);
            }
            else if (repaint)
                button.Draw(extraButtonRect, false, true, false, false);
            if (drawOn)
                DrawExtraPanel(i, p, c1);
            GUI.EndGroup();
        }
    }

    void DrawExtraPanel(int i, RewardRoulettePanel p, Color c1)
    {
        if (p.shown)
        {
            DrawImage(extraSlotRect, rouletteFrameTexture);
            if (!p.IsDialogOpen && p.HasCandidates)
                DrawRollingCandidate(p, extraSlotRect, RewardRoulettePanel.ExtraPanel, c1);
            if (GameClock.RealTime - p.shownAt >= SettleSeconds && FlowOwner != null)
                FlowOwner.OnPanelStopped(i);
        }
        if (p.isDecided)
        {
            DrawImage(extraSlotRect, rouletteFrameTexture);
            DrawDecided(p, extraSlotRect);
        }
    }

    void DrawSecondPanel(Color c1)
    {
        RewardRoulettePanel p = secondRoulette;
        if (p == null || !p.enabled)
            return;
        GUI.Label(secondGroupRect, "", Style(secondRouletteFrameStyle));
        GUI.BeginGroup(secondGroupRect);
        DrawPrices(secondPriceGroupRect, secondPrice1IconRect, secondPrice1BoxRect, secondPrice2IconRect, secondPrice2BoxRect, p, true);
        GUIStyle spin = Style(spinButtonStyle);
        bool drawOn = true;
        if (p.available && !HasDialogs())
        {
            drawOn = DrawnButtons.Button("Spin", secondSpinRect, "", spin) && !HasDialogs();
            if (drawOn)
                RequestSpin(p);
        }
        else if (Event.current.type == EventType.Repaint)
            spin.Draw(secondSpinRect, false, false, false, false);
        if (drawOn)
        {
            if (p.shown)
            {
                DrawImage(secondSlotRect, rouletteFrameTexture);
                if (!p.IsDialogOpen && p.HasCandidates)
                    DrawRollingCandidate(p, secondSlotRect, RewardRoulettePanel.ExtraPanel, c1);
                if (GameClock.RealTime - p.shownAt >= SettleSeconds && FlowOwner != null)
                    FlowOwner.OnExtraDrawStopped();
            }
            if (p.isDecided)
            {
                DrawImage(secondSlotRect, rouletteFrameTexture);
                DrawDecided(p, secondSlotRect);
            }
        }
        GUI.EndGroup();
    }
}
