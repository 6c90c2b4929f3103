// What the army battle's result screen tells the side that decides its rewards: shown, a free
// panel chosen, a panel or the paid spin rolled long enough.
public interface IFlowResultOwner
{
    void OnResultShown();
    void OnPanelChosen(int panel);
    void OnPanelStopped(int panel);
    void OnExtraDrawStopped();
}
