using System;
using VornaEngine;

// The battle camera: the tagged camera and its rig found at start with the stage's scenery under
// it, the zoom levels and the pinch that changes them, and the rig's animations.
public class HudCamera
{
    readonly GameHUD hud;

    public HudCamera(GameHUD hud)
    {
        this.hud = hud;
    }

    public void FindCamera()
    {
        if (hud.cameraRig == null)
        {
            GameObject tagged = FindTagged(HudTexts.CameraTag);
            if (tagged != null)
            {
                hud.cameraAnchor = tagged.transform;
                hud.cameraRig = hud.cameraAnchor.root;
            }
        }
        IBattleHudData data = GameHUD.data;
        if (hud.cameraAnchor != null && data != null && data.SceneryPrefab != null)
        {
            Transform prefab = PrefabTransform(data.SceneryPrefab);
            VornaEngine.Object clone = VornaEngine.Object.Instantiate(data.SceneryPrefab);
            Transform scenery = PrefabTransform(clone);
            if (scenery != null && prefab != null)
            {
                scenery.parent = hud.cameraAnchor;
                scenery.localPosition = prefab.localPosition;
                scenery.localRotation = prefab.localRotation;
            }
        }
    }

    static GameObject FindTagged(string tag)
    {
        try
        {
            return GameObject.FindGameObjectWithTag(tag);
        }
        catch (Exception)
        {
            return null;
        }
    }

    static Transform PrefabTransform(VornaEngine.Object o)
    {
        GameObject g = o as GameObject;
        if (g != null)
            return g.transform;
        Component c = o as Component;
        return c != null ? c.transform : null;
    }

    public void SetZoom(int level, bool save)
    {
        if (level < 0 || level >= GameHUD.zoomPitch.Length)
            return;
        hud.zoomLevel = level;
        if (hud.cameraRig != null)
        {
            Vector3 e = hud.cameraRig.eulerAngles;
            hud.cameraRig.eulerAngles = new Vector3(GameHUD.zoomPitch[level], e.y, e.z);
        }
        if (hud.cameraAnchor != null)
        {
            hud.cameraAnchor.localPosition = GameHUD.zoomOffset[level];
            Camera camera = hud.cameraAnchor.GetComponent<Camera>();
            if (camera != null)
                camera.fieldOfView = GameHUD.zoomFieldOfView[level];
        }
        if (save)
            PlayerPrefs.SetInt(GameHUD.zoomKey, level);
    }

    public void StepGesture()
    {
        if (Input.touchCount != 2 || hud.state < 1 || hud.state > 3)
        {
            hud.gesture.Reset();
            return;
        }
        Touch t0 = Input.GetTouch(0);
        Touch t1 = Input.GetTouch(1);
        bool moved = t0.phase == TouchPhase.Moved && t1.phase == TouchPhase.Moved;
        Camera main = Camera.main;
        int step = hud.gesture.Step(t0.position, t0.deltaPosition, t1.position, t1.deltaPosition, moved,
            p => main != null && hud.gestureArea.Contains(main.ScreenToViewportPoint(new Vector3(p.x, p.y, 1))),
            Math.Min(Screen.width, Screen.height));
        if (step > 0)
            SetZoom(1, true);
        else if (step < 0)
            SetZoom(0, true);
    }

    public void PlayRigAnimation()
    {
        Animation a = RigAnimation();
        if (a != null)
            a.Play(HudTexts.RigClip);
    }

    public void PlayZoomAnimation()
    {
        Animation a = RigAnimation();
        if (a != null)
            a.Play(hud.zoomLevel == 1 ? HudTexts.ZoomNearClip : HudTexts.ZoomFarClip);
    }

    public void StopZoomAnimation()
    {
        Animation a = RigAnimation();
        if (a != null)
        {
            if (a.IsPlaying(HudTexts.ZoomNearClip))
                a.Stop(HudTexts.ZoomNearClip);
            if (a.IsPlaying(HudTexts.ZoomFarClip))
                a.Stop(HudTexts.ZoomFarClip);
        }
        SetZoom(hud.zoomLevel, false);
    }

    Animation RigAnimation()
    {
        return hud.cameraRig != null ? hud.cameraRig.GetComponent<Animation>() : null;
    }
}
