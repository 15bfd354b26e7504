"""Picks each food's primary exchange group by what the food is: its kind, its description and, for
mixed dishes, its macronutrients."""
import re

GROUP_BY_KIND = {
    "fats": "FA", "poultry": "ME", "sausages": "ME", "pork": "ME", "beef": "ME", "fish": "ME",
    "lamb_veal": "ME", "cereals": "BR", "grains": "BR", "baked": "BR",
    "fruits": "FR", "vegetables": "VE",
}
# Vegetables that exchange lists count as starches.
STARCHY_VEGETABLES = re.compile(
    r"^(potato|sweet potato|yams?\b|corn|peas, green|peas and carrots|lima beans|beans, (?!snap)|cowpeas|"
    r"succotash|plantain|parsnip|squash, winter, (?!spaghetti)|taro(?!, shoots)|hominy|french fr)",
    re.IGNORECASE)

# Dry beans, peas and lentils count as starch plus meat in the exchange lists: Bread first.
DRY_LEGUMES = re.compile(r"^(beans|lentils|chickpeas|peas|cowpeas|broadbeans|lima beans|refried beans|"
                         r"frijoles|hummus|falafel|mung beans)\b", re.IGNORECASE)
PEANUTS = re.compile(r"^peanuts\b", re.IGNORECASE)
# Peanut butter and the nut spreads the lists count with it are meat; nuts themselves are fat.
NUT_SPREADS = re.compile(r"^(peanut butter|peanut spread|nuts, (almond|cashew) butter|soy nut butter)",
                         re.IGNORECASE)
SOY_MILK = re.compile(r"^soymilk\b", re.IGNORECASE)

# Dishes built on bread, a tortilla or a crust count from bread, however much meat or cheese they hold.
BREAD_DISHES = re.compile(r"sandwich|burgers?\b(?!.*patties)|\bsubmarine\b|\bpizza|burrito|\btacos?\b|"
                          r"\btostada|\bhot ?dog|"
                          r"\bcorndog|\bcorn dogs?\b|\bwrap\b|\bcroissant|\bbiscuit|\bbagel|english muffin|"
                          r"enchilada|quesadilla|\bpockets?\b|\bcalzone|\bempanada|\bpupusa|\btamale",
                          re.IGNORECASE)
# Soups on pasta or rice.
STARCH_SOUPS = re.compile(r"^soup, .*\b(noodle|rice|pasta|macaroni|minestrone|alphabet|tortellini)",
                          re.IGNORECASE)
# Fruit served as a side dish.
FRUIT_SIDES = re.compile(r"\bapple dippers\b", re.IGNORECASE)
# Vegetable salads, with or without meat, cheese or egg on them.
VEGETABLE_SALADS = re.compile(r"\bsalad, vegetable\b|\bside salad\b", re.IGNORECASE)
BACON = re.compile(r"^(pork, cured, bacon|bacon)\b(?!.*canadian)", re.IGNORECASE)


def calorie_shares(food):
    """Shares of protein, fat and carbohydrate in the calories the three give (4, 9, 4 per gram)."""
    protein, fat, carbohydrate = 4.0 * food.protein, 9.0 * food.fat, 4.0 * food.carbohydrate
    total = protein + fat + carbohydrate
    if total <= 0:
        return 0.0, 0.0, 0.0
    return protein / total, fat / total, carbohydrate / total


def group_by_macronutrients(food):
    """Mixed foods: bread when carbohydrate gives at least 30% of the calories (pasta dishes, chips,
    breaded foods); otherwise meat when protein gives at least 15% (meat dishes, nuggets, hash) and
    fat not 70% (nuts), else fat."""
    protein, fat, carbohydrate = calorie_shares(food)
    if carbohydrate >= 0.30 or protein + fat + carbohydrate == 0:
        return "BR"
    if protein >= 0.15 and fat < 0.70:
        return "ME"
    return "FA"


