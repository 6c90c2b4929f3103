// Where the session finds the player's data: the one set here, else the player state's instance.
public static class SessionGameData
{
    static ISessionGameData s_Current;
    static GameDataSession s_Adapter;

    public static ISessionGameData Current
    {
        get
        {
            if (s_Current != null)
                return s_Current;
            GameDataManager manager = GameDataManager.Instance;
            if (manager == null)
                return null;
            if (s_Adapter == null || !ReferenceEquals(s_Adapter.Manager, manager))
                s_Adapter = new GameDataSession(manager);
            return s_Adapter;
        }
        set { s_Current = value; }
    }

    // The session's current stage when it names a present one, else null.
    public static StageDataTable CurrentStage()
    {
        ISessionGameData data = Current;
        StageDataTable stage = data != null ? data.CurrentStage : null;
        return DataTableBase.IsPresent(stage) ? stage : null;
    }
}
