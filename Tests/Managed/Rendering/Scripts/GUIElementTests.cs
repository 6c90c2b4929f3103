using System;
using System.Collections;
using VornaEngine;
using VornaTest;

// GUI elements and the GUI layer from scripts in the player: the hit test's depth order, layer and
// viewport rules, the registry taking changes only when a layer draws, screen rectangles, text
// members and the text's material.
[TestFixture]
public class GUIElementTests
{
    static GameObject MakeCamera()
    {
        return new GameObject("gui camera", typeof(Camera), typeof(GUILayer));
    }

    static GUITexture MakeTexture(float z, int layer)
    {
        GameObject go = new GameObject("gui texture", typeof(GUITexture));
        go.layer = layer;
        go.transform.position = new Vector3(0.5f, 0.5f, z);
        go.transform.localScale = new Vector3(0, 0, 1);
        GUITexture element = (GUITexture)go.GetComponent(typeof(GUITexture));
        element.texture = new Texture2D(16, 16);
        element.pixelInset = new Rect(-16, -16, 32, 32);
        return element;
    }

    static Vector3 Centre()
    {
        return new Vector3(Screen.width / 2, Screen.height / 2, 0);
    }

    static GUILayer LayerOf(GameObject camera)
    {
        return (GUILayer)camera.GetComponent(typeof(GUILayer));
    }

    [Test]
    public IEnumerator TheDeepestElementIsHitAndEqualDepthsGoToTheSmallerInstanceID()
    {
        GameObject camera = MakeCamera();
        GUITexture near = MakeTexture(1, 0);
        GUITexture far = MakeTexture(2, 0);
        GUITexture hidden = MakeTexture(5, 2);
        // Registered at the layer's next draw, not before.
        Assert.IsNull(LayerOf(camera).HitTest(Centre()));
        yield return null;
        GUITexture twin = MakeTexture(2, 0);
        try
        {
            Assert.IsTrue(far == LayerOf(camera).HitTest(Centre()));
        }
        catch (Exception)
        {
            Clean(camera, near, far, hidden, twin);
            throw;
        }
        yield return null;
        try
        {
            // Equal depths: the smaller instance ID; the layer-2 element behind them is never hit.
            GUITexture first = far.GetInstanceID() < twin.GetInstanceID() ? far : twin;
            GUITexture second = first == far ? twin : far;
            Assert.IsTrue(first == LayerOf(camera).HitTest(Centre()));
            VornaEngine.Object.DestroyImmediate(first.gameObject);
            Assert.IsTrue(second == LayerOf(camera).HitTest(Centre()));
        }
        finally
        {
            Clean(camera, near, far, hidden, twin);
        }
    }

    static void Clean(GameObject camera, params GUITexture[] elements)
    {
        foreach (GUITexture element in elements)
            if (element != null)
                VornaEngine.Object.DestroyImmediate(element.gameObject);
        VornaEngine.Object.DestroyImmediate(camera);
    }

    [Test]
    public IEnumerator APointOutsideTheViewportHitsNothingEvenOverAnElement()
    {
        GameObject camera = MakeCamera();
        ((Camera)camera.GetComponent(typeof(Camera))).rect = new Rect(0, 0, 0.25f, 1);
        GUITexture element = MakeTexture(1, 0);
        element.pixelInset = new Rect(-Screen.width, -Screen.height, 2 * Screen.width, 2 * Screen.height);
        yield return null;
        try
        {
            Assert.IsNotNull(LayerOf(camera).HitTest(new Vector3(10, 10, 0)));
            Assert.IsNull(LayerOf(camera).HitTest(Centre()));
        }
        finally
        {
            VornaEngine.Object.DestroyImmediate(element.gameObject);
            VornaEngine.Object.DestroyImmediate(camera);
        }
    }

    [Test]
    public IEnumerator AnElementAddedAndRemovedInOneFrameLeavesNothing()
    {
        GameObject camera = MakeCamera();
        GUITexture element = MakeTexture(1, 0);
        VornaEngine.Object.DestroyImmediate(element.gameObject);
        yield return null;
        try
        {
            Assert.IsNull(LayerOf(camera).HitTest(Centre()));
        }
        finally
        {
            VornaEngine.Object.DestroyImmediate(camera);
        }
    }

    [Test]
    public IEnumerator AnElementsHitTestWithoutCameraUsesTheWindow()
    {
        GameObject camera = MakeCamera();
        GUITexture element = MakeTexture(1, 0);
        yield return null;
        try
        {
            Assert.AreEqual(new Rect(Screen.width / 2 - 16, Screen.height / 2 - 16, 32, 32), element.GetScreenRect());
            Assert.AreEqual(element.GetScreenRect(), element.GetScreenRect(null));
            Vector3 inside = Centre(), outside = new Vector3(2, 2, 0);
            Assert.IsTrue(element.HitTest(inside));
            Assert.IsFalse(element.HitTest(outside));
            Assert.AreEqual(element.HitTest(inside, null), element.HitTest(inside));
            Assert.IsTrue(element.HitTest(inside, (Camera)camera.GetComponent(typeof(Camera))));
            Assert.IsNull(LayerOf(camera).HitTest(outside));
        }
        finally
        {
            VornaEngine.Object.DestroyImmediate(element.gameObject);
            VornaEngine.Object.DestroyImmediate(camera);
        }
    }

    [Test]
    public void TextMembersReadBackAndTheMaterialIsOneInstance()
    {
        GameObject go = new GameObject("gui text", typeof(GUIText));
        try
        {
            GUIText text = (GUIText)go.GetComponent(typeof(GUIText));
            text.pixelOffset = new Vector2(3, 4);
            Assert.AreEqual(new Vector2(3, 4), text.pixelOffset);
            text.text = "Hello";
            Assert.AreEqual("Hello", text.text);
            Material first = text.material;
            Assert.IsNotNull(first);
            Assert.IsTrue(first == text.material);
            Assert.IsTrue(first.name.EndsWith(" (Instance)"), first.name);
            Assert.IsFalse(first.name.EndsWith(" (Instance) (Instance)"), first.name);
        }
        finally
        {
            VornaEngine.Object.DestroyImmediate(go);
        }
    }
}
