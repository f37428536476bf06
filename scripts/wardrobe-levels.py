#!/usr/bin/env python3
"""Writes the wardrobe game's content: the four wardrobe levels (content/Levels/Lv21..Lv24), the
thirteen item templates and the marker (content/Wardrobe/), their materials, and the sim scripts
that finish each level as a player would (tests/minigames/wardrobe-level*.input.jsonl).

The wardrobe, its compartments and the piles of loose items are laid out here once, so that the
taps of the scripts are worked out from the same numbers as the scene. Run it from anywhere after
changing the layout; it rewrites every file it owns."""
import json
import math
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCREEN = (1080, 1920)
FOV = 60.0
WARDROBE_AT = (0.0, 0.0, 5.0)  # the floor units' drawers close at world z 5


def write(path, data):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as out:
        json.dump(data, out, indent=2)
        out.write("\n")


def material(name, color):
    write(f"content/Materials/Wardrobe/{name}.json",
          {"asset": "Material", "shader": "Lit", "colors": [{"name": "_Color", "value": color}]})
    return f"Materials/Wardrobe/{name}"


WOOD = material("Wood", [0.78, 0.6, 0.42, 1])
DOOR = material("Door", [0.92, 0.88, 0.8, 1])
INSIDE = material("Inside", [0.55, 0.42, 0.3, 1])
WARNING = material("Warning", [1, 0.15, 0.1, 1])
MARK = material("Counted", [0.2, 0.85, 0.35, 1])
CLOTH = {
    "Pillow": material("Pillow", [0.95, 0.95, 0.98, 1]),
    "Dress": material("Dress", [0.85, 0.3, 0.55, 1]),
    "TshirtYellow": material("TshirtYellow", [0.98, 0.85, 0.2, 1]),
    "ShoesPurple": material("ShoesPurple", [0.55, 0.3, 0.75, 1]),
    "LongDress": material("LongDress", [0.75, 0.15, 0.3, 1]),
    "MediumDress": material("MediumDress", [0.3, 0.5, 0.85, 1]),
    "Jean": material("Jean", [0.2, 0.3, 0.6, 1]),
    "Gift": material("Gift", [0.9, 0.2, 0.25, 1]),
    "HandBag": material("HandBag", [0.45, 0.28, 0.15, 1]),
    "Belt": material("Belt", [0.25, 0.18, 0.12, 1]),
    "TshirtBlue": material("TshirtBlue", [0.3, 0.65, 0.95, 1]),
    "TshirtRed": material("TshirtRed", [0.9, 0.25, 0.2, 1]),
    "ShoesRed": material("ShoesRed", [0.85, 0.1, 0.15, 1]),
}


# Whether renderers name the primitive mesh they draw (the desktop window's looks).
PRIMITIVES = True


def renderer(mat, enabled=True, mesh="Box"):
    component = {"type": "Renderer", "materials": [mat]}
    if PRIMITIVES and mesh:
        component["mesh"] = mesh
    if not enabled:
        component["enabled"] = False
    return component


def box(size, center=(0, 0, 0), trigger=False, enabled=True):
    component = {"type": "BoxCollider", "size": list(size), "center": list(center)}
    if trigger:
        component["isTrigger"] = True
    if not enabled:
        component["enabled"] = False
    return component


def obj(name, position=None, components=None, children=None, tag=None, shown=True, rotation=None,
        scale=None):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if not shown:
        o["shown"] = False
    if position is not None:
        o["position"] = [round(v, 4) for v in position]
    if rotation is not None:
        o["rotation"] = list(rotation)
    if scale is not None:
        o["scale"] = list(scale)
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


