// The game's conditions on its level data, checked by `zarq validate`: what the level start,
// the stage events and the runner take for granted of the levels and the templates they use.
// Each error names the file and the place in it (a JSON pointer, or an object's path and
// component for what templates and instances build).
#include <fmt/core.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/SplineFollower.h"
#include "engine/animation/SplinePath.h"
#include "engine/content/ContentChecks.h"
#include "engine/content/Resources.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "level/EventingScript.h"
#include "level/GameManager.h"
#include "level/LevelEvent.h"
#include "level/LevelManagerSimple.h"
#include "level/StageSetupSimple.h"
#include "level/TagNames.h"
#include "level/Tags.h"
#include "level/TimeLineEvents.h"
#include "player/Collector.h"
#include "player/DollarCollect.h"
#include "player/SliderManager.h"
#include "player/SliderManagerFinish.h"
#include "player/SwipeController.h"
#include "player/ZarqPlayerController.h"
#include "shell/GameConfig.h"

namespace zarq {
namespace {

const char* const kConfigFile = "Config/GameConfig";

std::string LevelPath(int number) {
  return "Levels/Lv" + std::to_string(number);
}

// Where in a file's trees a component is: "/Lv1/Stage1/Content/Row#EventingScript".
// Appended: GCC 12's optimiser warns falsely on a short literal put in front of a string.
std::string Quoted(const std::string& text) {
  std::string quoted = "\"";
  quoted += text;
  quoted += '"';
  return quoted;
}

std::string At(const Component& component) {
  std::string at = "/";
  at += component.object().path();
  at += '#';
  at += component.type().name;
  return at;
}

// The content's configuration, or nothing when it has none or it cannot be read (its
// reading errors are reported with the file).
std::shared_ptr<GameConfig> Config(Resources& resources) {
  nlohmann::json probe;
  std::vector<ContentError> ignored;
  if (!resources.ReadJson(kConfigFile, probe, ignored)) return nullptr;
  return std::dynamic_pointer_cast<GameConfig>(
      resources.LoadAsset(kConfigFile, AssetTypeOf<GameConfig>(), &ignored));
}

// The .json files under `dir`, by resource path. What cannot be walked or read is left out:
// `zarq validate` reports it with the files; linked folders are not entered.
void CollectJsonFiles(const std::filesystem::path& dir, const std::string& prefix,
                      std::vector<std::string>& files) {
  std::error_code failure;
  std::filesystem::directory_iterator entries(dir, failure);
  for (; !failure && entries != std::filesystem::directory_iterator(); entries.increment(failure)) {
    const std::filesystem::directory_entry& entry = *entries;
    const std::string name = prefix + entry.path().filename().string();
    std::error_code kind;
    if (std::filesystem::is_directory(entry.symlink_status(kind)) && !kind) {
      CollectJsonFiles(entry.path(), name + "/", files);
      continue;
    }
    if (entry.path().extension() != ".json") continue;
    if (std::filesystem::is_regular_file(entry.status(kind)) && !kind)
      files.push_back(name.substr(0, name.size() - 5));
  }
}

// Every template file of the content (neither an asset nor a scene), by resource path.
std::vector<std::string> TemplateFiles(Resources& resources) {
  std::vector<std::string> all;
  CollectJsonFiles(resources.root(), "", all);
  std::vector<std::string> files;
  for (const std::string& path : all) {
    if (path.rfind("Scenes/", 0) == 0) continue;
    nlohmann::json json;
    std::vector<ContentError> ignored;
    if (!resources.ReadJson(path, json, ignored) || !json.is_object() || json.contains("asset"))
      continue;
    files.push_back(path);
  }
  std::sort(files.begin(), files.end());
  return files;
}

// Runs `check` on the tree of every template file that builds.
template <class Check>
void ForEachTemplate(Resources& resources, Check check) {
  for (const std::string& path : TemplateFiles(resources))
    if (SceneObject* root = resources.LoadTemplate(path)) check(path + ".json", *root);
}

// Runs `check` on the trees of every scene file that builds, and takes them down again.
template <class Check>
void ForEachScene(Resources& resources, Check check) {
  std::vector<std::string> scenes;
  CollectJsonFiles(resources.root() / "Scenes", "Scenes/", scenes);
  std::sort(scenes.begin(), scenes.end());
  for (const std::string& path : scenes) {
    std::vector<ContentError> ignored;
    std::vector<SceneObject*> roots = resources.BuildFile(path, true, ignored, nullptr);
    for (SceneObject* root : roots) check(path + ".json", *root);
    for (SceneObject* root : roots) resources.world().Destroy(*root);
  }
}

}  // namespace

// The level start loads "Levels/Lv" + each entry and builds its stages from its level manager.
ZARQ_CONTENT_CHECK(LevelOrderNamesLevels) {
  const std::shared_ptr<GameConfig> config = Config(resources);
  if (!config) return;
  const std::string file = std::string(kConfigFile) + ".json";
  for (std::size_t i = 0; i < config->levelOrder.size(); ++i) {
    const int number = config->levelOrder[i];
    const std::string pointer = "/levelOrder/" + std::to_string(i);
    nlohmann::json json;
    std::vector<ContentError> ignored;
    if (!resources.ReadJson(LevelPath(number), json, ignored)) {
      errors.push_back({file, pointer, "no level " + LevelPath(number) + ".json"});
      continue;
    }
    SceneObject* level = resources.LoadTemplate(LevelPath(number));
    if (level && !level->GetComponent<LevelManagerSimple>())
      errors.push_back({file, pointer, LevelPath(number) + " has no LevelManagerSimple"});
  }
}

ZARQ_CONTENT_CHECK(StagesCarryTheirSetUp) {
  ForEachTemplate(resources, [&](const std::string& file, SceneObject& root) {
    for (const LevelManagerSimple* level : root.GetComponentsInChildren<LevelManagerSimple>(true))
      for (std::size_t i = 0; i < level->levelStages.size(); ++i) {
        const SceneObject* stage = level->levelStages[i].get();
        const std::string pointer = At(*level) + "/levelStages/" + std::to_string(i);
        if (!stage)
          errors.push_back({file, pointer, "names no stage object"});
        else if (!stage->GetComponent<StageSetupSimple>())
          errors.push_back({file, pointer, Quoted(stage->path()) + " has no StageSetupSimple"});
      }
  });
}

// The effects that a level's components show come from the director's pools in the level
// scene; a pool with nothing in it cannot show one.
ZARQ_CONTENT_CHECK(EffectPoolsALevelUsesAreFilled) {
  const std::shared_ptr<GameConfig> config = Config(resources);
  if (!config) return;
  std::vector<ContentError> buildErrors;
  nlohmann::json probe;
  if (!resources.ReadJson("Scenes/Level", probe, buildErrors)) return;
  std::vector<SceneObject*> scene = resources.BuildFile("Scenes/Level", true, buildErrors, nullptr);
  const GameManager* director = nullptr;
  for (SceneObject* root : scene)
    if (!director) director = root->GetComponentInChildren<GameManager>(true);
  using Pool = std::vector<Ref<SceneObject>> GameManager::*;
  struct Use {
    const char* user;  // a component type of a level
    const char* pool;
    Pool field;
  };
  const Use uses[] = {
      {"PlayerColliderChecking", "_collectGoldFX", &GameManager::_collectGoldFX},
      {"ZombieController", "_zombieBlowFXs", &GameManager::_zombieBlowFXs},
      {"ZombieDamageController", "_zombieBlowFXs", &GameManager::_zombieBlowFXs},
  };
  std::set<std::pair<int, std::string>> reported;
  for (std::size_t i = 0; director && i < config->levelOrder.size(); ++i) {
    const int number = config->levelOrder[i];
    SceneObject* level = resources.LoadTemplate(LevelPath(number));
    if (!level) continue;
    for (const Use& use : uses) {
      const TypeInfo* user = TypeRegistry::Instance().Find(use.user);
      if (!user || !(director->*use.field).empty() || reported.count({number, use.pool})) continue;
      for (const Component* component : level->GetComponentsInChildren<Component>(true))
        if (user->isInstance(*component)) {
          reported.insert({number, use.pool});
          errors.push_back({"Scenes/Level.json",
                            "/GameManager#GameManager/" + std::string(use.pool),
                            fmt::format("is empty, but {} ({}) in {}.json shows its effects",
                                        component->object().path(), use.user, LevelPath(number))});
          break;
        }
    }
  }
  for (SceneObject* root : scene) resources.world().Destroy(*root);
  nlohmann::json confetti;
  std::vector<ContentError> ignored;
  if (director && !resources.ReadJson("FinishConfettiSet", confetti, ignored))
    errors.push_back({"FinishConfettiSet.json", "",
                      "is missing: the level start fills the finish confetti pool from it"});
}

// Each call of ExecuteNextEvent runs the stage event of the next child.
ZARQ_CONTENT_CHECK(TimelineChildrenCarryStageEvents) {
  ForEachTemplate(resources, [&](const std::string& file, SceneObject& root) {
    for (const TimeLineEvents* timeline : root.GetComponentsInChildren<TimeLineEvents>(true)) {
      const std::vector<SceneObject*> children = timeline->object().children();
      for (std::size_t i = 0; i < children.size(); ++i)
        if (!children[i]->GetComponent<EventingScript>())
          errors.push_back(
              {file, At(*timeline) + "/" + std::to_string(i),
               "the timeline's child \"" + children[i]->name + "\" has no EventingScript"});
    }
  });
}

ZARQ_CONTENT_CHECK(SlidingEventsNameTheirZipLine) {
  ForEachTemplate(resources, [&](const std::string& file, SceneObject& root) {
    for (const EventingScript* script : root.GetComponentsInChildren<EventingScript>(true)) {
      const Eventing& e = script->eventing;
      if ((e.startSliding || e.endSliding) && !e.sliderManager)
        errors.push_back({file, At(*script) + "/eventing/sliderManager",
                          "startSliding and endSliding need the SliderManager they act on"});
      if ((e.startSlidingFinish || e.endSlidingFinish) && !e.sliderManagerFinish)
        errors.push_back(
            {file, At(*script) + "/eventing/sliderManagerFinish",
             "startSlidingFinish and endSlidingFinish need the SliderManagerFinish they act on"});
    }
  });
}

// A tag nobody declared is most often a misspelt one, which no trigger would ever match.
ZARQ_CONTENT_CHECK(TagsAndLayersAreDeclared) {
  nlohmann::json probe;
  std::vector<ContentError> ignored;
  if (!resources.ReadJson("Config/Tags", probe, ignored)) return;
  const AssetRef<TagNames> declared = resources.LoadAsset<TagNames>("Config/Tags");
  if (!declared) return;
  std::set<std::string, std::less<>> tags(declared->tags.begin(), declared->tags.end());
  tags.insert(std::string(tags::Untagged));
  tags.insert("");
  // In hierarchy order, so that the errors read down the file.
  std::function<void(const std::string&, const SceneObject&)> checkTree =
      [&](const std::string& file, const SceneObject& object) {
        if (!tags.count(object.tag))
          errors.push_back(
              {file, fmt::format("/{}/tag", object.path()),
               fmt::format("the tag \"{}\" is not declared in Config/Tags.json", object.tag)});
        if (Layers::NameOf(object.layer).empty())
          errors.push_back(
              {file, fmt::format("/{}/layer", object.path()),
               fmt::format("layer {} has no name in Config/Layers.json", object.layer)});
        for (const SceneObject* child : object.children()) checkTree(file, *child);
      };
  ForEachTemplate(resources, checkTree);
  ForEachScene(resources, checkTree);
}

namespace {

// A box of the runner that collects, in the runner's own frame.
struct Reach {
  std::string_view tag;
  Vec3 centre;
  Vec3 half;
};

std::vector<Reach> RunnerReach(const SceneObject& runner) {
  std::vector<Reach> reach;
  const auto add = [&](const SceneObject& object, Vec3 offset) {
    const BoxCollider* box = object.GetComponent<BoxCollider>();
    if (box) reach.push_back({object.tag, offset + box->center, box->size * 0.5f});
  };
  if (runner.tag == tags::Player) add(runner, Vec3(0.0f));
  for (const SceneObject* child : runner.children())
    if (child->tag == tags::Player || child->tag == tags::PlayerCollectorLeft ||
        child->tag == tags::PlayerCollectorRight)
      add(*child, child->transform().localPosition);
  return reach;
}

// The distance from `value` to the span [low, high].
float OutsideBy(float value, float low, float high) {
  return value < low ? low - value : value > high ? value - high : 0.0f;
}

}  // namespace

// A pick-up the runner collects by touch must lie where some collector of the runner passes:
// within the sideways reach of the steering (the swipe's limit either way) and at a height the
// collector's box covers, at the place of the track nearest to it.
ZARQ_CONTENT_CHECK(PickUpsLieWithinTheRunnersReach) {
  ForEachTemplate(resources, [&](const std::string& file, SceneObject& root) {
    if (file.rfind("Levels/", 0) != 0) return;
    const ZarqPlayerController* runner = root.GetComponentInChildren<ZarqPlayerController>(true);
    const SplinePath* track =
        runner && runner->trackFollower ? runner->trackFollower->path() : nullptr;
    if (!track || track->points.empty()) return;
    const SceneObject& carrier =
        runner->object().parent() ? *runner->object().parent() : runner->object();
    const SwipeController* steering = runner->GetComponent<SwipeController>();
    const float sideways = steering ? steering->swipeXClamp : 0.0f;
    const std::vector<Reach> reach = RunnerReach(runner->object());
    const auto check = [&](const Component& pickUp, bool anyCollector) {
      const BoxCollider* box = pickUp.GetComponent<BoxCollider>();
      if (!box || pickUp.object().IsChildOf(carrier)) return;
      const Vec3 at = pickUp.object().transform().position() + box->center;
      const float t = track->ClosestT(at);
      const Vec3 offset = at - track->Sample(t);
      const float across = glm::dot(offset, track->Right(t));
      const float up = glm::dot(offset, track->Up(t));
      const Vec3 half = box->size * 0.5f;
      for (const Reach& collector : reach) {
        if (!anyCollector && collector.tag != tags::Player) continue;
        const float side =
            OutsideBy(across, collector.centre.x - sideways, collector.centre.x + sideways);
        const float height = OutsideBy(up, collector.centre.y - collector.half.y,
                                       collector.centre.y + collector.half.y);
        if (side < collector.half.x + half.x && height < half.y) return;
      }
      errors.push_back({file, At(pickUp),
                        fmt::format("no collector of the runner reaches it: {:.2f} across and "
                                    "{:.2f} up from the track",
                                    across, up)});
    };
    for (const DollarCollect* dollar : root.GetComponentsInChildren<DollarCollect>(true))
      if (dollar->_collectType == CollectType::WithPlayer) check(*dollar, false);
    for (const Collector* pickUp : root.GetComponentsInChildren<Collector>(true))
      if (pickUp->_collectType == CollectType::WithPlayer) check(*pickUp, true);
  });
}

// What a level event calls must be there: its bindings on objects of the level, its director
// calls on the level director, which takes no argument from them.
ZARQ_CONTENT_CHECK(LevelEventsCallWhatExists) {
  const TypeInfo* director = TypeRegistry::Instance().Find("GameManager");
  ForEachTemplate(resources, [&](const std::string& file, SceneObject& root) {
    for (const LevelEvent* event : root.GetComponentsInChildren<LevelEvent>(true)) {
      for (std::size_t i = 0; i < event->bindings.size(); ++i)
        if (std::string problem = BindingProblem(event->bindings[i]); !problem.empty())
          errors.push_back({file, At(*event) + "/bindings/" + std::to_string(i), problem});
      for (std::size_t i = 0; i < event->directorCalls.size(); ++i) {
        const Operation* operation =
            director ? director->FindOperation(event->directorCalls[i]) : nullptr;
        if (!operation || !operation->params.empty())
          errors.push_back({file, At(*event) + "/directorCalls/" + std::to_string(i),
                            "the level director has no operation \"" + event->directorCalls[i] +
                                "\" without an argument"});
      }
    }
  });
}

}  // namespace zarq
