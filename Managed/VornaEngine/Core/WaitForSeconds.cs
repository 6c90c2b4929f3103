namespace VornaEngine
{
    /// <summary>Yielded by a coroutine: resumes it after a time.</summary>
    public sealed class WaitForSeconds
    {
        private float m_Seconds;

        /// <summary>Waits the given time, scaled by the time scale.</summary>
        /// <param name="seconds">the time</param>
        public WaitForSeconds(float seconds)
        {
            m_Seconds = seconds;
        }
    }
}
