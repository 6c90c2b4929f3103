using System.Collections.Generic;
using VornaEngine;

// A card renderer that writes down what it would paint, at screen positions (groups added up).
public class RecordingCardRenderer : GUICardRenderer
{
    public struct Call
    {
        public string kind;
        public Rect rect;
        public Texture texture;
        public string text;
        public GUIStyle style;
        public RectOffset border;
        public float scaleX;
    }

    public readonly List<Call> calls = new List<Call>();
    readonly Stack<Vector2> m_Origins = new Stack<Vector2>();
    public int openGroups;

    Rect OnScreen(Rect r)
    {
        Vector2 o = m_Origins.Count > 0 ? m_Origins.Peek() : Vector2.zero;
        return new Rect(r.x + o.x, r.y + o.y, r.width, r.height);
    }

    void Add(string kind, Rect rect, Texture texture, string text, GUIStyle style)
    {
        Call c = new Call();
        c.kind = kind;
        c.rect = OnScreen(rect);
        c.texture = texture;
        c.text = text;
        c.style = style;
        c.scaleX = GUI.matrix[0, 0];
        if (style != null && style.border != null)
            c.border = new RectOffset(style.border.left, style.border.right, style.border.top, style.border.bottom);
        calls.Add(c);
    }

    protected override void PaintTexture(Rect rect, Texture texture) { Add("texture", rect, texture, null, null); }
    protected override void PaintArt(Rect rect, Texture texture) { Add("art", rect, texture, null, null); }
    protected override void PaintLabel(Rect rect, string text, GUIStyle style) { Add("label", rect, null, text, style); }
    protected override void PaintPictureLabel(Rect rect, Texture picture, GUIStyle style) { Add("label", rect, picture, null, style); }
    protected override void PaintBox(Rect rect, string text, GUIStyle style) { Add("box", rect, null, text, style); }
    protected override void PaintPictureBox(Rect rect, Texture picture, GUIStyle style) { Add("box", rect, picture, null, style); }
    protected override void PaintDigits(GUIDrawUtil font, Rect rect, string text, int anchor) { Add("digits", rect, null, text, null); }

    protected override void BeginGroup(Rect rect)
    {
        Rect r = OnScreen(rect);
        m_Origins.Push(new Vector2(r.x, r.y));
        ++openGroups;
    }

    protected override void EndGroup()
    {
        m_Origins.Pop();
        --openGroups;
    }

    public List<Call> With(Texture texture)
    {
        return calls.FindAll(c => c.texture == texture);
    }

    public List<Call> Of(string kind)
    {
        return calls.FindAll(c => c.kind == kind);
    }
}
