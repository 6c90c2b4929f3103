using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public sealed partial class ParticleRenderer : Renderer
    {

        public int uvTileCount
        {
            get { return uvAnimationXTile; }
            set { uvAnimationXTile = value; }
        }

        public float maxSize
        {
            get { return maxParticleSize; }
            set { maxParticleSize = value; }
        }

        // Kept for scripts written against the stretched-particle settings, which this
        // renderer does not have.
        public float cameraDistanceScale
        {
            get { return 0f; }
            set { }
        }

        public float stretchFactor
        {
            get { return 0f; }
            set { }
        }

        public float uvAnimationOffset
        {
            get { return 0f; }
            set { }
        }
    }
}
