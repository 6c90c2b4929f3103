using System;
using System.Collections;
using VornaEngine;

// Plays the movie VORNA_MOVIE (scaling mode VORNA_MOVIE_SCALING) full screen at the third frame,
// on a real clock stepped by 1/30 s a frame, and tells how far the game's and the real clock moved
// by the next frame; plays the Ogg download VORNA_OGG_URL through the probe's audio source.
public class MovieProbe : MonoBehaviour
{
    private int m_Frame;
    private float m_TimeBefore;
    private float m_RealBefore;
    private string m_Movie;

    void Start()
    {
        VornaTestHooks.SetRealClockStep(1.0 / 30.0);
        Time.captureFramerate = 30;
        m_Movie = Environment.GetEnvironmentVariable("VORNA_MOVIE");
        string ogg = Environment.GetEnvironmentVariable("VORNA_OGG_URL");
        if (!string.IsNullOrEmpty(ogg))
            StartCoroutine(PlayOgg(ogg));
    }

    void Update()
    {
        m_Frame++;
        if (string.IsNullOrEmpty(m_Movie))
            return;
        if (m_Frame == 3)
        {
            string scaling = Environment.GetEnvironmentVariable("VORNA_MOVIE_SCALING");
            m_TimeBefore = Time.time;
            m_RealBefore = Time.realtimeSinceStartup;
            Debug.Log("MovieProbe: playing " + m_Movie);
            Handheld.PlayFullScreenMovie(m_Movie, new Color(0.2f, 0.4f, 0.6f, 1.0f), FullScreenMovieControlMode.Hidden,
                                         (FullScreenMovieScalingMode)int.Parse(string.IsNullOrEmpty(scaling) ? "1" : scaling));
        }
        else if (m_Frame == 4)
            Debug.Log(string.Format("MovieProbe: next frame, game time {0:F4} s, real time {1:F4} s", Time.time - m_TimeBefore,
                                    Time.realtimeSinceStartup - m_RealBefore));
    }

    void OnApplicationPause(bool paused)
    {
        Debug.Log("MovieProbe: paused " + (paused ? "true" : "false") + " at frame " + m_Frame);
    }

    IEnumerator PlayOgg(string url)
    {
        WWW www = new WWW(url);
        yield return www;
        AudioClip clip = www.oggVorbis;
        if (clip == null)
        {
            Debug.Log("MovieProbe: no clip from " + url);
            yield break;
        }
        Debug.Log(string.Format("MovieProbe: clip {0}, {1} Hz, {2:F2} s", clip.name, clip.frequency, clip.length));
        AudioSource source = GetComponent<AudioSource>();
        source.clip = clip;
        source.Play();
    }
}
