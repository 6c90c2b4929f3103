using System.Collections.Generic;
using VornaEngine;

// A physics-driven missile: it collects the combatants it touches and applies its hit event to them
// on behalf of its owner. Instances are recycled through a pool per root prefab while a battle runs.
public class Projectile : MonoBehaviour
{
    public Transform ImpactEffect;
    public Object Unused;
    public IAttacker Owner;
    public ActionData Data;
    public ActionEvent Hit;
    public HitStats Stats;
    public Dictionary<IAttacked, bool> Pending = new Dictionary<IAttacked, bool>();
    public Dictionary<int, bool> Resolved = new Dictionary<int, bool>();
    public Projectile Source;
    // Its own launch velocity (z forward) and how long it flies.
    public Vector3 LaunchVelocity;
    public float Lifetime;
    public bool PiercesUnits;
    public bool PassesObstacles;
    public int Side = 2;
    public bool HitObstacle;
    public int PoolLimit;
    public bool InPool;

    public const string CollisionLayer = UnitTexts.PlayerProjectileLayer;
    const float TrailRestoreDelay = 0.07f;

    static int collisionMask;
    static Dictionary<Projectile, List<Projectile>> pool;

    public static Dictionary<Projectile, List<Projectile>> Pool
    {
        get { return pool; }
    }

    // Every layer the projectile layer collides with.
    public static int CollisionMask()
    {
        if (collisionMask != 0)
            return collisionMask;
        int layer = LayerMask.NameToLayer(CollisionLayer);
        int mask = -1;
        if (layer >= 0)
            for (int i = 0; i < 32; i++)
                if (Physics.GetIgnoreLayerCollision(layer, i))
                    mask &= ~(1 << i);
        collisionMask = mask;
        return mask;
    }

    public static void CreatePool()
    {
        if (pool == null)
            pool = new Dictionary<Projectile, List<Projectile>>();
    }

    public static void ClearPool()
    {
        if (pool == null)
            return;
        foreach (List<Projectile> parked in pool.Values)
            foreach (Projectile p in parked)
                if (p != null)
                {
                    p.InPool = false;
                    Destroy(p.gameObject);
                }
        pool = null;
    }

    public static Projectile Spawn(Projectile prefab, Vector3 position, Quaternion rotation)
    {
        return prefab.Spawn(position, rotation);
    }

    public Projectile Spawn(Vector3 position, Quaternion rotation)
    {
        Projectile root = this;
        while (root.Source != null)
            root = root.Source;
        Projectile p = TakeParked(root);
        if (p != null)
        {
            p.InPool = false;
            p.gameObject.SetActiveRecursively(true);
            p.gameObject.hideFlags = 0;
            p.transform.position = position;
            p.transform.rotation = rotation;
            p.gameObject.layer = gameObject.layer;
            Rigidbody body = p.GetComponent<Rigidbody>();
            if (body != null)
            {
                body.velocity = Vector3.zero;
                body.angularVelocity = Vector3.zero;
            }
            foreach (Component c in p.GetComponentsInChildren(typeof(TrailRenderer)))
                ((TrailRenderer)c).time = 0;
            p.Invoke("RestoreTrails", TrailRestoreDelay);
            p.LaunchVelocity = LaunchVelocity;
            p.Lifetime = Lifetime;
            p.PiercesUnits = PiercesUnits;
            p.PassesObstacles = PassesObstacles;
        }
        else
        {
            p = Instantiate(this, position, rotation) as Projectile;
            if (p == null)
                return null;
        }
        p.Source = root;
        return p;
    }

    static Projectile TakeParked(Projectile root)
    {
        List<Projectile> parked;
        if (pool == null || !pool.TryGetValue(root, out parked))
            return null;
        while (parked.Count > 0)
        {
            Projectile p = parked[parked.Count - 1];
            parked.RemoveAt(parked.Count - 1);
            if (p != null)
                return p;
        }
        return null;
    }

    void RestoreTrails()
    {
        if (Source == null)
            return;
        foreach (Component c in GetComponentsInChildren(typeof(TrailRenderer)))
        {
            Transform twin = FindNamed(Source.transform, c.gameObject.name);
            TrailRenderer original = twin != null ? twin.GetComponent<TrailRenderer>() : null;
            if (original != null)
                ((TrailRenderer)c).time = original.time;
        }
    }

    static Transform FindNamed(Transform root, string name)
    {
        if (root.name == name)
            return root;
        foreach (Component c in root.GetComponentsInChildren(typeof(Transform)))
            if (c.gameObject.name == name)
                return (Transform)c;
        return null;
    }

    // velocity: the launch velocity in the projectile's frame; zero keeps the prefab's.
    public virtual void Launch(IAttacker owner, ActionData data, ActionEvent hit, HitStats stats, Vector3 velocity)
    {
        if (velocity != Vector3.zero)
            LaunchVelocity = velocity;
        Owner = owner;
        Side = owner != null ? owner.GetSide() : 2;
        Data = data;
        Hit = hit;
        Stats = stats;
        Rigidbody body = GetComponent<Rigidbody>();
        if (body != null)
            body.AddRelativeForce(LaunchVelocity, ForceMode.VelocityChange);
        enabled = false;
        Invoke("Expire", Lifetime);
    }

    void OnTriggerEnter(Collider other)
    {
        Consider(other);
    }

    void OnCollisionEnter(Collision collision)
    {
        Consider(collision.collider);
    }

