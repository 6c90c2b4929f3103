using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public sealed partial class Projector : Behaviour
    {

        public bool isOrthographic
        {
            get { return orthographic; }
            set { orthographic = value; }
        }

        public float orthographicExtent
        {
            get { return orthographicSize; }
            set { orthographicSize = value; }
        }
    }
}
