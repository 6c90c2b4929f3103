using System.Collections.Generic;
using VornaEngine;

// The tutorial's steps: a short wait, a hint, the demonstration (a tap speeds it up five times;
// its clip advances the step), two more hints, then the closing message.
public class TutorialScene : TutorialSceneBase
{
    public const string DemonstrationClip = "Demonstration";
    public const int HintSection = 17;
    public const float FirstWait = 1.0f;

    public Animation demoAnimation1;
    public Animation demoAnimation2;
    public Animation demoAnimation3;
    public Animation[] demoAnimations = new Animation[0];
    public TextureRef hintImageA;
    public TextureRef hintImageB;

    public override IEnumerable<Animation> GetAnimations()
    {
        yield return demoAnimation1;
        yield return demoAnimation2;
        yield return demoAnimation3;
        if (demoAnimations == null)
            yield break;
        foreach (Animation a in demoAnimations)
            yield return a;
    }

    public override void LeaveStep()
    {
        switch (step)
        {
            case 1:
            case 3:
            case 4:
                HideHint();
                break;
            case 2:
                ResetTimeScale();
                break;
        }
    }

    public override void SetStep(int s, bool silent)
    {
        base.SetStep(s, silent);
        switch (s)
        {
            case 1:
                ShowHint(Picture(hintImageA), Text(HintSection, 1));
                break;
            case 2:
                PlayAnimation(DemonstrationClip);
                break;
            case 3:
                ShowHint(Picture(hintImageB), Text(HintSection, 2));
                break;
            case 4:
                ShowHint(Picture(hintImageA), Text(HintSection, 3));
                break;
            case 5:
                FinishTutorial();
                break;
        }
    }

    static Texture2D Picture(TextureRef reference)
    {
        return reference != null ? reference.GetResource() : null;
    }

    public override void Update()
    {
        base.Update();
        switch (step)
        {
            case 0:
                if (RealTime() - stepStartTime >= FirstWait)
                    NextStep();
                break;
            case 1:
            case 3:
            case 4:
                AdvanceOnTap();
                break;
            case 2:
                FastForwardOnTap();
                break;
        }
    }
}
