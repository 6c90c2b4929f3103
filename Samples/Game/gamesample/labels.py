"""The words on the sample's buttons, baked into copies of the buttons' pictures when the bundle is
written: ImageMagick draws each word in the sample's font (DejaVu Sans Bold), centred, dark or white,
whichever stands out more from the picture; a word under 4.5:1 stops the build. A widget keeps its pictures' sizes; fully transparent pictures
(touch areas) stay bare. No word is drawn smaller on the screen than the menu bar's captions (its
size in pixels, the font's em, as drawn: the picture's size scaled to its widget's), less
SIZE_SLACK: on a low picture the word's box grows towards the picture's height until it is, and
a word its box's width keeps smaller stops the build. The sizes are written beside the scenes
(WORD_SIZES), where the test drive finds the captions' size for the texts the GUI draws."""
import fnmatch
import os
import struct
import subprocess
import zlib

from gamesample.common import MIN_CONTRAST, SHARED, contrast, given_rows, texture
from gamesample import itemmall, localdata, records
from gamesample.menu import FONT_FILE

# "panel/widget" (shell patterns allowed) or the name of a scene object with a touch button -> its
# word; a tuple gives one word per picture (None leaves that picture bare).
LABELS = {
    "SoundChoice/Yes": "Yes", "SoundChoice/No": "No",
    "Title/Start": "Start", "Title/Prompt": "Tap to start", "Title/Banner": "Vorna Game Sample",
    "Login/Start": "Start", "Login/Register": "Register", "Login/Web1": "Web 1",
    "Login/AccountCaption": "Account id", "Login/PasswordCaption": "Password",
    "Login/Notice": "Notice", "Login/Web2": "Web 2", "Name/Start": "Start",
    "Name/Caption": "Your name (letters, digits)",
    "LoginMenu/Options": "Options", "LoginMenu/Info": "About",
    "Register/NicknameLabel": "Nickname", "Register/AccountIdLabel": "Account id", "Register/PasswordLabel": "Password",
    "Register/RepeatLabel": "Password again", "Register/AddressLabel": "Mail address", "Register/AltCodeLabel": "Code",
    "Register/NicknameMark": ("1 to 10 letters or digits", "OK"),
    "Register/AccountIdMark": ("6 or more letters or digits, a letter first", "OK"),
    "Register/PasswordMark": ("6 or more letters or digits", "OK"),
    "Register/RepeatMark": ("The same password again", "OK"),
    "Register/AddressMark": ("A full mail address", "OK"),
    "Register/AltCodeMark": ("The code you were given", "OK"),
    "Register/Submit": "Submit", "Register/Clear": "Clear", "Register/Close": "Close",
    "Options?/Credits": "Credits", "Options?/Info1": "Game", "Options?/Info2": "About", "Options?/Quit": "Quit",
    "Options?/Notice1": "Notice", "Options?/Notice2": "Notice 2", "Options?/Close": "Close",
    "Options?/MusicOn": "On", "Options?/MusicOff": "Off", "Options?/SoundOn": "On", "Options?/SoundOff": "Off",
    "Options?/MusicCaption": "Music", "Options?/SoundCaption": "Sound effects",
    "Login/Remember": "Remember",
    # The pop-up's pictures by button kind: the first kind's pair, then the second's.
    "PopupQueueDialog/ButtonTextures": ("OK", "OK", "Cancel", "Cancel"),
    "CurrencyBarPanel/Shop1Button": "+ Gold", "CurrencyBarPanel/Shop2Button": "+ Gems",
    "CurrencyBarPanel/Caption1": "Gold", "CurrencyBarPanel/Caption2": "Gems",
    "HomeMain/CounterCaption": "Points", "HomeMain/SupportersCaption": "Allies", "HomeMain/SlotsCaption": "Ally slots",
    # The not-enough overlay: what is short, and each product with what it gives at its price.
    "PurchasePanel/Heading": "Not enough gems. Buy gems?", "ExchangePanel/Heading": "Not enough gold. Exchange gems?",
    "PurchasePanel/Product1Button": "%d gems\n%s" % (localdata.SHOP_PRODUCTS[0][1], localdata.SHOP_PRICES[0]),
    "PurchasePanel/Product2Button": "%d gems\n%s" % (localdata.SHOP_PRODUCTS[1][1], localdata.SHOP_PRICES[1]),
    "PurchasePanel/Product3Button": "%d gems\n%s" % (localdata.SHOP_PRODUCTS[2][1], localdata.SHOP_PRICES[2]),
    "*Panel/SwitchButton": "Shop", "*Panel/CloseButton": "Close",
    "ExchangePanel/ExchangeButton": "10 gems: 12000 gold",
    "MenuBar/Nav0": "Home", "MenuBar/Nav1": "Map", "MenuBar/Nav2": "List", "MenuBar/Nav5": "Vs", "MenuBar/Nav6": "Rank",
    "MenuBar/Nav8": "Cards", "MenuBar/Nav9": "Record", "MenuBar/Nav10": "Bonus", "MenuBar/Nav11": "Quests",
    "MenuBar/Nav12": "Lottery", "MenuBar/Nav13": "Fusion", "MenuBar/Nav7": "Friends",
    "FriendTabs/InfoCaption": "Friend points", "FriendTabs/CountCaption": "Friends",
    "FriendSearchBar/SearchCaption": "Name", "FriendSearchBar/Offline": "Friends come from the game server",
    "FriendSearchBar/EmptyFriends": "No friends yet: find players on Search", "FriendSearchBar/EmptyRequests": "No friend requests for you",
    "FriendSearchBar/EmptySearch": "No player found: type a name, press Search",
    "FriendList/RemoveButton": "Remove", "FriendList/AddButton": "Add", "FriendList/AcceptButton": "Accept",
    "LotteryPanel/LotteryCurrencyButton": "Draw", "LotteryPanel/LotteryTicketButton": "Ticket",
    "EventTicketPanel/EventMainButton": "Play", "EventTicketPanel/EventLinkButton": "Notes",
    "CardPickPanel/PaySecondPick": "1000 gold", "CardPickPanel/PayThirdPick": "3000 gold", "CardPickPanel/PayLaterPick": "20 gems",
    # The inventory card's action buttons: raise its level, upgrade it with materials, open a pack,
    # put it in the team or take it out, let it go.
    "InventoryList/Grow": "Level", "InventoryList/Work": "Forge", "InventoryList/Open": "Open",
    "InventoryList/Assign": "Add", "InventoryList/Unassign": "Out", "InventoryList/Discard": "Drop",
    "CardPickPanel/Back": "Back", "ShardTabs/ShardTabUnits": "Units", "ShardTabs/ShardTabItems": "Items",
    "ShardTabs/BackButton": "Back", "FusionPanel/FuseButton": "Fuse",
    "ShardList/ShardUpgradeButton": ("Upgrade", "Upgrade"), "ShardList/ShardDetails": ("Details", "Details"),
    "HomeMain/Stages": "Stages", "HomeMain/Team": "Team", "HomeMain/Upgrade": "Upgrade", "HomeMain/Shop": "Shop",
    "HomeMain/Web1": "News", "HomeMain/Web2": "Help", "HomeMain/Options": "Options",
    "HomeSide/QuickStart": "Quick play", "HomeSide/Ranking": "Ranking", "HomeSide/Notices": "Notices",
    "HomeSide/Last": "Play next", "HomeSide/EventsPicture": "Events",
    "ChapterMain/Mode0": "Normal", "ChapterMain/Mode1": "Hard", "ChapterMain/PrevPage": "Previous",
    "ChapterMain/NextPage": "Next", "ChapterMain/Shop": "Shop",
    # A picture per chapter entry.
    "ChapterList/Chapter": ("Chapter 1", "Chapter 2"),
    "StageSelect/Prev": "Prev", "StageSelect/Next": "Next", "StageSelect/Back": "Back", "StageSelect/Start": "Start",
    "StageListTabs/Tab1": "Normal", "StageListTabs/Tab2": "Hard", "StageListTabs/Reset": "Reset",
    "StageListRows/Clear": "Go", "StageListAreas/AreaList": "Chapter 1",
    "VersusMain/Back": "Back", "VersusMain/NextPage": "Next", "VersusMain/Tab0": "Rivals", "VersusMain/Tab1": "Friends",
    "VersusMain/Tab2": "Records", "VersusMain/Challenge": "Fight", "VersusMain/CostCaption": "A fight costs",
    "RankingTabs/Tab0": "Level", "RankingTabs/Tab1": "Power", "RankingTabs/Tab2": "Versus", "RankingTabs/Tab3": "Weekly",
    "RankingTabs/Tab4": "Special", "RankingHeads/WinRateHead": "Win rate", "RankingHeads/WinsHead": "Wins",
    "NoticeTabs/Tab0": "News", "NoticeTabs/Tab1": "Events", "NoticeTabs/Tab2": "Help",
    "clearPanel/Double": "Double", "clearPanel/Leave": "Leave", "overPanel/Leave": "Leave",
    "clearPanel/TimeCaption": "Clear time", "clearPanel/CountCaption": "Gold",
    "overPanel/OverPictureA": ("Defeat", "Battle left"), "overPanel/OverPictureB": "No reward",
    "LevelUpExit/Retry": "Retry", "LevelUpExit/Menu": "Menu", "LevelUpExit/Shop": "Shop", "LevelUpExit/Home": "Home",
    "LevelUpExit/Next": "Next", "LevelUpSlots/Menu": "Level up",
    "UpgradeMenu/UpgradeCharacter": "Units", "UpgradeMenu/UpgradeItem": "Items", "UpgradeMenu/UpgradeOther": "Others",
    "UpgradePage/UpgradeButton": "Upgrade", "UpgradePage/Pick": "Pick",
    "UpgradeSlots/RowTab1": "Row 1", "UpgradeSlots/RowTab2": "Row 2", "UpgradeSlots/RowTab3": "Row 3",
    "UpgradeSlots/Open": "Open", "UpgradeSlots/Insert": "Insert", "UpgradeSlots/Remove": "Remove",
    "UpgradeSlots/CancelChoice": "Cancel",
    "InventoryTabs/TabUnits": "Units", "InventoryTabs/TabWeapons": "Weapons", "InventoryTabs/TabOthers": "Others",
    "InventoryTabs/TabBattleItems": "Battle", "InventoryTabs/TabArmor": "Armor", "InventoryTabs/Sort": "Sort",
    "FormationMember/TotalACaption": "Attack", "FormationMember/TotalBCaption": "Defence",
    "FormationMember/TeamPowerCaption": "Power", "FormationActions/Member": "Member", "FormationActions/GearCaption": "Gear",
    "FormationActions/BattleItemsCaption": "Battle items", "FormationActions/ViewerToggle": "View", "FormationDetailA/Skills": "Skills",
    "FormationDetailB/Record": "Record", "SelectHeaderPanel/SortButton": "Sort", "SelectHeaderPanel/SelectClearButton": "Clear",
    "MallTabs/TabCharacters": "Units", "MallTabs/TabSupporters": "Allies", "MallTabs/TabSpecial": "Special",
    "MallTabs/TabItems": "Items", "MallTabs/TabConsumables": "Use", "MallTabs/TabPacks": "Packs",
    "MallTabs/TabLimited": "Limited", "MallTabs/TabStore": "Store", "MallTabs/TabExtra": "Extra", "MallTabs/TabTier": "Tier",
    "MallHeader/Back": "Back", "MallList/Buy": "Buy", "MallTier/TierBuy": "Buy",
    # The tier page: the three membership steps, what the chosen one gives for its price in gems,
    # and the mall's web page.
    "MallTier/TierOption0": "Member 1", "MallTier/TierOption1": "Member 2", "MallTier/TierOption2": "Member 3",
    "MallTier/TierChoice": tuple("Member %d: %s, %d gems" % (n + 1, "7 days" if n == 0 else "10 days more", price)
                                 for n, price in enumerate(itemmall.TIER_PRICES)),
    "MallTier/Link": "Web page", "MallStorePage/Link": "Web page",
    # The store and pack pages' offers (the catalogue's store offers 1-5 and gold packs 1-5): the
    # big one and the grid's four, as the pages place the catalogue's slots, with what each gives
    # and, for the packs, its price in gems.
    "MallStorePage/BigPicture": ("Gem offer 4: 200 gems", "Gem offer 4: 200 gems"), "MallStorePage/BigBuy": "Buy " + itemmall.GEM_OFFER_PRICES[3],
    "MallStorePage/GridPictureButton": ("Gem offer 5: 250 gems", "Gem offer 3: 150 gems", "Gem offer 2: 100 gems", "Gem offer 1: 50 gems"),
    "MallStorePage/GridBuy": tuple("Buy " + itemmall.GEM_OFFER_PRICES[n] for n in (4, 2, 1, 0)),
    "MallPackPage/BigPicture": ("Gold pack 5: 5000 gold", "Gold pack 5: 5000 gold"), "MallPackPage/BigBuy": "Buy 25 gems",
    "MallPackPage/GridPictureButton": ("Gold pack 4: 4000 gold", "Gold pack 3: 3000 gold", "Gold pack 2: 2000 gold", "Gold pack 1: 1000 gold"),
    "MallPackPage/GridBuy": ("Buy 20 gems", "Buy 15 gems", "Buy 10 gems", "Buy 5 gems"),
    "FriendTabs/TabFriends": "Friends", "FriendTabs/TabRequests": "Requests", "FriendTabs/TabSearch": "Search",
    "FriendTabs/TabShop": "Shop", "FriendSearchBar/SearchButton": "Search", "FriendList/RefuseButton": "Refuse",
    "FriendShop/BuyButton": "Buy", "FriendShop/ContentsButton": "Contents", "AddFriendEntry/BackButton": "Back",
    "AddFriendEntry/RequestButton": "Request", "*/AllyBackButton": "Back",
    "RecordProfilePanel/RecordGiftButton": "Gift", "RecordProfilePanel/RecordTierUpButton": "Tier up",
    "RecordFooterPanel/RecordTab0": "Profile", "RecordFooterPanel/RecordTab1": "Stats",
    "BonusMainPanel/BonusClaimButton*": "Claim", "BonusMainPanel/BonusLockCover": "Members only: tap to join",
    "QuestListPanel/ClaimButton": "Claim",
    "AchievementTabBar/QuestsTab": "Quests", "AchievementTabBar/CollectionTab": "Collection",
    "CollectionPanel/FilterAllTab": "All", "CollectionPanel/FilterCharactersTab": "Units",
    "CollectionPanel/FilterSupportersTab": "Allies", "CollectionPanel/FilterItemsTab": "Items",
    "CompetitionResultPanel/Retry": "Retry", "CompetitionResultPanel/Continue": "Continue",
    "CompetitionResultPanel/Leave": "Leave", "CompetitionResultPanel/RankButton": "Ranks",
    "CompetitionResultPanel/PlayerButton": "Player", "*Panel/Close": "Close", "*Panel/Send": "Send",
    "Attack Button": "Attack", "Move Button": "Move", "Skill Button": "Skill", "Pause Button": "Pause",
    "Zoom Button": "Zoom", "Supporter Button": "Ally", "Item Slot Button": "Item",
    "Member Button 0": "Unit 1", "Member Button 1": "Unit 2",
    "Resume Button": "Resume", "Quit Button": "Quit", "Confirm Yes Button": "Yes", "Confirm No Button": "No",
    "Continue Button": "Continue", "Give Up Button": "Give up",
    # The record, bonus and achievement pages' tabs: the five weekly tracks (everyone's, the gem
    # track, the three membership levels') and the quests.
    "BonusTabPanel/RecordsTab1": "Daily", "BonusTabPanel/BonusTab1": "Gems", "*/RecordsTab2": "Member 1",
    "*/RecordsTab3": "Member 2", "*/RecordsTab4": "Member 3", "BonusTabPanel/QuestsTab": "Quests",
    "AchievementTabBar/RecordsTab1": "Daily",
    # The lists that stay empty offline say why.
    "VersusMain/Offline": "Opponents come from the game server", "RankingOffline/Offline": ("Rankings come from the game server", "No one ranked yet: no battle fought"),
    "NoticeTabs/Offline": "Offline: no notices",
    # The chapter map's picture of the mode shown, a picture a mode.
    "ChapterMain/ModePicture": ("Normal mode", "Hard mode"),
    # The battle's result and level-up figures (their own block).
    "clearPanel/GradeCaption": "Grade", "clearPanel/RewardCaption": "Reward", "overPanel/GradeCaption": "Grade",
    # The grade emblems, a letter each (no unit down reads A); a defeat's emblem reads D.
    "clearPanel/Grade": ("A", "B", "C"), "overPanel/Grade": "D",
    "LevelUpCaptions/LevelCaption": "Level", "LevelUpCaptions/NextCaption": "Next",
    "LevelUpCaptions/GoldCaption": "Gold", "LevelUpCaptions/GemsCaption": "Gems",
    # The upgrade page's figures: a character's first two primary values or an item's attack range
    # (the caption picture a card kind), then the two prices.
    "UpgradePage/StatIconA": ("STR", "Min attack"), "UpgradePage/StatIconB": ("VIT", "Max attack"),
    "UpgradePage/Cost1Caption": "Gold", "UpgradePage/Cost2Caption": "Gems",
}
# The record page's captions, named with their figures.
LABELS.update(records.CAPTIONS)
# Each menu page's heading (headings.py places them), by page.
HEADINGS = {
    "Home": "Home", "Chapter": "Chapter map", "StageSelect": "Stage", "StageList": "Stage list", "Versus": "Versus",
    "Ranking": "Ranking", "NoticeBoard": "Notices", "UpgradeMenu": "Upgrade", "Upgrade": "Upgrade", "Inventory": "Inventory",
    "Formation": "Team", "SelectPage": "Pick materials", "ItemMall": "Shop", "FriendPage": "Friends", "AddFriendPage": "Add a friend",
    "AllyPage": "Pick an ally", "PackagePage": "Pack contents", "RecordPage": "Player record", "BonusPage": "Weekly bonus",
    "AchievementPage": "Quests", "LotteryPage": "Lottery", "EventTicketPage": "Events", "CardPick": "Card pick",
    "ShardUpgrade": "Shards", "Fusion": "Fusion",
}
# The line saying what to do on a page whose use is not plain from its buttons, by page.
HINTS = {
    "CardPick": "Tap a card to win its prize. The first pick each day is free.",
    "Fusion": "Fuse the six units on the left into the one on the right. Dark slots: units you lack.",
    "EventTicketPage": "Play uses an event ticket for its reward. Notes tells of the event.",
    "UpgradeMenu": "Units and Items: pick one to upgrade. Others: upgrade with shards.",
}
LABELS.update({"Heading %s/Heading" % page: word for page, word in HEADINGS.items()})
LABELS.update({"Hint %s/Hint" % page: line for page, line in HINTS.items()})
LABELS.update({"Options?/Heading": "Options", "LotteryPanel/LotteryTitle": "Draw to win a prize"})
# "object/field": a list of pictures with rectangles in a behaviour's field, one word each.
LABELS["Card Renderer/decorations"] = ("HP", "STR", "VIT", "ATK", "DEF")
LABELS["Card Renderer/frontDecorations"] = ("Power",)
# "object/field": one picture in a behaviour's field.
LABELS["Card Renderer/levelBadgeTexture"] = "Lv"
# Each item record's large art, which an item card's front shows: a copy of this plate with the
# item's name (its line of text section 11), the names of all items at one size.
ITEM_NAME_PLATE = "ItemNamePlate"
ITEM_NAMES = "Item names"
# Words drawn as large as their picture lets them: half its height, however high (the game's name).
LARGE = {"Title/Banner"}
# Other words are at most this high.
MOST_HEIGHT = 30
# The group whose words every other word is at least as large as, less SIZE_SLACK pixels.
REFERENCE = "MenuBar"
SIZE_SLACK = 0.5
# A grown word box keeps this many pixels of its picture free above and below it.
GROWN_MARGIN = 2
# Beside the scenes: a line a baked word, its group, the word and its size on the screen in pixels.
WORD_SIZES = "word-sizes.tsv"
FIRST_PATH = 9600
DARK, LIGHT = (24, 24, 32), (255, 255, 255)


