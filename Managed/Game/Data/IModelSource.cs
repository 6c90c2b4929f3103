using VornaEngine;

// A definition that names the model prefab a unit is drawn with.
public interface IModelSource
{
    Transform ModelPrefab { get; }
}
