using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>Immediate drawing over the graphics device.</summary>
    public sealed partial class GL
    {
        /// <summary>Gives a vertex of the primitive being drawn.</summary>
        /// <param name="v">the vertex</param>
        public static void Vertex(Vector3 v)
        {
            INTERNAL_CALL_Vertex(ref v);
        }

        /// <summary>Sets the colour of the next vertices.</summary>
        /// <param name="c">the colour</param>
        public static void Color(Color c)
        {
            INTERNAL_CALL_Color(ref c);
        }

        /// <summary>Sets the texture coordinate of the next vertices.</summary>
        /// <param name="v">the coordinate</param>
        public static void TexCoord(Vector3 v)
        {
            INTERNAL_CALL_TexCoord(ref v);
        }

        /// <summary>Sets the texture coordinate of a texture unit for the next vertices.</summary>
        /// <param name="unit">the unit</param>
        /// <param name="v">the coordinate</param>
        public static void MultiTexCoord(int unit, Vector3 v)
        {
            INTERNAL_CALL_MultiTexCoord(unit, ref v);
        }

        /// <summary>Sets an orthographic projection of the given pixel extent.</summary>
        /// <param name="left">the left edge</param>
        /// <param name="right">the right edge</param>
        /// <param name="bottom">the bottom edge</param>
        /// <param name="top">the top edge</param>
        public static void LoadPixelMatrix(float left, float right, float bottom, float top)
        {
            LoadPixelMatrixArgs(left, right, bottom, top);
        }

        /// <summary>Sets the projection matrix.</summary>
        /// <param name="mat">the matrix</param>
        public static void LoadProjectionMatrix(Matrix4x4 mat)
        {
            INTERNAL_CALL_LoadProjectionMatrix(ref mat);
        }

        /// <summary>Multiplies the model-view matrix by a matrix.</summary>
        /// <param name="mat">the matrix</param>
        public static void MultMatrix(Matrix4x4 mat)
        {
            INTERNAL_CALL_MultMatrix(ref mat);
        }

        /// <summary>A projection matrix as the graphics device needs it.</summary>
        /// <param name="proj">the camera's projection</param>
        /// <param name="renderIntoTexture">whether it renders into a texture</param>
        public static Matrix4x4 GetGPUProjectionMatrix(Matrix4x4 proj, bool renderIntoTexture)
        {
            Matrix4x4 value;
            INTERNAL_CALL_GetGPUProjectionMatrix(ref proj, renderIntoTexture, out value);
            return value;
        }

        /// <summary>Sets the viewport, in pixels.</summary>
        /// <param name="pixelRect">the viewport</param>
        public static void Viewport(Rect pixelRect)
        {
            INTERNAL_CALL_Viewport(ref pixelRect);
        }

        /// <summary>Clears the render target.</summary>
        /// <param name="clearDepth">whether the depth is cleared</param>
        /// <param name="clearColor">whether the colour is cleared</param>
        /// <param name="backgroundColor">the colour cleared to</param>
        public static void Clear(bool clearDepth, bool clearColor, Color backgroundColor)
        {
            INTERNAL_CALL_Clear(clearDepth, clearColor, ref backgroundColor);
        }
    }
}
