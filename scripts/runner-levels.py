#!/usr/bin/env python3
"""The runner levels and their golden playthroughs, made from short descriptions.

    scripts/runner-levels.py levels            writes content/Levels/LvN.json for each level here
    scripts/runner-levels.py playthroughs N    retimes tests/playthroughs/LvN.finish.jsonl from its
                                               lane plan, by a sim run of the built zarq
                                               (build/dev/zarq) along the level's centre line

A level is a list of straights (heading in degrees, length in units), joined by 16-unit bends,
and for each stage a list of pieces placed at (straight, distance along it, across). The
scenery (ground, road, rails, roadside) follows the straights. A lane plan says, at each
(straight, distance), which lane the runner heads for; the script swipes there when the
runner passes that place. Run it again after changing a level, then the tests.
"""
import json
import math
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "content", "Levels") + "/"
PLAYTHROUGHS = os.path.join(ROOT, "tests", "playthroughs") + "/"


def fwd(h):
    r = math.radians(h)
    return (math.sin(r), 0.0, math.cos(r))


def add(a, b, k=1.0):
    return tuple(round(a[i] + k * b[i], 3) for i in range(3))


def dump(obj):
    text = json.dumps(obj, indent=2)
    # Short lists of numbers (positions, sizes) on one line.
    text = re.sub(r'\[\s+([-0-9.,\s]+?)\s+\]', lambda m: '[' + ', '.join(x.strip() for x in m.group(1).split(',')) + ']', text)
    return text + '\n'

class Level:
    """A track of straights and the pieces placed along it."""

    def __init__(self, n, straights, bend=16.0, origin=(0.0, 0.0, 0.0)):
        self.n = n; self.name = f"Lv{n}"
        self.starts = []; pts = []
        p = tuple(origin); prev = None
        for (h, L) in straights:
            if prev is not None:
                p = add(p, fwd((prev + h) / 2.0), bend)
            self.starts.append((p, h))
            f = fwd(h)
            for d in [0, 5, L - 5, L]:
                pts.append([round(x, 2) for x in add(p, f, d)])
            p = add(p, f, L); prev = h
        self.points = pts
        self.end = p
        self.straight_list = list(straights)
        self.placed = []

    def at(self, s, d, x=0.0):
        p, h = self.starts[s]; f = fwd(h)
        r = (math.cos(math.radians(h)), 0.0, -math.sin(math.radians(h)))
        q = add(add(p, f, d), r, x)
        return [round(q[0], 2), 0, round(q[2], 2)]

    def piece(self, template, s, d, x=0.0, name=None, components=None):
        obj = {"instance": "Track/" + template}
        self.placed.append((template, s, d))
        if name: obj["name"] = name
        obj["position"] = self.at(s, d, x)
        h = self.starts[s][1]
        if h: obj["rotation"] = [0, h, 0]
        if components: obj["components"] = components
        return obj

    def single(self, template, s, d, x, name):
        """One object of `template` (not a track piece) at its height over the road."""
        pos = self.at(s, d, x); pos[1] = 0.5
        obj = {"instance": template, "name": name, "position": pos}
        h = self.starts[s][1]
        if h: obj["rotation"] = [0, h, 0]
        return obj

    def key(self, s, d, x=0.0, name="Key"):
        pos = self.at(s, d, x); pos[1] = 0.5
        obj = {"instance": "Collectibles/Key", "name": name, "position": pos}
        return obj

def camzone(h, **setup):
    cam = {"camOrbitRotation": h, "camRotationY": h}
    cam.update(setup)
    return [{"type": "CamControlTrigger", "camSetup": cam}]

def speed(v):
    return [{"type": "EventingScript", "eventing": {"changeSplineSpeed": True, "splineSpeed": v}}]

def level_file(L, stages, extra_root=(), finish=None, storm=False, music=True):
    n = L.name
    root_children = [
        {"name": "Track", "components": [{"type": "SplinePath", "points": L.points}]},
        {"instance": "ZarqPlayer", "components": [
            {"type": "SplineFollower", "spline": {"path": f"{n}/Track", "type": "SplinePath"}}],
         "children": [
            {"instance": "Collectibles/Keepers"},
            {"instance": "Collectibles/MoneyChain", "position": [0, 0.5, 1.0]},
            {"name": "FailCam", "shown": False, "position": [0, 7, -7], "rotation": [40, 0, 0],
             "components": [{"type": "VirtualCamera", "priority": 10, "fieldOfView": 60}]}]},
        {"instance": "Cameras/FollowRig", "name": "CameraRig"},
    ]
    if storm:
        root_children.append({"instance": "Track/Storm"})
    elif music:
        root_children.append({"instance": "Track/StageMusic"})
    root_children += list(extra_root)
    falls = [(s, d) for (t, s, d) in L.placed if t.startswith("FallEdge")]
    root_children.append(scenery(L, falls))
    stage_refs = []
    for i, (music_type, content) in enumerate(stages):
        sname = f"Stage{i+1}"
        stage_refs.append(f"{n}/{sname}")
        root_children.append({"name": sname, "components": [
            {"type": "StageSetupSimple", "musicType": music_type, "stageObjects": f"{n}/{sname}/Content"}],
            "children": [{"name": "Content", "children": content}]})
    manager = {"type": "LevelManagerSimple", "hasPlayer": True, "levelStages": stage_refs,
               "dontIncreaseLevelId": False,
               "gameCam": f"{n}/CameraRig/CamInputOffset/CamFollow/CamLerp/HandyCam/GameCam",
               "gameCam2X": f"{n}/{finish}/GameCam2X",
               "onSuccessCam": f"{n}/{finish}/SuccessCam",
               "onFailCam": f"{n}/ZarqPlayer/FailCam",
               "someCustomBlend": {"style": "EaseInOut", "time": 1.2},
               "finalCameraPositionHolder": f"{n}/{finish}/SuccessCam",
               "normalCameraPositionKeeper": f"{n}/{finish}/GameCam2X"}
    return {"name": n, "components": [manager], "children": root_children}

