using System;
using VornaEngine;

// Lets the car settle on its wheels and the cube on the mesh floor, checks their heights, then quits.
public class VehiclePrinter : MonoBehaviour
{
    int fixedSteps;

    void Start()
    {
        Time.captureFramerate = 50;
    }

    void FixedUpdate()
    {
        if (++fixedSteps != 300)
            return;
        // Wheel centres 0.3 below the body and 0.3 + 0.2 above the ground at full extension, less
        // the compression m g / 4 k.
        float compression = 1000 * 9.81f / (4 * 35000);
        float expected = 0.3f + 0.3f + 0.2f - compression;
        float y = GameObject.Find("Car").transform.position.y;
        // A convex cube dropped onto a triangle-mesh floor rests on it.
        float drop = GameObject.Find("Drop").transform.position.y;
        Console.WriteLine("car height " + y.ToString("R") + ", expected " + expected.ToString("R") + ", drop height " + drop.ToString("R"));
        if (Mathf.Abs(y - expected) <= 0.05f * compression)
            Console.WriteLine("car settles ok");
        if (Mathf.Abs(drop - 0.5f) <= 0.03f)
            Console.WriteLine("mesh drop ok");
        Application.Quit();
    }
}
