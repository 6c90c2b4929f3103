/*
 * Builds database requests, sends them to a connected service and passes the service's answers up
 * through the peer's Receive. The update, remove and query calls each write the same header first,
 * then their own fields, and leave through SendRequest, which remembers the service.
 * OnPluginMessage later uses that memory to decide whose answers go up.
 */
#include "Platform/NetworkKit/LightweightDatabaseClient.h"

#include "Platform/NetworkKit/BitStream.h"
#include "Platform/NetworkKit/KitMessageIdentifiers.h"
#include "Platform/NetworkKit/Packet.h"
#include "Platform/NetworkKit/RakPeerInterface.h"

namespace
{
// The shared start of each request: the identifier, then three texts, each behind its length byte.
// A service reads the fields by position, so the order here is part of the wire format.
void WriteDatabaseHeader(BitStream& out, uint8_t id, const std::string& tag, const std::string& table, const std::string& password)
{
    out.Write(id);
    DatabaseTable::WriteShortString(out, tag);
    DatabaseTable::WriteShortString(out, table);
    DatabaseTable::WriteShortString(out, password);
}
}

bool LightweightDatabaseClient::SendRequest(const BitStream& request, const SystemAddress& service)
{
    if (m_Peer == nullptr || !m_Peer->IsConnected(service))
        return false;
    // The service is remembered only after the send was accepted, so a failed request opens no way
    // for answers from that address.
    if (!m_Peer->Send(&request, HIGH_PRIORITY, RELIABLE_ORDERED, 0, service, false))
        return false;
    m_Services.insert(service);
    return true;
}

bool LightweightDatabaseClient::UpdateRow(const std::string& tag, const std::string& table, const std::string& password, uint8_t updateMode,
                                          bool hasRowID, uint32_t rowID, const std::vector<DatabaseNamedCell>& cells,
                                          const SystemAddress& service)
{
    if (cells.size() > kMaximumCells)
        return false;
    BitStream request;
    WriteDatabaseHeader(request, ID_DATABASE_UPDATE_ROW, tag, table, password);
    request.Write(updateMode);
    request.Write(static_cast<uint8_t>(hasRowID ? 1 : 0));
    // The row ID takes its four bytes even without `hasRowID`, as 0, so that the cell count sits
    // at the same place in both cases.
    request.Write(hasRowID ? rowID : 0u);
    request.Write(static_cast<uint16_t>(cells.size()));
    for (const DatabaseNamedCell& cell : cells)
    {
        DatabaseTable::WriteShortString(request, cell.columnName);
        DatabaseTable::WriteCell(request, cell.cell);
    }
    return SendRequest(request, service);
}

bool LightweightDatabaseClient::RemoveRow(const std::string& tag, const std::string& table, const std::string& password, uint32_t rowID,
                                          const SystemAddress& service)
{
    BitStream request;
    WriteDatabaseHeader(request, ID_DATABASE_REMOVE_ROW, tag, table, password);
    request.Write(rowID);
    return SendRequest(request, service);
}

bool LightweightDatabaseClient::QueryTable(const std::string& tag, const std::string& table, const std::string& password,
                                           const std::vector<std::string>& columns, const std::vector<uint32_t>& rowIDs,
                                           const SystemAddress& service)
{
    // Both counts travel as 16 bits; a list of 65536 entries would be written as a count of 0.
    if (columns.size() > 0xFFFF || rowIDs.size() > 0xFFFF)
        return false;
    BitStream request;
    WriteDatabaseHeader(request, ID_DATABASE_QUERY_REQUEST, tag, table, password);
    request.Write(static_cast<uint16_t>(columns.size()));
    for (const std::string& column : columns)
        DatabaseTable::WriteShortString(request, column);
    // No filters.
    request.Write(uint16_t(0));
    request.Write(static_cast<uint16_t>(rowIDs.size()));
    for (uint32_t id : rowIDs)
        request.Write(id);
    return SendRequest(request, service);
}

bool LightweightDatabaseClient::OnPluginMessage(const Packet& packet)
{
    if (packet.pluginSource != Packet::kPluginConnection || packet.length == 0)
        return false;
    const uint8_t id = packet.data[0];
    if (id != ID_DATABASE_QUERY_REPLY && id != ID_DATABASE_UNKNOWN_TABLE && id != ID_DATABASE_INCORRECT_PASSWORD)
        return false;
    // An answer from a service never asked is still taken, by returning true, but goes no further.
    // An address stays in the set until detach, so one request admits more than one answer.
    if (m_Services.count(packet.systemAddress) != 0 && m_Peer != nullptr)
        m_Peer->PushPluginPacket(packet.systemAddress, packet.guid, packet.data, packet.length);
    return true;
}

void LightweightDatabaseClient::OnDetach()
{
    m_Services.clear();
    PluginInterface::OnDetach();
}
