"""The accounts of the local game server and each one's game, kept in its SQLite database.

The account paths (POST /account/NAME, the account flow's forms) register an account, hand out a
login challenge, log in (a session token the server makes, kept only as its SHA-256) and refresh
a session; a registration is held to the registration page's rules (form_problem). A game request
that names a registered account must carry one of its live sessions; its reply then comes from
that account's state, which the request changes as GameRules.json says (a stage's cost and
rewards, the mall's prices and grants). FinishStage's result values decide the outcome: a win
(finished and cleared, with winKills kills) pays the stage's rewards, a loss or a run given up
counts the run and pays nothing, a claimed win the rules contradict is refused; the result screen's
paid retry after a win is a LeaveStage of the won run. An account keeps at most ROWS_KEPT
characters and items and COUNT_KEPT of one item; other players' names are shown cut. Requests of accounts the server did
not register keep the catalogue's replies, unless the server plays online (then they are refused).

The account flow's counter must be a signed 64-bit decimal in every form, and grows from a check
to the login that answers its challenge (a check not above the pending one is a replay). The flow
starts its counter again and reads its stored login session back each time it is enabled (at
every level load), so a refresh is held to no counter and the login's session stays live beside
the sessions refreshed from it. A refused form gets its path's failure reply and changes nothing.
Of a login's chain of refreshed sessions the newest REFRESHED_KEPT are kept beside the login's
own; the others, and ended sessions, are dropped with their sequences.

The replies are written by the member names of the request catalogue (ReplyView): in the player
record and the status part Currency1 is the gold, PlayerLevel (the player record's) the player's
level (its highest character's), Currency2 the gems and VersusTickets the versus
tickets; the player record's VersusBalanceA, VersusBalanceB and VersusBalanceC are the three
balances a versus challenge's costs are paid from: the player's versus coins, the gold and the
versus experience (a new player's coins and experience are the rules' "balances"). The versus
header's BattleId is the battle, Unread7 1 for a win, VersusBalanceA to VersusBalanceC the three
balances after the challenge's costs, VersusTickets the tickets left and Unread6 the time the
next ticket counts from.

The other players are the other accounts: the friend pages' lists (friends, the requests the
player got, the allies one may take along, a search by id or nickname) come from the database, a
friend request becomes a friendship when the other player accepts it (or sent one first). The versus
page's opponents are the other players; the server fights a challenge itself when it answers it
(GameRules.json's "versus": troops and strikes by the characters' levels), spends one of the
player's tickets and the challenge's three costs (challenge_costs), keeps the battle and its outcome, and pays the won battle's free panel and the
paid extra spin after either outcome once each.
"""
import base64
import hashlib
import json
import os
import re
import secrets
import struct
import threading
import time
import unicodedata
from itertools import zip_longest

from cryptography.hazmat.primitives.asymmetric import padding

from ReplyView import ReplyView

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_RULES = os.path.join(HERE, "GameRules.json")
SESSION_SECONDS = 3600
# A challenge not used by a login within this time is forgotten.
CHALLENGE_SECONDS = 60
# The session before a refresh stays live beside the new one for the requests already sent with it.
REFRESHED_KEPT = 2
COUNTER_TEXT = re.compile(r"-?[0-9]{1,19}\Z")
NO_CHANGE = "F"
# What one account keeps at most: rows of characters and of items, and one item's count.
ROWS_KEPT = 1000
COUNT_KEPT = 99999
# The reply records by the catalogue's names; the server sets the view of the catalogue it serves.
VIEW = ReplyView.load()
# Other players a list shows at most: allies beside the friends, found by a search, and versus opponents a page.
ALLIES_LISTED = 20
TARGETS_LISTED = 50
# The army battle's flag of a squad destroyed by a strike; the speed of every squad the server fights.
DESTROYED = 0x8000000
VERSUS_SPEED = 10

SCHEMA = """
CREATE TABLE IF NOT EXISTS accounts (name TEXT PRIMARY KEY, player INTEGER NOT NULL UNIQUE, nickname TEXT NOT NULL,
    secret TEXT NOT NULL, mail TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS sessions (token TEXT PRIMARY KEY, account TEXT NOT NULL, expiry INTEGER NOT NULL,
    login TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS sequences (account TEXT NOT NULL, session TEXT NOT NULL, last INTEGER NOT NULL,
    body TEXT, reply TEXT, PRIMARY KEY (account, session));
CREATE TABLE IF NOT EXISTS players (account TEXT PRIMARY KEY, gold INTEGER NOT NULL, gems INTEGER NOT NULL,
    next_id INTEGER NOT NULL, run INTEGER NOT NULL, run_stage INTEGER NOT NULL, won_run INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS characters (account TEXT NOT NULL, id INTEGER NOT NULL, template INTEGER NOT NULL,
    level INTEGER NOT NULL, experience INTEGER NOT NULL, PRIMARY KEY (account, id));
CREATE TABLE IF NOT EXISTS items (account TEXT NOT NULL, id INTEGER NOT NULL, template INTEGER NOT NULL,
    count INTEGER NOT NULL, grade INTEGER NOT NULL, PRIMARY KEY (account, id));
CREATE TABLE IF NOT EXISTS stages (account TEXT NOT NULL, stage INTEGER NOT NULL, finished INTEGER NOT NULL,
    won INTEGER NOT NULL, PRIMARY KEY (account, stage));
CREATE TABLE IF NOT EXISTS purchases (number INTEGER PRIMARY KEY AUTOINCREMENT, account TEXT NOT NULL,
    entry TEXT NOT NULL, gold INTEGER NOT NULL, gems INTEGER NOT NULL, time INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS friends (account TEXT NOT NULL, friend TEXT NOT NULL, PRIMARY KEY (account, friend));
CREATE TABLE IF NOT EXISTS friend_requests (account TEXT NOT NULL, sender TEXT NOT NULL, PRIMARY KEY (account, sender));
CREATE TABLE IF NOT EXISTS versus (account TEXT PRIMARY KEY, tickets INTEGER NOT NULL, ticket_time INTEGER NOT NULL,
    wins INTEGER NOT NULL, losses INTEGER NOT NULL, coins INTEGER NOT NULL, experience INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS battles (number INTEGER PRIMARY KEY AUTOINCREMENT, account TEXT NOT NULL, opponent TEXT NOT NULL,
    won INTEGER NOT NULL, prized INTEGER NOT NULL, extra INTEGER NOT NULL, time INTEGER NOT NULL);
"""


