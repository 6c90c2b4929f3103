using System;
using System.Collections.Generic;
using System.Globalization;
using VornaEngine;

// The battle scene's team screen: each team member beside its first equipped item, levelled up
// on the spot for currency, a banner after each level-up; and the ways out of the battle scene.
public class GUITeamLevelUpStateHandler : GUIStateHandler, IPopupListener
{
    public const string PageName = "TeamLevelUp";
    // The page's ground, drawn over the whole screen: the battle level stays loaded behind it.
    public const string BackdropPanelName = "LevelUpBackdrop";
    public const string SlotPanelName = "LevelUpSlots";
    public const string BannerPanelName = "LevelUpBanner";
    public const string ExitPanelName = "LevelUpExit";
    public const string CardWidget = "Card";
    public const string ArrowWidget = "Arrow";
    public const string DecorationA = "DecorA";
    public const string DecorationB = "DecorB";
    public const string DecorationC = "DecorC";
    public const string LevelWidget = "Level";
    public const string NextLevelWidget = "NextLevel";
    public const string Cost1Widget = "Cost1";
    public const string Cost2Widget = "Cost2";
    // The slot panel's level-up button shares its name with the exit panel's menu button.
    public const string MenuWidget = "Menu";
    public const string LevelUpWidget = MenuWidget;
    public const string BannerWidget = "Banner";
    public const string RetryWidget = "Retry";
    public const string ShopWidget = "Shop";
    public const string HomeWidget = "Home";
    public const string NextWidget = "Next";
    public const string ItemLevelUpKey = "ItemLevelUp";
    public const string CharacterLevelUpKey = "CharacterLevelUp";
    public const int SlotCount = 6;
    // From this level on a level-up also costs currency 2.
    public const int SecondCurrencyLevel = 40;
    public const float BannerSeconds = 2f;

    public static Func<float> RealTime = () => Time.realtimeSinceStartup;
    // The scene the menu buttons return to; none leaves them setting the pending page only.
    public static Func<string> MenuScene = () => GameMediator.HomeScene;
    // The auxiliary table's value that counts as no stage selection.
    public static Func<int> NoStageSelection = () => 0;
    public static string StageSelectKey = GUIMenuRootStateHandler.MenuKeyD;

    public GameHUD hud;
    public GUIDrawUtil font;
    public List<LevelUpSlot> levelSlots;
    public AnimationCurve bannerCurve;
    public LevelUpSlot pendingSlot;
    public float lastLevelUpTime;
    public int onlySlot = -1;
    public int columnStep = 410;
    public int rowStep = 140;

    public override void OnInit()
    {
        levelSlots = new List<LevelUpSlot>(new LevelUpSlot[SlotCount]);
        hud = GameHUD.Find();
        GUIInGameRootStateHandler root = GUIInGameRootStateHandler.GetInstance();
        font = root != null ? root.font : null;
        bannerCurve = new AnimationCurve(new Keyframe(0f, -400f), new Keyframe(0.5f, 100f), new Keyframe(2f, 100f));
    }

    public override string GetPageName()
    {
        return PageName;
    }

    public override void OnEnter(object arg)
    {
        BuildSlots();
        RefreshSlots();
    }

    public override void OnLeave()
    {
    }

    // Slots past the team's are emptied, so a shorter team shows and levels none of an earlier one.
    public void BuildSlots()
    {
        if (levelSlots == null)
            levelSlots = new List<LevelUpSlot>(new LevelUpSlot[SlotCount]);
        int k = 0;
        GameDataManager data = GameDataManager.Instance;
        if (data != null && data.teamMembers != null)
        {
            foreach (string id in data.teamMembers)
            {
                foreach (CharAttrib c in data.characters)
                {
                    if (c == null || c.uid != id || k + 1 >= levelSlots.Count)
                        continue;
                    levelSlots[k++] = NewSlot(c, null);
                    InvItemData first = c.equipment != null && c.equipment.Length > 0 ? c.equipment[0] : null;
                    levelSlots[k++] = first != null ? NewSlot(null, first) : null;
                }
            }
        }
        for (; k < levelSlots.Count; ++k)
            levelSlots[k] = null;
    }

