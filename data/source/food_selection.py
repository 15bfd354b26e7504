"""Sorts USDA foods into kinds, leaves out what a dietitian does not plan with, and keeps the plainest of each kind."""
import re

import food_names

# Kind by the first two digits of the USDA id.
KIND_BY_USDA_GROUP = {
    "01": "dairy", "02": "spices", "04": "fats", "05": "poultry", "06": "soups", "07": "sausages",
    "08": "cereals", "09": "fruits", "10": "pork", "11": "vegetables", "12": "nuts", "13": "beef",
    "14": "beverages", "15": "fish", "16": "legumes", "17": "lamb_veal", "18": "baked",
    "19": "sweets", "20": "grains", "21": "fast_foods", "22": "mixed_dishes", "23": "beef",
    "25": "snacks", "27": "soups", "36": "restaurant",
}

# Later USDA additions (ids 42xxx and up) carry no group of their own: the first words decide.
KIND_BY_FIRST_WORDS = [
    ("cheese", "dairy"), ("imitation cheese", "dairy"), ("milk dessert", "sweets"),
    ("milk", "dairy"), ("yogurt", "dairy"), ("cream substitute", "dairy"),
    ("whipped", "dairy"), ("eggs", "dairy"), ("salad dressing", "fats"),
    ("creamy dressing", "fats"), ("oil", "fats"), ("margarine", "fats"), ("mayonnaise", "fats"),
    ("vegetable oil", "fats"), ("butter replacement", "fats"), ("cereals", "cereals"),
    ("candies", "sweets"), ("frozen novelties", "sweets"), ("frozen yogurts", "sweets"),
    ("syrups", "sweets"), ("sweeteners", "sweets"), ("jams", "sweets"), ("jellies", "sweets"),
    ("puddings", "sweets"), ("pie fillings", "sweets"), ("chewing gum", "sweets"),
    ("snacks", "snacks"), ("granola bar", "snacks"), ("breakfast bars", "snacks"),
    ("pretzels", "snacks"), ("rice cake", "snacks"), ("frankfurter", "sausages"),
    ("bologna", "sausages"), ("turkey ham", "sausages"), ("turkey bacon", "sausages"),
    ("turkey and pork sausage", "sausages"), ("pork sausage", "sausages"),
    ("sausage", "sausages"), ("luncheon slices", "sausages"), ("meatballs", "mixed_dishes"),
    ("bacon bits", "sausages"), ("turkey", "poultry"), ("chicken", "poultry"), ("pork", "pork"),
    ("beef", "beef"), ("fish", "fish"), ("mollusks", "fish"), ("alcoholic beverage", "beverages"),
    ("beverage", "beverages"), ("fruit-flavored drink", "beverages"),
    ("apple cider-flavored drink", "beverages"), ("coffee", "beverages"),
    ("chocolate-flavored drink", "beverages"), ("orange juice drink", "beverages"),
    ("cranberry juice", "beverages"), ("orange-strawberry-banana juice", "beverages"),
    ("tomato and vegetable juice", "vegetables"), ("cocktail mix", "beverages"),
    ("cabbage", "vegetables"), ("radishes", "vegetables"), ("eggplant", "vegetables"),
    ("potatoes", "vegetables"), ("vegetables", "vegetables"), ("sauerkraut", "vegetables"),
    ("turnip greens", "vegetables"), ("palm hearts", "vegetables"), ("tomato sauce", "vegetables"),
    ("celery flakes", "spices"), ("beans", "legumes"), ("soybean", "legumes"),
    ("soyburger", "legumes"), ("vegetarian", "legumes"), ("peanut butter", "legumes"),
    ("vermicelli", "grains"), ("vital wheat gluten", "grains"), ("sandwich spread", "fats"),
]

