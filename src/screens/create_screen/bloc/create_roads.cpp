/*
 * Derives version flags from a site's version numbers, then picks the project source and follow-up
 * from them.
 */
#include "screens/create_screen/bloc/create_roads.h"

namespace CreateRoads {

ServerGeneration generationOf(bool cloud, const QList<qint64> &versionNumbers)
{
    if (cloud || versionNumbers.isEmpty())
        return {};
    const qint64 major = versionNumbers.first();
    return {major >= 8, major >= 9};
}

Road roadFor(bool cloud, ServerGeneration generation)
{
    // Cloud is tested first because its flags are both false and would otherwise select the oldest
    // road.
    if (cloud)
        return {ProjectSource::CreateMeta, FollowUp::CloudTypes};
    // Version 9 sets both flags, so it must precede 8.
    if (generation.isVersion9OrUp)
        return {ProjectSource::ProjectList, FollowUp::QuickCreateGroups};
    if (generation.isVersion8OrUp)
        return {ProjectSource::CreateMeta, FollowUp::QuickCreateGroups};
    return {ProjectSource::CreateMeta, FollowUp::None};
}

} // namespace CreateRoads
