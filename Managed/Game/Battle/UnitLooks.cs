using VornaEngine;

// How the unit looks: its stance, hidden renderers and attached effects, the fall effects, the
// weapon and equipment it wears and the parts its character dresses it with.
public class UnitLooks
{
    bool fallEffectWarned;

    readonly Unit unit;

    public UnitLooks(Unit unit)
    {
        this.unit = unit;
    }

    public void SetStance(bool v)
    {
        if (unit.stance == v)
            return;
        unit.stance = v;
        SetWeaponVisible(!v);
        if (!v && unit.stanceEffect != null)
        {
            Object.Destroy(unit.stanceEffect.gameObject, 0.1f);
            unit.stanceEffect = null;
        }
    }

    public void SetRenderersHidden(bool hide)
    {
        SurfaceContactEffect contact = unit.GetComponent<SurfaceContactEffect>();
        Renderer contactRenderer = contact != null && contact.Effect != null ? contact.Effect.GetComponent<Renderer>() : null;
        if (hide)
        {
            if (unit.animation != null)
            {
                foreach (Component c in unit.animation.GetComponentsInChildren(typeof(Renderer)))
                {
                    Renderer r = (Renderer)c;
                    if (r.enabled)
                    {
                        r.enabled = false;
                        unit.hiddenRenderers.Add(r);
                    }
                }
            }
            if (contact != null)
                contact.enabled = false;
            if (contactRenderer != null)
                contactRenderer.enabled = false;
            return;
        }
        foreach (Renderer r in unit.hiddenRenderers)
            if (r != null)
                r.enabled = true;
        if (contact != null)
            contact.enabled = true;
        if (contactRenderer != null)
            contactRenderer.enabled = true;
        unit.hiddenRenderers.Clear();
    }

    public void ClearAttachedEffects()
    {
        if (unit.weaponEffect != null)
        {
            unit.weaponEffect.Stop();
            unit.weaponEffect.HighlightOff(0);
        }
        for (int i = 0; i < unit.attachedEffects.Length; i++)
        {
            Transform fx = unit.attachedEffects[i];
            unit.attachedEffects[i] = null;
            if (fx == null)
                continue;
            ParticleEmitter emitter = fx.GetComponent<ParticleEmitter>();
            if (emitter != null)
                emitter.emit = false;
            else
                Object.Destroy(fx.gameObject);
        }
        if (unit.loopSoundMode == 2)
        {
            AudioSource source = unit.GetComponent<AudioSource>();
            if (source != null)
            {
                source.Stop();
                unit.loopSoundMode = 0;
            }
        }
    }

    public void SetWeaponVisible(bool shown)
    {
        if (unit.weaponEffect == null)
            return;
        if (shown)
            unit.weaponEffect.Show(0);
        else
            unit.weaponEffect.Hide(0);
    }

    // Replaces the weapon effect and takes the attack set of the new weapon's kind. A two-part
    // weapon of kind 13 is worn as its second part alone unless an attack set allows both parts.
    public void EquipWeapon(EffectBehaviour prefab, Transform firstExtra, int paletteIndex, Transform secondExtra, EffectParams options)
    {
        if (unit.weaponEffect != null)
        {
            unit.weaponEffect.HighlightOff(0);
            Object.Destroy(unit.weaponEffect.gameObject);
            unit.weaponEffect = null;
        }
        if (prefab == null)
            return;
        UnitAttackSet[] sets = AttackSets();
        UnitTwinEffect twin = prefab as UnitTwinEffect;
        if (prefab.WeaponKind == 13 && twin != null && twin.SecondPrefab != null && !AllowsBothParts(sets))
        {
            prefab = twin.SecondPrefab;
            if (secondExtra != null)
                firstExtra = secondExtra;
            secondExtra = null;
        }
        int kind = prefab.WeaponKind;
        unit.attackSet = sets != null ? FindAttackSet(sets, kind) : DefinitionAttackSet();
        Transform model = unit.animation != null ? unit.animation.transform : null;
        if (kind == 0 || model == null)
            return;
        EffectBehaviour instance = Object.Instantiate(prefab) as EffectBehaviour;
        if (instance == null)
            return;
        unit.weaponEffect = instance;
        if (!instance.Attach(model, firstExtra, paletteIndex, secondExtra, options))
        {
            Object.Destroy(instance.gameObject);
            unit.weaponEffect = null;
        }
    }

