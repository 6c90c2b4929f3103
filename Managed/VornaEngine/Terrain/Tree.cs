using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>A tree's component, holding its tree data.</summary>
    public sealed partial class Tree : Component
    {
    }
}
