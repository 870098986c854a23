#pragma once

#include <QString>

/// The build's flavour string, handed from the entry to the start routine.
struct FlavorConfig
{
    QString flavor;
};