# The registration page's rules (the client's registration form): a nickname of letters and
# digits, at most five characters or else at most ten bytes of UTF-8; an account id of six to
# sixteen ASCII letters and digits starting with a letter; a password of six to sixteen characters,
# letters and digits after the first; a mail address of the form's pattern, at most 128 characters;
# an invitation code of one to sixteen letters and digits. Each refusal is the code the page shows.
NICKNAME_FREE_LENGTH, NICKNAME_BYTES = 5, 10
# Other players' lists show at most NICKNAME_BYTES characters of a name ("substr(..., 1, 10)"), so
# an account kept before the rule cannot swell them.
FIELD_LENGTH, MINIMUM_LENGTH, ADDRESS_LENGTH = 16, 6, 128
ADDRESS = re.compile(r"[A-Z0-9._%+-]+@[A-Z0-9-]+(\.[A-Z0-9-]+)*\.[A-Z]{2,}\Z", re.IGNORECASE | re.ASCII)
LETTER_OR_DIGIT = ("Lu", "Ll", "Lt", "Lm", "Lo", "Nd")


def letter_or_digit(c):
    # As the client counts: one UTF-16 unit, a letter or a decimal digit.
    return ord(c) <= 0xFFFF and unicodedata.category(c) in LETTER_OR_DIGIT


def form_problem(path, nickname, name, password, mail, invite):
    """(the code the registration page shows, what is wrong) of a registration form, else None."""
    if not nickname or not all(letter_or_digit(c) for c in nickname) or (
            len(nickname) > NICKNAME_FREE_LENGTH and len(nickname.encode("utf-8")) > NICKNAME_BYTES):
        return "NicknameInvalid", "nickname %r" % nickname[:40]
    if not MINIMUM_LENGTH <= len(name) <= FIELD_LENGTH or not name.isascii() or not name[0].isalpha() or not name.isalnum():
        return "AccountIdInvalid", "account id %r" % name[:40]
    if password is None or not MINIMUM_LENGTH <= len(password) <= FIELD_LENGTH or not password.isprintable() or not all(
            letter_or_digit(c) for c in password[1:]):
        return "PasswordInvalid", "a password not of the form's rule"
    if path == "register_alt":
        if not 1 <= len(invite) <= FIELD_LENGTH or not all(letter_or_digit(c) for c in invite):
            return "AltCodeInvalid", "invitation code %r" % invite[:40]
        if mail and (len(mail) > ADDRESS_LENGTH or not ADDRESS.match(mail)):
            return "AddressInvalid", "mail address %r" % mail[:40]
    elif len(mail) > ADDRESS_LENGTH or not ADDRESS.match(mail):
        return "AddressInvalid", "mail address %r" % mail[:40]
    return None


class Refused(Exception):
    """A game request the account's state does not allow: answered with the failure reply (its
    message the code the client reads, when one is given), nothing changed."""

    def __init__(self, problem, code=None):
        super().__init__(problem)
        self.code = code


def sha1(text):
    return hashlib.sha1(text.encode("utf-8")).hexdigest()


def token_key(token):
    return hashlib.sha256(token.encode("utf-8")).hexdigest()


def compact(doc):
    """JSON as the account flow reads it: no space after a separator."""
    return json.dumps(doc, separators=(",", ":"))


def query_text(pairs):
    return "?" + "&".join("%s=%s" % pair for pair in pairs)


def counter_of(text):
    """The account flow's counter as a number, None when it is no signed 64-bit decimal."""
    number = int(text) if COUNTER_TEXT.match(text) else None
    return number if number is not None and -(1 << 63) <= number < (1 << 63) else None


# Each account path's failure reply, as its request in the account flow reads it.
REFUSALS = {
    "check": compact({"status": "refused"}),
    "login": query_text([("status", "0"), ("message", "refused")]),
    "refresh": compact({"status": "refused"}),
    "ping": "refused",
    "register": "refused",
    "register_alt": "refused",
    "register_third": "refused",
}


