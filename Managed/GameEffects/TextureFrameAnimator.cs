using VornaEngine;

// Plays a flip-book of textures on the object's material.
public class TextureFrameAnimator : MonoBehaviour
{
    public Texture[] frames;
    public float framesPerSecond = 10.0f;

    public void Update()
    {
        if (frames == null || frames.Length == 0 || renderer == null)
            return;
        renderer.material.mainTexture = frames[FrameAt(Time.timeSinceLevelLoad, framesPerSecond, frames.Length)];
    }

    public static int FrameAt(float time, float framesPerSecond, int count)
    {
        double t = (double)time * framesPerSecond;
        return Mathf.FloorToInt((float)(t % count));
    }
}