def label_of(key, used=None):
    for pattern, word in LABELS.items():
        if fnmatch.fnmatchcase(key, pattern):
            if used is not None:
                used.add(pattern)
            return word
    return None


def read_png(path):
    """(width, height, RGBA rows) of a picture the sample's writer made (one IDAT, no row filters)."""
    with open(path, "rb") as f:
        data = f.read()
    at, idat, size = 8, b"", None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            size = struct.unpack(">II", body[:8])
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    width, height = size
    raw = zlib.decompress(idat)
    stride = 4 * width + 1
    if any(raw[y * stride] != 0 for y in range(height)):
        raise SystemExit("labels.py: %s has filtered rows" % path)
    return width, height, [raw[y * stride + 1:(y + 1) * stride] for y in range(height)]


def convert(boxes, pointsize, output):
    """Runs ImageMagick over the words in their boxes ((word, width, height, drawn width, ...));
    pointsize(box) gives a box's size in points or None to fit the word to its box."""
    command = ["convert", "-background", "black", "-fill", "white", "-font", FONT_FILE, "-gravity", "center"]
    for b in boxes:
        word, width, height, drawn_width = b[:4]
        if any(ch in word for ch in "@%\\"):
            raise SystemExit("labels.py: the word %r holds a character ImageMagick reads as a command" % word)
        size = pointsize(b)
        command += ["(", "-size", "%dx%d" % (drawn_width, height)] + (["-pointsize", "%g" % size] if size else []) + [
            "label:" + word, "-resize", "%dx%d!" % (width, height), ")"]
    return subprocess.run(command + output, check=True, stdout=subprocess.PIPE).stdout if boxes else b""


