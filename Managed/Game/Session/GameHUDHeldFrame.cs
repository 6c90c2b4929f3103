using VornaEngine;

// While a modal panel holds the battle still (the pause menu, the confirm dialog, the continue
// panel: the shade up and no scaled time passing), the frame under the shade is drawn once and
// kept; so is the stopped battle under the result screen as it opens (the won and the lost
// result states, no scaled time passing), the screen itself drawn over it each frame by its own
// GUI. Each change of the state or its step makes it again. A real-time animation playing over
// the battle keeps every frame drawn.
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
        bool paused = pausePanel != null && pausePanel.active;
        bool hold = (paused || ResultOverStoppedBattle()) && Time.timeScale == 0 && !animating;
        if (!hold)
        {
            ReleaseHeldFrame();
            return;
        }
        if (frameHeld && heldState == state && heldStep == subStep)
            return;
        GUILayer.HoldFrame(paused ? HeldDepth() : float.MaxValue);
        frameHeld = true;
        heldState = state;
        heldStep = subStep;
    }

    // The result screen is drawn by its own GUI over everything the cameras and their GUI layers
    // draw, which all stands still with the battle.
    bool ResultOverStoppedBattle()
    {
        return (state == 9 || state == 11) && resultScreen != null && resultScreen.enabled;
    }

    // The shade's depth, or that of a shown dialog's box under its buttons and text (drawn in front
    // of the battle's controls at depth 0), which stays as it is while the dialog waits.
    float HeldDepth()
    {
        float depth = pausePanel.transform.localPosition.z;
        foreach (GameObject panel in new GameObject[] { confirmPanel, continuePanel })
        {
            if (panel == null || !panel.active)
                continue;
            foreach (GUITexture t in panel.GetComponentsInChildren<GUITexture>())
            {
                float z = t.transform.localPosition.z;
                if (z < 0 && z > depth)
                    depth = z;
            }
        }
        return depth;
    }

    void ReleaseHeldFrame()
    {
        if (!frameHeld)
            return;
        GUILayer.ReleaseFrame();
        frameHeld = false;
    }
}
