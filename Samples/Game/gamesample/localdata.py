"""The local reply source's eleven signed texts: the sample's shop, pools, bundles, quests, five
gift lists, gift codes and their products. Each text is "|", the Base64 RSA/SHA-1 signature of the
body made by openssl with the key given, a line break, and the JSON body."""
import base64
import hashlib
import json
import subprocess

from gamesample import itemmall
from gamesample.common import shared

# Resource name, member key and the table rows (a header row first) of each text.
ITEM, CHARACTER, SUPPORTER = "item", "character", "supporter"
DAY = 86400


def mall_row(ident, kind, price1, price2, title, grant_id=0, grade=0, count=1, pool=0, amount1=0, amount2=0,
             sale=(0, 0), sale_prices=(0, 0), pack=None, marker=0, bundle=0, bonus=("none", 0, 0, 0), bonus_once=0,
             notice=None, price_text=None):
    bonus_kind, bonus_id, bonus_count, bonus_grade = bonus
    return [ident, kind, price1, price2, price_text, pool, grant_id, grade, count, amount1, amount2, 0, 0, 0,
            sale[0], sale[1], sale_prices[0], sale_prices[1], title, None, notice, pack, marker, None,
            bundle, bonus_once, bonus_id, bonus_count, bonus_grade, bonus_kind, 0, 0, 0]


def gift_rows(first_amount):
    rows = [["day", "kind", "id", "count", "grade"]]
    for day in range(1, 8):
        if day == 7:
            rows.append([day, SUPPORTER, 3001, 1, 1])
        else:
            rows.append([day, "counter1" if day % 2 else "counter3", 0, first_amount * day, 0])
    return rows


SAMPLE_CODE = "VORNA-WELCOME"
# The shop overlay's three store products: title, gems and listed price.
SHOP_PRODUCTS = (("Gem pouch", 60), ("Gem chest", 330), ("Gem vault", 700))
SHOP_PRICES = ("$0.99", "$4.99", "$9.99")

TEXTS = [
    ("local/itemmall", "itemmall", [["header"],
        mall_row("1", ITEM, 100, 0, "Sword", grant_id=4001),
        mall_row("2", ITEM, 0, 20, "Lucky draw", pool=1),
        mall_row("3", ITEM, 0, 50, "Starter box", bundle=1, sale=(-DAY, 7 * DAY), sale_prices=(0, 30)),
        mall_row("4", "none", 0, 0, "Gem pack", amount2=100, pack="sample.gems", marker=1, price_text="$1.99",
                 bonus=(CHARACTER, 1001, 1, 0), bonus_once=1),
        # The shop overlay's three store products.
        ] + [mall_row(str(5 + n), "none", 0, 0, title, amount2=gems, pack="currency.pack%d" % (n + 1), marker=1 if n < 2 else 0,
                      notice="%d gems" % gems, price_text=SHOP_PRICES[n]) for n, (title, gems) in enumerate(SHOP_PRODUCTS)] + itemmall.MALL_ROWS),
    ("local/eggpools", "eggpools", [["group", "kind", "id", "grade", "count"],
        [1, ITEM, 4001, 0, 1], [1, ITEM, 4002, 0, 1], [1, SUPPORTER, 3001, 0, 1]]),
    ("local/boxgroups", "boxgroups", [["group", "kind", "id", "grade", "count"],
        [1, CHARACTER, 1001, 0, 1], [1, ITEM, 4001, 1, 1]]),
    ("local/quests", None, None),
    ("local/giftlist1", "gifts", gift_rows(100)),
    ("local/giftlist2", "gifts", gift_rows(10)),
    ("local/giftlist3", "gifts", gift_rows(20)),
    ("local/giftlist4", "gifts", gift_rows(30)),
    ("local/giftlist5", "gifts", gift_rows(40)),
    ("local/codes", "codes", [["digest", "group", "limit"],
        [hashlib.sha1(SAMPLE_CODE.encode("utf-8")).hexdigest(), 1, 1]]),
    ("local/codeproducts", "products", [["kind", "group", "id", "count", "grade"],
        ["counter1", 1, 0, 500, 0], [ITEM, 1, 4001, 1, 0]]),
]

QUESTS = {
    "progress": [["quest", "progress", "claimed"], [1, 0, 0], [2, 0, 0]],
    "quests": [["kind", "quest", "threshold", "target", "progress", "claimed", "points", "c2", "c1", "c3", "c6"],
               ["PlayerLevel", 1, 0, 10, 0, 0, 10, 5, 100, 0, 0],
               ["StageClear", 2, 401, 5, 0, 0, 20, 0, 0, 0, 0, 4001, 0, 0, 0, 0]],
}


def body(key, rows):
    members = QUESTS if key is None else {key: rows}
    return json.dumps(members, separators=(",", ":"))


def sign(text, key_path):
    signature = subprocess.run(["openssl", "dgst", "-sha1", "-sign", key_path], input=text.encode("utf-8"),
                               stdout=subprocess.PIPE, check=True).stdout
    return "|" + base64.b64encode(signature).decode("ascii") + "\n" + text


def public_key(key_path):
    der = subprocess.run(["openssl", "rsa", "-in", key_path, "-pubout", "-outform", "DER"],
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, check=True).stdout
    return base64.b64encode(der).decode("ascii")


def assets(key_path, first_path):
    """(text asset objects, resource container entries)."""
    objects, container = [], []
    for i, (resource, key, rows) in enumerate(TEXTS):
        name = "Local" + resource.split("/")[1].capitalize()
        path = first_path + i
        objects.append({"class": "TextAsset", "name": name, "path": path,
                        "fields": {"m_Name": name, "m_Script": sign(body(key, rows), key_path)}})
        container.append({"first": resource, "second": shared(path)})
    return objects, container
