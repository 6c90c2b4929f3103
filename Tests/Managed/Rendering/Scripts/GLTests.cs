using System;
using System.Collections;
using VornaEngine;
using VornaTest;

// The immediate-mode layer over the graphics device, outside camera rendering.
[TestFixture]
public class GLTests
{
    static Matrix4x4 Moved(float x)
    {
        return Matrix4x4.TRS(new Vector3(x, 2 * x, 3 * x), Quaternion.identity, new Vector3(1, 1, 1));
    }

    [Test]
    public void OnlyTheFourPrimitiveModesBegin()
    {
        int[] refused = { 0, 2, 3, 6, 8, -1 };
        foreach (int mode in refused)
        {
            VornaException e = Assert.Throws<VornaException>(() => GL.Begin(mode), "mode " + mode);
            Assert.AreEqual("Invalid mode for GL.Begin", e.Message);
        }
        int[] accepted = { 1, 4, 5, 7 };
        foreach (int mode in accepted)
        {
            GL.Begin(mode);
            GL.End();
        }
    }

    [Test]
    public void FifteenNestedPushesRestoreTheMatricesAndASixteenthIsRefused()
    {
        GL.LoadIdentity();
        using (LogCapture errors = new LogCapture(LogType.Error))
        {
            for (int i = 1; i <= 15; i++)
            {
                GL.MultMatrix(Moved(i));
                GL.PushMatrix();
            }
            Assert.AreEqual(0, errors.Messages.Count);
            GL.PushMatrix();
            // Each of the three stacks says so.
            string[] full = { "Matrix stack full depth reached", "Matrix stack full depth reached", "Matrix stack full depth reached" };
            Assert.AreEqual(full, errors.Messages.ToArray());
            GL.MultMatrix(Moved(99));
            for (int i = 15; i >= 1; i--)
            {
                GL.PopMatrix();
                Assert.AreEqual(Moved(i), GL.modelview, "pop back to push " + i);
            }
            errors.Messages.Clear();
            GL.PopMatrix();
            Assert.AreEqual(new[] { "Matrix stack empty", "Matrix stack empty", "Matrix stack empty" }, errors.Messages.ToArray());
        }
    }

    [Test]
    public void MatricesAreSetNotAccumulated()
    {
        GL.LoadIdentity();
        GL.MultMatrix(Moved(2));
        GL.MultMatrix(Moved(2));
        Assert.AreEqual(Moved(2), GL.modelview);
        GL.modelview = Moved(3);
        GL.MultMatrix(Matrix4x4.identity);
        Assert.AreEqual(Moved(3), GL.modelview);
        GL.LoadIdentity();
        Assert.AreEqual(Matrix4x4.identity, GL.modelview);
        Matrix4x4 ortho = Matrix4x4.Ortho(0, 320, 0, 480, -1, 100);
        Assert.AreEqual(ortho, GL.GetGPUProjectionMatrix(ortho, false), "the GL devices take GL-style projections as they are");
    }

    [Test]
    public void DrawingANullTextureIsLoggedAndDrawsNothing()
    {
        using (LogCapture errors = new LogCapture(LogType.Error))
        {
            Graphics.DrawTexture(new Rect(0, 0, 10, 10), null, new Rect(0, 0, 1, 1), 0, 0, 0, 0, new Color(1, 1, 1, 1), null);
            Assert.AreEqual(new[] { "DrawGUITexture: texture is null" }, errors.Messages.ToArray());
        }
    }

    [Test]
    public void VertexLightsTakeNullEntriesAndMoreLightsThanTheDeviceHolds()
    {
        Graphics.SetupVertexLights(new Light[0]);
        Graphics.SetupVertexLights(new Light[20]);
        Graphics.SetupVertexLights(null);
    }

    // The capture run's case: frames pass while the camera's script draws its quad.
    [Test]
    public IEnumerator SomeFramesPass()
    {
        for (int i = 0; i < 3; i++)
            yield return null;
    }
}
