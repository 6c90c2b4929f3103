using System.Collections;
using VornaEngine;

// The loading scene's screen: frees the previous scene's memory, then loads the requested scene
// and, when one was given, a second one additively, in the same frame.
public class GUILoadingStateHandler : GUIStateHandler
{
    public const string LoadingSceneName = "Loading";

    public static string nextLevel;
    public static string additiveLevel;
    public static GUILoadingStateHandler Instance;

    public bool started;

    public static void LoadLevel(string level)
    {
        nextLevel = level;
        additiveLevel = null;
        SceneRoute.LoadLevel(LoadingSceneName);
    }

    public static void LoadLevelWith(string level, string additive)
    {
        nextLevel = level;
        additiveLevel = additive;
        SceneRoute.LoadLevel(LoadingSceneName);
    }

    public static void LoadScene(string level)
    {
        LoadLevel(level);
    }

    public static GUILoadingStateHandler GetInstance()
    {
        return Instance;
    }

    void Awake()
    {
        if (!SceneSingleton.Claim(ref Instance, this))
            return;
    }

    void Start()
    {
        InitHandlers();
    }

    void Update()
    {
        if (started || Application.isLoadingLevel)
            return;
        started = true;
        StartCoroutine(Load());
    }

    IEnumerator Load()
    {
        AsyncOperation unloading = Resources.UnloadUnusedAssets();
        while (unloading != null && !unloading.isDone)
            yield return unloading;
        System.GC.Collect();
        started = true;
        if (nextLevel != null)
            SceneRoute.LoadLevel(nextLevel);
        SceneRoute.LoadAdditive(additiveLevel);
    }

    void OnDestroy()
    {
        if (Instance != this)
            return;
        if (child != null)
            child.OnLeave();
        Instance = null;
    }
}
