using System;
using VornaEngine;
using VornaTest;

[TestFixture]
public class RaycastColliderScriptTests
{
    [Test]
    public void LengthAndCentreReadBackAndGrowTheShape()
    {
        GameObject holder = new GameObject("RayWheel");
        holder.transform.position = new Vector3(0, 0, 4500);
        RaycastCollider ray = (RaycastCollider)holder.AddComponent(typeof(RaycastCollider));
        ray.center = new Vector3(0, float.Parse("0.5", System.Globalization.CultureInfo.InvariantCulture), 0);
        ray.length = float.Parse("2", System.Globalization.CultureInfo.InvariantCulture);
        Assert.IsTrue(ray.center == new Vector3(0, 0.5f, 0), "centre " + ray.center);
        Assert.AreEqual(2f, ray.length);
        float shortHeight = ray.bounds.size.y;
        ray.length = 6;
        Assert.IsTrue(ray.bounds.size.y > shortHeight + 3, "bounds " + shortHeight + " then " + ray.bounds.size.y);
        VornaEngine.Object.DestroyImmediate(holder);
        Assert.Throws<NullReferenceException>(() => { float l = ray.length; });
    }
}
