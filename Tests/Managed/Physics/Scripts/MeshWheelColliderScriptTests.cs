using System;
using System.Collections;
using VornaEngine;
using VornaTest;

[TestFixture]
public class MeshWheelColliderScriptTests
{
    static Mesh UnitTriangle()
    {
        Mesh mesh = new Mesh();
        mesh.vertices = new Vector3[] { new Vector3(0, 0, 0), new Vector3(1, 0, 0), new Vector3(0, 1, 0) };
        mesh.uv = new Vector2[] { new Vector2(0, 0), new Vector2(1, 0), new Vector2(0, 1) };
        mesh.triangles = new int[] { 0, 1, 2 };
        return mesh;
    }

    [Test]
    public void CentroidHitOnAMeshColliderGivesTheCentroidOfItsUvs()
    {
        GameObject holder = new GameObject("UvTriangle");
        holder.transform.position = new Vector3(0, 0, 4700);
        MeshCollider collider = (MeshCollider)holder.AddComponent(typeof(MeshCollider));
        Mesh mesh = UnitTriangle();
        collider.sharedMesh = mesh;
        Assert.IsTrue(collider.sharedMesh == mesh, "sharedMesh round-trips");
        Assert.IsTrue(collider.mesh == mesh, "mesh reads the shared mesh");
        Assert.IsFalse(collider.convex, "convex by default");

        RaycastHit hit;
        Vector3 centroid = new Vector3(1f / 3, 1f / 3, 4700);
        Assert.IsTrue(collider.Raycast(new Ray(centroid - Vector3.forward, Vector3.forward), out hit, 5), "the ray hits the triangle");
        Vector2 uv = hit.textureCoord;
        Assert.IsTrue(Mathf.Abs(uv.x - 1f / 3) < 1e-4f && Mathf.Abs(uv.y - 1f / 3) < 1e-4f, "textureCoord " + uv.x + ", " + uv.y);
        Assert.IsTrue(hit.textureCoord2 == uv, "no second channel: set 1 reads the first");
        Assert.IsTrue(collider.Raycast(new Ray(new Vector3(0.6f, 0.2f, 4699), Vector3.forward), out hit, 5), "the ray hits off the centroid");
        Assert.IsTrue((hit.textureCoord - new Vector2(0.6f, 0.2f)).magnitude < 1e-4f, "each corner weighs its own uv: " + hit.textureCoord);

        mesh.uv2 = new Vector2[] { new Vector2(1, 1), new Vector2(1, 1), new Vector2(1, 1) };
        Assert.IsTrue(hit.textureCoord2 == new Vector2(1, 1), "second channel " + hit.textureCoord2);

        collider.mesh = null;
        Assert.IsTrue(collider.sharedMesh == null, "a null mesh clears the reference");
        Assert.IsTrue(hit.textureCoord == Vector2.zero, "no mesh, no coordinate");
        VornaEngine.Object.DestroyImmediate(holder);
        VornaEngine.Object.DestroyImmediate(mesh);
        Assert.Throws<NullReferenceException>(() => { bool c = collider.convex; });
    }

    [Test]
    public IEnumerator WheelSettingsReadBackAndAGroundedWheelReportsItsContact()
    {
        Time.captureFramerate = 50;
        GameObject floor = new GameObject("WheelFloor");
        floor.transform.position = new Vector3(0, 0, 4900);
        BoxCollider ground = (BoxCollider)floor.AddComponent(typeof(BoxCollider));
        ground.size = new Vector3(10, 1, 10);

        GameObject car = new GameObject("WheelBody");
        car.transform.position = new Vector3(0, 1.2f, 4900);
        Rigidbody body = (Rigidbody)car.AddComponent(typeof(Rigidbody));
        body.freezeRotation = true;
        WheelCollider wheel = (WheelCollider)car.AddComponent(typeof(WheelCollider));
        wheel.radius = 0.5f;
        wheel.suspensionDistance = 0.3f;
        Assert.AreEqual(0.5f, wheel.radius);
        Assert.AreEqual(0.3f, wheel.suspensionDistance);

        wheel.steerAngle = 30;
        Assert.IsTrue(Mathf.Abs(wheel.steerAngle - 30) < 1e-3f, "steerAngle " + wheel.steerAngle);
        wheel.mass = 0;
        Assert.AreEqual(0.00001f, wheel.mass);

        JointSpring spring = new JointSpring();
        spring.spring = 500;
        spring.damper = 25;
        spring.targetPosition = 0.5f;
        wheel.suspensionSpring = spring;
        JointSpring springBack = wheel.suspensionSpring;
        Assert.IsTrue(springBack.spring == 500 && springBack.damper == 25 && springBack.targetPosition == 0.5f, "suspension spring");

        WheelFrictionCurve curve = wheel.sidewaysFriction;
        curve.extremumSlip = 0.25f;
        curve.stiffnessFactor = 3;
        wheel.sidewaysFriction = curve;
        WheelFrictionCurve curveBack = wheel.sidewaysFriction;
        Assert.AreEqual(0.25f, curveBack.extremumSlip);
        Assert.AreEqual(3f, curveBack.stiffnessFactor);
        Assert.AreEqual(curve.asymptoteValue, curveBack.asymptoteValue, "untouched fields travel with the curve");
        Assert.IsFalse(wheel.forwardFriction.stiffnessFactor == 3, "the forward curve is its own");
        wheel.mass = 1;

        for (int frame = 0; frame < 20; frame++)
            yield return null;
        WheelHit hit = new WheelHit();
        Assert.IsTrue(wheel.GetGroundHit(out hit), "a wheel on the floor touches it");
        Assert.IsTrue(wheel.isGrounded, "isGrounded");
        Assert.IsTrue(hit.collider == ground, "touched collider " + hit.collider);
        Assert.IsTrue(Vector3.Dot(hit.normal, Vector3.up) > 0.99f, "normal " + hit.normal);
        Assert.IsTrue(Mathf.Abs(hit.point.y - 0.5f) < 0.05f, "point " + hit.point);

        car.transform.position = new Vector3(0, 50, 4900);
        body.velocity = Vector3.zero;
        yield return null;
        yield return null;
        hit.force = 7;
        Assert.IsFalse(wheel.GetGroundHit(out hit), "an airborne wheel touches nothing");
        Assert.AreEqual(7f, hit.force, "the record is left as it was");

        VornaEngine.Object.DestroyImmediate(car);
        VornaEngine.Object.DestroyImmediate(floor);
        Assert.Throws<NullReferenceException>(() => { float a = wheel.steerAngle; });
    }

    [Test]
    public void WheelWithoutAShapeReadsZero()
    {
        GameObject loose = new GameObject("LooseWheel");
        loose.transform.position = new Vector3(0, 0, 5100);
        loose.active = false;
        WheelCollider wheel = (WheelCollider)loose.AddComponent(typeof(WheelCollider));
        wheel.steerAngle = 30;
        Assert.AreEqual(0f, wheel.steerAngle, "no shape, no steer angle");
        Assert.AreEqual(0f, wheel.rpm);
        Assert.IsFalse(wheel.isGrounded);
        WheelHit hit;
        Assert.IsFalse(wheel.GetGroundHit(out hit));
        VornaEngine.Object.DestroyImmediate(loose);
    }
}
