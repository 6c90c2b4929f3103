// What every root screen does on waking: the session's scene changes go through the loading
// scene, and the game service exists before the game data reports to it.
public static class GUIRootWakeUp
{
    public static void Prepare()
    {
        SceneRoute.LoadWith = GUILoadingStateHandler.LoadLevelWith;
        GameService.GetInstance();
    }
}
