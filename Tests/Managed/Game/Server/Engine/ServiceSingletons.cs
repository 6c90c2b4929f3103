using VornaEngine;

// The game service and the notice, made on their first use; Drop removes both after a test.
internal static class ServiceSingletons
{
    internal static void Drop()
    {
        foreach (string name in new[] { "GameService", "GUINotice" })
        {
            GameObject o = GameObject.Find(name);
            if (o != null)
                VornaEngine.Object.DestroyImmediate(o);
        }
    }
}
