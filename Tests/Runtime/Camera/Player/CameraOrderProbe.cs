using System;
using VornaEngine;

// On both cameras of the level: the screen camera logs, each frame, whether the texture camera
// (the one with a target texture) had already rendered in that frame. With VORNA_BLIT_CAMERA_TEXTURE=1
// the screen camera copies that texture over the whole screen after it rendered.
public class CameraOrderProbe : MonoBehaviour
{
    static int s_TextureCameraFrame = -1;
    static RenderTexture s_Texture;

    void OnPreRender()
    {
        Camera camera = GetComponent<Camera>();
        if (camera.targetTexture != null)
        {
            s_TextureCameraFrame = Time.frameCount;
            s_Texture = camera.targetTexture;
            return;
        }
        if (s_TextureCameraFrame == Time.frameCount)
            Debug.Log("camera order: texture camera first in frame " + Time.frameCount);
        else
            Debug.Log("camera order: screen camera first in frame " + Time.frameCount);
    }

    void OnPostRender()
    {
        if (GetComponent<Camera>().targetTexture == null && s_Texture != null && Environment.GetEnvironmentVariable("VORNA_BLIT_CAMERA_TEXTURE") == "1")
            Graphics.Blit(s_Texture, (RenderTexture)null);
    }
}
