using System;
using System.Globalization;
using VornaEngine;

// How a result screen draws one reward: in a slot (a currency's icon and count, an item's or a
// unit's icon with its stars) and as a detail with its name, in the screen's pictures and fonts.
public class ResultRewardDrawer
{
    readonly BattleResultScreen screen;

    public ResultRewardDrawer(BattleResultScreen screen)
    {
        this.screen = screen;
    }

    public void DrawRewardSlot(Rect rect, RewardSlot source, int count)
    {
        GUI.BeginGroup(rect);
        if (source != null)
        {
            if (source.Currency != CurrencyKind.None)
            {
                Texture icon = KindIcon(source.kind);
                if (icon != null)
                    GUI.Box(screen.slotIconRect, icon, ResultDrawing.Style(screen.rewardIconStyle));
                DrawNumber(screen.slotCountRect, count);
            }
            else if (DataTableBase.IsPresent(source.item))
            {
                ResultDrawing.Image(screen.slotIconRect, source.item.GetEntry());
                int category = source.item.category;
                if (category == ItemDataTable.FixedGradeKind)
                    DrawStars(screen.slotStarRect, screen.slotStarStep, source.item.baseGrade + 1, 0);
                else if (category == ItemDataTable.EquipmentKind)
                    DrawStars(screen.slotStarRect, screen.slotStarStep, count + 1, 0);
                else
                    DrawNumber(screen.slotCountRect, count);
            }
            else if (DataTableBase.IsPresent(source.unit))
            {
                ResultDrawing.Image(screen.slotIconRect, source.unit.GetResource0());
                DrawStars(screen.slotStarRect, screen.slotStarStep, count + 1, 0);
            }
        }
        GUI.EndGroup();
    }

    // A reward's title, icon, name and stars or count, in the enclosing dialog group.
    public void DrawRewardDetail(RewardSlot source, int count, bool showTitle)
    {
        if (source == null)
            return;
        GUIStyle label = ResultDrawing.Style(screen.detailLabelStyle);
        if (source.Currency != CurrencyKind.None)
        {
            Texture icon = KindIcon(source.kind);
            if (icon != null)
                GUI.Box(screen.detailIconRect, icon, ResultDrawing.Style(screen.rewardIconStyle));
            string name = screen.Text(0, KindNameIndex(source.kind));
            DrawDetailTitle(showTitle, name);
            GUI.Label(screen.detailNameRect, name, label);
            GUI.Label(screen.detailCountRect, count.ToString(CultureInfo.InvariantCulture), label);
        }
        else if (DataTableBase.IsPresent(source.item))
        {
            ItemDataTable item = source.item;
            string name = screen.Text(11, item.nameIndex);
            DrawDetailTitle(showTitle, name);
            ResultDrawing.Image(screen.detailIconRect, item.GetEntry());
            GUI.Label(screen.detailNameRect, name, label);
            if (item.category == ItemDataTable.FixedGradeKind)
                DrawStars(screen.detailStarRect, screen.detailStarStep, item.baseGrade + 1, 0);
            else if (item.category == ItemDataTable.EquipmentKind)
                DrawStars(screen.detailStarRect, screen.detailStarStep, count + 1, item.baseGrade + 1);
            else
                GUI.Label(screen.detailCountRect, BattleFlowTexts.CountPrefix + count.ToString(CultureInfo.InvariantCulture), label);
        }
        else if (DataTableBase.IsPresent(source.unit))
        {
            DataTableBase unit = source.unit;
            string name = screen.Text(7, unit.kind);
            DrawDetailTitle(showTitle, name);
            ResultDrawing.Image(screen.detailIconRect, unit.GetResource0());
            GUI.Label(screen.detailNameRect, name, label);
            DrawStars(screen.detailStarRect, screen.detailStarStep, count + 1, unit.GetRarity() + 1);
        }
    }

    void DrawDetailTitle(bool showTitle, string name)
    {
        if (showTitle)
            GUI.Box(screen.rouletteTitleRect, screen.Text(15, 52) + name, ResultDrawing.Style(screen.rouletteTitleStyle));
    }

    public Texture KindIcon(int kind)
    {
        switch ((CurrencyKind)kind)
        {
            case CurrencyKind.Currency1: return screen.currency1Icon;
            case CurrencyKind.Currency2: return screen.currency2Icon;
            case CurrencyKind.Experience: return screen.kind6Icon;
            default: return null;
        }
    }

    // The name of a currency kind in text table 0.
    public static int KindNameIndex(int kind)
    {
        switch ((CurrencyKind)kind)
        {
            case CurrencyKind.Currency1: return 8;
            case CurrencyKind.Currency2: return 9;
            case CurrencyKind.Stored: return 4;
            case CurrencyKind.PointsA: return 10;
            case CurrencyKind.PointsB: return 11;
            case CurrencyKind.Experience: return 7;
            default: return -1;
        }
    }

    void DrawNumber(Rect r, int value)
    {
        if (screen.numberFont != null)
            screen.numberFont.DrawText(r, value.ToString(CultureInfo.InvariantCulture), 1, 1, 4);
    }

    // Filled stars from the first place, then empty ones up to the total, each a step apart.
    public void DrawStars(Rect first, int step, int filled, int total)
    {
        int n = Math.Max(filled, total);
        for (int i = 0; i < n; i++)
            ResultDrawing.Image(new Rect(first.x + i * step, first.y, first.width, first.height),
                i < filled ? screen.starTexture : screen.emptyStarTexture);
    }
}
