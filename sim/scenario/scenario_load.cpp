// The scenario schema: which keys exist, what they hold, and that every id a
// scenario mentions names something it defines.

#include "host/world/definition.h"
#include "sim/checks/path_checks.h"
#include "sim/scenario/json_reader.h"
#include "sim/scenario/scenario.h"

#include <algorithm>
#include <map>
#include <set>

namespace sim {
namespace {

// A simulated day: a longer run is a slip of the keyboard, and would write
// gigabytes of trace for weeks.
constexpr double longestRun = 86'400.0;

// Refuses zero, negatives and NaN alike. The negated comparison is true for NaN, which a plain
// `value <= 0.0` test would let through.
double positiveNumber(const JsonNode& node) {
    const double value = node.number();
    if (!(value > 0.0)) {
        node.fail("must be above 0");
    }
    return value;
}

// What a scenario's model of each class is unless it says otherwise: the
// built-in trainer, helicopter and sedan.
struct ClassDefaults {
    world::VehicleClass vehicleClass;
    // The name, in the built-in catalogue, of the model whose values a scenario model of this
    // class is copied from.
    const char* model;
};

// Accepts exactly three words. Any other text fails at this node's key path, and the message lists
// the accepted words.
world::GearKind readGear(const JsonNode& node) {
    static const std::map<std::string, world::GearKind> kinds = {
        {"retractable", world::GearKind::Retractable},
        {"fixed", world::GearKind::Fixed},
        {"none", world::GearKind::None}};
    auto found = kinds.find(node.text());
    if (found == kinds.end()) {
        node.fail("expected \"retractable\", \"fixed\" or \"none\"");
    }
    return found->second;
}

// Each entity and event is looked at every frame: a scenario far larger than
// any landing needs would run for hours or fill the memory (docs/scenarios.md).
constexpr std::size_t mostInASection = 1000;
// The game's largest vehicles seat a few dozen.
constexpr int mostPassengers = 64;

// Fails on an array of more than 1000 entries. The section loops call it in every loop test, so
// the same size is checked on every pass.
std::size_t sectionSize(const JsonNode& section) {
    const std::size_t size = section.size();
    if (size > mostInASection) {
        section.fail("at most " + std::to_string(mostInASection) + " entries");
    }
    return size;
}

// Builds a named model by copying the built-in model of its class and overriding parts of it. Size
// is required and every side must be positive. Passengers start at 0. Cruise, mass and gear keep
// the built-in values unless the scenario gives them.
world::Model readModel(const std::string& name, const JsonNode& node) {
    node.allowKeys({"class", "size", "passengers", "cruise", "mass", "gear", "origin_height"});
    const JsonNode vehicleClass = node["class"];
    static const std::map<std::string, ClassDefaults> classes = {
        {"plane", {world::VehicleClass::Plane, "trainer"}},
        {"helicopter", {world::VehicleClass::Helicopter, "helicopter"}},
        {"car", {world::VehicleClass::Car, "sedan"}}};
    auto found = classes.find(vehicleClass.text());
    if (found == classes.end()) {
        vehicleClass.fail("expected \"plane\", \"helicopter\" or \"car\"");
    }
    // Built once and shared by every call. byName's result is dereferenced without a check, so
    // each class's default model name must exist in this catalogue.
    static const world::ModelCatalogue builtIn;
    world::Model model = *builtIn.byName(found->second.model);
    model.name = name;
    const JsonNode size = node["size"];
    model.size = size.point3();
    if (!(model.size.x > 0.0 && model.size.y > 0.0 && model.size.z > 0.0)) {
        size.fail("every side must be above 0");
    }
    model.passengers = 0;
    if (auto passengers = node.optional("passengers")) {
        model.passengers = passengers->integer();
        if (model.passengers < 0 || model.passengers > mostPassengers) {
            passengers->fail("must be from 0 to " + std::to_string(mostPassengers));
        }
    }
    if (auto cruise = node.optional("cruise")) {
        model.cruise = positiveNumber(*cruise);
    }
    if (auto mass = node.optional("mass")) {
        model.mass = positiveNumber(*mass);
    }
    if (auto gear = node.optional("gear")) {
        model.gear = readGear(*gear);
    }
    // Clamps the inherited origin height to the new height before any explicit value is read. For
    // example, an inherited 1.2 under a model 0.8 tall becomes 0.8. An explicit origin_height must
    // lie in [0, height).
    model.originHeight = std::min(model.originHeight, model.size.z);
    if (auto origin = node.optional("origin_height")) {
        model.originHeight = origin->number();
        if (!(model.originHeight >= 0.0 && model.originHeight < model.size.z)) {
            origin->fail("must be 0 or more and below the height");
        }
    }
    return model;
}

// Returns none when there is no vehicle key, and a seat given without a vehicle is refused. The
// seat defaults to -1. Its range and uniqueness are checked later by Ids::expectSeat, once every
// vehicle is known.
std::optional<Seating> readSeating(const JsonNode& node) {
    auto vehicle = node.optional("vehicle");
    if (!vehicle) {
        if (auto seat = node.optional("seat")) {
            seat->fail("a seat needs a vehicle");
        }
        return std::nullopt;
    }
    Seating seating{vehicle->text(), -1};
    if (auto seat = node.optional("seat")) {
        seating.seat = seat->integer();
    }
    return seating;
}

double headingOf(const JsonNode& node) {
    auto heading = node.optional("heading");
    return heading ? heading->number() : 0.0;
}

// Reads one timed event whose `at` lies in [0, seconds). With seconds 60, an event at 59.9 is
// accepted but one at 60 is refused.
Event readEvent(const JsonNode& node, double seconds) {
    node.allowKeys({"at", "hold", "control", "aim", "for", "waypoint", "delete", "wreck",
                    "breakGear", "freeze"});
    Event event;
    const JsonNode at = node["at"];
    event.at = at.number();
    if (event.at < 0.0 || event.at >= seconds) {
        at.fail("must be from 0 to before the end of the run");
    }
    // Counts kinds of action, with hold and control together counting as one press. A node with no
    // action key counts 0, and one mixing, say, aim and delete counts 2; both are refused.
    const int actions = (node.has("hold") || node.has("control") ? 1 : 0) +
                        (node.has("aim") ? 1 : 0) + (node.has("waypoint") ? 1 : 0) +
                        (node.has("delete") ? 1 : 0) + (node.has("wreck") ? 1 : 0) +
                        (node.has("breakGear") ? 1 : 0) + (node.has("freeze") ? 1 : 0);
    if (actions != 1) {
        node.fail("needs exactly one of a press (hold, control), aim, waypoint, delete, wreck, "
                  "breakGear, freeze");
    }
    // "for" is optional for an aim, where it defaults to 0.5 s, and required for a freeze.
    if (node.has("for") && !node.has("aim") && !node.has("freeze")) {
        node["for"].fail("only an aim or a freeze lasts \"for\" a time");
    }
    if (node.has("freeze") && !node.has("for")) {
        node.fail("a freeze needs \"for\", its seconds");
    }
    if (node.has("aim")) {
        Aim aim;
        const JsonNode target = node["aim"];
        // A JSON null target means free-aiming at nothing. Any other value must be text, and
        // expectAny checks it later.
        if (!target.isNull()) {
            aim.target = target.text();
        }
        if (auto duration = node.optional("for")) {
            aim.duration = positiveNumber(*duration);
        }
        event.action = aim;
    } else if (node.has("waypoint")) {
        const JsonNode position = node["waypoint"];
        // A null waypoint removes the waypoint; any other value must be a point.
        event.action =
            SetWaypoint{position.isNull() ? std::nullopt : std::optional(position.point3())};
    } else if (node.has("delete")) {
        event.action = Delete{node["delete"].text()};
    } else if (node.has("wreck")) {
        event.action = Mishap{Mishap::Wreck, node["wreck"].text(), 0.0};
    } else if (node.has("breakGear")) {
        event.action = Mishap{Mishap::BreakGear, node["breakGear"].text(), 0.0};
    } else if (node.has("freeze")) {
        event.action = Mishap{Mishap::Freeze, node["freeze"].text(), positiveNumber(node["for"])};
    } else {
        // Reached only for a press, which the count above guarantees. Control defaults to 51 and
        // hold to 0.12 s.
        PressControl press;
        if (auto control = node.optional("control")) {
            press.control = control->integer();
        }
        if (auto hold = node.optional("hold")) {
            press.hold = positiveNumber(*hold);
        }
        event.action = press;
    }
    return event;
}

// The ids a scenario defines, and the checks of everything that refers to them.
class Ids {
  public:
    explicit Ids(const Scenario& scenario) : scenario(scenario) {}

