using System;
using System.Collections.Generic;
using System.Runtime.InteropServices;
using System.Runtime.Serialization;
using VornaEngine;
using VornaTest;

namespace VornaEngineRecordedTests
{
    // The engine side of static batching as recorders: game objects with mesh filters, meshes,
    // renderers and transforms, and the two combine calls, which record what they receive.
    static class BatchScene
    {
        delegate IntPtr OfType(IntPtr self, IntPtr type);
        delegate IntPtr Get(IntPtr self);
        delegate void Set(IntPtr self, IntPtr value);
        delegate int GetInt(IntPtr self);
        [return: MarshalAs(UnmanagedType.U1)]
        delegate bool GetFlag(IntPtr self);
        delegate void SetFlag(IntPtr self, [MarshalAs(UnmanagedType.U1)] bool value);
        delegate void GetVector3(IntPtr self, out Vector3 value);
        delegate void GetVector4(IntPtr self, out Vector4 value);
        delegate void GetMatrix(IntPtr self, out Matrix4x4 value);
        delegate void SubsetIndex(IntPtr self, int index, int subSetIndexForMaterial);
        delegate IntPtr Query(IntPtr type);
        [return: MarshalAs(UnmanagedType.U1)]
        delegate bool ChildOf(IntPtr self, IntPtr parent);
        delegate IntPtr CombineVertices(IntPtr meshes, IntPtr name);
        delegate void CombineIndices(IntPtr subMeshes, [MarshalAs(UnmanagedType.U1)] bool generateStrips, ref IntPtr mesh);
        delegate void Log(int level, IntPtr message, IntPtr context);

        public sealed class Node
        {
            public GameObject go;
            public Transform transform;
            public MeshFilter filter;
            public Renderer renderer;
            public Vector3 scale = new Vector3(1, 1, 1);
            public Matrix4x4 localToWorld = Matrix4x4.identity;
            public bool staticBatchable = true;
            public Transform parent;
        }

        public static readonly List<Node> Nodes = new List<Node>();
        public static readonly Dictionary<object, Node> NodeOf = new Dictionary<object, Node>(new ByReference());
        public static readonly Dictionary<object, Mesh> SharedMesh = new Dictionary<object, Mesh>(new ByReference());
        public static readonly Dictionary<object, int> VertexCount = new Dictionary<object, int>(new ByReference());
        public static readonly Dictionary<object, int> SubMeshCount = new Dictionary<object, int>(new ByReference());
        public static readonly Dictionary<object, bool> Enabled = new Dictionary<object, bool>(new ByReference());
        public static readonly Dictionary<object, int> StaticBatchIndex = new Dictionary<object, int>(new ByReference());
        public static readonly Dictionary<object, Material[]> Materials = new Dictionary<object, Material[]>(new ByReference());
        public static readonly Dictionary<object, int> LightmapIndex = new Dictionary<object, int>(new ByReference());
        public static readonly Dictionary<object, Vector4> TilingOffset = new Dictionary<object, Vector4>(new ByReference());
        public static readonly Dictionary<object, string> Names = new Dictionary<object, string>(new ByReference());
        // What each combine call received: the mesh and sub-mesh records as the engine reads them.
        public static readonly List<string> Combined = new List<string>();
        public static readonly List<Array> MeshRecords = new List<Array>();
        public static readonly List<Array> SubMeshRecords = new List<Array>();
        public static int nextID = 5000;

        public static void Reset()
        {
            World.Reset();
            Nodes.Clear();
            NodeOf.Clear();
            SharedMesh.Clear();
            VertexCount.Clear();
            SubMeshCount.Clear();
            Enabled.Clear();
            StaticBatchIndex.Clear();
            Materials.Clear();
            LightmapIndex.Clear();
            TilingOffset.Clear();
            Names.Clear();
            Combined.Clear();
            MeshRecords.Clear();
            SubMeshRecords.Clear();
        }

        // A wrapper as the engine makes it: no constructor runs.
        public static T Make<T>(int id) where T : VornaEngine.Object
        {
            T wrapper = (T)FormatterServices.GetUninitializedObject(typeof(T));
            World.SetInstanceID(wrapper, id);
            World.Alive[wrapper] = true;
            return wrapper;
        }

        public static Material MakeMaterial(int id)
        {
            return Make<Material>(id);
        }

        public static Mesh MakeMesh(string name, int vertices, int subMeshes)
        {
            Mesh mesh = Make<Mesh>(nextID++);
            Names[mesh] = name;
            VertexCount[mesh] = vertices;
            SubMeshCount[mesh] = subMeshes;
            return mesh;
        }

