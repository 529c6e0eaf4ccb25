#pragma once
#include <QString>

// Ctrl+C or a kill while the database file is being built removes the half-built file and its
// journal before the program ends, so nothing of the run is left beside the database file.
namespace InterruptCleanup {

void install();
// The file being built; empty once there is none.
void watch(const QString &building);

} // namespace InterruptCleanup
