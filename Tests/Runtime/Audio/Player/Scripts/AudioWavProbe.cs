using VornaEngine;

// Plays a script-made 1 kHz sine of 0.5 (48 kHz, mono, 3D) from the source of its game object at
// volume 0.5 with logarithmic rolloff from 1 unit.
public class AudioWavProbe : MonoBehaviour
{
    void Start()
    {
        const int rate = 48000;
        AudioClip clip = AudioClip.Create("sine", rate, 1, rate, true, false);
        float[] samples = new float[rate];
        for (int i = 0; i < samples.Length; i++)
            samples[i] = (float)(0.5 * System.Math.Sin(2.0 * System.Math.PI * 1000.0 * i / rate));
        clip.SetData(samples, 0);
        AudioSource source = (AudioSource)GetComponent(typeof(AudioSource));
        source.clip = clip;
        source.volume = 0.5f;
        source.rolloffMode = AudioRolloffMode.Logarithmic;
        source.minDistance = 1.0f;
        source.Play();
        Debug.Log("AudioWavProbe: playing at " + AudioSettings.outputSampleRate);
    }
}
