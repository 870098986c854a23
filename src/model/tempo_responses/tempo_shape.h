#pragma once

#include <QString>

namespace model {

/// What the Tempo readers need of the account an answer came for: the two back ends
/// send clashing shapes, and a Server issue's icon path is relative to the site.
struct TempoShape
{
    bool isCloud = false;
    QString baseUrl;
};

} // namespace model
