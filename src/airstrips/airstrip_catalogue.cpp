#include "airstrips/airstrip_catalogue.h"

namespace {

// The order decides ties between equally close runways.
constinit Airstrip records[] = {
    {1, {-1986.73f, 2845.73f, 33.12f}, {-2460.53f, 3115.74f, 33.16f}, 100.0f},
    {2, {-2287.94f, 3117.89f, 34.36f}, {-2644.00f, 3324.27f, 34.34f}, 20.0f},
    {3, {-1900.81f, 2952.25f, 34.34f}, {-2250.93f, 3148.66f, 34.34f}, 20.0f},
    {4, {-1023.94f, -3324.70f, 14.25f}, {-1569.27f, -3007.46f, 14.25f}, 100.0f},
    {5, {-936.17f, -3179.40f, 14.25f}, {-1544.63f, -2827.74f, 14.25f}, 100.0f},
    {6, {-1359.84f, -2256.88f, 14.25f}, {-1639.45f, -2734.99f, 14.25f}, 100.0f},
    {7, {2147.50f, 4814.19f, 41.61f}, {1932.36f, 4713.47f, 41.43f}, 20.0f},
    {8, {1497.38f, 3130.01f, 40.84f}, {1076.17f, 3019.54f, 41.64f}, 50.0f},
    {9, {1711.62f, 3254.46f, 41.37f}, {1061.40f, 3077.03f, 41.56f}, 50.0f},
};

constinit Airstrip* const recordPointers[] = {
    &records[0], &records[1], &records[2], &records[3], &records[4],
    &records[5], &records[6], &records[7], &records[8],
};

} // namespace

constinit std::span<Airstrip* const> airstripCatalogue;

void buildAirstripCatalogue() { airstripCatalogue = recordPointers; }