# --- Item templates ---------------------------------------------------------------------------
# Kind id, file, the size of the item before its kind's scale (x, y, z), and where its body lies
# from the root. Dresses and jeans lie along -z, so that the kinds' 81 degree turn stands them up.
ITEMS = [
    (0, "Pillow", (0.5, 0.25, 0.35), (0, 0.125, 0)),
    (1, "Dress", (0.14, 0.04, 0.8), (0, 0, -0.4)),
    (2, "TshirtYellow", (0.5, 0.08, 0.4), (0, 0.04, 0)),
    (3, "ShoesPurple", (0.14, 0.06, 0.16), (0, 0.03, 0)),
    (4, "LongDress", (0.19, 0.05, 0.95), (0, 0, -0.475)),
    (5, "MediumDress", (0.14, 0.04, 0.7), (0, 0, -0.35)),
    (6, "Jean", (1.6, 0.5, 4.0), (0, 0, -2.0)),
    (7, "Gift", (0.32, 0.3, 0.32), (0, 0.15, 0)),
    (8, "HandBag", (0.34, 0.28, 0.16), (0, 0.14, 0)),
    (9, "Belt", (2.2, 0.3, 1.6), (0, 0.15, 0)),
    (10, "TshirtBlue", (0.5, 0.08, 0.4), (0, 0.04, 0)),
    (11, "TshirtRed", (0.5, 0.08, 0.4), (0, 0.04, 0)),
    (12, "ShoesRed", (1.6, 0.7, 1.8), (0, 0.35, 0)),
]


def item_template(kind, name, size, center):
    mark = [s * 0.3 for s in size]
    write(f"content/Wardrobe/Items/{name}.json", obj(
        name, tag="Milk",
        components=[box(size, center, trigger=True), renderer(WARNING, enabled=False, mesh=None),
                    {"type": "ClothesCollider", "wrongMaterial": WARNING}],
        children=[
            obj("Mesh", position=center, scale=size, components=[renderer(CLOTH[name], False)]),
            obj("Counted", position=(center[0], center[1] + size[1] * 0.65, center[2]),
                scale=mark, shown=False, components=[renderer(MARK)]),
        ]))
    return f"Wardrobe/Items/{name}"


PREFABS = [item_template(*entry) for entry in ITEMS]
write("content/Wardrobe/Marker.json", obj("Marker"))
MARKER = "Wardrobe/Marker"


# --- The wardrobe -----------------------------------------------------------------------------
# Every compartment's origin is the front-bottom-left corner of its inside; its holder fills the
# inside, so a touch lands on the holder's front face. Children: 0 Holder, 1 Back, 2 Left wall,
# 3 Right wall, 4 the stack group new folded items start in.
class Layout:
    def __init__(self, level):
        self.level = level
        self.path = f"Lv{level}"
        self.points = {}  # named world points the scripts touch

    def world(self, local):
        return tuple(WARDROBE_AT[i] + local[i] for i in range(3))


def panel(name, position, size, mat=WOOD, tag="Wardrope", collide=True):
    components = [renderer(mat)]
    if collide:
        components.insert(0, box((1, 1, 1)))
    return obj(name, position=position, scale=size, components=components, tag=tag)


def compartment(layout, name, origin, w, h, d=2.0, status=None):
    holder_components = [box((w - 0.2, h - 0.2, d - 0.4), trigger=True)]
    if status:
        holder_components.append({"type": "StatuCheck", "holderStatus": status})
    holder = obj("Holder", tag="Holder", position=(w / 2, h / 2, d / 2 + 0.1),
                 components=holder_components)
    layout.points[name] = layout.world((origin[0] + w / 2, origin[1] + h / 2, origin[2] + 0.3))
    return obj(name, position=origin, children=[
        holder,
        panel("Back", (w / 2, h / 2, d + 0.05), (w, h, 0.1), INSIDE),
        panel("Left", (-0.05, h / 2, d / 2), (0.1, h, d), INSIDE, collide=False),
        panel("Right", (w + 0.05, h / 2, d / 2), (0.1, h, d), INSIDE, collide=False),
        obj("Stack"),
    ])


def door(name, tag, hinge, width, height, right):
    # Closed at (0, -90, 0): the right door's panel runs along its local +z, the left one's -z.
    along = 1 if right else -1
    center = (0, 0, along * width / 2)
    return obj(name, tag=tag, position=hinge, rotation=(0, -90, 0),
               components=[box((0.06, height, width), center), {"type": "BoxScr"}],
               children=[obj("Panel", position=center, scale=(0.06, height, width),
                             components=[renderer(DOOR)])])


