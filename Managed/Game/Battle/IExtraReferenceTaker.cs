using VornaEngine;

// A component beside a monster that takes its definition's extra reference.
public interface IExtraReferenceTaker
{
    void TakeExtraReference(Component extra);
}
