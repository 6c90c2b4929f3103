using System;
using VornaEngine;

// A marker at the screen edge in the direction of its object while the object is outside the main
// camera's view, styled by distance tier.
public class OffscreenIndicator : MonoBehaviour
{
    const float OnAxis = 1048576;
    const float Level = 0.01f;
    const float RadiansPerDegree = 0.017453292f;

    public GUITexture markerPrefab;
    public float[] tierDistances;
    public Texture[] tierTextures;
    public Color[] tierColors;
    public GUITexture marker;
    public float margin = 1.0f;

    public virtual void HideMarker(bool keep)
    {
        if (marker == null)
            return;
        if (keep)
        {
            marker.gameObject.active = false;
        }
        else
        {
            Destroy(marker.gameObject);
            marker = null;
        }
    }

    public virtual void ShowMarker(Vector3 viewportPoint, int tier)
    {
        if (marker == null)
        {
            if (markerPrefab == null)
                return;
            marker = (GUITexture)Instantiate(markerPrefab, viewportPoint, Quaternion.identity);
        }
        marker.gameObject.active = true;
        Camera cam = Camera.main;
        Vector3 scale = marker.transform.localScale;
        if (cam != null)
            scale.x = scale.y / cam.aspect;
        float x = Mathf.Clamp(viewportPoint.x, scale.x / 2, 1 - scale.x / 2);
        float y = Mathf.Clamp(viewportPoint.y, scale.y / 2, 1 - scale.y / 2);
        marker.transform.position = new Vector3(x, y, marker.transform.position.z);
        marker.transform.localScale = scale;
        if (tierTextures != null && tierTextures.Length > 0)
            marker.texture = tierTextures[Mathf.Min(tier, tierTextures.Length - 1)];
        if (tierColors != null && tierColors.Length > 0)
            marker.color = tierColors[Mathf.Min(tier, tierColors.Length - 1)];
    }

    // False while the object is in view (or there is no main camera to look through).
    public bool ComputeMarker(out Vector3 viewportPoint, out int tier)
    {
        viewportPoint = Vector3.zero;
        tier = 0;
        Camera cam = Camera.main;
        if (cam == null)
            return false;
        Vector3 p = cam.transform.InverseTransformPoint(transform.position);
        float h = cam.orthographic ? cam.orthographicSize : Mathf.Abs(p.z) * Mathf.Tan(cam.fieldOfView * 0.5f * RadiansPerDegree);
        float w = h * cam.aspect;
        float ax = Mathf.Abs(p.x), ay = Mathf.Abs(p.y);
        if ((p.z >= cam.nearClipPlane && ax <= w + margin && ay <= h + margin) || (ax * OnAxis <= w && ay * OnAxis <= h))
            return false;
        float x, y;
        if (ay * w <= ax * h)
        {
            x = Mathf.Sign(p.x);
            y = (p.y * w / h) / ax;
        }
        else
        {
            x = (p.x * h / w) / ay;
            y = Mathf.Sign(p.y);
        }
        viewportPoint = new Vector3((x + 1) / 2, (y + 1) / 2, (p.z - cam.nearClipPlane) / (cam.farClipPlane - cam.nearClipPlane));
        Ray ray = cam.ViewportPointToRay(viewportPoint);
        Vector3 target = transform.position;
        float d = Mathf.Abs(ray.direction.y) <= Level
            ? Vector3.Dot(target - ray.origin, ray.direction)
            : (target.y - ray.origin.y) / ray.direction.y;
        float distance = Vector3.Distance(ray.origin + ray.direction * Mathf.Max(d, 0), target);
        tier = Tier(distance);
        int textures = tierTextures != null ? tierTextures.Length : 0;
        int colours = tierColors != null ? tierColors.Length : 0;
        return tier < textures || tier < colours;
    }

    int Tier(float distance)
    {
        if (tierDistances == null || tierDistances.Length == 0)
            return 0;
        int i = Array.BinarySearch(tierDistances, distance);
        return i >= 0 ? i : ~i;
    }

    public void Update()
    {
        Vector3 viewportPoint;
        int tier;
        if (ComputeMarker(out viewportPoint, out tier))
            ShowMarker(viewportPoint, tier);
        else
            HideMarker(true);
    }

    public void OnDisable()
    {
        HideMarker(false);
    }

    public void OnDestroy()
    {
        if (marker != null)
            Destroy(marker.gameObject);
    }
}