# Descriptions that name no everyday food: baby foods and formulas, foods of particular
# native diets, commodity and industrial forms, brand duplicates of generic soups, supplements,
# obscure game and exotic produce, parts nobody serves.
LEFT_OUT = [
    r"babyfood", r"baby food", r"infant formula", r"child formula", r"toddler formula",
    r"alaska native", r"american indian", r"\(navajo\)", r"\(apache\)", r"\(hopi\)",
    r"shoshone", r"northern plains indians", r"^usda commodity", r"industrial",
    r"^campbell soup company", r"^campbell's", r"supplement", r"^formulated bar", r"ensure",
    r"muscle milk", r"milk, human", r"milk, indian buffalo", r"milk, producer",
    r"\bemu\b", r"ostrich", r"squab", r"guinea hen", r"pheasant", r"\bquail\b", r"\bdove\b",
    r"turtle", r"frog legs", r"game meat, (antelope|beaver|bear|boar|buffalo|caribou|elk|goat|"
    r"horse|moose|muskrat|opossum|raccoon|squirrel|deer, (loin|shoulder|top round|tenderloin|"
    r"ground))",
    r"beefalo", r"polydextrose", r"protein isolate", r"protein concentrate", r"soy meal",
    r"meat extender", r"^soy flour", r"peanut flour", r"lupins", r"mothbeans", r"mungo beans",
    r"hyacinth", r"winged bean", r"yardlong", r"pigeon ?peas", r"incaparina",
    r"\bacerola", r"carissa", r"cherimoya", r"custard-apple", r"groundcherries", r"java-plum",
    r"jujube", r"longans", r"mammy-apple", r"mangosteen", r"oheloberries", r"pitanga",
    r"roselle", r"rose-apples", r"sapodilla", r"sapote", r"soursop", r"sugar-apples", r"abiyuch",
    r"rowal", r"nance", r"naranjilla", r"horned melon", r"guanabana", r"durian", r"breadfruit",
    r"feijoa", r"loganberries", r"elderberries", r"crabapples", r"mulberries", r"tamarind",
    r"jackfruit", r"rambutan", r"quinces", r"pummelo", r"prickly pears", r"kumquats",
    r"amaranth leaves", r"arrowhead", r"balsam-pear", r"burdock", r"butterbur", r"cardoon",
    r"celtuce", r"chrysanthemum", r"cowpeas, (leafy tips|young pods)", r"drumstick (leaves|pods)",
    r"\bgourd", r"jew's ear", r"pepeao", r"\bjute\b", r"kanpyo", r"lambsquarters", r"lotus",
    r"mountain yam", r"mustard spinach", r"new zealand spinach", r"pokeberry",
    r"pumpkin (flowers|leaves)", r"purslane", r"salsify", r"sesbania", r"swamp cabbage",
    r"sweet potato leaves", r"taro (leaves|shoots)", r"yautia", r"arrowroot", r"cornsalad",
    r"borage", r"vinespinach", r"tree fern", r"fireweed", r"lemon grass", r"chicory roots",
    r"ginger root", r"cassava", r"wasabi", r"epazote", r"eppaw", r"nopales", r"dock,",
    r"sprouted, (raw|cooked)", r"seaweed, (agar|irishmoss|spirulina|wakame)", r"kelp",
    r"\bbrain\b", r"thymus", r"pancreas", r"spleen", r"lungs", r"mechanically separated",
    r"separable fat", r"skin only", r"\bsuet\b", r"backfat", r"giblets and neck", r"\bneck\b",
    r"\bback\b", r"roasting, ", r"stewing, ", r"capons", r"fryer-roasters", r"young hen",
    r"young tom", r"\bprime\b", r"mollusks, (abalone|conch|cuttlefish|whelk|snail)",
    r"fish, (burbot|butterfish|carp|cisco|croaker|cusk|dolphinfish|drum|eel|lingcod|milkfish|"
    r"monkfish|mullet|ocean perch|pout|roe|roughy|sablefish|scup|sheepshead|smelt|spot|sucker|"
    r"sturgeon|tilefish|wolffish|pike|pompano|seatrout|shad|whitefish|yellowtail|ling,|"
    r"gefiltefish)",
    r"shortening (cake|confectionery|bread|frying)", r"oil, (babassu|teaseed|ucuhuba|cupu|"
    r"nutmeg|tomatoseed|poppyseed|apricot kernel|mustard|oat|rice bran|wheat germ|"
    r"cocoa butter|palm kernel|shea|sheanut|tomato seed)", r"fish oil", r"animal fat",
    r"unprepared", r"as purchased", r"(low|reduced|lower|less|no)[ -]sodium", r"low salt", r"no salt added",
    r"lamb, new zealand", r"(breast|leg|thigh|wing|drumstick|dark meat|light meat|back), meat "
    r"and skin, raw", r"(chicken|turkey).*(breast|leg|thigh|wing|drumstick|dark meat|light meat).*"
    r"stewed", r"(chicken|turkey).*, meat only, cooked, fried", r"mechanically deboned",
    r"^potatoes,[^(]*, skin(,|$)", r"\bcarcass\b", r"prepared with tap water, decaffeinated",
    r"distilled water", r"wine, table, (red|white), ", r"extra heavy syrup", r"extra light syrup",
    r"low.moisture", r"undiluted", r"\bdry, mix\b|\bdry mix\b", r"\bpowder, unprepared\b",
    r"nfs\b", r"rennin", r"nuts, formulated", r"seeds, (breadfruit|breadnut|cottonseed|"
    r"lotus|safflower|sisymbrium|watermelon|chia)", r"flour, partially defatted",
    r"\bleavening agents?, cream of tartar", r"^fat, ", r"ginkgo", r"butternuts", r"beechnuts",
    r"hickorynuts", r"pilinuts", r"chestnuts, (chinese|japanese)", r"tofu yogurt",
]
LEFT_OUT_PATTERN = re.compile("|".join(LEFT_OUT), re.IGNORECASE)

