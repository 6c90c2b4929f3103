/*
 * Carries remote procedure calls between managed scripts and the network, and runs the script
 * callbacks for state serialization and network instantiation. An outgoing call writes a header,
 * has its arguments checked against the target method's signature and packed, and goes to the
 * NetworkManager. An arriving call has its header read, is forwarded or relayed where needed, and
 * is then unpacked by the same signature and invoked. Packing and unpacking must therefore agree
 * on the order and encoding of every parameter kind. The set of RPC names outlives any one
 * manager, so that a new manager can be given all of them.
 */
#include "Runtime/Network/ScriptRPC.h"

#include "Platform/NetworkKit/BitStream.h"
#include "Platform/NetworkKit/RakPeerInterface.h"
#include "Runtime/BaseClasses/ClassIDs.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Network/NetworkManager.h"
#include "Runtime/Network/NetworkStatePacker.h"
#include "Runtime/Network/NetworkView.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <vector>

namespace
{
const size_t kMaxRPCStringBytes = 4095;

// The context's instance ID ties the log entry to an object; without a context the ID is 0.
void RPCError(const std::string& message, Object* context)
{
    LogMessageString(message, 0, __FILE__, __LINE__, kError, context != nullptr ? context->GetInstanceID() : 0);
}

// The managed NetworkMessageInfo record.
struct ScriptMessageInfo
{
    // A pointer to this struct is passed directly as the managed method's argument, so field order
    // and sizes must follow the managed record.
    double timestamp;
    int32_t sender;
    NetworkViewID viewID;
};

bool MessageInfoLayoutMatches()
{
    // -1 means not checked yet, 0 a mismatch and 1 a match. The answer is kept after the first
    // call, so a mismatch is logged once and not for every message. The test compares total sizes,
    // not the offsets of single fields.
    static int checked = -1;
    if (checked < 0)
    {
        MonoClass* info = GetCommonClass(CommonScriptingClasses::kNetworkMessageInfo);
        MonoClass* id = GetCommonClass(CommonScriptingClasses::kNetworkViewID);
        uint32_t align = 0;
        checked = info != nullptr && id != nullptr && mono_class_value_size(info, &align) == int(sizeof(ScriptMessageInfo)) &&
                  mono_class_value_size(id, &align) == int(sizeof(NetworkViewID));
        if (!checked)
            ErrorString("The managed NetworkMessageInfo or NetworkViewID record does not have the engine's layout; network messages carry no info");
    }
    return checked == 1;
}

bool HasRPCAttribute(MonoMethod* method)
{
    MonoClass* rpc = GetCommonClass(CommonScriptingClasses::kRPC);
    // Null here means either that the RPC class is not available or that the method carries no
    // attributes; both count as not being an RPC. A non-null record belongs to the caller and has
    // to be freed after the lookup.
    MonoCustomAttrInfo* attributes = rpc != nullptr ? mono_custom_attrs_from_method(method) : nullptr;
    if (attributes == nullptr)
        return false;
    const bool has = mono_custom_attrs_has_attr(attributes, rpc) != 0;
    mono_custom_attrs_free(attributes);
    return has;
}

MonoClass* ByteArrayClass()
{
    return mono_array_class_get(mono_get_byte_class(), 1);
}

// The wire format has no type tags, so both ends derive these kinds from their own copy of the
// method's signature. kMessageInfo is not sent at all: the receiver fills it in.
enum ArgumentKind { kBool, kInt, kFloat, kString, kViewID, kVector3, kQuaternion, kBytes, kPlayer, kMessageInfo, kUnsupported };

ArgumentKind KindOf(MonoType* type)
{
    MonoClass* klass = mono_class_from_mono_type(type);
    // Value types share one type code, so they are told apart by class. Whatever is not listed is
    // unsupported: a 64-bit integer falls to the default, and an enum reaches the value type case
    // but matches none of its classes.
    switch (mono_type_get_type(type))
    {
    case MONO_TYPE_BOOLEAN: return kBool;
    case MONO_TYPE_I4: return kInt;
    case MONO_TYPE_R4: return kFloat;
    case MONO_TYPE_STRING: return kString;
    case MONO_TYPE_SZARRAY: return klass == ByteArrayClass() ? kBytes : kUnsupported;
    case MONO_TYPE_VALUETYPE:
        if (klass == GetCommonClass(CommonScriptingClasses::kNetworkPlayer))
            return kPlayer;
        if (klass == GetCommonClass(CommonScriptingClasses::kNetworkViewID))
            return kViewID;
        if (klass == GetCommonClass(CommonScriptingClasses::kVector3))
            return kVector3;
        if (klass == GetCommonClass(CommonScriptingClasses::kQuaternion))
            return kQuaternion;
        if (klass == GetCommonClass(CommonScriptingClasses::kNetworkMessageInfo))
            return kMessageInfo;
        return kUnsupported;
    default: return kUnsupported;
    }
}

const char* TypeName(MonoClass* klass)
{
    return klass != nullptr ? mono_class_get_name(klass) : "null";
}

// Checks the supplied arguments against one method and, when `write` is set, also packs them. It
// stops at the first mismatch, possibly with some arguments already in the stream, so after false
// the stream must be dropped.
bool PackRPCParameters(MonoMethod* method, const std::string& name, BitStream& stream, MonoArray* arguments, NetworkView& view, bool write)
{
    MonoMethodSignature* signature = mono_method_signature(method);
    const int declared = int(mono_signature_get_param_count(signature));
    const int supplied = arguments != nullptr ? int(mono_array_length(arguments)) : 0;
    // One missing argument is allowed, because a trailing message info parameter is filled in by
    // the receiver. A method declared as (int, string, NetworkMessageInfo) has 3 parameters and is
    // called with 2 arguments.
    if (declared != supplied && declared != supplied + 1)
    {
        RPCError(Format("Sending RPC '%s' failed because the number of supplied parameters doesn't match the rpc declaration. Expected %d but got %d parameters.",
                                 name.c_str(), declared, supplied), &view);
        return false;
    }
    NetworkStatePacker packer(stream, false);
    // The signature walk needs an iterator that starts as null; it returns null after the last
    // parameter.
    void* iterator = nullptr;
    int index = 0;
    while (MonoType* type = mono_signature_get_params(signature, &iterator))
    {
        const ArgumentKind kind = KindOf(type);
        MonoClass* declaredClass = mono_class_from_mono_type(type);
        // Reached only when one argument fewer was supplied than declared, so this is the last
        // parameter and nothing remains to be packed.
        if (index >= supplied)
        {
            if (kind != kMessageInfo)
            {
                RPCError(Format("Sending RPC '%s' failed because the number of supplied parameters doesn't match the RPC declaration. Expected %d but got %d parameters.",
                                         name.c_str(), declared, supplied), &view);
                return false;
            }
            break;
        }
        MonoObject* argument = mono_array_get(arguments, MonoObject*, index);
        if (argument == nullptr)
        {
            RPCError(Format("Sending RPC failed because '%s' parameter %d was null", name.c_str(), index), &view);
            return false;
        }
        if (kind == kUnsupported || kind == kMessageInfo)
        {
            RPCError(Format("Sending RPC failed because '%s' parameter %d (%s) is not supported.", name.c_str(), index, TypeName(declaredClass)),
                     &view);
            return false;
        }
        MonoClass* given = kind == kString ? mono_get_string_class() : declaredClass;
        // The class must match exactly, with no conversion. A boxed int given for a float
        // parameter is refused, since the raw bytes are copied below according to the declared
        // kind and would be read as a different number.
        if (mono_object_get_class(argument) != given)
        {
            RPCError(Format("Sending RPC failed because '%s' parameter %d didn't match the RPC declaration. Expected '%s' but got '%s'", name.c_str(),
                                     index, TypeName(declaredClass), TypeName(mono_object_get_class(argument))),
                     &view);
            return false;
        }
        if (write)
        {
            // Strings and arrays are reference objects and have no boxed value inside them; the
            // other kinds are copied out of their box.
            void* value = kind == kString || kind == kBytes ? nullptr : mono_object_unbox(argument);
            switch (kind)
            {
            case kBool: { bool b = *static_cast<MonoBoolean*>(value) != 0; packer.Serialize(b); break; }
            case kInt:
            // A player travels as a plain int, exactly like an int parameter, and the receiver
            // reads both in the same way.
            case kPlayer: { int i; std::memcpy(&i, value, sizeof(i)); packer.Serialize(i); break; }
            case kFloat: { float f; std::memcpy(&f, value, sizeof(f)); packer.Serialize(f, 0.0f); break; }
            case kVector3: { Vector3f v; std::memcpy(&v, value, sizeof(float) * 3); packer.Serialize(v, 0.0f); break; }
            case kQuaternion: { Quaternionf q; std::memcpy(&q, value, sizeof(float) * 4); packer.Serialize(q, 0.0f); break; }
            case kViewID: { NetworkViewID id; std::memcpy(&id, value, sizeof(id)); packer.Serialize(id); break; }
            case kString:
            {
                std::string text = MonoStringToStdString(reinterpret_cast<MonoString*>(argument));
                // An overlong string is shortened and the call still goes out: 5000 bytes are sent
                // as the first 4095, with an error in the log.
                if (text.size() > kMaxRPCStringBytes)
                {
                    RPCError("Strings sent via RPC calls may not be larger than 4096 UTF8 characters", &view);
                    text.resize(kMaxRPCStringBytes);
                }
                packer.Serialize(text);
                break;
            }
            case kBytes:
            {
                MonoArray* bytes = reinterpret_cast<MonoArray*>(argument);
                int length = int(mono_array_length(bytes));
                // The length goes first, because the receiver needs it to create the array before
                // it can read the bytes.
                packer.Serialize(length);
                packer.Serialize(mono_array_addr(bytes, char, 0), size_t(length));
                break;
            }
            default: break;
            }
        }
        ++index;
    }
    return true;
}

// Per-call scratch for unpacked values: 1024-byte blocks released together.
class RPCArena
{
public:
    void* Allocate(size_t size)
    {
        // Sizes are rounded up to a multiple of 16 so that the next allocation starts on such an
        // offset too: 1 becomes 16 and 20 becomes 32.
        size = (size + 15) & ~size_t(15);
        if (m_Used + size > m_Size)
        {
            // A request above 1024 bytes gets a block of its own size. The rest of the previous
            // block is given up, but pointers into it stay valid, because blocks are neither moved
            // nor freed before the arena goes.
            m_Size = size > kBlockSize ? size : kBlockSize;
            m_Blocks.emplace_back(new char[m_Size]);
            m_Current = m_Blocks.back().get();
            m_Used = 0;
        }
        void* p = m_Current + m_Used;
        m_Used += size;
        return p;
    }

private:
    static constexpr size_t kBlockSize = 1024;
    // The first block lies inside the arena, so calls with few and small parameters need no heap
    // block. m_Current points into the object itself, so an arena has to stay where it was
    // created.
    alignas(16) char m_First[kBlockSize];
    char* m_Current = m_First;
    size_t m_Size = kBlockSize;
    size_t m_Used = 0;
    std::vector<std::unique_ptr<char[]>> m_Blocks;
};

// False when a read failed or a parameter type is outside the table.
bool UnpackAndInvokeRPC(MonoBehaviour& behaviour, MonoMethod* method, BitStream& stream, int sender, const NetworkViewID& viewID, double timestamp)
{
    MonoMethodSignature* signature = mono_method_signature(method);
    const int count = int(mono_signature_get_param_count(signature));
    RPCArena arena;
    void** arguments = static_cast<void**>(arena.Allocate(sizeof(void*) * size_t(count > 0 ? count : 1)));
    // Entries that a failed parameter leaves unset stay null; such a call is rejected before the
    // invoke.
    for (int i = 0; i < count; ++i)
        arguments[i] = nullptr;
    NetworkStatePacker packer(stream, true);
    bool ok = true;
    void* iterator = nullptr;
    int index = 0;
    while (MonoType* type = mono_signature_get_params(signature, &iterator))
    {
        // The runtime expects a pointer to the raw value for a value type and the object itself
        // for a reference type. That is why numbers, vectors and IDs get arena storage while
        // strings and arrays are stored directly.
        switch (KindOf(type))
        {
        case kBool: { bool b = false; packer.Serialize(b); MonoBoolean* v = static_cast<MonoBoolean*>(arena.Allocate(sizeof(MonoBoolean))); *v = b; arguments[index] = v; break; }
        case kInt:
        case kPlayer: { int* v = static_cast<int*>(arena.Allocate(sizeof(int))); *v = 0; packer.Serialize(*v); arguments[index] = v; break; }
        case kFloat: { float* v = static_cast<float*>(arena.Allocate(sizeof(float))); *v = 0; packer.Serialize(*v, 0.0f); arguments[index] = v; break; }
        case kVector3: { Vector3f* v = new (arena.Allocate(sizeof(Vector3f))) Vector3f(0, 0, 0); packer.Serialize(*v, 0.0f); arguments[index] = v; break; }
        case kQuaternion: { Quaternionf* v = new (arena.Allocate(sizeof(Quaternionf))) Quaternionf(0, 0, 0, 1); packer.Serialize(*v, 0.0f); arguments[index] = v; break; }
        case kViewID: { NetworkViewID* v = new (arena.Allocate(sizeof(NetworkViewID))) NetworkViewID(); packer.Serialize(*v); arguments[index] = v; break; }
        case kString:
        {
            std::string text;
            packer.Serialize(text);
            arguments[index] = ScriptingStringFromBytes(text.data(), text.size());
            break;
        }
        case kBytes:
        {
            int length = 0;
            packer.Serialize(length);
            // A length beyond the bits left is a damaged call.
            if (length < 0 || size_t(length) > stream.GetNumberOfUnreadBits() / 8)
            {
                // The break leaves only the switch. The loop goes on over the remaining
                // parameters, and the test after it rejects the call.
                ok = false;
                break;
            }
            // With 80 unread bits a length of 10 gets this far and 11 does not. Testing before
            // allocating means that a huge claimed length reserves no memory.
            MonoArray* bytes = mono_array_new(mono_domain_get(), mono_get_byte_class(), uintptr_t(length));
            packer.Serialize(mono_array_addr(bytes, char, 0), size_t(length));
            arguments[index] = bytes;
            break;
        }
        case kMessageInfo:
        {
            // This parameter takes nothing from the stream; its values come from the caller.
            if (!MessageInfoLayoutMatches())
            {
                ok = false;
                break;
            }
            ScriptMessageInfo* info = static_cast<ScriptMessageInfo*>(arena.Allocate(sizeof(ScriptMessageInfo)));
            info->timestamp = timestamp;
            info->sender = sender;
            info->viewID = viewID;
            arguments[index] = info;
            break;
        }
        default: ok = false; break;
        }
        ++index;
    }
    if (!ok || !packer.IsOk())
    {
        RPCError(Format("Failed to invoke arriving RPC method because the parameters didn't match the function declaration. '%s' of '%s'.",
                                 mono_method_get_name(method), behaviour.GetScriptClassName().c_str()),
                 &behaviour);
        return false;
    }
    // Handing over an exception slot makes the runtime store a thrown exception there instead of
    // letting it pass through native code.
    MonoObject* exception = nullptr;
    MonoObject* result = mono_runtime_invoke(method, behaviour.GetInstance(), arguments, &exception);
    if (exception != nullptr)
    {
        LogScriptException(reinterpret_cast<MonoException*>(exception), behaviour.GetInstanceID(), nullptr);
        // A method that threw also counts as not handled, so InvokeRPC goes on to the next script.
        return false;
    }
    // An RPC method may be a coroutine. Calling it only creates its enumerator, so the enumerator
    // must be handed to the behaviour for the body to run.
    MonoClass* enumerator = GetCommonClass(CommonScriptingClasses::kIEnumerator);
    if (result != nullptr && enumerator != nullptr && mono_class_is_assignable_from(enumerator, mono_object_get_class(result)))
        behaviour.StartCoroutineFromEnumerator(result);
    return true;
}

NetworkManager* ConnectedManager()
{
    NetworkManager* manager = GetNetworkManagerPtr();
    if (manager == nullptr || manager->GetPeerType() == NetworkManager::kDisconnected)
    {
        if (manager != nullptr)
            manager->NetworkError("Can't send RPC function since no connection was started.");
        else
            ErrorString("Can't send RPC function since no connection was started.");
        return nullptr;
    }
    return manager;
}

void WriteMode(BitStream& stream, int mode)
{
    // Three bits are sent, but this code branches on the low two: 2 also runs the call locally and
    // 3 addresses a single player. Modes 2 and 6 therefore take the same path here.
    const uint8_t bits = static_cast<uint8_t>(mode & 7);
    stream.WriteBits(&bits, 3);
}

int ReadMode(BitStream& stream, bool& ok)
{
    uint8_t bits = 0;
    ok = stream.ReadBits(&bits, 3);
    return bits & 7;
}

// Every scripted RPC arrives here.
void ReceiveScriptRPC(RPCParameters* p)
{
    NetworkManager* manager = GetNetworkManagerPtr();
    if (manager == nullptr)
        return;
    const std::string name = p->functionName;
    BitStream stream;
    stream.SetBits(p->input, p->numberOfBitsOfData);
    // A call is laid out as the view ID, the 3-bit mode, for mode 3 a relay flag followed by a
    // 32-bit target player if the flag is set, and then the arguments. ScriptRPC and
    // ScriptRPCToPlayer write the same order.
    NetworkViewID viewID;
    bool ok = viewID.Read(stream);
    const int mode = ok ? ReadMode(stream, ok) : 0;
    if (!ok)
    {
        manager->NetworkError(Format("Failed receiving RPC '%s' from %s: the call is malformed", name.c_str(), p->sender.ToString().c_str()));
        return;
    }
    manager->NetworkLog(Format("Received RPC '%s'- mode %d - sender %s", name.c_str(), mode & 3, p->sender.ToString().c_str()));
    if ((mode & 3) == 3)
    {
        bool relay = false;
        if (!stream.Read(relay))
            return;
        if (relay)
        {
            int32_t target = 0;
            // Only a server passes calls on to another player; any other peer drops a call that
            // has the relay flag set.
            if (!manager->IsServer() || !stream.Read(target))
                return;
            // The header is rebuilt with the relay flag cleared and the target left out, so the
            // final receiver treats the call as meant for itself.
            BitStream forwarded;
            viewID.Write(forwarded);
            WriteMode(forwarded, 3);
            forwarded.Write(false);
            // The arguments need not start or end on a byte boundary, so they are copied by bit
            // count and the buffer is rounded up: 20 bits left need (20 + 7) / 8 = 3 bytes.
            const size_t left = stream.GetNumberOfUnreadBits();
            const size_t bytes = (left + 7) / 8;
            // Small argument blocks pass through the stack.
            uint8_t small[1984];
            std::vector<uint8_t> large(bytes > sizeof(small) ? bytes : 0);
            uint8_t* rest = bytes > sizeof(small) ? large.data() : small;
            stream.ReadBits(rest, left);
            forwarded.WriteBits(rest, left);
            manager->RelayRPCToPlayer(name, target, forwarded);
            return;
        }
    }
    NetworkView* view = manager->FindView(viewID);
    if (view == nullptr)
    {
        manager->NetworkError(Format("Could't invoke RPC function '%s' because the networkView '%s' doesn't exist", name.c_str(),
                                              viewID.ToString().c_str()));
        return;
    }
    // The group is checked before both relaying and invoking, so a disabled group stops the call
    // for other players as well.
    if (!manager->IsReceivingEnabled(p->sender, view->GetGroup()))
    {
        manager->NetworkInfo(Format("RPC %s is ignored since the group of the network view is disabled.", name.c_str()));
        return;
    }
    // `stream` has already moved past the header, while the relay needs the complete call, so a
    // second stream is built from the original bits.
    BitStream whole;
    whole.SetBits(p->input, p->numberOfBitsOfData);
    manager->RelayRPC(name, mode, viewID, view->GetGroup(), p->remoteTimestamp, p->sender, whole);
    // `stream` now stands at the first argument, which is where InvokeRPC starts reading. The
    // remote time is turned from milliseconds into seconds.
    if (Vorna::GameObject* go = view->GetGameObject())
        InvokeRPC(*go, name, stream, manager->PlayerIDFromAddress(p->sender), viewID, double(p->remoteTimestamp) / 1000.0, *view);
}

std::set<std::string>& ScriptRPCNames()
{
    // A local static is created on first use, so names can be registered at any point of start-up.
    static std::set<std::string> names;
    return names;
}

void RegisterScriptRPCName(const char* name)
{
    // The name is stored even when no manager exists yet; RegisterScriptRPCs passes it on later.
    ScriptRPCNames().insert(name);
    if (NetworkManager* manager = GetNetworkManagerPtr())
        manager->RegisterRPC(name, &ReceiveScriptRPC);
}

// Creates a managed stream object that holds a raw pointer to the packer. The object does not own
// the packer, so UnbindBitStream must run before the packer goes away.
MonoObject* NewBoundBitStream(NetworkStatePacker& packer)
{
    MonoClass* klass = GetCommonClass(CommonScriptingClasses::kBitStream);
    if (klass == nullptr)
        return nullptr;
    MonoObject* stream = mono_object_new(mono_domain_get(), klass);
    MonoClassField* field = mono_class_get_field_from_name(klass, "m_Ptr");
    if (field == nullptr)
        return nullptr;
    NetworkStatePacker* pointer = &packer;
    // For a value field the runtime copies from the given address, so it gets the address of the
    // pointer, not the pointer itself.
    mono_field_set_value(stream, field, &pointer);
    return stream;
}

void UnbindBitStream(MonoObject* stream)
{
    MonoClassField* field = mono_class_get_field_from_name(mono_object_get_class(stream), "m_Ptr");
    // A script may keep the stream object after its callback returns. Clearing the field stops it
    // from reaching a packer that no longer exists.
    void* none = nullptr;
    mono_field_set_value(stream, field, &none);
}

bool SerializeScriptState(NetworkView& view, Vorna::Component& script, NetworkStatePacker& packer, double timestamp, int sender)
{
    MonoBehaviour& behaviour = static_cast<MonoBehaviour&>(script);
    Vorna::GameObject* go = behaviour.GetGameObject();
    MonoMethod* method = behaviour.GetMethod(MonoScript::kOnSerializeNetworkView);
    // False means that no callback ran, so nothing was read from or written to the packer.
    if (go == nullptr || !go->IsActive() || behaviour.GetInstance() == nullptr || method == nullptr || !MessageInfoLayoutMatches())
        return false;
    MonoObject* stream = NewBoundBitStream(packer);
    if (stream == nullptr)
        return false;
    ScriptMessageInfo info{ timestamp, sender, view.GetViewID() };
    // A method without the info parameter reads only the stream.
    void* arguments[2] = { stream, &info };
    MonoObject* exception = nullptr;
    mono_runtime_invoke(method, behaviour.GetInstance(), arguments, &exception);
    // A thrown exception is held in the slot above, so the unbinding happens whether or not the
    // callback succeeded.
    UnbindBitStream(stream);
    if (exception != nullptr)
        LogScriptException(reinterpret_cast<MonoException*>(exception), behaviour.GetInstanceID(), nullptr);
    return true;
}

// Calls the callback on this object's scripts in component order and then descends into the
// children, so a parent hears of the instantiation before its children do.
void SendNetworkInstantiate(Transform& transform, int sender, double timestamp)
{
    Vorna::GameObject* go = transform.GetGameObject();
    if (go != nullptr)
        for (int i = 0; i < go->GetComponentCount(); ++i)
        {
            Vorna::Component* component = go->GetComponentAtIndex(i);
            if (component == nullptr || component->GetClassID() != ClassID(MonoBehaviour))
                continue;
            MonoBehaviour& behaviour = *static_cast<MonoBehaviour*>(component);
            if (behaviour.GetInstance() == nullptr)
            {
                if (NetworkManager* manager = GetNetworkManagerPtr())
                    manager->NetworkError(Format("Network instantiated object, %s, has a missing script component attached", go->GetName()));
                // One missing script does not keep the other components and the children from
                // being told.
                continue;
            }
            MonoMethod* method = behaviour.GetMethod(MonoScript::kOnNetworkInstantiate);
            if (method == nullptr || !MessageInfoLayoutMatches())
                continue;
            // The message concerns the whole instantiated object, so the info carries a default
            // view ID instead of that of a particular view.
            ScriptMessageInfo info{ timestamp, sender, NetworkViewID() };
            void* arguments[1] = { &info };
            MonoObject* exception = nullptr;
            mono_runtime_invoke(method, behaviour.GetInstance(), arguments, &exception);
            if (exception != nullptr)
                LogScriptException(reinterpret_cast<MonoException*>(exception), behaviour.GetInstanceID(), nullptr);
        }
    for (int i = 0; i < transform.GetChildrenCount(); ++i)
        if (Transform* child = transform.GetChild(i))
            SendNetworkInstantiate(*child, sender, timestamp);
}

void DeliverNetworkInstantiate(Vorna::GameObject& root, int sender, double timestamp)
{
    if (Transform* transform = root.QueryComponent<Transform>())
        SendNetworkInstantiate(*transform, sender, timestamp);
}

// The method of that name on a live script; `failed` when the search must stop with an error.
MonoMethod* FindRPCMethod(Vorna::Component& component, const std::string& name, bool& failed)
{
    // There are three outcomes: a method; null with `failed` false, so the caller tries the next
    // script; and null with `failed` true, after an error was logged.
    failed = false;
    MonoBehaviour& behaviour = static_cast<MonoBehaviour&>(component);
    if (behaviour.GetClass() == nullptr || behaviour.GetInstance() == nullptr)
    {
        // Instance ID 0 means that no script is assigned at all, as opposed to one that is
        // assigned but could not be loaded.
        if (behaviour.GetScript().GetInstanceID() == 0)
            RPCError("RPC call failed because the observed object is not a script.", &behaviour);
        else
            RPCError(Format("RPC call failed because the script couldn't be loaded. The function was '%s'.", name.c_str()), &behaviour);
        failed = true;
        return nullptr;
    }
    MonoMethod* method = FindInstanceMethod(behaviour.GetClass(), name.c_str());
    // The name can come from another peer, so only methods marked as RPCs may be called by it. An
    // unmarked method of that name ends the search, even if a later script has a marked one.
    if (method != nullptr && !HasRPCAttribute(method))
    {
        RPCError(Format("RPC call failed because the function '%s' in '%s' does not have the RPC attribute. You need to add the RPC attribute in front of the function declaration",
                                 name.c_str(), behaviour.GetScriptClassName().c_str()),
                 &behaviour);
        failed = true;
        return nullptr;
    }
    return method;
}
} // namespace

