using VornaEngine;
using VornaTest;

[TestFixture]
public class IndicatorTests
{
    sealed class View : System.IDisposable
    {
        public Camera Camera;
        public OffscreenIndicator Indicator;
        public GUITexture Prefab;
        public Texture2D Near, Far;

        public View()
        {
            GameObject eye = new GameObject("Eye");
            eye.tag = "MainCamera";
            Camera = eye.AddComponent<Camera>();
            Camera.fieldOfView = 60;
            Camera.nearClipPlane = 0.3f;
            Camera.farClipPlane = 1000;
            Indicator = new GameObject("Target").AddComponent<OffscreenIndicator>();
            Prefab = new GameObject("Marker").AddComponent<GUITexture>();
            Prefab.transform.localScale = new Vector3(0.1f, 0.1f, 1);
            Near = new Texture2D(2, 2);
            Far = new Texture2D(2, 2);
            Indicator.markerPrefab = Prefab;
            Indicator.tierDistances = new float[] { 5, 20 };
            Indicator.tierTextures = new Texture[] { Near, Far };
        }

        public void Dispose()
        {
            if (Indicator.marker != null)
                VornaEngine.Object.DestroyImmediate(Indicator.marker.gameObject);
            foreach (VornaEngine.Object o in new VornaEngine.Object[] { Indicator.gameObject, Prefab.gameObject, Camera.gameObject, Near, Far })
                VornaEngine.Object.DestroyImmediate(o);
        }
    }

    [Test]
    public void AnObjectInViewOrOnTheAxisHasNoMarker()
    {
        using (View v = new View())
        {
            Vector3 point;
            int tier;
            v.Indicator.transform.position = new Vector3(1, 0, 10);
            Assert.IsFalse(v.Indicator.ComputeMarker(out point, out tier), "in view");
            v.Indicator.transform.position = new Vector3(0.0000001f, 0, 0.3f);
            Assert.IsFalse(v.Indicator.ComputeMarker(out point, out tier), "on the axis");
        }
    }

    [Test]
    public void AnObjectBehindTheCameraGetsAnEdgeMarkerOfTheLastTierPastTheEnd()
    {
        using (View v = new View())
        {
            v.Indicator.transform.position = new Vector3(-3, 0, -100);
            Vector3 point;
            int tier;
            Assert.IsFalse(v.Indicator.ComputeMarker(out point, out tier), "a tier past both lists");
            v.Indicator.tierColors = new[] { Color.red, Color.green, Color.blue };
            Assert.IsTrue(v.Indicator.ComputeMarker(out point, out tier));
            Assert.AreEqual(0f, point.x, "the left edge");
            Assert.AreEqual(0.5f, point.y);
            Assert.AreEqual(2, tier, "past the last distance");
            v.Indicator.Update();
            GUITexture marker = v.Indicator.marker;
            Assert.IsNotNull(marker);
            Assert.IsTrue(marker.texture == v.Far, "the last texture");
            Assert.AreEqual(Color.blue * 1, marker.color);
            float half = marker.transform.localScale.x / 2;
            Assert.AreEqual(0.1f / v.Camera.aspect, marker.transform.localScale.x, "square on the screen");
            Assert.AreEqual(half, marker.transform.position.x, "clamped inside the screen");
            v.Indicator.transform.position = new Vector3(0, 0, 10);
            v.Indicator.Update();
            Assert.IsFalse(marker.gameObject.active, "hidden but kept while in view");
            Assert.IsTrue(v.Indicator.marker == marker);
            v.Indicator.tierTextures = new Texture[] { v.Near };
            v.Indicator.tierColors = new Color[0];
            v.Indicator.transform.position = new Vector3(-3, 0, -100);
            Assert.IsFalse(v.Indicator.ComputeMarker(out point, out tier), "no colours and a tier past the textures");
            v.Indicator.enabled = false;
            Assert.IsTrue(v.Indicator.marker == null, "disabling drops the marker");
        }
    }

    [Test]
    public void WithoutAMainCameraTheMarkerIsHidden()
    {
        using (View v = new View())
        {
            v.Indicator.tierColors = new[] { Color.red, Color.green, Color.blue };
            v.Indicator.transform.position = new Vector3(-3, 0, -100);
            v.Indicator.Update();
            Assert.IsTrue(v.Indicator.marker.gameObject.active);
            v.Camera.gameObject.tag = "Untagged";
            v.Indicator.Update();
            Assert.IsFalse(v.Indicator.marker.gameObject.active);
        }
    }

    [Test]
    public void TheYawFollowerKeepsOnlyTheParentsHeading()
    {
        Transform parent = new GameObject("Tilting").transform;
        GameObject child = new GameObject("Marker");
        child.active = false;
        child.transform.parent = parent;
        child.transform.localPosition = new Vector3(0, 0, 2);
        YawFollower f = child.AddComponent<YawFollower>();
        OffscreenIndicator companion = child.AddComponent<OffscreenIndicator>();
        child.active = true;
        Assert.IsFalse(f.enabled, "it switches itself off");
        Assert.IsFalse(companion.enabled, "and its companion");
        parent.rotation = Quaternion.Euler(30, 90, 20);
        f.Apply();
        Vector3 e = child.transform.rotation.eulerAngles;
        Assert.IsTrue(Mathf.Abs(Mathf.DeltaAngle(e.x, 0)) < 0.01f && Mathf.Abs(Mathf.DeltaAngle(e.z, 0)) < 0.01f, "no pitch or roll: " + e);
        Assert.IsTrue(Mathf.Abs(Mathf.DeltaAngle(e.y, 90)) < 0.01f, "the heading: " + e);
        Assert.IsTrue((child.transform.position - new Vector3(2, 0, 0)).magnitude < 1e-4f, "at the offset turned by the heading: " + child.transform.position);
        VornaEngine.Object.DestroyImmediate(parent.gameObject);
    }
}
