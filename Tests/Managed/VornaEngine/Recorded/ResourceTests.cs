using System;
using System.Reflection;
using System.Runtime.Serialization;
using VornaEngine;
using VornaTest;

namespace VornaEngineRecordedTests
{
    public class RecordedAsset : ScriptableObject
    {
    }

    public class OtherRecordedAsset : ScriptableObject
    {
    }

    [TestFixture]
    public class ResourceTests
    {
        delegate IntPtr ByPathAndType(IntPtr path, IntPtr type);
        delegate IntPtr BundleByNameAndType(IntPtr self, IntPtr name, IntPtr type);
        delegate IntPtr BundleByType(IntPtr self, IntPtr type);
        delegate IntPtr ByType(IntPtr type);

        static object made;

        static string TypeName(IntPtr type)
        {
            object t = RecordedCalls.ObjectAt(type);
            return t == null ? "null" : ((Type)t).FullName;
        }

        [RecordedCall("VornaEngine.Resources::Load")]
        static readonly ByPathAndType Load = (path, type) =>
        {
            World.Record("Resources.Load " + RecordedCalls.StringAt(path) + " " + TypeName(type));
            return IntPtr.Zero;
        };

        [RecordedCall("VornaEngine.Resources::LoadAll")]
        static readonly ByPathAndType LoadAll = (path, type) =>
        {
            World.Record("Resources.LoadAll " + RecordedCalls.StringAt(path) + " " + TypeName(type));
            return World.Return(new VornaEngine.Object[0]);
        };

        [RecordedCall("VornaEngine.AssetBundle::Load")]
        static readonly BundleByNameAndType BundleLoad = (self, name, type) =>
        {
            World.Record("AssetBundle.Load", RecordedCalls.ObjectAt(self), RecordedCalls.StringAt(name), TypeName(type));
            return World.Return(made);
        };

        [RecordedCall("VornaEngine.AssetBundle::LoadAll")]
        static readonly BundleByType BundleLoadAll = (self, type) =>
        {
            World.Record("AssetBundle.LoadAll", RecordedCalls.ObjectAt(self), TypeName(type));
            return World.Return(new VornaEngine.Object[0]);
        };

        [RecordedCall("VornaEngine.ScriptableObject::CreateInstanceFromType")]
        static readonly ByType CreateInstanceFromType = type =>
        {
            World.Record("CreateInstanceFromType " + TypeName(type));
            return World.Return(made);
        };

        public ResourceTests()
        {
            World.Reset();
            made = null;
        }

        [Test]
        public void TheShortLoadFormsAskForAnyObject()
        {
            Assert.IsNull(Resources.Load("Tables/Items"));
            Resources.Load("Tables/Items", typeof(TextAsset));
            Assert.AreEqual(0, Resources.LoadAll("Tables").Length);
            Assert.AreEqual(new[] { "Resources.Load Tables/Items VornaEngine.Object", "Resources.Load Tables/Items VornaEngine.TextAsset",
                                    "Resources.LoadAll Tables VornaEngine.Object" }, World.Calls.ToArray());
        }

        [Test]
        public void ABundleRequestLoadsItsAssetFromItsOwnFields()
        {
            AssetBundle bundle = World.Make<AssetBundle>(true);
            made = World.Make<TextAsset>(true);
            AssetBundleRequest request = (AssetBundleRequest)FormatterServices.GetUninitializedObject(typeof(AssetBundleRequest));
            BindingFlags flags = BindingFlags.NonPublic | BindingFlags.Instance;
            typeof(AssetBundleRequest).GetField("m_AssetBundle", flags).SetValue(request, bundle);
            typeof(AssetBundleRequest).GetField("m_Path", flags).SetValue(request, "hero");
            typeof(AssetBundleRequest).GetField("m_Type", flags).SetValue(request, typeof(TextAsset));
            Assert.IsTrue(ReferenceEquals(made, request.asset));
            bundle.Load("hero");
            bundle.LoadAll();
            string id = "#" + bundle.GetInstanceID();
            Assert.AreEqual(new[] { "AssetBundle.Load(" + id + ", hero, VornaEngine.TextAsset)", "AssetBundle.Load(" + id + ", hero, VornaEngine.Object)",
                                    "AssetBundle.LoadAll(" + id + ", VornaEngine.Object)" }, World.Calls.ToArray());
            GC.SuppressFinalize(request);
        }

        [Test]
        public void TheGenericCreateInstanceCastsWhatTheEngineMade()
        {
            made = FormatterServices.GetUninitializedObject(typeof(RecordedAsset));
            Assert.IsTrue(ReferenceEquals(made, ScriptableObject.CreateInstance<RecordedAsset>()));
            Assert.Throws<InvalidCastException>(() => ScriptableObject.CreateInstance<OtherRecordedAsset>());
            Assert.AreEqual(new[] { "CreateInstanceFromType VornaEngineRecordedTests.RecordedAsset",
                                    "CreateInstanceFromType VornaEngineRecordedTests.OtherRecordedAsset" }, World.Calls.ToArray());
        }
    }
}
