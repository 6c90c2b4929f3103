using VornaEngine;

// Writes the measured frames per second into a 3D text about once a second.
public class FrameRateMeter : MonoBehaviour
{
    public const string Format = "{0:F1} FPS";

    public TextMesh label;
    public int frames;
    public float intervalStart;
    public float now;

    void Start()
    {
        intervalStart = Time.realtimeSinceStartup;
        frames = 0;
    }

    void Update()
    {
        frames += 1;
        now = Time.realtimeSinceStartup;
        if (now - intervalStart >= 1.0f && frames >= 5)
        {
            if (label != null)
                label.text = string.Format(System.Globalization.CultureInfo.InvariantCulture, Format, frames / (now - intervalStart));
            frames = 0;
            intervalStart = now;
        }
    }
}
