using VornaEngine;

// A screenshot component that removes itself on wake-up, so its capture key never acts.
public class ScreenshotTaker : MonoBehaviour
{
    public KeyCode captureKey = KeyCode.F12;

    void Awake()
    {
        Destroy(this);
    }

    void Update()
    {
        if (Input.GetKeyDown(captureKey))
            Application.CaptureScreenshot("screenshot.png");
    }
}