# Foods the table would otherwise hold twice under names no one could tell apart, by USDA id:
# the other record serves for both.
NEAR_DUPLICATES = {
    "21093", "21094", "21100", "21395", "21396", "21398", "21098",  # cheeseburgers
    "21393", "21391", "21202",  # hamburgers
    "16336",  # boiled with salt
    "22694", "22693", "22692", "22217", "22525",  # branded canned and frozen dishes
    "12698", "12198", "12201", "16166", "16120",  # tahini, sesame kernels, unfortified soymilk
    "21394", "21133", "22918", "22917", "18198", "18260", "19420",  # dishes and snacks
    "05309", "05307", "05676", "05677", "05665", "05668",  # meats
    "20025", "42171", "42140", "09128", "09113", "09233", "11843", "11191", "21073", "19806", "11844", "43447",  # twins of another record
    "18201", "18202", "08504", "22215", "18423", "18426", "09099", "11371", "15182",
    "23286", "16155", "05670", "23099", "01175",  # a select grade, a fortified peanut butter, a fatter turkey patty, a second blade roast,
    # 1% milk without its added vitamins (the data weighs it by the ounce only)
    "10988",  # a boneless blade chop beside the bone-in one
    "14037", "14550", "14551",  # spirits of 80, 86 and 90 proof: rum, vodka, whiskey and gin hold the same values
    "23220", "23569",  # ground beef of no said fat, and pan-broiled beside broiled
    "16034",  # canned red kidney beans in their liquid, beside the drained ones and the canned kidney beans
    "18266", "18267", "18264", "18265",  # wheat english muffins, whose names would not say so in 19 characters
    "18261",  # a mixed-grain english muffin no name of 19 characters tells from the plain one
    "08452",  # a brand's dry whole wheat hot cereal beside the generic one
}

# Beef, pork, lamb and veal come in grades and fat trims whose records differ little:
# one of each cut and cooking is enough, the first found in this order.
GRADE_PATTERN = re.compile(r",\s*(usda )?(all grades|choice|select|prime)\b", re.IGNORECASE)
TRIM_PATTERN = re.compile(r',\s*trimmed to (0|1/8|1/4|1/2)" fat', re.IGNORECASE)
GRADE_PREFERENCE = {"all grades": 0, "": 1, "choice": 2, "select": 3, "prime": 4}
TRIM_PREFERENCE = {"0": 0, "": 1, "1/8": 2, "1/4": 3, "1/2": 4}

