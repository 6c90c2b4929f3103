using VornaEngine;

// Shows one item definition as a card and its detail side, scaled from the reference screen to
// the real one.
public class CardPreviewWindow : MonoBehaviour
{
    public GUICardRenderer cardRenderer;
    public TextTables texts;
    public ItemDataTable itemDefinition;
    public Vector2 referenceSize = new Vector2(960, 640);
    public Vector2 cardPosition = new Vector2(160, 100);
    public Vector2 detailPosition = new Vector2(512, 100);

    ItemDataTable m_CopiedFrom;
    readonly ItemCharSupporterInfo m_Entry = new ItemCharSupporterInfo();

    void OnGUI()
    {
        Draw();
    }

    // The copy is made once per definition.
    public ItemCharSupporterInfo Entry()
    {
        if (!DataTableBase.IsPresent(itemDefinition))
            return null;
        if (m_CopiedFrom != itemDefinition)
        {
            m_Entry.InitWithItem(InvItemData.CreateCopy(itemDefinition, 1, itemDefinition.baseGrade));
            m_CopiedFrom = itemDefinition;
        }
        return m_Entry;
    }

    public void Draw()
    {
        ItemCharSupporterInfo entry = Entry();
        if (cardRenderer == null || entry == null || referenceSize.x <= 0 || referenceSize.y <= 0)
            return;
        Matrix4x4 saved = GUI.matrix;
        GUI.matrix = Matrix4x4.Scale(new Vector3(Screen.width / referenceSize.x, Screen.height / referenceSize.y, 1));
        try
        {
            cardRenderer.DrawCardByKind(cardPosition.x, cardPosition.y, entry, texts);
            cardRenderer.DrawDetailByKind(detailPosition.x, detailPosition.y, entry, texts);
        }
        finally
        {
            GUI.matrix = saved;
        }
    }
}
