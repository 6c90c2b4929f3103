using System.Collections.Generic;
using VornaEngine;

// The team panel with its pictures, labels and cards recorded instead of drawn.
public class RecordingTeamScreen : GUITeamStateHandler
{
    public readonly List<string> Drawn = new List<string>();

    static string At(Rect r)
    {
        return r.x + "," + r.y + "," + r.width + "," + r.height;
    }

    protected override void PaintTexture(Rect r, Texture picture)
    {
        Drawn.Add("picture " + picture.name + " " + At(r));
    }

    protected override void PaintLabel(Rect r, string text)
    {
        Drawn.Add("label " + text + " " + At(r));
    }

    public override void DrawItemCard(Rect r, InvItemData item, bool compact, bool option)
    {
        Drawn.Add("item " + item.record.id + " " + compact + " " + option + " " + At(r));
    }

    public override void DrawCharacterCard(Rect r, CharAttrib character, bool compact, bool option)
    {
        Drawn.Add("character " + character.uid + " " + compact + " " + option + " " + At(r));
    }

    public override void DrawSupporterCard(Rect r, SupporterAttrib supporter, bool compact)
    {
        Drawn.Add("supporter " + supporter.uid + " " + compact + " " + At(r));
    }
}
