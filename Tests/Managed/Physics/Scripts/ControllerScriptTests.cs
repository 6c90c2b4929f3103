using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// Records every hit its controller reports, with whether the move was still running.
public class ControllerHitRecorder : MonoBehaviour
{
    public List<ControllerColliderHit> hits = new List<ControllerColliderHit>();
    public bool moving;
    public int lateHits;

    void OnControllerColliderHit(ControllerColliderHit hit)
    {
        hits.Add(hit);
        if (!moving)
            lateHits++;
    }
}

// Character controllers made at run time far from the level, each on a floor of its own.
[TestFixture]
public class ControllerScriptTests
{
    static float Value(string text)
    {
        return float.Parse(text, System.Globalization.CultureInfo.InvariantCulture);
    }

    static BoxCollider Box(string name, Vector3 at, Vector3 size)
    {
        GameObject holder = new GameObject(name);
        holder.transform.position = at;
        BoxCollider box = (BoxCollider)holder.AddComponent(typeof(BoxCollider));
        box.size = size;
        return box;
    }

    static CharacterController Walker(string name, Vector3 at)
    {
        GameObject holder = new GameObject(name);
        holder.transform.position = at;
        CharacterController controller = (CharacterController)holder.AddComponent(typeof(CharacterController));
        controller.height = Value("2");
        controller.radius = Value("0.5");
        return controller;
    }

    [Test]
    public void SettingsReadBack()
    {
        CharacterController controller = Walker("Settings", new Vector3(0, 0, 3000));
        Assert.IsFalse(controller.isGrounded, "grounded before the first move");
        Assert.AreEqual(CollisionFlags.None, controller.collisionFlags);
        Assert.AreEqual(2f, controller.height);
        Assert.AreEqual(0.5f, controller.radius);
        controller.center = new Vector3(Value("0.25"), 1, -2);
        Assert.IsTrue(controller.center == new Vector3(0.25f, 1, -2), "centre " + controller.center);
        controller.slopeLimit = Value("30");
        controller.stepOffset = Value("0.2");
        controller.detectCollisions = false;
        Assert.AreEqual(30f, controller.slopeLimit);
        Assert.AreEqual(0.2f, controller.stepOffset);
        Assert.IsFalse(controller.detectCollisions, "detect collisions");
        controller.detectCollisions = true;
        Assert.IsTrue(controller.detectCollisions, "detect collisions again");
        VornaEngine.Object.DestroyImmediate(controller.gameObject);
        Assert.Throws<NullReferenceException>(() => controller.Move(Vector3.zero));
        Assert.Throws<NullReferenceException>(() => { float r = controller.radius; });
    }

    [Test]
    public IEnumerator HitsArriveOncePerColliderBeforeMoveReturns()
    {
        Time.captureFramerate = 50;
        BoxCollider floor = Box("ControllerFloor", new Vector3(0, -0.5f, 3100), new Vector3(20, 1, 20));
        BoxCollider wall = Box("ControllerWall", new Vector3(2, 1, 3100), new Vector3(1, 4, 4));
        CharacterController controller = Walker("HitWalker", new Vector3(0, 1.2f, 3100));
        ControllerHitRecorder recorder = (ControllerHitRecorder)controller.gameObject.AddComponent(typeof(ControllerHitRecorder));
        yield return null;

        recorder.moving = true;
        Assert.AreEqual(CollisionFlags.None, controller.Move(Vector3.zero), "nothing touched");
        Assert.AreEqual(0, recorder.hits.Count, "no hit without a touch");
        CollisionFlags flags = controller.Move(new Vector3(Value("3"), Value("-1"), 0));
        recorder.moving = false;
        Assert.IsTrue((flags & CollisionFlags.Below) != 0, "grounded " + flags);
        Assert.IsTrue((flags & CollisionFlags.Sides) != 0, "against the wall " + flags);
        Assert.IsTrue(controller.isGrounded, "isGrounded");
        Assert.AreEqual(flags, controller.collisionFlags);
        Assert.AreEqual(2, recorder.hits.Count, "one hit per collider");
        Assert.AreEqual(0, recorder.lateHits, "hits after Move returned");
        bool floorHit = false, wallHit = false;
        foreach (ControllerColliderHit hit in recorder.hits)
        {
            Assert.IsTrue(hit.controller == controller, "controller");
            Assert.IsTrue(hit.gameObject == hit.collider.gameObject && hit.transform == hit.collider.transform, "shortcuts");
            Assert.IsTrue(hit.rigidbody == null, "static collider");
            Assert.IsFalse(hit.push, "push flag");
            Assert.IsTrue(hit.moveLength > 0, "move length " + hit.moveLength);
            if (hit.collider == floor)
            {
                floorHit = true;
                Assert.IsTrue(hit.normal.y > 0.9f, "floor normal " + hit.normal);
            }
            else if (hit.collider == wall)
            {
                wallHit = true;
                Assert.IsTrue(hit.normal.x < -0.9f, "wall normal " + hit.normal);
            }
        }
        Assert.IsTrue(floorHit && wallHit, "floor and wall");
        Vector3 at = controller.transform.position;
        Assert.IsTrue(at.x < 1.5f - 0.5f + 0.1f && at.x > 0.8f, "stopped by the wall at " + at);
        recorder.hits[0].push = true;
        Assert.IsTrue(recorder.hits[0].push, "push set");

        VornaEngine.Object.DestroyImmediate(wall);
        yield return null;
        UnityEngineDestroy(floor, controller);
    }

    [Test]
    public IEnumerator SimpleMoveIgnoresTheVerticalSpeed()
    {
        Time.captureFramerate = 50;
        BoxCollider floor = Box("SimpleFloor", new Vector3(0, -0.5f, 3200), new Vector3(40, 1, 40));
        CharacterController controller = Walker("SimpleWalker", new Vector3(0, 1.5f, 3200));
        yield return null;
        controller.Move(new Vector3(0, Value("-1"), 0));
        Assert.IsTrue(controller.isGrounded, "landed");
        float startY = controller.transform.position.y;
        float startX = controller.transform.position.x;
        for (int frame = 0; frame < 10; frame++)
        {
            Assert.IsTrue(controller.SimpleMove(new Vector3(Value("2"), Value("500"), 0)), "grounded at frame " + frame);
            yield return null;
        }
        Vector3 at = controller.transform.position;
        Assert.IsTrue(at.y < startY + 0.05f, "lifted to " + at.y + " from " + startY);
        Assert.IsTrue(Mathf.Abs(at.x - startX - 10 * 2 * Time.deltaTime) < 0.05f, "moved to " + at.x + " from " + startX);
        Assert.IsTrue(Mathf.Abs(controller.velocity.x - 2) < 0.05f, "velocity " + controller.velocity);

        // Off the floor's edge the last grounded speed carries on whatever is asked.
        controller.transform.position = new Vector3(30, 5, 3200);
        yield return null;
        Assert.IsFalse(controller.SimpleMove(new Vector3(2, 0, 0)), "left the ground");
        float airX = controller.transform.position.x;
        Assert.IsFalse(controller.SimpleMove(new Vector3(-50, 0, 0)), "airborne");
        Assert.IsTrue(controller.transform.position.x > airX, "kept the grounded speed: " + controller.transform.position.x + " from " + airX);
        UnityEngineDestroy(floor, controller);
    }

    static void UnityEngineDestroy(Component first, Component second)
    {
        VornaEngine.Object.DestroyImmediate(first.gameObject);
        VornaEngine.Object.DestroyImmediate(second.gameObject);
    }
}
