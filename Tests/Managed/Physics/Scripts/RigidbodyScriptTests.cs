using System;
using VornaEngine;
using VornaTest;

// A weightless box body ("Sweeper") 3 m in front of the static box at z = 200.
[TestFixture]
public class RigidbodyScriptTests
{
    static int Number(string text)
    {
        return int.Parse(text, System.Globalization.NumberStyles.HexNumber);
    }

    static Rigidbody Sweeper()
    {
        return GameObject.Find("Sweeper").rigidbody;
    }

    [Test]
    public void ConstraintsKeepTheFreezeBitsOfTheLowByte()
    {
        Rigidbody body = Sweeper();
        body.constraints = (RigidbodyConstraints)Number("7F");
        Assert.AreEqual(0x7E, (int)body.constraints);
        body.constraints = (RigidbodyConstraints)Number("170");
        Assert.AreEqual(0x70, (int)body.constraints);
        body.constraints = (RigidbodyConstraints)Number("2");
        body.freezeRotation = true;
        Assert.AreEqual(0x72, (int)body.constraints);
        Assert.IsTrue(body.freezeRotation, "frozen");
        body.freezeRotation = false;
        Assert.AreEqual(2, (int)body.constraints);
        body.constraints = RigidbodyConstraints.None;
    }

    [Test]
    public void ForcesOnAKinematicBodyChangeNothing()
    {
        Rigidbody body = Sweeper();
        body.isKinematic = true;
        Vector3 before = body.velocity;
        body.AddForce(0, 100, 0, ForceMode.VelocityChange);
        body.AddTorque(new Vector3(0, 100, 0), ForceMode.VelocityChange);
        Assert.IsTrue(body.velocity == before, "velocity " + body.velocity);
        Assert.IsTrue(body.angularVelocity == Vector3.zero, "angular velocity " + body.angularVelocity);
        body.isKinematic = false;
        Assert.IsFalse(body.isKinematic, "dynamic again");
        body.SetMaxAngularVelocity(float.Parse("3.5"));
        Assert.AreEqual(3.5f, body.maxAngularVelocity);
        body.mass = float.Parse("2");
        Assert.AreEqual(2.0f, body.mass);
    }

    [Test]
    public void SweepsFindTheBoxAheadAndSkipZeroDirections()
    {
        Rigidbody body = Sweeper();
        RaycastHit hit;
        Assert.IsTrue(body.SweepTest(new Vector3(0, 0, -1), out hit), "sweep");
        Assert.AreEqual("QueryBox", hit.collider.gameObject.name);
        Assert.IsTrue(Mathf.Abs(hit.distance - 3) < 0.05f, "distance " + hit.distance);
        RaycastHit[] all = body.SweepTestAll(new Vector3(0, 0, -1));
        Assert.AreEqual(1, all.Length);
        RaycastHit[] down = Physics.RaycastAll(body.position + new Vector3(0, 5, 0), Vector3.down);
        Assert.AreEqual(1, down.Length);
        Assert.IsTrue(down[0].rigidbody == body && down[0].transform == body.transform, "the body behind its collider");
        Assert.AreEqual(0, body.SweepTestAll(Vector3.zero).Length);
        Assert.IsFalse(body.SweepTest(new Vector3(0, 0, -1), out hit, 2), "short of the box");
    }

    [Test]
    public void ADestroyedBodySweepsNothingForAZeroDirectionAndThrowsOtherwise()
    {
        GameObject holder = new GameObject("Doomed");
        Rigidbody body = (Rigidbody)holder.AddComponent(typeof(Rigidbody));
        UnityDestroy(body);
        RaycastHit hit;
        Assert.IsFalse(body.SweepTest(Vector3.zero, out hit), "zero direction");
        Assert.Throws<NullReferenceException>(() => body.SweepTest(Vector3.up, out hit));
        Assert.Throws<NullReferenceException>(() => body.AddForce(Vector3.up));
        ConstantForce push = (ConstantForce)holder.AddComponent(typeof(ConstantForce));
        push.relativeTorque = new Vector3(1, 2, 3);
        Assert.IsTrue(push.relativeTorque == new Vector3(1, 2, 3), "relative torque");
        Assert.IsTrue(push.force == Vector3.zero, "force");
        UnityDestroy(holder);
    }

    static void UnityDestroy(VornaEngine.Object target)
    {
        VornaEngine.Object.DestroyImmediate(target);
    }
}
