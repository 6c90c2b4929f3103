using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public sealed partial class ParticleRenderer : Renderer
    {
        public extern int particleRenderMode
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public extern float lengthScale
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public extern float velocityScale
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public extern float cameraVelocityScale
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public extern float maxParticleSize
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public extern int uvAnimationXTile
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public extern int uvAnimationYTile
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public extern float uvAnimationCycles
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public extern Rect[] uvTiles
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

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
