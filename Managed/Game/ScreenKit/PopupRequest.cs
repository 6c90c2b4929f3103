// One message pop-up as a screen asks for it; the pop-up queue owns it once pushed.
public class PopupRequest
{
    // Flag: the timeout applies to a request without buttons.
    public const int TimeoutFlag = 0x02;
    // Flag: a newer request is shown in front of this one while it is the head.
    public const int PreemptibleFlag = 0x40;

    public IPopupListener listener;
    public string tag;
    public string text;
    public int flags;
    public int firstButton;
    public int secondButton;
    public float timeout;
    public int picture;

    public bool HasButtons()
    {
        return firstButton != 0 || secondButton != 0;
    }
}
