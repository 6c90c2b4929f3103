namespace VornaEngine
{
    // The name scripts know the message options by; the send calls take MessageOptions, whose
    // members have the same values.
    public enum SendMessageOptions
    {
        RequireReceiver = 0,
        DontRequireReceiver = 1,
    }
}
