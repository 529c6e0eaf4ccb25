#pragma once
#include <QString>

// Every message box of the program goes through this, so tests can answer them.
class Messages {
public:
    enum class Buttons { Ok, OkCancel, YesNo };
    enum class Answer { Ok, Cancel, Yes, No };

    virtual ~Messages() = default;
    // A message box with a title; the program goes on only on Ok or Yes.
    virtual Answer show(const QString &title, const QString &text, Buttons buttons = Buttons::Ok) = 0;
    // The standard error box for a refusal of the database, a conversion or the settings.
    virtual void error(const QString &text) = 0;

    bool confirmed(const QString &title, const QString &text, Buttons buttons)
    {
        const Answer a = show(title, text, buttons);
        return a == Answer::Ok || a == Answer::Yes;
    }
};
