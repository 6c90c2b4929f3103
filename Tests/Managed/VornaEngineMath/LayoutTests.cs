using System;
using System.Runtime.InteropServices;
using VornaEngine;
using VornaTest;

namespace VornaEngineMathTests
{
    // The engine passes these types by reference as its own Vector3f, Quaternionf, Matrix4x4f, AABB, ...
    [TestFixture]
    public class LayoutTests
    {
        static void Layout(Type type, int size, params object[] fieldOffsets)
        {
            Assert.AreEqual(size, Marshal.SizeOf(type), type.Name + " size");
            for (int i = 0; i < fieldOffsets.Length; i += 2)
            {
                string field = (string)fieldOffsets[i];
                Assert.AreEqual((int)fieldOffsets[i + 1], (int)Marshal.OffsetOf(type, field), type.Name + "." + field);
            }
        }

        [Test]
        public void FieldsSitInStorageOrder()
        {
            Layout(typeof(Vector2), 8, "x", 0, "y", 4);
            Layout(typeof(Vector3), 12, "x", 0, "y", 4, "z", 8);
            Layout(typeof(Vector4), 16, "x", 0, "y", 4, "z", 8, "w", 12);
            Layout(typeof(Quaternion), 16, "x", 0, "y", 4, "z", 8, "w", 12);
            Layout(typeof(Color), 16, "r", 0, "g", 4, "b", 8, "a", 12);
            Layout(typeof(Color32), 4, "r", 0, "g", 1, "b", 2, "a", 3);
            Layout(typeof(Rect), 16, "m_XMin", 0, "m_YMin", 4, "m_Width", 8, "m_Height", 12);
            Layout(typeof(Bounds), 24, "m_Center", 0, "m_Extents", 12);
            Layout(typeof(Ray), 24, "m_Origin", 0, "m_Direction", 12);
            Layout(typeof(Plane), 16, "m_Normal", 0, "m_Distance", 12);
        }

        [Test]
        public void MatrixIsColumnMajor()
        {
            string[] order = { "e00", "e10", "e20", "e30", "e01", "e11", "e21", "e31", "e02", "e12", "e22", "e32", "e03", "e13", "e23", "e33" };
            Assert.AreEqual(64, Marshal.SizeOf(typeof(Matrix4x4)));
            for (int i = 0; i < order.Length; i++)
                Assert.AreEqual(4 * i, (int)Marshal.OffsetOf(typeof(Matrix4x4), order[i]), order[i]);
        }

        [Test]
        public void ValueTypesCarryNoStaticFields()
        {
            Type[] types = { typeof(Vector2), typeof(Vector3), typeof(Vector4), typeof(Quaternion), typeof(Mathf) };
            foreach (Type type in types)
            {
                Assert.AreEqual(0, type.GetFields(System.Reflection.BindingFlags.Static | System.Reflection.BindingFlags.Public |
                                                  System.Reflection.BindingFlags.NonPublic).Length, type.Name);
            }
            Assert.AreEqual(0, typeof(Mathf).GetFields(System.Reflection.BindingFlags.Instance | System.Reflection.BindingFlags.Public |
                                                       System.Reflection.BindingFlags.NonPublic).Length);
            Assert.IsTrue(typeof(Mathf).IsValueType);
        }
    }
}
