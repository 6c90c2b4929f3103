using System.Collections.Generic;
using VornaEngine;

// The player's saved team as the menu screens draw it: three character slots and the supporter
// slot, and the three battle-item slots. Never a page of its own; host screens call it.
public class GUITeamStateHandler : GUIStateHandler, IInfoCardDrawer
{
    public const int CharacterSlots = 3;
    public const int BattleItemSlots = 3;
    public const int MaxBattleItemCount = 99;
    public const int NameSection = 7;

    public List<ItemCharSupporterInfo> teamSlots;
    public List<ItemDataTable> battleItems;
    public GUICardRenderer cardRenderer;
    public TextTables gameRoot;

    public override void OnInit()
    {
        teamSlots = new List<ItemCharSupporterInfo>();
        battleItems = new List<ItemDataTable>();
        cardRenderer = RootCardRenderer();
        gameRoot = GameRoot.GetInstance(null);
    }

    // The card renderer the roots hold: the menu root's first, else the battle root's.
    public static GUICardRenderer RootCardRenderer()
    {
        GUIMenuRootStateHandler menu = GUIMenuRootStateHandler.GetInstance();
        if (menu != null)
            return menu.cardRenderer;
        GUIInGameRootStateHandler battle = GUIInGameRootStateHandler.GetInstance();
        return battle != null ? battle.cardRenderer : null;
    }

    public override void OnEnter(object arg)
    {
        RefreshTeam();
        RefreshBattleItems();
    }

    public void RefreshTeam()
    {
        if (teamSlots == null)
            teamSlots = new List<ItemCharSupporterInfo>();
        teamSlots.Clear();
        GameDataManager data = GameDataManager.Instance;
        if (data != null && data.teamMembers != null)
        {
            foreach (string id in data.teamMembers)
            {
                CharAttrib found = null;
                foreach (CharAttrib c in data.characters)
                {
                    if (c != null && string.Equals(c.uid, id, System.StringComparison.Ordinal))
                    {
                        found = c;
                        break;
                    }
                }
                ItemCharSupporterInfo info = null;
                if (found != null)
                {
                    info = new ItemCharSupporterInfo();
                    info.InitWithCharacter(found);
                }
                teamSlots.Add(info);
            }
        }
        while (teamSlots.Count < CharacterSlots)
            teamSlots.Add(null);
        if (data != null && !string.IsNullOrEmpty(data.teamSupporter))
        {
            foreach (SupporterAttrib s in data.supporters)
            {
                if (s == null || !string.Equals(s.uid, data.teamSupporter, System.StringComparison.Ordinal))
                    continue;
                ItemCharSupporterInfo info = new ItemCharSupporterInfo();
                info.InitWithSupporter(s);
                teamSlots.Add(info);
            }
        }
        if (teamSlots.Count < CharacterSlots + 1)
            teamSlots.Add(null);
    }

    // The game data keeps the battle-item ids in its marked-id list, in slot order.
    public void RefreshBattleItems()
    {
        if (battleItems == null)
            battleItems = new List<ItemDataTable>();
        battleItems.Clear();
        GameDataManager data = GameDataManager.Instance;
        if (data != null && data.markedIds != null)
        {
            foreach (int id in data.markedIds)
                battleItems.Add(data.itemTables != null ? data.itemTables.LocateEntry(id) : null);
        }
        while (battleItems.Count < BattleItemSlots)
            battleItems.Add(null);
    }

    public ItemCharSupporterInfo GetSlot(int n)
    {
        if (teamSlots == null || n < 0 || n >= teamSlots.Count)
            return null;
        return teamSlots[n];
    }

    static DataTableBase Entry(ItemCharSupporterInfo slot)
    {
        if (slot == null)
            return null;
        if (slot.hasCharacter && slot.character != null)
            return slot.character.record;
        if (slot.hasSupporter && slot.supporter != null)
            return slot.supporter.record;
        return null;
    }

    static Texture2D Picture(DataTableBase entry, int n)
    {
        if (!DataTableBase.IsPresent(entry))
            return null;
        switch (n)
        {
            case 1: return entry.GetResource0();
            case 2: return entry.GetResource1();
            case 3: return entry.GetResource2();
            case 4: return entry.GetResource3();
            case 5: return entry.GetResource4();
            case 6: return entry.GetResource5();
            default: return null;
        }
    }

    bool InSlots(int n)
    {
        return teamSlots != null && n >= 0 && n < teamSlots.Count;
    }

    public bool DrawSlotIcon(GUIWidget widget, int n)
    {
        if (!InSlots(n) || widget == null)
            return false;
        ItemCharSupporterInfo slot = teamSlots[n];
        Texture2D picture;
        if (slot != null)
            picture = Picture(Entry(slot), 1);
        else
            picture = EmptySlotPicture(n > CharacterSlots - 1 ? 1 : 0);
        if (picture != null)
            PaintTexture(widget.rect, picture);
        return true;
    }

