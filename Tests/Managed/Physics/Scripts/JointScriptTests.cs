using System;
using System.Collections;
using System.Reflection;
using VornaEngine;
using VornaTest;

// Joints made at run time far from the level; each body hangs from the world.
[TestFixture]
public class JointScriptTests
{
    static float Value(string text)
    {
        return float.Parse(text, System.Globalization.CultureInfo.InvariantCulture);
    }

    static T Jointed<T>(string name, Vector3 at) where T : Joint
    {
        GameObject holder = new GameObject(name);
        holder.transform.position = at;
        holder.AddComponent(typeof(BoxCollider));
        holder.AddComponent(typeof(Rigidbody));
        return (T)holder.AddComponent(typeof(T));
    }

    static float Unnamed(JointLimits limits, string field)
    {
        return (float)typeof(JointLimits).GetField(field, BindingFlags.NonPublic | BindingFlags.Instance).GetValue(limits);
    }

    [Test]
    public IEnumerator HingeLimitsGivenBackwardsHoldTheBodyWithinThem()
    {
        Time.captureFramerate = 50;
        HingeJoint hinge = Jointed<HingeJoint>("Hinge", new Vector3(0, 0, 4000));
        hinge.axis = new Vector3(0, 0, 1);
        hinge.anchor = new Vector3(Value("-1"), 0, 0);
        Assert.AreEqual(0f, hinge.angle, "angle at rest");

        object boxed = hinge.limits;
        typeof(JointLimits).GetField("m_MinHardness", BindingFlags.NonPublic | BindingFlags.Instance).SetValue(boxed, Value("0.25"));
        typeof(JointLimits).GetField("m_MaxHardness", BindingFlags.NonPublic | BindingFlags.Instance).SetValue(boxed, Value("0.75"));
        JointLimits limits = (JointLimits)boxed;
        limits.min = Value("90");
        limits.max = Value("-90");
        limits.minBounce = Value("0.1");
        hinge.limits = limits;
        hinge.useLimits = true;
        JointLimits back = hinge.limits;
        Assert.AreEqual(90f, back.min);
        Assert.AreEqual(-90f, back.max);
        Assert.AreEqual(0.1f, back.minBounce);
        Assert.AreEqual(0.25f, Unnamed(back, "m_MinHardness"), "third float");
        Assert.AreEqual(0.75f, Unnamed(back, "m_MaxHardness"), "sixth float");
        Assert.IsTrue(hinge.useLimits, "useLimits");

        hinge.breakForce = float.PositiveInfinity;
        Assert.IsTrue(float.IsPositiveInfinity(hinge.breakForce), "breakForce " + hinge.breakForce);

        // Released level with its pivot, a free body swings through half a turn; the limits stop it at a quarter.
        float widest = 0;
        for (int frame = 0; frame < 75; frame++)
        {
            yield return null;
            widest = Mathf.Max(widest, Mathf.Abs(hinge.angle));
        }
        Assert.IsTrue(widest > 60 && widest < 97, "widest angle " + widest);
        Assert.IsTrue(hinge != null, "an unbreakable hinge holds");
        Vector3 pivot = new Vector3(-1, 0, 4000);
        Assert.IsTrue(Mathf.Abs((hinge.transform.position - pivot).magnitude - 1) < 0.1f, "still on its pivot: " + hinge.transform.position);
        VornaEngine.Object.DestroyImmediate(hinge.gameObject);
        Assert.Throws<NullReferenceException>(() => { float a = hinge.angle; });
        Assert.Throws<NullReferenceException>(() => { hinge.limits = limits; });
    }

