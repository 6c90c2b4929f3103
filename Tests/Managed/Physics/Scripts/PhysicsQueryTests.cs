using System;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// Queries and world settings against a static box (size 1, centre (0, 0.5, 0), scale (2, 1, -3))
// at z = 200 and a ball on layer 2 at z = 300.
[TestFixture]
public class PhysicsQueryTests
{
    static readonly Vector3 kBall = new Vector3(0, 0, 300);
    static readonly Vector3 kBoxRayStart = new Vector3(5, 0.5f, 200);

    // mcs folds constants: values come through here at run time.
    static float Value(string text)
    {
        return float.Parse(text, System.Globalization.CultureInfo.InvariantCulture);
    }

    [Test]
    public void AScaledBoxIsHitOnItsFace()
    {
        RaycastHit hit;
        Assert.IsTrue(Physics.Raycast(kBoxRayStart, new Vector3(-1, 0, 0), out hit), "hit");
        Assert.IsTrue(Mathf.Abs(hit.distance - 4) < 1e-4f, "distance " + hit.distance);
        Assert.IsTrue((hit.normal - new Vector3(1, 0, 0)).magnitude < 1e-4f, "normal " + hit.normal);
        Assert.IsTrue((hit.point - new Vector3(1, 0.5f, 200)).magnitude < 1e-4f, "point " + hit.point);
        Assert.AreEqual("QueryBox", hit.collider.gameObject.name);
        Assert.IsTrue(hit.rigidbody == null && hit.transform == hit.collider.transform, "a static box's own transform");
        Assert.IsTrue(hit.lightmapCoord == Vector2.zero, "no renderer, no lightmap coordinates");
        RaycastHit none = new RaycastHit();
        Assert.IsTrue(none.rigidbody == null && none.transform == null, "nothing hit");
    }

    [Test]
    public void LayerTwoIsSkippedByDefaultButNotByTheTwoArgumentOverlap()
    {
        Vector3 above = kBall + new Vector3(0, 5, 0);
        Assert.IsFalse(Physics.Raycast(above, new Vector3(0, -1, 0)), "ray");
        Assert.IsTrue(Physics.Raycast(above, new Vector3(0, -1, 0), float.PositiveInfinity, 1 << 2), "ray on layer 2");
        Collider[] near = Physics.OverlapSphere(kBall, 1);
        Assert.AreEqual(1, near.Length);
        Assert.AreEqual("HiddenBall", near[0].gameObject.name);
        Assert.IsFalse(Physics.CheckSphere(kBall, 1), "check sphere");
        Assert.IsTrue(Physics.CheckSphere(kBall, 1, -1), "check sphere, all layers");
    }

    [Test]
    public void DirectionsAtOrBelowTheZeroLengthAndNonFiniteOnesAskNothing()
    {
        Vector3 left = new Vector3(-1, 0, 0);
        RaycastHit[] none = Physics.RaycastAll(kBoxRayStart, Vector3.zero);
        Assert.IsTrue(none != null && none.Length == 0, "empty array");
        Assert.IsFalse(Physics.Raycast(kBoxRayStart, left * Value("1e-5")), "1e-5");
        Assert.IsTrue(Physics.Raycast(kBoxRayStart, left * Value("2e-5")), "2e-5");
        float infinity = Value("Infinity");
        Assert.IsFalse(Physics.Raycast(kBoxRayStart, new Vector3(infinity, 0, 0)), "infinite");
        Assert.IsFalse(Physics.Raycast(kBoxRayStart, new Vector3(Value("NaN"), 0, 0)), "NaN");
        RaycastHit hit;
        Assert.IsFalse(Physics.Raycast(kBoxRayStart, new Vector3(-infinity, 0, 0), out hit), "infinite, with record");
        Assert.IsTrue(hit.collider == null, "collider cleared");
        Assert.AreEqual(0, Physics.CapsuleCastAll(kBoxRayStart, kBoxRayStart, 0.1f, Vector3.zero).Length);
    }

