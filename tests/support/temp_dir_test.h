#pragma once

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace testing_support {

/// The platform folders' variables as they were before `pointHomeInto`, put back by `restore`.
struct SavedHome
{
    QByteArray home, data, config, cache;
    void restore() const;
};

/// Points the platform's home, data, config, cache and documents folders into `dir`: what a
/// test writes there (settings, databases, cached downloads) never reaches the next test or run.
SavedHome pointHomeInto(const QTemporaryDir &dir);

/// A fixture whose test sees a fresh, empty home: the platform's data, config,
/// cache and documents folders all point into a temporary folder that is
/// removed after the test, so settings and databases never leak between tests.
class TempDirTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// A path inside the temporary folder.
    QString path(const QString &relative) const;

    QTemporaryDir dir;

private:
    SavedHome m_saved;
};

} // namespace testing_support
