using System.Collections.Generic;
using VornaEngine;

// The stage result screen with its drawing recorded and its invisible buttons pressed at will.
public class RecordingStageResult : GUIStageResultStateHandler
{
    public readonly List<string> Drawn = new List<string>();
    public bool press;

    protected override void PaintLabel(Rect r, string text)
    {
        Drawn.Add("label " + text);
    }

    protected override void PaintTexture(Rect r, Texture t)
    {
        Drawn.Add("texture " + t.name + " " + r.x + "," + r.y);
    }

    protected override void PaintPopIn(Rect r, Texture t, float p)
    {
        Drawn.Add("pop " + t.name);
    }

    protected override bool InvisibleButton(Rect r)
    {
        return press;
    }
}