    [Test]
    public void ArraysAndCastsAgreeWithTheRay()
    {
        Vector3 left = new Vector3(-1, 0, 0);
        RaycastHit[] all = Physics.RaycastAll(kBoxRayStart, left);
        Assert.AreEqual(1, all.Length);
        Assert.AreEqual("QueryBox", all[0].collider.gameObject.name);
        Assert.IsTrue(Mathf.Abs(all[0].distance - 4) < 1e-4f, "all distance " + all[0].distance);
        Assert.IsFalse(Physics.Linecast(kBoxRayStart, kBoxRayStart + left * 3.9f), "linecast short of the box");
        Assert.IsTrue(Physics.Linecast(kBoxRayStart, kBoxRayStart + left * 4.1f), "linecast into the box");
        RaycastHit ray, sphere;
        Assert.IsTrue(Physics.Raycast(kBoxRayStart, left, out ray), "ray");
        Assert.IsTrue(Physics.SphereCast(kBoxRayStart, Value("0"), left, out sphere), "sphere of radius 0");
        Assert.IsTrue(Mathf.Abs(ray.distance - sphere.distance) < 1e-3f, "distances " + ray.distance + " " + sphere.distance);
        Assert.IsTrue(sphere.collider == ray.collider, "same collider");
        Assert.AreEqual(Physics.CapsuleCast(kBoxRayStart, kBoxRayStart + Vector3.up, 0.2f, left),
                        Physics.CapsuleCast(kBoxRayStart, kBoxRayStart + Vector3.up, 0.2f, left, out sphere));
        RaycastHit[] swept = Physics.SphereCastAll(kBoxRayStart, 0.2f, left);
        Assert.AreEqual(1, swept.Length);
        Assert.AreEqual("QueryBox", swept[0].collider.gameObject.name);
    }

    [Test]
    public void HitRecordsComputeTheirBarycentricCoordinate()
    {
        RaycastHit hit = new RaycastHit();
        hit.barycentricCoordinate = new Vector3(Value("0.25"), Value("0.25"), Value("0.5"));
        Vector3 read = hit.barycentricCoordinate;
        Assert.IsTrue((read - new Vector3(0.5f, 0.25f, 0.25f)).magnitude < 1e-6f, "read " + read);
        hit.barycentricCoordinate = new Vector3(Value("0.25"), Value("0.5"), Value("0.9"));
        read = hit.barycentricCoordinate;
        Assert.IsTrue((read - new Vector3(0.25f, 0.25f, 0.5f)).magnitude < 1e-6f, "pair (0.25, 0.5) reads " + read);
        Assert.IsTrue(hit.textureCoord == Vector2.zero, "no collider, no coordinates");
        Assert.IsTrue(hit.textureCoord1 == hit.textureCoord2, "channel 1 twice");
    }

    [Test]
    public void WorldSettingsConvertOnTheWay()
    {
        System.Collections.Generic.List<string> errors = new System.Collections.Generic.List<string>();
        Application.RegisterLogCallback((condition, stackTrace, type) =>
        {
            if (type == LogType.Error)
                errors.Add(condition);
        });
        try
        {
            Physics.IgnoreLayerCollision((int)Value("40"), 1);
            Assert.IsFalse(Physics.GetIgnoreLayerCollision((int)Value("40"), 1), "40 and 1");
        }
        finally
        {
            Application.RegisterLogCallback(null);
        }
        Assert.IsTrue(errors.Count == 2 && errors[0] == "layer numbers must be between 0 and 32", string.Join("\n", errors.ToArray()));
        Assert.IsFalse(Physics.GetIgnoreLayerCollision(5, 6), "5 and 6");
        Physics.IgnoreLayerCollision(5, 6);
        Assert.IsTrue(Physics.GetIgnoreLayerCollision(6, 5), "ignored both ways");
        Physics.IgnoreLayerCollision(5, 6, false);
        Physics.bounceThreshold = Value("2");
        Assert.AreEqual(2.0f, Physics.bounceTreshold);
        Physics.bounceTreshold = Value("3");
        Assert.AreEqual(3.0f, Physics.bounceThreshold);
        int saved = Physics.solverIterationCount;
        Physics.solverIterationCount = (int)Value("0");
        Assert.AreEqual(1, Physics.solverIterationCount);
        Physics.solverIterationCount = (int)Value("500");
        Assert.AreEqual(100, Physics.solverIterationCount);
        Physics.solverIterationCount = saved;
        Physics.sleepVelocity = Value("0.15");
        Assert.IsTrue(Mathf.Abs(Physics.sleepVelocity - 0.15f) < 1e-6f, "sleep velocity " + Physics.sleepVelocity);
        Physics.penetrationPenaltyForce = Value("7");
        Assert.AreEqual(0.0f, Physics.penetrationPenaltyForce);
        Vector3 gravity = Physics.gravity;
        Physics.gravity = new Vector3(0, Value("-3"), 0);
        Assert.IsTrue(Physics.gravity == new Vector3(0, -3, 0), "gravity");
        Physics.gravity = gravity;
    }
}

