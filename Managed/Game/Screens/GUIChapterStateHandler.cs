using System;
using System.Collections.Generic;
using System.Globalization;
using VornaEngine;

// The stage map's chapter list in one of two modes: a chapter opens once the stage named by its
// first stage has been cleared; an open chapter leads to its stage list.
public class GUIChapterStateHandler : GUIStateHandler, IPopupListener
{
    public const string ScreenName = "Chapter";
    public const string MainGroupName = "ChapterMain";
    public const string ChapterGroupName = "ChapterList";
    public const string ChapterWidgetName = "Chapter";
    public const string NormalModeWidgetName = "Mode0";
    public const string HardModeWidgetName = "Mode1";
    public const string PreviousPageWidgetName = "PrevPage";
    public const string NextPageWidgetName = "NextPage";
    public const string ShopWidgetName = "Shop";
    public const string ModePictureWidgetName = "ModePicture";
    public const string PointerWidgetName = "Pointer";
    public const string TeamSlotWidgetName = "TeamSlot";
    public const string TierWidgetName = "Tier";
    public static readonly string[] CounterWidgetNames = { "CounterA", "CounterB", "CounterC" };
    public const int TeamSlots = 4;
    public const float TeamSlotStep = 98f;
    public const float TierStep = 128f;
    public const string ShopKey = "ChapterShop";
    public static readonly string[] ShopTags = { ShopKey + "1", ShopKey + "2", ShopKey + "3" };

    public AuxTableSet stageTables;
    public GUIPanel mainGroup;
    public GUIPanel chapterGroup;
    public GUIWidget chapterWidget;
    public AnimationCurve bounceCurve;
    public bool[] chapterLocked = new bool[0];
    public int mode;
    // The item mall; the menu scene sets it, else the menu root's is taken.
    public GUIStateHandler shopScreen;
    public Texture2D lockMark;
    // The card screen on this object; it draws the team members' pictures.
    public GUIStateHandler team;
    public List<ChapterTier> tiers = new List<ChapterTier>();
    public int counterA, counterB, counterC;
    public int selectedMember = -1;

    public override string GetPageName()
    {
        return ScreenName;
    }

    public override void OnInit()
    {
        tiers = new List<ChapterTier>();
        team = CardScreenLookup.Find(gameObject);
        mode = 0;
        bounceCurve = new AnimationCurve(new Keyframe(0f, 0f), new Keyframe(0.5f, 50f), new Keyframe(1.0f, 0f),
                                         new Keyframe(1.5f, 50f), new Keyframe(2.0f, 0f));
        GameDataManager data = GameDataManager.Instance;
        stageTables = data != null ? data.stageTables : null;
        GUIManager manager = GUIManager.GetInstance();
        if (manager == null)
            return;
        mainGroup = manager.FindPanel(MainGroupName);
        chapterGroup = manager.FindPanel(ChapterGroupName);
        chapterWidget = manager.FindWidget(chapterGroup, ChapterWidgetName);
    }

    public override void OnEnter(object arg)
    {
        if (team != null)
            team.OnEnter(arg);
        selectedMember = -1;
        GameDataManager data = GameDataManager.Instance;
        if (data != null)
        {
            if (stageTables == null)
                stageTables = data.stageTables;
            data.CollectSupportersForSlots(out counterA, out counterB);
            counterC = data.CountFreeSupporters();
        }
        RebuildLocks();
        RebuildTiers();
    }

    public void RebuildTiers()
    {
        tiers.Clear();
        GameDataManager data = GameDataManager.Instance;
        if (data == null || data.tierMaterials == null)
            return;
        foreach (InvItemData item in data.tierMaterials)
            if (item != null && item.count > 0)
                tiers.Add(new ChapterTier { tier = item.count, record = item.record });
    }

    // A tier above the highest unlocked one asks to visit the item mall and keeps the selection.
    public void SelectTier(int tier)
    {
        GameDataManager data = GameDataManager.Instance;
        if (data == null)
            return;
        if (data.highestTier >= tier)
        {
            data.selectedTier = tier;
            return;
        }
        GUIPopupQueue queue = GUIPopupQueue.GetInstance();
        if (queue != null)
            queue.Push(GUIPopup.NewRequest(this, ShopKey + tier, GUIHomeStateHandler.FormatText(GameRoot.GetText(16, 156), tier),
                                           0x01, 1, 2, 1.0f, -1));
    }

