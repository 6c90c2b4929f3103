using System.Collections;

namespace VornaEngine
{
    /// <summary>The legacy ways Play starts an animation.</summary>
    public enum AnimationPlayMode
    {
        /// <summary>Stops the other animations.</summary>
        Stop = 0,
        /// <summary>Starts after the other animations.</summary>
        Queue = 1,
        /// <summary>Mixes with the other animations.</summary>
        Mix = 2
    }
}
