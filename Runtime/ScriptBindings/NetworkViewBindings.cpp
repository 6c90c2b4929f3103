#include "Runtime/ExportGenerated/NetworkViewBindings.h"

#include <string>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Export/BindingUtility.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Network/NetworkManager.h"
#include "Runtime/Network/NetworkStatePacker.h"
#include "Runtime/Network/NetworkUtility.h"
#include "Runtime/Network/NetworkView.h"
#include "Runtime/Network/NetworkViewID.h"
#include "Runtime/Network/ScriptRPC.h"
#include "Runtime/Mono/ScriptingUtility.h"

namespace
{
NetworkManager& ViewManager()
{
    return *GetNetworkManagerPtr();
}

NetworkView* ViewOrRaise(MonoObject* self)
{
    return ScriptingWrapperToObjectOrRaise<NetworkView>(self);
}

// The packer a script stream is bound to; null, with the exception pending, for an unbound one.
NetworkStatePacker* PackerOrRaise(MonoObject* self)
{
    NetworkStatePacker* packer = self != NULL ? static_cast<NetworkStatePacker*>(GetValueWrapperPointer(self)) : NULL;
    if (packer == NULL)
        RaiseNullExceptionObject(NULL);
    return packer;
}
} // namespace

MonoString* NetworkPlayer_Internal_GetIPAddress(int index) { return ScriptingStringFromStdString(ViewManager().GetIPAddress(index)); }
int NetworkPlayer_Internal_GetPort(int index) { return ViewManager().GetPort(index); }
MonoString* NetworkPlayer_Internal_GetGUID(int index) { return ScriptingStringFromStdString(ViewManager().GetGUID(index)); }
MonoString* NetworkPlayer_Internal_GetExternalIP() { return ScriptingStringFromStdString(ViewManager().GetExternalIP()); }
int NetworkPlayer_Internal_GetExternalPort() { return ViewManager().GetExternalPort(); }
MonoString* NetworkPlayer_Internal_GetLocalIP() { return ScriptingStringFromStdString(NetworkUtility::GetLocalIP()); }
int NetworkPlayer_Internal_GetLocalPort() { return ViewManager().GetLocalPort(); }
MonoString* NetworkPlayer_Internal_GetLocalGUID() { return ScriptingStringFromStdString(ViewManager().GetLocalGUID()); }
int NetworkPlayer_Internal_GetPlayerIndex() { return ViewManager().GetPlayerID(); }

MonoBoolean NetworkViewID_INTERNAL_CALL_Internal_Compare(const NetworkViewID* a, const NetworkViewID* b) { return BoolToScriptingBool(*a == *b); }
void NetworkViewID_INTERNAL_CALL_Internal_GetOwner(const NetworkViewID* id, int* player) { *player = ViewManager().FindOwner(*id); }

MonoBoolean NetworkViewID_INTERNAL_CALL_Internal_IsMine(const NetworkViewID* id)
{
    return BoolToScriptingBool(ViewManager().FindOwner(*id) == ViewManager().GetPlayerID());
}

MonoString* NetworkViewID_INTERNAL_CALL_Internal_GetString(const NetworkViewID* id) { return ScriptingStringFromStdString(id->ToString()); }

MonoObject* NetworkView_INTERNAL_CALL_Find(const NetworkViewID* id) { return ObjectToScriptingObject(ViewManager().FindView(*id)); }

void NetworkView_Internal_GetViewID(MonoObject* self, NetworkViewID* id)
{
    if (NetworkView* view = ViewOrRaise(self))
        *id = view->GetViewID();
}

void NetworkView_INTERNAL_CALL_Internal_SetViewID(MonoObject* self, const NetworkViewID* id)
{
    if (NetworkView* view = ViewOrRaise(self))
        view->SetViewID(*id);
}

MonoBoolean NetworkView_SetScope(MonoObject* self, int player, MonoBoolean relevancy)
{
    NetworkView* view = ViewOrRaise(self);
    return BoolToScriptingBool(view != NULL && view->SetScope(player, ScriptingBoolToBool(relevancy)));
}

void NetworkView_Internal_RPC(MonoObject* self, MonoString* name, int mode, MonoArray* args)
{
    if (NetworkView* view = ViewOrRaise(self))
        ScriptRPC(*view, ScriptingStringToStdString(name), mode, args);
}

void NetworkView_Internal_RPC_Target(MonoObject* self, MonoString* name, int target, MonoArray* args)
{
    if (NetworkView* view = ViewOrRaise(self))
        ScriptRPCToPlayer(*view, ScriptingStringToStdString(name), target, args);
}

MonoBoolean BitStream_get_isReading(MonoObject* self)
{
    NetworkStatePacker* packer = PackerOrRaise(self);
    return BoolToScriptingBool(packer != NULL && packer->IsReading());
}

MonoBoolean BitStream_get_isWriting(MonoObject* self)
{
    NetworkStatePacker* packer = PackerOrRaise(self);
    return BoolToScriptingBool(packer != NULL && packer->IsWriting());
}

void BitStream_Serializeb(MonoObject* self, int* value)
{
    if (NetworkStatePacker* packer = PackerOrRaise(self))
    {
        bool flag = *value != 0;
        packer->Serialize(flag);
        *value = flag ? 1 : 0;
    }
}

void BitStream_Serializec(MonoObject* self, UInt16* value)
{
    if (NetworkStatePacker* packer = PackerOrRaise(self))
    {
        char low = static_cast<char>(*value & 0xFF);
        packer->Serialize(low);
        if (packer->IsReading())
            *value = static_cast<uint16_t>((*value & 0xFF00) | static_cast<uint8_t>(low));
    }
}

void BitStream_Serializes(MonoObject* self, SInt16* value)
{
    if (NetworkStatePacker* packer = PackerOrRaise(self))
        packer->Serialize(*value);
}

void BitStream_Serializei(MonoObject* self, int* value)
{
    if (NetworkStatePacker* packer = PackerOrRaise(self))
        packer->Serialize(*value);
}

void BitStream_Serializef(MonoObject* self, float* value, float maxDelta)
{
    if (NetworkStatePacker* packer = PackerOrRaise(self))
        packer->Serialize(*value, maxDelta);
}

// A reading stream writes the value back into the managed ref.
void BitStream_INTERNAL_CALL_Serializev(MonoObject* self, const Vector3f* value, float maxDelta)
{
    if (NetworkStatePacker* packer = PackerOrRaise(self))
        packer->Serialize(*const_cast<Vector3f*>(value), maxDelta);
}

void BitStream_INTERNAL_CALL_Serializeq(MonoObject* self, const Quaternionf* value, float maxDelta)
{
    if (NetworkStatePacker* packer = PackerOrRaise(self))
        packer->Serialize(*const_cast<Quaternionf*>(value), maxDelta);
}

void BitStream_INTERNAL_CALL_Serializen(MonoObject* self, const NetworkViewID* value)
{
    if (NetworkStatePacker* packer = PackerOrRaise(self))
        packer->Serialize(*const_cast<NetworkViewID*>(value));
}

void BitStream_Serialize(MonoObject* self, MonoString** value)
{
    NetworkStatePacker* packer = PackerOrRaise(self);
    if (packer == NULL)
        return;
    std::string text = packer->IsWriting() ? ScriptingStringToStdString(*value) : std::string();
    packer->Serialize(text);
    if (packer->IsReading())
        mono_gc_wbarrier_generic_store(value, reinterpret_cast<MonoObject*>(ScriptingStringFromBytes(text.data(), text.size())));
}

MonoObject* NetworkMessageInfo_NullNetworkView(void*)
{
    return NULL;
}