    // Team member j: characters 0 to 2, then the supporter; null for an empty place.
    public static ItemCharSupporterInfo TeamMember(GameDataManager data, int j)
    {
        if (data == null)
            return null;
        ItemCharSupporterInfo info = new ItemCharSupporterInfo();
        if (j < 3)
        {
            CharAttrib c = j < data.teamMembers.Count ? data.FindCharacter(data.teamMembers[j]) : null;
            if (c == null)
                return null;
            info.InitWithCharacter(c);
            return info;
        }
        SupporterAttrib s = data.FindSupporter(data.teamSupporter);
        if (s == null)
            return null;
        info.InitWithSupporter(s);
        return info;
    }

    public void SelectMember(int j)
    {
        ItemCharSupporterInfo member = TeamMember(GameDataManager.Instance, j);
        selectedMember = j;
        GUIInfoDetailStateHandler detail = GUIInfoDetailStateHandler.GetInstance();
        if (detail != null && member != null)
            detail.Show(member);
    }

    StageDataTable[] Stages()
    {
        StageDataTable[] entries = stageTables != null ? stageTables.GetEntryArray() : null;
        return entries ?? new StageDataTable[0];
    }

    // The highest chapter of a mode, normal or special (counted from the special threshold); -1 for none.
    public int CountChapters(int m, bool special)
    {
        int count = -1;
        foreach (StageDataTable s in Stages())
        {
            if (!DataTableBase.IsPresent(s) || s.group != m)
                continue;
            if (!special && s.area < StageDataTable.SpecialArea)
                count = Math.Max(count, s.area);
            else if (special && s.area >= StageDataTable.SpecialArea)
                count = Math.Max(count, s.area - StageDataTable.SpecialArea);
        }
        return count;
    }

    public void RebuildLocks()
    {
        int count = Math.Max(CountChapters(mode, false), 0);
        GameDataManager data = GameDataManager.Instance;
        chapterLocked = new bool[count];
        for (int i = 0; i < count; ++i)
        {
            StageDataTable first = null;
            int lowest = 999;
            foreach (StageDataTable s in Stages())
            {
                if (DataTableBase.IsPresent(s) && s.group == mode && s.area == i + 1 && s.order < lowest)
                {
                    lowest = s.order;
                    first = s;
                }
            }
            if (first == null || first.requiredStage == 0)
                continue;
            StageProgress progress = data != null ? data.FindStageProgress(first.requiredStage) : null;
            chapterLocked[i] = progress == null || progress.wonRuns <= 0;
        }
        if (chapterGroup != null && chapterGroup.scroll != null)
            chapterGroup.scroll.itemCount = count;
    }

    static GUIMenuRootStateHandler Root()
    {
        return GUIMenuRootStateHandler.GetInstance();
    }

    // The screen's own item mall, else the menu root's.
    GUIStateHandler Shop()
    {
        return shopScreen != null || Root() == null ? shopScreen : Root().shopScreen;
    }

    public override bool OnItemSelected(GUIPanel panel, int row, GUIWidget widget)
    {
        if (panel == null || panel != chapterGroup || widget != chapterWidget)
            return false;
        if (row >= 0 && row < chapterLocked.Length && !chapterLocked[row] && Root() != null)
            Root().SetChild(GetComponent<GUIStageSelectStateHandler>(), new StageListParam { chapter = row + 1, mode = mode });
        return true;
    }

    public override bool OnWidgetClicked(GUIPanel panel, int row, GUIWidget widget)
    {
        if (panel == null || panel != mainGroup || widget == null)
            return false;
        switch (widget.name)
        {
            case NormalModeWidgetName:
            case HardModeWidgetName:
                mode = widget.name == HardModeWidgetName ? 1 : 0;
                RebuildLocks();
                return true;
            case PreviousPageWidgetName:
                Page(false);
                return true;
            case NextPageWidgetName:
                Page(true);
                return true;
            case ShopWidgetName:
                if (Root() != null)
                    Root().SetChild(Shop(), new ScreenKeyParam { key = ShopKey });
                return true;
            default:
                return false;
        }
    }

