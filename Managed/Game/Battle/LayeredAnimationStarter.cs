using VornaEngine;

// Starts two looping clips on two layers, each restricted to part of the skeleton (upper and lower
// body).
public class LayeredAnimationStarter : MonoBehaviour
{
    public const string UpperClip = "Upper";
    public const string LowerClip = "Lower";
    public static readonly string[] BonePaths =
    {
        "Bip01/Bip01 Pelvis/Bip01 Spine",
        "Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1",
        "Bip01/Bip01 Pelvis",
        "Bip01",
        "Bip01/Bip01 Pelvis/Bip01 L Thigh",
    };

    public void Start()
    {
        Animation a = GetComponent<Animation>();
        if (a == null)
            return;
        AnimationState upper = a[UpperClip];
        AnimationState lower = a[LowerClip];
        if (upper != null)
        {
            upper.layer = 1;
            upper.wrapMode = WrapMode.Loop;
            Mix(upper, 3, false);
            Mix(upper, 2, false);
            Mix(upper, 0, true);
            Mix(upper, 1, true);
        }
        if (lower != null)
        {
            lower.layer = 2;
            lower.wrapMode = WrapMode.Loop;
            Mix(lower, 4, true);
        }
        if (upper != null)
            a.Play(UpperClip);
        if (lower != null)
            a.Play(LowerClip);
    }

    void Mix(AnimationState state, int path, bool recursive)
    {
        Transform bone = transform.Find(BonePaths[path]);
        if (bone != null)
            state.AddMixingTransform(bone, recursive);
    }
}
