using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>A glyph atlas with the measures of its characters.</summary>
    public sealed partial class Font : Object
    {

        // Face names of a dynamic font.
    }
}
