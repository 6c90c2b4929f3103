using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>An area of wind that bends trees and details.</summary>
    public sealed partial class WindZone : Component
    {
    }
}
