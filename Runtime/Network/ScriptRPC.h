#pragma once

#include "Runtime/Mono/MonoTypes.h"

#include <string>

class BitStream;
class NetworkManager;
class NetworkView;
class NetworkViewID;
namespace Vorna { class GameObject; }

// Remote procedure calls of scripts: their arguments are checked against the methods with the RPC
// attribute of the view's scripts and packed, and arriving calls are unpacked and invoked.

// The view's Internal_RPC and Internal_RPC_Target calls.
void ScriptRPC(NetworkView& view, const std::string& name, int mode, MonoArray* arguments);
void ScriptRPCToPlayer(NetworkView& view, const std::string& name, int player, MonoArray* arguments);

// Writes the arguments for the scripts' method `name`; false, with the error logged, on any mismatch.
bool PackRPC(Vorna::GameObject& gameObject, const std::string& name, BitStream& stream, MonoArray* arguments, NetworkView& view);
// Reads the arguments from the stream's read position and calls the first script whose method fits.
bool InvokeRPC(Vorna::GameObject& gameObject, const std::string& name, BitStream& stream, int sender, const NetworkViewID& viewID,
               double timestamp, NetworkView& view);

// Registers the RPC names of the scripts loaded so far with a new manager's peer.
void RegisterScriptRPCs(NetworkManager& manager);
// Installs the script side of networking: RPC names of loaded scripts, observed scripts and
// OnNetworkInstantiate.
void InstallScriptNetworkHooks();
