#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

// The one form dates take in the database ("YYYY-MM-DD HH:MM:SS", a date alone at midnight)
// and the one form they take on screen (day first).
namespace DateCodec {

QString toDb(const QDate &date);
QString toDb(const QDateTime &moment);
// A null date or moment stores as SQL NULL.
QVariant toDbValue(const QDate &date);
QVariant toDbValue(const QDateTime &moment);
QDateTime fromDb(const QVariant &stored);

// The first and last instants of a calendar year, as stored texts, for range tests.
QString yearStart(int year);
QString yearEnd(int year);

QString display(const QDate &date);          // dd/MM/yyyy
QString displayMoment(const QDateTime &m);   // dd/MM/yyyy HH:mm:ss, the time left out at midnight
std::optional<QDate> parseDisplay(const QString &text); // dd/MM/yyyy, also d/M/yyyy

} // namespace DateCodec
