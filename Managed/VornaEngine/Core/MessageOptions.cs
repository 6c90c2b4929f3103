namespace VornaEngine
{
    public enum MessageOptions
    {
        // The engine ignores the value: a message no script receives is dropped either way.
        RequireReceiver = 0,
        DontRequireReceiver = 1,
    }
}