class Accounts:
    """The account flow's requests against the database; every answer is the text the flow reads."""

    def __init__(self, db, key):
        self.db = db
        self.key = key
        self.challenges = {}
        self.lock = threading.Lock()

    def decrypt(self, value):
        """A field the client encrypted: RSA PKCS #1 v1.5 over Base64 of the text; None when it does not decrypt."""
        try:
            inner = self.key.decrypt(base64.b64decode(value, validate=True), padding.PKCS1v15())
            return base64.b64decode(inner, validate=True).decode("utf-8")
        except Exception:  # noqa: BLE001 - any field that does not decrypt is refused
            return None

    def answer(self, name, fields, rules):
        """(reply text, problem or None) of an account path; None as text for no such path."""
        get = lambda key: fields.get(key, "")
        if name not in REFUSALS:
            return None, "no such account path"
        counter = counter_of(get("counter"))
        if counter is None:
            return REFUSALS[name], "counter %r is not a signed 64-bit number" % get("counter")[:40]
        if name == "ping":
            return "pong", None
        if name == "check":
            if self.account(get("account")) is None:
                return compact({"status": "unknown"}), "no such account"
            with self.lock:
                pending = self.pending_challenge(get("account"))
                if pending is not None and counter <= pending[1]:
                    return REFUSALS[name], "counter %d not above %d of the pending challenge: a replay" % (counter, pending[1])
                challenge = secrets.token_hex(8)
                self.challenges[get("account")] = (challenge, counter, time.monotonic())
            return compact({"status": "ok", "challenge": challenge}), None
        if name == "login":
            account = self.account(get("account"))
            with self.lock:
                pending = self.pending_challenge(get("account"))
                if pending is not None and counter <= pending[1]:
                    return REFUSALS[name], "counter %d not above %d of the check: a replay" % (counter, pending[1])
                self.challenges.pop(get("account"), None)
            challenge = pending[0] if pending else None
            first, _, second = (self.decrypt(get("password")) or "").partition(":")
            if account is None or challenge is None or first != account[1] or second != sha1(first + challenge):
                return query_text([("status", "0"), ("message", "wrong password")]), "login refused"
            token, expiry = self.new_session(get("account"))
            return query_text([("status", "1"), ("uid", str(account[0])), ("account", get("account")), ("token", token),
                               ("expiry", str(expiry)), ("lifetime", str(SESSION_SECONDS))]), None
        if name == "refresh":
            if self.session_account(get("account"), get("token")) is None:
                return compact({"status": "expired"}), "no such session"
            login = self.db.execute("SELECT login FROM sessions WHERE token = ?", (token_key(get("token")),)).fetchone()[0]
            token, expiry = self.new_session(get("account"), login)
            return compact({"status": "ok", "account": get("account"), "token": token, "expiry": str(expiry),
                               "lifetime": str(SESSION_SECONDS)}), None
        return self.register(name, get("channel") or get("account"), get("account"), self.decrypt(get("password")),
                             get("mail"), get("invite"), rules)

    def pending_challenge(self, name):
        """(challenge, the check's counter, its time) of the account's challenge still to use, else None."""
        pending = self.challenges.get(name)
        if pending is not None and time.monotonic() - pending[2] > CHALLENGE_SECONDS:
            del self.challenges[name]
            pending = None
        return pending

    def account(self, name):
        """(player id, secret) of a registered account, or None."""
        return self.db.execute("SELECT player, secret FROM accounts WHERE name = ?", (name,)).fetchone()

    def register(self, path, name, nickname, password, mail, invite, rules):
        problem = form_problem(path, nickname, name, password, mail, invite)
        if problem is not None:
            return problem
        with Transaction(self.db):
            if self.account(name) is not None:
                return "name taken", "name taken"
            player = (self.db.execute("SELECT MAX(player) FROM accounts").fetchone()[0] or 100000) + 1
            self.db.execute("INSERT INTO accounts VALUES (?, ?, ?, ?, ?)", (name, player, nickname, sha1(password + name), mail))
            start = rules["start"]
            self.db.execute("INSERT INTO players (account, gold, gems, next_id, run, run_stage) VALUES (?, ?, ?, 1, 0, 0)", (name, start["gold"], start["gems"]))
            for template in start["team"]:
                Game(self.db, rules, name).add_character(template)
        return "registered", None

    def new_session(self, name, login=None):
        """A new session of the account: a login's own, or one refreshed from the chain of the
        login named. Ended sessions and the chain's refreshed ones beyond its newest
        REFRESHED_KEPT are forgotten with their sequences."""
        token = secrets.token_hex(16)
        now = int(time.time())
        with Transaction(self.db):
            self.db.execute("INSERT INTO sessions (token, account, expiry, login) VALUES (?, ?, ?, ?)",
                            (token_key(token), name, now + SESSION_SECONDS, login or token_key(token)))
            dropped = self.db.execute("SELECT token, account FROM sessions WHERE expiry <= ? OR (login = ? AND token != login"
                                      " AND rowid NOT IN (SELECT rowid FROM sessions WHERE login = ? AND token != login"
                                      " ORDER BY rowid DESC LIMIT ?))", (now, login, login, REFRESHED_KEPT)).fetchall()
            for session, account in dropped:
                self.db.execute("DELETE FROM sessions WHERE token = ?", (session,))
                self.db.execute("DELETE FROM sequences WHERE account = ? AND session = ?", (account, session))
        return token, now + SESSION_SECONDS

    def session_account(self, name, token):
        """The account name of a live session of this account, else None."""
        row = self.db.execute("SELECT account FROM sessions WHERE token = ? AND account = ? AND expiry > ?",
                              (token_key(token), name, int(time.time()))).fetchone()
        return row[0] if row else None

    def registered(self, name):
        return self.account(name) is not None


class Transaction:
    """BEGIN IMMEDIATE ... COMMIT, or ROLLBACK when the block raises."""

    def __init__(self, db):
        self.db = db

    def __enter__(self):
        self.db.execute("BEGIN IMMEDIATE")
        return self.db

    def __exit__(self, kind, value, trace):
        self.db.execute("COMMIT" if kind is None else "ROLLBACK")
        return False