def drawer(name, tag, position, w, h, d, rest_yaw):
    # Turned by rest_yaw about y: its local +x runs into the wardrobe, its local z across.
    return obj(name, tag=tag, position=position, rotation=(0, rest_yaw, 0),
               components=[box((0.06, h, w), (0.03, h / 2, 0)), {"type": "BoxScr"}],
               children=[
                   obj("Holder", tag="Holder", position=(d / 2, h / 2, 0),
                       components=[box((d - 0.2, h - 0.1, w - 0.2), trigger=True)]),
                   obj("Front", position=(0.03, h / 2, 0), scale=(0.06, h, w),
                       components=[renderer(DOOR)]),
                   obj("Base", position=(d / 2, 0.02, 0), scale=(d, 0.04, w),
                       components=[renderer(INSIDE)]),
                   obj("Side", position=(d / 2, h / 2, w / 2), scale=(d, h, 0.04),
                       components=[renderer(INSIDE)]),
                   obj("Stack"),
               ])


def wardrobe(layout, l4):
    n = layout.path
    long_doors = ("L4LongDoorLeft", "L4LongDoorRight") if l4 else ("LongDoorLeft", "LongDoorRight")
    children = [
        panel("Top", (1.0, 6.1, 1.0), (9.4, 0.2, 2.2)),
        panel("SideLeft", (-3.75, 3.0, 1.0), (0.1, 6.2, 2.2)),
        panel("SideRight", (5.75, 3.0, 1.0), (0.1, 6.2, 2.2)),
        panel("BackWall", (1.0, 3.0, 2.25), (9.4, 6.2, 0.1)),
        compartment(layout, "Long", (-3.6, 1.8, 0), 2.8, 4.2),
        compartment(layout, "Half", (-0.6, 4.2, 0), 2.0, 1.8),
        obj("SmallSection", position=(-0.6, 1.8, 0), children=[
            drawer("DrawerTop", "Box", (1.0, 1.25, 0), 1.8, 0.9, 1.8, 270),
            door("Door", "cabinetsmallDoor", (2.0, 1.2, -0.12), 2.0, 2.4, True),
            drawer("DrawerBottom", "Box", (1.0, 0.15, 0), 1.8, 0.9, 1.8, 270),
        ]),
        compartment(layout, "Jeans", (1.6, 3.6, 0), 2.0, 2.4, status="Jean"),
        compartment(layout, "Shelf", (1.6, 2.7, 0), 2.0, 0.9),
        compartment(layout, "Shelf2", (1.6, 1.8, 0), 2.0, 0.9),
        compartment(layout, "Shelf3", (3.8, 3.9, 0), 1.8, 2.1),
        compartment(layout, "Shelf4", (3.8, 1.8, 0), 1.8, 2.1),
        floor_unit("GroundLeft", "shelfsGroundDoor", "BoxShelf", (-3.6, 0, 0), 4.4),
        floor_unit("GroundRight", "shelfsGroundDoorRight", "BoxShelfRight", (0.9, 0, 0), 4.7),
        obj("Doors", children=[
            door(long_doors[1], "cabinetLongDoor", (-0.8, 3.9, -0.06), 1.4, 4.2, True),
            door(long_doors[0], "cabinetLongDoor", (-3.6, 3.9, -0.06), 1.4, 4.2, False),
            door("HalfDoorRight", "cabinetLongHalfDoor", (1.4, 5.1, -0.06), 1.0, 1.8, True),
            door("HalfDoorLeft", "cabinetLongHalfDoor", (-0.6, 5.1, -0.06), 1.0, 1.8, False),
            door("JeanDoorRight", "cabinetJeanDoor", (3.6, 4.8, -0.06), 1.0, 2.4, True),
            door("JeanDoorLeft", "cabinetJeanDoor", (1.6, 4.8, -0.06), 1.0, 2.4, False),
            door("ShelfDoor", "Shelf", (3.6, 3.15, -0.06), 2.0, 0.9, True),
            door("ShelfDoor2", "Shelf2", (3.6, 2.25, -0.06), 2.0, 0.9, True),
            door("ShelfDoor3", "Shelf3", (5.6, 4.95, -0.06), 1.8, 2.1, True),
            door("ShelfDoor4", "Shelf4", (5.6, 2.85, -0.06), 1.8, 2.1, True),
        ]),
    ]
    return obj("Wardrobe", position=WARDROBE_AT, children=children)