    [Test]
    public void HingeMotorAndSpringCrossWhole()
    {
        HingeJoint hinge = Jointed<HingeJoint>("Motor", new Vector3(0, 0, 4100));
        JointMotor motor = hinge.motor;
        motor.targetVelocity = Value("180");
        motor.force = Value("5");
        motor.freeSpin = true;
        Assert.IsFalse(hinge.motor.freeSpin, "a copy until assigned back");
        hinge.motor = motor;
        hinge.useMotor = true;
        JointMotor back = hinge.motor;
        Assert.IsTrue(back.freeSpin, "freeSpin");
        Assert.AreEqual(180f, back.targetVelocity);
        Assert.AreEqual(5f, back.force);
        motor.freeSpin = false;
        hinge.motor = motor;
        Assert.IsFalse(hinge.motor.freeSpin, "freeSpin cleared");
        JointSpring spring = new JointSpring();
        spring.spring = Value("10");
        spring.damper = Value("2");
        spring.targetPosition = Value("45");
        hinge.spring = spring;
        hinge.useSpring = true;
        Assert.AreEqual(45f, hinge.spring.targetPosition);
        Assert.AreEqual(10f, hinge.spring.spring);
        Assert.IsTrue(hinge.useMotor && hinge.useSpring, "flags");
        hinge.breakTorque = Value("12.5");
        Assert.AreEqual(12.5f, hinge.breakTorque);
        Assert.IsTrue(hinge.connectedBody == null, "tied to the world");
        VornaEngine.Object.DestroyImmediate(hinge.gameObject);
    }

    [Test]
    public void SpringAndCharacterJointsKeepTheirSettings()
    {
        SpringJoint spring = Jointed<SpringJoint>("Spring", new Vector3(0, 0, 4200));
        Rigidbody other = (Rigidbody)new GameObject("SpringOther").AddComponent(typeof(Rigidbody));
        other.transform.position = new Vector3(0, 2, 4200);
        spring.connectedBody = other;
        Assert.IsTrue(spring.connectedBody == other, "connected");
        spring.spring = Value("40");
        spring.damper = Value("0.5");
        spring.minDistance = Value("1");
        spring.maxDistance = Value("3");
        Assert.AreEqual(40f, spring.spring);
        Assert.AreEqual(0.5f, spring.damper);
        Assert.AreEqual(1f, spring.minDistance);
        Assert.AreEqual(3f, spring.maxDistance);
        spring.connectedBody = null;
        Assert.IsTrue(spring.connectedBody == null, "back to the world");

        CharacterJoint character = Jointed<CharacterJoint>("Character", new Vector3(0, 0, 4300));
        SoftJointLimit twist = character.lowTwistLimit;
        twist.limit = Value("-40");
        twist.bouncyness = Value("0.3");
        twist.spring = Value("2");
        character.lowTwistLimit = twist;
        Assert.AreEqual(-40f, character.lowTwistLimit.limit);
        Assert.AreEqual(0.3f, character.lowTwistLimit.bounciness, "bouncyness is bounciness");
        Assert.AreEqual(2f, character.lowTwistLimit.spring);
        SoftJointLimit swing = new SoftJointLimit();
        swing.limit = Value("25");
        character.swing1Limit = swing;
        character.swing2Limit = swing;
        character.highTwistLimit = swing;
        Assert.AreEqual(25f, character.swing2Limit.limit);
        Assert.AreEqual(25f, character.highTwistLimit.limit);
        character.swingAxis = new Vector3(0, 0, 1);
        Assert.IsTrue(character.swingAxis == new Vector3(0, 0, 1), "swing axis " + character.swingAxis);
        JointDrive drive = character.rotationDrive;
        drive.mode = JointDriveMode.Position;
        drive.positionSpring = Value("7");
        drive.maximumForce = Value("9");
        character.rotationDrive = drive;
        Assert.AreEqual(JointDriveMode.Position, character.rotationDrive.mode);
        Assert.AreEqual(7f, character.rotationDrive.positionSpring);
        Assert.AreEqual(9f, character.rotationDrive.maximumForce);
        character.targetAngularVelocity = new Vector3(1, 2, 3);
        Assert.IsTrue(character.targetAngularVelocity == new Vector3(1, 2, 3), "target angular velocity");
        character.targetRotation = new Quaternion(0, 0, 0, 2);
        Assert.IsTrue(Mathf.Abs(character.targetRotation.w - 1) < 1e-5f, "normalised target rotation " + character.targetRotation);
        VornaEngine.Object.DestroyImmediate(spring.gameObject);
        VornaEngine.Object.DestroyImmediate(other.gameObject);
        VornaEngine.Object.DestroyImmediate(character.gameObject);
    }

