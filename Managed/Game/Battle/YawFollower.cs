using VornaEngine;

// Keeps its object at its parent's position and heading, ignoring the parent's pitch and roll.
public class YawFollower : MonoBehaviour
{
    public Vector3 localPosition;
    public Quaternion localRotation;

    public void Awake()
    {
        if (transform.parent != null)
            localPosition = transform.localPosition;
        localRotation = transform.localRotation;
        enabled = false;
        OffscreenIndicator companion = GetComponent<OffscreenIndicator>();
        if (companion != null)
            companion.enabled = false;
    }

    public void LateUpdate()
    {
        Apply();
    }

    public void Apply()
    {
        Transform parent = transform.parent;
        if (parent == null)
            return;
        Quaternion yaw = MathUtil.QuaternionFromAngle(parent.eulerAngles.y);
        transform.rotation = yaw * localRotation;
        transform.position = Matrix4x4.TRS(parent.position, yaw, parent.localScale).MultiplyPoint(localPosition);
    }
}
