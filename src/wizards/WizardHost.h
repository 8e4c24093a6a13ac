#pragma once

#include <QString>

namespace wizards {

// What a script wizard reaches on the main window: the user script it writes into, the queue size
// and user tags its previews show, and the user tag manager.
class WizardHost {
public:
    virtual ~WizardHost() = default;
    // The user script as the main window's editor holds it.
    virtual QString userScript() const = 0;
    // Replaces the user script; counts as an edit there (marked changed, Create buttons updated).
    virtual void setUserScript(const QString& text) = 0;
    virtual int queueCount() const = 0;
    // The text of $TAG<n>$, n from 1 to 50.
    virtual QString userTag(int n) const = 0;
    // The user tag manager, modal; returns when it is closed.
    virtual void showUserTagManager() = 0;
};

} // namespace wizards
