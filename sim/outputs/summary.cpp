/*
 * Builds summary.json and reads it back for the terminal. summarize turns each world entity into a
 * JSON object through describe, and runs each plane that flew through scoreLanding once, in
 * describeFlight. landingVerdict goes through the same describe, so its verdict is the one the
 * file holds. describeSummary and describeLanding work only from the JSON, not from the world, so
 * they serve equally for a summary that readSummary loaded from disk; describeLanding rebuilds the
 * figures with readScorecard.
 */
#include "sim/outputs/summary.h"

#include "sim/assumptions/world_settings.h"
#include "sim/checks/input_error.h"
#include "sim/checks/short_text.h"
#include "sim/outputs/output_file.h"
#include "sim/outputs/text_encoding.h"
#include "sim/scenario/landing_option.h"
#include "sim/verdict/scorecard.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

namespace sim {
namespace {

// Millimetres are plenty, and keep the file readable.
double rounded(double value) { return std::round(value * 1000.0) / 1000.0; }

// A ped in a vehicle takes the airborne flag from the world's record of that vehicle, and a
// vehicle uses its own flag. Anything else is compared with the terrain, with 1 cm of slack:
// ground at 12.000 and z at 12.008 counts as on the ground.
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

// These words are what describeSummary compares "kind" against ("vehicle", "ped").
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

// A three-element array [x, y, z], which describeSummary reads back as at[0], at[1] and at[2].
nlohmann::ordered_json point(const world::Vec3& at) {
    return {rounded(at.x), rounded(at.y), rounded(at.z)};
}

// Keeps an absent value absent, so that orNull writes it as JSON null rather than a number.
std::optional<double> rounded(const std::optional<double>& value) {
    return value ? std::optional<double>(rounded(*value)) : std::nullopt;
}

// The value itself when present, else JSON null, so the key is written either way.
template <typename T> nlohmann::ordered_json orNull(const std::optional<T>& value) {
    return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
}

// The runway being landed at: the first contact's, or the one the pilot was
// last sent along.
int runwayLandedAt(const world::FlightLog& log) {
    // A contact's runway wins over the aim, even when the pilot was sent to another runway.
    return log.firstContact ? log.firstContact->runway : log.runwayAimedAt;
}

// The flight as the world noted it, judged once by the one judge
// (sim/verdict/scorecard.h) against the runway being landed at; the sweep, the
// study and the pictures read the verdict and its figures from here. Without
// a contact or a runway the verdict does not depend on any runway.
nlohmann::ordered_json describeFlight(const world::FlightLog& log,
                                      const world::Assumptions& assumed) {
    const int id = runwayLandedAt(log);
    // findRunway yields null for an id that names no runway. The first of world::runways() is then
    // passed, so that scoreLanding always has a runway to take.
    const world::Runway* runway = world::findRunway(id);
    const Scorecard card = scoreLanding(log, runway != nullptr ? *runway : world::runways()[0],
                                        judgingLimits(assumed, parkedWithin));
    nlohmann::ordered_json flight;
    flight["lowest_clearance"] = orNull(rounded(card.lowestClearance));
    flight["tasked"] = log.tasked;
    // operator[] creates the key as null. It stays null when there is no contact, so
    // "first_contact" is always present in the flight.
    nlohmann::ordered_json& contact = flight["first_contact"];
    if (const auto& first = card.contact) {
        contact["seconds"] = rounded(first->seconds);
        // The position comes from the log's own contact; the card carries the other figures.
        contact["position"] = point(log.firstContact->at);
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
    // Like "first_contact", this key is null when the plane never came to rest.
    nlohmann::ordered_json& rest = flight["first_rest"];
    if (card.restSeconds) {
        rest["seconds"] = rounded(*card.restSeconds);
        rest["position"] = point(log.firstRest->at);
        rest["distance"] = rounded(*card.restDistance);
    }
    flight["left_rest"] = card.leftRest;
    flight["runway"] = id;
    flight["verdict"] = verdictName(card.verdict);
    return flight;
}

nlohmann::ordered_json describe(const world::World& world, const world::Entity& entity) {
    nlohmann::ordered_json item;
    item["handle"] = entity.handle;
    item["kind"] = kindName(entity.kind);
    item["exists"] = entity.exists;
    item["position"] = point(entity.position);
    item["heading"] = rounded(entity.heading);
    // Speed is the length of the horizontal and vertical speeds taken together: 3 m/s along and 4
    // m/s down gives 5.
    item["speed"] = rounded(std::hypot(entity.speed, entity.verticalSpeed));
    if (entity.isPed()) {
        // Only peds get "vehicle" and "seat". Both are null on foot, and describeSummary tests
        // "vehicle" with is_null to tell "on foot" from "in".
        item["vehicle"] = entity.vehicle != 0
                              ? nlohmann::ordered_json(world.record(entity.vehicle).name)
                              : nlohmann::ordered_json(nullptr);
        item["seat"] = entity.vehicle != 0 ? nlohmann::ordered_json(entity.seat)
                                           : nlohmann::ordered_json(nullptr);
    }
    if (entity.isVehicle()) {
        // Only vehicles carry "wrecked", which describeSummary reads for the non-ped lines.
        item["wrecked"] = entity.wrecked;
    }
    // "flight" exists only for an entity that flew. landingVerdict and describeSummary test for
    // the key rather than for a null value.
    if (entity.flight.flown) {
        item["flight"] = describeFlight(entity.flight, world.assumed());
    }
    item["on_ground"] = onGround(world, entity);
    return item;
}

// The verdict and where the first contact was against the runway landed at,
// the figures the scorecard shows.
std::string describeLanding(const nlohmann::ordered_json& flight, const std::string& file) {
    // The scorecard is rebuilt from the JSON that describeFlight wrote, and `file` is passed along
    // with it.
    const Scorecard card = readScorecard(flight, file);
    char line[256];
    // Without a contact only the verdict is shown, indented under the entity's name by an empty
    // ten-wide column.
    if (!card.contact) {
        std::snprintf(line, sizeof line, "  %-10s %s\n", "", verdictName(card.verdict));
        return line;
    }
    const FirstContact& contact = *card.contact;
    const bool wrecked = world::wrecks(contact.damage);
    // Signs pick the words: pastLandingEnd -120 and sideways 8 read "120 m before runway 27's
    // landing end, 8 m left of its centre line". The line is cut at 255 characters.
    std::snprintf(line, sizeof line,
                  "  %-10s %s: first contact %.0f m %s runway %d's landing end, %.0f m %s of its "
                  "centre line, sinking %.2f m/s%s%s\n",
                  "", verdictName(card.verdict), std::abs(contact.pastLandingEnd),
                  contact.pastLandingEnd < 0.0 ? "before" : "past", contact.runway,
                  std::abs(contact.sideways), contact.sideways < 0.0 ? "right" : "left",
                  contact.sink, wrecked ? ", wrecked by " : "",
                  wrecked ? world::damageName(contact.damage) : "");
    return line;
}

} // namespace

std::string landingVerdict(const world::World& world, const world::Entity& plane) {
    const nlohmann::ordered_json item = describe(world, plane);
    // "no-touchdown" is returned for a plane with no "flight" key, one that never flew.
    return item.contains("flight") ? item["flight"]["verdict"].get<std::string>() : "no-touchdown";
}

nlohmann::ordered_json textForJson(std::string_view text) {
    nlohmann::ordered_json asString = std::string(text);
    try {
        // The library checks UTF-8 only when it writes.
        static_cast<void>(asString.dump());
        return asString;
    } catch (const nlohmann::json::type_error&) {
        // A type_error from dump means the string is not valid UTF-8. The text then goes in as an
        // object holding its percent-encoded bytes.
        return {{"not_utf8", percentEncoded(text)}};
    }
}

nlohmann::ordered_json summarize(const world::World& world, const Scenario& scenario,
                                 RunEnd ended) {
    nlohmann::ordered_json summary;
    // The scenario path's bytes are text from outside, so they go through textForJson.
    summary["scenario"] = textForJson(scenario.file);
    // The landing the plugin read from the Volmira.ini the run gave it.
    summary["landing"] = landingOfIni(scenario.ini);
    summary["seconds"] = rounded(world.seconds());
    summary["ended"] = runEndRow(ended).name;
    summary["clones_created"] = world.clonesCreated();
    nlohmann::ordered_json& entities = summary["entities"];
    // Set to an object up front, so that a world without entities writes {} rather than null.
    entities = nlohmann::ordered_json::object();
    for (const world::Entity& entity : world.entities()) {
        // Entities are keyed by name, and a second entity with the same name replaces the first.
        entities[entity.name] = describe(world, entity);
    }
    summary["assumptions"] = describeSettings(world.definition());
    return summary;
}

void writeSummary(const std::filesystem::path& file, const nlohmann::ordered_json& summary) {
    // Two-space indent and a closing newline. dump would throw on a string that is not UTF-8,
    // which textForJson guards against.
    OutputFile(file).write(summary.dump(2) + "\n");
}

nlohmann::ordered_json readSummary(const std::filesystem::path& file) {
    // Opened in binary so that the bytes reach the parser unchanged; parse throws on a malformed
    // file.
    std::ifstream input(file, std::ios::binary);
    return nlohmann::ordered_json::parse(input);
}

std::string describeSummary(const nlohmann::ordered_json& summary) {
    // The file name here is only used in messages.
    const std::string file = "summary.json";
    const std::string& endedWord = summary["ended"].get_ref<const std::string&>();
    // An "ended" word that names no run end stops the description with an InputError.
    const std::optional<RunEnd> ended = runEndNamed(endedWord);
    if (!ended) {
        throw InputError(file + ": no run ends by \"" + endedWord + "\"");
    }
    // Room for two names as shortText leaves them, and the figures.
    char line[512];
    std::snprintf(line, sizeof line,
                  "simulated %.2f s, ended by %s; %d clone(s) created; %s landing\n",
                  summary["seconds"].get<double>(), runEndRow(*ended).told,
                  summary["clones_created"].get<int>(),
                  summary["landing"].get_ref<const std::string&>().c_str());
    std::string text = line;
    // ordered_json keeps insertion order, so the lines follow the order in which summarize met the
    // entities.
    for (const auto& [id, entity] : summary["entities"].items()) {
        // An id is the scenario's to choose: a line end or a NUL in it would
        // break the line or cut it short.
        const std::string name = shortText(oneLine(id));
        // Only vehicles and the entity whose id is "player" get a line.
        if (entity["kind"] != "vehicle" && id != "player") {
            continue;
        }
        const auto& at = entity["position"];
        // A deleted entity gets a single word. Its landing line, if it flew, still follows.
        if (!entity["exists"].get<bool>()) {
            std::snprintf(line, sizeof line, "  %-10s deleted\n", name.c_str());
        } else if (entity["kind"] == "ped") {
            const std::string where =
                entity["vehicle"].is_null()
                    ? std::string("on foot")
                    : "in " + shortText(oneLine(entity["vehicle"].get<std::string>())) + " seat " +
                          std::to_string(entity["seat"].get<int>());
            std::snprintf(line, sizeof line, "  %-10s %s at (%.1f, %.1f, %.1f)\n", name.c_str(),
                          where.c_str(), at[0].get<double>(), at[1].get<double>(),
                          at[2].get<double>());
        } else {
            // The non-ped branch reads "on_ground", "wrecked" and "speed", rounded to one decimal.
            std::snprintf(line, sizeof line, "  %-10s %s%s at (%.1f, %.1f, %.1f), %.1f m/s\n",
                          name.c_str(),
                          entity["on_ground"].get<bool>() ? "on the ground" : "flying",
                          entity["wrecked"].get<bool>() ? ", wrecked" : "", at[0].get<double>(),
                          at[1].get<double>(), at[2].get<double>(), entity["speed"].get<double>());
        }
        text += line;
        if (entity.contains("flight")) {
            // The landing line goes directly under its entity's line.
            text += describeLanding(entity["flight"], file);
        }
    }
    return text;
}

} // namespace sim
