namespace VornaEngine
{
    /// <summary>Yielded by a coroutine: resumes it after the next physics step.</summary>
    public sealed class WaitForFixedUpdate
    {
    }
}
