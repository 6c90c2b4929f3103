using VornaEngine;

// While a modal panel holds the battle still (the pause menu, the confirm dialog, the continue
// panel: the shade up and no scaled time passing), the frame under the shade is drawn once and
// kept; each change of the state or its step makes it again. A real-time animation playing
// over the battle keeps every frame drawn.
public partial class GameHUD
{
    bool frameHeld;
    int heldState;
    int heldStep;

    void LateUpdate()
    {
        StepHeldFrame();
    }

    void OnDisable()
    {
        ReleaseHeldFrame();
    }

    public bool FrameHeld { get { return frameHeld; } }

    void StepHeldFrame()
    {
        bool animating = (openingPlayer != null && openingPlayer.IsPlaying) || (cutInPlayer != null && cutInPlayer.IsPlaying);
        bool hold = pausePanel != null && pausePanel.active && Time.timeScale == 0 && !animating;
        if (!hold)
        {
            ReleaseHeldFrame();
            return;
        }
        if (frameHeld && heldState == state && heldStep == subStep)
            return;
        GUILayer.HoldFrame(pausePanel.transform.localPosition.z);
        frameHeld = true;
        heldState = state;
        heldStep = subStep;
    }

    void ReleaseHeldFrame()
    {
        if (!frameHeld)
            return;
        GUILayer.ReleaseFrame();
        frameHeld = false;
    }
}
