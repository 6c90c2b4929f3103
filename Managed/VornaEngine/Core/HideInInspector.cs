using System;

namespace VornaEngine
{
    /// <summary>Keeps a serialized field out of the inspector.</summary>
    [AttributeUsage(AttributeTargets.Field)]
    public sealed class HideInInspector : Attribute
    {
    }
}