def write(path, obj):
    open(path, 'w').write(dump(obj))


def scenery(L, falls, joins=None):
    """Road, rails, ground and roadside along the track: `falls` are (straight, d) of the
    20-unit stretches without rails. A run that `joins` a section's own scenery ends where that
    begins (the z of its road and of its grass), so that no two surfaces lie in one plane."""
    kids = []
    xs = [p[0] for p in L.points]; zs = [p[2] for p in L.points]
    if joins:
        zs = [z for z in zs if z < joins[1]] + [joins[1] - 60]
    cx, cz = (min(xs) + max(xs)) / 2, (min(zs) + max(zs)) / 2
    kids.append({"instance": "Track/Ground", "position": [round(cx, 1), -0.35, round(cz, 1)],
                 "scale": [round(max(xs) - min(xs) + 120, 1), 0.2, round(max(zs) - min(zs) + 120, 1)]})
    n = 0
    def piece(template, pos, h, length):
        nonlocal n
        n += 1
        o = {"instance": "Track/" + template, "name": f"{template}{n}", "position": [round(pos[0], 2), 0, round(pos[2], 2)]}
        if abs(h) > 1e-6: o["rotation"] = [0, round(h, 2), 0]
        if abs(length - 10) > 1e-6: o["scale"] = [1, 1, round(length / 10, 3)]
        return o
    # The road runs on behind the start and past the end of the track, as far as one can see.
    last = len(L.starts) - 1
    h0 = L.starts[0][1]; hl = L.starts[last][1]; end = L.straight_list[last][1]
    ends = [(L.at(0, -40), h0)] if joins else [(L.at(0, -40), h0), (L.at(last, end), hl)]
    for (at, h) in ends:
        kids.append(piece("Road", at, h, 40))
        for c in range(0, 40, 10):
            f = (math.sin(math.radians(h)), 0, math.cos(math.radians(h)))
            kids.append(piece("Rails", (at[0] + f[0] * c, 0, at[2] + f[2] * c), h, 10))
        kids.append(piece("Roadside", at, h, 10))
    for i, ((start, h), (hh, L_len)) in enumerate(zip(L.starts, L.straight_list)):
        if joins and i == last:
            L_len -= joins[0]
        kids.append(piece("Road", start, h, L_len))
        for c in range(0, int(L_len), 10):
            if any(s == i and c < d + 20 and c + 10 > d for (s, d) in falls): continue
            kids.append(piece("Rails", L.at(i, c), h, min(10, L_len - c)))
        for d in range(0, int(L_len) - 39, 40):
            kids.append(piece("Roadside", L.at(i, d), h, 10))
        if i + 1 < len(L.starts):
            # The bend: a curve from this straight's end to the next one's start, through the
            # corner where their lines meet.
            f0 = (math.sin(math.radians(h)), math.cos(math.radians(h)))
            h1 = L.starts[i + 1][1]
            f1 = (math.sin(math.radians(h1)), math.cos(math.radians(h1)))
            b = L.at(i, L_len); a = L.starts[i + 1][0]
            bx, bz = b[0], b[2]; ax, az = a[0], a[2]
            det = f0[0] * (-f1[1]) - f0[1] * (-f1[0])
            if abs(det) < 1e-6:
                corner = ((bx + ax) / 2, (bz + az) / 2)
            else:
                u = ((ax - bx) * (-f1[1]) - (az - bz) * (-f1[0])) / det
                corner = (bx + u * f0[0], bz + u * f0[1])
            pts = []
            for k in range(5):
                t = k / 4
                x = (1 - t) ** 2 * bx + 2 * (1 - t) * t * corner[0] + t * t * ax
                z = (1 - t) ** 2 * bz + 2 * (1 - t) * t * corner[1] + t * t * az
                pts.append((x, z))
            for k in range(4):
                (x0, z0), (x1, z1) = pts[k], pts[k + 1]
                seg = math.hypot(x1 - x0, z1 - z0)
                yaw = math.degrees(math.atan2(x1 - x0, z1 - z0))
                kids.append(piece("Road", (x0, 0, z0), yaw, seg + 1.0))
                kids.append(piece("Rails", (x0, 0, z0), yaw, seg + 0.3))
    return {"name": "Scenery", "children": kids}


LEVELS = {}


