namespace VornaEngine
{
    /// <summary>The primitive shapes an object can be made of.</summary>
    public enum PrimitiveType
    {
        /// <summary>A sphere.</summary>
        Sphere = 0,
        /// <summary>A capsule.</summary>
        Capsule = 1,
        /// <summary>A cylinder.</summary>
        Cylinder = 2,
        /// <summary>A cube.</summary>
        Cube = 3,
        /// <summary>A plane.</summary>
        Plane = 4,
    }
}
