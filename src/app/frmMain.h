#pragma once

#include "app/MainMembers.h"
#include "app/Services.h"

#include <QMainWindow>

namespace app {

// The main window. It owns the shared state (the queue, the user script, the command boxes and
// the loaded settings, see MainMembers) that the other windows read and write.
class frmMain : public QMainWindow, public MainMembers {
    Q_OBJECT

public:
    explicit frmMain(const Services& services, QWidget* parent = nullptr);
    ~frmMain() override;

    // The load step: settings, application directory checks, workspace. False when the program
    // must end at once (started from a root directory).
    bool Form_Load();

    const Services& services() const { return m_services; }

private:
    Services m_services;
};

} // namespace app
