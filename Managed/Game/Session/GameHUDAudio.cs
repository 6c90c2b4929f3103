using VornaEngine;

// The HUD's sounds and music, each played only while the player has it on.
public partial class GameHUD
{
    public void PlaySound(AudioClip clip)
    {
        if (!GameAssets.SoundEnabled || clip == null)
            return;
        AudioSource source = GetComponent<AudioSource>();
        if (source != null)
            source.PlayOneShot(clip);
    }

    public void PlayMusic(AudioClip clip, bool loop)
    {
        AudioSource source = GetComponent<AudioSource>();
        if (source == null)
            return;
        if (clip == null)
        {
            source.Stop();
            return;
        }
        source.clip = clip;
        source.loop = loop;
        if (GameAssets.MusicEnabled)
            source.Play();
    }

    public void PlayStageMusic()
    {
        if (stageObject == null || !GameAssets.MusicEnabled)
            return;
        AudioSource source = stageObject.GetComponent<AudioSource>();
        if (source != null && source.clip != null)
            source.Play();
    }
}