class Game:
    """One account's game: its state as reply parts and the requests that change it. The request
    handlers read their fields by value name and return the reply's members (labels as names)."""

    def __init__(self, db, rules, account):
        self.db = db
        self.rules = rules
        self.account = account

    def one(self, sql, *args):
        return self.db.execute(sql, (self.account,) + args).fetchone()

    def rows(self, sql, *args):
        return self.db.execute(sql, (self.account,) + args).fetchall()

    def next_id(self):
        number = self.one("SELECT next_id FROM players WHERE account = ?")[0]
        self.db.execute("UPDATE players SET next_id = next_id + 1 WHERE account = ?", (self.account,))
        return number

    def add_character(self, template):
        held = self.one("SELECT COUNT(*) FROM characters WHERE account = ?")[0]
        if held >= ROWS_KEPT:
            raise Refused("the account holds %d characters, the most it keeps" % held)
        number = self.next_id()
        self.db.execute("INSERT INTO characters VALUES (?, ?, ?, 1, 0)", (self.account, number, template))
        return number

    def add_item(self, template, count, grade=0):
        row = self.one("SELECT id, count FROM items WHERE account = ? AND template = ?", template)
        if row is not None and row[1] + count > COUNT_KEPT:
            raise Refused("the account holds %d of item %d, the most it keeps" % (row[1], template))
        if row is None and self.one("SELECT COUNT(*) FROM items WHERE account = ?")[0] >= ROWS_KEPT:
            raise Refused("the account holds %d items, the most it keeps" % ROWS_KEPT)
        if row is not None:
            self.db.execute("UPDATE items SET count = count + ? WHERE account = ? AND id = ?", (count, self.account, row[0]))
            return row[0]
        number = self.next_id()
        self.db.execute("INSERT INTO items VALUES (?, ?, ?, ?, ?)", (self.account, number, template, count, grade))
        return number

    def wallet(self):
        return self.one("SELECT gold, gems FROM players WHERE account = ?")

    def pay(self, gold, gems):
        have_gold, have_gems = self.wallet()
        if gold > have_gold or gems > have_gems:
            raise Refused("not enough gold or gems: %d and %d asked, %d and %d held" % (gold, gems, have_gold, have_gems))
        self.db.execute("UPDATE players SET gold = gold - ?, gems = gems - ? WHERE account = ?", (gold, gems, self.account))

    # ---- reply parts ----

    def status(self):
        gold, gems = self.wallet()
        return VIEW.members("GamePlayerStatusData", Currency1=gold, Currency2=gems, VersusTickets=self.tickets()[0])

    def player(self):
        player, nickname = self.one("SELECT player, nickname FROM accounts WHERE name = ?")
        gold, gems = self.wallet()
        team = [str(r[0]) for r in self.rows("SELECT id FROM characters WHERE account = ? ORDER BY id LIMIT 3")]
        members = {"Team%d" % (n + 1): team[n] for n in range(min(len(team), 3))}
        return VIEW.members("GameLoginPlayerInfoData", text_default=NO_CHANGE, PlayerId=player, AccountId=self.account,
                            Nickname=nickname, PlayerLevel=self.player_level(), Currency1=gold, Currency2=gems, VersusTickets=self.tickets()[0],
                            **members, **self.balances())

    def characters(self):
        return VIEW.table("GameLoginPlayerCharData", [dict(Uid=i, TemplateId=t, Level=level, Experience=exp, Quality=1)
                                                     for i, t, level, exp in self.rows("SELECT id, template, level, experience"
                                                                                       " FROM characters WHERE account = ? ORDER BY id")])

    def items(self):
        return VIEW.table("GameLoginPlayerItemData", [dict(Uid=i, TemplateId=t, Count=count, Grade=grade)
                                                     for i, t, count, grade in self.rows("SELECT id, template, count, grade FROM items"
                                                                                         " WHERE account = ? ORDER BY id")])

    def stages(self):
        return VIEW.table("GameLoginPlayerStageData", [dict(RowId=s, StageId=s, FinishedRuns=finished, WonRuns=won)
                                                      for s, finished, won in self.rows("SELECT stage, finished, won FROM stages"
                                                                                        " WHERE account = ? ORDER BY stage")])

    def friends(self):
        rows = self.db.execute("SELECT a.player, a.name, substr(a.nickname, 1, 10) FROM friends f JOIN accounts a ON a.name = f.friend"
                               " WHERE f.account = ? ORDER BY a.player LIMIT ?", (self.account, ROWS_KEPT)).fetchall()
        return VIEW.table("GameLoginPlayerFriendData", [dict(PlayerNumber=player, AccountId=name, Name=nickname, State=1)
                                                       for player, name, nickname in rows])

    def login(self, values):
        return VIEW.reply("Login", Account=self.player(), Characters=self.characters(),
                          Supporters=VIEW.table("GameLoginPlayerSupporterData", []), Items=self.items(),
                          StageProgress=self.stages(), Session=self.friends(),
                          Configuration=VIEW.table("GameLoginPlayerAchievementData", []))

    # ---- stages ----

    def stage_rule(self, text):
        rule = self.rules["stages"].get(str(text))
        if rule is None:
            raise Refused("no stage %s" % text)
        return rule

    def won(self, stage):
        row = self.one("SELECT won FROM stages WHERE account = ? AND stage = ?", stage)
        return row[0] if row else 0

    def enter_stage(self, values):
        stage = int(values["stageId"])
        rule = self.stage_rule(stage)
        if rule["required"] and not self.won(rule["required"]):
            raise Refused("stage %d needs stage %d cleared" % (stage, rule["required"]))
        self.pay(rule["cost"], 0)
        run = self.next_id()
        self.db.execute("UPDATE players SET run = ?, run_stage = ? WHERE account = ?", (run, stage, self.account))
        return VIEW.reply("EnterStage", runId=run, status=self.status())

    def open_run(self, values):
        """The stage of the open run the request names, closed; refused when it names no open run."""
        run, stage = self.one("SELECT run, run_stage FROM players WHERE account = ?")
        if run == 0 or str(run) != values["runId"] or str(stage) != values["stageId"]:
            raise Refused("run %s of stage %s is not the open one" % (values["runId"], values["stageId"]))
        self.db.execute("UPDATE players SET run = 0, won_run = 0 WHERE account = ?", (self.account,))
        self.db.execute("INSERT INTO stages VALUES (?, ?, 0, 0) ON CONFLICT DO NOTHING", (self.account, stage))
        return stage

    @staticmethod
    def result_values(values):
        """The result values of a finish (rewards A to C, finished, cleared, elapsed seconds,
        kills, best combo) as numbers; refused when one is no number the client sends."""
        numbers = []
        for name in ("rewardA", "rewardB", "rewardC", "finished", "won", "elapsedSeconds", "kills", "bestCombo"):
            text = values.get(name, "")
            if not re.fullmatch(r"-?[0-9]{1,10}", text) or not -(1 << 31) <= int(text) < (1 << 31):
                raise Refused("result value %s %r is no 32-bit number" % (name, text[:20]))
            numbers.append(int(text))
        if numbers[3] not in (0, 1) or numbers[4] not in (0, 1):
            raise Refused("finished %d and cleared %d are no flags" % (numbers[3], numbers[4]))
        return numbers

    def finish_stage(self, values):
        # The server decides the rewards from what happened: a win pays the stage's rewards, a
        # loss or a run given up pays nothing; the rewards the client claims are not taken.
        _, _, _, finished, cleared, _, kills, _ = self.result_values(values)
        if cleared and not finished:
            raise Refused("a stage cleared but not finished")
        if cleared and kills < self.rules.get("winKills", 1):
            raise Refused("a win claimed with %d kills" % kills)
        run = int(values["runId"]) if values["runId"].lstrip("-").isdigit() else 0
        stage = self.open_run(values)
        rule = self.stage_rule(stage)
        if finished:
            self.db.execute("UPDATE stages SET finished = finished + 1 WHERE account = ? AND stage = ?", (self.account, stage))
        items = {}
        marker = NO_CHANGE
        gold = experience = 0
        if cleared:
            first = self.won(stage) == 0
            gold = rule["firstGold"] if first else rule["repeatGold"]
            experience = rule["firstExperience"] if first else rule["repeatExperience"]
            self.db.execute("UPDATE stages SET won = won + 1 WHERE account = ? AND stage = ?", (self.account, stage))
            self.db.execute("UPDATE players SET gold = gold + ?, won_run = ? WHERE account = ?", (gold, run, self.account))
            if first and rule.get("firstItem"):
                marker = str(self.add_item(rule["firstItem"], 1))
                items = VIEW.reply("FinishStage", Items=self.items())
        rewards = self.team_rewards(experience)
        return dict(items, **VIEW.reply("FinishStage", resultText=gold, resultValue=experience, status=self.status(),
                                        rewards=rewards, StageProgress=self.stages(),
                                        StageReward=VIEW.members("GameStageResultData", gold=gold, itemUid=marker,
                                                                 characterUid=NO_CHANGE, supporterUid=NO_CHANGE)))

    def pay_retry(self, stage):
        """The result screen's paid retry after a win, once per won run: the stage's cost again for
        its second prize, the stage's reward item."""
        rule = self.stage_rule(stage)
        self.pay(rule["cost"], 0)
        self.db.execute("UPDATE players SET won_run = 0 WHERE account = ?", (self.account,))
        reply = VIEW.reply("LeaveStage", status=self.status(), rewards=VIEW.table("GameRewardItemListData", []))
        marker = NO_CHANGE
        item = rule.get("retryItem")
        if item:
            marker = str(self.add_item(item, 1))
            reply.update(VIEW.reply("LeaveStage", Items=self.items()))
        reply.update(VIEW.reply("LeaveStage", StageReward=VIEW.members(
            "GameStageResultData", prizeIndex=1 if item else 0, templateId=item or 0, count=1 if item else 0, itemUid=marker,
            characterUid=NO_CHANGE, supporterUid=NO_CHANGE)))
        return reply

    def team_rewards(self, experience):
        """The team's experience raised; the reward list of their new levels and experience."""
        team = self.rows("SELECT id FROM characters WHERE account = ? ORDER BY id LIMIT 3")
        for (member,) in team:
            self.db.execute("UPDATE characters SET experience = experience + ? WHERE account = ? AND id = ?",
                            (experience, self.account, member))
        return VIEW.table("GameRewardItemListData", [dict(Uid=i, Level=level, Experience=exp) for i, level, exp in
                                                    self.rows("SELECT id, level, experience FROM characters WHERE account = ? ORDER BY id LIMIT 3")])

    def quick_clear(self, values):
        # Only a stage won before is cleared without playing it: its cost, then its quick rewards.
        stage = int(values["stageId"])
        rule = self.stage_rule(stage)
        if not self.won(stage):
            raise Refused("stage %d is not won yet" % stage)
        self.pay(rule["cost"], 0)
        self.db.execute("UPDATE players SET gold = gold + ? WHERE account = ?", (rule["quickGold"], self.account))
        return VIEW.reply("ClearStage", rewards=self.team_rewards(rule["quickExperience"]), status=self.status())

    def leave_stage(self, values):
        run, stage = self.one("SELECT won_run, run_stage FROM players WHERE account = ?")
        if run and str(run) == values["runId"] and values["stageId"] in self.rules["stages"]:
            return self.pay_retry(int(values["stageId"]))
        self.open_run(values)
        return VIEW.reply("LeaveStage", status=self.status(), rewards=VIEW.table("GameRewardItemListData", []),
                          StageReward=VIEW.members("GameStageResultData", text_default=NO_CHANGE))

    # ---- the item mall ----

    def load_mall(self, values):
        rows = [["h"]]
        for entry in self.rules["mall"]:
            # Sale window (seconds from the reply's reading): ended, so the regular prices hold.
            rows.append(VIEW.row("GameItemmallData", Identifier=entry["id"], GrantKind=entry["kind"], Price1=entry["gold"],
                                 Price2=entry["gems"], PriceText="", GrantId=entry.get("grant", 0), GrantGrade=entry.get("grade", 0),
                                 GrantCount=entry.get("count", 0), Amount1=entry.get("addGold", 0), SaleStart=-604800,
                                 SaleEnd=-86400, Title=entry["title"], IconName="icon", NoticeText="", PackId="",
                                 Description="", BonusKind=""))
        return VIEW.reply("LoadItemMall", entries=rows)

    def buy(self, values):
        entry = next((e for e in self.rules["mall"] if e["id"] == values["productId"]), None)
        if entry is None:
            raise Refused("no mall entry %r" % values["productId"])
        self.pay(entry["gold"], entry["gems"])
        # The purchase result at the reply's root with its change markers; the list a marker names changed.
        markers = dict.fromkeys(("itemUid", "characterUid", "supporterUid"), NO_CHANGE)
        reply = {}
        if entry["kind"] == "item":
            markers["itemUid"] = self.add_item(entry["grant"], entry["count"], entry["grade"])
            reply = VIEW.reply("BuyItemMallItem", Items=self.items())
        elif entry["kind"] == "character":
            markers["characterUid"] = self.add_character(entry["grant"])
            reply = VIEW.reply("BuyItemMallItem", Characters=self.characters())
        self.db.execute("UPDATE players SET gold = gold + ? WHERE account = ?", (entry.get("addGold", 0), self.account))
        self.db.execute("INSERT INTO purchases (account, entry, gold, gems, time) VALUES (?, ?, ?, ?, ?)",
                        (self.account, entry["id"], entry["gold"], entry["gems"], int(time.time())))
        reply.update(VIEW.members("GameBuyItemmallData", ProductId=entry["id"], GrantCount=entry.get("count", 1), **markers))
        reply.update(VIEW.reply("BuyItemMallItem", status=self.status()))
        return reply

    # ---- other players ----

    # The ranking tab whose rows are the versus battles each player fought.
    VERSUS_RANKING = "versus"

    def ranking(self, values):
        # After the header the player's own row (its place, 0 when outside the list), then one row a
        # player by its player id, as the ranking page reads them: its place column shows the row's
        # place in the list. The versus list ranks the players who fought by their challenges won
        # (then fewer lost), its wins and losses columns those battles; the other lists rank every
        # player by the stages cleared, its wins column that count.
        if values.get("rankingKey") == self.VERSUS_RANKING:
            rows = self.db.execute("SELECT a.name, a.player, substr(a.nickname, 1, 10), SUM(b.won), COUNT(*) - SUM(b.won) AS lost"
                                   " FROM accounts a JOIN battles b ON b.account = a.name"
                                   " GROUP BY a.name ORDER BY SUM(b.won) DESC, lost, a.player LIMIT 50").fetchall()
            mine = self.db.execute("SELECT substr(a.nickname, 1, 10), COALESCE(SUM(b.won), 0), COUNT(b.number) - COALESCE(SUM(b.won), 0)"
                                   " FROM accounts a LEFT JOIN battles b ON b.account = a.name WHERE a.name = ?", (self.account,)).fetchone()
        else:
            rows = self.db.execute("SELECT a.name, a.player, substr(a.nickname, 1, 10), COALESCE(SUM(s.won), 0) AS cleared, 0 FROM accounts a"
                                   " LEFT JOIN stages s ON s.account = a.name"
                                   " GROUP BY a.name ORDER BY cleared DESC, a.player LIMIT 50").fetchall()
            mine = self.db.execute("SELECT substr(nickname, 1, 10), (SELECT COALESCE(SUM(won), 0) FROM stages WHERE account = a.name), 0"
                                   " FROM accounts a WHERE a.name = ?", (self.account,)).fetchone()
        ranked = [dict(PlayerId=player, Name=nickname, Position=place, Wins=wins, Losses=lost)
                  for place, (_, player, nickname, wins, lost) in enumerate(rows, 1)]
        place = next((n for n, row in enumerate(rows, 1) if row[0] == self.account), 0)
        own = dict(PlayerId=place, Name=mine[0], Position=place, Wins=mine[1], Losses=mine[2]) if mine else dict(PlayerId=0, Name="")
        return VIEW.reply("LoadRanking", ranking=VIEW.table("GameLoadRankingInfoData", [own] + ranked),
                          secondRanking=VIEW.table("GameLoadRankingTaoFaInfoData", []))

    # ---- friends: lists of players, requests and answers ----

    def players_part(self, names):
        """The friend pages' player lists of these accounts: one entry and one leader link (their
        first character) a player, no items."""
        entries, links = [], []
        for name in names[:ROWS_KEPT]:
            player, nickname = self.db.execute("SELECT player, substr(nickname, 1, 10) FROM accounts WHERE name = ?", (name,)).fetchone()
            cleared = self.db.execute("SELECT COUNT(*) FROM stages WHERE account = ? AND won > 0", (name,)).fetchone()[0]
            leader = self.db.execute("SELECT id, template, level FROM characters WHERE account = ? ORDER BY id LIMIT 1", (name,)).fetchone()
            if leader is None:
                continue
            entries.append(dict(AccountId="p%d" % player, TitleNumber=1, Level=0, Name=nickname, Cleared=cleared, AllyFlag=1))
            links.append(dict(Uid="c%d-%d" % (player, leader[0]), OwnerId="p%d" % player, TemplateId=leader[1], Grade=1,
                              Level=leader[2]))
        return VIEW.reply("LoadPlayerListA", Players=VIEW.table("GamePlayerEntryListData", entries),
                          PlayerCharacters=VIEW.table("GamePlayerLinkListData", links),
                          PlayerItems=VIEW.table("GamePlayerStatsListData", []))

    def names(self, sql, *args):
        return [row[0] for row in self.db.execute(sql, (self.account,) + args).fetchall()]

    def friend_names(self):
        return self.names("SELECT f.friend FROM friends f JOIN accounts a ON a.name = f.friend WHERE f.account = ? ORDER BY a.player LIMIT ?",
                          ROWS_KEPT)

    def friend_lists(self, values):
        return self.players_part(self.friend_names())

    def request_lists(self, values):
        """The friend requests sent to the player, oldest first."""
        return self.players_part(self.names("SELECT sender FROM friend_requests WHERE account = ? ORDER BY rowid LIMIT ?", ROWS_KEPT))

    def ally_lists(self, values):
        """The players one may take along: friends first, then the others by player id."""
        friends = self.friend_names()
        others = self.names("SELECT name FROM accounts WHERE name != ? ORDER BY player LIMIT ?", ALLIES_LISTED + len(friends))
        return self.players_part(friends + [n for n in others if n not in friends][:ALLIES_LISTED])

    def search_players(self, values):
        """The players of the id given, or else those whose nickname begins with the text given."""
        text = values["playerId"][1:] if values["playerId"].startswith("p") else values["playerId"]
        if text.isdigit():
            found = self.names("SELECT name FROM accounts WHERE name != ? AND player = ?", int(text))
        else:
            pattern = values["name"].replace("\\", "\\\\").replace("%", "\\%").replace("_", "\\_") + "%"
            found = self.names("SELECT name FROM accounts WHERE name != ? AND nickname LIKE ? ESCAPE '\\'"
                               " ORDER BY player LIMIT ?", pattern, ALLIES_LISTED) if values["name"] else []
        return self.players_part(found)

    def friend_summary(self, values):
        """The add-friend page's summary: the friend points (the server keeps none) and the number of friends."""
        return VIEW.members("GameBoardAData", FriendPoints=0, FriendCount=len(self.friend_names()))

    def friend_account(self, player):
        text = player[1:] if player.startswith("p") else player
        row = self.db.execute("SELECT name FROM accounts WHERE player = ?", (int(text) if text.isdigit() else -1,)).fetchone()
        if row is None or row[0] == self.account:
            raise Refused("no other player %r" % player)
        return row[0]

    def befriend(self, friend):
        for a, b in ((self.account, friend), (friend, self.account)):
            self.db.execute("INSERT INTO friends VALUES (?, ?) ON CONFLICT DO NOTHING", (a, b))
            self.db.execute("DELETE FROM friend_requests WHERE account = ? AND sender = ?", (a, b))

    def add_friend(self, values):
        """A friend request to the player named; when that player asked first, both are friends."""
        friend = self.friend_account(values["playerId"])
        if self.one("SELECT 1 FROM friends WHERE account = ? AND friend = ?", friend):
            raise Refused("%s is a friend already" % friend)
        if self.one("SELECT 1 FROM friend_requests WHERE account = ? AND sender = ?", friend):
            self.befriend(friend)
        else:
            self.db.execute("INSERT INTO friend_requests VALUES (?, ?) ON CONFLICT DO NOTHING", (friend, self.account))
        return {}

    def answer_friend(self, values):
        """The answer to a friend request the player got: 1 accepts it, anything else declines."""
        friend = self.friend_account(values["query"])
        if not self.one("SELECT 1 FROM friend_requests WHERE account = ? AND sender = ?", friend):
            raise Refused("no friend request from %s" % friend)
        if values["accept"] == "1":
            self.befriend(friend)
        else:
            self.db.execute("DELETE FROM friend_requests WHERE account = ? AND sender = ?", (self.account, friend))
        return {}

    def remove_friend(self, values):
        friend = self.friend_account(values["playerId"])
        if not self.one("SELECT 1 FROM friends WHERE account = ? AND friend = ?", friend):
            raise Refused("%s is no friend" % friend)
        self.db.execute("DELETE FROM friends WHERE (account = ? AND friend = ?) OR (account = ? AND friend = ?)",
                        (self.account, friend, friend, self.account))
        return {}

    # ---- versus: opponents, the challenge the server fights, its prizes ----

    def versus_rule(self, key):
        return self.rules["versus"][key]

    def tickets(self, account=None):
        """(tickets, the time the next one counts from) of the account, refilled one each
        ticketSeconds up to the most it holds."""
        account = account or self.account
        most, seconds, now = self.versus_rule("tickets"), self.versus_rule("ticketSeconds"), int(time.time())
        start = self.versus_rule("balances")
        self.db.execute("INSERT INTO versus VALUES (?, ?, ?, 0, 0, ?, ?) ON CONFLICT DO NOTHING",
                        (account, most, now, start["coins"], start["experience"]))
        held, since = self.db.execute("SELECT tickets, ticket_time FROM versus WHERE account = ?", (account,)).fetchone()
        if held < most and now - since >= seconds:
            gained = (now - since) // seconds
            held, since = (most, now) if held + gained >= most else (held + gained, since + gained * seconds)
            self.db.execute("UPDATE versus SET tickets = ?, ticket_time = ? WHERE account = ?", (held, since, account))
        return held, since

    def balances(self):
        """The three balances a challenge's costs are paid from, by their member names: the versus
        coins, the gold and the versus experience."""
        self.tickets()
        coins, experience = self.one("SELECT coins, experience FROM versus WHERE account = ?")
        return dict(VersusBalanceA=coins, VersusBalanceB=self.wallet()[0], VersusBalanceC=experience)

    def player_level(self):
        """The player's level: its highest character's, as the versus rows show every player's."""
        return self.one("SELECT COALESCE(MAX(level), 1) FROM characters WHERE account = ?")[0]

    def challenge_costs(self):
        """Costs A, B and C of a challenge, as the versus page works them out in single precision
        from the player's versus rank (the server ranks no one: 0), level and balances: A at most a
        thousandth of the coins, B at most a hundredth of the gold, C 10 a level."""
        balance, level, rank = self.balances(), self.player_level(), 0
        a = min(single(50.0 * (rank + 1)), single(single(0.001) * single(balance["VersusBalanceA"])))
        b = min(single(50.0 * level), single(single(0.01) * single(balance["VersusBalanceB"])))
        return int(a), int(b), 10 * level

    def team_of(self, account):
        return self.db.execute("SELECT id, template, level FROM characters WHERE account = ? ORDER BY id LIMIT 3", (account,)).fetchall()

    def played_today(self, opponent):
        midnight = int(time.time()) // 86400 * 86400
        return self.one("SELECT COUNT(*) FROM battles WHERE account = ? AND opponent = ? AND time >= ?", opponent, midnight)[0]

    def versus_targets(self, values):
        """A page of opponents: tab 0 every other player, tab 1 the friends, tab 2 the players who
        beat the player (the latest first); each with its level, wins, the challenges of today and their limit."""
        tab, first, count = (int(values[k]) if values[k].lstrip("-").isdigit() else 0 for k in ("tab", "firstRow", "rowCount"))
        first, count = max(first, 0), min(max(count, 0), TARGETS_LISTED)
        if tab == 1:
            names = self.friend_names()
        elif tab == 2:
            names = self.names("SELECT name FROM (SELECT opponent AS name, number FROM battles WHERE account = ? AND won = 0"
                               " UNION ALL SELECT account, number FROM battles WHERE opponent = ? AND won = 1)"
                               " GROUP BY name ORDER BY MAX(number) DESC LIMIT ?", self.account, ROWS_KEPT)
        else:
            names = self.names("SELECT name FROM accounts WHERE name != ? ORDER BY player LIMIT ?", first + count)
        rows = []
        for name in names[first:first + count]:
            player, nickname = self.db.execute("SELECT player, substr(nickname, 1, 10) FROM accounts WHERE name = ?", (name,)).fetchone()
            level = self.db.execute("SELECT COALESCE(MAX(level), 1) FROM characters WHERE account = ?", (name,)).fetchone()[0]
            self.tickets(name)
            wins = self.db.execute("SELECT wins FROM versus WHERE account = ?", (name,)).fetchone()[0]
            rows.append(dict(PlayerId="p%d" % player, Name=nickname, Level=level, Score=wins, ChallengesToday=self.played_today(name),
                             ChallengeLimit=self.versus_rule("dailyLimit"), DefenceLimit=1))
        return VIEW.reply("FindVersusTarget", targets=VIEW.table("GameVersusTargetData", rows))

    def versus_status(self, values):
        return VIEW.reply("LoadVersusCharStatus", statuses=VIEW.table(
            "GameVersusCharStatusData", [dict(Uid=i, Status=level) for i, _, level in self.team_of(self.account)]))

    def fight(self, right, left):
        """The battle of two teams of (id, level) as the army battle replays it, the player's on
        the right: each round every squad standing, right and left by turns, strikes the first
        enemy standing; after the rounds or when a side has fallen, the side with more troops
        wins. The log rows and the winner (+1 right, -1 left, 0 even)."""
        troops = {str(i): self.versus_rule("troopsPerLevel") * level for i, level in right + left}
        power = {str(i): self.versus_rule("powerPerLevel") * level for i, level in right + left}
        sides = ([str(i) for i, _ in right], [str(i) for i, _ in left])
        order = [squad for pair in zip_longest(*sides) for squad in pair if squad is not None]
        total = lambda side: sum(troops[s] for s in side)
        log = []
        for round_number in range(1, self.versus_rule("rounds") + 1):
            log.append(dict(EventKind=0, Value=round_number, AttackerId="", TargetId=""))
            if not total(sides[0]) or not total(sides[1]):
                break
            for squad in order:
                enemies = [e for e in sides[1 if squad in sides[0] else 0] if troops[e] > 0]
                if troops[squad] <= 0 or not enemies:
                    continue
                target = enemies[0]
                struck = min(power[squad], troops[target])
                troops[target] -= struck
                result = struck | (DESTROYED if troops[target] == 0 else 0)
                log.append(dict(EventKind=2, AttackerId=squad, TargetId=target, TargetResult=result, TargetAmount=struck,
                                AttackerTroops=troops[squad], TargetTroops=troops[target]))
                if not total(sides[0]) or not total(sides[1]):
                    break
            if not total(sides[0]) or not total(sides[1]):
                break
        winner = (total(sides[0]) > total(sides[1])) - (total(sides[0]) < total(sides[1]))
        log.append(dict(EventKind=1, Value=winner, AttackerId="", TargetId=""))
        return VIEW.table("GameVersusTeamEntryData", log), winner

    def challenge(self, values):
        """The challenge of the opponent named: one ticket, refused without one or past the day's
        limit against that opponent; the server fights it, keeps its outcome and answers both
        teams and the log."""
        opponent = self.friend_account(values["playerId"])
        if self.played_today(opponent) >= self.versus_rule("dailyLimit"):
            raise Refused("%s challenged %d times today" % (opponent, self.versus_rule("dailyLimit")), "-42")
        held, since = self.tickets()
        costs, balance = self.challenge_costs(), self.balances()
        held_balances = (balance["VersusBalanceA"], balance["VersusBalanceB"], balance["VersusBalanceC"])
        for code, (name, cost, holding) in enumerate(zip(("coins", "gold", "experience"), costs, held_balances), 1):
            if holding < cost:
                raise Refused("the challenge costs %d %s, %d held" % (cost, name, holding), "-%d" % code)
        if held < 1:
            raise Refused("no versus ticket left")
        if held >= self.versus_rule("tickets"):
            since = int(time.time())
        player = self.one("SELECT player FROM accounts WHERE name = ?")[0]
        other, nickname = self.db.execute("SELECT player, substr(nickname, 1, 10) FROM accounts WHERE name = ?", (opponent,)).fetchone()
        # The opponent's characters by ids of their own: the army battle tells squads by their ids.
        mine = [(str(i), template, level) for i, template, level in self.team_of(self.account)]
        theirs = [("%d-%d" % (other, i), template, level) for i, template, level in self.team_of(opponent)]
        log, winner = self.fight([(i, level) for i, _, level in mine], [(i, level) for i, _, level in theirs])
        won = 1 if winner > 0 else 0
        self.db.execute("UPDATE versus SET tickets = ?, ticket_time = ?, wins = wins + ?, losses = losses + ?, coins = coins - ?,"
                        " experience = experience - ? WHERE account = ?", (held - 1, since, won, 1 - won, costs[0], costs[2], self.account))
        self.pay(costs[1], 0)
        battle = self.db.execute("INSERT INTO battles (account, opponent, won, prized, extra, time) VALUES (?, ?, ?, 0, 0, ?)",
                                 (self.account, opponent, won, int(time.time()))).lastrowid
        ids = lambda team: [t[0] for t in team] + [NO_CHANGE] * (3 - len(team))
        # Each member's battle figures as the army battle reads them: troops, the strike's low and
        # high, defence, critical and speed.
        members = [dict(OwnerId=owner, Uid=i, TemplateId=template, Level=level, Rank=1,
                        BattleStat1=self.versus_rule("troopsPerLevel") * level, BattleStat2=self.versus_rule("powerPerLevel") * level,
                        BattleStat3=self.versus_rule("powerPerLevel") * level, BattleStat6=VERSUS_SPEED)
                   for owner, team in ((player, mine), (other, theirs)) for i, template, level in team]
        # The header at the reply's root: the battle, both teams, the balances after the costs,
        # the tickets left, the time the next ticket counts from and 1 for a win.
        (mine1, mine2, mine3), (theirs1, theirs2, theirs3) = ids(mine), ids(theirs)
        header = VIEW.members("GameVersusTeamData", BattleId=battle, OpponentId="p%d" % other, PlayerTeam1=mine1,
                              PlayerTeam2=mine2, PlayerTeam3=mine3, Unread1=player, OpponentName=nickname, OpponentTeam1=theirs1,
                              OpponentTeam2=theirs2, OpponentTeam3=theirs3, VersusTickets=held - 1, Unread6=since,
                              Unread7=won, **self.balances())
        header.update(VIEW.reply("LoadVersusTeam", VersusTeamCharacters=VIEW.table("GameVersusTeamCharData", members),
                                 VersusLog=log))
        return header

    def open_battle(self, values):
        """(number, won, prized, extra) of the player's last battle when the request names it; refused otherwise."""
        row = self.one("SELECT number, won, prized, extra FROM battles WHERE account = ? ORDER BY number DESC LIMIT 1")
        if row is None or str(row[0]) != values["battleId"]:
            raise Refused("battle %r is not the player's last" % values["battleId"][:20])
        return row

    def grant_prize(self, prize):
        """The prize ({index, kind, count}: gold, gems or the team's experience) given; the
        stage result that names it."""
        kind, count = prize["kind"], prize["count"]
        if kind in (1, 2):
            self.db.execute("UPDATE players SET gold = gold + ?, gems = gems + ? WHERE account = ?",
                            (count if kind == 1 else 0, count if kind == 2 else 0, self.account))
        return VIEW.reply("SubmitBattleResult", status=self.status(), rewards=self.team_rewards(count if kind == 6 else 0),
                          StageReward=VIEW.members("GameStageResultData", text_default=NO_CHANGE, prizeIndex=prize["index"],
                                                   kind=kind, count=count))

    def battle_prize(self, values):
        """The free panel after a won battle, once: the rules' win prize."""
        number, won, prized, _ = self.open_battle(values)
        if not won or prized:
            raise Refused("battle %d is %s" % (number, "lost" if not won else "prized already"))
        self.db.execute("UPDATE battles SET prized = 1 WHERE number = ?", (number,))
        return self.grant_prize(self.versus_rule("winPrize"))

    def extra_prize(self, values):
        """The paid extra spin after a battle, once: its price in gems, then the rules' prize for a won or lost battle."""
        number, won, _, extra = self.open_battle(values)
        if extra:
            raise Refused("battle %d had its extra spin" % number)
        outcome = "won" if won else "lost"
        self.pay(0, self.versus_rule("extraPrice")[outcome])
        self.db.execute("UPDATE battles SET extra = 1 WHERE number = ?", (number,))
        return self.grant_prize(self.versus_rule("extraPrize")[outcome])


