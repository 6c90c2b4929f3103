using VornaEngine;
using VornaTest;

[TestFixture]
public class LayeredAnimationStarterTests
{
    static Transform Bone(string name, Transform parent)
    {
        Transform t = new GameObject(name).transform;
        t.parent = parent;
        t.localPosition = Vector3.zero;
        return t;
    }

    static AnimationClip Clip(params string[] paths)
    {
        AnimationClip clip = new AnimationClip();
        foreach (string path in paths)
            clip.SetCurve(path, typeof(Transform), "localPosition.x", AnimationCurve.Linear(0, 5, 1, 5));
        return clip;
    }

    [Test]
    public void TheTwoClipsLoopOnTheirLayersEachOnItsPartOfTheSkeleton()
    {
        GameObject model = new GameObject("Model");
        Transform root = Bone("Bip01", model.transform);
        Transform pelvis = Bone("Bip01 Pelvis", root);
        Transform spine = Bone("Bip01 Spine", pelvis);
        Bone("Bip01 Spine1", spine);
        Transform thigh = Bone("Bip01 L Thigh", pelvis);
        Animation animation = model.AddComponent<Animation>();
        string spinePath = "Bip01/Bip01 Pelvis/Bip01 Spine", thighPath = "Bip01/Bip01 Pelvis/Bip01 L Thigh";
        animation.AddClip(Clip(spinePath, thighPath), LayeredAnimationStarter.UpperClip);
        animation.AddClip(Clip(), LayeredAnimationStarter.LowerClip);
        LayeredAnimationStarter starter = model.AddComponent<LayeredAnimationStarter>();
        starter.Start();
        AnimationState upper = animation[LayeredAnimationStarter.UpperClip], lower = animation[LayeredAnimationStarter.LowerClip];
        Assert.AreEqual(1, upper.layer);
        Assert.AreEqual(2, lower.layer);
        Assert.AreEqual(WrapMode.Loop, upper.wrapMode);
        Assert.AreEqual(WrapMode.Loop, lower.wrapMode);
        Assert.IsTrue(animation.IsPlaying(LayeredAnimationStarter.UpperClip) && animation.IsPlaying(LayeredAnimationStarter.LowerClip),
            "both play, on layers of their own");
        animation.Sample();
        Assert.AreEqual(5f, spine.localPosition.x, "the upper clip moves the spine");
        Assert.AreEqual(0f, thigh.localPosition.x, "but not the legs, outside its mix");
        VornaEngine.Object.DestroyImmediate(model);
    }
}
