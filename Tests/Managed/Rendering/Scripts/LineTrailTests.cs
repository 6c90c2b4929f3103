using System;
using VornaEngine;
using VornaTest;

// Line and trail renderers from scripts.
[TestFixture]
public class LineTrailTests
{
    [Test]
    public void LinePointsWidthsAndSpacesReachTheEngine()
    {
        GameObject holder = new GameObject("Line");
        LineRenderer line = holder.AddComponent<LineRenderer>();
        Assert.IsTrue(line.useWorldSpace);
        line.SetVertexCount(2);
        line.SetPosition(0, new Vector3(-1, 0, 3));
        line.SetPosition(1, new Vector3(1, 0, 3));
        line.SetWidth(2, 2);
        line.SetColors(new Color(2, 0, 0, 1), Color.white);
        Bounds bounds = line.bounds;
        Assert.AreEqual(new Vector3(0, 0, 3), bounds.center);
        Assert.AreEqual(new Vector3(1, 0, 0), bounds.extents);

        holder.transform.position = new Vector3(5, 0, 0);
        line.useWorldSpace = false;
        Assert.IsFalse(line.useWorldSpace);
        Assert.AreEqual(new Vector3(5, 0, 3), line.bounds.center);
        VornaEngine.Object.DestroyImmediate(holder);
        Assert.Throws<NullReferenceException>(() => line.SetVertexCount(3));
    }

    [Test]
    public void ABadIndexLogsAndANegativeCountHidesTheLine()
    {
        GameObject holder = new GameObject("Line");
        LineRenderer line = holder.AddComponent<LineRenderer>();
        line.SetVertexCount(3);
        using (LogCapture errors = new LogCapture(LogType.Error))
        {
            line.SetPosition(3, Vector3.one);
            line.SetPosition(-1, Vector3.one);
            Assert.AreEqual(new[] { "LineRenderer.SetPosition index out of bounds!", "LineRenderer.SetPosition index out of bounds!" }, errors.Messages.ToArray());
        }
        line.SetVertexCount(-1);
        using (LogCapture errors = new LogCapture(LogType.Error))
        {
            line.SetPosition(0, Vector3.one);
            Assert.AreEqual(1, errors.Messages.Count);
        }
        VornaEngine.Object.DestroyImmediate(holder);
    }

    [Test]
    public void TrailMembersReadBackWhatWasSet()
    {
        GameObject holder = new GameObject("Trail");
        TrailRenderer trail = holder.AddComponent<TrailRenderer>();
        Assert.AreEqual(5.0f, trail.time);
        trail.time = -2;
        trail.startWidth = 0.25f;
        trail.endWidth = 3;
        Assert.AreEqual(-2.0f, trail.time);
        Assert.AreEqual(0.25f, trail.startWidth);
        Assert.AreEqual(3.0f, trail.endWidth);
        Assert.IsFalse(trail.autodestruct);
        trail.autodestruct = true;
        Assert.IsTrue(trail.autodestruct);
        VornaEngine.Object.DestroyImmediate(holder);
        Assert.Throws<NullReferenceException>(() => { float t = trail.time; });
    }

    // Leaves a white line of width 1 from (-2, 0, 0) to (2, 0, 0) in front of an orthographic
    // camera of size 5 for the player's capture.
    [Test]
    public void AWhiteLineForTheCapture()
    {
        if (Environment.GetEnvironmentVariable("VORNA_WHITE_LINE") != "1")
            return;
        Camera camera = GameObject.Find("Main Camera").GetComponent<Camera>();
        camera.orthographic = true;
        camera.orthographicSize = 5;
        GameObject holder = new GameObject("White Line");
        LineRenderer line = holder.AddComponent<LineRenderer>();
        line.sharedMaterial = RenderingAssets.Find().onePass;
        line.SetPosition(0, new Vector3(-2, 0, 0));
        line.SetPosition(1, new Vector3(2, 0, 0));
        line.SetWidth(1, 1);
        line.SetColors(Color.white, Color.white);
    }
}
