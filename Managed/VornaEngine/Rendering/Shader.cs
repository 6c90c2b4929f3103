using System.Runtime.CompilerServices;

namespace VornaEngine
{
    // A shader asset, and the global shader state.
    public sealed partial class Shader : Object
    {

        public static void SetGlobalColor(string propertyName, Color color)
        {
            INTERNAL_CALL_SetGlobalColor(propertyName, ref color);
        }

        public static void SetGlobalMatrix(string propertyName, Matrix4x4 matrix)
        {
            INTERNAL_CALL_SetGlobalMatrix(propertyName, ref matrix);
        }

        public static void SetGlobalVector(string propertyName, Vector4 vec)
        {
            SetGlobalColor(propertyName, new Color(vec.x, vec.y, vec.z, vec.w));
        }
    }
}