def floor_unit(name, door_tag, drawer_tag, origin, w):
    # Children 0, 2, 3 and 4 are its drawers, 1 its door, 5 the pull-out shelf.
    step = w / 4
    drawers = [drawer(f"Drawer{i}", drawer_tag, (step * (i + 0.5), 0.2, 0), step - 0.1, 0.6, 1.6,
                      270) for i in range(4)]
    return obj(name, position=origin, children=[
        drawers[0],
        door("Door", door_tag, (w, 0.8, -0.12), w, 1.6, True),
        drawers[1], drawers[2], drawers[3],
        obj("PullOut", tag="Untagged", position=(w / 2, 1.0, -0.59), rotation=(0, 270, 0),
            components=[{"type": "BoxScr"}],
            children=[obj("Board", position=(0.5, 0, 0), scale=(1.0, 0.05, w - 0.2),
                          components=[renderer(INSIDE)])]),
    ])


# --- Views ------------------------------------------------------------------------------------
# A view looks along +z, turned down by `pitch` degrees.
VIEWS = {
    "Overview": ((1.0, 4.2, -12.0), 4),
    "LongCam": ((-2.2, 3.9, -1.5), 0),
    "HalfCam": ((0.4, 5.1, -1.5), 0),
    "SmallCam": ((0.4, 6.5, -1.5), 25),
    "JeanCam": ((2.6, 4.8, -1.5), 0),
    "ShelfCam": ((2.6, 3.15, -1.0), 0),
    "Shelf2Cam": ((2.6, 2.25, -1.0), 0),
    "Shelf3Cam": ((4.7, 4.95, -1.5), 0),
    "Shelf4Cam": ((4.7, 2.85, -1.5), 0),
    "GroundCam": ((-1.4, 2.5, -9.0), 15),
    "GroundRightCam": ((3.25, 2.5, -9.0), 15),
}


def screen(view, point):
    position, pitch = VIEWS[view]
    p = math.radians(pitch)
    d = [point[i] - position[i] for i in range(3)]
    forward = (0, -math.sin(p), math.cos(p))
    up = (0, math.cos(p), math.sin(p))
    lx, ly = d[0], sum(d[i] * up[i] for i in range(3))
    lz = sum(d[i] * forward[i] for i in range(3))
    t = math.tan(math.radians(FOV / 2))
    aspect = SCREEN[0] / SCREEN[1]
    vx = 0.5 + lx / (lz * t * aspect) * 0.5
    vy = 0.5 + ly / (lz * t) * 0.5
    assert 0 < vx < 1 and 0.14 < vy < 0.9, (view, point, vx, vy)
    return round(vx * SCREEN[0]), round(vy * SCREEN[1])


def cams(shown_overview):
    views = []
    for name, (position, pitch) in VIEWS.items():
        views.append(obj(name, position=position, rotation=(pitch, 0, 0),
                         shown=shown_overview and name == "Overview",
                         components=[{"type": "VirtualCamera", "priority": 10,
                                      "fieldOfView": FOV}]))
    return obj("Cams", children=views)


