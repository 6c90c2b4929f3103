using VornaEngine;

// Builds the message pop-up requests of the whole front end.
public class GUIPopup : GUIStateHandler
{
    public static GUIPopup Instance;

    public static GUIPopup GetInstance()
    {
        return Instance;
    }

    // The timeout is kept only with the timeout flag; otherwise the request never closes by itself.
    public static PopupRequest NewRequest(IPopupListener listener, string tag, string text, int flags, int firstButton, int secondButton,
                                          float timeout, int picture)
    {
        PopupRequest request = new PopupRequest();
        request.listener = listener;
        request.tag = tag;
        request.text = text;
        request.flags = flags;
        request.firstButton = firstButton;
        request.secondButton = secondButton;
        request.timeout = (flags & PopupRequest.TimeoutFlag) != 0 ? timeout : -1f;
        request.picture = picture;
        return request;
    }

    void Awake()
    {
        if (!SceneSingleton.Claim(ref Instance, this))
            return;
    }

    void OnDestroy()
    {
        if (Instance == this)
            Instance = null;
    }
}
