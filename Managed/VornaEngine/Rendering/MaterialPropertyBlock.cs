using System.Runtime.CompilerServices;

namespace VornaEngine
{
    // Property values a renderer or a draw applies over its material.
    public sealed partial class MaterialPropertyBlock
    {
        // The native block; cleared when it is destroyed.
        internal System.IntPtr m_Ptr;

        public MaterialPropertyBlock()
        {
            InitBlock();
        }

        ~MaterialPropertyBlock()
        {
            DestroyBlock();
        }

        public void AddVector(int nameID, Vector4 vector)
        {
            INTERNAL_CALL_AddVector(this, nameID, ref vector);
        }

        public void AddColor(int nameID, Color color)
        {
            INTERNAL_CALL_AddColor(this, nameID, ref color);
        }

        public void AddMatrix(int nameID, Matrix4x4 matrix)
        {
            INTERNAL_CALL_AddMatrix(this, nameID, ref matrix);
        }

        public void AddFloat(string name, float value)
        {
            AddFloat(Shader.PropertyToID(name), value);
        }

        public void AddVector(string name, Vector4 value)
        {
            AddVector(Shader.PropertyToID(name), value);
        }

        public void AddColor(string name, Color value)
        {
            AddColor(Shader.PropertyToID(name), value);
        }

        public void AddMatrix(string name, Matrix4x4 value)
        {
            AddMatrix(Shader.PropertyToID(name), value);
        }
    }
}
