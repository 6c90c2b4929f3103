using VornaEngine;

// Turns the sample cube by the same angle every Update, so a frame's picture depends on its
// number and not on the clock.
public class SampleSpinner : MonoBehaviour
{
    public float degreesPerUpdate = 1.5f;

    // Frames of a fixed length keep the cube's bobbing clip on the frame number too.
    void Awake()
    {
        Time.captureFramerate = 60;
    }

    void Update()
    {
        transform.Rotate(0, degreesPerUpdate, 0, Space.World);
    }
}
