using System;
using System.Collections.Generic;
using System.Globalization;
using VornaEngine;

// The mediator's other replies: the player's counters and values, stage timers and results,
// purchases, tutorial flags, the versus set-up and record set, and the claimed gifts and rewards.
public class MediatorReplies
{
    const string ClaimCLine = "GameMediator: reward C claimed";

    readonly GameMediator mediator;

    public MediatorReplies(GameMediator mediator)
    {
        this.mediator = mediator;
    }

    static ISessionGameData Data
    {
        get { return SessionGameData.Current; }
    }

    public void OnReply10(bool ok, int first, int second, int third)
    {
        ISessionGameData data = Data;
        if (ok && data != null)
        {
            while (data.Formation.Count < 3)
                data.Formation.Add(0);
            data.Formation[0] = first;
            data.Formation[1] = second;
            data.Formation[2] = third;
        }
        mediator.RaiseRelay10(ok);
    }

    public void OnReply11(bool ok, int firstCounter, int secondCounter)
    {
        if (ok && Data != null)
            Data.SetReplyValues(11, firstCounter, secondCounter, 0);
        mediator.RaiseRelay11(ok);
    }

    public void OnReply12(bool ok, int firstValue, int secondValue, int thirdValue)
    {
        if (ok && Data != null)
            Data.SetReplyValues(12, firstValue, secondValue, thirdValue);
        mediator.RaiseRelay12(ok);
    }

    public void OnReply13(bool ok, int group, string kind, string value)
    {
        ISessionGameData data = Data;
        if (data != null)
        {
            if (ok)
                data.UpdateStageTimers(group, false);
            else if (kind == GameMediator.TimerKindWaiting)
            {
                long time;
                if (long.TryParse(value, NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture, out time))
                    data.SetGroupTime(group, time);
            }
        }
        mediator.RaiseRelay13(ok, kind);
    }

    public void OnReply14(bool ok, int stage, GamePlayerStatusData status, GameRewardItemListData characterStatus)
    {
        ISessionGameData data = Data;
        if (ok && data != null)
        {
            MediatorParts.ApplyStatusPart(status);
            MediatorParts.ApplyCharacterStatusPart(characterStatus);
            data.RecordStageResult(stage, 0, 0, 0, 0, 0, 1);
        }
        mediator.RaiseRelay14(ok, stage);
    }

    // Status and character status; the reward lists only when the reply holds a stage result.
    static GameStageResultData ApplyResultParts(bool ok, Dictionary<string, GameConnectionData> parts)
    {
        // The battle's prize replies keep the record under their section key.
        GameStageResultData reward = MediatorParts.Part<GameStageResultData>(parts, ReplyParts.StageReward) ?? MediatorParts.Part<GameStageResultData>(parts, ReplyParts.Reward);
        if (!ok || Data == null)
            return reward;
        MediatorParts.ApplyStatusPart(MediatorParts.Part<GamePlayerStatusData>(parts, ReplyParts.Status));
        MediatorParts.ApplyCharacterStatusPart(MediatorParts.Part<GameRewardItemListData>(parts, ReplyParts.CharacterStatus));
        if (reward != null)
            MediatorParts.ApplyRewardLists(parts);
        return reward;
    }

    public void OnReply16(bool ok, long value, int stage, Dictionary<string, GameConnectionData> parts, string text, int last)
    {
        if (ok && Data != null)
        {
            Data.SetStageReport(text, last);
            MediatorParts.ApplyStageProgressPart(MediatorParts.Part<GameLoginPlayerStageData>(parts, ReplyParts.StageProgress));
        }
        mediator.RaiseRelay16(ok, value, stage, ApplyResultParts(ok, parts));
    }

    public void OnReply17(bool ok, long value, int stage, Dictionary<string, GameConnectionData> parts)
    {
        mediator.RaiseRelay17(ok, value, stage, ApplyResultParts(ok, parts));
    }

    public void OnReply24(bool ok, string message, Dictionary<string, GameConnectionData> parts)
    {
        GameBuyItemmallData purchase = MediatorParts.PartOf<GameBuyItemmallData>(parts);
        if (ok && Data != null)
            MediatorParts.ApplyStandardParts(parts);
        mediator.RaiseRelay24(ok, message, purchase);
    }

    public void OnReply25(bool ok, string text, int firstValue, int secondValue, int shownValue)
    {
        if (ok && Data != null)
            Data.SetReplyValues(25, firstValue, secondValue, 0);
        mediator.RaiseRelay25(ok, text, shownValue);
    }

    public void OnReply26(bool ok, string message)
    {
        mediator.RaiseRelay26(ok, message);
    }

    public void OnReply27(bool ok, int index)
    {
        ISessionGameData data = Data;
        if (ok && data != null && index >= 0 && index < data.FlagCount)
            data.SetFlag(index);
        mediator.RaiseRelay27(ok, index);
    }

    public void OnReply28(bool ok, string text, int count)
    {
        mediator.RaiseRelay28(ok, text, count);
    }

