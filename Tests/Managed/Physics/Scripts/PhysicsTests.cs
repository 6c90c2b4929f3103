using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The level drops a ball from y = 10, a diver through a trigger slab and a bouncy ball onto a pad
// whose script hears only contact starts and ends, and floats a box that the first case moves onto
// a ledge while time stands still; probes log what each object hears.
[TestFixture]
public class PhysicsTests
{
    static IEnumerator WaitFor(string entry)
    {
        Time.captureFramerate = 50;
        for (int frame = 0; frame < 500 && Find(entry) < 0; frame++)
            yield return null;
        Assert.IsTrue(Find(entry) >= 0, "never heard: " + entry);
    }

    static int Find(string tail)
    {
        return PhysicsProbe.log.FindIndex(line => line.EndsWith(" " + tail));
    }

    static List<string> Heard(string name, string prefix)
    {
        List<string> heard = new List<string>();
        foreach (string line in PhysicsProbe.log)
        {
            string[] parts = line.Split(new[] { ' ' }, 3);
            if (parts[1] == name && parts[2].StartsWith(prefix))
                heard.Add(parts[2]);
        }
        return heard;
    }

    static int FrameOf(string line)
    {
        return int.Parse(line.Split(' ')[0]);
    }

    // Runs first: while time stands still the zero-time steps only queue what they find.
    [Test]
    public IEnumerator ZeroTimeStepContactsArriveOnceAtTheFirstRealStep()
    {
        Time.captureFramerate = 50;
        yield return null;
        Time.timeScale = 0;
        GameObject.Find("Floater").transform.position = new Vector3(60, 0.49f, 0);
        for (int frame = 0; frame < 10; frame++)
        {
            yield return null;
            Assert.AreEqual(0, Heard("Floater", "OnCollision").Count, "heard at time scale 0");
        }
        int restored = Time.frameCount;
        Time.timeScale = 1;
        for (int frame = 0; frame < 20 && Heard("Floater", "OnCollisionEnter").Count == 0; frame++)
            yield return null;
        for (int frame = 0; frame < 5; frame++)
            yield return null;
        Assert.AreEqual(1, Heard("Floater", "OnCollisionEnter").Count, "enters");
        int entered = FrameOf(PhysicsProbe.log[Find("Floater OnCollisionEnter")]);
        int firstStep = -1;
        foreach (string line in PhysicsProbe.log)
            if (line.EndsWith(" Floater FixedUpdate") && FrameOf(line) > restored)
            {
                firstStep = FrameOf(line);
                break;
            }
        Assert.AreEqual(firstStep, entered, "the enter came with the first real step");
    }

    [Test]
    public IEnumerator ASphereDroppedFromTenFallsToFiveInFiftySteps()
    {
        Time.captureFramerate = 50;
        for (int frame = 0; frame < 200 && !PhysicsProbe.afterFiftySteps.ContainsKey("Ball"); frame++)
            yield return null;
        Assert.IsTrue(PhysicsProbe.afterFiftySteps.ContainsKey("Ball"), "fifty steps");
        float y = PhysicsProbe.afterFiftySteps["Ball"].y;
        Assert.IsTrue(y >= 4.99f && y <= 5.10f, "y " + y);
    }

    [Test]
    public IEnumerator ABodyFallingThroughATriggerEntersStaysAndLeavesOnce()
    {
        IEnumerator wait = WaitFor("Slab OnTriggerExit Diver");
        while (wait.MoveNext())
            yield return null;
        List<string> slab = Heard("Slab", "OnTrigger");
        Assert.IsTrue(slab.Count >= 3, "slab heard " + slab.Count);
        Assert.AreEqual("OnTriggerEnter Diver", slab[0]);
        Assert.AreEqual("OnTriggerExit Diver", slab[slab.Count - 1]);
        for (int i = 1; i < slab.Count - 1; i++)
            Assert.AreEqual("OnTriggerStay Diver", slab[i]);
        List<string> diver = Heard("Diver", "OnTrigger");
        Assert.AreEqual(slab.Count, diver.Count, "diver heard");
        Assert.AreEqual("OnTriggerEnter Slab", diver[0]);
        Assert.AreEqual("OnTriggerExit Slab", diver[diver.Count - 1]);
        Assert.IsTrue(GameObject.Find("Diver") != null, "the diver survived DestroyImmediate");
        Assert.AreEqual(new[] { "Destroying object immediately is not permitted during physics trigger and contact callbacks. You must use Destroy instead." },
                        PhysicsProbe.destroyErrors.ToArray());
    }

    [Test]
    public void MessagesComeAfterTheStepsFixedUpdateAndBeforeUpdate()
    {
        int at = Find("Slab OnTriggerEnter Diver");
        Assert.IsTrue(at > 0, "entered");
        string frame = PhysicsProbe.log[at].Split(' ')[0];
        bool fixedBefore = false;
        for (int i = 0; i < at; i++)
        {
            string[] parts = PhysicsProbe.log[i].Split(' ');
            if (parts[0] != frame)
                continue;
            Assert.IsTrue(parts[2] != "Update", "an Update came first in frame " + frame);
            fixedBefore |= parts[1] == "Diver" && parts[2] == "FixedUpdate";
        }
        Assert.IsTrue(fixedBefore, "the diver's FixedUpdate came first");
    }

    [Test]
    public IEnumerator BothSidesOfAContactHearWhatEitherAsksFor()
    {
        IEnumerator wait = WaitFor("Pad OnCollisionExit");
        while (wait.MoveNext())
            yield return null;
        List<string> pad = Heard("Pad", "OnCollision");
        Assert.AreEqual("OnCollisionEnter", pad[0]);
        Assert.AreEqual("OnCollisionExit", pad[1]);
        List<string> bouncer = Heard("Bouncer", "OnCollision");
        Assert.AreEqual("OnCollisionEnter", bouncer[0]);
        int exit = bouncer.IndexOf("OnCollisionExit");
        Assert.IsTrue(exit > 1, "exit at " + exit);
        for (int i = 1; i < exit; i++)
            Assert.AreEqual("OnCollisionStay", bouncer[i]);
    }
}
