"""Turns USDA descriptions into readable upper-case food names of at most 19 characters, unique."""
import re

NAME_WIDTH = 19

# Whole openings renamed before anything else: the name a dietitian looks a food up by.
OPENING_RENAMES = [
    (r"^Alcoholic beverage, rice \(sake\)", "Sake"),
    (r"^Beverages?, ", ""), (r"^Spices, ", ""), (r"^Snacks?, ", ""), (r"^Fast ?foods?, ", ""),
    (r"^Fish, ", ""), (r"^Mollusks, ", ""), (r"^Crustaceans, ", ""), (r"^Nuts, ", ""),
    (r"^Seeds, ", ""), (r"^Alcoholic beverages?, ", ""), (r"^Game meat, ", ""),
    (r"^Restaurant, ", ""), (r"^Cereals ready[- ]to[- ]eat, ", ""),
    (r"^Cereals, ", "Cereal, "), (r"^Candies, ", "Candy, "), (r"^Salad dressing, mayonnaise", "Mayonnaise"), (r"^Salad dressing, ", "Dressing, "),
    (r"^Cowpeas, common \(blackeyes, crowder, southern\)", "Blackeye peas"),
    (r"^Cowpeas \(blackeyes\)", "Blackeye peas"), (r"^Chickpeas \(garbanzo beans, bengal gram\)", "Chickpeas"),
    (r"^Broadbeans \(fava beans\)", "Fava beans"), (r"^Coriander \(cilantro\) leaves", "Cilantro"),
    (r"^Tangerines, \(mandarin oranges\)", "Tangerines"), (r"^Plums, dried \(prunes\)", "Prunes"),
    (r"^Carambola, \(starfruit\)", "Starfruit"), (r"^Pork, fresh, variety meats and by-products, ", "Pork, "),
    (r"^Beef, variety meats and by-products, ", "Beef, "), (r"^Lamb, variety meats and by-products, ", "Lamb, "),
    (r"^Veal, variety meats and by-products, ", "Veal, "), (r"^Pork, fresh, ", "Pork, "),
    (r"^Chicken, broilers or fryers, ", "Chicken, "), (r"^Turkey, all classes, ", "Turkey, "),
    (r"^Lamb, domestic, ", "Lamb, "), (r"^Beans, snap, green( variety)?, ", "Green beans, "), (r"^Beans, snap, ", "Green beans, "),
    (r"^Tomato products, canned, (\w+)", r"Tomato \1, canned"),
    (r"^Peppers, sweet, ", "Peppers, "), (r"^Squash, summer, zucchini", "Zucchini"),
    (r"^Squash, (summer|winter), ", "Squash, "), (r"^Melons, cantaloupe", "Cantaloupe"),
    (r"^Melons, honeydew", "Honeydew"), (r"^Melons, casaba", "Casaba melon"),
    (r"^Onions, spring or scallions", "Scallions"), (r"^Lettuce, cos or romaine", "Lettuce, romaine"),
    (r"^Mushrooms, white", "Mushrooms"), (r"^Sweet potato, ", "Sweet potatoes, "),
    (r"^Potato, ", "Potatoes, "), (r"^Deer", "Venison"), (r"^Ice creams, ", "Ice cream, "),
    (r"^Frozen novelties, ", "Frozen novelty, "), (r"^Frozen yogurts, ", "Frozen yogurt, "),
    (r"^Puddings, ", "Pudding, "), (r"^Frostings, ", "Frosting, "), (r"^Syrups, ", "Syrup, "),
    (r"^Sugars, ", "Sugar, "), (r"^Sweeteners, ", "Sweetener, "), (r"^Desserts, ", "Dessert, "),
    (r"^Gelatin desserts, ", "Gelatin, "), (r"^Toppings, ", "Topping, "), (r"^Pie fillings, ", "Pie filling, "),
    (r"^Jams and preserves", "Jam"), (r"^Carbonated beverage, ", "Soda, "),
    (r"^Oil, ", "Oil, "), (r"^Wheat flours?, ", "Flour, wheat, "), (r"^Wheat flour, ", "Flour, wheat, "),
    (r"^Toaster [Pp]astries, ", "Pop tarts, "), (r"^Soup, ", "Soup, "),
    (r"^Cereals?, oats, ", "Oatmeal, "), (r"^Cereals?, QUAKER, Instant Oatmeal", "Oatmeal, instant"),
    (r"^Cereals?, CREAM OF WHEAT", "Cream of wheat"), (r"^Cereals?, farina", "Farina"),
    (r"^Cereals?, (QUAKER, )?corn grits", "Grits"), (r"^Catsup", "Ketchup"),
    (r"^Carbonated beverages?, cola", "Cola"), (r"^Soda, cola", "Cola"),
    (r"^Chicken, (broilers or fryers, )?dark meat, (drumstick|thigh)", r"Chicken, \2"),
    (r"^Pork, cured, bacon", "Bacon"), (r"^Pork, cured, ham", "Ham"), (r"^Corn, (white|yellow)$", r"Corn grain, \1"),
    (r"^Rice beverage", "Rice drink"),
]
OPENING_PATTERNS = [(re.compile(pattern, re.IGNORECASE), replacement)
                    for pattern, replacement in OPENING_RENAMES]

