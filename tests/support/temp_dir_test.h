#pragma once

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace testing_support {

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
    QByteArray m_savedHome, m_savedData, m_savedConfig, m_savedCache;
};

} // namespace testing_support
