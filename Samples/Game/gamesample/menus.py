"""The start-up screens after the splash: the sound choice, title, login and registration pages,
and the overlays of the options, the credits roll, the waiting indicator and the pop-up queue.
Widget pictures are made at their widget's size, since a panel set sizes widgets by their first
picture (frames drawn from their second picture keep their size); a backdrop sits alone in its
panel."""
from gamesample.common import picture_ref, rect, solid, texture

W, H = 960, 640
BUTTON, PRESSED = (70, 110, 200, 255), (40, 70, 150, 255)
CLEAR = (0, 0, 0, 0)
# The title's banner with the game's name (x, y, width, height).
TITLE_BANNER = (120, 180, 720, 120)

# name -> (width, height, colour)
PICTURES = {
    "Button160x80": (160, 80, BUTTON), "Button160x80Pressed": (160, 80, PRESSED),
    "Button200x60": (200, 60, BUTTON), "Button200x60Pressed": (200, 60, PRESSED),
    "Button120x48": (120, 48, BUTTON), "Button120x48Pressed": (120, 48, PRESSED),
    "Prompt": (240, 40, (250, 230, 120, 255)),
    # The game's name on the title, in the splash logo's gold.
    "TitleBanner": TITLE_BANNER[2:] + ((230, 180, 40, 255),),
    "StartArea": (960, 160, CLEAR),
    "StartImage": (180, 84, (230, 180, 40, 255)), "StartImagePressed": (180, 84, (200, 150, 20, 255)),
    "Toggle80x40": (80, 40, (100, 100, 100, 255)), "Toggle80x40On": (80, 40, (90, 200, 90, 255)),
    # The login page's Remember switch, wide enough for its word at the menu bar's size.
    "Toggle100x40": (100, 40, (100, 100, 100, 255)), "Toggle100x40On": (100, 40, (90, 200, 90, 255)),
    "Mark": (24, 24, (200, 40, 40, 255)), "MarkOk": (24, 24, (40, 200, 40, 255)),
    # A registration field's mark: red with the rule the field breaks, green with OK.
    "RuleMark": (320, 40, (170, 30, 30, 255)), "RuleMarkOk": (320, 40, (30, 120, 50, 255)),
    "Frame": (64, 64, (40, 48, 80, 255)),
    "Shade": (8, 8, (0, 0, 0, 160)),
    "PopupPicture": (200, 100, (250, 230, 120, 255)),
    # A caption's backing, the background's own colour.
    "Caption320x32": (320, 32, (24, 32, 64, 255)), "Caption240x32": (240, 32, (40, 48, 80, 255)),
    "Caption240x40": (240, 40, (40, 48, 80, 255)),
    "Caption200x40": (200, 40, (24, 32, 64, 255)), "Caption240x40Plain": (240, 40, (24, 32, 64, 255)),
    "Caption80x40": (80, 40, (24, 32, 64, 255)), "Caption120x40": (120, 40, (24, 32, 64, 255)),
}


def pictures(out, first_path):
    made = []
    for i, name in enumerate(sorted(PICTURES)):
        w, h, colour = PICTURES[name]
        made.append(texture(out, name, first_path + i, w, h, solid(colour)))
    return made


