using VornaEngine;

// The sample level's script: shows that scripts start, update, pause and quit, and that touches
// (or mouse clicks in a window) arrive.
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
        for (int i = 0; i < Input.touchCount; i++)
        {
            Touch touch = Input.GetTouch(i);
            if (touch.phase == TouchPhase.Began || touch.phase == TouchPhase.Ended)
                Debug.Log("SampleLogger: touch " + touch.fingerId + " " + touch.phase);
        }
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
