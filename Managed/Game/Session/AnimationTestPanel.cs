using VornaEngine;

// Developer panel: plays, pauses, loops and scrubs one clip of the object's animation.
public class AnimationTestPanel : MonoBehaviour
{
    public string clipName;
    public float speed = 1.0f;
    public Rect playRect = new Rect(10, 110, 60, 30);
    public Rect pauseRect = new Rect(90, 110, 60, 30);
    public Rect loopRect = new Rect(170, 110, 60, 30);
    public Rect sliderRect = new Rect(10, 180, 500, 16);
    public float minSliderWidth = 16.0f;
    public float shortClipLength = 2.0f;
    public Rect timeRect = new Rect(10, 200, 200, 30);
    public bool paused;
    public bool looping;
    public float currentTime;

    void Start()
    {
        if (!GameAssets.DebugMode)
            enabled = false;
    }

    AnimationState State()
    {
        Animation a = GetComponent<Animation>();
        if (a == null || string.IsNullOrEmpty(clipName))
            return null;
        return a[clipName];
    }

    void PlayClip(AnimationState state)
    {
        state.wrapMode = looping ? WrapMode.Loop : WrapMode.Once;
        GetComponent<Animation>().Play(clipName, PlayMode.StopAll);
    }

    void OnGUI()
    {
        AnimationState state = State();
        if (GUI.Button(playRect, "Play") && state != null)
        {
            paused = false;
            state.speed = speed;
            PlayClip(state);
            currentTime = 0.0f;
        }
        if (GUI.Button(pauseRect, "Pause") && state != null)
        {
            paused = true;
            state.speed = 0.0f;
        }
        bool loop = GUI.Toggle(loopRect, looping, "Loop");
        if (loop != looping && state != null)
        {
            looping = loop;
            state.wrapMode = looping ? WrapMode.Loop : WrapMode.Once;
            if (!paused && !GetComponent<Animation>().IsPlaying(clipName))
                PlayClip(state);
        }
        if (state == null)
            return;
        float length = state.length;
        Rect slider = sliderRect;
        if (length < shortClipLength)
            slider.width = Mathf.Lerp(minSliderWidth, sliderRect.width, length / shortClipLength);
        float moved = GUI.HorizontalSlider(slider, currentTime, 0.0f, length);
        if (paused)
        {
            if (moved != currentTime)
            {
                currentTime = moved;
                gameObject.SampleAnimation(state.clip, currentTime);
            }
        }
        else
            currentTime = state.time;
        GUI.Label(timeRect, string.Format(System.Globalization.CultureInfo.InvariantCulture, "{0:0.00} / {1:0.00}", currentTime, length));
    }
}
