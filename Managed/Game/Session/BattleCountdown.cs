using System.Collections;
using VornaEngine;

// The battle's start countdown: the pictures for 2, 1 and 0 a second apart, each with a pulse,
// then the start picture with its own clip and the HUD's start sound.
public class BattleCountdown : MonoBehaviour
{
    public MonoBehaviour hud;
    public Texture[] digits;

    public const string PulseClip = "CountdownPulse";
    public const string StartClip = "CountdownStart";

    public void Begin(MonoBehaviour hud)
    {
        this.hud = hud;
        StartCoroutine(Run());
    }

    IEnumerator Run()
    {
        ShowStep2();
        yield return new WaitForSeconds(1.0f);
        ShowStep1();
        yield return new WaitForSeconds(1.0f);
        ShowStep0();
        yield return new WaitForSeconds(1.0f);
        ShowGo();
    }

    public void ShowStep2()
    {
        ShowDigit(2);
        PlayPulse();
    }

    public void ShowStep1()
    {
        ShowDigit(1);
        PlayPulse();
    }

    public void ShowStep0()
    {
        ShowDigit(0);
        PlayPulse();
    }

    public void ShowGo()
    {
        ShowDigit(3);
        Animation anim = GetComponent<Animation>();
        if (anim != null)
        {
            anim.Stop();
            anim.Play(StartClip);
        }
        IStartSoundPlayer sound = hud as IStartSoundPlayer;
        if (sound != null)
            sound.PlayStartSound();
    }

    public void PlayPulse()
    {
        Animation anim = GetComponent<Animation>();
        if (anim == null)
            return;
        anim.Stop();
        anim.Play(PulseClip);
    }

    void ShowDigit(int index)
    {
        GUITexture picture = GetComponent<GUITexture>();
        if (picture == null)
            return;
        if (digits == null || index >= digits.Length)
        {
            Debug.LogWarning("BattleCountdown: no picture " + index);
            return;
        }
        picture.texture = digits[index];
    }
}
