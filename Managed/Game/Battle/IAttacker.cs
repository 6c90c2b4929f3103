using VornaEngine;

// Something that deals hits.
public interface IAttacker
{
    GameObject GetGameObject();
    Transform GetTransform();
    ICharacter GetCharacter();
    int GetInstanceID();
    bool IsTaggedPlayer();
    bool IsRetaliationOnly();
    int GetSide();
    void DealHit(IAttacked target, HitStats hitStats, ActionData data, ActionEvent e);
    void RaiseDamageDealt(int amount);
    void RaiseTargetKilled(IAttacked target);
}