def make_levels():
    # Lv1: the first run. Two stages, one gentle curve, a few hazards that close one lane at a time,
    # the money chain and a slow-motion gate before the finish. About 35 s at 8 to 9 units a second.
    L = Level(1, [(0, 110), (20, 90), (0, 90)])
    P = L.piece
    s1 = [
        P("CamZone", 0, 0, components=camzone(0)),
        P("DollarRow", 0, 14),
        P("DollarRow", 0, 32, 1.2, name="DollarRowRight"),
        P("Checkpoint", 0, 45),
        P("GemArc", 0, 55),
        P("HazardRight", 0, 78),
        L.key(0, 90, -1.2),
        P("CamZone", 1, 0, name="CamZoneCurve", components=camzone(20)),
        P("DollarRowLong", 1, 6, -1.2),
        P("HazardLeft", 1, 32),
        P("GemRow", 1, 40, 0.0),
        P("SpeedChange", 1, 55, components=speed(9)),
        P("StageStart", 1, 62),
    ]
    s2 = [
        P("MoneyBundles", 1, 68),
        P("CamZone", 2, 0, components=camzone(0)),
        P("DollarRow", 2, 8),
        P("SlowMotion", 2, 21),
        P("HazardGate", 2, 26),
        P("GemArc", 2, 36),
        P("DollarRow", 2, 52, -1.2, name="DollarRowLeft"),
        P("Finish", 2, 70),
    ]
    LEVELS[1] = L
    write(OUT + 'Lv1.json', level_file(L, [(0, s1), (0, s2)], finish="Stage2/Content/Finish"))

    # Lv2: a bridge over water. Three stages; the bridge has no rails (steering too far falls off),
    # a pond lies by the road after it, a slalom, and a cut scene showing the finish. About 45 s.
    L = Level(2, [(0, 120), (-25, 110), (0, 130)])
    P = L.piece
    s1 = [
        P("CamZone", 0, 0, components=camzone(0)),
        P("SpeedChange", 0, 2, components=speed(9)),
        P("DollarRow", 0, 12, -1.2),
        P("HazardCentre", 0, 30),
        P("DollarRow", 0, 36, 1.2, name="DollarRowRight"),
        P("GemArc", 0, 52),
        P("Checkpoint", 0, 64),
        P("HazardSlalom", 0, 76),
        L.key(0, 104, 0.0),
        P("StageStart", 0, 114),
    ]
    s2 = [
        P("CamZone", 1, 0, name="CamZoneBridge", components=camzone(-25, camHeight=6, camDistance=9)),
        P("FallEdgeLeft", 1, 10), P("FallEdgeRight", 1, 10, name="FallEdgeRight"),
        P("DollarRowLong", 1, 12),
        P("FallEdgeLeft", 1, 30, name="FallEdgeLeft2"), P("FallEdgeRight", 1, 30, name="FallEdgeRight2"),
        P("HazardGate", 1, 40),
        P("FallEdgeLeft", 1, 50, name="FallEdgeLeft3"), P("FallEdgeRight", 1, 50, name="FallEdgeRight3"),
        P("GemRow", 1, 56),
        P("MoneyBundles", 1, 74),
        P("SpeedChange", 1, 90, components=speed(10)),
        P("StageStart", 1, 104),
    ]
    s3 = [
        P("CamZone", 2, 0, components=camzone(0)),
        P("Water", 2, 6),
        P("DollarRow", 2, 8, 1.2),
        P("HazardRight", 2, 26),
        P("Water", 2, 24, name="Water2"),
        P("GemArc", 2, 34),
        P("CutScene", 2, 40),
        P("CamZone", 2, 66, name="CamZoneAfterCut", components=camzone(0)),
        P("HazardSlalom", 2, 70),
        P("SlowMotion", 2, 94),
        P("HazardGate", 2, 100),
        P("DollarRow", 2, 104),
        P("Finish", 2, 116),
    ]
    LEVELS[2] = L
    write(OUT + 'Lv2.json', level_file(L, [(0, s1), (0, s2), (0, s3)], finish="Stage3/Content/Finish"))

    # Lv3: the storm. S-curves at higher speed, hazards on every straight, an edge without rails and
    # a slow-motion gate at the end. About 50 s at 10 to 11 units a second.
    L = Level(3, [(0, 100), (30, 110), (-15, 120), (0, 120)])
    P = L.piece
    s1 = [
        P("CamZone", 0, 0, components=camzone(0)),
        P("SpeedChange", 0, 2, components=speed(10)),
        P("DollarRowLong", 0, 10),
        P("HazardGate", 0, 30),
        P("GemArc", 0, 40),
        P("HazardSlalom", 0, 60),
        L.key(0, 90, 1.2),
        P("CamZone", 1, 0, name="CamZoneRight", components=camzone(30)),
        P("DollarRow", 1, 8, 1.2),
        P("HazardCentre", 1, 24),
        P("Checkpoint", 1, 30),
        P("DollarRow", 1, 36, -1.2, name="DollarRowLeft"),
        P("HazardRight", 1, 56),
        P("GemRow", 1, 62, -1.2),
        P("StageStart", 1, 100),
    ]
    s2 = [
        P("CamZone", 2, 0, name="CamZoneLeft", components=camzone(-15)),
        P("SpeedChange", 2, 4, components=speed(11)),
        P("FallEdgeLeft", 2, 6), P("FallEdgeRight", 2, 6),
        P("MoneyBundles", 2, 10),
        P("FallEdgeLeft", 2, 26, name="FallEdgeLeft2"), P("FallEdgeRight", 2, 26, name="FallEdgeRight2"),
        P("HazardSlalom", 2, 30),
        P("DollarRowLong", 2, 54),
        P("HazardGate", 2, 80),
        P("GemArc", 2, 90),
        P("StageStart", 2, 112),
    ]
    s3 = [
        P("CamZone", 3, 0, components=camzone(0)),
        P("DollarRow", 3, 6, -1.2),
        P("HazardLeft", 3, 20),
        P("HazardRight", 3, 32),
        P("DollarRow", 3, 38, 1.2, name="DollarRowRight"),
        P("Water", 3, 44),
        P("GemRow", 3, 60),
        P("SlowMotion", 3, 76),
        P("HazardGate", 3, 82),
        P("Finish", 3, 100),
    ]
    LEVELS[3] = L
    write(OUT + 'Lv3.json', level_file(L, [(1, s1), (1, s2), (1, s3)], finish="Stage3/Content/Finish", storm=True))

    # Lv15: the zig-zag. Five straights that turn left and right at 11 units a second, the slalom
    # on two of them, a bridge without rails and a pond; about 50 s.
    L = Level(15, [(0, 90), (25, 100), (-20, 110), (20, 100), (0, 110)])
    P = L.piece
    s1 = [
        P("CamZone", 0, 0, components=camzone(0)),
        P("SpeedChange", 0, 2, components=speed(11)),
        P("DollarRow", 0, 10, -1.2),
        P("HazardLeft", 0, 24),
        P("DollarRow", 0, 30, 1.2, name="DollarRowRight"),
        P("HazardSlalom", 0, 50),
        L.key(0, 80, 0.0),
        P("CamZone", 1, 0, name="CamZoneRight", components=camzone(25)),
        P("GemArc", 1, 8),
        P("HazardGate", 1, 26),
        P("Checkpoint", 1, 32),
        P("DollarRowLong", 1, 40),
        P("HazardRight", 1, 64),
        P("MoneyBundles", 1, 72, -1.2),
        P("StageStart", 1, 94),
    ]
    s2 = [
        P("CamZone", 2, 0, name="CamZoneLeft", components=camzone(-20)),
        P("FallEdgeLeft", 2, 4), P("FallEdgeRight", 2, 4),
        P("DollarRow", 2, 8),
        P("FallEdgeLeft", 2, 24, name="FallEdgeLeft2"), P("FallEdgeRight", 2, 24, name="FallEdgeRight2"),
        P("HazardSlalom", 2, 26),
        P("FallEdgeLeft", 2, 44, name="FallEdgeLeft3"), P("FallEdgeRight", 2, 44, name="FallEdgeRight3"),
        P("GemRow", 2, 52),
        P("HazardCentre", 2, 76),
        P("DollarRow", 2, 84, 1.2),
        P("StageStart", 2, 104),
    ]
    s3 = [
        P("CamZone", 3, 0, name="CamZoneRight2", components=camzone(20)),
        P("SpeedChange", 3, 2, components=speed(12)),
        P("DollarRowLong", 3, 8, -1.2),
        P("HazardRight", 3, 20),
        P("HazardGate", 3, 40),
        P("GemArc", 3, 50),
        P("HazardLeft", 3, 72),
        P("DollarRow", 3, 78, 1.2),
        P("CamZone", 4, 0, components=camzone(0)),
        P("Water", 4, 6),
        P("DollarRow", 4, 8, 1.2, name="DollarRowPond"),
        P("HazardSlalom", 4, 30),
        P("SlowMotion", 4, 58),
        P("HazardGate", 4, 64),
        P("GemRow", 4, 70),
        P("Finish", 4, 92),
    ]
    LEVELS[15] = L
    write(OUT + 'Lv15.json', level_file(L, [(0, s1), (1, s2), (0, s3)], finish="Stage3/Content/Finish"))

    # Lv14: the last runner level, in the storm: long straights at 12 units a second with hazards
    # closer together, two slaloms back to back and the pond by the bridge; about 55 s.
    L = Level(14, [(0, 120), (-30, 120), (15, 130), (0, 140)])
    P = L.piece
    s1 = [
        P("CamZone", 0, 0, components=camzone(0)),
        P("SpeedChange", 0, 2, components=speed(12)),
        P("DollarRowLong", 0, 10),
        P("HazardGate", 0, 28),
        P("HazardSlalom", 0, 40),
        P("GemArc", 0, 64),
        P("HazardCentre", 0, 80),
        P("DollarRow", 0, 86, -1.2),
        L.key(0, 104, 1.2),
        P("CamZone", 1, 0, name="CamZoneLeft", components=camzone(-30)),
        P("MoneyBundles", 1, 6),
        P("HazardRight", 1, 20),
        P("HazardLeft", 1, 34),
        P("Checkpoint", 1, 40),
        P("HazardSlalom", 1, 50),
        P("HazardSlalom", 1, 76, name="HazardSlalom2"),
        P("StageStart", 1, 110),
    ]
    s2 = [
        P("CamZone", 2, 0, name="CamZoneRight", components=camzone(15)),
        P("FallEdgeLeft", 2, 4), P("FallEdgeRight", 2, 4),
        P("DollarRowLong", 2, 8, 1.2),
        P("FallEdgeLeft", 2, 24, name="FallEdgeLeft2"), P("FallEdgeRight", 2, 24, name="FallEdgeRight2"),
        P("HazardLeft", 2, 30),
        P("HazardGate", 2, 50),
        P("GemArc", 2, 60),
        P("HazardCentre", 2, 84),
        P("DollarRow", 2, 90, -1.2),
        P("StageStart", 2, 120),
    ]
    s3 = [
        P("CamZone", 3, 0, components=camzone(0)),
        P("Water", 3, 4),
        P("DollarRow", 3, 6, 1.2),
        P("HazardRight", 3, 22),
        P("Water", 3, 20, name="Water2"),
        P("HazardSlalom", 3, 40),
        P("GemRow", 3, 66, -1.2),
        P("HazardGate", 3, 86),
        P("SlowMotion", 3, 100),
        P("HazardGate", 3, 106, name="HazardGate2"),
        P("DollarRow", 3, 110),
        P("Finish", 3, 124),
    ]
    LEVELS[14] = L
    write(OUT + 'Lv14.json', level_file(L, [(1, s1), (1, s2), (1, s3)], finish="Stage3/Content/Finish", storm=True))


