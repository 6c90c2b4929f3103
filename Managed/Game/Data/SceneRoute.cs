using VornaEngine;

// The scene loads of the session: plain level loads, or a stage's two scenes through the loading
// screen, which the screens' loading handler offers by setting LoadWith.
public static class SceneRoute
{
    public delegate void LoadPair(string main, string additive);

    public static LoadPair LoadWith;
    // Replaces the engine's loads in tests.
    public static System.Action<string> LoadLevelHook;
    public static System.Action<string> LoadAdditiveHook;

    public static void LoadLevel(string scene)
    {
        if (LoadLevelHook != null)
            LoadLevelHook(scene);
        else
            Application.LoadLevel(scene);
    }

    public static void LoadStage(string main, string additive)
    {
        if (GameAssets.UseLoadingScreen && LoadWith != null)
        {
            LoadWith(main, additive);
            return;
        }
        LoadLevel(main);
        LoadAdditive(additive);
    }

    // A stage without a second scene names none: nothing is loaded then.
    public static void LoadAdditive(string scene)
    {
        if (string.IsNullOrEmpty(scene))
            return;
        if (LoadAdditiveHook != null)
            LoadAdditiveHook(scene);
        else
            Application.LoadLevelAdditive(scene);
    }
}
