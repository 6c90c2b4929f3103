using System;
using System.Collections.Generic;
using System.Runtime.CompilerServices;
using VornaEngine;

namespace TestScripts
{
    public class Thrower : MonoBehaviour
    {
        public int calls;

        void Update()
        {
            calls++;
            throw new InvalidOperationException("boom from the script"); // THROW-LINE
        }

        void LateUpdate()
        {
            calls++;
        }
    }

    public class CallTarget : MonoBehaviour
    {
        public static float staticReceived;
        public float floatReceived;
        public double doubleReceived;
        public string stringReceived;
        public object objectReceived;
        public int intReceived;

        public float TakeFloat(float value)
        {
            floatReceived = value;
            return value * 2;
        }

        public void TakeDouble(double value)
        {
            doubleReceived = value;
        }

        public void TakeInt(int value)
        {
            intReceived = value;
        }

        public void TakeString(string value)
        {
            stringReceived = value;
        }

        public void TakeObject(object value)
        {
            objectReceived = value;
        }

        public void TakeBehaviour(MonoBehaviour value)
        {
            objectReceived = value;
        }

        public void TakeTwo(int a, int b)
        {
        }

        public static void StaticTakeFloat(float value)
        {
            staticReceived = value;
        }

        public string NoArguments()
        {
            return "done";
        }
    }

    public class DerivedCallTarget : CallTarget
    {
    }

    public class ConstructorCounter
    {
        public static int baseRuns;
        public static int ownRuns;
        public int value;
    }

    public class CountedBase
    {
        public CountedBase()
        {
            ConstructorCounter.baseRuns++;
        }
    }

    public class Counted : CountedBase
    {
        public int value;

        public Counted()
        {
            ConstructorCounter.ownRuns++;
            value = 7;
        }
    }

    public class ThrowingConstructor
    {
        public ThrowingConstructor()
        {
            throw new NotSupportedException("no construction");
        }
    }

    public class Lists
    {
        public List<int> numbers = new List<int>();
        public Dictionary<int, int> map;
        public int[] plain;
    }

    // An internal call that raises an exception from native code, and its caller.
    public static class Raisers
    {
        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void Raise(int kind, string message);

        public static string Catch(int kind, string message)
        {
            try
            {
                Raise(kind, message);
            }
            catch (Exception e)
            {
                return e.GetType().FullName + "|" + e.Message;
            }
            return "no exception";
        }
    }
}
