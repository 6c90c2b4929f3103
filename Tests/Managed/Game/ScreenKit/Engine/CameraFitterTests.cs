using System.Collections;
using VornaEngine;
using VornaTest;

// The camera fitters on the run's screen (runs of their own at 1136 x 640 and 1024 x 768).
[TestFixture]
public class CameraFitterTests
{
    static bool Screen(int w, int h)
    {
        return VornaEngine.Screen.width == w && VornaEngine.Screen.height == h;
    }

    [Test]
    public IEnumerator TheScreenFitterLimitsTheCameraToTheFittedViewport()
    {
        GameObject go = new GameObject("Fitted Camera");
        Camera view = go.AddComponent<Camera>();
        CameraScreenFitter fitter = go.AddComponent<CameraScreenFitter>();
        yield return null;
        yield return null;
        Rect r = view.pixelRect;
        if (Screen(1136, 640))
            Assert.IsTrue(r == new Rect(88, 0, 960, 640), "camera " + r);
        else if (Screen(1024, 768))
            Assert.IsTrue(r == new Rect(0, 43, 1024, 682), "camera " + r);
        else if (Screen(960, 640))
            Assert.IsTrue(r == new Rect(0, 0, 960, 640), "camera " + r);
        Assert.IsTrue(fitter.guiRect == GuiButton.GetDesignViewport(), "gui rect " + fitter.guiRect);
        Assert.AreEqual(VornaEngine.Screen.width, fitter.cachedWidth);
        // Unchanged screens are left alone.
        view.pixelRect = new Rect(1, 2, 3, 4);
        yield return null;
        Assert.IsTrue(view.pixelRect == new Rect(1, 2, 3, 4), "refitted without a change");
        Object.Destroy(go);
    }

    [Test]
    public IEnumerator TheLensFitterWidensNarrowScreensFromTheBaseCapturedOnce()
    {
        GameObject go = new GameObject("Lens Camera");
        Camera view = go.AddComponent<Camera>();
        view.fieldOfView = 60;
        view.orthographicSize = 5;
        CameraLensFitter fitter = go.AddComponent<CameraLensFitter>();
        yield return null;
        yield return null;
        Assert.IsTrue(fitter.captured);
        Assert.AreEqual(60.0f, fitter.baseFieldOfView);
        Assert.AreEqual(5.0f, fitter.baseOrthographicSize);
        if (Screen(1024, 768))
        {
            Assert.AreEqual(67.5f, view.fieldOfView);
            Assert.AreEqual(5.625f, view.orthographicSize);
        }
        else if (Screen(1136, 640) || Screen(960, 640))
        {
            Assert.AreEqual(60.0f, view.fieldOfView);
            Assert.AreEqual(5.0f, view.orthographicSize);
        }
        // Another size: the base stays the first one read and comes back exactly at 3:2.
        view.fieldOfView = 10;
        fitter.cachedWidth = 1;
        yield return null;
        yield return null;
        Assert.AreEqual(60.0f, fitter.baseFieldOfView);
        float k = VornaEngine.Screen.height * 960 > VornaEngine.Screen.width * 640
            ? (float)VornaEngine.Screen.height * 960 / VornaEngine.Screen.width / 640 : 1;
        Assert.AreEqual(60.0f * k, view.fieldOfView);
        Object.Destroy(go);
    }

    // The screen changed by the game itself, as a rotation or a window does: the lens follows it
    // from the base read at the first change, and a 3:2 screen gets that base back exactly.
    [Test]
    public IEnumerator TheLensFitterFollowsAResolutionChangeFromItsFirstBase()
    {
        if (!Screen(1024, 768))
            yield break;
        GameObject go = new GameObject("Resized Lens Camera");
        Camera view = go.AddComponent<Camera>();
        view.fieldOfView = 60;
        view.orthographicSize = 5;
        CameraLensFitter fitter = go.AddComponent<CameraLensFitter>();
        CameraScreenFitter letterbox = new GameObject("Resized Fitted Camera", typeof(Camera)).AddComponent<CameraScreenFitter>();
        int orientation = VornaEngine.Screen.orientation;
        try
        {
            // In landscape a resolution keeps its longer side across.
            VornaEngine.Screen.orientation = 3;
            yield return null;
            yield return null;
            Assert.AreEqual(3, VornaEngine.Screen.orientation, "was " + orientation);
            Assert.IsTrue(Screen(1024, 768));
            Assert.AreEqual(67.5f, view.fieldOfView);
            VornaEngine.Screen.SetResolution(960, 640, true);
            for (int i = 0; i < 3; ++i)
                yield return null;
            Assert.IsTrue(Screen(960, 640), "resized to " + VornaEngine.Screen.width + " x " + VornaEngine.Screen.height);
            Assert.AreEqual(60.0f, view.fieldOfView, "3:2 has the base back");
            Assert.AreEqual(5.0f, view.orthographicSize);
            Assert.IsTrue(letterbox.GetComponent<Camera>().pixelRect == new Rect(0, 0, 960, 640), "the letterbox follows too");
            view.fieldOfView = 30;
            VornaEngine.Screen.SetResolution(1024, 768, true);
            for (int i = 0; i < 3; ++i)
                yield return null;
            Assert.IsTrue(Screen(1024, 768));
            Assert.AreEqual(60.0f, fitter.baseFieldOfView, "the base is read once");
            Assert.AreEqual(67.5f, view.fieldOfView, "a later lens change is overwritten");
            Assert.AreEqual(5.625f, view.orthographicSize);
            Assert.IsTrue(letterbox.GetComponent<Camera>().pixelRect == new Rect(0, 43, 1024, 682));
        }
        finally
        {
            // The landscape orientation stays: the player's first one is portrait beside its
            // landscape size, and going back to it would turn the screen for the later tests.
            VornaEngine.Screen.SetResolution(1024, 768, true);
            Object.Destroy(go);
            Object.Destroy(letterbox.gameObject);
        }
        yield return null;
    }
}