    static LevelUpSlot NewSlot(CharAttrib character, InvItemData item)
    {
        LevelUpSlot slot = new LevelUpSlot();
        slot.info = new ItemCharSupporterInfo();
        if (character != null)
            slot.info.InitWithCharacter(character);
        else
            slot.info.InitWithItem(item);
        return slot;
    }

    public void RefreshSlots()
    {
        GameDataManager data = GameDataManager.Instance;
        if (levelSlots == null)
            return;
        foreach (LevelUpSlot slot in levelSlots)
        {
            if (slot == null)
                continue;
            slot.canLevelUp = ItemCharSupporterInfo.CanLevelUp(slot.info);
            if (slot.canLevelUp)
            {
                GetLevelUpCost(slot.info, out slot.cost1, out slot.cost2);
                slot.affordable = data != null && data.GetCurrency(CurrencyKind.Currency2) >= slot.cost2 && data.GetCurrency(CurrencyKind.Currency1) >= slot.cost1;
            }
            else
            {
                slot.cost1 = -1;
                slot.cost2 = -1;
            }
        }
    }

    // Currency 1 from the level table of the entry's kind; currency 2 from a fixed level on.
    public static void GetLevelUpCost(ItemCharSupporterInfo info, out int cost1, out int cost2)
    {
        cost1 = 0;
        cost2 = 0;
        if (!ItemCharSupporterInfo.IsSet(info))
            return;
        int level = info.GetCount();
        int[] table = info.hasItem ? ItemDataTable.ExperienceTable : CharAttrib.levelExp;
        int index = info.hasItem ? level - 1 : level;
        if (table != null && index >= 0 && index < table.Length)
            cost1 = table[index];
        if (level >= SecondCurrencyLevel)
            cost2 = 2 * (level - SecondCurrencyLevel + 1);
    }

    public bool IsSlotAffordable(int a)
    {
        return levelSlots != null && a >= 0 && a < levelSlots.Count && levelSlots[a] != null && levelSlots[a].affordable;
    }

    public void LevelUp(LevelUpSlot slot)
    {
        if (slot == null || !slot.canLevelUp)
            return;
        int c1, c2;
        GetLevelUpCost(slot.info, out c1, out c2);
        GameDataManager data = GameDataManager.Instance;
        GUIManager manager = GUIManager.GetInstance();
        int have1 = data != null ? data.GetCurrency(CurrencyKind.Currency1) : 0;
        int have2 = data != null ? data.GetCurrency(CurrencyKind.Currency2) : 0;
        if (have2 < c2)
        {
            if (manager != null)
                manager.ShowCurrency2Shortfall();
            return;
        }
        if (have1 < c1)
        {
            if (manager != null)
                manager.ShowCurrency1Shortfall();
            return;
        }
        if (GameAssets.UseServer || data == null)
            return;
        data.SpendCurrency(CurrencyKind.Currency1, c1);
        data.SpendCurrency(CurrencyKind.Currency2, c2);
        GUIInGameRootStateHandler root = GUIInGameRootStateHandler.GetInstance();
        GameService service = GameService.GetInstance();
        if (slot.info.hasItem)
        {
            slot.info.item.level += 1;
            PlayOnce(root, root != null ? root.firstSound : null);
            if (service != null)
                service.StartTask(ItemLevelUpKey, slot.info.GetCount(), 0);
        }
        else
        {
            slot.info.character.level += 1;
            PlayOnce(root, root != null ? root.secondSound : null);
            if (service != null)
                service.StartTask(CharacterLevelUpKey, slot.info.GetCount(), 0);
        }
        data.Save();
        lastLevelUpTime = RealTime();
        RefreshSlots();
    }