class Layout:
    def __init__(self, pics, widget, panel):
        self.pics, self.widget, self.panel = pics, widget, panel

    def ref(self, *names):
        return [picture_ref(self.pics, n) if n else None for n in names]

    def button(self, name, x, y, size, kind=1):
        return self.widget(name, kind, rect(x, y, *size), self.ref("Button%dx%d" % size, "Button%dx%dPressed" % size))

    def custom(self, name, x, y, w, h, pictures=()):
        return self.widget(name, 4, rect(x, y, w, h), self.ref(*pictures))

    def field(self, name, x, y):
        return self.custom(name, x, y, 320, 40)

    def backdrop(self, group):
        return self.panel(group, rect(0, 0, W, H), [self.custom("Backdrop", 0, 0, W, H, ["Shade"])], True)

    def pages(self):
        b = self.button
        c = self.custom
        sound = self.panel("SoundChoice", rect(0, 0, W, H), [
            c("Question", 180, 200, 600, 80),
            b("Yes", 260, 400, (160, 80)), b("No", 540, 400, (160, 80))])
        title = self.panel("Title", rect(0, 0, W, H), [
            self.widget("Banner", 0, rect(*TITLE_BANNER), self.ref("TitleBanner")),
            c("Version", 20, 600, 240, 30),
            c("Prompt", 360, 540, 240, 40, ["Prompt"]),
            c("Start", 0, 0, W, H, ["StartArea", "StartImage", "StartImagePressed"])])
        # One way to make an account: Register opens the form.
        login = self.panel("Login", rect(0, 0, W, H), [
            c("AccountCaption", 120, 150, 200, 40, ["Caption200x40"]), self.field("Account", 320, 150),
            c("PasswordCaption", 120, 210, 200, 40, ["Caption200x40"]), self.field("Password", 320, 210),
            self.field("Code", 320, 270),
            self.widget("Remember", 5, rect(660, 210, 100, 40), self.ref("Toggle100x40", "Toggle100x40On")),
            b("Start", 380, 340, (200, 60)), b("Notice", 160, 420, (200, 60)), b("Register", 380, 420, (200, 60)),
            b("Web1", 600, 420, (200, 60)), b("Web2", 600, 500, (200, 60))])
        name = self.panel("Name", rect(0, 0, W, H), [
            c("Caption", 320, 200, 320, 32, ["Caption320x32"]), self.field("Nickname", 320, 240),
            b("Start", 380, 340, (200, 60))])
        menu = self.panel("LoginMenu", rect(0, 0, W, H), [
            b("Options", 820, 560, (120, 48)), b("Info", 680, 560, (120, 48))])
        # Each field's caption on its left; its mark on its right says the field's rule while the
        # field breaks it. The code field of the other variant takes the address's row.
        fields = ["Nickname", "AccountId", "Password", "Repeat", "Address", "AltCode"]
        form = []
        for i, f in enumerate(fields):
            y = 100 + 60 * min(i, 4)
            form.append(c(f + "Label", 40, y, 240, 40, ["Caption240x40Plain"]))
            form.append(self.field(f, 290, y))
            form.append(c(f + "Mark", 620, y, 320, 40, ["RuleMark", "RuleMarkOk"]))
        form += [b("Submit", 300, 440, (200, 60)), b("Clear", 520, 440, (200, 60)), b("Close", 820, 20, (120, 48))]
        register = self.panel("Register", rect(0, 0, W, H), form)
        return [sound, title, login, name, menu, register], {
            "SoundChoice": ["SoundChoice"], "Title": ["Title"], "Login": ["Login", "Name", "LoginMenu"],
            "Register": ["Register"]}

    def overlays(self):
        """(overlay name, panels) in drawing order."""
        b, c = self.button, self.custom
        options = [self.backdrop("OptionsBackdrop")]
        for mode in range(4):
            options.append(self.panel("Options%d" % mode, rect(180, 120, 600, 400), [
                self.widget("Frame", 7, rect(0, 0, 600, 400), self.ref("Frame")),
                c("Heading", 40, 2, 240, 40, ["Caption240x40"]),
                c("MusicCaption", 40, 44, 240, 32, ["Caption240x32"]), c("SoundCaption", 40, 104, 240, 32, ["Caption240x32"]),
                self.widget("MusicOn", 5, rect(300, 40, 80, 40), self.ref("Toggle80x40", "Toggle80x40On")),
                self.widget("MusicOff", 5, rect(400, 40, 80, 40), self.ref("Toggle80x40", "Toggle80x40On")),
                self.widget("SoundOn", 5, rect(300, 100, 80, 40), self.ref("Toggle80x40", "Toggle80x40On")),
                self.widget("SoundOff", 5, rect(400, 100, 80, 40), self.ref("Toggle80x40", "Toggle80x40On")),
                b("Credits", 40, 180, (120, 48)), b("Info1", 180, 180, (120, 48)), b("Info2", 320, 180, (120, 48)),
                b("Quit", 40, 260, (120, 48)), b("Notice1", 180, 260, (120, 48)), b("Notice2", 320, 260, (120, 48)),
                b("Close", 460, 330, (120, 48))], mode == 0))
        roll = [self.backdrop("TextRollBackdrop"), self.panel("TextRoll", rect(0, 0, W, H), [c("Text", 80, 0, 800, 640)], True)]
        wait = [self.panel("Wait", rect(330, 270, 300, 100), [
            c("Backdrop", 0, 0, 300, 100, [None, "Frame"]), c("Text", 0, 0, 300, 100)], True)]
        queue = [self.backdrop("PopupQueueBackdrop"),
                 self.panel("PopupQueueDialog", rect(180, 160, 600, 320), [
                     c("Frame", 0, 0, 600, 320, [None, "Frame"]), c("Text", 20, 20, 560, 180),
                     c("ButtonTextures", 0, 0, 0, 0, ["Button160x80", "Button160x80Pressed", "Button160x80", "Button160x80Pressed"]),
                     c("Left", 100, 220, 160, 80), c("Single", 220, 220, 160, 80), c("Right", 340, 220, 160, 80)], True),
                 self.panel("PopupQueuePicture", rect(380, 0, 200, 160), [c("Picture", 0, 0, 200, 100, ["PopupPicture"])], True)]
        return [("Options", options), ("TextRoll", roll), ("Wait", wait), ("PopupQueue", queue)]