bool PackRPC(Vorna::GameObject& gameObject, const std::string& name, BitStream& stream, MonoArray* arguments, NetworkView& view)
{
    bool found = false;
    for (int i = 0; i < gameObject.GetComponentCount(); ++i)
    {
        Vorna::Component* component = gameObject.GetComponentAtIndex(i);
        if (component == nullptr || component->GetClassID() != ClassID(MonoBehaviour))
            continue;
        bool failed = false;
        MonoMethod* method = FindRPCMethod(*component, name, failed);
        if (failed)
            return false;
        if (method == nullptr)
            continue;
        // Every script with a method of that name is checked against the arguments, but only the
        // first match writes them. Otherwise two matching scripts would put the arguments into the
        // stream twice.
        if (!PackRPCParameters(method, name, stream, arguments, view, !found))
            return false;
        found = true;
    }
    if (!found)
        RPCError(Format("RPC call failed because the function '%s' does not exist in the any script attached to'%s'", name.c_str(),
                                 gameObject.GetName()),
                 &view);
    return found;
}

bool InvokeRPC(Vorna::GameObject& gameObject, const std::string& name, BitStream& stream, int sender, const NetworkViewID& viewID,
               double timestamp, NetworkView& view)
{
    // The arguments follow a header, so the starting offset is generally not 0 and has to be
    // remembered for rewinding.
    const size_t start = stream.GetReadOffset();
    // The ID is taken before any script runs, because afterwards the object may be gone and can
    // only be looked up by its ID.
    const int instanceID = gameObject.GetInstanceID();
    for (int i = 0; i < gameObject.GetComponentCount(); ++i)
    {
        Vorna::Component* component = gameObject.GetComponentAtIndex(i);
        if (component == nullptr || component->GetClassID() != ClassID(MonoBehaviour))
            continue;
        bool failed = false;
        MonoMethod* method = FindRPCMethod(*component, name, failed);
        if (failed)
            return false;
        if (method == nullptr)
            continue;
        // An earlier attempt may have used up some of the bits, so each script reads the arguments
        // from the beginning.
        stream.SetReadOffset(start);
        // The first script that completes the call ends the search; of two scripts with the same
        // RPC only the first one runs it.
        if (UnpackAndInvokeRPC(*static_cast<MonoBehaviour*>(component), method, stream, sender, viewID, timestamp))
            return true;
        // The call may have destroyed the object.
        if (InstanceIDToObject(instanceID) == nullptr)
            return false;
    }
    RPCError(Format("RPC call failed because the function '%s' does not exist in any script attached to'%s'", name.c_str(), gameObject.GetName()),
             &view);
    return false;
}

