using System;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// Cloth components made at run time, without a mesh: settings are kept and clamped all the same.
[TestFixture]
public class ClothScriptTests
{
    static float Value(string text)
    {
        return float.Parse(text, System.Globalization.CultureInfo.InvariantCulture);
    }

    static List<string> ErrorsOf(Action action)
    {
        List<string> errors = new List<string>();
        Application.RegisterLogCallback((condition, stackTrace, type) =>
        {
            if (type == LogType.Error)
                errors.Add(condition);
        });
        try
        {
            action();
        }
        finally
        {
            Application.RegisterLogCallback(null);
        }
        return errors;
    }

    [Test]
    public void SettingsOutOfRangeAreLoggedAndClamped()
    {
        GameObject holder = new GameObject("Sheet");
        InteractiveCloth cloth = (InteractiveCloth)holder.AddComponent(typeof(InteractiveCloth));
        List<string> errors = ErrorsOf(() => cloth.bendingStiffness = Value("1.5"));
        Assert.AreEqual(new[] { "value must be smaller than or equal to 1" }, errors.ToArray());
        Assert.AreEqual(1.0f, cloth.bendingStiffness);
        errors = ErrorsOf(() => cloth.thickness = Value("-1"));
        Assert.AreEqual(new[] { "value must be greater than 0" }, errors.ToArray());
        Assert.AreEqual(0.0f, cloth.thickness);
        errors = ErrorsOf(() => cloth.pressure = Value("-2"));
        Assert.AreEqual(new[] { "value must be greater than or equal to 0" }, errors.ToArray());
        Assert.AreEqual(0.0f, cloth.pressure);
        cloth.friction = Value("0.25");
        Assert.AreEqual(0.25f, cloth.friction);
        cloth.externalAcceleration = new Vector3(1, 2, 3);
        Assert.IsTrue(cloth.externalAcceleration == new Vector3(1, 2, 3), "external acceleration");
        cloth.useGravity = false;
        Assert.IsFalse(cloth.useGravity, "gravity off");
        Assert.IsFalse(cloth.isTeared, "whole");
        Assert.IsTrue(cloth.mesh == null, "no mesh");
        Vector3[] first = cloth.vertices;
        Assert.IsTrue(first != null && first.Length == 0 && cloth.normals.Length == 0, "no vertices");
        cloth.enabled = false;
        Assert.IsFalse(cloth.enabled, "disabled");
        cloth.AddForceAtPosition(Vector3.up, Vector3.zero, 1);
        UnityEngineObjectDestroy(holder);
        Assert.Throws<NullReferenceException>(() => { float ignored = cloth.friction; });
    }

    [Test]
    public void AttachingToADestroyedColliderDoesNothing()
    {
        GameObject holder = new GameObject("Pinned");
        InteractiveCloth cloth = (InteractiveCloth)holder.AddComponent(typeof(InteractiveCloth));
        GameObject post = new GameObject("Post");
        Collider collider = (Collider)post.AddComponent(typeof(BoxCollider));
        UnityEngineObjectDestroy(post);
        List<string> errors = ErrorsOf(() =>
        {
            cloth.AttachToCollider(collider);
            cloth.AttachToCollider(null, true, true);
            cloth.DetachFromCollider(collider);
        });
        Assert.AreEqual(0, errors.Count, string.Join("\n", errors.ToArray()));
        UnityEngineObjectDestroy(holder);
    }

    [Test]
    public void SkinnedCoefficientsMustMatchTheVertexCount()
    {
        GameObject holder = new GameObject("Skin");
        SkinnedCloth cloth = (SkinnedCloth)holder.AddComponent(typeof(SkinnedCloth));
        ClothSkinningCoefficient[] before = cloth.coefficients;
        ClothSkinningCoefficient[] wrong = new ClothSkinningCoefficient[before.Length + 1];
        List<string> errors = ErrorsOf(() => cloth.coefficients = wrong);
        Assert.AreEqual(new[] { "Number of coefficients must match number of vertices!" }, errors.ToArray());
        Assert.AreEqual(before.Length, cloth.coefficients.Length);
        cloth.worldVelocityScale = Value("-3");
        Assert.AreEqual(-3.0f, cloth.worldVelocityScale);
        cloth.SetEnabledFading(false);
        Assert.IsTrue(cloth.enabled, "fading out keeps it enabled");
        UnityEngineObjectDestroy(holder);
    }

    static void UnityEngineObjectDestroy(VornaEngine.Object target)
    {
        VornaEngine.Object.DestroyImmediate(target);
    }
}
