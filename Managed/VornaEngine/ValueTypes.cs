namespace VornaEngine
{
    public struct Vector2
    {
        public float x;
        public float y;
    }

    public struct Vector3
    {
        public float x;
        public float y;
        public float z;
    }

    public struct Vector4
    {
        public float x;
        public float y;
        public float z;
        public float w;
    }

    public struct Rect
    {
        public float x;
        public float y;
        public float width;
        public float height;
    }

    public struct Quaternion
    {
        public float x;
        public float y;
        public float z;
        public float w;
    }

    public struct Matrix4x4
    {
    }

    public struct Bounds
    {
    }

    public struct Color
    {
        public float r;
        public float g;
        public float b;
        public float a;
    }

    public struct Color32
    {
        public byte r;
        public byte g;
        public byte b;
        public byte a;
    }

    public struct Resolution
    {
    }

    public struct Particle
    {
    }

    public struct LayerMask
    {
    }

    public struct Keyframe
    {
    }

    public struct BoneWeight
    {
    }
}