def sweets_group(food):
    """Sweets and desserts bread, their fat counted as fat; the meat snacks the data files among
    them (jerky, beef sticks, pork skins) meat."""
    protein, _, carbohydrate = calorie_shares(food)
    return "ME" if carbohydrate < 0.15 and protein >= 0.15 else "BR"


def beverage_group(food):
    """Drinks with next to no protein, fat or carbohydrate, and sweet drinks, count from fruit;
    fatty drinks from fat; drinks with real protein (milk drinks) from milk."""
    protein, fat, _ = calorie_shares(food)
    if 4.0 * food.protein + 9.0 * food.fat + 4.0 * food.carbohydrate < 10.0:
        return "FR"
    if fat >= 0.5:
        return "FA"
    return "MI" if protein >= 0.15 else "FR"


def dairy_group(food):
    """Eggs and cheeses are meat; cream, sour cream, cream cheese, butter and the cream substitutes
    fat; milks and yogurts milk. Other dairy by its make-up: milk when it has carbohydrate at least
    half its protein unless mostly fat, meat when protein gives at least 20%, else fat."""
    description = food.description.lower()
    if re.match(r"eggs?\b", description):
        return "ME"
    if re.match(r"(cream\b|cream substitute|sour cream|butter\b|cheese, (cream|neufchatel)|"
                r"cheese spread, cream|whipped|dessert topping)", description):
        return "FA"
    if re.match(r"cheese", description):
        return "ME"
    if re.match(r"(milk|yogurt|kefir)\b", description):
        return "MI"
    protein, fat, _ = calorie_shares(food)
    if food.carbohydrate >= food.protein / 2.0:
        return "FA" if fat >= 0.60 else "MI"
    return "ME" if protein >= 0.20 else "FA"


def legume_group(food):
    """Dry beans, peas and lentils bread; peanuts fat, peanut butter meat, soy milk milk; tofu and
    the other soy and meatless foods meat, unless mostly carbohydrate (flours, miso)."""
    if DRY_LEGUMES.match(food.description):
        return "BR"
    if NUT_SPREADS.match(food.description):
        return "ME"
    if PEANUTS.match(food.description):
        return "FA"
    if SOY_MILK.match(food.description):
        return "MI"
    _, _, carbohydrate = calorie_shares(food)
    return "BR" if carbohydrate >= 0.5 else "ME"


def nut_group(food):
    """Nuts and seeds fat; the nut spreads meat; chestnuts and coconut water, mostly carbohydrate,
    bread."""
    if NUT_SPREADS.match(food.description):
        return "ME"
    _, _, carbohydrate = calorie_shares(food)
    return "BR" if carbohydrate >= 0.5 else "FA"


def primary_group(food, kind):
    """The group by what the food is, then one correction, since a fat's units are counted by its
    fat: a 'fat' with little fat goes by its make-up (fat-free dressings bread, fat-free half and
    half milk)."""
    group = group_by_kind(food, kind)
    _, fat, _ = calorie_shares(food)
    if group == "FA" and fat < 0.30:
        if kind == "dairy":
            group = "MI" if food.carbohydrate >= food.protein / 2.0 else "ME"
        else:
            group = group_by_macronutrients(food)
    return group


def group_by_kind(food, kind):
    if BACON.match(food.description):
        return "FA"
    if kind == "dairy":
        return dairy_group(food)
    if kind == "legumes":
        return legume_group(food)
    if kind == "nuts":
        return nut_group(food)
    if kind in ("fruits", "vegetables"):
        _, fat, _ = calorie_shares(food)
        if fat >= 0.5:
            return "FA"
        if kind == "vegetables" and STARCHY_VEGETABLES.match(food.description):
            return "BR"
    if kind in GROUP_BY_KIND:
        return GROUP_BY_KIND[kind]
    if kind == "sweets":
        return sweets_group(food)
    if kind == "beverages":
        return beverage_group(food)
    if VEGETABLE_SALADS.search(food.description):
        return "VE"
    if FRUIT_SIDES.search(food.description):
        return "FR"
    if BREAD_DISHES.search(food.description) or STARCH_SOUPS.match(food.description):
        return "BR"
    return group_by_macronutrients(food)
