using VornaEngine;

// An animated object of the tutorial scene whose clips call it by name: play a clip, show or hide
// an object, advance the tutorial.
public class TutorialActor : MonoBehaviour
{
    public const string LoopingClip = "Idle";

    public new Animation animation;
    public Component target;
    public TutorialSceneBase scene;

    void Start()
    {
        if (animation == null)
            return;
        AnimationState looping = animation[LoopingClip];
        if (looping != null)
            looping.wrapMode = WrapMode.Loop;
    }

    public void PlayClip(string name)
    {
        if (animation != null)
            animation.Play(name);
    }

    public void ShowTarget(bool on)
    {
        if (target != null)
            target.gameObject.SetActiveRecursively(on);
    }

    public void Advance(object ignored)
    {
        if (scene != null)
            scene.NextStep();
    }
}
