// A screen with the base behaviour that lets every pop-up close.
public class GUIAgreeingStateHandler : GUIStateHandler, IPopupListener
{
    public bool OnPopupButton(string tag, int button)
    {
        return true;
    }
}
