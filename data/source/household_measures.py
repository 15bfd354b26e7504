"""Chooses each food's household measure: the one a dietitian counts the food in, that fits the record."""
import re
from dataclasses import dataclass

MEASURE_WIDTH = 7
GRAMS_PER_OUNCE = 28.35
# Calories of one measure are kept in 16-bit hundredths: 655.35 at most.
MOST_CALORIES_PER_MEASURE = 654.9

# Household measure names as the data writes them, in the record's 7 characters.
MEASURE_NAMES = [
    (r"^(\d+ )?(fl oz|fluid ounce)", "fl oz"), (r"^cup", "cup"),
    (r"^(tbsp|tablespoon|tbso)", "tbsp"), (r"^(tsp|teaspoon)", "tsp"), (r"^oz\b", "oz"),
    (r"^(nlea |\d+ )?serving", "serving"), (r"^(extra large)", "x-large"),
    (r"^(potato |ear |baby )?(medium|large|small)\b", None), (r"^(mini|jumbo)\b", None),
    (r"^slices?\b", "slice"), (r"^pieces?\b", "piece"), (r"^doughnut", "donut"),
    (r"^sandwich", "sandwch"), (r"^container", "contnr"), (r"^drumstick", "drumstk"),
    (r"^frankfurter|^frank\b", "frank"), (r"^cubic inch", "cu in"), (r"^fruit\b", "each"),
    (r"^envelope", "packet"), (r"^(each|unit|item)\b", "each"), (r"^links?\b", "link"),
    (r"^strips?\b", "strip"), (r"^pat\b", "pat"), (r"^stick\b", "stick"),
]
MEASURE_PATTERNS = [(re.compile(pattern), name) for pattern, name in MEASURE_NAMES]
NOT_HOUSEHOLD = re.compile(r"^(g|grams|raw pr g|ckd pr g|lb|quart|pint|liter|ml|package yields?|"
                           r"recipe yield|jar|bag|box|loaf|cake|pie|pizza|bird|rack|roast|block)\b")
HOUSEHOLD_WORD = re.compile(r"^[a-z][a-z-]*")

MEAT_MEASURES = ["oz", "slice", "link", "patty", "piece", "fillet", "frank", "strip", "serving", "cup"]
MEASURES_BY_KIND = {
    "fruits": ["medium", "each", "large", "small", "cup", "slice", "piece", "serving", "oz"],
    "vegetables": ["cup", "medium", "each", "large", "small", "piece", "serving", "oz"],
    "beverages": ["fl oz", "cup", "serving", "can", "bottle", "tbsp", "tsp", "packet"],
    "fats": ["tbsp", "tsp", "pat", "stick", "cup", "oz"],
    "spices": ["tsp", "tbsp", "cup", "oz"],
    "beef": MEAT_MEASURES, "pork": MEAT_MEASURES, "lamb_veal": MEAT_MEASURES,
    "poultry": MEAT_MEASURES, "fish": MEAT_MEASURES, "sausages": MEAT_MEASURES,
    "legumes": ["cup", "oz", "tbsp", "piece", "slice", "serving"],
    "nuts": ["oz", "tbsp", "cup"],
    "cereals": ["cup", "serving", "oz", "packet"],
    "grains": ["cup", "oz", "tbsp"],
    "baked": ["slice", "piece", "each", "medium", "small", "large", "donut", "muffin", "bagel",
              "roll", "biscuit", "pancake", "waffle", "cookie", "cracker", "pastry", "serving",
              "oz", "cup"],
    "sweets": ["piece", "bar", "serving", "tbsp", "cup", "oz", "tsp"],
    "snacks": ["oz", "cup", "piece", "serving", "bar"],
    "soups": ["cup", "serving", "tbsp", "oz"],
    "fast_foods": ["serving", "each", "sandwch", "piece", "slice", "order", "cup", "oz"],
    "mixed_dishes": ["serving", "cup", "each", "piece", "slice", "oz"],
    "restaurant": ["serving", "cup", "each", "piece", "slice", "oz"],
    "dairy": ["cup", "fl oz", "tbsp", "oz"],
}
DAIRY_MEASURES = [
    (re.compile(r"^egg", re.I), ["large", "each", "medium", "cup", "tbsp"]),
    (re.compile(r"^cheese(,| spread| food| product)", re.I), ["oz", "slice", "cup", "tbsp"]),
    (re.compile(r"^cream substitute", re.I), ["tbsp", "contnr", "fl oz", "tsp", "cup"]),
    (re.compile(r"^(butter|cream|sour cream|dessert topping)", re.I), ["tbsp", "cup", "pat", "tsp"]),
]
# Ice cream, frozen yogurt and sherbet are counted by the cup (a serving is half a cup).
FROZEN_DESSERTS = re.compile(r"^(ice creams?|frozen yogurts?|sherbet)\b", re.IGNORECASE)
# A drink mix is counted by the powder for one drink: the data's serving or packet.
DRINK_MIX = re.compile(r"\bpowder\b|\bmix, dry\b", re.IGNORECASE)
PREPARED = re.compile(r"\bprepared\b", re.IGNORECASE)
SUGARS = re.compile(r"^(sugars?|sweeteners?)\b", re.IGNORECASE)
CONDIMENTS = re.compile(r"^(catsup|ketchup|mustard, prepared|pickle relish|horseradish|vinegar|"
                        r"soy sauce|sauce, (hot|pepper|worcestershire|teriyaki|barbecue)|salsa)",
                        re.IGNORECASE)


