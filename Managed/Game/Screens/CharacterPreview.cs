using System;
using System.Collections;
using VornaEngine;

// Renders one character's model with its equipment into a rectangle of a GUI screen; a drag
// turns it. One load runs at a time: a newer request waits, replacing an older waiting one.
public class CharacterPreview : MonoBehaviour
{
    public const int ItemCount = 5;
    public const float DragFactor = 0.4f;
    public const string MissingResource = "CharacterPreview: a model resource of {0} is missing";
    public const string NoUnit = "CharacterPreview: the model of {0} has no unit";

    public static readonly Vector3 SpawnPosition = Vector3.zero;
    public static readonly Quaternion SpawnRotation = Quaternion.identity;

    public Camera previewCamera;
    public Unit model;
    public CharAttrib pendingRecord;
    public Action<Unit> pendingCallback;
    public bool pending;
    public bool loading;
    public Vector2 lastMouse;
    public InvItemData[] items = new InvItemData[ItemCount];

    CharAttrib modelRecord;

    public void Show(CharAttrib record, Action<Unit> callback)
    {
        if (pending && pendingCallback != null)
            pendingCallback(null);
        pendingRecord = record != null ? record.Clone() : null;
        pendingCallback = callback;
        pending = true;
        if (!loading)
            StartPending();
    }

    public void Close()
    {
        pending = false;
        pendingRecord = null;
        pendingCallback = null;
        ClearModel();
    }

    public void ClearModel()
    {
        if (model == null)
            return;
        model.gameObject.SetActiveRecursively(false);
        Destroy(model.gameObject);
        model = null;
        if (modelRecord != null)
            modelRecord.Release();
        modelRecord = null;
    }

    public bool IsLoading()
    {
        return loading;
    }

    public void SetItems(InvItemData[] given)
    {
        for (int i = 0; i < ItemCount; i++)
            items[i] = given != null && i < given.Length && given[i] != null ? given[i].Clone() : null;
    }

    void Update()
    {
        if (pending && !loading)
            StartPending();
    }

    void StartPending()
    {
        CharAttrib record = pendingRecord;
        Action<Unit> callback = pendingCallback;
        pending = false;
        pendingRecord = null;
        pendingCallback = null;
        loading = true;
        StartCoroutine(Load(record, callback));
    }

    IEnumerator Load(CharAttrib record, Action<Unit> callback)
    {
        Unit unit = null;
        try
        {
            IEnumerator steps = record != null ? record.LoadResources() : null;
            while (steps != null && steps.MoveNext())
                yield return steps.Current;
            GameObject prefab = ModelOf(record);
            if (record == null || !record.IsLoaded() || prefab == null)
            {
                Debug.LogError(string.Format(MissingResource, record != null && record.record != null ? record.record.name : "nothing"));
                yield break;
            }
            GameObject made = (GameObject)Instantiate(prefab, SpawnPosition, SpawnRotation);
            unit = made.GetComponent<Unit>();
            if (unit == null)
            {
                Debug.LogError(string.Format(NoUnit, record.record.name));
                Destroy(made);
                yield break;
            }
            if (made.collider != null)
                made.collider.enabled = false;
            if (made.rigidbody != null)
                made.rigidbody.useGravity = false;
            foreach (MonoBehaviour script in made.GetComponents<MonoBehaviour>())
                if (script != unit)
                    script.enabled = false;
            yield return new WaitForEndOfFrame();
            ClearModel();
            model = unit;
            modelRecord = record;
        }
        finally
        {
            loading = false;
            if (callback != null)
                callback(model == unit ? unit : null);
        }
    }

    static GameObject ModelOf(CharAttrib record)
    {
        if (record == null || record.record == null || record.record.loader == null)
            return null;
        VornaEngine.Object asset = record.record.loader.GetAsset();
        Component part = asset as Component;
        return part != null ? part.gameObject : asset as GameObject;
    }

    // Pitch stays within [0, 90] (an angle above 180 counts as negative), yaw wraps at 360, no roll.
    public static Vector3 Turn(Vector3 angles, Vector2 delta)
    {
        float pitch = angles.x > 180f ? angles.x - 360f : angles.x;
        pitch = Mathf.Clamp(pitch + DragFactor * delta.y, 0f, 90f);
        float yaw = Mathf.Repeat(angles.y + DragFactor * delta.x, 360f);
        return new Vector3(pitch, yaw, 0f);
    }

    public void Draw(Rect r)
    {
        Event e = Event.current;
        if (e == null)
            return;
        switch (e.type)
        {
            case EventType.Repaint:
                if (model != null && previewCamera != null && previewCamera.enabled)
                {
                    Vector2 corner = GUIUtility.GUIToScreenPoint(new Vector2(r.x, r.y));
                    Vector2 far = GUIUtility.GUIToScreenPoint(new Vector2(r.xMax, r.yMax));
                    previewCamera.pixelRect = new Rect(corner.x, Screen.height - far.y, far.x - corner.x, far.y - corner.y);
                    previewCamera.Render();
                }
                break;
            case EventType.MouseDown:
                if (r.Contains(e.mousePosition))
                {
                    lastMouse = e.mousePosition;
                    e.Use();
                }
                break;
            case EventType.MouseDrag:
                if (r.Contains(e.mousePosition))
                {
                    Vector2 delta = e.mousePosition - lastMouse;
                    lastMouse = e.mousePosition;
                    if (model != null)
                        model.transform.eulerAngles = Turn(model.transform.eulerAngles, delta);
                    e.Use();
                }
                break;
        }
    }
}
