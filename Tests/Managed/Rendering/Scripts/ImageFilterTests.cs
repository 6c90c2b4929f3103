using System;
using System.Collections.Generic;
using System.Text.RegularExpressions;
using VornaEngine;
using VornaTest;

// A script image filter: records what the camera hands it; the painting one clears its
// destination red, the others copy their source.
public class FilterProbe : MonoBehaviour
{
    public struct Call
    {
        public string label;
        public RenderTexture source;
        public RenderTexture destination;
    }

    public static readonly List<Call> Calls = new List<Call>();
    public string label;
    public bool paint;

    void OnRenderImage(RenderTexture source, RenderTexture destination)
    {
        Debug.Log("OnRenderImage " + label + ": " + source.name + " -> " + (destination == null ? "screen" : destination.name));
        Call call = new Call();
        call.label = label;
        call.source = source;
        call.destination = destination;
        Calls.Add(call);
        if (paint)
        {
            RenderTexture.active = destination;
            GL.Clear(false, true, new Color(1, 0, 0, 1));
        }
        else
        {
            Graphics.Blit(source, destination);
        }
    }
}

// Script filters on a camera rendering into a texture: their order, their temporaries and what
// reaches the camera's target.
[TestFixture]
public class ImageFilterTests
{
    static readonly Regex TempBuffer = new Regex("^TempBuffer [0-9]+$");

    static Color Read(RenderTexture rt)
    {
        RenderTexture previous = RenderTexture.active;
        RenderTexture.active = rt;
        Texture2D copy = new Texture2D(rt.width, rt.height, 5, false, false);
        copy.ReadPixels(new Rect(0, 0, rt.width, rt.height), 0, 0, false);
        RenderTexture.active = previous;
        Color pixel = copy.GetPixel(rt.width / 2, rt.height / 2);
        VornaEngine.Object.DestroyImmediate(copy);
        return pixel;
    }

    // Components: 0 Transform, 1 filter "one" (painting), 2 Camera, 3 filter "three" (copying).
    // "one" is added before the camera exists, so it joins the chain only when it is enabled
    // again: the filters join in the order 3, 1.
    static Camera NewFilteredCamera(out FilterProbe one, out FilterProbe three)
    {
        GameObject go = new GameObject("Filtered Camera");
        one = go.AddComponent<FilterProbe>();
        one.label = "one";
        one.paint = true;
        Camera camera = go.AddComponent<Camera>();
        camera.clearFlags = (CameraClearFlags)2;
        camera.backgroundColor = new Color(0, 1, 0, 1);
        camera.cullingMask = 0;
        camera.targetTexture = new RenderTexture(32, 32, 16);
        three = go.AddComponent<FilterProbe>();
        three.label = "three";
        one.enabled = false;
        one.enabled = true;
        return camera;
    }

    static void Discard(Camera camera)
    {
        RenderTexture target = camera.targetTexture;
        camera.targetTexture = null;
        VornaEngine.Object.DestroyImmediate(camera.gameObject);
        VornaEngine.Object.DestroyImmediate(target);
    }

    [Test]
    public void FiltersRunInComponentOrderAndChainTheirTemporaries()
    {
        FilterProbe one, three;
        Camera camera = NewFilteredCamera(out one, out three);
        FilterProbe.Calls.Clear();
        camera.Render();
        List<FilterProbe.Call> calls = new List<FilterProbe.Call>(FilterProbe.Calls);
        Assert.AreEqual(2, calls.Count);
        Assert.AreEqual("one", calls[0].label);
        Assert.AreEqual("three", calls[1].label);
        Assert.IsTrue(TempBuffer.IsMatch(calls[0].source.name), calls[0].source.name);
        Assert.IsTrue(TempBuffer.IsMatch(calls[1].source.name), calls[1].source.name);
        Assert.AreNotEqual(calls[0].source.name, calls[1].source.name);
        Assert.IsTrue(calls[0].destination == calls[1].source, "the first filter's output is the second one's source");
        Assert.IsTrue(calls[1].destination == camera.targetTexture, "the last filter writes into the camera's target");
        Assert.AreEqual(new Color(1, 0, 0, 1), Read(camera.targetTexture), "the painted output reached the target");

        // A second frame takes its temporaries from the pool again.
        FilterProbe.Calls.Clear();
        camera.Render();
        Assert.AreEqual(2, FilterProbe.Calls.Count);
        Assert.IsTrue(TempBuffer.IsMatch(FilterProbe.Calls[0].source.name));
        Discard(camera);
    }

    [Test]
    public void ADisabledFilterLeavesTheChain()
    {
        FilterProbe one, three;
        Camera camera = NewFilteredCamera(out one, out three);
        one.enabled = false;
        FilterProbe.Calls.Clear();
        camera.Render();
        Assert.AreEqual(1, FilterProbe.Calls.Count);
        Assert.AreEqual("three", FilterProbe.Calls[0].label);
        Assert.IsTrue(TempBuffer.IsMatch(FilterProbe.Calls[0].source.name), FilterProbe.Calls[0].source.name);
        Assert.IsTrue(FilterProbe.Calls[0].destination == camera.targetTexture);
        Assert.AreEqual(new Color(0, 1, 0, 1), Read(camera.targetTexture), "the camera's clear copied into the target");

        one.enabled = true;
        FilterProbe.Calls.Clear();
        camera.Render();
        Assert.AreEqual(2, FilterProbe.Calls.Count);
        Assert.AreEqual("one", FilterProbe.Calls[0].label);
        Discard(camera);
    }
}
