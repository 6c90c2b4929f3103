using System;

namespace VornaEngine
{
    /// <summary>Saves a private field with the object.</summary>
    [AttributeUsage(AttributeTargets.Field)]
    public sealed class SerializeField : Attribute
    {
    }
}
