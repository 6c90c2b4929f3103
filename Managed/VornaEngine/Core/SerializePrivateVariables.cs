using System;

namespace VornaEngine
{
    /// <summary>Saves every private field of the class with the object.</summary>
    public sealed class SerializePrivateVariables : Attribute
    {
    }
}