        // A game object; a null mesh with hasFilter makes a filter without a mesh.
        public static Node Add(string name, Mesh mesh, params Material[] materials)
        {
            return Add(name, true, mesh, true, materials);
        }

        public static Node Add(string name, bool hasFilter, Mesh mesh, bool hasRenderer, params Material[] materials)
        {
            Node node = new Node();
            node.go = Make<GameObject>(nextID++);
            node.transform = Make<Transform>(nextID++);
            Names[node.go] = name;
            Names[node.transform] = name;
            NodeOf[node.go] = node;
            NodeOf[node.transform] = node;
            List<Component> components = new List<Component>();
            components.Add(node.transform);
            if (hasFilter)
            {
                node.filter = Make<MeshFilter>(nextID++);
                NodeOf[node.filter] = node;
                SharedMesh[node.filter] = mesh;
                components.Add(node.filter);
            }
            if (hasRenderer)
            {
                node.renderer = Make<MeshRenderer>(nextID++);
                NodeOf[node.renderer] = node;
                Enabled[node.renderer] = true;
                StaticBatchIndex[node.renderer] = 0;
                Materials[node.renderer] = materials;
                LightmapIndex[node.renderer] = -1;
                TilingOffset[node.renderer] = new Vector4(1, 1, 0, 0);
                components.Add(node.renderer);
            }
            World.Components[node.go] = components;
            Nodes.Add(node);
            return node;
        }

        public static string Name(object o)
        {
            if (o == null)
                return "null";
            string name;
            return Names.TryGetValue(o, out name) ? name : World.Name(o);
        }

        static Node Of(IntPtr self)
        {
            return NodeOf[RecordedCalls.ObjectAt(self)];
        }

        [RecordedCall("VornaEngine.GameObject::GetComponent")]
        static readonly OfType GetComponent = (self, type) =>
        {
            Type t = (Type)RecordedCalls.ObjectAt(type);
            return World.Return(World.Components[RecordedCalls.ObjectAt(self)].Find(c => t.IsInstanceOfType(c)));
        };

        [RecordedCall("VornaEngine.GameObject::get_renderer")]
        static readonly Get GameObjectRenderer = self => World.Return(Of(self).renderer);

        [RecordedCall("VornaEngine.Component::get_renderer")]
        static readonly Get ComponentRenderer = self => World.Return(Of(self).renderer);

        [RecordedCall("VornaEngine.GameObject::get_transform")]
        static readonly Get GetTransform = self => World.Return(Of(self).transform);

        [RecordedCall("VornaEngine.GameObject::get_isStaticBatchable")]
        static readonly GetFlag IsStaticBatchable = self => Of(self).staticBatchable;

        [RecordedCall("VornaEngine.Object::get_name")]
        static readonly Get GetName = self => World.Return(Names[RecordedCalls.ObjectAt(self)]);

        [RecordedCall("VornaEngine.Object::FindObjectsOfType")]
        static readonly Query FindObjectsOfType = type =>
            World.Return(Nodes.ConvertAll(n => (VornaEngine.Object)n.go).ToArray());

        [RecordedCall("VornaEngine.Transform::IsChildOf")]
        static readonly ChildOf IsChildOf = (self, parent) =>
        {
            object p = RecordedCalls.ObjectAt(parent);
            for (Transform t = (Transform)RecordedCalls.ObjectAt(self); t != null; t = NodeOf[t].parent)
            {
                if (ReferenceEquals(t, p))
                    return true;
            }
            return false;
        };

        [RecordedCall("VornaEngine.Transform::INTERNAL_get_lossyScale")]
        static readonly GetVector3 LossyScale = (IntPtr self, out Vector3 value) => value = Of(self).scale;

        [RecordedCall("VornaEngine.Transform::INTERNAL_get_localToWorldMatrix")]
        static readonly GetMatrix LocalToWorld = (IntPtr self, out Matrix4x4 value) => value = Of(self).localToWorld;

        [RecordedCall("VornaEngine.Transform::INTERNAL_get_worldToLocalMatrix")]
        static readonly GetMatrix WorldToLocal = (IntPtr self, out Matrix4x4 value) => value = Of(self).localToWorld.inverse;

        [RecordedCall("VornaEngine.MeshFilter::get_sharedMesh")]
        static readonly Get GetSharedMesh = self => World.Return(SharedMesh[RecordedCalls.ObjectAt(self)]);

        [RecordedCall("VornaEngine.MeshFilter::set_sharedMesh")]
        static readonly Set SetSharedMesh = (self, value) =>
        {
            object filter = RecordedCalls.ObjectAt(self);
            Mesh mesh = (Mesh)RecordedCalls.ObjectAt(value);
            SharedMesh[filter] = mesh;
            World.Record(Name(NodeOf[filter].go) + ".sharedMesh = " + Name(mesh));
        };