    internal UnitAttackSet[] AttackSets()
    {
        IUnitAttackSets sets = unit.character != null ? unit.character.GetDefinition() as IUnitAttackSets : null;
        return sets != null ? sets.AttackSets : null;
    }

    UnitAttackSet DefinitionAttackSet()
    {
        IUnitDefinition definition = unit.GetUnitDefinition();
        return definition != null ? definition.AttackSet : null;
    }

    static bool AllowsBothParts(UnitAttackSet[] sets)
    {
        if (sets == null)
            return false;
        foreach (UnitAttackSet set in sets)
        {
            if (set == null)
                continue;
            int k = set.Kind;
            if (k == 7 || k == 9 || k == 11 || k == 13 || k == 15)
                return true;
        }
        return false;
    }

    // The first set of the kind; for kinds 12 and 13 failing that, the first of the general class.
    public static UnitAttackSet FindAttackSet(UnitAttackSet[] sets, int kind)
    {
        foreach (UnitAttackSet set in sets)
            if (set != null && set.Kind == kind)
                return set;
        if (kind != 12 && kind != 13)
            return null;
        foreach (UnitAttackSet set in sets)
            if (set != null && DataTable.KindToIndex(set.Kind) == 1)
                return set;
        return null;
    }

    public void AttachEquipment(int slot, Transform prefab, string boneName)
    {
        if (slot < 0 || slot >= unit.equipment.Length)
            return;
        if (unit.equipment[slot] != null)
            Object.Destroy(unit.equipment[slot].gameObject);
        unit.equipment[slot] = null;
        if (prefab == null)
            return;
        Transform bone = FindBone(boneName);
        Transform instance = (Transform)Object.Instantiate(prefab);
        instance.parent = bone;
        instance.localPosition = prefab.localPosition;
        instance.localRotation = prefab.localRotation;
        instance.localScale = prefab.localScale;
        unit.equipment[slot] = instance;
    }

    // What the character dresses the unit with.

    public void AttachWeapon(EffectBehaviour weapon, Transform rightHand, int variant, Transform leftHand, WeaponAttachment anchor)
    {
        EffectParams options = null;
        if (anchor != null)
        {
            options = new EffectParams();
            options.Offset = anchor.offset;
        }
        EquipWeapon(weapon, rightHand, variant, leftHand, options);
    }

    // A skinned part joins the model and follows the model's bones of the same names.
    public void AttachSkinnedPart(SkinnedMeshRenderer part, int attachPoint)
    {
        if (attachPoint < 0 || attachPoint >= unit.skinnedParts.Length)
            return;
        if (unit.skinnedParts[attachPoint] != null)
            Object.Destroy(unit.skinnedParts[attachPoint].gameObject);
        unit.skinnedParts[attachPoint] = null;
        Transform model = unit.animation != null ? unit.animation.transform : null;
        if (part == null || model == null)
            return;
        SkinnedMeshRenderer instance = Object.Instantiate(part) as SkinnedMeshRenderer;
        if (instance == null)
            return;
        instance.transform.parent = model;
        instance.transform.localPosition = part.transform.localPosition;
        instance.transform.localRotation = part.transform.localRotation;
        instance.transform.localScale = part.transform.localScale;
        Transform[] templates = part.bones;
        if (templates != null && templates.Length > 0)
            instance.bones = FindBones(templates, model);
        Unit.SetLayerRecursive(instance.transform, unit.gameObject.layer);
        unit.skinnedParts[attachPoint] = instance;
    }

    public void AttachToSlot(Transform part, int slot, string boneName)
    {
        AttachEquipment(slot, part, boneName);
    }

    public bool HasSlotEffect(int slot)
    {
        return slot >= 0 && slot < unit.slotEffects.Length && unit.slotEffects[slot] != null;
    }

