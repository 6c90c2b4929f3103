using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>A shader asset, and the global shader state.</summary>
    public sealed partial class Shader : Object
    {

        /// <summary>Sets a colour for every shader.</summary>
        /// <param name="propertyName">the property</param>
        /// <param name="color">the value</param>
        public static void SetGlobalColor(string propertyName, Color color)
        {
            INTERNAL_CALL_SetGlobalColor(propertyName, ref color);
        }

        /// <summary>Sets a matrix for every shader.</summary>
        /// <param name="propertyName">the property</param>
        /// <param name="matrix">the value</param>
        public static void SetGlobalMatrix(string propertyName, Matrix4x4 matrix)
        {
            INTERNAL_CALL_SetGlobalMatrix(propertyName, ref matrix);
        }

        /// <summary>Sets a vector for every shader.</summary>
        /// <param name="propertyName">the property</param>
        /// <param name="vec">the value</param>
        public static void SetGlobalVector(string propertyName, Vector4 vec)
        {
            SetGlobalColor(propertyName, new Color(vec.x, vec.y, vec.z, vec.w));
        }
    }
}