# The levels that end in a section of their own (the zombies, the beauty run, the multiplier run,
# the zip lines) are written by hand; here they get the run that leads up to it. The run ends
# where the section's own track begins, at the origin heading along z, so the hand-made section
# keeps its place; its scenery stops where the section's begins. A section that plays by a
# timeline from the first swipe (the zombie level's stage events, the multiplier run's start, the
# zip lines) is held until the runner reaches it, so that the timeline counts from there as it
# did when the section was the whole level.
SECTIONS = {}


def section_run(n, straights, pieces, track, timeline=None):
    """Writes the run before level n's section: `track` is the section's own spline, `pieces`
    (a function of the run's Level) the run's content and `timeline` the object of the section
    that waits for the runner."""
    probe = Level(n, straights)
    L = Level(n, straights, origin=tuple(-x for x in probe.end))
    path = OUT + f"Lv{n}.json"
    with open(path) as f:
        level = json.load(f)
    name = L.name
    content = pieces(L)
    last = len(straights) - 1
    if timeline:
        content.append({"name": "SectionStart", "position": L.at(last, straights[last][1]),
                        "components": [
                            {"type": "BoxCollider", "isTrigger": True, "size": [6, 4, 1], "center": [0, 1, 0]},
                            {"type": "LevelEvent"},
                            {"type": "EventingScript", "eventing": {"activateObjects": [f"{name}/{timeline}"]}}]})
    for child in level["children"]:
        if child.get("name") == "Track":
            child["components"][0]["points"] = L.points[:-1] + track
        if child.get("instance") == "ZarqPlayer":
            # The runner waits at the start of the run, not in the section at the origin, where
            # it would meet the section's volumes before it sets off.
            child["position"] = L.points[0]
            # The fail view rides with the runner, which may now fail far from the section.
            if not any(c.get("name") == "FailViewSpot" for c in child["children"]):
                child["children"].append({"name": "FailViewSpot", "position": [2.5, 6, -7]})
        if child.get("name") == "Cams":
            for cam in child["children"]:
                if cam.get("name") == "FailCam":
                    cam["components"][0]["follow"] = f"{name}/ZarqPlayer/FailViewSpot"
        if child.get("name") == "Stage1" and timeline:
            # The section's timeline is named, for the volume that shows it, and waits hidden.
            for kid in child["children"]:
                if kid.get("instance") == "Levels/Events/" + timeline.split("/")[-1]:
                    kid["name"] = timeline.split("/")[-1]
                if kid.get("name") == timeline.split("/")[-1]:
                    kid["shown"] = False
        if child.get("name") == "Stage1":
            stage = next(c for c in child["children"] if c.get("name") == "Content")
            kids = [c for c in stage["children"] if c.get("name") != "RunUp"]
            stage["children"] = [{"name": "RunUp", "children": content}] + kids
    level["children"] = [c for c in level["children"] if c.get("name") != "RunUpScenery"]
    falls = [(s, d) for (t, s, d) in L.placed if t.startswith("FallEdge")]
    run_scenery = scenery(L, falls, joins=(20, -80))
    run_scenery["name"] = "RunUpScenery"
    level["children"].append(run_scenery)
    write(path, level)
    LEVELS[n] = L
    SECTIONS[n] = L


