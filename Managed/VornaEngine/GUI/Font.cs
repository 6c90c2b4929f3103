using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    // A glyph atlas with the measures of its characters.
    public sealed partial class Font : Object
    {

        // Face names of a dynamic font.
    }
}
