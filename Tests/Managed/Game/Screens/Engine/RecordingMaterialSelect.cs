using System.Collections.Generic;
using VornaEngine;

// A material selection that writes down the texts and pictures it would draw, with their places.
public class RecordingMaterialSelect : GUIMaterialSelectStateHandler
{
    public readonly List<string> Labels = new List<string>();
    public readonly List<Texture> Pictures = new List<Texture>();
    public readonly List<Rect> LabelRects = new List<Rect>();
    public readonly List<Rect> PictureRects = new List<Rect>();

    public void Forget()
    {
        Labels.Clear();
        Pictures.Clear();
        LabelRects.Clear();
        PictureRects.Clear();
    }

    protected override void PaintLabel(Rect rect, string text, GUIStyle style)
    {
        Labels.Add(text);
        LabelRects.Add(rect);
    }

    protected override void PaintTexture(Rect rect, Texture texture)
    {
        if (texture == null)
            return;
        Pictures.Add(texture);
        PictureRects.Add(rect);
    }
}
