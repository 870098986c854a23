#pragma once

#include <QtGlobal>

/// A base for states that compare by identity: every one emitted reaches its
/// views, also when it holds the same data as the last.
struct StateIdentity
{
    quint64 identity = next();

private:
    static quint64 next()
    {
        static quint64 counter = 0;
        return ++counter;
    }
};

/// The equality of a state derived from StateIdentity.
#define TRELLIQ_IDENTITY_STATE(Name)                                                                                  \
    bool operator==(const Name &other) const { return identity == other.identity; }
