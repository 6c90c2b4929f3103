using System;
using Object = VornaEngine.Object;
using VornaEngine;

// One effect of a supporter skill; `linked` carries the numbers its statistic line shows.
[Serializable]
public class SupporterSkillEffect
{
    public int kind;
    public int value1;
    public int value2;
    public int flag;
    public Object linked;
}
