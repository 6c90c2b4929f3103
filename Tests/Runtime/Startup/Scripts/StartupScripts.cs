using System.Runtime.CompilerServices;
using VornaEngine;

namespace StartupScripts
{
    // The test's recording calls.
    public static class Probe
    {
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern void Log(string text);
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern bool CancelsQuit();
    }

    // Logs the player's messages; cancels the quit through the engine API while the test asks it to.
    public class Listener : MonoBehaviour
    {
        void OnApplicationPause(bool paused)
        {
            Probe.Log("OnApplicationPause " + paused);
        }

        void OnApplicationQuit()
        {
            Probe.Log("OnApplicationQuit");
            if (Probe.CancelsQuit())
                Application.CancelQuit();
        }

        void OnLevelWasLoaded(int level)
        {
            Probe.Log("OnLevelWasLoaded " + level + " of " + Application.levelCount + ", now " + Application.loadedLevel + " " + Application.loadedLevelName);
        }
    }

    // A timed effect: logs its awake and first update, then destroys its own game object.
    public class LifeCounter : MonoBehaviour
    {
        void Awake()
        {
            Probe.Log("Awake " + name);
        }

        void Update()
        {
            Probe.Log("Update " + name);
            Destroy(gameObject);
        }
    }
}