    // Vehicles, peds and objects share one id space. "player", any id beginning "clone-" and any
    // repeat are refused at the id's own key. rfind(…, 0) == 0 is a prefix test.
    void define(const std::string& id, const JsonNode& where, bool isVehicle) {
        if (id == "player" || id.rfind("clone-", 0) == 0) {
            where.fail("\"" + id + "\" is reserved");
        }
        if (!all.insert(id).second) {
            where.fail("duplicate id \"" + id + "\"");
        }
        if (isVehicle) {
            vehicles.insert(id);
        }
    }

    void expectAny(const std::string& id, const JsonNode& where) const {
        if (!all.contains(id)) {
            where.fail("unknown entity id \"" + id + "\"");
        }
    }

    // expectAny runs first, so an undefined id gets the unknown-id message rather than "not a
    // vehicle".
    void expectVehicle(const std::string& id, const JsonNode& where) const {
        expectAny(id, where);
        if (!vehicles.contains(id)) {
            where.fail("\"" + id + "\" is not a vehicle");
        }
    }

    // The seat must exist in the vehicle's model and be taken only once.
    void expectSeat(const Seating& seating, const JsonNode& where,
                    const world::ModelCatalogue& models) {
        expectVehicle(seating.vehicle, where["vehicle"]);
        // Seats run from -1 to passengers - 1: a model with 4 passengers allows -1 to 3, and one
        // with 0 passengers still allows -1. The model lookup is unchecked, because each vehicle's
        // model was already validated when the vehicles were read.
        for (const VehicleSetup& vehicle : scenario.vehicles) {
            if (vehicle.id != seating.vehicle) {
                continue;
            }
            const int passengers = models.byName(vehicle.model)->passengers;
            if (seating.seat < -1 || seating.seat >= passengers) {
                where["seat"].fail("\"" + vehicle.id + "\" has seats -1 to " +
                                   std::to_string(passengers - 1));
            }
        }
        // Each (vehicle, seat) pair may be claimed once, so the player and a ped, or two peds,
        // cannot share a seat. Seat -1 is counted like any other seat.
        if (!seats.insert({seating.vehicle, seating.seat}).second) {
            where.fail("seat " + std::to_string(seating.seat) + " of \"" + seating.vehicle +
                       "\" is taken twice");
        }
    }