    public void CreateSlotEffect(int slot, GameObject prefab)
    {
        if (slot >= 0 && slot < unit.slotEffects.Length && unit.slotEffects[slot] == null)
            unit.slotEffects[slot] = new EquipmentEffect();
    }

    // The first slot's glows take the first place, every other slot's the second.
    public void StartSlotEffect(int slot, InvItemData item)
    {
        if (slot < 0 || slot >= unit.slotEffects.Length || unit.slotEffects[slot] == null || item == null)
            return;
        if (slot == 0)
            unit.slotEffects[slot].Attach(item, unit);
        else
            unit.slotEffects[slot].AttachSecond(item, unit);
    }

    public void StopSlotEffect(int slot)
    {
        if (slot >= 0 && slot < unit.slotEffects.Length && unit.slotEffects[slot] != null)
            unit.slotEffects[slot].Release();
    }

    // The first grandchild of the unit with the attach point's name.
    public Transform FindAttachPoint()
    {
        foreach (Transform child in unit.transform)
            foreach (Transform grandchild in child)
                if (grandchild.name == UnitTexts.AttachPoint)
                    return grandchild;
        return null;
    }

    public Transform FindDescendant(Transform root, string name)
    {
        if (root == null)
            return null;
        if (root.name == name)
            return root;
        return Unit.FindChildRecursive(root, name);
    }

    // Place 0 is the weapon's first part (or the whole one-part weapon), place 1 its second part.
    EffectBehaviour EquipmentPart(int place)
    {
        UnitTwinEffect twin = unit.weaponEffect as UnitTwinEffect;
        if (twin != null)
            return place == 0 ? (EffectBehaviour)twin.First : place == 1 ? twin.Second : null;
        return place == 0 ? unit.weaponEffect : null;
    }

    public bool HasEquipmentPart(int place)
    {
        return EquipmentPart(place) != null;
    }

    public Transform[] GetLevelObjects(int place)
    {
        EquipmentPartObjects objects = PartObjects(place);
        return objects != null ? objects.levelObjects : null;
    }

    public Transform[] GetSlotObjects(int place)
    {
        EquipmentPartObjects objects = PartObjects(place);
        return objects != null ? objects.slotObjects : null;
    }

    EquipmentPartObjects PartObjects(int place)
    {
        EffectBehaviour part = EquipmentPart(place);
        return part != null ? part.GetComponentInChildren<EquipmentPartObjects>() : null;
    }

    Transform FindBone(string boneName)
    {
        Transform bone = Unit.FindChild(unit.transform, boneName);
        if (bone == null)
            bone = Unit.FindChildRecursive(unit.transform, boneName);
        return bone != null ? bone : unit.transform;
    }

    // The bone of an event's bone index: the unit itself for 0 and below or a missing bone.
    public Transform BoneOf(int index)
    {
        if (index <= 0)
            return unit.transform;
        return FindBone(UnitTexts.BoneNames[index]);
    }

    public Transform[] FindBones(Transform[] templates, Transform root)
    {
        Transform[] bones = new Transform[templates.Length];
        for (int i = 0; i < templates.Length; i++)
            bones[i] = templates[i] != null ? Unit.FindChildRecursive(root, templates[i].name) : null;
        return bones;
    }

    // The fall effect, one random variant and, for the dead, the death effect.
    public void SpawnFallEffects(bool withDeathEffect)
    {
        Vector3 p = unit.transform.position;
        Quaternion r = unit.transform.rotation;
        if (unit.fallEffectPrefab != null)
        {
            Object.Instantiate(unit.fallEffectPrefab, p, r);
        }
        else if (!fallEffectWarned)
        {
            fallEffectWarned = true;
            Debug.LogWarning("Unit " + unit.name + ": no fall effect prefab");
        }
        if (unit.fallEffectVariants != null && unit.fallEffectVariants.Length > 0)
        {
            Transform variant = unit.fallEffectVariants[VornaEngine.Random.Range(0, unit.fallEffectVariants.Length)];
            if (variant != null)
                Object.Instantiate(variant, p, r);
        }
        if (withDeathEffect && unit.deathEffectPrefab != null)
            Object.Instantiate(unit.deathEffectPrefab, p, r);
    }
}
