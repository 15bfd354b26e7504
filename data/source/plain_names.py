"""Plain food names a client reads ("Egg, hard-boiled", "Rice, brown, long-grain, cooked"), of at most
40 characters, from the USDA description worked by the same rules as the table's names: the openings
turned round, the qualifiers that say nothing dropped, the makers left out, but every word whole."""
import itertools
import re

import food_names

PLAIN_NAME_WIDTH = 40

# The restaurant chains the table's names shorten, as a client knows them.
CHAIN_NAMES = {
    "MCD": "McDonald's", "BK": "Burger King", "WENDYS": "Wendy's", "TACO BELL": "Taco Bell",
    "KFC": "KFC", "POPEYES": "Popeyes", "APPLEBEES": "Applebee's", "TGIF": "T.G.I. Friday's",
    "CRKR BARREL": "Cracker Barrel", "DENNYS": "Denny's",
}
# Words that keep their capital wherever they stand.
PROPER_WORDS = {
    "AMERICAN", "ATLANTIC", "CALIFORNIA", "CANADIAN", "CHINESE", "ENGLISH", "FLORIDA", "FRENCH",
    "GREEK", "ITALIAN", "MEXICAN", "PACIFIC", "SWISS", "CAJUN", "HAWAIIAN", "JAPANESE", "THAI",
    "POLISH", "BELGIAN", "DANISH", "GERMAN", "TEXAS", "NEW", "YORK", "ENGLAND", "MANHATTAN",
    "BOSTON", "BOLOGNA", "WORCESTERSHIRE", "PARMESAN", "ROMANO", "MONTEREY", "MUENSTER",
}
# Plain names that read better said another way than the description's order gives them.
PLAIN_REWRITES = [
    (re.compile(r"^Egg, whole, (hard-boiled|poached|fried|scrambled|raw|cooked)"), r"Egg, \1"),
    (re.compile(r"^Cookies, graham crackers"), "Graham crackers"),
    (re.compile(r", separable lean only\b"), ", lean only"),
    (re.compile(r"^Biscuits, plain or buttermilk\b"), "Biscuits, plain"),
    (re.compile(r"^Gelatin, dry mix, reduced calorie, with aspartame, prepared with water"),
     "Gelatin dessert, sugar-free"),
    (re.compile(r"^(Hamburger|Cheeseburger), single, regular patty, with\b"), r"\1 with"),
    (re.compile(r"^(Hamburger|Cheeseburger), single, regular patty\b"), r"\1"),
    (re.compile(r"^Potatoes, baked and topped with "), "Baked potato with "),
    (re.compile(r"^Bread, cornbread"), "Cornbread"),
    (re.compile(r"^Corn, sweet, yellow, frozen, kernels on cob"), "Corn on the cob, frozen"),
    (re.compile(r"^Soy sauce made from soy and wheat"), "Soy sauce, soy and wheat"),
]


def original_cases(description):
    """Each word of the description in upper case, with the case the description gives it: brands
    stand in capitals there, and the first word has its capital only as the first."""
    cases = {}
    for number, word in enumerate(re.findall(r"[A-Za-z0-9][A-Za-z0-9'.%-]*", description)):
        if number == 0 and not word.isupper():
            word = word.lower()
        cases.setdefault(word.upper(), word)
    return cases


def readable_word(word, cases):
    if word in PROPER_WORDS:
        return word.capitalize()
    known = cases.get(word)
    if known is None:
        return word.lower()
    if known.isupper() and len(re.sub(r"[^A-Z]", "", known)) > 1:
        # A brand in capitals: KELLOGG'S is Kellogg's, JELL-O is Jell-O.
        return re.sub(r"[A-Za-z]+", lambda match: match.group(0).capitalize(), known.lower()).replace("'S", "'s")
    return known


def readable_part(part, cases):
    if part in CHAIN_NAMES:
        return CHAIN_NAMES[part]
    return re.sub(r"[A-Za-z0-9][A-Za-z0-9'.%-]*", lambda match: readable_word(match.group(0), cases), part)


# A head that names only the kind of food may be dropped, at a cost above any qualifier but what
# tells a food from its namesakes: the qualifier alone then names the food ("Dark chocolate coated
# coffee beans", not "Candy").
KIND_HEADS = {"Candy"}
HEAD_DROP_COST = 25.0


def fitted(parts, telling=()):
    """The parts joined, in the cheapest choice of parts to drop (the table's names' costs) that fits;
    a name never shrinks to a bare head while a qualifier alone would fit. Nothing fitting, the first
    words of the name are kept."""
    upper = [part.upper() for part in parts]
    costs = [0.0] + [food_names.drop_cost(upper, index, telling) for index in range(1, len(parts))]
    best = None
    for kept_head in (True, False) if parts[0] in KIND_HEADS else (True,):
        for dropped_count in range(len(parts)):
            for dropped in itertools.combinations(range(1, len(parts)), dropped_count):
                shown = [part for index, part in enumerate(parts)
                         if index not in dropped and (kept_head or index > 0)]
                name = ", ".join(shown)
                if not shown or len(name) > PLAIN_NAME_WIDTH:
                    continue
                bare = len(shown) == 1 and len(parts) > 1 and kept_head
                cost = sum(costs[index] for index in dropped) + (0.0 if kept_head else HEAD_DROP_COST)
                rank = (bare, round(cost, 6), -len(name), name)
                if best is None or rank < best:
                    best = rank
    if best is not None:
        return best[-1]
    name = ", ".join(parts)
    return name[:PLAIN_NAME_WIDTH + 1].rsplit(" ", 1)[0].rstrip(" ,")


def readable_parts(food):
    """The description's parts worth naming, in the case a client reads them."""
    cases = original_cases(food.description)
    parts = food_names.description_parts(food.description)
    text = ", ".join(readable_part(part, cases) for part in parts)
    text = text[:1].upper() + text[1:]
    for pattern, replacement in PLAIN_REWRITES:
        text = pattern.sub(replacement, text)
    return [part for part in text.split(", ") if part]


def checked(food_id, name):
    name = name[:1].upper() + name[1:]
    if not name.isascii() or "|" in name or len(name) > PLAIN_NAME_WIDTH or not name:
        raise SystemExit("%s: plain name %r" % (food_id, name))
    return name


def plain_names(foods):
    """The plain names of the foods, by USDA id. Foods whose names come out the same are named
    again with the parts that tell them apart dear to drop."""
    parts = {food.food_id: readable_parts(food) for food in foods}
    names = {food_id: fitted(food_parts) for food_id, food_parts in parts.items()}
    by_name = {}
    for food_id in sorted(names):
        by_name.setdefault(names[food_id], []).append(food_id)
    for food_ids in by_name.values():
        if len(food_ids) < 2:
            continue
        shared = set.intersection(*(set(parts[food_id]) for food_id in food_ids))
        again = {food_id: fitted(parts[food_id], {index for index, part in enumerate(parts[food_id])
                                                   if index > 0 and part not in shared})
                 for food_id in food_ids}
        # Kept only where it tells them apart: a food may otherwise lose what it is for what it is not.
        if len(set(again.values())) == len(food_ids):
            names.update(again)
    return {food_id: checked(food_id, name) for food_id, name in names.items()}
