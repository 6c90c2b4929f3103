using VornaEngine;

// The widgets of a player row, the leader's star row and the four team-slot buttons, drawn the
// same way by every screen that lists other players.
public static class PlayerRows
{
    public const string LeaderTypeMark = "LeaderTypeMark";
    public const string EntryStatA = "EntryStatA";
    public const string EntryStatB = "EntryStatB";
    public const string EntryLevel = "EntryLevel";
    public const string EntryIcon = "EntryIcon";
    public const string EntryName = "EntryName";
    public const string EntryTitle = "EntryTitle";
    public const string EntryValueC = "EntryValueC";
    public const string EntryLeaderName = "EntryLeaderName";
    public const string EntryStars = "EntryStars";
    public static readonly string[] TeamSlotNames = { "TeamSlot0", "TeamSlot1", "TeamSlot2", "TeamSlot3" };
    public const float IconInset = 3f;
    public const float IconSide = 62f;

    // The widget's rectangle moved to a row of a repeated panel.
    public static Rect RowRect(GUIPanel panel, int row, GUIWidget widget)
    {
        Rect r = widget.rect;
        if (panel != null && panel.scroll != null)
        {
            r.x += row * panel.scroll.stepX;
            r.y += row * panel.scroll.stepY;
        }
        return r;
    }

    // False for a widget that is not part of a player row, or without an entry.
    public static bool DrawRowWidget(GUIWidget widget, Rect r, PlayerEntry entry)
    {
        if (widget == null || entry == null)
            return false;
        ItemCharSupporterInfo leader = entry.leader;
        CharAttrib character = leader != null ? leader.GetCharacter() : null;
        switch (widget.name)
        {
            case LeaderTypeMark:
                if (character != null && DataTableBase.IsPresent(character.record))
                    ScreenDrawing.DrawTexture(r, widget.Texture(character.record.kind));
                return true;
            case EntryStatA:
                Label(r, Number(entry.statA), GUIManager.Style1);
                return true;
            case EntryStatB:
                Label(r, Number(entry.statB), GUIManager.Style1);
                return true;
            case EntryLevel:
                Label(r, Number(character != null ? character.level : 0), GUIManager.Style1);
                return true;
            case EntryIcon:
                ScreenDrawing.DrawTexture(r, widget.Texture(0));
                if (leader != null && !leader.IsEmpty())
                    ScreenDrawing.DrawTexture(IconRect(r), leader.GetTableEntry());
                return true;
            case EntryName:
                Label(r, entry.name, GUIManager.Style4);
                return true;
            case EntryTitle:
                Label(r, entry.title, GUIManager.Style1);
                return true;
            case EntryValueC:
                Label(r, Number(entry.valueC), GUIManager.Style1);
                return true;
            case EntryLeaderName:
                TextTable texts = ScreenTexts.CurrentTable();
                Label(r, leader != null && !leader.IsEmpty() && texts != null ? leader.GetKindText(texts) : "", GUIManager.Style1);
                return true;
            case EntryStars:
                DrawStars(widget, r, leader, ScreenDrawing.DrawTexture);
                return true;
            default:
                return false;
        }
    }

    public static Rect IconRect(Rect r)
    {
        return new Rect(r.x + IconInset, r.y + IconInset, IconSide, IconSide);
    }

    // Level + 1 filled stars, then empty ones up to the rarity; each moves the next right by its width.
    public static void DrawStars(GUIWidget widget, Rect r, ItemCharSupporterInfo info, System.Action<Rect, Texture> paint)
    {
        if (info == null || info.IsEmpty() || !info.IsStackable())
            return;
        int filled = info.GetLevel(), most = info.GetRarity();
        for (int i = 0; i <= most || i <= filled; i++)
        {
            Texture2D star = widget.Texture(i <= filled ? 1 : 0);
            paint(r, star);
            r.x += star != null ? star.width : 0;
        }
    }

    // Slot number of a team-slot widget, -1 for another widget.
    public static int TeamSlotOf(GUIWidget widget)
    {
        return widget != null ? System.Array.IndexOf(TeamSlotNames, widget.name) : -1;
    }

    // Draws slot n of the team; a tap selects it and shows its detail. False when the team has no such slot.
    public static bool DrawTeamSlot(GUITeamStateHandler team, GUIWidget widget, int n, ref int selectedSlot)
    {
        ScreenDrawing.DrawTexture(widget.rect, widget.Texture(0));
        if (team == null || !team.DrawSlotIcon(widget, n))
            return true;
        if (n == selectedSlot)
            ScreenDrawing.DrawTexture(widget.rect, widget.Texture(1));
        GUIManager manager = GUIManager.GetInstance();
        if (manager != null && manager.DrawInvisibleButton(widget.rect))
        {
            selectedSlot = n;
            GUIInfoDetailStateHandler detail = GUIInfoDetailStateHandler.GetInstance();
            if (detail != null)
                detail.Show(team.GetSlot(n), false);
        }
        return true;
    }

    static void Label(Rect r, string text, GUIStyle style)
    {
        ScreenDrawing.Label(r, text ?? "", style);
    }

    static string Number(int value)
    {
        return value.ToString(System.Globalization.CultureInfo.InvariantCulture);
    }
}
