using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>Property values a renderer or a draw applies over its material.</summary>
    public sealed partial class MaterialPropertyBlock
    {
        // The native block; cleared when it is destroyed.
        internal System.IntPtr m_Ptr;

        /// <summary>An empty block.</summary>
        public MaterialPropertyBlock()
        {
            InitBlock();
        }

        /// <summary>Frees the engine block.</summary>
        ~MaterialPropertyBlock()
        {
            DestroyBlock();
        }

        /// <summary>Adds a vector value.</summary>
        /// <param name="nameID">the property's id</param>
        /// <param name="vector">the value</param>
        public void AddVector(int nameID, Vector4 vector)
        {
            INTERNAL_CALL_AddVector(this, nameID, ref vector);
        }

        /// <summary>Adds a colour value.</summary>
        /// <param name="nameID">the property's id</param>
        /// <param name="color">the value</param>
        public void AddColor(int nameID, Color color)
        {
            INTERNAL_CALL_AddColor(this, nameID, ref color);
        }

        /// <summary>Adds a matrix value.</summary>
        /// <param name="nameID">the property's id</param>
        /// <param name="matrix">the value</param>
        public void AddMatrix(int nameID, Matrix4x4 matrix)
        {
            INTERNAL_CALL_AddMatrix(this, nameID, ref matrix);
        }

        /// <summary>Adds a number value.</summary>
        /// <param name="name">the property</param>
        /// <param name="value">the value</param>
        public void AddFloat(string name, float value)
        {
            AddFloat(Shader.PropertyToID(name), value);
        }

        /// <summary>Adds a vector value.</summary>
        /// <param name="name">the property</param>
        /// <param name="value">the value</param>
        public void AddVector(string name, Vector4 value)
        {
            AddVector(Shader.PropertyToID(name), value);
        }

        /// <summary>Adds a colour value.</summary>
        /// <param name="name">the property</param>
        /// <param name="value">the value</param>
        public void AddColor(string name, Color value)
        {
            AddColor(Shader.PropertyToID(name), value);
        }

        /// <summary>Adds a matrix value.</summary>
        /// <param name="name">the property</param>
        /// <param name="value">the value</param>
        public void AddMatrix(string name, Matrix4x4 value)
        {
            AddMatrix(Shader.PropertyToID(name), value);
        }
    }
}
