using System;
using VornaEngine;

// The menu root with home, chapter and stage screens over a player state whose stage table has
// three chapters in mode 0, two in mode 1 and one special chapter:
// 401-403 chapter 1 (402 after 401, 403 after 402); chapter 2: 404 (order 5, after 403) and 405
// (order 2, after 402); chapter 3: 406 (after 404); mode 1: 407 (chapter 1, after 403) and 408
// (chapter 2); 409 the special chapter.
public sealed class StageMapRig : IDisposable
{
    public readonly GUIStageSelectStateHandlerTests.StartRig Start = new GUIStageSelectStateHandlerTests.StartRig(false);
    public readonly GUIManagerRig Gui;
    public readonly GUIMenuRootStateHandler Root;
    public readonly GUIHomeStateHandler Home;
    public readonly GUIChapterStateHandler Chapter;
    public readonly GUIStageSelectStateHandler Select;
    public readonly GUIPanel ChapterMain, ChapterList, SelectPage, SelectSide, HomeMain;
    public readonly StageDataTable[] Stages;

    static StageDataTable Stage(int id, int chapter, int mode, int order, int required)
    {
        StageDataTable s = Records.Component<StageDataTable>("Stage " + id);
        s.stageId = id;
        s.area = chapter;
        s.group = mode;
        s.order = order;
        s.requiredStage = required;
        s.mainLevel = "Stage" + id + "Main";
        s.additiveLevel = "Stage" + id + "Extra";
        return s;
    }

    public StageMapRig()
    {
        Stages = new[] { Stage(401, 1, 0, 1, 0), Stage(402, 1, 0, 2, 401), Stage(403, 1, 0, 3, 402), Stage(404, 2, 0, 5, 403),
                         Stage(405, 2, 0, 2, 402), Stage(406, 3, 0, 1, 404), Stage(407, 1, 1, 1, 403), Stage(408, 2, 1, 1, 0),
                         Stage(409, StageDataTable.SpecialArea + 1, 0, 1, 0) };
        Stages[0].costCurrency1 = 10;
        Start.Data.Stages.entries = Stages;
        Start.Data.Stages.BuildIndex();
        ChapterMain = GUIManagerRig.Panel(GUIChapterStateHandler.MainGroupName, 0, 0, 960, 640,
                                          GUIManagerRig.Widget(GUIChapterStateHandler.NormalModeWidgetName, GUIWidgetKind.Button, 0, 0, 40, 40),
                                          GUIManagerRig.Widget(GUIChapterStateHandler.HardModeWidgetName, GUIWidgetKind.Button, 40, 0, 40, 40),
                                          GUIManagerRig.Widget(GUIChapterStateHandler.PreviousPageWidgetName, GUIWidgetKind.Button, 80, 0, 40, 40),
                                          GUIManagerRig.Widget(GUIChapterStateHandler.NextPageWidgetName, GUIWidgetKind.Button, 120, 0, 40, 40));
        ChapterList = GUIManagerRig.Panel(GUIChapterStateHandler.ChapterGroupName, 0, 100, 400, 200,
                                          GUIManagerRig.Widget(GUIChapterStateHandler.ChapterWidgetName, GUIWidgetKind.Button, 0, 0, 400, 100));
        ChapterList.repeated = true;
        ChapterList.scroll.vertical = true;
        ChapterList.scroll.stepY = 100;
        SelectPage = GUIManagerRig.Panel(GUIStageSelectStateHandler.ScreenName, 0, 0, 960, 640,
                                         GUIManagerRig.Widget(GUIStageSelectStateHandler.StartWidgetName, GUIWidgetKind.Button, 0, 0, 40, 40, 3),
                                         GUIManagerRig.Widget(GUIStageSelectStateHandler.PulseWidgetName, GUIWidgetKind.Image, 0, 0, 40, 40),
                                         GUIManagerRig.Widget(GUIStageSelectStateHandler.PreviousWidgetName, GUIWidgetKind.Button, 40, 0, 40, 40),
                                         GUIManagerRig.Widget(GUIStageSelectStateHandler.NextWidgetName, GUIWidgetKind.Button, 80, 0, 40, 40),
                                         GUIManagerRig.Widget(GUIStageSelectStateHandler.BackWidgetName, GUIWidgetKind.Button, 120, 0, 40, 40),
                                         GUIManagerRig.Widget(GUIStageSelectStateHandler.BlockedWidgetName, GUIWidgetKind.Image, 0, 0, 40, 40),
                                         GUIManagerRig.Widget(GUIStageSelectStateHandler.RecordWidgetName, GUIWidgetKind.Image, 0, 0, 200, 40));
        SelectSide = GUIManagerRig.Panel(GUIStageSelectStateHandler.SideGroupName, 0, 0, 100, 100);
        HomeMain = GUIManagerRig.Panel(GUIHomeStateHandler.MainGroupName, 0, 0, 960, 640,
                                       GUIManagerRig.Widget(GUIHomeStateHandler.StagesWidgetName, GUIWidgetKind.Button, 0, 0, 80, 40));
        Gui = new GUIManagerRig(new[] { HomeMain, ChapterMain, ChapterList, SelectPage, SelectSide }, null,
                                new[] { new GUIOverlay { name = GUIManager.ShortfallOverlayName } });
        Gui.Holder.active = false;
        Gui.Holder.AddComponent<GUIPopupQueue>();
        Home = Gui.Holder.AddComponent<GUIHomeStateHandler>();
        Chapter = Gui.Holder.AddComponent<GUIChapterStateHandler>();
        Select = Gui.Holder.AddComponent<GUIStageSelectStateHandler>();
        Home.stagesScreen = Chapter;
        Root = Gui.Holder.AddComponent<GUIMenuRootStateHandler>();
        Root.firstScreen = Home;
        Gui.Manager.rootHandler = Root;
        Gui.Holder.active = true;
    }

    public GameDataManager Player { get { return Start.Player; } }

    public GUIWidget Find(GUIPanel panel, string name)
    {
        return Gui.Manager.FindWidget(panel, name);
    }

    public string Locks()
    {
        string s = "";
        foreach (bool locked in Chapter.chapterLocked)
            s += locked ? "L" : "o";
        return s;
    }

    public string Listed()
    {
        string s = "";
        foreach (StageDataTable stage in Select.stages)
            s += (s.Length > 0 ? " " : "") + stage.stageId;
        return s + (Select.selectedStage != null ? " [" + Select.selectedStage.stageId + "]" : " []");
    }

    public void Won(int stageId)
    {
        Player.RecordStageResult(stageId, true, true, 10, 0, 0, false);
    }

    public void Dispose()
    {
        Gui.Dispose();
        Start.Dispose();
    }
}