# Makers whose name stands as a part of its own before the product.
MAKERS = [
    "MARS SNACKFOOD US", "M&M MARS", "NESTLE", "HERSHEY", "HERSHEY'S", "KELLOGG", "KELLOGG'S",
    "GENERAL MILLS", "POST", "QUAKER", "KRAFT", "NABISCO", "MALT-O-MEAL", "RALSTON",
    "PILLSBURY", "MCKEE BAKING", "GEORGE WESTON BAKERIES", "INTERSTATE BRANDS CORP",
    "CONTINENTAL MILLS", "MARTHA WHITE FOODS", "KEEBLER", "PEPPERIDGE FARM", "HORMEL",
    "OSCAR MAYER", "LOUIS RICH", "CARL BUDDIG", "MORNINGSTAR FARMS", "WORTHINGTON",
    "LOMA LINDA", "VITASOY USA", "SUNNY FRESH", "MARZETTI", "BUTCHER BOY MEATS", "INC.",
    "HEALTHY CHOICE", "STOUFFER'S", "STOUFFER'S LEAN CUISINE", "CHEF BOYARDEE", "BANQUET",
    "NISSIN", "HEINZ", "CAMPBELL'S", "PROGRESSO",
]
MAKER_PARTS = {maker.upper() for maker in MAKERS}
# Restaurant chains: the product names the food, the chain follows it, shortened.
CHAINS = {
    "MCDONALD'S": "MCD", "MCDOANLD'S": "MCD", "BURGER KING": "BK", "WENDY'S": "WENDYS",
    "TACO BELL": "TACO BELL", "KENTUCKY FRIED CHICKEN": "KFC", "POPEYES": "POPEYES",
    "APPLEBEE'S": "APPLEBEES", "T.G.I. FRIDAY'S": "TGIF", "CRACKER BARREL": "CRKR BARREL",
    "DENNY'S": "DENNYS",
}

# Parts and phrases that tell nothing about the food's energy or macronutrients.
LOW_VALUE_PARTS = [
    r"with(out)? (added )?(salt|vitamins?|ascorbic acid|calcium|nonfat milk solids|iron|"
    r"vitamin [a-z]|di sodium phosphate|calcium propionate)\b.*",
    r"(no )?salt added( in processing)?", r"(low|reduced|no) sodium( added)?", r"low-sodium",
    r"(vitamin [a-z] )?fortified( with .*)?", r"(not |un)?enriched", r"not fortified",
    r"(includes|incl\.?) .*", r"regular pack", r"all grades", r"all commercial varieties",
    r"separable lean and fat", r"unsalted", r"salted", r"with salt", r"without salt",
    r"unspecified oils", r"composite", r"\d+ grams protein per 8 ounce", r"sulfured",
    r"commercial(ly)? prepared", r"commercial", r"mature seeds", r"mixed species",
    r"solids and liquids", r"drained solids", r"as consumed", r"made with .*oil",
    r"ready-to-eat", r"ready to eat", r"dry form", r"domesticated", r"all classes",
    r"single brand", r"bagged cereal", r"all types", r"all varieties", r"all styles",
    r"all areas", r"all flavors", r"any flavor", r"unspecified type", r"fluid", r"cultured",
    r"large or small curd", r"year round average", r"ripe", r"mixed varieties",
    r"broilers or fryers", r"table", r"composite of .*", r"extruded", r"brewed from grounds", r"3.25% milkfat", r"3.25% fat", r"prepared with tap water", r"with tap water", r'trimmed to (0|1/8|1/4|1/2)" fat', r"(usda )?(choice|select)",
    r"fresh", r"boneless", r"bone-in",
]
LOW_VALUE_PATTERN = re.compile(r"^(" + "|".join(LOW_VALUE_PARTS) + r")$", re.IGNORECASE)
INNER_LOW_VALUE = re.compile(
    r"\s*\b(with(out)? added (vitamins?|ascorbic acid|calcium)[a-z ,&]*|fortified with [a-z ,]+|"
    r"with added|salt added in processing)\b", re.IGNORECASE)

