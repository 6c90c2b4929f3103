using System;
using VornaEngine;

// A start-up root whose data scenes count as loaded and whose splash is done at once, with the
// sound choice as its screen B, the title, the login and registration screens, the pop-up queue,
// a music source and the game data, and the switches and stored settings put back on disposal.
public sealed class StartupScreensRig : IDisposable
{
    public readonly GUIManagerRig Gui;
    public readonly ScreenTextTable Texts;
    public readonly GUIStartupRootStateHandler Root;
    public readonly GUISoundChoiceStateHandler SoundChoice;
    public readonly GUITitleStateHandler Title;
    public readonly GUILoginStateHandler Login;
    public readonly GUIPopupQueue Queue;
    public readonly AudioSource Music;
    // The game data, with a save folder of its own; Saves counts its writes.
    public readonly PlayerRig Data = new PlayerRig();
    public int Saves;
    readonly Func<bool> m_Tables = GUIStartupRootStateHandler.HasAllDataTables;
    readonly bool m_Intro = GameAssets.PlayIntroSequence, m_Music = GameAssets.MusicEnabled, m_Sound = GameAssets.SoundEnabled,
                  m_Online = GameAssets.OnlineMode, m_Loading = GameAssets.UseLoadingScreen;

    public StartupScreensRig(GUIPanel[] panels, GUIPage[] pages = null, string sectionTwenty = null)
    {
        GUIStartupRootStateHandler.HasAllDataTables = () => true;
        GameAssets.PlayIntroSequence = false;
        GameAssets.UseLoadingScreen = false;
        Data.Start();
        PlayerSaveFile.BeforeReplace = () => ++Saves;
        Texts = new ScreenTextTable(sectionTwenty);
        Gui = new GUIManagerRig(panels, pages);
        Gui.Holder.active = false;
        Music = Gui.Holder.AddComponent<AudioSource>();
        Music.playOnAwake = false;
        Music.clip = AudioClip.Create("music", 44100 * 4, 1, 44100, false, false);
        Music.loop = true;
        Queue = Gui.Holder.AddComponent<GUIPopupQueue>();
        SoundChoice = Gui.Holder.AddComponent<GUISoundChoiceStateHandler>();
        Title = Gui.Holder.AddComponent<GUITitleStateHandler>();
        Login = Gui.Holder.AddComponent<GUILoginStateHandler>();
        Root = Gui.Holder.AddComponent<GUIStartupRootStateHandler>();
        Root.screenB = SoundChoice;
        Root.background = GUIManagerRig.Picture(8, 8);
        Gui.Manager.rootHandler = Root;
        Gui.Holder.active = true;
    }

    public GUIPanel Panel(string name)
    {
        return Gui.Manager.FindPanel(name);
    }

    public GUIWidget Widget(string panel, string widget)
    {
        return Gui.Manager.FindWidget(Panel(panel), widget);
    }

    public bool Click(string panel, string widget)
    {
        return Root.OnWidgetClicked(Panel(panel), 0, Widget(panel, widget));
    }

    public void Dispose()
    {
        Gui.Dispose();
        Texts.Dispose();
        GUIStartupRootStateHandler.HasAllDataTables = m_Tables;
        GameAssets.PlayIntroSequence = m_Intro;
        GameAssets.MusicEnabled = m_Music;
        GameAssets.SoundEnabled = m_Sound;
        GameAssets.OnlineMode = m_Online;
        GameAssets.UseLoadingScreen = m_Loading;
        Data.Dispose();
        PlayerPrefs.DeleteKey(GUISoundSettings.MusicKey);
        PlayerPrefs.DeleteKey(GUISoundSettings.SoundKey);
    }
}
