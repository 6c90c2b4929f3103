using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public sealed partial class Tree : Component
    {
    }
}