def last_zone(h):
    # The section's follow camera keeps to the road's width, as the section's rig is set up.
    return camzone(h, LeftBound=True, RightBound=True)


def make_section_runs():
    # Lv4: to the zombies. Single hazards closing one lane, a curve, dollars and gems; about 22 s
    # at 9 units a second before the zombies.
    def lv4(L):
        P = L.piece
        return [
            P("CamZone", 0, 0, components=camzone(0)),
            P("SpeedChange", 0, 2, components=speed(9)),
            P("DollarRow", 0, 10),
            P("HazardRight", 0, 30),
            P("GemArc", 0, 40),
            P("DollarRow", 0, 52, -1.2, name="DollarRowLeft"),
            P("CamZone", 1, 0, name="CamZoneCurve", components=camzone(20)),
            P("DollarRowLong", 1, 6, 1.2),
            P("HazardLeft", 1, 26),
            P("GemRow", 1, 40),
            P("HazardCentre", 1, 60),
            P("CamZone", 2, 0, name="CamZoneStraight", components=camzone(0)),
            P("DollarRow", 2, 8, 1.2, name="DollarRowRight"),
            P("HazardLeft", 2, 24, name="HazardLeft2"),
            P("MoneyBundles", 2, 34),
            P("SpeedChange", 2, 48, name="SpeedBack", components=speed(8)),
        ]
    section_run(4, [(0, 70), (20, 70), (0, 60)], lv4,
                [[0, 0, 0], [0, 0, 40], [0, 0, 80], [0, 0, 120], [0, 0, 160], [0, 0, 200]],
                timeline="Stage1/RunnerEvents")

    # Lv8: to the beauty run. A gate, a slalom and an obstacle in the middle lane; about 24 s at
    # 9 units a second. The obstacles are the beauty run's own, which its gates warn of ("ESCAPE!")
    # and its last gate clears, as they do the section's.
    def lv8(L):
        P = L.piece
        def O(s, d, x, name):
            return L.single("Beauty/Obstacle", s, d, x, name)
        return [
            P("CamZone", 0, 0, components=camzone(0)),
            P("SpeedChange", 0, 2, components=speed(9)),
            P("DollarRowLong", 0, 10),
            O(0, 32, -1.35, "GateLeft"), O(0, 32, 1.35, "GateRight"),
            P("GemArc", 0, 42),
            O(0, 54, 1.2, "ObstacleRight"),
            P("CamZone", 1, 0, name="CamZoneLeft", components=camzone(-20)),
            P("DollarRow", 1, 6, -1.2),
            O(1, 24, -0.9, "SlalomFirst"), O(1, 32, 0.9, "SlalomSecond"),
            O(1, 40, -0.9, "SlalomThird"),
            P("DollarRow", 1, 50, 1.2, name="DollarRowRight"),
            O(1, 64, 0, "ObstacleCentre"),
            P("CamZone", 2, 0, name="CamZoneStraight", components=last_zone(0)),
            P("GemRow", 2, 8, -1.2),
            O(2, 22, -1.2, "ObstacleLeft"),
            P("MoneyBundles", 2, 30),
            P("SpeedChange", 2, 48, name="SpeedBack", components=speed(8)),
        ]
    section_run(8, [(0, 60), (-20, 70), (0, 60)], lv8,
                [[0, 0, 0], [0, 0, 40], [0, 0, 80], [0, 0, 120], [0, 0, 160]])

    # Lv9: to the multiplier run. Three turns at 10 units a second, two slaloms, a gate and a
    # bridge without rails; about 30 s.
    def lv9(L):
        P = L.piece
        return [
            P("CamZone", 0, 0, components=camzone(0)),
            P("SpeedChange", 0, 2, components=speed(10)),
            P("DollarRow", 0, 10, -1.2),
            P("HazardLeft", 0, 24),
            P("DollarRow", 0, 30, 1.2, name="DollarRowRight"),
            P("HazardSlalom", 0, 44),
            P("CamZone", 1, 0, name="CamZoneRight", components=camzone(25)),
            P("GemArc", 1, 8),
            P("HazardGate", 1, 22),
            P("DollarRowLong", 1, 32),
            P("HazardRight", 1, 54),
            P("MoneyBundles", 1, 60, -1.2),
            P("CamZone", 2, 0, name="CamZoneLeft", components=camzone(-15)),
            P("FallEdgeLeft", 2, 4), P("FallEdgeRight", 2, 4),
            P("DollarRow", 2, 8, name="DollarRowBridge"),
            P("FallEdgeLeft", 2, 24, name="FallEdgeLeft2"), P("FallEdgeRight", 2, 24, name="FallEdgeRight2"),
            P("HazardSlalom", 2, 26, name="HazardSlalom2"),
            P("GemRow", 2, 52),
            P("CamZone", 3, 0, name="CamZoneStraight", components=last_zone(0)),
            P("DollarRow", 3, 6, 1.2, name="DollarRowLast"),
            P("HazardLeft", 3, 22, name="HazardLeft2"),
            P("SpeedChange", 3, 36, name="SpeedBack", components=speed(8)),
        ]
    section_run(9, [(0, 60), (25, 70), (-15, 70), (0, 50)], lv9, [[0, 0, 0], [0, 0, 40]],
                timeline="Stage1/Events")

    # Lv10: to the zip lines, the hardest run of the four: 11 units a second, slaloms after a
    # gate, hazards closing both sides in turn, a bridge and a pond; about 28 s.
    def lv10(L):
        P = L.piece
        return [
            P("CamZone", 0, 0, components=camzone(0)),
            P("SpeedChange", 0, 2, components=speed(11)),
            P("DollarRowLong", 0, 10),
            P("HazardGate", 0, 28),
            P("HazardSlalom", 0, 40),
            P("GemArc", 0, 64),
            P("CamZone", 1, 0, name="CamZoneLeft", components=camzone(-25)),
            P("MoneyBundles", 1, 6),
            P("HazardRight", 1, 20),
            P("HazardLeft", 1, 34),
            P("HazardSlalom", 1, 46, name="HazardSlalom2"),
            P("CamZone", 2, 0, name="CamZoneRight", components=camzone(20)),
            P("FallEdgeLeft", 2, 4), P("FallEdgeRight", 2, 4),
            P("DollarRowLong", 2, 8, 1.2, name="DollarRowLongRight"),
            P("FallEdgeLeft", 2, 24, name="FallEdgeLeft2"), P("FallEdgeRight", 2, 24, name="FallEdgeRight2"),
            P("HazardLeft", 2, 30, name="HazardLeft2"),
            P("HazardGate", 2, 50, name="HazardGate2"),
            P("GemArc", 2, 60, name="GemArc2"),
            P("CamZone", 3, 0, name="CamZoneStraight", components=last_zone(0)),
            P("Water", 3, 4),
            P("DollarRow", 3, 6, 1.2),
            P("HazardRight", 3, 22, name="HazardRight2"),
            P("SpeedChange", 3, 36, name="SpeedBack", components=speed(8)),
        ]
    section_run(10, [(0, 70), (-25, 70), (20, 70), (0, 50)], lv10,
                [[0, 0, 0], [0, 0, 25], [0, 0, 50]], timeline="Stage1/Events")


