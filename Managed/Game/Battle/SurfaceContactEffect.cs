using VornaEngine;

// Shows the particle effect of the surface its object touches and keeps it emitting for a few
// updates after the last contact.
public class SurfaceContactEffect : MonoBehaviour
{
    const int FirstHold = 30;
    const int TopUpHold = 6;

    public ParticleEmitter Instance;
    public ParticleEmitter[] Emitters;
    public GameObject ShownPrefab;
    public ContactSurface Source;
    public int Hold;
    public int Layers;
    public bool Active = true;

    // The shown effect's transform (the unit hides its renderer with the model's).
    public Transform Effect { get { return Instance != null ? Instance.transform : null; } }

    public bool IsActive()
    {
        return Active;
    }

    public void SetActive(bool on)
    {
        Active = on;
        if (Instance != null)
            SetEmitting(on);
    }

    public void OnCollisionEnter(Collision collision)
    {
        Touch(collision.gameObject);
    }

    public void OnCollisionStay(Collision collision)
    {
        Touch(collision.gameObject);
    }

    public void OnTriggerEnter(Collider other)
    {
        Touch(other.gameObject);
    }

    public void OnTriggerStay(Collider other)
    {
        Touch(other.gameObject);
    }

    public void Touch(GameObject other)
    {
        if (other == null || ((1 << other.layer) & Layers) == 0)
            return;
        ContactSurface s = other.GetComponent<ContactSurface>();
        if (s != null)
            Apply(s);
    }

    public void Apply(ContactSurface s)
    {
        Vector3 pos = transform.position;
        if (s.mode == ContactSurface.AtSurfaceHeight)
            pos.y = s.transform.position.y;
        if (s.effectPrefab != ShownPrefab)
        {
            if (!Active || Hold >= 1)
                return;
            Retire();
            Source = s;
            ShownPrefab = s.effectPrefab;
            if (ShownPrefab != null)
            {
                GameObject made = (GameObject)Instantiate(ShownPrefab, pos, transform.rotation);
                Instance = made.GetComponent<ParticleEmitter>();
                made.transform.parent = transform;
            }
            Hold = FirstHold;
            if (Instance != null)
            {
                Emitters = System.Array.ConvertAll(Instance.GetComponentsInChildren(typeof(ParticleEmitter)), c => (ParticleEmitter)c);
                SetEmitting(true);
            }
        }
        else if (s != Source)
        {
            if (Hold >= 4)
                return;
            Source = s;
            if (Instance != null)
                Instance.transform.position = pos;
            Hold = Mathf.Max(Hold, TopUpHold);
            SetEmitting(Active);
        }
        else
        {
            if (s.mode == ContactSurface.AtSurfaceHeight && Instance != null)
                Instance.transform.position = pos;
            Hold = Mathf.Max(Hold, TopUpHold);
            SetEmitting(Active);
        }
    }

    public void Update()
    {
        if (Instance == null)
        {
            enabled = false;
            return;
        }
        Hold -= 1;
        if (Hold <= 0)
        {
            SetEmitters(false);
            enabled = false;
        }
    }

    // The old effect stops emitting and goes once its last particles have faded.
    void Retire()
    {
        if (Instance != null)
        {
            float longest = 0;
            if (Emitters != null)
            {
                foreach (ParticleEmitter e in Emitters)
                {
                    if (e != null)
                    {
                        e.emit = false;
                        longest = Mathf.Max(longest, e.maxEnergy);
                    }
                }
            }
            Destroy(Instance.gameObject, longest + 0.05f);
        }
        Instance = null;
        Emitters = null;
        ShownPrefab = null;
        Source = null;
    }

    void SetEmitting(bool on)
    {
        SetEmitters(on);
        enabled = on;
    }

    void SetEmitters(bool on)
    {
        if (Emitters == null)
            return;
        foreach (ParticleEmitter e in Emitters)
        {
            if (e != null)
                e.emit = on;
        }
    }
}