# Abbreviations in the style dietitians know from the USDA tables; the first column matches a
# whole word or phrase, case ignored.
ABBREVIATIONS = [
    ("without", "WO/"), ("with", "W/"), ("and", "&"), ("cooked", "CKD"), ("canned", "CND"),
    ("frozen", "FRZ"), ("prepared", "PREP"), ("home-prepared", "HOME"), ("home prepared", "HOME"),
    ("prepared from recipe", "RECIPE"), ("prepared-from-recipe", "RECIPE"), ("from recipe", "RECIPE"),
    ("home recipe", "RECIPE"), ("regular", "REG"), ("drained", "DRND"), ("condensed", "COND"),
    ("ready-to-serve", "RTS"), ("ready to serve", "RTS"), ("ready-to-heat", "RTH"),
    ("concentrate", "CONC"), ("reconstituted", "RECON"), ("diluted with 3 volume water", "DIL"),
    ("unsweetened", "UNSWT"), ("sweetened", "SWT"), ("chocolate", "CHOC"), ("vanilla", "VAN"),
    ("strawberry", "STRAWB"), ("imitation", "IMIT"), ("substitute", "SUBST"), ("reduced fat", "RED FAT"),
    ("reduced calorie", "RED CAL"), ("low calorie", "LO CAL"), ("low-calorie", "LO CAL"),
    ("low fat", "LOWFAT"), ("fat free", "FAT FREE"), ("fat-free", "FAT FREE"),
    ("separable lean only", "LEAN"), ("lean only", "LEAN"), ("meat only", "MEAT"),
    ("meat and skin", "W/SKIN"), ("heavy syrup pack", "HVY SYRUP"), ("heavy syrup", "HVY SYRUP"),
    ("light syrup pack", "LT SYRUP"), ("light syrup", "LT SYRUP"), ("juice pack", "JUICE PK"),
    ("water pack", "WATER PK"), ("syrup pack", "SYRUP"), ("ground", "GRND"), ("boneless", "BNLS"),
    ("bone-in", "BONE-IN"), ("breaded", "BRDD"), ("powder", "PDR"), ("powdered", "PDR"),
    ("medium", "MED"), ("large", "LRG"), ("small", "SML"), ("dehydrated", "DEHYD"),
    ("instant", "INST"), ("flavored", "FLAV"), ("flavor", "FLAV"), ("microwaved", "MICROWAVED"),
    ("microwave", "MICROWAVE"), ("package", "PKG"), ("restaurant-prepared", "REST"),
    ("unheated", "UNHTD"), ("heated", "HTD"), ("commercially", "COMM"), ("hydrogenated", "HYDR"),
    ("partially", "PART"), ("vegetable", "VEG"), ("vegetables", "VEG"), ("chicken", "CHICKEN"),
    ("sandwich", "SANDWICH"), ("cheese", "CHEESE"), ("cream", "CREAM"), ("whole-wheat", "WHL-WHT"),
    ("whole wheat", "WHL-WHT"), ("whole milk", "WHL MILK"), ("whole grain", "WHL GRAIN"),
    ("skim milk", "SKIM"), ("part skim milk", "PART SKIM"), ("part skim", "PART SKIM"),
    ("milkfat", "FAT"), ("dry roasted", "DRY RST"), ("oil roasted", "OIL RST"),
    ("pasteurized process", "PAST PROC"), ("mayonnaise", "MAYO"), ("peanut butter", "PNUT BTR"),
    ("approximately", "ABOUT"), ("prepared with equal volume water", "PREP W/WATER"),
    ("prepared with equal volume milk", "PREP W/MILK"), ("prepared with water", "PREP W/WATER"),
    ("prepared with whole milk", "PREP W/WHL MILK"), ("cooked with water", "CKD W/WATER"), ("plain or buttermilk", "PLAIN"), ("or", "OR"),
]
# Shorter forms used only when a name would not fit otherwise.
SHORTER_FORMS = [
    ("boiled", "BLD"), ("roasted", "RSTD"), ("broiled", "BRLD"), ("braised", "BRSD"),
    ("baked", "BKD"), ("stewed", "STWD"), ("simmered", "SIMMRD"), ("steamed", "STMD"),
    ("pan-fried", "PAN-FRD"), ("stir-fried", "STIR-FRD"), ("sauteed", "SAUTD"), ("fried", "FRIED"), ("grilled", "GRLD"), ("toasted", "TSTD"),
    ("microwaved", "MICRO"), ("microwave", "MICRO"), ("breast", "BRST"), ("drumstick", "DRMSTK"),
    ("thigh", "THIGH"), ("lean", "LN"), ("skin", "SKN"), ("chicken", "CHKN"), ("turkey", "TURKY"),
    ("sandwich", "SNDWCH"), ("cheese", "CHS"), ("cream", "CRM"), ("butter", "BTR"),
    ("buttermilk", "BTRMLK"), ("sauce", "SAU"), ("tomato", "TOM"), ("tomatoes", "TOMATOES"),
    ("potato", "POTATO"), ("orange", "ORANGE"), ("peanut", "PNUT"), ("peanuts", "PNUTS"),
    ("wheat", "WHT"), ("whole", "WHL"), ("mushroom", "MUSHRM"), ("vegetable", "VEG"),
    ("original", "ORIG"), ("cinnamon", "CINN"), ("raspberry", "RASPB"), ("blueberry", "BLUEB"),
    ("strawberries", "STRAWB"), ("honey", "HONEY"), ("caramel", "CARAMEL"), ("coconut", "COCNT"),
    ("almonds", "ALMONDS"), ("almond", "ALMOND"), ("cereal", "CEREAL"), ("frosted", "FRSTD"),
    ("special", "SPCL"), ("flakes", "FLAKES"), ("pieces", "PIECES"), ("style", "STYLE"),
    ("shredded", "SHRED"), ("grated", "GRATED"), ("sliced", "SLICED"), ("chopped", "CHOPD"),
    ("dried", "DRIED"), ("sweet", "SWT"), ("unsweetened", "UNSWT"), ("seasoned", "SEASND"),
    ("spread", "SPRD"), ("dressing", "DRSNG"), ("beverage", "BEV"), ("pudding", "PUDD"),
    ("with", "W/"), ("without", "WO/"), ("fat free", "FF"), ("cooked", "CKD"),
    ("dry heat", "DRY HT"), ("moist heat", "MOIST HT"), ("roast", "RST"), ("steak", "STK"),
    ("round", "RND"), ("sirloin", "SIRLN"), ("tenderloin", "TNDRLN"), ("shoulder", "SHLDR"),
    ("tortilla", "TORTILLA"), ("regular", "REG"), ("original recipe", "ORIG"),
    ("extra crispy", "X-CRISPY"), ("chocolate", "CHOC"), ("french", "FRENCH"),
    ("water pk", "WTR PK"), ("juice pk", "JUICE"), ("hvy syrup", "HVY SYR"), ("lt syrup", "LT SYR"),
    ("immature seeds", "FRESH"), ("shiitake", "SHIITAKE"), ("japanese", "JAPAN"),
    ("butternut", "BTRNUT"), ("white", "WHT"), ("dried", "DRD"), ("yellow", "YEL"), ("european", "EURO"),
    ("frz entree", "FRZ"), ("cnd entree", "CND"), ("prep w/water", "W/WATER"),
    ("ckd w/water", "W/WATER"), ("reduced-calorie", "RED CAL"), ("microwave", "MICRO"),
    ("bottled", "BTLD"), ("atlantic", "ATL"), ("cornish game hens", "CORNISH"),
    ("enhanced", "ENH"), ("wo/added sugar", "UNSWT"), ("cnd or bottled", "CND"),
    ("composite of trimmed retail cuts", "ALL CUTS"), ("crookneck & straightneck", "CROOKNECK"),
    ("short loin", "SHRT LOIN"), ("refrigerated dough", "DOUGH"), ("barbecue-flavor", "BBQ"),
    ("confectioner's coating", "COATING"), ("brown", "BRN"), ("single", "SGL"),
    ("thousand island", "1000 ISLAND"), ("honey mustard", "HONEY MUST"), ("homemade", "HOME"),
    ("edible-podded", "PODDED"), ("shank crosscuts", "SHANK"), ("cnd in oil", "IN OIL"),
    ("cnd in water", "IN WATER"), ("great northern", "GRT NORTHRN"), ("soft-type", "SOFT"),
    ("yeast-leavened", "YEAST"), ("hamburger or hotdog", "BUN"), ("whole-grain", "WHL GRAIN"),
    ("regular patty", "REG"), ("light", "LT"), ("plain", "PLN"), ("mashed", "MASHD"),
    ("sections", "SECT"), ("kidney", "KIDNEY"), ("pepperoni", "PEPPERONI"),
    ("mozzarella", "MOZZ"), ("parmesan", "PARM"), ("whl milk", "WHL"), ("part skim", "PT SKIM"),
    ("creamed", "CRMD"), ("past proc", "PROC"), ("half & half", "HALF&HALF"),
    ("light whipping", "LT WHIP"), ("heavy whipping", "HVY WHIP"), ("simmered", "CKD"),
    ("light meat", "LT MEAT"), ("dark meat", "DK MEAT"), ("w/skin", "W/SKIN"),
    ("mexican", "MEX"), ("substitute", "SUBST"), ("substitutes", "SUBST"),
    ("hard-boiled", "HARD-BLD"), ("scrambled", "SCRMBLD"), ("evaporated", "EVAP"),
    ("buttermilk", "BTRMLK"), ("condensed", "COND"), ("sweetened", "SWT"),
    ("thick", "THICK"), ("chicken", "CHKN"), ("vegetable", "VEG"),
]

