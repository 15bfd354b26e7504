"""Turns USDA descriptions into readable upper-case food names of at most 19 characters, unique."""
import itertools
import re

NAME_WIDTH = 19

# Whole openings renamed before anything else: the name a dietitian looks a food up by.
OPENING_RENAMES = [
    (r"^Alcoholic beverage, rice \(sake\)", "Sake"),
    (r"^Alcoholic beverage, distilled, all \(gin, rum, vodka, whiskey\) (\d+) proof", r"Liquor, \1 proof"),
    (r"^Beverages?, ", ""), (r"^Spices, ", ""), (r"^Snacks?, ", ""), (r"^Fast ?foods?, ", ""),
    (r"^Fish, ", ""), (r"^Mollusks, ", ""), (r"^Crustaceans, ", ""), (r"^Nuts, ", ""),
    (r"^Seeds, ", ""), (r"^Alcoholic beverages?, ", ""), (r"^Game meat, ", ""),
    (r"^Restaurant, (Chinese|Latino|Italian|Mexican|family style), ", ""), (r"^Restaurant, ", ""), (r"^Cereals ready[- ]to[- ]eat, ", ""),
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
    (r"^Rice beverage", "Rice drink"), (r"^Cream, sour", "Sour cream"),
    (r"^Poultry food products, ", ""),
    (r"^Sandwiches and burgers, ", ""), (r"^WEIGHT WATCHERS SMART ONES, ", ""),
    (r"^SUNNY FRESH, Pre-Cooked Frozen Egg, Ham and Cheese Biscuit Sandwich",
     "Biscuit sandwich, egg, ham and cheese, frozen"),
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
    r"mature seed", r"with ca prop", r"solids and liquids", r"drained solids", r"as consumed", r"made with .*oil",
    r"ready-to-eat", r"ready to eat", r"dry form", r"domesticated", r"all classes",
    r"single brand", r"bagged cereal", r"all types", r"all varieties", r"all styles",
    r"all areas", r"all flavors", r"any flavor", r"unspecified type", r"fluid", r"cultured",
    r"large or small curd", r"year round average", r"ripe", r"mixed varieties",
    r"broilers or fryers", r"table", r"composite of .*", r"extruded", r"brewed from grounds", r"3.25% milkfat", r"3.25% fat", r"prepared with tap water", r"with tap water", r'trimmed to (0|1/8|1/4|1/2)" fat', r"(usda )?(choice|select)",
    r"fresh", r"boneless", r"bone-in", r"exposed to ultraviolet light", r"total can contents",
    r"traditional varieties", r"rinsed in tap water.*", r"protein-fortified", r"toasted",
    r"heated", r"type of kernels unspecified", r"prepared from item \d+",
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
    ("thigh", "THIGH"), ("lean", "LN"), ("skin", "SKN"), ("chicken", "CHKN"),
    ("sandwich", "SNDWCH"), ("cheese", "CHS"), ("cream", "CRM"), ("butter", "BTR"),
    ("buttermilk", "BTRMLK"), ("sauce", "SAU"), ("tomato", "TOM"), ("tomatoes", "TOMATOES"),
    ("potato", "POTATO"), ("orange", "ORANGE"), ("peanut", "PNUT"), ("peanuts", "PNUTS"),
    ("whole", "WHL"), ("mushroom", "MUSHRM"), ("vegetable", "VEG"),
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
        if parts:
            # The last of a list ('with egg, cheese, and bacon') is named without its 'and'.
            part = re.sub(r"^(and|or) ", "", part, flags=re.IGNORECASE)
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
        # Fish 'cooked, dry heat' is simply cooked (baked or broiled); moist heat is said.
        if part == "DRY HEAT" and merged and merged[-1] == "COOKED":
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


# Heads too long to leave room for what tells the food, in the short form a dietitian uses.
HEAD_FORMS = {
    "CREAMED CHIPPED BEEF": "CHIPPED BEEF,CRMD", "ENRICHED BRAN FLAKES": "BRAN FLAKES",
    'BREAKFAST "STUFF-ITS"': "BREAKFAST POCKETS", "DINTY MOORE BEEF STEW": "BEEF STEW",
    "HAZELNUTS OR FILBERTS": "HAZELNUTS", "LEMONADE-FLAVOR DRINK": "LEMONADE DRINK",
    "SUNFLOWER SEED BUTTER": "SUNFLOWER BUTTER", "KUDOS WHOLE GRAIN BARS": "KUDOS BAR",
    "ORANGE BREAKFAST DRINK": "ORANGE BRKFST DRINK", "SUNFLOWER SEED KERNELS": "SUNFLOWER SEEDS",
    "ARMOUR CORNED BEEF HASH": "CORNED BEEF HASH", "CHICKEN FILLET SANDWICH": "CHICKEN SANDWICH",
    "CRANBERRY MACADAMIA NUT": "CRANBERRY MACADAMIA", "CRANBERRY-ORANGE RELISH": "CRANBERRY RELISH",
    "ORANGE-GRAPEFRUIT JUICE": "ORANGE-GRAPEFRUIT", "PASTA WITH TOMATO SAUCE": "PASTA W/TOM SAUCE",
    "TURKEY CHILI WITH BEANS": "TURKEY CHILI,BEANS", "CHOCOLATE-FLAVORED DRINK": "CHOCOLATE DRINK",
    "CRANBERRY JUICE COCKTAIL": "CRANBERRY COCKTAIL", "FRIJOLES ROJOS VOLTEADOS": "FRIJOLES ROJOS",
    "MINIATURE CINNAMON ROLLS": "CINNAMON ROLLS,MINI", "PUMPKIN AND SQUASH SEEDS": "PUMPKIN SEEDS",
    "PUMPKIN AND SQUASH SEED KERNELS": "PUMPKIN KERNELS", "LASAGNA WITH MEAT & SAUCE": "LASAGNA W/MEAT",
    "SPAGHETTI WITH MEAT SAUCE": "SPAGHETTI W/MEAT", "CHEF-MATE CHILI WITH BEANS": "CHILI W/BEANS",
    "CHEF-MATE CORNED BEEF HASH": "CORNED BEEF HASH", "CHILI CON CARNE WITH BEANS": "CHILI CON CARNE",
    "CRANBERRY-APPLE JUICE DRINK": "CRANBERRY-APPLE", "CRANBERRY-GRAPE JUICE DRINK": "CRANBERRY-GRAPE",
    "CRANBERRY-APRICOT JUICE DRINK": "CRANBERRY-APRICOT", "VEGETARIAN CHILI WITH BEANS": "VEGETARIAN CHILI",
    "ESCALLOPED CHICKEN & NOODLES": "ESCALLOPED CHICKEN", "ORANGE PINEAPPLE JUICE BLEND": "ORANGE-PINEAPPLE",
    "SWEDISH MEATBALLS WITH PASTA": "SWEDISH MEATBALLS", "CASTLEBERRY PREMIUM BEEF STEW": "BEEF STEW",
    "CHEF-MATE CHILI WITHOUT BEANS": "CHILI WO/BEANS", "NUTRI-GRAIN FRUIT AND NUT BAR": "NUTRI-GRAIN BAR",
    "PULLED PORK IN BARBECUE SAUCE": "PULLED PORK,BBQ", "ORANGE-STRAWBERRY-BANANA JUICE": "ORANGE-BANANA JUICE",
    "PASTA WITH MEATBALLS IN TOMATO SAUCE": "PASTA W/MEATBALLS", "FISH PORTIONS AND STICKS": "FISH STICKS",
    "CINNAMON SWIRL FRENCH TOAST WITH SAUSAGE": "CINNAMON FR TOAST",
}

# The last forms tried before a part is given up: recognisable abbreviations of the words a
# name cannot do without.
TIGHT_FORMS = [
    ("california", "CALIF"), ("florida", "FLA"), ("italian", "ITAL"), ("provolone", "PROVOL"),
    ("muenster", "MUENST"), ("monterey", "MONT"), ("cottage", "COTT"), ("american", "AMER"),
    ("pumpernickel", "PUMPERNKL"), ("anhydrous", "ANHYD"), ("coating", "COAT"),
    ("unpeeled", "W/PEEL"), ("sugarless", "SF"), ("fried", "FRD"), ("decaffeinated", "DECAF"),
    ("shortbread", "SHORTBRD"), ("recipe", "HOME"), ("degermed", "DEGERM"), ("coleslaw", "SLAW"),
    ("cucumber", "CUKE"), ("glazed", "GLZD"), ("portabella", "PORTAB"), ("chanterelle", "CHANTER"),
    ("spaghetti", "SPAGH"), ("worcestershire", "WORCESTER"), ("confectionery", "CONFECT"),
    ("institutional", "INSTIT"), ("sunflower", "SUNFLWR"),
    ("soybean", "SOY"), ("northern", "NORTH"), ("meatless", "NO MEAT"), ("chilled", "COLD"),
    ("breakfast", "BRKFST"), ("miniature", "MINI"), ("double", "DBL"), ("single", "SGL"),
    ("regular", "REG"), ("condiments", "COND"), ("vegetables", "VEG"), ("rst", "RST"),
    ("roasted", "RSTD"), ("boiled", "BLD"), ("baked", "BKD"), ("braised", "BRSD"),
    ("chocolate", "CHOC"), ("peanut butter", "PNUT BTR"), ("butter", "BTR"), ("cheese", "CHS"),
    ("sweetened", "SWT"), ("unsweetened", "UNSWT"), ("reduced fat", "RED FAT"),
    ("reduced calorie", "RED CAL"), ("prep", "PREP"), ("mixed", "MIX"), ("flavors", "FLAV"),
    ("flavor", "FLAV"), ("frz entree", "FRZ"), ("cnd entree", "CND"), ("chicken", "CHKN"),
    ("tomato", "TOM"), ("sauce", "SAU"), ("with", "W/"), ("without", "WO/"), ("lowfat", "LF"),
    ("low fat", "LF"), ("low-fat", "LF"), ("high-fat", "HF"), ("microwaved", "MICRO"),
    ("sandwich", "SNDWCH"), ("mexican", "MEX"), ("pan-broiled crumbles", "CRUMBLES"),
    ("special dietary", "DIET"), ("shredded", "SHRED"), ("flaked", "FLAKED"), ("fat", "FAT"),
    ("simmrd", "CKD"), ("uncooked", "RAW"), ("center", "CNTR"), ("chocolate-flavor", "CHOC"), ("dietetic", "DIET"), ("w/peanuts", "W/PNUTS"), ("wo/peanuts", "WO/PNUTS"),
    ("eastern", "EAST"), ("farmed", "FARM"), ("short-grain", "SHORT"), ("medium-grain", "MEDIUM"),
    ("long-grain", "LONG"), ("multipurpose", "MULTI"), ("common", "COMMON"), ("channel", "CHANNEL"),
    ("saltines", "SALTINES"), ("monster", "MONSTER"), ("purple", "PURPLE"), ("winter", "WINTER"),
    ("coffee", "COFFEE"), ("stored", "STORED"), ("brownies", "BROWNIES"), ("oatmeal", "OATMEAL"), ("margarine", "MARGARINE"), ("plate", "PLATE"),
]

# Words a name can lose without saying less ('hard type' is 'hard').
FILLER_WORDS = re.compile(r"\s*(?<![\w'-])(TYPE|STYLE)(?![\w'-])|-(TYPE|STYLE|FLAVOR|FLAVORED)\b")

# What dropping a part costs: what tells a food from its namesakes, then the part right after
# the head (which cheese, which cut), then how it is prepared or how fat it is, then the rest,
# the later parts before the earlier ones.
TELLING_COST = 30.0
FIRST_QUALIFIER_COST = 20.0
KEY_PART_COST = 5.0
# A food named without saying how it is cooked is taken to be raw.
RAW_COST = 3.0
SECOND_QUALIFIER_COST = 2.0
OTHER_PART_COST = 1.5
TIGHT_COST = 1.0
HEAD_FORM_COST = 2.5
# A singular head sorts before its plurals and hides them from a lookup: only when nothing else will do.
SINGULAR_COST = 7.0
OUTLINE_COST = 8.0
WORD_COST = 1.5
NOT_PLURAL = re.compile(r"(SS|US|IS|SES|GRITS|OATS|BRUSSELS|HUMMUS|MOLASSES|SWISS|NACHOS)$")


def joined(parts):
    return ",".join(parts)


def known_abbreviations():
    shorts = set()
    for table in (ABBREVIATIONS, SHORTER_FORMS, TIGHT_FORMS):
        for _, short in table:
            shorts.update(word for word in re.split(r"[ ,&/]+", short) if word)
    return shorts


KNOWN_SHORT_WORDS = known_abbreviations()


def outline(word):
    """A long word's consonant outline, the way the USDA shortens words it has no abbreviation
    for ('MUSCADINE' is 'MSCDN'): the first letter, then the consonants, doubled ones once."""
    head, rest = word[0], word[1:]
    consonants = re.sub(r"[AEIOU]", "", rest)
    consonants = re.sub(r"(.)\1", r"\1", consonants)
    return head + consonants


def outlined(part, shortest_word=6):
    """The part with each long word that has no abbreviation of its own outlined."""
    changed = [0]

    def outline_word(match):
        word = match.group(0)
        if len(word) < shortest_word or word in KNOWN_SHORT_WORDS:
            return word
        changed[0] += 1
        return outline(word)
    return re.sub(r"[A-Z]+", outline_word, part), changed[0]


def singular_head(head):
    last = head.split(" ")[-1]
    if len(last) <= 4 or not last.endswith("S") or NOT_PLURAL.search(head):
        return None
    if last.endswith("RIES"):
        return head[:-3] + "Y"
    if last.endswith(("OES", "CHES", "SHES")):
        return head[:-2]
    return head[:-1]


def head_abbreviated(head):
    """The head with every word but the first in the usual abbreviations."""
    words = head.split(" ", 1)
    if len(words) < 2:
        return None
    rest = words_replaced(words_replaced(words[1], ABBREVIATIONS), SHORTER_FORMS)
    return re.sub(r"(W|WO)/ ", r"\1/", words[0] + " " + rest).replace(" & ", "&")


def head_options(head, last_resort=False):
    options = [(head, 0.0)] if len(head) <= NAME_WIDTH else []
    for short, cost in ((HEAD_FORMS.get(head), HEAD_FORM_COST), (head_abbreviated(head), HEAD_FORM_COST)):
        if short and short != head and len(short) <= NAME_WIDTH:
            options.append((short, cost))
    # The singular only for a head too long for anything else: heads keep one form across the table.
    if (not options or last_resort) and singular_head(head) and len(singular_head(head)) <= NAME_WIDTH:
        options.append((singular_head(head), SINGULAR_COST))
    if not options:
        # The first words, as many as fit: what is left out is said by the rest of the name.
        words = (head_abbreviated(head) or head).split(" ")
        while len(" ".join(words)) > NAME_WIDTH:
            words.pop()
        options.append((" ".join(words), HEAD_FORM_COST))
    return options


def drop_cost(parts, index, telling):
    if index in telling:
        return TELLING_COST + drop_cost(parts, index, ())
    if index == 1:
        return FIRST_QUALIFIER_COST
    if parts[index] == "RAW":
        return RAW_COST - 0.01 * index
    if KEY_PART.search(parts[index]):
        return KEY_PART_COST
    cost = SECOND_QUALIFIER_COST if index == 2 else OTHER_PART_COST
    return cost - 0.01 * index


def part_options(parts, index, telling, last_resort=False):
    """The ways a qualifier may be shown, each with what it costs the name; as a last resort,
    the words of what tells a food from its namesakes may be outlined too."""
    part = parts[index]
    options = [(part, 0.0)]
    tight = FILLER_WORDS.sub("", words_replaced(part, TIGHT_FORMS)).strip()
    if tight and tight != part:
        options.append((tight, TIGHT_COST))
    shortest, changed = outlined(tight or part)
    if changed and (last_resort or " " not in part and part.isalpha()):
        options.append((shortest, TIGHT_COST + OUTLINE_COST * changed))
    # The first words alone: 'TOP LOIN PETITE ROAST/FILET' says enough as 'TOP LOIN PETITE'.
    # What tells a food from its namesakes is often the last word ('SOUP,CHICKEN NOODLE').
    word_cost = TELLING_COST / 2 if index in telling else WORD_COST
    words = (tight or part).split(" ")
    for kept in range(len(words) - 1, 0, -1):
        if words[kept - 1] not in ("W/", "WO/", "&", "OR", "IN", "OF", "AND"):
            options.append((" ".join(words[:kept]), TIGHT_COST + word_cost * (len(words) - kept)))

    options.append((None, drop_cost(parts, index, telling)))
    return options


def fitted_name(parts, telling=(), last_resort=False):
    """Joins the parts with commas, in the fewest and plainest changes that make the name fit.

    Too long as it stands, every qualifier takes the shorter forms; then the cheapest mix of
    dropped parts, tighter forms and, last of all, outlined words is chosen. Words are never
    cut at an arbitrary letter, and the head keeps its first word, so that it finds the food.
    """
    parts = list(parts)
    if len(joined(parts)) <= NAME_WIDTH:
        return joined(parts)
    parts = [parts[0]] + [words_replaced(part, SHORTER_FORMS) for part in parts[1:]]
    parts = [parts[0]] + [part.replace(" & ", "&").replace(" / ", "/") for part in parts[1:]]
    choices = [head_options(parts[0], last_resort)] + [part_options(parts, i, telling, last_resort)
                                          for i in range(1, len(parts))]
    best = None
    for combination in itertools.product(*choices):
        shown = [text for text, _ in combination if text is not None]
        name = joined(shown)
        if len(name) > NAME_WIDTH:
            continue
        # A bare head would stand for the plain food: a food with qualifiers keeps one if it can.
        bare = len(shown) == 1 and len(parts) > 1
        rank = (bare, round(sum(cost for _, cost in combination), 6), -len(name), name)
        if best is None or rank < best:
            best = rank
    if best is None:
        raise SystemExit("no name fits for %r" % joined(parts))
    return best[-1]


# Foods the rules cannot tell apart in nineteen characters, named by hand (USDA id: name).
RENAMES = {
    # the everyday additions, under the word a dietitian types for them
    "01067": "CREAMER", "01069": "CREAMER,PDR", "07081": "TURKEY,DELI",
    "16103": "REFRIED BEANS", "18024": "CORNBREAD", "19176": "GELATIN,SUGAR FREE", "16123": "SOY SAUCE",
    "11181": "CORN,ON THE COB",
    # the chocolate-coated graham crackers, not the plain ones, say so
    "18174": "COOKIES,GRAHAM,CHOC",
    # fast-food burgers and sandwiches
    "21089": "CHEESEBURGER,PLAIN", "21090": "CHEESEBURGER,W/COND", "21091": "CHEESEBURGER,W/VEG",
    "21096": "CHEESEBURGER,LRG", "21097": "CHEESEBURGER,BACON",
    "21092": "CHEESEBURGER,DBL",
    "21107": "HAMBURGER,PLAIN", "21108": "HAMBURGER,W/COND", "21109": "HAMBURGER,W/VEG",
    "21112": "HAMBURGER,LRG", "21113": "HAMBURGER,LRG,W/VEG", "21114": "HAMBURGER,DBL,LRG",
    "21111": "HAMBURGER,DBL", "21110": "HAMBURGER,DBL,PLAIN", "21115": "HAMBURGER,TRIPLE",
    "21102": "CHICKEN SANDWICH", "21103": "CHICKEN SNDWCH,CHS", "21105": "FISH SANDWICH",
    "21106": "FISH SANDWICH,CHS", "21124": "SUBMARINE,COLD CUTS", "21125": "SUBMARINE,RST BEEF",
    "21126": "SUBMARINE,TUNA", "21019": "ENGLISH MUFFIN,BTR", "21020": "ENGLISH MUFFIN,SAUS",
    "21067": "BURRITO,BEEF&CHILI", "21062": "BURRITO,BEANS&CHILI", "21071": "CHIMICHANGA,CHS",
    "21072": "CHIMICHANGA,BEEF", "21131": "POTATOES,BKD,CHS", "21132": "POTATOES,BKD,BACON",
    "21134": "POTATOES,BKD,CHILI", "21135": "POTATOES,BKD,CHIVES",
    # frozen and canned dishes
    "22927": "BURRITO,BEAN&CHS", "22928": "BURRITO,BEEF&BEAN",
    "22534": "HOT POCKETS,BEEF", "22961": "HOT POCKETS,MOZZ",
    "22247": "MACARONI&CHS,CND", "22919": "MACARONI&CHS,MICRO",
    # restaurant dishes, by the dish's own name
    "36622": "SWEET&SOUR PORK", "36621": "SWEET&SOUR CHICKEN", "36404": "ARROZ CON LECHE",
    "36405": "ARROZ,FRIJOLES", "36406": "ARROZ,HABICHUELAS", "36409": "PUPUSAS,QUESO",
    "36408": "PUPUSAS,FRIJOLES",
    # meats
    "23539": "BEEF,INSIDE SKIRT",
    "23542": "BEEF,OUTSIDE SKIRT", "05310": "CORNISH HEN,MEAT", "05308": "CORNISH HEN,W/SKIN",
    "05671": "CHICKEN,DRMSTK,BRSD",
    "05672": "CHICKEN,THIGH,BRSD",
    "05305": "GROUND TURKEY,RAW", "05666": "GROUND TURKEY,93%", "05669": "GROUND TURKEY,85%",
    "42188": "FRANKFURTER,PORK,LF", "42280": "FRANKFURTER,MEAT,LF",
    # cooked cuts the data tells apart only by words too long to keep
    "23116": "BEEF,BLADE STK,BRSD", "23119": "BEEF,MOCK TNDR,BRSD",
    "23540": "BEEF,IN SKIRT,BRLD", "23541": "BEEF,OUT SKIRT,BRLD", "05667": "GROUND TURKEY,BRLD",
    "10046": "PORK,RIB CHOP,BRLD", "10038": "PORK,LOIN CHOP,BRLD", "10045": "PORK,RIB CHOP,BRSD",
    "10037": "PORK,LOIN CHOP,BRSD", "10047": "PORK,RIB ROAST,RSTD", "10039": "PORK,LOIN RST,RSTD",
    "10186": "PORK,TOP LOIN,FRD", "10180": "PORK,RIB CHOP,FRD",
    # names that would end in a word that says nothing, or say nothing of the food
    "14400": "COLA", "14147": "COLA,DECAF", "14148": "COLA,HI-CAFF",
    "14149": "COLA,RED SUGAR", "08134": "CEREAL,RALSTON",
    "43125": "BEANS,KIDNEY,LIQUID", "14003": "BEER", "16098": "PEANUT BUTTER", "15151": "SHRIMP,CKD", "07251": "CHICKEN,DELI,RSTD", "07212": "HAM,CHOPPED",
    "07258": "TURKEY,DELI,HONEY", "16132": "TOFU,FERMENTED",
    "18005": "BAGELS,CINN-RAISIN", "21005": "BISCUIT,EGG&SAUSAGE", "21063": "BURRITO,BEANS&BEEF",
    "21075": "ENCHILADA,CHS&BEEF", "83110": "MACKEREL,SALTED", "19227": "FROSTING,COCNT-NUT",
    "18105": "COFFEECAKE,CRM,CHOC", "07252": "FRANKS,TURKEY&CHKN", "25039": "GRANOLA BARS,TO GO",
    "19263": "FROZEN FRUIT BARS", "21367": "CHICKEN MCGRILL", "42272": "GRANOLA BAR,COCONUT", "42139": "GRANOLA BAR,PB,CHOC", "15011": "CATFISH,BRDD,FRD", "21047": "FISH FILLET,BRDD", "21130": "ONION RINGS,BRDD",
    "15168": "OYSTER,EAST,BRDD", "15173": "SCALLOP,BRDD,FRD", "07922": "BRATWURST,SMOKED",
    "15077": "SALMON,SMOKED", "42262": "SAUSAGE,CHKN,SMOKED", "16032": "BEANS,RED,RAW",
    "16035": "BEANS,ROYAL RED,RAW", "16030": "BEANS,CALIF RED,RAW", "36017": "MACARONI&CHS,KID",
    "04140": "DRESSING,BLUE CHS", "21409": "BAGELS,HAM,EGG,CHS", "11537": "TOMATOES,W/CHILIES",
    "14084": "WINE", "14049": "GIN", "14050": "RUM", "14051": "VODKA",
    "14052": "WHISKEY", "09022": "APRICOTS,WTR PK,SKN", "09027": "APRICOTS,HVY SYR", "18139": "CAKE,WHT,HOME", "18102": "CAKE,WHT,COCNT,HOME",
    "19083": "CANDY,CHOC FONDANT", "21400": "CHEESEBURGER,DECKER", "12114": "COCONUT MEAT,TSTD",
    "25053": "NATURE VALLEY,PNUT", "10991": "PORK,CTRY RIBS,BRLD", "10030": "PORK,BLADE,BRLD",
    "11467": "SQUASH,YEL,RAW", "11468": "SQUASH,YEL,BLD", "36015": "CHICKEN FINGERS,KID",
    # one head per food kind: chocolate bars, sandwiches, mixed nuts, juice blends
    "19120": "CHOCOLATE,MILK", "19087": "CHOCOLATE,WHT", "19081": "CHOCOLATE,SWT",
    "19080": "CHOCOLATE,SEMISWEET", "19701": "CHOCOLATE,SEMI,BTR", "19134": "CHOCOLATE,MILK,RICE",
    "21116": "SANDWICH,HAM&CHEESE", "21104": "SANDWICH,EGG&CHEESE",
    "21121": "SANDWICH,ROAST BEEF", "21123": "SANDWICH,STEAK",
    "12137": "NUTS,MIXED,W/PNUTS", "12138": "NUTS,MIXED,WO/PNUTS", "12135": "NUTS,MIXED,DRY RSTD",
    "06419": "SOUP,CHKN NOODLE", "06019": "SOUP,CHKN,COND", "08511": "MALT-O-MEAL,W/WATER",
    "08135": "CEREAL,RALSTON,CKD", "09443": "JUICE,APPLE&GRAPE", "09444": "JUICE,APL,GRP,PEAR",
    # the rest
    "16065": "BLACKEYE PEAS,PORK", "11192": "BLACKEYE PEAS,FRESH", "23074": "BEEF,CHUCK RIBS,LN",
    "18057": "BREAD,RED CAL,WHITE", "18055": "BREAD,RED CAL,WHEAT", "19379": "FUDGE,MARSHMALLOW",
    "19100": "FUDGE,CHOC", "19126": "CANDY,CHOC PEANUTS", "19127": "CANDY,CHOC RAISINS",
    "19132": "MILK CHOC,ALMONDS", "01166": "QUESO ASADERO", "01167": "QUESO CHIHUAHUA",
    "14182": "CHOC SYRUP,MILK", "19902": "CHOCOLATE,DARK,45%", "19903": "CHOCOLATE,DARK,60%",
    "19904": "CHOCOLATE,DARK,70%", "12179": "COCONUT,SWT,SHRED", "12109": "COCONUT,SWT,FLAKED",
    "20325": "CORNMEAL,SELF-RISE",
    "18927": "CRACKERS,CHS FILLED", "18215": "CRACKERS,PNUT BTR", "18966": "SALTINES,WHL-WHT",
    "04020": "DRESSING,FRENCH,LF", "04021": "DRESSING,ITAL,LF",
    
    "18262": "ENGLISH MUFFIN,CINN", "25023": "SUNCHIPS,CHEDDAR", "25022": "SUNCHIPS,ONION",
    "25052": "GRANOLA BAR,90 CAL", "25032": "GOLEAN,CHEWY", "25033": "KASHI TLC,CHEWY",
    "25034": "GOLEAN,CRUNCHY", "25041": "KASHI TLC,CRUNCHY", "25054": "GRANOLA BAR,YOGURT",
    "25055": "NATURE VALLEY BAR", "19019": "GRANOLA BAR,PEANUT",
    "09404": "GRAPEFRUIT JUICE",
    "14542": "LEMONADE,PINK,CONC", "14543": "LEMONADE,PINK", "14292": "LEMONADE,CONC",
    "14293": "LEMONADE,FRZ,PREP", "01111": "MILK SHAKE,VAN", "01110": "MILK SHAKE,CHOC",
    "11267": "SHIITAKE,STIR-FRD", "09232": "PASSION-FRUIT JUICE",
    "20098": "PASTA,HOMEMADE,CKD", "20097": "PASTA,HOMEMADE,EGG", "11937": "PICKLES,DILL",
    "19035": "POPCORN,MICRO,OIL", "11373": "POTATOES,AU GRATIN",
    "12171": "SESAME BUTTER,RAW", "12166": "SESAME BUTTER,RSTD", "12029": "SESAME KERNELS,TSTD",
    "06081": "BOUILLON CUBES,CHKN", "06080": "BOUILLON,CHKN,DRY", "06727": "SOUP,CHUNKY CHICKEN",
    "06726": "SOUP,CHKN CHOWDER", "16168": "SOYMILK,CHOC", "16139": "SOYMILK,ORIGINAL",
    "02051": "VANILLA,IMITATION", "16036": "BEANS,ROYAL RED,BLD", "11535": "TOMATOES,WEDGES,CND",
    "19279": "COFFEE BEANS,CHOC", "07038": "KNACKWURST", "14414": "LIQUEUR,COFFEE,53",
    "14534": "LIQUEUR,COFFEE,63", "04060": "OIL,SUNFLOWER,REG", "20071": "WHEAT,HARD,SPRING",
    "20072": "WHEAT,HARD,WINTER", "43058": "CANDY,HARD,DIET", "18190": "COOKIES,PB SANDWICH", "18209": "SUGAR WAFERS,CREME",
    "18254": "DOUGHNUTS,CREME", "18256": "DOUGHNUTS,JELLY", "09096": "FRUIT COCKTAIL,WTR",
    "09100": "FRUIT COCKTAIL,HVY", "09097": "FRUIT COCKTAIL,CND", "11497": "SUCCOTASH,CRM STYLE",
    "19017": "GRANOLA BARS,CHOC", "18345": "ROLLS,OAT BRAN", "16024": "BEANS,NORTHERN,RAW",
    "16025": "BEANS,NORTHERN,BLD", "16026": "BEANS,NORTHERN,CND", "01060": "MILK,FILLED,LAURIC", "23217": "BEEF,SKIRT,INSIDE",
    "23224": "BEEF,SKIRT,OUTSIDE", "18425": "SALTINES,LOW SALT", "21081": "NACHOS,CINN&SUGAR", "19268": "COFFEE BEANS,DARK",
}


def named_apart(parts_by_key, order):
    """Names every key in NAME_WIDTH characters, foods whose names clash named again with the
    parts that tell them apart made dear to drop; hand-made names last."""
    names = {key: in_one_form_per_word(fitted_name(parts_by_key[key])) for key in order}
    # What once told a food from a namesake keeps telling, so renaming cannot go round in circles.
    telling_by_key = {key: set() for key in order}
    for round_number in range(8):
        clashing = [keys for keys in shared_names(names, order).values()]
        if not clashing:
            break
        for keys in clashing:
            shared = set.intersection(*(set(parts_by_key[key]) for key in keys))
            for key in keys:
                parts = parts_by_key[key]
                telling_by_key[key] |= {index for index, part in enumerate(parts)
                                        if index > 0 and part not in shared}
                names[key] = in_one_form_per_word(fitted_name(parts, telling_by_key[key], round_number >= 4))
    for key, name in RENAMES.items():
        if key in names:
            if len(name) > NAME_WIDTH or name != name.upper():
                raise SystemExit("hand-made name %r does not fit" % name)
            names[key] = in_one_form_per_word(name)
    return names


def shared_names(names, order):
    by_name = {}
    for key in order:
        by_name.setdefault(names[key], []).append(key)
    return {name: keys for name, keys in by_name.items() if len(keys) > 1}


def unique_names(parts_by_key, order):
    """Names every key uniquely in NAME_WIDTH characters; a clash no rule and no hand-made name
    resolves stops the tool."""
    names = named_apart(parts_by_key, order)
    clashing = shared_names(names, order)
    if clashing:
        raise SystemExit("names still shared: " + "; ".join(
            "%s: %s" % (name, " ".join(keys)) for name, keys in sorted(clashing.items())))
    names = heads_in_one_form(names)
    if heads_in_two_forms(names):
        raise SystemExit("heads in two forms: " + ", ".join(sorted(heads_in_two_forms(names))))
    clashing = shared_names(names, order)
    if clashing:
        raise SystemExit("names shared once heads are in one form: " + ", ".join(sorted(clashing)))
    return names


# Heads whose singular and plural name different foods: black pepper and sweet peppers.
HEADS_APART = {"PEPPER", "OAT"}


def singular_of(head):
    for plural, singular in (("IES", "Y"), ("OES", "O"), ("SHES", "SH"), ("CHES", "CH"), ("S", "")):
        if head.endswith(plural) and not NOT_PLURAL.search(head):
            return head[:-len(plural)] + singular
    return head


def heads_in_two_forms(names):
    heads = {name.split(",")[0] for name in names.values()}
    return {head for head in heads if singular_of(head) != head and singular_of(head) in heads
            and singular_of(head) not in HEADS_APART}


def heads_in_one_form(names):
    """A food's head in one form across the table (not BEAN beside BEANS, COOKIE beside COOKIES):
    the form more of its foods are named by (EGG, COOKIES), the plural only where every name of
    that head still fits with it, else the singular."""
    heads = [name.split(",")[0] for name in names.values()]
    plural_of = {}
    for head in set(heads):
        singular = singular_of(head)
        if singular != head and singular in heads and singular not in HEADS_APART:
            plural_of[singular] = head
    fits = {singular: heads.count(plural) >= heads.count(singular)
            and all(len(plural + name[len(singular):]) <= NAME_WIDTH
                    for name in names.values() if name.split(",")[0] == singular)
            for singular, plural in plural_of.items()}
    unified = {}
    for key, name in names.items():
        head = name.split(",")[0]
        rest = name[len(head):]
        if head in plural_of and fits[head]:
            head = plural_of[head]
        elif singular_of(head) in plural_of and not fits[singular_of(head)]:
            head = singular_of(head)
        unified[key] = head + rest
    return unified


# Words whose short form would say another word too (MIX is a dry mix, WHT is white).
NOT_UNIFIED = {"MIXED", "WHEAT"}


def one_form_per_word():
    """Each word the abbreviation tables know, in upper case, with its shortest form."""
    shortest = {}
    for table in (ABBREVIATIONS, SHORTER_FORMS, TIGHT_FORMS):
        for long, short in table:
            word = long.upper()
            if word in NOT_UNIFIED or short == word or len(short) >= len(word):
                continue
            if word not in shortest or len(short) < len(shortest[word]):
                shortest[word] = short
    return sorted(shortest.items())


WORD_FORMS = one_form_per_word()


def in_one_form_per_word(name):
    """Every qualifier word in one form across the table (not BOILED beside BLD): its shortest.
    The head keeps its words, so that they find the food."""
    head, _, rest = name.partition(",")
    return head + ("," + words_replaced(rest, WORD_FORMS) if rest else "")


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
