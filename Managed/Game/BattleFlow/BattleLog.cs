using System;
using System.Collections.Generic;
using VornaEngine;
using Object = VornaEngine.Object;

// The army battle's log, computed whole before anything moves or taken from the server's rows.
public class BattleLog
{
    readonly BattleFlowManager flow;

    public BattleLog(BattleFlowManager flow)
    {
        this.flow = flow;
    }

    internal void BuildLog()
    {
        IList<GameVersusTeamEntryData.Data> rows = GameAssets.OnlineMode && BattleFlowManager.Mediator != null ? BattleFlowManager.Mediator.VersusLog : null;
        if (rows != null)
        {
            flow.setup.battleId = BattleFlowManager.Mediator.VersusBattleId;
            BuildEventsFromServerLog(rows);
            ReorderForServerLog();
        }
        else
            SimulateBattle();
        flow.winnerSide = 0;
        foreach (BattleEvent e in flow.events)
        {
            if (e.kind == BattleEventKind.BattleEnd)
            {
                flow.winnerSide = e.value;
                break;
            }
        }
    }

    // ---- the battle log

    public void SimulateBattle()
    {
        flow.events = new List<BattleEvent>();
        flow.round = 1;
        int L = flow.leftSquads.TotalTroops;
        int R = flow.rightSquads.TotalTroops;
        while (flow.round <= BattleFlowManager.MaxRounds)
        {
            flow.events.Add(new BattleEvent { kind = BattleEventKind.RoundStart, value = flow.round });
            L = flow.leftSquads.TotalTroops;
            R = flow.rightSquads.TotalTroops;
            if (L == 0 || R == 0)
                break;
            foreach (SoldierGroup a in flow.actingOrder)
            {
                if (a.Defeated)
                    continue;
                SoldierGroupList enemies = a.sideFlag ? flow.leftSquads : flow.rightSquads;
                SoldierGroup target = null;
                foreach (SoldierGroup e in enemies)
                    if (!e.Defeated && (target == null || a.CompareTargetPreference(e, target) > 0))
                        target = e;
                if (target == null)
                    continue;
                int extra;
                int result = a.Attack(target, out extra);
                flow.events.Add(new BattleEvent {
                    kind = BattleEventKind.Attack, attackerId = a.CommanderId, targetId = target.CommanderId,
                    attackerResult = (uint)extra, targetResult = (uint)result,
                    attackerAmount = extra & 0xFFFFFF, targetAmount = result & 0xFFFFFF,
                    attackerTroops = a.Troops, targetTroops = target.Troops });
                L = flow.leftSquads.TotalTroops;
                R = flow.rightSquads.TotalTroops;
                if (L == 0 || R == 0)
                    break;
            }
            if (L == 0 || R == 0)
                break;
            flow.round++;
        }
        flow.events.Add(EndEvent(R, L));
    }

    static BattleEvent EndEvent(int right, int left)
    {
        return new BattleEvent { kind = BattleEventKind.BattleEnd, value = right > left ? 1 : right < left ? -1 : 0 };
    }

    public void BuildEventsFromServerLog(IList<GameVersusTeamEntryData.Data> rows)
    {
        flow.events = new List<BattleEvent>();
        bool ended = false;
        if (rows != null)
        {
            foreach (GameVersusTeamEntryData.Data row in rows)
            {
                if (row == null)
                    continue;
                switch (row.EventKind)
                {
                    case BattleEventKind.RoundStart:
                        flow.events.Add(new BattleEvent { kind = BattleEventKind.RoundStart, value = row.Value });
                        break;
                    case BattleEventKind.BattleEnd:
                        flow.events.Add(new BattleEvent { kind = BattleEventKind.BattleEnd,
                                                     value = flow.GetPlayerSide() == 1 ? row.Value : -row.Value });
                        ended = true;
                        break;
                    case BattleEventKind.Attack:
                        flow.events.Add(new BattleEvent {
                            kind = BattleEventKind.Attack, attackerId = row.AttackerId ?? "", targetId = row.TargetId ?? "",
                            attackerResult = 0, targetResult = row.TargetResult,
                            attackerAmount = row.AttackerAmount, targetAmount = row.TargetAmount,
                            attackerTroops = row.AttackerTroops, targetTroops = row.TargetTroops });
                        break;
                }
            }
        }
        if (!ended)
        {
            Debug.LogWarning(BattleFlowTexts.NoBattleEnd);
            flow.events.Add(FinalEnd());
        }
    }

    // The end a log without one implies: the troops each squad has after its last exchange.
    BattleEvent FinalEnd()
    {
        Dictionary<string, int> last = new Dictionary<string, int>();
        foreach (BattleEvent e in flow.events)
        {
            if (e.kind != BattleEventKind.Attack)
                continue;
            last[e.attackerId] = e.attackerTroops;
            last[e.targetId] = e.targetTroops;
        }
        int right = SideTroops(flow.rightSquads, last), left = SideTroops(flow.leftSquads, last);
        BattleEvent end = EndEvent(right, left);
        return end;
    }

    static int SideTroops(SoldierGroupList list, Dictionary<string, int> last)
    {
        int sum = 0;
        if (list == null)
            return 0;
        foreach (SoldierGroup g in list)
        {
            int t;
            sum += last.TryGetValue(g.CommanderId, out t) ? Math.Max(t, 0) : g.Stats.maxTroops;
        }
        return sum;
    }

    public void ReorderForServerLog()
    {
        if (flow.actingOrder == null)
            return;
        int next = 0;
        foreach (BattleEvent e in flow.events)
        {
            if (next >= flow.actingOrder.Length)
                break;
            if (string.IsNullOrEmpty(e.attackerId))
                continue;
            int k = Array.IndexOf(flow.actingOrder, flow.FindSquad(e.attackerId));
            if (k >= next)
            {
                MoveElement(flow.actingOrder, k, next);
                next++;
            }
        }
        for (int p = next; p < flow.actingOrder.Length; p++)
        {
            int j = p - 1;
            while (j >= 0 && flow.actingOrder[j].Speed < flow.actingOrder[p].Speed)
                j--;
            MoveElement(flow.actingOrder, p, j + 1);
        }
        flow.ShowTurnOrder();
    }

    public static void MoveElement<T>(T[] array, int from, int to)
    {
        if (from == to)
            return;
        T item = array[from];
        if (from < to)
            Array.Copy(array, from + 1, array, from, to - from);
        else
            Array.Copy(array, to, array, to + 1, from - to);
        array[to] = item;
    }
}