@dataclass
class HouseholdMeasure:
    name: str
    grams: float  # of one measure, as the data gives it
    serving: float  # measures in a typical serving


def measure_name(data_name):
    """The record's name for a USDA measure, or None for weights and packages nobody counts in."""
    text = re.split(r"[,(]", data_name.lower())[0].strip()
    text = re.sub(r"^\d+(\.\d+)?\s*", "", text) if not text.startswith(("fl", "oz")) else text
    if NOT_HOUSEHOLD.match(text):
        return None
    for pattern, name in MEASURE_PATTERNS:
        match = pattern.match(text)
        if match:
            return name if name is not None else match.group(match.lastindex)
    word = HOUSEHOLD_WORD.match(text)
    if not word:
        return None
    return word.group(0) if len(word.group(0)) <= MEASURE_WIDTH else "each"


# Meat, poultry and fish are counted in ounces whatever pieces the data weighs.
MEAT_KINDS = ("beef", "pork", "lamb_veal", "poultry", "fish")
SMALL_FRUITS = re.compile(r"berries|grapes|cherries|raisins|currants|juice|cocktail|salad|"
                          r"canned|frozen|sauce|dried|melon|cantaloupe|honeydew", re.IGNORECASE)


# Corn on the cob is counted by the ear.
ON_THE_COB = re.compile(r"\bkernels on cob\b", re.IGNORECASE)


def preferred_names(food, kind):
    if ON_THE_COB.search(food.description):
        return ["ear", "cup"]
    if kind == "fruits" and SMALL_FRUITS.search(food.description):
        return ["cup", "medium", "each", "large", "small", "piece", "serving", "oz"]
    if kind == "beverages" and DRINK_MIX.search(food.description) and not PREPARED.search(food.description):
        return ["serving", "packet", "tsp", "tbsp"]
    if FROZEN_DESSERTS.match(food.description):
        return ["cup", "serving", "piece", "bar", "oz"]
    if SUGARS.match(food.description):
        return ["tsp", "tbsp", "packet", "cup"]
    if CONDIMENTS.match(food.description):
        return ["tbsp", "tsp", "packet", "cup"]
    if kind == "dairy":
        for pattern, names in DAIRY_MEASURES:
            if pattern.match(food.description):
                return names
    return MEASURES_BY_KIND.get(kind, ["serving", "cup", "oz"])


# A measure the data lacks, taken from one it has: 3 teaspoons to the tablespoon, 8 fluid ounces
# to the cup. The derived ones rank after the data's own of the same name.
DERIVED_MEASURES = [("tsp", "tbsp", 3.0), ("tbsp", "tsp", 1.0 / 3.0), ("fl oz", "cup", 8.0), ("cup", "fl oz", 1.0 / 8.0)]
# Cooked pasta the data weighs only by the ounce takes the cup of cooked spaghetti (140 g), so
# that all cooked pasta is counted by the cup like rice.
COOKED_PASTA = re.compile(r"^(pasta|noodles|macaroni|spaghetti)\b.*\bcooked\b", re.IGNORECASE)
COOKED_PASTA_CUP_GRAMS = 140.0


# A miniature bar ranks after the full-size one of the same name.
MINIATURE = re.compile(r"\bminiature\b|\bfun size\b", re.IGNORECASE)
# A serving the data writes as a part of a cup ("serving 1/2 cup") is that much of a cup.
SERVING_OF_A_CUP = re.compile(r"^serving (\d+)(?:/(\d+))? cups?\b")


def candidate_measures(food):
    candidates = []
    for measure in food.measures:
        name = measure_name(measure.name)
        if name is None or measure.amount <= 0 or measure.grams <= 0:
            continue
        grams = measure.grams / measure.amount
        if name == "bar" and MINIATURE.search(measure.name):
            name = "mini"
        candidates.append(HouseholdMeasure(name, grams, measure.amount))
    names = {measure.name for measure in candidates}
    for measure in food.measures:
        of_a_cup = SERVING_OF_A_CUP.match(measure.name.lower())
        if of_a_cup and int(of_a_cup.group(1)) > 0 and measure.amount > 0 and "cup" not in names:
            cups = measure.amount * int(of_a_cup.group(1)) / int(of_a_cup.group(2) or 1)
            candidates.append(HouseholdMeasure("cup", measure.grams / cups, cups))
            names.add("cup")
    for source, derived, factor in DERIVED_MEASURES:
        base = next((measure for measure in candidates if measure.name == source), None)
        if base is not None and derived not in names:
            candidates.append(HouseholdMeasure(derived, base.grams * factor, 1.0))
            names.add(derived)
    if "cup" not in names and COOKED_PASTA.match(food.description):
        candidates.append(HouseholdMeasure("cup", COOKED_PASTA_CUP_GRAMS, 1.0))
    return candidates


def fits(measure, food):
    return (round(measure.grams) >= 1 and round(measure.grams) <= 9999
            and food.calories * measure.grams / 100.0 <= MOST_CALORIES_PER_MEASURE)


def chosen_measure(food, kind):
    """The first preferred measure that fits, then any that fits in the data's order, then ounces."""
    candidates = [measure for measure in candidate_measures(food) if fits(measure, food)]
    preferred = preferred_names(food, kind)

    def rank(indexed):
        index, measure = indexed
        place = preferred.index(measure.name) if measure.name in preferred else len(preferred)
        return (place, measure.serving != 1.0, index)

    if candidates:
        best = min(enumerate(candidates), key=rank)[1]
        if kind not in MEAT_KINDS or best.name == "oz":
            return best
    return HouseholdMeasure("oz", GRAMS_PER_OUNCE, 1.0)