    static void PlayOnce(Component root, AudioClip clip)
    {
        if (!GameAssets.SoundEnabled || root == null || clip == null)
            return;
        AudioSource source = root.GetComponent<AudioSource>();
        if (source != null)
            source.PlayOneShot(clip);
    }

    public bool OnPopupButton(string tag, int button)
    {
        return OnPopupResult(tag, button);
    }

    public bool OnPopupResult(string tag, int button)
    {
        if (tag != GUIMenuRootStateHandler.ShopCategory1 && tag != GUIMenuRootStateHandler.ShopCategory2)
            return false;
        if (button == 1)
        {
            GUIMenuRootStateHandler.SetStartScreen(tag);
            ReturnToMenu();
        }
        return true;
    }

    // The current stage again, through the stage start and its check: a stage the player may not
    // enter now (its cost not covered, a one-time stage played) does not start.
    public static void RetryStage()
    {
        StageDataTable stage = GUIStageResultStateHandler.CurrentStage != null ? GUIStageResultStateHandler.CurrentStage() : null;
        GameMediator mediator = GameMediator.Instance;
        if (stage == null || mediator == null)
            return;
        mediator.StartStage(stage, null);
        Time.timeScale = 1f;
    }

    public static void ReturnToMenu()
    {
        string scene = MenuScene != null ? MenuScene() : null;
        if (string.IsNullOrEmpty(scene))
            return;
        if (GameAssets.UseLoadingScreen)
        {
            GUILoadingStateHandler.nextLevel = scene;
            GUILoadingStateHandler.additiveLevel = null;
            SceneRoute.LoadLevel(GUILoadingStateHandler.LoadingSceneName);
        }
        else
            SceneRoute.LoadLevel(scene);
        Time.timeScale = 1f;
    }

    public override bool OnWidgetClicked(GUIPanel panel, int row, GUIWidget widget)
    {
        if (panel == null || widget == null)
            return true;
        if (panel.name == ExitPanelName)
        {
            switch (widget.name)
            {
                case RetryWidget:
                    RetryStage();
                    break;
                case MenuWidget:
                    GUIMenuRootStateHandler.SetStartScreen(GUIMenuRootStateHandler.MenuKeyB);
                    ReturnToMenu();
                    break;
                case ShopWidget:
                    GUIMenuRootStateHandler.SetStartScreen(GUIMenuRootStateHandler.MenuKeyShop);
                    ReturnToMenu();
                    break;
                case HomeWidget:
                    GUIMenuRootStateHandler.SetStartScreen("");
                    ReturnToMenu();
                    break;
                case NextWidget:
                {
                    int selection = GUIStageSelectStateHandler.lastStageId;
                    if (selection > 0 && selection != NoStageSelection())
                        GUIMenuRootStateHandler.SetStartScreen(StageSelectKey);
                    ReturnToMenu();
                    break;
                }
            }
            return true;
        }
        if (panel.name == SlotPanelName && widget.name == LevelUpWidget && pendingSlot != null)
        {
            LevelUp(pendingSlot);
            pendingSlot = null;
        }
        return true;
    }

    public override bool OnDrawElement(GUIPanel panel, int row, GUIWidget widget)
    {
        if (panel == null || widget == null)
            return false;
        if (panel.name == SlotPanelName)
        {
            DrawSlots(panel, row, widget);
            return true;
        }
        if (panel.name == BackdropPanelName)
        {
            if (widget.name != GUIBackdrop.WidgetName)
                return false;
            PaintBackdrop(widget);
            return true;
        }
        if (panel.name == BannerPanelName)
        {
            if (widget.name != BannerWidget)
                return false;
            float t = RealTime() - lastLevelUpTime;
            if (lastLevelUpTime > 0f && t < BannerSeconds && widget.Texture(0) != null)
                PaintTexture(new Rect(widget.rect.x, bannerCurve.Evaluate(t), widget.rect.width, widget.rect.height), widget.Texture(0));
            return true;
        }
        return false;
    }