# The lane plans of the golden playthroughs: from each (straight, distance), the lane the runner
# heads for. Lanes are -1.2, 0 and 1.2; a slalom takes -0.6 and 0.6.
PLANS = {
    1: [(0, 22, 1.2), (0, 44, 0), (0, 82, -1.2), (1, 23, 0), (2, 40, -1.2)],
    2: [(0, 4.5, -1.2), (0, 31, 1.2), (0, 45, 0), (0, 66, 0.6), (0, 77.5, -0.6), (0, 85.5, 0.6),
        (0, 95, 0), (2, 1, 1.2), (2, 16, 0), (2, 62, 0.6), (2, 71.5, -0.6), (2, 79.5, 0.6),
        (2, 88, 0)],
    3: [(0, 50, 0.6), (0, 61.5, -0.6), (0, 69.5, 0.6), (0, 78, 1.2), (1, 25, -1.2), (1, 80, 0),
        (2, 22, 0.6), (2, 31.5, -0.6), (2, 39.5, 0.6), (2, 47, 0), (2, 118, -1.2), (3, 13, 0),
        (3, 33.5, 1.2), (3, 46, 0)],
    15: [(0, 2, -1.2), (0, 17, 1.2), (0, 40, 0.6), (0, 51.5, -0.6), (0, 59.5, 0.6), (0, 67.5, 0),
        (1, 65, -1.2), (1, 80, 0), (2, 18, 0.6), (2, 27.5, -0.6), (2, 35.5, 0.6), (2, 43.5, 0),
        (2, 66, 1.2), (2, 100, -1.2), (3, 23, 0), (3, 73, 1.2), (4, 20, 0.6), (4, 31.5, -0.6),
        (4, 39.5, 0.6), (4, 47.5, 0)],
    14: [(0, 30, 0.6), (0, 41.5, -0.6), (0, 49.5, 0.6), (0, 57.5, 0), (0, 70, -1.2), (0, 93, 1.2),
        (0, 110, 0), (1, 40, 0.6), (1, 51.5, -0.6), (1, 59.5, 0.6), (1, 77.5, -0.6),
        (1, 85.5, 0.6), (1, 93.5, 0), (1, 100, 1.2), (2, 23, 0), (2, 72, -1.2), (2, 100, 1.2),
        (3, 13, 0), (3, 30, 0.6), (3, 41.5, -0.6), (3, 49.5, 0.6), (3, 57.5, -1.2), (3, 72, 0)],
}

