using System;

namespace VornaEngine
{
    [AttributeUsage(AttributeTargets.Class)]
    public sealed class EditModeScriptAttribute : Attribute
    {
    }
}
