// The friend, search and ally requests by what they do: each is one of the other-player requests
// of the server connection.
public static class FriendCommands
{
    // Only server mode with a mediator sends; otherwise the request is dropped.
    public static void Send(GameRequestCommand command)
    {
        GameMediator mediator = GameMediator.Instance;
        if (GameAssets.UseServer && mediator != null)
            mediator.EnqueueCommand(command);
    }

    public static GameRequestCommand LoadFriends()
    {
        return new LoadPlayerListACommand();
    }

    public static GameRequestCommand LoadFriendRequests()
    {
        return new LoadPlayerListBCommand();
    }

    public static GameRequestCommand LoadAllies()
    {
        return new LoadPlayerListCCommand();
    }

    // Its reply is a team reply with the player of that id, or the players of that name.
    public static GameRequestCommand SearchPlayer(string playerId, string name)
    {
        return new AnswerPlayerCommand { playerId = playerId, name = name };
    }

    public static GameRequestCommand SendFriendRequest(string playerId)
    {
        return new SendPlayerActionCommand { playerId = playerId };
    }

    // The answer comes back with the player id and 1 for accepted.
    public static GameRequestCommand AnswerFriendRequest(string playerId, bool accept)
    {
        return new FindPlayerCommand { query = playerId, accept = accept ? 1 : 0 };
    }

    public static GameRequestCommand RemoveFriend(string playerId)
    {
        return new UndoPlayerActionCommand { playerId = playerId };
    }

    // Its reply holds the player's friend points and number of friends.
    public static GameRequestCommand LoadFriendSummary()
    {
        return new LoadBoardACommand();
    }
}
