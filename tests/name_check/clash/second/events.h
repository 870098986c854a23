#pragma once

#include <QString>

// Another screen's event of the same name, and types that are each file's own.
struct SelectBoard
{
    QString name;
};

namespace other {
struct Shown
{
};
} // namespace other

namespace {
struct OnlyHere
{
};
} // namespace

inline int count()
{
    struct Local
    {
        int n = 1;
    };
    return Local{}.n;
}