  private:
    // Held by reference: expectSeat scans scenario.vehicles, so vehicles must be pushed before any
    // seat is checked.
    const Scenario& scenario;
    std::set<std::string> all;
    std::set<std::string> vehicles;
    std::set<std::pair<std::string, int>> seats;
};

// Sections are read in dependency order. Models come first because vehicles name them. Entities
// come next because seatings, events and until refer to their ids. Every error goes through
// JsonNode::fail with the offending key path.
Scenario readScenario(const JsonNode& root, const std::string& file) {
    root.allowKeys({"seconds", "ini", "models", "player", "vehicles", "peds", "objects", "waypoint",
                    "water", "events", "until", "framesPerSecond"});
    Scenario scenario;
    scenario.file = file;
    // seconds must lie in (0, 86400].
    scenario.seconds = positiveNumber(root["seconds"]);
    if (scenario.seconds > longestRun) {
        root["seconds"].fail("at most 86400 (a simulated day)");
    }
    if (auto ini = root.optional("ini")) {
        scenario.ini = ini->text();
    }
    if (auto frames = root.optional("framesPerSecond")) {
        scenario.framesPerSecond = frames->integer();
        if (*scenario.framesPerSecond < world::frameRate.lowest ||
            *scenario.framesPerSecond > world::frameRate.highest) {
            frames->fail("frames a second must be a whole number from " +
                         std::to_string(world::frameRate.lowest) + " to " +
                         std::to_string(world::frameRate.highest));
        }
    }
    // The catalogue vehicles are looked up in, with each scenario model added as it is read. Its
    // nameList names the choices when a vehicle's model is unknown.
    world::ModelCatalogue models;
    if (auto section = root.optional("models")) {
        const auto members = section->members();
        if (members.size() > mostInASection) {
            section->fail("at most " + std::to_string(mostInASection) + " models");
        }
        for (const auto& [name, node] : members) {
            scenario.models.push_back(readModel(name, node));
            models.add(scenario.models.back());
        }
    }

    Ids ids(scenario);
    if (auto section = root.optional("vehicles")) {
        // sectionSize is re-evaluated on every pass; its value never changes between passes.
        for (std::size_t i = 0; i < sectionSize(*section); ++i) {
            const JsonNode node = (*section)[i];
            node.allowKeys({"id", "model", "at", "heading", "speed", "gear", "vertical_speed"});
            // Speed starts at 0 and gear at none, and verticalSpeed keeps its default of 0. The
            // optional keys below override them.
            VehicleSetup vehicle{
                node["id"].text(), node["model"].text(), node["at"].point3(), headingOf(node), 0.0,
                std::nullopt};
            if (models.byName(vehicle.model) == nullptr) {
                node["model"].fail("unknown model \"" + vehicle.model + "\"; the models are " +
                                   models.nameList());
            }
            if (auto speed = node.optional("speed")) {
                vehicle.speed = speed->number();
            }
            if (auto gear = node.optional("gear")) {
                const std::string position = gear->text();
                if (position != "up" && position != "down") {
                    gear->fail("must be \"up\" or \"down\"");
                }
                vehicle.gearDown = position == "down";
            }
            if (auto climb = node.optional("vertical_speed")) {
                vehicle.verticalSpeed = climb->number();
            }
            // The id is defined only after the rest of the vehicle has parsed, and a duplicate is
            // reported at its "id" key.
            ids.define(vehicle.id, node["id"], true);
            scenario.vehicles.push_back(vehicle);
        }
    }
    std::vector<JsonNode> pedNodes;
    if (auto section = root.optional("peds")) {
        for (std::size_t i = 0; i < sectionSize(*section); ++i) {
            const JsonNode node = (*section)[i];
            node.allowKeys({"id", "at", "heading", "vehicle", "seat"});
            // A seated ped is where its vehicle is.
            std::optional<Seating> seating = readSeating(node);
            // A seated ped without "at" is placed at the origin. A standing ped must give "at". A
            // seated ped that does give it still has it read and stored.
            const world::Vec3 at = seating && !node.has("at") ? world::Vec3{} : node["at"].point3();
            scenario.peds.push_back({node["id"].text(), at, headingOf(node), seating});
            ids.define(scenario.peds.back().id, node["id"], false);
            pedNodes.push_back(node);
        }
    }
    if (auto section = root.optional("objects")) {
        for (std::size_t i = 0; i < sectionSize(*section); ++i) {
            const JsonNode node = (*section)[i];
            node.allowKeys({"id", "at", "heading"});
            scenario.objects.push_back({node["id"].text(), node["at"].point3(), headingOf(node)});
            ids.define(scenario.objects.back().id, node["id"], false);
        }
    }
    // Without this section the player stands at the origin with heading 0, unseated.
    if (auto node = root.optional("player")) {
        node->allowKeys({"at", "heading", "vehicle", "seat"});
        if (auto at = node->optional("at")) {
            scenario.player.at = at->point3();
        }
        scenario.player.heading = headingOf(*node);
        scenario.player.seating = readSeating(*node);
        if (scenario.player.seating) {
            ids.expectSeat(*scenario.player.seating, *node, models);
        }
    }
    // Peds' seats are checked after the player's, so when both claim a seat the error falls on the
    // ped. pedNodes[i] lines up with peds[i] because both were pushed together.
    for (std::size_t i = 0; i < pedNodes.size(); ++i) {
        if (scenario.peds[i].seating) {
            ids.expectSeat(*scenario.peds[i].seating, pedNodes[i], models);
        }
    }
    // A null waypoint reads the same as an absent one: no waypoint.
    if (auto waypoint = root.optional("waypoint")) {
        if (!waypoint->isNull()) {
            scenario.waypoint = waypoint->point3();
        }
    }
    if (auto section = root.optional("water")) {
        for (std::size_t i = 0; i < sectionSize(*section); ++i) {
            const JsonNode node = (*section)[i];
            node.allowKeys({"min", "max", "level"});
            world::WaterArea area{};
            node["min"].point2(area.minX, area.minY);
            node["max"].point2(area.maxX, area.maxY);
            // Equal bounds pass, giving a zero-width strip. Only a max below min on either axis
            // fails, and it is reported at "max".
            if (area.minX > area.maxX || area.minY > area.maxY) {
                node["max"].fail("must not be below min");
            }
            if (auto level = node.optional("level")) {
                area.level = level->number();
            }
            scenario.water.push_back(area);
        }
    }
    if (auto section = root.optional("events")) {
        for (std::size_t i = 0; i < sectionSize(*section); ++i) {
            const JsonNode node = (*section)[i];
            Event event = readEvent(node, scenario.seconds);
            // Only an aim with a target, a delete and a mishap name an entity. A press, a waypoint
            // or a targetless aim has nothing to check.
            if (const auto* aim = std::get_if<Aim>(&event.action); aim && aim->target) {
                ids.expectAny(*aim->target, node["aim"]);
            } else if (const auto* removal = std::get_if<Delete>(&event.action)) {
                ids.expectAny(removal->id, node["delete"]);
            } else if (const auto* mishap = std::get_if<Mishap>(&event.action)) {
                static constexpr const char* keys[] = {"wreck", "breakGear", "freeze"};
                // The index relies on Wreck, BreakGear and Freeze being 0, 1 and 2, so the error
                // points at the key the event actually used.
                ids.expectAny(mishap->id, node[keys[mishap->kind]]);
            }
            scenario.events.push_back(std::move(event));
        }
    }
    if (auto node = root.optional("until")) {
        node->allowKeys({"parked", "near", "within", "then"});
        StopWhenParked until{(*node)["parked"].text(), (*node)["near"].point3(),
                             positiveNumber((*node)["within"]), 0.0};
        if (auto then = node->optional("then")) {
            until.then = then->number();
            // The negated test refuses negatives. A "then" of 0, also the default, stops the run
            // the moment the vehicle is parked.
            if (!(until.then >= 0.0)) {
                then->fail("must not be below 0");
            }
        }
        // Checked after the fields are read, so a malformed "near" or "within" is reported before
        // an unknown vehicle.
        ids.expectVehicle(until.vehicle, (*node)["parked"]);
        scenario.until = until;
    }
    return scenario;
}

} // namespace

Scenario parseScenario(const std::string& text, const std::string& file) {
    const nlohmann::json document = parseJson(text, file);
    // The root node's key path is empty, so a top-level key's error names just the file and that
    // key.
    return readScenario(JsonNode(document, file, ""), file);
}

Scenario loadScenario(const std::filesystem::path& file) {
    // The largest example scenario is a few kilobytes.
    constexpr std::uintmax_t largestScenario = std::uintmax_t{16} << 20;
    return parseScenario(readInputFile(file, largestScenario), file.string());
}

} // namespace sim
