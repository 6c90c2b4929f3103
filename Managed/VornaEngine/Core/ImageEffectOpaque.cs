using System;

namespace VornaEngine
{
    /// <summary>Runs an image effect after the opaque objects, before the transparent ones.</summary>
    [AttributeUsage(AttributeTargets.Method)]
    public sealed class ImageEffectOpaque : Attribute
    {
    }
}
