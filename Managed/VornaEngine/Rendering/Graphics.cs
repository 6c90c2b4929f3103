using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>Drawing outside the renderers: immediate meshes and textures, vertex lights.</summary>
    public sealed partial class Graphics
    {
        /// <summary>Draws a mesh now, every sub-mesh, with the current material pass.</summary>
        /// <param name="mesh">the mesh</param>
        /// <param name="position">where</param>
        /// <param name="rotation">how it is turned</param>
        public static void DrawMeshNow(Mesh mesh, Vector3 position, Quaternion rotation)
        {
            INTERNAL_CALL_Internal_DrawMeshNow1(mesh, ref position, ref rotation);
        }

        /// <summary>Draws one sub-mesh now with the current material pass.</summary>
        /// <param name="mesh">the mesh</param>
        /// <param name="matrix">the placement</param>
        /// <param name="materialIndex">the sub-mesh, -1 for all</param>
        public static void DrawMeshNow(Mesh mesh, Matrix4x4 matrix, int materialIndex)
        {
            INTERNAL_CALL_Internal_DrawMeshNow2(mesh, ref matrix, materialIndex);
        }

        /// <summary>Draws a texture on the screen now, in GUI pixels.</summary>
        /// <param name="screenRect">where</param>
        /// <param name="texture">the texture</param>
        /// <param name="sourceRect">the part of the texture, from 0 to 1</param>
        /// <param name="leftBorder">the left border kept unscaled</param>
        /// <param name="rightBorder">the right border</param>
        /// <param name="topBorder">the top border</param>
        /// <param name="bottomBorder">the bottom border</param>
        /// <param name="color">the tint</param>
        /// <param name="mat">the material, or null for the default</param>
        public static void DrawTexture(Rect screenRect, Texture texture, Rect sourceRect, int leftBorder, int rightBorder, int topBorder, int bottomBorder, Color color, Material mat)
        {
            DrawTextureTinted(screenRect, texture, sourceRect, leftBorder, rightBorder, topBorder, bottomBorder, color, mat);
        }

        // Mid grey at half alpha, as bytes: through a Color it would truncate to 127.
        static readonly Color32 DefaultTextureTint = new Color32(128, 128, 128, 128);
        static readonly Rect WholeTexture = new Rect(0, 0, 1, 1);

        /// <summary>Queues a mesh to draw this frame, as a renderer would.</summary>
        /// <param name="mesh">the mesh</param>
        /// <param name="position">where</param>
        /// <param name="rotation">how it is turned</param>
        /// <param name="material">the material</param>
        /// <param name="layer">the layer</param>
        public static void DrawMesh(Mesh mesh, Vector3 position, Quaternion rotation, Material material, int layer)
        {
            DrawMesh(mesh, position, rotation, material, layer, null, 0, null, true, true);
        }

        /// <summary>Queues a mesh to draw this frame.</summary>
        /// <param name="mesh">the mesh</param>
        /// <param name="position">where</param>
        /// <param name="rotation">how it is turned</param>
        /// <param name="material">the material</param>
        /// <param name="layer">the layer</param>
        /// <param name="camera">the only camera that draws it, or null for all</param>
        public static void DrawMesh(Mesh mesh, Vector3 position, Quaternion rotation, Material material, int layer, Camera camera)
        {
            DrawMesh(mesh, position, rotation, material, layer, camera, 0, null, true, true);
        }

        /// <summary>Queues a sub-mesh to draw this frame.</summary>
        /// <param name="mesh">the mesh</param>
        /// <param name="position">where</param>
        /// <param name="rotation">how it is turned</param>
        /// <param name="material">the material</param>
        /// <param name="layer">the layer</param>
        /// <param name="camera">the only camera that draws it, or null for all</param>
        /// <param name="submeshIndex">the sub-mesh</param>
        public static void DrawMesh(Mesh mesh, Vector3 position, Quaternion rotation, Material material, int layer, Camera camera, int submeshIndex)
        {
            DrawMesh(mesh, position, rotation, material, layer, camera, submeshIndex, null, true, true);
        }

        /// <summary>Queues a sub-mesh to draw this frame with property values.</summary>
        /// <param name="mesh">the mesh</param>
        /// <param name="position">where</param>
        /// <param name="rotation">how it is turned</param>
        /// <param name="material">the material</param>
        /// <param name="layer">the layer</param>
        /// <param name="camera">the only camera that draws it, or null for all</param>
        /// <param name="submeshIndex">the sub-mesh</param>
        /// <param name="properties">values applied over the material</param>
        public static void DrawMesh(Mesh mesh, Vector3 position, Quaternion rotation, Material material, int layer, Camera camera, int submeshIndex, MaterialPropertyBlock properties)
        {
            DrawMesh(mesh, position, rotation, material, layer, camera, submeshIndex, properties, true, true);
        }

        /// <summary>Queues a sub-mesh to draw this frame with property values and shadow settings.</summary>
        /// <param name="mesh">the mesh</param>
        /// <param name="position">where</param>
        /// <param name="rotation">how it is turned</param>
        /// <param name="material">the material</param>
        /// <param name="layer">the layer</param>
        /// <param name="camera">the only camera that draws it, or null for all</param>
        /// <param name="submeshIndex">the sub-mesh</param>
        /// <param name="properties">values applied over the material</param>
        /// <param name="castShadows">whether it casts shadows</param>
        /// <param name="receiveShadows">whether it receives them</param>
        public static void DrawMesh(Mesh mesh, Vector3 position, Quaternion rotation, Material material, int layer, Camera camera, int submeshIndex, MaterialPropertyBlock properties, bool castShadows, bool receiveShadows)
        {
            DrawMeshPoseArguments arguments = new DrawMeshPoseArguments();
            arguments.mesh = mesh;
            arguments.position = position;
            arguments.rotation = rotation;
            arguments.material = material;
            arguments.layer = layer;
            arguments.camera = camera;
            arguments.submeshIndex = submeshIndex;
            arguments.properties = properties;
            Internal_DrawMeshTR(ref arguments, castShadows, receiveShadows);
        }

        /// <summary>Queues a mesh to draw this frame, as a renderer would.</summary>
        /// <param name="mesh">the mesh</param>
        /// <param name="matrix">the placement</param>
        /// <param name="material">the material</param>
        /// <param name="layer">the layer</param>
        public static void DrawMesh(Mesh mesh, Matrix4x4 matrix, Material material, int layer)
        {
            DrawMesh(mesh, matrix, material, layer, null, 0, null, true, true);
        }

        /// <summary>Queues a mesh to draw this frame.</summary>
        /// <param name="mesh">the mesh</param>
        /// <param name="matrix">the placement</param>
        /// <param name="material">the material</param>
        /// <param name="layer">the layer</param>
        /// <param name="camera">the only camera that draws it, or null for all</param>
        public static void DrawMesh(Mesh mesh, Matrix4x4 matrix, Material material, int layer, Camera camera)
        {
            DrawMesh(mesh, matrix, material, layer, camera, 0, null, true, true);
        }

        /// <summary>Queues a sub-mesh to draw this frame.</summary>
        /// <param name="mesh">the mesh</param>
        /// <param name="matrix">the placement</param>
        /// <param name="material">the material</param>
        /// <param name="layer">the layer</param>
        /// <param name="camera">the only camera that draws it, or null for all</param>
        /// <param name="submeshIndex">the sub-mesh</param>
        public static void DrawMesh(Mesh mesh, Matrix4x4 matrix, Material material, int layer, Camera camera, int submeshIndex)
        {
            DrawMesh(mesh, matrix, material, layer, camera, submeshIndex, null, true, true);
        }

        /// <summary>Queues a sub-mesh to draw this frame with property values.</summary>
        /// <param name="mesh">the mesh</param>
        /// <param name="matrix">the placement</param>
        /// <param name="material">the material</param>
        /// <param name="layer">the layer</param>
        /// <param name="camera">the only camera that draws it, or null for all</param>
        /// <param name="submeshIndex">the sub-mesh</param>
        /// <param name="properties">values applied over the material</param>
        public static void DrawMesh(Mesh mesh, Matrix4x4 matrix, Material material, int layer, Camera camera, int submeshIndex, MaterialPropertyBlock properties)
        {
            DrawMesh(mesh, matrix, material, layer, camera, submeshIndex, properties, true, true);
        }

        /// <summary>Queues a sub-mesh to draw this frame with property values and shadow settings.</summary>
        /// <param name="mesh">the mesh</param>
        /// <param name="matrix">the placement</param>
        /// <param name="material">the material</param>
        /// <param name="layer">the layer</param>
        /// <param name="camera">the only camera that draws it, or null for all</param>
        /// <param name="submeshIndex">the sub-mesh</param>
        /// <param name="properties">values applied over the material</param>
        /// <param name="castShadows">whether it casts shadows</param>
        /// <param name="receiveShadows">whether it receives them</param>
        public static void DrawMesh(Mesh mesh, Matrix4x4 matrix, Material material, int layer, Camera camera, int submeshIndex, MaterialPropertyBlock properties, bool castShadows, bool receiveShadows)
        {
            DrawMeshMatrixArguments arguments = new DrawMeshMatrixArguments();
            arguments.mesh = mesh;
            arguments.matrix = matrix;
            arguments.material = material;
            arguments.layer = layer;
            arguments.camera = camera;
            arguments.submeshIndex = submeshIndex;
            arguments.properties = properties;
            Internal_DrawMeshMatrix(ref arguments, castShadows, receiveShadows);
        }

        // The engine's position-and-rotation call draws every sub-mesh; one sub-mesh goes through
        // the matrix call with the same placement.
        /// <summary>Draws a sub-mesh now, or every sub-mesh for -1, with the current material pass.</summary>
        /// <param name="mesh">the mesh</param>
        /// <param name="position">where</param>
        /// <param name="rotation">how it is turned</param>
        /// <param name="materialIndex">the sub-mesh, -1 for all</param>
        public static void DrawMeshNow(Mesh mesh, Vector3 position, Quaternion rotation, int materialIndex)
        {
            if (materialIndex == -1)
                DrawMeshNow(mesh, position, rotation);
            else
                DrawMeshNow(mesh, Matrix4x4.TRS(position, rotation, Vector3.one), materialIndex);
        }

        /// <summary>Draws a mesh now, every sub-mesh, with the current material pass.</summary>
        /// <param name="mesh">the mesh</param>
        /// <param name="matrix">the placement</param>
        public static void DrawMeshNow(Mesh mesh, Matrix4x4 matrix)
        {
            DrawMeshNow(mesh, matrix, -1);
        }

        /// <summary>The same as DrawMeshNow.</summary>
        /// <param name="mesh">the mesh</param>
        /// <param name="position">where</param>
        /// <param name="rotation">how it is turned</param>
        public static void RenderMeshNow(Mesh mesh, Vector3 position, Quaternion rotation)
        {
            DrawMeshNow(mesh, position, rotation, -1);
        }

        /// <summary>The same as DrawMeshNow.</summary>
        /// <param name="mesh">the mesh</param>
        /// <param name="position">where</param>
        /// <param name="rotation">how it is turned</param>
        /// <param name="materialIndex">the sub-mesh, -1 for all</param>
        public static void RenderMeshNow(Mesh mesh, Vector3 position, Quaternion rotation, int materialIndex)
        {
            DrawMeshNow(mesh, position, rotation, materialIndex);
        }

        /// <summary>The same as DrawMeshNow.</summary>
        /// <param name="mesh">the mesh</param>
        /// <param name="matrix">the placement</param>
        public static void RenderMeshNow(Mesh mesh, Matrix4x4 matrix)
        {
            DrawMeshNow(mesh, matrix, -1);
        }

        /// <summary>The same as DrawMeshNow.</summary>
        /// <param name="mesh">the mesh</param>
        /// <param name="matrix">the placement</param>
        /// <param name="materialIndex">the sub-mesh, -1 for all</param>
        public static void RenderMeshNow(Mesh mesh, Matrix4x4 matrix, int materialIndex)
        {
            DrawMeshNow(mesh, matrix, materialIndex);
        }

        static void DrawTextureTinted(Rect screenRect, Texture texture, Rect sourceRect, int leftBorder, int rightBorder, int topBorder, int bottomBorder, Color32 color, Material mat)
        {
            InternalDrawTextureArguments arguments = new InternalDrawTextureArguments();
            arguments.screenRect = screenRect;
            arguments.texture = texture;
            arguments.sourceRect = sourceRect;
            arguments.leftBorder = leftBorder;
            arguments.rightBorder = rightBorder;
            arguments.topBorder = topBorder;
            arguments.bottomBorder = bottomBorder;
            arguments.color = color;
            arguments.mat = mat;
            DrawTexture(ref arguments);
        }

        /// <summary>Draws a texture on the screen now, in GUI pixels.</summary>
        /// <param name="screenRect">where</param>
        /// <param name="texture">the texture</param>
        public static void DrawTexture(Rect screenRect, Texture texture)
        {
            DrawTextureTinted(screenRect, texture, WholeTexture, 0, 0, 0, 0, DefaultTextureTint, null);
        }

        /// <summary>Draws a texture on the screen now with a material.</summary>
        /// <param name="screenRect">where</param>
        /// <param name="texture">the texture</param>
        /// <param name="mat">the material, or null for the default</param>
        public static void DrawTexture(Rect screenRect, Texture texture, Material mat)
        {
            DrawTextureTinted(screenRect, texture, WholeTexture, 0, 0, 0, 0, DefaultTextureTint, mat);
        }

        /// <summary>Draws a texture on the screen now with borders kept unscaled.</summary>
        /// <param name="screenRect">where</param>
        /// <param name="texture">the texture</param>
        /// <param name="leftBorder">the left border</param>
        /// <param name="rightBorder">the right border</param>
        /// <param name="topBorder">the top border</param>
        /// <param name="bottomBorder">the bottom border</param>
        public static void DrawTexture(Rect screenRect, Texture texture, int leftBorder, int rightBorder, int topBorder, int bottomBorder)
        {
            DrawTextureTinted(screenRect, texture, WholeTexture, leftBorder, rightBorder, topBorder, bottomBorder, DefaultTextureTint, null);
        }

        /// <summary>Draws a texture on the screen now with borders kept unscaled and a material.</summary>
        /// <param name="screenRect">where</param>
        /// <param name="texture">the texture</param>
        /// <param name="leftBorder">the left border</param>
        /// <param name="rightBorder">the right border</param>
        /// <param name="topBorder">the top border</param>
        /// <param name="bottomBorder">the bottom border</param>
        /// <param name="mat">the material, or null for the default</param>
        public static void DrawTexture(Rect screenRect, Texture texture, int leftBorder, int rightBorder, int topBorder, int bottomBorder, Material mat)
        {
            DrawTextureTinted(screenRect, texture, WholeTexture, leftBorder, rightBorder, topBorder, bottomBorder, DefaultTextureTint, mat);
        }

        /// <summary>Draws part of a texture on the screen now with borders kept unscaled.</summary>
        /// <param name="screenRect">where</param>
        /// <param name="texture">the texture</param>
        /// <param name="sourceRect">the part, from 0 to 1</param>
        /// <param name="leftBorder">the left border</param>
        /// <param name="rightBorder">the right border</param>
        /// <param name="topBorder">the top border</param>
        /// <param name="bottomBorder">the bottom border</param>
        public static void DrawTexture(Rect screenRect, Texture texture, Rect sourceRect, int leftBorder, int rightBorder, int topBorder, int bottomBorder)
        {
            DrawTextureTinted(screenRect, texture, sourceRect, leftBorder, rightBorder, topBorder, bottomBorder, DefaultTextureTint, null);
        }

        /// <summary>Draws part of a texture on the screen now with borders kept unscaled and a material.</summary>
        /// <param name="screenRect">where</param>
        /// <param name="texture">the texture</param>
        /// <param name="sourceRect">the part, from 0 to 1</param>
        /// <param name="leftBorder">the left border</param>
        /// <param name="rightBorder">the right border</param>
        /// <param name="topBorder">the top border</param>
        /// <param name="bottomBorder">the bottom border</param>
        /// <param name="mat">the material, or null for the default</param>
        public static void DrawTexture(Rect screenRect, Texture texture, Rect sourceRect, int leftBorder, int rightBorder, int topBorder, int bottomBorder, Material mat)
        {
            DrawTextureTinted(screenRect, texture, sourceRect, leftBorder, rightBorder, topBorder, bottomBorder, DefaultTextureTint, mat);
        }

        /// <summary>Draws part of a texture on the screen now, tinted, with borders kept unscaled.</summary>
        /// <param name="screenRect">where</param>
        /// <param name="texture">the texture</param>
        /// <param name="sourceRect">the part, from 0 to 1</param>
        /// <param name="leftBorder">the left border</param>
        /// <param name="rightBorder">the right border</param>
        /// <param name="topBorder">the top border</param>
        /// <param name="bottomBorder">the bottom border</param>
        /// <param name="color">the tint</param>
        public static void DrawTexture(Rect screenRect, Texture texture, Rect sourceRect, int leftBorder, int rightBorder, int topBorder, int bottomBorder, Color color)
        {
            DrawTexture(screenRect, texture, sourceRect, leftBorder, rightBorder, topBorder, bottomBorder, color, null);
        }

        /// <summary>Copies a texture into a render texture through every pass of a material.</summary>
        /// <param name="source">the texture</param>
        /// <param name="dest">the target, or null for the screen</param>
        /// <param name="mat">the material</param>
        public static void Blit(Texture source, RenderTexture dest, Material mat)
        {
            Blit(source, dest, mat, -1);
        }

        /// <summary>Copies a texture into a render texture through one pass of a material.</summary>
        /// <param name="source">the texture</param>
        /// <param name="dest">the target, or null for the screen</param>
        /// <param name="mat">the material</param>
        /// <param name="pass">the pass, -1 for all</param>
        public static void Blit(Texture source, RenderTexture dest, Material mat, int pass)
        {
            Internal_BlitMaterial(source, dest, mat, pass, true);
        }

        /// <summary>Copies a texture into the active render target through a material.</summary>
        /// <param name="source">the texture</param>
        /// <param name="mat">the material</param>
        public static void Blit(Texture source, Material mat)
        {
            Blit(source, mat, -1);
        }

        /// <summary>Copies a texture into the active render target through one pass of a material.</summary>
        /// <param name="source">the texture</param>
        /// <param name="mat">the material</param>
        /// <param name="pass">the pass, -1 for all</param>
        public static void Blit(Texture source, Material mat, int pass)
        {
            Internal_BlitMaterial(source, null, mat, pass, false);
        }

        /// <summary>Copies a texture into a render texture, sampling it at several offsets.</summary>
        /// <param name="source">the texture</param>
        /// <param name="dest">the target</param>
        /// <param name="mat">the material</param>
        /// <param name="offsets">the sampling offsets, in pixels</param>
        public static void BlitMultiTap(Texture source, RenderTexture dest, Material mat, params Vector2[] offsets)
        {
            Internal_BlitMultiTap(source, dest, mat, offsets);
        }

        /// <summary>Renders into a render texture from now on; null for the screen.</summary>
        /// <param name="rt">the target</param>
        public static void SetRenderTarget(RenderTexture rt)
        {
            Internal_SetRT(rt);
        }

        /// <summary>Renders into a colour and a depth buffer from now on.</summary>
        /// <param name="colorBuffer">the colour buffer</param>
        /// <param name="depthBuffer">the depth buffer</param>
        public static void SetRenderTarget(RenderBufferRef colorBuffer, RenderBufferRef depthBuffer)
        {
            Internal_SetRTBuffer(ref colorBuffer, ref depthBuffer);
        }

        /// <summary>Renders into several colour buffers and a depth buffer from now on.</summary>
        /// <param name="colorBuffers">the colour buffers</param>
        /// <param name="depthBuffer">the depth buffer</param>
        public static void SetRenderTarget(RenderBufferRef[] colorBuffers, RenderBufferRef depthBuffer)
        {
            Internal_SetRTBuffers(colorBuffers, ref depthBuffer);
        }

        /// <summary>The colour buffer rendered into.</summary>
        public static RenderBufferRef activeColorBuffer
        {
            get { RenderBufferRef buffer; GetActiveColorBuffer(out buffer); return buffer; }
        }

        /// <summary>The depth buffer rendered into.</summary>
        public static RenderBufferRef activeDepthBuffer
        {
            get { RenderBufferRef buffer; GetActiveDepthBuffer(out buffer); return buffer; }
        }

        /// <summary>The graphics device's name.</summary>
        public static string deviceName
        {
            get { return SystemInfo.graphicsDeviceName; }
        }

        /// <summary>The graphics device's vendor.</summary>
        public static string deviceVendor
        {
            get { return SystemInfo.graphicsDeviceVendor; }
        }

        /// <summary>The graphics API's version.</summary>
        public static string deviceVersion
        {
            get { return SystemInfo.graphicsDeviceVersion; }
        }

        /// <summary>The same as SystemInfo.supportsVertexPrograms.</summary>
        public static bool supportsVertexProgram
        {
            get { return SystemInfo.supportsVertexPrograms; }
        }
    }
}
