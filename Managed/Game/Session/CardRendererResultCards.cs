using System;
using VornaEngine;

// The result screens' card drawing done by the scene's card renderer with the screen's texts.
public class CardRendererResultCards : IResultCardRenderer
{
    readonly GUICardRenderer renderer;
    readonly Func<TextTables> texts;

    public CardRendererResultCards(GUICardRenderer renderer, Func<TextTables> texts)
    {
        this.renderer = renderer;
        this.texts = texts ?? (() => null);
    }

    public float CardWidth { get { return renderer.cardSize.x; } }
    public float CardHeight { get { return renderer.cardSize.y; } }

    public void DrawCharacterCard(Vector2 p, CharAttrib c) { renderer.DrawCharacterCard(p.x, p.y, c); }
    public void DrawCharacterDetail(Vector2 p, CharAttrib c) { renderer.DrawCharacterDetail(p.x, p.y, c, texts()); }
    public void DrawItemCard(Vector2 p, InvItemData item) { renderer.DrawItemCard(p.x, p.y, item, texts()); }
    public void DrawItemDetail(Vector2 p, InvItemData item) { renderer.DrawItemDetail(p.x, p.y, item, texts()); }
    public void DrawSupporterCard(Vector2 p, SupporterAttrib s) { renderer.DrawSupporterCard(p.x, p.y, s); }
    public void DrawSupporterDetail(Vector2 p, SupporterAttrib s) { renderer.DrawSupporterDetail(p.x, p.y, s, texts()); }
}