# How many foods of each kind the table keeps.
KIND_QUOTAS = {
    "dairy": 140, "spices": 61, "fats": 80, "poultry": 95, "soups": 105, "sausages": 90,
    "cereals": 130, "fruits": 215, "pork": 70, "vegetables": 340, "nuts": 70, "beef": 90,
    "beverages": 110, "fish": 130, "legumes": 125, "lamb_veal": 35, "baked": 205,
    "sweets": 180, "grains": 100, "fast_foods": 145, "mixed_dishes": 75, "snacks": 45,
    "restaurant": 25,
}

# Words that make a food plainer or less plain, as a dietitian reads a description.
PLAINER_WORDS = [
    (r"\braw\b", -1.5), (r"\bfresh\b", -0.5), (r"\bplain\b", -0.6), (r"\bwhole\b", -0.4),
    (r"\bfluid\b", -0.3), (r"\bregular\b", -0.2), (r"\ball (types|varieties|classes)\b", -0.3),
    (r"\bmeat only\b", -0.2),
    (r"\bcanned\b", 0.6), (r"\bfrozen\b", 0.7), (r"\bdried\b|\bdry\b", 0.9),
    (r"\bdehydrated\b", 1.5), (r"\bconcentrate\b", 1.2), (r"\bprepared\b", 0.3),
    (r"\bimitation\b", 2.0), (r"\bsubstitute\b", 1.6), (r"low.calorie", 1.0),
    (r"reduced (fat|calorie|sugar)", 0.6), (r"\bfat.free\b|\bnonfat\b", 0.7),
    (r"\blow.?fat\b", 0.5), (r"\blight\b", 0.5), (r"\bsweetened\b", 0.4),
    (r"\bsyrup\b", 0.3), (r"\bpowder\b", 1.2), (r"\bmix\b", 1.0), (r"\bflavou?red\b", 0.6),
    (r"\bwith added\b", 0.6), (r"\bgoat\b|\bsheep\b|\bduck\b|\bgoose\b", 1.5),
    (r"\bbreaded\b|\bbatter\b|\bfried\b", 0.6), (r"\bjuice\b", 0.4), (r"\bdrink\b", 0.8),
    (r"\bsauce\b", 0.5), (r"\bspread\b", 0.6), (r"\bcomposite\b", 0.8), (r"\bsmoked\b", 0.5),
    (r"\bsalted\b|\bwith salt\b", 0.2), (r"\bmicrowaved?\b", 0.5), (r"\binstant\b", 0.6),
    (r"\bstrained\b", 0.5), (r"\bsprouted\b", 0.8), (r"\bvariety meats\b", 1.5),
    (r"\bheated\b|\bunheated\b", 0.2), (r"\bchopped\b", 0.3), (r"\bcured\b", 0.6),
    (r"\bcooked\b", 0.1), (r"restaurant", 1.0), (r"\bflour\b", 0.8), (r"\bpeel\b", 0.8),
    (r"\bcheddar\b", -0.5), (r"\bwhite\b", -0.3), (r"\bbrewed\b", -0.6), (r"\bherb", 0.3),
    (r"\bgranulated\b", -0.5), (r"^oil, (olive|canola|soybean|corn|vegetable)", -0.5),
    (r"cake", 0.5), (r"\bskin\b", 0.2), (r"\bmuscadine\b|\bamerican type\b", 0.5),
    (r"long-grain", -0.3), (r"\bmeatless\b", 1.5), (r"\bcooking\b", 1.0), (r"\bpuffed\b", 0.5),
    (r"\bloin\b", -0.3), (r"\bbelly\b", 0.5), (r"\bferment", 0.8),
    (r"\bmade with\b", 0.5), (r"^cereals ready", 1.0),
    (r"\bglutinous\b", 1.0),
    # Where a bare word has a regular and a special form, the regular one first.
    (r"\bcontains caffeine\b", -0.3), (r"\b(without|higher) caffeine\b|\bdecaffeinated\b", 0.6),
    (r"\bchunk(y| style)\b", 0.3), (r"\bsmooth\b", -0.2), (r"\bregular, all\b", -0.5),
    (r"\b85% lean\b", -0.4), (r"\bflesh and skin\b", -0.4),
]
# The food a dietitian means by the bare word, where the rules alone would pick a rarer one
# (fried tofu, corn pasta, chum salmon, fish broth), by USDA id: counted plainer than any namesake.
EVERYDAY_PICKS = {
    "16126": "tofu", "20094": "pasta", "15237": "salmon", "15027": "fish", "15121": "tuna",
    "20045": "rice", "01049": "cream", "11674": "potato", "10151": "ham", "15151": "shrimp",
    "07089": "sausage", "21089": "cheeseburger", "16090": "peanuts",
    "18301": "pie", "18141": "cake", "18159": "cookies", "19107": "candy",
    "19120": "chocolate", "18274": "muffin", "14144": "soda", "09443": "juice",
    "06419": "soup", "21224": "pizza", "21116": "sandwich", "18342": "roll",
    "18228": "crackers", "11168": "corn", "11305": "peas", "21052": "salad",
    "04639": "dressing", "12137": "nuts", "08145": "cereal", "14411": "water",
    "18016": "biscuit",
}
EVERYDAY_PICK_BONUS = 10.0
# Everyday foods a dietitian looks for that the quotas or the rules would leave out, kept beyond
# them, by USDA id: the liquid and the powdered non-dairy creamer, plain sliced deli turkey breast,
# refried beans, cornbread, sugar-free gelatin (made from its dry mix), soy sauce, and corn on the
# cob (by the ear).
EVERYDAY_ADDITIONS = {"01067", "01069", "07081", "16103", "18024", "19176", "16123", "11181"}

