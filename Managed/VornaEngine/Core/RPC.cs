using System;

namespace VornaEngine
{
    /// <summary>Marks a method that other machines can call through a network view.</summary>
    [AttributeUsage(AttributeTargets.Method)]
    public sealed class RPC : Attribute
    {
    }
}
