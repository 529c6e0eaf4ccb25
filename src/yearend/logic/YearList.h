#pragma once
#include <QList>
#include <QString>

// Years in messages: "2024", "2023-2024", "2005-2009 and 2025-2026", "2005, 2007 and 2009".
// The years are given in order, each once.
namespace YearList {
QString text(const QList<int> &years);
} // namespace YearList
