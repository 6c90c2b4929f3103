namespace VornaEngine
{
    /// <summary>A lens flare asset.</summary>
    public sealed partial class Flare : Object
    {
    }
}
