using VornaEngine;

// The sample level's script: shows that scripts start, update, pause and quit.
public class SampleLogger : MonoBehaviour
{
    private int m_Updates;

    void Start()
    {
        Debug.Log("SampleLogger: Start");
    }

    void Update()
    {
        m_Updates++;
        if (m_Updates % 60 == 0)
            Debug.Log("SampleLogger: Update " + m_Updates);
    }

    void OnApplicationPause(bool paused)
    {
        Debug.Log("SampleLogger: OnApplicationPause(" + (paused ? "true" : "false") + ")");
    }

    void OnApplicationQuit()
    {
        Debug.Log("SampleLogger: OnApplicationQuit after " + m_Updates + " updates");
    }
}
