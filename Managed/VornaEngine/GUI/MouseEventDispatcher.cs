namespace VornaEngine
{
    // Turns the mouse into messages to the game objects under it: GUI elements of the cameras' GUI
    // layers (kind 0) and physics colliders (kind 1). Nothing calls it; a caller runs it once per
    // frame after input has been updated. Main thread only.
    internal static class MouseEventDispatcher
    {
        const string kPressMessage = "OnMouseDown";
        const string kClickMessage = "OnMouseUpAsButton";
        const string kReleaseMessage = "OnMouseUp";
        const string kDragMessage = "OnMouseDrag";
        const string kOverMessage = "OnMouseOver";
        const string kExitMessage = "OnMouseExit";
        const string kEnterMessage = "OnMouseEnter";

        static MouseHitRecord[] lastHits;
        static MouseHitRecord[] pressHits;

        static MouseEventDispatcher()
        {
            lastHits = new MouseHitRecord[2];
            pressHits = new MouseHitRecord[2];
        }

        public static void DispatchMouseEvents()
        {
            Dispatch(Input.mousePosition, GUIUtility.mouseUsed, Input.GetMouseButtonDown(0), Input.GetMouseButton(0));
        }

        // One dispatch for the pointer at mouse with mouse button 0's state.
        internal static void Dispatch(Vector3 mouse, bool guiUsedMouse, bool down, bool held)
        {
            MouseHitRecord[] hits = new MouseHitRecord[2];
            if (!guiUsedMouse)
            {
                foreach (Camera camera in Camera.allCameras)
                {
                    if (!camera.pixelRect.Contains(mouse))
                        continue;
                    GUILayer layer = (GUILayer)camera.GetComponent(typeof(GUILayer));
                    if (layer)
                    {
                        GUIElement element = layer.HitTest(mouse);
                        if (element)
                            hits[0] = new MouseHitRecord(element.gameObject, camera);
                    }
                    if (camera.farClipPlane > 0 && FindPhysicsTarget(camera, mouse, ref hits[1]))
                        continue;
                    if (camera.clearFlags == (CameraClearFlags)1 || camera.clearFlags == (CameraClearFlags)2)
                        hits[1] = new MouseHitRecord();
                }
            }
            for (int i = 0; i < 2; i++)
                SendEvents(i, hits[i], down, held);
        }

        // The rigid body's game object, else the collider's, under the mouse, cast through the camera
        // with layer 2 ("Ignore Raycast") left out of its culling mask.
        static bool FindPhysicsTarget(Camera camera, Vector3 mouse, ref MouseHitRecord hit)
        {
            Ray ray = camera.ScreenPointToRay(mouse);
            RaycastHit rayHit;
            if (!Physics.Raycast(ray, out rayHit, camera.farClipPlane, camera.cullingMask & ~(1 << 2)))
                return false;
            Rigidbody body = rayHit.rigidbody;
            hit = new MouseHitRecord(body ? body.gameObject : rayHit.collider.gameObject, camera);
            return true;
        }

        static void SendEvents(int i, MouseHitRecord hit, bool down, bool held)
        {
            if (down)
            {
                if (hit)
                {
                    pressHits[i] = hit;
                    pressHits[i].Send(kPressMessage);
                }
            }
            else if (!held)
            {
                if (pressHits[i])
                {
                    if (MouseHitRecord.Matches(hit, pressHits[i]))
                        pressHits[i].Send(kClickMessage);
                    pressHits[i].Send(kReleaseMessage);
                    pressHits[i] = new MouseHitRecord();
                }
            }
            else if (pressHits[i])
            {
                pressHits[i].Send(kDragMessage);
            }

            if (MouseHitRecord.Matches(hit, lastHits[i]))
            {
                if (hit)
                    hit.Send(kOverMessage);
            }
            else
            {
                if (lastHits[i])
                    lastHits[i].Send(kExitMessage);
                if (hit)
                {
                    hit.Send(kEnterMessage);
                    hit.Send(kOverMessage);
                }
            }
            lastHits[i] = hit;
        }
    }
}