    // The versus set-up: the header names the player's team (PlayerTeam1-3), the opponent
    // (OpponentId) and the opponent's team (OpponentTeam1-3); the team list holds both sides' members.
    public void OnReply33(bool ok, int status, Dictionary<string, GameConnectionData> parts)
    {
        GameVersusTeamData header = MediatorParts.Part<GameVersusTeamData>(parts, ReplyParts.VersusHeader);
        GameVersusTeamCharData members = MediatorParts.Part<GameVersusTeamCharData>(parts, ReplyParts.VersusTeamCharacters);
        ISessionGameData data = Data;
        if (SessionDataHolder.Instance != null)
            SessionDataHolder.Instance.VersusReply = ok && header != null && header.data != null ? parts : null;
        if (ok && header != null && header.data != null)
        {
            if (SessionDataHolder.Instance != null)
                SessionDataHolder.Instance.opponentPart = header;
            if (data != null && members != null && members.list != null)
            {
                data.ApplyVersusRecord(header.data);
                string player = data.PlayerId;
                FillVersusTeam(data, false, members.list, player, new[] { header.data.PlayerTeam1, header.data.PlayerTeam2, header.data.PlayerTeam3 });
                FillVersusTeam(data, true, members.list, player, new[] { header.data.OpponentTeam1, header.data.OpponentTeam2, header.data.OpponentTeam3 });
            }
        }
        mediator.RaiseRelay33(ok, status, parts);
    }

    // One side's members: the player's rows (owner is the player) or the opponent's (any other).
    static void FillVersusTeam(ISessionGameData data, bool opponent, List<GameVersusTeamCharData.Data> rows, string player, string[] team)
    {
        List<GameVersusTeamCharData.Data> side = rows.FindAll(r => (r.OwnerId == player) != opponent);
        data.ResetVersusTeam(opponent, side.Count, GameMediator.EmptySlot);
        for (int i = side.Count - 1; i >= 0; i--)
        {
            GameVersusTeamCharData.Data row = side[i];
            int slot = Array.IndexOf(team, row.Uid);
            // A member named in a slot the side has no room for is skipped.
            if (slot < 0 || slot >= side.Count || row.Uid == null)
                continue;
            CharAttrib character = new CharAttrib();
            character.record = CharAttrib.FindRecord(row.TemplateId);
            character.uid = row.Uid;
            character.level = row.Level;
            character.rank = row.Rank;
            int[] stats = { row.BattleStat1, row.BattleStat2, row.BattleStat3, row.BattleStat4, row.BattleStat5, row.BattleStat6 };
            data.SetVersusMember(opponent, slot, row.Uid, character, stats);
        }
    }

    public void OnReply34(bool ok, int status, int result, Dictionary<string, GameConnectionData> parts)
    {
        mediator.RaiseRelay34(ok, status, result, ApplyResultParts(ok, parts));
    }

    public void OnReply35(bool ok, int status, Dictionary<string, GameConnectionData> parts)
    {
        mediator.RaiseRelay35(ok, status, ApplyResultParts(ok, parts));
    }

    public void OnReply36(bool ok, Dictionary<string, GameConnectionData> parts)
    {
        ISessionGameData data = Data;
        if (ok && data != null)
        {
            data.FlagWord &= ~3u;
            MediatorParts.ApplyStatusPart(MediatorParts.Part<GamePlayerStatusData>(parts, ReplyParts.Status));
            MediatorParts.ApplyCharactersPart(MediatorParts.Part<GameLoginPlayerCharData>(parts, ReplyParts.Characters));
            MediatorParts.ApplySupportersPart(MediatorParts.Part<GameLoginPlayerSupporterData>(parts, ReplyParts.Supporters));
            GameRecordSetSummaryData stats = MediatorParts.Part<GameRecordSetSummaryData>(parts, ReplyParts.RecordSummary);
            if (stats != null && stats.values != null && data.VersusStats != null)
                Array.Copy(stats.values, data.VersusStats, Math.Min(stats.values.Length, data.VersusStats.Length));
        }
        mediator.RaiseRelay36(ok, parts);
    }

    public void OnReply37(bool ok, uint value)
    {
        if (ok && Data != null)
            Data.FlagWord = value;
    }

    public void OnReply41(bool ok, string message, Dictionary<string, GameConnectionData> parts)
    {
        GameKeycodeProductData part = MediatorParts.PartOf<GameKeycodeProductData>(parts);
        if (ok && Data != null)
            MediatorParts.ApplyStandardParts(parts);
        mediator.RaiseRelay41(ok, message, part);
    }

    GameDayLoginGiftData ClaimGift(bool ok, int counter, Dictionary<string, GameConnectionData> parts)
    {
        if (ok && Data != null)
        {
            Data.CountClaim(counter);
            MediatorParts.ApplyStandardParts(parts);
        }
        return MediatorParts.PartOf<GameDayLoginGiftData>(parts);
    }

    public void OnReply43(bool ok, string message, Dictionary<string, GameConnectionData> parts)
    {
        mediator.RaiseRelay43(ok, message, ClaimGift(ok, 1, parts));
    }

    public void OnReply45(bool ok, string message, Dictionary<string, GameConnectionData> parts)
    {
        mediator.RaiseRelay45(ok, message, ClaimGift(ok, 2, parts));
    }

    public void OnReply47(bool ok, string message, Dictionary<string, GameConnectionData> parts)
    {
        if (ok)
            Debug.Log(ClaimCLine);
        mediator.RaiseRelay47(ok, message, ClaimGift(ok, 3, parts));
    }

    public void OnReply49(bool ok, string code, Dictionary<string, GameConnectionData> parts)
    {
        mediator.RaiseRelay49(ok, code, ClaimGift(ok, 2, parts));
    }

    public void OnReply50(bool ok, string message, int id, Dictionary<string, GameConnectionData> parts)
    {
        GameAchievementQuestRewardData part = MediatorParts.PartOf<GameAchievementQuestRewardData>(parts);
        if (ok && Data != null)
            MediatorParts.ApplyStandardParts(parts);
        mediator.RaiseRelay50(ok, message, id, part);
    }}