# A part naming how the food is prepared, kept, or how fat it is: dropped last.
KEY_PART = re.compile(
    r"\b(raw|ckd|cooked|bld|boiled|rstd|roasted|brld|broiled|brsd|braised|bkd|baked|stwd|stewed|"
    r"fried|frd|grld|grilled|stmd|steamed|simmrd|simmered|micro\w*|toasted|tstd|cnd|canned|frz|"
    r"frozen|dried|dry|dehyd|smoked|cured|inst|instant|prep|home|recipe|cond|rts|rth|conc|dil|"
    r"pdr|mix|lean|ln|fat|skim|nonfat|lowfat|light|lite|red fat|red cal|lo cal|whl|whole|"
    r"syrup|juice pk|water pk|unswt|swt|w/skin|meat|\d+%|fresh|plain|reg|brdd|imit|subst|"
    r"fat free|ff|juice|w/|wo/)\b", re.IGNORECASE)
BRAND_WORD = re.compile(r"\b[A-Z][A-Z'&.-]{2,}")


def words_replaced(text, table):
    for phrase, short in sorted(table, key=lambda entry: -len(entry[0])):
        text = re.sub(r"(?<![\w/'-])" + re.escape(phrase.upper()) + r"(?![\w/'-])", short, text)
    return text


def description_parts(description):
    """The description as parts worth naming, head first, in upper case, not yet abbreviated."""
    text = description.replace(";", ",")
    for pattern, replacement in OPENING_PATTERNS:
        text = pattern.sub(replacement, text, count=1)
    text = re.sub(r"(\d+)% lean meat / (\d+)% fat", r"\1% lean", text)
    text = re.sub(r"(\d+)% lean / (\d+)% fat", r"\1% lean", text)
    text = re.sub(r"(\d+)% lean, (\d+)% fat", r"\1% lean", text)
    text = re.sub(r"\([^()]*\)", "", text)
    text = re.sub(r"\([^()]*\)", "", text)
    text = text.replace("(", "").replace(")", "")
    parts = []
    for raw_part in text.split(","):
        part = INNER_LOW_VALUE.sub("", raw_part).strip(" .-")
        part = re.sub(r"\s+", " ", part)
        if not part:
            continue
        if parts and (LOW_VALUE_PATTERN.match(part) or part.upper() in MAKER_PARTS):
            continue
        upper = part.upper()
        for maker in sorted(MAKER_PARTS, key=len, reverse=True):
            if upper.startswith(maker + " ") and len(upper) > len(maker) + 3:
                upper = upper[len(maker) + 1:]
                break
        upper = re.sub(r"\s+CEREAL$", "", upper)
        if parts and upper.endswith(" " + parts[0]) and len(upper) > len(parts[0]) + 3:
            upper = upper[:-len(parts[0]) - 1]
        if parts and upper in parts:
            continue
        parts.append(upper)
    if len(parts) > 1 and parts[0] in MAKER_PARTS:
        parts = parts[1:]
    if len(parts) > 1 and parts[0] in CHAINS:
        parts = parts[1:] + [CHAINS[parts[0]]]
    return merged_cooking_parts(parts)