    static Texture2D EmptySlotPicture(int index)
    {
        GUIMenuRootStateHandler menu = GUIMenuRootStateHandler.GetInstance();
        if (menu == null || menu.emptySlotPictures == null || index >= menu.emptySlotPictures.Length)
            return null;
        return menu.emptySlotPictures[index];
    }

    public bool DrawSlotPicture(Rect r, int n)
    {
        ItemCharSupporterInfo slot = GetSlot(n);
        if (slot == null)
            return false;
        Texture2D picture = Picture(Entry(slot), 3);
        if (picture != null)
            PaintTexture(r, picture);
        return true;
    }

    public bool DrawSlotName(Rect r, int n)
    {
        ItemCharSupporterInfo slot = GetSlot(n);
        if (slot == null)
            return false;
        DataTableBase entry = Entry(slot);
        if (DataTableBase.IsPresent(entry))
            PaintLabel(r, GameRoot.GetText(NameSection, entry.kind));
        return true;
    }

    public bool DrawSlotFigure(Rect r, int n)
    {
        ItemCharSupporterInfo slot = GetSlot(n);
        if (slot == null)
            return false;
        Texture2D picture = Picture(Entry(slot), 4);
        if (picture != null)
            PaintTexture(new Rect(r.x, r.y, picture.width, picture.height), picture);
        return true;
    }

    public bool DrawTeamSlotCard(GUIPanel panel, GUIWidget widget, int n, bool compact, bool option)
    {
        ItemCharSupporterInfo slot = GetSlot(n);
        if (slot == null || widget == null)
            return false;
        if (slot.hasCharacter)
            DrawCharacterCard(widget.rect, slot.character, compact, option);
        else
            DrawSupporterCard(widget.rect, slot.supporter, compact);
        return true;
    }

    public bool DrawInfoCard(Rect r, ItemCharSupporterInfo info, bool compact, bool characterOption, bool itemOption)
    {
        if (info == null)
            return false;
        if (info.hasItem)
            DrawItemCard(r, info.item, compact, itemOption);
        else if (info.hasCharacter)
            DrawCharacterCard(r, info.character, compact, characterOption);
        else if (info.hasSupporter)
            DrawSupporterCard(r, info.supporter, compact);
        return true;
    }

    // The detail overlay's card and detail sides.
    public void DrawEntry(Rect rect, ItemCharSupporterInfo entry, bool front)
    {
        DrawInfoCard(rect, entry, front, true, false);
    }

    public virtual void DrawItemCard(Rect r, InvItemData item, bool compact, bool option)
    {
        if (cardRenderer == null)
            return;
        if (compact)
            cardRenderer.DrawItemFront(r.x, r.y, item, gameRoot, option);
        else
            cardRenderer.DrawItemDetail(r.x, r.y, item, gameRoot);
    }

    public virtual void DrawCharacterCard(Rect r, CharAttrib character, bool compact, bool option)
    {
        if (cardRenderer == null)
            return;
        if (compact)
            cardRenderer.DrawCharacterFront(r.x, r.y, character, option);
        else
            cardRenderer.DrawCharacterBack(r.x, r.y, character, gameRoot, GetTeamCharacters(), GetTeamSupporters());
    }

    public virtual void DrawSupporterCard(Rect r, SupporterAttrib supporter, bool compact)
    {
        if (cardRenderer == null)
            return;
        if (compact)
            cardRenderer.DrawSupporterCard(r.x, r.y, supporter);
        else
            cardRenderer.DrawSupporterDetail(r.x, r.y, supporter, gameRoot);
    }

    public bool DrawBattleItemIcon(Rect r, int n)
    {
        if (battleItems == null || n < 0 || n >= battleItems.Count || battleItems[n] == null)
            return false;
        Texture2D icon = battleItems[n].GetResource0();
        if (icon != null)
            PaintTexture(r, icon);
        return true;
    }

    public int GetBattleItemCount(int n)
    {
        GameDataManager data = GameDataManager.Instance;
        if (battleItems == null || n < 0 || n >= battleItems.Count || battleItems[n] == null || data == null)
            return 0;
        int count = data.CountItems(battleItems[n].GetId());
        return count > MaxBattleItemCount ? MaxBattleItemCount : count;
    }

    public IEnumerable<CharAttrib> GetTeamCharacters()
    {
        if (teamSlots == null)
            yield break;
        for (int i = 0; i < teamSlots.Count; ++i)
        {
            ItemCharSupporterInfo slot = teamSlots[i];
            if (slot != null && slot.character != null)
                yield return slot.character;
        }
    }

    public IEnumerable<SupporterAttrib> GetTeamSupporters()
    {
        if (teamSlots == null)
            yield break;
        for (int i = 0; i < teamSlots.Count; ++i)
        {
            ItemCharSupporterInfo slot = teamSlots[i];
            if (slot != null && slot.supporter != null)
                yield return slot.supporter;
        }
    }

    protected virtual void PaintTexture(Rect r, Texture picture)
    {
        GUI.DrawTexture(r, picture);
    }

    protected virtual void PaintLabel(Rect r, string text)
    {
        GUI.Label(r, text);
    }
}
