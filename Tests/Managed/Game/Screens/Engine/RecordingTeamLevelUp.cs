using System.Collections.Generic;
using VornaEngine;

// The team level-up screen with its drawing recorded and its buttons pressed at will.
public class RecordingTeamLevelUp : GUITeamLevelUpStateHandler
{
    public readonly List<string> Drawn = new List<string>();
    public bool press;

    protected override void PaintTexture(Rect r, Texture t)
    {
        Drawn.Add("texture " + t.name + " " + r.x + "," + r.y);
    }

    protected override void PaintBackdrop(GUIWidget widget)
    {
        Drawn.Add("backdrop " + widget.Texture(0).name);
    }

    protected override void PaintNumber(Rect r, int value, int anchor)
    {
        Drawn.Add("number " + value + " " + anchor + " " + r.x + "," + r.y);
    }

    protected override bool InvisibleButton(Rect r)
    {
        return false;
    }

    protected override bool LevelUpButton(Rect r, Texture2D normal, Texture2D active)
    {
        return press;
    }
}
