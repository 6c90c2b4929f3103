using System.Collections.Generic;
using VornaEngine;

// A passive box the combat units can target and break with one hit; it spawns a weighted effect
// when it breaks and removes itself unhit after a while.
public class AttackableBox : MonoBehaviour, IAttacked, IAttacker, ICharacter
{
    public WeightedEffectTable effectTable;
    public List<TargetTracker> listeners;
    public bool dead;

    public static int layerMask;

    const float UnhitLifetime = 30.0f;
    const int BrokenResult = 0x8000000;

    public static AttackableBox FromComponent(Component component)
    {
        if (component == null || (layerMask & (1 << component.gameObject.layer)) == 0)
            return null;
        AttackableBox box = component.gameObject.GetComponent<AttackableBox>();
        if (box == null && component.transform.parent != null)
            box = component.transform.parent.GetComponent<AttackableBox>();
        return box;
    }

    public void Start()
    {
        listeners = new List<TargetTracker>();
        int bit = 1 << gameObject.layer;
        layerMask |= bit;
        CombatantRegistry.CombatLayers |= bit;
        CombatantRegistry.Combatants.Add(this);
        Invoke("RemoveUnhit", UnhitLifetime);
    }

    void RemoveUnhit()
    {
        if (!dead)
            Destroy(gameObject);
    }

    void OnDisable()
    {
        if (!dead)
            CombatantRegistry.Combatants.Remove(this);
    }

    void Break()
    {
        dead = true;
        Collider c = GetComponent<Collider>();
        if (c != null)
            c.enabled = false;
        if (listeners != null)
        {
            TargetTracker[] told = listeners.ToArray();
            listeners.Clear();
            foreach (TargetTracker t in told)
                if (t != null)
                    t.OnTargetCleared();
        }
        WeightedEffect pick = effectTable != null ? effectTable.PickWeighted() : null;
        if (pick != null && pick.prefab != null)
        {
            Camera cam = Camera.main;
            float yaw = cam != null ? cam.transform.eulerAngles.y : 0f;
            Object copy = Instantiate(pick.prefab, transform.position, MathUtil.QuaternionFromAngle(yaw));
            IEffectValueReceiver receiver = ValueReceiverOf(copy);
            if (receiver != null)
                receiver.SetEffectValue(pick.effectValue);
        }
        float length = 0;
        Animation anim = GetComponent<Animation>();
        if (anim != null)
        {
            anim.enabled = true;
            if (anim.clip != null)
                length = anim.clip.length;
            anim.Play();
        }
        CombatantRegistry.Combatants.Remove(this);
        CancelInvoke();
        Destroy(gameObject, length);
    }

    static IEffectValueReceiver ValueReceiverOf(Object copy)
    {
        IEffectValueReceiver receiver = copy as IEffectValueReceiver;
        if (receiver != null)
            return receiver;
        GameObject go = copy as GameObject;
        if (go == null && copy is Component)
            go = ((Component)copy).gameObject;
        if (go == null)
            return null;
        foreach (Component c in go.GetComponents(typeof(MonoBehaviour)))
            if (c is IEffectValueReceiver)
                return (IEffectValueReceiver)c;
        return null;
    }

    // ---- IAttacked

    public GameObject GetGameObject() { return gameObject; }
    public Transform GetTransform() { return transform; }
    public ICharacter GetCharacter() { return this; }
    public bool IsAlive() { return !dead; }
    public bool IsRetaliationOnly() { return false; }
    public bool IsTaggedPlayer() { return false; }
    public List<TargetTracker> GetTrackers() { return listeners; }

    public bool IsHostileTo(IAttacker attacker, int side, int mode)
    {
        return (mode & (int)TargetRelation.HostileSide) != 0 && attacker != null && attacker.IsTaggedPlayer();
    }

    public bool CanBeHitBy(IAttacker attacker, int side) { return true; }
    public bool NotifyAttacked(IAttacker attacker) { return false; }

