using VornaEngine;

// Plays two shared effect objects one after the other at its own place, each with a one-shot
// burst, and hides them after fixed times.
public class EffectSequence : MonoBehaviour
{
    public const string FirstEffectName = "EffectSequenceFirst";
    public const string SecondEffectName = "EffectSequenceSecond";
    public const float SecondDelay = 1.03f;
    public const float FirstShown = 1.03f;
    public const float SecondShown = 3.8f;

    public GameObject firstPrefab;
    public GameObject secondPrefab;
    public GameObject firstBurstPrefab;
    public GameObject secondBurstPrefab;

    // Shared by every sequence; an effect destroyed with its scene is made again in the next.
    public static GameObject firstEffect;
    public static GameObject secondEffect;

    void Start()
    {
        Play();
    }

    public void Play()
    {
        if (firstEffect == null && firstPrefab != null)
            firstEffect = Make(firstPrefab, FirstEffectName);
        Place(firstEffect);
        PlayFirst();
        if (secondEffect == null && secondPrefab != null)
            secondEffect = Make(secondPrefab, SecondEffectName);
        Place(secondEffect);
        Invoke("PlaySecond", SecondDelay);
    }

    static GameObject Make(GameObject prefab, string objectName)
    {
        GameObject made = (GameObject)Instantiate(prefab);
        made.name = objectName;
        return made;
    }

    void Place(GameObject effect)
    {
        if (effect == null)
            return;
        effect.transform.position = transform.position;
        effect.transform.rotation = transform.rotation;
        effect.SetActiveRecursively(false);
    }

    void Show(GameObject effect, GameObject burst)
    {
        if (effect == null)
            return;
        effect.SetActiveRecursively(true);
        if (burst != null)
            Instantiate(burst, transform.position, transform.rotation);
        Animation clip = effect.GetComponent<Animation>();
        if (clip != null)
        {
            if (clip.isPlaying)
                clip.Stop();
            clip.Play();
        }
    }

    public void PlayFirst()
    {
        Show(firstEffect, firstBurstPrefab);
        Invoke("HideFirst", FirstShown);
    }

    public void HideFirst()
    {
        if (firstEffect != null)
            firstEffect.SetActiveRecursively(false);
    }

    public void PlaySecond()
    {
        Show(secondEffect, secondBurstPrefab);
        Invoke("HideSecond", SecondShown);
    }

    public void HideSecond()
    {
        if (secondEffect != null)
            secondEffect.SetActiveRecursively(false);
    }
}
