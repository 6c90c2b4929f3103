using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public sealed partial class Camera : Behaviour
    {

        public Color backgroundColor
        {
            get { Color value; INTERNAL_get_backgroundColor(out value); return value; }
            set { INTERNAL_set_backgroundColor(ref value); }
        }

        public Rect rect
        {
            get { Rect value; INTERNAL_get_rect(out value); return value; }
            set { INTERNAL_set_rect(ref value); }
        }

        public Vector3 velocity
        {
            get { Vector3 value; INTERNAL_get_velocity(out value); return value; }
        }

        public Rect pixelRect
        {
            get { Rect value; INTERNAL_get_pixelRect(out value); return value; }
            set { INTERNAL_set_pixelRect(ref value); }
        }

        public Matrix4x4 projectionMatrix
        {
            get { Matrix4x4 value; INTERNAL_get_projectionMatrix(out value); return value; }
            set { INTERNAL_set_projectionMatrix(ref value); }
        }

        public Matrix4x4 worldToCameraMatrix
        {
            get { Matrix4x4 value; INTERNAL_get_worldToCameraMatrix(out value); return value; }
            set { INTERNAL_set_worldToCameraMatrix(ref value); }
        }

        public Matrix4x4 cameraToWorldMatrix
        {
            get { Matrix4x4 value; INTERNAL_get_cameraToWorldMatrix(out value); return value; }
        }

        public void ResetProjectionMatrix()
        {
            INTERNAL_CALL_ResetProjectionMatrix(this);
        }

        public void ResetWorldToCameraMatrix()
        {
            INTERNAL_CALL_ResetWorldToCameraMatrix(this);
        }

        public void ResetAspect()
        {
            INTERNAL_CALL_ResetAspect(this);
        }

        public void ResetReplacementShader()
        {
            INTERNAL_CALL_ResetReplacementShader(this);
        }

        public Vector3 WorldToScreenPoint(Vector3 position)
        {
            Vector3 value;
            INTERNAL_CALL_WorldToScreenPoint(this, ref position, out value);
            return value;
        }

        public Vector3 WorldToViewportPoint(Vector3 position)
        {
            Vector3 value;
            INTERNAL_CALL_WorldToViewportPoint(this, ref position, out value);
            return value;
        }

        public Vector3 ViewportToWorldPoint(Vector3 position)
        {
            Vector3 value;
            INTERNAL_CALL_ViewportToWorldPoint(this, ref position, out value);
            return value;
        }

        public Vector3 ScreenToWorldPoint(Vector3 position)
        {
            Vector3 value;
            INTERNAL_CALL_ScreenToWorldPoint(this, ref position, out value);
            return value;
        }

        public Vector3 ScreenToViewportPoint(Vector3 position)
        {
            Vector3 value;
            INTERNAL_CALL_ScreenToViewportPoint(this, ref position, out value);
            return value;
        }

        public Vector3 ViewportToScreenPoint(Vector3 position)
        {
            Vector3 value;
            INTERNAL_CALL_ViewportToScreenPoint(this, ref position, out value);
            return value;
        }

        public Ray ScreenPointToRay(Vector3 position)
        {
            Ray value;
            INTERNAL_CALL_ScreenPointToRay(this, ref position, out value);
            return value;
        }

        public Ray ViewportPointToRay(Vector3 position)
        {
            Ray value;
            INTERNAL_CALL_ViewportPointToRay(this, ref position, out value);
            return value;
        }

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
}
