using System;
using System.Collections.Generic;
using VornaEngine;
using Object = VornaEngine.Object;

// The army battle's controls: the replay speed buttons, the quit dialog, the result button and
// the music.
public class BattleFlowControls
{
    readonly BattleFlowManager flow;

    public BattleFlowControls(BattleFlowManager flow)
    {
        this.flow = flow;
    }

    public void OpenQuitDialog()
    {
        flow.dialog = flow.OpenDialog(BattleFlowManager.BattleText(50), 2, OnQuitDialogClosed);
        UpdateControls();
        flow.SetPaused(true);
    }

    public void OnQuitDialogClosed(int answer)
    {
        if (answer == 1)
        {
            QuitGame();
            return;
        }
        flow.SetPaused(ShouldStayPaused());
        flow.dialog = null;
        UpdateControls();
    }

    public void QuitGame()
    {
        GameExit.Quit();
    }

    internal static bool Held(IBattleButton b)
    {
        return b != null && b.IsHeld();
    }

    internal void WrapButtons()
    {
        flow.replayControl = flow.replayControl ?? Wrap(flow.replayButton);
        flow.slowerControl = flow.slowerControl ?? Wrap(flow.slowerButton);
        flow.pauseControl = flow.pauseControl ?? Wrap(flow.pauseButton);
        flow.fasterControl = flow.fasterControl ?? Wrap(flow.fasterButton);
        flow.playControl = flow.playControl ?? Wrap(flow.playButton);
        flow.skipControl = flow.skipControl ?? Wrap(flow.skipButton);
        flow.resultHoldControl = flow.resultHoldControl ?? Wrap(flow.resultHoldArea);
        flow.resultControl = flow.resultControl ?? Wrap(flow.resultButton);
    }

    static IBattleButton Wrap(GuiButton b)
    {
        return b != null ? new GuiButtonControl(b) : null;
    }

    internal void SetSpeed(int index)
    {
        flow.speedIndex = index;
        flow.ApplyTimeScale(BattleFlowManager.SpeedFactors[flow.speedIndex]);
        UpdateControls();
    }

    internal static bool Tapped(IBattleButton b)
    {
        return b != null && b.IsTap();
    }

    public bool ShouldStayPaused()
    {
        return flow.state == BattleFlowState.Playback ? flow.speedIndex == 0 : true;
    }

    public void ResumeAfterDialog()
    {
        flow.SetPaused(ShouldStayPaused());
    }

    public void UpdateControls()
    {
        bool live = flow.state == BattleFlowState.Playback && flow.dialog == null;
        bool atEnd = flow.AtEnd;
        Show(flow.replayControl, true, live);
        Show(flow.slowerControl, flow.speedIndex > 1, live);
        Show(flow.pauseControl, flow.speedIndex < 2, live && flow.speedIndex > 0);
        Show(flow.fasterControl, flow.speedIndex > 0, live);
        Show(flow.playControl, flow.speedIndex < 1, live);
        Show(flow.skipControl, !atEnd && BattleFlowManager.skipEnabled, live);
        Show(flow.resultControl, atEnd, live);
        Show(flow.resultHoldControl, atEnd, live);
        if (flow.speedIndicator != null)
        {
            Texture icon = flow.speedIcons != null && flow.speedIndex < flow.speedIcons.Length ? flow.speedIcons[flow.speedIndex] : null;
            bool on = flow.state == BattleFlowState.Playback && icon != null;
            flow.speedIndicator.enabled = on;
            if (on)
                flow.speedIndicator.texture = icon;
        }
    }

    static void Show(IBattleButton b, bool shown, bool enabled)
    {
        if (b == null)
            return;
        b.SetShown(shown);
        b.SetPressed(enabled);
    }

    public void PlayMusic(AudioClip clip, bool loop)
    {
        if (!GameAssets.MusicEnabled)
            return;
        AudioSource source = flow.GetComponent<AudioSource>();
        if (source == null)
            return;
        source.Stop();
        if (clip == null)
            return;
        source.clip = clip;
        source.volume = 1.0f;
        source.loop = loop;
        source.Play();
    }
}
