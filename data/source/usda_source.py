"""Reads the USDA SR24 food composition data from the jar Debian's cronometer package ships."""
import os
import shutil
import subprocess
import tempfile
import xml.etree.ElementTree as ElementTree
import zipfile
from dataclasses import dataclass, field

# The side file's nutrients as the jar names them, in the side file's order.
SIDE_NUTRIENTS = ("Fiber", "Sugars", "Saturated", "Cholesterol", "Sodium", "Potassium", "Phosphorus",
                  "Calcium", "Iron", "Folate")
INSTALLED_JAR = "/usr/share/cronometer/usda_sr24.jar"
JAR_IN_PACKAGE = "usr/share/cronometer/usda_sr24.jar"


@dataclass
class Measure:
    amount: float
    name: str
    grams: float


@dataclass
class UsdaFood:
    food_id: str
    description: str
    calories: float  # per 100 g, and so are the grams below
    protein: float
    fat: float
    carbohydrate: float
    measures: list = field(default_factory=list)
    # The nutrients of the side file per 100 g, by the jar's names, as the jar writes the amount;
    # a nutrient the jar does not give for the food is not there.
    side_nutrients: dict = field(default_factory=dict)

    @property
    def usda_group(self):
        return self.food_id[:2]


def fetch_jar(work_dir):
    """Downloads the cronometer package with apt-get and unpacks only its data jar."""
    subprocess.run(["apt-get", "download", "cronometer"], cwd=work_dir, check=True,
                   stdout=subprocess.DEVNULL)
    packages = sorted(name for name in os.listdir(work_dir) if name.endswith(".deb"))
    if not packages:
        raise SystemExit("apt-get download cronometer gave no package")
    unpacked = os.path.join(work_dir, "unpacked")
    os.makedirs(unpacked)
    # Only the data jar leaves the package's file tree.
    files = subprocess.run(["dpkg-deb", "--fsys-tarfile", os.path.join(work_dir, packages[-1])],
                           check=True, stdout=subprocess.PIPE).stdout
    subprocess.run(["tar", "-x", "-C", unpacked, "./" + JAR_IN_PACKAGE], input=files, check=True)
    return os.path.join(unpacked, JAR_IN_PACKAGE)


def read_foods(jar_path):
    foods = []
    with zipfile.ZipFile(jar_path) as jar:
        for member in sorted(jar.namelist()):
            if not member.endswith(".xml"):
                continue
            root = ElementTree.fromstring(jar.read(member))
            nutrients = {}
            side_nutrients = {}
            measures = []
            for child in root:
                if child.tag == "nutrient":
                    nutrients[child.get("name")] = float(child.get("amount"))
                    if child.get("name") in SIDE_NUTRIENTS:
                        side_nutrients[child.get("name")] = child.get("amount")
                elif child.tag == "measure":
                    measures.append(Measure(float(child.get("amount")), child.get("name"),
                                            float(child.get("grams"))))
            foods.append(UsdaFood(root.get("uid"), root.get("name").strip(),
                                  nutrients.get("Energy", 0.0), nutrients.get("Protein", 0.0),
                                  nutrients.get("Fat", 0.0), nutrients.get("Carbs", 0.0),
                                  measures, side_nutrients))
    return foods


def load_foods(jar_path=None):
    """Reads the given jar, else the installed one, else fetches the package into a temporary folder."""
    if jar_path:
        return read_foods(jar_path)
    if os.path.exists(INSTALLED_JAR):
        return read_foods(INSTALLED_JAR)
    work_dir = tempfile.mkdtemp(prefix="korvale-usda-")
    try:
        return read_foods(fetch_jar(work_dir))
    finally:
        shutil.rmtree(work_dir, ignore_errors=True)
