using VornaEngine;

// The card drawing a result screen needs: the card size, and the card and detail view of a
// character, an item or a supporter at a position.
public interface IResultCardRenderer
{
    float CardWidth { get; }
    float CardHeight { get; }
    void DrawCharacterCard(Vector2 position, CharAttrib character);
    void DrawCharacterDetail(Vector2 position, CharAttrib character);
    void DrawItemCard(Vector2 position, InvItemData item);
    void DrawItemDetail(Vector2 position, InvItemData item);
    void DrawSupporterCard(Vector2 position, SupporterAttrib supporter);
    void DrawSupporterDetail(Vector2 position, SupporterAttrib supporter);
}
