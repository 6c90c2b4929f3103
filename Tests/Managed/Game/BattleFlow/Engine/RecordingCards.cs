using System.Collections.Generic;
using VornaEngine;

// Card drawing that records what was drawn where, with the GUI colour and matrix of the last call.
public class RecordingCards : IResultCardRenderer
{
    public readonly List<Vector2> Cards = new List<Vector2>();
    public readonly List<string> Drawn = new List<string>();
    public Color Colour;
    public Matrix4x4 Matrix;
    public float CardWidth { get { return 100; } }
    public float CardHeight { get { return 150; } }

    void Note(string what, Vector2 at)
    {
        Drawn.Add(what + " " + at.x + "," + at.y);
        Colour = GUI.color;
        Matrix = GUI.matrix;
    }

    public void DrawCharacterCard(Vector2 position, CharAttrib character)
    {
        Cards.Add(position);
        Note("character card", position);
    }

    public void DrawCharacterDetail(Vector2 p, CharAttrib c) { Note("character detail", p); }
    public void DrawItemCard(Vector2 p, InvItemData item) { Note("item card", p); }
    public void DrawItemDetail(Vector2 p, InvItemData item) { Note("item detail", p); }
    public void DrawSupporterCard(Vector2 p, SupporterAttrib s) { Note("supporter card", p); }
    public void DrawSupporterDetail(Vector2 p, SupporterAttrib s) { Note("supporter detail", p); }
}