def fitted_sizes(boxes):
    """The largest size in points at which each (word, width, height, drawn width) fits its box."""
    sizes = convert(boxes, lambda b: None, ["-format", "%[label:pointsize]\n", "info:"]).split()
    if len(sizes) != len(boxes):
        raise SystemExit("labels.py: ImageMagick gave %d sizes for %d words" % (len(sizes), len(boxes)))
    return {b: float(size) for b, size in zip(boxes, sizes)}


def inks(boxes):
    """The ink (0-255 a pixel, rows of the box's width) of each (word, width, height, drawn width,
    points), the word drawn in a box of the drawn width and stretched to its width (a widget drawn
    narrower than its picture squeezes it back); one ImageMagick run draws them all."""
    drawn = convert(boxes, lambda b: b[4], ["-depth", "8", "gray:-"])
    made, at = {}, 0
    for b in boxes:
        made[b] = drawn[at:at + b[1] * b[2]]
        at += b[1] * b[2]
    if at != len(drawn):
        raise SystemExit("labels.py: ImageMagick drew the words at other sizes")
    return made


def box(width, height, drawn_width, most=MOST_HEIGHT, least=0):
    """(width, height, drawn width) of the area a word takes on a picture of that size drawn that
    wide: half its height, at most most (None: however high), and at least least as far as the
    picture's height less its margins lets it."""
    drawn = max(drawn_width - 8, 8)
    high = round(height * 0.5) if most is None else min(round(height * 0.5), most)
    high = max(high, min(least, height - 2 * GROWN_MARGIN))
    return max(round(drawn * width / drawn_width), 8), max(high, 8), drawn


