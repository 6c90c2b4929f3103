using System;
using System.Collections.Generic;
using System.Runtime.InteropServices;
using VornaEngine;
using VornaTest;

namespace VornaEngineRecordedTests
{
    [TestFixture]
    public class GameObjectTests
    {
        delegate void Create(IntPtr wrapper, IntPtr name);
        delegate IntPtr OfType(IntPtr self, IntPtr type);
        delegate IntPtr Get(IntPtr self);
        [return: MarshalAs(UnmanagedType.U1)]
        delegate bool GetFlag(IntPtr self);
        delegate void Message(IntPtr self, IntPtr methodName, IntPtr value, MessageOptions options);

        [RecordedCall("VornaEngine.GameObject::Internal_CreateGameObject")]
        static readonly Create CreateGameObject = (wrapper, name) =>
            World.Record("Internal_CreateGameObject", RecordedCalls.ObjectAt(wrapper) is GameObject ? "this" : "?", RecordedCalls.StringAt(name));

        [RecordedCall("VornaEngine.GameObject::Internal_AddComponentWithType")]
        static readonly OfType AddComponentWithType = (self, type) =>
        {
            Type t = (Type)RecordedCalls.ObjectAt(type);
            World.Record("Internal_AddComponentWithType", t.Name);
            if (t == typeof(Collider))
                return IntPtr.Zero;
            return World.Return(Activator.CreateInstance(t));
        };

        [RecordedCall("VornaEngine.GameObject::GetComponent")]
        static readonly OfType GetComponent = (self, type) =>
        {
            object go = RecordedCalls.ObjectAt(self);
            Type t = (Type)RecordedCalls.ObjectAt(type);
            World.Record("GetComponent", go, t.Name);
            return World.Return(World.Components[go].Find(c => t.IsInstanceOfType(c)));
        };

        [RecordedCall("VornaEngine.GameObject::get_active")]
        static readonly GetFlag GetActive = self => World.Active[RecordedCalls.ObjectAt(self)];

        [RecordedCall("VornaEngine.GameObject::get_transform")]
        static readonly Get GetTransform = self => World.Return(World.TransformOf[RecordedCalls.ObjectAt(self)]);

        [RecordedCall("VornaEngine.Component::get_gameObject")]
        static readonly Get GetGameObject = self => World.Return(World.GameObjectOf[RecordedCalls.ObjectAt(self)]);

        [RecordedCall("VornaEngine.GameObject::SendMessage")]
        static readonly Message SendMessage = (self, name, value, options) =>
            World.Record("GameObject.SendMessage", RecordedCalls.StringAt(name), RecordedCalls.ObjectAt(value), (int)options);

        [RecordedCall("VornaEngine.GameObject::BroadcastMessage")]
        static readonly Message BroadcastMessage = (self, name, value, options) =>
            World.Record("GameObject.BroadcastMessage", RecordedCalls.StringAt(name), RecordedCalls.ObjectAt(value), (int)options);

        [RecordedCall("VornaEngine.Component::SendMessageUpwards")]
        static readonly Message SendMessageUpwards = (self, name, value, options) =>
            World.Record("Component.SendMessageUpwards", RecordedCalls.StringAt(name), RecordedCalls.ObjectAt(value), (int)options);

        public GameObjectTests()
        {
            World.Reset();
        }

        [Test]
        public void TheConstructorAddsTheComponentTypesInOrder()
        {
            GameObject go = new GameObject("A", typeof(Light), typeof(Rigidbody));
            new GameObject();
            Assert.AreEqual(new[] {
                "Internal_CreateGameObject(this, A)", "Internal_AddComponentWithType(Light)",
                "Internal_AddComponentWithType(Rigidbody)", "Internal_CreateGameObject(this, null)" },
                World.Calls.ToArray());
            Assert.IsTrue(ReferenceEquals(go, go.gameObject));
        }

        [Test]
        public void TheTypedAddAndGetAnswerNullForAnotherType()
        {
            GameObject go = World.MakeGameObject(true, null, new Light());
            Assert.IsNull(go.AddComponent<Collider>());
            Assert.IsNotNull(go.AddComponent<Rigidbody>());
            Assert.IsTrue(go.GetComponent<Light>() is Light);
            Assert.IsNull(go.GetComponent<Rigidbody>());
        }

        [Test]
        public void AnInactiveParentsChildrenAreStillSearched()
        {
            Light wanted = new Light();
            GameObject parent = World.MakeGameObject(false, null, new Light());
            Transform top = World.TransformOf[parent];
            World.MakeGameObject(true, top);
            GameObject inactiveChild = World.MakeGameObject(false, top, new Light());
            World.MakeGameObject(true, World.TransformOf[inactiveChild], wanted);
            World.MakeGameObject(true, top, new Light());

            Assert.IsTrue(ReferenceEquals(wanted, parent.GetComponentInChildren(typeof(Light))));
            Assert.IsTrue(ReferenceEquals(wanted, World.TransformOf[parent].GetComponentInChildren<Light>()));
            Assert.IsNull(parent.GetComponentInChildren(typeof(Rigidbody)));
        }

        [Test]
        public void TheShortMessageFormsPassNullAndZero()
        {
            GameObject go = World.MakeGameObject(true, null);
            Light light = new Light();
            World.Calls.Clear();
            go.SendMessage("A");
            go.SendMessage("B", 5);
            go.SendMessage("C", (MessageOptions)1);
            go.BroadcastMessage("D");
            light.SendMessageUpwards("E", "x");
            light.SendMessageUpwards("F", (MessageOptions)1);
            Assert.AreEqual(new[] {
                "GameObject.SendMessage(A, null, 0)", "GameObject.SendMessage(B, 5, 0)", "GameObject.SendMessage(C, null, 1)",
                "GameObject.BroadcastMessage(D, null, 0)", "Component.SendMessageUpwards(E, x, 0)",
                "Component.SendMessageUpwards(F, null, 1)" }, World.Calls.ToArray());
        }
    }
}
