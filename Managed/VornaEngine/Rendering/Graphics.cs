using System.Runtime.CompilerServices;

namespace VornaEngine
{
    // Drawing outside the renderers: immediate meshes and textures, vertex lights.
    public sealed partial class Graphics
    {
        public static void DrawMeshNow(Mesh mesh, Vector3 position, Quaternion rotation)
        {
            INTERNAL_CALL_Internal_DrawMeshNow1(mesh, ref position, ref rotation);
        }

        public static void DrawMeshNow(Mesh mesh, Matrix4x4 matrix, int materialIndex)
        {
            INTERNAL_CALL_Internal_DrawMeshNow2(mesh, ref matrix, materialIndex);
        }

        public static void DrawTexture(Rect screenRect, Texture texture, Rect sourceRect, int leftBorder, int rightBorder, int topBorder, int bottomBorder, Color color, Material mat)
        {
            DrawTextureTinted(screenRect, texture, sourceRect, leftBorder, rightBorder, topBorder, bottomBorder, color, mat);
        }

        // Mid grey at half alpha, as bytes: through a Color it would truncate to 127.
        static readonly Color32 DefaultTextureTint = new Color32(128, 128, 128, 128);
        static readonly Rect WholeTexture = new Rect(0, 0, 1, 1);

        public static void DrawMesh(Mesh mesh, Vector3 position, Quaternion rotation, Material material, int layer)
        {
            DrawMesh(mesh, position, rotation, material, layer, null, 0, null, true, true);
        }

        public static void DrawMesh(Mesh mesh, Vector3 position, Quaternion rotation, Material material, int layer, Camera camera)
        {
            DrawMesh(mesh, position, rotation, material, layer, camera, 0, null, true, true);
        }

        public static void DrawMesh(Mesh mesh, Vector3 position, Quaternion rotation, Material material, int layer, Camera camera, int submeshIndex)
        {
            DrawMesh(mesh, position, rotation, material, layer, camera, submeshIndex, null, true, true);
        }

        public static void DrawMesh(Mesh mesh, Vector3 position, Quaternion rotation, Material material, int layer, Camera camera, int submeshIndex, MaterialPropertyBlock properties)
        {
            DrawMesh(mesh, position, rotation, material, layer, camera, submeshIndex, properties, true, true);
        }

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

        public static void DrawMesh(Mesh mesh, Matrix4x4 matrix, Material material, int layer)
        {
            DrawMesh(mesh, matrix, material, layer, null, 0, null, true, true);
        }

        public static void DrawMesh(Mesh mesh, Matrix4x4 matrix, Material material, int layer, Camera camera)
        {
            DrawMesh(mesh, matrix, material, layer, camera, 0, null, true, true);
        }

        public static void DrawMesh(Mesh mesh, Matrix4x4 matrix, Material material, int layer, Camera camera, int submeshIndex)
        {
            DrawMesh(mesh, matrix, material, layer, camera, submeshIndex, null, true, true);
        }

        public static void DrawMesh(Mesh mesh, Matrix4x4 matrix, Material material, int layer, Camera camera, int submeshIndex, MaterialPropertyBlock properties)
        {
            DrawMesh(mesh, matrix, material, layer, camera, submeshIndex, properties, true, true);
        }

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
        public static void DrawMeshNow(Mesh mesh, Vector3 position, Quaternion rotation, int materialIndex)
        {
            if (materialIndex == -1)
                DrawMeshNow(mesh, position, rotation);
            else
                DrawMeshNow(mesh, Matrix4x4.TRS(position, rotation, Vector3.one), materialIndex);
        }

        public static void DrawMeshNow(Mesh mesh, Matrix4x4 matrix)
        {
            DrawMeshNow(mesh, matrix, -1);
        }

        public static void RenderMeshNow(Mesh mesh, Vector3 position, Quaternion rotation)
        {
            DrawMeshNow(mesh, position, rotation, -1);
        }

        public static void RenderMeshNow(Mesh mesh, Vector3 position, Quaternion rotation, int materialIndex)
        {
            DrawMeshNow(mesh, position, rotation, materialIndex);
        }

