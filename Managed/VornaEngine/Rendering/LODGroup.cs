using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public sealed partial class LODGroup : Component
    {
        public Vector3 localReferencePoint
        {
            get { Vector3 value; INTERNAL_get_localReferencePoint(out value); return value; }
            set { INTERNAL_set_localReferencePoint(ref value); }
        }
    }
}
