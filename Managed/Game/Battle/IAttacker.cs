using VornaEngine;

// Something that deals hits.
public interface IAttacker
{
    GameObject GetGameObject();
    Transform GetTransform();
    ICharacter GetCharacter();
}