        [RecordedCall("VornaEngine.Mesh::get_vertexCount")]
        static readonly GetInt GetVertexCount = self => VertexCount[RecordedCalls.ObjectAt(self)];

        [RecordedCall("VornaEngine.Mesh::get_subMeshCount")]
        static readonly GetInt GetSubMeshCount = self => SubMeshCount[RecordedCalls.ObjectAt(self)];

        [RecordedCall("VornaEngine.Renderer::get_enabled")]
        static readonly GetFlag GetEnabled = self => Enabled[RecordedCalls.ObjectAt(self)];

        [RecordedCall("VornaEngine.Renderer::set_enabled")]
        static readonly SetFlag SetEnabled = (self, value) =>
        {
            Enabled[RecordedCalls.ObjectAt(self)] = value;
            World.Record(Name(Of(self).go) + ".enabled = " + value);
        };

        [RecordedCall("VornaEngine.Renderer::get_staticBatchIndex")]
        static readonly GetInt GetStaticBatchIndex = self => StaticBatchIndex[RecordedCalls.ObjectAt(self)];

        [RecordedCall("VornaEngine.Renderer::get_sharedMaterial")]
        static readonly Get GetSharedMaterial = self =>
        {
            Material[] materials = Materials[RecordedCalls.ObjectAt(self)];
            return World.Return(materials.Length > 0 ? materials[0] : null);
        };

        [RecordedCall("VornaEngine.Renderer::get_sharedMaterials")]
        static readonly Get GetSharedMaterials = self => World.Return(Materials[RecordedCalls.ObjectAt(self)].Clone());

        [RecordedCall("VornaEngine.Renderer::set_sharedMaterials")]
        static readonly Set SetSharedMaterials = (self, value) =>
        {
            Material[] materials = (Material[])RecordedCalls.ObjectAt(value);
            Materials[RecordedCalls.ObjectAt(self)] = materials;
            World.Record(Name(Of(self).go) + ".sharedMaterials = " + materials.Length);
        };

        [RecordedCall("VornaEngine.Renderer::get_lightmapIndex")]
        static readonly GetInt GetLightmapIndex = self => LightmapIndex[RecordedCalls.ObjectAt(self)];

        [RecordedCall("VornaEngine.Renderer::INTERNAL_get_lightmapTilingOffset")]
        static readonly GetVector4 GetTilingOffset = (IntPtr self, out Vector4 value) => value = TilingOffset[RecordedCalls.ObjectAt(self)];

        // The engine marks a renderer as batched once it draws a sub-mesh range.
        [RecordedCall("VornaEngine.Renderer::SetSubsetIndex")]
        static readonly SubsetIndex SetSubsetIndex = (self, index, subset) =>
        {
            StaticBatchIndex[RecordedCalls.ObjectAt(self)] = 1;
            World.Record(Name(Of(self).go) + ".SetSubsetIndex(" + index + ", " + subset + ")");
        };

        [RecordedCall("VornaEngine.Renderer::set_staticBatchRootTransform")]
        static readonly Set SetRoot = (self, value) =>
            World.Record(Name(Of(self).go) + ".staticBatchRootTransform = " + Name(RecordedCalls.ObjectAt(value)));

        [RecordedCall("VornaEngine.StaticBatchingUtility::InternalCombineVertices")]
        static readonly CombineVertices InternalCombineVertices = (meshes, name) =>
        {
            Array records = (Array)RecordedCalls.ObjectAt(meshes);
            MeshRecords.Add(records);
            string meshName = RecordedCalls.StringAt(name);
            Combined.Add(meshName);
            World.Record("InternalCombineVertices(" + records.Length + ", " + meshName + ")");
            return World.Return(MakeMesh(meshName, 0, 0));
        };

        [RecordedCall("VornaEngine.StaticBatchingUtility::InternalCombineIndices")]
        static readonly CombineIndices InternalCombineIndices = (IntPtr subMeshes, bool generateStrips, ref IntPtr mesh) =>
        {
            Array records = (Array)RecordedCalls.ObjectAt(subMeshes);
            SubMeshRecords.Add(records);
            World.Record("InternalCombineIndices(" + records.Length + ", " + generateStrips + ", " + Name(RecordedCalls.ObjectAt(mesh)) + ")");
        };

        [RecordedCall("VornaEngine.Debug::Internal_Log")]
        static readonly Log InternalLog = (level, message, context) =>
            World.Record("Log " + level + " " + RecordedCalls.StringAt(message));
    }
}
