using VornaEngine;

// The platform code the game goes by: the engine's own unless a test has set another.
public static class GamePlatform
{
    static int? code;

    public static int Code
    {
        get { return code.HasValue ? code.Value : (int)Application.platform; }
        set { code = value; }
    }

    // Back to the engine's code.
    public static void Reset()
    {
        code = null;
    }
}
