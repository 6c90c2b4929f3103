using VornaEngine;

// Asks the player before quitting; button 1 of its question quits through GameExit.
public class QuitConfirmation : MonoBehaviour, IQuitListener, IPopupListener
{
    static QuitConfirmation live;

    // Where the question is shown; set by the screen kit.
    public static IPopupPrompt PopupQueue;

    void Awake()
    {
        if (!PersistentSingleton.Claim(ref live, this))
            return;
    }

    void Start()
    {
        GameExit.Register(this);
    }

    void OnDestroy()
    {
        PersistentSingleton.Release(ref live, this);
        GameExit.Unregister(this);
    }

    public static QuitConfirmation GetInstance()
    {
        if (live == null)
            live = new GameObject(GameTexts.QuitConfirmationObjectName).AddComponent<QuitConfirmation>();
        return live;
    }

    public void Show()
    {
        if (PopupQueue == null)
        {
            Debug.LogError(GameTexts.NoPopupQueue);
            return;
        }
        PopupQueue.Push(this, GameTexts.QuitPopupTag, GameRoot.GetText(16, 50), 1, 1, 2, 1.0f, -1);
    }

    // The popup closes on every answer.
    public bool OnPopupButton(string tag, int button)
    {
        if (tag == GameTexts.QuitPopupTag && button == 1)
            GameExit.Quit();
        return true;
    }

    public void OnQuit()
    {
    }
}