        public static void RenderMeshNow(Mesh mesh, Matrix4x4 matrix)
        {
            DrawMeshNow(mesh, matrix, -1);
        }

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

        public static void DrawTexture(Rect screenRect, Texture texture)
        {
            DrawTextureTinted(screenRect, texture, WholeTexture, 0, 0, 0, 0, DefaultTextureTint, null);
        }

        public static void DrawTexture(Rect screenRect, Texture texture, Material mat)
        {
            DrawTextureTinted(screenRect, texture, WholeTexture, 0, 0, 0, 0, DefaultTextureTint, mat);
        }

        public static void DrawTexture(Rect screenRect, Texture texture, int leftBorder, int rightBorder, int topBorder, int bottomBorder)
        {
            DrawTextureTinted(screenRect, texture, WholeTexture, leftBorder, rightBorder, topBorder, bottomBorder, DefaultTextureTint, null);
        }

        public static void DrawTexture(Rect screenRect, Texture texture, int leftBorder, int rightBorder, int topBorder, int bottomBorder, Material mat)
        {
            DrawTextureTinted(screenRect, texture, WholeTexture, leftBorder, rightBorder, topBorder, bottomBorder, DefaultTextureTint, mat);
        }

        public static void DrawTexture(Rect screenRect, Texture texture, Rect sourceRect, int leftBorder, int rightBorder, int topBorder, int bottomBorder)
        {
            DrawTextureTinted(screenRect, texture, sourceRect, leftBorder, rightBorder, topBorder, bottomBorder, DefaultTextureTint, null);
        }

        public static void DrawTexture(Rect screenRect, Texture texture, Rect sourceRect, int leftBorder, int rightBorder, int topBorder, int bottomBorder, Material mat)
        {
            DrawTextureTinted(screenRect, texture, sourceRect, leftBorder, rightBorder, topBorder, bottomBorder, DefaultTextureTint, mat);
        }

        public static void DrawTexture(Rect screenRect, Texture texture, Rect sourceRect, int leftBorder, int rightBorder, int topBorder, int bottomBorder, Color color)
        {
            DrawTexture(screenRect, texture, sourceRect, leftBorder, rightBorder, topBorder, bottomBorder, color, null);
        }

        public static void Blit(Texture source, RenderTexture dest, Material mat)
        {
            Blit(source, dest, mat, -1);
        }

        public static void Blit(Texture source, RenderTexture dest, Material mat, int pass)
        {
            Internal_BlitMaterial(source, dest, mat, pass, true);
        }

        public static void Blit(Texture source, Material mat)
        {
            Blit(source, mat, -1);
        }

        public static void Blit(Texture source, Material mat, int pass)
        {
            Internal_BlitMaterial(source, null, mat, pass, false);
        }

        public static void BlitMultiTap(Texture source, RenderTexture dest, Material mat, params Vector2[] offsets)
        {
            Internal_BlitMultiTap(source, dest, mat, offsets);
        }

        public static void SetRenderTarget(RenderTexture rt)
        {
            Internal_SetRT(rt);
        }

        public static void SetRenderTarget(RenderBufferRef colorBuffer, RenderBufferRef depthBuffer)
        {
            Internal_SetRTBuffer(ref colorBuffer, ref depthBuffer);
        }

        public static void SetRenderTarget(RenderBufferRef[] colorBuffers, RenderBufferRef depthBuffer)
        {
            Internal_SetRTBuffers(colorBuffers, ref depthBuffer);
        }

        public static RenderBufferRef activeColorBuffer
        {
            get { RenderBufferRef buffer; GetActiveColorBuffer(out buffer); return buffer; }
        }

        public static RenderBufferRef activeDepthBuffer
        {
            get { RenderBufferRef buffer; GetActiveDepthBuffer(out buffer); return buffer; }
        }

        public static string deviceName
        {
            get { return SystemInfo.graphicsDeviceName; }
        }

        public static string deviceVendor
        {
            get { return SystemInfo.graphicsDeviceVendor; }
        }

        public static string deviceVersion
        {
            get { return SystemInfo.graphicsDeviceVersion; }
        }

        public static bool supportsVertexProgram
        {
            get { return SystemInfo.supportsVertexPrograms; }
        }
    }
}
