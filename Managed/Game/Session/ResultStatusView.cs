using System.Globalization;
using VornaEngine;

// The top of a result screen: its background, the player's status block from the snapshot, the
// decorations, the stage's two amounts and the party row, whose levelled members blink a badge.
public class ResultStatusView
{
    readonly BattleResultScreen screen;

    public ResultStatusView(BattleResultScreen screen)
    {
        this.screen = screen;
    }

    // Background, status, the decorations when asked, the two amounts and the party row.
    public void DrawHeader(bool decorations)
    {
        ResultDrawing.Image(screen.backgroundRect, screen.backgroundTexture);
        DrawPlayerStatus(screen.Snapshot);
        if (decorations)
        {
            foreach (ScreenImage d in new[] { screen.decoration1, screen.decoration2, screen.decoration3, screen.decoration4 })
                if (d != null)
                    ResultDrawing.Image(d.rect, d.texture);
        }
        if (screen.numberFont != null)
        {
            string format = BattleResultScreen.ResultAmountFormat;
            screen.numberFont.DrawText(screen.amount1Rect, screen.amount1.ToString(format, CultureInfo.InvariantCulture), 1, 1, 5);
            screen.numberFont.DrawText(screen.amount2Rect, screen.amount2.ToString(format, CultureInfo.InvariantCulture), 1, 1, 5);
        }
        DrawParty();
    }

    public void DrawPlayerStatus(PlayerSnapshot player)
    {
        if (player == null)
            return;
        BattleResultScreen s = screen;
        ResultDrawing.Image(s.namePlateRect, s.namePlateTexture);
        GUI.Label(s.nameRect, player.name ?? "", s.nameStyle ?? GUIStyle.none);
        ResultDrawing.Image(s.expGaugeBackRect, s.expGaugeBackTexture);
        float ratio;
        if (GaugeRatio(player, out ratio))
        {
            Rect fill = s.expGaugeFillRect;
            GUI.BeginGroup(new Rect(fill.x, fill.y, fill.width * ratio, fill.height));
            ResultDrawing.Image(new Rect(0, 0, fill.width, fill.height), s.expGaugeFillTexture);
            GUI.EndGroup();
            if (s.numberFont != null)
                s.numberFont.DrawText(s.expPercentRect, ((int)Mathf.Floor(ratio * 100)).ToString(CultureInfo.InvariantCulture) + BattleFlowTexts.PercentSuffix, 1, 1, 4);
        }
        ResultDrawing.Image(s.levelBadgeRect, s.levelBadgeTexture);
        if (s.levelFont != null)
            s.levelFont.DrawText(s.levelNumberRect, player.level.ToString(CultureInfo.InvariantCulture), 1, 1, 4);
        if (s.statusDecoration != null)
            ResultDrawing.Image(s.statusDecoration.rect, s.statusDecoration.texture);
        ResultDrawing.Image(s.currency1IconRect, s.currency1Icon);
        GUI.Box(s.currency1CountRect, player.currency1.ToString(CultureInfo.InvariantCulture), s.counterBoxStyle ?? GUIStyle.none);
        ResultDrawing.Image(s.currency2IconRect, s.currency2Icon);
        GUI.Box(s.currency2CountRect, player.currency2.ToString(CultureInfo.InvariantCulture), s.counterBoxStyle ?? GUIStyle.none);
    }

    // The gauge's fill share; none at or above the last level of the threshold table.
    public static bool GaugeRatio(PlayerSnapshot player, out float ratio)
    {
        ratio = 0;
        int[] thresholds = CharAttrib.levelExp;
        if (thresholds == null || player.level < 0 || player.level >= thresholds.Length)
            return false;
        ratio = GUIGauge.Ratio(player.experience, thresholds[player.level]);
        return true;
    }

    // Only on repaint and only with a party: up to three cards, the levelled ones with a badge.
    public void DrawParty()
    {
        if (Event.current == null || Event.current.type != EventType.Repaint)
            return;
        PlayerSnapshot snapshot = screen.Snapshot;
        if (snapshot == null || snapshot.party == null || snapshot.party.Count == 0)
            return;
        float now = GameClock.RealTime;
        IResultCardRenderer cards = screen.Cards;
        Rect[] slots = PartySlots();
        for (int i = 0; i < slots.Length; i++)
        {
            Vector2 at = new Vector2(slots[i].x, slots[i].y);
            if (i >= snapshot.party.Count)
            {
                ResultDrawing.Image(slots[i], screen.emptySlotTexture);
                continue;
            }
            CharAttrib member = snapshot.party[i];
            if (cards != null && member != null)
                cards.DrawCharacterCard(at, member);
            Color badge;
            if (member == null || !LevelUpBadge(i, member.level, now, out badge))
                continue;
            Color saved = GUI.color;
            GUI.color = saved * badge;
            Rect b = screen.levelUpBadgeRect;
            ResultDrawing.Image(new Rect(at.x + b.x, at.y + b.y, b.width, b.height), screen.levelUpBadgeTexture);
            GUI.color = saved;
        }
    }

    // The three places of the party row, from partyOrigin one card width and the spacing apart.
    public Rect[] PartySlots()
    {
        IResultCardRenderer cards = screen.Cards;
        float w = cards != null ? cards.CardWidth : 0, h = cards != null ? cards.CardHeight : 0;
        Rect[] slots = new Rect[3];
        float x = screen.partyOrigin.x;
        for (int i = 0; i < slots.Length; i++)
        {
            slots[i] = new Rect(x, screen.partyOrigin.y, w, h);
            x += w + screen.partySpacing;
        }
        return slots;
    }

    // A member above its starting level blinks eight steps a second for five seconds from the
    // first time it is drawn, then keeps the first colour; the first badge plays the sound once.
    public bool LevelUpBadge(int i, int level, float now, out Color colour)
    {
        colour = Color.white;
        int[] startLevels = screen.startLevels;
        if (startLevels == null || i >= startLevels.Length || level <= startLevels[i])
            return false;
        if (screen.levelUpTimes == null || screen.levelUpTimes.Length < startLevels.Length)
        {
            float[] grown = new float[startLevels.Length];
            if (screen.levelUpTimes != null)
                System.Array.Copy(screen.levelUpTimes, grown, screen.levelUpTimes.Length);
            screen.levelUpTimes = grown;
        }
        float[] times = screen.levelUpTimes;
        if (times[i] == 0)
            times[i] = now;
        float e = now - times[i];
        Color[] colours = screen.levelUpColors;
        if (colours != null && colours.Length > 0)
        {
            int n = colours.Length, step = (int)Mathf.Floor(now * 8) % n;
            colour = e <= 5 ? colours[step < 0 ? step + n : step] : colours[0];
        }
        if (!screen.levelUpSoundPlayed)
        {
            screen.levelUpSoundPlayed = true;
            screen.PlayLevelUpSoundOnce();
        }
        return true;
    }
}
