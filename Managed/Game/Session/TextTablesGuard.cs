using VornaEngine;

// Placed in a scene at start-up: leaves one persistent text-table object for the session.
public class TextTablesGuard : MonoBehaviour
{
    public TextTables prefab;

    public static TextTables instance;

    public void Start()
    {
        if (instance != null)
            return;
        instance = GameRoot.GetInstance(prefab);
    }

    void OnLevelWasLoaded(int level)
    {
    }
}
