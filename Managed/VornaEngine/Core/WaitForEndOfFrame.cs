namespace VornaEngine
{
    /// <summary>Yielded by a coroutine: resumes it once the frame is drawn.</summary>
    public sealed class WaitForEndOfFrame
    {
    }
}
