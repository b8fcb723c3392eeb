#include "sim/verdict/scorecard.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace sim {
namespace {

world::Vec3 readPoint(const nlohmann::ordered_json& at) {
    return {at[0].get<double>(), at[1].get<double>(), at[2].get<double>()};
}

FirstContact readContact(const nlohmann::ordered_json& contact, const world::Runway& runway) {
    FirstContact first;
    first.seconds = contact["seconds"].get<double>();
    first.runway = runway.id;
    const world::Vec3 at = readPoint(contact["position"]);
    const world::RunwayPosition on = world::positionOnRunway(runway, at.x, at.y);
    first.pastLandingEnd = on.pastLandingEnd;
    first.sideways = on.sideways;
    first.onSurface = contact["on_surface"].get<bool>();
    first.onWater = contact["on_water"].get<bool>();
    first.sink = contact["sink"].get<double>();
    first.groundSpeed = contact["ground_speed"].get<double>();
    first.bank = contact["bank"].get<double>();
    first.pitch = contact["pitch"].get<double>();
    first.gearDown = contact["gear_down"].get<bool>();
    first.damage = contact["damage"].get<std::string>();
    return first;
}

// A figure of the scorecard, or nothing where it has none.
std::string field(const std::optional<double>& value, const char* format = "%.2f") {
    if (!value) {
        return "";
    }
    char text[32];
    std::snprintf(text, sizeof text, format, *value);
    return text;
}

template <typename T> nlohmann::ordered_json orNull(const std::optional<T>& value) {
    return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
}

enum class Where { Short, OnRunway, OffRunway };

// Short is anywhere before the landing end.
Where whereOnRunway(const FirstContact& contact, const world::Runway& runway,
                    const JudgingLimits& limits) {
    if (contact.pastLandingEnd < 0.0) {
        return Where::Short;
    }
    return onRunway(contact.pastLandingEnd, contact.sideways, runway, limits) ? Where::OnRunway
                                                                              : Where::OffRunway;
}

std::string verdictOf(const Scorecard& card, const world::Runway& runway,
                      const JudgingLimits& limits) {
    const FirstContact& contact = *card.contact;
    const Where where = whereOnRunway(contact, runway, limits);
    if (contact.damage != "none") {
        switch (where) {
        case Where::Short:
            return "wrecked-short";
        case Where::OffRunway:
            return "wrecked-off-runway";
        case Where::OnRunway:
            return contact.damage == "gear-up" ? "belly" : "wrecked-hard";
        }
    }
    if (where == Where::Short) {
        return "short";
    }
    if (where == Where::OffRunway) {
        return "off-runway";
    }
    if (contact.sink > limits.hardSink) {
        return "hard";
    }
    const bool parked = card.restDistance && *card.restDistance <= limits.parkedWithin;
    return parked ? "landed" : "not-at-rest";
}

} // namespace

bool onRunway(double pastLandingEnd, double sideways, const world::Runway& runway,
              const JudgingLimits& limits) {
    const double length = world::horizontalDistance(runway.start, runway.end);
    return pastLandingEnd >= 0.0 && pastLandingEnd <= length + limits.runwayOverrun &&
           std::abs(sideways) <= limits.runwayHalfWidth;
}

JudgingLimits judgingLimits(const world::Assumptions& assumptions, double parkedWithin) {
    return {assumptions.hardSink, assumptions.runwayHalfWidth, assumptions.runwayOverrun,
            parkedWithin};
}

Scorecard scoreLanding(const nlohmann::ordered_json& plane, const world::Runway& runway,
                       const JudgingLimits& limits) {
    Scorecard card;
    if (!plane.contains("flight")) {
        return card; // never flew
    }
    const auto& flight = plane["flight"];
    if (flight["lowest_clearance"].is_number()) {
        card.lowestClearance = flight["lowest_clearance"].get<double>();
    }
    const auto& contact = flight["first_contact"];
    if (!contact.is_null()) {
        card.contact = readContact(contact, runway);
        const auto& rest = flight["first_rest"];
        if (!rest.is_null()) {
            card.restSeconds = rest["seconds"].get<double>();
            card.restDistance =
                world::horizontalDistance(readPoint(rest["position"]), runway.start);
            card.leftRest = flight["left_rest"].get<bool>();
        }
    }
    // Whatever happened to the plane, the autopilot never flew it.
    if (!flight["tasked"].get<bool>()) {
        card.verdict = "not-started";
    } else if (card.contact) {
        card.verdict = verdictOf(card, runway, limits);
    }
    return card;
}

nlohmann::ordered_json scorecardJson(const Scorecard& card) {
    nlohmann::ordered_json json;
    json["verdict"] = card.verdict;
    json["lowest_clearance"] = orNull(card.lowestClearance);
    nlohmann::ordered_json& contact = json["first_contact"];
    if (card.contact) {
        const FirstContact& first = *card.contact;
        contact = {{"seconds", first.seconds},
                   {"runway", first.runway},
                   {"past_landing_end", first.pastLandingEnd},
                   {"sideways", first.sideways},
                   {"on_surface", first.onSurface},
                   {"on_water", first.onWater},
                   {"sink", first.sink},
                   {"ground_speed", first.groundSpeed},
                   {"bank", first.bank},
                   {"pitch", first.pitch},
                   {"gear_down", first.gearDown},
                   {"damage", first.damage}};
    }
    json["first_rest"] = {{"seconds", orNull(card.restSeconds)},
                          {"distance", orNull(card.restDistance)}};
    json["left_rest"] = card.leftRest;
    return json;
}

std::string scorecardCsvLine(int airstrip, int run, const Scorecard& card) {
    // One empty field a contact column, the same count as the header.
    std::string contact = ",,,,,,,,,,,,";
    if (const auto& first = card.contact) {
        const bool wrecked = first->damage != "none";
        char text[256];
        std::snprintf(text, sizeof text, "%.2f,%d,%.1f,%.1f,%d,%d,%.2f,%.2f,%.1f,%.1f,%d,%d,%s",
                      first->seconds, first->runway, first->pastLandingEnd, first->sideways,
                      first->onSurface ? 1 : 0, first->onWater ? 1 : 0, first->sink,
                      first->groundSpeed, first->bank, first->pitch, first->gearDown ? 1 : 0,
                      wrecked ? 1 : 0, wrecked ? first->damage.c_str() : "");
        contact = text;
    }
    char line[512];
    std::snprintf(line, sizeof line, "%d,%d,%s,%s,%s,%s,%s,%s", airstrip, run, card.verdict.c_str(),
                  field(card.lowestClearance).c_str(), contact.c_str(),
                  field(card.restSeconds).c_str(), field(card.restDistance, "%.1f").c_str(),
                  card.restSeconds ? (card.leftRest ? "1" : "0") : "");
    return line;
}

} // namespace sim
