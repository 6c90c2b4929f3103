using System;

namespace VornaEngine
{
    /// <summary>Marks an image effect that turns a high dynamic range picture into a low one.</summary>
    [AttributeUsage(AttributeTargets.Method)]
    public sealed class ImageEffectTransformsToLDR : Attribute
    {
    }
}
