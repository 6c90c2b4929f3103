using VornaEngine;

// An arrow that turns towards the enemy its unit's targeting picks, shown once there is one.
public class TargetPointer : MonoBehaviour
{
    public const float SearchSeconds = 5.0f;

    public Component pointer;
    public TargetTracker tracker;
    public IAttacked target;
    public float lastSearch;

    void Start()
    {
        tracker = GetComponent<TargetTracker>();
        Renderer r = PointerRenderer();
        if (r != null)
            r.enabled = false;
    }

    Renderer PointerRenderer()
    {
        return pointer != null ? pointer.GetComponent<Renderer>() : null;
    }

    public void SetTarget(IAttacked t)
    {
        target = t;
        Renderer r = PointerRenderer();
        if (r != null)
            r.enabled = t != null;
    }

    public void ClearTarget()
    {
        target = null;
    }

    void OnDisable()
    {
        ClearTarget();
    }

    void Update()
    {
        if (target != null && (!DataTableBase.IsPresent(target) || !target.IsAlive()))
            target = null;
        if (target != null && Time.time - lastSearch < SearchSeconds)
            return;
        lastSearch = Time.time;
        IAttacked found = tracker != null ? tracker.FindTarget() : null;
        if (found != null)
            SetTarget(found);
    }

    void LateUpdate()
    {
        if (target != null && pointer != null)
            pointer.transform.LookAt(target.GetTransform(), Vector3.up);
    }
}
