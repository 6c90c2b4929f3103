using System;
using VornaEngine;

// Prints the hundred boxes' positions after 300 fixed steps, round-trip exact, then quits.
public class BoxPrinter : MonoBehaviour
{
    int fixedSteps;

    void Start()
    {
        Time.captureFramerate = 50;
    }

    void FixedUpdate()
    {
        // Runs before the step: the 301st call sees the poses after 300 steps.
        if (++fixedSteps != 301)
            return;
        for (int i = 0; i < 100; i++)
        {
            Vector3 p = GameObject.Find("Box " + i).transform.position;
            Console.WriteLine("box " + i + " " + p.x.ToString("R") + " " + p.y.ToString("R") + " " + p.z.ToString("R"));
        }
        Console.WriteLine("printed 100 boxes");
        Application.Quit();
    }
}
