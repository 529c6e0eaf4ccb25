#pragma once
#include "core/Messages.h"

#include <cstdio>

// Message boxes answered OK with nobody at the keyboard; errors go to stderr, where a run shows them.
class SilentMessages : public Messages {
public:
    Answer show(const QString &, const QString &, Buttons, Default) override { return Answer::Ok; }
    void error(const QString &text) override { std::fprintf(stderr, "error: %s\n", qPrintable(text)); }
};
