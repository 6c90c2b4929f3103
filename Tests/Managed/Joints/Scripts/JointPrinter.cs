using System;
using VornaEngine;

// Times the pendulum's swings, measures the weld's drift and checks the break, then quits.
public class JointPrinter : MonoBehaviour
{
    int fixedSteps;
    float lastX;
    float firstCrossing = -1, lastCrossing = -1;
    int crossings;
    Vector3 heldStart;

    void Start()
    {
        Time.captureFramerate = 50;
        heldStart = GameObject.Find("Held").transform.position;
        lastX = GameObject.Find("Bob").transform.position.x;
    }

    void FixedUpdate()
    {
        fixedSteps++;
        float x = GameObject.Find("Bob").transform.position.x;
        if (lastX > 0 && x <= 0)
        {
            float t = (fixedSteps - 1 + lastX / (lastX - x)) * 0.02f;
            if (crossings++ == 0)
                firstCrossing = t;
            lastCrossing = t;
        }
        lastX = x;
        if (fixedSteps != 251)
            return;
        float period = crossings > 1 ? (lastCrossing - firstCrossing) / (crossings - 1) : 0;
        float drift = (GameObject.Find("Held").transform.position - heldStart).magnitude;
        Console.WriteLine("pendulum period " + period.ToString("R") + ", weld drift " + drift.ToString("R") + ", breaks " + BreakProbe.breaks + " at " +
                          BreakProbe.force.ToString("R"));
        if (Mathf.Abs(period - 2.010f) <= 2.010f * 0.05f)
            Console.WriteLine("pendulum period ok");
        if (drift < 0.001f)
            Console.WriteLine("weld drift ok");
        if (BreakProbe.breaks == 1 && BreakProbe.force >= 10 && GameObject.Find("Heavy").GetComponent<Joint>() == null)
            Console.WriteLine("one break ok");
        Application.Quit();
    }
}
