using System;
using System.Collections.Generic;
using VornaEngine;

// The egg draw overlay: three seconds of cycling pool entries with the spin sounds, then the drawn
// entry with its marks and grade, buy again, close and a detail view.
public class GUIEggDrawStateHandler : GUIStateHandler
{
    public const string ScreenName = "EggDraw";
    public const string MainGroupName = "EggDrawMain";
    public const string SecondGroupName = "EggDrawBack";
    public const string DetailGroupName = "EggDrawDetail";
    public const string TitleWidgetName = "Title";
    public const string PictureWidgetName = "Picture";
    public const string NameWidgetName = "Name";
    public const string MarksWidgetName = "Marks";
    public const string GradeWidgetName = "Grade";
    public const string BuyWidgetName = "Buy";
    public const string CloseWidgetName = "Close";
    public const string DetailsWidgetName = "Details";
    public const string BackdropWidgetName = "Backdrop";
    public const string DetailCloseWidgetName = "DetailClose";
    public const string CountFormat = " x{0}";
    public const float SpinSeconds = 3.0f;
    // An online draw whose result never comes can be closed after this many real seconds.
    public const float ResultWaitSeconds = 10.0f;

    // Real seconds since start-up; tests set the clock.
    internal static Func<float> RealTime = () => Time.realtimeSinceStartup;

    static GUIEggDrawStateHandler instance;

    public List<ItemCharSupporterInfo> pool;
    public ItemCharSupporterInfo shown;
    public ItemCharSupporterInfo result;
    public GUIPanel detailGroup;
    public new AudioSource audio;
    public object slot;
    public Action<object, bool> buyCallback;
    public int resultCount;
    public int state;
    public float spinStart;
    public int spinSeed;
    public bool waitForResult;
    public bool overlayPending;

    public static GUIEggDrawStateHandler GetInstance()
    {
        return instance;
    }

    void Awake()
    {
        SceneSingleton.Claim(ref instance, this);
    }

    void OnDestroy()
    {
        SceneSingleton.Release(ref instance, this);
    }

    public override void OnInit()
    {
        state = 1;
    }

    public override string GetPageName()
    {
        return ScreenName;
    }

    // An empty pool has nothing to spin through and is refused like a missing one.
    public void ShowPool(object target, List<ItemCharSupporterInfo> list, Action<object, bool> callback)
    {
        if (list == null || list.Count == 0)
            return;
        buyCallback = callback;
        slot = target;
        overlayPending = true;
        if (audio == null)
            audio = gameObject.AddComponent<AudioSource>();
        pool = list;
        shown = list[0];
        SetState(0);
    }

    public void SetState(int s)
    {
        GUIMenuRootStateHandler root = GUIMenuRootStateHandler.GetInstance();
        if (state == 0)
        {
            PlayClip(root != null ? root.spinStopSound : null);
            waitForResult = false;
        }
        state = s;
        if (s == 0)
        {
            spinStart = RealTime();
            spinSeed = VornaEngine.Random.seed;
            PlayClip(root != null ? root.spinStartSound : null);
            waitForResult = GameAssets.UseServer;
            result = null;
        }
        ShowDetailGroup(s == 2);
    }

    void PlayClip(AudioClip clip)
    {
        if (!GameAssets.SoundEnabled || audio == null || clip == null)
            return;
        audio.clip = clip;
        audio.Play();
    }

    // The shown entry depends only on the tick and the spin's seed; the shared generator is only
    // read, so draws elsewhere are the same with or without a spin.
    public static int SpinIndex(int tick, int seed, int count)
    {
        uint i = unchecked((uint)(tick * tick + tick * seed));
        return (int)(i % (uint)count);
    }

    void Update()
    {
        Step();
    }

    public void Step()
    {
        GUIManager manager = GUIManager.GetInstance();
        if (manager != null && !manager.modal && overlayPending)
        {
            manager.ShowOverlay(ScreenName);
            manager.modal = true;
        }
        if (state != 0 || pool == null || pool.Count == 0)
            return;
        float e = RealTime() - spinStart;
        int t = Mathf.FloorToInt(e * 10.0f);
        shown = pool[SpinIndex(t, spinSeed, pool.Count)];
        if (e >= SpinSeconds)
            FinishSpin();
    }

    public void FinishSpin()
    {
        if (waitForResult)
            return;
        if (result != null)
            shown = result;
        SetState(1);
    }

    public void ShowResult(ItemCharSupporterInfo entry, int count)
    {
        result = entry;
        resultCount = count;
        waitForResult = false;
        if (entry == null)
            Close();
    }