COOKING_WORDS = re.compile(r"^(BOILED|ROASTED|BRAISED|BROILED|STEWED|FRIED|BAKED|GRILLED|SIMMERED|"
                           r"STEAMED|MICROWAVED|PAN-FRIED|PAN-BROILED|STIR-FRIED|BLANCHED|SAUTEED|"
                           r"POACHED|SCRAMBLED|HARD-BOILED|OMELET|DRY HEAT|MOIST HEAT)")


def merged_cooking_parts(parts):
    """'cooked, boiled, drained' says no more than 'boiled'."""
    merged = []
    for index, part in enumerate(parts):
        following = parts[index + 1] if index + 1 < len(parts) else ""
        if part == "COOKED" and COOKING_WORDS.match(following) and not following.startswith(("DRY", "MOIST")):
            continue
        if part == "DRAINED" and merged and re.search(r"BOILED|CANNED|HEAVY SYRUP|LIGHT SYRUP", merged[-1]):
            continue
        if part.startswith("COOKED ") and COOKING_WORDS.match(part[7:]):
            part = part[7:]
        merged.append(part)
    return merged


def abbreviated_parts(parts):
    """Head kept in full so a lookup by its first word works; the rest in the usual abbreviations."""
    if not parts:
        return []
    short = [words_replaced(part, ABBREVIATIONS) for part in parts[1:]]
    short = [re.sub(r"(W|WO)/ ", r"\1/", part) for part in short]
    return [parts[0]] + short


