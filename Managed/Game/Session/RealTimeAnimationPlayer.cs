using System.Collections.Generic;
using VornaEngine;

// Advances an object's animation states by real time, so they play while the game is paused,
// and tells once when every state has reached its end.
public class RealTimeAnimationPlayer
{
    public delegate void FinishedHandler();

    List<AnimationState> states;
    public event FinishedHandler Finished;
    bool playing;
    bool looping;
    float lastRealTime;

    public bool IsPlaying
    {
        get { return playing; }
    }

    public void Play(Animation animation, bool loop, FinishedHandler finished)
    {
        lastRealTime = Time.realtimeSinceStartup;
        playing = true;
        looping = loop;
        Finished = finished;
        if (states == null)
            states = new List<AnimationState>();
        states.Clear();
        if (animation == null)
            return;
        foreach (AnimationState s in animation)
            states.Add(s);
    }

    public void Tick()
    {
        if (states == null || !playing)
            return;
        float now = Time.realtimeSinceStartup;
        for (int i = states.Count - 1; i >= 0; i--)
        {
            AnimationState s = states[i];
            s.weight = 1.0f;
            s.enabled = true;
            float t = s.time + (now - lastRealTime);
            s.time = t;
            // Not-a-number compares false and keeps the state; a zero length ends at once.
            if (!looping && t >= s.length)
                states.RemoveAt(i);
        }
        if (states.Count == 0)
        {
            playing = false;
            FinishedHandler handler = Finished;
            if (handler != null)
                handler();
        }
        lastRealTime = now;
    }
}
