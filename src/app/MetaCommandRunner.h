#pragma once

#include <QObject>
#include <functional>

class QTimer;

namespace base {
struct Settings;
}

namespace batch {
struct MetaCommand;
}

namespace app {

// Meta-commands: keywords in the user script (";TESTRUN=TRUE", ";SAVEAS.PREFIX="OLD-"", ";SORT.AUTO"
// and the rest) that set the batch options of the main window, load a tag template or sort the
// queue. They are read when a script is picked, after drawings were added and, with the live
// update, as the user types; the main window says what each one does.
class MetaCommandRunner : public QObject {
    Q_OBJECT

public:
    using Apply = std::function<void(const batch::MetaCommand&)>;
    MetaCommandRunner(const base::Settings& settings, std::function<QString()> script, Apply apply,
                      QObject* parent = nullptr);

    // Reads the script and applies its commands in order, the sorts of the queue only with
    // includeSorts; then lets the windows repaint.
    void run(bool includeSorts);
    // After drawings were added: the scan with its sorts, when the live update is on.
    void runLiveWithSorts();
    // After an edit of the script: the scan without sorts, when the live update is on, once the
    // edit is complete.
    void scheduleLive();

private:
    bool live() const;

    const base::Settings& m_settings;
    std::function<QString()> m_script;
    Apply m_apply;
    QTimer* m_liveTimer = nullptr;
    bool m_scanning = false;
    bool m_again = false;
    bool m_againWithSorts = false;
};

} // namespace app
