using System;
using System.Collections.Generic;

namespace VornaTest
{
    public static class Assert
    {
        static void Fail(string what, string message)
        {
            throw new AssertionException(message == null ? what : message + ": " + what);
        }

        public static void Fail(string message)
        {
            throw new AssertionException(message);
        }

        public static void IsTrue(bool condition, string message = null)
        {
            if (!condition)
                Fail("expected true", message);
        }

        public static void IsFalse(bool condition, string message = null)
        {
            if (condition)
                Fail("expected false", message);
        }

        public static void IsNull(object value, string message = null)
        {
            if (value != null)
                Fail("expected null, got <" + value + ">", message);
        }

        public static void IsNotNull(object value, string message = null)
        {
            if (value == null)
                Fail("expected a value, got null", message);
        }

        public static void AreEqual<T>(T expected, T actual, string message = null)
        {
            if (!EqualityComparer<T>.Default.Equals(expected, actual))
                Fail("expected <" + expected + ">, got <" + actual + ">", message);
        }

        public static void AreNotEqual<T>(T notExpected, T actual, string message = null)
        {
            if (EqualityComparer<T>.Default.Equals(notExpected, actual))
                Fail("expected anything but <" + notExpected + ">", message);
        }

        // Arrays compare element by element.
        public static void AreEqual<T>(T[] expected, T[] actual, string message = null)
        {
            if (expected == null || actual == null)
            {
                if (expected != actual)
                    Fail(expected == null ? "expected null array" : "got null array", message);
                return;
            }
            if (expected.Length != actual.Length)
                Fail("expected " + expected.Length + " elements, got " + actual.Length, message);
            for (int i = 0; i < expected.Length; i++)
            {
                if (!EqualityComparer<T>.Default.Equals(expected[i], actual[i]))
                    Fail("element " + i + ": expected <" + expected[i] + ">, got <" + actual[i] + ">", message);
            }
        }

        // The action must raise exactly T; returns the exception.
        public static T Throws<T>(Action action, string message = null) where T : Exception
        {
            Exception caught = Run(action);
            if (caught == null || caught.GetType() != typeof(T))
                Fail("expected " + typeof(T).Name + ", got " + Describe(caught), message);
            return (T)caught;
        }

        // The action must raise T or a class derived from it; returns the exception.
        public static T Catch<T>(Action action, string message = null) where T : Exception
        {
            Exception caught = Run(action);
            if (!(caught is T))
                Fail("expected " + typeof(T).Name + " or derived, got " + Describe(caught), message);
            return (T)caught;
        }

        static Exception Run(Action action)
        {
            try
            {
                action();
            }
            catch (Exception e)
            {
                return e;
            }
            return null;
        }

        static string Describe(Exception e)
        {
            return e == null ? "no exception" : e.GetType().Name + " (" + e.Message + ")";
        }
    }
}
