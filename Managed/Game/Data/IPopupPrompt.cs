// Shows a popup request built from these values; the screen kit's popup queue stands behind it.
public interface IPopupPrompt
{
    void Push(object listener, string tag, string text, int flags, int firstButton, int secondButton, float timeout, int picture);
}
