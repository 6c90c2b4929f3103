#pragma once

#include "Platform/NetworkKit/DatabaseTable.h"
#include "Platform/NetworkKit/PluginInterface.h"
#include "Platform/NetworkKit/SystemAddress.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

// The database plug-in's client: row updates, row removals and table queries sent to a
// connected database service. The service's answers (78 a table after the identifier, 79 an
// unknown table, 80 a wrong password) are handed up as they came, only from services asked.
class LightweightDatabaseClient : public PluginInterface
{
public:
    enum { kMaximumCells = 64 };

    // `rowID` travels only with `hasRowID`. False when the peer is not attached, not running or
    // not connected to `service`.
    bool UpdateRow(const std::string& tag, const std::string& table, const std::string& password, uint8_t updateMode, bool hasRowID,
                   uint32_t rowID, const std::vector<DatabaseNamedCell>& cells, const SystemAddress& service);
    bool RemoveRow(const std::string& tag, const std::string& table, const std::string& password, uint32_t rowID,
                   const SystemAddress& service);
    // Empty columns: all of them; empty row IDs: every row.
    bool QueryTable(const std::string& tag, const std::string& table, const std::string& password,
                    const std::vector<std::string>& columns, const std::vector<uint32_t>& rowIDs, const SystemAddress& service);

    bool OnPluginMessage(const Packet& packet) override;
    void OnDetach() override;

private:
    bool SendRequest(const BitStream& request, const SystemAddress& service);

    std::set<SystemAddress> m_Services;
};
