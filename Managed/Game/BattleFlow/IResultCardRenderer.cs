using VornaEngine;

// The card drawing a result screen needs: the card size and a character's card at a position.
public interface IResultCardRenderer
{
    float CardWidth { get; }
    float CardHeight { get; }
    void DrawCharacterCard(Vector2 position, CharAttrib character);
}
