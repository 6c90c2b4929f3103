using System;
using VornaEngine;

// A result screen's modal dialogs: the stack whose top entry alone is drawn and answers, what
// each dialog id draws, and the exit menu with its three destinations.
public class ResultDialogs
{
    readonly BattleResultScreen screen;
    readonly ResultDialogStack stack = new ResultDialogStack();

    public ResultDialogs(BattleResultScreen screen)
    {
        this.screen = screen;
    }

    public ResultDialog Push(ResultDialog previous, int id, string text, Action okAction, Action cancelAction)
    {
        ResultDialog entry = stack.Push(previous, id, text, okAction, cancelAction);
        if (id == BattleResultScreen.PrizeListId)
        {
            screen.listScroll = Vector2.zero;
            screen.listSelectedIndex = -1;
            screen.listShowDetail = true;
        }
        return entry;
    }

    public void Close(ResultDialog entry)
    {
        stack.Close(entry);
    }

    public bool HasDialogs { get { return stack.HasDialogs; } }

    public ResultDialog Top { get { return stack.Top; } }

    // Only the top entry is drawn; a press it does not take is used up so nothing below reacts.
    public void Process()
    {
        if (stack.Process(screen.DrawDialog) == 0)
        {
            Event e = Event.current;
            if (e != null && e.type == EventType.MouseDown)
                e.Use();
        }
    }

    // Empties the stack, as every new set-up does.
    public void Clear()
    {
        stack.Clear();
        screen.exitMenuDialog = null;
    }

    // The screen's own dialogs by id; any other id is a message of the message box.
    public int Draw(ResultDialog entry)
    {
        switch (entry.id)
        {
            case BattleResultScreen.FirstRouletteId:
                return screen.DrawRouletteDialog(screen.firstRoulette);
            case BattleResultScreen.SecondRouletteId:
                return screen.DrawRouletteDialog(screen.secondRoulette);
            case BattleResultScreen.ExitMenuId:
                return DrawExitMenu();
            case BattleResultScreen.RewardDetailId:
                return screen.DrawRewardDetailDialog();
            case BattleResultScreen.PrizeListId:
                return screen.DrawPrizeList(entry);
            default:
                IResultMessageBox box = screen.MessageBox;
                return box != null ? box.Draw(entry.text, entry.id) : 0;
        }
    }

    public void ShowExitMenu()
    {
        screen.exitMenuDialog = Push(screen.exitMenuDialog, BattleResultScreen.ExitMenuId, screen.Text(15, 55),
            screen.OnExitConfirmed, null);
    }

    // Any of its four buttons answers 1; the three destinations set the menu's next screen first.
    public int DrawExitMenu()
    {
        BattleResultScreen s = screen;
        GUI.Box(s.exitMenuRect, s.Text(15, 55), ResultDrawing.Style(s.exitMenuBoxStyle));
        GUI.BeginGroup(s.exitMenuRect);
        int result = 0;
        Rect[] places = { s.exitDestination1Rect, s.exitDestination2Rect, s.exitDestination3Rect };
        GUIStyle[] styles = { s.exitDestination1Style, s.exitDestination2Style, s.exitDestination3Style };
        for (int i = 0; i < places.Length; i++)
        {
            if (DrawnButtons.Button("Exit/" + (i + 1), places[i], s.Text(15, BattleResultScreen.ExitDestinationTexts[i]), ResultDrawing.Style(styles[i])))
            {
                MenuStartScreen.key = BattleResultScreen.ExitDestinationKeys[i];
                result = 1;
            }
        }
        GUI.EndGroup();
        if (DrawnButtons.Button("Exit/Close", s.closeButtonRect, "", ResultDrawing.Style(s.closeButtonStyle)))
            result = 1;
        return result;
    }

    public void OnExitConfirmed()
    {
        Debug.Log(BattleFlowTexts.ResultScreenExit);
        screen.exitMenuDialog = null;
        if (screen.onClose != null)
            screen.onClose();
    }
}
