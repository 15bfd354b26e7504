"""Picks each food's primary exchange group from its kind and, for mixed kinds, its macronutrients."""
import re

GROUP_BY_KIND = {
    "fats": "FA", "poultry": "ME", "sausages": "ME", "pork": "ME", "beef": "ME", "fish": "ME",
    "legumes": "ME", "lamb_veal": "ME", "cereals": "BR", "grains": "BR", "baked": "BR",
    "fruits": "FR", "vegetables": "VE",
}
# Vegetables that exchange lists count as starches.
STARCHY_VEGETABLES = re.compile(
    r"^(potato|sweet potato|yam|corn|peas, green|peas and carrots|lima beans|beans, (?!snap)|cowpeas|"
    r"succotash|plantain|parsnip|squash, winter|taro|hominy|potato|french fr)", re.IGNORECASE)

# Dry beans, peas and lentils count as starch plus meat in the exchange lists: Bread first.
DRY_LEGUMES = re.compile(r"^(beans|lentils|chickpeas|peas|cowpeas|broadbeans|lima beans|refried beans|"
                         r"hummus|falafel|mung beans)\b", re.IGNORECASE)


def calorie_shares(food):
    """Shares of protein, fat and carbohydrate in the calories the three give (4, 9, 4 per gram)."""
    protein, fat, carbohydrate = 4.0 * food.protein, 9.0 * food.fat, 4.0 * food.carbohydrate
    total = protein + fat + carbohydrate
    if total <= 0:
        return 0.0, 0.0, 0.0
    return protein / total, fat / total, carbohydrate / total


def group_by_macronutrients(food):
    """Mixed foods: bread when carbohydrate gives at least 30% of the calories (sandwiches, pizza,
    desserts, chips); otherwise meat when protein leads or gives at least a quarter, else fat."""
    protein, fat, carbohydrate = calorie_shares(food)
    if carbohydrate >= 0.30 or protein + fat + carbohydrate == 0:
        return "BR"
    if protein >= fat or protein >= 0.25:
        return "ME"
    return "FA"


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
    """Eggs are meat; milks, yogurts and other dairy with carbohydrate are milk unless mostly
    fat (cream, sour cream); cheeses are meat, butter-like dairy fat."""
    if re.match(r"^eggs?\b", food.description, re.IGNORECASE):
        return "ME"
    protein, fat, _ = calorie_shares(food)
    if food.carbohydrate >= food.protein / 2.0:
        return "FA" if fat >= 0.60 else "MI"
    return "ME" if protein >= 0.20 else "FA"


def primary_group(food, kind):
    """The group by kind, then two corrections where the computation would find no units at
    all: a 'fat' with little fat (fat-free dressings) goes by its macronutrients, and a
    carbohydrate food with next to no protein (jams, candy, sugars) counts from fruit, whose
    unit holds carbohydrate alone, rather than from bread, which needs 2 g of protein a unit."""
    group = group_by_kind(food, kind)
    _, fat, carbohydrate = calorie_shares(food)
    if group == "FA" and fat < 0.30:
        group = group_by_macronutrients(food)
    if group == "BR" and food.protein < 1.0 and food.carbohydrate > 0 and carbohydrate >= fat:
        group = "FR"
    return group


def group_by_kind(food, kind):
    if kind == "dairy":
        return dairy_group(food)
    if kind in ("fruits", "vegetables"):
        _, fat, _ = calorie_shares(food)
        if fat >= 0.5:
            return "FA"
        if kind == "vegetables" and STARCHY_VEGETABLES.match(food.description):
            return "BR"
    if kind == "legumes" and DRY_LEGUMES.match(food.description):
        return "BR"
    if kind in GROUP_BY_KIND:
        return GROUP_BY_KIND[kind]
    if kind == "beverages":
        return beverage_group(food)
    return group_by_macronutrients(food)


def group_for_carbohydrate_or_fat(line_values):
    """The group a food falls back on when its first group's count comes out under 0.1 for one
    measure (a piece of candy with a tenth of a gram of protein): fruit, whose unit is
    carbohydrate alone, when carbohydrate gives at least as much as fat, else fat."""
    protein, fat, carbohydrate = line_values
    return "FR" if 4.0 * carbohydrate >= 9.0 * fat else "FA"
