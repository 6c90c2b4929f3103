using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>Renders the scene from its object's place into the screen or a render texture.</summary>
    public sealed partial class Camera : Behaviour
    {
        /// <summary>Makes the projection follow the camera's settings again.</summary>
        public void ResetProjectionMatrix()
        {
            INTERNAL_CALL_ResetProjectionMatrix(this);
        }

        /// <summary>Makes the world-to-camera matrix follow the object's transform again.</summary>
        public void ResetWorldToCameraMatrix()
        {
            INTERNAL_CALL_ResetWorldToCameraMatrix(this);
        }

        /// <summary>Makes the aspect follow the screen's again.</summary>
        public void ResetAspect()
        {
            INTERNAL_CALL_ResetAspect(this);
        }

        /// <summary>Renders with the objects' own shaders again.</summary>
        public void ResetReplacementShader()
        {
            INTERNAL_CALL_ResetReplacementShader(this);
        }

        /// <summary>A world point on the screen: x and y in pixels, z the distance from the camera.</summary>
        /// <param name="position">the point</param>
        public Vector3 WorldToScreenPoint(Vector3 position)
        {
            Vector3 value;
            INTERNAL_CALL_WorldToScreenPoint(this, ref position, out value);
            return value;
        }

        /// <summary>A world point in the viewport: x and y from 0 to 1, z the distance from the camera.</summary>
        /// <param name="position">the point</param>
        public Vector3 WorldToViewportPoint(Vector3 position)
        {
            Vector3 value;
            INTERNAL_CALL_WorldToViewportPoint(this, ref position, out value);
            return value;
        }

        /// <summary>A viewport point in the world; z is the distance from the camera.</summary>
        /// <param name="position">the point</param>
        public Vector3 ViewportToWorldPoint(Vector3 position)
        {
            Vector3 value;
            INTERNAL_CALL_ViewportToWorldPoint(this, ref position, out value);
            return value;
        }

        /// <summary>A screen point in the world; z is the distance from the camera.</summary>
        /// <param name="position">the point</param>
        public Vector3 ScreenToWorldPoint(Vector3 position)
        {
            Vector3 value;
            INTERNAL_CALL_ScreenToWorldPoint(this, ref position, out value);
            return value;
        }

        /// <summary>A screen point in the viewport.</summary>
        /// <param name="position">the point</param>
        public Vector3 ScreenToViewportPoint(Vector3 position)
        {
            Vector3 value;
            INTERNAL_CALL_ScreenToViewportPoint(this, ref position, out value);
            return value;
        }

        /// <summary>A viewport point on the screen.</summary>
        /// <param name="position">the point</param>
        public Vector3 ViewportToScreenPoint(Vector3 position)
        {
            Vector3 value;
            INTERNAL_CALL_ViewportToScreenPoint(this, ref position, out value);
            return value;
        }

        /// <summary>The ray from the camera through a screen point.</summary>
        /// <param name="position">the point, in pixels</param>
        public Ray ScreenPointToRay(Vector3 position)
        {
            Ray value;
            INTERNAL_CALL_ScreenPointToRay(this, ref position, out value);
            return value;
        }

        /// <summary>The ray from the camera through a viewport point.</summary>
        /// <param name="position">the point, from 0 to 1</param>
        public Ray ViewportPointToRay(Vector3 position)
        {
            Ray value;
            INTERNAL_CALL_ViewportPointToRay(this, ref position, out value);
            return value;
        }

        const int AllCubeFaces = 63;

        /// <summary>The same as fieldOfView.</summary>
        public float fieldOfViewAlias
        {
            get { return fieldOfView; }
            set { fieldOfView = value; }
        }

        /// <summary>The same as nearClipPlane.</summary>
        public float nearClipPlaneAlias
        {
            get { return nearClipPlane; }
            set { nearClipPlane = value; }
        }

        /// <summary>The same as farClipPlane.</summary>
        public float farClipPlaneAlias
        {
            get { return farClipPlane; }
            set { farClipPlane = value; }
        }

        /// <summary>The same as orthographic.</summary>
        public bool orthographicAlias
        {
            get { return orthographic; }
            set { orthographic = value; }
        }

        /// <summary>The same as main.</summary>
        public static Camera mainCameraAlias
        {
            get { return main; }
        }

        /// <summary>Renders the scene into faces of a cubemap from the camera's position; false when it cannot.</summary>
        /// <param name="cubemap">the target</param>
        /// <param name="faceMask">one bit per face, from bit 0 for +X</param>
        public bool RenderToCubemap(Cubemap cubemap, int faceMask)
        {
            return Internal_RenderToCubemapTexture(cubemap, faceMask);
        }

        /// <summary>Renders the scene into every face of a cubemap from the camera's position; false when it cannot.</summary>
        public bool RenderToCubemap(Cubemap cubemap)
        {
            return Internal_RenderToCubemapTexture(cubemap, AllCubeFaces);
        }

        /// <summary>Renders the scene into faces of a cube render texture from the camera's position; false when it cannot.</summary>
        /// <param name="cubemap">the target</param>
        /// <param name="faceMask">one bit per face, from bit 0 for +X</param>
        public bool RenderToCubemap(RenderTexture cubemap, int faceMask)
        {
            return Internal_RenderToCubemapRT(cubemap, faceMask);
        }

        /// <summary>Renders the scene into every face of a cube render texture from the camera's position; false when it cannot.</summary>
        public bool RenderToCubemap(RenderTexture cubemap)
        {
            return Internal_RenderToCubemapRT(cubemap, AllCubeFaces);
        }
    }
}
