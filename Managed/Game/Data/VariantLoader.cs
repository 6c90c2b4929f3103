using System;
using System.Collections;
using System.Globalization;
using VornaEngine;

// Loads the selected variant scene additively and announces the selected text variant.
public class VariantLoader : MonoBehaviour
{
    public const string MarkerSuffix = " Marker";
    public const string SceneNameSuffix = " UI";
    static readonly string[] SceneNames = { "VariantDefault", "VariantAlpha", "VariantBeta", "VariantGamma" };
    const string LoadingLog = "VariantLoader: loading the variant scene {0}";
    const string RetryLog = "VariantLoader: text variant {0} announced again while its scene loads";

    public string currentSceneName = "";
    public int sceneVariant;
    public int textVariant;
    int pendingTextVariant;
    int currentSceneVariant;
    int currentTextVariant;

    static VariantLoader live;

    public static event Action<int> VariantChanged;

    void Awake()
    {
        PersistentSingleton.Claim(ref live, this);
    }

    void OnDestroy()
    {
        PersistentSingleton.Release(ref live, this);
    }

    void Update()
    {
        if (sceneVariant != currentSceneVariant)
            SetSceneVariant(sceneVariant);
        if (textVariant != currentTextVariant)
            SetTextVariant(textVariant);
    }

    public static VariantLoader GetInstance()
    {
        return live;
    }

    public string GetSceneName()
    {
        return currentSceneName;
    }

    public int GetVariant()
    {
        return currentTextVariant;
    }

    public static string SceneNameOf(int variant)
    {
        return variant >= 0 && variant < SceneNames.Length ? SceneNames[variant] : null;
    }

    public void SetSceneVariant(int variant)
    {
        string scene = SceneNameOf(variant);
        if (scene == null)
            return;
        if (GameObject.Find(scene + MarkerSuffix) == null)
        {
            Application.LoadLevelAdditive(scene);
            Debug.Log(string.Format(CultureInfo.InvariantCulture, LoadingLog, scene));
        }
        currentSceneName = scene + SceneNameSuffix;
        currentSceneVariant = variant;
        sceneVariant = variant;
    }

    public void SetTextVariant(int variant)
    {
        if (variant == 0 || (currentSceneVariant != 0 && variant != currentSceneVariant))
            return;
        if (GameObject.Find(currentSceneName + MarkerSuffix) == null)
        {
            pendingTextVariant = variant;
            StartCoroutine(RetryTextVariant());
        }
        currentTextVariant = variant;
        textVariant = variant;
        Action<int> handlers = VariantChanged;
        if (handlers != null)
            handlers(variant);
    }

    IEnumerator RetryTextVariant()
    {
        yield return new WaitForSeconds(0);
        SetTextVariant(pendingTextVariant);
        Debug.Log(string.Format(CultureInfo.InvariantCulture, RetryLog, pendingTextVariant));
    }
}
