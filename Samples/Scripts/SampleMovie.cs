using VornaEngine;

// Plays the sample movie full screen when F2 is pressed (letters go to the text field) or the
// screen is touched with two fingers; a touch ends it after half a second.
public class SampleMovie : MonoBehaviour
{
    void Update()
    {
        bool twoFingers = Input.touchCount == 2 && Input.GetTouch(1).phase == TouchPhase.Began;
        if (Input.GetKeyDown(KeyCode.F2) || twoFingers)
        {
            Debug.Log("SampleMovie: playing SampleMovie.mp4");
            Handheld.PlayFullScreenMovie("SampleMovie.mp4", Color.black, FullScreenMovieControlMode.CancelOnInput,
                                         FullScreenMovieScalingMode.AspectFit);
        }
    }

    void OnApplicationPause(bool paused)
    {
        if (!paused)
            Debug.Log("SampleMovie: back in the game");
    }
}