// A ball with a rigid body falls onto a static box; both carry a CollisionRecorder.
[TestFixture]
public class CollisionArgumentTests
{
    [Test]
    public System.Collections.IEnumerator BothPartnersSeeTheContactFromTheirOwnSide()
    {
        Time.captureFramerate = 50;
        for (int frame = 0; frame < 300 && !(CollisionRecorder.entered.ContainsKey("Anvil") && CollisionRecorder.heard["Anvil"].Contains("OnCollisionStay")); frame++)
            yield return null;
        Assert.IsTrue(CollisionRecorder.entered.ContainsKey("Hammer") && CollisionRecorder.entered.ContainsKey("Anvil"), "both entered");
        Collision hammer = CollisionRecorder.entered["Hammer"][0];
        Collision anvil = CollisionRecorder.entered["Anvil"][0];
        Assert.IsTrue(hammer.rigidbody == null, "the hammer's partner has no rigid body");
        Assert.AreEqual("Anvil", hammer.collider.gameObject.name);
        Assert.AreEqual("Hammer", anvil.rigidbody.gameObject.name);
        Assert.AreEqual("Hammer", anvil.collider.gameObject.name);
        Assert.AreEqual("Hammer", anvil.gameObject.name);
        Assert.IsTrue(anvil.other == anvil.rigidbody, "other is the rigid body");
        Assert.IsTrue(hammer.relativeVelocity == -anvil.relativeVelocity, "relative velocities " + hammer.relativeVelocity + " " + anvil.relativeVelocity);
        Assert.IsTrue(hammer.impactVelocity == hammer.relativeVelocity && hammer.zeroForce == Vector3.zero, "aliases");
        // The ball's bottom falls 1.5 m onto the box: the speed it arrives with, sqrt(2 g h) = 5.4 m/s,
        // less up to one 50 Hz step of gravity, not what is left after the contact was solved.
        float impact = hammer.relativeVelocity.magnitude;
        Assert.IsTrue(impact > 5.0f && impact < 5.6f, "impact speed " + impact);
        Assert.IsTrue(Mathf.Abs(hammer.relativeVelocity.y) > 0.99f * impact, "straight down " + hammer.relativeVelocity);
        Assert.IsTrue(hammer.contacts.Length > 0 && hammer.contacts.Length == anvil.contacts.Length, "contacts " + hammer.contacts.Length);
        int index = 0;
        foreach (ContactPoint contact in hammer)
        {
            ContactPoint mirrored = anvil.contacts[index++];
            Assert.IsTrue(contact.point == mirrored.point, "same point");
            Assert.IsTrue(contact.normal == -mirrored.normal, "normals negated");
            Assert.AreEqual("Hammer", contact.thisCollider.gameObject.name);
            Assert.AreEqual("Anvil", contact.otherCollider.gameObject.name);
            Assert.IsTrue(contact.thisCollider == mirrored.otherCollider && contact.otherCollider == mirrored.thisCollider, "colliders exchanged");
            Assert.IsTrue(contact.normal.y > 0.9f, "the hammer's normal points up at it: " + contact.normal);
        }
        Assert.AreEqual(hammer.contacts.Length, index);
        foreach (string name in new[] { "Hammer", "Anvil" })
        {
            List<string> heard = CollisionRecorder.heard[name];
            Assert.AreEqual("OnCollisionEnter", heard[0]);
            Assert.IsTrue(heard.IndexOf("OnCollisionStay") > 0, name + " stays after entering");
        }
    }
}