void ScriptRPC(NetworkView& view, const std::string& name, int mode, MonoArray* arguments)
{
    NetworkManager* manager = ConnectedManager();
    Vorna::GameObject* go = view.GetGameObject();
    if (manager == nullptr || go == nullptr)
        return;
    // Each group has one bit in the mask. For group 3 the mask is shifted right by 3 and the
    // lowest bit tested, so a mask of 8 lets the call through and a mask of 7 does not.
    if (((manager->GetSendingGroups() >> view.GetGroup()) & 1) == 0)
    {
        manager->NetworkInfo(Format("RPC %s is ignored since the group of its network view is disabled.", name.c_str()));
        return;
    }
    BitStream stream;
    view.GetViewID().Write(stream);
    WriteMode(stream, mode);
    // Marks where the header ends, so that the local call below can skip the view ID and the mode.
    const size_t argumentsStart = stream.GetNumberOfBitsUsed();
    if (!PackRPC(*go, name, stream, arguments, view))
        return;
    // The ID and group are copied now because the local call runs script code, which may destroy
    // the view before PerformRPC needs them.
    const NetworkViewID viewID = view.GetViewID();
    const int group = view.GetGroup();
    if ((mode & 3) == 2)
    {
        // The local call reads from a copy, which leaves the read position of the outgoing stream
        // alone. It uses this peer's own player ID and current time, and the call is sent whether
        // or not it succeeds.
        BitStream local = stream;
        local.SetReadOffset(argumentsStart);
        InvokeRPC(*go, name, local, manager->GetPlayerID(), viewID, manager->GetTime(), view);
    }
    manager->PerformRPC(name, mode, stream, viewID, group);
}