    public void ShowDetailGroup(bool on)
    {
        if (detailGroup == null)
        {
            GUIManager manager = GUIManager.GetInstance();
            GUIOverlay overlay = manager != null ? manager.FindOverlay(ScreenName) : null;
            if (overlay != null && overlay.content != null && overlay.content.panels != null)
                detailGroup = Array.Find(overlay.content.panels, p => p != null && p.name == DetailGroupName);
        }
        if (detailGroup == null)
            return;
        if (on)
        {
            GUIInfoDetailStateHandler detail = GUIInfoDetailStateHandler.GetInstance();
            if (detail != null)
                detail.SetInfo(shown);
        }
        detailGroup.visible = on;
    }

    public void Close()
    {
        state = 1;
        if (audio != null)
        {
            Destroy(audio);
            audio = null;
        }
        GUIManager manager = GUIManager.GetInstance();
        GUIOverlay overlay = manager != null ? manager.FindOverlay(ScreenName) : null;
        if (overlay != null)
            overlay.active = false;
        if (manager != null)
            manager.modal = false;
        overlayPending = false;
    }

    // Spinning while an online result is overdue: the player may close the overlay.
    bool ResultOverdue()
    {
        return state == 0 && waitForResult && RealTime() - spinStart >= ResultWaitSeconds;
    }

    public override bool OnWidgetClicked(GUIPanel panel, int row, GUIWidget widget)
    {
        if (panel == null || panel.name != MainGroupName)
            return false;
        switch (widget.name)
        {
            case BuyWidgetName:
                if (state == 1)
                {
                    if (buyCallback != null)
                        buyCallback(slot, true);
                    overlayPending = false;
                }
                return true;
            case CloseWidgetName:
                if (state == 1 || ResultOverdue())
                    Close();
                return true;
            case DetailsWidgetName:
                if (state == 1)
                    SetState(2);
                return true;
            default:
                return false;
        }
    }

    public string TitleText()
    {
        string text = ScreenTexts.Text(15, 52) + GUIShangChengStateHandler.OwnedName(shown);
        if (resultCount > 1)
            text += ScreenTexts.Format(CountFormat, resultCount);
        return text;
    }

    public override bool OnDrawElement(GUIPanel panel, int row, GUIWidget widget)
    {
        if (panel == null)
            return false;
        Rect r = widget.rect;
        if (panel.name == MainGroupName)
        {
            switch (widget.name)
            {
                case TitleWidgetName:
                    if (state == 1)
                        ScreenDrawing.Label(r, TitleText(), GUIManager.labelStyle);
                    return true;
                case PictureWidgetName:
                    ScreenDrawing.DrawTexture(r, widget.Texture(0));
                    if (shown != null)
                        ScreenDrawing.DrawTexture(new Rect(r.x + 3.0f, r.y + 3.0f, 62.0f, 62.0f), shown.GetTableEntry());
                    return true;
                case NameWidgetName:
                    ScreenDrawing.Label(r, GUIShangChengStateHandler.OwnedName(shown), GUIManager.headerStyle);
                    return true;
                case MarksWidgetName:
                    if (shown != null && shown.IsStackable())
                        DrawMarks(r, widget, shown.GetLevel(), shown.GetRarity());
                    return true;
                case GradeWidgetName:
                    if (shown != null && shown.IsUpgradable())
                        ScreenDrawing.DrawTexture(r, widget.Texture(shown.GetSortKey()));
                    return true;
                default:
                    return false;
            }
        }
        if (panel.name == SecondGroupName)
        {
            switch (widget.name)
            {
                case BackdropWidgetName:
                    if (state != 2)
                        ScreenDrawing.DrawTexture(r, widget.Texture(1));
                    return true;
                case DetailCloseWidgetName:
                    GUIManager manager = GUIManager.GetInstance();
                    if (state == 2 && manager != null && manager.DrawInvisibleButton(panel.rect))
                        SetState(1);
                    return true;
                default:
                    return false;
            }
        }
        return false;
    }

    // L + 1 filled marks, then R - L empty ones, side by side.
    public static int DrawMarks(Rect r, GUIWidget widget, int level, int rarity)
    {
        int drawn = 0;
        for (int k = 0; k <= level; ++k, ++drawn)
            r.x += DrawMark(r, widget.Texture(1));
        for (int k = level + 1; k <= rarity; ++k, ++drawn)
            r.x += DrawMark(r, widget.Texture(0));
        return drawn;
    }

    static float DrawMark(Rect r, Texture2D t)
    {
        if (t == null)
            return 0;
        GUI.DrawTexture(r, t);
        return t.width;
    }
}
