using VornaEngine;

// The result screen's prize dialogs: the detail of one reward with its card, and the list of the
// paid roulette's prizes that comes before a spin is paid, scrolled by drag, with a chosen
// prize's card beside it.
public class ResultPrizeDialogs
{
    readonly BattleResultScreen screen;

    public ResultPrizeDialogs(BattleResultScreen screen)
    {
        this.screen = screen;
    }

    // The previewed reward's card and detail; any press closes it, at once when nothing shows.
    public int DrawRewardDetailDialog()
    {
        LoadoutSlot preview = screen.rewardPreview;
        IResultCardRenderer drawer = screen.Cards;
        bool drawn = false;
        if (preview != null && drawer != null)
        {
            if (preview.item != null)
            {
                int category = ItemCategory(preview.item);
                if (category == ItemDataTable.EquipmentKind || category == ItemDataTable.FixedGradeKind)
                    drawer.DrawItemCard(screen.detailCardPos, preview.item);
                drawer.DrawItemDetail(screen.detailViewPos, preview.item);
                drawn = true;
            }
            else if (preview.character != null)
            {
                drawer.DrawCharacterCard(screen.detailCardPos, preview.character);
                drawer.DrawCharacterDetail(screen.detailViewPos, preview.character);
                drawn = true;
            }
            else if (preview.supporter != null)
            {
                drawer.DrawSupporterCard(screen.detailCardPos, preview.supporter);
                drawer.DrawSupporterDetail(screen.detailViewPos, preview.supporter);
                drawn = true;
            }
        }
        if (!drawn)
            return 1;
        return Event.current != null && Event.current.type == EventType.MouseDown ? 1 : 0;
    }

    static int ItemCategory(InvItemData item)
    {
        return item != null && item.record != null ? item.record.category : 0;
    }

    // Builds the preview of a reward that is not a currency and shows it as dialog 103.
    public bool OpenRewardDetail(LoadoutSlot entry)
    {
        LoadoutSlot preview = ResultRewardPreview.Build(entry);
        if (preview == null)
            return false;
        screen.rewardPreview = preview;
        screen.rewardPreviewDialog = screen.PushDialog(screen.rewardPreviewDialog, BattleResultScreen.RewardDetailId, null,
            screen.ClearRewardDetail, null);
        return true;
    }

    public void ClearRewardDetail()
    {
        screen.rewardPreview = null;
        screen.rewardPreviewDialog = null;
    }

    // The second roulette's candidates at their lowest amounts, scrolled by drag; OK answers 1.
    // The question's two answers (text table 15): spin, or leave it.
    public const int SpinAnswer = 100, DeclineAnswer = 101;

    public int DrawPrizeList(ResultDialog entry)
    {
        BattleResultScreen s = screen;
        RewardSlot[] candidates = s.secondRoulette != null ? s.secondRoulette.candidates : null;
        int count = candidates != null ? candidates.Length : 0;
        float cellW = s.firstRouletteSlotRect.width, cellH = s.firstRouletteSlotRect.height;
        Rect area = s.listAreaRect;
        Vector2 pitch = s.listCellPitch;
        ResultPrizeList grid = ResultPrizeList.For(count, area.width, area.height, cellW, cellH, pitch.x, pitch.y);
        Event e = Event.current;
        if (!grid.Scrolls)
            s.listScroll.y = 0;
        else if (GUI.enabled && e.type == EventType.MouseDrag && area.Contains(GUIUtility.ScreenToGUIPoint(s.pressScreenPos)))
            s.listScroll.y = grid.Drag(s.listScroll.y, s.GetDragDelta().y);

        GUILabelPlacer placer = s.messageBoxDrawer;
        GUIStyle box = placer != null ? placer.boxStyle : null;
        GUI.Box(s.listDialogRect, "", ResultDrawing.Style(box));
        GUI.BeginGroup(s.listDialogRect);
        GUI.Box(s.listInnerRect, entry != null && entry.text != null ? entry.text : "", ResultDrawing.Style(s.listBoxStyle));
        GUI.BeginGroup(area);
        for (int row = grid.FirstVisibleRow(s.listScroll.y, pitch.y); row < grid.rows; row++)
        {
            float top = s.listScroll.y + row * pitch.y;
            if (top >= area.height)
                break;
            for (int col = 0; col < grid.columns; col++)
            {
                int i = row * grid.columns + col;
                if (i >= count)
                    break;
                Rect cell = new Rect(s.listScroll.x + col * pitch.x, top, cellW, cellH);
                ResultDrawing.Image(cell, s.rouletteFrameTexture);
                RewardSlot c = candidates[i];
                if (c != null)
                    s.DrawRewardSlot(cell, c, c.MinimumCount);
                if (i == s.listSelectedIndex)
                {
                    Rect h = s.listHighlightRect;
                    ResultDrawing.Image(new Rect(cell.x + h.x, cell.y + h.y, h.width, h.height), s.listHighlightTexture);
                }
                if (DrawnButtons.Button("Prizes/" + i, cell, "", ResultDrawing.Style(s.rouletteSlotButtonStyle)))
                    SelectPrize(i, c);
            }
        }
        GUI.EndGroup();
        if (grid.Scrolls)
            GUI.VerticalSlider(s.listScrollbarRect, -s.listScroll.y, 0, -grid.lowestScroll, ResultDrawing.Style(s.listSliderStyle),
                ResultDrawing.Style(s.listThumbStyle));
        DrawListSelection();
        int result = 0;
        if (DrawnButtons.Button("Prizes/Spin", s.listOkRect, s.Text(15, SpinAnswer), ResultDrawing.Style(placer != null ? placer.leftButtonStyle : null)))
            result = 1;
        else if (DrawnButtons.Button("Prizes/Decline", s.listCancelRect, s.Text(15, DeclineAnswer), ResultDrawing.Style(placer != null ? placer.rightButtonStyle : null)))
            result = 2;
        GUI.EndGroup();
        if (result != 0)
        {
            s.listSelectedIndex = -1;
            s.listSelection = null;
            s.listShowDetail = false;
        }
        return result;
    }

    // The chosen cell's preview, built as the detail view builds it but kept in the list.
    void SelectPrize(int i, RewardSlot candidate)
    {
        screen.listSelectedIndex = i;
        screen.listSelection = null;
        if (candidate == null || !screen.OpenRewardDetail(candidate.Clone(), candidate.MinimumCount))
            return;
        screen.CloseDialog(screen.rewardPreviewDialog);
        screen.listSelection = screen.rewardPreview;
        screen.rewardPreview = null;
        screen.rewardPreviewDialog = null;
    }

    public void DrawListSelection()
    {
        LoadoutSlot s = screen.listSelection;
        IResultCardRenderer drawer = screen.Cards;
        Vector2 at = screen.listSelectionPos;
        if (s != null && drawer != null && (s.item != null || s.character != null || s.supporter != null))
        {
            if (s.item != null)
                drawer.DrawItemDetail(at, s.item);
            else if (s.character != null)
                drawer.DrawCharacterCard(at, s.character);
            else
                drawer.DrawSupporterDetail(at, s.supporter);
            return;
        }
        float w = drawer != null ? drawer.CardWidth : 0, h = drawer != null ? drawer.CardHeight : 0;
        ResultDrawing.Image(new Rect(at.x, at.y, w, h), screen.emptySlotTexture);
    }
}
