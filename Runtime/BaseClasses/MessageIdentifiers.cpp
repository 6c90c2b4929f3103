#include "Runtime/BaseClasses/MessageIdentifiers.h"

namespace
{
enum
{
    kGameObjectParameter = 1,
    kComponentParameter = 2,
    kColliderParameter = 56,
    kScripts = MessageIdentifier::kSendToScripts,
    kScriptsWhenEnabled = MessageIdentifier::kSendToScripts | MessageIdentifier::kDontSendToDisabled,
};
}

// Construction order is the declaration order below; nothing else may be placed between them.
MessageIdentifier kEnterTrigger("OnTriggerEnter", kScripts, kColliderParameter);
MessageIdentifier kExitTrigger("OnTriggerExit", kScripts, kColliderParameter);
MessageIdentifier kStayTrigger("OnTriggerStay", kScripts, kColliderParameter);
MessageIdentifier kEnterCollision("OnCollisionEnter", kScripts, kMessageParameterCollision);
MessageIdentifier kExitCollision("OnCollisionExit", kScripts, kMessageParameterCollision);
MessageIdentifier kStayCollision("OnCollisionStay", kScripts, kMessageParameterCollision);
MessageIdentifier kJointBreak("OnJointBreak", kScripts, kMessageParameterFloat);
MessageIdentifier kTransformChanged("OnTransformChanged", MessageIdentifier::kNoOptions, kMessageParameterInt);
MessageIdentifier kParticleCollisionEvent("OnParticleCollision", kScripts, kGameObjectParameter);
MessageIdentifier kDidModifyMeshValidity("OnDidModifyMeshValidity");
MessageIdentifier kDidDeleteMesh("OnDidModifyMeshDelete");
MessageIdentifier kDidModifyBounds("OnDidModifyMeshBounds");
MessageIdentifier kDidModifyMesh("OnDidModifyMesh");
MessageIdentifier kLayersChanged("OnLayersChanged");
MessageIdentifier kDestroyedComponent("OnDestroyedComponent", MessageIdentifier::kUseNotificationManager);
MessageIdentifier kDidAddComponent("OnDidAddComponent", MessageIdentifier::kNoOptions, kComponentParameter);
MessageIdentifier kBecameVisible("OnBecameVisible", kScripts);
MessageIdentifier kBecameInvisible("OnBecameInvisible", kScripts);
MessageIdentifier kWillRenderObject("OnWillRenderObject", kScriptsWhenEnabled);
MessageIdentifier kPreCull("OnPreCull", kScriptsWhenEnabled);
MessageIdentifier kPostRender("OnPostRender", kScriptsWhenEnabled);
MessageIdentifier kPreRender("OnPreRender", kScriptsWhenEnabled);
MessageIdentifier kControllerColliderHit("OnControllerColliderHit", kScripts, kMessageParameterControllerHit);
MessageIdentifier kForceRecreateCollider("ForceRecreateCollider");
MessageIdentifier kShiftLightmapIndex("ShiftLightmapIndex", kScripts, kMessageParameterInt);
MessageIdentifier kServerInitialized("OnServerInitialized", kScripts, kMessageParameterInt, "NetworkPlayer");
MessageIdentifier kPlayerConnected("OnPlayerConnected", kScripts, kMessageParameterInt, "NetworkPlayer");
MessageIdentifier kConnectedToServer("OnConnectedToServer", kScripts);
MessageIdentifier kPlayerDisconnected("OnPlayerDisconnected", kScripts, kMessageParameterInt, "NetworkPlayer");
MessageIdentifier kDisconnectedFromServer("OnDisconnectedFromServer", kScripts, kMessageParameterInt, "NetworkDisconnection");
MessageIdentifier kFailedToConnect("OnFailedToConnect", kScripts, kMessageParameterInt, "NetworkConnectionError");
MessageIdentifier kFailedToConnectToMasterServer("OnFailedToConnectToMasterServer", kScripts, kMessageParameterInt, "NetworkConnectionError");
MessageIdentifier kDisconnectedFromMasterServer("OnDisconnectedFromMasterServer", kScripts, kMessageParameterInt, "NetworkDisconnection");
MessageIdentifier kMasterServerEvent("OnMasterServerEvent", kScripts, kMessageParameterInt, "MasterServerEvent");
MessageIdentifier kLevelWasLoaded("OnLevelWasLoaded", kScripts, kMessageParameterInt);
MessageIdentifier kApplicationPause("OnApplicationPause", kScripts, kMessageParameterBool);
MessageIdentifier kApplicationFocus("OnApplicationFocus", kScripts, kMessageParameterBool);
MessageIdentifier kApplicationQuit("OnApplicationQuit", kScripts);
MessageIdentifier kTerrainChanged("OnTerrainChanged", kScripts, kMessageParameterInt, "TerrainChangedFlags");
MessageIdentifier kSetLightmapIndex("SetLightmapIndex", kScripts, kMessageParameterInt);
