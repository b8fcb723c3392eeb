#include "sim/outputs/summary.h"

#include "sim/assumptions/world_settings.h"
#include "sim/outputs/output_file.h"
#include "sim/verdict/scorecard.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

namespace sim {
namespace {

// Millimetres are plenty, and keep the file readable.
double rounded(double value) { return std::round(value * 1000.0) / 1000.0; }

bool onGround(const world::World& world, const world::Entity& entity) {
    if (entity.isPed() && entity.vehicle != 0) {
        return !world.record(entity.vehicle).airborne;
    }
    if (entity.isVehicle()) {
        return !entity.airborne;
    }
    const double ground = world.terrain().groundHeight(entity.position.x, entity.position.y);
    return entity.position.z <= ground + 0.01;
}

const char* kindName(world::Kind kind) {
    switch (kind) {
    case world::Kind::Ped:
        return "ped";
    case world::Kind::Vehicle:
        return "vehicle";
    case world::Kind::Object:
        return "object";
    }
    return "";
}

nlohmann::ordered_json point(const world::Vec3& at) {
    return {rounded(at.x), rounded(at.y), rounded(at.z)};
}

nlohmann::ordered_json describeFlight(const world::FlightLog& log) {
    nlohmann::ordered_json flight;
    flight["lowest_clearance"] = rounded(log.lowestClearance);
    flight["tasked"] = log.tasked;
    nlohmann::ordered_json& contact = flight["first_contact"];
    if (const auto& first = log.firstContact) {
        contact["seconds"] = rounded(first->seconds);
        contact["position"] = point(first->at);
        contact["runway"] = first->runway;
        contact["past_landing_end"] = rounded(first->pastLandingEnd);
        contact["sideways"] = rounded(first->sideways);
        contact["on_surface"] = first->onSurface;
        contact["on_water"] = first->onWater;
        contact["sink"] = rounded(first->sink);
        contact["slope"] = rounded(first->slope);
        contact["heading_off"] = rounded(first->headingOff);
        contact["ground_speed"] = rounded(first->groundSpeed);
        contact["bank"] = rounded(first->bank);
        contact["pitch"] = rounded(first->pitch);
        contact["gear_down"] = first->gearDown;
        contact["damage"] = world::damageName(first->damage);
    }
    nlohmann::ordered_json& rest = flight["first_rest"];
    if (const auto& first = log.firstRest) {
        rest["seconds"] = rounded(first->seconds);
        rest["position"] = point(first->at);
    }
    flight["left_rest"] = log.leftRest;
    return flight;
}

// The runway being landed at: the first contact's, or the one the pilot was
// last sent along.
int runwayLandedAt(const world::FlightLog& log) {
    return log.firstContact ? log.firstContact->runway : log.runwayAimedAt;
}

// Judged by the one judge (sim/verdict/scorecard.h), as the sweep's scorecard
// is, against the runway being landed at. Without a contact or a runway the
// verdict does not depend on any runway.
void addVerdict(nlohmann::ordered_json& item, const world::FlightLog& log,
                const world::Assumptions& assumed) {
    const int id = runwayLandedAt(log);
    const world::Runway* runway = world::findRunway(id);
    const Scorecard card = scoreLanding(item, runway != nullptr ? *runway : world::runways()[0],
                                        judgingLimits(assumed, parkedWithin));
    item["flight"]["runway"] = id;
    item["flight"]["verdict"] = card.verdict;
}

nlohmann::ordered_json describe(const world::World& world, const world::Entity& entity) {
    nlohmann::ordered_json item;
    item["handle"] = entity.handle;
    item["kind"] = kindName(entity.kind);
    item["exists"] = entity.exists;
    item["position"] = point(entity.position);
    item["heading"] = rounded(entity.heading);
    item["speed"] = rounded(std::hypot(entity.speed, entity.verticalSpeed));
    if (entity.isPed()) {
        item["vehicle"] = entity.vehicle != 0
                              ? nlohmann::ordered_json(world.record(entity.vehicle).name)
                              : nlohmann::ordered_json(nullptr);
        item["seat"] = entity.vehicle != 0 ? nlohmann::ordered_json(entity.seat)
                                           : nlohmann::ordered_json(nullptr);
    }
    if (entity.isVehicle()) {
        item["wrecked"] = entity.wrecked;
    }
    if (entity.flight.flown) {
        item["flight"] = describeFlight(entity.flight);
        addVerdict(item, entity.flight, world.assumed());
    }
    item["on_ground"] = onGround(world, entity);
    return item;
}

// The verdict and where the first contact was against the runway landed at.
std::string describeLanding(const nlohmann::ordered_json& flight) {
    char line[256];
    const auto& contact = flight["first_contact"];
    if (contact.is_null()) {
        std::snprintf(line, sizeof line, "  %-10s %s\n", "",
                      flight["verdict"].get_ref<const std::string&>().c_str());
        return line;
    }
    const double past = contact["past_landing_end"].get<double>();
    const double sideways = contact["sideways"].get<double>();
    std::snprintf(
        line, sizeof line,
        "  %-10s %s: first contact %.0f m %s runway %d's landing end, %.0f m %s of its "
        "centre line, sinking %.2f m/s%s%s\n",
        "", flight["verdict"].get_ref<const std::string&>().c_str(), std::abs(past),
        past < 0.0 ? "before" : "past", flight["runway"].get<int>(), std::abs(sideways),
        sideways < 0.0 ? "right" : "left", contact["sink"].get<double>(),
        contact["damage"] == "none" ? "" : ", wrecked by ",
        contact["damage"] == "none" ? "" : contact["damage"].get_ref<const std::string&>().c_str());
    return line;
}

} // namespace

nlohmann::ordered_json textForJson(std::string_view text) {
    nlohmann::ordered_json asString = std::string(text);
    try {
        // The library checks UTF-8 only when it writes.
        static_cast<void>(asString.dump());
        return asString;
    } catch (const nlohmann::json::type_error&) {
        std::string encoded;
        for (const char character : text) {
            const auto byte = static_cast<unsigned char>(character);
            if (byte < 0x20 || byte >= 0x7f || byte == '%') {
                char escaped[4];
                std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
                encoded += escaped;
            } else {
                encoded += character;
            }
        }
        return {{"not_utf8", encoded}};
    }
}

nlohmann::ordered_json summarize(const world::World& world, const Scenario& scenario,
                                 const std::string& ended) {
    nlohmann::ordered_json summary;
    summary["scenario"] = textForJson(scenario.file);
    summary["seconds"] = rounded(world.seconds());
    summary["ended"] = ended;
    summary["clones_created"] = world.clonesCreated();
    nlohmann::ordered_json& entities = summary["entities"];
    entities = nlohmann::ordered_json::object();
    for (const world::Entity& entity : world.entities()) {
        entities[entity.name] = describe(world, entity);
    }
    summary["assumptions"] = describeSettings(world.definition());
    return summary;
}

void writeSummary(const std::filesystem::path& file, const nlohmann::ordered_json& summary) {
    OutputFile(file).write(summary.dump(2) + "\n");
}

nlohmann::ordered_json readSummary(const std::filesystem::path& file) {
    std::ifstream input(file, std::ios::binary);
    return nlohmann::ordered_json::parse(input);
}

std::string describeSummary(const nlohmann::ordered_json& summary) {
    char line[256];
    std::snprintf(line, sizeof line, "simulated %.2f s, ended by %s; %d clone(s) created\n",
                  summary["seconds"].get<double>(),
                  summary["ended"] == "until"        ? "the stop rule"
                  : summary["ended"] == "wrecked"    ? "a wreck"
                  : summary["ended"] == "off-runway" ? "a touchdown off the runway"
                                                     : "time",
                  summary["clones_created"].get<int>());
    std::string text = line;
    for (const auto& [name, entity] : summary["entities"].items()) {
        if (entity["kind"] != "vehicle" && name != "player") {
            continue;
        }
        const auto& at = entity["position"];
        if (!entity["exists"].get<bool>()) {
            std::snprintf(line, sizeof line, "  %-10s deleted\n", name.c_str());
        } else if (entity["kind"] == "ped") {
            const std::string where = entity["vehicle"].is_null()
                                          ? std::string("on foot")
                                          : "in " + entity["vehicle"].get<std::string>() +
                                                " seat " +
                                                std::to_string(entity["seat"].get<int>());
            std::snprintf(line, sizeof line, "  %-10s %s at (%.1f, %.1f, %.1f)\n", name.c_str(),
                          where.c_str(), at[0].get<double>(), at[1].get<double>(),
                          at[2].get<double>());
        } else {
            std::snprintf(line, sizeof line, "  %-10s %s%s at (%.1f, %.1f, %.1f), %.1f m/s\n",
                          name.c_str(),
                          entity["on_ground"].get<bool>() ? "on the ground" : "flying",
                          entity["wrecked"].get<bool>() ? ", wrecked" : "", at[0].get<double>(),
                          at[1].get<double>(), at[2].get<double>(), entity["speed"].get<double>());
        }
        text += line;
        if (entity.contains("flight")) {
            text += describeLanding(entity["flight"]);
        }
    }
    return text;
}

} // namespace sim
