using System;
using System.Collections.Generic;

// The replies that change the player's owned items, characters and supporters: removals,
// equipment, the team and the active supporter, and the level-up, grade and socket commands,
// which read what was asked from the command still at the head of the mediator's queue.
public class MediatorUnitReplies
{
    readonly GameMediator mediator;

    public MediatorUnitReplies(GameMediator mediator)
    {
        this.mediator = mediator;
    }

    static ISessionGameData Data
    {
        get { return SessionGameData.Current; }
    }

    public void OnReply3(bool ok, string itemId)
    {
        ISessionGameData data = Data;
        if (!ok || data == null)
            return;
        InvItemData item = MediatorParts.FindItem(data, itemId);
        if (item != null && data.RemoveItem(item))
            mediator.RaiseRelay3();
    }

    public void OnReply4(bool ok, string characterId)
    {
        ISessionGameData data = Data;
        if (!ok || data == null)
            return;
        CharAttrib character = MediatorParts.FindCharacter(data, characterId);
        if (character != null && data.RemoveCharacter(character))
            mediator.RaiseRelay4();
    }

    public void OnReply5(bool ok, string supporterId)
    {
        ISessionGameData data = Data;
        if (!ok || data == null)
            return;
        SupporterAttrib supporter = MediatorParts.FindSupporter(data, supporterId);
        if (supporter != null && data.RemoveSupporter(supporter))
            mediator.RaiseRelay5();
    }

    public void OnReply6(bool ok, string characterId, int mode, string itemId, GamePlayerStatusData status)
    {
        ISessionGameData data = Data;
        if (ok && data != null)
        {
            MediatorParts.ApplyStatusPart(status);
            CharAttrib character = MediatorParts.FindCharacter(data, characterId);
            InvItemData item = MediatorParts.FindItem(data, itemId);
            if (character != null && item != null)
            {
                InvItemData displaced;
                if (mode == 1)
                    character.CanUse(item, -1, out displaced, true, true);
                else
                    character.Unequip(item);
            }
        }
        mediator.RaiseRelay6(ok);
    }

    public void OnReply7(bool ok, string supporterId, int mode, string itemId, GamePlayerStatusData status)
    {
        ISessionGameData data = Data;
        if (ok && data != null)
        {
            MediatorParts.ApplyStatusPart(status);
            SupporterAttrib supporter = MediatorParts.FindSupporter(data, supporterId);
            InvItemData item = MediatorParts.FindItem(data, itemId);
            if (supporter != null && item != null)
            {
                InvItemData displaced;
                if (mode == 1)
                    supporter.TryEquip(item, -1, out displaced, true);
                else
                    supporter.Unequip(item);
            }
        }
        mediator.RaiseRelay7(ok);
    }

    public void OnReply8(bool ok, string id1, string id2, string id3, GamePlayerStatusData status)
    {
        ISessionGameData data = Data;
        if (ok && data != null)
        {
            MediatorParts.ApplyStatusPart(status);
            List<string> ids = new List<string>();
            foreach (string id in new[] { id1, id2, id3 })
                if (MediatorParts.IsSlotId(id))
                    ids.Add(id);
            // Exactly the named members: no earlier member keeps a slot while it loses its equipment.
            data.Team.Clear();
            data.Team.AddRange(ids);
            foreach (CharAttrib character in data.Characters)
                if (character.uid != id1 && character.uid != id2 && character.uid != id3)
                    character.UnequipAll();
        }
        mediator.RaiseRelay8(ok, id1, id2, id3);
    }

    public void OnReply9(bool ok, string supporterId, GamePlayerStatusData status)
    {
        ISessionGameData data = Data;
        if (ok && data != null)
        {
            MediatorParts.ApplyStatusPart(status);
            data.ActiveSupporter = supporterId ?? "";
            foreach (SupporterAttrib supporter in data.Supporters)
                if (supporter.uid != supporterId)
                    supporter.ResetSlots();
        }
        mediator.RaiseRelay9(ok, supporterId);
    }

    static bool IsMaterial(string id)
    {
        return !string.IsNullOrEmpty(id) && id != ServerTexts.NoChange;
    }

    // The level-up command: a target kind, b target id, texts material ids, numbers their kinds,
    // e material count, g the value passed on.
    public void OnReply18(bool ok, GamePlayerStatusData status, int level, int experience)
    {
        EnhanceUnitCommand head = mediator.HeadCommand<EnhanceUnitCommand>();
        ISessionGameData data = Data;
        int reached = 0;
        if (ok && data != null)
        {
            MediatorParts.ApplyStatusPart(status);
            if (head != null)
                reached = ApplyLevelUp(data, head, level, experience);
        }
        mediator.RaiseRelay18(ok, head != null ? head.passedOn : 0, reached);
    }

