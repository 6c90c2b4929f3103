using System;
using System.Collections.Generic;
using VornaEngine;
using Object = VornaEngine.Object;

// What the army battle shows beside the squads: the turn order with its portraits, the round,
// levels and troops in digits, and the troop gauges.
public class BattleFlowBoard
{
    readonly BattleFlowManager flow;

    public BattleFlowBoard(BattleFlowManager flow)
    {
        this.flow = flow;
    }

    public void ShowTurnOrder()
    {
        for (int i = 0; i < flow.actingOrder.Length; i++)
        {
            SoldierGroup g = flow.actingOrder[i];
            g.hudSlot = i;
            if (flow.turnFrames == null || i >= flow.turnFrames.Length || flow.turnFrames[i] == null)
                continue;
            BattleFlowManager.SetActive(flow.turnFrames[i].gameObject, true);
            flow.turnFrames[i].texture = g.sideFlag ? flow.rightFrameTexture : flow.leftFrameTexture;
            Texture portrait = Portrait(g);
            if (portrait != null && flow.turnPortraits != null && i < flow.turnPortraits.Length && flow.turnPortraits[i] != null)
                flow.turnPortraits[i].texture = portrait;
        }
    }

    static Texture Portrait(SoldierGroup g)
    {
        CharAttrib c = g.Character;
        return c != null && DataTableBase.IsPresent(c.record) ? c.record.GetResource0() : null;
    }

    public void DrawLevel(GUITexture[] slots, int level)
    {
        Draw(flow.levelDigitFont, slots, level.ToString(System.Globalization.CultureInfo.InvariantCulture));
    }

    public void DrawTroops(GUITexture[] slots, int troops)
    {
        Draw(flow.troopDigitFont, slots, troops.ToString(System.Globalization.CultureInfo.InvariantCulture));
    }

    static void Draw(GUIDrawUtil font, GUITexture[] slots, string text)
    {
        if (font != null && slots != null)
            font.ShowTextOnTextures(slots, false, text, false);
    }

    public Texture ClassIcon(int kind)
    {
        return flow.classIcons != null && kind >= 0 && kind < flow.classIcons.Length ? flow.classIcons[kind] : null;
    }

    // A commander's name from the current text table's character names.
    public string CharacterName(int index)
    {
        TextTable table = BattleFlowManager.cachedRoot != null ? BattleFlowManager.cachedRoot.GetCurrentTable() : null;
        if (table == null || table.sections == null || table.sections.Length <= 7 || table.sections[7] == null)
            return "";
        string[] names = table.sections[7].values;
        return names != null && index >= 0 && index < names.Length ? names[index] : "";
    }

    public void TintTurnEntry(int slot, Color colour)
    {
        if (flow.turnFrames != null && slot >= 0 && slot < flow.turnFrames.Length && flow.turnFrames[slot] != null)
            flow.turnFrames[slot].color = colour;
    }

    public void SetRound(int r)
    {
        flow.round = r;
        Draw(flow.roundDigitFont, flow.roundDigits, r.ToString(BattleFlowTexts.RoundFormat, System.Globalization.CultureInfo.InvariantCulture));
        SetGauge(flow.roundGaugeA, GUIGauge.Ratio(r - 1, BattleFlowManager.MaxRounds));
        SetGauge(flow.roundGaugeB, GUIGauge.Ratio(r - 1, BattleFlowManager.MaxRounds));
    }

    public void UpdateTroopGauges()
    {
        if (flow.leftSquads != null)
        {
            int n = flow.leftSquads.TotalTroops;
            DrawTroops(flow.leftTroopDigits, n);
            SetGauge(flow.leftTroopGauge, GUIGauge.Ratio(n, flow.leftTroopsTotal));
        }
        if (flow.rightSquads != null)
        {
            int n = flow.rightSquads.TotalTroops;
            DrawTroops(flow.rightTroopDigits, n);
            SetGauge(flow.rightTroopGauge, GUIGauge.Ratio(n, flow.rightTroopsTotal));
        }
    }

    static void SetGauge(GUIGauge gauge, float value)
    {
        if (gauge != null)
            gauge.SetValue(value);
    }
}