# The requests an account's state answers; the others keep their catalogue replies.
HANDLERS = {
    "Login": Game.login,
    "EnterStage": Game.enter_stage,
    "FinishStage": Game.finish_stage,
    "LeaveStage": Game.leave_stage,
    "ClearStage": Game.quick_clear,
    "LoadItemMall": Game.load_mall,
    "BuyItemMallItem": Game.buy,
    "LoadRanking": Game.ranking,
    "LoadPlayerListA": Game.friend_lists,
    "LoadPlayerListB": Game.request_lists,
    "LoadPlayerListC": Game.ally_lists,
    "AnswerPlayer": Game.search_players,
    "SendPlayerAction": Game.add_friend,
    "FindPlayer": Game.answer_friend,
    "LoadBoardA": Game.friend_summary,
    "UndoPlayerAction": Game.remove_friend,
    "FindVersusTarget": Game.versus_targets,
    "LoadVersusCharStatus": Game.versus_status,
    "LoadVersusTeam": Game.challenge,
    "SubmitBattleResult": Game.battle_prize,
    "DrawExtraPrize": Game.extra_prize,
}


def single(value):
    """The value rounded to single precision, as the game works out a challenge's costs."""
    return struct.unpack("<f", struct.pack("<f", value))[0]


def load_rules(path=DEFAULT_RULES):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def create_tables(db):
    db.executescript(SCHEMA)


def forget(db):
    for table in ("sequences", "accounts", "sessions", "players", "characters", "items", "stages", "purchases", "friends",
                  "friend_requests", "versus", "battles"):
        db.execute("DELETE FROM " + table)