    static int ApplyLevelUp(ISessionGameData data, EnhanceUnitCommand head, int level, int experience)
    {
        int count = head.materialIds == null ? 0 : Math.Min(head.cost1, head.materialIds.Length);
        int reached = 0;
        if (head.targetKind == 1)
        {
            InvItemData item = MediatorParts.FindItem(data, head.targetId);
            if (item != null)
            {
                int before = item.level;
                item.level = level;
                item.experience = experience;
                reached = level > before ? level + 1 : 0;
            }
            for (int i = 0; i < count; i++)
            {
                InvItemData material = IsMaterial(head.materialIds[i]) ? MediatorParts.FindItem(data, head.materialIds[i]) : null;
                if (material != null)
                    data.RemoveItem(material);
            }
        }
        else if (head.targetKind == 2)
        {
            CharAttrib character = MediatorParts.FindCharacter(data, head.targetId);
            if (character != null)
            {
                int before = character.level;
                character.level = level;
                character.exp = experience;
                reached = level > before ? level : 0;
            }
            for (int i = 0; i < count; i++)
            {
                if (!IsMaterial(head.materialIds[i]))
                    continue;
                int kind = head.materialKinds != null && i < head.materialKinds.Length ? head.materialKinds[i] : 0;
                if (kind == 1)
                {
                    CharAttrib material = MediatorParts.FindCharacter(data, head.materialIds[i]);
                    if (material != null)
                        data.RemoveCharacter(material);
                }
                else if (kind == 2)
                {
                    SupporterAttrib material = MediatorParts.FindSupporter(data, head.materialIds[i]);
                    if (material != null)
                        data.RemoveSupporter(material);
                }
            }
        }
        return reached;
    }

    // The grade command: a kind (1 item, 2 character, 3 supporter, 4 item units), b target id,
    // texts material ids.
    public void OnReply19(bool ok, GamePlayerStatusData status, GameLoginPlayerItemData items, int consumed, int grade)
    {
        InvItemData first = null;
        ISessionGameData data = Data;
        if (ok && data != null)
        {
            MediatorParts.ApplyStatusPart(status);
            MediatorParts.ApplyItemsPart(items);
            if (items != null && items.list != null)
                foreach (GameLoginPlayerItemData.Data row in items.list)
                {
                    first = MediatorParts.FindItem(data, row.Uid);
                    if (first != null)
                        break;
                }
            EnhanceUnitWithItemsCommand head = mediator.HeadCommand<EnhanceUnitWithItemsCommand>();
            if (head != null)
                ApplyGrade(data, head, consumed, grade);
        }
        mediator.RaiseRelay19(ok, first, consumed, grade);
    }

    static void ApplyGrade(ISessionGameData data, EnhanceUnitWithItemsCommand head, int consumed, int grade)
    {
        string[] materials = head.materialIds ?? new string[0];
        switch (head.targetKind)
        {
            case 1:
                InvItemData item = MediatorParts.FindItem(data, head.targetId);
                if (item != null)
                    item.grade = grade;
                foreach (string id in materials)
                {
                    InvItemData material = IsMaterial(id) ? MediatorParts.FindItem(data, id) : null;
                    if (material != null)
                        data.RemoveItem(material);
                }
                break;
            case 2:
                CharAttrib character = MediatorParts.FindCharacter(data, head.targetId);
                if (character != null)
                    character.rank = grade;
                foreach (string id in materials)
                {
                    CharAttrib material = IsMaterial(id) ? MediatorParts.FindCharacter(data, id) : null;
                    if (material != null)
                        data.RemoveCharacter(material);
                }
                break;
            case 3:
                SupporterAttrib supporter = MediatorParts.FindSupporter(data, head.targetId);
                if (supporter != null)
                    supporter.grade = grade;
                foreach (string id in materials)
                {
                    SupporterAttrib material = IsMaterial(id) ? MediatorParts.FindSupporter(data, id) : null;
                    if (material != null)
                        data.RemoveSupporter(material);
                }
                break;
            case 4:
                InvItemData target = MediatorParts.FindItem(data, head.targetId);
                if (consumed > 0 && target != null)
                    data.ConsumeItem(target, 1, false);
                foreach (string id in materials)
                {
                    InvItemData material = IsMaterial(id) ? MediatorParts.FindItem(data, id) : null;
                    if (material != null)
                        data.ConsumeItem(material, 1, false);
                }
                break;
        }
    }

    // The socket command: a action (0 add, 1 insert, 2 remove), b socket index, itemId the item,
    // e the gem's id.
    public void OnReply20(bool ok, GamePlayerStatusData status, GameLoginPlayerItemData items, int action, int changed)
    {
        ISessionGameData data = Data;
        if (ok && data != null)
        {
            MediatorParts.ApplyStatusPart(status);
            MediatorParts.ApplyItemsPart(items);
            EquipUnitItemCommand head = mediator.HeadCommand<EquipUnitItemCommand>();
            if (head != null && changed > 0)
                ApplySocket(data, head);
        }
        mediator.RaiseRelay20(ok, action, changed);
    }

    static void ApplySocket(ISessionGameData data, EquipUnitItemCommand head)
    {
        InvItemData item = MediatorParts.FindItem(data, head.itemId);
        if (item == null)
            return;
        ItemDataTable[] sockets = item.slots ?? new ItemDataTable[0];
        int index = head.socketIndex;
        switch (head.action)
        {
            case 0:
                ItemDataTable[] grown = new ItemDataTable[sockets.Length + 1];
                Array.Copy(sockets, grown, sockets.Length);
                item.slots = grown;
                break;
            case 1:
                InvItemData gem = MediatorParts.FindItem(data, head.gemId);
                if (gem == null || index < 0 || index >= sockets.Length)
                    return;
                ItemDataTable definition = gem.record;
                data.ConsumeItem(gem, 1, false);
                sockets[index] = definition;
                break;
            case 2:
                if (index >= 0 && index < sockets.Length)
                    sockets[index] = null;
                break;
        }
    }}
