#pragma once

class Navigator;

/// The request-type sheet on the navigator under the name the details open it by
/// (`customerRequestSheet`); its arguments are "issueId" (a number, or none) and
/// "serviceDeskId". It closes with the chosen type as JSON text, or nothing.
namespace customer_request_screens {

void registerScreens(Navigator &navigator);

} // namespace customer_request_screens
