using System.Runtime.CompilerServices;

namespace VornaEngine
{
    // Immediate drawing over the graphics device.
    public sealed partial class GL
    {

        public static void Vertex(Vector3 v)
        {
            INTERNAL_CALL_Vertex(ref v);
        }

        public static void Color(Color c)
        {
            INTERNAL_CALL_Color(ref c);
        }

        public static void TexCoord(Vector3 v)
        {
            INTERNAL_CALL_TexCoord(ref v);
        }

        public static void MultiTexCoord(int unit, Vector3 v)
        {
            INTERNAL_CALL_MultiTexCoord(unit, ref v);
        }

        public static void LoadPixelMatrix(float left, float right, float bottom, float top)
        {
            LoadPixelMatrixArgs(left, right, bottom, top);
        }

        public static void LoadProjectionMatrix(Matrix4x4 mat)
        {
            INTERNAL_CALL_LoadProjectionMatrix(ref mat);
        }

        public static Matrix4x4 modelview
        {
            get { Matrix4x4 value; INTERNAL_get_modelview(out value); return value; }
            set { INTERNAL_set_modelview(ref value); }
        }

        public static void MultMatrix(Matrix4x4 mat)
        {
            INTERNAL_CALL_MultMatrix(ref mat);
        }

        public static Matrix4x4 GetGPUProjectionMatrix(Matrix4x4 proj, bool renderIntoTexture)
        {
            Matrix4x4 value;
            INTERNAL_CALL_GetGPUProjectionMatrix(ref proj, renderIntoTexture, out value);
            return value;
        }

        public static void Viewport(Rect pixelRect)
        {
            INTERNAL_CALL_Viewport(ref pixelRect);
        }

        public static void Clear(bool clearDepth, bool clearColor, Color backgroundColor)
        {
            INTERNAL_CALL_Clear(clearDepth, clearColor, ref backgroundColor);
        }
    }
}
