#pragma once
#include <QString>
#include <functional>

// A long operation names each step as it starts it (a copy names its step again as it goes):
// the progress window shows the name, and a crash test can stop the process there.
using StepReport = std::function<void(const QString &step)>;
