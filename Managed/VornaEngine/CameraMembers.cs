namespace VornaEngine
{
    public sealed partial class Camera
    {
        const int AllCubeFaces = 63;

        public float fieldOfViewAlias
        {
            get { return fieldOfView; }
            set { fieldOfView = value; }
        }

        public float nearClipPlaneAlias
        {
            get { return nearClipPlane; }
            set { nearClipPlane = value; }
        }

        public float farClipPlaneAlias
        {
            get { return farClipPlane; }
            set { farClipPlane = value; }
        }

        public bool orthographicAlias
        {
            get { return orthographic; }
            set { orthographic = value; }
        }

        public static Camera mainCameraAlias
        {
            get { return main; }
        }

        public bool RenderToCubemap(Cubemap cubemap, int faceMask)
        {
            return Internal_RenderToCubemapTexture(cubemap, faceMask);
        }

        public bool RenderToCubemap(Cubemap cubemap)
        {
            return Internal_RenderToCubemapTexture(cubemap, AllCubeFaces);
        }

        public bool RenderToCubemap(RenderTexture cubemap, int faceMask)
        {
            return Internal_RenderToCubemapRT(cubemap, faceMask);
        }

        public bool RenderToCubemap(RenderTexture cubemap)
        {
            return Internal_RenderToCubemapRT(cubemap, AllCubeFaces);
        }
    }

    public sealed partial class GeometryUtility
    {
        public static Plane[] ExtractFrustumPlanes(Camera camera)
        {
            return ExtractFrustumPlanes(camera.projectionMatrix * camera.worldToCameraMatrix);
        }
    }

    public partial class Light
    {
        // Settings of other platforms, kept so that scripts using them still run.
        public float constantFloatA
        {
            get { return 0f; }
            set { }
        }

        public float constantFloatB
        {
            get { return 0f; }
            set { }
        }

        public bool constantFlag
        {
            get { return true; }
            set { }
        }
    }
}
