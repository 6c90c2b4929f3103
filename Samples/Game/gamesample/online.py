"""The objects of online play in the start-up scene, inactive until the game plays online: the
server connection with the session mediator, the account flow and the session holder on one
object, the account flow's event hub on another; and the connection watcher on the GUI objects
of the start-up and menu scenes (offline it subscribes to nothing)."""
import json
import os

from gamesample.common import add_gui_behaviours, game_object

CATALOGUE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "Managed", "Game", "Server",
                         "ServerCatalogue.json")

SCRIPTS = ["GameConnection", "AccountFlow", "GlobalEvents", "SessionDataHolder", "OnlinePlaySwitch"]
ONLINE, EVENTS, SWITCH, STARTUP_WATCHER = 7000, 7020, 7030, 7040
MENU_WATCHER = 7050
# The account flow's paths under the game server's account path.
ACCOUNT_PATHS = {"checkAccountPath": "check", "loginPath": "login", "taskEPath": "task_e", "taskFPath": "task_f",
                 "registerPath": "register", "registerAlternativePath": "register_alt",
                 "registerThirdPath": "register_third", "refreshPath": "refresh", "taskGPath": "task_g",
                 "taskAPath": "task_a", "pingPath": "ping", "taskBPath": "task_b", "taskCPath": "task_c",
                 "taskDPath": "task_d"}


def url_table():
    """The connection's table of request paths, from the catalogue; its base address is the settings'."""
    with open(CATALOGUE, encoding="utf-8") as f:
        paths = json.load(f)["urls"]["paths"]
    return dict({"BaseUrl": ""}, **{"Path%d" % n: path for n, path in enumerate(paths, 1)})


def inactive(objects):
    objects[0]["fields"]["m_IsActive"] = 0
    return objects


def add_to_startup(objects, scripts):
    objects = list(objects)
    objects += inactive(game_object("Account Events", EVENTS, [{"m_Script": scripts["GlobalEvents"]}]))
    objects += inactive(game_object("Online", ONLINE, [
        {"m_Script": scripts["GameConnection"], "urls": url_table()},
        {"m_Script": scripts["GameMediator"]},
        {"m_Script": scripts["SessionDataHolder"]},
        {"m_Script": scripts["AccountFlow"], "notificationObject": "#%d" % EVENTS,
         "server": dict(ACCOUNT_PATHS, baseAddress=""),
         "textIndexes": {"section": "Account", "lines": list(range(11))}, "statusDisplaySeconds": 3.0,
         # The login and registration pages are the sample's account window.
         "windowShown": 0},
    ]))
    # The event hub first: the account flow finds it by name when it wakes.
    objects += game_object("Online Switch", SWITCH, [{"m_Script": scripts["OnlinePlaySwitch"],
                                                      "onlineObjects": ["#%d" % EVENTS, "#%d" % ONLINE]}])
    add_gui_behaviours(objects, STARTUP_WATCHER, [{"m_Script": scripts["GUIConnectionStateHandler"]}])
    return objects


def add_to_menu(objects, scripts):
    add_gui_behaviours(objects, MENU_WATCHER, [{"m_Script": scripts["GUIConnectionStateHandler"]}])
    return objects