    public bool IsInArea(Transform attacker, Vector3 rel, float reach, float attackerHeight, Vector3 box, Vector3 sector)
    {
        BoxCollider c = GetComponent<BoxCollider>();
        if (c == null)
            return false;
        Vector3 centre = transform.TransformPoint(c.center);
        Vector3 a = attacker.position;
        float h = Mathf.Clamp(centre.y - a.y, 0, attackerHeight);
        Vector3 local = transform.InverseTransformPoint(a + h * new Vector3(0, 1, 0));
        return AreaTest(local, c.size, rel, reach, attackerHeight, box, sector);
    }

    // local: the attacker's point in the box's frame; size: the box; rel: the box in the attacker's
    // frame; box: half width, half height and depth ahead; sector: elevation limit, half opening
    // angle and range, in degrees and units.
    public static bool AreaTest(Vector3 local, Vector3 size, Vector3 rel, float reach, float attackerHeight, Vector3 box, Vector3 sector)
    {
        double lx = local.x, lz = local.z;
        double sx = size.x, sy = size.y, sz = size.z;
        double d = System.Math.Sqrt(lx * lx + lz * lz);
        double ax = System.Math.Abs(lx), az = System.Math.Abs(lz);
        double e1, e2;
        if (d > (double)0.0001f)
        {
            e1 = 0.5 * (ax * sz < az * sx ? d / az * sz : d / ax * sx);
            e2 = 0.5 * (az * sz < ax * sx ? d / ax * sz : d / az * sx);
        }
        else
        {
            e1 = 0.5 * sz;
            e2 = 0.5 * sx;
        }
        double height = attackerHeight;
        double rx = rel.x, ry = rel.y + 0.5 * (sy - height), rz = rel.z;
        double r = System.Math.Sqrt(rx * rx + rz * rz);
        double R = reach + e1;
        double H = 0.5 * (height + sy);
        double depth = box.z;
        double vx = System.Math.Max(System.Math.Abs(rx) - box.x, 0);
        double vy = System.Math.Max(System.Math.Abs(ry) - box.y, 0);
        double vz = System.Math.Max(System.Math.Abs(rz - 0.5 * depth) - 0.5 * depth, 0);
        if ((rz >= 0 || r <= R) && vx * vx + vz * vz <= R * R && vy <= H)
            return true;
        double spread = r <= e2 ? 90 : System.Math.Asin(e2 / r) * (double)57.29578f;
        double dr = System.Math.Max(r - R, 0);
        double dy = System.Math.Max(System.Math.Abs(ry) - H, 0);
        double range = sector.z;
        if (dr * dr + dy * dy > range * range)
            return false;
        if (sector.y < 180 && sector.y + spread < System.Math.Abs(System.Math.Atan2(rx, rz) * (double)57.29578f))
            return false;
        if (dy > range)
            return false;
        if (sector.x < 89 && r * System.Math.Tan(sector.x * (double)0.01745329f) < dy)
            return false;
        return true;
    }

    public Vector3 ClosestPointTo(Vector3 point)
    {
        Collider c = GetComponent<Collider>();
        return c != null ? c.ClosestPointOnBounds(point) : transform.position;
    }

    public void ReceiveEffect(IAttacker attacker, ActionData data, ActionEvent e) { }
    public void ReceiveHit(IAttacker attacker, int result, HitReaction reaction) { }
    public void Push(Vector3 v) { }

    // ---- ICharacter

    public bool IsDead() { return dead; }

    public HitStats ComputeHitStats(int kind)
    {
        return new HitStats();
    }

    public int GetModifier(int slot) { return 0; }
    public int GetStaggerResist() { return 0; }

    public int TakeHit(IAttacker attacker, int kind, HitStats attackerStats, int percentBonus, int flatBonus, int amplifyBonus)
    {
        if (dead)
            return 0;
        Break();
        return BrokenResult;
    }

    public void ReceiveKillReward(object reward, bool flag) { }
    public void NotifyKill() { }
    public bool AddEffect(StatusEffectDef def, bool apply) { return false; }
    public bool RemoveEffects(int low, int high, bool apply) { return false; }

    // ---- IAttacker

    public int GetSide() { return 2; }
    public void DealHit(IAttacked target, HitStats hitStats, ActionData data, ActionEvent e) { }
    public void RaiseDamageDealt(int amount) { }
    public void RaiseTargetKilled(IAttacked target) { }
}