def drop_order(parts, telling=()):
    """Indexes of the parts in the order they may be dropped: least telling first.

    The part after the head usually says which food it is (the cheese, the soup, the cut) and is
    never dropped; the parts that tell a food from its namesakes go last, then the parts saying
    how it is prepared or how fat it is; the rest from the end.
    """
    def weight(index):
        if index in telling:
            return 4
        if KEY_PART.search(parts[index]):
            return 3
        return 2 if index == 2 else 1
    return sorted(range(2, len(parts)), key=lambda index: (weight(index), -index))


def joined(parts):
    return ",".join(parts)


def clipped(shown, indexes, shortest):
    """Clips the longest of the given parts, a letter at a time, until the name fits."""
    shown = list(shown)
    while len(joined(shown)) > NAME_WIDTH:
        candidates = [i for i in indexes if len(shown[i]) > shortest]
        if not candidates:
            break
        longest = max(candidates, key=lambda i: (len(shown[i]), i))
        shown[longest] = shown[longest][:-1].rstrip(" &/-")
    return shown


def fitted_name(parts, telling=()):
    """Joins the parts with commas, shortening words and dropping parts until the name fits.

    The head stays whole unless it cannot fit alone, so that the first word finds the food.
    Parts that tell the food from its namesakes are clipped rather than dropped.
    """
    parts = list(parts)
    if len(joined(parts)) > NAME_WIDTH:
        parts = [parts[0]] + [words_replaced(part, SHORTER_FORMS) for part in parts[1:]]
        parts = [parts[0]] + [part.replace(" & ", "&").replace(" / ", "/") for part in parts[1:]]
    if len(parts[0]) > NAME_WIDTH:
        parts[0] = words_replaced(parts[0], SHORTER_FORMS)[:NAME_WIDTH].rstrip(" ,&/-")
    # Drop what says least, clip what is left, then drop what only says how it is prepared,
    # then clip what tells it from its namesakes, then drop that.
    protected = set(telling) | {i for i in range(2, len(parts)) if KEY_PART.search(parts[i])}
    kept = list(range(len(parts)))
    for index in drop_order(parts, telling):
        if len(joined(parts[i] for i in kept)) <= NAME_WIDTH or index in protected:
            break
        kept.remove(index)
    shown = [parts[i] for i in kept]
    plain = [position for position, i in enumerate(kept) if position > 0 and i not in protected]
    clipped_plain = clipped(shown, plain, 4)
    if len(joined(clipped_plain)) <= NAME_WIDTH:
        shown = clipped_plain
    for index in drop_order(parts, telling):
        if len(joined(shown)) <= NAME_WIDTH:
            break
        if index in kept and index not in telling:
            position = kept.index(index)
            del shown[position]
            del kept[position]
    plain = [position for position, i in enumerate(kept) if position > 0 and i not in telling]
    guarded = [position for position, i in enumerate(kept) if position > 0 and i in telling]
    shown = clipped(shown, guarded + plain, 3)
    while len(joined(shown)) > NAME_WIDTH and len(shown) > 2:
        shown.pop()
    return joined(shown)[:NAME_WIDTH].rstrip(" ,&/-")


