using VornaEngine;

// The HUD's sounds and music through its audio source, each played only while the player has
// it on, and the stage's own music.
public class HudAudio
{
    readonly GameHUD hud;

    public HudAudio(GameHUD hud)
    {
        this.hud = hud;
    }

    public void PlaySound(AudioClip clip)
    {
        if (!GameAssets.SoundEnabled || clip == null)
            return;
        AudioSource source = hud.GetComponent<AudioSource>();
        if (source != null)
            source.PlayOneShot(clip);
    }

    public void PlayMusic(AudioClip clip, bool loop)
    {
        AudioSource source = hud.GetComponent<AudioSource>();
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
        if (hud.stageObject == null || !GameAssets.MusicEnabled)
            return;
        AudioSource source = hud.stageObject.GetComponent<AudioSource>();
        if (source != null && source.clip != null)
            source.Play();
    }
}
