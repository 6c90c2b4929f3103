using System;
using System.Collections.Generic;
using System.Reflection;
using VornaTest;

[TestFixture]
public class RequestCommandTests
{
    static List<Type> CommandTypes()
    {
        List<Type> types = new List<Type>();
        foreach (Type type in typeof(GameRequestCommand).Assembly.GetTypes())
        {
            if (type.IsSubclassOf(typeof(GameRequestCommand)))
                types.Add(type);
        }
        return types;
    }

    // Without a connection no command calls anything, so none may claim it did.
    [Test]
    public void EveryCommandExistsAndStartsNothingWithoutAConnection()
    {
        Assert.IsNull(GameConnection.Instance);
        List<Type> types = CommandTypes();
        Assert.AreEqual(61, types.Count);
        foreach (Type type in types)
        {
            GameRequestCommand command = (GameRequestCommand)Activator.CreateInstance(type);
            Assert.IsFalse(command.Execute(), type.Name);
            Assert.IsTrue(type.Name.EndsWith("Command", StringComparison.Ordinal), type.Name);
        }
    }

    // Each command that copies its fields has a field per parameter of its operation, in order.
    [Test]
    public void CommandFieldsMirrorTheirRequestsParameters()
    {
        int checkedCommands = 0;
        foreach (Type type in CommandTypes())
        {
            string request = type.Name.Substring(0, type.Name.Length - "Command".Length);
            MethodInfo operation = typeof(GameConnection).GetMethod(request);
            if (operation == null || type == typeof(SetCharacterSlotsCommand) || type == typeof(SaveFormationCommand))
                continue;
            FieldInfo[] fields = type.GetFields(BindingFlags.Public | BindingFlags.Instance);
            ParameterInfo[] parameters = operation.GetParameters();
            Assert.AreEqual(parameters.Length, fields.Length, type.Name);
            for (int i = 0; i < fields.Length; i++)
            {
                Assert.AreEqual(parameters[i].Name, fields[i].Name, type.Name);
                Assert.AreEqual(parameters[i].ParameterType, fields[i].FieldType, type.Name);
            }
            checkedCommands++;
        }
        Assert.AreEqual(58, checkedCommands, "57 one-request commands and SetClientInfoCommand");
    }

    [Test]
    public void ConstructorsAndInitialisersFillTheParameterArrays()
    {
        SetCharacterSlotsCommand slots = new SetCharacterSlotsCommand();
        Assert.AreEqual(new string[3], slots.texts);
        Assert.AreEqual(new int[3], slots.numbers);
        slots.texts[1] = "x";
        slots.numbers[2] = 7;
        slots.ClearParams();
        Assert.AreEqual(new[] { ServerTexts.NoChange, ServerTexts.NoChange, ServerTexts.NoChange }, slots.texts);
        Assert.AreEqual(new int[3], slots.numbers);

        SaveFormationCommand formation = new SaveFormationCommand();
        Assert.AreEqual(new int[3], formation.numbers);
        formation.numbers[0] = 5;
        formation.ClearParams();
        Assert.AreEqual(new int[3], formation.numbers);

        FinishStageCommand finish = new FinishStageCommand();
        Assert.IsNull(finish.extras);
        finish.finished = 9;
        finish.InitParams();
        Assert.AreEqual(new int[3], finish.extras);
        Assert.AreEqual(0, finish.finished);

        EnhanceUnitCommand enhance = new EnhanceUnitCommand();
        enhance.InitParams();
        Assert.AreEqual(5, enhance.materialIds.Length);
        Assert.AreEqual(Array.ConvertAll(enhance.materialIds, t => ServerTexts.NoChange), enhance.materialIds);
        Assert.AreEqual(new int[5], enhance.materialKinds);

        EnhanceUnitWithItemsCommand withItems = new EnhanceUnitWithItemsCommand();
        withItems.InitParams();
        Assert.AreEqual(3, withItems.materialIds.Length);
        Assert.AreEqual(Array.ConvertAll(withItems.materialIds, t => ServerTexts.NoChange), withItems.materialIds);

        ParamRequestCommand param = new ParamRequestCommand();
        Assert.IsNull(param.itemId);
        param.characterId = "c";
        param.count = 3;
        param.InitParams();
        Assert.IsNull(param.characterId);
        Assert.AreEqual(ServerTexts.NoChange, param.itemId);
        Assert.AreEqual(0, param.count);
    }

    // The commands' default text is the save notation's false word.
    [Test]
    public void TheNoChangeTextIsTheSaveFalseWord()
    {
        Assert.AreEqual(SaveFormat.FalseWord, ServerTexts.NoChange);
    }
}