def unique_names(parts_by_key, order):
    """Names every key uniquely in NAME_WIDTH characters; keys earlier in `order` keep the plainer name.

    Foods whose names clash are named again with the parts that tell them apart kept; a clash
    that survives that gets a number at the end.
    """
    names = {key: fitted_name(parts_by_key[key]) for key in order}
    # What once told a food from a namesake keeps telling, so renaming cannot go round in circles.
    telling_by_key = {key: set() for key in order}
    for _ in range(6):
        clashes = {}
        for key in order:
            clashes.setdefault(names[key], []).append(key)
        clashing = [keys for keys in clashes.values() if len(keys) > 1]
        if not clashing:
            break
        for keys in clashing:
            shared = set.intersection(*(set(parts_by_key[key]) for key in keys))
            for key in keys:
                parts = parts_by_key[key]
                telling_by_key[key] |= {index for index, part in enumerate(parts)
                                        if index > 0 and part not in shared}
                names[key] = fitted_name(parts, telling_by_key[key])
    taken = set()
    for key in order:
        name = names[key]
        number = 2
        while name in taken:
            suffix = " " + str(number)
            name = names[key][:NAME_WIDTH - len(suffix)].rstrip(" ,&/-") + suffix
            number += 1
        names[key] = name
        taken.add(name)
    return names


def short_heads_split(parts_by_key):
    """A name such as 'EGG SUBSTITUTE' is indexed under 'EGG ', before every 'EGG,': where some
    food is named by the short word alone, the others become 'EGG,SUBSTITUTE' so that looking
    up the word finds the plain food first."""
    heads = {parts[0] for parts in parts_by_key.values() if parts}
    split = {}
    for key, parts in parts_by_key.items():
        words = parts[0].split(" ", 1) if parts else []
        if len(words) == 2 and len(words[0]) <= 3 and words[0] in heads:
            rest = re.sub(r"^(AND|&|W/|OR) ", "", words[1])
            split[key] = [words[0], rest] + list(parts[1:])
        else:
            split[key] = list(parts)
    return split


def plural_heads_unified(parts_by_key, kind_by_key):
    """'CARROT,DEHYD' and 'CARROTS,RAW' are one food's names: within a kind, the plural the
    data uses at least as often wins (black pepper stays apart from sweet peppers)."""
    counts = {}
    for key, parts in parts_by_key.items():
        if parts:
            counted = (kind_by_key[key], parts[0])
            counts[counted] = counts.get(counted, 0) + 1
    unified = {}
    for key, parts in parts_by_key.items():
        head = parts[0] if parts else ""
        kind = kind_by_key[key]
        for plural in (head + "S", head + "ES"):
            if head and (kind, plural) in counts and counts[(kind, plural)] >= counts[(kind, head)]:
                head = plural
                break
        unified[key] = [head] + list(parts[1:]) if parts else []
    return unified
