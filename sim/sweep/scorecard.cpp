/*
 * Turns one plane's flight record from summary.json into a Scorecard, and a Scorecard back into
 * JSON. scoreLanding reads the lowest clearance, the first contact and the first rest, then
 * settles the verdict. scorecardJson writes every field, with absent ones as null.
 */
#include "sim/sweep/scorecard.h"

namespace sim {
namespace {

world::Vec3 readPoint(const nlohmann::ordered_json& at) {
    return {at[0].get<double>(), at[1].get<double>(), at[2].get<double>()};
}

// The position is measured against the airstrip's own runway, not against the runway of the
// closest surface that is recorded beside it.
FirstContact readContact(const nlohmann::ordered_json& contact, const world::Runway& runway) {
    FirstContact first;
    first.seconds = contact["seconds"].get<double>();
    first.runway = contact["runway"].get<int>();
    const world::Vec3 at = readPoint(contact["position"]);
    const world::RunwayPosition on = world::positionOnRunway(runway, at.x, at.y);
    first.pastLandingEnd = on.pastLandingEnd;
    first.sideways = on.sideways;
    first.onSurface = contact["on_surface"].get<bool>();
    first.sink = contact["sink"].get<double>();
    first.groundSpeed = contact["ground_speed"].get<double>();
    first.bank = contact["bank"].get<double>();
    first.pitch = contact["pitch"].get<double>();
    first.gearDown = contact["gear_down"].get<bool>();
    return first;
}

template <typename T> nlohmann::ordered_json orNull(const std::optional<T>& value) {
    return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
}

} // namespace

Scorecard scoreLanding(const nlohmann::ordered_json& plane, const world::Runway& runway,
                       double parkedWithin) {
    Scorecard card;
    // A plane without a flight record keeps the default verdict "no-touchdown".
    if (!plane.contains("flight")) {
        return card; // never flew
    }
    const auto& flight = plane["flight"];
    if (flight["lowest_clearance"].is_number()) {
        card.lowestClearance = flight["lowest_clearance"].get<double>();
    }
    const auto& contact = flight["first_contact"];
    // With no contact, the verdict stays "no-touchdown" and only the lowest clearance is filled
    // in.
    if (contact.is_null()) {
        return card;
    }
    card.contact = readContact(contact, runway);
    const auto& rest = flight["first_rest"];
    if (!rest.is_null()) {
        card.restSeconds = rest["seconds"].get<double>();
        card.restDistance = world::horizontalDistance(readPoint(rest["position"]), runway.start);
        card.leftRest = flight["left_rest"].get<bool>();
    }
    card.verdict = contact["outcome"].get<std::string>();
    // Off every surface, short or not is judged against the runway aimed for.
    if (card.verdict == "wrecked-short" || card.verdict == "wrecked-off-runway") {
        // For example, a contact 12 m before the landing end (pastLandingEnd -12) is
        // "wrecked-short", while one at 0 or beyond is "wrecked-off-runway".
        card.verdict = card.contact->pastLandingEnd < 0.0 ? "wrecked-short" : "wrecked-off-runway";
    }
    // A landing counts only if the plane came to rest within parkedWithin of the start point: with
    // 50 m allowed, a rest 80 m away, or no rest at all, is "not-at-rest".
    if (card.verdict == "landed" && !(card.restDistance && *card.restDistance <= parkedWithin)) {
        card.verdict = "not-at-rest";
    }
    return card;
}

nlohmann::ordered_json scorecardJson(const Scorecard& card) {
    nlohmann::ordered_json json;
    json["verdict"] = card.verdict;
    json["lowest_clearance"] = orNull(card.lowestClearance);
    // Taken by reference so that the key exists and stays null when there was no contact.
    nlohmann::ordered_json& contact = json["first_contact"];
    if (card.contact) {
        const FirstContact& first = *card.contact;
        contact = {{"seconds", first.seconds},
                   {"runway", first.runway},
                   {"past_landing_end", first.pastLandingEnd},
                   {"sideways", first.sideways},
                   {"on_surface", first.onSurface},
                   {"sink", first.sink},
                   {"ground_speed", first.groundSpeed},
                   {"bank", first.bank},
                   {"pitch", first.pitch},
                   {"gear_down", first.gearDown}};
    }
    json["first_rest"] = {{"seconds", orNull(card.restSeconds)},
                          {"distance", orNull(card.restDistance)}};
    json["left_rest"] = card.leftRest;
    return json;
}

} // namespace sim
