using VornaEngine;

// On both cameras of the level: the screen camera logs, each frame, whether the texture camera
// (the one with a target texture) had already rendered in that frame.
public class CameraOrderProbe : MonoBehaviour
{
    static int s_TextureCameraFrame = -1;

    void OnPreRender()
    {
        Camera camera = GetComponent<Camera>();
        if (camera.targetTexture != null)
        {
            s_TextureCameraFrame = Time.frameCount;
            return;
        }
        if (s_TextureCameraFrame == Time.frameCount)
            Debug.Log("camera order: texture camera first in frame " + Time.frameCount);
        else
            Debug.Log("camera order: screen camera first in frame " + Time.frameCount);
    }
}
