/*
 * Samples where each ped and vehicle is, into one list. record is called once per frame and keeps
 * only frames that begin a new quarter second, so the list runs in time order and, within a
 * sample, in the world's entity order. of filters that list for one entity, and writeTrackCsv
 * writes all of it with each entity's name.
 */
#include "sim/outputs/track.h"

#include "sim/outputs/output_file.h"
#include "sim/outputs/text_encoding.h"

#include <cmath>
#include <cstdio>

namespace sim {

void TrackRecorder::record(const world::World& world) {
    const std::uint64_t frame = world.frame();
    const auto frames = static_cast<std::uint64_t>(world.definition().framesPerSecond);
    // The quarter index, frame × 4 / fps, changes only on a quarter's first frame. At 60 fps,
    // frame 15 gives 1 against 0 for frame 14, so it is sampled; frame 16 gives 1 again and is
    // skipped.
    if (frame != 0 &&
        frame * samplesPerSecond / frames == (frame - 1) * samplesPerSecond / frames) {
        return;
    }
    for (const world::Entity& entity : world.entities()) {
        // Objects and entities that no longer exist are not sampled.
        if (entity.exists && entity.kind != world::Kind::Object) {
            all.push_back({world.seconds(), entity.handle, entity.position, entity.heading,
                           std::hypot(entity.speed, entity.verticalSpeed), entity.airborne});
        }
    }
}

std::vector<TrackSample> TrackRecorder::of(world::Handle handle) const {
    std::vector<TrackSample> samples;
    for (const TrackSample& sample : all) {
        if (sample.handle == handle) {
            samples.push_back(sample);
        }
    }
    return samples;
}

void writeTrackCsv(const std::filesystem::path& file, const TrackRecorder& track,
                   const world::World& world) {
    OutputFile out(file);
    out.write("time,id,x,y,z,heading,speed\n");
    for (const TrackSample& sample : track.samples()) {
        // The name goes through csvField, so a comma or line end in it cannot break the row.
        out.format("%.2f,%s,%.2f,%.2f,%.2f,%.1f,%.2f\n", sample.time,
                   csvField(world.record(sample.handle).name).c_str(), sample.position.x,
                   sample.position.y, sample.position.z, sample.heading, sample.speed);
    }
}

} // namespace sim
