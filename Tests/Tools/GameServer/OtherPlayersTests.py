"""The game server's replies about other players: the friend pages' lists, requests and answers, and
the versus page's opponents, the challenge the server fights and its prizes, each against the
database before and after."""
import sqlite3
import unittest

import GameStateTests
from GameStateTests import GameState


class OtherPlayersTests(unittest.TestCase):
    # The accounts, keys and client of the account store's tests.
    locals().update({name: GameStateTests.GameStateTests.__dict__[name]
                     for name in ("setUpClass", "setUp", "tearDown", "start", "stop", "port", "document", "player", "log")})

    def query(self, sql, *args):
        db = sqlite3.connect(self.database)
        try:
            return db.execute(sql, args).fetchall()
        finally:
            db.close()

    def change(self, sql, *args):
        db = sqlite3.connect(self.database)
        try:
            db.execute(sql, args)
            db.commit()
        finally:
            db.close()

    def players(self, *names):
        """Registered and logged in, each with its player id text ("p" and the number)."""
        clients = [self.player(name, nickname) for name, nickname in names]
        return clients, ["p%d" % self.query("SELECT player FROM accounts WHERE name = ?", c.name)[0][0] for c in clients]

    @staticmethod
    def shown(reply):
        """The players a friend page shows: an entry joined to its leader's link, as the page joins them."""
        links = {row[1]: row for row in reply["M54"][1:]}
        return [(row[0], row[3], links[row[0]][2]) for row in reply["M53"][1:] if row[0] in links]

    def test_the_friend_pages_lists_are_the_players_in_the_database(self):
        (tester, other, third), (me, them, stranger) = self.players(("tester1", "Tester"), ("other22", "Other"), ("third33", "Third"))
        # (what is sent by whom, its status, then what each list shows afterwards: tester's friends,
        # other's friends, other's requests)
        cases = [
            ("a request", tester, "SendPlayerAction", {"playerId": them}, "OK", [], [], [(me, "Tester", "1001")]),
            ("the same request again", tester, "SendPlayerAction", {"playerId": them}, "OK", [], [], [(me, "Tester", "1001")]),
            ("an answer to no request", tester, "FindPlayer", {"query": them, "accept": 1}, "NG", [], [], [(me, "Tester", "1001")]),
            ("a request to oneself", tester, "SendPlayerAction", {"playerId": me}, "NG", [], [], [(me, "Tester", "1001")]),
            ("a request to no player", tester, "SendPlayerAction", {"playerId": "p999"}, "NG", [], [], [(me, "Tester", "1001")]),
            ("declined", other, "FindPlayer", {"query": me, "accept": 0}, "OK", [], [], []),
            ("asked again", tester, "SendPlayerAction", {"playerId": them}, "OK", [], [], [(me, "Tester", "1001")]),
            ("accepted", other, "FindPlayer", {"query": me, "accept": 1}, "OK", [(them, "Other", "1001")], [(me, "Tester", "1001")], []),
            ("a request to a friend", other, "SendPlayerAction", {"playerId": me}, "NG", [(them, "Other", "1001")],
             [(me, "Tester", "1001")], []),
            ("removed", tester, "UndoPlayerAction", {"playerId": them}, "OK", [], [], []),
            ("removed again", tester, "UndoPlayerAction", {"playerId": them}, "NG", [], [], []),
            ("asked both ways: friends at once", third, "SendPlayerAction", {"playerId": them}, "OK", [], [], [(stranger, "Third", "1001")]),
            ("", other, "SendPlayerAction", {"playerId": stranger}, "OK", [], [], []),
        ]
        for name, who, request, values, status, mine, theirs, asked in cases:
            before = self.query("SELECT * FROM friends ORDER BY 1, 2") + self.query("SELECT * FROM friend_requests ORDER BY 1, 2")
            self.assertEqual(status, who.send(request, **values)["status"], name)
            after = self.query("SELECT * FROM friends ORDER BY 1, 2") + self.query("SELECT * FROM friend_requests ORDER BY 1, 2")
            if status == "NG":
                self.assertEqual(before, after, name + ": nothing changed")
            self.assertEqual(mine, self.shown(tester.send("LoadPlayerListA")), name + ": tester's friends")
            self.assertEqual(theirs, [e for e in self.shown(other.send("LoadPlayerListA")) if e[0] != stranger], name + ": other's friends")
            self.assertEqual(asked, self.shown(other.send("LoadPlayerListB")), name + ": other's requests")
        self.assertEqual([(them, "Other", "1001")], self.shown(third.send("LoadPlayerListA")), "the two who asked each other")
        self.assertEqual(("0", "1"), (lambda r: (r["M107"], r["M146"]))(third.send("LoadBoardA")), "one friend, no friend points kept")
        self.assertEqual("0", tester.send("LoadBoardA")["M146"], "no friend left")
        self.assertEqual([(them, "Other", "1001"), (me, "Tester", "1001")], self.shown(third.send("LoadPlayerListC")),
                         "allies: the friends first, then the other players")
        self.assertEqual([(them, "Other", "1001")], self.shown(tester.send("AnswerPlayer", playerId="F", name="Oth")), "found by name")
        self.assertEqual([(stranger, "Third", "1001")], self.shown(tester.send("AnswerPlayer", playerId=stranger, name="")), "found by id")
        self.assertEqual([], self.shown(tester.send("AnswerPlayer", playerId="F", name="%")), "a pattern is a text")
        self.assertEqual([], self.shown(tester.send("AnswerPlayer", playerId=me, name="")), "not oneself")

    def versus(self):
        """A tester of three level 1 characters and two opponents: a weak one of one level 1
        character and a strong one of three level 9 characters."""
        (tester, weak, strong), ids = self.players(("tester1", "Tester"), ("weakling", "Weak"), ("champion", "Strong"))
        self.change("DELETE FROM characters WHERE account = 'weakling' AND id > (SELECT MIN(id) FROM characters WHERE account = 'weakling')")
        self.change("UPDATE characters SET level = 9 WHERE account = 'champion'")
        return tester, ids

    def wallet(self):
        return self.query("SELECT gold, gems FROM players WHERE account = 'tester1'")[0]

    def balances(self):
        """The tester's versus coins, gold and versus experience, the balances a challenge is paid from."""
        return self.query("SELECT v.coins, p.gold, v.experience FROM versus v JOIN players p ON p.account = v.account"
                          " WHERE v.account = 'tester1'")[0]

    def test_the_versus_page_lists_the_other_players_and_the_server_fights_and_keeps_each_challenge(self):
        tester, (me, weak, strong) = self.versus()
        rows = tester.send("FindVersusTarget", tab=0, firstRow=0, rowCount=5)["M38"][1:]
        self.assertEqual([[weak, "Weak", "1", "0", "0", "0", "5", "0", "1"], [strong, "Strong", "9", "0", "0", "0", "5", "0", "1"]],
                         [row[:9] for row in rows], "the other players: id, name, level, grade, wins, challenged today, the day's limit")
        self.assertEqual([[strong, "Strong"]], [r[:2] for r in tester.send("FindVersusTarget", tab=0, firstRow=1, rowCount=5)["M38"][1:]], "a page on")
        self.assertEqual([["h"]], tester.send("FindVersusTarget", tab=1, firstRow=0, rowCount=5)["M38"], "no friends")
        status = tester.send("LoadVersusCharStatus")["M39"][1:]
        self.assertEqual(3, len(status), "a row a team member")
        # (opponent, won, what the header says, the free panel's and the extra spin's gold and gems)
        cases = [(weak, True, (100, 0), (10, -5)), (strong, False, None, (10, -10))]
        for tickets, (opponent, won, panel, extra) in enumerate(cases):
            before = self.wallet()
            reply = tester.send("LoadVersusTeam", playerId=opponent, tab=0)
            self.assertEqual("OK", reply["status"], opponent)
            battle = reply["M121"]
            self.assertEqual((opponent, "1" if won else "0", str(2 - tickets)), (reply["M122"], reply["M134"], reply["M67"]), opponent)
            self.assertEqual([(int(battle), 1 if won else 0, 0, 0)],
                             self.query("SELECT number, won, prized, extra FROM battles WHERE number = ?", int(battle)), "kept")
            log = reply["M41"][1:]
            self.assertEqual(["0", "1"], log[0][:2], "the log begins with round 1")
            self.assertEqual(["1", "1" if won else "-1"], log[-1][:2], "and ends with the winner, the player's side +1")
            members = reply["M40"][1:]
            self.assertEqual([reply["M123"], reply["M124"], reply["M125"]], [m[1] for m in members if m[0] == me[1:]], "the player's team")
            theirs = [m[1] for m in members if m[0] != me[1:]]
            self.assertEqual(theirs, [reply[label] for label in ("M128", "M129", "M130")][:len(theirs)], "the opponent's team")
            self.assertTrue(all(row[2] in [m[1] for m in members] for row in log if row[0] == "2"), "every strike by a member")
            # The costs of a level 1 player: a thousandth of the 10000 coins, a hundredth of the gold, 10 experience.
            self.assertEqual((before[0] - before[0] // 100, before[1]), self.wallet(), "a challenge costs a hundredth of the gold, no gems")
            balances = self.balances()
            # A thousandth of 10000 coins, then of the 9990 left (truncated).
            self.assertEqual(([9990, 9981][tickets], 1000 - 10 * (tickets + 1)), (balances[0], balances[2]), "coins and experience paid")
            self.assertEqual([str(b) for b in balances], [reply["M131"], reply["M132"], reply["M133"]], "the balances told as kept")
            before = self.wallet()
            answer = tester.send("SubmitBattleResult", battleId=battle, result=1)
            if panel is None:
                self.assertEqual("NG", answer["status"], "no free panel after a loss")
            else:
                self.assertEqual(("OK", "1", str(panel[0])), (answer["status"], answer["M20"]["M113"], answer["M20"]["M116"]))
                self.assertEqual("NG", tester.send("SubmitBattleResult", battleId=battle, result=0)["status"], "one panel a battle")
            middle = self.wallet()
            self.assertEqual(panel or (0, 0), (middle[0] - before[0], middle[1] - before[1]), opponent + ": the panel's prize")
            answer = tester.send("DrawExtraPrize", battleId=battle)
            self.assertEqual("OK", answer["status"], opponent)
            self.assertEqual("NG", tester.send("DrawExtraPrize", battleId=battle)["status"], "one extra spin a battle")
            after = self.wallet()
            self.assertEqual(extra, (after[0] - middle[0], after[1] - middle[1]), opponent + ": the spin's price and prize")
            self.assertEqual((str(after[0]), str(after[1])), (answer["M111"]["M63"], answer["M111"]["M22"]), "told as kept")
        self.assertEqual([(1, 1)], self.query("SELECT wins, losses FROM versus WHERE account = 'tester1'"))
        # The versus ranking: the players who fought, by challenges won, with their wins and losses.
        ranking = tester.send("LoadRanking", rankingKey="versus")["M8"][1:]
        self.assertEqual(["1", "Tester", "1", "1", "1"], ranking[0][:5], "the own row: first, one won, one lost")
        self.assertEqual([[me[1:], "Tester", "1", "1", "1"]], [row[:5] for row in ranking[1:]],
                         "only those who challenged: the opponents fought none")
        self.assertEqual([[strong, "Strong"]], [r[:2] for r in tester.send("FindVersusTarget", tab=2, firstRow=0, rowCount=5)["M38"][1:]],
                         "tab 2: the players who beat the player")
        self.assertEqual("NG", tester.send("SubmitBattleResult", battleId="1", result=0)["status"], "a battle not the last")

    def test_a_challenge_costs_what_the_versus_page_works_out_and_is_refused_short_of_a_cost(self):
        tester, (me, weak, strong) = self.versus()
        self.assertEqual(("1", "10000", "100", "1000"), tuple(tester.send("Login", clientTag="t", clientNumber=1, language=0)["M1"][m]
                                                              for m in ("M61", "M66", "M68", "M72")), "a new player's level and balances")
        # (coins, gold, experience, the highest character level) -> the costs paid, or the refusal's code.
        # A and B are capped by a share of their balances (truncated), C is 10 a level.
        cases = [((12345, 2500, 1000, 1), (12, 25, 10)), ((999999, 999999, 1000, 2), (50, 100, 20)),
                 ((1999, 2999, 10, 1), (1, 29, 10)), ((0, 0, 30, 3), (0, 0, 30)),
                 ((5000, 1000, 9, 1), "-3"), ((5000, 1000, 29, 3), "-3"), ((-1, 1000, 100, 1), "-1"), ((5000, -1, 100, 1), "-2")]
        for (coins, gold, experience, level), expected in cases:
            self.change("UPDATE versus SET coins = ?, experience = ?, tickets = 3 WHERE account = 'tester1'", coins, experience)
            self.change("UPDATE players SET gold = ? WHERE account = 'tester1'", gold)
            self.change("UPDATE characters SET level = ? WHERE account = 'tester1'", level)
            self.change("DELETE FROM battles")
            before = self.query("SELECT * FROM battles") + self.query("SELECT * FROM versus") + self.query("SELECT * FROM players")
            reply = tester.send("LoadVersusTeam", playerId=weak, tab=0)
            if isinstance(expected, str):
                self.assertEqual({"status": "NG", "msg_detail": expected}, reply, (coins, gold, experience, level))
                self.assertEqual(before, self.query("SELECT * FROM battles") + self.query("SELECT * FROM versus")
                                 + self.query("SELECT * FROM players"), "a refusal changes nothing")
                continue
            self.assertEqual("OK", reply["status"], (coins, gold, experience, level))
            paid = (coins - expected[0], gold - expected[1], experience - expected[2])
            self.assertEqual(paid, self.balances(), (coins, gold, experience, level))
            self.assertEqual([str(b) for b in paid], [reply["M131"], reply["M132"], reply["M133"]], "the balances told as kept")

    def test_a_challenge_is_refused_without_a_ticket_or_past_the_days_limit_and_changes_nothing(self):
        tester, (me, weak, strong) = self.versus()
        for _ in range(3):
            self.assertEqual("OK", tester.send("LoadVersusTeam", playerId=weak, tab=0)["status"])
        self.assertEqual("0", tester.send("Login", clientTag="t", clientNumber=1, language=0)["M1"]["M67"], "no tickets left")
        cases = [("no ticket", weak, "refused"), ("oneself", me, "refused"), ("no player", "p999", "refused")]
        before = self.query("SELECT * FROM battles") + self.query("SELECT * FROM versus")
        for name, opponent, message in cases:
            self.assertEqual({"status": "NG", "msg_detail": message}, tester.send("LoadVersusTeam", playerId=opponent, tab=0), name)
        self.assertEqual(before, self.query("SELECT * FROM battles") + self.query("SELECT * FROM versus"), "nothing changed")
        # An hour on, one ticket more; five challenges of one opponent in a day are the most.
        self.change("UPDATE versus SET ticket_time = ticket_time - ?", GameState.load_rules()["versus"]["ticketSeconds"])
        self.assertEqual("1", tester.send("Login", clientTag="t", clientNumber=1, language=0)["M1"]["M67"], "a ticket refilled")
        self.change("UPDATE versus SET tickets = 3")
        for _ in range(2):
            self.assertEqual("OK", tester.send("LoadVersusTeam", playerId=weak, tab=0)["status"])
        self.assertEqual({"status": "NG", "msg_detail": "-42"}, tester.send("LoadVersusTeam", playerId=weak, tab=0), "the day's limit")
        self.assertEqual("OK", tester.send("LoadVersusTeam", playerId=strong, tab=0)["status"], "another opponent")
        self.assertEqual([(0,)], self.query("SELECT tickets FROM versus WHERE account = 'tester1'"))


if __name__ == "__main__":
    unittest.main()
