using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>Projects a material onto what lies in its frustum.</summary>
    public sealed partial class Projector : Behaviour
    {

        /// <summary>The same as orthographic.</summary>
        public bool isOrthographic
        {
            get { return orthographic; }
            set { orthographic = value; }
        }

        /// <summary>The same as orthographicSize.</summary>
        public float orthographicExtent
        {
            get { return orthographicSize; }
            set { orthographicSize = value; }
        }
    }
}
