#pragma once

#include <stdint.h>
#include <string>
#include <vector>

// The player's settings file "PlayerSettings", beside the preferences store in the persistent-data
// folder: one "key = value" a line, "#" starts a comment. A missing file gives the defaults.
struct PlayerSettingsFile
{
    // The server key (64 hex digits) every secure connection this player makes must meet; empty:
    // any server key is taken (the link is encrypted, not authenticated).
    std::string pinnedServerKey;
    // Pictures with more pixels are refused before decoding (0: the built-in default).
    uint64_t imagePixelLimit = 0;
    // A download whose body is larger is refused (0: the built-in default, 256 MiB).
    uint64_t downloadByteLimit = 0;
    // The PEM file of the authorities whose certificates https trusts instead of the system's
    // store (empty: $SSL_CERT_FILE, else $CURL_CA_BUNDLE, else the system's store).
    std::string trustedCertificatesFile;
    // What could not be read, one line each with the file and line number.
    std::vector<std::string> problems;

    static std::string DefaultPath();
    static PlayerSettingsFile Read(const std::string& path);
};