def behind(rows, width, height, drawn_width, most, least=0):
    """The (r, g, b) of 0-1 most of a word's box shows on its picture, None where the box is clear."""
    box_w, box_h, _ = box(width, height, drawn_width, most, least)
    left, top = (width - box_w) // 2, (height - box_h) // 2
    counts = {}
    for row in rows[max(top, 0):top + box_h]:
        for x in range(max(left, 0), min(left + box_w, width)):
            if row[4 * x + 3] > 127:
                counts[row[4 * x:4 * x + 3]] = counts.get(row[4 * x:4 * x + 3], 0) + 1
    return tuple(c / 255 for c in max(counts, key=counts.get)) if counts else None


def text_colour(background):
    """Of dark and white words, those that stand out more from the picture behind them."""
    if background is None:
        return LIGHT
    return max((DARK, LIGHT), key=lambda c: contrast(tuple(v / 255 for v in c), background))


def words(word, count):
    return word if isinstance(word, tuple) else (word,) * count


class Labeller:
    """Bakes the table's words into copies of the pictures labelled widgets and touch buttons show,
    and points them at the copies: shared pictures join the shared assets, a scene's own pictures
    that scene."""

    def __init__(self, out, assets):
        self.out = out
        self.assets = assets
        self.shared = {o["path"]: o for o in assets if o["class"] == "Texture2D" and "png" in o["fields"]}
        self.made = {}
        self.read = {}
        self.names = {}
        self.used = set()
        self.item_jobs = []

    def name_items(self, descriptions, item_script, plate, names):
        """Gives every item record of the descriptions that has no large art the name plate with
        its name from names (section 11 by line) as its large art."""
        for name in sorted(descriptions):
            objects = descriptions[name]
            for o in objects:
                f = o.get("fields", {})
                if o["class"] != "MonoBehaviour" or f.get("m_Script") != item_script:
                    continue
                art = f.get("resource3") or {}
                if art.get("path") or art.get("texture") is not None:
                    continue
                word = names.get(f.get("nameIndex"))
                if not word:
                    raise SystemExit("labels.py: item %d has no name line 11/%s for its card" % (f["id"], f.get("nameIndex")))
                f["resource3"] = {"path": "", "texture": plate}
                self.item_jobs.append((objects, {}, f["resource3"], "texture", word, 0, ITEM_NAMES, MOST_HEIGHT, 0))

    def label_all(self, descriptions):
        jobs = [job for name in sorted(descriptions) for job in self.jobs(descriptions[name])] + self.item_jobs
        unused = sorted(set(LABELS) - self.used)
        if unused:
            raise SystemExit("labels.py: no button is named %s (renamed?)" % ", ".join(unused))
        # Each word on its picture: (word, group, picture width, height, drawn width, most, drawn height).
        shown = []
        for objects, local, holder, key, word, drawn, group, most, drawn_height in jobs:
            refs = holder[key] if isinstance(holder[key], list) else [holder[key]]
            for ref, w in zip(refs, words(word, len(refs))):
                picture = self.picture(ref, local)
                if picture is not None and w is not None:
                    width, height, _ = self.pixels(picture)
                    shown.append((w, group, width, height, min(drawn or width, width), most, drawn_height or height))
        self.least = {}
        sizes = self.group_sizes(shown)
        reference = [sizes[self.group_of(s)] * s[6] / s[3] for s in shown if s[1] == REFERENCE]
        if not reference:
            raise SystemExit("labels.py: no word of %s to size the others by" % REFERENCE)
        least = min(reference) - SIZE_SLACK
        # The boxes of a group's pictures of one size whose words come out smaller grow two
        # pixels at a time, as far as their pictures let them.
        for _ in range(32):
            growing = {s[1:6] for s in shown if sizes[self.group_of(s)] * s[6] / s[3] < least
                       and box(*s[2:6], self.least.get(s[1:6], 0))[1] < s[3] - 2 * GROWN_MARGIN}
            if not growing:
                break
            for k in growing:
                self.least[k] = box(*k[1:], self.least.get(k, 0))[1] + 2
            sizes = self.group_sizes(shown)
        self.sizes = sizes
        drawn_sizes = sorted({(s[1], s[0], round(sizes[self.group_of(s)] * s[6] / s[3], 2)) for s in shown})
        small = ["%s \"%s\" %g px" % d for d in drawn_sizes if d[2] < least]
        if small:
            raise SystemExit("labels.py: words smaller than the %s's %g px (less %g): %s" % (
                REFERENCE, min(reference), SIZE_SLACK, "; ".join(small)))
        with open(os.path.join(self.out, WORD_SIZES), "w", encoding="utf-8") as f:
            f.writelines("%s\t%s\t%g\n" % (group, word.replace("\n", " "), size) for group, word, size in drawn_sizes)
        groups = {}
        for s in shown:
            groups.setdefault(self.group_of(s), set()).add(s[0])
        self.inks = inks(sorted({(w,) + g[1:] + (self.sizes[g],) for g, ws in groups.items() for w in ws}))
        for objects, local, holder, key, word, drawn, group, most, _ in jobs:
            if isinstance(holder[key], list):
                holder[key] = self.relabel(holder[key], word, objects, local, drawn, group, most)
            else:
                holder[key] = self.relabel([holder[key]], word, objects, local, drawn, group, most)[0]

    def group_of(self, shown):
        """The words of one group (a panel, a touch button) on boxes of one size share the size of
        the longest, so neighbouring buttons read alike: (group, box width, height, drawn width)."""
        word, group, width, height, drawn_width, most, _ = shown
        return (group,) + box(width, height, drawn_width, most, self.least.get((group, width, height, drawn_width, most), 0))

    def group_sizes(self, shown):
        """The size in points (pixels of the picture) of each group's words."""
        groups = {}
        for s in shown:
            groups.setdefault(self.group_of(s), set()).add(s[0])
        fitted = fitted_sizes(sorted({(w,) + g[1:] for g, ws in groups.items() for w in ws}))
        return {g: min(fitted[(w,) + g[1:]] for w in ws) for g, ws in groups.items()}

    def jobs(self, objects):
        """(objects, their pictures, holder, key, word, drawn width or 0, group, the word's most
        height, drawn height or 0): holder[key] holds the pictures to label; a widget of width 0
        takes its picture's size."""
        local = {"#%d" % o["path"]: o for o in objects if o["class"] == "Texture2D" and "png" in o.get("fields", {})}
        by_path = {"#%d" % o["path"]: o for o in objects}
        for o in list(objects):
            for panel in panels(o.get("fields")):
                for w in panel["widgets"]:
                    name = panel["name"] + "/" + w["name"]
                    word = label_of(name, self.used)
                    if word is not None:
                        yield objects, local, w, "textures", word, w["rect"]["width"], panel["name"], \
                            None if name in LARGE else MOST_HEIGHT, w["rect"]["height"] if w["rect"]["width"] else 0
            for c in o["fields"]["m_Component"] if o["class"] == "GameObject" else ():
                part = by_path.get(c["second"])
                for key, value in sorted(part["fields"].items()) if part is not None else ():
                    word = label_of(o["name"] + "/" + key, self.used)
                    if word is not None and not isinstance(value, list) and self.picture(value, local) is not None:
                        yield objects, local, part["fields"], key, word, 0, o["name"] + "/" + key, MOST_HEIGHT, 0
                    for d, w in zip(value, words(word, len(value))) if word is not None and isinstance(value, list) else ():
                        yield objects, local, d, "texture", w, d["rect"]["width"], o["name"] + "/" + key, MOST_HEIGHT, \
                            d["rect"]["height"] if d["rect"]["width"] else 0
            word = label_of(o["name"], self.used) if o["class"] == "GameObject" else None
            if word is not None:
                for c in o["fields"]["m_Component"]:
                    part = by_path.get(c["second"])
                    for key, value in sorted(part["fields"].items()) if part is not None else ():
                        if self.picture(value, local) is not None:
                            yield objects, local, part["fields"], key, word, 0, o["name"], MOST_HEIGHT, 0

    def picture(self, ref, local):
        if isinstance(ref, dict) and ref.get("file") == SHARED:
            return self.shared.get(ref.get("path"))
        if isinstance(ref, str):
            return local.get(ref)
        return None

    def pixels(self, picture):
        name = picture["fields"]["png"]
        if name not in self.read:
            self.read[name] = read_png(os.path.join(self.out, name))
        return self.read[name]

    def relabel(self, refs, word, objects, local, drawn, group, most):
        result = []
        for ref, w in zip(refs, words(word, len(refs))):
            picture = self.picture(ref, local)
            if picture is None or w is None:
                result.append(ref)
                continue
            width, height, rows = self.pixels(picture)
            if all(row[i] == 0 for row in rows for i in range(3, len(row), 4)):
                result.append(ref)
                continue
            drawn_width = min(drawn or width, width)
            least = self.least.get((group, width, height, drawn_width, most), 0)
            background = behind(rows, width, height, drawn_width, most, least)
            colour = text_colour(background)
            if background is not None and contrast(tuple(v / 255 for v in colour), background) < MIN_CONTRAST:
                raise SystemExit("labels.py: %s \"%s\" in #%02x%02x%02x over #%02x%02x%02x (%s), contrast %.2f" % (
                    group, w, *colour, *(round(255 * v) for v in background), picture["name"],
                    contrast(tuple(v / 255 for v in colour), background)))
            owner = None if isinstance(ref, dict) else objects
            points = self.sizes[(group,) + box(width, height, drawn_width, most, least)]
            key = (id(owner), picture["path"], w, colour, drawn_width, points, most, least)
            if key not in self.made:
                self.made[key] = self.bake(picture, w, colour, owner, drawn_width, points, most, least)
            made = self.made[key]
            result.append({"file": SHARED, "path": made["path"]} if owner is None else "#%d" % made["path"])
        return result

    def bake(self, picture, word, colour, owner, drawn_width, points, most, least):
        """The labelled copy, in the shared assets (owner None) or in the owner scene."""
        width, height, rows = self.pixels(picture)
        box_w, box_h, drawn = box(width, height, drawn_width, most, least)
        ink = self.inks[(word, box_w, box_h, drawn, points)]
        left, top = (width - box_w) // 2, (height - box_h) // 2

        inked = []
        for y in range(height):
            line = bytearray(rows[y])
            if top <= y < top + box_h:
                start = (y - top) * box_w
                for x in range(max(0, left), min(width, left + box_w)):
                    c = ink[start + x - left]
                    if c:
                        at = 4 * x
                        for i in range(3):
                            line[at + i] = (line[at + i] * (255 - c) + colour[i] * c + 127) // 255
                        line[at + 3] = max(line[at + 3], c)
            inked.append(line)
        into = self.assets if owner is None else owner
        held = {o["path"] for o in into}
        path = FIRST_PATH
        while path in held:
            path += 1
        name = "%s_%s" % (picture["name"], "".join(ch for ch in word if ch.isalnum()))
        while self.names.setdefault(name, (picture["path"], word, colour, drawn, points, box_h)) != (picture["path"], word, colour, drawn, points, box_h):
            name += "_"
        made = texture(self.out, name, path, width, height, given_rows(inked))
        made["fields"] = dict(picture["fields"], m_Name=name, png=made["fields"]["png"])
        into.append(made)
        return made


def panels(value):
    """The panels (dicts with a name and widgets) anywhere in a behaviour's fields."""
    if isinstance(value, dict):
        if isinstance(value.get("widgets"), list) and "name" in value:
            yield value
        for item in value.values():
            yield from panels(item)
    elif isinstance(value, list):
        for item in value:
            yield from panels(item)
