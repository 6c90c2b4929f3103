// The screen the menu scene opens on when it next starts, named by its key; used once. A battle's
// result names it before it leaves for the menu scene.
public static class MenuStartScreen
{
    public const string KeyB = "MenuKeyB";
    public const string KeyC = "MenuKeyC";
    public const string KeyD = "MenuKeyD";

    public static string key;
}
