using System;
using VornaEngine;

// The camera zoom and the pinch that changes it.
public partial class GameHUD
{
    public void SetZoom(int level, bool save)
    {
        if (level < 0 || level >= zoomPitch.Length)
            return;
        zoomLevel = level;
        if (cameraRig != null)
        {
            Vector3 e = cameraRig.eulerAngles;
            cameraRig.eulerAngles = new Vector3(zoomPitch[level], e.y, e.z);
        }
        if (cameraAnchor != null)
        {
            cameraAnchor.localPosition = zoomOffset[level];
            Camera camera = cameraAnchor.GetComponent<Camera>();
            if (camera != null)
                camera.fieldOfView = zoomFieldOfView[level];
        }
        if (save)
            PlayerPrefs.SetInt(zoomKey, level);
    }

    void StepGesture()
    {
        if (Input.touchCount != 2 || state < 1 || state > 3)
        {
            gesture.Reset();
            return;
        }
        Touch t0 = Input.GetTouch(0);
        Touch t1 = Input.GetTouch(1);
        bool moved = t0.phase == TouchPhase.Moved && t1.phase == TouchPhase.Moved;
        Camera main = Camera.main;
        int step = gesture.Step(t0.position, t0.deltaPosition, t1.position, t1.deltaPosition, moved,
            p => main != null && gestureArea.Contains(main.ScreenToViewportPoint(new Vector3(p.x, p.y, 1))),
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
            a.Play(zoomLevel == 1 ? HudTexts.ZoomNearClip : HudTexts.ZoomFarClip);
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
        SetZoom(zoomLevel, false);
    }

    Animation RigAnimation()
    {
        return cameraRig != null ? cameraRig.GetComponent<Animation>() : null;
    }
}
