#pragma once
#include "data/Money.h"

#include <QTest>

// A failed QCOMPARE of amounts shows them as the reports do.
inline char *toString(const Money &amount) { return QTest::toString(amount.euro()); }
