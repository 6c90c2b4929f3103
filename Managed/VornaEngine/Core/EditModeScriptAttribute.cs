using System;

namespace VornaEngine
{
    /// <summary>Makes a script run in the editor as well as in play.</summary>
    [AttributeUsage(AttributeTargets.Class)]
    public sealed class EditModeScriptAttribute : Attribute
    {
    }
}
