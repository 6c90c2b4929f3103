using VornaEngine;

// In the first scene: the game objects of online play (the server connection, the session
// mediator, the account flow and its event hub), inactive in the scene, come to life when the
// game plays online; offline they stay as they are.
public class OnlinePlaySwitch : MonoBehaviour
{
    public GameObject[] onlineObjects;

    void Awake()
    {
        if (!GameAssets.OnlineMode || onlineObjects == null)
            return;
        foreach (GameObject online in onlineObjects)
        {
            if (online != null)
                online.active = true;
        }
    }
}
