using System;
using System.Globalization;
using VornaEngine;

// Placed in each scene that shows texts: makes sure the one text-table object exists, then goes.
public class GameRoot : MonoBehaviour
{
    // The text-table object's prefab: its TextTables component or its game object.
    public VornaEngine.Object prefab;

    static TextTables live;

    void Awake()
    {
        if (live == null)
            GetInstance(prefab);
        Destroy(gameObject);
        string text;
        if (TryGetText(GameTexts.WakeUpTextSection, GameTexts.WakeUpTextIndex, out text))
            Debug.Log(text);
    }

    public static TextTables GetInstance(VornaEngine.Object prefab)
    {
        if (live != null)
            return live;
        GameObject found = GameObject.Find(GameTexts.RootObjectName);
        if (found != null)
        {
            TextTables existing = found.GetComponent<TextTables>();
            if (existing != null)
                return live = existing;
        }
        if (prefab == null)
        {
            Debug.LogError(GameTexts.NoPrefab);
            return live = null;
        }
        VornaEngine.Object clone = Instantiate(prefab);
        live = clone as TextTables;
        GameObject clonedObject = clone as GameObject;
        if (live == null && clonedObject != null)
            live = clonedObject.GetComponent<TextTables>();
        if (live == null)
        {
            Debug.LogError(string.Format(CultureInfo.InvariantCulture, GameTexts.PrefabNotTextTables, prefab.name));
            Component clonedComponent = clone as Component;
            Destroy(clonedComponent != null ? clonedComponent.gameObject : clone);
            return null;
        }
        live.gameObject.name = GameTexts.RootObjectName;
        DontDestroyOnLoad(live.gameObject);
        return live;
    }

    // The text at that index of that section of the current table; an index outside raises.
    public static string GetText(int section, int index)
    {
        if (live == null)
            throw new InvalidOperationException(GameTexts.NoTextTables);
        return live.GetCurrentTable().sections[section].values[index];
    }

    // A missing text is one error line naming the table, the section and the index.
    static bool TryGetText(int section, int index, out string text)
    {
        text = null;
        if (live == null)
        {
            Debug.LogError(GameTexts.NoTextTables);
            return false;
        }
        TextTable table = null;
        try
        {
            table = live.GetCurrentTable();
            text = table.sections[section].values[index];
            return true;
        }
        catch (Exception e)
        {
            if (!(e is IndexOutOfRangeException || e is NullReferenceException || e is ArgumentOutOfRangeException))
                throw;
            string tableName = table != null ? table.name : live.currentIndex.ToString(CultureInfo.InvariantCulture);
            Debug.LogError(string.Format(CultureInfo.InvariantCulture, GameTexts.MissingText, tableName, section, index));
            return false;
        }
    }
}