void ScriptRPCToPlayer(NetworkView& view, const std::string& name, int player, MonoArray* arguments)
{
    NetworkManager* manager = ConnectedManager();
    Vorna::GameObject* go = view.GetGameObject();
    if (manager == nullptr || go == nullptr)
        return;
    if (((manager->GetSendingGroups() >> view.GetGroup()) & 1) == 0)
    {
        manager->NetworkInfo(Format("RPC %s is ignored since the group of its network view is disabled.", name.c_str()));
        return;
    }
    BitStream stream;
    view.GetViewID().Write(stream);
    WriteMode(stream, 3);
    // A player found in the table is addressed directly with a false relay flag. A client that
    // does not know the player writes true and the player's ID and sends the call to the server,
    // which forwards it; on the server an unknown player is an error.
    const NetworkPlayerRecord* target = manager->FindPlayer(player);
    if (target != nullptr)
        stream.Write(false);
    else if (manager->IsServer())
    {
        manager->NetworkError("Can't send RPC function because the target is not connected to the server.");
        return;
    }
    else
    {
        stream.Write(true);
        stream.Write(int32_t(player));
        target = manager->FindPlayer(manager->GetServerAddress());
        if (target == nullptr)
            return;
    }
    if (!PackRPC(*go, name, stream, arguments, view))
        return;
    // The pointer leads into the manager's player table, so the record is copied and the send does
    // not depend on that entry staying in place.
    const NetworkPlayerRecord record = *target;
    manager->PerformRPCSpecificTarget(name, record, stream, view.GetGroup());
}

// Gives a manager all names collected so far, including those registered while there was no
// manager.
void RegisterScriptRPCs(NetworkManager& manager)
{
    for (const std::string& name : ScriptRPCNames())
        manager.RegisterRPC(name.c_str(), &ReceiveScriptRPC);
}

// Connects the functions above to the network layer through its hooks: registration of RPC names,
// state serialization and the instantiation message.
void InstallScriptNetworkHooks()
{
    SetRPCRegistrationHook(&RegisterScriptRPCName);
    NetworkView::SetScriptStateHook(&SerializeScriptState);
    NetworkManager::SetInstantiateMessageHook(&DeliverNetworkInstantiate);
}
