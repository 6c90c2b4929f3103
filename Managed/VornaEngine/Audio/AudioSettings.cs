using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>The audio output's settings.</summary>
    public sealed partial class AudioSettings
    {
        /// <summary>Not used: the settings are static.</summary>
        public AudioSettings()
        {
        }
    }
}