# Meat, poultry, fish and shellfish, sausages and potatoes are planned cooked: the cooked form
# is the plain one, raw the less plain.
COOKED_FIRST_KINDS = ("beef", "pork", "lamb_veal", "poultry", "fish", "sausages")
POTATOES = re.compile(r"^potato(es)?\b", re.IGNORECASE)
COOKING_PATTERN = re.compile(r"\b(roasted|broiled|baked|grilled|pan-fried|pan-broiled|braised|cooked|"
                             r"moist heat|dry heat)\b", re.IGNORECASE)
RAW_COOKED_FIRST_PENALTY = 2.5
COOKED_BONUS = 0.5

# Dry beans, peas, grains and pasta are 'raw' only in the sense of dry: cooked is the plain food.
DRY_FORM_KINDS = ("legumes", "grains")
COOKED_PATTERN = re.compile(r"\b(boiled|cooked)\b", re.IGNORECASE)
RAW_PATTERN = re.compile(r"\braw\b|\bdry\b", re.IGNORECASE)
PLAINER_PATTERNS = [(re.compile(pattern, re.IGNORECASE), weight) for pattern, weight in PLAINER_WORDS]
BRAND_PATTERN = re.compile(r"\b[A-Z][A-Z'&.-]{2,}")


def kind_of(food):
    kind = KIND_BY_USDA_GROUP.get(food.usda_group)
    if kind is not None:
        return kind
    description = food.description.lower()
    for first_words, word_kind in KIND_BY_FIRST_WORDS:
        if description.startswith(first_words):
            return word_kind
    return None


