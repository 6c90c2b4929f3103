using System;
using System.Collections;
using System.Collections.Generic;
using System.Reflection;
using VornaEngine;
using VornaTest;

// Hears the mouse messages its game object gets.
public class MouseMessageRecorder : MonoBehaviour
{
    public static readonly List<string> heard = new List<string>();

    void OnMouseDown() { heard.Add(name + " press"); }
    void OnMouseUpAsButton() { heard.Add(name + " click"); }
    void OnMouseUp() { heard.Add(name + " release"); }
    void OnMouseDrag() { heard.Add(name + " drag"); }
    void OnMouseOver() { heard.Add(name + " over"); }
    void OnMouseExit() { heard.Add(name + " exit"); }
    void OnMouseEnter() { heard.Add(name + " enter"); }
}

// The mouse-event dispatcher over GUI elements of a camera's GUI layer, called once per frame with
// the pointer and button state a test chooses.
[TestFixture]
public class MouseEventTests
{
    static readonly MethodInfo s_Dispatch =
        typeof(Camera).Assembly.GetType("VornaEngine.MouseEventDispatcher").GetMethod("Dispatch", BindingFlags.NonPublic | BindingFlags.Static);

    static string Dispatch(Vector3 mouse, bool down, bool held, bool guiUsedMouse = false)
    {
        MouseMessageRecorder.heard.Clear();
        s_Dispatch.Invoke(null, new object[] { mouse, guiUsedMouse, down, held });
        string text = string.Join(", ", MouseMessageRecorder.heard.ToArray());
        MouseMessageRecorder.heard.Clear();
        return text;
    }

    static readonly Vector3 kNowhere = new Vector3(-1000, -1000, 0);

    static GameObject Element(string name, float x)
    {
        GameObject go = new GameObject(name, typeof(GUITexture));
        go.transform.position = new Vector3(x, 0.5f, 1);
        go.transform.localScale = new Vector3(0, 0, 1);
        GUITexture element = (GUITexture)go.GetComponent(typeof(GUITexture));
        element.texture = new Texture2D(8, 8);
        element.pixelInset = new Rect(-8, -8, 16, 16);
        go.AddComponent<MouseMessageRecorder>();
        return go;
    }

    static Vector3 At(float x)
    {
        return new Vector3(Screen.width * x, Screen.height / 2, 0);
    }

    [Test]
    public IEnumerator PressesClicksDragsAndHoversReachTheElements()
    {
        GameObject camera = new GameObject("mouse camera", typeof(Camera), typeof(GUILayer));
        GameObject a = Element("A", 0.25f);
        GameObject b = Element("B", 0.75f);
        // The layer registers its elements when it draws.
        yield return null;
        try
        {
            Dispatch(kNowhere, false, false);
            Assert.AreEqual("A press, A enter, A over", Dispatch(At(0.25f), true, true));
            Assert.AreEqual("A click, A release, A over", Dispatch(At(0.25f), false, false));
            Assert.AreEqual("A over", Dispatch(At(0.25f), false, false), "hovering: over, no second enter");

            // Pressed, moved off while held, released elsewhere: no click.
            Assert.AreEqual("A press, A over", Dispatch(At(0.25f), true, true));
            Assert.AreEqual("A drag, A exit", Dispatch(kNowhere, false, true));
            Assert.AreEqual("A release", Dispatch(kNowhere, false, false));

            // From A to B in one call.
            Assert.AreEqual("A enter, A over", Dispatch(At(0.25f), false, false));
            Assert.AreEqual("A exit, B enter, B over", Dispatch(At(0.75f), false, false));

            // While the GUI used the mouse nothing is under it: the hovered element gets exit and no press starts.
            Assert.AreEqual("B exit", Dispatch(At(0.75f), true, true, true));
            Assert.AreEqual("", Dispatch(At(0.75f), false, false, true));

            // A destroyed target gets nothing more.
            Assert.AreEqual("B press, B enter, B over", Dispatch(At(0.75f), true, true));
            VornaEngine.Object.DestroyImmediate(b);
            Assert.AreEqual("", Dispatch(At(0.75f), false, false));
        }
        finally
        {
            Dispatch(kNowhere, false, false);
            VornaEngine.Object.DestroyImmediate(camera);
            VornaEngine.Object.DestroyImmediate(a);
            if (b != null)
                VornaEngine.Object.DestroyImmediate(b);
        }
    }

    [Test]
    public IEnumerator ACameraWhoseRectangleMissesThePointerFindsNothing()
    {
        GameObject go = new GameObject("small camera", typeof(Camera), typeof(GUILayer));
        Camera camera = (Camera)go.GetComponent(typeof(Camera));
        GameObject a = Element("A", 0.25f);
        yield return null;
        try
        {
            Dispatch(kNowhere, false, false);
            camera.pixelRect = new Rect(0, 0, At(0.25f).x, Screen.height);
            // The pointer on the rectangle's right edge is outside it.
            Assert.AreEqual("", Dispatch(At(0.25f), false, false));
            camera.pixelRect = new Rect(0, 0, Screen.width, Screen.height);
            Assert.AreEqual("A enter, A over", Dispatch(At(0.25f), false, false));
        }
        finally
        {
            Dispatch(kNowhere, false, false);
            VornaEngine.Object.DestroyImmediate(go);
            VornaEngine.Object.DestroyImmediate(a);
        }
    }
}
