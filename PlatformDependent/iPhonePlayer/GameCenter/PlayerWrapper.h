#pragma once

#include <memory>
#include <string>
#include <vector>

class GKPlayer;

// Loads friends (condition true) or other users (false) and hands their profiles to scripts.
class PlayerWrapper
{
public:
    static void loadFriends();
    static void loadUsers(const std::vector<std::string>& identifiers, bool condition);
    static void processUsers(const std::vector<std::shared_ptr<GKPlayer>>& players, bool condition);
    static void triggerCallback(bool condition);
};
