using System.Collections;
using System.Collections.Generic;
using VornaEngine;

// One of the up to nine figures of a squad: a model loaded from the character's definition and up to
// two sprite layers; a state with sprite frames shows the sprites, any other plays the model.
public class SoldierFigure : MonoBehaviour
{
    public const int StateIdle = 1;
    public const int StateFall = 2;
    public const int StateWalk = 3;
    public const int StateAttack = 4;
    public const int StateHit = 5;
    public const int BoneSlots = 5;

    public CharAttrib character;
    public Renderer spriteA;
    public Renderer spriteB;
    public SoldierFrameSet framesA;
    public SoldierFrameSet framesB;
    public SoldierGroup owner;
    public string animationName;
    public Animation model;
    public Renderer[] modelRenderers;
    public EffectBehaviour effect;
    public UnitAttackSet animationRecord;
    public Transform[] boneAttachments = new Transform[BoneSlots];
    public int row;
    public int column;
    public int state;
    public float stateClock;
    public float stateElapsed;
    public bool firstPlay = true;
    public bool hidden;
    public bool modelAvailable;

    public static SoldierFigure Create(SoldierFigure prefab)
    {
        if (prefab == null)
            return null;
        SoldierFigure figure = Object.Instantiate(prefab) as SoldierFigure;
        return figure != null && figure.GetType() == typeof(SoldierFigure) ? figure : null;
    }

    void Awake()
    {
        if (boneAttachments == null || boneAttachments.Length != BoneSlots)
            boneAttachments = new Transform[BoneSlots];
    }

    void OnDestroy()
    {
        if (!modelAvailable)
            return;
        modelAvailable = false;
        DataTable entry = Entry;
        if (entry != null)
            entry.Release();
    }

    DataTable Entry
    {
        get { return character != null && DataTableBase.IsPresent(character.record) ? character.record : null; }
    }

    BattleFlowManager Manager
    {
        get { return owner != null ? owner.battleManager : null; }
    }

    float Clock
    {
        get { return Manager != null ? Manager.GetBattleTime() : 0.0f; }
    }

    public void Setup(SoldierGroup group, SoldierFrameSet a, SoldierFrameSet b)
    {
        owner = group;
        framesA = a;
        framesB = b;
        hidden = false;
        if (group != null)
            transform.parent = group.transform;
    }

    public CharAttrib Character { get { return character; } set { character = value; } }
    public int State { get { return state; } }
    public int Row { get { return row; } set { row = value; } }
    public int Column { get { return column; } set { column = value; } }
    public bool Hidden { get { return hidden; } set { hidden = value; } }

    public bool IsActive
    {
        get { return gameObject.active; }
    }

    public void SetActive(bool active)
    {
        gameObject.active = active;
    }

    public Vector3 LocalPosition
    {
        get { return transform.localPosition; }
        set { transform.localPosition = value; }
    }

    public static float Duration(int state)
    {
        return state == StateFall || state == StateAttack || state == StateHit ? 0.5f : 1.0f;
    }

    public static bool Loops(int state)
    {
        return state == StateIdle || state == StateWalk;
    }

    string ModelAnimation(int s)
    {
        switch (s)
        {
            case StateIdle:
                if (animationRecord != null && !string.IsNullOrEmpty(animationRecord.IdleAnimation))
                    return animationRecord.IdleAnimation;
                return ActionEnumInfo.Of(ActionEnum.Idle).animation;
            case StateFall: return SoldierFigureTexts.FallAnimation;
            case StateWalk: return SoldierFigureTexts.WalkAnimation;
            case StateAttack:
                if (animationRecord != null && animationRecord.Attacks != null && animationRecord.Attacks.Length > 0
                    && animationRecord.Attacks[0] != null)
                    return animationRecord.Attacks[0].Animation;
                return ActionEnumInfo.Of(ActionEnum.Attack).animation;
            case StateHit: return SoldierFigureTexts.HitAnimation;
            default: return SoldierFigureTexts.FallbackAnimation;
        }
    }

    static Material[] Frames(SoldierFrameSet set, int s)
    {
        SoldierFrameList list = set != null ? set.ForState(s) : null;
        return list != null ? list.frames : null;
    }

    public void SetIdle()
    {
        SetState(StateIdle);
    }

    public void SetState(int newState)
    {
        state = newState;
        stateClock = Clock;
        stateElapsed = 0.0f;
        bool sprites = ShowFirstFrame(spriteA, framesA);
        sprites |= ShowFirstFrame(spriteB, framesB);
        if (spriteA != null)
            spriteA.enabled = sprites;
        if (spriteB != null)
            spriteB.enabled = sprites;
        if (model == null)
            return;
        animationName = null;
        model.enabled = !sprites;
        if (modelRenderers != null)
            foreach (Renderer r in modelRenderers)
                if (r != null)
                    r.enabled = !sprites;
        if (sprites)
        {
            firstPlay = true;
            return;
        }
        animationName = ModelAnimation(state);
        if (model.IsPlaying(animationName))
        {
            model.Stop();
            model.Play(animationName);
        }
        else if (firstPlay)
            model.Play(animationName);
        else
            model.CrossFade(animationName, 0.1f);
        firstPlay = false;
    }

