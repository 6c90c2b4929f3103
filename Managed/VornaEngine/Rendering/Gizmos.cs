using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>Debug drawing; the player draws none of it.</summary>
    public sealed partial class Gizmos
    {
        /// <summary>Draws a ray.</summary>
        /// <param name="r">the ray</param>
        public static void DrawRay(Ray r)
        {
            DrawLine(r.origin, r.origin + r.direction);
        }

        /// <summary>Draws a line from a point along a direction.</summary>
        /// <param name="from">the start</param>
        /// <param name="direction">the direction and length</param>
        public static void DrawRay(Vector3 from, Vector3 direction)
        {
            DrawLine(from, from + direction);
        }

        /// <summary>Draws a line.</summary>
        /// <param name="from">the start</param>
        /// <param name="to">the end</param>
        public static void DrawLine(Vector3 from, Vector3 to)
        {
            INTERNAL_CALL_DrawLine(ref from, ref to);
        }

        /// <summary>Draws a wire sphere.</summary>
        /// <param name="center">the centre</param>
        /// <param name="radius">the radius</param>
        public static void DrawWireSphere(Vector3 center, float radius)
        {
            INTERNAL_CALL_DrawWireSphere(ref center, radius);
        }

        /// <summary>Draws a solid sphere.</summary>
        /// <param name="center">the centre</param>
        /// <param name="radius">the radius</param>
        public static void DrawSphere(Vector3 center, float radius)
        {
            INTERNAL_CALL_DrawSphere(ref center, radius);
        }

        /// <summary>Draws a wire box.</summary>
        /// <param name="center">the centre</param>
        /// <param name="size">the size</param>
        public static void DrawWireCube(Vector3 center, Vector3 size)
        {
            INTERNAL_CALL_DrawWireCube(ref center, ref size);
        }

        /// <summary>Draws a solid box.</summary>
        /// <param name="center">the centre</param>
        /// <param name="size">the size</param>
        public static void DrawCube(Vector3 center, Vector3 size)
        {
            INTERNAL_CALL_DrawCube(ref center, ref size);
        }

        /// <summary>Draws an icon.</summary>
        /// <param name="center">where</param>
        /// <param name="name">the icon's file</param>
        /// <param name="allowScaling">whether it scales with distance</param>
        public static void DrawIcon(Vector3 center, string name, bool allowScaling)
        {
            INTERNAL_CALL_DrawIcon(ref center, name, allowScaling);
        }

        /// <summary>Draws an icon that scales with distance.</summary>
        /// <param name="center">where</param>
        /// <param name="name">the icon's file</param>
        public static void DrawIcon(Vector3 center, string name)
        {
            DrawIcon(center, name, true);
        }

        /// <summary>Draws a texture on the screen.</summary>
        /// <param name="screenRect">where</param>
        /// <param name="texture">the texture</param>
        /// <param name="leftBorder">the left border kept unscaled</param>
        /// <param name="rightBorder">the right border</param>
        /// <param name="topBorder">the top border</param>
        /// <param name="bottomBorder">the bottom border</param>
        /// <param name="mat">the material, or null</param>
        public static void DrawGUITexture(Rect screenRect, Texture texture, int leftBorder, int rightBorder, int topBorder, int bottomBorder, Material mat)
        {
            INTERNAL_CALL_DrawGUITexture(ref screenRect, texture, leftBorder, rightBorder, topBorder, bottomBorder, mat);
        }

        /// <summary>Draws a texture on the screen.</summary>
        /// <param name="screenRect">where</param>
        /// <param name="texture">the texture</param>
        /// <param name="leftBorder">the left border kept unscaled</param>
        /// <param name="rightBorder">the right border</param>
        /// <param name="topBorder">the top border</param>
        /// <param name="bottomBorder">the bottom border</param>
        public static void DrawGUITexture(Rect screenRect, Texture texture, int leftBorder, int rightBorder, int topBorder, int bottomBorder)
        {
            DrawGUITexture(screenRect, texture, leftBorder, rightBorder, topBorder, bottomBorder, null);
        }

        /// <summary>Draws a texture on the screen.</summary>
        /// <param name="screenRect">where</param>
        /// <param name="texture">the texture</param>
        /// <param name="mat">the material, or null</param>
        public static void DrawGUITexture(Rect screenRect, Texture texture, Material mat)
        {
            DrawGUITexture(screenRect, texture, 0, 0, 0, 0, mat);
        }

        /// <summary>Draws a texture on the screen.</summary>
        /// <param name="screenRect">where</param>
        /// <param name="texture">the texture</param>
        public static void DrawGUITexture(Rect screenRect, Texture texture)
        {
            DrawGUITexture(screenRect, texture, 0, 0, 0, 0, null);
        }

        /// <summary>Draws a camera frustum.</summary>
        /// <param name="center">the apex</param>
        /// <param name="fov">the vertical field of view, in degrees</param>
        /// <param name="maxRange">the far distance</param>
        /// <param name="minRange">the near distance</param>
        /// <param name="aspect">width over height</param>
        public static void DrawFrustum(Vector3 center, float fov, float maxRange, float minRange, float aspect)
        {
            INTERNAL_CALL_DrawFrustum(ref center, fov, maxRange, minRange, aspect);
        }
    }
}
