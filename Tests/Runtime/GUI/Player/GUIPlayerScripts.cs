using VornaEngine;

// Two GUI scripts that name themselves on every GUI call, and the frame's Update.
public class GUIScriptA : MonoBehaviour
{
    void Update()
    {
        Debug.Log("GUI test: Update");
    }

    void OnGUI()
    {
        Debug.Log("GUI test: A");
    }
}

public class GUIScriptB : MonoBehaviour
{
    void OnGUI()
    {
        Debug.Log("GUI test: B");
    }
}
