using System;
using VornaEngine;

// The sample level's script: shows that scripts start, update, pause and quit.
public class SampleLogger : MonoBehaviour
{
    private int m_Updates;

    void Start()
    {
        Console.WriteLine("SampleLogger: Start");
    }

    void Update()
    {
        m_Updates++;
        if (m_Updates % 60 == 0)
            Console.WriteLine("SampleLogger: Update " + m_Updates);
    }

    void OnApplicationPause(bool paused)
    {
        Console.WriteLine("SampleLogger: OnApplicationPause(" + (paused ? "true" : "false") + ")");
    }

    void OnApplicationQuit()
    {
        Console.WriteLine("SampleLogger: OnApplicationQuit after " + m_Updates + " updates");
    }
}