    bool ShowFirstFrame(Renderer r, SoldierFrameSet set)
    {
        Material[] frames = Frames(set, state);
        if (r == null || frames == null || frames.Length == 0)
            return false;
        r.sharedMaterial = frames[0];
        return true;
    }

    public void UpdateFrames()
    {
        float t = stateElapsed;
        BattleFlowManager m = Manager;
        float now = m != null ? m.GetBattleTime() : 0.0f;
        if (m != null)
            t += now - stateClock;
        ShowFrameAt(spriteA, framesA, t);
        ShowFrameAt(spriteB, framesB, t);
        if (m != null)
            stateClock = now;
        stateElapsed = t;
    }

    void ShowFrameAt(Renderer r, SoldierFrameSet set, float t)
    {
        Material[] frames = Frames(set, state);
        if (r == null || frames == null || frames.Length == 0)
            return;
        r.sharedMaterial = frames[FrameIndex(state, t, frames.Length)];
    }

    public static int FrameIndex(int state, float t, int n)
    {
        float f = t / Duration(state);
        f = Loops(state) ? Mathf.Repeat(f, 1.0f) : Mathf.Clamp01(f);
        return Mathf.Clamp(Mathf.FloorToInt(f * n), 0, n - 1);
    }

    public IEnumerator LoadModel()
    {
        if (modelAvailable)
            yield break;
        DataTable entry = Entry;
        if (entry == null)
            yield break;
        if (entry.loader == null)
        {
            Debug.LogError(SoldierFigureTexts.LoadFailed + entry.name);
            yield break;
        }
        if (!entry.IsLoaded())
        {
            IEnumerator load = entry.LoadResources();
            while (load != null && load.MoveNext())
                yield return load.Current;
        }
        else
            entry.Retain();
        if (!entry.IsLoaded())
        {
            Debug.LogError(SoldierFigureTexts.ModelMissing + entry.name);
            yield break;
        }
        modelAvailable = true;
    }

    public void CreateModel()
    {
        if (!modelAvailable)
            return;
        DataTable entry = Entry;
        Object asset = entry != null && entry.loader != null ? entry.loader.GetAsset() : null;
        Animation prefab = asset as Animation;
        if (prefab == null && asset is GameObject)
            prefab = ((GameObject)asset).GetComponent<Animation>();
        // A transform loader hands out the model's root transform.
        if (prefab == null && asset is Component)
            prefab = ((Component)asset).GetComponent<Animation>();
        if (prefab == null)
            return;
        model = Object.Instantiate(prefab, transform.position, transform.rotation) as Animation;
        if (model == null)
            return;
        // Under the model-root name, so bone attachments find it.
        model.gameObject.name = BattleConstants.ModelChildName;
        model.transform.parent = transform;
        LoopIdle();
        if (entry.defaultWeapon != null)
            AttachEffect(entry.defaultWeapon, null);
        LoopIdle();
        firstPlay = true;
        modelRenderers = model.gameObject.GetComponentsInChildren<Renderer>();
    }

    void LoopIdle()
    {
        AnimationState s = model[ActionEnumInfo.Table[1].animation];
        if (s != null)
            s.wrapMode = (WrapMode)2;
    }

    public void AttachEffect(EffectBehaviour prefab, Transform extra)
    {
        if (effect != null)
        {
            effect.HighlightOff(0);
            Object.Destroy(effect.gameObject);
            effect = null;
        }
        if (prefab == null)
            return;
        animationRecord = FindAttackSet(prefab.WeaponKind);
        effect = Object.Instantiate(prefab) as EffectBehaviour;
        if (effect != null)
            effect.Attach(transform, extra, 0, null, null);
    }

    UnitAttackSet FindAttackSet(int kind)
    {
        IUnitAttackSets sets = Entry as IUnitAttackSets;
        if (sets == null || sets.AttackSets == null)
            return null;
        foreach (UnitAttackSet s in sets.AttackSets)
            if (s != null && s.Kind == kind)
                return s;
        return null;
    }

    public void AttachToBone(int slot, Transform prefab, string boneName)
    {
        if (slot < 0 || slot >= boneAttachments.Length)
            return;
        if (boneAttachments[slot] != null)
        {
            Object.Destroy(boneAttachments[slot].gameObject);
            boneAttachments[slot] = null;
        }
        if (prefab == null)
            return;
        Transform root = Unit.FindChild(transform, BattleConstants.ModelChildName);
        Transform bone = root != null ? Unit.FindChildRecursive(root, boneName) : null;
        if (bone == null)
            return;
        Transform made = Object.Instantiate(prefab) as Transform;
        if (made == null)
            return;
        boneAttachments[slot] = made;
        made.parent = bone;
        made.localPosition = prefab.localPosition;
        made.localRotation = prefab.localRotation;
        made.localScale = prefab.localScale;
    }

    public IEnumerable<DataTable> ReleasableEntries
    {
        get
        {
            if (modelAvailable)
            {
                modelAvailable = false;
                DataTable entry = Entry;
                if (entry != null)
                    yield return entry;
            }
        }
    }
}
