using VornaEngine;

// The modal options overlay: music and sound on or off, the credits roll, information messages
// and the quit question. Four layouts, one panel each; both switches are stored on every open.
public class GUIOptionsStateHandler : GUIStateHandler, IPopupListener
{
    public const string OverlayName = "Options";
    public const string BackdropGroupName = "OptionsBackdrop";
    public static readonly string[] ModeGroupNames = { "Options0", "Options1", "Options2", "Options3" };
    public const string MusicOnWidgetName = "MusicOn";
    public const string MusicOffWidgetName = "MusicOff";
    public const string SoundOnWidgetName = "SoundOn";
    public const string SoundOffWidgetName = "SoundOff";
    public const string CreditsWidgetName = "Credits";
    public const string FirstInfoWidgetName = "Info1";
    public const string SecondInfoWidgetName = "Info2";
    public const string QuitWidgetName = "Quit";
    public const string FirstNoticeWidgetName = "Notice1";
    public const string SecondNoticeWidgetName = "Notice2";
    public const string SpareWidgetName = "Spare";
    public const string FirstInfoTag = "OptionsInfo1";
    public const string SecondInfoTag = "OptionsInfo2";
    public const string NoticeTag = "OptionsNotice";
    public const string QuitTag = GameTexts.QuitPopupTag;

    static GUIOptionsStateHandler instance;

    public GUIPanel modeGroup;
    public GUIPanel group1, group2, group0, group3;
    public GUIWidget musicOn, musicOff, soundOn, soundOff;
    public int mode;

    public static GUIOptionsStateHandler GetInstance()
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

    public override string GetPageName()
    {
        return OverlayName;
    }

    public void Open(int m)
    {
        mode = m;
        GUIManager manager = GUIManager.GetInstance();
        if (manager != null)
        {
            manager.ShowOverlay(OverlayName);
            manager.SetModal(true);
            // Placed in a scene, the groups come as empty panels of their own: the overlay's panels
            // are looked up on every open.
            FindGroups(manager);
        }
        GUIPanel[] groups = { group0, group1, group2, group3 };
        for (int i = 0; i < groups.Length; ++i)
        {
            if (groups[i] != null)
                groups[i].visible = i == m;
        }
        if (m >= 0 && m < groups.Length)
        {
            modeGroup = groups[m];
            if (manager != null)
            {
                musicOn = manager.FindWidget(modeGroup, MusicOnWidgetName);
                musicOff = manager.FindWidget(modeGroup, MusicOffWidgetName);
                soundOn = manager.FindWidget(modeGroup, SoundOnWidgetName);
                soundOff = manager.FindWidget(modeGroup, SoundOffWidgetName);
            }
        }
        else
            Debug.LogWarning("GUIOptionsStateHandler: there is no layout " + m + "; the last toggles stay");
        SyncSettings();
    }

    void FindGroups(GUIManager manager)
    {
        GUIOverlay overlay = manager.FindOverlay(OverlayName);
        if (overlay == null || overlay.content == null || overlay.content.panels == null)
            return;
        foreach (GUIPanel panel in overlay.content.panels)
        {
            if (panel == null)
                continue;
            if (panel.name == ModeGroupNames[0])
                group0 = panel;
            else if (panel.name == ModeGroupNames[1])
                group1 = panel;
            else if (panel.name == ModeGroupNames[2])
                group2 = panel;
            else if (panel.name == ModeGroupNames[3])
                group3 = panel;
        }
    }

    public void SyncSettings()
    {
        GUISoundSettings.Store();
        SetChecked(musicOn, GameAssets.MusicEnabled);
        SetChecked(musicOff, !GameAssets.MusicEnabled);
        SetChecked(soundOn, GameAssets.SoundEnabled);
        SetChecked(soundOff, !GameAssets.SoundEnabled);
    }

    static void SetChecked(GUIWidget widget, bool on)
    {
        if (widget != null)
            widget.@checked = on;
    }

    bool IsModeGroup(GUIPanel panel)
    {
        return panel != null && (panel == group0 || panel == group1 || panel == group2 || panel == group3);
    }

    public override bool OnWidgetClicked(GUIPanel panel, int row, GUIWidget widget)
    {
        if (!IsModeGroup(panel))
            return false;
        switch (widget.name)
        {
            case GUIBackdrop.CloseWidgetName:
                GUIManager manager = GUIManager.GetInstance();
                if (manager != null)
                    manager.SetModal(false);
                return true;
            case MusicOnWidgetName:
            case MusicOffWidgetName:
            {
                bool on = widget.name == MusicOnWidgetName;
                // The manager flipped the toggle already: a click that changes nothing flips it back.
                if (GameAssets.MusicEnabled == on)
                {
                    widget.@checked = !widget.@checked;
                    return true;
                }
                GameAssets.MusicEnabled = on;
                SyncSettings();
                GUIMenuRootStateHandler menu = GUIMenuRootStateHandler.GetInstance();
                if (menu != null)
                    menu.PlayMusic(on);
                GUIStartupRootStateHandler start = GUIStartupRootStateHandler.GetInstance();
                if (start != null)
                    start.PlayMusic(on);
                return true;
            }
            case SoundOnWidgetName:
            case SoundOffWidgetName:
            {
                bool on = widget.name == SoundOnWidgetName;
                if (GameAssets.SoundEnabled == on)
                {
                    widget.@checked = !widget.@checked;
                    return true;
                }
                GameAssets.SoundEnabled = on;
                SyncSettings();
                return true;
            }
            case CreditsWidgetName:
                GUITextRollStateHandler roll = GetComponent<GUITextRollStateHandler>();
                if (roll != null)
                    roll.Show();
                return true;
            case FirstInfoWidgetName:
                Post(this, FirstInfoTag, GameRoot.GetText(15, 74), 0);
                return true;
            case SecondInfoWidgetName:
                Post(this, SecondInfoTag, GameRoot.GetText(15, 71), 0);
                return true;
            case QuitWidgetName:
                Post(this, QuitTag, GameRoot.GetText(16, 50), 2);
                return true;
            case FirstNoticeWidgetName:
                Post(null, NoticeTag, GameRoot.GetText(15, 53), 0);
                return true;
            case SecondNoticeWidgetName:
                Post(null, NoticeTag, GameRoot.GetText(16, 70), 0);
                return true;
            case SpareWidgetName:
                return true;
            default:
                return false;
        }
    }

    static void Post(IPopupListener listener, string tag, string text, int secondButton)
    {
        GUIPopupQueue queue = GUIPopupQueue.GetInstance();
        if (queue != null)
            queue.Push(GUIPopup.NewRequest(listener, tag, text, 1, 1, secondButton, 1.0f, -1));
    }

    public bool OnPopupButton(string tag, int button)
    {
        return AnswerPopup(tag, button);
    }

    // The answer the options and the login screen share: the quit question's first button quits.
    public static bool AnswerPopup(string tag, int button)
    {
        if (tag == QuitTag)
        {
            if (button == 1)
                GameExit.Quit();
            return true;
        }
        return tag == FirstInfoTag || tag == SecondInfoTag || tag == GUILoginStateHandler.InfoTag;
    }

    public override bool OnDrawElement(GUIPanel panel, int row, GUIWidget widget)
    {
        if (!GUIBackdrop.Is(panel, BackdropGroupName) || widget.name != GUIBackdrop.WidgetName)
            return false;
        GUIBackdrop.Draw(widget);
        return true;
    }
}
