#pragma once
#include <QString>

// Every message box of the program goes through this, so tests can answer them.
class Messages {
public:
    enum class Buttons { Ok, OkCancel, YesNo };
    enum class Answer { Ok, Cancel, Yes, No };
    // The button that Enter presses: a question that deletes or retires something declines by
    // default, so a stray Enter removes nothing.
    enum class Default { Accept, Decline };

    virtual ~Messages() = default;
    // A message box with a title; the program goes on only on Ok or Yes.
    virtual Answer show(const QString &title, const QString &text, Buttons buttons = Buttons::Ok,
                        Default byDefault = Default::Accept) = 0;
    // The standard error box for a refusal of the database, a conversion or the settings.
    virtual void error(const QString &text) = 0;

    bool confirmed(const QString &title, const QString &text, Buttons buttons,
                   Default byDefault = Default::Accept)
    {
        const Answer a = show(title, text, buttons, byDefault);
        return a == Answer::Ok || a == Answer::Yes;
    }
};
