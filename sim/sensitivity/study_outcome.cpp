/*
 * Folds the sweep results of one setting into counts. Every run counts toward runs and, if it
 * landed, toward landed. Only runs that made a first contact feed wrecked, contacts and the median
 * sink, and medianSink stays empty when none touched.
 */
#include "sim/sensitivity/study_outcome.h"

#include "sim/outputs/median.h"

#include <utility>

namespace sim {

StudyOutcome summarizeStudyRuns(const StudySetting& setting,
                                const std::vector<SweepResult>& results) {
    StudyOutcome outcome{setting, static_cast<int>(results.size()), 0, 0, 0, std::nullopt};
    std::vector<double> sinks;
    for (const SweepResult& result : results) {
        outcome.landed += result.landed ? 1 : 0;
        if (result.card.contact) {
            sinks.push_back(result.card.contact->sink);
            outcome.wrecked += world::wrecks(result.card.contact->damage) ? 1 : 0;
        }
    }
    outcome.contacts = static_cast<int>(sinks.size());
    if (!sinks.empty()) {
        // Skipped when empty, so medianSink is never set from zero contacts.
        outcome.medianSink = median(std::move(sinks));
    }
    return outcome;
}

} // namespace sim