    void DrawSlots(GUIPanel panel, int row, GUIWidget widget)
    {
        if (levelSlots == null)
            return;
        Rect r = widget.rect;
        for (int i = 0; i < 3; ++i)
        {
            for (int j = 0; j < 2; ++j)
            {
                int a = 2 * i + j;
                if ((onlySlot != -1 && onlySlot != a) || a >= levelSlots.Count || levelSlots[a] == null)
                    continue;
                LevelUpSlot s = levelSlots[a];
                Rect rr = new Rect(r.x + columnStep * j, r.y + rowStep * i, r.width, r.height);
                DrawSlotWidget(panel, row, widget, s, rr);
            }
        }
    }

    void DrawSlotWidget(GUIPanel panel, int row, GUIWidget widget, LevelUpSlot s, Rect rr)
    {
        switch (widget.name)
        {
            case CardWidget:
            {
                PaintTexture(rr, widget.Texture(0));
                Texture2D icon = s.info != null ? s.info.GetTableEntry() : null;
                if (icon != null)
                    PaintTexture(rr, icon);
                if (ItemCharSupporterInfo.IsSet(s.info) && InvisibleButton(rr))
                {
                    GUIInfoDetailStateHandler detail = GUIInfoDetailStateHandler.GetInstance();
                    if (detail != null)
                        detail.Show(s.info);
                }
                break;
            }
            case ArrowWidget:
                if (s.canLevelUp)
                    PaintTexture(rr, widget.Texture(0));
                break;
            case DecorationA:
            case DecorationB:
            case DecorationC:
                PaintTexture(rr, widget.Texture(0));
                break;
            case LevelWidget:
                PaintNumber(rr, s.info.GetCount(), 4);
                break;
            case NextLevelWidget:
                if (s.canLevelUp)
                    PaintNumber(rr, s.info.GetCount() + 1, 4);
                break;
            case Cost1Widget:
                if (s.canLevelUp)
                    PaintNumber(rr, s.cost1, 3);
                break;
            case Cost2Widget:
                if (s.canLevelUp)
                    PaintNumber(rr, s.cost2, 3);
                break;
            case LevelUpWidget:
                if (s.canLevelUp)
                {
                    if (LevelUpButton(rr, widget.Texture(0), widget.Texture(1)))
                    {
                        pendingSlot = s;
                        GUIManager manager = GUIManager.GetInstance();
                        if (manager != null)
                            manager.NotifyWidgetClicked(panel, row, widget);
                        else
                            OnWidgetClicked(panel, row, widget);
                    }
                }
                else
                    PaintTexture(rr, widget.Texture(1));
                break;
        }
    }

    protected virtual void PaintBackdrop(GUIWidget widget)
    {
        GUIBackdrop.Draw(widget);
    }

    protected virtual void PaintTexture(Rect r, Texture t)
    {
        if (t != null)
            GUI.DrawTexture(r, t);
    }

    protected virtual void PaintNumber(Rect r, int value, int anchor)
    {
        string text = value.ToString(CultureInfo.InvariantCulture);
        if (font != null)
            font.DrawText(r, text, 1f, 1f, anchor);
        else
            GUI.Label(r, text);
    }

    protected virtual bool InvisibleButton(Rect r)
    {
        GUIManager manager = GUIManager.GetInstance();
        return manager != null && manager.DrawInvisibleButton(r);
    }

    protected virtual bool LevelUpButton(Rect r, Texture2D normal, Texture2D active)
    {
        GUIManager manager = GUIManager.GetInstance();
        GUIStyle style = manager != null ? manager.GetButtonStyle() : null;
        if (style == null)
            return GUI.Button(r, "");
        style.normal.background = normal;
        style.active.background = active;
        return GUI.Button(r, "", style);
    }
}
