using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>Draws a legacy emitter's particles.</summary>
    public sealed partial class ParticleRenderer : Renderer
    {

        /// <summary>The number of tiles of the texture's animation.</summary>
        public int uvTileCount
        {
            get { return uvAnimationXTile; }
            set { uvAnimationXTile = value; }
        }

        /// <summary>The largest size of a particle, as a part of the screen.</summary>
        public float maxSize
        {
            get { return maxParticleSize; }
            set { maxParticleSize = value; }
        }

        /// <summary>
        /// Kept for scripts written against the stretched-particle settings, which this
        /// renderer does not have.
        /// </summary>
        public float cameraDistanceScale
        {
            get { return 0f; }
            set { }
        }

        /// <summary>Kept for scripts written against the stretched-particle settings.</summary>
        public float stretchFactor
        {
            get { return 0f; }
            set { }
        }

        /// <summary>Kept for scripts written against the texture-animation settings.</summary>
        public float uvAnimationOffset
        {
            get { return 0f; }
            set { }
        }
    }
}
