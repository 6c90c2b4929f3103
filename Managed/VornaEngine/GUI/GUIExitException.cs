using System;

namespace VornaEngine
{
    /// <summary>Thrown to leave the running OnGUI early and without an error.</summary>
    public sealed class GUIExitException : Exception
    {
        /// <summary>The exception.</summary>
        public GUIExitException()
        {
        }
    }
}
