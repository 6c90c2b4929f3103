namespace VornaEngine
{
    /// <summary>The kinds of light.</summary>
    public enum LightType
    {
        /// <summary>A cone from a point.</summary>
        Spot = 0,
        /// <summary>Parallel rays from far away.</summary>
        Directional = 1,
        /// <summary>All round from a point.</summary>
        Point = 2,
        /// <summary>From a rectangle, baked only.</summary>
        Area = 3,
    }
}
