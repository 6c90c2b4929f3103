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

// The mouse-event dispatcher over GUI elements of a camera's GUI layer and over colliders in front
// of the cameras, called once per frame with the pointer and button state a test chooses.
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

    // Unit boxes in front of a camera at (0, 0, 500) looking along z, above the level's own camera.
    static readonly Vector3 kEye = new Vector3(0, 0, 500);

    static GameObject PhysicsCamera(string name, float depth)
    {
        GameObject go = new GameObject(name, typeof(Camera), typeof(GUILayer));
        go.transform.position = kEye;
        ((Camera)go.GetComponent(typeof(Camera))).depth = depth;
        return go;
    }

    static GameObject Box(string name, Vector3 position, int layer = 0)
    {
        GameObject go = new GameObject(name);
        go.layer = layer;
        go.transform.position = position;
        go.AddComponent(typeof(BoxCollider));
        go.AddComponent<MouseMessageRecorder>();
        return go;
    }

    static Vector3 OnScreen(Camera camera, GameObject go)
    {
        Vector3 point = camera.WorldToScreenPoint(go.transform.position);
        return new Vector3(point.x, point.y, 0);
    }

    // Frames until the physics scene answers a ray through the camera at the object.
    static IEnumerator UntilHit(Camera camera, GameObject go)
    {
        for (int frame = 0; frame < 100 && !Physics.Raycast(camera.ScreenPointToRay(OnScreen(camera, go)), 1000); frame++)
            yield return null;
        Assert.IsTrue(Physics.Raycast(camera.ScreenPointToRay(OnScreen(camera, go)), 1000), go.name + " is in the physics scene");
    }

    static void DestroyAll(List<GameObject> objects)
    {
        foreach (GameObject go in objects)
            if (go != null)
                VornaEngine.Object.DestroyImmediate(go);
    }

    [Test]
    public IEnumerator PressesClicksDragsAndHoversReachThePhysicsObjects()
    {
        List<GameObject> made = new List<GameObject>();
        GameObject eye = PhysicsCamera("mouse physics camera", 10);
        made.Add(eye);
        Camera camera = (Camera)eye.GetComponent(typeof(Camera));
        GameObject a = Box("A", kEye + new Vector3(-1.5f, 0, 5));
        GameObject b = Box("B", kEye + new Vector3(1.5f, 0, 5));
        made.Add(a);
        made.Add(b);

        // A collider on a child of a kinematic rigid body: messages go to the body's object.
        GameObject body = new GameObject("Body", typeof(Rigidbody));
        body.transform.position = kEye + new Vector3(-1.5f, 1.5f, 5);
        Rigidbody rigidbody = (Rigidbody)body.GetComponent(typeof(Rigidbody));
        rigidbody.isKinematic = true;
        rigidbody.useGravity = false;
        body.AddComponent<MouseMessageRecorder>();
        made.Add(body);
        GameObject part = new GameObject("Part");
        part.transform.parent = body.transform;
        part.transform.localPosition = Vector3.zero;
        part.AddComponent(typeof(BoxCollider));
        part.AddComponent<MouseMessageRecorder>();

        // A box on layer 2 in front of another on the ray from the camera: the ray passes it.
        GameObject hidden = Box("Hidden", kEye + new Vector3(1, 1, 4), 2);
        GameObject behind = Box("Behind", kEye + new Vector3(1.5f, 1.5f, 6));
        made.Add(hidden);
        made.Add(behind);

        // A GUI element drawn over A.
        GameObject element = Element("G", camera.WorldToViewportPoint(a.transform.position).x);
        element.transform.position = new Vector3(element.transform.position.x, camera.WorldToViewportPoint(a.transform.position).y, 1);
        made.Add(element);

        try
        {
            yield return null;
            IEnumerator wait = UntilHit(camera, b);
            while (wait.MoveNext())
                yield return wait.Current;
            Vector3 atA = OnScreen(camera, a), atB = OnScreen(camera, b);
            Dispatch(kNowhere, false, false);
            Assert.AreEqual("B press, B enter, B over", Dispatch(atB, true, true));
            Assert.AreEqual("B click, B release, B over", Dispatch(atB, false, false));
            Assert.AreEqual("B over", Dispatch(atB, false, false), "hovering: over, no second enter");

            // Pressed, moved off while held, released elsewhere: no click.
            Assert.AreEqual("B press, B over", Dispatch(atB, true, true));
            Assert.AreEqual("B drag, B exit", Dispatch(kNowhere, false, true));
            Assert.AreEqual("B release", Dispatch(kNowhere, false, false));

            // From B to A in one call; the GUI element over A is a target of its own kind.
            Assert.AreEqual("B enter, B over", Dispatch(atB, false, false));
            Assert.AreEqual("G enter, G over, B exit, A enter, A over", Dispatch(atA, false, false));

            // While the GUI used the mouse nothing is under it: the hovered objects get exit and no press starts.
            Assert.AreEqual("G exit, A exit", Dispatch(atA, true, true, true));
            Assert.AreEqual("", Dispatch(atA, false, false, true));

            Assert.AreEqual("Body press, Body enter, Body over", Dispatch(OnScreen(camera, body), true, true));
            Assert.AreEqual("Body click, Body release, Body over", Dispatch(OnScreen(camera, body), false, false));

            RaycastHit first;
            Assert.IsTrue(Physics.Raycast(camera.ScreenPointToRay(OnScreen(camera, hidden)), out first, 1000, -1) && first.collider.gameObject == hidden,
                          "the layer 2 box is first on the ray");
            Assert.AreEqual("Body exit, Behind enter, Behind over", Dispatch(OnScreen(camera, hidden), false, false));

            // A destroyed target gets nothing more.
            Assert.AreEqual("B press, Behind exit, B enter, B over", Dispatch(atB, true, true));
            VornaEngine.Object.DestroyImmediate(b);
            Assert.AreEqual("", Dispatch(atB, false, false));
        }
        finally
        {
            Dispatch(kNowhere, false, false);
            DestroyAll(made);
        }
    }

    [Test]
    public IEnumerator ALaterCameraThatClearsAndSeesNoColliderHidesTheTarget()
    {
        List<GameObject> made = new List<GameObject>();
        GameObject eye = PhysicsCamera("mouse physics camera", 10);
        GameObject over = PhysicsCamera("later camera", 20);
        made.Add(eye);
        made.Add(over);
        Camera camera = (Camera)eye.GetComponent(typeof(Camera));
        Camera later = (Camera)over.GetComponent(typeof(Camera));
        // Its mask leaves only layer 2, which the ray never takes.
        later.cullingMask = 1 << 2;
        GameObject a = Box("A", kEye + new Vector3(-1.5f, 0, 5));
        made.Add(a);
        try
        {
            yield return null;
            IEnumerator wait = UntilHit(camera, a);
            while (wait.MoveNext())
                yield return wait.Current;
            Camera[] cameras = Camera.allCameras;
            Assert.IsTrue(cameras[cameras.Length - 1] == later, "the later camera is last");
            Vector3 atA = OnScreen(camera, a);
            Dispatch(kNowhere, false, false);
            int[] clearFlags = { 1, 2, 3, 4 };
            string[] expected = { "", "", "A enter, A over", "A enter, A over" };
            for (int i = 0; i < clearFlags.Length; i++)
            {
                later.clearFlags = (CameraClearFlags)clearFlags[i];
                Assert.AreEqual(expected[i], Dispatch(atA, false, false), "clear flags " + clearFlags[i]);
                Dispatch(kNowhere, false, false);
            }

            // The later camera seeing the collider is the one the target is found through.
            later.cullingMask = -1;
            later.clearFlags = (CameraClearFlags)1;
            Assert.AreEqual("A enter, A over", Dispatch(atA, false, false));
            later.cullingMask = 1 << 2;
            later.clearFlags = (CameraClearFlags)3;
            Assert.AreEqual("A exit, A enter, A over", Dispatch(atA, false, false), "the same object through the earlier camera");

            // A far plane at 0 casts no ray, so clear flags 2 clear what the earlier camera found.
            later.cullingMask = -1;
            later.farClipPlane = 0;
            later.clearFlags = (CameraClearFlags)2;
            Assert.AreEqual("A exit", Dispatch(atA, false, false), "far plane " + later.farClipPlane);
        }
        finally
        {
            Dispatch(kNowhere, false, false);
            DestroyAll(made);
        }
    }
}