    [Test]
    public IEnumerator ConfigurableMotionsLockAndFreeTheBody()
    {
        Time.captureFramerate = 50;
        ConfigurableJoint joint = Jointed<ConfigurableJoint>("Configurable", new Vector3(0, 0, 4400));
        joint.xMotion = ConfigurableJointMotion.Locked;
        joint.yMotion = ConfigurableJointMotion.Locked;
        joint.zMotion = ConfigurableJointMotion.Locked;
        Assert.AreEqual(ConfigurableJointMotion.Locked, joint.yMotion);
        for (int frame = 0; frame < 25; frame++)
            yield return null;
        Assert.IsTrue(joint.transform.position.y > -0.05f, "locked, yet at " + joint.transform.position);
        joint.yMotion = ConfigurableJointMotion.Free;
        for (int frame = 0; frame < 25; frame++)
            yield return null;
        Assert.IsTrue(joint.transform.position.y < -1, "free, yet at " + joint.transform.position);
        Assert.IsTrue(Mathf.Abs(joint.transform.position.x) < 0.05f, "x stays locked: " + joint.transform.position);

        SoftJointLimit limit = new SoftJointLimit();
        limit.limit = float.Parse("0.5", System.Globalization.CultureInfo.InvariantCulture);
        joint.linearLimit = limit;
        limit.limit = -20;
        joint.lowAngularXLimit = limit;
        limit.limit = 20;
        joint.highAngularXLimit = limit;
        limit.limit = 10;
        joint.angularYLimit = limit;
        limit.limit = 15;
        joint.angularZLimit = limit;
        Assert.AreEqual(0.5f, joint.linearLimit.limit);
        Assert.AreEqual(-20f, joint.lowAngularXLimit.limit);
        Assert.AreEqual(20f, joint.highAngularXLimit.limit);
        Assert.AreEqual(10f, joint.angularYLimit.limit);
        Assert.AreEqual(15f, joint.angularZLimit.limit);
        JointDrive drive = new JointDrive();
        drive.mode = JointDriveMode.Velocity;
        JointDrive[] sent = new JointDrive[6];
        for (int i = 0; i < 6; i++)
        {
            drive.maximumForce = i + 1;
            sent[i] = drive;
        }
        joint.xDrive = sent[0];
        joint.yDrive = sent[1];
        joint.zDrive = sent[2];
        joint.angularXDrive = sent[3];
        joint.angularYZDrive = sent[4];
        joint.slerpDrive = sent[5];
        JointDrive[] read = { joint.xDrive, joint.yDrive, joint.zDrive, joint.angularXDrive, joint.angularYZDrive, joint.slerpDrive };
        for (int i = 0; i < 6; i++)
            Assert.AreEqual((float)(i + 1), read[i].maximumForce, "drive " + i);
        Assert.AreEqual(JointDriveMode.Velocity, joint.slerpDrive.mode);
        joint.rotationDriveMode = RotationDriveMode.Slerp;
        joint.projectionMode = JointProjectionMode.PositionOnly;
        joint.projectionDistance = 2;
        joint.projectionAngle = 30;
        Assert.AreEqual(RotationDriveMode.Slerp, joint.rotationDriveMode);
        Assert.AreEqual(JointProjectionMode.PositionOnly, joint.projectionMode);
        Assert.AreEqual(2f, joint.projectionDistance);
        Assert.AreEqual(30f, joint.projectionAngle);
        joint.secondaryAxis = new Vector3(0, 0, 1);
        Assert.IsTrue(joint.secondaryAxis == new Vector3(0, 0, 1), "secondary axis");
        joint.configuredInWorldSpace = true;
        joint.swapBodies = true;
        Assert.IsTrue(joint.configuredInWorldSpace && joint.swapBodies, "frame flags");

        // While inactive the targets are only stored.
        joint.gameObject.active = false;
        joint.targetPosition = new Vector3(1, 2, 3);
        joint.targetVelocity = new Vector3(4, 5, 6);
        joint.targetAngularVelocity = new Vector3(7, 8, 9);
        joint.targetRotation = new Quaternion(0, 0, 0, 1);
        Assert.IsTrue(joint.targetPosition == new Vector3(1, 2, 3), "target position " + joint.targetPosition);
        Assert.IsTrue(joint.targetVelocity == new Vector3(4, 5, 6), "target velocity");
        Assert.IsTrue(joint.targetAngularVelocity == new Vector3(7, 8, 9), "target angular velocity");
        Assert.IsTrue(joint.targetRotation.w == 1, "target rotation");
        VornaEngine.Object.DestroyImmediate(joint.gameObject);
        Assert.Throws<NullReferenceException>(() => { joint.xMotion = ConfigurableJointMotion.Free; });
    }
}