    // Whole entries at a time; the manager refuses a move past either end of the list.
    void Page(bool next)
    {
        GUIManager manager = GUIManager.GetInstance();
        if (manager == null || chapterGroup == null || chapterGroup.scroll == null || chapterGroup.scroll.stepY == 0)
            return;
        float s = chapterGroup.scroll.offsetY;
        float g = chapterGroup.scroll.stepY;
        float r = s - (float)Math.Truncate(s / g) * g;
        if (next)
            manager.ScrollPanelBy(chapterGroup, 0, -(r + g));
        else if (s >= -g)
            manager.ScrollPanelBy(chapterGroup, 0, -s);
        else
            manager.ScrollPanelBy(chapterGroup, 0, r + g);
    }

    public bool OnPopupButton(string tag, int button)
    {
        if (button == 1 && Array.IndexOf(ShopTags, tag) >= 0 && Root() != null)
            Root().SetChild(Shop(), new ScreenKeyParam { key = tag });
        return true;
    }

    public override bool OnDrawElement(GUIPanel panel, int row, GUIWidget widget)
    {
        if (panel == null || widget == null)
            return false;
        if (panel == chapterGroup && widget == chapterWidget)
        {
            DrawChapter(panel, row, widget);
            return true;
        }
        if (panel != mainGroup)
            return false;
        switch (widget.name)
        {
            case ModePictureWidgetName:
                Draw(widget.rect, widget.Texture(mode == 1 ? 1 : 0));
                return true;
            case PointerWidgetName:
                Rect r = widget.rect;
                r.y -= bounceCurve.Evaluate(Time.time % 2.0f);
                Draw(r, widget.Texture(0));
                return true;
            case TeamSlotWidgetName:
                DrawTeam(widget);
                return true;
            case TierWidgetName:
                DrawTiers(widget);
                return true;
        }
        int counter = Array.IndexOf(CounterWidgetNames, widget.name);
        if (counter < 0)
            return false;
        GUIStyle style = GUIManager.labelStyle;
        Color saved = style != null ? style.normal.textColor : Color.black;
        if (style != null)
            style.normal.textColor = Color.black;
        ScreenDrawing.Label(widget.rect, (counter == 0 ? counterA : counter == 1 ? counterB : counterC).ToString(CultureInfo.InvariantCulture), style);
        if (style != null)
            style.normal.textColor = saved;
        return true;
    }

    void DrawTeam(GUIWidget widget)
    {
        GameDataManager data = GameDataManager.Instance;
        IInfoCardDrawer cards = team as IInfoCardDrawer;
        GUIManager manager = GUIManager.GetInstance();
        for (int j = 0; j < TeamSlots; ++j)
        {
            Rect r = widget.rect;
            r.x += TeamSlotStep * j;
            Draw(r, widget.Texture(0));
            ItemCharSupporterInfo member = TeamMember(data, j);
            if (member != null && cards != null)
                cards.DrawEntry(r, member, true);
            if (j == selectedMember)
                Draw(r, widget.Texture(1));
            if (manager != null && manager.DrawInvisibleButton(r))
                SelectMember(j);
        }
    }

    void DrawTiers(GUIWidget widget)
    {
        GameDataManager data = GameDataManager.Instance;
        GUIManager manager = GUIManager.GetInstance();
        for (int k = 0; k < tiers.Count; ++k)
        {
            ChapterTier t = tiers[k];
            Rect r = widget.rect;
            r.x += TierStep * k;
            Draw(r, widget.Texture(0));
            if (data != null && t.tier == data.selectedTier)
                Draw(r, widget.Texture(1));
            Draw(r, t.record != null ? t.record.GetEntry() : null);
            if (manager != null && manager.DrawInvisibleButton(r))
                SelectTier(t.tier);
        }
    }

    void DrawChapter(GUIPanel panel, int row, GUIWidget widget)
    {
        Rect r = widget.rect;
        if (panel.scroll != null)
        {
            r.x += row * panel.scroll.stepX;
            r.y += row * panel.scroll.stepY;
        }
        if (r.xMax > panel.rect.width)
            r.x = panel.rect.width - r.width;
        Draw(r, widget.Texture(row));
        if (row >= 0 && row < chapterLocked.Length && chapterLocked[row])
            Draw(r, lockMark);
    }

    static void Draw(Rect r, Texture2D texture)
    {
        if (texture != null)
            GUI.DrawTexture(r, texture);
    }
}
