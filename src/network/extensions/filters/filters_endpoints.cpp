/*
 * Builds the saved-filter URLs with RestUrl. The filter resources are the same on both
 * deployments, while starring and unstarring branch on cloud. The id matters just for the members
 * that place it in the path.
 */
#include "network/extensions/filters/filters_endpoints.h"

#include "network/extensions/rest_url.h"

QString getStringRepresentation(FiltersEndpoints endpoint, const QString &baseUrl, EnvironmentType environmentType,
                                const QString &id)
{
    RestUrl url(baseUrl);
    const bool cloud = environmentType == EnvironmentType::cloud;
    switch (endpoint) {
    case FiltersEndpoints::getFilters:
        return url.path(u"/rest/gadget/1.0/pickers/filters");
    case FiltersEndpoints::getFavoriteFilters:
        return url.path(u"/rest/api/2/filter/favourite");
    case FiltersEndpoints::createFilter:
        return url.path(u"/rest/api/2/filter");
    // Reading, changing and deleting share one address; the caller's HTTP verb tells them apart.
    case FiltersEndpoints::getFilter:
    case FiltersEndpoints::editFilter:
    case FiltersEndpoints::deleteFilter:
        return url.path(u"/rest/api/2/filter/").segment(id);
    case FiltersEndpoints::addFilterToFavorites:
        // The shared Cloud address does not use the id, so it must travel in the request body.
        if (cloud)
            return url.path(u"/rest/internal/2/favourites");
        return url.path(u"/rest/api/1.0/filters/").segment(id).path(u"/favourite");
    case FiltersEndpoints::removeFilterFromFavorites:
        if (cloud)
            return url.path(u"/rest/internal/2/favourites/filters/").segment(id);
        return url.path(u"/rest/api/1.0/filters/").segment(id).path(u"/favourite");
    }
    return url;
}
