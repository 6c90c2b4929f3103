using System.Collections;
using VornaEngine;

// The start-up splash: logos stepped by a timed routine, a progress bar the start-up loader
// fills, and a blink that fades the panel in and out during the component's first six seconds.
public class GUISplashStateHandler : GUIStateHandler
{
    public const string PageName = "Splash";
    public const string ProgressWidgetName = "Progress";
    public const string PictureWidgetName = "Logo";
    public const float BlinkSeconds = 6.0f;
    public const float IntroStepSeconds = 1.5f;

    public GUIPanel panel;
    public GUIWidget progressWidget;
    public AnimationCurve blinkCurve;
    public bool ready;
    public int pictureIndex;
    public Color savedColor;
    public float time;
    public float progress;

    // Where the splash takes its still background when the intro does not play; the start-up
    // root sets it to its own background.
    public static Texture2D LoaderBackground;

    public override void OnInit()
    {
        blinkCurve = new AnimationCurve(new Keyframe(0, 1), new Keyframe(1, 1), new Keyframe(1.5f, 0), new Keyframe(2, 1),
                                        new Keyframe(2.5f, 1), new Keyframe(3, 0), new Keyframe(3.5f, 1), new Keyframe(4, 1),
                                        new Keyframe(4.5f, 0), new Keyframe(5, 1), new Keyframe(5.5f, 1), new Keyframe(6, 0));
        GUIManager manager = GUIManager.GetInstance();
        panel = manager != null ? manager.FindPanel(GetPageName()) : null;
        if (panel != null)
            progressWidget = manager.FindWidget(panel, ProgressWidgetName);
    }

    public override string GetPageName()
    {
        return PageName;
    }

    public override void OnEnter(object arg)
    {
        if (GameAssets.PlayIntroSequence)
        {
            pictureIndex = 1;
            StartCoroutine(Intro());
        }
        else
        {
            GUIManager manager = GUIManager.GetInstance();
            if (manager != null)
                manager.background2 = LoaderBackground;
            pictureIndex = 0;
            ready = true;
        }
    }

    IEnumerator Intro()
    {
        ready = false;
        if (GameAssets.IntroHoldFirst)
            yield return new WaitForSeconds(IntroStepSeconds);
        if (GameAssets.IntroTwoSteps)
        {
            ++pictureIndex;
            yield return new WaitForSeconds(IntroStepSeconds);
            ++pictureIndex;
            yield return new WaitForSeconds(IntroStepSeconds);
        }
        else
        {
            ++pictureIndex;
            yield return new WaitForSeconds(2 * IntroStepSeconds);
        }
        ready = true;
    }

    void Update()
    {
        time += Time.deltaTime;
    }

    public void SetProgressVisible(bool on)
    {
        if (progressWidget != null)
            progressWidget.visible = on;
    }

    public void SetProgress(int done, int total)
    {
        progress = GUIGauge.Ratio(done, total);
    }

    public bool IsReady()
    {
        return ready;
    }

    public float BlinkAlpha()
    {
        return time < BlinkSeconds && blinkCurve != null ? blinkCurve.Evaluate(time) : 0;
    }

    public override bool OnDrawElement(GUIPanel drawn, int row, GUIWidget widget)
    {
        if (drawn == null || panel == null || drawn.name != panel.name)
            return false;
        Color found = GUI.color;
        savedColor = found;
        savedColor.a = BlinkAlpha();
        GUI.color = savedColor;
        Rect r = widget.rect;
        if (widget == progressWidget)
        {
            Texture2D bar = widget.Texture(0);
            if (bar != null)
                GUI.DrawTexture(new Rect(r.x, r.y, r.width * progress, r.height), bar);
        }
        else if (widget.name == PictureWidgetName && widget.textures != null && pictureIndex < widget.textures.Length)
        {
            DrawPicture(widget, r);
        }
        GUI.color = found;
        return true;
    }

    void DrawPicture(GUIWidget widget, Rect r)
    {
        Texture2D picture = widget.textures[pictureIndex];
        if (picture == null)
            return;
        if (pictureIndex == 0)
        {
            GUI.EndGroup();
            Matrix4x4 matrix = GUI.matrix;
            GUI.matrix = Matrix4x4.identity;
            GUI.DrawTexture(new Rect(0, 0, Screen.width, Screen.height), picture);
            GUI.matrix = matrix;
            GUI.BeginGroup(r);
        }
        else if (pictureIndex == 1)
        {
            GUI.DrawTexture(new Rect(r.x + (r.width - picture.width) / 2, r.y + (r.height - picture.height) / 2, picture.width, picture.height), picture);
        }
        else
        {
            GUI.DrawTexture(r, picture);
        }
    }
}
