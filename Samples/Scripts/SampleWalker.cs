using VornaEngine;

// Walks its agent between two corners of the sample floor, around the hole in its middle, and
// says so each time it turns back.
public class SampleWalker : MonoBehaviour
{
    public Vector3 first = new Vector3(-8, 0, -8);
    public Vector3 second = new Vector3(8, 0, 8);

    private NavMeshAgent m_Agent;
    private bool m_ToSecond = true;

    void Start()
    {
        m_Agent = GetComponent<NavMeshAgent>();
        if (m_Agent != null)
            m_Agent.SetDestination(second);
    }

    void Update()
    {
        if (m_Agent == null || m_Agent.pathPending || m_Agent.remainingDistance > 0.1f)
            return;
        m_ToSecond = !m_ToSecond;
        m_Agent.SetDestination(m_ToSecond ? second : first);
        Debug.Log("SampleWalker: turning back at " + transform.position);
    }
}