    public void Consider(Collider c)
    {
        IAttacked t = CombatantRegistry.FromCollider(c);
        if (t == null)
        {
            if (c != null && !c.isTrigger)
            {
                HitObstacle = true;
                enabled = true;
            }
            return;
        }
        if (AttackHits.IsDead(t) != AttackHits.TargetsDead(Data) || Resolved.ContainsKey(t.GetInstanceID()) || Pending.ContainsKey(t))
            return;
        if (!t.IsHostileTo(Owner, Side, AttackHits.Relation(Data)))
        {
            Resolved[t.GetInstanceID()] = false;
            return;
        }
        Pending[t] = false;
        enabled = true;
    }

    void Update()
    {
        Step();
    }

    public void Step()
    {
        enabled = false;
        if (Pending.Count == 0 && !HitObstacle)
            return;
        ProcessHits();
        if ((Pending.Count > 0 && !PiercesUnits) || (HitObstacle && !PassesObstacles))
        {
            Finish();
            return;
        }
        foreach (IAttacked t in Pending.Keys)
            Resolved[t.GetInstanceID()] = true;
        Pending.Clear();
    }

    public void Finish()
    {
        SpawnImpact();
        CancelInvoke("Expire");
        Despawn();
    }

    void Expire()
    {
        ProcessHits();
        SpawnImpact();
        Despawn();
    }

    void SpawnImpact()
    {
        if (ImpactEffect != null)
            Instantiate(ImpactEffect, transform.position, transform.rotation);
    }

    public void ProcessHits()
    {
        if (Hit == null)
            return;
        switch ((ActionEventType)Hit.Type)
        {
            case ActionEventType.HitNearest:
                if (Pending.Count > 0)
                    AttackHits.Apply(transform, PickTarget(Pending.Keys), Owner, Side, Hit, Stats);
                break;
            case ActionEventType.HitAll:
                foreach (IAttacked t in new List<IAttacked>(Pending.Keys))
                    AttackHits.Apply(transform, t, Owner, Side, Hit, Stats);
                foreach (IAttacked t in AreaTargets())
                {
                    Pending[t] = true;
                    AttackHits.Apply(transform, t, Owner, Side, Hit, Stats);
                }
                break;
            case ActionEventType.HealNearest:
            case ActionEventType.AddStatusNearest:
            case ActionEventType.DispelNearest:
                if (Pending.Count > 0)
                    AttackHits.ApplySupport(PickTarget(Pending.Keys), Owner, Data, Hit);
                PiercesUnits = false;
                break;
            case ActionEventType.HealAll:
            case ActionEventType.AddStatusAll:
            case ActionEventType.DispelAll:
                foreach (IAttacked t in new List<IAttacked>(Pending.Keys))
                    AttackHits.ApplySupport(t, Owner, Data, Hit);
                foreach (IAttacked t in AreaTargets())
                {
                    Pending[t] = true;
                    AttackHits.ApplySupport(t, Owner, Data, Hit);
                }
                break;
        }
    }

    // The area targets not yet touched or decided during this flight.
    public IEnumerable<IAttacked> AreaTargets()
    {
        foreach (IAttacked t in new List<IAttacked>(AttackHits.InArea(transform, Owner, Side, Data, Hit,
                     t => Resolved.ContainsKey(t.GetInstanceID()) || Pending.ContainsKey(t),
                     t => Resolved[t.GetInstanceID()] = false)))
            yield return t;
    }

    // The target nearest to a point one unit behind the projectile along its flight.
    public IAttacked PickTarget(IEnumerable<IAttacked> targets)
    {
        List<IAttacked> list = new List<IAttacked>(targets);
        if (list.Count == 1)
            return list[0];
        Rigidbody body = GetComponent<Rigidbody>();
        Vector3 v = body != null ? body.velocity : Vector3.zero;
        Vector3 dir;
        if (v.sqrMagnitude > 0.000001f)
            dir = v.normalized;
        else
        {
            float yaw = transform.eulerAngles.y * 0.0174533f;
            dir = new Vector3(Mathf.Sin(yaw), 0, Mathf.Cos(yaw));
        }
        Vector3 origin = transform.position - dir;
        IAttacked best = null;
        float bestSq = 0;
        foreach (IAttacked t in list)
        {
            float d = (t.ClosestPointTo(origin) - origin).sqrMagnitude;
            if (best == null || d < bestSq)
            {
                best = t;
                bestSq = d;
            }
        }
        return best;
    }

    public void Despawn()
    {
        List<Projectile> parked;
        if (Source == null || Source.PoolLimit <= 0 || pool == null)
        {
            Destroy(gameObject);
            return;
        }
        if (!gameObject.active)
            return;
        if (!pool.TryGetValue(Source, out parked))
        {
            parked = new List<Projectile>(Source.PoolLimit);
            pool[Source] = parked;
        }
        if (parked.Count >= Source.PoolLimit)
        {
            Destroy(gameObject);
            return;
        }
        Owner = null;
        Data = null;
        Hit = null;
        Stats = null;
        Pending.Clear();
        Resolved.Clear();
        HitObstacle = false;
        gameObject.SetActiveRecursively(false);
        gameObject.hideFlags = (HideFlags)1;
        transform.parent = null;
        enabled = Source.enabled;
        parked.Add(this);
        InPool = true;
    }

    void OnDestroy()
    {
        List<Projectile> parked;
        if (InPool && pool != null && Source != null && pool.TryGetValue(Source, out parked))
            parked.Remove(this);
    }
}