# The playthroughs that fail: the lane plan up to a place, then a swipe to the side there, into a
# hazard (Lv1), off the edge of a bridge or into a pond.
STRAYS = {
    1: ("hazard", (0, 60, 1.2)),
    2: ("fall", (1, 14, 1.45)),
    3: ("water", (3, 38, -1.45)),
    15: ("fall", (2, 10, 1.45)),
    14: ("water", (3, 0, -1.45)),
}

PIXELS_PER_UNIT = 98  # of finger travel, for one unit sideways
FIRST_SWIPE = 21      # the swipe that starts the run, at 6 s: 0.214 to the right


def swipes(first_dx, changes, start=6.0, tail=()):
    """An input script: the first swipe at `start` (6 s), then one touch per lane change, then the
    `tail` of other events."""
    lines = [{"t": start, "pointer": "down", "x": 540, "y": 600},
             {"t": round(start + 0.05, 2), "pointer": "move", "x": 540 + first_dx, "y": 600},
             {"t": round(start + 0.1, 2), "pointer": "up", "x": 540 + first_dx, "y": 600}]
    for t, dx in changes:
        lines += [{"t": round(t, 2), "pointer": "down", "x": 540, "y": 600},
                  {"t": round(t + 0.05, 2), "pointer": "move", "x": 540 + dx, "y": 600},
                  {"t": round(t + 0.1, 2), "pointer": "up", "x": 540 + dx, "y": 600}]
    lines += list(tail)
    return "".join(json.dumps(line) + "\n" for line in lines)


def centre_line_run(n, position, text=None):
    """Where the runner's carrier is, every 0.05 s of a run that only starts it (or of the input
    script `text`)."""
    zarq = os.path.join(ROOT, "build", "dev", "zarq")
    with tempfile.TemporaryDirectory() as tmp:
        record = {"levelInd": position, "soundOn": True, "music": True}
        with open(os.path.join(tmp, "settings.json"), "w") as f:
            json.dump({"GameDatas": {"type": "string", "value": json.dumps(record)}}, f)
        script = os.path.join(tmp, "start.jsonl")
        with open(script, "w") as f:
            f.write(text or swipes(FIRST_SWIPE, []))
        watch = f"Lv{n}/ZarqPlayer#Transform.position"
        out = subprocess.run([zarq, "sim", "--content", os.path.join(ROOT, "content"),
                              "--data-dir", tmp, "--seconds", "75", "--input", script,
                              "--trace", "0.05", "--watch", watch],
                             capture_output=True, text=True, check=True).stdout
    return [(s["t"], s[watch]) for s in json.loads(out)["trace"] if s.get(watch)]


def passing(level, run, straight, d):
    """When the runner passes the place `d` along `straight`."""
    at = level.at(straight, d)
    return min(run, key=lambda tp: (tp[1][0] - at[0]) ** 2 + (tp[1][2] - at[2]) ** 2)[0]


def timed(level, run, plan, first=FIRST_SWIPE):
    """The lane changes of `plan`, at the times the runner passes their places."""
    x, changes = first / PIXELS_PER_UNIT, []
    for (straight, d, lane) in plan:
        t = passing(level, run, straight, d)
        dx = round((lane - x) * PIXELS_PER_UNIT)
        if abs(dx) > 20:  # less is no swipe
            changes.append((t, dx))
            x = lane
    return changes


