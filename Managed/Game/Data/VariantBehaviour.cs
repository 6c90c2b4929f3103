using VornaEngine;

// The base of components that follow the announced variant and re-read their texts from its tables.
public class VariantBehaviour : MonoBehaviour
{
    public VornaEngine.Object source;
    public int presetVariant;
    public int appliedVariant;

    public virtual bool ApplyFrom(VornaEngine.Object from, int variant)
    {
        return false;
    }

    public virtual bool ApplyVariant(int variant)
    {
        return false;
    }

    protected virtual void OnDisable()
    {
        VariantLoader.VariantChanged -= OnVariant;
    }

    protected virtual void Update()
    {
        VariantLoader loader = VariantLoader.GetInstance();
        if (loader != null && appliedVariant != loader.GetVariant())
            OnVariant(loader.GetVariant());
    }

    protected virtual void Start()
    {
        VariantLoader loader = VariantLoader.GetInstance();
        if (loader != null)
            OnVariant(loader.GetVariant());
        if (source != null && presetVariant != 0)
            ApplyFrom(source, presetVariant);
    }

    protected virtual void OnEnable()
    {
        VariantLoader.VariantChanged -= OnVariant;
        VariantLoader.VariantChanged += OnVariant;
    }

    void OnVariant(int variant)
    {
        if (ApplyVariant(variant))
            appliedVariant = variant;
    }

    // The text tables of the current variant scene, or null after logging what is missing.
    protected TextTables FindVariantTexts(int variant, string missingFormat)
    {
        VariantLoader loader = VariantLoader.GetInstance();
        string name = (loader != null ? loader.GetSceneName() : "") + AccountTexts.VariantTextsSuffix;
        GameObject found = GameObject.Find(name);
        TextTables tables = found != null ? found.GetComponent<TextTables>() : null;
        if (tables == null)
            Debug.Log(string.Format(System.Globalization.CultureInfo.InvariantCulture, missingFormat, VariantNames.ToName(variant), name));
        return tables;
    }
}
