using System;

namespace VornaEngine
{
    // Thrown to leave the running OnGUI early and without an error.
    public sealed class GUIExitException : Exception
    {
        public GUIExitException()
        {
        }
    }
}