def retime(n):
    with open(os.path.join(ROOT, "content", "Config", "GameConfig.json")) as f:
        order = json.load(f)["levelOrder"]
    position = order.index(n) + 1
    level = LEVELS[n]
    run = centre_line_run(n, position)
    with open(PLAYTHROUGHS + f"Lv{n}.finish.jsonl", "w") as f:
        f.write(swipes(FIRST_SWIPE, timed(level, run, PLANS[n])))
    kind, (straight, d, lane) = STRAYS[n]
    before = [w for w in PLANS[n] if (w[0], w[1]) < (straight, d)]
    with open(PLAYTHROUGHS + f"Lv{n}.{kind}.jsonl", "w") as f:
        f.write(swipes(FIRST_SWIPE, timed(level, run, before + [(straight, d, lane)])))


# The playthroughs of the levels with a section: the run's lane plan, then the lane the runner
# takes into the section and what the section's own script did after its first swipe (seconds
# after the runner reaches the section). The first swipe is the section's own.
SECTION_PLANS = {
    4: [(0, 4, -0.3), (0, 44, -1.2), (0, 62, 1.2), (1, 22, 0), (1, 50, 1.2), (2, 28, 0)],
    8: [(0, 48, -1.2), (1, 14, 0.6), (1, 25.5, -0.6), (1, 33.5, 0.6), (1, 42, 1.2), (1, 67, -1.2),
        (2, 15, 0)],
    9: [(0, 2, -1.2), (0, 17, 1.2), (0, 36, 0.6), (0, 45.5, -0.6), (0, 53.5, 0.6), (0, 61.5, 0),
        (1, 55, -1.2), (1, 68, 0), (2, 18, 0.6), (2, 27.5, -0.6), (2, 35.5, 0.6), (2, 43.5, 0),
        (2, 60, 1.2)],
    10: [(0, 30, 0.6), (0, 41.5, -0.6), (0, 49.5, 0.6), (0, 57.5, 0), (1, 38, 0.6),
         (1, 47.5, -0.6), (1, 55.5, 0.6), (1, 63.5, 1.2), (2, 23, 0), (2, 68, 1.2), (3, 13, 0)],
}


def section_swipes(changes):
    return [e for (t, dx) in changes for e in (
        {"t": t, "pointer": "down", "x": 540, "y": 600},
        {"t": round(t + 0.1, 2), "pointer": "move", "x": 540 + dx, "y": 600},
        {"t": round(t + 0.2, 2), "pointer": "up", "x": 540 + dx, "y": 600})]


# For each script: the first swipe's time and pixels, the lane into the section (None: the run
# strays at the plan's place given instead), and the section's events.
SECTION_SCRIPTS = {
    (4, "finish"): (5.0, 21, -60, []),
    (4, "eaten"): (5.0, 21, 100, []),
    (8, "finish"): (4.5, 21, 60, section_swipes([(1.0, -120), (6.3, 120), (8.8, -120),
                                                 (10.8, 120), (12.8, -120)])),
    (8, "obstacle"): (4.5, 21, 120, []),
    (9, "finish"): (4.5, 21, 60, [{"t": 4.5, "axis": "Horizontal", "value": -1},
                                  {"t": 4.6, "axis": "Horizontal", "value": 0}]),
    (9, "hazard"): (4.5, 21, (0, 17, -1.2), []),
    (10, "finish"): (4.5, 21, 60, []),
    (10, "hazard"): (4.5, 21, (0, 20, 1.2), []),
}


def reached(level, run, straight, d):
    """Whether the runner got as far as the place `d` along `straight`."""
    at = level.at(straight, d)
    return any((p[0] - at[0]) ** 2 + (p[2] - at[2]) ** 2 < 1.0 for (_, p) in run)


def retime_section(n):
    with open(os.path.join(ROOT, "content", "Config", "GameConfig.json")) as f:
        order = json.load(f)["levelOrder"]
    position = order.index(n) + 1
    level = LEVELS[n]
    last = len(level.straight_list) - 1
    end = level.straight_list[last][1]
    for (m, kind), (start, first, into, tail) in SECTION_SCRIPTS.items():
        if m != n:
            continue
        if isinstance(into, tuple):
            plan = [w for w in SECTION_PLANS[n] if (w[0], w[1]) < into[:2]] + [into]
        else:
            plan = SECTION_PLANS[n] + [(last, end - 10, into / PIXELS_PER_UNIT)]
        # A run that swerves is timed by its own sim run, again until its times settle: the
        # runner is held up by nothing before the places it has been timed to pass.
        text = swipes(first, [], start)
        for _ in range(12):
            run = [tp for tp in centre_line_run(n, position, text) if tp[0] > start]
            done = []
            for w in plan:
                if not reached(level, run, w[0], w[1]):
                    break
                done.append(w)
            shifted = []
            if reached(level, run, last, end):
                at = passing(level, run, last, end)
                shifted = [dict(e, t=round(e["t"] + at, 2)) for e in tail]
            new = swipes(first, timed(level, run, done, first), start, shifted)
            if new == text:
                break
            text = new
        with open(PLAYTHROUGHS + f"Lv{n}.{kind}.jsonl", "w") as f:
            f.write(text)


if __name__ == "__main__":
    make_levels()
    make_section_runs()
    if sys.argv[1:2] == ["playthroughs"]:
        for n in (int(a) for a in sys.argv[2:]):
            retime_section(n) if n in SECTIONS else retime(n)
    elif sys.argv[1:2] != ["levels"]:
        sys.exit(__doc__)
