using VornaEngine;

// The persistent owner of the platform bridge.
public class PlatformBridgeHost : MonoBehaviour
{
    PlatformBridge bridge;

    static PlatformBridgeHost live;

    void Awake()
    {
        if (!PersistentSingleton.Claim(ref live, this))
            return;
        GetBridge();
    }

    void OnDestroy()
    {
        PersistentSingleton.Release(ref live, this);
    }

    public static PlatformBridgeHost GetInstance()
    {
        if (live == null)
            new GameObject(GameTexts.BridgeHostObjectName).AddComponent<PlatformBridgeHost>();
        return live;
    }

    public PlatformBridge GetBridge()
    {
        if (bridge == null)
        {
            Component added = GameAssets.UseSdkBridge
                ? (Component)GetOrAddComponent<PlatformCallbackBridge>(gameObject)
                : GetOrAddComponent<SimulatedPlatformBridge>(gameObject);
            bridge = added as PlatformBridge;
        }
        return bridge;
    }

    // A newly added bridge is initialised before it is returned.
    public static T GetOrAddComponent<T>(GameObject target) where T : Component
    {
        T existing = target.GetComponent<T>();
        if (existing != null)
            return existing;
        T added = target.AddComponent<T>();
        PlatformBridge addedBridge = added as PlatformBridge;
        if (addedBridge != null)
            addedBridge.Initialize();
        return added;
    }
}