# --- Loose items ------------------------------------------------------------------------------
def loose(layout, group, kind, count, start, step, per_row):
    """A pile of `count` loose items of `kind`, in rows from `start` (world); the pile's own
    origin is at `start`, so a pile that slides moves to its move point."""
    _, name, _, _ = ITEMS[kind]
    tag = {0: "collectPillow", 1: "collectDress", 2: "collectTshirtYellow", 3: "ShoesPurple",
           4: "LongDress", 5: "MediumDress", 6: "Jean", 7: "Gift", 8: "HandBag", 9: "Belt",
           10: "collectTshirtBlue", 11: "collectTshirtRed", 12: "ShoesRed"}[kind]
    shape = (0.42, 0.22, 0.32)  # every loose item lies folded on the table
    items = []
    for i in range(count):
        # Scaled to its shape, so that its own renderer draws it and goes off when it is stocked.
        at = (step[0] * (i % per_row), step[1] * (i // per_row) + shape[1] / 2, 0)
        items.append(obj(f"{name}{i + 1}", tag=tag, position=at, scale=shape, components=[
            box((1, 1, 1), trigger=True), renderer(CLOTH[name])]))
    layout.points["pile:" + group] = (start[0], start[1] + shape[1] / 2, start[2] - shape[2] / 2)
    return obj(group, position=start, children=items), [
        f"{layout.path}/Loose/{group}/{name}{i + 1}" for i in range(count)]


# --- Levels -----------------------------------------------------------------------------------
LEVELS = {21: 1, 22: 2, 23: 3, 24: 4}  # file number: play position


def refs(layout, *paths):
    return [f"{layout.path}/{p}" for p in paths]


def level_file(number):
    position = LEVELS[number]
    layout = Layout(number)
    n = layout.path
    lists = {k: [] for k in ["L1Object", "L4Object", "L2JeanObject", "L2TshirtObject",
                             "L2ShoesObject", "l3TshirtObject", "l3BeltObject", "l3GiftObject",
                             "l3HandBagObject"]}
    piles = []
    table_z = -1.5  # in front of the wardrobe, below the compartments' view

    def pile(group, kind, count, x, y, per_row=5, listname=None):
        made, paths = loose(layout, group, kind, count, (x, y, table_z), (0.5, -0.3), per_row)
        piles.append(made)
        if listname:
            lists[listname] += paths

    if position == 1:
        pile("Dresses", 4, 5, -1.0, 0.0, listname="L1Object")
        pile("Pillows", 0, 2, 2.0, 0.0)
    elif position == 2:
        pile("Tshirts", 2, 25, -1.6, 0.3, listname="L2TshirtObject")
        pile("ShoesPurple", 3, 10, 0.7, 0.3, listname="L2ShoesObject")
        pile("ShoesRed", 12, 10, 0.7, -0.3, listname="L2ShoesObject")
        pile("Jeans", 6, 5, 3.2, 0.3, per_row=1, listname="L2JeanObject")
    elif position == 3:
        pile("Gifts", 7, 7, -1.6, 0.3, per_row=4, listname="l3GiftObject")
        pile("Tshirts", 11, 8, 0.6, 0.3, per_row=4, listname="l3TshirtObject")
        pile("HandBags", 8, 8, 2.8, 0.3, per_row=2, listname="l3HandBagObject")
        pile("Belts", 9, 12, -1.6, -0.4, per_row=6, listname="l3BeltObject")
    else:
        pile("Dresses", 5, 5, -1.0, 0.0, listname="L4Object")

    table = panel("Table", (1.0, -1.0, table_z + 0.3), (9.6, 0.2, 1.4), WOOD, tag="Untagged",
                  collide=False)
    w = f"{n}/Wardrobe"
    holders = {
        1: [f"{w}/Long/Holder"],
        2: [f"{w}/SmallSection/DrawerTop/Holder", f"{w}/SmallSection/DrawerBottom/Holder",
            f"{w}/Shelf/Holder", f"{w}/Shelf2/Holder", f"{w}/Jeans/Holder"],
        3: [f"{w}/Half/Holder", f"{w}/Shelf3/Holder", f"{w}/Shelf4/Holder", f"{w}/Shelf/Holder"],
        4: [f"{w}/Long/Holder"],
    }
    l4 = position == 4
    doors = f"{w}/Doors"
    fridge = {
        "type": "FridgeScript",
        "holder1BoxList": holders[1] if position == 1 else [],
        "holder2BoxList": holders[2] if position == 2 else [],
        "holder3BoxList": holders[3] if position == 3 else [],
        "holder4BoxList": holders[4] if position == 4 else [],
        "doorBoxList": [f"{doors}/{'L4' if l4 else ''}LongDoorLeft",
                        f"{doors}/{'L4' if l4 else ''}LongDoorRight",
                        f"{doors}/HalfDoorLeft", f"{doors}/HalfDoorRight",
                        f"{doors}/JeanDoorLeft", f"{doors}/JeanDoorRight"],
        "activeCam": [f"{n}/Cams/Overview"] * 3,
        "groundSelf": f"{w}/GroundLeft/PullOut",
        "groundSelfRight": f"{w}/GroundRight/PullOut",
        "cabinetLongHalfDoorLeft": f"{doors}/HalfDoorLeft",
        "cabinetLongHalfDoorRight": f"{doors}/HalfDoorRight",
        "cabinetJeanDoorRight": f"{doors}/JeanDoorRight",
        "cabinetJeanDoorLeft": f"{doors}/JeanDoorLeft",
        "cabinetShelfDoor": f"{doors}/ShelfDoor",
        "cabinetShelfDoor2": f"{doors}/ShelfDoor2",
        "cabinetShelfDoor3": f"{doors}/ShelfDoor3",
        "cabinetShelfDoor4": f"{doors}/ShelfDoor4",
        "shelfsGroundDoorLeft": f"{w}/GroundLeft/Door",
        "shelfsGroundDoorRight": f"{w}/GroundRight/Door",
        "cabinetsmallDoor": f"{w}/SmallSection/Door",
        "shelfDoor": f"{doors}/ShelfDoor",
        "shelf1Door": f"{doors}/ShelfDoor2",
        "boxSehlfLeft": f"{doors}/ShelfDoor",
        "clothesPrefab": PREFABS,
        "Empty": MARKER,
        "jeanObject": [f"{w}/Jeans/Holder"],
    }
    if l4:
        fridge["l4cabinetLongDoorLeft"] = f"{doors}/L4LongDoorLeft"
        fridge["l4cabinetLongDoorRight"] = f"{doors}/L4LongDoorRight"
    else:
        fridge["cabinetLongDoorLeft"] = f"{doors}/LongDoorLeft"
        fridge["cabinetLongDoorRight"] = f"{doors}/LongDoorRight"
    controller = {
        1: {"type": "L1Controller", "level1Confetti": f"{n}/Confetti"},
        2: {"type": "L2Controller", "l2Confetti": f"{n}/Confetti",
            "JeanParent": f"{n}/Loose/Jeans", "jeanFrontMovePoint": f"{n}/MovePoints/JeanFront",
            "jeanBackMovepoint": f"{n}/MovePoints/JeanBack",
            "tshirtFrontMovePoint": f"{n}/MovePoints/TshirtFront",
            "tshirtBackMovepoint": f"{n}/MovePoints/TshirtBack"},
        3: {"type": "L3Controller", "l3confetti": f"{n}/Confetti"},
        4: {"type": "L4Controller", "level4Confetti": f"{n}/Confetti"},
    }[position]
    confetti = obj("Confetti", position=(1.0, 7.0, 3.0), shown=False, children=[
        obj(f"Piece{i}", position=(-3 + i * 1.2, (i % 3) * 0.5, 0), scale=(0.25, 0.25, 0.05),
            rotation=(0, 0, 20 * i), components=[renderer(m)])
        for i, m in enumerate([CLOTH["Gift"], MARK, CLOTH["TshirtYellow"], CLOTH["TshirtBlue"],
                               CLOTH["Dress"], MARK])])
    cam_fields = {
        "gameCam": "SmallCam", "gameCam2X": "LongCam", "onSuccessCam": "ShelfCam",
        "shelfCam": "Shelf2Cam", "jeanCam": "JeanCam", "shelfsGroundCam": "GroundCam",
        "shelfsGroundRightCam": "GroundRightCam", "shelf3": "Shelf3Cam", "shelf4": "Shelf4Cam",
        "cabinetLongHalfDoor": "HalfCam",
    }
    manager = {"type": "LevelManagerSimple", "hasPlayer": False,
               "levelStages": [f"{n}/Stage1"], "countDownTimer": 0, "countDownTimerDecrease": 0,
               "dontIncreaseLevelId": False,
               "someCustomBlend": {"style": "EaseInOut", "time": 1.0}}
    for field, view in cam_fields.items():
        manager[field] = f"{n}/Cams/{view}"
    level = obj(n, components=[manager], children=[
        obj("Stage1", components=[{"type": "StageSetupSimple", "musicType": 1,
                                   "stageObjects": f"{n}/Stage1/Content"}],
            children=[obj("Content")]),
        obj("Game", components=[fridge, dict({"type": "ObjectManager"}, **lists), controller]),
        cams(shown_overview=l4),
        wardrobe(layout, l4),
        obj("Loose", children=piles + [table]),
        obj("MovePoints", children=[
            obj("JeanFront", position=(3.2, 0.3, table_z - 0.3)),
            obj("JeanBack", position=(3.2, 0.3, table_z)),
            obj("TshirtFront", position=(-1.6, 0.3, table_z - 0.3)),
            obj("TshirtBack", position=(-1.6, 0.3, table_z)),
        ]),
        confetti,
    ])
    write(f"content/Levels/{n}.json", level)
    return layout


# --- The scripts ------------------------------------------------------------------------------
class Script:
    def __init__(self):
        self.lines = []
        self.t = 3.0  # the level has faded in and the overview has settled

    def at(self, view, point):
        return screen(view, point)

    def tap(self, view, point, wait=1.5):
        x, y = self.at(view, point)
        self.lines.append({"t": round(self.t, 2), "pointer": "down", "x": x, "y": y})
        self.lines.append({"t": round(self.t + 0.05, 2), "pointer": "up", "x": x, "y": y})
        self.t += wait

    def hold(self, view, point, seconds, wait=0.6):
        x, y = self.at(view, point)
        self.lines.append({"t": round(self.t, 2), "pointer": "down", "x": x, "y": y})
        self.lines.append({"t": round(self.t + seconds, 2), "pointer": "up", "x": x, "y": y})
        self.t += seconds + wait

    def done(self, wait=1.5):
        self.lines.append({"t": round(self.t, 2),
                           "press": "ZarqPrefab/GameUI/HUD/WardrobeButtons/Done"})
        self.t += wait

    def save(self, position):
        path = os.path.join(ROOT, f"tests/minigames/wardrobe-level{position}.input.jsonl")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as out:
            for line in self.lines:
                out.write(json.dumps(line) + "\n")


def scripts(layouts):
    p = layouts[1].points
    s = Script()
    s.tap("Overview", p["pile:Dresses"], wait=2.4)
    s.hold("Overview", p["DressOnRail"], 1.2)
    s.save(1)

    p = layouts[2].points
    s = Script()
    s.tap("Overview", p["pile:Tshirts"], wait=2.0)
    top = p["DrawerTop"]
    s.hold("SmallCam", top, 5.8)
    s.done()
    s.tap("Overview", p["pile:ShoesPurple"])
    s.hold("ShelfCam", p["Shelf"], 5.0)
    s.done()
    s.tap("Overview", p["pile:Jeans"], wait=2.2)
    s.hold("JeanCam", p["Jeans"], 1.2)
    s.save(2)

    p = layouts[3].points
    s = Script()
    s.tap("Overview", p["pile:Gifts"])
    s.hold("HalfCam", p["Half"], 1.8)
    s.done()
    s.tap("Overview", p["pile:Tshirts"], wait=0.6)
    s.tap("Overview", p["Shelf3Door"])
    s.hold("Shelf3Cam", p["Shelf3"], 2.0)
    s.done()
    s.tap("Overview", p["pile:HandBags"], wait=0.6)
    s.tap("Overview", p["Shelf4Door"])
    s.hold("Shelf4Cam", p["Shelf4"], 2.0)
    s.done()
    s.tap("Overview", p["pile:Belts"], wait=0.6)
    s.tap("Overview", p["ShelfDoor"])
    s.hold("ShelfCam", p["Shelf"], 3.0)
    s.save(3)

    p = layouts[4].points
    s = Script()
    s.tap("Overview", p["pile:Dresses"], wait=2.4)
    s.hold("Overview", p["Long"], 1.2)
    s.save(4)


def main():
    layouts = {}
    for number, position in LEVELS.items():
        layout = level_file(number)
        # What the scripts touch besides the compartments and the piles.
        # The top drawer pulled out and tilted: the middle of what it holds.
        layout.points["DrawerTop"] = layout.world((0.4, 1.8 + 1.25 + 0.79, -1.35 + 0.62))
        layout.points["Shelf3Door"] = layout.world((4.7, 4.95, -0.1))
        layout.points["Shelf4Door"] = layout.world((4.7, 2.85, -0.1))
        layout.points["ShelfDoor"] = layout.world((2.6, 3.15, -0.1))
        # Where a dress hangs once placed at the rail's spot x 1.2 of the long compartment: the
        # hold aims through it, so that the same spot can later take it away in remove mode.
        kind = 4 if position == 1 else 5
        _, _, size, center = ITEMS[kind]
        scale = 2.0 if kind == 4 else 2.5
        up, back = math.sin(math.radians(81)), math.cos(math.radians(81))
        depth = 1.28 if kind == 4 else 1.13
        layout.points["DressOnRail"] = layout.world(
            (-3.6 + 1.2, 1.8 + 0.432 + -center[2] * scale * up, depth + center[2] * scale * back))
        layouts[position] = layout
    scripts(layouts)


main()