def plainness(food, kind=None):
    """Lower is plainer: fewer and more basic qualifiers, no brand, raw and whole before processed.

    Judged on the description as named (without the qualifiers names leave out), the brand on
    the USDA description, where brands stand in capitals.
    """
    parts = food_names.description_parts(food.description)
    description = ", ".join(parts) + ("" if not food.description.lower().startswith("cereals ready")
                                      else ", cereals ready")
    score = 1.0 * (len(parts) - 1) + 0.02 * len(description)
    score += 1.5 * (len(parts[0].split()) - 1) if parts else 0.0
    if BRAND_PATTERN.search(food.description):
        score += 3.0
    if parts and parts[-1] in food_names.CHAINS.values():
        score += 2.0
    if re.search(r"variety meats", food.description, re.IGNORECASE):
        score += 2.5
    if not food.measures:
        score += 1.5
    for pattern, weight in PLAINER_PATTERNS:
        if pattern.search(description):
            score += weight
    if food.food_id in EVERYDAY_PICKS:
        score -= EVERYDAY_PICK_BONUS
    if (kind or kind_of(food)) in COOKED_FIRST_KINDS or POTATOES.match(food.description):
        if re.search(r"\braw\b|\buncooked\b|\bunheated\b", description, re.IGNORECASE):
            score += RAW_COOKED_FIRST_PENALTY
        elif COOKING_PATTERN.search(description):
            score -= COOKED_BONUS
    if (kind or kind_of(food)) in DRY_FORM_KINDS:
        if COOKED_PATTERN.search(description):
            score -= 1.5
        elif RAW_PATTERN.search(description):
            score += 1.5
    return score


def everyday_foods(foods):
    """The foods left after the rules, each paired with its kind."""
    kept = []
    for food in foods:
        kind = kind_of(food)
        left_out = LEFT_OUT_PATTERN.search(food.description) and food.food_id not in EVERYDAY_ADDITIONS
        if kind is None or left_out or food.food_id in NEAR_DUPLICATES:
            continue
        if food.calories <= 0 and food.protein + food.fat + food.carbohydrate <= 0:
            if not re.search(r"water|tea|coffee|salt|spices|vinegar", food.description, re.I):
                continue
        kept.append((food, kind))
    return drop_grade_and_trim_repeats(kept)


def drop_grade_and_trim_repeats(foods_with_kinds):
    best = {}
    for food, kind in foods_with_kinds:
        if kind not in ("beef", "pork", "lamb_veal"):
            continue
        grade = GRADE_PATTERN.search(food.description)
        trim = TRIM_PATTERN.search(food.description)
        bare = TRIM_PATTERN.sub("", GRADE_PATTERN.sub("", food.description))
        rank = (GRADE_PREFERENCE[grade.group(2).lower()] if grade else 1,
                TRIM_PREFERENCE[trim.group(1)] if trim else 1, food.food_id)
        if bare not in best or rank < best[bare][0]:
            best[bare] = (rank, food.food_id)
    kept_ids = {food_id for _, food_id in best.values()}
    return [(food, kind) for food, kind in foods_with_kinds
            if kind not in ("beef", "pork", "lamb_veal") or food.food_id in kept_ids]


def without_repeats(foods_with_kinds):
    """Foods that name the same once the qualifiers that change nothing are left out (salt,
    added vitamins, enrichment) are one food: the plainest stays."""
    ranked = sorted(foods_with_kinds, key=lambda pair: (plainness(pair[0]), pair[0].food_id))
    seen = set()
    kept = []
    for food, kind in ranked:
        named = tuple(food_names.abbreviated_parts(food_names.description_parts(food.description)))
        if named in seen:
            continue
        seen.add(named)
        kept.append((food, kind))
    return sorted(kept, key=lambda pair: pair[0].food_id)


def within_quotas(foods_with_kinds):
    """Keeps at most the kind's quota of each kind, plainest first, and the everyday additions
    besides; returns them in USDA id order."""
    by_kind = {}
    for food, kind in foods_with_kinds:
        by_kind.setdefault(kind, []).append(food)
    chosen = []
    for kind in sorted(by_kind):
        ranked = sorted(by_kind[kind], key=lambda food: (plainness(food), food.food_id))
        chosen.extend((food, kind) for food in ranked[:KIND_QUOTAS[kind]])
        chosen.extend((food, kind) for food in ranked[KIND_QUOTAS[kind]:] if food.food_id in EVERYDAY_ADDITIONS)
    return sorted(chosen, key=lambda pair: pair[0].food_id)
