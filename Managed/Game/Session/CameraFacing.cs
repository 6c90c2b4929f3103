using VornaEngine;

// Turns its object towards a camera: 0 looks at it, 2 copies its rotation, 4 lies flat and 5
// stands upright under its heading; flip turns the object half round.
public class CameraFacing : MonoBehaviour
{
    public int mode = 2;
    public bool flip;

    public static readonly Quaternion kHalfTurn = new Quaternion(0, 1, 0, 0);

    public void Update()
    {
        Camera cam = Camera.main;
        if (cam != null)
            Face(cam.transform);
    }

    public void Face(Transform target)
    {
        switch (mode)
        {
            case 0:
            {
                Vector3 d = flip ? target.position - transform.position : transform.position - target.position;
                transform.rotation = Quaternion.LookRotation(d.normalized, target.up);
                break;
            }
            case 2:
                transform.rotation = flip ? target.rotation * kHalfTurn : target.rotation;
                break;
            case 4:
                transform.eulerAngles = new Vector3(90, Heading(target), 0);
                break;
            case 5:
                transform.eulerAngles = new Vector3(0, Heading(target), 0);
                break;
        }
    }

    float Heading(Transform target)
    {
        return target.eulerAngles.y + (flip ? 180 : 0);
    }

    void OnBecameVisible()
    {
        enabled = true;
    }

    void OnBecameInvisible()
    {
        enabled = false;
    }
}
