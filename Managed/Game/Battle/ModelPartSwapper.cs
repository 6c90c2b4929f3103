using VornaEngine;

// Swaps up to three skinned-mesh parts of a unit's model for instances that follow the model's bones.
public class ModelPartSwapper : MonoBehaviour
{
    public const int Slots = 3;
    public static readonly string[] PartNames;

    public SkinnedMeshRenderer[] BuiltinParts;
    public SkinnedMeshRenderer[] Replacements;
    public Transform ModelRoot;

    static ModelPartSwapper()
    {
        PartNames = new[] { "Weapon", "Body", "Head" };
    }

    void SetUp()
    {
        if (BuiltinParts != null)
            return;
        BuiltinParts = new SkinnedMeshRenderer[Slots];
        Replacements = new SkinnedMeshRenderer[Slots];
        foreach (Component c in GetComponentsInChildren(typeof(SkinnedMeshRenderer)))
        {
            SkinnedMeshRenderer r = (SkinnedMeshRenderer)c;
            int slot = System.Array.IndexOf(PartNames, r.name);
            if (slot >= 0 && BuiltinParts[slot] == null)
                BuiltinParts[slot] = r;
            if (ModelRoot == null && r.transform.parent != null)
                ModelRoot = r.transform.parent;
        }
        if (ModelRoot == null)
            ModelRoot = transform;
    }

    public SkinnedMeshRenderer GetPart(int slot)
    {
        SetUp();
        return Replacements[slot] != null ? Replacements[slot] : BuiltinParts[slot];
    }

    public void SetPart(int slot, SkinnedMeshRenderer prefab)
    {
        SetUp();
        if (Replacements[slot] != null)
            Destroy(Replacements[slot].gameObject);
        Replacements[slot] = null;
        if (prefab == null)
            return;
        SkinnedMeshRenderer builtin = BuiltinParts[slot];
        GameObject made;
        if (builtin == null)
        {
            Vector3 at = ModelRoot.TransformPoint(prefab.transform.localPosition);
            made = (GameObject)Instantiate(prefab.gameObject, at, ModelRoot.rotation * prefab.transform.localRotation);
            made.transform.parent = ModelRoot;
            made.layer = gameObject.layer;
        }
        else
        {
            made = (GameObject)Instantiate(prefab.gameObject, builtin.transform.position, builtin.transform.rotation);
            made.transform.parent = builtin.transform.parent;
            made.layer = builtin.gameObject.layer;
            builtin.enabled = false;
        }
        SkinnedMeshRenderer instance = made.GetComponent<SkinnedMeshRenderer>();
        if (instance != null)
        {
            Unit unit = GetComponentInParent();
            Transform model = unit != null && unit.animation != null ? unit.animation.transform : ModelRoot;
            if (unit != null && prefab.bones != null)
                instance.bones = unit.FindBones(prefab.bones, model);
        }
        Replacements[slot] = instance;
    }

    public void ClearPart(int slot)
    {
        SetUp();
        if (Replacements[slot] == null)
            return;
        Destroy(Replacements[slot].gameObject);
        Replacements[slot] = null;
        if (BuiltinParts[slot] != null)
            BuiltinParts[slot].enabled = true;
    }

    Unit GetComponentInParent()
    {
        for (Transform t = transform; t != null; t = t.parent)
        {
            Unit u = t.GetComponent<Unit>();
            if (u != null)
                return u;
        }
        return null;
    }
}
